#include "pipe/screens/calc_loss.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/base/combo_lists.h"
#include "app/frame/calc_files.h"
#include "app/frame/controls.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/gas_record.h"
#include "pipe/engine/gas_loss.h"
#include "tables/screens/set_component.h"

namespace kx {

Screen_Spec Loss_Report(Screen_Spec s);  // calc_loss_report.cpp

namespace {

// The values, the units (the elevation's once the file's atmospheric-pressure method has set
// its list), the flow equation, the checks, the chosen options of the damage and the puncture
// size, then both component lists.
std::vector<File_Line> Loss_Lines(bool kx51) {
  using K = File_Line::Kind;
  std::vector<File_Line> lines;
  for (int i = 0; i <= 18; ++i)
    if (i != 9) lines.push_back({K::Value_Single, Role::DAT, i});
  for (int i : {0, 1, 2, 3, 4, 5, 8, 10, 12, 13, 101, 102})
    lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = i, .late = i == 5});
  File_Line eq{K::List_Code, Role::DAT_LST, 9};
  eq.no_code = -1;
  if (kx51) eq.code_of_name = [](const std::string& name) { return Pipe_Eq_Code(name); };
  lines.push_back(eq);
  for (int i : {0, 13, 17}) lines.push_back({K::Check, Role::CK, i});
  lines.push_back({.kind = K::Option_Index, .role = Role::OPT, .index = 0, .option_count = 2});
  lines.push_back({.kind = K::Option_Index, .role = Role::OPT, .index = 2, .option_count = 3});
  for (int list : {0, 1}) lines.push_back({.kind = K::List_Lines, .role = Role::COMP, .index = list, .whole = true});
  return lines;
}

// KX51 names its flow equation; KX50 has neither the unit value nor the units of fields 2 and
// 4. Their unit texts that no entry has choose the first entry.
Calc_File_Layout Older_Loss_Layout(const std::string& signature) {
  std::vector<File_Line> lines = Loss_Lines(true);
  if (signature == "KX50_LOS")
    std::erase_if(lines, [](const File_Line& l) {
      return (l.role == Role::DAT && l.index == 18) || (l.role == Role::UNIT_LST && (l.index == 2 || l.index == 4));
    });
  for (File_Line& l : lines)
    if (l.role == Role::UNIT_LST && !l.late) l.first_when_missing = true;
  Calc_File_Layout layout{signature, 18, 107, lines};
  layout.gas_record = true;
  return layout;
}

// An older file's fitting entry carries no quantity: it is one.
std::string Entry_With_Qty(std::string item) { return Add_Qty_Suffix(item); }

// What "KX41_LOS" and "KX40_LOS" have no line for: no flow limits (0, boxes clear, the limit
// unit that of the pipe flow), and in "KX40_LOS" no shape factor either (1.00).
void KX41_Fill_In(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  for (int i : {13, 17}) fill.Set_Text(Role::DAT, i, Format_Value(0, shown.Decimals(i)));
  fill.Set_Text(Role::UNIT_LST, 13, shown.Unit(102));
  fill.Set_Text(Role::UNITS, 17, shown.Unit(102));
  for (int i : {13, 17}) fill.Set(Role::CK, i, {});
}
void KX40_Fill_In(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  KX41_Fill_In(shown, fill);
  fill.Set_Text(Role::DAT, 4, "1.00");
}

// "KX41_LOS" and "KX40_LOS" have no header, no unit value and no gas block: 25 decimals
// counts (19 of the fields named here, six of fields that are no more), the values of the
// first 14 of those fields in the same order and the shape factor ("KX41_LOS" only), the
// units with the equation's name among them, the two-way box, an option index of either group
// each, both lists, the title and the notes. The unit value and the gas properties keep the
// screen's.
Calc_File_Layout KX4x_Loss_Layout(const std::string& signature) {
  using K = File_Line::Kind;
  const bool kx41 = signature == "KX41_LOS";
  Calc_File_Layout layout{signature, -1, 99};
  layout.revision_line = false;
  layout.decimals_bounds = false;
  layout.title_only = true;
  layout.fill_in = kx41 ? KX41_Fill_In : KX40_Fill_In;
  std::vector<File_Line>& lines = layout.lines;
  const int fields[] = {8, 5, 6, 10, 11, 12, 7, 14, 0, 1, 2, 3, 15, 16, 100, 102, 101, 103, 4};
  for (int f : fields) lines.push_back({.kind = K::Decimals_Count, .decimals = f});
  for (int k = 0; k < 6; ++k) lines.push_back({K::Skip});
  for (int k = 0; k < 14; ++k) lines.push_back({K::Value_Single, Role::DAT, fields[k]});
  if (kx41) lines.push_back({K::Value_Single, Role::DAT, 4});
  for (int u : {8, 10, 5, 1, 3, -1, 101, 0, 12, 102}) {
    if (u >= 0) {
      lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = u, .first_when_missing = true});
      continue;
    }
    File_Line eq{K::List_Code, Role::DAT_LST, 9};
    eq.no_code = -1;
    eq.code_of_name = [](const std::string& name) { return Pipe_Eq_Code(name); };
    lines.push_back(eq);
  }
  lines.push_back({K::Check, Role::CK, 0});
  // Either index may name any of the five options.
  for (int k = 0; k < 2; ++k)
    lines.push_back({.kind = K::Option_Index, .role = Role::OPT, .index = 0, .option_count = 5});
  for (int list : {0, 1})
    lines.push_back({.kind = K::List_Lines, .role = Role::COMP, .index = list, .entry_of = Entry_With_Qty, .whole = true});
  return layout;
}

