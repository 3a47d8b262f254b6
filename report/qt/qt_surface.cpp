/*
 * Measures text and paints recorded pages on a QPrinter, and ties the report engine to the running
 * program. Text is measured with the printer's own metrics, so a layout worked out in inches fits
 * what Paint_Page later draws. Emit puts the pages in copy order, paints them, and for a PDF goes
 * through a temporary file before the target is written. Printer_Surface_Scope installs the hooks
 * and makes its surface current, and its end brings the previous surface back.
 */
#include "report/qt/qt_surface.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QImage>
#include <QPainter>
#include <QTemporaryFile>
#include <cstdio>

#include "app/base/app_context.h"
#include "app/frame/form_registry.h"
#include "common/calc_file_io.h"
#include "report/engine/report.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {
// Reports are drawn without ligatures, so that a printed file's text reads back as written.
QFont Report_Font(const QString& family, double size, bool bold) {
  QFont font(family);
  // A size of 0 or less leaves the font at Qt's default size.
  if (size > 0) font.setPointSizeF(size);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}
}  // namespace

Qt_Printer_Surface::Qt_Printer_Surface(QPrinter& printer, std::string pdf_file)
    : printer_(printer), pdf_file_(std::move(pdf_file)), device_(&printer) {
  // A font is in place from the start, so text can be measured before Apply_Font is called.
  font_ = Report_Font(QApplication::font().family(), 10, false);
}

double Qt_Printer_Surface::Text_Width(const std::string& text) {
  if (text.empty()) return 0;
  QFontMetricsF fm(font_, &printer_);
  // The metrics are in printer pixels, and the division makes inches: 1200 pixels at 600 dots an
  // inch are 2 inches.
  return fm.horizontalAdvance(QString::fromStdString(text)) / printer_.logicalDpiX();
}

double Qt_Printer_Surface::Line_Height() {
  QFontMetricsF fm(font_, &printer_);
  return fm.lineSpacing() / printer_.logicalDpiY();
}

double Qt_Printer_Surface::Sheet_Width_Twips() {
  // paperRect is the whole sheet, margins included, not the printable area.
  return printer_.paperRect(QPrinter::Inch).width() * 1440.0;
}

double Qt_Printer_Surface::Sheet_Height_Twips() {
  return printer_.paperRect(QPrinter::Inch).height() * 1440.0;
}

double Qt_Printer_Surface::Internal_Leading_Pixels() {
  QFontMetricsF fm(font_, &printer_);
  // The part of the font's height above its letters that is not ascent proper.
  return std::max(0.0, fm.height() - font_.pointSizeF() / 72.0 * printer_.logicalDpiY());
}

double Qt_Printer_Surface::Twips_Per_Pixel_Y() { return 1440.0 / printer_.logicalDpiY(); }

// Returns false, with the current font unchanged, for a family that is neither installed nor has a
// substitute. An empty name keeps the family and a size of 0 or less keeps the size, while bold is
// taken as given.
bool Qt_Printer_Surface::Apply_Font(const std::string& name, double size, bool bold) {
  QString family = QString::fromStdString(name).trimmed();
  if (!family.isEmpty() && family != font_.family()) {
    bool known = QFontDatabase::hasFamily(family) || !QFont::substitutes(family).isEmpty();
    if (!known) return false;
  }
  font_ = Report_Font(family.isEmpty() ? font_.family() : family,
                      size > 0 ? size : font_.pointSizeF(), bold);
  return true;
}

