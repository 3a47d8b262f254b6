// Controls of a calculation screen are kept in arrays by role and index (DAT 5, UNIT_LST 2,
// CALC 1 ...): files, data sharing and reports refer to them that way. A control carries its
// role as objectName and its index as the property "kxIndex".
#pragma once

#include <QValidator>
#include <optional>
#include <string>
#include <string_view>

#include "common/calc_outcome.h"

class QComboBox;
class QWidget;

namespace kx {

const char* Role_Name(Role role);
// The role of a control by its role name; nullopt for a widget that is no screen control.
std::optional<Role> Role_Of(std::string_view name);

// Gives a control its role and index.
void Tag_Control(QWidget* control, Role role, int index);
// The control of a role and index inside a window; nullptr when there is none.
QWidget* Find_Control(const QWidget* window, Role role, int index);
// -1 for an untagged widget.
int Control_Index(const QWidget* control);

// The text a control shows: a text box's or a list's text, a label's caption.
std::string Control_Text(const QWidget* control);
void Set_Control_Text(QWidget* control, const std::string& text);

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

// The validator of a number field: it takes only what the number entry can read, so that a
// letter typed by mistake never silently counts as 0.
class Number_Validator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace kx
