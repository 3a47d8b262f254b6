// Helpers of the report screen tests: where the printer library lies, and a PDF as text.
#pragma once

#include <filesystem>
#include <string>

#include "common/dll_print.h"
#include "common/globals.h"
#include "report/engine/print_settings.h"
#include "report/qt/printers.h"
#include "report/fake_surface.h"
#include "support/pdf_text.h"

namespace kx::test {

// Makes the PDF file printer the report printer, writing to `pdf`, with a 10 point sans
// serif font and one-inch margins.
inline bool Print_To_Pdf(const std::string& pdf) {
  auto& s = Print_Settings();
  s[0] = std::string("Sans Serif");
  s[1] = 10.0;
  for (int i = 2; i <= 7; ++i) s[static_cast<size_t>(i)] = 1.0;
  s[8] = std::string("Inches");
  for (int i = 9; i < Print_Settings_Count; ++i) s[static_cast<size_t>(i)] = 0.0;
  Settings().Printer_Name = Pdf_Printer_Name;
  if (!Select_Current_Printer(Pdf_Printer_Name)) return false;
  Apply_Print_Settings();
  Pdf_Output_File() = pdf;
  DLL_PRINT::Set_Library_Dir(Program_Dir());
  return true;
}

}  // namespace kx::test
