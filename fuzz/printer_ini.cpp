// The print settings file (printer.ini): read from the Ini folder, the printer options and the
// margin unit taken from it, and written again, which reads back to what was read; once more,
// to the same file (a setting written for the first time may be normalised: a blank margin
// unit reads back empty).
#include <cstdint>
#include <string>

#include "common/globals.h"
#include "fuzz/fuzz_support.h"
#include "report/engine/print_settings.h"

KX_FUZZ_ENTRY(printer_ini) {
  kx::Folders().Ini_Dir = kx::fuzz::Scratch_Dir();
  kx::Folders().App_Dir.clear();
  kx::Print_Settings() = {};
  kx::fuzz::Input_File(kx::fuzz::Bytes(data, size), "printer.ini");
  kx::Notices found;
  kx::Print_Settings_IO(0, found);
  kx::Printer_Options_From_Settings();
  kx::Margin_Unit_Factor(kx::Setting_Text(8));
  const std::string first = kx::Printer_Ini_Text();
  const std::string font = kx::Setting_Text(0);
  kx::fuzz::Input_File(first, "printer.ini");
  kx::Print_Settings() = {};
  kx::Print_Settings_IO(0, found);
  if (kx::Setting_Text(0) != font) kx::fuzz::Fail("the font \"" + font + "\" written reads back as \"" + kx::Setting_Text(0) + "\"");
  const std::string written = kx::Printer_Ini_Text();
  kx::fuzz::Input_File(written, "printer.ini");
  kx::Print_Settings() = {};
  kx::Print_Settings_IO(0, found);
  if (kx::Printer_Ini_Text() != written)
    kx::fuzz::Fail("the print settings written read back as others:\n" + written + "---\n" + kx::Printer_Ini_Text());
  return 0;
}
