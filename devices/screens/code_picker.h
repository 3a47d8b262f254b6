// What the device and fitting pickers share: a first tab that narrows a size/type code
// through a cascade of drop-down lists ending in the code list LST(2), a second tab with the
// full list of codes, Apply, Cancel and Help, the remembered choices of the first tab in a
// small file of the Ini folder, and the window's place and tab in its registry slot.
//
// Each list has a click rule. A user's pick runs it; a selection the picker makes itself
// runs it explicitly through Select, never through the lists' change signals.
#pragma once

#include <QDialog>
#include <map>
#include <string>
#include <vector>

class QComboBox;
class QGridLayout;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;

namespace kx {

class Device_Code_Picker : public QDialog {
  Q_OBJECT

 public:
  QTabWidget* TB() const { return tabs_; }
  QWidget* FRM(int index) const { return frames_[index]; }
  QComboBox* LST(int index) const;
  QListWidget* FULL_LIST() const { return full_list_; }
  QPushButton* CMD(int index) const;

  void Apply();
  void Cancel();
  void Help();
  void done(int result) override;

 protected:
  struct Labels {
    const char* window_name;
    const char* caption;
    const char* tab_tooltip;
    const char* first_tab;
  };
  Device_Code_Picker(const Labels& labels, int form_number, QWidget* parent);

  // Adds LST(index) below the lists added before it.
  QComboBox* Add_List(int index, const char* label, const char* tooltip);
  // Empties a list and fills it with texts (item data 0 unless given), leaving nothing
  // selected; sorted, the texts go in in alphabetical order, letter case aside.
  void Refill(int index, std::vector<std::string> texts, bool sorted, const std::vector<int>& codes = {});
  // Selects a text as Select_List_Text does and runs the list's rule when an entry is
  // selected; an empty text selects the first entry.
  void Select(int index, const std::string& text);
  std::string Text_Of(int index) const;

  // The rule of a list picked by the user or by Select.
  virtual void List_Clicked(int index) = 0;
  // Takes the applied code into the caller's global.
  virtual void Take_Code(const std::string& code) = 0;

  // The line a list's choice is remembered by: its text unless the picker says otherwise.
  virtual std::string Remembered_Text(int index) const { return Text_Of(index); }

  // The remembered choices: the lines of the file, and the texts of these lists written.
  std::vector<std::string> Read_Remembered() const;
  void Set_Remembered(std::string path, std::vector<int> lists);

  // The last steps of loading: help, place, tab and the tab rule.
  void Finish_Load();

 private:
  void Tab_Rule();

  std::string window_name_;
  int form_number_;
  QTabWidget* tabs_ = nullptr;
  QWidget* frames_[2] = {nullptr, nullptr};
  QGridLayout* list_grid_ = nullptr;
  std::map<int, QComboBox*> lists_;
  QListWidget* full_list_ = nullptr;
  QPushButton* apply_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* help_ = nullptr;
  std::string remembered_path_;
  std::vector<int> remembered_lists_;
};

}  // namespace kx
