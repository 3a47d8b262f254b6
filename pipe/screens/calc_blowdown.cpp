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

void One_Segment(const Calc_Snapshot& read, Calc_Snapshot& set) {
  std::vector<std::string> entries;
  if (read.controls.count({Role::DAT, Length_Item}))
    entries.push_back("P: " + read.Text(Role::DAT, Pipe_Code_Item) + "  L: " + read.Text(Role::DAT, Length_Item) +
                      " " + read.Text(Role::DAT, Length_Unit_Item));
  set.Set(Role::COMP, 0, {.lines = entries});
}

// What they had no line for: one stack, no final pressure, the elevation 0 ft, 60 F.
void Older_Fill_In(const Calc_Snapshot&, Calc_Snapshot& fill) {
  fill.Set(Role::CK, 4, {});
  fill.Set(Role::CK, 6, {});
  fill.Set_Text(Role::DAT, 1, "0.00");
  fill.Set_Text(Role::DAT, 9, "0");
  fill.Set_Text(Role::UNIT_LST, 9, "Feet");
  fill.Set_Text(Role::DAT, 10, "60");
  fill.Set_Text(Role::UNIT_LST, 10, "Fahrenheit");
}

// Their quantities: 2 the initial pressure, 3 the stack diameter, 4 the choke factor, 5 the
// time; any other number stands for no label.
int Older_Label(int number) {
  switch (number) {
    case 2: return 0;
    case 3: return 2;
    case 4: return 3;
    case 5: return 8;
    default: return -1;
  }
}

// "KX40_BLD" gives its texts a whole line each and decimals of its own; "KX30_BLOWDOWN" holds
// its texts as the items of one line and shows its numbers with three decimals.
Calc_File_Layout Older_Layout(bool kx40) {
  using K = File_Line::Kind;
  Calc_File_Layout layout{kx40 ? "KX40_BLD" : "KX30_BLOWDOWN", -1, 99, {}, false};
  layout.decimals_bounds = false;
  layout.no_notes = true;
  layout.from_read = One_Segment;
  layout.fill_in = Older_Fill_In;
  const int fixed = kx40 ? -1 : 3;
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
  File_Line choke = value(Role::DAT_LST, 3, 3);
  choke.match_number = true;
  choke.shares_line = !kx40;
  auto& l = layout.lines;
  if (kx40) {
    l.push_back({.kind = K::Decimals_Count, .decimals = 8});
    l.push_back({.kind = K::Skip});
    l.push_back({.kind = K::Decimals_Count, .decimals = 0, .decimals_also = {1}});
    l.push_back({.kind = K::Decimals_Count, .decimals = 3, .decimals_also = {5, 7}});
  }
  l.push_back(value(Role::DAT, 8, fixed));
  l.push_back(value(Role::DAT, Length_Item, 3));
  l.push_back(value(Role::DAT, 0, fixed));
  l.push_back(kx40 ? File_Line{.kind = K::Fixed_Text} : unit(2));
  l.push_back(text(Role::DAT, Length_Unit_Item));
  l.push_back(unit(0));
  l.push_back(choke);
  l.push_back(text(Role::DAT, Pipe_Code_Item));
  l.push_back(text(Role::DAT_LST, 2));
  l.push_back(unit(8));
  if (kx40) l.push_back({.kind = K::Skip});
  l.push_back({.kind = K::Solve_For, .label_of = Older_Label});
  return layout;
}

