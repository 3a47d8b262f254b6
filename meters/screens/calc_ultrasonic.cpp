// The ultrasonic meter screen: the meter bore, the line pressure, the flow and the gas velocity
// in the meter, one solved from the other three; a meter picked from the table offers its bore
// and its maximum rated velocity.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/base/combo_lists.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "app/shell/literature_refs.h"
#include "common/calc_file_io.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/rated_meters.h"
#include "meters/engine/ultrasonic_calc.h"
#include "meters/screens/rated_meter_screens.h"
#include "meters/screens/select_meter.h"
#include "pipe/screens/select_pipe.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

// The solve-for codes of the file and the fields they name.
constexpr int Field_Of_Code[] = {usm::Pressure, usm::Flow, usm::Velocity, usm::Diameter};

// The inverse of Field_Of_Code, found by a search through its four entries: Velocity gives 2 and
// Diameter gives 3. A field outside the table, or -1 for nothing chosen, gives -1. The bound of 4
// here and in Field_Of_Stored_Code has to grow with the table.
int Code_Of_Field(int dat) {
  for (int code = 0; code < 4; ++code)
    if (Field_Of_Code[code] == dat) return code;
  return -1;
}

// A stored code that names no field is none: Calculate then asks for an item.
int Field_Of_Stored_Code(int code) { return code >= 0 && code < 4 ? Field_Of_Code[code] : -1; }

// The values of every version.
std::vector<File_Line> Value_Lines() {
  using namespace usm;
  // Both file layouts begin with these seven lines, so a change here alters the reading of older
  // files as well. The inside diameter is absent because it sits in an editable list and is stored
  // as text further on.
  std::vector<File_Line> lines;
  for (int dat : {Pressure, Flow, Velocity, Elevation, Temperature, Z_Base, Z_Flowing})
    lines.push_back({.kind = File_Line::Kind::Value_Double, .role = Role::DAT, .index = dat, .read_single = true});
  return lines;
}

// The older file: two decimals bounds and this version's own decimals for the bore, the
// pressure, the flow and the velocity; no meter and no "Actual" line (the box is cleared), the
// bore as it was typed, the method's code (an unknown one the first entry) and solve-for codes
// 0 to 2.
Calc_File_Layout UltraSonic_KX50() {
  using namespace usm;
  using K = File_Line::Kind;
  // Only the value lines are shared with the present layout. Everything after them is spelled out
  // again, so the present layout can change without disturbing how these files are read.
  Calc_File_Layout l{"KX50_ULTRA", 30, 100, Value_Lines()};
  l.decimals_set = {{Diameter, 3}, {Pressure, 2}, {Flow, 3}, {Velocity, 2}};
  for (int u : {Diameter, Pressure, Flow, Velocity, Elevation, Temperature})
    l.lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = u, .first_when_missing = true,
                       .keep_when_empty = u == Elevation, .late = u == Elevation});
  l.lines.push_back({.kind = K::Whole_Line, .role = Role::DAT_LST, .index = Diameter, .trim = File_Line::Trim::Null});
  l.lines.push_back({.kind = K::List_Code, .role = Role::LST, .index = Method, .no_code = -1});
  // Code 3, the inside diameter, is turned away here although the present table holds it: in this
  // layout only 0 to 2 name a field, and 3 gives -1, the same as no choice.
  l.lines.push_back({.kind = K::Solve_For, .off_when_none = true, .number_of = [](int code) {
                       return code >= 0 && code < 3 ? Field_Of_Code[code] : -1;
                     }});
  l.gas_record = true;
  // These settings have no line in this layout that could supply them, so they are filled in here.
  // Otherwise the Actual box would keep whatever state it had before the file was opened.
  l.fill_in = [](const Calc_Snapshot& shown, Calc_Snapshot& fill) {
    Entry_When_None(shown, fill, Role::LST, Method);
    fill.controls[{Role::CK, Actual}].checked = false;
  };
  return l;
}

