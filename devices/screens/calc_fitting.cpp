/*
 * Declares the fitting screen as data and adds the behaviour the declaration cannot express.
 * Fitting_Spec gathers the fields, lists, file layouts, shared values, sample and report, tied
 * together by the ftg control numbers, and the constructor hands it to Calc_Screen. The fitting
 * code shown is the central state: Fitting_Row turns it into a table row, which feeds the
 * equivalent length display, the data view, the calculation and the report. The equivalent length
 * is looked up rather than calculated, so each event that can change the code, its unit or its
 * decimals has to lead to Show_Equivalent_Length.
 */
#include "devices/screens/calc_fitting.h"
#include "devices/screens/calc_fitting_report.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/calc_files.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "devices/engine/fitting_values_calc.h"
#include "devices/screens/select_fitting.h"
#include "pipe/screens/select_pipe.h"
#include "pipe/screens/small_pipe_screens.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

// After the five values: the fitting code, the equation code (-1 for none; an older version's
// short name), the flow, pressure, temperature and elevation units (the elevation's waits for
// the atmospheric-pressure method to refill its list), the equivalent length and velocity
// units, the equivalent pipe and the quantity solved for (0 for none).
std::vector<File_Line> Fitting_Values_Lines(bool equation_by_name) {
  using namespace ftg;
  using K = File_Line::Kind;
  // The order of these entries is the order of the lines in the file. Both the present layout and
  // KX50_FTG are built here, so a line added, removed or moved changes how files of both kinds are
  // read.
  std::vector<File_Line> lines = {{K::Value_Double, Role::DAT, Flow}};
  for (int i : {Inlet_Pressure, Outlet_Pressure, Temperature, Elevation}) lines.push_back({K::Value_Single, Role::DAT, i});
  lines.push_back({.kind = K::Text, .role = Role::DAT_LST, .index = Fitting, .first_when_missing = true});
  // The two layouts differ in this line alone: KX50_FTG holds a name that Pipe_Eq_Code turns into
  // a code, while the present layout holds the code itself, with -1 for no equation.
  if (equation_by_name)
    lines.push_back({.kind = K::List_Code, .role = Role::DAT_LST, .index = Equation, .code_of_name = Pipe_Eq_Code});
  else
    lines.push_back({.kind = K::List_Code, .role = Role::DAT_LST, .index = Equation, .no_code = -1, .empty_clears = true});
  // The inlet pressure's unit is the one pressure unit stored, because the outlet pressure shares
  // its list.
  for (int i : {Flow, Inlet_Pressure, Temperature, Elevation, Equivalent_Length, Velocity})
    lines.push_back({.kind = K::Text, .role = Role::UNIT_LST, .index = i, .first_when_missing = true,
                     .keep_when_empty = i == Elevation, .empty_clears = i != Elevation, .late = i == Elevation});
  lines.push_back({.kind = K::Text, .role = Role::LST, .index = Pipe, .first_when_missing = true, .empty_clears = true});
  lines.push_back({.kind = K::Solve_For, .solve_for_none_is_no_code = true, .off_when_none = true});
  return lines;
}

// Version 4's equation is its name on a whole line, cut at a NUL.
int Equation_Of_Line(const std::string& line) { return Pipe_Eq_Code(Cut_Unit_Name(line)); }

