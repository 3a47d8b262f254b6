#include "app/shell/shell_services.h"

#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <map>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "common/calc_file_io.h"
#include "common/lists.h"
#include "common/number_entry.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {
std::map<int, int> saved_tabs;
Frame_Metrics_Set frame_metrics;
}  // namespace

void Load_Calc_Tables() { Load_Prop_Tables(); }

void Read_Locale_Symbols() {
  QLocale locale = QLocale::system();
  Read_Number_Symbols(locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString());
}

std::string Decimal_Symbol_Text() { return Decimal_Symbol(); }
std::string Grouping_Symbol_Text() { return Grouping_Symbol(); }

int Decimals_Count(int entry) {
  if (entry < 0 || entry >= Decimals_Table_Size) return 3;
  return Decimals_Table()[static_cast<size_t>(entry)].Count;
}

void Set_Decimals_Count(int entry, int count) {
  if (entry < 0 || entry >= Decimals_Table_Size) return;
  auto& record = Decimals_Table()[static_cast<size_t>(entry)];
  record.Count = static_cast<std::int16_t>(count);
  record.Format = Decimals_Record_Format(record);
}

double Entry_Value(const std::string& text) {
  try {
    return Text_To_Value(text);
  } catch (const Number_Overflow&) {
    return 0;
  }
}

std::string Decimals_Text(double value, int decimals) { return Format_Value(value, decimals); }

void Fill_Unit_Combo(QComboBox* combo, const std::string& keyword) {
  combo->clear();
  for (const List_Entry& e : Unit_List_Entries(keyword)) combo->addItem(QString::fromStdString(e.text), e.code);
}

std::vector<int> Open_Form_Numbers() {
  // Each open child window names its form number through its catalogue row (by window
  // name) or its own "Form_Number" property.
  std::vector<int> numbers;
  QMdiArea* mdi = Mdi_Area();
  if (!mdi) return numbers;
  for (QMdiSubWindow* sub : mdi->subWindowList()) {
    QWidget* w = sub->widget();
    if (!w) continue;
    int n = w->property("Form_Number").toInt();
    if (n == 0) {
      if (const Screen_Entry* e = Find_By_Window_Name(w->objectName().toStdString())) n = e->form_number;
    }
    if (n >= 1 && n <= 150) numbers.push_back(n);
  }
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

void Reopen_Form(int form_number) {
  const Screen_Entry* e = Find_By_Form_Number(form_number);
  if (!e || e->menu_array.empty()) return;
  Run_Menu_Command(e->menu_array, e->menu_index);
}

void Place_Shell_Form(QWidget* window, int form_number) {
  window->setProperty("Form_Number", form_number);
  QWidget* main = Main_Window_Widget();
  if (!main || window->parentWidget()) return;
  QRect r = main->geometry();
  window->adjustSize();
  window->move(r.center() - QPoint(window->width() / 2, window->height() / 2));
}

void Close_Shell_Form(QWidget*, int form_number, int tab) { saved_tabs[form_number] = tab; }

int Saved_Form_Tab(int form_number) {
  auto it = saved_tabs.find(form_number);
  return it == saved_tabs.end() ? 0 : it->second;
}

bool Base_Cond_Screen_Is_Open() { return false; }

bool Ask_Decimals(int& decimals) {
  int before = decimals;
  kx::Edit_Decimals(decimals);
  return decimals != before;
}

void Take_Frame_Metrics(QWidget* main_window) {
  QScreen* screen = main_window && main_window->screen() ? main_window->screen() : QGuiApplication::primaryScreen();
  double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
  if (dpi <= 0) dpi = 96.0;
  double tpp = 1440.0 / dpi;
  QStyle* style = QApplication::style();
  int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  int edge = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
  int caption = style->pixelMetric(QStyle::PM_TitleBarHeight);
  int menu = style->pixelMetric(QStyle::PM_MenuBarItemSpacing) + QFontMetrics(QApplication::font()).height() + 6;
  auto tw = [tpp](int px) { return std::lround(px * tpp); };
  frame_metrics = {tw(border), tw(border), tw(edge), tw(edge), tw(caption), tw(menu)};
}

const Frame_Metrics_Set& Shell_Frame_Metrics() { return frame_metrics; }

bool Restore_Samples_Available() { return false; }
void Run_Restore_Samples() {}
bool Shared_Data_Available() { return false; }
void Run_Show_Shared_Data() {}

}  // namespace kx
