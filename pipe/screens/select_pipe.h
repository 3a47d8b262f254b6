// The pipe and sizing-group pickers: narrow a pipe of the loaded pipe table down by material,
// nominal size and size/type code (or, for the pipe picker, pick the code from a full list).
// Protocol: put the current value into the global, show the picker, and take the global back
// only when Dialog_Flag is 0.
#pragma once

#include <string>

#include <QDialog>

#include "app/frame/device_pick.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace kx {

// The controls of the pickers: TB 0 the two pages, Material/Size (FRM 0, with LST 0 to 2 the
// material, nominal size and size/type code, and the sizing group's code DAT 0) and Full List
// (FRM 1, the pipe picker's only); CMD 0 Apply, 1 Cancel and 5 Help. A pipe-code list that is no
// field of its own has the picker's "?" at CMD 14 and the pipe data "i" one after it.
namespace select_pipe {
inline constexpr int Tabs = 0, Size_Page = 0, Full_List_Page = 1;  // TB, its pages and their FRM
inline constexpr int Material = 0, Nominal_Size = 1, Size_Code = 2, Group_Code = 0;  // LST, DAT
inline constexpr int Apply_Button = 0, Cancel_Button = 1, Help_Button = 5, List_Pipe_Button = 14;  // CMD
}  // namespace select_pipe

std::string& Selected_Pipe_Code();
std::string& Selected_Group();

class Select_Pipe_Dialog : public QDialog {
  Q_OBJECT

 public:
  // group_picker: the sizing-group picker (SelectGroup) instead of the pipe picker (SelectPipe).
  explicit Select_Pipe_Dialog(bool group_picker, QWidget* parent = nullptr);

  QTabWidget* TB() const { return tabs_; }
  QComboBox* LST(int i) const { return lists_[i]; }
  QLineEdit* DAT() const { return group_code_; }
  QListWidget* FULL_LIST() const { return full_list_; }
  QPushButton* CMD(int i) const;

  void Apply();
  void Cancel();

 private:
  void Material_Clicked();
  void Size_Clicked();
  void Code_Clicked();
  std::string Ini_Path() const;
  void Save_Choice() const;

  bool group_;
  QTabWidget* tabs_ = nullptr;
  QComboBox* lists_[3] = {nullptr, nullptr, nullptr};
  QLineEdit* group_code_ = nullptr;
  QListWidget* full_list_ = nullptr;
  QPushButton* apply_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* help_ = nullptr;
};

// Shows the picker modally; Dialog_Flag 0 when a choice was applied.
void Show_Select_Pipe();
void Show_Select_Group();

// A screen's pipe "?" beside its pipe-code list: the picker opens on the list's code and the
// applied code is selected in the list. True when a code was applied.
bool Pick_Pipe_Code(QComboBox* codes);
// The picker as a code picker: opens on `code`, leaves the applied code in it.
bool Pick_Pipe_Code(std::string& code);
// A pipe-code list declared as a device pick: its "?" opens the picker on the code shown and
// the code applied runs as a pick from the list; its "i" shows the pipe table's row.
Device_Pick_Spec Pipe_Code_Pick(int dat, int pick_command, int data_command);
// Its "i": the loaded pipe table's row of the list's code in the data view, or a warning when
// the table has no such row.
void Show_Pipe_Data(QComboBox* codes);
// The "?" and "i" (CMD select_pipe::List_Pipe_Button and the one after it) of a pipe-code list
// that is no field of its own (an equivalent pipe's size list), in a row at the foot of the
// screen's frame FRM(frame), each moving the focus on afterwards.
void Add_Pipe_List_Buttons(QWidget* screen, int frame, QComboBox* codes);

}  // namespace kx
