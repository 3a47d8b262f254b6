#include "devices/screens/calc_regulator.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/calc_files.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "app/shell/desktop.h"
#include "app/shell/literature_refs.h"
#include "common/calc_file_layout.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "devices/screens/device_picks.h"
#include "devices/screens/device_report.h"
#include "devices/screens/match_grid.h"
#include "pipe/screens/small_pipe_screens.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

constexpr int Table_Code = 9;  // a regulator sized by its sizing table
// The file line of the derived pressure: the screen's own state, an index no field has.
constexpr int Derived_Pressure_Line = 99;
const QColor Choice_Red(255, 0, 0), Choice_Blue(0, 0, 255);

const Reg_Record* Reg_Record_At(int row) {
  const auto& t = Regulator_Table();
  return row >= 0 && row < static_cast<int>(t.size()) ? &t[static_cast<size_t>(row)] : nullptr;
}

// The rated factor of the regulator's operation: controlling or wide open; none for a
// regulator sized by its table.
std::optional<Device_Value> Rated_Factor_Of(const Calc_Screen& s, int row) {
  using namespace reg;
  const Reg_Record* r = Reg_Record_At(row);
  if (row < 0 || !r) return std::nullopt;
  const bool normal = s.OPT(Normal)->isChecked();
  if ((normal ? r->control_eq : r->failed_eq) == Table_Code) return Device_Value{.text = "N/A"};
  return Device_Value{.value = normal ? r->valve_factor : r->wide_open_factor};
}

// The size/type code: the regulator picker and data view, the rated factor it brings and the
// required factor it sets (once the screen is set up; a file's stands while it is read in).
Device_Pick_Spec Regulator_Pick(bool sweep) {
  using namespace reg;
  Device_Pick_Spec p{.dat = Regulator, .kind = 0, .pick_command = Regulator_Picker, .data_command = Regulator_Data, .select = Device_Selector(2)};
  p.fills = {{.dat = Rated_Factor, .value = Rated_Factor_Of},
             {.dat = Required_Factor, .value = Rated_Factor_Of, .input = true,
              .when = [](const Calc_Screen& s) { return static_cast<const Reg_Screen&>(s).Factor_From_Code; }}};
  if (!sweep) p.required_calc = Required_Factor;
  p.follows_shared_code = true;
  return p;
}

// Neither older version had a set pressure or a droop: the outlet pressure stands as set, and
// the set pressure is the one derived (from the outlet pressure, through no droop).
void Set_Pressure_As_Outlet(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  using namespace reg;
  if (const auto outlet = shown.controls.find({Role::DAT, Outlet_Pressure}); outlet != shown.controls.end())
    fill.controls[{Role::DAT, Set_Pressure}] = outlet->second;
  fill.controls[{Role::DAT_LST, Droop}].text = "0";
  fill.controls[{Role::UNIT_LST, Droop}].text = "Percent";
}

// The regulator values screen's older versions. KX50 lacks the set pressure, the droop and its
// unit and the derived pressure, and applies the quantity solved for as it reads it, before the
// code. KX40 has no header of its own: ten counts (the rated factor's and two results' among
// them), the rated factor stored first among the values, the code before the units, no
// velocity unit, the quantity solved for numbered from the required factor, no gas block and
// only the title of the notes; it was always normal control.
std::vector<Calc_File_Layout> Reg_Older_Layouts() {
  using namespace reg;
  using K = File_Line::Kind;
  auto unit = [](int i) {
    return File_Line{.kind = K::List_Text, .role = Role::UNIT_LST, .index = i, .first_when_missing = true,
                     .empty_clears = true};
  };
  const File_Line code{.kind = K::Whole_Line, .role = Role::DAT_LST, .index = Regulator, .first_when_missing = true,
                       .pick = true};

  Calc_File_Layout kx50{.signature = "KX50_REG", .input_decimals_max = 8, .result_decimals_max = 106};
  for (int i : {Required_Factor, Flow, Inlet_Pressure, Outlet_Pressure, Temperature, Elevation})
    kx50.lines.push_back({K::Value_Single, Role::DAT, i});
  for (int i : {Flow, Inlet_Pressure, Outlet_Pressure, Temperature}) kx50.lines.push_back(unit(i));
  kx50.lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = Elevation, .first_when_missing = true,
                        .keep_when_empty = true, .late = true});
  kx50.lines.push_back(unit(Velocity));
  File_Line kx50_code = code;
  kx50_code.last = true;
  kx50.lines.push_back(kx50_code);
  kx50.lines.push_back({.kind = K::Solve_For});
  kx50.lines.push_back({.kind = K::Option_Index, .role = Role::OPT, .index = Normal, .option_count = 2,
                        .read_into = Reg_Screen::Operation_Read});
  kx50.gas_record = true;
  kx50.fill_in = Set_Pressure_As_Outlet;
  kx50.read_into = {{Reg_Screen::Derived_Pressure_Read, Set_Pressure}};

  Calc_File_Layout kx40{.signature = "KX40_REG", .input_decimals_max = -1, .result_decimals_max = 99,
                        .revision_line = false, .decimals_bounds = false};
  for (int entry : {Rated_Factor, Required_Factor, Flow, Inlet_Pressure, Outlet_Pressure, Temperature, Elevation,
                    Outlet_Temperature, Pressure_Drop, Factor_Ratio})
    kx40.lines.push_back({.kind = K::Decimals_Count, .decimals = entry});
  for (int i : {Rated_Factor, Required_Factor, Flow, Inlet_Pressure, Outlet_Pressure, Temperature, Elevation})
    kx40.lines.push_back({K::Value_Single, Role::DAT, i});
  kx40.lines.push_back(code);
  for (int i : {Flow, Inlet_Pressure, Outlet_Pressure, Temperature, Elevation}) kx40.lines.push_back(unit(i));
  kx40.lines.push_back({.kind = K::Solve_For, .number_of = [](int n) { return n + 1; }});
  kx40.title_only = true;
  kx40.fill_in = [](const Calc_Snapshot& shown, Calc_Snapshot& fill) {
    fill.controls[{Role::OPT, Normal}].checked = true;
    Set_Pressure_As_Outlet(shown, fill);
  };
  kx40.read_into = {{Reg_Screen::Operation_Read, Normal}, {Reg_Screen::Derived_Pressure_Read, Set_Pressure}};
  return {kx50, kx40};
}

