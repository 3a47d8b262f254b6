/*
 * Declares, fills and runs the screen that solves one gas relief valve. Relief_Spec builds the
 * declaration of fields, file lines, shared values, report and sample, and the constructor hands
 * it to Device_Screen together with the search behind the matching valves list. The valve's table
 * row ties the parts together: Relief_Row finds it from the code shown, and the captions, the
 * rated value, the calculation and the report look the valve up by it. A calculation takes a
 * snapshot of the controls, runs the engine on it, keeps the run and then shows its outcome.
 * Whether the rated and required values are areas is held nowhere but in the hidden state of the
 * area unit list, so Show_Valve_Kind has to follow a change of valve before anything reads that
 * state.
 */
#include "devices/screens/calc_relief.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/calc_files.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "app/shell/literature_refs.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "devices/screens/device_picks.h"
#include "devices/screens/device_report.h"
#include "devices/screens/match_grid.h"
#include "pipe/screens/small_pipe_screens.h"
#include "report/engine/report.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

// Gives null for -1 and for a row past the table's end, so callers test the pointer and not the
// row. The record belongs to the property tables; nothing here frees or changes it.
const Relief_Record* Relief_At(int row) {
  const auto& t = Prop_Tables().relief;
  return row >= 0 && row < static_cast<int>(t.size()) ? &t[static_cast<size_t>(row)] : nullptr;
}

// The valve's rated value: its orifice area for the area-sized equations (rescaled into the
// screen's area unit), else its valve factor; "Not Found" for a code of no valve.
std::optional<Device_Value> Rated_Value(const Calc_Screen&, int row) {
  const Relief_Record* r = row >= 0 ? Relief_At(row) : nullptr;
  // An unknown code gives a text in place of a number, so the rated field shows words. The
  // required value's function below gives nothing at all in that case.
  if (!r) return Device_Value{.text = "Not Found"};
  // The area goes out with the unit of its own table row, because rows may differ in unit and the
  // number alone would not tell which one it is in.
  if (Relief_Area_Equation(r->equation)) return Device_Value{.value = r->orifice_area, .unit = r->ads_units.Value()};
  // A valve factor carries no unit; Show_Valve_Kind hides the area unit list for these valves.
  return Device_Value{.value = r->valve_factor};
}

// The size/type code: the relief-valve picker and data view, the rated value in the rated
// and required rows (which share one count of decimals), the required one only while it is
// an input.
Device_Pick_Spec Relief_Pick() {
  using namespace rlf;
  // Kind 1 is the relief valve among the device kinds: Relief_Matches below uses the same number,
  // and so does the device selector here. They have to agree for picker and list to speak of the
  // same table.
  Device_Pick_Spec p{.dat = Valve, .kind = 1, .pick_command = Valve_Picker, .data_command = Valve_Data, .select = Device_Selector(1),
                     .new_code_only = true};
  const Device_Fill rated{.dat = Rated,
                          .value = Rated_Value,
                          .decimals = 0,
                          .unit_list = Rated,
                          .unit_keyword = "AUS",
                          .take_unit = Device_Fill::Unit_Take::When_Empty};
  // Starting from a copy gives the required value the rated one's decimals, unit list and unit
  // keyword. Only what differs is set below, so a change to the rated fill carries over to both.
  Device_Fill required = rated;
  required.dat = Required;
  required.value = [](const Calc_Screen& s, int row) -> std::optional<Device_Value> {
    if (row < 0 || !Relief_At(row)) return std::nullopt;
    return Device_Value{.value = Text_To_Value(Value_Text(s.DAT(Rated)))};  // the rated value, as it is shown
  };
  // The required value is an entry that the valve merely proposes. While it is the quantity solved
  // for, unless_solved keeps the proposal from taking the place of the result.
  required.input = true;
  required.unless_solved = Required;
  required.follows_unit = true;
  // The required fill reads the text of the Rated field, so the rated fill stands first; the other
  // way round, Required would be given the value of the valve chosen before.
  p.fills = {rated, required};
  p.required_calc = Required;
  p.follows_shared_code = true;
  return p;
}

