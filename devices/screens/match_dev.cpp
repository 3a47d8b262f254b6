#include "devices/screens/match_dev.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "app/base/app_context.h"
#include "app/frame/dialogs.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/atmosphere.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "devices/engine/device_match.h"
#include "devices/engine/device_matchmaker.h"
#include "gas/engine/calc_zf.h"
#include "report/engine/report.h"
#include "tables/engine/records.h"
#include "tables/engine/selection_lists.h"

namespace kx {

namespace {

// The older version has no elevation line: it opens as an elevation of 0 feet.
void KX50_Fill_In(const Calc_Snapshot&, Calc_Snapshot& fill) {
  using namespace mdev;
  fill.Set_Text(Role::DAT, Elevation, "0");
  fill.Set_Text(Role::UNIT_LST, Elevation, "Feet");
}

Report_Spec Device_Report();

Screen_Spec MatchDev_Spec() {
  using namespace mdev;
  Screen_Spec s = Catalogue_Spec("MatchDev");
  s.input_decimals_max = 6;
  s.result_decimals_max = 6;
  s.frames = {{Target_Frame, "Target Operating Data..."}};
  s.lists = {{.index = Type,
              .caption = "Device Type:",
              .lbl = Type_Label,
              .entries = {{"Regulator", 0}, {"Relief Valve", 1}},
              .default_entry = -1,
              .frame = Target_Frame,
              .tooltip = "Select The Desired Device Type From The List",
              .kept_by_clear = true},
             {.index = Manufacturer,
              .caption = "Manufacturer:",
              .lbl = Manufacturer_Label,
              .frame = Target_Frame,
              .tooltip = "Manufacturer/Brand Name - Select The Desired Name From The List",
              .kept_by_clear = true}};
  s.fields = {
      {.dat = Flow, .caption = "Flow Rate:", .lbl = Flow_Label, .unit_list = "QUS", .unit = "Cfh",
       .frame = Target_Frame},
      {.dat = Min_Inlet_Pressure, .caption = "Minimum Inlet Pressure:", .lbl = Min_Inlet_Pressure, .unit_list = "PUS",
       .unit = "Psi", .frame = Target_Frame},
      {.dat = Max_Inlet_Pressure, .caption = "Maximum Inlet Pressure:", .lbl = Max_Inlet_Pressure,
       .units_of = Min_Inlet_Pressure, .frame = Target_Frame},
      {.dat = Set_Pressure, .caption = "Set Pressure:", .lbl = Set_Pressure, .unit_list = "PUS", .unit = "Psi",
       .frame = Target_Frame},
      {.dat = Velocity, .caption = "Outlet Velocity:", .lbl = Velocity, .unit_list = "VELUS", .unit = "Ft/sec",
       .frame = Target_Frame},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "LUS", .unit = "Feet",
       .frame = Target_Frame,
       .atm = {.caption = "Atm Pressure:", .pressure_list = Set_Pressure}},
  };
  s.button_row = {{List_All, "List &All Devices", "Click To Display All Devices Assocaited With The Selected Type & Manufacturer"},
                  {List_Matching, "List &Matching Devices", "Click To Display Matching Devices"}};
  s.commands = {{1, Command::Open},   {2, Command::Save},  {3, Command::Print}, {4, Command::Close},
                {5, Command::Base_Conditions}, {7, Command::Notes}, {8, Command::Clear},
                {9, Command::Cancel}, {10, Command::Help}};
  using K = File_Line::Kind;
  auto value = [](int dat) { return File_Line{.kind = K::Value_Single, .role = Role::DAT, .index = dat}; };
  const std::vector<File_Line> head = {value(Flow), value(Min_Inlet_Pressure), value(Max_Inlet_Pressure),
                                       value(Set_Pressure), value(Velocity)};
  const std::vector<File_Line> kind_and_units = {{.kind = K::List_Code, .role = Role::LST, .index = Type, .no_code = -1},
                                                 {K::List_Text, Role::LST, Manufacturer},
                                                 {K::List_Text, Role::UNIT_LST, Flow},
                                                 {K::List_Text, Role::UNIT_LST, Min_Inlet_Pressure},
                                                 {K::List_Text, Role::UNIT_LST, Set_Pressure},
                                                 {K::List_Text, Role::UNIT_LST, Velocity}};
  std::vector<File_Line> lines = head;
  lines.push_back(value(Elevation));
  lines.insert(lines.end(), kind_and_units.begin(), kind_and_units.end());
  lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = Elevation, .late = true});
  s.file_lines = lines;
  Calc_File_Layout kx50;
  kx50.signature = "KX50_MDEV";
  kx50.input_decimals_max = 6;
  kx50.result_decimals_max = 6;
  kx50.lines = head;
  kx50.lines.insert(kx50.lines.end(), kind_and_units.begin(), kind_and_units.end());
  kx50.gas_record = true;
  kx50.patm_method = 3;
  kx50.fill_in = &KX50_Fill_In;
  s.older_layouts = {kx50};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.last_inputs_reported = true;
  s.share_part = Share_Part::Full;
  s.share = Share_Links("MatchDev",
                        {Share_Value("Flow_Rate", {Role::DAT, Flow}),
                         Share_Value("Flow_Rate_Units", {Role::UNIT_LST, Flow}),
                         Share_Value("Inlet_Pressure", {Role::DAT, Min_Inlet_Pressure}),
                         Share_Value("Pressure_Units", {Role::UNIT_LST, Min_Inlet_Pressure}),
                         Share_Value("Max_Inlet_Pressure", {Role::DAT, Max_Inlet_Pressure}),
                         Share_Value("Regulator_Set_Pressure", {Role::DAT, Set_Pressure}),
                         Share_Value("Set_Pressure_Units", {Role::UNIT_LST, Set_Pressure}),
                         Share_Value("Elevation", {Role::DAT, Elevation}),
                         Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}),
                         Share_Patm("Patm_Method"),
                         Share_Value("Velocity_Units", {Role::UNIT_LST, Velocity})});
  s.result_grids = {Match_Screen::Grid_Spec(
      {Text_Column("Size/Type Code"), Number_Column("Flow, Min"), Number_Column("Flow, Max"),
       Number_Column("Out Velocity"), Number_Column("In P, Max"), Number_Column("Set P, Min"),
       Number_Column("Set P, Max"), Text_Column("Description", 2, true)},
      "Matching Devices - Use Scroll Bar To Browse - Click To Display The Associated Device Information")};
  s.report = Device_Report();
  s.sample = {"Every Regulator At 100 To 60 Psi",
              {{{Role::LST, Type}, "Regulator"},
               {{Role::LST, Manufacturer}, "Any/All"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               // Within the sizing range of the default table's 2 in example regulator (its
               // smallest flow lies well above 5000 Cfh), so that the sample lists a match.
               {{Role::DAT, Flow}, "50000"},
               {{Role::UNIT_LST, Min_Inlet_Pressure}, "Psi"},
               {{Role::DAT, Min_Inlet_Pressure}, "100"},
               {{Role::DAT, Max_Inlet_Pressure}, "150"},
               {{Role::UNIT_LST, Set_Pressure}, "Psi"},
               {{Role::DAT, Set_Pressure}, "60"},
               {{Role::UNIT_LST, Velocity}, "Ft/sec"},
               {{Role::DAT, Velocity}, "200"},
               {{Role::DAT, Elevation}, "0"}}};
  s.help = {"The regulators or relief valves of the property tables that carry a duty. For every displayed device "
            "of the chosen type and manufacturer its capacity at the minimum inlet pressure and the set pressure "
            "(a relief valve: at the set pressure, discharging to the atmosphere), the range of flows between the "
            "sizing limits of that capacity and its outlet velocity at the flow rate. List Matching Devices shows "
            "the devices whose ratings and range cover the duty, List All Devices every device of the type and "
            "manufacturer.",
            {"Calculation Method - The regulator and relief-valve capacity equations of the device's table row."}};
  return s;
}

}  // namespace