// The report of both screens: the regulator, its factors and operating data, the results, the
// matching regulators while they are listed, the gas properties, the notes, the regulator's
// equation and data, and its description among the user's notes.
void Declare_Reg_Report(Report_Spec& r, bool sweep) {
  using namespace reg;
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  auto record = [](const Calc_Print_Data& s) { return Reg_Record_At(static_cast<int>(s.Kept_Value("Regulator Row", -1))); };
  r.kind = "Regulator Values Calculation";
  r.rows = {Report_Field("Regulator Size/Type", {Role::DAT_LST, Regulator}),
            Report_Blank(),
            Report_Expanded([](const Calc_Print_Data& s) {
              return std::vector<Report_Row>{
                  Report_Value("Valve Factor Type", s.Opt(Normal) ? "Normal Controlling" : "Failed Wide-Open")};
            }),
            Report_Blank(),
            Report_Field("Rated Valve Factor", dat(Rated_Factor)),
            Report_Field("Required Valve Factor", dat(Required_Factor)),
            Report_Field("Ratio Of Required To Rated Valve Factors", dat(Factor_Ratio)),
            Report_Blank(),
            Report_Field("Flow Rate", dat(Flow), unit(Flow)),
            Report_Blank()};
  if (sweep) {
    // The capacity table is worked over ranges of pressure: the report gives them whole, for a
    // minimum beside the flow and differential of another point would contradict them.
    for (Report_Row row : {Report_Field("Minimum Inlet Pressure", dat(Inlet_Pressure), unit(Inlet_Pressure)),
                           Report_Field("Maximum Inlet Pressure", dat(Max_Inlet_Pressure), unit(Inlet_Pressure)),
                           Report_Field("Inlet Pressure Increment", dat(Inlet_Increment), unit(Inlet_Pressure)),
                           Report_Field("Minimum Outlet Pressure", dat(Outlet_Pressure), unit(Outlet_Pressure)),
                           Report_Field("Maximum Outlet Pressure", dat(Max_Outlet_Pressure), unit(Outlet_Pressure)),
                           Report_Field("Outlet Pressure Increment", dat(Outlet_Increment), unit(Outlet_Pressure))})
      r.rows.push_back(std::move(row));
  } else {
    r.rows.push_back(Report_Field("Inlet Pressure", dat(Inlet_Pressure), unit(Inlet_Pressure)));
    r.rows.push_back(Report_Field("Outlet Pressure", dat(Outlet_Pressure), unit(Outlet_Pressure)));
  }
  for (Report_Row row : {Report_Field("Differential Pressure (Pressure Drop)", dat(Pressure_Drop)),
                         Report_Blank(),
                         Report_Field("Inlet Temperature", dat(Temperature), unit(Temperature)),
                         Report_Field("Outlet Temperature", dat(Outlet_Temperature)),
                         Report_Blank(),
                         Report_Elevation(Elevation),
                         Report_Blank(),
                         Report_Field("Outlet Velocity", dat(Velocity), unit(Velocity)),
                         Report_Field("Flow Mode", dat(Flow_Mode_Result)),
                         Report_Result_Grid_Lines(0),
                         Capacity_Gas_Block()})
    r.rows.push_back(std::move(row));
  Report_Row comments = Report_Expanded([sweep](const Calc_Print_Data& s) {
    const auto grid = s.grids.find(0);
    const bool listed = grid != s.grids.end() && grid->second.listed;
    // A table whose ranges held no point has no last point to speak of (its flow shows "N/A").
    const bool last_point = sweep && s.Has(Role::DAT, Flow) && Trimmed_Text(s.Dat(Flow)) != "N/A";
    std::vector<Report_Row> lines;
    if (!listed && !last_point) return lines;
    lines = {Report_Blank(), Report_Text("Comments:")};
    if (last_point)
      lines.push_back(
          Report_Text("The calculated values are those of the capacity table's last point; the table holds every point."));
    if (listed)
      lines.push_back(Report_Text(
          "Matching Regulators were selected by comparing thier flow and pressure ratings to the specified values."));
    return lines;
  }, Report_When::Results);
  r.notes = {comments};
  // A typed code that names no regulator has no equation to cite.
  r.reference_rows = {Report_Expanded([record](const Calc_Print_Data& s) {
    std::vector<Report_Row> lines;
    if (const Reg_Record* rec = record(s)) {
      lines.push_back(Report_Text("Flow Equation - " + Reg_Eq_Ref(rec->control_eq), 0.1));
      lines.push_back(Report_Text("Regulator Data - " + rec->reference.Value(), 0.1));
    }
    return lines;
  })};
  r.user_notes_rows = {Device_Description("Regulator", [record](const Calc_Print_Data& s) {
    const Reg_Record* rec = record(s);
    return rec && static_cast<int>(s.Kept_Value("Regulator Row", -1)) != 0 ? rec->description.Value() : std::string();
  })};
}

