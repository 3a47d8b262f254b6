// The reference data picker "Data Box Selection..." (form 21): a modal window that shows one
// of the built-in engineering reference tables beside a screen's input field, highlights the
// row that holds the field's value, and hands the picked value and unit back. It also prints
// and copies its table and, from the polyethylene tables, offers the temperature adjustment.
//
// Callers use one call: Pick_Reference_Data (value, unit, kind, lock) or, for a field,
// Pick_Reference_Field, which also writes the value with the field's decimals and selects the
// unit. Both go through the shared values of utilities/engine/select_data.h.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "utilities/engine/select_data.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kx {

inline constexpr int SelectData_Form = 21;

class SelectData : public QDialog {
  Q_OBJECT

 public:
  // Loads the picker from Selected_Data_Kind, Selected_Data_Value and Selected_Data_Unit.
  explicit SelectData(QWidget* parent = nullptr);
  ~SelectData() override;

  // Locks (or unlocks) the unit list: the value then comes back in the unit selected while
  // the picker loaded.
  void Lock_Units(bool locked);

  // The controls by role and index.
  QGroupBox* FRM() const { return frame_; }
  QTableWidget* GRD() const { return grid_; }
  QLabel* LBL() const { return label_; }
  QLineEdit* DAT() const { return value_box_; }
  QComboBox* UNIT_LST() const { return units_; }
  QPushButton* CMD(int i) const;

  const Select_Data_Model& Model() const { return model_; }
  // Grid column widths in twips, as the print run weighs its columns.
  const std::vector<double>& Column_Twips() const { return column_twips_; }

  // Lays the controls out for an outer window size in twips.
  void Form_Resize(double width_twips, double height_twips);
  void Print_Calc();
  void Copy_Clipboard();

  void done(int result) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build_Controls();
  void Fill_From_Model();
  void Show_State();
  void Grid_Click(int row);
  void Unit_Click(int index);
  void Apply();
  void Cancel();
  void Adjust_Temperature();
  void Print_Command();
  void Form_Unload();

  Select_Data_Model model_;
  Picker_Layout layout_;
  std::vector<double> column_twips_;
  bool unloaded_ = false;
  QGroupBox* frame_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QLabel* label_ = nullptr;
  QLineEdit* value_box_ = nullptr;
  QComboBox* units_ = nullptr;
  QPushButton* buttons_[sdata::Button_Count] = {};
};

// The picked value text and unit name.
struct Picked_Data {
  std::string value;
  std::string unit;
};

// Shows the picker for a table with the caller's value text and unit name; with lock_unit
// the unit list cannot be changed. The picked value and unit when the user applied one,
// nothing when the picker was cancelled or closed (Dialog_Flag -1).
std::optional<Picked_Data> Pick_Reference_Data(int kind, const std::string& value, const std::string& unit,
                                               bool lock_unit = false);

// The same for an input field: on Apply the field gets the picked value with its decimals
// and, when a unit list is given, the picked unit is selected in it. True when applied.
bool Pick_Reference_Field(int kind, QLineEdit* field, int decimals, const std::string& unit,
                          QComboBox* unit_list = nullptr, bool lock_unit = false);

// How "Adjust For &Temperature" shows the polyethylene temperature adjustment window: the
// window's area installs a function that shows it modally over the PE_Adj_ values and leaves
// Dialog_Flag 0 when an adjusted value was applied. Until one is installed the button is shown
// disabled.
void Set_PE_Adjust_Window(std::function<void()> show);

// The catalogue's factory: a picker loaded from the shared values, not yet shown.
QWidget* Create_SelectData();

}  // namespace kx
