#include "devices/screens/calc_valve.h"
#include "devices/screens/calc_valve_report.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "devices/screens/match_grid.h"
#include "pipe/screens/small_pipe_screens.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

int Selected_Row(const QComboBox* list) {
  return list && list->currentIndex() >= 0 ? list->currentData().toInt() : -1;
}

// The valve list: its data view, and the rated factor of the valve picked, which the required
// factor takes while it is not solved for.
Device_Pick_Spec Valve_Pick() {
  using namespace vlv;
  Device_Pick_Spec p{.dat = Valve, .kind = 3, .data_command = Valve_Data};
  p.row = [](const Calc_Screen& s) { return Selected_Row(s.DAT_LST(Valve)); };
  p.fills = {{.dat = Rated_Factor,
              .value = [](const Calc_Screen&, int row) -> std::optional<Device_Value> {
                const auto& table = Valve_Table();
                if (row < 1 || row >= static_cast<int>(table.size())) return Device_Value{.text = "Not Found"};
                return Device_Value{.value = table[static_cast<size_t>(row)].valve_factor};
              }},
             {.dat = Required_Factor,
              .value = [](const Calc_Screen& s, int) -> std::optional<Device_Value> {
                return Device_Value{.text = s.DAT(Rated_Factor)->text().toStdString()};
              },
              .input = true,
              .unless_solved = Required_Factor}};
  return p;
}

// Version 4: a decimals count an item each, the rated factor first among the values, units cut
// at a NUL, no gas block, and the quantities solved for numbered from 0.
Calc_File_Layout Valve_KX40() {
  using namespace vlv;
  using K = File_Line::Kind;
  Calc_File_Layout l{"KX40_VLV", -1, 99, {}, false};
  l.decimals_bounds = false;
  for (int entry : {Rated_Factor, Required_Factor, Flow, Inlet_Pressure, Outlet_Pressure, Temperature, Elevation,
                    Pressure_Drop, Velocity, Factor_Ratio})
    l.lines.push_back({.kind = K::Decimals_Count, .decimals = entry});
  for (int dat : {Rated_Factor, Required_Factor, Flow, Inlet_Pressure, Outlet_Pressure, Temperature, Elevation})
    l.lines.push_back({K::Value_Single, Role::DAT, dat});
  l.lines.push_back({.kind = K::Text, .role = Role::DAT_LST, .index = Valve, .first_when_missing = true,
                     .trim = File_Line::Trim::Null});
  for (int i : {Flow, Inlet_Pressure, Velocity, Temperature, Elevation})
    l.lines.push_back({.kind = K::Text, .role = Role::UNIT_LST, .index = i, .first_when_missing = true,
                       .empty_clears = true, .trim = File_Line::Trim::Null});
  l.lines.push_back({.kind = K::Solve_For, .number_of = [](int n) { return n >= 0 && n <= 3 ? n + 1 : n; }});
  l.title_only = true;
  return l;
}

