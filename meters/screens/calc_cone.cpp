/*
 * Describes the cone meter screen as data and connects it to the cone calculation. Cone_Spec
 * gathers the rows, commands, file lines, shared values, sample and report, and the constructor
 * hands them to DP_Meter_Screen together with the numbers of the compressibility and expansion
 * controls. A calculation takes a snapshot of the screen, passes it to Run_Cone and keeps the
 * resulting Cone_Run before showing it. The report's violation test and Gas_Block_Values read that
 * kept run, so they reflect the last calculation rather than the entries now on the screen.
 */
#include "meters/screens/calc_cone.h"
#include "meters/screens/calc_cone_report.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/frame/share_map.h"
#include "meters/engine/cone_calc.h"
#include "meters/engine/cone_meter.h"
#include "pipe/screens/select_pipe.h"

namespace kx {

namespace {

// Starts from the catalogue's entry for the screen and fills in what is particular to the cone
// meter. Control numbers come from the cone namespace, so a number changed there moves the row,
// its file line and its shared value together.
Screen_Spec Cone_Spec() {
  using namespace cone;
  Screen_Spec s = Catalogue_Spec("CalcCone");  // 23, "Cone Meter Values...", "vcm", "KX51_VCONE"
  s.input_decimals_max = 13;
  s.result_decimals_max = 103;
  s.frames = {{Method_Frame, "Calculation Method..."}, {Run_Frame, "Meter Run Data..."},
              {Results_Frame, "Calculated Values..."}};
  // Each entry pairs the text shown with a method code. The sample below selects its method by
  // this text, so a reworded entry must be changed there too.
  s.lists = {{.index = Method,
              .entries = {{"McCrometer - Adiabatic Expansion Method", Cone_Adiabatic},
                          {"McCrometer - V-Cone Flowmeters", Cone_V_Cone},
                          {"McCrometer - Wafer-Cone Flowmeters", Cone_Wafer_Cone}},
              .frame = Method_Frame,
              .tooltip = "Select A Calculation Method From The List"}};
  // The rows with .calc, the cone diameter, differential and flow, are the three that can be
  // solved for. A row with .units_of has no unit list of its own and follows the named row: the
  // cone diameter is read in the tube's unit, and the tube's reference temperature and expansion
  // in the cone's.
  s.fields = {
      {.dat = Tube, .caption = "Tube Size:", .lbl = Tube, .unit_list = "DUS", .unit = "Inches", .frame = Run_Frame,
       .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker, .code_list = "PIPE",
       .buttons = {{Pipe_Button, "?", "Click To Display Pipe Selection Screen"},
                   {Pipe_Data_Button, "i", "Click To Display Pipe Data"}},
       .refusal = "Unacceptable Run Size Value..."},
      {.dat = Coefficient, .caption = "Meter Coefficient:", .lbl = Coefficient_Label, .frame = Run_Frame},
      {.dat = Meter_Factor, .caption = "Meter Factor:", .lbl = Meter_Factor, .frame = Run_Frame, .initial = "1.000"},
      {.dat = Cone_Diameter, .caption = "Cone Diameter:", .calc = Cone_Diameter, .units_of = Tube, .frame = Run_Frame,
       .refusal = "Unacceptable Cone Diameter Size Value..."},
      {.dat = Differential, .caption = "Differential:", .calc = Differential, .unit_list = "PUS", .unit = "Inches H2O",
       .frame = Run_Frame, .kind = Value_Kind::Not_Negative},
      {.dat = Flow, .caption = "Flow Rate:", .calc = Flow, .unit_list = "QUS", .unit = "Cfh", .frame = Run_Frame},
      {.dat = Pressure, .caption = "Static Pressure:", .lbl = Pressure, .unit_list = "PUS+PUS_ABS", .unit = "Psi",
       .frame = Run_Frame},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "LUS", .unit = "Feet",
       .frame = Run_Frame, .kind = Value_Kind::Elevation},
      {.dat = Temperature, .caption = "Flowing Temp:", .lbl = Temperature, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = Run_Frame, .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = Z_Base, .caption = "Compressibility Factor (Base):", .lbl = Z_Base, .frame = Run_Frame},
      {.dat = Z_Flowing, .caption = "Compressibility Factor (Flowing):", .lbl = Z_Flowing, .frame = Run_Frame},
      {.dat = Cone_Ref_Temp, .caption = "Cone Dimensional Reference Temp:", .lbl = Cone_Ref_Temp, .unit_list = "TUS",
       .unit = "Fahrenheit", .frame = Run_Frame},
      {.dat = Cone_Expansion, .caption = "Expansion Factor:", .lbl = Cone_Expansion, .unit_list = "XUS",
       .unit = "In/in-F", .frame = Run_Frame,
       .buttons = {{Cone_Expansion_Button, "?", "Click To Display Thermal Expansion Coefficients"}}},
      {.dat = Tube_Ref_Temp, .caption = "Tube Dimensional Reference Temp:", .lbl = Tube_Ref_Temp,
       .units_of = Cone_Ref_Temp, .frame = Run_Frame},
      {.dat = Tube_Expansion, .caption = "Expansion Factor:", .lbl = Tube_Expansion, .units_of = Cone_Expansion,
       .frame = Run_Frame,
       .buttons = {{Tube_Expansion_Button, "?", "Click To Display Thermal Expansion Coefficients"}}},
      {.dat = Tube_Velocity, .caption = "Meter Tube/Pipe Velocity:", .lbl = Tube_Velocity_Label, .unit_list = "VELUS",
       .unit = "Ft/sec", .frame = Results_Frame},
      {.dat = Throat_Velocity, .caption = "Throat Velocity:", .lbl = Throat_Velocity_Label, .units_of = Tube_Velocity,
       .frame = Results_Frame},
      {.dat = Detail, .caption = "Other Values...", .lbl = Detail_Label, .frame = Results_Frame},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {9, Command::Help}};
  // Ties the tube's code list to its two buttons, the pipe selection and the pipe data.
  s.device_picks = {Pipe_Code_Pick(Tube, Pipe_Button, Pipe_Data_Button)};
  s.solve_for = {Cone_Solve_Diameter, Cone_Solve_Differential, Cone_Solve_Flow};
  // A fresh screen solves for the diameter, whereas the sample switches to the flow rate.
  s.default_solve_for = Cone_Solve_Diameter;
  // The loop relies on the controls from Coefficient to Meter_Factor being numbered without a gap.
  // These lines go in ahead of the common meter lines, and since a file is read by position,
  // changing the order would misread files already saved.
  for (int dat = Coefficient; dat <= Meter_Factor; ++dat)
    s.file_lines.push_back({.kind = File_Line::Kind::Value_Double, .role = Role::DAT, .index = dat, .read_single = true});
  // Then the meter's lines.
  // The unit lists the meter's file writes after its values (the elevation row's among them).
  const std::vector<int> unit_lists = {Tube,      Differential, Flow,          Pressure,
                                       Elevation, Temperature,  Cone_Ref_Temp, Cone_Expansion};
  for (const File_Line& l : DP_Meter_Lines(unit_lists, Elevation)) s.file_lines.push_back(l);
  s.gas_record = true;
  s.base_cond_screen = true;
  // Base and flowing compressibility share one condition, tested on the Z_Base control, so the two
  // travel together or not at all.
  s.share_part = Share_Part::Full;
  // The entered compressibilities travel only while they are shown.
  const Share_Condition entered = Share_While_Shown({Role::DAT, Z_Base});
  // Links the screen's controls to named shared values. The cone's reference temperature and
  // expansion factor go under the Orifice_ names. The two unit names for them appear twice, both
  // times from the cone's lists, because the tube rows have none. The method, the meter
  // coefficient and the cone diameter are not shared.
  s.share = Share_Links("CalcCone", {
      Share_Value("Meter_Code", {Role::DAT_LST, Tube}),
      Share_Value("Size_Units", {Role::UNIT_LST, Tube}),
      Share_Value("Differential", {Role::DAT, Differential}),
      Share_Value("Differential_Units", {Role::UNIT_LST, Differential}),
      Share_Value("Flow_Rate", {Role::DAT, Flow}),
      Share_Value("Flow_Rate_Units", {Role::UNIT_LST, Flow}),
      Share_Value("Static_Pressure", {Role::DAT, Pressure}),
      Share_Value("Pressure_Units", {Role::UNIT_LST, Pressure}),
      Share_Value("Elevation", {Role::DAT, Elevation}),
      Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}),
      Share_Patm("Patm_Method"),
      Share_Value("Flowing_Temperature", {Role::DAT, Temperature}),
      Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature}),
      Share_Value("Meter_Factor", {Role::DAT, Meter_Factor}),
      Share_Value("Z_Base", {Role::DAT, Z_Base}, entered),
      Share_Value("Z_Flowing", {Role::DAT, Z_Flowing}, entered),
      Share_ZF("ZF_Method"),
      Share_Value("Orifice_Reference_Temperature", {Role::DAT, Cone_Ref_Temp}),
      Share_Value("Reference_Temperature_Units", {Role::UNIT_LST, Cone_Ref_Temp}),
      Share_Value("Orifice_Expansion_Factor", {Role::DAT, Cone_Expansion}),
      Share_Value("Expansion_Factor_Units", {Role::UNIT_LST, Cone_Expansion}),
      Share_Value("Tube_Reference_Temperature", {Role::DAT, Tube_Ref_Temp}),
      Share_Value("Reference_Temperature_Units", {Role::UNIT_LST, Cone_Ref_Temp}),
      Share_Value("Tube_Expansion_Factor", {Role::DAT, Tube_Expansion}),
      Share_Value("Expansion_Factor_Units", {Role::UNIT_LST, Cone_Expansion}),
      Share_Value("Velocity_Units", {Role::UNIT_LST, Tube_Velocity})});
  // The flow rate gets a unit but no value because it is what the sample solves. The pressure is
  // absolute, so no elevation is given. The 3.000 cone in the 4.026 tube leaves 1 - (3.000 /
  // 4.026)^2, about 44 %, of the bore open.
  s.sample = {"Cone Meter Sample",
              {{{Role::LST, Method}, "McCrometer - V-Cone Flowmeters"},
               {{Role::UNIT_LST, Tube}, "Inches"},
               {{Role::DAT_LST, Tube}, "4.026"},
               {{Role::DAT, Coefficient}, "0.8"},
               {{Role::DAT, Meter_Factor}, "1.000"},
               {{Role::DAT, Cone_Diameter}, "3.000"},
               {{Role::UNIT_LST, Differential}, "Inches H2O"},
               {{Role::DAT, Differential}, "50.000"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::UNIT_LST, Pressure}, "Psi (Abs)"},
               {{Role::DAT, Pressure}, "300.000"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60.000"},
               {{Role::UNIT_LST, Cone_Ref_Temp}, "Fahrenheit"},
               {{Role::DAT, Cone_Ref_Temp}, "68.000"},
               {{Role::DAT, Tube_Ref_Temp}, "68.000"},
               {{Role::UNIT_LST, Cone_Expansion}, "In/in-F"},
               {{Role::DAT, Cone_Expansion}, "0.00000925"},
               {{Role::DAT, Tube_Expansion}, "0.00000620"},
               {{Role::UNIT_LST, Tube_Velocity}, "Ft/sec"}},
              Cone_Solve_Flow};
  s.help = {"A cone meter run: the cone diameter, the differential or the flow rate at base conditions solved "
            "from the other two for a tube, a meter coefficient and a meter factor, with the maker's adiabatic, "
            "V-Cone or Wafer-Cone expansion factor. Every solution also gives the gas velocity in the tube and in "
            "the throat beside the cone (red above the velocity limit of the preferences) and the equation's "
            "intermediate values.",
            {"McCrometer, Lit.#24509-54, Rev.3.2/02-08; McCrometer, Article ARTC02031710, 2002."}};
  // This assignment replaces the whole report description, so the sentences and the violation test
  // must be set after it.
  s.report = Cone_Report();
  s.report.solved_sentences = {{Cone_Solve_Diameter, "The Cone Diameter Size was calculated."},
                               {Cone_Solve_Differential, "The Differential Pressure was calculated."},
                               {Cone_Solve_Flow, "Flow Rate"}};
  // The lambda captures nothing, so it stays valid after this function returns; its parameter s is
  // the print data, not the specification. The type given to Last_Run must be the one
  // Run_Calculation keeps.
  s.report.violation.holds = [](const Calc_Print_Data& s) { return Last_Run<Cone_Run>(s).Violation; };
  return s;
}

}  // namespace

