/*
 * Declares a gas orifice meter run as data and adds the behaviour the data does not express,
 * chiefly which controls a calculation method uses. Orifice_Spec gathers the fields, file lines,
 * share links, sample and report, and the constructor hands them to DP_Meter_Screen. Set_Up wires
 * the method list through Build_Own, then sets the tap defaults and the Clear button. A change of
 * method goes through Apply_Method, and the enabled state it leaves on the controls also decides
 * which rows the report prints. Run_Calculation passes a snapshot to the engine and keeps the
 * result, which Gas_Block_Values and the report's violation test read back.
 */
#include "meters/screens/calc_orifice.h"
#include "meters/screens/calc_orifice_report.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/base/combo_lists.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/number_entry.h"
#include "gas/engine/base_cond.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/meter_ranges.h"
#include "meters/engine/orifice_calc.h"
#include "pipe/screens/select_pipe.h"

namespace kx {

namespace {

// The first layout: the counts of seven values and the orifice velocity each an item (the
// tube temperature takes the orifice's), seven values, the tube size as its whole line, the
// compressibility method by its name in the unit lists, one temperature unit for both
// reference temperatures, no tube temperature or expansion factors, no static tap and the
// title and notes alone. What it lacks takes the values of a common steel run.
Calc_File_Layout Orifice_KX40() {
  using namespace orf;
  using K = File_Line::Kind;
  // The lines pushed below stand in the order of the items in the file, so moving one of these
  // statements changes which item is taken for which control.
  Calc_File_Layout l{"KX40_ORF", -1, 99, {}, false};
  l.decimals_bounds = false;
  // The file has no decimal counts for these three, so they are fixed here. The expansion factors
  // need eight places: 0.00000925 cut to six would become 0.000009 and lose almost three percent
  // of its value.
  l.decimals_set = {{Orifice_Expansion, 8}, {Tube_Expansion, 8}, {Tube_Velocity, 1}};
  // The -1 is no field index but still adds a line of its own, which makes the orifice velocity's
  // count the ninth item. Dropping it would move that count up one place.
  for (int entry :
       {Orifice_Size, Differential, Flow, Pressure, Elevation, Temperature, Orifice_Ref_Temp, -1, Orifice_Velocity})
    l.lines.push_back(
        {.kind = K::Decimals_Count, .decimals = entry,
         .decimals_also = entry == Orifice_Ref_Temp ? std::vector<int>{Tube_Ref_Temp} : std::vector<int>{}});
  // Counts through the indices, so the values from Orifice_Size to Orifice_Ref_Temp must stay
  // consecutive and in file order. A new index placed between them would add a line here and shift
  // the lines after it.
  for (int dat = Orifice_Size; dat <= Orifice_Ref_Temp; ++dat) l.lines.push_back({K::Value_Single, Role::DAT, dat});
  l.lines.push_back({K::Whole_Line, Role::DAT_LST, Tube});
  l.lines.push_back({K::List_Text, Role::UNIT_LST, Tube});
  l.lines.push_back({.kind = K::ZF_Method, .code_of_name = Get_ZF_Method_Code});
  // Temperature is the last of these units and the one reference temperatures fall back on, since
  // no line is pushed for the unit of Orifice_Ref_Temp. The fill-in below copies it across.
  for (int u : {Differential, Flow, Pressure, Elevation, Temperature})
    l.lines.push_back({K::List_Text, Role::UNIT_LST, u});
  l.lines.push_back({K::List_Text, Role::LST, Method});
  l.lines.push_back({K::List_Text, Role::UNIT_LST, Tube_Velocity});
  l.lines.push_back({.kind = K::Solve_For});
  // One item covers the three differential taps, counted from Orifice_Flange_Taps. The static tap
  // has no line in this layout and is chosen in the fill-in.
  l.lines.push_back({.kind = K::Option_Index, .role = Role::OPT, .index = Orifice_Flange_Taps, .option_count = 3});
  l.title_only = true;
  l.keeps_other_notes = true;
  // Supplies the controls this layout has no line for, reading from `shown` and writing to `fill`.
  // With an orifice reference temperature of 68 and a flowing temperature in Fahrenheit, the
  // tube's reference temperature becomes 68 and the reference unit Fahrenheit.
  l.fill_in = [](const Calc_Snapshot& shown, Calc_Snapshot& fill) {
    fill.controls[{Role::DAT, Tube_Ref_Temp}].text = shown.Text(Role::DAT, Orifice_Ref_Temp);
    fill.controls[{Role::UNIT_LST, Orifice_Ref_Temp}].text = shown.Text(Role::UNIT_LST, Temperature);
    fill.controls[{Role::OPT, Orifice_Static_Upstream}].checked = true;
    fill.controls[{Role::DAT, Orifice_Expansion}].text = "0.00000925";
    fill.controls[{Role::DAT, Tube_Expansion}].text = "0.00000620";
    // The two factors above are numbers per degree Fahrenheit, so this unit has to be set with
    // them. It serves the tube's factor too, which has no unit list of its own.
    fill.controls[{Role::UNIT_LST, Orifice_Expansion}].text = "In/In-F";
  };
  return l;
}

// Completes the catalogue entry of this screen. The orf indices used here are the link between the
// parts: Apply_Method, the file lines, the share links and the report find a control by the same
// index, so renumbering one affects them together.
Screen_Spec Orifice_Spec() {
  using namespace orf;
  Screen_Spec s = Catalogue_Spec("CalcOrifice");  // 4, "Orifice Meter Values...", "orf", KX51 / KX40
  s.input_decimals_max = 12;
  s.result_decimals_max = 103;
  s.frames = {{Method_Frame, "Calculation Method..."}, {Run_Frame, "Meter Run Data..."},
              {Results_Frame, "Calculated Values..."}};
  // The number beside each name is the code that Apply_Method gets from Get_List_Data and that the
  // report turns into a reference. The full name is what the older layout and the sample use to
  // pick an entry, so rewording one breaks that match.
  s.lists = {{.index = Method,
              .entries = {{"American Gas Association Report No 3 1985", Orifice_AGA3_1985},
                          {"American Gas Association Report No 3 1992", Orifice_AGA3_1992},
                          {"International Standard Organization 5167", Orifice_ISO_5167}},
              .frame = Method_Frame,
              .tooltip = "Select A Calculation Method From The List"}};
  // The differential taps OPT(0) to OPT(2) and the static tap OPT(3), OPT(4): their indices are
  // the tap location codes.
  s.options = {{.index = Orifice_Flange_Taps, .caption = "Flange", .frame = Run_Frame},
               {.index = Orifice_Pipe_Taps, .caption = "Pipe", .frame = Run_Frame},
               {.index = Orifice_Corner_Taps, .caption = "Corner", .frame = Run_Frame},
               {.index = Orifice_Static_Upstream, .caption = "Upstream", .frame = Run_Frame, .group = 1},
               {.index = Orifice_Static_Downstream, .caption = "Downstream", .frame = Run_Frame, .group = 1}};
  // These two captions also act as switches. Apply_Method enables or disables the static tap's
  // caption with its options, and the report prints a tap location while the caption of that group
  // is enabled.
  s.option_captions = {{.frame = Run_Frame, .caption = "Differential Tap Location:", .lbl = Taps_Caption},
                       {.frame = Run_Frame, .caption = "Location:", .lbl = Static_Tap_Caption, .group = 1}};
  // A field with units_of has no unit list and follows another field's: the orifice size follows
  // the tube, the tube's reference temperature and expansion factor follow the orifice's, and the
  // orifice velocity follows the tube velocity. Files and share links therefore carry one unit for
  // such a pair. The three fields with a calc entry are the ones that can be solved for.
  s.fields = {
      {.dat = Tube, .caption = "Tube Size:", .lbl = Tube, .unit_list = "DUS", .unit = "Inches", .frame = Run_Frame,
       .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker, .code_list = "PIPE",
       .buttons = {{Pipe_Button, "?", "Click To Display Pipe Selection Screen"},
                   {Pipe_Data_Button, "i", "Click To Display Pipe Data"}},
       .refusal = "Unacceptable Run Size Value..."},
      {.dat = Orifice_Size, .caption = "Orifice Size:", .calc = Orifice_Size, .units_of = Tube, .frame = Run_Frame},
      {.dat = Flow, .caption = "Flow Rate:", .calc = Flow, .unit_list = "QUS", .unit = "Cfh", .frame = Run_Frame},
      {.dat = Differential, .caption = "Differential:", .calc = Differential, .unit_list = "PUS", .unit = "Inches H2O",
       .frame = Run_Frame, .kind = Value_Kind::Not_Negative},
      {.dat = Orifice_Ref_Temp, .caption = "Orifice Dimensional Reference Temperature:", .lbl = Orifice_Ref_Temp,
       .unit_list = "TUS", .unit = "Fahrenheit", .frame = Run_Frame,
       .refusal = "Unacceptable Orifice Reference Temperature Value..."},
      {.dat = Orifice_Expansion, .caption = "Expansion Factor:", .lbl = Orifice_Expansion, .unit_list = "XUS",
       .unit = "In/in-F", .frame = Run_Frame,
       .buttons = {{Orifice_Expansion_Button, "?", "Click To Display Thermal Expansion Coefficients"}},
       .refusal = "Unacceptable Orifice Expansion Factor..."},
      {.dat = Tube_Ref_Temp, .caption = "Tube Dimensional Reference Temperature:", .lbl = Tube_Ref_Temp,
       .units_of = Orifice_Ref_Temp, .frame = Run_Frame, .refusal = "Unacceptable Tube Reference Temperature Value..."},
      {.dat = Tube_Expansion, .caption = "Expansion Factor:", .lbl = Tube_Expansion, .units_of = Orifice_Expansion,
       .frame = Run_Frame, .buttons = {{Tube_Expansion_Button, "?", "Click To Display Thermal Expansion Coefficients"}},
       .refusal = "Unacceptable Tube Expansion Factor..."},
      {.dat = Pressure, .caption = "Static Pressure:", .lbl = Pressure, .unit_list = "PUS+PUS_ABS", .unit = "Psi",
       .frame = Run_Frame},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "LUS", .unit = "Feet",
       .frame = Run_Frame, .kind = Value_Kind::Elevation},
      {.dat = Temperature, .caption = "Flowing Temp:", .lbl = Temperature, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = Run_Frame, .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = Z_Base, .caption = "Compressibility Factor (Base):", .lbl = Z_Base, .frame = Run_Frame},
      {.dat = Z_Flowing, .caption = "Compressibility Factor (Flowing):", .lbl = Z_Flowing, .frame = Run_Frame},
      {.dat = Tube_Velocity, .caption = "Meter Tube/Pipe Velocity:", .lbl = Tube_Velocity_Label, .unit_list = "VELUS",
       .unit = "Ft/sec", .frame = Results_Frame},
      {.dat = Orifice_Velocity, .caption = "Orifice Velocity:", .lbl = Orifice_Velocity_Label,
       .units_of = Tube_Velocity, .frame = Results_Frame},
      {.dat = Detail, .caption = "Other Values...", .lbl = Detail_Label, .frame = Results_Frame},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {9, Command::Help}};
  s.device_picks = {Pipe_Code_Pick(Tube, Pipe_Button, Pipe_Data_Button)};
  // The same three codes key the solved sentences of the report below, and the sample ends with
  // one of them. A further choice needs its sentence there as well.
  s.solve_for = {Orifice_Solve_Size, Orifice_Solve_Differential, Orifice_Solve_Flow};
  s.default_solve_for = Orifice_Solve_Size;
  // Writes one line for each index from Orifice_Size to Z_Flowing, so the numbering of the fields
  // is also the order of the file. Inserting or reordering an index in this range changes the file
  // format, and files saved earlier would be read into the wrong fields.
  for (int dat = Orifice_Size; dat <= Z_Flowing; ++dat)
    s.file_lines.push_back({.kind = File_Line::Kind::Value_Double, .role = Role::DAT, .index = dat, .read_single = true});
  // Then the meter's lines and the two tap choices.
  // The unit lists written after the values; UNIT_LST(Elevation) is the elevation row's.
  const std::vector<int> unit_lists = {
      Tube, Differential, Flow, Pressure, Elevation, Temperature, Orifice_Ref_Temp, Orifice_Expansion};
  // These lines follow the values and come before the tap choices. The order inside unit_lists
  // matters in the same way, because a unit is recognised by its position.
  for (const File_Line& l : DP_Meter_Lines(unit_lists, Elevation)) s.file_lines.push_back(l);
  // The differential and static taps are separate radio groups, so each has its own item. The
  // option_count tells how many consecutive options, starting at the given index, belong to the
  // group: three here and two for the static tap.
  s.file_lines.push_back({.kind = File_Line::Kind::Option_Index, .role = Role::OPT, .index = Orifice_Flange_Taps,
                          .option_count = 3});
  s.file_lines.push_back({.kind = File_Line::Kind::Option_Index, .role = Role::OPT, .index = Orifice_Static_Upstream,
                          .option_count = 2});
  s.gas_record = true;
  // Files in the older layout can still be described to the reader through this list, while the
  // lines pushed above are the current layout.
  s.older_layouts = {Orifice_KX40()};
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  // The entered compressibilities travel only while they are shown.
  const Share_Condition entered = Share_While_Shown({Role::DAT, Z_Base});
  // A value is named together with its unit so that the number keeps its meaning when it travels.
  // The tube's reference temperature and expansion factor name the orifice's unit lists, since
  // those pairs have no other.
  s.share = Share_Links("CalcOrifice", {
      Share_Value("Meter_Code", {Role::DAT_LST, Tube}),
      Share_Value("Orifice_Size", {Role::DAT, Orifice_Size}),
      Share_Value("Size_Units", {Role::UNIT_LST, Tube}),
      Share_Value("Flow_Rate", {Role::DAT, Flow}),
      Share_Value("Flow_Rate_Units", {Role::UNIT_LST, Flow}),
      Share_Value("Differential", {Role::DAT, Differential}),
      Share_Value("Differential_Units", {Role::UNIT_LST, Differential}),
      Share_Value("Static_Pressure", {Role::DAT, Pressure}),
      Share_Value("Pressure_Units", {Role::UNIT_LST, Pressure}),
      Share_Value("Elevation", {Role::DAT, Elevation}),
      Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}),
      Share_Patm("Patm_Method"),
      Share_Value("Flowing_Temperature", {Role::DAT, Temperature}),
      Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature}),
      Share_Value("Orifice_Reference_Temperature", {Role::DAT, Orifice_Ref_Temp}),
      Share_Value("Reference_Temperature_Units", {Role::UNIT_LST, Orifice_Ref_Temp}),
      Share_Value("Orifice_Expansion_Factor", {Role::DAT, Orifice_Expansion}),
      Share_Value("Expansion_Factor_Units", {Role::UNIT_LST, Orifice_Expansion}),
      Share_Value("Tube_Reference_Temperature", {Role::DAT, Tube_Ref_Temp}),
      Share_Value("Reference_Temperature_Units", {Role::UNIT_LST, Orifice_Ref_Temp}),
      Share_Value("Tube_Expansion_Factor", {Role::DAT, Tube_Expansion}),
      Share_Value("Expansion_Factor_Units", {Role::UNIT_LST, Orifice_Expansion}),
      Share_Value("Z_Base", {Role::DAT, Z_Base}, entered),
      Share_Value("Z_Flowing", {Role::DAT, Z_Flowing}, entered),
      Share_ZF("ZF_Method"),
      Share_Value("Velocity_Units", {Role::UNIT_LST, Tube_Velocity})});
  // ISO 5167 with the installed AGA 8 detailed method: the two AGA 3 equations ask about a
  // gravity not marked as real-gas, which the shipped gas file's is not.
  s.sample = {"Orifice Meter Sample",
              {{{Role::LST, Method}, "International Standard Organization 5167"},
               {{Role::UNIT_LST, Tube}, "Inches"},
               {{Role::DAT_LST, Tube}, "4.026"},
               {{Role::DAT, Orifice_Size}, "2.000"},
               {{Role::UNIT_LST, Differential}, "Inches H2O"},
               {{Role::DAT, Differential}, "50.000"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::UNIT_LST, Pressure}, "Psi (Abs)"},
               {{Role::DAT, Pressure}, "300.000"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60.000"},
               {{Role::UNIT_LST, Orifice_Ref_Temp}, "Fahrenheit"},
               {{Role::DAT, Orifice_Ref_Temp}, "68.000"},
               {{Role::DAT, Tube_Ref_Temp}, "68.000"},
               {{Role::UNIT_LST, Orifice_Expansion}, "In/In-F"},
               {{Role::DAT, Orifice_Expansion}, "0.00000925"},
               {{Role::DAT, Tube_Expansion}, "0.00000620"},
               {{Role::UNIT_LST, Tube_Velocity}, "Ft/sec"}},
              Orifice_Solve_Flow};
  s.help = {"A gas orifice meter run: the orifice size, the differential or the flow rate at base conditions "
            "solved from the other two for a meter tube and plate, by AGA Report No. 3 (1985 factored form, or "
            "1992) or ISO 5167. Every solution also gives the gas velocity in the tube and through the orifice "
            "at the static pressure (red above the velocity limit of the preferences) and the equation's "
            "intermediate values.",
            {"American Gas Association, Report No. 3, Second Edition, 1985.",
             "American Gas Association, Report No 3, Orifice Metering of Natural Gas, 3rd Ed, 1992.",
             "International Standard Organization, ISO-5167-1, First Edition, 1991-12-15."}};
  // The report has to be assigned before its sentences and violation test are set, because a later
  // assignment would overwrite both.
  s.report = Orifice_Report();
  s.report.solved_sentences = {{Orifice_Solve_Size, "The Orifice Size was calculated."},
                               {Orifice_Solve_Differential, "The Differential Pressure was calculated."},
                               {Orifice_Solve_Flow, "Flow Rate"}};
  // The parameter `s` is the print record and hides the specification of the same name. The lambda
  // captures nothing, so it stays valid after this function returns and reads the run when the
  // report asks.
  s.report.violation.holds = [](const Calc_Print_Data& s) { return Last_Run<Orifice_Run>(s).Violation; };
  return s;
}