// Declares the screen for Volume_Screen. The meter and the inside diameter are lists addressed by
// DAT_LST, the other quantities are plain boxes addressed by DAT, and the file lines and the
// sample have to use the matching role.
Screen_Spec UltraSonic_Spec() {
  using namespace usm;
  Screen_Spec s = Catalogue_Spec("CalcUltraSonic");  // 104, "usm", "KX51_ULTRA", "KX50_ULTRA"
  s.input_decimals_max = 30;
  s.result_decimals_max = 100;
  s.one_decimals_bound = true;
  s.frames = {{Meter_Frame, "Meter Data..."}, {Method_Frame, "Calculation Method..."}};
  // The four fields with .calc are the possible unknowns. The meter is marked as not a number,
  // since its text is a name to look up. The two compressibility boxes appear only when the
  // record's method is ZF_Entered.
  s.fields = {
      {.dat = Meter, .caption = "Meter Size/Type:", .lbl = Meter_Label, .frame = Meter_Frame, .number = false,
       .code_list = "METER_U",
       .buttons = {{Meter_Button, "?", "Click To Display Meter Selection Screen"},
                   {Meter_Data_Button, "i", "Click To Display Meter Data"}}},
      {.dat = Diameter, .caption = "Inside Diameter:", .calc = Diameter, .unit_list = "DUS", .unit = "Inches",
       .frame = Meter_Frame, .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker, .code_list = "PIPE",
       .buttons = {{Pipe_Button, "?", "Click To Display Pipe Selection Screen"},
                   {Pipe_Data_Button, "i", "Click To Display Pipe Data"}}},
      {.dat = Pressure, .caption = "Pressure:", .calc = Pressure, .unit_list = "PUS+PUS_ABS", .unit = "Psi",
       .frame = Meter_Frame},
      {.dat = Flow, .caption = "Flow Rate:", .calc = Flow, .unit_list = "QUS", .unit = "Cfh", .frame = Meter_Frame},
      {.dat = Velocity, .caption = "Velocity:", .calc = Velocity, .unit_list = "VELUS", .unit = "Ft/sec",
       .frame = Meter_Frame},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "ZUS", .unit = "Feet",
       .frame = Meter_Frame},
      {.dat = Temperature, .caption = "Flowing Temp:", .lbl = Temperature_Label, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = Meter_Frame, .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = Z_Base, .caption = "Compressibility Factor (Base):", .lbl = Z_Base, .frame = Meter_Frame},
      {.dat = Z_Flowing, .caption = "Compressibility Factor (Flowing):", .lbl = Z_Flowing, .frame = Meter_Frame},
  };
  s.checks = {{.index = Actual, .caption = "Actual", .frame = Meter_Frame, .kept_by_clear = true}};
  s.lists = {{.index = Method, .entries = {{"Generic Ultrasonic Meter Flow", 0}}, .frame = Method_Frame,
              .tooltip = "Select A Calculation Method From The List"}};
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {9, Command::Help}};
  // Ties each of the two lists to its own pair of buttons, one to select and one to show data.
  // Meter_UltraSonic is the same meter kind that Meter_Row looks up, so the picker and the lookup
  // have to stay in agreement.
  s.device_picks = {Meter_Code_Pick(Meter, Meter_UltraSonic, Meter_Button, Meter_Data_Button),
                    Pipe_Code_Pick(Diameter, Pipe_Button, Pipe_Data_Button)};
  s.solve_for = {Pressure, Flow, Velocity, Diameter};
  s.default_solve_for = Flow;
  // After the values: the six units (the elevation row's waits until the record's method has
  // refilled its list), the meter, the inside diameter, the method's code, the "Actual" box and
  // the solve-for code.
  using K = File_Line::Kind;
  s.file_lines = Value_Lines();
  // The elevation unit is treated apart from the other five: it is read late, and an empty line
  // leaves the present unit in place.
  for (int u : {Diameter, Pressure, Flow, Velocity, Elevation, Temperature})
    s.file_lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = u, .first_when_missing = true,
                            .keep_when_empty = u == Elevation, .late = u == Elevation});
  for (int l : {Meter, Diameter})
    s.file_lines.push_back({.kind = K::List_Text, .role = Role::DAT_LST, .index = l, .first_when_missing = true});
  s.file_lines.push_back({.kind = K::List_Code, .role = Role::LST, .index = Method, .no_code = -1});
  s.file_lines.push_back({K::Check, Role::CK, Actual});
  // Saving goes through Code_Of_Field and reading through Field_Of_Stored_Code, which undo each
  // other: Diameter is stored as 3 and 3 is read back as Diameter. The stored number is a position
  // in Field_Of_Code, so the order of that table must not change.
  s.file_lines.push_back(
      {.kind = K::Solve_For, .off_when_none = true, .stored_of = Code_Of_Field, .number_of = Field_Of_Stored_Code});
  s.gas_record = true;
  s.older_layouts = {UltraSonic_KX50()};
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  s.report = UltraSonic_Report();
  // Flow is the unknown and has only a unit. The formula in the help text, taken with both
  // compressibilities at 1, a base of 14.73 absolute and 60 Fahrenheit, and a line pressure of
  // 514.73 absolute, gives about 4.37 million Cfh. With Actual ticked the same velocity means
  // about 125,000 Cfh at flowing conditions.
  s.sample = {"Ultrasonic Meter Capacity",
              {{{Role::LST, Method}, "Generic Ultrasonic Meter Flow"},
               {{Role::DAT_LST, Meter}, "EXAMPLE USM 8"},
               {{Role::UNIT_LST, Diameter}, "Inches"},
               {{Role::DAT_LST, Diameter}, "7.981"},
               {{Role::UNIT_LST, Pressure}, "Psi"},
               {{Role::DAT, Pressure}, "500.000"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::UNIT_LST, Velocity}, "Ft/sec"},
               {{Role::DAT, Velocity}, "100.000"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::DAT, Elevation}, "0.000"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60.000"}},
              Flow};
  s.help = {"The inside diameter of an ultrasonic meter, the line pressure, the flow rate and the gas velocity in "
            "the meter, one solved from the other three at the flowing temperature and compressibility: "
            "V = 0.05092958 Q Pb T Zf / (P D^2 Tb Zb). The flow a meter passes at its maximum rated velocity is "
            "its capacity. With Actual ticked the flow rate is taken at flowing conditions.",
            {"American Gas Association, GEOP Series, Measurement, Book M-1, 1993."}};
  return s;
}

}  // namespace