MatchDev::MatchDev() : Match_Screen(MatchDev_Spec(), 0) {}

int MatchDev::Device_Kind() const { return Chosen_Type(); }

void MatchDev::Set_Up() {
  using namespace mdev;
  Connect_List_Commands();
  connect(LST(Type), &QComboBox::currentIndexChanged, this, Guarded([this] { Type_Picked(); }));
  connect(LST(Manufacturer), &QComboBox::currentIndexChanged, this, Guarded([this] { Clear_Form(); }));
  Type_Picked();
}

void MatchDev::Fill_Manufacturers() {
  using namespace mdev;
  QComboBox* makers = LST(Manufacturer);
  const QSignalBlocker block(makers);
  makers->clear();
  makers->addItem(QStringLiteral("Any/All"), 0);
  const int kind = Device_Kind();
  if (kind != 0 && kind != 1) {
    makers->setCurrentIndex(-1);
    return;
  }
  if (kind == 0 && Reg_Manufacturer_List().Group_Count() == 0) Build_Device_Lists(0);
  if (kind == 1 && Relief_Manufacturer_List().Group_Count() == 0) Build_Device_Lists(1);
  const Selection_List& list = kind == 0 ? Reg_Manufacturer_List() : Relief_Manufacturer_List();
  for (int m = 1; m <= list.Group_Count() && m < static_cast<int>(list.groups.size()); ++m) {
    const std::string name = Trim_Null_Text(list.groups[static_cast<size_t>(m)]);
    if (!name.empty()) makers->addItem(QString::fromStdString(name), m);
  }
  makers->setCurrentIndex(0);
}