Screen_Spec Loss_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcLoss");
  s.input_decimals_max = 18;
  s.result_decimals_max = 107;
  s.tabs = {"&Break Data", "Supply &1 Data", "Supply &2 Data"};
  s.tab_navigation = {.first_command = 999,
                      .back_tooltip = "Click To Display The Previous Tab",
                      .next_tooltip = "Click To Display The Next Tab"};
  s.frames = {{0, "", 0}, {11, "Puncture Size...", 0}, {3, "Puncture Size...", 0},
              {1, "", 1}, {2, "", 2}};
  s.headings = {{19,
                 "The Puncture Data Is Not Used When The Completely Severed Option Is Selected. Enter The "
                 "Appropriate Pipe Data On The Supply 1 And Supply 2 Data Tabs...",
                 3},
                {201, "Supply End Conditions...", 1, 10}, {202, "Calculated Values...", 1, 102},
                {203, "Supply End Conditions...", 2, 14}, {204, "Calculated Values...", 2, 103}};
  // The break's and both supplies' elevations, or one entered atmosphere in the absolute form
  // of the supply pressure's unit; the supplies repeat the break's unit.
  const Atm_Row_Spec Atm{.caption = "Atm Pressure:", .pressure_list = 10};
  const std::string Flow_Limit_Tip = "Enter 0 For Unlimited Or Enter A Limit Value ";
  s.fields = {
      {.dat = 0, .caption = "Diameter:", .lbl = 0, .unit_list = "DUS", .unit_entry = 5, .frame = 11,
       .refusal = "Unacceptable Puncture Size..."},
      {.dat = 1, .caption = "Dimensions:", .lbl = 1, .unit_list = "DUS", .unit_entry = 0, .frame = 11},
      {.dat = 2, .caption = "X", .lbl = 2, .units_of = 1, .frame = 11},
      {.dat = 3, .caption = "Total:", .lbl = 3, .unit_list = "AUS", .unit_entry = 0, .frame = 11},
      {.dat = 4, .caption = "Shape Factor:", .lbl = 4, .frame = 11,
       .tooltip = "Increases Or Decreases The Flow Rate Of The Puncture - Enter A Value Greater Than 0", .initial = "1.000", .refusal = "Unacceptable Shape Factor..."},
      {.dat = 104, .caption = "Equivalent Puncture Diameter:", .lbl = 104, .frame = 11},
      {.dat = 100, .caption = "Pressure:", .lbl = 100, .frame = 0},
      // Elevation units, or absolute pressures for an entered atmospheric pressure.
      {.dat = 5, .caption = "Elevation:", .lbl = 5, .unit_list = "LUS+PUS_ABS", .unit_entry = 3, .frame = 0,
       .atm = Atm},
      {.dat = 6, .caption = "Duration - Hours:", .lbl = 6, .frame = 0},
      {.dat = 7, .caption = "Minutes:", .lbl = 7, .frame = 0},
      {.dat = 101, .caption = "Lost Volume:", .lbl = 101, .unit_list = "VOLUS", .unit_entry = 5, .frame = 0},
      {.dat = 18, .caption = "Unit Value:", .lbl = 18, .frame = 0},
      {.dat = 107, .caption = "Total Value:", .lbl = 107, .frame = 0},
      {.dat = 10, .caption = "Pressure:", .lbl = 10, .unit_list = "PUS", .unit_entry = 23, .frame = 1},
      {.dat = 11, .caption = "Elevation:", .lbl = 11, .units_of = 5, .frame = 1, .atm = Atm},
      {.dat = 12, .caption = "Temperature:", .lbl = 12, .unit_list = "TUS", .unit_entry = 3, .frame = 1},
      {.dat = 8, .caption = "Efficiency:", .lbl = 8, .unit_list = "EUS", .unit_entry = 0, .frame = 1},
      {.dat = 13, .caption = "Flow Limit:", .lbl = 13, .unit_list = "QUS", .unit_entry = 12, .frame = 1,
       .tooltip = Flow_Limit_Tip},
      {.dat = 102, .caption = "Pipe Flow:", .lbl = 102, .unit_list = "QUS", .unit_entry = 12, .frame = 1},
      {.dat = 105, .caption = "Out Pressure:", .lbl = 105, .frame = 1},
      {.dat = 14, .caption = "Pressure:", .lbl = 14, .units_of = 10, .frame = 2},
      {.dat = 15, .caption = "Elevation:", .lbl = 15, .units_of = 5, .frame = 2, .atm = Atm},
      {.dat = 16, .caption = "Temperature:", .lbl = 16, .units_of = 12, .frame = 2},
      {.dat = 17, .caption = "Flow Limit:", .lbl = 17, .units_of = 13, .frame = 2, .tooltip = Flow_Limit_Tip},
      {.dat = 103, .caption = "Pipe Flow:", .lbl = 103, .frame = 2},
      {.dat = 106, .caption = "Out Pressure:", .lbl = 106, .frame = 2},
  };
  // The piping of each supply route on its tab, under the equation, with Add, Insert, Delete
  // and Clear; the report prints each pipe's size in the puncture size's unit.
  for (int list : {0, 1})
    s.component_lists.push_back({.index = list,
                                 .frame = 1 + list,
                                 .add = list == 0 ? 7 : 14,
                                 .remove = list == 0 ? 8 : 13,
                                 .insert = list == 0 ? 9 : 12,
                                 .clear = list == 0 ? 10 : 11,
                                 .report_heading = list == 0 ? "Piping Components Along This Supply Route Are..."
                                                             : "The Piping Components Along This Supply Route Are...",
                                 .report_roughness = 1,
                                 .heading = "Components...",
                                 .button_order = {0, 2, 1, 3},
                                 .after_own_rows = true,
                                 .report_empty = list == 0 ? "  No Components Are Defined Along This Supply Route"
                                                           : "No Components Are Defined Along This Supply Route"});
  s.checks = {{0, "Two-Way Supply", false, 0, "Check If There Were Two Feeds Towards The Break"},
              {13, "Limit Supply 1 Flow", false, 1, "Check To Enter A Limiting Flow Value"},
              {17, "Limit Supply 2 Flow", false, 2, "Check To Enter A Limiting Flow Value"}};
  s.options = {{0, "Puncture", 0},
               {1, "Completely Severed", 0},
               {2, "Circular Hole", 11, "Select If Puncture Was A Circular Hole"},
               {3, "Rectangular Hole", 11, "Select If Puncture Was Rectangular Hole"},
               {4, "Irregular Area", 11, "Select If Puncture Was Irregular Area"}};
  s.commands = {{0, Command::Calculate}, {1, Command::Notes},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Base_Conditions},
                {6, Command::Open},      {15, Command::Clear}, {16, Command::Cancel},
                {17, Command::Help}};
  s.file_lines = Loss_Lines(false);
  s.older_layouts = {Older_Loss_Layout("KX51_LOS"), Older_Loss_Layout("KX50_LOS"), KX4x_Loss_Layout("KX41_LOS"),
                     KX4x_Loss_Layout("KX40_LOS")};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcLoss")) s.share = map->links;
  // The supply 2 fields are the user's own while Two-Way Supply is checked: shared values
  // never overwrite them. The supply elevations take the break's elevation.
  auto one_way = [](const QWidget* w) { return !static_cast<const CalcLoss*>(w)->CK(0)->isChecked(); };
  for (Share_Link& l : s.share)
    if (l.role == Role::DAT && (l.index == 14 || l.index == 16)) l.take_if = one_way;
  auto never = [](const QWidget*) { return false; };
  s.share.push_back({.field = "Inlet_Elevation", .index = 11, .when = never});
  s.share.push_back({.field = "Inlet_Elevation", .index = 15, .when = never, .take_if = one_way});
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  s.sample = {"Half Inch Puncture In A Service Line",
              {{unit(0), "Inches"},
               {dat(0), ".5"},
               {dat(4), "1"},
               {dat(6), "1"},
               {dat(7), "20"},
               {unit(8), "Decimal"},
               {dat(8), ".95"},
               {unit(10), "Psi"},
               {dat(10), "20"},
               {unit(12), "Fahrenheit"},
               {dat(12), "60"},
               {dat(18), "3"},
               {Control_Ref{Role::COMP, 0}, "P: 1 STL STD  L: 100 Feet"}}};
  s.help = {"The gas lost through a puncture or a completely severed pipe fed by one or two supply routes over "
            "a duration, and its value.",
            {"Pipe Flow Equation - the chosen equation for each supply route.",
             "Flow Through The Puncture - Derived From American Gas Association, Report No 3, Orifice Metering of "
             "Natrual Gas, 3rd Ed, 1992."}};
  return Loss_Report(std::move(s));
}

}  // namespace