// Version 4: a decimals count an item each, eight values of which five have fields, units cut
// at a NUL, no gas block, and the quantities solved for numbered from 0.
Calc_File_Layout Fitting_KX40() {
  using namespace ftg;
  using K = File_Line::Kind;
  Calc_File_Layout l{"KX40_FIT", -1, 99, {}, false};
  l.decimals_bounds = false;
  // The counts are positional, so all eight are declared even though some entries belong to no
  // field; leaving one out would shift each line after it.
  for (int entry = 0; entry <= 7; ++entry) l.lines.push_back({.kind = K::Decimals_Count, .decimals = entry});
  l.lines.push_back({.kind = K::Skip});
  for (int dat : {Flow, Inlet_Pressure, Outlet_Pressure, Temperature, Elevation})
    l.lines.push_back({K::Value_Single, Role::DAT, dat});
  l.lines.push_back({.kind = K::Skip});
  l.lines.push_back({.kind = K::Skip});
  l.lines.push_back({.kind = K::List_Text, .role = Role::DAT_LST, .index = Fitting, .first_when_missing = true});
  // Unlike the later layouts, the elevation's unit gets no special handling here: it is read in
  // its turn with the other units, and an empty one clears the list.
  auto unit = [](int i) {
    return File_Line{.kind = K::Text, .role = Role::UNIT_LST, .index = i, .first_when_missing = true,
                     .empty_clears = true, .trim = File_Line::Trim::Null};
  };
  for (int i : {Equivalent_Length, Flow, Inlet_Pressure, Temperature, Elevation}) l.lines.push_back(unit(i));
  l.lines.push_back({.kind = K::List_Code, .role = Role::DAT_LST, .index = Equation, .code_of_name = Equation_Of_Line,
                     .whole = true});
  l.lines.push_back(unit(Velocity));
  // The stored numbers 0, 1 and 2 become 1, 2 and 3, so a file with 0 selects quantity 1. A number
  // outside that range passes through unchanged: -1 stays -1 and is not turned into 0.
  l.lines.push_back({.kind = K::Solve_For, .number_of = [](int n) { return n >= 0 && n <= 2 ? n + 1 : n; }});
  l.title_only = true;
  return l;
}

