// The Regulator & Relief Valve System screen (form 26): the base member of the station screens.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "stations/screens/station_screen.h"
#include "stations/screens/station_share.h"

namespace kx {

class CalcRegRlf : public Station_Screen {
  Q_OBJECT

 public:
  CalcRegRlf();
  // The record its reports print from: the frame's, with the drawing above the tabs as
  // shown, printed with its blinking item shown.
  Calc_Print_Data Report_Record() override;
};

Screen_Spec RegRlf_Spec();
Station_Parts RegRlf_Parts();
// The words the regulator and relief-valve checks refuse an input with, in each style (the
// failed regulator's own for its pipes and its supply), which the dual relief-valve station
// shares.
std::vector<Station_Parts::Refusal> Relief_Station_Refusals();
// The sections' MAOPs with their most allowed and calculated pressures and per cent of MAOP,
// on the compliance page's frame, laid out as a table (the captions name each field in help
// and messages).
std::vector<Field_Spec> Relief_Station_MAOP_Fields(int frame);
Field_Table_Spec Relief_Station_MAOP_Table(int frame);
// The fields the two stations declare alike, each block in its page's order: the General
// page's, the supply's results, the regulator's results, the intermediate piping's, the relief valve's results (before
// its status), the stack's, and the outlet piping's on FRM(frame).
std::vector<Field_Spec> Relief_Station_General_Fields();
std::vector<Field_Spec> Relief_Station_Supply_Results();
std::vector<Field_Spec> Relief_Station_Regulator_Results();
std::vector<Field_Spec> Relief_Station_Intermediate_Fields();
std::vector<Field_Spec> Relief_Station_Relief_Results();
// The failed regulator's look (its captions, pictures and pipe colours, the relief capacity
// captioned `failed_required`) and the normal station's in `normal_styles`.
std::vector<Station_Look> Relief_Station_Looks(std::vector<int> normal_styles, const char* failed_required);
// A relief valve's sizing factor (on its valve's frame), set pressure and minimum build-up
// (on `frame`, the build-up in the set pressure's units), with the set pressure's refusal and
// the build-up's tooltip where a station gives them.
struct Relief_Valve_Inputs {
  int sizing = 0, set = 0, build_up = 0;
  int valve_frame = 0, frame = 0;
  std::string refusal, tooltip;
};
std::vector<Field_Spec> Relief_Station_Valve_Fields(const Relief_Valve_Inputs& v);
std::vector<Field_Spec> Relief_Station_Stack_Fields();
std::vector<Field_Spec> Relief_Station_Outlet_Fields(int frame);
void Append_Fields(std::vector<Field_Spec>& to, const std::vector<Field_Spec>& more);
// The links of the two stations' rows of the share map (each station's roles apply to them).
std::vector<Share_Link> Relief_Station_Links(std::string_view window_name);
// What else the two stations' parts hold alike: the results whose decimals travel together,
// the fields a double-click leaves alone, the compliance results that mark their page in
// error, and the unit lists the limits grid's rows follow.
std::vector<std::vector<int>> Relief_Station_Decimals_Groups();
std::vector<int> Relief_Station_No_Decimals();
std::vector<int> Relief_Station_Compliance_Results();
std::map<int, int> Relief_Station_Limit_Rows();

QWidget* Create_CalcRegRlf();

}  // namespace kx