// Version 4: a decimals count an item each, the rated capacity first among the values, the
// code and units padded (an empty unit leaves its list without a choice), no gas block, and
// only the title and the notes.
Calc_File_Layout Relief_KX40() {
  using namespace rlf;
  using K = File_Line::Kind;
  // The lines are pushed in the order in which the file holds them. Nothing in a line names its
  // field, so a changed order would put one value into another field.
  Calc_File_Layout l{"KX40_RLF", -1, 99, {}, false};
  l.decimals_bounds = false;
  for (int entry : {Rated, Required, Flow, Inlet_Pressure, Outlet_Pressure, Temperature, Elevation, Pressure_Drop,
                    Velocity, Ratio})
    l.lines.push_back({.kind = K::Decimals_Count, .decimals = entry});
  // Seven values follow ten decimals counts: Pressure_Drop, Velocity and Ratio have a count but no
  // value line, since they are results that a new calculation gives.
  for (int dat : {Rated, Required, Flow, Inlet_Pressure, Outlet_Pressure, Temperature, Elevation})
    l.lines.push_back({K::Value_Single, Role::DAT, dat});
  l.lines.push_back({.kind = K::Text, .role = Role::DAT_LST, .index = Valve, .first_when_missing = true,
                     .trim = File_Line::Trim::Both});
  // The units have an order of their own, with Velocity third and Rated last, unlike the order of
  // the values above.
  for (int i : {Flow, Inlet_Pressure, Velocity, Temperature, Elevation, Rated})
    l.lines.push_back({.kind = K::Text, .role = Role::UNIT_LST, .index = i, .first_when_missing = true,
                       .empty_clears = true, .trim = File_Line::Trim::Both});
  l.lines.push_back({.kind = K::Solve_For});
  l.title_only = true;
  return l;
}

// The report: the valve, its rated and required value (an area in its unit for the area-sized
// equations), the operating data, the results, the matching valves while they are listed, the
// gas properties, the notes, the valve's equation and data, and its description among the
// user's notes.
void Declare_Relief_Report(Report_Spec& r) {
  using namespace rlf;
  // These small helpers name a value or a unit list by its number, which keeps the row table below
  // readable.
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  // Reads the row that Keep_For_Report stored in the print data, not the live screen. A missing
  // entry counts as -1 and gives null, and the rows built from it are then left out or empty.
  auto record = [](const Calc_Print_Data& s) {
    const int row = static_cast<int>(s.Kept_Value("Relief Row", -1));
    return row >= 0 ? Relief_At(row) : nullptr;
  };
  r.kind = "Relief Valve Values Calculation";
  // The captions follow the valve's kind of equation.
  const Report_Row valve = Report_Expanded([](const Calc_Print_Data& s) {
    // Takes the colon off a screen caption, so "Rated Area:" prints as "Rated Area". The test for
    // an empty text is needed because pop_back on an empty string is undefined.
    auto caption = [&s](Role role, int i) {
      std::string text = s.Text(role, i);
      if (!text.empty()) text.pop_back();
      return text;
    };
    // A visible area unit list means the value is an area and is printed with its unit; a valve
    // factor is printed bare.
    auto value = [&s](int dat) {
      const std::string& text = s.Dat(dat);
      return !s.Hidden(Role::UNIT_LST, Rated) ? Value_With_Unit(text, s.Unit(Rated)) : text;
    };
    // The ratio's wording depends on the word "Valve" in the screen's caption: "Valve Factor
    // Ratio:" gives the first text and "Area Ratio:" the second. Changing these captions in
    // Show_Valve_Kind changes this choice too.
    return std::vector<Report_Row>{
        Report_Value(caption(Role::LBL, Rated_Label), value(Rated)), Report_Value(caption(Role::CALC, Required), value(Required)),
        Report_Value(s.Text(Role::LBL, Ratio).find("Valve") != std::string::npos
                         ? "Ratio Of Required To Rated Valve Factors (Valve Factor Ratio)"
                         : "Ratio Of Required Area Values (Area Ratio)",
                     s.Dat(Ratio))};
  });
  // The outlet pressure is printed with the inlet pressure's unit, because the two fields share
  // that one list.
  r.rows = {Report_Field("Relief Valve Size/Type", {Role::DAT_LST, Valve}),
            Report_Blank(),
            valve,
            Report_Blank(),
            Report_Field("Flow Rate", dat(Flow), unit(Flow)),
            Report_Blank(),
            Report_Field("Inlet Pressure", dat(Inlet_Pressure), unit(Inlet_Pressure)),
            Report_Field("Outlet Pressure", dat(Outlet_Pressure), unit(Inlet_Pressure)),
            Report_Field("Differential Pressure (Pressure Drop)", dat(Pressure_Drop)),
            Report_Blank(),
            Report_Field("Inlet Temperature", dat(Temperature), unit(Temperature)),
            Report_Field("Outlet Temperature", dat(Outlet_Temperature)),
            Report_Blank(),
            Report_Elevation(Elevation),
            Report_Blank(),
            Report_Field("(Maximum) Outlet Velocity", dat(Velocity), unit(Velocity)),
            Report_Field("Flow Mode", dat(Flow_Mode_Result)),
            Report_Result_Grid_Lines(0),
            Capacity_Gas_Block()};
  // The remark explains how the listed valves were chosen, so it is printed only when grid 0, the
  // matching valves list, exists and has been listed.
  Report_Row comments = Report_Expanded([](const Calc_Print_Data& s) {
    if (const auto grid = s.grids.find(0); grid == s.grids.end() || !grid->second.listed) return std::vector<Report_Row>{};
    return std::vector<Report_Row>{
        Report_Blank(), Report_Text("Comments:"),
        Report_Text("Matching Relief Valves were selected by comparing thier flow and pressure ratings to the "
                    "specified values.",
                    0.1)};
  }, Report_When::Results);
  r.notes = {comments};
  // With no valve chosen there is no equation to cite.
  r.reference_rows = {Report_Expanded([record](const Calc_Print_Data& s) {
    std::vector<Report_Row> lines;
    if (const Relief_Record* rec = record(s)) {
      lines.push_back(Report_Text("Flow Equation - " + Relief_Eq_Ref(static_cast<int>(s.Kept_Value("Relief Row", -1))), 0.1));
      lines.push_back(Report_Text("Relief Valve Data - " + rec->reference.Value(), 0.1));
    }
    return lines;
  })};
  r.user_notes_rows = {Device_Description("Relief Valve", [record](const Calc_Print_Data& s) {
    const Relief_Record* rec = record(s);
    return rec ? rec->description.Value() : std::string();
  })};
}

