// The fitting picker "Fitting Selection...": a fitting size/type code of the loaded fitting
// table, narrowed by fitting type and nominal size, or picked from the full list.
// Protocol: put the current code into Selected_Fitting_Code, show the picker, and take the
// code back only when Dialog_Flag is 0 (-1: cancelled).
#pragma once

#include <string>

#include "devices/screens/code_picker.h"

namespace kx {

inline constexpr int Select_Fitting_Form = 89;

std::string& Selected_Fitting_Code();

class SelectFitting : public Device_Code_Picker {
  Q_OBJECT

 public:
  explicit SelectFitting(QWidget* parent = nullptr);

 protected:
  void List_Clicked(int index) override;
  void Take_Code(const std::string& code) override;
};

void Show_Select_Fitting();

// The catalogue's factory: a new, not yet shown SelectFitting.
QWidget* Create_SelectFitting();

}  // namespace kx
