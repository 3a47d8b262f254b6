#include "pipe/screens/calc_service.h"
#include "pipe/screens/calc_service_report.h"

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
#include "common/atmosphere.h"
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
  using namespace svc;
  std::vector<File_Line> lines;
  for (int i : {Supply_Pressure, Supply_Elevation, Temperature, Efficiency, Length, Max_Velocity, Load, Term_Pressure,
                Term_Elevation})
    lines.push_back({.kind = File_Line::Kind::Value_Double, .index = i, .read_single = true});
  for (int i : {Supply_Pressure, Supply_Elevation, Temperature, Efficiency, Pipe, Length, Max_Velocity, Load})
    // The elevation unit's list is refilled by the gas block's atmospheric-pressure method.
    lines.push_back(
        {.kind = File_Line::Kind::List_Text, .role = Role::UNIT_LST, .index = i, .late = i == Supply_Elevation});
  lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::DAT_LST, .index = Tap});
  lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::DAT_LST, .index = Valve});
  File_Line equation{.kind = File_Line::Kind::List_Code, .role = Role::DAT_LST, .index = Equation, .no_code = -1};
  if (equation_by_name) equation.code_of_name = &Pipe_Eq_Code;
  lines.push_back(equation);
  // A typed inside diameter is kept as typed, code or not.
  lines.push_back({.kind = File_Line::Kind::Whole_Line, .role = Role::DAT_LST, .index = Pipe});
  lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::DAT_LST, .index = Sizing_Group});
  lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::DAT_LST, .index = Riser});
  lines.push_back({.kind = File_Line::Kind::Check, .role = Role::CK, .index = Composite});
  lines.push_back({.kind = File_Line::Kind::List_Lines, .role = Role::COMP, .index = Components});
  // A new screen has no quantity chosen and writes 0 (the tap's number, no quantity's) for it.
  lines.push_back({.kind = File_Line::Kind::Solve_For, .solve_for_none_is_no_code = true});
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
  using namespace svc;
  Screen_Spec s = Catalogue_Spec("CalcService");
  s.input_decimals_max = 13;
  s.result_decimals_max = 108;
  s.frames = {{Supply_Frame, "Supply Conditions..."},
              {Line_Frame, "Service Line..."},
              {Fittings_Frame, "Fittings/Components..."},
              {Demand_Frame, "Demand Conditions..."},
              {Results_Frame, "Calculated Values..."}};
  const char* fitting_pick = "Click To Display Fitting Selection Screen";
  const char* fitting_data = "Click To Display Fitting Data";
  s.fields = {
      {.dat = Tap, .caption = "Tap/Connection Type:", .lbl = Tap, .frame = Supply_Frame, .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker,
       .code_list = "FITTING",
       .buttons = {Button(Tap_Pick, "?", fitting_pick, &CalcService::Pick_Code, Fitting_Kind, Tap),
                   Button(Tap_Data, "i", fitting_data, &CalcService::Show_Code_Data, Fitting_Kind, Tap)}},
      {.dat = Supply_Pressure, .caption = "Pressure:", .calc = Supply_Pressure, .unit_list = "PUS+PUS_ABS",
       .sorted_units = true, .unit = "Psi", .frame = Supply_Frame,
       .refusal = "Unacceptable Supply Pressure Value..."},
      {.dat = Supply_Elevation, .caption = "Elevation:", .lbl = Supply_Elevation, .unit_list = "ZUS", .unit = "Feet",
       .frame = Supply_Frame},
      {.dat = Temperature, .caption = "Temperature:", .lbl = Temperature, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = Supply_Frame, .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = Valve, .caption = "Excess Flow Valve Type:", .lbl = Valve, .frame = Supply_Frame, .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker,
       .code_list = "EFV",
       .buttons = {Button(Valve_Pick, "?", "Click To Display EFV Selection Screen", &CalcService::Pick_Code,
                          Valve_Kind, Valve),
                   Button(Valve_Data, "i", "Click To Display EFV Data", &CalcService::Show_Code_Data, Valve_Kind,
                          Valve)}},
      {.dat = Pipe, .caption = "Diameter:", .calc = Pipe, .unit_list = "DUS", .unit = "Inches", .frame = Line_Frame,
       .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker, .code_list = "PIPE",
       .buttons = {{Pipe_Pick, "?", "Click To Display Pipe Selection Screen",
                    [](Calc_Screen& screen) {
                      if (Pick_Pipe_Code(screen.DAT_LST(Pipe))) screen.CK_Calc();
                      Next_Field(screen.CMD(Pipe_Pick));
                    }},
                   {Pipe_Data, "i", "Click To Display Pipe Data", [](Calc_Screen& screen) {
                      Show_Pipe_Data(screen.DAT_LST(Pipe));
                      Next_Field(screen.CMD(Pipe_Data));
                    }}}},
      {.dat = Length, .caption = "Length:", .calc = Length, .unit_list = "LUS", .unit = "Feet", .frame = Line_Frame},
      {.dat = Max_Velocity, .caption = "Maximum Velocity:", .calc = Max_Velocity, .unit_list = "VELUS",
       .unit = "Feet/sec", .frame = Line_Frame, .refusal = "Unacceptable Velocity Value..."},
      {.dat = Efficiency, .caption = "Pipe Efficiency:", .lbl = Efficiency, .unit_list = "EUS", .unit = "Decimal",
       .frame = Line_Frame, .refusal = "Unacceptable Efficiency Value..."},
      {.dat = Load, .caption = "Load:", .calc = Load, .unit_list = "QUS", .unit = "Cfh", .frame = Demand_Frame,
       .refusal = "Unacceptable Flow Value..."},
      {.dat = Term_Pressure, .caption = "Pressure:", .calc = Term_Pressure, .units_of = Supply_Pressure,
       .frame = Demand_Frame},
      {.dat = Term_Elevation, .caption = "Elevation:", .lbl = Term_Elevation, .units_of = Supply_Elevation,
       .frame = Demand_Frame},
      {.dat = Riser, .caption = "Riser/Termination Type:", .lbl = Riser, .frame = Demand_Frame, .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker,
       .code_list = "FITTING",
       .buttons = {Button(Riser_Pick, "?", fitting_pick, &CalcService::Pick_Code, Fitting_Kind, Riser),
                   Button(Riser_Data, "i", fitting_data, &CalcService::Show_Code_Data, Fitting_Kind, Riser)}},
      {.dat = Pressure_Drop, .caption = "Pressure Drop:", .frame = Results_Frame},
      {.dat = Equivalent_Length, .caption = "Equivalent Length:", .frame = Results_Frame},
      {.dat = Selected_Sizes, .caption = "Selected Pipe Size:", .frame = Results_Frame, .whole_text = true},
      {.dat = Severed_Flow, .caption = "Min Severed Flow:", .frame = Results_Frame},
      {.dat = Min_Trip, .caption = "Min EFV Trip Point:", .frame = Results_Frame},
      {.dat = Max_Trip, .caption = "Max EFV Trip Point:", .frame = Results_Frame},
      {.dat = Protected_Length, .caption = "Max Protected Length:", .frame = Results_Frame},
      {.dat = Bypass_Rate, .caption = "Max EFV By-Pass Rate:", .frame = Results_Frame},
      {.dat = Reset_Time, .caption = "EFV Reset Time:", .frame = Results_Frame},
  };
  s.lists = {
      {.index = Equation, .caption = "Pipe Flow Equation:", .lbl = Equation, .keyword = "EQ", .default_entry = -1,
       .frame = Line_Frame, .tooltip = "Select An Equation From The List", .data_list = true},
      {.index = Sizing_Group,
       .caption = "Sizing Group:",
       .lbl = Sizing_Group,
       .keyword = "SIZE_GROUP",
       .default_entry = -1,
       .frame = Line_Frame,
       .tooltip = "Select A Sizing Group From The List",
       .data_list = true,
       .buttons = {{Group_Pick, "?", "Click To Display Sizing Group Selection Screen", [](Calc_Screen& screen) {
                      QComboBox* group = screen.DAT_LST(Sizing_Group);
                      Selected_Group() = group->currentText().toStdString();
                      Show_Select_Group();
                      if (Dialog_Flag() == 0) Select_List_Text(group, Selected_Group());
                      Next_Field(screen.CMD(Group_Pick));
                    }}}},
  };
  // Solving for the size: the sizing group, the composite sizes and the sizes selected.
  s.variants = {{Variant_Solve_For,
                 {Pipe},
                 {{.dat = Composite, .role = Role::CK},
                  {.dat = Sizing_Group, .role = Role::DAT_LST, .buttons = {Group_Pick}},
                  {.dat = Selected_Sizes}}}};
  // The choice of composite sizes outlasts Clear, as the units and the quantity solved for do.
  s.checks = {
      {.index = Composite, .caption = "Allow Composite/Multiple Pipe Sizes", .frame = Line_Frame, .kept_by_clear = true}};
  s.component_lists = {{.index = Components,
                        .frame = Fittings_Frame,
                        .add = Component_Add,
                        .remove = Component_Delete,
                        .insert = Component_Insert,
                        .clear = Component_Clear}};
  s.commands = {{0, Command::Calculate}, {1, Command::Notes},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Open},      {15, Command::Cancel}, {16, Command::Clear},
                {19, Command::Help}};
  s.solve_for = {Supply_Pressure, Pipe, Length, Load, Term_Pressure};
  // The maximum velocity is either an entered limit or calculated besides the quantity solved for.
  s.solve_for_2 = {Max_Velocity};
  s.solve_for_2_toggles = true;
  s.file_lines = Service_Lines(false);
  Calc_File_Layout older{"KX50_SERV", s.input_decimals_max, s.result_decimals_max, Service_Lines(true)};
  older.gas_record = true;
  s.older_layouts = {older};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  // The sizing group is published only while it is shown.
  const Control_Ref sizing_group{Role::DAT_LST, Sizing_Group};
  s.share = Share_Links(
      "CalcService",
      {Share_Value("Code", {Role::DAT_LST, Pipe}), Share_Empty("Thickness"), Share_Value("Diameter_Units", unit(Pipe)),
       Share_Code("Flow_Equation", {Role::DAT_LST, Equation}), Share_Value("Fitting_Code", {Role::DAT_LST, Tap}),
       Share_Value("Inlet_Pressure", dat(Supply_Pressure)), Share_Value("Outlet_Pressure", dat(Term_Pressure)),
       Share_Value("Pressure_Units", unit(Supply_Pressure)), Share_Value("Inlet_Elevation", dat(Supply_Elevation)),
       Share_Value("Outlet_Elevation", dat(Term_Elevation)), Share_Value("Elevation_Units", unit(Supply_Elevation)),
       Share_Patm("Patm_Method"), Share_Value("Inlet_Temperature", dat(Temperature)),
       Share_Value("Temperature_Units", unit(Temperature)), Share_Value("Pipe_Efficiency", dat(Efficiency)),
       Share_Value("Efficiency_Units", unit(Efficiency)), Share_Value("Length", dat(Length)),
       Share_Value("Length_Units", unit(Length)), Share_Value("Maximum_Velocity", dat(Max_Velocity)),
       Share_Value("Velocity_Units", unit(Max_Velocity)), Share_Value("Sizing_Group", sizing_group, Share_While_Not_Hidden(sizing_group)),
       Share_Value("Flow_Rate", dat(Load)), Share_Value("Flow_Rate_Units", unit(Load)),
       Share_Components("Component_List(0)", Components)});
  s.sample = {"One Inch Service With An EFV",
              {{{Role::DAT_LST, Tap}, "EX 2 TEE BRANCH"},
               {{Role::UNIT_LST, Supply_Pressure}, "Psi"},
               {{Role::DAT, Supply_Pressure}, "60"},
               {{Role::UNIT_LST, Supply_Elevation}, "Feet"},
               {{Role::DAT, Supply_Elevation}, "0"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::DAT_LST, Valve}, "EXAMPLE EFV 1"},
               {{Role::DAT_LST, Pipe}, "1 CTS PE SDR11"},
               {{Role::UNIT_LST, Pipe}, "Inches"},
               {{Role::UNIT_LST, Length}, "Feet"},
               {{Role::DAT, Length}, "80"},
               {{Role::UNIT_LST, Max_Velocity}, "Ft/sec"},
               {{Role::DAT, Max_Velocity}, "100"},
               {{Role::UNIT_LST, Efficiency}, "Decimal"},
               {{Role::DAT, Efficiency}, "1"},
               {{Role::DAT_LST, Equation}, "IGT-Improved"},
               {{Role::UNIT_LST, Load}, "Cfh"},
               {{Role::DAT, Load}, "500"},
               {{Role::DAT, Term_Pressure}, ""},
               {{Role::DAT, Term_Elevation}, "0"},
               {{Role::DAT_LST, Riser}, "EX 1 METER SET"}},
              Term_Pressure};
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
  s.report.solved_sentences = {
      {Supply_Pressure, "Supply (Upstream) Pressure"},
      {Pipe, "Service Line Inside Diameter"},
      {Length, "Service Line Length"},
      {Load, "Load"},
      {Term_Pressure, "The Pressure value at the Termination (Downstream) location was calculated."},
      {Max_Velocity, "Maximum Velocity", true}};
  return s;
}

}  // namespace