// Everything the frame needs to build, save, share, print and help with this screen is set here
// once; the class itself only adds the behaviour that depends on the valve.
Screen_Spec Relief_Spec() {
  using namespace rlf;
  Screen_Spec s = Catalogue_Spec("CalcRelief");  // 37, "Relief Valve Values...", "rlf", KX50/KX40
  s.input_decimals_max = 6;  // entry 6 is stored but belongs to no field
  s.result_decimals_max = 105;
  s.frames = {{Valve_Frame, "Valve Data..."}, {Operating_Frame, "Operating Data..."},
              {Results_Frame, "Calculated Values..."}};
  // Required, Flow, Inlet_Pressure and Outlet_Pressure have a .calc caption in place of an .lbl
  // one; they are the same four as in solve_for below. A new quantity to solve for needs both
  // entries, and a sentence for the report.
  s.fields = {
      {.dat = Valve, .caption = "Size/Type:", .lbl = Valve, .frame = Valve_Frame, .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker, .number = false,
       .code_list = "RLF",
       .buttons = {{Valve_Picker, "?", "Click To Display Relief Valve Selection Screen"},
                   {Valve_Data, "i", "Click To Display Relief Valve Data"}}},
      {.dat = Rated, .caption = "Rated Valve Factor:", .lbl = Rated_Label, .unit_list = "AUS", .unit = "Inches sq",
       .frame = Valve_Frame},
      {.dat = Required, .caption = "Required Valve Factor:", .calc = Required, .frame = Valve_Frame},
      {.dat = Flow, .caption = "Flow Rate:", .calc = Flow, .unit_list = "QUS", .unit = "Cfh",
       .frame = Operating_Frame,
       .refusal = "Unacceptable Flow Value..."},
      {.dat = Inlet_Pressure, .caption = "Inlet Pressure:", .calc = Inlet_Pressure, .unit_list = "PUS+PUS_ABS",
       .unit = "Psi", .frame = Operating_Frame},
      {.dat = Outlet_Pressure, .caption = "Outlet Pressure:", .calc = Outlet_Pressure, .units_of = Inlet_Pressure,
       .frame = Operating_Frame},
      {.dat = Temperature, .caption = "Inlet Temperature:", .lbl = Temperature_Label, .unit_list = "TUS",
       .unit = "Fahrenheit", .frame = Operating_Frame,
       .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "LUS", .unit = "Feet",
       .frame = Operating_Frame,
       .atm = {.caption = "Atm Pressure:", .pressure_list = Inlet_Pressure}},
      {.dat = Pressure_Drop, .caption = "Differential Pressure:", .lbl = Drop_Label, .frame = Results_Frame},
      {.dat = Velocity, .caption = "Outlet Velocity:", .lbl = Velocity_Label, .unit_list = "VELUS", .unit = "Ft/sec",
       .frame = Results_Frame},
      {.dat = Ratio, .caption = "Valve Factor Ratio:", .lbl = Ratio, .frame = Results_Frame},
      {.dat = Flow_Mode_Result, .caption = "Flow Mode:", .lbl = Flow_Mode_Label, .frame = Results_Frame,
       .whole_text = true},
      {.dat = Outlet_Temperature, .caption = "Outlet Temperature:", .lbl = Outlet_Temperature_Label,
       .frame = Results_Frame},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},   {3, Command::Print},
                {4, Command::Close},     {5, Command::Base_Conditions}, {7, Command::Notes},
                {8, Command::Clear},     {9, Command::Cancel}, {17, Command::Help}};
  s.solve_for = {Required, Flow, Inlet_Pressure, Outlet_Pressure};
  s.default_solve_for = Flow;
  using K = File_Line::Kind;
  // This is the order of the current file version. The rated value is not among the lines, since
  // File_Read fetches it from the valve table again; the required value is, because the user may
  // have typed another one.
  for (int i : {Required, Flow, Inlet_Pressure, Outlet_Pressure, Temperature, Elevation})
    s.file_lines.push_back({K::Value_Single, Role::DAT, i});
  s.file_lines.push_back({K::Whole_Line, Role::DAT_LST, Valve});
  for (int i : {Flow, Inlet_Pressure, Temperature}) s.file_lines.push_back({K::List_Text, Role::UNIT_LST, i});
  s.file_lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = Elevation, .late = true});
  for (int i : {Rated, Velocity}) s.file_lines.push_back({K::List_Text, Role::UNIT_LST, i});
  s.file_lines.push_back({.kind = K::Solve_For});
  s.older_layouts = {Relief_KX40()};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  // Kind 5 marks a block published by this screen. Pressure_Units and Relief_Pressure_Units both
  // lead to the inlet pressure's list, and the outlet pressure travels as Relief_Set_Pressure, so
  // the inlet and outlet pressures cannot be taken in different units.
  s.share = Share_Links("CalcRelief",
                        {Share_Constant("Source_Kind", "5"),
                         Share_Value("Flow_Rate", {Role::DAT, Flow}),
                         Share_Value("Flow_Rate_Units", {Role::UNIT_LST, Flow}),
                         Share_Value("Inlet_Pressure", {Role::DAT, Inlet_Pressure}),
                         Share_Value("Pressure_Units", {Role::UNIT_LST, Inlet_Pressure}),
                         Share_Value("Relief_Set_Pressure", {Role::DAT, Outlet_Pressure}),
                         Share_Value("Relief_Pressure_Units", {Role::UNIT_LST, Inlet_Pressure}),
                         Share_Value("Temperature", {Role::DAT, Temperature}),
                         Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature}),
                         Share_Value("Elevation", {Role::DAT, Elevation}),
                         Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}),
                         Share_Patm("Patm_Method"),
                         Share_Value("Velocity_Units", {Role::UNIT_LST, Velocity}),
                         Share_Value("Relief_Code", {Role::DAT_LST, Valve}),
                         Share_Value("Sizing_Factor_Units", {Role::UNIT_LST, Rated})});
  // The valve, its area unit and the outlet pressure come only from a relief-valve station,
  // the relief valve and piping system or another of these screens.
  for (Share_Link& l : s.share)
    if (l.field == "Relief_Code" || l.field == "Sizing_Factor_Units" || l.field == "Relief_Set_Pressure" ||
        l.field == "Relief_Pressure_Units")
      l.take_when = From_Source_Kinds({"2", "3", "5"});
  s.device_picks = {Relief_Pick()};
  s.sample = {"Orifice Area Of A 1 x 2 Inch API 520 Valve",
              {{{Role::DAT_LST, Valve}, "EXAMPLE RV 1X2 D"},
               {{Role::UNIT_LST, Rated}, "Inches sq"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::DAT, Flow}, "10000"},
               {{Role::UNIT_LST, Inlet_Pressure}, "Psi"},
               {{Role::DAT, Inlet_Pressure}, "110"},
               {{Role::DAT, Outlet_Pressure}, "5"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::UNIT_LST, Velocity}, "Ft/sec"}},
              Required};
  s.help = {"One quantity of a gas relief valve: the valve factor (or orifice area) it needs, the flow it "
            "relieves, or the inlet or outlet pressure at a flow; with the differential pressure, the outlet "
            "velocity against the failed-device limit, the flow mode, the outlet temperature and the relief "
            "valves of the relief-valve table that suit the duty.",
            {"Flow Equation - the valve's own capacity equation (ASME Boiler and Pressure Vessel Code, API 520, "
             "Anderson Greenwood 90 or a regulator-style equation), as its relief-valve table row names it."}};
  // The report's rows are declared first and its solved sentences added after. Required has a
  // whole sentence of its own, while the other three give just the name of the quantity.
  Declare_Relief_Report(s.report);
  s.report.solved_sentences = {
      {Required, "The Required Valve Factor was calculated."},
      {Flow, "Flow Rate"},
      {Inlet_Pressure, "Inlet Pressure"},
      {Outlet_Pressure, "Outlet Pressure"}};
  s.result_grids = {Device_Match_Grid(2, "List &Matching Relief Valves",
                                      "Click To List The Relief Valves That Match The Calculated Values")};
  return s;
}

