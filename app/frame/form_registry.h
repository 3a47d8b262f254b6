// The registry of the program's windows by form number and their placement: each window
// registers under its fixed number when it loads, gets back the rectangle and tab it had when
// it was last closed (from this run, or from its window file), or is fitted into the main
// window; a second or later instance gets a caption suffix. Rectangles are kept in twips
// (1/1440 inch at the screen's logical DPI), the unit of the window files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class QWidget;
class QLabel;
class QLineEdit;

namespace kx {

struct Form_Slot {
  float Open = 0;  // non-zero while a window of the number is open
  float Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  std::int16_t Tab = 0;
  int Share_Group = 0;
  std::string Form_Name;
};

inline constexpr int Form_Registry_Size = 151;  // numbers 0 to 150; 0 unused
std::array<Form_Slot, Form_Registry_Size>& Form_Registry();
// The slot of a number; numbers outside 0..150 get a scratch slot that nothing reads.
Form_Slot& Slot_Of(int form_number);
// Empties every slot (tests; the program starts with them empty).
void Reset_Form_Registry();

// The window file of a form: Ini_Dir + the form name in lower case + "_frm.ini".
std::string Window_File(const std::string& form_name);
// What a window file's bytes give a window's slot: its left, top, width and height (twips) and
// the page of its tab control (kept as it was when the file's number is no 16-bit one). A
// short file repeats the last value read for each missing one.
void Read_Window_File(std::string_view bytes, Form_Slot& slot, bool sizable);

// Twips per pixel of the screen the widget is on (1440 / logical DPI).
double Twips_Per_Pixel_X(const QWidget* widget);
double Twips_Per_Pixel_Y(const QWidget* widget);

// The widget that carries a window's frame: its MDI sub-window when it sits in one.
QWidget* Frame_Of(QWidget* window);

// Registers and places a window (see the file comment). read_flag 0 restores from this run's
// registry only. The window's objectName is its form name; an optional property "kxTab"
// names the child QTabWidget to restore ("TB" by default).
void Place_Form(QWidget* window, int form_number, float x_fraction = 0.5f, float y_fraction = 0.5f,
                int read_flag = 1);
// Places a window again by its slot (or the fractions) without registering or numbering it:
// for a window that was placed before it was put into its MDI sub-window.
void Reposition_Form(QWidget* window, int form_number, float x_fraction = 0.5f, float y_fraction = 0.5f);
// Stores the rectangle and tab, marks the number closed, empties its share group's block,
// writes the window file (write_flag non-zero) and resets the share source.
void Close_Form(QWidget* window, int form_number, int tab = 0, int write_flag = 1);
// Keeps every screen in the main window's area inside it, as Keep_Inside_Area does when one is
// placed: for an area that became smaller after its screens were fitted to it.
void Keep_Screens_Inside_Area();
// Centres a window on a parent (the main window when parent is null).
void Center_Form(QWidget* window, int form_number, float x_fraction, float y_fraction,
                 QWidget* parent);
// Replays the menu command that opens the window of a number; other numbers do nothing.
void Open_Form_By_Number(int form_number);

// Empties every tooltip of the window's controls unless "Show Tooltips" is on.
void Clear_Tooltips(QWidget* window);

// The instance tag of a window: "1" for the first, n + 1 for the one captioned " (n)".
std::string Instance_Tag(const QWidget* window);

// An input's entry tooltip by the ways a value comes in.
enum class Tooltip_Kind {
  Value,                 // "Enter A Value"
  Value_Or_List,         // "Enter A Value Or Select A Value From The List"
  Units,                 // "Dimensional Units - Select One From The List"
  Value_Or_Picker,       // "Enter A Value Or Click ? To Display A Selection List"
  Value_List_Or_Picker,  // "Enter A Value, Select A Value From The List, Or Click ? To Display Selection Screen"
};

// Field styles: 0 input (window colours, editable, in the tab order, entry tooltip by kind),
// 1 calculated (yellow, read-only, out of the tab order, "Calculated Value").
void Set_Input_Style(QWidget* control, int style, Tooltip_Kind tooltip_kind = Tooltip_Kind::Value);
std::string Tooltip_Of_Kind(Tooltip_Kind kind);
void Set_Calc_Tooltip(QLabel* label, int kind);
void Select_All_Text(QLineEdit* field);

// -1 shows the busy pointer, 0 the default one; returns the previous code.
int Set_Pointer(int code);
// Moves the focus to the next control in tab order; in a dialog given its keys, to the next of
// its fields and from the last one to its default button (Dialog_Next_Field).
void Next_Field(QWidget* from = nullptr);
// Makes Enter in a field move the focus on (Next_Field) instead of pressing a dialog's
// default button: the settings dialogs' fields behave so.
void Enter_Moves_Focus(QWidget* field);

}  // namespace kx