CalcLoss::CalcLoss() : Calc_Screen(Loss_Spec()) {}

QListWidget* CalcLoss::COMP(int i) const { return qobject_cast<QListWidget*>(Find_Control(this, Role::COMP, i)); }

void CalcLoss::Build_Own() {
  auto frame = [this](int i) { return qobject_cast<QGroupBox*>(Find_Control(this, Role::FRM, i)); };
  auto grid = [&](int i) { return qobject_cast<QGridLayout*>(frame(i)->layout()); };
  auto row_of = [&](int f, QWidget* w) {
    int r = 0, c = 0, a = 0, b = 0;
    grid(f)->getItemPosition(grid(f)->indexOf(w), &r, &c, &a, &b);
    return r;
  };
  // The unit value: currency, amount, "per" and a volume or energy unit.
  auto* currency = new QComboBox;
  Tag_Control(currency, Role::UNIT_LST, 2);
  Fill_Unit_List(currency, "$US", true);
  currency->setCurrentIndex(0);
  auto* per = new QComboBox;
  Tag_Control(per, Role::UNIT_LST, 4);
  Fill_Unit_List(per, "VOLUS", true);
  Fill_Unit_List(per, "ENERGY_VOL", false);
  per->setCurrentIndex(0);
  {
    auto* row = new QHBoxLayout;
    row->addWidget(currency);
    row->addWidget(new QLabel(QStringLiteral("per")));
    row->addWidget(per);
    grid(0)->addLayout(row, row_of(0, DAT(18)), 2);
  }
  for (QComboBox* c : {currency, per}) connect(c, &QComboBox::currentIndexChanged, this, Guarded([this] { Clear_Form(); }));

  // The equation of both supplies.
  auto* eq_label = new QLabel(QStringLiteral("Equation:"));
  Tag_Control(eq_label, Role::LBL, 9);
  auto* eq = new QComboBox;
  Tag_Control(eq, Role::DAT_LST, 9);
  Fill_Frame_List(eq, "EQ");
  eq->setCurrentIndex(0);
  eq->setToolTip(QStringLiteral("Select An Equation From The List"));
  const int eq_row = grid(1)->rowCount();
  grid(1)->addWidget(eq_label, eq_row, 0);
  grid(1)->addWidget(eq, eq_row, 1, 1, 2);
  connect(eq, &QComboBox::currentIndexChanged, this, Guarded([this] { CK_Calc(); }));

  // The schematic: break and supplies; a click shows the tab of its part.
  auto* schematic = new QGroupBox(QStringLiteral("Schematic..."));
  Tag_Control(schematic, Role::FRM, 10);
  auto* sl = new QHBoxLayout(schematic);
  const std::pair<int, const char*> parts[] = {{38, "Supply 1 >>>"}, {40, "...Break..."}, {39, "<<< Supply 2"}};
  for (auto [index, caption] : parts) {
    auto* l = new QLabel(QString::fromLatin1(caption));
    Tag_Control(l, Role::LBL, index);
    l->setToolTip(QStringLiteral("Click To Display Associated Data Tab"));
    l->installEventFilter(this);
    sl->addWidget(l);
  }
  Body_Layout()->insertWidget(1, schematic);
  // The schematic part follows the shown page, not the results: Clear leaves it blinking.
  flash_ = Add_Flasher(400, false);

  connect(TB(), &QTabWidget::currentChanged, this, Guarded([this](int tab) {
    for (int i = 0; i < 3; ++i)
      if (QWidget* f = Find_Control(this, Role::FRM, i)) f->setEnabled(i == tab);
    Tab_Able();
    Flash_Tab(tab);
  }));
  connect(CK(0), &QCheckBox::toggled, this, Guarded([this] { Tab_Able(); }));
  connect(CK(13), &QCheckBox::toggled, this, Guarded([this](bool on) {
    DAT(13)->setEnabled(on);
    UNIT_LST(13)->setEnabled(on);
  }));
  connect(CK(17), &QCheckBox::toggled, this, Guarded([this](bool on) {
    DAT(17)->setEnabled(on);
    UNITS(17)->setEnabled(on);
  }));
  // A puncture of a circular hole until a file or the user says otherwise.
  OPT(0)->setChecked(true);
  OPT(2)->setChecked(true);
  connect(OPT(0), &QRadioButton::toggled, this, Guarded([this] { Damage_Changed(); }));
  for (int i = 2; i <= 4; ++i) connect(OPT(i), &QRadioButton::toggled, this, Guarded([this] { Opt_Able(); }));
}

