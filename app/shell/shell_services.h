// What the shell takes from the other areas of the program (property tables, number entry,
// the form registry, the decimals dialog, shared data), gathered in one place so that each
// call site is final while its provider is still being built. Each function says what it
// does until the provider is wired.
#pragma once

#include <array>
#include <string>
#include <vector>

class QComboBox;
class QWidget;

namespace kx {

// Loads the seven property tables that calculations use.
void Load_Calc_Tables();
// Reads the locale's decimal and grouping symbols once, at start-up.
void Read_Locale_Symbols();
// Plugs the decimals dialog and what the screens libraries lend (the base-conditions dialog,
// the table file chooser, pickers) into the frame and the table layer. Run once before any
// screen opens.
void Install_Area_Services();
std::string Decimal_Symbol_Text();
std::string Grouping_Symbol_Text();

// The decimals counts of the 31 entries the initialization file carries; setting a count
// rebuilds the entry's format.
int Decimals_Count(int entry);
void Set_Decimals_Count(int entry, int count);

// A typed number in the locale's notation; a text without a number gives 0.
double Entry_Value(const std::string& text);
// A value written with `decimals` decimals, no grouping, the locale's decimal symbol.
std::string Decimals_Text(double value, int decimals);

// Fills a combo box with the unit names of a unit class ("VELUS"), cleared first.
void Fill_Unit_Combo(QComboBox* combo, const std::string& keyword);

// Form numbers of the windows open now, ascending, each once.
std::vector<int> Open_Form_Numbers();
// Replays the menu command that opens the window of a form number; nothing for others.
void Reopen_Form(int form_number);
// Places a shell dialog on loading and keeps its rectangle and tab on closing (flags 0: no
// window file read or written).
void Place_Shell_Form(QWidget* window, int form_number, int read_flag = 1);
void Close_Shell_Form(QWidget* window, int form_number, int tab, int write_flag = 1);
int Saved_Form_Tab(int form_number);

// The flag of the screens that carry base conditions (set while one is open).
bool Base_Cond_Screen_Is_Open();
// The decimals dialog on a count; false when cancelled or not available.
bool Ask_Decimals(int& decimals);

// Window-frame measures in twips, taken once at start-up.
struct Frame_Metrics_Set {
  long Border_Width = 0, Border_Height = 0, Edge_Width = 0, Edge_Height = 0;
  long Caption_Height = 0, Menu_Height = 0;
};
void Take_Frame_Metrics(QWidget* main_window);
const Frame_Metrics_Set& Shell_Frame_Metrics();

// The file commands whose providers may not exist yet: present means the menu entry works.
bool Restore_Samples_Available();
void Run_Restore_Samples();
bool Shared_Data_Available();
void Run_Show_Shared_Data();

}  // namespace kx
