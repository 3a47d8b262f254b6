// The meter picker "Meter Selection...": a meter size/type code of the meter table, narrowed
// by manufacturer, model, style (the meter type) and, for ultrasonic meters, body size, or
// picked from the full list of every displayed meter. Protocol: set Select_Meter_Type to the
// caller's meter type and put its current code into Selected_Meter_Code, show the picker, and
// take the code back only when Dialog_Flag is 0 (-1: cancelled).
#pragma once

#include <string>

#include "app/frame/device_pick.h"
#include "devices/screens/code_picker.h"

namespace kx {

// The lists of the picker: LST 0 manufacturer, 1 model, 3 style, 4 orifice (body) size, 2 the
// size/type codes they leave.
namespace smtr {
inline constexpr int Maker_List = 0, Model_List = 1, Code_List = 2, Style_List = 3, Size_List = 4;
}  // namespace smtr

int& Select_Meter_Type();
std::string& Selected_Meter_Code();

class SelectMeter : public Device_Code_Picker {
  Q_OBJECT

 public:
  explicit SelectMeter(QWidget* parent = nullptr);

 protected:
  void List_Clicked(int index) override;
  void Take_Code(const std::string& code) override;
  // The style is remembered by its meter type code.
  std::string Remembered_Text(int index) const override;
};

// Shows the picker modally for a meter type over a current code; the picked code, or nothing
// when the picker was cancelled (or closed without a pick).
bool Pick_Meter(int meter_type, std::string& code);
// A meter size/type list DAT_LST(dat) declared as a device pick: "?" (CMD pick_command) is the
// picker of the meter type, "i" (CMD data_command) the data view of the meter's row (of the
// entry picked, else of the code as typed, when it is a meter of the type). It fills nothing.
Device_Pick_Spec Meter_Code_Pick(int dat, int meter_type, int pick_command, int data_command);

QWidget* Create_SelectMeter();

}  // namespace kx