// The operating state of the screen's inputs, as far as they could be read.
Relief_Conditions Shown_Conditions(const CalcRelief& s, const Calc_Snapshot& in) {
  // If an entry cannot be read, the assignment never happens and the conditions stay at their
  // defaults, with only the snapshot's switches filled in. Listing valves therefore goes on with
  // an unreadable entry instead of ending in an exception.
  Relief_Conditions c;
  try {
    c = Relief_Calc_Vars(in, s.Screen_Gas_Record);
  } catch (...) {
    c.switches = in.switches;
  }
  return c;
}

// The relief valves of the table that carry the flow within the relief-valve check limits; a
// listed valve's data view shows its capacity at the screen's conditions in the flow's unit.
Device_Match_List Relief_Matches() {
  using namespace rlf;
  Device_Match_List m{.limits = 2, .kind = 1, .flow_dat = Flow};
  // The two numbers handed in are not used: flow and conditions are read from the screen again at
  // the moment of the search. The cast holds because this list is given only to CalcRelief's
  // constructor.
  m.search = [](Calc_Screen& screen, float, float) {
    auto& s = static_cast<CalcRelief&>(screen);
    const Calc_Snapshot in = s.Snapshot(false);
    const Relief_Conditions c = Shown_Conditions(s, in);
    // The atmosphere is kept under Relief_Run, the type whose kept run Gas_Block_Values asks for
    // its atmospheric pressure.
    s.Keep_Atmosphere<Relief_Run>(c.patm);
    // The flow's unit factor turns the shown number into the base unit in which the table is
    // searched, so the same duty finds the same valves in whatever unit it was entered.
    return Match_Relief_Valves(in.Value(Flow) * in.Factor("QUS", Flow), c, s.Screen_Gas_Record);
  };
  // Uses the same steps as the search, so a listed valve's capacity rests on the conditions that
  // are on the screen when its data is opened.
  m.capacity = [](Calc_Screen& screen, int row) {
    auto& s = static_cast<CalcRelief&>(screen);
    const Calc_Snapshot in = s.Snapshot(false);
    const Relief_Conditions c = Shown_Conditions(s, in);
    s.Keep_Atmosphere<Relief_Run>(c.patm);
    return Relief_Row_Capacity(row, c, c.patm, s.Screen_Gas_Record);
  };
  return m;
}

}  // namespace

