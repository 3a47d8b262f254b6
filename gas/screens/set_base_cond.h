// The base-conditions dialog "SetBaseCond" (form number 3): edits SetBaseCond.ini, opens and
// saves copies of it ("*.bsc"). Reached from every calculation screen's Base Conditions
// command (Show_Base_Cond) and from the Gas Properties menu (Create_Set_Base_Cond).
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "gas/engine/base_cond.h"
#include "gas/engine/gas_record.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kx {

class Set_Base_Cond_Form : public QDialog {
 public:
  explicit Set_Base_Cond_Form(QWidget* parent = nullptr);
  ~Set_Base_Cond_Form() override;

  // Readers of the base-conditions layouts into the fields.
  void Get_KX50(const std::string& path);
  void Get_KX40(const std::string& path);
  void Clear_All();
  // Puts a record into the fields, its values shown in its units (convert non-zero) or as
  // they are.
  void Load_Record(std::int16_t convert, const Gas_Record& record);

  // The controls at their numbers (namespace bsc); a number no control has holds nullptr.
  QLineEdit* DAT[bsc::Field_Count] = {};
  QComboBox* UNIT_LST[bsc::Field_Count] = {};  // those of bsc::Unit_Fields
  QComboBox* LST[bsc::List_Count] = {};
  QCheckBox* CK[bsc::Real_Gas + 1] = {};
  QPushButton* CMD[bsc::Help_Button + 1] = {};

 protected:
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void Get_KX20(const std::string& path);
  void Apply_Data(const Base_Cond_Data& data, bool with_heating_value);
  void File_Choice();
  void Select_Gas_File(const std::string& name);
  void Lock_Properties(bool locked);
  void Set_Field(int index, double value);
  bool Write_Base_Cond_File(const std::string& path);
  bool Base_Cond_File_Dialog(int action);
  void Set_Caption();
  void On_Apply();

  std::array<std::int16_t, bsc::Field_Count> decimals_{3, 3, 3, 3, 3, 3};
  std::string folder_;     // where SetBaseCond.ini is written
  std::string copy_path_;  // the current "bsc" copy
  bool closed_ = false;
};

// A new dialog filled from the current SetBaseCond.ini, with "Apply Settings To All
// Calculations" enabled: the Gas Properties menu's entry (the catalogue's factory).
QWidget* Create_Set_Base_Cond();

// Shows the dialog for a screen's record (values converted to their units with convert
// non-zero). Afterwards Dialog_Flag is 0 when the user applied, -1 when cancelled.
void Show_Base_Cond(std::int16_t convert, const Gas_Record& record);

// Lets the calculation-screen frame's Base Conditions command show the dialog and, when it
// was applied, take the base conditions back into the screen's record.
void Install_Base_Cond_Dialog();

// The dialog's entries for a report's gas block while the dialog is open (its registry slot
// says so or it is shown); nothing otherwise.
std::optional<struct Gas_Block_Texts> Open_Base_Cond_Texts();

}  // namespace kx