// The specification is built before the object exists, so Cone_Spec has to stay a free function
// that uses no member. The designated initialisers must follow the order in which the base class's
// structure declares them.
CalcCone::CalcCone()
    : DP_Meter_Screen(Cone_Spec(), {.zb = cone::Z_Base, .zf = cone::Z_Flowing, .expansion = cone::Cone_Expansion,
                                    .tube_expansion = cone::Tube_Expansion, .expansion_button = cone::Cone_Expansion_Button,
                                    .tube_expansion_button = cone::Tube_Expansion_Button}) {}

// Does its work once, however often it is called. The flag is set before Set_Up_Meter, so a call
// that comes back here during the set-up returns at once.
void CalcCone::Build_Own() {
  if (built_) return;
  built_ = true;
  Set_Up_Meter();
}

// Builds the meter's own parts first, then replaces what the Clear button does.
void CalcCone::Set_Up() {
  using namespace cone;
  Build_Own();
  // Clear leaves a meter factor of one.
  QPushButton* clear = Command_Button(Command::Clear);
  // Removes the handlers that this screen already has on the button. Without it the earlier
  // clearing would run beside the new one, and a repeated Set_Up would add another handler each
  // time.
  disconnect(clear, &QPushButton::clicked, this, nullptr);
  connect(clear, &QPushButton::clicked, this, Guarded([this] {
    Clear_All();
    // Written after Clear_All, so the clearing cannot remove it; the text matches the row's
    // initial value in Cone_Spec.
    DAT(Meter_Factor)->setText(QStringLiteral("1.000"));
  }));
}

// Elevation is passed twice because that row uses one number for both its value and its label. The
// compressibility method is then applied again from the gas record, not from the code passed in.
void CalcCone::Set_Patm(int code) {
  using namespace cone;
  Set_Elevation_Row(code, Elevation, Elevation, Pressure);
  Set_ZF(Screen_Gas_Record.ZF_Method);
}

// The run is kept before it is shown, so whatever reads Last_Run while the outcome is displayed or
// printed gets this run and not the one before. It is kept without looking at its status, so a
// refused run also replaces the previous one.
void CalcCone::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Cone_Run run = Run_Cone(Snapshot(report), Screen_Gas_Record, dialogue);
  Keep_Run(run);
  Show_Outcome(run, report);
}

// Takes both figures from the kept run instead of working them out again, so the gas block agrees
// with the results even if an entry has changed since.
void CalcCone::Gas_Block_Values(float& atm, float& z) const {
  const Cone_Run run = Last_Run<Cone_Run>(*this);
  atm = run.Atm_Pressure;
  z = run.Zf;
}

// Lets other code open the screen as a plain QWidget without knowing the CalcCone class.
QWidget* Create_CalcCone() { return Create_Screen<CalcCone>(); }

}  // namespace kx
