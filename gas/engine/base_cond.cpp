/*
 * Turns the bytes of a base conditions file into the pressure, temperature, viscosity, gravity,
 * heat ratio, heating value and method codes of a gas record, and back into bytes. Parsing fills a
 * structure of optional items first, and applying it then overwrites only those record fields
 * whose item could be read. The signature on top decides the layout: three are parsed, but only
 * versions 50 and 40 reach a record, and the report texts accept 50 alone. Items have no names in
 * the file, so reader and writer must keep exactly the same order. The record loader can also
 * convert values to the engine's units, while the report texts show them in the file's own units.
 */
#include "gas/engine/base_cond.h"

#include <cmath>
#include <cstdio>

#include "common/calc_file_io.h"
#include "common/globals.h"
#include "common/notices.h"
#include "common/number_entry.h"
#include "common/plain_number.h"
#include "gas/engine/gas_files.h"
#include "gas/engine/gas_units.h"

namespace kx {

namespace {

// Reads a whole-number item the way the dialog does: as a number, rounded.
std::optional<int> Read_Int(Calc_Reader& f) {
  std::string item;
  if (!f.Item(item)) return std::nullopt;
  auto v = Parse_File_Number(item);
  // The limit is tested before rounding, so 32767.4 is refused and not rounded down. Whatever
  // passes fits the 16-bit fields the callers cast it to.
  if (!v || !std::isfinite(*v) || std::fabs(*v) > 32767) return std::nullopt;
  return static_cast<int>(std::lround(*v));
}

// The values are Singles: one beyond their range is as unreadable as a text.
std::optional<double> Read_Value(Calc_Reader& f) {
  // An unreadable item is still consumed, so the items after it keep their places and only this
  // one value stays empty.
  std::string item;
  if (!f.Item(item)) return std::nullopt;
  auto v = Parse_File_Number(item);
  if (!v || !To_Single(*v)) return std::nullopt;
  return v;
}

std::optional<std::string> Read_Text(Calc_Reader& f) {
  std::string item;
  if (!f.Item(item)) return std::nullopt;
  return item;
}

// Decimals beyond what the dialog keeps are read and dropped; a count that no file of the
// program ever held marks a damaged file.
constexpr int Max_Decimals_Index = 1000;

}  // namespace

// An unknown signature returns before any other item is read. Counts, values, units and names are
// then taken strictly in file order, and an item that can't be read leaves its own slot as it was.
Base_Cond_Data Parse_Base_Cond(std::string_view bytes) {
  Base_Cond_Data d;
  Calc_Reader f(bytes);
  if (!f.Item(d.Signature)) return d;
  if (d.Signature == "KX50_BASE") d.Version = 50;
  else if (d.Signature == "KX40_BASE") d.Version = 40;
  else if (d.Signature == "KX20_BASE") d.Version = 20;
  else return d;

  if (d.Version == 50) {
    std::string revision;
    // Taken as a whole line and not as an item, so a comma in it can't shift the items that
    // follow.
    f.Line(revision);
    // The first number in the file is n2 and the second n1, the initializers running left to
    // right. n1 is the top index of the decimal counts, so 5 means six of them, 0 to 5. n2 is the
    // top index of a second group starting at 100: 102 means three more items, and anything below
    // 100 means none.
    auto n2 = Read_Int(f), n1 = Read_Int(f);
    if (!n1 || !n2 || *n1 < 0 || *n1 > Max_Decimals_Index || *n2 > Max_Decimals_Index + 100) return d;
    for (int i = 0; i <= *n1; ++i) {
      auto dec = Read_Int(f);
      // Counts past the last field are read but not stored, which keeps the array in bounds and
      // the reader in step.
      if (i < bsc::Field_Count && dec) d.Decimals[i] = static_cast<std::int16_t>(*dec);
    }
    // Read only to move past them; otherwise the first of these counts would be taken for the
    // first value.
    for (int i = 100; i <= *n2; ++i) Read_Int(f);
  } else if (d.Version == 40) {
    for (int i = 0; i < bsc::Older_Field_Count; ++i) {
      auto dec = Read_Int(f);
      if (dec) d.Decimals[i] = static_cast<std::int16_t>(*dec);
    }
  }
  // Version 20 shares the shorter value and unit lists of version 40 but has no decimal counts in
  // front of them.
  int values = d.Version == 50 ? bsc::Field_Count : bsc::Older_Field_Count;
  for (int i = 0; i < values; ++i) d.Values[i] = Read_Value(f);
  int units = d.Version == 50 ? static_cast<int>(bsc::Unit_Fields.size()) : bsc::Older_Unit_Count;
  for (int i = 0; i < units; ++i) d.Units[i] = Read_Text(f);
  d.Gas_File = Read_Text(f);
  // Older layouts end at the gas file name, so these three stay empty and applying them leaves the
  // record's codes alone.
  if (d.Version == 50) {
    d.Patm_Method = Read_Int(f);
    d.ZF_Method = Read_Int(f);
    d.Real_Gas_Flag = Read_Int(f);
  }
  return d;
}

// Writes the version 50 layout whatever version the data was read from. Absence isn't kept: a
// missing value is written as 0 and a missing method as -1, and both read back as present.
std::string Base_Cond_Bytes(const Base_Cond_Data& d) {
  Calc_Writer w;
  w.Line("KX50_BASE");
  w.Line(Title_Revision);
  // These are n2 and n1 of the reader. The second must be the top index of the decimal counts
  // written next, and the first, being below 100, announces no second group.
  w.Line(Gas_Print_Form(5));
  w.Line(Gas_Print_Form(5));
  for (auto dec : d.Decimals) w.Line(Gas_Print_Form(dec));
  for (const auto& v : d.Values) w.Line(Gas_Bare_Form(v.value_or(0)));
  // Texts as items, which the reader takes back whole: a name with a comma in quotes.
  for (const auto& u : d.Units) w.Print_Text(u.value_or(""));
  w.Print_Text(d.Gas_File.value_or(""));
  w.Line(Gas_Print_Form(d.Patm_Method.value_or(-1)));
  w.Line(Gas_Print_Form(d.ZF_Method.value_or(-1)));
  w.Line(Gas_Print_Form(d.Real_Gas_Flag.value_or(0)));
  return w.Bytes();
}

// The narrowing to float relies on the parser having refused values beyond the range of a Single.
void Apply_Base_Cond(const Base_Cond_Data& d, Gas_Record& r) {
  auto put = [](const std::optional<double>& v, float& target) {
    if (v) target = static_cast<float>(*v);
  };
  put(d.Values[bsc::Pressure], r.Base_Pressure);
  put(d.Values[bsc::Temperature], r.Base_Temperature);
  put(d.Values[bsc::Viscosity], r.Viscosity);
  put(d.Values[bsc::Specific_Gravity], r.Specific_Gravity);
  put(d.Values[bsc::Specific_Heat_Ratio], r.Specific_Heat_Ratio);
  put(d.Values[bsc::Heating_Value], r.Heating_Value);
  // Units are stored in a shorter list than the values, so the field number has to go through
  // Unit_Item to find its slot.
  auto put_unit = [&d](int field, std::string& target) {
    if (const auto& unit = d.Units[bsc::Unit_Item(field)]) target = *unit;
  };
  put_unit(bsc::Pressure, r.Base_Pressure_Unit);
  put_unit(bsc::Temperature, r.Base_Temperature_Unit);
  put_unit(bsc::Viscosity, r.Viscosity_Unit);
  put_unit(bsc::Heating_Value, r.Heating_Value_Unit);
  if (d.Gas_File) r.Gas_Prop_File_Name = *d.Gas_File;
  if (d.Patm_Method) r.Patm_Method = static_cast<std::int16_t>(*d.Patm_Method);
  if (d.ZF_Method) r.ZF_Method = static_cast<std::int16_t>(*d.ZF_Method);
  if (d.Real_Gas_Flag) r.Real_Gas_Flag = static_cast<std::int16_t>(*d.Real_Gas_Flag);
}

// Returns the version applied, or 0 when the file can't be read or its version isn't accepted. The
// parsed data is handed out before the version test, so a caller can have it even when the result
// is 0 and the record is untouched.
int Read_Base_Cond_Path(const std::string& path, Gas_Record& record, Base_Cond_Data* out) {
  auto bytes = Read_File(path);
  if (!bytes) return 0;
  Base_Cond_Data d = Parse_Base_Cond(*bytes);
  if (out) *out = d;
  if (d.Version != 50 && d.Version != 40) return 0;
  Apply_Base_Cond(d, record);
  return d.Version;
}

bool Read_Base_Cond_File(std::int16_t convert, Gas_Record& r, Notices& found) {
  // Cleared before the search, so they are reset even when the call fails. A version 40 file has
  // no atmospheric method or real gas flag, and the values of an earlier load would otherwise show
  // through.
  r.Patm_Method = 0;
  r.Heating_Value = 0;
  r.Heating_Value_Unit.clear();
  r.Real_Gas_Flag = 0;
  std::string path;
  // Gives the signature of the file found and sets the path; an empty signature is reported as a
  // missing file.
  std::string first = gas::Find_Last_Inputs("setbasecond", path);
  if (first.empty()) {
    found.Error("Missing Base Conditions File...");
    return false;
  }
  if (first != "KX50_BASE" && first != "KX40_BASE") {
    found.Error("Incorrect Version Base Conditions File...");
    return false;
  }
  if (Read_Base_Cond_Path(path, r, nullptr) == 0) {
    found.Error("Incorrect Version Base Conditions File...");
    return false;
  }
  // The unit names are left as the file has them, so after conversion they no longer describe the
  // numbers beside them. The pressure factor is kept in the record, and dividing the pressure by
  // it gives the file's value again.
  if (convert != 0) {
    r.Base_Pressure_Factor = gas::Unit_Factor("PUS", r.Base_Pressure_Unit);
    r.Base_Pressure = r.Base_Pressure * r.Base_Pressure_Factor;
    // Temperature scales differ in their zero as well as their step, so a single factor wouldn't
    // do.
    r.Base_Temperature = gas::Temp_Convert(r.Base_Temperature_Unit, "R", r.Base_Temperature);
    r.Viscosity = r.Viscosity * gas::Unit_Factor("VUS", r.Viscosity_Unit);
    r.Heating_Value = r.Heating_Value * gas::Unit_Factor("HVUS", r.Heating_Value_Unit);
  }
  return true;
}

bool Get_Base_Cond(std::int16_t convert, Gas_Record& record, Notices& found) {
  return Read_Base_Cond_File(convert, record, found);
}

std::string Decimal_Format_Of(int decimals) {
  return decimals <= 0 ? "0" : "0." + std::string(static_cast<size_t>(decimals), '0');
}

// The clamp to 0 to 15 matters because a count from a file may be anything up to 32767 either way.
// With 2 decimals, -0.004 becomes "-0.00" and loses its sign, while -0.006 becomes "-0.01" and
// keeps it.
std::string Format_Decimals(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  std::string s = Plain_Fixed(value, decimals);
  // A value that rounds to zero shows no minus sign.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return Shown_Number(s);  // shown in a report
}

// Returns 1 on success and 0 with a notice on failure, in which case the texts are not touched. It
// loads a fresh record without conversion, so each number matches the unit name printed after it.
int Get_Base_Cond_Text(Base_Cond_Texts& t, Notices& found) {
  std::string path;
  std::string first = gas::Find_Last_Inputs("setbasecond", path);
  if (first != "KX50_BASE") {
    found.Error(first.empty() ? "Missing Base Conditions File..." : "Incorrect Version Base Conditions File...");
    return 0;
  }
  Gas_Record r;
  Base_Cond_Data d;
  if (Read_Base_Cond_Path(path, r, &d) != 50) {
    found.Error("Incorrect Version Base Conditions File...");
    return 0;
  }
  t.Pressure = Format_Decimals(r.Base_Pressure, d.Decimals[bsc::Pressure]) + " " + r.Base_Pressure_Unit;
  t.Temperature = Format_Decimals(r.Base_Temperature, d.Decimals[bsc::Temperature]) + " " + r.Base_Temperature_Unit;
  t.Viscosity = Format_Decimals(r.Viscosity, d.Decimals[bsc::Viscosity]) + " " + r.Viscosity_Unit;
  t.Specific_Gravity = Format_Decimals(r.Specific_Gravity, d.Decimals[bsc::Specific_Gravity]);
  if (r.Real_Gas_Flag != 0) t.Specific_Gravity += "   ** Real Gas Value";
  t.Specific_Heat_Ratio = Format_Decimals(r.Specific_Heat_Ratio, d.Decimals[bsc::Specific_Heat_Ratio]);
  t.Heating_Value = Format_Decimals(r.Heating_Value, d.Decimals[bsc::Heating_Value]) + " " + r.Heating_Value_Unit;
  t.Gas_File = r.Gas_Prop_File_Name;
  t.Patm_Method_Name = Get_Patm_Method_Name(r.Patm_Method);
  t.ZF_Method_Name = Get_ZF_Method_Name(r.ZF_Method);
  return 1;
}

// The codes have a gap: 8 to 10, like any other unlisted code, give an empty text, and so does the
// -1 written for a missing method.
std::string Get_Patm_Method_Name(int code) {
  switch (code) {
    case 0: return "None";
    case 1: return "International School of Hydrocarbon Measurement (ISHM) - Modified";
    case 2: return "Handbook Of Chemistry & Physics";
    case 3: return "American Gas Association (AGA)";
    case 4: return "Orvanta (VUVU)";
    case 5: return "National Oceanic And Atmospheric Administration (NOAA) - 1976";
    case 6: return "International School of Hydrocarbon Measurement (ISHM)";
    case 7: return "American Society Heating Refrigeration and Air Conditioning Engineers (ASHRAE) - 2009";
    case 11: return "None - Entered Value";
    default: return "";
  }
}

namespace {
// The position is the method code, so entries can't be reordered, and the upper bound in
// Get_ZF_Method_Name must follow the table's length.
const char* const ZF_Names[] = {"None",
                                "AGA8-92-Detailed",
                                "AGA8-92-Gross-1",
                                "AGA8-92-Gross-2",
                                "AGA-NX19-Standard",
                                "AGA-NX19-Analysis",
                                "AGA-NX19-Methane/Gravity",
                                "AGA-NX19-Heating Value",
                                "GPSA",
                                "None",
                                "GERG-88",
                                "None - Entered",
                                "GPA 2172-09 Simple",
                                "GPA 2172-09 Rigorous"};
}  // namespace

std::string Get_ZF_Method_Name(int code) {
  if (code < 0 || code > 13) return "None";
  return ZF_Names[code];
}

// Searches codes 0 to 8 only; any other name, "GERG-88" for one, gives 0, the code of "None".
int Get_ZF_Method_Code(const std::string& name) {
  for (int code = 0; code <= 8; ++code)
    if (name == ZF_Names[code]) return code;
  return 0;
}

}  // namespace kx
