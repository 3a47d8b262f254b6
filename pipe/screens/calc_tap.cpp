/*
 * Calculates gas flow through a tap and the pipe equivalent to it, on a screen declared almost
 * wholly by one spec: controls, file layouts, shared values, sample, help and report. A
 * calculation hands a snapshot of the controls and the gas record to Run_Tap, keeps the Tap_Run
 * that comes back and then shows it. That kept run is the shared state: the gas block's values and
 * the report's violation test read it and calculate nothing themselves. Set_Up must find the
 * buttons already built, since it adds to the pipe frame and gives the Clear button a handler of
 * its own.
 */
#include "pipe/screens/calc_tap.h"
#include "pipe/screens/calc_tap_report.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/frame/calc_files.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_layout.h"
#include "pipe/engine/tap_calc.h"
#include "pipe/screens/select_pipe.h"

namespace kx {

namespace {

// The current layout, and the older one that names the equation by its short name.
std::vector<File_Line> Tap_Lines(bool equation_by_name) {
  using namespace tap;
  // The order of the pushes is the order of the lines in the layout: seven values, eight units,
  // the equation, the pipe size and the solve-for mode, 18 in all. Moving, adding or dropping one
  // changes both layouts at once, and with them the reading of files already saved.
  std::vector<File_Line> lines;
  for (int i : {Diameter, Flow, Line_Pressure, Pressure_Drop, Elevation, Temperature, Shape_Factor})
    lines.push_back({.kind = File_Line::Kind::Value_Double, .index = i, .read_single = true});
  // Pressure_Drop has a value line above but no unit line, because its field borrows the unit of
  // Line_Pressure.
  for (int i : {Diameter, Flow, Line_Pressure})
    lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::UNIT_LST, .index = i});
  // The elevation unit's list is refilled by the gas block's atmospheric-pressure method.
  lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::UNIT_LST, .index = Elevation, .late = true});
  for (int i : {Temperature, Shape_Factor, Velocity, Pipe_Length})
    lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::UNIT_LST, .index = i});
  // The equation list can stand with nothing chosen, as it does when the screen opens, so the line
  // names -1 as the code for that case.
  File_Line equation{.kind = File_Line::Kind::List_Code, .role = Role::LST, .index = Equation, .no_code = -1};
  // Only the way the code is found differs between the layouts. The line keeps its kind and its
  // place, so the lines after it stay in step.
  if (equation_by_name) equation.code_of_name = &Pipe_Eq_Code;
  lines.push_back(equation);
  lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::LST, .index = Pipe_Size});
  lines.push_back({.kind = File_Line::Kind::Solve_For});
  return lines;
}

