#include "support/pdf_printing.h"

#include <filesystem>

#include "common/dll_print.h"
#include "common/globals.h"
#include "report/engine/print_settings.h"
#include "report/qt/printers.h"

namespace kx::test {

bool Print_To_Pdf(const std::string& pdf) {
  auto& settings = Print_Settings();
  settings[0] = std::string("Sans Serif");
  settings[1] = 10.0;
  for (int i = 2; i <= 7; ++i) settings[static_cast<size_t>(i)] = 1.0;
  settings[8] = std::string("Inches");
  for (int i = 9; i < Print_Settings_Count; ++i) settings[static_cast<size_t>(i)] = 0.0;
  Settings().Printer_Name = Pdf_Printer_Name;
  if (!Select_Current_Printer(Pdf_Printer_Name)) return false;
  Apply_Print_Settings();
  Pdf_Output_File() = pdf;
  DLL_PRINT::Set_Library_Dir(std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/");
  return true;
}

}  // namespace kx::test