CalcUltraSonic::CalcUltraSonic() : Volume_Screen(UltraSonic_Spec()) {}

// Only the compressibility boxes need setting here. The elevation row is set in Set_Patm, where
// the code of the atmospheric pressure method is given.
void CalcUltraSonic::Set_Up() {
  Set_ZF(Screen_Gas_Record.ZF_Method);
}

int CalcUltraSonic::Meter_Row() const {
  using namespace usm;
  // The lookup is given both the text shown and the data of the list, together with the meter
  // kind. Callers take a result of zero or less to mean that no listed meter is chosen.
  return Meter_Row_Of(DAT_LST(Meter)->currentText().toStdString(), Get_List_Data(DAT_LST(Meter)), Meter_UltraSonic);
}

// A meter offers its listed bore and its maximum rated velocity for the quantities not solved
// for, each in the unit its list shows.
void CalcUltraSonic::Offer_Diameter() {
  using namespace usm;
  const int row = Meter_Row();
  // These tests come before the question, so the user is not asked when there is no meter to take
  // a bore from or when the bore is the unknown and will be calculated anyway.
  if (row <= 0 || Solve_For_Index == Diameter) return;
  if (Msg().Yes_No("Reset Inside Diameter To Listed Value...", Title_Message, Msg_Icon::Question) != Msg_Answer::Yes)
    return;
  const Meter_Record& m = Meter_Table()[static_cast<std::size_t>(row)];
  // Multiplying by the factor of the listed unit and dividing by that of the shown unit converts
  // the bore, and the common reference unit drops out. A bore listed as 7.981 inches and shown in
  // feet becomes 7.981 / 12, about 0.665.
  const double d = static_cast<double>(m.inside_dia) * Get_Unit_Factor("DUS", m.ds_units.Value()) /
                   Get_Unit_Factor("DUS", UNIT_LST(Diameter)->currentText().toStdString());
  // The text is set directly, so the bore need not be one of the entries in the pipe list.
  DAT_LST(Diameter)->setEditText(QString::fromStdString(General_Number_Text(d)));
}

