/*
 * Gives the shell's windows one set of plain functions over the frame, number entry, table and
 * registry code, mostly by passing calls on. Added here are range checks, fallback values and unit
 * conversions. The only state of its own is the set of frame measurements, which
 * Take_Frame_Metrics must fill before Shell_Frame_Metrics returns useful values.
 */
#include "app/shell/shell_services.h"

#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "app/base/app_context.h"
#include "app/base/recycle.h"
#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/dialogs.h"
#include "app/frame/form_registry.h"
#include "app/frame/share.h"
#include "common/calc_file_io.h"
#include "common/engineering.h"
#include "common/lists.h"
#include "common/notices.h"
#include "common/number_entry.h"
#include "devices/engine/capacity_search.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_import.h"

namespace kx {

namespace {
Frame_Metrics_Set frame_metrics;
}  // namespace

void Load_Calc_Tables() { Show_Notices(Load_Prop_Tables()); }

// Takes the decimal and grouping symbols and the short date format from the system locale, not
// from Qt's default locale.
void Read_Locale_Symbols() {
  QLocale locale = QLocale::system();
  Read_Number_Symbols(locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString());
  Set_Short_Date_Format(locale.dateFormat(QLocale::ShortFormat).toStdString());
}

void Install_Area_Services() {
  Install_Decimals_Dialog();
  Install_Registered_Services();
  Install_Table_Importers();
  // Capacity searches can take a moment: they show the hourglass through the shell's pointer.
  Set_Capacity_Busy_Callback([](int code) { Set_Pointer(code); });
}

std::string Decimal_Symbol_Text() { return Decimal_Symbol(); }
std::string Grouping_Symbol_Text() { return Grouping_Symbol(); }

int Decimals_Count(int entry) {
  // An entry outside the table is answered with 3 decimals; Set_Decimals_Count ignores such an
  // entry.
  if (entry < 0 || entry >= Decimals_Table_Size) return 3;
  return Decimals_Table()[static_cast<size_t>(entry)].Count;
}

void Set_Decimals_Count(int entry, int count) {
  if (entry < 0 || entry >= Decimals_Table_Size) return;
  auto& record = Decimals_Table()[static_cast<size_t>(entry)];
  record.Count = static_cast<std::int16_t>(count);
  // The format is derived from the count, so it must be rebuilt after the count has changed.
  record.Format = Decimals_Record_Format(record);
}

double Entry_Value(const std::string& text) {
  try {
    return Text_To_Value(text);
  } catch (const Number_Overflow&) {
    // A number too large to hold counts as 0, so callers that read a field need no handler for the
    // overflow.
    return 0;
  }
}

std::string Decimals_Text(double value, int decimals) { return Format_Value(value, decimals); }

void Fill_Unit_Combo(QComboBox* combo, const std::string& keyword) {
  combo->clear();
  for (const List_Entry& e : Unit_List_Entries(keyword)) combo->addItem(QString::fromStdString(e.text), e.code);
}

std::vector<int> Open_Form_Numbers() {
  std::vector<int> numbers;
  // Slot 0 is not examined; form numbers run from 1 to 150 here.
  for (int n = 1; n <= 150; ++n)
    if (Form_Registry()[static_cast<size_t>(n)].Open != 0) numbers.push_back(n);
  return numbers;
}

void Reopen_Form(int form_number) { Open_Form_By_Number(form_number); }

void Place_Shell_Form(QWidget* window, int form_number, int read_flag) {
  // Form 46 is centered over the main window, and read_flag has no effect on it.
  if (form_number == 46)
    Center_Form(window, form_number, 0.5f, 0.5f, Main_Window_Widget());
  else
    Place_Form(window, form_number, 0.5f, 0.5f, read_flag);
}

void Close_Shell_Form(QWidget* window, int form_number, int tab, int write_flag) {
  Close_Form(window, form_number, tab, write_flag);
}

int Saved_Form_Tab(int form_number) { return Slot_Of(form_number).Tab; }

bool Base_Cond_Screen_Is_Open() { return Base_Cond_Screen_Open(); }

bool Ask_Decimals(int& decimals) {
  Install_Decimals_Dialog();
  int before = decimals;
  kx::Edit_Decimals(decimals);
  // True means the count changed: confirming the dialog with the same number returns false, as
  // cancelling without a change does.
  return decimals != before;
}

void Take_Frame_Metrics(QWidget* main_window) {
  // Without a main window, or before it has a screen, the primary screen is used, and without any
  // screen 96 dots per inch.
  QScreen* screen = main_window && main_window->screen() ? main_window->screen() : QGuiApplication::primaryScreen();
  double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
  if (dpi <= 0) dpi = 96.0;
  // Sizes are kept in twips, 1440 to the inch: at 96 dots per inch a pixel is 15 twips, so a 4
  // pixel border becomes 60.
  double tpp = 1440.0 / dpi;
  QStyle* style = QApplication::style();
  int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  int edge = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
  int caption = style->pixelMetric(QStyle::PM_TitleBarHeight);
  int menu = style->pixelMetric(QStyle::PM_MenuBarItemSpacing) + QFontMetrics(QApplication::font()).height() + 6;
  auto tw = [tpp](int px) { return std::lround(px * tpp); };
  // Border and edge are each entered twice because the style gives one width for both directions.
  frame_metrics = {tw(border), tw(border), tw(edge), tw(edge), tw(caption), tw(menu)};
}

const Frame_Metrics_Set& Shell_Frame_Metrics() { return frame_metrics; }

bool Restore_Samples_Available() { return true; }
void Run_Restore_Samples() { Restore_Samples(); }
bool Shared_Data_Available() { return true; }
void Run_Show_Shared_Data() { Show_Shared_Data(0); }

}  // namespace kx
