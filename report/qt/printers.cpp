/*
 * Holds the program's one current printer, switches it by name, and answers the print library's
 * questions about its resolution and margins. The printer and its name live in two function
 * statics that Make_Printer sets together; the printer is made on first use. Apply_Print_Settings
 * first selects the printer and then sets its options, as a newly made printer starts from its
 * defaults. Printer_Strip wraps a QPrinter in a Printer_Device, whose callbacks the library uses
 * to work out the unprintable strip.
 */
#include "report/qt/printers.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <memory>

#include "common/dll_print.h"
#include "common/globals.h"
#include "report/engine/print_settings.h"
#include "report/engine/report_surface.h"

namespace kx {

namespace {

std::string Trimmed_Upper(const std::string& text) {
  return QString::fromStdString(text).trimmed().toUpper().toStdString();
}

// The slot owns the printer. Filling it again destroys the old one, so a reference from
// Current_Printer must not be kept across a change of printer.
std::unique_ptr<QPrinter>& Printer_Slot() {
  static std::unique_ptr<QPrinter> printer;
  return printer;
}

std::string& Current_Name() {
  static std::string name;
  return name;
}

void Make_Printer(const std::string& name) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (name == Pdf_Printer_Name) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    // A file has no unprintable strip.
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
  } else {
    printer->setPrinterName(QString::fromStdString(name));
  }
  Printer_Slot() = std::move(printer);
  Current_Name() = name;
}

}  // namespace

std::vector<std::string> Installed_Printers() {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    names.push_back(name.toStdString());
  // Added last whatever the system reports, so the list is never empty.
  names.push_back(Pdf_Printer_Name);
  return names;
}

QPrinter& Current_Printer() {
  if (!Printer_Slot()) {
    QString fallback = QPrinterInfo::defaultPrinterName();
    Make_Printer(fallback.isEmpty() ? Pdf_Printer_Name : fallback.toStdString());
  }
  return *Printer_Slot();
}

std::string Current_Printer_Name() {
  // Called for its effect: before the first use the name is still empty, and making the printer
  // fills it.
  Current_Printer();
  return Current_Name();
}

bool Current_Is_Pdf() { return Current_Printer_Name() == Pdf_Printer_Name; }

bool Select_Current_Printer(const std::string& name) {
  std::string wanted = Trimmed_Upper(name);
  for (const std::string& installed : Installed_Printers()) {
    if (Trimmed_Upper(installed) == wanted) {
      // A printer that is already current is not made anew, so the options set on it stay.
      if (installed != Current_Printer_Name()) Make_Printer(installed);
      return true;
    }
  }
  return false;
}

std::string& Pdf_Output_File() {
  static std::string path;
  return path;
}

void Apply_Print_Settings() {
  Printer_Options o = Printer_Options_From_Settings();
  // The result is not looked at: when no installed printer has the name, the options below go to
  // the printer that was current before.
  Select_Current_Printer(Settings().Printer_Name);
  QPrinter& p = Current_Printer();
  // A value the printer does not know (0 where the set-up never filled a slot) leaves that
  // property as it is.
  if (o.colour == 1) p.setColorMode(QPrinter::GrayScale);
  if (o.colour == 2) p.setColorMode(QPrinter::Color);
  if (o.copies > 0) p.setCopyCount(o.copies);
  p.setCollateCopies(o.collate);
  if (o.duplex == 1) p.setDuplex(QPrinter::DuplexNone);
  if (o.duplex == 2) p.setDuplex(QPrinter::DuplexLongSide);
  if (o.duplex == 3) p.setDuplex(QPrinter::DuplexShortSide);
  if (o.orientation == 1) p.setPageOrientation(QPageLayout::Portrait);
  if (o.orientation == 2) p.setPageOrientation(QPageLayout::Landscape);
  if (o.quality > 0) p.setResolution(o.quality);
  if (o.paper > 0) {
    // The paper is a Windows paper number; one that Qt has no size for comes back as Custom and
    // leaves the page size alone.
    QPageSize::PageSizeId id = QPageSize::id(o.paper);
    if (id != QPageSize::Custom) p.setPageSize(QPageSize(id));
  }
}

Printer_Device::Printer_Device(QPrinter* printer) : printer_(printer) {
  device_.get_device_caps = &Caps;
  device_.set_bk_mode = &Set_Mode;
  // The callbacks are static and find their object through this pointer, so the object must stay
  // where it was built while the device is in use.
  device_.user = this;
}

int32_t Printer_Device::Caps(KxPrinterDevice* self, int32_t index) {
  auto* me = static_cast<Printer_Device*>(self->user);
  if (!me || !me->printer_) return 0;
  QPrinter& p = *me->printer_;
  QRectF paper = p.paperRect(QPrinter::DevicePixel);
  QRectF page = p.pageRect(QPrinter::DevicePixel);
  switch (index) {
    case KX_LOGPIXELSX:
    case KX_LOGPIXELSY:
      return p.resolution();
    case KX_PHYSICALOFFSETX:
      // The offset is the distance from the sheet's edge to the printable area in device pixels;
      // adding 0.5 before the cast rounds it, so 49.6 gives 50.
      return static_cast<int32_t>(page.left() - paper.left() + 0.5);
    case KX_PHYSICALOFFSETY:
      return static_cast<int32_t>(page.top() - paper.top() + 0.5);
    default:
      return 0;
  }
}

// Returns the mode that was set before, so that a caller can put it back.
int32_t Printer_Device::Set_Mode(KxPrinterDevice* self, int32_t mode) {
  auto* me = static_cast<Printer_Device*>(self->user);
  if (!me) return 0;
  int previous = me->mode_;
  me->mode_ = mode;
  return previous;
}

void Printer_Strip(QPrinter& printer, double& left, double& top) {
  Printer_Device device(&printer);
  std::int32_t dpi_x = 0, dpi_y = 0, off_x = 0, off_y = 0;
  DLL_PRINT::GetPlotMetrics(reinterpret_cast<std::intptr_t>(device.Device()), dpi_x, dpi_y,
                            off_x, off_y);
  // Tested before the divisions below. An offset of 50 pixels at 200 dots an inch is then a strip
  // of 0.25 inch.
  if (dpi_x == 0 || dpi_y == 0) throw Print_Fault("The printer gives no resolution");
  left = static_cast<float>(static_cast<double>(off_x) / dpi_x);
  top = static_cast<float>(static_cast<double>(off_y) / dpi_y);
}

}  // namespace kx
