#include "pipe/screens/calc_service.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/calc_files.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_layout.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/units.h"
#include "pipe/engine/service_calc.h"
#include "pipe/screens/select_pipe.h"

namespace kx {

namespace {

constexpr int Fitting_Kind = 5, Valve_Kind = 8;

// The current layout, and the older one that names the equation by its short name.
std::vector<File_Line> Service_Lines(bool equation_by_name) {
  std::vector<File_Line> lines;
  for (int i : {1, 2, 3, 5, 8, 9, 11, 12, 13})
    lines.push_back({.kind = File_Line::Kind::Value_Double, .index = i, .read_single = true});
  for (int i : {1, 2, 3, 5, 7, 8, 9, 11})
    // The elevation unit's list is refilled by the gas block's atmospheric-pressure method.
    lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::UNIT_LST, .index = i, .late = i == 2});
  lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::DAT_LST, .index = 0});
  lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::DAT_LST, .index = 4});
  File_Line equation{.kind = File_Line::Kind::List_Code, .role = Role::DAT_LST, .index = 6, .no_code = -1};
  if (equation_by_name) equation.code_of_name = &Pipe_Eq_Code;
  lines.push_back(equation);
  // A typed inside diameter is kept as typed, code or not.
  lines.push_back({.kind = File_Line::Kind::Whole_Line, .role = Role::DAT_LST, .index = 7});
  lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::DAT_LST, .index = 10});
  lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::DAT_LST, .index = 14});
  lines.push_back({.kind = File_Line::Kind::Check, .role = Role::CK, .index = 0});
  lines.push_back({.kind = File_Line::Kind::List_Lines, .role = Role::COMP, .index = 0});
  lines.push_back({.kind = File_Line::Kind::Solve_For});
  lines.push_back({.kind = File_Line::Kind::Solve_For_2});
  return lines;
}

Button_Spec Button(int index, const char* caption, const char* tooltip, void (CalcService::*action)(int, int, int),
                   int kind, int dat) {
  return {index, caption, tooltip, [action, kind, dat, index](Calc_Screen& s) {
            (static_cast<CalcService&>(s).*action)(kind, dat, index);
          }};
}

