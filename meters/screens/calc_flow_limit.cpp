/*
 * Declares a screen that sizes a critical orifice or sonic nozzle, or finds the flow it passes,
 * and connects it to the engine that does the arithmetic. One specification holds the fields,
 * lists, file lines, sharing links, sample and report, and the base class is constructed from it.
 * A run goes from a snapshot of the controls and the gas record through Run_Flow_Limit to a kept
 * result, which the gas block and the report read afterwards. The gas record's compressibility
 * method decides whether the two compressibility rows are visible, and both sharing and the report
 * depend on that visibility.
 */
#include "meters/screens/calc_flow_limit.h"
#include "meters/screens/calc_flow_limit_report.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/base/combo_lists.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/flow_limit.h"
#include "meters/engine/flow_limit_calc.h"

namespace kx {

namespace {

// Builds the whole description by value before the screen exists, so nothing in it may touch a
// control directly; the lambda in it works from the print record it is handed.
Screen_Spec Flow_Limit_Spec() {
  using namespace lmt;
  Screen_Spec s = Catalogue_Spec("CalcFlowLimit");  // 70, "Flow Limiting Device Values...", "lmt", "KX50_LMT"
  s.input_decimals_max = 6;
  s.result_decimals_max = 102;
  s.frames = {{Device_Frame, "Device Type..."}, {Data_Frame, "Device Data && Flow Conditions..."},
              {Results_Frame, "Calculated Values..."}};
  s.lists = {{.index = Device,
              .entries = {{"Critical Orifice", Device_Critical_Orifice}, {"Sonic Nozzle", Device_Sonic_Nozzle}},
              .frame = Device_Frame, .tooltip = "Select A Device Type From The List"}};
  // Bore and Flow carry .calc instead of .lbl because they are the two quantities that can be
  // solved for. The result rows have no unit list of their own: units_of ties the actual flow to
  // the flow unit, the pressure drop to the pressure unit and the plate thickness to the bore
  // unit.
  s.fields = {
      {.dat = Bore, .caption = "Orifice Size:", .calc = Bore, .unit_list = "DUS", .unit = "Inches", .frame = Data_Frame},
      {.dat = Flow, .caption = "Flow Rate:", .calc = Flow, .unit_list = "QUS", .unit = "Cfh", .frame = Data_Frame,
       .refusal = "Unacceptable Flow Value..."},
      {.dat = Pressure, .caption = "Static Pressure:", .lbl = Pressure, .unit_list = "PUS+PUS_ABS", .unit = "Psi",
       .frame = Data_Frame},
      {.dat = Temperature, .caption = "Flowing Temp:", .lbl = Temperature, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = Data_Frame, .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "LUS", .unit = "Feet",
       .frame = Data_Frame, .kind = Value_Kind::Elevation},
      {.dat = Z_Base, .caption = "Compressibility Factor (Base):", .lbl = Z_Base, .frame = Data_Frame},
      {.dat = Z_Flowing, .caption = "Compressibility Factor (Flowing):", .lbl = Z_Flowing, .frame = Data_Frame},
      {.dat = Actual_Flow, .caption = "Actual Flow Rate:", .lbl = Actual_Flow_Label, .units_of = Flow,
       .frame = Results_Frame},
      {.dat = Pressure_Drop, .caption = "Pressure Drop:", .lbl = Pressure_Drop_Label, .units_of = Pressure,
       .frame = Results_Frame, .kind = Value_Kind::Not_Negative},
      {.dat = Plate_Thickness, .caption = "Maximum Allowable Orifice Plate Thickness:", .lbl = Plate_Thickness,
       .units_of = Bore, .frame = Results_Frame},
  };
  // The plate thickness belongs to a critical orifice only.
  s.variants = {
      {Device,
       {Device_Critical_Orifice},
       {{.dat = Plate_Thickness, .caption = "Maximum Allowable Orifice Plate Thickness:", .units_of = Bore}}}};
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {9, Command::Help}};
  // These two must match the fields that carry .calc above. Flow is the quantity solved for at
  // opening, whereas Clear selects the bore (see Set_Up).
  s.solve_for = {Bore, Flow};
  s.default_solve_for = Flow;
  // The order in which lines are added to file_lines is the layout of the saved file. This loop
  // also relies on the numbering from Bore to Z_Base, so renumbering those values or inserting one
  // among them changes how existing files read back.
  for (int dat = Bore; dat <= Z_Base; ++dat) s.file_lines.push_back({File_Line::Kind::Value_Double, Role::DAT, dat});
  // The five unit texts (the elevation row's waits until the record's method has refilled its
  // list), the device code and the quantity solved for.
  for (int u = Bore; u <= Temperature; ++u)
    s.file_lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::UNIT_LST, .index = u,
                            .first_when_missing = true, .keep_when_empty = u == Elevation,
                            .empty_clears = u != Elevation, .late = u == Elevation});
  // The device is kept as its code, not its text, so the wording of the list entries can change
  // without affecting saved files.
  s.file_lines.push_back({.kind = File_Line::Kind::List_Code, .role = Role::LST, .index = Device, .no_code = -1});
  s.file_lines.push_back({.kind = File_Line::Kind::Solve_For});
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  // The entered compressibilities travel only while they are shown.
  const Share_Condition entered = Share_While_Shown({Role::DAT, Z_Flowing});
  // Z_Base is shared on a condition that looks at Z_Flowing. That works because Set_ZF shows and
  // hides the two rows together; if they were ever shown separately, each would need its own
  // condition.
  s.share = Share_Links("CalcFlowLimit", {
      Share_Value("Orifice_Size", {Role::DAT, Bore}),
      Share_Value("Size_Units", {Role::UNIT_LST, Bore}),
      Share_Value("Flow_Rate", {Role::DAT, Flow}),
      Share_Value("Flow_Rate_Units", {Role::UNIT_LST, Flow}),
      Share_Value("Static_Pressure", {Role::DAT, Pressure}),
      Share_Value("Pressure_Units", {Role::UNIT_LST, Pressure}),
      Share_Value("Elevation", {Role::DAT, Elevation}),
      Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}),
      Share_Patm("Patm_Method"),
      Share_Value("Flowing_Temperature", {Role::DAT, Temperature}),
      Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature}),
      Share_Value("Z_Base", {Role::DAT, Z_Base}, entered),
      Share_Value("Z_Flowing", {Role::DAT, Z_Flowing}, entered),
      Share_ZF("ZF_Method")});
  // The closing Bore is the quantity the sample solves for, which is why the sample enters a flow
  // of 10000 Cfh at 60 Psi and 60 Fahrenheit but no orifice size.
  s.sample = {"Critical Orifice Sample",
              {{{Role::LST, Device}, "Critical Orifice"},
               {{Role::UNIT_LST, Bore}, "Inches"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::DAT, Flow}, "10000"},
               {{Role::UNIT_LST, Pressure}, "Psi"},
               {{Role::DAT, Pressure}, "60"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60"}},
              Bore};
  s.help = {"Sizes a device that limits the flow of a line at critical (sonic) flow: the bore of a critical "
            "orifice or sonic nozzle for a flow rate at base conditions, or the flow a bore passes, at the static "
            "pressure and flowing temperature. A critical orifice's bore is 1.17 times that of the nozzle that "
            "passes the same flow. The actual flow rate, the pressure drop across the device and, for a critical "
            "orifice, the thickest plate allowed (one eighth of the bore) follow.",
            {"American Gas Association, Report No 7, Measurement of Natural Gas by Turbine Meters, 2006."}};
  s.report = FlowLimit_Report();
  // Must follow the assignment of s.report, which would otherwise overwrite it. The flag comes
  // from the kept run, so it describes the last calculation and not entries edited since.
  s.report.violation = {.holds = [](const Calc_Print_Data& s) { return Last_Run<Flow_Limit_Run>(s).Violation; }, .set_off = Violation_Note::Set_Off::None};
  return s;
}

}  // namespace