// The fields both regulator screens share; the capacity table screen gives the inlet and
// outlet pressures as ranges.
Screen_Spec Reg_Spec(const char* window_name, bool sweep) {
  using namespace reg;
  Screen_Spec s = Catalogue_Spec(window_name);
  s.dialog_title = "Regulator";  // the caption after Open or Save says "Regulator Values"
  s.input_decimals_max = 8;
  s.result_decimals_max = 106;
  s.frames = {{Valve_Frame, "Valve Data..."}, {Operating_Frame, "Operating Data..."},
              {Results_Frame, "Calculated Values..."}};
  s.options = {{.index = Normal, .caption = "Normal Controlling", .frame = Valve_Frame, .starts_checked = true},
               {Wide_Open, "Failed Wide-Open", Valve_Frame}};
  s.options_caption = "Valve Factor Type:";
  s.fields = {
      {.dat = Regulator, .caption = "Size/Type:", .lbl = Regulator, .frame = Valve_Frame, .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker,
       .number = false,
       .code_list = "REG_W_TABLES",
       .buttons = {{Regulator_Picker, "?", "Click To Display Regulator Selection Screen"},
                   {Regulator_Data, "i", "Click To Display Regulator Data"}}},
      {.dat = Rated_Factor, .caption = "Rated Valve Factor:", .lbl = Rated_Factor, .frame = Valve_Frame},
      {.dat = Required_Factor, .caption = "Required Valve Factor:", .calc = Required_Factor, .frame = Valve_Frame,
       .refusal = "Unacceptable Valve Factor / Area Value..."},
      {.dat = Flow, .caption = "Flow Rate:", .calc = Flow, .unit_list = "QUS", .unit = "Cfh",
       .frame = Operating_Frame},
      {.dat = Temperature, .caption = "Inlet Temperature:", .lbl = Temperature, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = Operating_Frame,
       .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "LUS", .unit = "Feet",
       .frame = Operating_Frame,
       .atm = {.caption = "Atm Pressure:", .pressure_list = Inlet_Pressure}},
  };
  if (sweep) {
    s.fields.push_back({.dat = Inlet_Pressure, .caption = "Min Inlet Pressure:", .calc = Inlet_Pressure,
                        .unit_list = "PUS", .unit = "Psi", .frame = Operating_Frame,
                        .refusal = "Unacceptable Inlet Pressure Value..."});
    s.fields.push_back({.dat = Max_Inlet_Pressure, .caption = "Max Inlet Pressure:", .calc = Max_Inlet_Calc,
                        .units_of = Inlet_Pressure, .frame = Operating_Frame});
    s.fields.push_back({.dat = Inlet_Increment, .caption = "Inc Inlet Pressure:", .calc = Inlet_Increment_Calc,
                        .units_of = Inlet_Pressure, .frame = Operating_Frame, .kind = Value_Kind::Not_Negative});
  } else {
    s.fields.push_back({.dat = Inlet_Pressure, .caption = "Inlet Pressure:", .calc = Inlet_Pressure, .unit_list = "PUS",
                        .unit = "Psi", .frame = Operating_Frame});
  }
  s.headings = {{.lbl = Outlet_Heading, .caption = "Outlet Pressure...", .frame = Operating_Frame,
                 .before = Set_Pressure, .calc = Outlet_Calc}};
  s.fields.push_back({.dat = Set_Pressure, .caption = "Set Pressure:", .lbl = Set_Pressure,
                      .units_of = Outlet_Pressure, .frame = Operating_Frame});
  if (sweep) {
    s.fields.push_back({.dat = Outlet_Pressure, .caption = "Min Outlet Pressure:", .lbl = Outlet_Pressure,
                        .unit_list = "PUS", .unit = "Psi", .frame = Operating_Frame,
                        .refusal = "Unacceptable Outlet Pressure Value..."});
    s.fields.push_back({.dat = Max_Outlet_Pressure, .caption = "Max Outlet Pressure:", .calc = Max_Outlet_Calc,
                        .units_of = Outlet_Pressure, .frame = Operating_Frame});
    s.fields.push_back({.dat = Outlet_Increment, .caption = "Inc Outlet Pressure:", .calc = Outlet_Increment_Calc,
                        .units_of = Outlet_Pressure, .frame = Operating_Frame, .kind = Value_Kind::Not_Negative});
  } else {
    s.fields.push_back({.dat = Outlet_Pressure, .caption = "Outlet Pressure:", .lbl = Outlet_Pressure,
                        .unit_list = "PUS", .unit = "Psi", .frame = Operating_Frame});
  }
  // DAT_LST(Droop) with UNIT_LST(Droop); on the sweep screen DAT(Inlet_Increment), of the same
  // number, is the inlet pressure increment.
  s.fields.push_back({.dat = Droop, .caption = "Set Point Droop:", .lbl = Droop, .unit_list = "PUS", .unit = "atm",
                      .frame = Operating_Frame, .code_list = "DROOP", .kept_by_clear = true, .pick_clears = false,
                      .kind = Value_Kind::Portion});
  for (Field_Spec f : std::initializer_list<Field_Spec>{
           {.dat = Pressure_Drop, .caption = "Differential Pressure:", .lbl = Pressure_Drop, .frame = Results_Frame},
           {.dat = Outlet_Temperature, .caption = "Outlet Temperature:", .lbl = Outlet_Temperature,
            .frame = Results_Frame},
           {.dat = Factor_Ratio, .caption = "Valve Factor Ratio:", .lbl = Factor_Ratio, .frame = Results_Frame},
           {.dat = Velocity, .caption = "Outlet Velocity:", .lbl = Velocity, .unit_list = "VELUS", .unit = "Ft/sec",
            .frame = Results_Frame},
           {.dat = Flow_Mode_Result, .caption = "Flow Mode:", .lbl = Flow_Mode_Result, .frame = Results_Frame,
            .whole_text = true}})
    s.fields.push_back(f);
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},   {3, Command::Print},
                {4, Command::Close},     {5, Command::Base_Conditions}, {7, Command::Notes},
                {8, Command::Clear},     {9, Command::Cancel}, {17, Command::Help}};
  if (!sweep) s.solve_for = {Outlet_Calc, Required_Factor, Flow, Inlet_Pressure};
  using K = File_Line::Kind;
  // The values in their numbers' order: the capacity table's maximum inlet pressure first,
  // its maximum outlet pressure and increments last.
  const std::vector<int> values =
      sweep ? std::vector<int>{Max_Inlet_Pressure, Required_Factor, Flow, Inlet_Pressure, Outlet_Pressure, Temperature,
                               Elevation, Set_Pressure, Inlet_Increment, Max_Outlet_Pressure, Outlet_Increment}
            : std::vector<int>{Required_Factor, Flow, Inlet_Pressure, Outlet_Pressure, Temperature, Elevation,
                               Set_Pressure};
  for (int i : values) s.file_lines.push_back({K::Value_Single, Role::DAT, i});
  // The droop as a number, back as it was typed.
  s.file_lines.push_back({.kind = K::Value_Single, .role = Role::DAT_LST, .index = Droop, .shortest = true});
  // A unit no entry has is the list's first; an empty one leaves none chosen. The elevation's
  // unit waits for the atmospheric-pressure method to refill its list.
  for (int i : {Flow, Inlet_Pressure, Outlet_Pressure, Temperature, Elevation, Droop, Velocity})
    s.file_lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = i, .first_when_missing = true,
                            .keep_when_empty = i == Elevation, .empty_clears = i != Elevation, .late = i == Elevation});
  // The size/type code as the user's pick, once the operation is read (the rated factor is that
  // of the operation), and then the quantity solved for, which the code may not allow. The
  // capacity table solves for the flow on each Calculate and keeps what a file says until then.
  s.file_lines.push_back(
      {.kind = K::Whole_Line, .role = Role::DAT_LST, .index = Regulator, .first_when_missing = true, .pick = true,
       .last = true});
  s.file_lines.push_back({.kind = K::Solve_For, .solve_for_none_is_no_code = true, .last = true,
                          .read_into = sweep ? Reg_Screen::Sweep_Solved_Read : nullptr});
  // The pressure derived through the droop (the outlet or the set pressure), and
  // normal or failed operation.
  s.file_lines.push_back({.kind = K::Value_Integer, .role = Role::DAT, .index = Derived_Pressure_Line,
                          .screen_number = Reg_Screen::Derived_Pressure_Of,
                          .read_into = Reg_Screen::Derived_Pressure_Read});
  s.file_lines.push_back({.kind = K::Option_Index, .role = Role::OPT, .index = Normal, .option_count = 2,
                          .read_into = sweep ? nullptr : Reg_Screen::Operation_Read});
  s.gas_record = true;
  if (!sweep) s.older_layouts = Reg_Older_Layouts();
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  s.share = Share_Links(window_name,
                        {Share_Constant("Source_Kind", "4"),
                         Share_Value("Regulator_Code", {Role::DAT_LST, Regulator}),
                         Share_Value("Flow_Rate", {Role::DAT, Flow}),
                         Share_Value("Flow_Rate_Units", {Role::UNIT_LST, Flow}),
                         Share_Value("Inlet_Pressure", {Role::DAT, Inlet_Pressure}),
                         Share_Value("Pressure_Units", {Role::UNIT_LST, Inlet_Pressure}),
                         Share_Value("Regulator_Set_Pressure", {Role::DAT, Set_Pressure}),
                         Share_Value("Set_Pressure_Units", {Role::UNIT_LST, Outlet_Pressure}),
                         Share_Value("Temperature", {Role::DAT, Temperature}),
                         Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature}),
                         Share_Value("Elevation", {Role::DAT, Elevation}),
                         Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}),
                         Share_Patm("Patm_Method"),
                         Share_Value("Velocity_Units", {Role::UNIT_LST, Velocity})});
  // The regulator itself, its flow and set pressure come only from a regulator station or a
  // regulator screen; a relief-valve screen lends pressure, temperature and elevation alone.
  for (Share_Link& l : s.share)
    if (l.field == "Flow_Rate" || l.field == "Flow_Rate_Units" || l.field == "Regulator_Code" ||
        l.field == "Regulator_Set_Pressure" || l.field == "Set_Pressure_Units")
      l.take_when = From_Source_Kinds({"1", "2", "4"});
  s.device_picks = {Regulator_Pick(sweep)};
  // The capacity table is of a district regulator whose table lists the larger regulator that
  // carries its largest flow within the sizing limits. The service regulator's duty is the valve
  // factor it needs for a flow of about two thirds of its capacity, inside the sizing limits, so
  // that its matching list finds it.
  s.sample = {sweep ? "Capacity Table Of A Two Inch District Regulator" : "One Inch Service Regulator At 60 Psig",
              {{{Role::DAT_LST, Regulator}, sweep ? "EXAMPLE REG 2IN" : "EXAMPLE REG 1IN"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::DAT, Flow}, sweep ? "1000" : "3500"},
               {{Role::UNIT_LST, Inlet_Pressure}, "Psi"},
               {{Role::DAT, Inlet_Pressure}, sweep ? "45" : "60"},
               {{Role::UNIT_LST, Outlet_Pressure}, "Psi"},
               {{Role::DAT, Set_Pressure}, sweep ? "40" : "0.5"},
               {{Role::DAT, Outlet_Pressure}, sweep ? "30" : "0.5"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::UNIT_LST, Velocity}, "Ft/sec"}},
              sweep ? -1 : Required_Factor};
  if (sweep) {
    // Inlets of 45 to 50 psig into outlets of 30 to 40 psig: the last point's outlet velocity
    // within the limit (inlets up to 100 psig left the regulator at 522 ft/s).
    s.sample.values.push_back({{Role::DAT, Max_Inlet_Pressure}, "50"});
    s.sample.values.push_back({{Role::DAT, Inlet_Increment}, "1"});
    s.sample.values.push_back({{Role::DAT, Max_Outlet_Pressure}, "40"});
    s.sample.values.push_back({{Role::DAT, Outlet_Increment}, "5"});
    s.sample.questions = {"Table Creation Complete - Open The Table Now..."};
  }
  s.help = {sweep ? "The capacity of one gas pressure regulator over ranges of inlet and outlet pressure, written as "
                    "a comma-separated table (calc_reg_cap_N.csv in the Ini folder, N the number of the instance that made it) that opens in the program the "
                    "desktop gives such files."
                  : "One quantity of a gas pressure regulator controlling normally or failed wide open: its outlet "
                    "pressure (with the set pressure and the set point droop), the valve factor it needs, the flow "
                    "it passes or the inlet pressure it needs; with the flow mode, outlet temperature and velocity "
                    "and the regulators of the regulator table that suit the duty.",
            {"Flow Equation - the regulator's own capacity equation or sizing table, as its regulator table row "
             "names it."}};
  Declare_Reg_Report(s.report, sweep);
  // The capacity table always works out flows.
  if (sweep)
    s.report.solved_sentences = {{std::nullopt, "Flow Rate"}};
  else
    s.report.solved_sentences = {
        {Outlet_Calc, "Outlet Pressure"},
        {Required_Factor, "The Required Valve Factor was calculated."},
        {Flow, "Flow Rate"},
        {Inlet_Pressure, "Inlet Pressure"}};
  Result_Grid_Spec match = Device_Match_Grid(2, "List &Matching Regulators",
                                             "Click To List The Regulators That Match The Calculated Values");
  match.double_clicked = nullptr;  // a click offers the regulator
  s.result_grids = {match};
  return s;
}

