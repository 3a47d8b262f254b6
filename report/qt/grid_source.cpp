/*
 * Presents a QTableWidget to the grid printing engine as widths, heights and texts, and prints it
 * page by page on the current printer. Print_Table_Widget applies the settings, puts a printer
 * surface in place for the length of the call, and has Draw_Table lay out the whole document on
 * it. The surface is shared state reached through Surface(), so it must stand before any drawing
 * starts. A fault thrown on the way leads to a prompt, and a retry draws the document again from
 * its first page.
 */
#include "report/qt/grid_source.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QTableWidget>

#include "common/globals.h"
#include "common/messenger.h"
#include "report/engine/print_settings.h"
#include "report/engine/report.h"
#include "report/qt/printers.h"
#include "report/qt/qt_surface.h"

namespace kx {

namespace {
// A twip is 1/1440 inch, so at 96 dots an inch one pixel is 15 twips. The lower bound of 1 keeps a
// zero resolution from dividing.
double Twips_X(const QWidget* w) { return 1440.0 / std::max(1, w->logicalDpiX()); }
double Twips_Y(const QWidget* w) { return 1440.0 / std::max(1, w->logicalDpiY()); }
}  // namespace

double Table_Widget_Grid::Column_Width_Twips(int column) const {
  if (column < 0 || column >= table_->columnCount() || table_->isColumnHidden(column)) return 0;
  return table_->columnWidth(column) * Twips_X(table_);
}

double Table_Widget_Grid::Row_Height_Twips(int row) const {
  // Grid row 0 is the heading, so grid row n is the widget's row n - 1 here and in Cell_Text.
  if (row == 0) return table_->horizontalHeader()->height() * Twips_Y(table_);
  if (row - 1 >= table_->rowCount()) return 0;
  return table_->rowHeight(row - 1) * Twips_Y(table_);
}

std::string Table_Widget_Grid::Cell_Text(int row, int column) const {
  if (row == 0) {
    const QTableWidgetItem* header = table_->horizontalHeaderItem(column);
    return header ? header->text().toStdString() : std::string();
  }
  // A cell that was never filled has no item and reads as empty text.
  const QTableWidgetItem* item = table_->item(row - 1, column);
  return item ? item->text().toStdString() : std::string();
}

double Screen_Sample_Twips(const QWidget* window) {
  QFontMetricsF fm(window->font(), const_cast<QWidget*>(window));
  return fm.horizontalAdvance(QString::fromStdString(Width_Sample_Text)) * Twips_X(window);
}

namespace {

// One whole grid document; printer faults propagate.
int Draw_Table(const std::string& title, const std::string& title_word,
               const Table_Widget_Grid& grid, int last_column, int rows, int ask,
               double screen_sample_twips) {
  Report_Surface& s = Surface();
  s.Set_Font(Setting_Text(0), Setting_Number(1));
  float pad, gap, h, left, top, height, width;
  std::int16_t rows_per_page;
  Begin_Grid_Print(pad, gap, h, left, top, height, width, rows_per_page);
  float ratio = Printer_Font_Ratio(screen_sample_twips);
  std::vector<float> widths;
  std::int16_t table_rows = 0, two_line = 0;
  float total = Set_Grid_Columns(title_word, grid, last_column, rows_per_page, table_rows, ratio,
                                 width, pad, two_line, ask, widths);
  if (total < 0) return -1;
  if (total == 0) return 1;
  // The page count below divides by table_rows.
  if (table_rows < 1) throw Print_Fault("No room for a table row");
  // 45 rows at 20 a page make 3 pages. A table without rows still gets one page, with its title
  // and headings.
  const int pages = std::max(1, static_cast<int>(Round_Up(static_cast<double>(rows) / table_rows)));
  for (int page = 0; page < pages; ++page) {
    if (page > 0) s.New_Page();
    // The page works on its own copy, so whatever the drawing does to the widths does not carry
    // over to the next page.
    std::vector<float> page_widths = widths;
    Print_Grid_Title(title, 1);
    float y = static_cast<float>(s.Y), base_y = 0;
    Draw_Grid_Lines(gap, h, left, width, y, rows_per_page, 1, last_column, two_line, base_y,
                    page_widths, 1);
    Print_Grid_Header(grid, y, h, left, pad, last_column, two_line != 0 ? 1 : 0, page_widths, 1, 0,
                      1);
    for (int j = 1; j <= table_rows; ++j) {
      // With 20 rows a page, the second page (page = 1) starts at row 21.
      int row = page * table_rows + j;
      if (row > rows) break;
      float x = left;
      for (int c = 0; c <= last_column; ++c) {
        float w = page_widths[static_cast<size_t>(c)];
        // A column of no width prints nothing and leaves x where it is, so the next one closes up
        // to it.
        if (w == 0) continue;
        std::string text = grid.Cell_Text(row, c);
        while (!text.empty() && s.Text_Width(text) > w - pad) text.pop_back();
        s.X = x + pad;
        s.Y = base_y + j * h;
        s.Print(text, false);
        x += w;
      }
    }
    Print_Grid_Footer("Page " + std::to_string(page + 1) + " Of " + std::to_string(pages));
  }
  return 0;
}

}  // namespace

int Print_Table_Widget(const std::string& title, const std::string& title_word,
                       const QTableWidget* table, int ask) {
  Apply_Print_Settings();
  // This must follow Apply_Print_Settings: choosing another printer there replaces the QPrinter
  // object that the scope's surface works on.
  Printer_Surface_Scope printer;
  Table_Widget_Grid grid(table);
  const double sample = Screen_Sample_Twips(table);
  while (true) {
    try {
      int result = Draw_Table(title, title_word, grid, table->columnCount() - 1,
                              table->rowCount(), ask, sample);
      // This stands inside the try, so a fault while the document is handed over also reaches the
      // prompt.
      printer.Surface().End_Doc(result == 0);
      return result;
    } catch (const std::exception&) {
      printer.Surface().End_Doc(false);
      if (Msg().Retry_Cancel(Prompt_Unknown_Error, Title_Error, Msg_Icon::Warning) !=
          Msg_Answer::Retry)
        return -1;
      ask = 0;  // the width was answered already
    }
  }
}

}  // namespace kx