Screen_Spec Blowdown_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcBlowDown");
  s.input_decimals_max = 10;
  s.result_decimals_max = 101;
  s.frames = {{0, "Pipe Data..."}, {1, "Stack Data..."}, {2, "Time..."}, {3, "Calculated Values..."}};
  s.headings = {{99, "Conditions...", 0, 0}, {11, "Segments...", 0}};
  auto stack_size = [](int dat, const char* caption, int calc, int lbl, int picker) {
    Field_Spec f{.dat = dat, .caption = caption, .calc = calc, .frame = 1, .tooltip_kind = 4, .code_list = "PIPE"};
    f.lbl = lbl;
    if (dat == 2) {
      f.unit_list = "DUS";
      f.unit_entry = 5;  // Inches
      f.refusal = "Unacceptable Stack Diameter Value...";
    } else {
      f.units_of = 2;
    }
    f.buttons = {{picker, "?", "Click To Display Pipe Selection Screen"}, {picker + 1, "i", "Click To Display Pipe Data"}};
    return f;
  };
  auto choke = [](int dat, int calc, int lbl) {
    Field_Spec f{.dat = dat, .caption = "Choke Factor:", .calc = calc, .frame = 1, .code_list = "PIPE"};
    f.lbl = lbl;
    return f;
  };
  s.fields = {
      {.dat = 0, .caption = "Initial Pressure:", .calc = 0, .unit_list = "PUS+PUS_ABS", .unit_entry = 23, .frame = 0},
      // The screen's own text for a final pressure below the atmosphere, as it spells it.
      {.dat = 1, .caption = "Final Pressure:", .calc = 1, .units_of = 0, .frame = 0,
       .refusal = "Unacceptable Finial Pressure Value..."},
      {.dat = 9, .caption = "Elevation:", .lbl = 9, .unit_list = "ZUS", .unit_entry = 1, .frame = 0},
      {.dat = 10, .caption = "Temperature:", .lbl = 0, .unit_list = "TUS", .unit_entry = 3, .frame = 0},
      stack_size(2, "Diameter:", 2, -1, 114),
      choke(3, 3, -1),
      stack_size(4, "Stack 2 Diameter:", -1, 12, 116),
      choke(5, -1, 5),
      stack_size(6, "Stack 3 Diameter:", -1, 13, 118),
      choke(7, -1, 7),
      {.dat = 8, .caption = "Elapsed Time To Blowdown To Final Pressure:", .calc = 8, .unit_list = "TIMESUS",
       .unit_entry = 5, .frame = 2},
      {.dat = 100, .caption = "Vented Volume:", .lbl = 100, .unit_list = "VOLUS", .unit_entry = 5, .frame = 3},
      {.dat = 101, .caption = "Remaining Volume:", .lbl = 3, .frame = 3, .whole_text = true},
  };
  s.checks = {{4, "Stack 2 In Use", false, 1}, {6, "Stack 3 In Use", false, 1}};
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {12, Command::Clear},
                {17, Command::Help}};
  s.component_lists = {Segment_List(0, 0, {11, 9, 8, 10}, "Pipe Segments...")};
  Component_Lists_Tab_Last(s);
  s.solve_for = {0, 1, 2, 3, 8};
  s.default_solve_for = 8;
  using K = File_Line::Kind;
  for (int i : {0, 1, 8, 9, 10}) s.file_lines.push_back({K::Value_Double, Role::DAT, i, -1, true});
  for (int i = 2; i <= 7; ++i) s.file_lines.push_back({K::Text, Role::DAT_LST, i});
  for (int i : {0, 2, 8}) s.file_lines.push_back({K::List_Text, Role::UNIT_LST, i});
  s.file_lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = 9, .late = true});
  for (int i : {10, 100}) s.file_lines.push_back({K::List_Text, Role::UNIT_LST, i});
  s.file_lines.push_back({K::List_Lines, Role::COMP, 0});
  s.file_lines.push_back({K::Check, Role::CK, 4});
  s.file_lines.push_back({K::Check, Role::CK, 6});
  s.file_lines.push_back({K::Solve_For});
  s.older_layouts = {Older_Layout(true), Older_Layout(false)};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcBlowDown")) s.share = map->links;
  s.sample = {"Ten Miles Of 12 Inch Line",
              {{{Role::COMP, 0}, "P: 12 STL STD  L: 10 Miles"},
               {{Role::UNIT_LST, 0}, "Psi"},
               {{Role::DAT, 0}, "150"},
               {{Role::DAT, 1}, "0"},
               {{Role::UNIT_LST, 9}, "Feet"},
               {{Role::DAT, 9}, "0"},
               {{Role::UNIT_LST, 10}, "Fahrenheit"},
               {{Role::DAT, 10}, "60"},
               {{Role::UNIT_LST, 2}, "Inches"},
               {{Role::DAT_LST, 2}, "4.026"},
               {{Role::DAT_LST, 3}, "1.0 - Full Port Ball Valve"},
               {{Role::UNIT_LST, 8}, "Minutes"},
               {{Role::UNIT_LST, 100}, "Mcf"}},
              8};
  s.help = {"The time a pipe section takes to blow down from an initial to a final pressure through one, two "
            "or three vent stacks, and the gas vented and left in the pipe at base conditions; the time, either "
            "pressure, the first stack's diameter or its choke factor is solved from the others.",
            {"Blowdown Values - Oil, Gas & Petrochem Equipment, January 1977: t = 0.0588 D^2 G^0.5 Lm "
             "(P1^(1/3) - P2^(1/3)) / sum(d^2 / F).",
             "Volume Values - Derived: the gas content of the segments at each pressure."}};
  s.report = Blowdown_Report();
  s.report.solved_sentences = {
      {0, "Initial Pressure"}, {1, "Finial Pressure"}, {2, "Stack Diameter"}, {3, "Choke Factor"}, {8, "Blowdown Time"}};
  s.report.violation.holds = Violation_Ignored_Of<CalcBlowDown>();
  return s;
}

}  // namespace