// A choice label: choosable in its colour, or in the button-text colour, where clicks do nothing.
void Set_Choosable(QLabel* label, bool choosable, const QColor& colour) {
  if (!label) return;
  label->setProperty("kxChoosable", choosable);
  label->setStyleSheet(choosable ? QStringLiteral("color: %1;").arg(colour.name()) : QString());
  label->setCursor(choosable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The regulators of the table that carry the flow within the regulator check limits; a listed
// regulator's data view shows its capacity at the screen's conditions in the flow's unit.
Device_Match_List Reg_Matches() {
  using namespace reg;
  Device_Match_List m{.limits = 0, .kind = 0, .flow_dat = Flow};
  m.search = [](Calc_Screen& screen, float, float) {
    auto& s = static_cast<Reg_Screen&>(screen);
    const double q = Text_To_Value(s.DAT(Flow)->text().toStdString()) *
                     Get_Unit_Factor("QUS", s.UNIT_LST(Flow)->currentText().toStdString());
    const Reg_Conditions c = s.Get_Calc_Vars();
    s.Keep_Atmosphere<Reg_Run>(c.patm);
    return Match_Regulators(q, c, s.Screen_Gas_Record);
  };
  m.capacity = [](Calc_Screen& screen, int row) {
    auto& s = static_cast<Reg_Screen&>(screen);
    return Reg_Row_Capacity(row, s.Get_Calc_Vars(), s.Screen_Gas_Record);
  };
  return m;
}

}  // namespace

Reg_Screen::Reg_Screen(Screen_Spec spec, bool sweep) : Device_Screen(std::move(spec), Reg_Matches()), sweep_(sweep) {}

int Reg_Screen::Reg_Row() const {
  using namespace reg;
  return Device_Pick_Row(*this, Regulator);
}

// The droop list and its units (percentages first, then the pressure units), built before the
// last inputs are read, so that the droop and its unit they hold come back.
void Reg_Screen::Build_Own() {
  using namespace reg;
  if (QComboBox* droop = DAT_LST(Droop)) {
    const QSignalBlocker block(droop);
    droop->clear();
    for (const char* d : {"0", "1", "2", "3", "4", "5", "10", "15", "20", "25", "30"}) droop->addItem(d);
    if (droop->lineEdit()) droop->lineEdit()->setValidator(new Number_Validator(droop));
  }
  if (QComboBox* units = UNIT_LST(Droop)) {
    const QSignalBlocker block(units);
    const QString keep = units->currentText();
    units->insertItem(0, QStringLiteral("Percent (Abs)"));
    units->insertItem(0, QStringLiteral("Percent"));
    Select_Read_Unit(units, keep.toStdString());
  }
}

void Reg_Screen::Set_Up() {
  using namespace reg;
  Set_Input_Style(DAT(Rated_Factor), 1);
  for (int i : {Outlet_Pressure, Set_Pressure})
    if (QLabel* l = LBL(i)) l->installEventFilter(this);
  // A new screen (no last inputs) starts as an engineer would: normal control (its declared
  // starting option) with the outlet pressure derived from the set pressure, no droop.
  if (DAT_LST(Droop)->currentText().isEmpty()) DAT_LST(Droop)->setEditText(QStringLiteral("0"));
  if (UNIT_LST(Droop)->currentIndex() < 0) UNIT_LST(Droop)->setCurrentIndex(0);
  for (int i : {Outlet_Calc, Required_Factor, Flow, Inlet_Pressure}) Set_Choosable(CALC(i), true, Choice_Red);
  Set_Choosable(LBL(Outlet_Pressure), true, Choice_Blue);
  Set_Choosable(LBL(Set_Pressure), true, Choice_Blue);
  if (!sweep_) {
    if (Solve_For_Index < 0) Solve_For_Click(Outlet_Calc);
    Show_Option_State(OPT(Wide_Open)->isChecked() ? Wide_Open : Normal);
    if (Solve_For_Index >= 0 && OPT(Normal)->isChecked()) Solve_For_Click(Solve_For_Index);
  }
  Make_Grid();
  Factor_From_Code = true;
}

void Reg_Screen::Size_Type_Picked() {
  using namespace reg;
  Device_Picked(Regulator);
}

// After the pick's rated and required factors: which quantities the regulator allows.
void Reg_Screen::Code_Picked(int dat) {
  using namespace reg;
  const int row = Reg_Row();
  const Reg_Record* r = Reg_Record_At(row);
  if (dat != Regulator) return;
  if (row < 0 || !r) {
    // A code the table lacks keeps the rated factor shown: the oldest files store their own.
    if (QLineEdit* rated = DAT(Rated_Factor)) rated_text_ = rated->text();
    return;
  }
  const bool normal = OPT(Normal)->isChecked();
  const int equation = normal ? r->control_eq : r->failed_eq;
  CALC(Required_Factor)->setEnabled(true);
  DAT(Required_Factor)->setEnabled(true);
  Set_Choosable(CALC(Inlet_Pressure), true, Choice_Red);
  Set_Choosable(CALC(Outlet_Calc), true, Choice_Red);
  Set_Choosable(CALC(Required_Factor), true, Choice_Red);
  if (equation == Table_Code) {
    Set_Choosable(CALC(Required_Factor), false, Choice_Red);
    CALC(Required_Factor)->setEnabled(false);
    DAT(Required_Factor)->setEnabled(false);
    DAT(Required_Factor)->setText(QStringLiteral("N/A"));
    Set_Choosable(CALC(Inlet_Pressure), false, Choice_Red);
  }
  rated_text_ = DAT(Rated_Factor)->text();
}

void Reg_Screen::Results_Cleared() {
  using namespace reg;
  // The rated factor belongs to the code, not to the results.
  if (QLineEdit* rated = DAT(Rated_Factor)) rated->setText(rated_text_);
  Turn_Off_Match();
}

Reg_Choices Reg_Screen::Choices() const {
  using namespace reg;
  Reg_Choices c;
  c.normal = OPT(Normal)->isChecked();
  c.pressure_calc_index = Pressure_Calc_Index;
  c.valve_factor_enabled = DAT(Required_Factor)->isEnabled();
  c.row = Reg_Row();
  return c;
}

Reg_Conditions Reg_Screen::Get_Calc_Vars() const {
  const Calc_Snapshot in = Snapshot(false);
  try {
    return Reg_Calc_Vars(in, Screen_Gas_Record);
  } catch (...) {
    Reg_Conditions c;
    c.switches = in.switches;
    return c;
  }
}

void Reg_Screen::Finish_Run(const Reg_Run& run, bool report) {
  using namespace reg;
  Keep_Run(run);
  if (Show_Outcome(run, report) && DAT(Required_Factor)->isEnabled()) CMD(List_Matches)->setEnabled(true);
}

void Reg_Screen::Derived_Pressure_Click(int index) {
  using namespace reg;
  QLabel* label = LBL(index);
  if (!label || !label->property("kxChoosable").toBool()) return;
  for (int i : {Outlet_Pressure, Set_Pressure}) {
    Set_Underline(LBL(i), false);
    Set_Calc_Tooltip(LBL(i), 0);
    Set_Input_Style(DAT(i), 0);
  }
  Pressure_Calc_Index = index;
  Set_Underline(label, true);
  Set_Calc_Tooltip(label, 1);
  Set_Input_Style(DAT(index), 1);
  Clear_Form();
}

// The controls that follow normal or failed operation.
void Reg_Screen::Show_Option_State(int index) {
  using namespace reg;
  const bool failed = index == Wide_Open;
  for (QWidget* w : {static_cast<QWidget*>(LBL(Droop)), static_cast<QWidget*>(DAT_LST(Droop)),
                     static_cast<QWidget*>(UNIT_LST(Droop)), static_cast<QWidget*>(LBL(Set_Pressure)),
                     static_cast<QWidget*>(DAT(Set_Pressure)), static_cast<QWidget*>(UNITS(Set_Pressure))})
    if (w) w->setEnabled(!failed);
  if (failed) {
    Set_Input_Style(DAT(Outlet_Pressure), 0);
    Set_Input_Style(DAT(Set_Pressure), 1);
    Set_Choosable(LBL(Outlet_Pressure), false, Choice_Blue);
    Set_Choosable(LBL(Set_Pressure), false, Choice_Blue);
    Set_Underline(LBL(Pressure_Calc_Index), false);
  } else {
    Set_Choosable(LBL(Outlet_Pressure), true, Choice_Blue);
  }
}

bool Reg_Screen::eventFilter(QObject* watched, QEvent* event) {
  using namespace reg;
  auto* w = qobject_cast<QWidget*>(watched);
  if (w && event->type() == QEvent::MouseButtonPress) {
    if (w == LBL(Outlet_Pressure) || w == LBL(Set_Pressure)) {
      if (!sweep_) Derived_Pressure_Click(w == LBL(Outlet_Pressure) ? Outlet_Pressure : Set_Pressure);
      return true;
    }
    if (w->objectName() == QLatin1String("CALC") && !w->property("kxChoosable").toBool()) return true;
  }
  return Calc_Screen::eventFilter(watched, event);
}

// ---- files ----------------------------------------------------------------------------

// The file's lines of the screen's own state (see Reg_Spec).
int Reg_Screen::Derived_Pressure_Of(const Calc_Screen& s) { return static_cast<const Reg_Screen&>(s).Pressure_Calc_Index; }

void Reg_Screen::Derived_Pressure_Read(Calc_Screen& s, int index) {
  using namespace reg;
  auto& r = static_cast<Reg_Screen&>(s);
  if (r.sweep_) {
    r.Pressure_Calc_Index = index;
  } else if (index == Outlet_Pressure || index == Set_Pressure) {
    // Kept even while its label cannot be chosen yet: the quantity solved for, read last,
    // underlines the derived pressure the file names.
    r.Pressure_Calc_Index = index;
    r.Derived_Pressure_Click(index);
  } else {
    s.Mark_File_Damaged();  // neither pressure: the line is no line of this screen's
  }
}

void Reg_Screen::Operation_Read(Calc_Screen& s, int option) { static_cast<Reg_Screen&>(s).Show_Option_State(option); }

void Reg_Screen::Sweep_Solved_Read(Calc_Screen& s, int index) { s.Solve_For_Index = index; }

// ---- the regulator values screen -------------------------------------------------------

CalcRegulator::CalcRegulator() : Reg_Screen(Reg_Spec("CalcRegulator", false), false) {}

void CalcRegulator::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  Calc_Snapshot in = Snapshot(report);
  const Reg_Run run = Run_Regulator(in, Choices(), Screen_Gas_Record, dialogue);
  Finish_Run(run, report);
}

