#include "pipe/screens/calc_pipe_flow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/engineering.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/pipe_flow_case.h"
#include "pipe/engine/pipe_flow_file.h"
#include "pipe/screens/select_pipe.h"
#include "tables/engine/component_list.h"
#include "tables/engine/prop_tables.h"
#include "tables/screens/set_component.h"
#include "utilities/screens/select_data.h"

namespace kx {

namespace {

const char* const Unknown_Keys[7] = {"D", "L", "E", "R", "Q", "P1", "P2"};

// Where the screen's DAT fields sit: FRM 0 pipe data, 1 other data, 2 heat loss/gain, 3 the
// equation, 4 the results.
Screen_Spec Pipe_Flow_Spec() {
  Screen_Spec s;
  s.form_number = 1;
  s.window_name = "CalcPipeFlow";
  s.caption = "Pipe Flow...";
  s.title = "Pipe Flow";
  s.extension = "clc";
  s.signature = Pipe_Flow_Signature;
  s.older_signatures = {"KX51_CLC", "KX50_CLC", "KX41_CLC", "KX40_CLC", "KX31_PIPE", "KX30_PIPE", "KX20_PIPE"};
  s.input_decimals_max = 20;
  s.result_decimals_max = 106;
  s.frames = {{0, "Segment Data..."}, {3, "Pipe Flow Equation..."}, {1, "Other Data..."},
              {2, "Heat Loss/Gain Data..."}, {4, "Calculated Values..."}};
  const int none = 999;  // a unit label that no unit list drives
  s.fields = {
      {.dat = 0, .caption = "Diameter:", .calc = 0, .unit_list = "DUS", .tooltip_kind = 4},
      {.dat = 1, .caption = "Length:", .calc = 1, .unit_list = "LUS"},
      {.dat = 2, .caption = "Efficiency:", .calc = 2, .unit_list = "EUS"},
      {.dat = 3, .caption = "Roughness:", .calc = 3, .unit_list = "DUS", .initial = " "},
      {.dat = 4, .caption = "Flow Rate:", .calc = 4, .unit_list = "QUS"},
      {.dat = 5, .caption = "In Pressure:", .calc = 5, .unit_list = "PUS"},
      {.dat = 6, .caption = "Out Pressure:", .calc = 6, .units_of = 5},
      {.dat = 7, .caption = "In Elevation:", .lbl = 7, .unit_list = "LUS"},
      {.dat = 8, .caption = "Out Elevation:", .lbl = 8, .units_of = 7},
      {.dat = 9, .caption = "In Temperature:", .lbl = 9, .unit_list = "TUS"},
      {.dat = 10, .caption = "Out Temperature:", .lbl = 10, .units_of = 9},
      {.dat = 19, .caption = "Allowable Velocity:", .lbl = 19, .units_of = 100, .frame = 1},
      {.dat = 107, .caption = "Selected Pipe Sizes:", .lbl = 107, .frame = 1, .decimals = 1},
      {.dat = 11, .caption = "Wall Temperature:", .lbl = 11, .units_of = none, .frame = 2, .initial = " "},
      {.dat = 12, .caption = "Insulation Thickness:", .lbl = 12, .unit_list = "DUS", .frame = 2, .initial = " "},
      {.dat = 13, .caption = "Influence Factor:", .lbl = 13, .units_of = none, .frame = 2, .initial = " "},
      {.dat = 14, .caption = "Pipe Conductivity:", .lbl = 14, .unit_list = "THERM_COND", .frame = 2, .initial = " "},
      {.dat = 15, .caption = "Insulation Conductivity:", .lbl = 15, .units_of = 14, .frame = 2, .initial = " "},
      {.dat = 16, .caption = "Environment Conductivity:", .lbl = 16, .units_of = 14, .frame = 2, .initial = " "},
      {.dat = 17, .caption = "", .lbl = 17, .units_of = none, .frame = 2, .initial = " "},
      {.dat = 18, .caption = "", .lbl = 18, .units_of = none, .frame = 2, .initial = " "},
      {.dat = 102, .caption = "Pressure Drop:", .lbl = 103, .frame = 4},
      {.dat = 103, .caption = "Ave Pressure:", .lbl = 104, .frame = 4},
      {.dat = 104, .caption = "Compressibility:", .lbl = 106, .frame = 4},
      {.dat = 105, .caption = "Line Volume:", .lbl = 108, .frame = 4},
      {.dat = 106, .caption = "Min / Max Velocity:", .lbl = 109, .frame = 4},
  };
  s.lists = {
      {.index = 0, .keyword = "EQ_LONG", .frame = 3},
      {.index = 4, .caption = "Sizing Group:", .lbl = 105, .frame = 1},
      {.index = 2,
       .caption = "Calculation Method:",
       .lbl = 102,
       .entries = {{"None", 0}, {"Convection Only", 1}, {"Convection & Conduction", 3},
                   {"Overall Heat Transfer Coefficient", 4}},
       .frame = 2},
  };
  s.checks = {{1, "Ignore Components", false, 1},
              {2, "Use A Single Pipe Size Only", false, 1},
              {0, "Include Joule-Thomson Cooling", false, 2}};
  s.commands = {{0, Command::Calculate}, {6, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {8, Command::Notes},     {7, Command::Cancel}, {17, Command::Help}};
  s.solve_for = {0, 1, 2, 3, 4, 5, 6};
  s.default_solve_for = 6;
  s.share_group = 1;
  s.share_part = Share_Part::Full;
  auto shown = [](Role role, int index) {
    return [role, index](const QWidget* w) {
      const QWidget* c = Find_Control(w, role, index);
      return c && !c->isHidden();
    };
  };
  if (const Share_Map_Entry* map = Share_Map("CalcPipeFlow")) s.share = map->links;
  for (Share_Link& l : s.share) {
    // An empty outlet value is taken as the inlet one; the sizing values are published only
    // while the sizing controls are shown.
    if (l.field == "Outlet_Pressure") l.fallback = "Inlet_Pressure";
    if (l.field == "Outlet_Elevation") l.fallback = "Inlet_Elevation";
    if (l.field == "Outlet_Temperature") l.fallback = "Inlet_Temperature";
    if (l.field == "Maximum_Velocity") l.when = shown(Role::DAT, 19);
    if (l.field == "Sizing_Group") l.when = shown(Role::LST, 4);
  }
  return s;
}

std::string Upper(const QString& s) { return s.trimmed().toUpper().toStdString(); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The volume unit and its size in cubic feet that go with a flow unit.
std::pair<double, std::string> Volume_Unit_Of(const std::string& flow_unit) {
  const std::string u = Upper(Q(flow_unit));
  if (u == "MCFH" || u == "MCFD") return {1000, "Mcf"};
  if (u == "MMCFD" || u == "MMCFH") return {1000000, "MMcf"};
  for (const char* m : {"M3/HR", "LITERS/MIN", "M3/D", "MM3/D", "MMM3/D", "M3H", "M^3/HR", "M3D", "MM3D", "MM3H",
                        "MMM3D"})
    if (u == m) return {35.31, "M3"};
  if (u == "GPM") return {0.1337, "Gal"};
  return {1, "Cf"};
}

void Show_Row(QWidget* screen, int i, bool shown) {
  for (Role r : {Role::LBL, Role::DAT, Role::UNITS, Role::UNIT_LST})
    if (QWidget* w = Find_Control(screen, r, i)) w->setVisible(shown);
}

}  // namespace

CalcPipeFlow::CalcPipeFlow() : Calc_Screen(Pipe_Flow_Spec()) {}

QComboBox* CalcPipeFlow::DAT_LST(int i) const {
  return qobject_cast<QComboBox*>(Find_Control(this, Role::DAT_LST, i));
}
QListWidget* CalcPipeFlow::COMP(int i) const {
  return qobject_cast<QListWidget*>(Find_Control(this, Role::COMP, i));
}
QTabWidget* CalcPipeFlow::TB() const { return qobject_cast<QTabWidget*>(Find_Control(this, Role::TB, 0)); }

float CalcPipeFlow::Factor(const char* unit_class, int unit_list) const {
  return Get_Unit_Factor(unit_class, Unit_Text(unit_list));
}

std::string CalcPipeFlow::Unit_Text(int unit_list) const {
  const QComboBox* c = UNIT_LST(unit_list);
  return c ? c->currentText().toStdString() : std::string();
}

// ---- building what the field table cannot say: tabs, the pipe list, components, buttons ----

void CalcPipeFlow::Set_Up() {
  Build_Own();
  Set_Patm(Screen_Gas_Record.Patm_Method);
  Paint_Thermal();
  Set_Out_Temp();
  Set_Roughness_Enable();
  Show_Sizing_Controls(Solve_For_Index == 0);
  Display_Eq_L();
  Select_Tab(0);
}

// The frame reads the last inputs before the screen's own set-up runs; whatever comes first
// builds these controls.
void CalcPipeFlow::Build_Own() {
  if (built_) return;
  built_ = true;
  auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
  auto frame = [this](int i) { return qobject_cast<QGroupBox*>(Find_Control(this, Role::FRM, i)); };
  auto grid = [&](int i) { return qobject_cast<QGridLayout*>(frame(i)->layout()); };
  auto button = [this](int index, const char* caption, const char* tooltip) {
    auto* b = new QPushButton(QString::fromLatin1(caption));
    Tag_Control(b, Role::CMD, index);
    b->setToolTip(QString::fromLatin1(tooltip));
    b->setAutoDefault(false);
    return b;
  };

  // The pipe field: an editable list of the pipe codes in place of the plain field.
  QLineEdit* plain = DAT(0);
  auto* pipe = new QComboBox;
  pipe->setEditable(true);
  pipe->setInsertPolicy(QComboBox::NoInsert);
  Tag_Control(pipe, Role::DAT_LST, 0);
  Fill_Equip_List(pipe, "PIPE", true);
  pipe->setCurrentIndex(-1);
  pipe->setEditText(plain->text());
  int row = 0, col = 0, rs = 0, cs = 0;
  grid(0)->getItemPosition(grid(0)->indexOf(plain), &row, &col, &rs, &cs);
  plain->hide();
  auto* pipe_row = new QHBoxLayout;
  pipe_row->addWidget(pipe, 1);
  pipe_row->addWidget(button(14, "?", "Click To Display Pipe Selection Screen"));
  pipe_row->addWidget(button(15, "i", "Click To Display Pipe Data"));
  grid(0)->addLayout(pipe_row, row, col);
  pipe->installEventFilter(this);
  pipe->lineEdit()->installEventFilter(this);
  connect(pipe, &QComboBox::activated, this, [this] { Pipe_Picked(); });
  connect(pipe->lineEdit(), &QLineEdit::textEdited, this, [this] { Clear_Form(); });

  // Pressure units: gauge then absolute.
  QComboBox* pressure = UNIT_LST(5);
  {
    QSignalBlocker block(pressure);
    const int current = pressure->currentIndex();
    Fill_Unit_List(pressure, "PUS_ABS", false);
    pressure->setCurrentIndex(current);
  }

  // The two fields that show the pipe rather than a result: they keep their texts while the
  // results are out of date.
  auto info_field = [&](int frame_index, int dat, const char* caption) {
    QGridLayout* g = grid(frame_index);
    const int r = g->rowCount();
    auto* label = new QLabel(QString::fromLatin1(caption));
    Tag_Control(label, Role::LBL, dat);
    auto* field = new QLineEdit;
    Tag_Control(field, Role::DAT, dat);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    field->installEventFilter(this);
    g->addWidget(label, r, 0);
    g->addWidget(field, r, 1);
    auto* units = new QLabel;
    Tag_Control(units, Role::UNITS, dat);
    g->addWidget(units, r, 2);
  };
  info_field(1, 100, "Additional Length:");
  info_field(4, 101, "Inside Diameter:");

  // Other data: components, the sizing group list, velocity units.
  auto* comp = new QListWidget;
  Tag_Control(comp, Role::COMP, 0);
  comp->installEventFilter(this);
  connect(comp, &QListWidget::itemDoubleClicked, this, [this] {
    if (Edit_Component(COMP(0), 1, 1) == 0) {
      Display_Eq_L();
      Clear_Form();
    }
  });
  auto* comp_buttons = new QHBoxLayout;
  comp_buttons->addWidget(button(9, "Add", "Click To Add A Component To The List"));
  comp_buttons->addWidget(button(10, "Delete", "Click To Delete A Component From The List"));
  comp_buttons->addWidget(button(11, "Insert", "Click To Insert A Component In The List"));
  comp_buttons->addWidget(button(12, "Clear", "Click To Clear All Components From The List"));
  grid(1)->addWidget(comp, grid(1)->rowCount(), 0, 1, 3);
  grid(1)->addLayout(comp_buttons, grid(1)->rowCount(), 0, 1, 3);
  QComboBox* group = LST(4);
  group->clear();
  group->addItem(QStringLiteral("None"), -1);
  Fill_Equip_List(group, "SIZE_GROUP", false);
  group->setCurrentIndex(0);
  grid(1)->addWidget(button(16, "?", "Click To Display Pipe Selection Screen"), grid(1)->indexOf(group) >= 0 ? 0 : 0, 3);
  {
    int r = 0, c = 0, a = 0, b = 0;
    grid(1)->getItemPosition(grid(1)->indexOf(group), &r, &c, &a, &b);
    grid(1)->addWidget(CMD(16), r, 3);
  }
  auto* velocity_units = new QComboBox;
  Tag_Control(velocity_units, Role::UNIT_LST, 100);
  Fill_Unit_List(velocity_units, "VELUS", true);
  velocity_units->setCurrentIndex(0);
  {
    int r = 0, c = 0, a = 0, b = 0;
    grid(4)->getItemPosition(grid(4)->indexOf(DAT(106)), &r, &c, &a, &b);
    grid(4)->addWidget(velocity_units, r, 2);
  }
  velocity_units->installEventFilter(this);
  connect(velocity_units, &QComboBox::currentIndexChanged, this, [this] {
    if (QLabel* u = UNITS(19)) u->setText(UNIT_LST(100)->currentText());
    Clear_Form();
  });
  UNITS(19)->setText(velocity_units->currentText());
  auto* notice = new QLabel;
  Tag_Control(notice, Role::LBL, 117);
  notice->hide();
  grid(4)->addWidget(notice, grid(4)->rowCount(), 0, 1, 3);

  // Heat loss or gain: the unit label of row 12 beside its unit list, the reference pickers.
  {
    int r = 0, c = 0, a = 0, b = 0;
    grid(2)->getItemPosition(grid(2)->indexOf(DAT(12)), &r, &c, &a, &b);
    auto* units12 = new QLabel;
    Tag_Control(units12, Role::UNITS, 12);
    grid(2)->addWidget(units12, r, 3);
    for (int i = 14; i <= 16; ++i) {
      grid(2)->getItemPosition(grid(2)->indexOf(DAT(i)), &r, &c, &a, &b);
      QPushButton* pick = button(100 + i, "?", "Click To Display A Selection List");
      // The reference tables of pipe (13), insulation (15) and environment (14) conductivities;
      // the fields share UNIT_LST(14), which only the pipe's pick sets.
      connect(pick, &QPushButton::clicked, this, [this, i] {
        if (Pick_Reference_Field(i == 14 ? 13 : i == 15 ? 15 : 14, DAT(i), Decimals_Of(i),
                                 UNIT_LST(14)->currentText().toStdString(), i == 14 ? UNIT_LST(14) : nullptr))
          CK_Calc();
      });
      grid(2)->addWidget(pick, r, 4);
    }
    auto* units14 = new QLabel;
    Tag_Control(units14, Role::UNITS, 14);
    grid(2)->addWidget(units14, r, 5);
    units14->hide();
  }
  connect(LST(2), &QComboBox::currentIndexChanged, this, [this] {
    Paint_Thermal();
    Set_Out_Temp();
  });
  connect(CK(0), &QCheckBox::toggled, this, [this] { Set_Out_Temp(); });
  connect(LST(0), &QComboBox::currentIndexChanged, this, [this] {
    Set_Roughness_Enable();
    if (COMP(0)->count() > 0) Display_Eq_L();
  });

  // The three tabs, each holding the frame of its index (the equation sits on the first).
  auto* tabs = new QTabWidget;
  Tag_Control(tabs, Role::TB, 0);
  tabs->setToolTip(QStringLiteral("Click A Tab To Display The Associated Data"));
  auto* page0 = new QWidget;
  auto* page0_layout = new QVBoxLayout(page0);
  page0_layout->addWidget(frame(0));
  page0_layout->addWidget(frame(3));
  tabs->addTab(page0, QStringLiteral("P&ipe Data"));
  tabs->addTab(frame(1), QStringLiteral("Other &Data"));
  tabs->addTab(frame(2), QStringLiteral("&Heat Loss/Gain Data"));
  layout->insertWidget(0, tabs);
  connect(tabs, &QTabWidget::currentChanged, this, [this](int tab) {
    for (int i = 0; i < 3; ++i)
      if (QWidget* f = Find_Control(this, Role::FRM, i)) f->setEnabled(i == tab);
    QWidget* target = tab == 0 ? static_cast<QWidget*>(DAT_LST(0)) : tab == 1 ? LST(4) : LST(2);
    if (target && target->isEnabled() && target->isVisible()) target->setFocus();
  });

  // The screen's own buttons beside the frame's.
  auto* own = new QHBoxLayout;
  QPushButton* swap = button(1, "S&wap Pressures", "Click To Exchange The Inlet & Outlet Conditions");
  QPushButton* clear = button(13, "Clea&r", "Click To Clear Data Values");
  own->addWidget(swap);
  own->addWidget(clear);
  layout->addLayout(own);
  connect(swap, &QPushButton::clicked, this, [this] { Swap_Pressures(); });
  connect(clear, &QPushButton::clicked, this, [this] { Clear_Pipe_Inputs(); });
  for (int c : {9, 10, 11, 12})
    connect(CMD(c), &QPushButton::clicked, this, [this, c] { Component_Command(c); });
  connect(CMD(14), &QPushButton::clicked, this, [this] { Pick_Pipe(); });
  connect(CMD(15), &QPushButton::clicked, this, [this] { Show_Pipe_Info(); });
  connect(CMD(16), &QPushButton::clicked, this, [this] { Pick_Group(); });
}

void CalcPipeFlow::Select_Tab(int tab) {
  QTabWidget* tabs = TB();
  if (!tabs) return;
  if (tabs->currentIndex() == tab) {
    emit tabs->currentChanged(tab);
  } else {
    tabs->setCurrentIndex(tab);
  }
}

// ---- handlers ----

void CalcPipeFlow::Pipe_Picked() {
  Set_Diameter(true);
  CK_Calc();
}

void CalcPipeFlow::Unit_Picked(int index) {
  if (index == 0) Set_Diameter(false);
  if (index == 1) Display_Eq_L();
}

void CalcPipeFlow::Solve_For_Changed(int index) {
  QComboBox* pipe = DAT_LST(0);
  if (!pipe) return;  // while the frame builds
  CMD(14)->setEnabled(index != 0);
  CMD(15)->setEnabled(index != 0);
  Set_Input_Style(pipe, index == 0 ? 1 : 0, 4);
  pipe->setEnabled(index != 0);
  Show_Sizing_Controls(index == 0);
  const QString text = pipe->currentText();
  if (text.toUpper().contains(QStringLiteral(" SIZED)")))
    pipe->setEditText(Q(Format_Value(Text_To_Value(text.toStdString()), Decimals_Of(15))));
  Set_Diameter(false);
}

void CalcPipeFlow::Show_Sizing_Controls(bool shown) {
  for (QWidget* w : std::initializer_list<QWidget*>{CMD(16), LBL(105), LST(4), LBL(107), DAT(107), LBL(19), DAT(19),
                                                    UNITS(19), CK(2)})
    if (w) w->setVisible(shown);
}

void CalcPipeFlow::paintEvent(QPaintEvent* event) {
  const bool first = First_Paint_Pending;
  Calc_Screen::paintEvent(event);
  if (!first || First_Paint_Pending) return;
  // A screen that copied another one's controls solves for the quantity its underlined label
  // now shows, not for the one its own last inputs had chosen.
  for (int i = 0; i <= 6; ++i) {
    QLabel* l = CALC(i);
    if (l && l->font().underline() && i != Solve_For_Index) {
      Solve_For_Click(i);
      break;
    }
  }
}

bool CalcPipeFlow::eventFilter(QObject* watched, QEvent* event) {
  // The additional length is shown with the length's decimals and the inside diameter with
  // the diameter's: a double-click edits those counts.
  if (event->type() == QEvent::MouseButtonDblClick && (watched == DAT(100) || watched == DAT(101))) {
    if (watched == DAT(100)) {
      Edit_Field_Decimals(1);
      Display_Eq_L();
      if (Solve_For_Index == 0 && Is_Calculated) Calculate();
    } else {
      Edit_Field_Decimals(15);
      Pipe_Picked();
    }
    return true;
  }
  return Calc_Screen::eventFilter(watched, event);
}

void CalcPipeFlow::Set_Roughness_Enable() {
  const int code = Get_List_Data(LST(0));
  const bool on = code == 10 || code == 14 || code == 34;
  for (QWidget* w : std::initializer_list<QWidget*>{CALC(3), DAT(3), UNIT_LST(3)})
    if (w) w->setEnabled(on);
  if (!on && Solve_For_Index == 3) Solve_For_Click(4);
}

void CalcPipeFlow::Set_Diameter(bool fill_roughness) {
  QLineEdit* inside = DAT(101);
  if (!inside || !DAT_LST(0)) return;
  float od = 0, wall = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
  if (Solve_For_Index != 0 &&
      Get_Pipe_Data(DAT_LST(0)->currentText().toStdString(), od, wall, id, roughness, efficiency, smys)) {
    inside->setText(Q(Format_Value(id / Factor("DUS", 0), Decimals_Of(15)) + " " + Unit_Text(0)));
    if (fill_roughness) DAT(3)->setText(Q(Format_Value(roughness / Factor("DUS", 3), Decimals_Of(3))));
  } else {
    inside->setText(QStringLiteral("*Not Found*"));
  }
}

void CalcPipeFlow::Display_Eq_L() {
  QListWidget* comp = COMP(0);
  if (!comp) return;
  const int code = Get_List_Data(LST(0));
  float od = 0, wall = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
  const std::string text = DAT_LST(0)->currentText().toStdString();
  const float pipe_id = Get_Pipe_Data(text, od, wall, id, roughness, efficiency, smys)
                            ? id
                            : static_cast<float>(Text_To_Value(text)) * Factor("DUS", 0);
  float length = 0;
  if (comp->count() > 0) {
    try {
      const Component_Sums sums = Sum_Component_List(Component_Lines(comp), code);
      length = Scale_Equiv_Length(pipe_id, sums.diameter, sums.main_length, code);
    } catch (const std::exception&) {
      length = 0;  // a broken entry is reported by the calculation
    }
  }
  DAT(100)->setText(Q(Format_Value(length / Get_Unit_Factor("LUS", Unit_Text(1)), Decimals_Of(1))));
  if (QLabel* u = UNITS(100)) u->setText(UNIT_LST(1)->currentText());
  if (QTabWidget* tabs = TB())
    tabs->setTabText(1, comp->count() == 0 ? QStringLiteral("Other &Data")
                                           : QStringLiteral("Other &Data (%1)").arg(comp->count()));
}

void CalcPipeFlow::Set_Patm(int code) {
  QComboBox* units = UNIT_LST(7);
  QLabel* in = LBL(7);
  if (!units || !in) return;
  const std::string noted = units->currentText().toStdString();
  const bool was_atm = in->text().startsWith(QLatin1Char('I')) && in->text().contains(QStringLiteral("Atm"));
  const bool on = code != 0;
  for (QWidget* w : std::initializer_list<QWidget*>{LBL(7), DAT(7), UNIT_LST(7), LBL(8), DAT(8), UNITS(8)})
    if (w) w->setEnabled(on);
  QSignalBlocker block(units);
  if (code == 11) {
    in->setText(QStringLiteral("In Atm Press:"));
    Fill_Unit_List(units, "PUS_ABS", true);
    if (!was_atm)
      Select_List_Text(units, Abs_Unit_Label(Unit_Text(5)));
    else
      Select_List_Text(units, noted);
  } else if (code != 0) {
    in->setText(QStringLiteral("In Elevation:"));
    Fill_Unit_List(units, "ZUS", true);
    Select_List_Text(units, noted);
  }
  if (code == 11)
    LBL(8)->setText(QStringLiteral("Out Atm Press:"));
  else if (code != 0)
    LBL(8)->setText(QStringLiteral("Out Elevation:"));
  if (QLabel* u = UNITS(8)) u->setText(units->currentText());
}

void CalcPipeFlow::Swap_Pressures() {
  for (auto [a, b] : {std::pair{5, 6}, std::pair{7, 8}, std::pair{9, 10}}) {
    const QString t = DAT(a)->text();
    DAT(a)->setText(DAT(b)->text());
    DAT(b)->setText(t);
  }
  Clear_Form();
}

void CalcPipeFlow::Clear_Components() {
  COMP(0)->clear();
  DAT(100)->clear();
  if (QTabWidget* tabs = TB()) tabs->setTabText(1, QStringLiteral("Other &Data"));
  Clear_Form();
}

void CalcPipeFlow::Clear_Pipe_Inputs() {
  Is_Calculated = false;
  DAT_LST(0)->setEditText(QString());
  for (int i = 1; i <= 19; ++i)
    if (QLineEdit* e = DAT(i)) e->clear();
  DAT(101)->clear();
  LST(2)->setCurrentIndex(0);
  CK(0)->setChecked(false);
  Clear_Components();
  Notes = Notes_Texts{};
  Clear_Form();
  Solve_For_Click(6);
}

void CalcPipeFlow::Component_Command(int command) {
  QListWidget* comp = COMP(0);
  int changed = -1;
  switch (command) {
    case 9: changed = Add_Component(comp, 1, 1); break;
    case 10: changed = Delete_Component(comp); break;
    case 11: changed = Insert_Component(comp, 1, 1); break;
    case 12: Clear_Components(); return;
  }
  if (changed == 0) {
    Display_Eq_L();
    Clear_Form();
  }
}

void CalcPipeFlow::Pick_Pipe() {
  Selected_Pipe_Code() = DAT_LST(0)->currentText().toStdString();
  Show_Select_Pipe();
  if (Dialog_Flag() == 0) {
    Select_List_Text(DAT_LST(0), Selected_Pipe_Code());
    Pipe_Picked();
  }
  Next_Field(CMD(14));
}

void CalcPipeFlow::Pick_Group() {
  Selected_Group() = LST(4)->currentText().toStdString();
  Show_Select_Group();
  if (Dialog_Flag() == 0) Select_List_Text(LST(4), Selected_Group());
  Next_Field(CMD(16));
}

void CalcPipeFlow::Show_Pipe_Info() {
  const int row = Find_Pipe_Index(DAT_LST(0)->currentText().toStdString());
  if (row == -1) {
    Msg().Warning("No Data Available For This Size/Type Code...");
  } else {
    Show_Device_Dialog(2, 0, row, "", "", "");
  }
  Next_Field(CMD(15));
}

// ---- heat loss or gain ----

void CalcPipeFlow::Paint_Thermal() {
  if (!UNIT_LST(12) || !UNITS(12)) return;
  for (int i = 11; i <= 18; ++i) Show_Row(this, i, false);
  UNITS(12)->hide();
  for (int b = 111; b <= 118; ++b)
    if (QPushButton* p = CMD(b)) p->hide();
  const int method = Get_List_Data(LST(2));
  const QString temperature_unit = UNIT_LST(9)->currentText();
  auto show = [this](int i, const char* caption) {
    LBL(i)->setText(QString::fromLatin1(caption));
    LBL(i)->show();
    DAT(i)->show();
  };
  const bool tips = Pref_Option(3) != 0;
  auto tip = [&](int i, const char* text) { DAT(i)->setToolTip(tips ? QString::fromLatin1(text) : QString()); };
  if (method == 1 || method == 3 || method == 4) {
    show(11, method == 1 ? "Wall Temperature:" : "Ambient Temperature:");
    UNITS(11)->setText(temperature_unit);
    UNITS(11)->show();
  }
  if (method == 1) {
    tip(11, "Pipe Wall Temperature (If Unknown, Assume The Same As The Surrounding Temperature) - Enter A Value");
  } else if (method == 3) {
    show(12, "Insulation Thickness:");
    Fill_Unit_List(UNIT_LST(12), "DUS", true);
    Select_List_Text(UNIT_LST(12), "");
    UNIT_LST(12)->show();
    show(13, "Influence Factor:");
    UNITS(13)->setText(QStringLiteral("Number Of Pipe Diameters"));
    UNITS(13)->show();
    show(14, "Pipe Conductivity:");
    Fill_Unit_List(UNIT_LST(14), "THERM_COND", true);
    Select_List_Text(UNIT_LST(14), "Btu/Hr-Ft-F");
    UNIT_LST(14)->show();
    CMD(114)->show();
    show(15, "Insulation Conductivity:");
    UNITS(15)->setText(UNIT_LST(14)->currentText());
    UNITS(15)->show();
    CMD(115)->show();
    show(16, "Environment Conductivity:");
    UNITS(16)->setText(UNIT_LST(14)->currentText());
    UNITS(16)->show();
    CMD(116)->show();
    tip(11, "Temperature Of The Environment Surrounding The Pipe - Enter A Value");
    tip(12, "Thickness Of The Insulation Surrounding The Pipe - Enter A Value");
    tip(13, "Distance Of Pipe Temperature Influence On Surrounding Environment In Number Of Pipe Diameters - Enter A "
            "Value");
    tip(14, "Conductivity Of The Pipe Material - Enter A Value");
    tip(15, "Conductivity Of The Insulating Material - Enter A Value");
    tip(16, "Conductivity Of The Environment Surrounding The Pipe - Enter A Value");
  } else if (method == 4) {
    show(12, "Overall Coefficient:");
    UNITS(12)->setText(QStringLiteral("Btu/Hr-Ft-F"));
    UNITS(12)->show();
    tip(11, "Temperature Of The Envionment Surrounding The Pipe - Enter A Value");
    tip(12, "Overall Heat Transfer Coefficient - Enter A Value");
  }
}

void CalcPipeFlow::Set_Out_Temp() {
  if (!LST(2) || !CK(0)) return;
  const bool calculated = Get_List_Data(LST(2)) != 0 || CK(0)->isChecked();
  Set_Input_Style(DAT(10), calculated ? 1 : 0, 0);
}

bool CalcPipeFlow::Get_T_Vars(Thermal_Inputs& in) {
  bool answer = true;
  in.JT_Flag = CK(0)->isChecked() ? 1 : 0;
  in.Method = Get_List_Data(LST(2));
  const std::string caption_unit = UNITS(11)->text().toStdString();
  auto surroundings = [&] {
    in.Ambient_F = Convert_Temp(caption_unit, "R", static_cast<float>(Value_Of(11)));
  };
  switch (in.Method) {
    case 1:
      surroundings();
      if (!(in.Ambient_F > 0)) {
        Msg().Show({"Unacceptable Pipe Wall Value - Temperature Calculation Will Not Be Performed...", Title_Error,
                    Msg_Icon::Warning});
        answer = false;
      }
      break;
    case 3: {
      surroundings();
      in.Coef[0] = Value_Of(12) * Factor("DUS", 12);
      for (int i = 0; i < 4; ++i) in.Coef[1 + i] = Value_Of(13 + i);
      float od = 0, wall = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
      if (!Get_Pipe_Data(DAT_LST(0)->currentText().toStdString(), od, wall, id, roughness, efficiency, smys)) {
        Msg().Show({"Unacceptable Pipe Wall Thickness - Temperature Calculation Will Not Be Performed...",
                    Title_Error, Msg_Icon::Warning});
        return false;
      }
      in.Coef[5] = wall;
      break;
    }
    case 4:
      surroundings();
      if (!(in.Ambient_F > 0)) {
        Msg().Show({"Unacceptable Pipe Wall Value - Temperature Calculation Will Not Be Performed...", Title_Error,
                    Msg_Icon::Warning});
        answer = false;
      }
      in.Coef[0] = Value_Of(12);
      if (!(in.Coef[0] > 0)) {
        Msg().Show({"Unacceptable Overall Heat Transfer Coefficient - Temperature Calculation Will Not Be "
                    "Performed...",
                    Title_Error, Msg_Icon::Warning});
        answer = false;
      }
      break;
    default:
      if (!CK(0)->isChecked()) answer = false;
      break;
  }
  in.Ambient_F = Convert_Temp("R", "F", static_cast<float>(in.Ambient_F));
  return answer;
}

// ---- the calculation ----

void CalcPipeFlow::Run_Calculation(bool report) {
  Violation_Ignored = 0;
  const Gas_Record& gas = Screen_Gas_Record;
  const std::string pipe_text = DAT_LST(0)->currentText().toStdString();
  float od = 0, wall = 0, id = 0, table_roughness = 0, table_efficiency = 0, smys = 0;
  double d = Get_Pipe_Data(pipe_text, od, wall, id, table_roughness, table_efficiency, smys)
                 ? id
                 : Text_To_Value(pipe_text) * Factor("DUS", 0);
  const double roughness = Value_Of(3) * Factor("DUS", 3);
  const double length = Value_Of(1) * Factor("LUS", 1);
  const double efficiency = Value_Of(2) * Factor("EUS", 2);
  const double flow = Value_Of(4) * Factor("QUS", 4);
  const double p1 = Value_Of(5) * Factor("PUS", 5);
  const double p2 = Value_Of(6) * Factor("PUS", 5);
  const int patm_method = gas.Patm_Method;
  // With entered atmospheric pressures the two fields hold pressures; the line then has no
  // elevations of its own.
  const double elev_in = patm_method == 11 ? 0 : Value_Of(7) * Factor("LUS", 7);
  const double elev_out = patm_method == 11 ? 0 : Value_Of(8) * Factor("LUS", 7);

  const bool absolute = Is_Abs_Unit(Unit_Text(5)) != 0;
  if (absolute) {
    Mean_Atm_Pressure = In_Atm_Pressure = Out_Atm_Pressure = 0;
  } else if (patm_method == 11) {
    In_Atm_Pressure = static_cast<float>(Value_Of(7) * Factor("PUS", 7));
    Out_Atm_Pressure = static_cast<float>(Value_Of(8) * Factor("PUS", 7));
    Mean_Atm_Pressure = Calc_Avg_Pressure(In_Atm_Pressure, Out_Atm_Pressure);
  } else {
    const auto m = static_cast<std::int16_t>(patm_method);
    Mean_Atm_Pressure = Calc_Patm(static_cast<float>(elev_in), static_cast<float>(elev_out), m);
    In_Atm_Pressure = Calc_Patm(static_cast<float>(elev_in), static_cast<float>(elev_in), m);
    Out_Atm_Pressure = Calc_Patm(static_cast<float>(elev_out), static_cast<float>(elev_out), m);
  }
  const float pave = Calc_Avg_Pressure(static_cast<float>(p1 + In_Atm_Pressure), static_cast<float>(p2 + Out_Atm_Pressure));
  const std::string t_unit = Unit_Text(9);
  const double t_in = Convert_Temp(t_unit, "R", static_cast<float>(Value_Of(9)));
  const double t_out = Convert_Temp(t_unit, "R", static_cast<float>(Value_Of(10)));
  const double tave = (t_in + t_out) / 2;
  if (!(tave > 0)) {
    Input_Error(9, "Unacceptable Average Temperature...", report);
    return;
  }
  const int code = Get_List_Data(LST(0));
  const int group = Get_List_Data(LST(4));
  const double allowed = Value_Of(19) * Factor("VELUS", 100);

  int thermal = (Upper(LST(2)->currentText()) != "NONE" || CK(0)->isChecked()) ? 1 : 0;
  QListWidget* comp = COMP(0);
  const bool components = !CK(1)->isChecked() && comp->count() > 0;
  if (thermal && components) {
    if (Msg().Yes_No("Temperature Calculations Cannot Be Performed When Components Are Attached - Continue Without "
                     "Performing Temperature Calculation...",
                     Title_Message, Msg_Icon::Question) != Msg_Answer::Yes)
      return;
    thermal = 0;
  }

  Pipe_Case c;
  c.Eq_Code = code;
  c.D = d;
  c.L = length;
  if (components) {
    const Component_Sums sums = Sum_Component_List(Component_Lines(comp), code);
    c.Components = true;
    c.Comp_D = sums.diameter;
    c.Comp_L = sums.main_length;
    for (const std::string& line : Component_Lines(comp)) c.Comp_Dias.push_back(Get_Component_Dia(line));
  }
  const double d_used = c.Components && d > c.Comp_D ? c.Comp_D : d;

  const int unknown = Solve_For_Index;
  if (unknown < 0 || unknown > 6) {
    if (report) Msg().Error("No Parameter Selected For Calculation...");
    return;
  }
  const std::string key = Unknown_Keys[unknown];
  c.Unknown = key;

  auto fail = [&](QWidget* focus, const std::string& message) {
    if (report) {
      Msg().Error(message);
      if (focus) focus->setFocus();
    }
  };
  const bool roughness_on = DAT(3)->isEnabled();
  if (key != "D" && !(d_used > 0)) return fail(DAT_LST(0), "Unacceptable Diameter Value...");
  // The pipe's own length, also when it is solved at the components' smaller diameter.
  if (key != "L" && !(length > 0)) return fail(DAT(1), "Unacceptable Length Value...");
  if (key != "L" && std::fabs(elev_out - elev_in) > length)
    return fail(DAT(1), "Length Must Be Greater Than Elevation Difference...");
  if (key != "E" && !(efficiency > 0)) return fail(DAT(2), "Unacceptable Efficiency Value...");
  if (key != "Q" && !(flow > 0)) return fail(DAT(4), "Unacceptable Flow Value...");
  if (Check_Gas_Record(gas, gas.ZF_Method == 2 || gas.ZF_Method == 7 ? 1 : 0, report ? 1 : 0) == 0) return;
  if (In_Atm_Pressure < 0) return fail(DAT(7), "Unacceptable Atmospheric Pressure 1 Value...");
  if (Out_Atm_Pressure < 0) return fail(DAT(8), "Unacceptable Atmospheric Pressure 2 Value...");
  if (key != "P1" && key != "P2") {
    if (p1 < p2) return fail(DAT(5), "Inlet Pressure Must Be Greater Than Outlet...");
    if (p1 == p2) return fail(DAT(5), "Pressure Cannot Be Equal...");
  }
  if (!CK(1)->isChecked())
    for (const std::string& line : Component_Lines(comp))
      if (Get_Component_Dia(line) == 0) return fail(comp, "Unacceptable Pipe Component...");
  // The roughness checks compare with the pipe field's diameter, which a diameter solve does
  // not use.
  if (roughness_on && key != "R" && key != "D") {
    if (!(roughness > 0)) return fail(DAT(3), "Unacceptable Roughness Value...");
    if (static_cast<float>(roughness / d) > 0.001f) {
      if (!report || Msg().Yes_No("The Pipe Wall Roughness Compared To The Diameter Value Appears High - Continue...",
                                  Title_Warning, Msg_Icon::Warning, true) != Msg_Answer::Yes) {
        DAT(3)->setFocus();
        return;
      }
    }
    if (roughness > d) return fail(DAT(3), "Invalid Pipe Wall Roughness...");
  }

  float sg = gas.Specific_Gravity;
  float density = 0;
  auto zf = [&](float p, float t) {
    return Calc_ZF(gas.ZF_Method, p, Mean_Atm_Pressure, gas.Base_Pressure, gas.Base_Temperature, sg, t,
                   gas.Gas_Prop_File_Name, density, Violation_Ignored, 0);
  };
  float z = zf(pave, static_cast<float>(tave));
  if (z == 0) {
    if (report)
      Msg().Error(
          "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
          "Another And Retry...");
    return;
  }
  if (z < 0) {
    if (report)
      Msg().Error("An Error Occured Calculating The Compressibility Value - The Compressibility Will Be Set To Unity "
                  "(1.0)...");
    z = 1;
  }
  float zb = zf(gas.Base_Pressure, gas.Base_Temperature);
  if (zb < 0) {
    if (report)
      Msg().Error("An Error Occured Calculating The Base Compressibility Value - The Value Will Be Set To Unity "
                  "(1.0)...");
    zb = 1;
  }

  c.E = efficiency;
  c.R = roughness;
  c.Q = flow;
  c.P1 = p1;
  c.P2 = p2;
  c.Elev_In = elev_in;
  c.Elev_Out = elev_out;
  c.Pb = gas.Base_Pressure;
  c.Tb = gas.Base_Temperature;
  c.G = gas.Specific_Gravity;
  c.Visc = gas.Viscosity;
  c.K = gas.Specific_Heat_Ratio;
  c.T_In = t_in;
  c.T_Out = t_out;
  c.Patm_In = In_Atm_Pressure;
  c.Patm_Out = Out_Atm_Pressure;
  c.Z = z;
  c.Zb = zb;
  c.ZF_Method = gas.ZF_Method;
  c.Z_At = [&](double p) { return static_cast<double>(zf(static_cast<float>(p), static_cast<float>(tave))); };
  c.Thermal = thermal;
  c.Caller = this;
  c.Allowed_Velocity = allowed;
  c.Sizing_Group = group;
  c.Two_Sizes = CK(2)->isChecked() ? 0 : 1;
  c.Length_Factor = Factor("LUS", 1);
  c.Length_Unit = Unit_Text(1);
  c.Length_Format = Decimal_Format(Decimals_Of(1));
  // Absolute pressure units carry no atmospheric pressure, at the junction of two sizes either.
  c.Patm_Method = absolute ? 11 : patm_method;

  Set_Pointer(-1);
  const Pipe_Case_Result r = Solve_Pipe_Case(c);
  Set_Pointer(0);
  if (r.Status != 0) return fail(LST(0), "Unacceptable Pipe Flow Equation...");
  const double solved[7] = {r.D_Used, r.L, r.E, r.R, r.Q, r.P1, r.P2};
  if (solved[unknown] == No_Solution) {
    // The outlet, raised by its elevation, stands at or above the inlet: no flow goes forward.
    if (unknown <= 4) return fail(DAT(5), "Inlet Pressure Must Be Greater Than Outlet...");
    throw Calc_Fault{};
  }
  Report_Compressibility = static_cast<float>(r.Z);
  Report_Base_Compressibility = zb;

  const std::string p_unit = Unit_Text(5);
  const float p_factor = Factor("PUS", 5);
  const float v_factor = Factor("VELUS", 100);
  const auto [volume_factor, volume_word] = Volume_Unit_Of(Unit_Text(4));
  if (unknown == 0) DAT(101)->setText(QStringLiteral("*Not Found*"));
  Show_Result(102, std::fabs(r.P1 - r.P2) / p_factor, p_unit);
  Show_Result(103, (r.Pave - Mean_Atm_Pressure) / p_factor, p_unit);
  Show_Result(104, r.Z);
  Show_Result(105, r.Line_Volume / volume_factor, volume_word);
  Velocity_Limit = Get_Velocity_Limit(c.K, static_cast<float>(tave), c.G, 0, 0);
  const bool too_fast = Limit_Color(static_cast<float>(r.V_Max), Velocity_Limit, 0) == Color_Red;
  if (!std::isfinite(r.V_Min) || !std::isfinite(r.V_Max)) throw Calc_Fault{};
  DAT(106)->setText(Q(Format_Value(r.V_Min / v_factor, Decimals_Of(106)) + " / " +
                      Format_Value(r.V_Max / v_factor, Decimals_Of(106))));
  DAT(106)->setStyleSheet(too_fast ? QStringLiteral("color: red;") : QString());
  DAT(6)->setStyleSheet(DAT(6)->property("kxCalculated").toBool() ? QStringLiteral("background-color: #ffff00;")
                                                                  : QString());
  Set_Diameter(false);

  auto show_input = [&](int dat, double value) {
    if (!std::isfinite(value)) throw Calc_Fault{};
    DAT(dat)->setText(Q(Format_Value(value, Decimals_Of(dat))));
  };
  QLabel* notice = LBL(117);
  switch (unknown) {
    case 0:
      DAT_LST(0)->setEditText(Q(Format_Value(r.D_Used / Factor("DUS", 0), Decimals_Of(15)) + " - " + r.Size_Label));
      DAT(100)->setText(Q(Format_Value(r.L_Comp / c.Length_Factor, Decimals_Of(1))));
      DAT(107)->setText(Q(r.Selection));
      break;
    case 1: show_input(1, r.L / c.Length_Factor); break;
    case 2: show_input(2, r.E / Factor("EUS", 2)); break;
    case 3: show_input(3, r.R / Factor("DUS", 3)); break;
    case 4:
      show_input(4, r.Q / Factor("QUS", 4));
      if (r.Choke > p2) {
        notice->setText(Q("*Choked Flow Present - Min Out P = " + Format_Value(r.Choke / p_factor, Decimals_Of(6)) +
                          " " + p_unit));
        notice->show();
      }
      break;
    case 5:
    case 6:
      if (unknown == 5) {
        show_input(5, r.P1 / p_factor);
      } else {
        show_input(6, r.P2 / p_factor);
        if (r.P2 <= 0) DAT(6)->setStyleSheet(QStringLiteral("background-color: #ffff00; color: red;"));
      }
      if (static_cast<float>(flow) > static_cast<float>(r.Choke)) {
        notice->setText(Q("*Choked Flow Present - Max Flow = " + Format_Value(r.Choke / Factor("QUS", 4), Decimals_Of(4)) +
                          " " + Unit_Text(4)));
        notice->show();
      }
      break;
  }
  if (r.Thermal != 0) show_input(10, Convert_Temp("R", t_unit, static_cast<float>(r.T_Out)));
  Results_Done();
}

// ---- files ----

void CalcPipeFlow::Write_Extra(Calc_Writer& w) {
  Pipe_Flow_Data d;
  for (int i = 1; i <= 19; ++i) d.Values[i] = Value_Of(i);
  d.Pipe = DAT_LST(0)->currentText().toStdString();
  for (int u : {0, 1, 2, 3, 4, 5, 7, 9, 12, 14, 100}) d.Units[u] = Unit_Text(u);
  d.Eq_Code = LST(0)->currentIndex() < 0 ? -1 : Get_List_Data(LST(0));
  d.Heat_Method = LST(2)->currentText().toStdString();
  d.Sizing_Group = LST(4)->currentText().toStdString();
  for (int i = 0; i < 3; ++i) d.Checks[i] = CK(i)->isChecked() ? 1 : 0;
  d.Unknown_Index = Solve_For_Index;
  d.Components = Component_Lines(COMP(0));
  d.Gas = Screen_Gas_Record;
  Write_Pipe_Flow_Inputs(w, d);
}

void CalcPipeFlow::Read_Extra(Calc_Reader& r) {
  Build_Own();
  Pipe_Flow_File f;
  Read_Pipe_Flow_Inputs(r, Pipe_Flow_Signature, f, Screen_Gas_Record);
  Apply_File(f);
}

void CalcPipeFlow::Read_Older(const std::string& signature, Calc_Reader& r) {
  Build_Own();
  Pipe_Flow_File f;
  Read_Pipe_Flow_Rest(r, signature, f, Screen_Gas_Record);
  if (f.Signature.empty()) return;
  if (f.Result_Dec_Max && *f.Result_Dec_Max >= static_cast<int>(Field_Decimals.size()))
    Field_Decimals.assign(static_cast<size_t>(std::min(*f.Result_Dec_Max, 199) + 1), 0);
  for (const auto& [entry, count] : f.Decimals)
    if (entry >= 0 && entry < static_cast<int>(Field_Decimals.size()))
      Field_Decimals[static_cast<size_t>(entry)] = static_cast<std::int16_t>(std::clamp(count, 0, 8));
  Apply_File(f);
  if (f.Title) Notes.Calc_Title = *f.Title;
  if (f.Project_ID) Notes.Project_ID = *f.Project_ID;
  if (f.Prepared_By) Notes.Prepared_By = *f.Prepared_By;
  if (f.Reviewed_By) Notes.Reviewed_By = *f.Reviewed_By;
  Notes.Notes_Text = f.Notes.value_or("");
  if (f.Older) {
    // 600 ft/s in the velocity unit shown, so that the calculation reads 600 ft/s back.
    const float v_factor = Factor("VELUS", 100);
    DAT(19)->setText(Q(Format_Value(600 / (v_factor != 0 ? v_factor : 1), Decimals_Of(19))));
    Notes.Project_ID.clear();
    Notes.Prepared_By.clear();
    Notes.Reviewed_By.clear();
    CK(1)->setChecked(false);
    if (UNIT_LST(2)->currentIndex() < 0 && UNIT_LST(2)->count() > 0) UNIT_LST(2)->setCurrentIndex(0);
  }
  Display_Eq_L();
}

void CalcPipeFlow::Apply_File(const Pipe_Flow_File& f) {
  Is_Calculated = false;
  for (const auto& [dat, v] : f.Values) {
    if (QLineEdit* e = DAT(dat)) {
      const int entry = v.Decimals_Entry;
      const int decimals = entry >= 0 && entry < static_cast<int>(Field_Decimals.size())
                               ? std::clamp<int>(Field_Decimals[static_cast<size_t>(entry)], 0, 8)
                               : 3;
      e->setText(Q(Format_Value(v.Value, decimals)));
    }
  }
  if (f.Pipe) DAT_LST(0)->setEditText(Q(*f.Pipe));
  for (int u : {0, 1, 2, 3, 4, 5, 9, 100})
    if (auto it = f.Units.find(u); it != f.Units.end()) Select_List_Text(UNIT_LST(u), it->second);
  if (f.Eq_Code) Select_By_Item_Data(LST(0), *f.Eq_Code);
  if (f.Heat_Method) Select_List_Text(LST(2), *f.Heat_Method);
  if (f.Sizing_Group) Select_List_Text(LST(4), *f.Sizing_Group);
  for (const auto& [i, v] : f.Checks)
    if (v >= 0 && v <= 2 && CK(i)) CK(i)->setChecked(v != 0);
  if (f.Unknown_Index) Solve_For_Click(*f.Unknown_Index);
  if (f.Components) {
    COMP(0)->clear();
    for (const std::string& e : *f.Components) COMP(0)->addItem(Q(e));
  }
  if (f.Gas) {
    Screen_Gas_Record = *f.Gas;
    Set_Patm(Screen_Gas_Record.Patm_Method);
  }
  if (f.ZF_Method) Screen_Gas_Record.ZF_Method = static_cast<std::int16_t>(*f.ZF_Method);
  UNITS(6)->setText(UNIT_LST(5)->currentText());
  UNITS(10)->setText(UNIT_LST(9)->currentText());
  for (int u : {12, 14, 7})
    if (auto it = f.Units.find(u); it != f.Units.end()) Select_List_Text(UNIT_LST(u), it->second);
  UNITS(8)->setText(UNIT_LST(7)->currentText());
  UNITS(19)->setText(UNIT_LST(100)->currentText());
  UNITS(100)->setText(UNIT_LST(1)->currentText());
  Display_Eq_L();
}

QWidget* Create_CalcPipeFlow() { return Create_Screen<CalcPipeFlow>(); }

}  // namespace kx