// Works as Offer_Diameter does but asks its own question, so the bore can be accepted and the
// velocity refused. If the rated velocity is accepted and the flow is then solved, the result is
// the capacity of the meter.
void CalcUltraSonic::Offer_Velocity() {
  using namespace usm;
  const int row = Meter_Row();
  if (row <= 0 || Solve_For_Index == Velocity) return;
  if (Msg().Yes_No("Reset Velocity To Rated Value...", Title_Message, Msg_Icon::Question) != Msg_Answer::Yes) return;
  const Meter_Record& m = Meter_Table()[static_cast<std::size_t>(row)];
  const double v = static_cast<double>(m.max_velocity) * Get_Unit_Factor("VELUS", m.v_units.Value()) /
                   Get_Unit_Factor("VELUS", UNIT_LST(Velocity)->currentText().toStdString());
  DAT(Velocity)->setText(QString::fromStdString(General_Number_Text(v)));
}

void CalcUltraSonic::Code_Picked(int dat) {
  using namespace usm;
  // A pipe picked for the diameter also arrives here and is passed over, as it has no rated values
  // to offer. During loading nothing is offered, or the questions would interrupt the reading and
  // an answer could replace the bore or velocity stored in the file.
  if (dat != Meter || Is_Loading) return;
  // When the flow or the pressure is the unknown both questions follow one another. When the bore
  // or the velocity is, the offer for that quantity drops out by itself.
  Offer_Diameter();
  Offer_Velocity();
}

// A new unit brings the offer of the listed value again, now converted to that unit. This method
// does not convert a number that was typed. Changes to the other units offer nothing, because the
// meter table supplies only the bore and the velocity.
void CalcUltraSonic::Unit_Picked(int index) {
  using namespace usm;
  if (Is_Loading) return;
  if (index == Diameter) Offer_Diameter();
  if (index == Velocity) Offer_Velocity();
}

// The elevation row follows the code passed in, while the compressibility boxes follow the record,
// which may have changed at the same time.
void CalcUltraSonic::Set_Patm(int code) {
  using namespace usm;
  Set_Elevation_Row(code, Elevation, Elevation, Pressure);
  Set_ZF(Screen_Gas_Record.ZF_Method);
}

void CalcUltraSonic::Set_ZF(int code) {
  using namespace usm;
  // Only visibility changes, so entered factors are still in their boxes when the method goes back
  // to ZF_Entered.
  for (int i : {Z_Base, Z_Flowing}) {
    LBL(i)->setVisible(code == ZF_Entered);
    DAT(i)->setVisible(code == ZF_Entered);
  }
}

void CalcUltraSonic::File_Read() {
  // The bore's decimals are its own, whatever the file holds.
  if (Field_Decimals.size() > 0) Field_Decimals[0] = 3;
}

void CalcUltraSonic::Run_Calculation(bool report) {
  // The dialogue carries messages from the engine to the user while the calculation runs.
  Messenger_Dialogue dialogue;
  const Rated_Meter_Run run = Run_UltraSonic(Snapshot(report), Screen_Gas_Record, dialogue);
  // Keeping the run has to come before showing it, since Gas_Block_Values takes its figures from
  // the last kept run and would otherwise return those of the one before.
  Keep_Run(run);
  Show_Outcome(run, report);
}

void CalcUltraSonic::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  // Both figures come from one copy of the run, so the pressure and the compressibility printed
  // together belong to the same calculation. The type has to match the one that Run_Calculation
  // keeps.
  const Rated_Meter_Run run = Last_Run<Rated_Meter_Run>(*this);
  atm_pressure = run.Atm_Pressure;
  compressibility = run.Zf;
}

QWidget* Create_CalcUltraSonic() { return Create_Screen<CalcUltraSonic>(); }

}  // namespace kx
