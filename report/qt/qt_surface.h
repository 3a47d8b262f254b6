// The report surface over the current printer. Text widths and line heights come from the
// printer's font metrics; the pages are recorded while the report runs and painted on the
// printer only when the document ends as printed. A PDF is written to a temporary file beside
// its target and renamed over it only when complete, so a failed or cancelled run never
// leaves a half-written file behind.
#pragma once

#include <QDate>
#include <QFont>
#include <QPrinter>
#include <memory>
#include <optional>

#include "report/engine/report_surface.h"
#include "report/qt/printers.h"

namespace kx {

class Qt_Printer_Surface : public Report_Surface {
 public:
  explicit Qt_Printer_Surface(QPrinter& printer, std::string pdf_file = {});

  double Text_Width(const std::string& text) override;
  double Line_Height() override;
  double Sheet_Width_Twips() override;
  double Sheet_Height_Twips() override;
  KxPrinterDevice* Device() override { return device_.Device(); }
  double Internal_Leading_Pixels() override;
  double Twips_Per_Pixel_Y() override;

 protected:
  bool Apply_Font(const std::string& name, double size, bool bold) override;
  void Emit(const std::vector<Recorded_Page>& pages) override;

 private:
  void Paint_Page(class QPainter& painter, const Recorded_Page& page);
  QPrinter& printer_;
  std::string pdf_file_;
  Printer_Device device_;
  QFont font_;
};

// For the length of one report: the current printer's surface is the engine's surface, and
// the engine's hooks (pointer, events, Dialog_Flag, date, base-conditions dialog) are those
// of the windowing layer.
class Printer_Surface_Scope {
 public:
  Printer_Surface_Scope();
  ~Printer_Surface_Scope();
  Printer_Surface_Scope(const Printer_Surface_Scope&) = delete;
  Printer_Surface_Scope& operator=(const Printer_Surface_Scope&) = delete;
  Qt_Printer_Surface& Surface() { return *surface_; }

 private:
  std::unique_ptr<Qt_Printer_Surface> surface_;
  Report_Surface* previous_;
};

// Installs the windowing layer's hooks into the report engine (done by every scope).
void Install_Report_Hooks();
// The day a report's footer prints: today, unless a day was fixed (the tests fix one, so that a
// report's text does not follow the calendar: a shorter date moves the footer and the columns
// that a PDF's text is laid out by). An invalid day goes back to today.
QDate Report_Day();
void Fix_Report_Day(const QDate& day);
// The entries of the base-conditions dialog while it is open, for the gas block of a report
// whose screen has no gas record filled; nothing when it is not open. Safe to set before main.
void Set_Open_Base_Cond_Texts(std::optional<struct Gas_Block_Texts> (*texts)());

}  // namespace kx