CalcBlowDown::CalcBlowDown() : Small_Pipe_Screen(Blowdown_Spec()) {}

void CalcBlowDown::Build_Own() {
  for (int i : {3, 5, 7}) {
    QComboBox* list = DAT_LST(i);
    list->clear();
    for (const std::string& e : Choke_Entries()) list->addItem(QString::fromStdString(e));
    list->setCurrentIndex(-1);
  }
  for (int ck : {4, 6}) {
    // The frame's recalculation on every click gives way to the stack rule.
    disconnect(CK(ck), &QCheckBox::toggled, this, nullptr);
    connect(CK(ck), &QCheckBox::toggled, this, Guarded([this] { Stack_Clicked(); }));
  }
  Apply_Stacks();
}

// Each choke list shows its first entry (a full port ball valve) on a new screen and after
// Clear; a factor a file or the last inputs gave stays.
void CalcBlowDown::First_Chokes(bool always) {
  for (int i : {3, 5, 7}) {
    QComboBox* list = DAT_LST(i);
    if (!list || list->count() == 0 || (!always && !list->currentText().trimmed().isEmpty())) continue;
    const QSignalBlocker block(list);
    list->setCurrentIndex(-1);
    list->setCurrentIndex(0);
  }
}

void CalcBlowDown::Inputs_Cleared() { First_Chokes(true); }

void CalcBlowDown::Set_Up() {
  First_Chokes(false);
  for (int list : {2, 4, 6}) {
    const int picker = 112 + list;  // 114, 116, 118 and their "i" beside them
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

int CalcBlowDown::Stacks_In_Use() const {
  return UNITS(6)->isEnabled() ? 2 : UNITS(4)->isEnabled() ? 1 : 0;
}

void CalcBlowDown::Apply_Stacks() {
  const bool two = CK(4)->isChecked();
  if (!two && CK(6)->isChecked()) {
    const QSignalBlocker block(CK(6));
    CK(6)->setChecked(false);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{DAT_LST(4), UNITS(4), LBL(5), DAT_LST(5), CK(6), CMD(116), CMD(117)})
    w->setEnabled(two);
  const bool three = CK(6)->isEnabled() && CK(6)->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{DAT_LST(6), UNITS(6), LBL(7), DAT_LST(7), CMD(118), CMD(119)})
    w->setEnabled(three);
}

void CalcBlowDown::Stack_Clicked() {
  const int before = Stacks_In_Use();
  Apply_Stacks();
  Clear_Form();
  if (Is_Calculated && !Is_Loading && Stacks_In_Use() < before) Calculate();
}

void CalcBlowDown::Solve_For_Changed(int index) {
  for (int b : {114, 115}) CMD(b)->setEnabled(index != 2);
}

void CalcBlowDown::Set_Patm(int code) { Adapt_Elevation(code, 9, 0); }

void CalcBlowDown::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Blowdown_Run run = Run_Blowdown(Snapshot(report), Screen_Gas_Record, CK(6)->isEnabled(), dialogue);
  Atm_Pressure = run.Atm_Pressure;
  Z1 = run.Z1;
  Z2 = run.Z2;
  Violation_Ignored = run.Violation_Ignored;
  Show_Outcome(run, report);
}

QWidget* Create_CalcBlowDown() { return Create_Screen<CalcBlowDown>(); }

}  // namespace kx
