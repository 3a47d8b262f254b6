// The initialization file KX50.ini, read at start-up as the shell reads it: the folders (each
// checked, a missing one replaced), the Applications list, the limits, the main window's
// placement, the printer, the tables, the decimals, the reopen list and the preferences. What
// it read is written again and reads back to the same file (but for the blanks at the ends of a
// text, which an unquoted item never keeps).
#include <cstdint>
#include <string>

#include "app/shell/ini_file.h"
#include "common/globals.h"
#include "fuzz/fuzz_support.h"

KX_FUZZ_ENTRY(kx50_ini) {
  auto& f = kx::Folders();
  f.App_Dir = kx::fuzz::Scratch_Dir() + "APP/";
  f.Ini_File_Dir = kx::fuzz::Scratch_Dir();
  kx::Reset_Shell_State();
  // A printer named, so that a file without one does not ask the print system each time.
  kx::Settings().Printer_Name = "Fuzz Printer";
  kx::fuzz::Input_File(kx::fuzz::Bytes(data, size), kx::Ini_File_Name);
  const kx::Window_Placement placement = kx::Read_Ini_File(kx::Window_Placement{});
  const std::string written = kx::Ini_File_Bytes(placement);
  kx::fuzz::Input_File(written, kx::Ini_File_Name);
  const kx::Window_Placement back = kx::Read_Ini_File(kx::Window_Placement{});
  if (!kx::fuzz::Same_But_Blanks(kx::Ini_File_Bytes(back), written))
    kx::fuzz::Fail("KX50.ini written again reads back as another, " + kx::fuzz::First_Difference(written, kx::Ini_File_Bytes(back)));
  return 0;
}
