// The excess-flow-valve picker "EFV Selection...": a valve size/type code of the loaded EFV
// table, narrowed by manufacturer and rating, or picked from the full list.
// Protocol: put the current code into Selected_EFV_Code, show the picker, and take the code
// back only when Dialog_Flag is 0 (-1: cancelled).
#pragma once

#include <string>

#include "devices/screens/code_picker.h"

namespace kx {

inline constexpr int Select_EFV_Form = 94;

std::string& Selected_EFV_Code();

class SelectEFV : public Device_Code_Picker {
  Q_OBJECT

 public:
  explicit SelectEFV(QWidget* parent = nullptr);

 protected:
  void List_Clicked(int index) override;
  void Take_Code(const std::string& code) override;
};

void Show_Select_EFV();

// The catalogue's factory: a new, not yet shown SelectEFV.
QWidget* Create_SelectEFV();

}  // namespace kx
