// The regulator sizing-table editor "Regulator Table Values...": one table's description,
// reference, base conditions, pressure range and droop, and its capacity rows in a grid with
// an in-cell editor, opened and saved as .rtb files of the Properties folder; its report and
// the small state file that brings back the base conditions, units and decimals.
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "devices/engine/size_table_file.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kx {

inline constexpr int Table_Reg_Form = 90;

class Table_Reg : public QWidget {
  Q_OBJECT

 public:
  explicit Table_Reg(QWidget* parent = nullptr);
  ~Table_Reg() override;

  QLineEdit* DAT(int i) const { return i >= 0 && i <= 9 ? dat_[static_cast<size_t>(i)] : nullptr; }
  QComboBox* UNIT_LST(int i) const;
  QLabel* UNITS(int i) const;
  QTableWidget* GRD() const { return grid_; }
  QPushButton* CMD(int i) const;
  QPushButton* IMG(int i) const;

  // Window state.
  std::string Table_File_Path;
  bool Table_Changed = false;
  bool Editor_Cancelled = false;
  std::string State_Folder;
  std::array<std::int16_t, 10> Field_Decimals{};
  int Last_Hilit_Row = -1;
  // A row picked up by Move, waiting for the click on its new place (0: none).
  int Move_Pending_Row = 0;

  void Form_Load();
  void Clear_Form() { Table_Changed = true; }
  void Clear_All();
  void Make_Grid();
  void Hilit_Row(bool clear_only);
  void Add_Record(int mode);  // 0 append, 1 insert
  void Del_Record();
  void Move_Record();
  bool Open_Table_File(int action);
  // The table into the file; false (and a message) when it could not be written.
  bool Save_Data_Tbl(const std::string& path);
  bool Get_Table_File(const std::string& path);
  void Get_Table(const std::string& name);
  Size_Table_Doc Document() const;
  void Show_Document(const Size_Table_Doc& doc);
  void Print_Calc();
  void Save_Editor_State(const std::string& path) const;
  void Get_KX50_Ini(const std::string& path);
  void Edit_Decimals(int dat);

  // The commands.
  void Open_Command();
  bool Save_Command();
  void Close_Command();
  void Cancel_Command();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void Pressure_Unit_Picked();
  void Flow_Unit_Picked();
  void Cell_Clicked(int row);
  void Set_Caption(const std::string& path);
  // The save question; false when the user cancelled it or the save that Yes asked for did
  // not happen.
  bool Settle_Changes();

  std::array<QLineEdit*, 10> dat_{};
  QTableWidget* grid_ = nullptr;
  bool closing_ = false;
  bool unloaded_ = false;
};

QWidget* Create_Table_Reg();

}  // namespace kx