Screen_Spec Service_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcService");
  s.input_decimals_max = 13;
  s.result_decimals_max = 108;
  s.frames = {{0, "Supply Conditions..."}, {1, "Service Line..."}, {4, "Fittings/Components..."},
              {2, "Demand Conditions..."}, {3, "Calculated Values..."}};
  const char* fitting_pick = "Click To Display Fitting Selection Screen";
  const char* fitting_data = "Click To Display Fitting Data";
  s.fields = {
      {.dat = 0, .caption = "Tap/Connection Type:", .lbl = 0, .frame = 0, .tooltip_kind = 4, .code_list = "FITTING",
       .buttons = {Button(11, "?", fitting_pick, &CalcService::Pick_Code, Fitting_Kind, 0),
                   Button(12, "i", fitting_data, &CalcService::Show_Code_Data, Fitting_Kind, 0)}},
      {.dat = 1, .caption = "Pressure:", .calc = 1, .unit_list = "PUS+PUS_ABS", .sorted_units = true, .unit_entry = 27,
       .frame = 0,
       .refusal = "Unacceptable Supply Pressure Value..."},
      {.dat = 2, .caption = "Elevation:", .lbl = 2, .unit_list = "ZUS", .unit_entry = 1, .frame = 0},
      {.dat = 3, .caption = "Temperature:", .lbl = 3, .unit_list = "TUS", .unit_entry = 3, .frame = 0,
       .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = 4, .caption = "Excess Flow Valve Type:", .lbl = 4, .frame = 0, .tooltip_kind = 4, .code_list = "EFV",
       .buttons = {Button(18, "?", "Click To Display EFV Selection Screen", &CalcService::Pick_Code, Valve_Kind, 4),
                   Button(17, "i", "Click To Display EFV Data", &CalcService::Show_Code_Data, Valve_Kind, 4)}},
      {.dat = 7, .caption = "Diameter:", .calc = 7, .unit_list = "DUS", .unit_entry = 5, .frame = 1, .tooltip_kind = 4,
       .code_list = "PIPE",
       .buttons = {{114, "?", "Click To Display Pipe Selection Screen",
                    [](Calc_Screen& screen) {
                      if (Pick_Pipe_Code(screen.DAT_LST(7))) screen.CK_Calc();
                      Next_Field(screen.CMD(114));
                    }},
                   {115, "i", "Click To Display Pipe Data", [](Calc_Screen& screen) {
                      Show_Pipe_Data(screen.DAT_LST(7));
                      Next_Field(screen.CMD(115));
                    }}}},
      {.dat = 8, .caption = "Length:", .calc = 8, .unit_list = "LUS", .unit_entry = 3, .frame = 1},
      {.dat = 9, .caption = "Maximum Velocity:", .calc = 9, .unit_list = "VELUS", .unit_entry = 0, .frame = 1,
       .refusal = "Unacceptable Velocity Value..."},
      {.dat = 5, .caption = "Pipe Efficiency:", .lbl = 5, .unit_list = "EUS", .unit_entry = 0, .frame = 1,
       .refusal = "Unacceptable Efficiency Value..."},
      {.dat = 11, .caption = "Load:", .calc = 11, .unit_list = "QUS", .unit_entry = 1, .frame = 2,
       .refusal = "Unacceptable Flow Value..."},
      {.dat = 12, .caption = "Pressure:", .calc = 12, .units_of = 1, .frame = 2},
      {.dat = 13, .caption = "Elevation:", .lbl = 13, .units_of = 2, .frame = 2},
      {.dat = 14, .caption = "Riser/Termination Type:", .lbl = 14, .frame = 2, .tooltip_kind = 4,
       .code_list = "FITTING",
       .buttons = {Button(13, "?", fitting_pick, &CalcService::Pick_Code, Fitting_Kind, 14),
                   Button(14, "i", fitting_data, &CalcService::Show_Code_Data, Fitting_Kind, 14)}},
      {.dat = 100, .caption = "Pressure Drop:", .frame = 3},
      {.dat = 101, .caption = "Equivalent Length:", .frame = 3},
      {.dat = 104, .caption = "Selected Pipe Size:", .frame = 3, .whole_text = true},
      {.dat = 108, .caption = "Min Severed Flow:", .frame = 3},
      {.dat = 105, .caption = "Min EFV Trip Point:", .frame = 3},
      {.dat = 106, .caption = "Max EFV Trip Point:", .frame = 3},
      {.dat = 107, .caption = "Max Protected Length:", .frame = 3},
      {.dat = 102, .caption = "Max EFV By-Pass Rate:", .frame = 3},
      {.dat = 103, .caption = "EFV Reset Time:", .frame = 3},
  };
  s.lists = {
      {.index = 6, .caption = "Pipe Flow Equation:", .lbl = 6, .keyword = "EQ", .default_entry = -1, .frame = 1,
       .tooltip = "Select An Equation From The List", .data_list = true},
      {.index = 10,
       .caption = "Sizing Group:",
       .lbl = 10,
       .keyword = "SIZE_GROUP",
       .default_entry = -1,
       .frame = 1,
       .tooltip = "Select A Sizing Group From The List",
       .data_list = true,
       .buttons = {{20, "?", "Click To Display Sizing Group Selection Screen", [](Calc_Screen& screen) {
                      QComboBox* group = screen.DAT_LST(10);
                      Selected_Group() = group->currentText().toStdString();
                      Show_Select_Group();
                      if (Dialog_Flag() == 0) Select_List_Text(group, Selected_Group());
                      Next_Field(screen.CMD(20));
                    }}}},
  };
  // Solving for the size: the sizing group, the composite sizes and the sizes selected.
  s.variants = {{Variant_Solve_For,
                 {7},
                 {{.dat = 0, .role = Role::CK}, {.dat = 10, .role = Role::DAT_LST, .buttons = {20}}, {.dat = 104}}}};
  // The choice of composite sizes outlasts Clear, as the units and the quantity solved for do.
  s.checks = {{.index = 0, .caption = "Allow Composite/Multiple Pipe Sizes", .frame = 1, .kept_by_clear = true}};
  s.component_lists = {{.index = 0, .frame = 4, .add = 7, .remove = 8, .insert = 9, .clear = 10}};
  s.commands = {{0, Command::Calculate}, {1, Command::Notes},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Open},      {15, Command::Cancel}, {16, Command::Clear},
                {19, Command::Help}};
  s.solve_for = {1, 7, 8, 11, 12};
  // The maximum velocity is either an entered limit or calculated besides the quantity solved for.
  s.solve_for_2 = {9};
  s.solve_for_2_toggles = true;
  s.file_lines = Service_Lines(false);
  Calc_File_Layout older{"KX50_SERV", s.input_decimals_max, s.result_decimals_max, Service_Lines(true)};
  older.gas_record = true;
  s.older_layouts = {older};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcService")) s.share = map->links;
  for (Share_Link& l : s.share) {
    // An empty outlet value is taken as the inlet one; the sizing group is published only while
    // it is shown.
    if (l.field == "Outlet_Pressure") l.fallback = "Inlet_Pressure";
    if (l.field == "Outlet_Elevation") l.fallback = "Inlet_Elevation";
    if (l.field == "Sizing_Group")
      l.when = [](const QWidget* w) {
        const QWidget* c = Find_Control(w, Role::DAT_LST, 10);
        return c && !c->isHidden();
      };
  }
  s.sample = {"One Inch Service With An EFV",
              {{{Role::DAT_LST, 0}, "EX 2 TEE BRANCH"},
               {{Role::UNIT_LST, 1}, "Psi"},
               {{Role::DAT, 1}, "60"},
               {{Role::UNIT_LST, 2}, "Feet"},
               {{Role::DAT, 2}, "0"},
               {{Role::UNIT_LST, 3}, "Fahrenheit"},
               {{Role::DAT, 3}, "60"},
               {{Role::DAT_LST, 4}, "EXAMPLE EFV 1"},
               {{Role::DAT_LST, 7}, "1 CTS PE SDR11"},
               {{Role::UNIT_LST, 7}, "Inches"},
               {{Role::UNIT_LST, 8}, "Feet"},
               {{Role::DAT, 8}, "80"},
               {{Role::UNIT_LST, 9}, "Ft/sec"},
               {{Role::DAT, 9}, "100"},
               {{Role::UNIT_LST, 5}, "Decimal"},
               {{Role::DAT, 5}, "1"},
               {{Role::DAT_LST, 6}, "IGT-Improved"},
               {{Role::UNIT_LST, 11}, "Cfh"},
               {{Role::DAT, 11}, "500"},
               {{Role::DAT, 12}, ""},
               {{Role::DAT, 13}, "0"},
               {{Role::DAT_LST, 14}, "EX 1 METER SET"}},
              12};
  s.help = {"Sizes or checks a gas service line from the main to the meter set: the tap on the main, the excess "
            "flow valve, further fittings and pipe segments, the service pipe and the riser, solved for the "
            "supply pressure, the service pipe's size or length, the load or the termination pressure, with the "
            "maximum velocity in the service pipe either entered as a limit or calculated. The line is then "
            "checked against its excess flow valve: the trip points and by-pass rate from the valve's curve at "
            "its inlet pressure, the reset time, the flow a complete break at the meter end would draw and the "
            "longest line the valve protects.",
            {"Pipe Flow Equation - the equation chosen in the list, for the service pipe and for the pipes "
             "equivalent to the tap, valve, components and riser, at a compressibility of 1.0.",
             "Excess Flow Valve - the maker's trip-point, by-pass and reset curve, read at the valve inlet "
             "pressure; a reset time from the by-pass rate refilling the line downstream isothermally.",
             "Atmospheric Pressure - by the method of the base conditions."}};
  s.report = Service_Report();
  s.report.solved_sentences = {{1, "Supply (Upstream) Pressure"},
                               {7, "Service Line Inside Diameter"},
                               {8, "Service Line Length"},
                               {11, "Load"},
                               {12, "The Pressure value at the Termination (Downstream) location was calculated."},
                               {9, "Maximum Velocity", true}};
  return s;
}

}  // namespace