CalcRelief::CalcRelief() : Device_Screen(Relief_Spec(), Relief_Matches()) {}

int CalcRelief::Relief_Row() const {
  using namespace rlf;
  return Device_Pick_Row(*this, Valve);
}

bool CalcRelief::Area_Shown() const {
  using namespace rlf;
  // isHidden tells whether the list itself was hidden, and stays false while merely the window is
  // not yet shown; isVisible would then call an area a factor. The null test covers a call before
  // the list exists.
  return UNIT_LST(Rated) && !UNIT_LST(Rated)->isHidden();
}

void CalcRelief::Set_Up() {
  using namespace rlf;
  Set_Input_Style(DAT(Rated), 1);
  // Flow becomes the quantity solved for only when nothing has been chosen yet; an existing choice
  // stays.
  if (Solve_For_Index < 0) Solve_For_Click(Flow);
  Show_Valve_Data(Relief_Row());
  Make_Grid();
}

// The captions of the valve's kind of equation, and its area unit only for an area-sized one.
void CalcRelief::Show_Valve_Kind(int row) {
  using namespace rlf;
  const Relief_Record* r = row >= 0 ? Relief_At(row) : nullptr;
  // Without a valve the captions and the unit list stay as the last valve left them, as there is
  // no equation to choose them by.
  if (!r) return;
  const bool by_area = Relief_Area_Equation(r->equation);
  LBL(Rated_Label)->setText(by_area ? QStringLiteral("Rated Area:") : QStringLiteral("Rated Valve Factor:"));
  CALC(Required)->setText(by_area ? QStringLiteral("Required Area:") : QStringLiteral("Required Valve Factor:"));
  LBL(Ratio)->setText(by_area ? QStringLiteral("Area Ratio:") : QStringLiteral("Valve Factor Ratio:"));
  UNIT_LST(Rated)->setHidden(!by_area);
}