CalcService::CalcService() : Calc_Screen(Service_Spec()) {}

void CalcService::Build_Own() {
  using namespace svc;
  // The tap, valve and riser lists start with an empty entry: no such piece.
  for (int dat : {Tap, Valve, Riser})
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
  using namespace svc;
  // Solving for the size, the pipe is the result (the maximum velocity's mark leaves it).
  for (QWidget* w : std::initializer_list<QWidget*>{CMD(Pipe_Pick), CMD(Pipe_Data)})
    if (w) w->setEnabled(Solve_For_Index != Pipe);
}

bool CalcService::eventFilter(QObject* watched, QEvent* event) {
  using namespace svc;
  if (event->type() == QEvent::MouseButtonDblClick) {
    // The selected sizes are a text: they have no decimals to set.
    if (watched == DAT(Selected_Sizes)) return true;
    // The calculated inside diameter, shown in the pipe list, has decimals of its own.
    QComboBox* pipe = DAT_LST(Pipe);
    if (Solve_For_Index == Pipe && pipe && (watched == pipe || watched == pipe->lineEdit())) {
      const int before = Decimals_Of(Pipe);
      Edit_Field_Decimals(Pipe);
      if (Decimals_Of(Pipe) != before && Is_Calculated && !pipe->currentText().trimmed().isEmpty()) Calculate();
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
  using namespace svc;
  QLabel* label = LBL(Supply_Elevation);
  QLineEdit* field = DAT(Supply_Elevation);
  QComboBox* units = UNIT_LST(Supply_Elevation);
  if (!label || !field || !units) return;
  const std::string remembered = units->currentText().toStdString();
  const bool was_atm = label->text().startsWith(QLatin1Char('A'));
  const bool on = code != 0;
  for (QWidget* w : std::initializer_list<QWidget*>{label, field, units, LBL(Term_Elevation), DAT(Term_Elevation),
                                                             UNITS(Term_Elevation)})
    if (w) w->setEnabled(on);
  if (code == 0) return;
  const QString caption = Patm_Is_Entered(code) ? QStringLiteral("Atmospheric Pressure:") : QStringLiteral("Elevation:");
  label->setText(caption);
  if (QLabel* term = LBL(Term_Elevation)) term->setText(caption);
  {
    const QSignalBlocker block(units);
    if (Patm_Is_Entered(code)) {
      Fill_Unit_List(units, "PUS_ABS", true);
      Select_List_Text(units, was_atm ? remembered : Abs_Unit_Label(UNIT_LST(Supply_Pressure)->currentText().toStdString()));
    } else {
      Fill_Unit_List(units, "ZUS", true);
      Select_List_Text(units, remembered);
    }
  }
  if (QLabel* u = UNITS(Term_Elevation)) u->setText(units->currentText());
}

void CalcService::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Service_Run run = Run_Service(Snapshot(report), Screen_Gas_Record, Folders().Properties_Dir, dialogue);
  Keep_Run(run);
  Show_Outcome(run, report);
}

QWidget* Create_CalcService() { return Create_Screen<CalcService>(); }

}  // namespace kx