// Takes QWidget pointers so that labels, edits, options and buttons can go in one list. A null
// entry is skipped, so a control that does not exist needs no test at the call.
void Enable(std::initializer_list<QWidget*> controls, bool on) {
  for (QWidget* w : controls)
    if (w) w->setEnabled(on);
}

}  // namespace

// The base class gets the indices of the compressibility and expansion controls here, which lets
// the shared meter code reach them without knowing the orf numbering.
CalcOrifice::CalcOrifice()
    : DP_Meter_Screen(Orifice_Spec(), {.zb = orf::Z_Base, .zf = orf::Z_Flowing, .expansion = orf::Orifice_Expansion,
                                       .tube_expansion = orf::Tube_Expansion, .expansion_button = orf::Orifice_Expansion_Button,
                                       .tube_expansion_button = orf::Tube_Expansion_Button}) {}

// Does the wiring that must happen once. The built_ flag turns a later call from Set_Up into a
// no-op, so the method list is not connected twice.
void CalcOrifice::Build_Own() {
  using namespace orf;
  if (built_) return;
  built_ = true;
  QComboBox* method = LST(Method);
  // With a null slot this removes all connections from this signal to the screen, so the handler
  // below is the one that answers a change of method.
  disconnect(method, &QComboBox::currentIndexChanged, this, nullptr);
  connect(method, &QComboBox::currentIndexChanged, this, Guarded([this] {
    Apply_Method();
    Clear_Form();
  }));
  Set_Up_Meter();
  // The list handler runs on a change of index, so the method already selected when the screen
  // opens has to be applied by hand.
  Apply_Method();
}