// Builds the whole declaration in one value. The same control numbers key the fields, file lines,
// share links, sample and report, so a control that is added or renumbered has to be followed
// through all of them.
Screen_Spec Fitting_Spec() {
  using namespace ftg;
  Screen_Spec s = Catalogue_Spec("CalcFitting");
  s.input_decimals_max = 7;  // entries 0, 6 and 7 are stored but belong to no field
  s.result_decimals_max = 103;
  s.frames = {{Fitting_Frame, "Fitting Data..."},
              {Operating_Frame, "Operating Data..."},
              {Pipe_Frame, "Equivalent Pipe..."},
              {Results_Frame, "Calculated Values..."}};
  // A field with units_of has no unit list of its own: the outlet pressure follows the inlet
  // pressure's unit, and the pipe length follows the equivalent length's. That is why the file
  // lines, the share links and the report name a single unit for each pair.
  s.fields = {
      {.dat = Fitting,
       .caption = "Size/Type:",
       .lbl = Fitting_Label,
       .frame = Fitting_Frame,
       .code_list = "FITTING",
       .buttons = {{Fitting_Picker, "?", "Click To Display Fitting Selection Screen"},
                   {Fitting_Data, "i", "Click To Display Fitting Data"}}},
      {.dat = Equivalent_Length, .caption = "Equivalent Length:", .lbl = Length_Label, .unit_list = "LUS",
       .unit = "Feet", .frame = Fitting_Frame},
      {.dat = Flow, .caption = "Flow Rate:", .calc = Flow, .unit_list = "QUS", .unit = "Cfh",
       .frame = Operating_Frame,
       .initial = " "},
      {.dat = Inlet_Pressure, .caption = "Inlet Pressure:", .calc = Inlet_Pressure, .unit_list = "PUS+PUS_ABS",
       .unit = "Psi", .frame = Operating_Frame},
      {.dat = Outlet_Pressure, .caption = "Outlet Pressure:", .calc = Outlet_Pressure, .units_of = Inlet_Pressure,
       .frame = Operating_Frame},
      {.dat = Temperature, .caption = "Average Temp:", .lbl = Temperature_Label, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = Operating_Frame, .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "LUS", .unit = "Feet",
       .frame = Operating_Frame, .atm = {.caption = "Atm Pressure:", .pressure_list = Inlet_Pressure}},
      {.dat = Pipe_Length, .caption = "Pipe Length:", .lbl = Pipe_Length_Label, .units_of = Equivalent_Length,
       .frame = Pipe_Frame},
      {.dat = Pressure_Drop, .caption = "Pressure Drop:", .lbl = Drop_Label, .frame = Results_Frame},
      {.dat = Velocity, .caption = "Outlet Velocity:", .lbl = Velocity_Label, .unit_list = "VELUS", .unit = "Feet/sec",
       .frame = Results_Frame},
  };
  s.lists = {// The equation, picked from only, closes the operating data; AGA-Full, Colebrook and
             // Darcy-Weisbach need a pipe the fitting is not.
             {.index = Equation,
              .caption = "Flow Equation:",
              .lbl = Equation_Label,
              .keyword = "EQ",
              .codes_left_out = {10, 14, 34},
              .default_entry = -1,
              .frame = Operating_Frame,
              .tooltip = "Enter A Value",
              .data_list = true,
              .before = Pipe_Length},
             {.index = Pipe, .caption = "Pipe Size:", .lbl = Pipe_Label, .keyword = "PIPE", .default_entry = -1,
              .frame = Pipe_Frame,
              .tooltip = "Select A Pipe Size/Type From The List"}};
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Clear}, {8, Command::Cancel},
                {17, Command::Help}};
  // These are the quantities a user can solve for; each needs a field with a matching calc number
  // above and a sentence in solved_sentences below.
  s.solve_for = {Flow, Inlet_Pressure, Outlet_Pressure};
  s.file_lines = Fitting_Values_Lines(false);
  // The version before named the equation.
  Calc_File_Layout by_name{"KX50_FTG", s.input_decimals_max, s.result_decimals_max, Fitting_Values_Lines(true)};
  // A layout carries its own gas block setting, apart from the one of the screen set below.
  // KX50_FTG files have the block, while Fitting_KX40 leaves the setting alone because its files
  // have none.
  by_name.gas_record = true;
  s.older_layouts = {by_name, Fitting_KX40()};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  // Both pressures are shared under the one Pressure_Units link, since the screen has one unit
  // list for the two.
  s.share = Share_Links("CalcFitting",
                        {Share_Code("Flow_Equation", {Role::DAT_LST, Equation}),
                         Share_Value("Fitting_Code", {Role::DAT_LST, Fitting}),
                         Share_Value("Flow_Rate", {Role::DAT, Flow}),
                         Share_Value("Flow_Rate_Units", {Role::UNIT_LST, Flow}),
                         Share_Value("Inlet_Pressure", {Role::DAT, Inlet_Pressure}),
                         Share_Value("Outlet_Pressure", {Role::DAT, Outlet_Pressure}),
                         Share_Value("Pressure_Units", {Role::UNIT_LST, Inlet_Pressure}),
                         Share_Value("Inlet_Elevation", {Role::DAT, Elevation}),
                         Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}),
                         Share_Patm("Patm_Method"),
                         Share_Value("Inlet_Temperature", {Role::DAT, Temperature}),
                         Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature}),
                         Share_Value("Length_Units", {Role::UNIT_LST, Equivalent_Length}),
                         Share_Value("Velocity_Units", {Role::UNIT_LST, Velocity}),
                         Share_Value("Code", {Role::LST, Pipe})});
  // The flow of 0 is only a starting value, because the last entry makes the flow the quantity
  // solved for. The duty is 10 Psi in and 9.9 Psi out, a pressure drop of 0.1 psi across the
  // elbow.
  s.sample = {"Flow Through A 2 Inch Elbow",
              {{{Role::DAT_LST, Fitting}, "EX 2 ELL 90"},
               {{Role::UNIT_LST, Equivalent_Length}, "Feet"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::DAT, Flow}, "0"},
               {{Role::UNIT_LST, Inlet_Pressure}, "Psi"},
               {{Role::DAT, Inlet_Pressure}, "10"},
               {{Role::DAT, Outlet_Pressure}, "9.9"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::DAT_LST, Equation}, "Weymouth"},
               {{Role::UNIT_LST, Velocity}, "Feet/sec"},
               {{Role::LST, Pipe}, "2 STL SCH40"}},
              Flow};
  s.help = {"The gas flow through one fitting of the fitting table, or the inlet or outlet pressure that goes "
            "with a flow. The fitting is taken as a straight pipe of its equivalent diameter, equivalent length "
            "and roughness and solved by the chosen pipe-flow equation; the screen also gives the pressure drop, "
            "the outlet velocity against the velocity limit of the preferences and the length of a chosen table "
            "pipe that has the same pressure drop at the same flow.",
            {"Flow Equation - the chosen pipe-flow equation with an efficiency of 100 % and a compressibility "
             "of 1.0; see the Pipe Flow screen's references."}};
  s.report = Fitting_Report();
  // The sentences are set after the report is assigned, as the assignment replaces the whole
  // Report_Spec and would drop them if it came second.
  s.report.solved_sentences = {{Flow, "Flow Rate"}, {Inlet_Pressure, "Inlet Pressure"}, {Outlet_Pressure, "Outlet Pressure"}};
  return s;
}

}  // namespace