void Qt_Printer_Surface::Paint_Page(QPainter& painter, const Recorded_Page& page) {
  const double dpi_x = printer_.logicalDpiX(), dpi_y = printer_.logicalDpiY();
  // Positions are recorded in inches, and the scale's origin is taken off before they become
  // pixels: 1.25 with a left of 0.25 at 600 dots an inch lands on pixel 600.
  auto px = [&](double x) { return (x - Scale_Left()) * dpi_x; };
  auto py = [&](double y) { return (y - Scale_Top()) * dpi_y; };
  // Set again for each page, because a Transparent operation switches the mode for the rest of its
  // page.
  painter.setBackgroundMode(Qt::OpaqueMode);
  for (const Draw_Op& op : page.ops) {
    // The colour is packed with red in the lowest byte, then green, then blue: 0x0000FF is pure
    // red.
    QPen pen(QColor(static_cast<int>(op.color & 0xFF), static_cast<int>((op.color >> 8) & 0xFF),
                    static_cast<int>((op.color >> 16) & 0xFF)));
    // A width is either in device pixels or in 1/200 inch: a width of 2 at 600 dots an inch gives
    // 6 pixels. Both have a least value of 1 before scaling, so a width of 0 still draws.
    pen.setWidthF(op.device_width ? std::max(1, op.line_width) : std::max(1, op.line_width) * dpi_x / 200.0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (op.kind) {
      case Draw_Op::Kind::Transparent:
        painter.setBackgroundMode(Qt::TransparentMode);
        break;
      case Draw_Op::Kind::Text: {
        QFont font = Report_Font(
            op.font_name.empty() ? font_.family() : QString::fromStdString(op.font_name),
            op.font_size, op.bold);
        painter.setFont(font);
        QFontMetricsF fm(font, &printer_);
        // Qt places text by its baseline, while the recorded y is the top of the line, so the
        // ascent is added.
        painter.drawText(QPointF(px(op.x), py(op.y) + fm.ascent()),
                         QString::fromStdString(op.text));
        break;
      }
      case Draw_Op::Kind::Line:
        painter.drawLine(QPointF(px(op.x), py(op.y)), QPointF(px(op.x2), py(op.y2)));
        break;
      case Draw_Op::Kind::Rect:
        painter.drawRect(QRectF(QPointF(px(op.x), py(op.y)), QPointF(px(op.x2), py(op.y2))));
        break;
      case Draw_Op::Kind::Image:
        // For an image the text field carries the bytes of a PNG, which is stretched to fill the
        // rectangle.
        painter.drawImage(QRectF(QPointF(px(op.x), py(op.y)), QPointF(px(op.x2), py(op.y2))),
                          QImage::fromData(reinterpret_cast<const uchar*>(op.text.data()),
                                           static_cast<int>(op.text.size()), "PNG"));
        break;
    }
  }
}

void Qt_Printer_Surface::Emit(const std::vector<Recorded_Page>& pages) {
  const bool pdf = printer_.outputFormat() == QPrinter::PdfFormat;
  QString target = QString::fromStdString(pdf_file_);
  // The document is drawn into a file of its own, then put in place as every file of the
  // program is (whole, never over a read-only file, keeping the old one's mode).
  QTemporaryFile partial(QDir::tempPath() + QStringLiteral("/kx_print_XXXXXX.pdf"));
  if (pdf) {
    if (target.isEmpty()) throw Print_Fault("No file named for the PDF printer");
    if (!partial.open()) throw Print_Fault("The printer did not take the document");
    // Closing keeps the file and its name, so the printer can write to it; the file is removed
    // when partial goes out of scope.
    partial.close();
    printer_.setOutputFileName(partial.fileName());
  }
  // A printer that makes its own copies is asked for them; for a file the copies are drawn,
  // collated or page by page as asked.
  int copies = printer_.copyCount();
  int drawn_copies = printer_.supportsMultipleCopies() ? 1 : std::max(1, copies);
  std::vector<const Recorded_Page*> sequence;
  // Two copies of two pages run 1, 2, 1, 2 when collated and 1, 1, 2, 2 when not.
  if (printer_.collateCopies()) {
    for (int c = 0; c < drawn_copies; ++c)
      for (const Recorded_Page& page : pages) sequence.push_back(&page);
  } else {
    for (const Recorded_Page& page : pages)
      for (int c = 0; c < drawn_copies; ++c) sequence.push_back(&page);
  }
  QPainter painter;
  bool ok = painter.begin(&printer_);
  for (size_t i = 0; ok && i < sequence.size(); ++i) {
    // Beginning the painter opens the first page, so a new one is asked for just from the second
    // on. A failure ends the loop.
    if (i > 0) ok = printer_.newPage();
    if (ok) Paint_Page(painter, *sequence[i]);
  }
  // end() comes first in the expression so that it runs even after a page has failed; the printer
  // must be released before the file is read.
  if (painter.isActive()) ok = painter.end() && ok;
  ok = ok && printer_.printerState() != QPrinter::Error;
  if (pdf) {
    printer_.setOutputFileName(QString());
    if (ok) {
      // The target is written just when all pages were drawn, so a failed print leaves an earlier
      // file there as it was.
      const std::optional<std::string> bytes = Read_File(QFile::encodeName(partial.fileName()).toStdString());
      ok = bytes && Write_File_Safely(QFile::encodeName(target).toStdString(), *bytes);
    }
  }
  if (!ok) throw Print_Fault("The printer did not take the document");
}

// ---- hooks and scope

namespace {
// The gas area lends the entries of its base-conditions dialog while it is open.
std::optional<Gas_Block_Texts> (*open_base_cond_texts)() = nullptr;
// A default QDate is invalid and means that no day is fixed; handing one to Fix_Report_Day brings
// back today's date.
QDate fixed_report_day;
}  // namespace

QDate Report_Day() { return fixed_report_day.isValid() ? fixed_report_day : QDate::currentDate(); }

void Fix_Report_Day(const QDate& day) { fixed_report_day = day; }

void Set_Open_Base_Cond_Texts(std::optional<Gas_Block_Texts> (*texts)()) { open_base_cond_texts = texts; }

void Install_Report_Hooks() {
  Report_Hooks& h = Hooks();
  h.set_pointer = [](int code) { Set_Pointer(code); };
  h.process_events = [] { QCoreApplication::processEvents(); };
  h.dialog_flag = []() -> int& { return Dialog_Flag(); };
  h.date_text = [] {
    return QLocale::system().toString(Report_Day(), QLocale::ShortFormat).toStdString();
  };
  h.show_box = [](const Msg_Request& request) { return Msg().Show(request); };
  h.open_base_cond_texts = [] {
    // With no dialog lending its texts the pointer is null and the answer is an empty optional.
    return open_base_cond_texts ? open_base_cond_texts() : std::optional<Gas_Block_Texts>{};
  };
  // The report blocks find pipe sizes in the loaded pipe table.
  Set_Pipe_Lookup([](const std::string& code, Pipe_Dimensions& out) {
    float od = 0, wall = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
    // For an unknown code, out is left untouched.
    if (!Get_Pipe_Data(code, od, wall, id, roughness, efficiency, smys)) return false;
    // The unit starts empty and stays so when the second lookup below finds nothing. That lookup
    // serves for the unit alone; the dimensions come from the first.
    out = {od, wall, id, roughness, {}};
    float row_id = 0, row_roughness = 0;
    std::string unit;
    if (Get_Pipe_ID_Roughness(code, row_id, row_roughness, unit))
      out.unit = QString::fromStdString(unit).trimmed().toStdString();
    return true;
  });
}

// The printer and the PDF file name are taken here, so both must be chosen before the scope
// begins. The surface current until now is noted before the new one replaces it, which lets scopes
// nest if they end in reverse order.
Printer_Surface_Scope::Printer_Surface_Scope()
    : surface_(std::make_unique<Qt_Printer_Surface>(Current_Printer(), Pdf_Output_File())),
      previous_(Current_Surface()) {
  Install_Report_Hooks();
  Set_Current_Surface(surface_.get());
}

// The previous surface is put back before the members are destroyed, so the current surface never
// points at one that is gone.
Printer_Surface_Scope::~Printer_Surface_Scope() { Set_Current_Surface(previous_); }

}  // namespace kx