// Build_Own comes first because it applies the method, which may itself select the flange taps.
// The defaults after it fill a tap group only when nothing in it is checked, so an existing choice
// survives.
void CalcOrifice::Set_Up() {
  using namespace orf;
  Build_Own();
  // A new screen starts with flange taps and the static tap upstream.
  if (Tap_Code() < 0) OPT(Orifice_Flange_Taps)->setChecked(true);
  if (!OPT(Orifice_Static_Upstream)->isChecked() && !OPT(Orifice_Static_Downstream)->isChecked())
    OPT(Orifice_Static_Upstream)->setChecked(true);
  // Clear leaves the method, the tap choices and the entered compressibilities as they are.
  QPushButton* clear = Command_Button(Command::Clear);
  // Drops the earlier click handlers of this screen, including one left by a previous call, so a
  // click clears once and goes through the version below that restores the kept values.
  disconnect(clear, &QPushButton::clicked, this, nullptr);
  connect(clear, &QPushButton::clicked, this, Guarded([this] {
            // The index and both texts are copied before Clear_All, since afterwards the controls
            // may no longer hold them.
            const int method = LST(Method)->currentIndex();
            const QString zb = DAT(Z_Base)->text(), zf = DAT(Z_Flowing)->text();
            Clear_All();
            // If clearing moved the list, this change can fire the method handler, which runs
            // Apply_Method and Clear_Form. The two compressibilities are put back after it so that
            // their texts are written last.
            LST(Method)->setCurrentIndex(method);
            DAT(Z_Base)->setText(zb);
            DAT(Z_Flowing)->setText(zf);
            Clear_Form();
          }));
}

