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
#include <algorithm>
#include <cmath>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/engineering.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "pipe/engine/pipe_flow_calc.h"
#include "pipe/engine/pipe_flow_file.h"
#include "pipe/screens/select_pipe.h"
#include "tables/engine/component_list.h"
#include "tables/engine/prop_tables.h"
#include "tables/screens/set_component.h"
#include "utilities/screens/select_data.h"

namespace kx {

namespace {

// The "?" beside a conductivity: the reference tables of pipe (13), insulation (15) and
// environment (14) conductivities. The three fields share UNIT_LST(14), which only the
// pipe's pick sets.
Button_Spec Conductivity_Picker(int dat) {
  return {100 + dat, "?", "Click To Display A Selection List", [dat](Calc_Screen& s) {
            if (Pick_Reference_Field(dat == 14 ? 13 : dat == 15 ? 15 : 14, s.DAT(dat), s.Decimals_Of(dat),
                                     s.UNIT_LST(14)->currentText().toStdString(), dat == 14 ? s.UNIT_LST(14) : nullptr))
              s.CK_Calc();
          }};
}

// Where the screen's DAT fields sit: FRM 0 pipe data, 1 other data, 2 heat loss/gain, 3 the
// equation, 4 the results.
Screen_Spec Pipe_Flow_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcPipeFlow");
  s.input_decimals_max = 20;
  s.result_decimals_max = 106;
  // Three tabs, each holding the frame of its index (the equation sits on the first).
  s.tabs = {"P&ipe Data", "Other &Data", "&Heat Loss/Gain Data"};
  s.frames = {{0, "", 0}, {3, "Pipe Flow Equation...", 0}, {1, "Other Data...", 1},
              {2, "Heat Loss/Gain Data...", 2}, {4, "Calculated Values..."}};
  s.headings = {{200, "Segment Data...", 0, 0}, {201, "End Conditions...", 0, 5}};
  const int none = 999;  // a unit label that no unit list drives
  s.fields = {
      {.dat = 0,
       .caption = "Diameter:",
       .calc = 0,
       .unit_list = "DUS",
       .unit_entry = 5,
       .tooltip_kind = 4,
       .code_list = "PIPE",
       .buttons = {{14, "?", "Click To Display Pipe Selection Screen"}, {15, "i", "Click To Display Pipe Data"}}},
      {.dat = 1, .caption = "Length:", .calc = 1, .unit_list = "LUS", .unit_entry = 3},
      {.dat = 2, .caption = "Efficiency:", .calc = 2, .unit_list = "EUS", .unit_entry = 2},
      {.dat = 3, .caption = "Roughness:", .calc = 3, .unit_list = "DUS", .unit_entry = 5, .initial = " "},
      {.dat = 4, .caption = "Flow Rate:", .calc = 4, .unit_list = "QUS", .unit_entry = 1},
      {.dat = 5, .caption = "In Pressure:", .calc = 5, .unit_list = "PUS+PUS_ABS", .unit_entry = 23},
      {.dat = 6, .caption = "Out Pressure:", .calc = 6, .units_of = 5},
      // The screen's own texts: for an atmosphere at each end, and for the temperatures' mean.
      // Each end's elevation, or its atmosphere entered, starting in the inlet pressure's unit.
      {.dat = 7, .caption = "In Elevation:", .lbl = 7, .unit_list = "LUS", .unit_entry = 3,
       .atm = {.caption = "In Atm Press:", .pressure_list = 5}, .kind = Value_Kind::Elevation,
       .refusal = "Unacceptable Atmospheric Pressure 1 Value..."},
      {.dat = 8, .caption = "Out Elevation:", .lbl = 8, .units_of = 7, .atm = {.caption = "Out Atm Press:"},
       .refusal = "Unacceptable Atmospheric Pressure 2 Value..."},
      {.dat = 9, .caption = "In Temperature:", .lbl = 9, .unit_list = "TUS", .unit_entry = 3,
       .refusal = "Unacceptable Average Temperature..."},
      {.dat = 10, .caption = "Out Temperature:", .lbl = 10, .units_of = 9},
      {.dat = 19, .caption = "Allowable Velocity:", .lbl = 19, .units_of = 100, .frame = 1},
      {.dat = 107, .caption = "Selected Pipe Sizes:", .lbl = 107, .frame = 1, .decimals = 1, .whole_text = true},
      // What the components add to the length, shown under the sizing options.
      {.dat = 100, .caption = "Additional Length:", .lbl = 100, .units_of = none, .frame = 1, .input_only = true,
       .after_options = true},
      {.dat = 11, .caption = "Wall Temperature:", .lbl = 11, .units_of = none, .frame = 2, .initial = " "},
      {.dat = 12, .caption = "Insulation Thickness:", .lbl = 12, .unit_list = "DUS", .unit_entry = 5, .units_label = true,
       .frame = 2, .initial = " "},
      {.dat = 13, .caption = "Influence Factor:", .lbl = 13, .units_of = none, .frame = 2, .initial = " "},
      {.dat = 14, .caption = "Pipe Conductivity:", .lbl = 14, .unit_list = "THERM_COND", .unit_entry = 0, .frame = 2,
       .initial = " ", .buttons = {Conductivity_Picker(14)}},
      {.dat = 15, .caption = "Insulation Conductivity:", .lbl = 15, .units_of = 14, .frame = 2, .initial = " ",
       .buttons = {Conductivity_Picker(15)}},
      {.dat = 16, .caption = "Environment Conductivity:", .lbl = 16, .units_of = 14, .frame = 2, .initial = " ",
       .buttons = {Conductivity_Picker(16)}},
      {.dat = 17, .caption = "", .lbl = 17, .units_of = none, .frame = 2, .initial = " "},
      {.dat = 18, .caption = "", .lbl = 18, .units_of = none, .frame = 2, .initial = " "},
      {.dat = 102, .caption = "Pressure Drop:", .lbl = 103, .frame = 4},
      {.dat = 103, .caption = "Ave Pressure:", .lbl = 104, .frame = 4},
      {.dat = 104, .caption = "Compressibility:", .lbl = 106, .frame = 4},
      {.dat = 105, .caption = "Line Volume:", .lbl = 108, .frame = 4},
      {.dat = 106, .caption = "Min / Max Velocity:", .lbl = 109, .unit_list = "VELUS", .unit_index = 100,
       .unit_entry = 0, .frame = 4},
      {.dat = 101, .caption = "Inside Diameter:", .lbl = 101, .units_of = none, .frame = 4, .input_only = true},
  };
  s.lists = {
      {.index = 0, .keyword = "EQ_LONG", .frame = 3, .tooltip = "Select An Equation From The List"},
      {.index = 4,
       .caption = "Sizing Group:",
       .lbl = 105,
       .frame = 1,
       .tooltip = "Select A Sizing Group From The List",
       .buttons = {{16, "?", "Click To Display Pipe Selection Screen", [](Calc_Screen& screen) {
                      QComboBox* group = screen.LST(4);
                      Selected_Group() = group->currentText().toStdString();
                      Show_Select_Group();
                      if (Dialog_Flag() == 0) Select_List_Text(group, Selected_Group());
                      Next_Field(screen.CMD(16));
                    }}}},
      {.index = 2,
       .caption = "Calculation Method:",
       .lbl = 102,
       .entries = {{"None", 0}, {"Convection Only", 1}, {"Convection & Conduction", 3},
                   {"Overall Heat Transfer Coefficient", 4}},
       .frame = 2,
       .tooltip = "Select A Calculation Method From The List"},
  };
  s.checks = {{1, "Ignore Components", false, 1},
              {2, "Use A Single Pipe Size Only", false, 1},
              {0, "Include Joule-Thomson Cooling", false, 2}};
  s.component_lists = {{.index = 0, .frame = 1}};
  s.commands = {{0, Command::Calculate}, {6, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {8, Command::Notes},     {7, Command::Cancel}, {17, Command::Help}};
  s.file_lines = Pipe_Flow_Lines();
  s.gas_record = true;
  s.older_layouts = Pipe_Flow_Older_Layouts();
  s.button_row = {{1, "S&wap Pressures", "Click To Exchange The Inlet & Outlet Conditions",
                   [](Calc_Screen& screen) { static_cast<CalcPipeFlow&>(screen).Swap_Pressures(); }},
                  {13, "Clea&r", "Click To Clear Data Values",
                   [](Calc_Screen& screen) { static_cast<CalcPipeFlow&>(screen).Clear_Pipe_Inputs(); }}};
  s.solve_for = {0, 1, 2, 3, 4, 5, 6};
  s.default_solve_for = 6;
  s.result_notes = {{Role::LBL, 117}};
  // The heat loss or gain rows of each calculation method (rows 17 and 18 no method shows).
  const Variant_Row ambient = {.dat = 11, .caption = "Ambient Temperature:", .units_of = 9,
                               .tooltip = "Temperature Of The Environment Surrounding The Pipe - Enter A Value"};
  Variant_Row ambient_4 = ambient;
  ambient_4.tooltip = "Temperature Of The Envionment Surrounding The Pipe - Enter A Value";
  s.variants = {
      {2, {1}, {{.dat = 11, .caption = "Wall Temperature:", .units_of = 9,
                 .tooltip = "Pipe Wall Temperature (If Unknown, Assume The Same As The Surrounding Temperature) - "
                            "Enter A Value"}}},
      {2,
       {3},
       {ambient,
        {.dat = 12, .caption = "Insulation Thickness:", .unit_list = "DUS",
         .tooltip = "Thickness Of The Insulation Surrounding The Pipe - Enter A Value"},
        {.dat = 13, .caption = "Influence Factor:", .units = "Number Of Pipe Diameters",
         .tooltip = "Distance Of Pipe Temperature Influence On Surrounding Environment In Number Of Pipe Diameters - "
                    "Enter A Value"},
        {.dat = 14, .caption = "Pipe Conductivity:", .unit_list = "THERM_COND", .unit_pick = "Btu/Hr-Ft-F",
         .tooltip = "Conductivity Of The Pipe Material - Enter A Value", .buttons = {114}},
        {.dat = 15, .caption = "Insulation Conductivity:", .units_of = 14,
         .tooltip = "Conductivity Of The Insulating Material - Enter A Value", .buttons = {115}},
        {.dat = 16, .caption = "Environment Conductivity:", .units_of = 14,
         .tooltip = "Conductivity Of The Environment Surrounding The Pipe - Enter A Value", .buttons = {116}}}},
      {2,
       {4},
       {ambient_4,
        {.dat = 12, .caption = "Overall Coefficient:", .units = "Btu/Hr-Ft-F",
         .tooltip = "Overall Heat Transfer Coefficient - Enter A Value"}}},
      {2, {}, {{.dat = 17}, {.dat = 18}}},
      // Sizing a diameter: the sizing group, the sizes chosen, the velocity allowed.
      {Variant_Solve_For,
       {0},
       {{.dat = 4, .role = Role::LST, .buttons = {16}},
        {.dat = 107},
        {.dat = 19, .units_of = 100},
        {.dat = 2, .role = Role::CK}}},
  };
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  s.sample = {"Weymouth Line - Flow Rate",
              {{{Role::LST, 0}, "Weymouth"},
               {{Role::DAT_LST, 0}, "4 STL STD"},
               {dat(1), "1000"},
               {dat(2), "95"},
               {dat(5), "60"},
               {dat(6), "50"},
               {dat(7), "0"},
               {dat(8), "0"},
               {dat(9), "60"},
               {dat(10), "60"}},
              4};
  s.help = {"The flow of gas through one pipe segment between two end conditions, solved for the diameter, "
            "length, efficiency, roughness, flow rate, inlet or outlet pressure, with attached piping "
            "components, pipe sizing by sizing group and the heat lost or gained along the pipe.",
            {"The pipe flow equation chosen in the list (AGA, Weymouth, Panhandle, Mueller, Spitzglass, IGT and "
             "the others of the list), each with its published coefficients.",
             "Compressibility by the method of the base conditions (AGA 8, NX-19, GPSA ...).",
             "Equivalent lengths of the piping components by their resistance coefficients."}};
  s.report = Pipe_Flow_Report();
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

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CalcPipeFlow::CalcPipeFlow() : Calc_Screen(Pipe_Flow_Spec()) {}

float CalcPipeFlow::Factor(const char* unit_class, int unit_list) const {
  return Get_Unit_Factor(unit_class, Unit_Text(unit_list));
}

std::string CalcPipeFlow::Unit_Text(int unit_list) const {
  const QComboBox* c = UNIT_LST(unit_list);
  return c ? c->currentText().toStdString() : std::string();
}

// ---- building what the field table cannot say: tabs, the pipe list, components, buttons ----

void CalcPipeFlow::Set_Up() {
  Set_Patm(Screen_Gas_Record.Patm_Method);
  Set_Out_Temp();
  Set_Roughness_Enable();
  Display_Eq_L();
  Select_Tab(0);
}

void CalcPipeFlow::Build_Own() {
  // The sizing groups of the equipment tables, after "None".
  QComboBox* group = LST(4);
  group->clear();
  group->addItem(QStringLiteral("None"), -1);
  Fill_Equip_List(group, "SIZE_GROUP", false);
  group->setCurrentIndex(0);
  auto* notice = new QLabel;
  Tag_Control(notice, Role::LBL, 117);
  notice->hide();
  auto* results = qobject_cast<QGridLayout*>(Find_Control(this, Role::FRM, 4)->layout());
  results->addWidget(notice, results->rowCount(), 0, 1, 3);

  connect(LST(2), &QComboBox::currentIndexChanged, this, Guarded([this] { Set_Out_Temp(); }));
  connect(CK(0), &QCheckBox::toggled, this, Guarded([this] { Set_Out_Temp(); }));
  connect(LST(0), &QComboBox::currentIndexChanged, this, Guarded([this] {
    Set_Roughness_Enable();
    if (COMP(0)->count() > 0) Display_Eq_L();
  }));

  // A tab's frame is the only one the keyboard reaches.
  connect(TB(), &QTabWidget::currentChanged, this, Guarded([this](int tab) {
    for (int i = 0; i < 3; ++i)
      Lock_With_Page(Find_Control(this, Role::FRM, i), i != tab);
    QWidget* target = tab == 0 ? static_cast<QWidget*>(DAT_LST(0)) : tab == 1 ? LST(4) : LST(2);
    if (target && target->isEnabled() && target->isVisible()) target->setFocus();
  }));

  connect(CMD(14), &QPushButton::clicked, this, Guarded([this] { Pick_Pipe(); }));
  connect(CMD(15), &QPushButton::clicked, this, Guarded([this] { Show_Pipe_Info(); }));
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
  Code_Picked(0);
  CK_Calc();
}

void CalcPipeFlow::Code_Picked(int /*dat*/) { Set_Diameter(true); }

void CalcPipeFlow::Unit_Picked(int index) {
  if (index == 0) Set_Diameter(false);
  if (index == 1) Display_Eq_L();
}

void CalcPipeFlow::Solve_For_Changed(int index) {
  QComboBox* pipe = DAT_LST(0);
  if (!pipe) return;  // while the frame builds
  CMD(14)->setEnabled(index != 0);
  CMD(15)->setEnabled(index != 0);
  pipe->setEnabled(index != 0);
  // Another unknown makes a sized diameter an input again; the diameter solved for keeps what it
  // shows (a file's sized result read back before its unknown).
  const QString text = pipe->currentText();
  if (index != 0 && text.toUpper().contains(QStringLiteral(" SIZED)")))
    pipe->setEditText(Q(Format_Value(Text_To_Value(text.toStdString()), Decimals_Of(15))));
  Set_Diameter(false);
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
  const bool on = Uses_Roughness(Get_List_Data(LST(0)));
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
    inside->setText(Q(Result_Value_Text(id / Factor("DUS", 0), Decimals_Of(15)) + " " + Unit_Text(0)));
    if (fill_roughness) DAT(3)->setText(Q(Format_Value(roughness / Factor("DUS", 3), Decimals_Of(3))));
  } else {
    inside->setText(QStringLiteral("*Not Found*"));
  }
}

void CalcPipeFlow::Display_Eq_L() {
  QListWidget* comp = COMP(0);
  if (!comp) return;
  const int code = Get_List_Data(LST(0));
  const auto pipe_id =
      static_cast<float>(Pipe_Field_Diameter(DAT_LST(0)->currentText().toStdString(), Factor("DUS", 0)).value_or(0));
  float length = 0;
  if (comp->count() > 0) {
    try {
      const Component_Sums sums = Sum_Component_List(Component_Lines(comp), code);
      length = Scale_Equiv_Length(pipe_id, sums.diameter, sums.main_length, code);
    } catch (const std::exception&) {
      length = 0;  // a broken entry is reported by the calculation
    }
  }
  DAT(100)->setText(Q(Result_Value_Text(length / Get_Unit_Factor("LUS", Unit_Text(1)), Decimals_Of(1))));
  if (QLabel* u = UNITS(100)) u->setText(UNIT_LST(1)->currentText());
  if (QTabWidget* tabs = TB())
    tabs->setTabText(1, comp->count() == 0 ? QStringLiteral("Other &Data")
                                           : QStringLiteral("Other &Data (%1)").arg(comp->count()));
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
  Components_Changed(0, true);
  Clear_Form();
}

void CalcPipeFlow::Components_Changed(int /*index*/, bool cleared) {
  if (!cleared) {
    Display_Eq_L();
    return;
  }
  DAT(100)->clear();
  if (QTabWidget* tabs = TB()) tabs->setTabText(1, QStringLiteral("Other &Data"));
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

void CalcPipeFlow::Pick_Pipe() {
  if (Pick_Pipe_Code(DAT_LST(0))) Pipe_Picked();
  Next_Field(CMD(14));
}

void CalcPipeFlow::Show_Pipe_Info() {
  Show_Pipe_Data(DAT_LST(0));
  Next_Field(CMD(15));
}

// ---- heat loss or gain ----

void CalcPipeFlow::Paint_Thermal() { Show_Variant(2); }

void CalcPipeFlow::Set_Out_Temp() {
  if (!LST(2) || !CK(0)) return;
  const bool calculated = Get_List_Data(LST(2)) != 0 || CK(0)->isChecked();
  Set_Input_Style(DAT(10), calculated ? 1 : 0, 0);
}

// ---- the calculation (pipe/engine/pipe_flow_calc) ----

bool CalcPipeFlow::Get_T_Vars(Thermal_Inputs& inputs) {
  Messenger_Dialogue dialogue;
  return Pipe_Flow_Thermal_Inputs(Snapshot(true), dialogue, inputs);
}

void CalcPipeFlow::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  Pipe_Flow_Run run;
  // What the run worked out stays for the report, also when a fault ends it.
  auto keep = [&] {
    Violation_Ignored = run.Violation_Ignored;
    if (run.Atm_Set) {
      Mean_Atm_Pressure = run.Atm.Mean;
      In_Atm_Pressure = run.Atm.In;
      Out_Atm_Pressure = run.Atm.Out;
    }
    if (run.Solved) {
      Report_Compressibility = run.Compressibility;
      Report_Base_Compressibility = run.Base_Compressibility;
      Velocity_Limit = run.Velocity_Limit;
    }
  };
  try {
    Run_Pipe_Flow(Snapshot(report), Screen_Gas_Record, dialogue, run);
  } catch (...) {
    keep();
    throw;
  }
  keep();
  if (Show_Outcome(run, report)) Set_Diameter(false);
}

// ---- files ----

void CalcPipeFlow::File_Read() { Display_Eq_L(); }

QWidget* Create_CalcPipeFlow() { return Create_Screen<CalcPipeFlow>(); }

}  // namespace kx
