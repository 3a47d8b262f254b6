// The device picker "Device Selection...": a regulator or relief-valve size/type code,
// narrowed by manufacturer, model, body size and orifice size, or picked from the full list.
// Protocol: set Select_Device_Kind and put the current code into Selected_Device_Code, show
// the picker, and take the code back only when Dialog_Flag is 0 (-1: cancelled).
#pragma once

#include <string>

#include "devices/screens/code_picker.h"

namespace kx {

inline constexpr int Select_Device_Form = 61;  // shared with the meter picker

// 0 regulators without the table-sized ones in the full list, 1 relief valves, 2 all
// regulators.
int& Select_Device_Kind();
std::string& Selected_Device_Code();

class SelectDevice : public Device_Code_Picker {
  Q_OBJECT

 public:
  explicit SelectDevice(QWidget* parent = nullptr);

 protected:
  void List_Clicked(int index) override;
  void Take_Code(const std::string& code) override;

 private:
  bool relief_;
};

void Show_Select_Device();

// The catalogue's factory: a new, not yet shown SelectDevice.
QWidget* Create_SelectDevice();

}  // namespace kx