CalcService::CalcService() : Calc_Screen(Service_Spec()) {}

void CalcService::Build_Own() {
  // The tap, valve and riser lists start with an empty entry: no such piece.
  for (int dat : {0, 4, 14})
    if (QComboBox* codes = DAT_LST(dat)) {
      const QSignalBlocker block(codes);
      codes->insertItem(0, QString(), 0);
      codes->setCurrentIndex(-1);
      codes->setEditText(QString());
    }
  // A new screen has no quantity chosen.
  Solve_For_Index = 0;
}

void CalcService::Set_Up() {
  Set_Patm(Screen_Gas_Record.Patm_Method);
  Solve_For_Changed(Solve_For_Index);
}

void CalcService::Solve_For_Changed(int /*index*/) {
  // Solving for the size, the pipe is the result (the maximum velocity's mark leaves it).
  for (QWidget* w : std::initializer_list<QWidget*>{CMD(114), CMD(115)})
    if (w) w->setEnabled(Solve_For_Index != 7);
}

bool CalcService::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    // The selected sizes are a text: they have no decimals to set.
    if (watched == DAT(104)) return true;
    // The calculated inside diameter, shown in the pipe list, has decimals of its own.
    QComboBox* pipe = DAT_LST(7);
    if (Solve_For_Index == 7 && pipe && (watched == pipe || watched == pipe->lineEdit())) {
      const int before = Decimals_Of(7);
      Edit_Field_Decimals(7);
      if (Decimals_Of(7) != before && Is_Calculated && !pipe->currentText().trimmed().isEmpty()) Calculate();
      return true;
    }
  }
  return Calc_Screen::eventFilter(watched, event);
}