// The kind comes first and the values second, so the captions and the unit list already fit the
// valve when its numbers are filled in.
void CalcRelief::Show_Valve_Data(int row) {
  using namespace rlf;
  Show_Valve_Kind(row);
  Show_Device_Values(*this, Valve, false);
}

void CalcRelief::Code_Picked(int dat) {
  using namespace rlf;
  // Only the captions and the unit list are set here; the numbers come from the fills declared in
  // Relief_Pick.
  if (dat == Valve) Show_Valve_Kind(Relief_Row());
}

void CalcRelief::Decimals_Changed(int dat) {
  using namespace rlf;
  // The required and rated values share one count.
  if (dat != Required && dat != Rated) return;
  // The count just set for either field is copied to both. With Rated changed to 3, Required gets
  // 3 as well, and taking the valve as picked again brings its values up in the new form.
  const std::int16_t d = Field_Decimals[static_cast<size_t>(dat)];
  Field_Decimals[Required] = Field_Decimals[Rated] = d;
  Device_Picked(Valve);
}

// The file holds the valve's code but not its rated value or captions, so both are looked up once
// the code is in the list.
void CalcRelief::File_Read() { Show_Valve_Data(Relief_Row()); }

// The older version: decimals and values in their own order, no gas block, the title and notes.

void CalcRelief::Run_Calculation(bool report) {
  using namespace rlf;
  // The row and the kind of value are not part of the snapshot and travel beside it. Area_Shown
  // reads the unit list's state, so it is right only if Show_Valve_Kind has run for the present
  // valve.
  Relief_Choices choices;
  choices.row = Relief_Row();
  choices.area_shown = Area_Shown();
  const Relief_Run run = Run_Relief(Snapshot(report), choices, Screen_Gas_Record);
  // The run is kept before its outcome is shown, because Gas_Block_Values takes the atmospheric
  // pressure from the kept run.
  Keep_Run(run);
  // Matching valves can be listed only after a calculation that succeeded; a failed one does not
  // enable the command.
  if (Show_Outcome(run, report)) CMD(List_Matches)->setEnabled(true);
}

QWidget* Create_CalcRelief() { return Create_Screen<CalcRelief>(); }

}  // namespace kx
