// "Polyethylene Temperature Adjustment..." (form 20): a modal window the reference picker opens
// from its polyethylene tables. The picker's value, unit and rating temperature come in
// through the PE_Adj_ values; "&Apply" hands the adjusted value back in PE_Adj_Value and leaves
// Dialog_Flag 0 only when a value was calculated.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

inline constexpr int CalcPeTAdj_Form = 20;

// The window's help document (CalcPeTAdj.pdf, written at build time): its values, both
// methods and how the temperature factor is derived.
struct Help_Document;
Help_Document PE_Temp_Adjust_Help();

class CalcPeTAdj : public QDialog {
  Q_OBJECT

 public:
  explicit CalcPeTAdj(QWidget* parent = nullptr);

  // DAT 0 rated value, 1 rated temperature, 2 operating temperature, 100 the adjusted value.
  QLineEdit* DAT(int i) const;
  QComboBox* UNIT_LST(int i) const { return units_[i]; }
  QLabel* UNITS_3() const { return result_unit_; }
  // 0 Calculate, 1 Cancel, 2 Apply, 17 Help.
  QPushButton* CMD(int i) const;

  void Calculate();
  void Clear_Form();
  bool Calculated() const { return calculated_; }

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply();
  QLineEdit* values_[3] = {};
  QLineEdit* result_ = nullptr;
  QComboBox* units_[3] = {};
  QLabel* result_unit_ = nullptr;
  QPushButton* buttons_[4] = {};
  bool calculated_ = false;
  bool requested_ = false;
  bool loading_ = true;
  bool closed_ = false;
};

// Shows the window modally over the PE_Adj_ values (the picker's "Adjust For &Temperature").
void Show_PE_Temp_Adjust();

}  // namespace kx