Screen_Spec Valve_Spec() {
  using namespace vlv;
  Screen_Spec s = Catalogue_Spec("CalcValve");
  s.input_decimals_max = 6;  // entry 0 is stored but belongs to no field
  s.result_decimals_max = 103;
  s.frames = {{Valve_Frame, "Valve Data..."}, {Operating_Frame, "Operating Data..."},
              {Results_Frame, "Calculated Values..."}};
  s.fields = {
      {.dat = Rated_Factor, .caption = "Rated Valve Factor:", .lbl = Rated_Factor_Label, .frame = Valve_Frame},
      {.dat = Required_Factor, .caption = "Required Valve Factor:", .calc = Required_Factor, .frame = Operating_Frame},
      {.dat = Flow, .caption = "Flow Rate:", .calc = Flow, .unit_list = "QUS", .unit = "Cfh",
       .frame = Operating_Frame, .initial = " "},
      {.dat = Inlet_Pressure, .caption = "Inlet Pressure:", .calc = Inlet_Pressure, .unit_list = "PUS+PUS_ABS",
       .unit = "Psi", .frame = Operating_Frame},
      {.dat = Outlet_Pressure, .caption = "Outlet Pressure:", .calc = Outlet_Pressure, .units_of = Inlet_Pressure,
       .frame = Operating_Frame},
      {.dat = Temperature, .caption = "Inlet Temperature:", .lbl = Temperature, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = Operating_Frame,
       .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "LUS", .unit = "Feet",
       .frame = Operating_Frame,
       .atm = {.caption = "Atm Pressure:", .pressure_list = Inlet_Pressure}},
      {.dat = Pressure_Drop, .caption = "Pressure Drop:", .lbl = Drop_Label, .frame = Results_Frame},
      {.dat = Velocity, .caption = "Outlet Velocity:", .lbl = Velocity_Label, .unit_list = "VELUS", .unit = "Feet/sec",
       .frame = Results_Frame},
      {.dat = Factor_Ratio, .caption = "Valve Factor Ratio:", .lbl = Ratio_Label, .frame = Results_Frame},
  };
  s.lists = {{.index = Valve, .caption = "Size/Type:", .lbl = Valve, .keyword = "VALVE", .default_entry = -1,
              .frame = Valve_Frame, .tooltip = "Enter A Value", .data_list = true, .before = Rated_Factor,
              .buttons = {{Valve_Data, "i", "Click To Display Valve Data"}}}};
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Base_Conditions},
                {7, Command::Notes},     {8, Command::Clear},  {9, Command::Cancel},
                {10, Command::Help}};
  s.solve_for = {Required_Factor, Flow, Inlet_Pressure, Outlet_Pressure};
  s.device_picks = {Valve_Pick()};
  s.file_lines = {{File_Line::Kind::Value_Single, Role::DAT, Required_Factor}, {File_Line::Kind::Value_Double, Role::DAT, Flow},
                  {File_Line::Kind::Value_Single, Role::DAT, Inlet_Pressure}, {File_Line::Kind::Value_Single, Role::DAT, Outlet_Pressure},
                  {File_Line::Kind::Value_Single, Role::DAT, Temperature}, {File_Line::Kind::Value_Single, Role::DAT, Elevation}};
  // After the six values: the valve, the flow, pressure and temperature units, the unit of
  // field 6 (it waits for the atmospheric-pressure method to refill its list), the velocity
  // unit and the quantity solved for (0 for none).
  using K = File_Line::Kind;
  s.file_lines.push_back({.kind = K::Text, .role = Role::DAT_LST, .index = Valve, .first_when_missing = true,
                          .trim = File_Line::Trim::Null});
  for (int i : {Flow, Inlet_Pressure, Temperature, Elevation, Velocity})
    s.file_lines.push_back({.kind = K::Text, .role = Role::UNIT_LST, .index = i, .first_when_missing = true,
                            .keep_when_empty = i == Elevation, .empty_clears = i != Elevation, .late = i == Elevation});
  s.file_lines.push_back({.kind = K::Solve_For, .solve_for_none_is_no_code = true, .off_when_none = true});
  s.gas_record = true;
  s.older_layouts = {Valve_KX40()};
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  s.share = Share_Links("CalcValve",
                        {Share_Value("Flow_Rate", {Role::DAT, Flow}),
                         Share_Value("Flow_Rate_Units", {Role::UNIT_LST, Flow}),
                         Share_Value("Inlet_Pressure", {Role::DAT, Inlet_Pressure}),
                         Share_Value("Pressure_Units", {Role::UNIT_LST, Inlet_Pressure}),
                         Share_Value("Outlet_Pressure", {Role::DAT, Outlet_Pressure}),
                         Share_Value("Pressure_Units", {Role::UNIT_LST, Inlet_Pressure}),
                         Share_Value("Inlet_Temperature", {Role::DAT, Temperature}),
                         Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature}),
                         Share_Value("Inlet_Elevation", {Role::DAT, Elevation}),
                         Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}),
                         Share_Value("Velocity_Units", {Role::UNIT_LST, Velocity})});
  s.sample = {"Valve Factor Of A 2 Inch Valve For 100,000 Cfh",
              {{{Role::DAT_LST, Valve}, "EX CRANE 2"},
               {{Role::DAT, Required_Factor}, "120"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::DAT, Flow}, "100000"},
               {{Role::UNIT_LST, Inlet_Pressure}, "Psi"},
               // At 60 psig the gas left the valve faster than the velocity limit.
               {{Role::DAT, Inlet_Pressure}, "100"},
               {{Role::DAT, Outlet_Pressure}, "90"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::UNIT_LST, Velocity}, "Feet/sec"}},
              Required_Factor};
  s.help = {"The gas flow through one valve of the valve table, or the valve factor, inlet pressure or outlet "
            "pressure that goes with a flow; with the pressure drop, the outlet velocity against the velocity "
            "limit of the preferences and the ratio of the required to the rated valve factor. After a "
            "calculation the valves of the table that carry the same duty within the valve check limits can "
            "be listed and one of them taken.",
            {"Crane Equation - Q = 1362 Cv Y sqrt((P1^2 - P1 P2) / (T G)) with the expansion factor Y of the "
             "chart; Crane Co., Technical Paper No. 410, Flow of Fluids Through Valves, Fittings, and Pipe.",
             "Rockwell Equation - P1 (P1 - P2) = K C Q^2; Rockwell International, V-117-R3, Flow "
             "Characteristics of Rockwell Plug Valves."}};
  s.report = Valve_Report();
  s.report.solved_sentences = {
      {Required_Factor, "The Required Valve Factor was calculated."},
      {Flow, "Flow Rate"},
      {Inlet_Pressure, "Inlet Pressure"},
      {Outlet_Pressure, "Outlet Pressure"}};
  // The matching valves: the device screens' list, its headings in the grid's header.
  Result_Grid_Spec match = Device_Match_Grid(4, "List &Matching Valves", "Click To List Matching Valves");
  match.columns[0].width = Column_Width::Standard;
  match.heading_row = false;
  match.enter_moves_on = false;
  match.min_height = 110;
  s.result_grids = {match};
  return s;
}