void CalcService::Pick_Code(int kind, int dat, int button) {
  QComboBox* codes = DAT_LST(dat);
  std::string code = codes->currentText().toStdString();
  if (Pick_Equipment_Code(kind, code)) {
    Select_List_Text(codes, code);
    CK_Calc();
  }
  Next_Field(CMD(button));
}

void CalcService::Show_Code_Data(int kind, int dat, int button) {
  // The table row of the code shown; the empty entry and a typed text that is no code have none.
  const QComboBox* codes = DAT_LST(dat);
  const QString text = codes->currentText().trimmed();
  const int at = text.isEmpty() ? -1 : codes->findText(text, Qt::MatchFixedString);
  const int row = at >= 0 ? codes->itemData(at).toInt() : -1;
  if (row <= 0)
    Msg().Warning("No Data Available For This Size/Type Code...");
  else
    Show_Device_Dialog(kind, 0, row, "", "", "");
  Next_Field(CMD(button));
}

void CalcService::Set_Patm(int code) {
  QLabel* label = LBL(2);
  QLineEdit* field = DAT(2);
  QComboBox* units = UNIT_LST(2);
  if (!label || !field || !units) return;
  const std::string remembered = units->currentText().toStdString();
  const bool was_atm = label->text().startsWith(QLatin1Char('A'));
  const bool on = code != 0;
  for (QWidget* w : std::initializer_list<QWidget*>{label, field, units, LBL(13), DAT(13), UNITS(13)})
    if (w) w->setEnabled(on);
  if (code == 0) return;
  const QString caption = code == 11 ? QStringLiteral("Atmospheric Pressure:") : QStringLiteral("Elevation:");
  label->setText(caption);
  if (QLabel* term = LBL(13)) term->setText(caption);
  {
    const QSignalBlocker block(units);
    if (code == 11) {
      Fill_Unit_List(units, "PUS_ABS", true);
      Select_List_Text(units, was_atm ? remembered : Abs_Unit_Label(UNIT_LST(1)->currentText().toStdString()));
    } else {
      Fill_Unit_List(units, "ZUS", true);
      Select_List_Text(units, remembered);
    }
  }
  if (QLabel* u = UNITS(13)) u->setText(units->currentText());
}

void CalcService::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Service_Run run = Run_Service(Snapshot(report), Screen_Gas_Record, Folders().Properties_Dir, dialogue);
  Supply_Patm = run.Supply_Patm;
  Term_Patm = run.Term_Patm;
  Show_Outcome(run, report);
}

QWidget* Create_CalcService() { return Create_Screen<CalcService>(); }

}  // namespace kx