void CalcRegulator::Solve_For_Changed(int index) {
  using namespace reg;
  const bool normal = OPT(Normal)->isChecked();
  if (normal && index != Outlet_Calc) {
    Set_Choosable(LBL(Outlet_Pressure), true, Choice_Blue);
    Set_Choosable(LBL(Set_Pressure), true, Choice_Blue);
    Derived_Pressure_Click(Pressure_Calc_Index == Set_Pressure ? Set_Pressure : Outlet_Pressure);
  } else if (normal) {
    Set_Input_Style(DAT(Outlet_Pressure), 1);
    Set_Input_Style(DAT(Set_Pressure), 1);
    Set_Choosable(LBL(Outlet_Pressure), false, Choice_Blue);
    Set_Choosable(LBL(Set_Pressure), false, Choice_Blue);
    Set_Underline(LBL(Pressure_Calc_Index), false);
  } else {
    Set_Input_Style(DAT(Outlet_Pressure), index == Outlet_Calc ? 1 : 0);
  }
}

void CalcRegulator::Option_Clicked(int index) {
  using namespace reg;
  Size_Type_Picked();
  Show_Option_State(index);
  if (index == Normal && Solve_For_Index >= 0) {
    Forget_Solve_For(*this);  // re-applying the choice asks no reset question
    Solve_For_Click(Solve_For_Index);
  }
  CK_Calc();
}