// The inlet pressures and the outlet velocity are a regulator's; a relief valve keeps their
// texts but hides them.
void MatchDev::Type_Picked() {
  using namespace mdev;
  const int kind = Device_Kind();
  if (kind == 0 || kind == 1)
    for (QWidget* w : std::initializer_list<QWidget*>{LBL(Min_Inlet_Pressure), DAT(Min_Inlet_Pressure), UNIT_LST(Min_Inlet_Pressure), LBL(Max_Inlet_Pressure), DAT(Max_Inlet_Pressure), UNITS(Max_Inlet_Pressure), LBL(Velocity),
                                                      DAT(Velocity), UNIT_LST(Velocity)})
      if (w) w->setVisible(kind == 0);
  Make_Grid();
  Fill_Manufacturers();
  Clear_Form();
}

bool MatchDev::Grid_Ready() const {
  const int kind = Device_Kind();
  return kind == 0 || kind == 1;
}

void MatchDev::Turn_On_Match(int style) {
  using namespace mdev;
  Match_Style = style;
  const Calc_Snapshot in = Snapshot(true);
  const Gas_Record& gas = Screen_Gas_Record;
  Device_Duty duty;
  duty.Style = style;
  duty.Q = in.Value(Flow) * in.Factor("QUS", Flow);
  const double inlet = in.Factor("PUS", Min_Inlet_Pressure);
  duty.P1_Min = static_cast<float>(in.Value(Min_Inlet_Pressure) * inlet);
  duty.P1_Max = static_cast<float>(in.Value(Max_Inlet_Pressure) * inlet);
  duty.P2 = static_cast<float>(in.Value(Set_Pressure) * in.Factor("PUS", Set_Pressure));
  duty.Manufacturer = Trim_Null_Text(LST(Manufacturer)->currentText().toStdString());
  duty.Velocity = static_cast<float>(in.Value(Velocity) * in.Factor("VELUS", Velocity));
  Report_Atm_Pressure = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  duty.Patm = Report_Atm_Pressure;
  duty.Pb = gas.Base_Pressure;
  duty.Tb = gas.Base_Temperature;
  duty.SG = gas.Specific_Gravity;
  duty.K = gas.Specific_Heat_Ratio;
  duty.Switches = in.switches;
  const int kind = Device_Kind();
  const Duty_Refusal refusal = Check_Device_Duty(duty, !DAT(Min_Inlet_Pressure)->isHidden(), gas);
  if (!refusal.Message.empty()) {
    Msg().Error(refusal.Message);
    if (refusal.Dat >= 0) DAT(refusal.Dat)->setFocus();
    return;
  }
  Set_Pointer(-1);
  std::vector<Device_Listed> list;
  if (kind == 0) list = Match_Reg(duty);
  if (kind == 1) list = Match_RV(duty);
  Device_Grid_Units units;
  units.Flow = in.Factor("QUS", Flow);
  units.Inlet = static_cast<float>(inlet);
  units.Set = static_cast<float>(in.Factor("PUS", Set_Pressure));
  units.Velocity = static_cast<float>(in.Factor("VELUS", Velocity));
  std::vector<int> decimals;
  for (int i = Flow; i <= Elevation; ++i) decimals.push_back(Decimals_Of(i));
  std::vector<Result_Row> rows;
  for (const Device_Listed& device : list) rows.push_back({Device_Grid_Cells(device, units, decimals), device.Index});
  Grid().Fill(rows);
  Listing_Done(static_cast<int>(list.size()));
}

