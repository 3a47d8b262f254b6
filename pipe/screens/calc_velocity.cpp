/*
 * Solves the relation between pipe size, flow rate, pressure and gas velocity for one of the four,
 * on a screen declared by a spec. The method list decides what the size number means, a diameter
 * or a flow area, and a change of method rebuilds the size list and its units before anything is
 * recalculated. Run_Calculation passes a snapshot and the gas record to Run_Velocity and keeps the
 * result, which the gas block and the report read later. The entry boxes for compressibility
 * appear only while the gas record's method is the entered one.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/base/combo_lists.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_layout.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/velocity_calc.h"
#include "pipe/screens/select_pipe.h"
#include "pipe/screens/small_pipe_screens.h"

namespace kx {

namespace {

// After the values: the six units, the size text, the method text and the solve-for mode.
// The size and elevation units wait for the method and the atmospheric-pressure method to
// refill their lists.
std::vector<File_Line> Velocity_Lines(bool entered_z) {
  using namespace vel;
  // Flow is stored as a double and the other values as singles. The order is fixed by the files:
  // with the two compressibilities the layout has 15 lines, without them 13, and all other lines
  // keep their sequence.
  std::vector<File_Line> lines = {{File_Line::Kind::Value_Double, Role::DAT, Flow}};
  for (int dat : {Pressure, Elevation, Temperature, Velocity})
    lines.push_back({File_Line::Kind::Value_Single, Role::DAT, dat});
  if (entered_z)
    for (int dat : {Z_Base, Z_Flowing}) lines.push_back({File_Line::Kind::Value_Single, Role::DAT, dat});
  for (int u : {Size, Flow, Pressure, Elevation, Temperature, Velocity})
    lines.push_back(Saved_Text_Line(Role::UNIT_LST, u, u == Size || u == Elevation));
  lines.push_back(Saved_Text_Line(Role::DAT_LST, Size));
  lines.push_back(Saved_Text_Line(Role::LST, Method));
  lines.push_back(Solve_For_Line());
  return lines;
}

Screen_Spec Velocity_Spec() {
  using namespace vel;
  Screen_Spec s = Catalogue_Spec("CalcVelocity");
  s.input_decimals_max = 9;
  s.result_decimals_max = 101;
  s.frames = {{Method_Frame, "Calculation Method..."}, {Data_Frame, "Flow Data..."}, {Results_Frame, "Calculated Values..."}};
  // Apply_Method relies on these codes: 1 means a diameter, 2 an area, and any other code is
  // ignored.
  s.lists = {{.index = Method,
              .entries = {{"Diameter Based", 1}, {"Area Based", 2}},
              .default_entry = 1,
              .frame = Method_Frame,
              .tooltip = "Select A Calculation Method From The List",
              .kept_by_clear = true}};
  // The size starts out as a diameter in DUS units. Apply_Method changes its caption, its list,
  // its buttons and its unit class when the area method is chosen.
  s.fields = {
      {.dat = Size,
       .caption = "Diameter:",
       .calc = Size,
       .unit_list = "DUS",
       .unit = "Inches",
       .frame = Data_Frame,
       .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker,
       .code_list = "PIPE",
       .buttons = {{Pipe_Button, "?", "Click To Display Pipe Selection Screen"},
                   {Pipe_Data_Button, "i", "Click To Display Pipe Data"}},
       .refusal = "Unacceptable Diameter/Area Value..."},
      {.dat = Flow, .caption = "Flow Rate:", .calc = Flow, .unit_list = "QUS", .unit = "Cfh", .frame = Data_Frame,
       .refusal = "Unacceptable Flow Value..."},
      {.dat = Pressure, .caption = "Pressure:", .calc = Pressure, .unit_list = "PUS+PUS_ABS", .sorted_units = true,
       .unit = "Psi", .frame = Data_Frame},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "LUS", .unit = "Feet",
       .frame = Data_Frame, .kind = Value_Kind::Elevation},
      {.dat = Temperature, .caption = "Flowing Temp:", .lbl = Temperature, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = Data_Frame, .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = Velocity, .caption = "Velocity:", .calc = Velocity, .unit_list = "VELUS", .unit = "Ft/sec",
       .frame = Data_Frame},
      // Entered compressibilities belong to the gas, not to the case: Clear keeps them.
      {.dat = Z_Base, .caption = "Compressibility Factor (Base):", .lbl = Z_Base, .frame = Data_Frame,
       .kept_by_clear = true},
      {.dat = Z_Flowing, .caption = "Compressibility Factor (Flowing):", .lbl = Z_Flowing, .frame = Data_Frame,
       .kept_by_clear = true},
      {.dat = Sonic_Velocity, .caption = "Sonic Velocity:", .lbl = Sonic_Velocity, .frame = Results_Frame},
      {.dat = Flow_Mode, .caption = "Flow Mode:", .lbl = Flow_Mode_Label, .frame = Results_Frame, .whole_text = true},
  };
  // The numbers identify the buttons and need not run on without a gap: Clear is 8 and Help is 10.
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {10, Command::Help}};
  s.device_picks = {Pipe_Code_Pick(Size, Pipe_Button, Pipe_Data_Button)};
  s.solve_for = {Size, Flow, Pressure, Velocity};
  // The screen opens solving for the size, while the sample below switches to Velocity.
  s.default_solve_for = Size;
  s.file_lines = Velocity_Lines(true);
  s.revision_line = false;
  s.gas_record = true;
  // The same layout without the entered compressibilities.
  Calc_File_Layout kx50{"KX50_VEL", s.input_decimals_max, s.result_decimals_max, Velocity_Lines(false), false};
  kx50.gas_record = true;
  s.older_layouts = {kx50};
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  std::vector<Share_Link> links = Flow_Data_Links();
  // The velocity is shared under the name Maximum_Velocity, which differs from the field's own
  // caption. The two links are appended before the list is moved into Share_Links; after that
  // move, links must not be relied on.
  links.push_back(Share_Value("Maximum_Velocity", {Role::DAT, Velocity}));
  links.push_back(Share_Value("Velocity_Units", {Role::UNIT_LST, Velocity}));
  s.share = Share_Links("CalcVelocity", std::move(links));
  // The method comes first because applying it rebuilds the size list and its units; the unit and
  // the size then land in the lists for a diameter. As a rough check, with atmosphere and base
  // pressure both 14.7 psia, a base of 60 F and equal compressibilities, the help's formula gives
  // 0.05092958 x 100000 x 14.7 / (74.7 x 4.026^2), about 62 ft/sec.
  s.sample = {"Velocity In A 4 Inch Line",
              {{{Role::LST, Method}, "Diameter Based"},
               {{Role::UNIT_LST, Size}, "Inches"},
               {{Role::DAT_LST, Size}, "4.026"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::DAT, Flow}, "100000"},
               {{Role::UNIT_LST, Pressure}, "Psi"},
               {{Role::DAT, Pressure}, "60"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::UNIT_LST, Velocity}, "Ft/sec"}},
              Velocity};
  s.help = {"The mean gas velocity in a pipe related to the standard flow rate, the inside diameter (or "
            "flow area), the static pressure and the flowing temperature; any one of diameter, flow rate, "
            "pressure and velocity is solved from the others. Every calculation also gives the sonic "
            "velocity and the flow mode, and a solved velocity above the normal velocity limit of the "
            "preferences shows in red.",
            {"Velocity Calculation - V = 0.05092958 Q Pb T Zf / (P D^2 Tb Zb); Gas Processors Suppliers "
             "Association, Engineering Data Book, 1998."}};
  // Assigns the report as a whole, so the sentences and the violation test below have to follow
  // it.
  s.report = Velocity_Report();
  s.report.solved_sentences = {
      {Size, "Flow Diameter"}, {Flow, "Flow Rate"}, {Pressure, "Static Pressure"}, {Velocity, "Flow Velocity"}};
  s.report.violation.holds = [](const Calc_Print_Data& c) {
    return c.Last_Run<Velocity_Run>().Violation_Ignored != 0;
  };
  return s;
}

}  // namespace

CalcVelocity::CalcVelocity() : Small_Pipe_Screen(Velocity_Spec()) {}

// Brings the controls into line with the default method once, at the start. It calls Apply_Method
// and not Switch_Method, so building the screen does not set off a calculation.
void CalcVelocity::Build_Own() {
  Set_ZF(0);  // the entered compressibilities show only for their method
  Take_Method_List([this] { Switch_Method(); });
  Apply_Method();
}

// Swaps the size field between diameter and area while keeping what the user had typed. The text
// and the unit are saved, the lists are refilled for the method, and both are then put back.
void CalcVelocity::Apply_Method() {
  using namespace vel;
  const int method = Get_List_Data(LST(Method));
  // With no usable entry chosen, the size field stays as it is.
  if (method != 1 && method != 2) return;
  QComboBox* size = DAT_LST(Size);
  // Both texts must be read before the lists are rebuilt, since clear() would take the typed size
  // with it.
  const std::string text = size->currentText().toStdString();
  const std::string unit = UNIT_LST(Size)->currentText().toStdString();
  const bool diameter = method == 1;
  CALC(Size)->setText(diameter ? QStringLiteral("Diameter") : QStringLiteral("Area"));
  CMD(Pipe_Button)->setVisible(diameter);
  CMD(Pipe_Data_Button)->setVisible(diameter);
  {
    // Keeps the clearing and refilling from running the size's change handlers on a half-built
    // list. The inner scope ends the block before Solve_For_Click, which therefore works with
    // signals on.
    const QSignalBlocker block(size);
    size->clear();
    if (diameter) {
      Fill_Equip_List(size, "PIPE", true);
      // Drops any entry the filling may have selected, so that only the saved text decides what is
      // shown.
      size->setCurrentIndex(-1);
      Select_List_Text(size, text);
    } else {
      // An area has no pipe list, so just the text goes back. The number is not converted: 4.026
      // typed as inches stands as 4.026 in the area's unit.
      size->setEditText(QString::fromStdString(text));
    }
  }
  // Applies the current solve-for choice again to the rebuilt size field. A negative index means
  // that no choice has been made yet.
  if (Solve_For_Index >= 0) Solve_For_Click(Solve_For_Index);
  QComboBox* units = UNIT_LST(Size);
  // Lasts to the end of the method and so covers both the refilling and the selection of the saved
  // unit.
  const QSignalBlocker block(units);
  Fill_Unit_List(units, diameter ? "DUS" : "AUS", true);
  Select_Saved(units, unit);
}

// The lists and units switch first, so that the recalculation reads the size in the unit
// class of the method now chosen.
void CalcVelocity::Switch_Method() {
  Apply_Method();
  CK_Calc();
}

void CalcVelocity::Set_Patm(int code) {
  // The argument is the code of the atmospheric-pressure method. The compressibility method is a
  // different code and is taken from the gas record, which must already hold the new one when this
  // is called.
  Adapt_Elevation(code);
  // A current file, like the base conditions, brings its compressibility method along.
  Set_ZF(Screen_Gas_Record.ZF_Method);
}

// Only shows or hides the two fields. Their texts are left alone, so values entered earlier are
// there again when the entered method returns.
void CalcVelocity::Set_ZF(int code) {
  using namespace vel;
  for (int i : {Z_Base, Z_Flowing}) {
    LBL(i)->setVisible(code == ZF_Entered);
    DAT(i)->setVisible(code == ZF_Entered);
  }
}

// If Run_Velocity throws, neither step after it is reached, and the kept run stays the one before.
void CalcVelocity::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Velocity_Run run = Run_Velocity(Snapshot(report), Screen_Gas_Record, dialogue);
  Keep_Run(run);
  Show_Outcome(run, report);
}

QWidget* Create_CalcVelocity() { return Create_Screen<CalcVelocity>(); }

// Of the run's two compressibilities, the gas block gets the flowing one, not the base one.
void CalcVelocity::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  atm_pressure = Last_Run_Of<Velocity_Run>(*this).Atm_Pressure;
  compressibility = Last_Run_Of<Velocity_Run>(*this).Flowing_Compressibility;
}

}  // namespace kx