// Returns the option index itself, which is also the tap code: with Pipe checked the result is 1.
// Set_Up relies on the negative result to know that a default is needed.
int CalcOrifice::Tap_Code() const {
  for (int i : {Orifice_Flange_Taps, Orifice_Pipe_Taps, Orifice_Corner_Taps})
    if (OPT(i)->isChecked()) return i;
  return -1;
}

void CalcOrifice::Select_Option(int index) {
  if (index >= Orifice_Flange_Taps && index <= Orifice_Static_Downstream) OPT(index)->setChecked(true);
}

// Brings the controls into line with the selected method. It changes what is enabled and, for one
// method, the selected tap, but clears no entered value, so a tube expansion factor is still there
// when a method that uses it is chosen again.
void CalcOrifice::Apply_Method() {
  using namespace orf;
  const int method = Get_List_Data(LST(Method));
  // A code outside the three methods leaves the controls as they were. The test depends on the
  // codes being consecutive from Orifice_AGA3_1985 to Orifice_ISO_5167.
  if (method < Orifice_AGA3_1985 || method > Orifice_ISO_5167) return;
  // A disabled option keeps its selection (a Corner chosen under ISO 5167 stays chosen).
  if (method != Orifice_AGA3_1992) Enable({LBL(Taps_Caption), OPT(Orifice_Flange_Taps), OPT(Orifice_Pipe_Taps)}, true);
  Enable({OPT(Orifice_Corner_Taps)}, Orifice_Uses_Corner_Taps(method));
  // This method is run with flange taps, so a Pipe or Corner choice made under another method is
  // replaced here, and going back does not restore it.
  if (method == Orifice_AGA3_1992) OPT(Orifice_Flange_Taps)->setChecked(true);
  Enable({LBL(Static_Tap_Caption), OPT(Orifice_Static_Upstream), OPT(Orifice_Static_Downstream)},
         Orifice_Uses_Static_Tap(method));
  // The tube's reference temperature and expansion factor are switched as one block with their
  // labels, units and button. The report tests the enabled state of DAT(Tube_Ref_Temp) for both
  // rows, so the two must not be switched separately.
  const bool tube = Orifice_Uses_Tube_Expansion(method);
  Enable({LBL(Tube_Ref_Temp), DAT(Tube_Ref_Temp), UNITS(Tube_Ref_Temp), LBL(Tube_Expansion), DAT(Tube_Expansion),
          UNITS(Tube_Expansion), CMD(Tube_Expansion_Button)},
         tube);
}

// Refreshes the elevation row for the atmospheric-pressure method, then applies the
// compressibility method held in the gas record again.
void CalcOrifice::Set_Patm(int code) {
  using namespace orf;
  Set_Elevation_Row(code, Elevation, Elevation, Pressure);
  Set_ZF(Screen_Gas_Record.ZF_Method);
}

// The run is kept before the outcome is shown, because the report's violation test and
// Gas_Block_Values fetch it through Last_Run and would otherwise see the previous one.
void CalcOrifice::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Orifice_Run run = Run_Orifice(Snapshot(report), Screen_Gas_Record, dialogue);
  Keep_Run(run);
  Show_Outcome(run, report);
}

// Hands the gas block the atmospheric pressure and flowing compressibility of the last kept run.
// Nothing is recalculated, so edits made since then do not show in these numbers.
void CalcOrifice::Gas_Block_Values(float& atm, float& z) const {
  const Orifice_Run run = Last_Run<Orifice_Run>(*this);
  atm = run.Atm_Pressure;
  z = run.Zf;
}

QWidget* Create_CalcOrifice() { return Create_Screen<CalcOrifice>(); }

}  // namespace kx
