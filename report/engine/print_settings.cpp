#include "report/engine/print_settings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "common/calc_file_io.h"
#include "common/globals.h"
#include "common/notices.h"
#include "report/engine/report_values.h"

namespace kx {

std::array<Print_Setting, Print_Settings_Count>& Print_Settings() {
  static std::array<Print_Setting, Print_Settings_Count> settings;
  return settings;
}

std::string Setting_Text(int index) {
  if (index < 0 || index >= Print_Settings_Count) return {};
  const Print_Setting& slot = Print_Settings()[static_cast<size_t>(index)];
  if (const auto* text = std::get_if<std::string>(&slot)) return *text;
  if (const auto* number = std::get_if<double>(&slot)) return Format_Number(*number);
  return {};
}

double Setting_Number(int index) {
  if (index < 0 || index >= Print_Settings_Count) return 0;
  const Print_Setting& slot = Print_Settings()[static_cast<size_t>(index)];
  if (const auto* number = std::get_if<double>(&slot)) return *number;
  if (const auto* text = std::get_if<std::string>(&slot)) return Typed_Value(*text);
  return 0;
}

namespace {

bool Is_File(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string Ini_Path(const std::string& folder) {
  std::string dir = folder;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir + "printer.ini";
}

// The settings files' print form of a number, with a zero before a leading decimal point.
std::string Ini_Number(double value) {
  std::string digits = Format_Number(value < 0 ? -value : value, Num_Kind::Single);
  std::string lead = value < 0 ? "-" : " ";
  if (!digits.empty() && digits[0] == '.') lead += '0';
  return lead + digits + " ";
}

Print_Setting Default_Setting(size_t i) {
  if (i == 0) return std::string("Arial");
  if (i == 1) return 10.0;
  if (i >= 2 && i <= 7) return 1.0;
  if (i == 8) return std::string("Inches");
  return 0.0;
}

void Set_Defaults() {
  auto& s = Print_Settings();
  for (size_t i = 0; i <= 10; ++i) s[i] = Default_Setting(i);
}

void Read_Ini(const std::string& path) {
  std::optional<Calc_Reader> reader = Calc_Reader::Open(path);
  if (!reader) return;
  auto& s = Print_Settings();
  std::string line;
  if (!reader->Line(line)) return;
  s[0] = line;
  for (size_t i = 1; i < static_cast<size_t>(Print_Settings_Count); ++i) {
    std::string item;
    if (!reader->Item(item)) return;
    if (std::optional<double> number = Parse_File_Number(item)) {
      // A number that no Single holds (the file keeps its numbers as Singles) is no value of the
      // file's: the setting keeps its default, and is never written as a form no reader takes.
      s[i] = To_Single(*number) ? Print_Setting(*number) : Default_Setting(i);
    } else {
      s[i] = item;
    }
  }
}

}  // namespace

std::string Printer_Ini_Text() {
  Calc_Writer out;
  out.Line(Setting_Text(0));
  for (int i = 1; i < Print_Settings_Count; ++i) {
    if (i == 8) {
      out.Line(Setting_Text(8));
    } else {
      const double value = Setting_Number(i);
      out.Line(Ini_Number(To_Single(value) ? value : std::get<double>(Default_Setting(static_cast<size_t>(i)))));
    }
  }
  return out.Bytes();
}

bool Print_Settings_IO(int mode, Notices& found) {
  if (mode == 0) {
    std::string in_ini = Ini_Path(Folders().Ini_Dir);
    std::string in_app = Ini_Path(Folders().App_Dir);
    if (!Folders().Ini_Dir.empty() && Is_File(in_ini)) {
      Read_Ini(in_ini);
    } else if (!Folders().App_Dir.empty() && Is_File(in_app)) {
      Read_Ini(in_app);
    } else {
      Set_Defaults();
    }
    return true;
  }
  if (mode == 1) {
    std::string path = Ini_Path(Folders().Ini_Dir);
    if (Folders().Ini_Dir.empty() || !Write_File_Safely(path, Printer_Ini_Text())) {
      // The settings in memory stay in force for this run; only keeping them failed.
      found.Error("Unable To Save The Print Settings To " + path + " - Check The Ini Folder...");
      return false;
    }
    return true;
  }
  return false;
}

double Margin_Unit_Factor(const std::string& unit_name) { return Length_To_Inches(unit_name); }

namespace {
std::int16_t Whole_16(int index) {
  double value = Setting_Number(index);
  if (!std::isfinite(value)) return 0;
  double rounded = std::nearbyint(value);
  if (rounded < -32768.0 || rounded > 32767.0) return 0;
  return static_cast<std::int16_t>(rounded);
}
}  // namespace

Printer_Options Printer_Options_From_Settings() {
  Printer_Options o;
  o.colour = Whole_16(11);
  o.collate = Whole_16(10) != 0;
  // Collated copies are still copies: the printer is asked for the full count and collates
  // them, instead of one copy and nothing else printing the rest.
  o.copies = Whole_16(7);
  o.duplex = Whole_16(12);
  o.orientation = static_cast<std::int16_t>(Whole_16(9) + 1);
  o.quality = Whole_16(13);
  o.paper = Whole_16(14);
  return o;
}

}  // namespace kx
