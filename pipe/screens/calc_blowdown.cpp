#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/base/combo_lists.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "common/number_entry.h"
#include "pipe/engine/blowdown.h"
#include "pipe/engine/blowdown_calc.h"
#include "pipe/screens/blowdown_screen.h"
#include "pipe/screens/select_pipe.h"

namespace kx {

namespace {

Screen_Spec Blowdown_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcBlowDown");
  s.input_decimals_max = 10;
  s.result_decimals_max = 101;
  s.frames = {{0, "Pipe Data..."}, {1, "Stack Data..."}, {2, "Time..."}, {3, "Calculated Values..."}};
  s.headings = {{99, "Conditions...", 0, 0}, {11, "Segments...", 0}};
  auto stack_size = [](int dat, const char* caption, int calc, int lbl, int picker) {
    Field_Spec f{.dat = dat, .caption = caption, .calc = calc, .frame = 1, .tooltip_kind = 4, .code_list = "PIPE"};
    f.lbl = lbl;
    if (dat == 2)
      f.unit_list = "DUS";
    else
      f.units_of = 2;
    f.buttons = {{picker, "?", "Click To Display Pipe Selection Screen"}, {picker + 1, "i", "Click To Display Pipe Data"}};
    return f;
  };
  auto choke = [](int dat, int calc, int lbl) {
    Field_Spec f{.dat = dat, .caption = "Choke Factor:", .calc = calc, .frame = 1, .code_list = "PIPE"};
    f.lbl = lbl;
    return f;
  };
  s.fields = {
      {.dat = 0, .caption = "Initial Pressure:", .calc = 0, .unit_list = "PUS+PUS_ABS", .frame = 0},
      {.dat = 1, .caption = "Final Pressure:", .calc = 1, .units_of = 0, .frame = 0},
      {.dat = 9, .caption = "Elevation:", .lbl = 9, .unit_list = "ZUS", .frame = 0},
      {.dat = 10, .caption = "Temperature:", .lbl = 0, .unit_list = "TUS", .frame = 0},
      stack_size(2, "Diameter:", 2, -1, 114),
      choke(3, 3, -1),
      stack_size(4, "Stack 2 Diameter:", -1, 12, 116),
      choke(5, -1, 5),
      stack_size(6, "Stack 3 Diameter:", -1, 13, 118),
      choke(7, -1, 7),
      {.dat = 8, .caption = "Elapsed Time To Blowdown To Final Pressure:", .calc = 8, .unit_list = "TIMESUS", .frame = 2},
      {.dat = 100, .caption = "Vented Volume:", .lbl = 100, .unit_list = "VOLUS", .frame = 3},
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
    connect(CK(ck), &QCheckBox::toggled, this, [this] { Stack_Clicked(); });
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
    connect(CMD(picker), &QPushButton::clicked, this, [this, list, picker] {
      Pick_Pipe_Code(DAT_LST(list));
      Next_Field(CMD(picker));
    });
    connect(CMD(picker + 1), &QPushButton::clicked, this, [this, list, picker] {
      Show_Pipe_Data(DAT_LST(list));
      Next_Field(CMD(picker + 1));
    });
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

// KX40_BLD and KX30_BLOWDOWN: one segment of one code and length, one stack, no final
// pressure, elevation, temperature or gas block.
void CalcBlowDown::Read_Older(const std::string& signature, Calc_Reader& r) {
  const bool kx40 = signature == "KX40_BLD";
  if (!kx40 && signature != "KX30_BLOWDOWN") return;
  std::int16_t n = 0;
  if (kx40) {
    if (r.Number(n)) Field_Decimals[8] = n;
    r.Number(n);
    if (r.Number(n)) Field_Decimals[0] = Field_Decimals[1] = n;
    if (r.Number(n)) Field_Decimals[3] = Field_Decimals[5] = Field_Decimals[7] = n;
  }
  float time = 0, length = 0, p1 = 0;
  const bool has_time = r.Number(time), has_length = r.Number(length), has_p1 = r.Number(p1);
  auto shown = [&](int dat, float v) { return kx40 ? Format_Value(v, Decimals_Of(dat)) : Format_Value(v, 3); };
  if (has_time) DAT(8)->setText(QString::fromStdString(shown(8, time)));
  if (has_p1) DAT(0)->setText(QString::fromStdString(shown(0, p1)));
  std::string skipped, stack_unit, length_unit, pressure_unit, factor_text, code, stack, time_unit;
  auto text = [&](std::string& out) { return kx40 ? Read_Text_Line(r, out) : r.Item(out); };
  if (kx40)
    text(skipped);
  else
    text(stack_unit);
  text(length_unit);
  if (text(pressure_unit)) Select_List_Text(UNIT_LST(0), pressure_unit);
  const bool has_factor = text(factor_text);
  text(code);
  if (text(stack)) Select_Combo_Text(DAT_LST(2), stack);
  if (text(time_unit)) Select_List_Text(UNIT_LST(8), time_unit);
  if (!kx40 && !stack_unit.empty()) Select_List_Text(UNIT_LST(2), stack_unit);
  if (has_factor) {
    const float factor = static_cast<float>(Text_To_Value(factor_text));
    QComboBox* choke = DAT_LST(3);
    int found = -1;
    for (int i = 0; i < choke->count() && found < 0; ++i)
      if (static_cast<float>(Text_To_Value(choke->itemText(i).left(3).toStdString())) == factor) found = i;
    if (found >= 0)
      choke->setCurrentIndex(found);
    else
      choke->setEditText(QString::fromStdString(Format_Value(factor, 3)));
  }
  std::int16_t quantity = -1;
  if (kx40) r.Number(n);
  if (r.Number(quantity)) {
    const int calc = quantity == 2 ? 0 : quantity == 3 ? 2 : quantity == 4 ? 3 : quantity == 5 ? 8 : -1;
    if (calc >= 0)
      Solve_For_Click(calc);
    else
      Solve_For_Index = quantity;  // kept as read, with no label marked
  }
  QListWidget* segments = COMP(0);
  segments->clear();
  if (has_length)
    segments->addItem(QString::fromStdString("P: " + code + "  L: " + Format_Value(length, 3) + " " + length_unit));
  CK(4)->setChecked(false);
  CK(6)->setChecked(false);
  Apply_Stacks();
  DAT(1)->setText(QStringLiteral("0.00"));
  DAT(9)->setText(QStringLiteral("0"));
  Select_List_Text(UNIT_LST(9), "Feet");
  DAT(10)->setText(QStringLiteral("60"));
  Select_List_Text(UNIT_LST(10), "Fahrenheit");
  Notes.Project_ID.clear();
  Notes.Prepared_By.clear();
  Notes.Reviewed_By.clear();
}

QWidget* Create_CalcBlowDown() { return Create_Screen<CalcBlowDown>(); }

}  // namespace kx