// The valves of the table that carry the flow at the screen's conditions, within the valve
// check limits; the list keeps the atmospheric pressure for the report. The data view of a
// listed valve shows no capacity, and the valve list's own change shows a taken valve's factor.
Device_Match_List Valve_Matches() {
  using namespace vlv;
  Device_Match_List m{.limits = 1, .kind = 3, .focus_moves_on = false, .pick_taken = false};
  m.search = [](Calc_Screen& screen, float lower, float upper) {
    auto& s = static_cast<CalcValve&>(screen);
    const Calc_Snapshot in = s.Snapshot(true);
    Valve_Conditions c;
    try {
      c = Get_Calc_Vars(in, s.Screen_Gas_Record);
    } catch (...) {
      // The list goes on with the conditions as far as they could be read.
    }
    s.Keep_Atmosphere<Valve_Run>(c.Pa);
    return Match_Valves(in.Value(Flow) * in.Factor("QUS", Flow), c, s.Screen_Gas_Record.Specific_Gravity,
                        s.Screen_Gas_Record.Specific_Heat_Ratio, lower, upper);
  };
  return m;
}

}  // namespace

CalcValve::CalcValve() : Device_Screen(Valve_Spec(), Valve_Matches()) {}

void CalcValve::Set_Up() {
  // A valve chosen from code (a file, a shared code, the matching list) shows its rated factor
  // through the data list's pick; the last inputs' valve shows it now, the file's factor kept.
  Valve_Picked(false);
  Make_Grid();
}

// The rated factor of the picked valve, also copied as the required factor (take_factor)
// unless that is solved for. A file's own valve factor is never replaced while the file is read.
void CalcValve::Valve_Picked(bool take_factor) {
  using namespace vlv;
  Show_Device_Values(*this, Valve, take_factor);
}

void CalcValve::Decimals_Changed(int dat) {
  using namespace vlv;
  if (dat == Rated_Factor) Valve_Picked(false);
}

void CalcValve::Run_Calculation(bool report) {
  const float* limits = Settings().Sizing_Limits[1];
  const Valve_Run run = Run_Valve_Values(Snapshot(report), Screen_Gas_Record, limits[0], limits[1]);
  // The velocity limit the report prints is that of the last calculation that got to it.
  Valve_Run kept = run;
  if (const Valve_Run* last = Kept_Run<Valve_Run>(); !run.Done())
    kept.Velocity_Limit = last ? last->Velocity_Limit : 0;
  Keep_Run(kept);
  if (!Show_Outcome(run, report)) return;
  Result_Grid_Of(0)->Command()->setEnabled(true);
}

QWidget* Create_CalcValve() { return Create_Screen<CalcValve>(); }

}  // namespace kx