// Starts from the catalogue's entry and fills in the rest. Two orders matter: the decimal limits
// come before the older layout, which copies them, and the report comes before the settings made
// on it.
Screen_Spec Tap_Spec() {
  using namespace tap;
  Screen_Spec s = Catalogue_Spec("CalcTap");
  s.input_decimals_max = 6;
  s.result_decimals_max = 102;
  s.frames = {{Tap_Frame, "Tap Data..."}, {Results_Frame, "Calculated Values..."}, {Pipe_Frame, "Equivalent Pipe..."}};
  // The four fields with .calc are the ones that can be solved for and match solve_for below; the
  // others carry .lbl. Pressure_Drop has units_of in place of a unit list, so it is read in the
  // line pressure's unit.
  s.fields = {
      {.dat = Diameter, .caption = "Tap Diameter:", .calc = Diameter, .unit_list = "DUS", .unit = "Inches",
       .frame = Tap_Frame},
      {.dat = Flow, .caption = "Flow Rate:", .calc = Flow, .unit_list = "QUS", .unit = "Cfh", .frame = Tap_Frame},
      {.dat = Line_Pressure, .caption = "Line Pressure:", .lbl = Line_Pressure, .unit_list = "PUS+PUS_ABS",
       .sorted_units = true, .unit = "Psi", .frame = Tap_Frame},
      {.dat = Pressure_Drop, .caption = "Pressure Drop:", .calc = Pressure_Drop, .units_of = Line_Pressure,
       .frame = Tap_Frame, .kind = Value_Kind::Not_Negative},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "LUS", .unit = "Feet",
       .frame = Tap_Frame, .kind = Value_Kind::Elevation},
      {.dat = Temperature, .caption = "Flowing Temp:", .lbl = Temperature, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = Tap_Frame, .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = Shape_Factor, .caption = "Shape Factor:", .calc = Shape_Factor, .unit_list = "EUS", .unit = "Decimal",
       .frame = Tap_Frame},
      {.dat = Flow_Mode, .caption = "Flow Mode:", .lbl = Flow_Mode, .frame = Results_Frame, .whole_text = true},
      {.dat = Velocity, .caption = "Tap Velocity:", .lbl = Velocity, .unit_list = "VELUS", .unit = "Feet/sec",
       .frame = Results_Frame},
      {.dat = Pipe_Length, .caption = "Pipe Length:", .lbl = Pipe_Length_Label, .unit_list = "LUS", .unit = "Feet",
       .frame = Pipe_Frame},
  };
  s.lists = {{.index = Equation, .caption = "Flow Equation:", .lbl = Equation_Label, .keyword = "EQ",
              .default_entry = -1, .frame = Pipe_Frame, .tooltip = "Select An Equation From The List"},
             {.index = Pipe_Size, .caption = "Pipe Size:", .lbl = Pipe_Size_Label, .keyword = "PIPE",
              .default_entry = -1, .frame = Pipe_Frame, .tooltip = "Select A Pipe Size/Type From The List"}};
  // The Clear button's number is a named constant because Set_Up looks the button up by it to
  // change its handler.
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {Clear_Command, Command::Clear},
                {9, Command::Help}};
  s.solve_for = {Diameter, Flow, Pressure_Drop, Shape_Factor};
  s.file_lines = Tap_Lines(false);
  // Takes copies of the limits set above, 6 and 102, so a later change to s would not reach this
  // layout.
  Calc_File_Layout older{"KX50_TAP", s.input_decimals_max, s.result_decimals_max, Tap_Lines(true), false};
  older.gas_record = true;
  s.older_layouts = {older};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  // Code carries the equivalent pipe's size, not the tap's. The tap diameter, the pressure drop
  // and the shape factor have no link and stay with this screen, although the diameter's unit is
  // shared.
  s.share = Share_Links("CalcTap", {Share_Value("Code", {Role::LST, Pipe_Size}),
                                    Share_Value("Diameter_Units", unit(Diameter)),
                                    Share_Code("Flow_Equation", {Role::LST, Equation}),
                                    Share_Value("Flow_Rate", dat(Flow)),
                                    Share_Value("Flow_Rate_Units", unit(Flow)),
                                    Share_Value("Inlet_Pressure", dat(Line_Pressure)),
                                    Share_Value("Pressure_Units", unit(Line_Pressure)),
                                    Share_Value("Inlet_Elevation", dat(Elevation)),
                                    Share_Value("Elevation_Units", unit(Elevation)),
                                    Share_Patm("Patm_Method"),
                                    Share_Value("Inlet_Temperature", dat(Temperature)),
                                    Share_Value("Temperature_Units", unit(Temperature)),
                                    Share_Value("Velocity_Units", unit(Velocity)),
                                    Share_Value("Length_Units", unit(Pipe_Length))});
  // Flow gets a unit but no value: it is the unknown of the sample, named after the list of
  // settings.
  s.sample = {"Flow Through A Half Inch Tap",
              {{{Role::UNIT_LST, Diameter}, "Inches"},
               {{Role::DAT, Diameter}, "0.5"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::UNIT_LST, Line_Pressure}, "Psi"},
               {{Role::DAT, Line_Pressure}, "60"},
               // a drop of 10 psi ran the gas through the tap past the velocity limit
               {{Role::DAT, Pressure_Drop}, "3"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::UNIT_LST, Shape_Factor}, "Decimal"},
               {{Role::DAT, Shape_Factor}, "0.9"},
               {{Role::UNIT_LST, Velocity}, "Ft/sec"},
               {{Role::UNIT_LST, Pipe_Length}, "Feet"},
               {{Role::LST, Equation}, "Weymouth"},
               {{Role::LST, Pipe_Size}, "2 STL SCH40"}},
              Flow};
  s.help = {"The gas flow through a tap drilled into a main, from the line pressure, the pressure drop across the "
            "tap, the flowing temperature and the tap's shape factor; any one of tap diameter, flow, pressure drop "
            "and shape factor is solved from the others. The screen also shows whether the flow is choked, the "
            "gas velocity in the tap bore against the velocity limit of the preferences, and the length of a "
            "chosen pipe that passes the same flow with the same pressure drop, with the shape factor as its "
            "efficiency.",
            {"Tap Calculation - Derived From American Gas Association, Report No 3, Orifice Metering of Natrual "
             "Gas, 3rd Ed, 1992."}};
  // Replaces the whole report member, so the solved sentences and the violation test have to be
  // set after this line or they would be lost.
  s.report = Tap_Report();
  s.report.solved_sentences = {
      {Diameter, "Tap Diameter"},
      {Flow, "Flow Rate"},
      {Pressure_Drop, "Pressure Drop"},
      {Shape_Factor, "Shape Factor / Flow Efficiency"}};
  // Reads the flag from the kept run. Run_Calculation sets it to 0 after a run that threw, so the
  // test does not hold then.
  s.report.violation.holds = [](const Calc_Print_Data& c) { return c.Last_Run<Tap_Run>().Violation_Ignored != 0; };
  return s;
}

}  // namespace