CalcFlowLimit::CalcFlowLimit() : Volume_Screen(Flow_Limit_Spec()) {}

void CalcFlowLimit::Set_Up() {
  using namespace lmt;
  // Brings the compressibility rows into line with the gas record when the screen is set up,
  // before a method has been picked.
  Set_ZF(Screen_Gas_Record.ZF_Method);
  // Clear makes the bore the quantity solved for; the record stays.
  QPushButton* clear = Command_Button(Command::Clear);
  // The null slot removes every connection from this button's click to this screen, so the earlier
  // Clear handling does not run beside the new one. It has to come before the connect below, or it
  // would remove that too.
  disconnect(clear, &QPushButton::clicked, this, nullptr);
  connect(clear, &QPushButton::clicked, this, Guarded([this] {
    Clear_All();
    Solve_For_Click(Bore);
  }));
}

void CalcFlowLimit::Set_Patm(int code) {
  using namespace lmt;
  Set_Elevation_Row(code, Elevation, Elevation, Pressure);
  // The code passed in is the atmospheric pressure method, so the compressibility method has to be
  // taken from the record.
  Set_ZF(Screen_Gas_Record.ZF_Method);
}

// Changes visibility and leaves the text alone, so typed compressibilities are still there when
// the entered method is chosen again. The report tests the visibility of Z_Flowing to choose
// between the entries and the last run's values.
void CalcFlowLimit::Set_ZF(int code) {
  using namespace lmt;
  for (int i : {Z_Flowing, Z_Base}) {
    LBL(i)->setVisible(code == ZF_Entered);
    DAT(i)->setVisible(code == ZF_Entered);
  }
}

// The run is kept before its outcome is shown, so whatever reads Last_Run from then on finds this
// calculation and not the one before. The type kept here must stay the one named in the Last_Run
// calls.
void CalcFlowLimit::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Flow_Limit_Run run = Run_Flow_Limit(Snapshot(report), Screen_Gas_Record, dialogue);
  Keep_Run(run);
  Show_Outcome(run, report);
}

void CalcFlowLimit::Gas_Block_Values(float& atm, float& z) const {
  const Flow_Limit_Run run = Last_Run<Flow_Limit_Run>(*this);
  atm = run.Atm_Pressure;
  // Hands over the flowing compressibility, not the base one, which the run holds separately as
  // Zb.
  z = run.Zf;
}

QWidget* Create_CalcFlowLimit() { return Create_Screen<CalcFlowLimit>(); }

}  // namespace kx
