/*
 * Describes the blowdown time screen as data and adds the behavior its stacks and choke lists
 * need. Blowdown_Spec sets out the fields, the saved file's lines, two older file layouts, the
 * sample and the report, and the constructor hands all of it to Small_Pipe_Screen. A calculation
 * takes a snapshot of the controls to Run_Blowdown, keeps the run and then shows it; Last_Run
 * gives the kept run to the gas block. The check boxes of stacks 2 and 3 set which controls are
 * enabled, and the code reads that enabled state back to tell which stacks are in use.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "pipe/engine/blowdown.h"
#include "pipe/engine/blowdown_calc.h"
#include "pipe/screens/blowdown_screen.h"
#include "pipe/screens/select_pipe.h"

namespace kx {

namespace {

// The older versions' segment: a pipe code, a length and its unit, each a line of its own that
// no control takes, made one entry of the segment list.
constexpr int Pipe_Code_Item = 200, Length_Item = 201, Length_Unit_Item = 202;

// Joins the three loose items into the text form the segment list uses, such as "P: 12 STL STD  L:
// 10 Miles". The spacing and the two prefixes are part of that form.
void One_Segment(const Calc_Snapshot& read, Calc_Snapshot& set) {
  using namespace blowdown;
  std::vector<std::string> entries;
  // Without a length there is no segment to build, and the list is set to no entries rather than
  // to a half-filled one.
  if (read.controls.count({Role::DAT, Length_Item}))
    entries.push_back("P: " + read.Text(Role::DAT, Pipe_Code_Item) + "  L: " + read.Text(Role::DAT, Length_Item) +
                      " " + read.Text(Role::DAT, Length_Unit_Item));
  set.Set(Role::COMP, Segments, {.lines = entries});
}

// What they had no line for: one stack, no final pressure, the elevation 0 ft, 60 F.
void Older_Fill_In(const Calc_Snapshot&, Calc_Snapshot& fill) {
  using namespace blowdown;
  // An empty state leaves the box unchecked, so an older file opens with the first stack alone.
  fill.Set(Role::CK, Stack2_In_Use, {});
  fill.Set(Role::CK, Stack3_In_Use, {});
  fill.Set_Text(Role::DAT, Final_Pressure, "0.00");
  fill.Set_Text(Role::DAT, Elevation, "0");
  fill.Set_Text(Role::UNIT_LST, Elevation, "Feet");
  fill.Set_Text(Role::DAT, Temperature, "60");
  fill.Set_Text(Role::UNIT_LST, Temperature, "Fahrenheit");
}

// Their quantities: 2 the initial pressure, 3 the stack diameter, 4 the choke factor, 5 the
// time; any other number stands for no label.
int Older_Label(int number) {
  using namespace blowdown;
  switch (number) {
    case 2: return Initial_Pressure;
    case 3: return Stack_Diameter;
    case 4: return Choke_Factor;
    case 5: return Elapsed_Time;
    default: return -1;
  }
}

// "KX40_BLD" gives its texts a whole line each and decimals of its own; "KX30_BLOWDOWN" holds
// its texts as the items of one line and shows its numbers with three decimals.
Calc_File_Layout Older_Layout(bool kx40) {
  using namespace blowdown;
  using K = File_Line::Kind;
  // Both older formats share this one description; kx40 switches the places where they differ.
  Calc_File_Layout layout{kx40 ? "KX40_BLD" : "KX30_BLOWDOWN", -1, 99, {}, false};
  layout.decimals_bounds = false;
  layout.no_notes = true;
  // The length, its unit and the pipe code are read under item numbers that no control has, so
  // this function has to move them into the segment list.
  layout.from_read = One_Segment;
  layout.fill_in = Older_Fill_In;
  const int fixed = kx40 ? -1 : 3;
  // The three helpers capture by reference and are used only inside this function. The layout that
  // is returned holds finished File_Line values, not the helpers.
  auto value = [&](Role role, int index, int decimals) {
    return File_Line{.kind = K::Value_Single, .role = role, .index = index, .fixed_decimals = decimals};
  };
  auto text = [&](Role role, int index) {
    return File_Line{.kind = kx40 ? K::Text : K::List_Text, .role = role, .index = index};
  };
  auto unit = [&](int index) {
    File_Line l = text(Role::UNIT_LST, index);
    l.first_when_missing = true;
    return l;
  };
  // The choke factor as a number: the entry that starts with it, else the number typed in.
  File_Line choke = value(Role::DAT_LST, Choke_Factor, 3);
  choke.match_number = true;
  // In the one-line format the choke factor is an item among the texts and does not have a line to
  // itself.
  choke.shares_line = !kx40;
  // The order of the entries is the order of the file. Adding, dropping or moving one shifts
  // everything read after it.
  auto& l = layout.lines;
  // Only this format opens with counts of decimals, so these entries have to come before the first
  // value.
  if (kx40) {
    l.push_back({.kind = K::Decimals_Count, .decimals = 8});
    l.push_back({.kind = K::Skip});
    // The older file has no count for the final pressure, nor in the next entry for the chokes of
    // stacks 2 and 3; those fields take the count read on this line.
    l.push_back({.kind = K::Decimals_Count, .decimals = 0, .decimals_also = {Final_Pressure}});
    l.push_back({.kind = K::Decimals_Count, .decimals = 3, .decimals_also = {Stack2_Choke, Stack3_Choke}});
  }
  l.push_back(value(Role::DAT, Elapsed_Time, fixed));
  l.push_back(value(Role::DAT, Length_Item, 3));
  l.push_back(value(Role::DAT, Initial_Pressure, fixed));
  // The two formats hold different things at this place, a fixed text or the stack diameter's
  // unit. Each needs its own entry here, or the items that follow would be read one place off.
  l.push_back(kx40 ? File_Line{.kind = K::Fixed_Text} : unit(Stack_Diameter));
  l.push_back(text(Role::DAT, Length_Unit_Item));
  l.push_back(unit(Initial_Pressure));
  l.push_back(choke);
  l.push_back(text(Role::DAT, Pipe_Code_Item));
  l.push_back(text(Role::DAT_LST, Stack_Diameter));
  l.push_back(unit(Elapsed_Time));
  // One more line to pass over before the solved quantity, in this format only.
  if (kx40) l.push_back({.kind = K::Skip});
  // The file stores the older numbering of the quantities, which Older_Label turns into this
  // screen's field numbers.
  l.push_back({.kind = K::Solve_For, .label_of = Older_Label});
  return layout;
}

// Builds the complete description of the screen from an entry of the screen catalogue. Field
// numbers tie its parts together: the number that names a field here also names it in the file
// lines, the share links, the sample and the solve-for list, so a field that is added or removed
// has to be followed through all of them.
Screen_Spec Blowdown_Spec() {
  using namespace blowdown;
  Screen_Spec s = Catalogue_Spec("CalcBlowDown");
  s.input_decimals_max = 10;
  s.result_decimals_max = 101;
  s.frames = {{Pipe_Frame, "Pipe Data..."},
              {Stack_Frame, "Stack Data..."},
              {Time_Frame, "Time..."},
              {Results_Frame, "Calculated Values..."}};
  s.headings = {{Conditions_Heading, "Conditions...", Pipe_Frame, Initial_Pressure},
                {Segments_Heading, "Segments...", Pipe_Frame}};
  // Makes the size field of any of the three stacks. Only the first has a calc number, because
  // only its diameter can be solved for; the other two are passed -1 there and a label number
  // instead.
  auto stack_size = [](int dat, const char* caption, int calc, int lbl, int picker) {
    Field_Spec f{
        .dat = dat, .caption = caption, .calc = calc, .frame = Stack_Frame, .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker, .code_list = "PIPE"};
    f.lbl = lbl;
    // The first stack owns the unit list and the other two borrow its unit, so all three diameters
    // are always in the same unit.
    if (dat == Stack_Diameter) {
      f.unit_list = "DUS";
      f.unit = "Inches";  // Inches
      f.refusal = "Unacceptable Stack Diameter Value...";
    } else {
      f.units_of = Stack_Diameter;
    }
    // The "i" button's number is always the picker's plus one. Set_Up, Apply_Stacks and
    // Solve_For_Changed count on that when they look the button up.
    f.buttons = {{picker, "?", "Click To Display Pipe Selection Screen"}, {picker + 1, "i", "Click To Display Pipe Data"}};
    return f;
  };
  // The same split as for the sizes: a calc number for the first stack, a label number for the
  // other two.
  auto choke = [](int dat, int calc, int lbl) {
    Field_Spec f{.dat = dat, .caption = "Choke Factor:", .calc = calc, .frame = Stack_Frame, .code_list = "PIPE"};
    f.lbl = lbl;
    return f;
  };
  s.fields = {
      {.dat = Initial_Pressure,
       .caption = "Initial Pressure:",
       .calc = Initial_Pressure,
       .unit_list = "PUS+PUS_ABS",
       .unit = "Psi",
       .frame = Pipe_Frame},
      // The screen's own text for a final pressure below the atmosphere, as it spells it.
      {.dat = Final_Pressure,
       .caption = "Final Pressure:",
       .calc = Final_Pressure,
       .units_of = Initial_Pressure,
       .frame = Pipe_Frame,
       .refusal = "Unacceptable Finial Pressure Value..."},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "ZUS", .unit = "Feet",
       .frame = Pipe_Frame},
      {.dat = Temperature,
       .caption = "Temperature:",
       .lbl = Temperature_Label,
       .unit_list = "TUS",
       .unit = "Fahrenheit",
       .frame = Pipe_Frame},
      stack_size(Stack_Diameter, "Diameter:", Stack_Diameter, -1, Stack_Picker),
      choke(Choke_Factor, Choke_Factor, -1),
      stack_size(Stack2_Diameter, "Stack 2 Diameter:", -1, Stack2_Diameter_Label, Stack2_Picker),
      choke(Stack2_Choke, -1, Stack2_Choke),
      stack_size(Stack3_Diameter, "Stack 3 Diameter:", -1, Stack3_Diameter_Label, Stack3_Picker),
      choke(Stack3_Choke, -1, Stack3_Choke),
      {.dat = Elapsed_Time,
       .caption = "Elapsed Time To Blowdown To Final Pressure:",
       .calc = Elapsed_Time,
       .unit_list = "TIMESUS",
       .unit = "Minutes",
       .frame = Time_Frame},
      {.dat = Vented_Volume,
       .caption = "Vented Volume:",
       .lbl = Vented_Volume,
       .unit_list = "VOLUS",
       .unit = "Mcf",
       .frame = Results_Frame},
      {.dat = Remaining_Volume,
       .caption = "Remaining Volume:",
       .lbl = Remaining_Volume_Label,
       .frame = Results_Frame,
       .whole_text = true},
  };
  s.checks = {{Stack2_In_Use, "Stack 2 In Use", false, Stack_Frame},
              {Stack3_In_Use, "Stack 3 In Use", false, Stack_Frame}};
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {12, Command::Clear},
                {17, Command::Help}};
  s.component_lists = {Segment_List(Segments, Pipe_Frame, {Add_Segment, Delete_Segment, Insert_Segment, Clear_Segments},
                                    "Pipe Segments...")};
  // Has to follow the component list's entry above, as it is given the description as filled so
  // far.
  Component_Lists_Tab_Last(s);
  // Of the three stacks only the first can be the unknown; the sizes and chokes of stacks 2 and 3
  // are always inputs.
  s.solve_for = {Initial_Pressure, Final_Pressure, Stack_Diameter, Choke_Factor, Elapsed_Time};
  s.default_solve_for = Elapsed_Time;
  using K = File_Line::Kind;
  // These entries, down to the solved quantity, fix the order of a saved file. A change of order
  // would put the values of files already saved into the wrong fields.
  for (int i : {Initial_Pressure, Final_Pressure, Elapsed_Time, Elevation, Temperature})
    s.file_lines.push_back({K::Value_Double, Role::DAT, i, -1, true});
  // Kept as text, not as numbers, because a size can be a pipe code and a choke factor an entry
  // such as "1.0 - Full Port Ball Valve".
  for (int i : {Stack_Diameter, Choke_Factor, Stack2_Diameter, Stack2_Choke, Stack3_Diameter, Stack3_Choke})
    s.file_lines.push_back({K::Text, Role::DAT_LST, i});
  for (int i : {Initial_Pressure, Stack_Diameter, Elapsed_Time})
    s.file_lines.push_back({K::List_Text, Role::UNIT_LST, i});
  s.file_lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = Elevation, .late = true});
  for (int i : {Temperature, Vented_Volume}) s.file_lines.push_back({K::List_Text, Role::UNIT_LST, i});
  s.file_lines.push_back({K::List_Lines, Role::COMP, Segments});
  s.file_lines.push_back({K::Check, Role::CK, Stack2_In_Use});
  s.file_lines.push_back({K::Check, Role::CK, Stack3_In_Use});
  s.file_lines.push_back({K::Solve_For});
  s.older_layouts = {Older_Layout(true), Older_Layout(false)};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  // Only the first stack's size and the initial pressure are linked. The final pressure, the choke
  // factors and stacks 2 and 3 stay with this screen, and the wall thickness, which it has no
  // field for, is linked as empty.
  s.share = Share_Links(
      "CalcBlowDown",
      {Share_Value("Code", {Role::DAT_LST, Stack_Diameter}), Share_Empty("Thickness"),
       Share_Value("Diameter_Units", {Role::UNIT_LST, Stack_Diameter}),
       Share_Value("Inlet_Pressure", {Role::DAT, Initial_Pressure}),
       Share_Value("Pressure_Units", {Role::UNIT_LST, Initial_Pressure}),
       Share_Value("Inlet_Elevation", {Role::DAT, Elevation}),
       Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}), Share_Patm("Patm_Method"),
       Share_Value("Inlet_Temperature", {Role::DAT, Temperature}),
       Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature}),
       Share_Value("Elapsed_Time", {Role::DAT, Elapsed_Time}),
       Share_Value("Time_Units", {Role::UNIT_LST, Elapsed_Time}),
       Share_Value("Volume_Units", {Role::UNIT_LST, Vented_Volume}), Share_Components("Component_List(0)", Segments)});
  // The elapsed time and the vented volume are given a unit but no value: they are results, and
  // the sample solves for the time.
  s.sample = {"Ten Miles Of 12 Inch Line",
              {{{Role::COMP, Segments}, "P: 12 STL STD  L: 10 Miles"},
               {{Role::UNIT_LST, Initial_Pressure}, "Psi"},
               {{Role::DAT, Initial_Pressure}, "150"},
               {{Role::DAT, Final_Pressure}, "0"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::UNIT_LST, Stack_Diameter}, "Inches"},
               {{Role::DAT_LST, Stack_Diameter}, "4.026"},
               {{Role::DAT_LST, Choke_Factor}, "1.0 - Full Port Ball Valve"},
               {{Role::UNIT_LST, Elapsed_Time}, "Minutes"},
               {{Role::UNIT_LST, Vented_Volume}, "Mcf"}},
              Elapsed_Time};
  s.help = {"The time a pipe section takes to blow down from an initial to a final pressure through one, two "
            "or three vent stacks, and the gas vented and left in the pipe at base conditions; the time, either "
            "pressure, the first stack's diameter or its choke factor is solved from the others.",
            {"Blowdown Values - Oil, Gas & Petrochem Equipment, January 1977: t = 0.0588 D^2 G^0.5 Lm "
             "(P1^(1/3) - P2^(1/3)) / sum(d^2 / F).",
             "Volume Values - Derived: the gas content of the segments at each pressure."}};
  // Replaces the whole report, so the sentences and the violation rule below must be set after it.
  s.report = Blowdown_Report();
  // One entry for each quantity of solve_for; the two lists have to be extended together.
  s.report.solved_sentences = {{Initial_Pressure, "Initial Pressure"},
                               {Final_Pressure, "Finial Pressure"},
                               {Stack_Diameter, "Stack Diameter"},
                               {Choke_Factor, "Choke Factor"},
                               {Elapsed_Time, "Blowdown Time"}};
  // The report looks at the kept run and not at the screen, so this follows the last calculation.
  s.report.violation.holds = [](const Calc_Print_Data& c) {
    return c.Last_Run<Blowdown_Run>().Violation_Ignored != 0;
  };
  return s;
}

}  // namespace

CalcBlowDown::CalcBlowDown() : Small_Pipe_Screen(Blowdown_Spec()) {}

void CalcBlowDown::Build_Own() {
  using namespace blowdown;
  // The choke fields are declared with the pipe code list, so whatever the boxes hold is cleared
  // before the choke entries go in.
  for (int i : {Choke_Factor, Stack2_Choke, Stack3_Choke}) {
    QComboBox* list = DAT_LST(i);
    list->clear();
    for (const std::string& e : Choke_Entries()) list->addItem(QString::fromStdString(e));
    // A combo box can select an entry by itself when items are added to an empty one. -1 leaves it
    // without a choice, so that First_Chokes can tell a blank box from one that was given a
    // factor.
    list->setCurrentIndex(-1);
  }
  for (int ck : {Stack2_In_Use, Stack3_In_Use}) {
    // The frame's recalculation on every click gives way to the stack rule.
    disconnect(CK(ck), &QCheckBox::toggled, this, nullptr);
    // Must come after the disconnect, which drops every connection from this signal to the screen
    // and would take this one with it.
    connect(CK(ck), &QCheckBox::toggled, this, Guarded([this] { Stack_Clicked(); }));
  }
  // No box has been toggled yet, so the rows of stacks 2 and 3 are brought in line with the boxes
  // by hand.
  Apply_Stacks();
}

// Each choke list shows its first entry (a full port ball valve) on a new screen and after
// Clear; a factor a file or the last inputs gave stays.
void CalcBlowDown::First_Chokes(bool always) {
  using namespace blowdown;
  for (int i : {Choke_Factor, Stack2_Choke, Stack3_Choke}) {
    QComboBox* list = DAT_LST(i);
    // Without always, a box that shows any text is left alone, so a typed factor that matches no
    // entry is kept too.
    if (!list || list->count() == 0 || (!always && !list->currentText().trimmed().isEmpty())) continue;
    const QSignalBlocker block(list);
    // Going through -1 makes the next call a real change of index even where entry 0 was already
    // the current one. The blocker keeps both steps from reaching the box's listeners.
    list->setCurrentIndex(-1);
    list->setCurrentIndex(0);
  }
}

void CalcBlowDown::Inputs_Cleared() { First_Chokes(true); }

void CalcBlowDown::Set_Up() {
  using namespace blowdown;
  First_Chokes(false);
  for (auto [list, picker] : {std::pair{Stack_Diameter, Stack_Picker}, std::pair{Stack2_Diameter, Stack2_Picker},
                              std::pair{Stack3_Diameter, Stack3_Picker}}) {
    // The list and button numbers are captured by value, since the loop is long over when the
    // button is clicked.
    connect(CMD(picker), &QPushButton::clicked, this, Guarded([this, list, picker] {
      Pick_Pipe_Code(DAT_LST(list));
      Next_Field(CMD(picker));
    }));
    connect(CMD(picker + 1), &QPushButton::clicked, this, Guarded([this, list, picker] {
      Show_Pipe_Data(DAT_LST(list));
      Next_Field(CMD(picker + 1));
    }));
  }
}

const Blowdown_Run& CalcBlowDown::Last_Run() const {
  // A reference is returned, so the record for the case of no run must outlive the call; a local
  // that is not static would leave it dangling.
  static const Blowdown_Run none;
  const Blowdown_Run* run = Kept_Run<Blowdown_Run>();
  return run ? *run : none;
}

// Counts the stacks beyond the first: 0, 1 or 2. It reads the enabled state Apply_Stacks left and
// not the check boxes, so right after a click it still gives the count from before that click.
int CalcBlowDown::Stacks_In_Use() const {
  using namespace blowdown;
  return UNITS(Stack3_Diameter)->isEnabled() ? 2 : UNITS(Stack2_Diameter)->isEnabled() ? 1 : 0;
}

// Stack 3 can be in use only with stack 2. Taking out stack 2 therefore unchecks stack 3 as well
// and disables both rows.
void CalcBlowDown::Apply_Stacks() {
  using namespace blowdown;
  const bool two = CK(Stack2_In_Use)->isChecked();
  if (!two && CK(Stack3_In_Use)->isChecked()) {
    // Without the blocker the uncheck would fire toggled and run Stack_Clicked again from inside
    // this function.
    const QSignalBlocker block(CK(Stack3_In_Use));
    CK(Stack3_In_Use)->setChecked(false);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{DAT_LST(Stack2_Diameter), UNITS(Stack2_Diameter), LBL(Stack2_Choke),
                                                    DAT_LST(Stack2_Choke), CK(Stack3_In_Use), CMD(Stack2_Picker),
                                                    CMD(Stack2_Picker + 1)})
    w->setEnabled(two);
  // Reads the enabled state the loop above has just set for stack 3's own box, so the two steps
  // cannot change places.
  const bool three = CK(Stack3_In_Use)->isEnabled() && CK(Stack3_In_Use)->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{DAT_LST(Stack3_Diameter), UNITS(Stack3_Diameter), LBL(Stack3_Choke),
                                                    DAT_LST(Stack3_Choke), CMD(Stack3_Picker), CMD(Stack3_Picker + 1)})
    w->setEnabled(three);
}

void CalcBlowDown::Stack_Clicked() {
  // Has to be taken before Apply_Stacks, which changes the state it is counted from.
  const int before = Stacks_In_Use();
  Apply_Stacks();
  Clear_Form();
  // Only a lower count recalculates. Unchecking stack 2 with all three in use goes from 2 to 0 and
  // does; checking it goes from 0 to 1 and does not, as the new row may still be blank. During a
  // load the boxes change while other inputs are still to come, so nothing is calculated then.
  if (Is_Calculated && !Is_Loading && Stacks_In_Use() < before) Calculate();
}

void CalcBlowDown::Solve_For_Changed(int index) {
  using namespace blowdown;
  // A diameter that is being solved for is not picked from a table, so its two buttons are off.
  // Stacks 2 and 3 are never the unknown and their buttons follow Apply_Stacks alone.
  for (int b : {Stack_Picker, Stack_Picker + 1}) CMD(b)->setEnabled(index != Stack_Diameter);
}

void CalcBlowDown::Set_Patm(int code) {
  using namespace blowdown;
  Adapt_Elevation(code, Elevation, Initial_Pressure);
}

void CalcBlowDown::Run_Calculation(bool report) {
  using namespace blowdown;
  Messenger_Dialogue dialogue;
  // Stack 3's box is enabled exactly when stack 2 is in use, so its enabled state tells the
  // calculation about stack 2; it says nothing of whether stack 3 is checked.
  const Blowdown_Run run = Run_Blowdown(Snapshot(report), Screen_Gas_Record, CK(Stack3_In_Use)->isEnabled(), dialogue);
  // Kept before it is shown, so that anything reading Last_Run while the outcome is put up finds
  // this run and not the one before.
  Keep_Run(run);
  Show_Outcome(run, report);
}

QWidget* Create_CalcBlowDown() { return Create_Screen<CalcBlowDown>(); }

void CalcBlowDown::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  // Nothing is calculated here: both values are those of the last kept run, even if the inputs
  // have been edited since.
  atm_pressure = Last_Run().Atm_Pressure;
  compressibility = Last_Run().Z1;
}

}  // namespace kx