QWidget* Create_CalcRegulator() { return Create_Screen<CalcRegulator>(); }

// ---- the regulator capacity table screen -------------------------------------------------

CalcRegCap::CalcRegCap() : Reg_Screen(Reg_Spec("CalcRegCap", true), true) {}

namespace {

constexpr std::string_view Table_Stem = "calc_reg_cap_";

// This instance's hold on its own table, a shared lock for as long as it runs (an empty path
// lets it go): the process number in a table's name tells nothing of an instance on another
// machine that shares the Ini folder (or in another process namespace), and its hold does.
void Hold_Own_Table(const std::string& path = "") {
  static int held = -1;
  if (held >= 0) ::close(held);
  held = path.empty() ? -1 : Hold_File(path);
}

// The tables of instances that have ended, which no run opens again: a table no instance holds
// whose process is gone from this machine.
void Remove_Ended_Tables() {
  std::error_code ec;
  const std::string folder = Folders().Ini_Dir.empty() ? std::string(".") : Folders().Ini_Dir;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= Table_Stem.size() + 4 || !name.starts_with(Table_Stem) || !name.ends_with(".csv")) continue;
    const std::string digits = name.substr(Table_Stem.size(), name.size() - Table_Stem.size() - 4);
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(digits));
    // Where the file system takes no locks, the process number alone decides, as it did.
    if (pid != ::getpid() && !File_Held(it->path().string()) && ::kill(pid, 0) != 0 && errno == ESRCH)
      std::filesystem::remove(it->path(), ec);
  }
}

}  // namespace

