// The two small dialogs of the property-table editor: FindValue ("Find...") looks for a
// size/type code on a tab, SetColumns ("Select Columns To Display...") shows and hides the
// columns of the editor's current tab.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "tables/engine/prop_editor.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kx {

// The form number of the window that opened the column dialog (the editor sets 40).
int& Columns_Caller();

class FindValue : public QDialog {
  Q_OBJECT
 public:
  // grid_of gives the editor's grid of a tab (Find_Tab is searched).
  FindValue(QWidget* editor, std::function<const Table_Grid&(int tab)> grid_of);
  QGroupBox* FRM = nullptr;
  QLineEdit* TXT = nullptr;
  std::array<QPushButton*, 3> CMD{};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Find(int button);
  std::function<const Table_Grid&(int)> grid_of_;
};

// The column dialog's controls: the list of the tab's columns, a check beside each one shown.
namespace setcols {
inline constexpr int Columns = 0;            // LST
inline constexpr int Apply = 0, Cancel = 1;  // CMD
}  // namespace setcols

class SetColumns : public QDialog {
  Q_OBJECT
 public:
  // The grid whose columns are chosen (the editor's current tab), its kind and the editor
  // window's text width, for the width a column shown again gets.
  SetColumns(QWidget* editor, Table_Grid* grid, Table_Kind kind, Text_Width_Fn text_width);
  QListWidget* LST = nullptr;
  std::array<QPushButton*, 2> CMD{};

 private:
  void Apply();
  Table_Grid* grid_;
  Table_Kind kind_;
  Text_Width_Fn text_width_;
};

}  // namespace kx
