// Controls of a calculation screen are kept in arrays by role and index (DAT 5, UNIT_LST 2,
// CALC 1 ...): files, data sharing and reports refer to them that way. A control carries its
// role as objectName and its index as the property "kxIndex".
#pragma once

#include <QValidator>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/calc_outcome.h"

class QComboBox;
class QLabel;
class QObject;
class QVariant;
class QListWidget;
class QString;
class QTabWidget;
class QWidget;

namespace kx {

const char* Role_Name(Role role);
// The role of a control by its role name; nullopt for a widget that is no screen control.
std::optional<Role> Role_Of(std::string_view name);

// The role a widget's name gives it, as Role_Of(its objectName) does, without making a copy of
// the name: a window's every widget is asked at every snapshot of its state.
std::optional<Role> Control_Role(const QObject* widget);
// A property the program gives its controls by name ("kxExact", "kxDate" ...), which no class
// declares: looked for among the object's own only, sparing the walk of every property its
// classes declare that QObject::property makes first. The same value QObject::property gives.
QVariant Own_Property(const QObject* object, const char* name);

// Gives a control its role and index.
void Tag_Control(QWidget* control, Role role, int index);
// The control of a role and index inside a window; nullptr when there is none.
QWidget* Find_Control(const QWidget* window, Role role, int index);
// -1 for an untagged widget.
int Control_Index(const QWidget* control);

// The text a control shows: a text box's or a list's text, a label's caption.
std::string Control_Text(const QWidget* control);
void Set_Control_Text(QWidget* control, const std::string& text);
// Underlines a label's caption, or takes its underline off: the mark of the quantity solved for.
void Set_Underline(QLabel* label, bool on);

// A number field keeps the exact number it was given (by a file) beside the text its decimals
// show, until that text changes: a value of 0.0000062 shown "0.000" still calculates, saves
// and is shared as 0.0000062. Value_Text gives the exact number's text while the field holds
// it, else the control's text.
void Set_Exact_Value(QWidget* control, const std::string& shown, const std::string& exact);
std::string Value_Text(const QWidget* control);

// Sets a tab's caption where it says something else: a tab bar lays out all its tabs again at
// every caption it is given, and a screen that writes its captions anew at each keystroke would
// spend its time there.
void Set_Tab_Text(QTabWidget* tabs, int index, const QString& text);
// One beat of a flashing error tab (a page whose results are shown in red): its caption while
// shown, "***Error***" between.
void Flash_Tab_Caption(QTabWidget* tabs, int index, const QString& caption, bool shown);

// Whether a control is shown in its window as an input to change: neither it nor a frame around
// it hidden (a tab page not on view is shown all the same), enabled, and not locked as a value
// the screen works out (the quantity solved for, a calculated value among the inputs).
// Whether a control shows on its window, on whichever page of a tab control it lies (a page
// not in front hides nothing).
bool Shown_On_Page(const QWidget* control, const QWidget* window);
// A page's frame or a tab page locked while another page is in front (only the shown page takes
// the keyboard) is disabled for that reason alone: what it holds is an input of the case all the
// same, held to its rules whichever page Calculate is pressed from.
bool Shown_As_Input(const QWidget* control, const QWidget* window);
// Disables a page's frame or a tab page while its page is not in front, and enables it again,
// as one of those locks.
void Lock_With_Page(QWidget* page_part, bool locked);

// Makes a list editable as a field is: what is typed stays as typed. Nothing completes it from
// the entries (a typed 3 never becomes "3/4 STL SCH40", a dimension ratio 3 never "32.5") and
// nothing typed becomes an entry; an entry is taken only when the text typed is one, letter for
// letter, once the typing ends.
void Keep_Typed_Text(QComboBox* list);

// Selects the first entry of a list whose text equals the text (compared trimmed, letter
// case ignored); an editable list that has none takes the text as typed. Returns whether an
// entry was found.
bool Select_Combo_Text(QComboBox* list, const std::string& text);
// Selects the first entry whose leading number equals the text's, a comma or a period being
// the decimal symbol of either; false (nothing changed) when the text starts with no number
// or no entry has it.
bool Select_Leading_Number(QComboBox* list, const std::string& text);
// The code of the selected entry; 0 when nothing is selected.
float Get_Item_Data_Value(const QComboBox* list);
// Selects the first entry with the code and returns true; else selects entry 0 (when there
// is one) and returns false.
bool Select_By_Item_Data(QComboBox* list, int code);

// A check list (CK_LST): entries that can be checked, each with its code in its item data.
// Adds an unchecked entry at the end.
void Add_Check_Entry(QListWidget* list, const std::string& text, int code);
// The row of the first entry with the code; -1 when none has it.
int Find_Check_Entry(const QListWidget* list, int code);
// Removes the first entry with the code (none: nothing).
void Remove_Check_Entry(QListWidget* list, int code);
bool Entry_Checked(const QListWidget* list, int row);
void Set_Entry_Checked(QListWidget* list, int row, bool checked);
// The entries in order: a checked entry's code, 0 for an unchecked one.
std::vector<std::int32_t> Check_List_Codes(const QListWidget* list);

// Dates typed in the system's short date format (with the year in four digits; an ISO date
// such as 1970-07-01 is read too), as whole day numbers from 30 December 1899. A text that is no date gives 0; a day number of 0 or less
// gives an empty text.
std::int32_t Day_Number_Of_Text(const std::string& text);
std::string Date_Text_Of_Day(std::int32_t day);

// The validator of a number field: it takes only what the number entry can read, so that a
// letter typed by mistake never silently counts as 0.
class Number_Validator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace kx
