// What the devices area's screens lend the program: the Valve Values and Fitting Values
// screens, the device, fitting and excess-flow-valve pickers, the device data view of the frame's device command,
// the component editor's fitting picker, and the fitting and excess-flow-valve pickers that
// screens of other areas open through the frame (Pick_Equipment_Code).
#include "app/catalogue.h"
#include "app/base/app_context.h"
#include "app/frame/calc_screen.h"
#include "devices/screens/calc_fitting.h"
#include "devices/screens/calc_valve.h"
#include "devices/screens/calc_regulator.h"
#include "devices/screens/calc_relief.h"
#include "devices/screens/calc_rlf_sys.h"
#include "devices/screens/calc_station.h"
#include "devices/screens/match_dev.h"
#include "devices/screens/match_sta.h"
#include "devices/screens/select_device.h"
#include "devices/screens/select_efv.h"
#include "devices/screens/select_fitting.h"
#include "devices/screens/show_device.h"
#include "devices/screens/table_reg.h"

namespace kx {
namespace {

// Each picker opens on the code given and, when applied, hands its choice back.
template <std::string& (*Exchange)(), void (*Show)()>
bool Pick_With(std::string& code) {
  Exchange() = code;
  Show();
  if (Dialog_Flag() != 0) return false;
  code = Exchange();
  return true;
}

void Install_Code_Pickers() {
  Set_Code_Picker(5, &Pick_With<&Selected_Fitting_Code, &Show_Select_Fitting>);
  Set_Code_Picker(8, &Pick_With<&Selected_EFV_Code, &Show_Select_EFV>);
}

const Window_Registration calc_fitting("CalcFitting", &Create_CalcFitting);
const Window_Registration calc_valve("CalcValve", &Create_CalcValve);
const Window_Registration regulator("CalcRegulator", &Create_CalcRegulator);
const Window_Registration relief("CalcRelief", &Create_CalcRelief);
const Window_Registration relief_system("CalcRlfSys", &Create_CalcRlfSys);
const Window_Registration regulator_capacity("CalcRegCap", &Create_CalcRegCap);
const Window_Registration device_matchmaker("MatchDev", &Create_MatchDev);
const Window_Registration station_matchmaker("MatchSta", &Create_MatchSta);
const Window_Registration station_calculator("CalcStation", &Create_CalcStation);
const Window_Registration sizing_table_editor("Table_Reg", &Create_Table_Reg);
const Window_Registration select_device("SelectDevice", &Create_SelectDevice);
const Window_Registration select_fitting("SelectFitting", &Create_SelectFitting);
const Window_Registration select_efv("SelectEFV", &Create_SelectEFV);
const Window_Registration show_device("ShowDevice_Modal", &Create_ShowDevice_Modal);
const Service_Registration device_dialogs(&Install_Device_Dialogs);
const Service_Registration code_pickers(&Install_Code_Pickers);

}  // namespace
}  // namespace kx