bool Loss_Label_Click(CalcLoss& s, QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return false;
  const std::pair<int, int> tabs[] = {{40, 0}, {38, 1}, {39, 2}};
  for (auto [lbl, tab] : tabs)
    if (watched == s.LBL(lbl)) {
      s.Select_Tab(tab);
      return true;
    }
  return false;
}

void CalcLoss::Set_Up() {
  DAT(13)->setEnabled(CK(13)->isChecked());
  UNIT_LST(13)->setEnabled(CK(13)->isChecked());
  DAT(17)->setEnabled(CK(17)->isChecked());
  UNITS(17)->setEnabled(CK(17)->isChecked());
  Set_Patm(Screen_Gas_Record.Patm_Method);
  Damage_Changed();
  Opt_Able();
  Tab_Able();
  Select_Tab(0);
}

void CalcLoss::Tab_Able() {
  const bool two = CK(0)->isChecked();
  if (QTabWidget* tabs = TB()) tabs->setTabEnabled(2, two);
  if (QWidget* f = Find_Control(this, Role::FRM, 2)) f->setVisible(two);
  if (QLabel* l = LBL(39)) l->setVisible(two);
}

void CalcLoss::Opt_Able() {
  for (int i = 0; i <= 3; ++i) DAT(i)->setEnabled(false);
  for (int i : {0, 1, 3}) UNIT_LST(i)->setEnabled(false);
  if (OPT(2)->isChecked()) {
    DAT(0)->setEnabled(true);
    UNIT_LST(0)->setEnabled(true);
  } else if (OPT(3)->isChecked()) {
    DAT(1)->setEnabled(true);
    DAT(2)->setEnabled(true);
    UNIT_LST(1)->setEnabled(true);
  } else if (OPT(4)->isChecked()) {
    DAT(3)->setEnabled(true);
    UNIT_LST(3)->setEnabled(true);
  }
}