void MatchDev::Grid_Clicked(int row, int col) {
  if (row == 0) {
    Grid().Hilit_Row(0, true);
    Grid().Hilit_Col(col, false);
    return;
  }
  // As the listing always has: the column's clearing also takes off the row just highlighted.
  Grid().Hilit_Row(row, false);
  Grid().Hilit_Col(0, true);
  Show_Row_Device(row);
}

void MatchDev::Show_Row_Device(int row) {
  const int kind = Device_Kind();
  if (row < 1 || (kind != 0 && kind != 1)) return;
  const int index = Grid().Row_Index(row);
  if (index <= 0) {
    Msg().Warning("No Data Available For The Selected Device...");
    return;
  }
  Open_Row_Record(kind, index, false);
}

namespace {

bool Regulator_Shown(const Calc_Print_Data& s) {
  using namespace mdev;
  return !s.Hidden(Role::DAT, Min_Inlet_Pressure);
}

Report_Spec Device_Report() {
  using namespace mdev;
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  Report_Row inlet = Match_Inlet_Row();
  inlet.shown = &Regulator_Shown;
  Report_Row velocity = Report_Field("Outlet Velocity", dat(Velocity), unit(Velocity));
  velocity.shown = &Regulator_Shown;
  // A regulator's list prints its outlet velocity; a relief valve's has none.
  const std::string title = "Matching Devices (Dimensional Units As Shown Above)...";
  Report_Row regulators = Report_Result_Grid(
      0, Grid_Print{title,
                    {{"", {0}, 20}, {"Flow, Min/Max", {1, 2}, 15}, {"Out Velocity", {3}, 10}, {"In P, Max", {4}, 10},
                     {"Set P, Min/Max", {5, 6}, 15}, {"Description", {7}, 40}}});
  regulators.shown = [](const Calc_Print_Data& s) { return s.Code(Role::LST, Type) == 0; };
  Report_Row reliefs = Report_Result_Grid(
      0, Grid_Print{title,
                    {{"", {0}, 20}, {"Flow, Min/Max", {1, 2}, 15}, {"In P, Max", {4}, 10},
                     {"Set P, Min/Max", {5, 6}, 15}, {"Description", {7}, 40}}});
  reliefs.shown = [](const Calc_Print_Data& s) { return s.Code(Role::LST, Type) == 1; };
  Report_Row untyped = Report_Result_Grid(0, Grid_Print{title, {}});
  untyped.shown = [](const Calc_Print_Data& s) {
    const int kind = s.Code(Role::LST, Type);
    return kind != 0 && kind != 1;
  };
  return Match_Report(
      {.kind = "Device Matching",
       .choice = {Report_Field("Device Type", {Role::LST, Type}), Report_Field("Manufacturer", {Role::LST, Manufacturer})},
       .target = {Report_Field("Maximum Flow Rate", dat(Flow), unit(Flow)), inlet, Report_Field("Set Pressure", dat(Set_Pressure), unit(Set_Pressure)),
                  velocity},
       .gas = Match_Gas_Rows(),
       .listing = {regulators, reliefs, untyped},
       .style = [](const Calc_Print_Data& s) { return static_cast<int>(s.Kept_Value("Match Style", -1)); },
       .matching = "Matching devices were selected by comparing thier flow and pressure ratings to the specified "
                   "target values.",
       .all = "All devices associated with the specified device type and Manufacturer were listed. No operational "
              "values were considered."});
}

}  // namespace

QWidget* Create_MatchDev() { return Create_Screen<MatchDev>(); }

}  // namespace kx