CalcFitting::CalcFitting() : Calc_Screen(Fitting_Spec()) {}

// Gives the table row stored as the list entry's data, not the entry's position in the list; the
// two need not agree. Callers must expect -1, for an absent list or a text that matches no entry,
// and check the row before indexing the table.
int CalcFitting::Fitting_Row() const {
  using namespace ftg;
  const QComboBox* codes = DAT_LST(Fitting);
  if (!codes) return -1;
  const QString text = codes->currentText().trimmed();
  // An editable combo box can keep its current index while other text is typed over it, so the
  // index is used only when its entry still equals the text shown. Otherwise the data of the
  // previously chosen fitting would be returned.
  if (codes->currentIndex() >= 0 && codes->itemText(codes->currentIndex()) == text)
    return codes->currentData().toInt();
  // Qt's MatchFixedString compares the whole text without regard to case: "ex 2 ell 90" finds "EX
  // 2 ELL 90", but "EX 2" alone finds nothing.
  const int at = codes->findText(text, Qt::MatchFixedString);
  return at >= 0 ? codes->itemData(at).toInt() : -1;
}

// Connects the fitting code to its displayed length, and the picker, data and clear buttons to
// their actions. It relies on the controls that the declaration names, and uses most of them
// without a null check.
void CalcFitting::Set_Up() {
  using namespace ftg;
  connect(DAT_LST(Fitting), &QComboBox::currentIndexChanged, this, Guarded([this] { Show_Equivalent_Length(); }));
  // The code shown, however it came (typed, a sample, a shared code), shows its equivalent length.
  connect(DAT_LST(Fitting), &QComboBox::editTextChanged, this, Guarded([this] { Show_Equivalent_Length(); }));
  connect(CMD(Fitting_Picker), &QPushButton::clicked, this, Guarded([this] {
    // Selected_Fitting_Code is shared with the selection screen: it carries the code shown into
    // the dialog and the chosen one back, so it must be set before the dialog opens.
    Selected_Fitting_Code() = DAT_LST(Fitting)->currentText().toStdString();
    Show_Select_Fitting();
    // A flag of 0 means a fitting was chosen. With another value the code and results stay as they
    // were, and only Next_Field below still runs.
    if (Dialog_Flag() == 0) {
      Select_List_Text(DAT_LST(Fitting), Selected_Fitting_Code());
      Show_Equivalent_Length();
      CK_Calc();
    }
    Next_Field(CMD(Fitting_Picker));
  }));
  connect(CMD(Fitting_Data), &QPushButton::clicked, this, Guarded([this] {
    const int row = Fitting_Row();
    if (row < 0)
      Msg().Warning("No Data Available For This Size/Type Code...");
    else
      Show_Device_Dialog(5, 0, row, "", "", "");
    Next_Field(CMD(Fitting_Data));
  }));
  // The equivalent pipe's picker and data buttons beside its list.
  Add_Pipe_List_Buttons(this, 2, LST(Pipe));
  if (QPushButton* clear = CMD(Clear_Command)) {
    // Drops the clicked connections this screen already has on the button, so that one click does
    // not run the general clearing as well as Clear_All_Fittings. It has to come before the
    // connect, or it would remove the new connection too.
    disconnect(clear, &QPushButton::clicked, this, nullptr);
    connect(clear, &QPushButton::clicked, this, Guarded([this] { Clear_All_Fittings(); }));
  }
  // The signals connected above report later changes only, so a code already in the list needs
  // this first call.
  Show_Equivalent_Length();
}