void CalcLoss::Damage_Changed() {
  const bool puncture = OPT(0)->isChecked();
  if (QWidget* f = Find_Control(this, Role::FRM, 11)) f->setVisible(puncture);
  if (QWidget* f = Find_Control(this, Role::FRM, 3)) f->setVisible(!puncture);
  for (int i : {105, 106}) {
    LBL(i)->setVisible(!puncture);
    DAT(i)->setVisible(!puncture);
  }
}

void CalcLoss::Flash_Tab(int tab) {
  Reset_Tmr(0);
  if (Pref_Option(4) == 0) return;
  QLabel* part = LBL(tab == 0 ? 40 : tab == 1 ? 38 : 39);
  // Supply 2's part shows only with a second supply, whenever the blink leaves it.
  flash_->Start([this, part](bool shown) { part->setVisible(shown && (part != LBL(39) || CK(0)->isChecked())); });
}

void CalcLoss::Reset_Tmr(int index) {
  if (index == 0 && flash_) flash_->Stop();
}

void CalcLoss::Clear_All() {
  Calc_Screen::Clear_All();
  OPT(0)->setChecked(true);
  OPT(2)->setChecked(true);
  DAT(4)->setText(QStringLiteral("1.000"));
  DAT_LST(9)->setCurrentIndex(0);
  Clear_Form();
}

void CalcLoss::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Gas_Loss_Run run = Run_Gas_Loss(Snapshot(report), Screen_Gas_Record, dialogue);
  Pa_Break = run.Pa_Break;
  Pa_Supply1 = run.Pa_Supply1;
  Pa_Supply2 = run.Pa_Supply2;
  if (!run.Done() && run.Tab >= 0 && (report || run.status == Calc_Outcome::Status::Stopped)) Select_Tab(run.Tab);
  Show_Outcome(run, report);
}

void CalcLoss::Unit_Picked(int) {}

bool CalcLoss::eventFilter(QObject* watched, QEvent* event) {
  if (Loss_Label_Click(*this, watched, event)) return true;
  return Calc_Screen::eventFilter(watched, event);
}

QWidget* Create_CalcLoss() { return Create_Screen<CalcLoss>(); }

}  // namespace kx