CalcTap::CalcTap() : Small_Pipe_Screen(Tap_Spec()) {}

void CalcTap::Set_Up() {
  using namespace tap;
  Add_Pipe_List_Buttons(this, Pipe_Frame, LST(Pipe_Size));
  if (QPushButton* clear = CMD(Clear_Command)) {
    // Takes away the connections made from this button to this screen. Without it one click would
    // run both the earlier handler and Clear_Tap.
    disconnect(clear, &QPushButton::clicked, this, nullptr);
    connect(clear, &QPushButton::clicked, this, Guarded([this] { Clear_Tap(); }));
  }
}

// Clear empties every input and starts both equivalent-pipe lists at their first entries,
// though the screen opens with none chosen.
void CalcTap::Clear_Tap() {
  using namespace tap;
  // Comes first, so that nothing it does to the two lists can override the entries chosen below.
  Clear_All();
  for (QComboBox* list : {LST(Equation), LST(Pipe_Size)})
    if (list && list->count() > 0) {
      // Setting the index would otherwise emit the list's change signals and run their handlers
      // halfway through the clearing. The blocker ends with each pass of the loop, so the list
      // signals normally again afterwards.
      const QSignalBlocker block(list);
      list->setCurrentIndex(0);
    }
  // Called once, after both lists have their final entries, since their own signals were held
  // back.
  Clear_Form();
}

// The code is that of the atmospheric-pressure method. The change refills the elevation's unit
// list, which is why Tap_Lines marks that unit line as late.
void CalcTap::Set_Patm(int code) {
  using namespace tap;
  Adapt_Elevation(code, Elevation, Line_Pressure);
}

// Either path ends with a run kept: the new one, or after a fault an adjusted copy of the one
// before.
void CalcTap::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  Tap_Run run;
  try {
    run = Run_Tap(Snapshot(report), Screen_Gas_Record, dialogue);
  } catch (...) {
    // A run a fault ended leaves the atmosphere and compressibility of the run before, and no
    // violation.
    Tap_Run kept = Last_Run_Of<Tap_Run>(*this);
    // If the previous run had ignored a violation, its flag would still satisfy the report's
    // violation test although it says nothing about the run that failed.
    kept.Violation_Ignored = 0;
    Keep_Run(kept);
    // Passes the same exception on to the caller. The two lines after the handler are skipped, so
    // no outcome is shown for a run that did not finish.
    throw;
  }
  // Kept before it is shown, so that anything reading the last run while the outcome is displayed
  // finds this one.
  Keep_Run(run);
  Show_Outcome(run, report);
}

QWidget* Create_CalcTap() { return Create_Screen<CalcTap>(); }

// Both values belong to the last kept run, not to what is now typed: an elevation edited since
// then has no effect here until the next calculation.
void CalcTap::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  atm_pressure = Last_Run_Of<Tap_Run>(*this).Atm_Pressure;
  compressibility = Last_Run_Of<Tap_Run>(*this).Compressibility;
}

}  // namespace kx