// Looks the length up afresh from the code, unit and decimals now shown, so it can be called at
// any time and in any order with the other updates.
void CalcFitting::Show_Equivalent_Length() {
  using namespace ftg;
  const int row = Fitting_Row();
  std::string text = "Not Found";
  // Row 0 counts as no fitting, as do -1 and rows past the end of the table, and shows "Not
  // Found". Dividing by the unit factor converts the table's length to the chosen unit: with a
  // factor of 3, a length of 6 is shown as 2.
  if (row >= 1 && row < static_cast<int>(Fitting_Table().size()))
    text = Format_Value(Fitting_Equivalent_Length(row) / Get_Unit_Factor("LUS", UNIT_LST(Equivalent_Length)->currentText().toStdString()),
                        Decimals_Of(Equivalent_Length));
  DAT(Equivalent_Length)->setText(QString::fromStdString(text));
}

// A new unit must convert the length again from the table, since no calculation fills this field.
// Other units need nothing here.
void CalcFitting::Unit_Picked(int index) {
  using namespace ftg;
  if (index == Equivalent_Length) Show_Equivalent_Length();
}

void CalcFitting::Decimals_Changed(int dat) {
  using namespace ftg;
  if (dat == Equivalent_Length) Show_Equivalent_Length();
}

// Runs the general clearing first, then puts both lists back to their first entry, and refreshes
// the length once the fitting has its final code.
void CalcFitting::Clear_All_Fittings() {
  using namespace ftg;
  Clear_All();
  for (QComboBox* list : {DAT_LST(Fitting), LST(Pipe)})
    if (list && list->count() > 0) {
      // With the signals blocked, the handlers from Set_Up do not run for this change, which is
      // why the length is refreshed explicitly after the loop. An empty list is skipped because it
      // has no entry 0.
      const QSignalBlocker block(list);
      list->setCurrentIndex(0);
    }
  Show_Equivalent_Length();
  Clear_Form();
}

// Passes the calculation a snapshot of the controls and the table row, then keeps one record for
// the report and shows the outcome. The row may be -1 here, as the code is not checked before the
// call.
void CalcFitting::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Fitting_Run run = Run_Fitting_Values(Snapshot(report), Screen_Gas_Record, Fitting_Row(), dialogue);
  // The velocity limit the report prints is that of the last calculation that got to it.
  Fitting_Run kept = run;
  // A run that did not finish takes over the limit of the record kept before it: after a limit of
  // 60, a refused run is kept with 60, and with no earlier record it gets 0. The old record must
  // be read before Keep_Run puts the new one in its place.
  if (const Fitting_Run* last = Kept_Run<Fitting_Run>(); !run.Done())
    kept.Velocity_Limit = last ? last->Velocity_Limit : 0;
  Keep_Run(kept);
  // The outcome shown is that of the run itself; the carried-over limit goes only into the kept
  // record.
  Show_Outcome(run, report);
}

// The file stores the fitting code but no equivalent length, so the length is worked out again
// after reading.
void CalcFitting::File_Read() { Show_Equivalent_Length(); }

QWidget* Create_CalcFitting() { return Create_Screen<CalcFitting>(); }

}  // namespace kx