// A table of the instance's own, which the desktop opens after the run: another instance
// sweeping at the same moment writes its own, never this one's.
std::string CalcRegCap::Table_Path() {
  return Folders().Ini_Dir + std::string(Table_Stem) + std::to_string(::getpid()) + ".csv";
}

void CalcRegCap::Run_Calculation(bool report) {
  using namespace reg;
  Solve_For_Index = Flow;
  Messenger_Dialogue dialogue;
  // The hold goes while the sweep writes the table (a save written in place waits for every
  // other hold), and is taken again on the table written.
  Hold_Own_Table();
  Remove_Ended_Tables();
  const Sweep_Run run = Run_Reg_Sweep(Snapshot(report), Choices(), Screen_Gas_Record, dialogue, Table_Path());
  Hold_Own_Table(Table_Path());
  Finish_Run(run, report);  // the record of the sweep's last point, as a regulator run
  // A sweep is started by Calculate alone: no later change runs it again.
  Is_Calculated = false;
  if (!run.Done() || !report) return;
  if (Msg().Yes_No("Table Creation Complete - Open The Table Now...", Title_Message, Msg_Icon::Question) ==
      Msg_Answer::Yes)
    Desktop().Open_Location(QString::fromStdString(Table_Path()));  // a failure is not reported
}

bool CalcRegCap::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (w && w->objectName() == QLatin1String("CALC") && event->type() == QEvent::MouseButtonPress) return true;
  return Reg_Screen::eventFilter(watched, event);
}

QWidget* Create_CalcRegCap() { return Create_Screen<CalcRegCap>(); }

}  // namespace kx
