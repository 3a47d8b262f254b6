// The printers a report can go to: the CUPS printers of the system and, always, a PDF file
// printer, so that a report can be made on any machine. One of them is the current printer of
// the program run; the print settings are applied to it before every print.
#pragma once

#include <QPrinter>
#include <string>
#include <vector>

#include "printlib/kxprnt.h"

namespace kx {

inline const std::string Pdf_Printer_Name = "Print to PDF file";

// Device names of the installed printers, in the system's order, the PDF printer last.
std::vector<std::string> Installed_Printers();

// The current printer (created on first use: the system's default printer, else the PDF
// printer).
QPrinter& Current_Printer();
std::string Current_Printer_Name();
bool Current_Is_Pdf();
// Makes the first installed printer whose trimmed name equals `name` (letter case ignored)
// current; false (and the current printer unchanged) when none does.
bool Select_Current_Printer(const std::string& name);

// The file the PDF printer writes the next report to.
std::string& Pdf_Output_File();

// Hands the printer-side print settings (and Settings().Printer_Name) to the current printer.
void Apply_Print_Settings();

// The printer device kxprnt answers for: resolution and physical offsets of a QPrinter.
class Printer_Device {
 public:
  explicit Printer_Device(QPrinter* printer);
  KxPrinterDevice* Device() { return &device_; }
  int Background_Mode() const { return mode_; }

 private:
  static int32_t Caps(KxPrinterDevice* self, int32_t index);
  static int32_t Set_Mode(KxPrinterDevice* self, int32_t mode);
  QPrinter* printer_;
  KxPrinterDevice device_{};
  int mode_ = KX_OPAQUE;
};

// The printer's unprintable strip (inches) through kxprnt; throws Print_Library_Error when the
// library is missing and Print_Fault when the printer answers nothing.
void Printer_Strip(QPrinter& printer, double& left, double& top);

}  // namespace kx
