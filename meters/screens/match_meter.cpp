/*
 * Lists the gas meters that suit a flow and pressure, or those of a type and manufacturer whatever
 * the flow. Match_Spec describes the screen as data: fields, file layouts, shared values, grid,
 * report and sample. A list button runs Turn_On_Match, which turns the fields into a
 * Match_Request, has Match_Meter search and fills the grid; each grid row keeps its meter's table
 * row, from which Grid_Clicked opens the record. Match_Style holds the kind of listing and returns
 * to -1 on a clear. Picking a type refills the manufacturers, so the type has to be set first.
 */
#include "meters/screens/match_meter.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "app/frame/form_registry.h"
#include "app/frame/share.h"
#include "app/frame/share_map.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "devices/screens/match_screen.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/gas_record.h"
#include "meters/engine/rated_meters.h"
#include "report/engine/report.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx {

namespace {

// The older version has no maximum velocity: the usual 200 ft/s.
void KX51_Fill_In(const Calc_Snapshot&, Calc_Snapshot& fill) {
  using namespace mmtr;
  // Value and unit are filled together, because the KX51_MMTR layout has a line for neither and
  // 200 has no meaning without its unit.
  fill.Set_Text(Role::DAT, Velocity, "200");
  fill.Set_Text(Role::UNIT_LST, Velocity, "Ft/sec");
}

// Defined in the second unnamed namespace at the end. Unnamed namespaces of one source file are
// the same namespace, so this declaration and that body are one function.
Report_Spec Meter_Report();

Screen_Spec Match_Spec() {
  using namespace mmtr;
  Screen_Spec s = Catalogue_Spec("MatchMeter");
  s.input_decimals_max = 6;
  s.result_decimals_max = 6;
  s.frames = {{Type_Frame, "Meter Type..."}, {Data_Frame, "Target Operating Data..."}};
  // Entries carry a type code, not their position: Rotary is the third entry but has code 1.
  // Turn_On_Match reads the code with currentData and the file line stores the list by code, so
  // entries may be reordered but a changed code would alter what a saved file selects.
  s.lists = {{.index = Type, .caption = "Meter Type:", .lbl = Type_Label,
              .entries = {{"Any/All", 9}, {"Diaphragm", 0}, {"Rotary", 1}, {"Turbine", 2}, {"UltraSonic", 6}},
              .default_entry = -1, .frame = Type_Frame, .tooltip = "Select The Desired Device Type From The List",
              .kept_by_clear = true},
             {.index = Manufacturer, .caption = "Manufacturer:", .lbl = Manufacturer_Label, .frame = Type_Frame,
              .tooltip = "Manufacturer/Brand Name - Select The Desired Name From The List", .kept_by_clear = true}};
  s.fields = {
      {.dat = Flow, .caption = "Maximum Flow Rate:", .lbl = Flow, .unit_list = "QUS", .unit = "Cfh",
       .frame = Data_Frame, .refusal = "Unacceptable Flow Rate Value..."},
      {.dat = Pressure, .caption = "Meter Pressure:", .lbl = Pressure, .unit_list = "PUS", .sorted_units = true,
       .unit = "Psi", .frame = Data_Frame},
      {.dat = Differential, .caption = "Differential Pressure:", .lbl = Differential, .unit_list = "PUS",
       .sorted_units = true, .unit = "Inches H2O", .frame = Data_Frame, .kind = Value_Kind::Not_Negative},
      {.dat = Velocity, .caption = "Maximum Velocity:", .lbl = Velocity, .unit_list = "VELUS", .sorted_units = true,
       .unit = "Ft/sec", .frame = Data_Frame},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "LUS", .unit = "Feet",
       .frame = Data_Frame, .atm = {.caption = "Atm Pressure:", .pressure_list = Differential}},
      // Percentages of a meter's capacity: 1e308 % is no limit (the grid showed "Infinity").
      {.dat = Lower_Limit, .caption = "Lower Match Limit (% Capacity):", .lbl = Lower_Limit, .frame = Data_Frame,
       .kind = Value_Kind::Not_Negative, .refusal = "Unacceptable Lower Match Limit Value..."},
      {.dat = Upper_Limit, .caption = "Upper Match Limit (% Capacity):", .lbl = Upper_Limit, .frame = Data_Frame,
       .kind = Value_Kind::Not_Negative, .refusal = "Unacceptable Upper Match Limit Value..."},
  };
  s.button_row = {
      {List_Matching, "List &Matching Meters", "Click To Display Matching Devices"},
      {List_All, "List &All Meters", "Click To Display All Devices Assocaited With The Selected Type & Manufacturer"}};
  s.commands = {{1, Command::Open},   {2, Command::Save},  {3, Command::Print}, {4, Command::Close},
                {5, Command::Base_Conditions}, {7, Command::Notes}, {8, Command::Clear},
                {9, Command::Cancel}, {10, Command::Help}};
  // The list commands follow the limits they list by.
  s.tab_order = {
      {Role::LST, Type},        {Role::LST, Manufacturer},  {Role::DAT, Flow},          {Role::UNIT_LST, Flow},
      {Role::DAT, Pressure},    {Role::UNIT_LST, Pressure}, {Role::DAT, Differential},  {Role::UNIT_LST, Differential},
      {Role::DAT, Velocity},    {Role::UNIT_LST, Velocity}, {Role::DAT, Elevation},     {Role::UNIT_LST, Elevation},
      {Role::DAT, Lower_Limit}, {Role::DAT, Upper_Limit},   {Role::CMD, List_Matching}, {Role::CMD, List_All}};
  using K = File_Line::Kind;
  // These five values open both file layouts. They stand in file order, not screen order: the
  // lower limit is second here but sixth among the fields.
  const std::vector<File_Line> values_before = {{K::Value_Single, Role::DAT, Flow},
                                                {K::Value_Single, Role::DAT, Lower_Limit},
                                                {K::Value_Single, Role::DAT, Pressure},
                                                {K::Value_Single, Role::DAT, Differential},
                                                {K::Value_Single, Role::DAT, Upper_Limit}};
  std::vector<File_Line> lines = values_before;
  lines.push_back({K::Value_Single, Role::DAT, Velocity});
  // Shared by both layouts. The current one is the five values, the velocity, these seven lines
  // and the velocity's unit, 14 in all; the older one lacks the two velocity lines and has 12. An
  // edit here shifts both, so files already saved would no longer line up with their fields.
  std::vector<File_Line> tail = {
      {K::Value_Single, Role::DAT, Elevation},
      {.kind = K::List_Code, .role = Role::LST, .index = Type, .no_code = -1},
      {.kind = K::List_Text, .role = Role::LST, .index = Manufacturer, .first_when_missing = true},
      {K::List_Text, Role::UNIT_LST, Flow},
      {K::List_Text, Role::UNIT_LST, Pressure},
      {K::List_Text, Role::UNIT_LST, Differential},
      {.kind = K::List_Text, .role = Role::UNIT_LST, .index = Elevation, .late = true}};
  lines.insert(lines.end(), tail.begin(), tail.end());
  lines.push_back({K::List_Text, Role::UNIT_LST, Velocity});
  s.file_lines = lines;
  std::vector<File_Line> older = values_before;
  older.insert(older.end(), tail.begin(), tail.end());
  Calc_File_Layout kx51;
  kx51.signature = "KX51_MMTR";
  kx51.input_decimals_max = 6;
  kx51.result_decimals_max = 6;
  kx51.lines = older;
  kx51.gas_record = true;
  kx51.fill_in = &KX51_Fill_In;
  s.older_layouts = {kx51};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  s.share = Share_Links("MatchMeter", {
      Share_Value("Flow_Rate", {Role::DAT, Flow}),
      Share_Value("Flow_Rate_Units", {Role::UNIT_LST, Flow}),
      Share_Value("Inlet_Pressure", {Role::DAT, Pressure}),
      Share_Value("Pressure_Units", {Role::UNIT_LST, Pressure}),
      Share_Value("Differential", {Role::DAT, Differential}),
      Share_Value("Differential_Units", {Role::UNIT_LST, Differential}),
      Share_Value("Elevation", {Role::DAT, Elevation}),
      Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}),
      Share_Patm("Patm_Method"),
      Share_Value("Velocity", {Role::DAT, Velocity}),
      Share_Value("Velocity_Units", {Role::UNIT_LST, Velocity})});
  // The meter type of a meter screen picks the type (and so the manufacturers) first; this
  // screen publishes none.
  Share_Link type;
  type.field = "Meter_Kind";
  type.kind = Share_Link::Kind::Code;
  type.role = Role::LST;
  type.index = Type;
  type.zero_code = true;
  // A constant false keeps the type from being published, while take_when below still lets it be
  // received.
  type.when = [](const QWidget*) { return false; };
  type.take_when = [](const Shared_Block& b) {
    const auto it = b.find("Meter_Kind");
    // The test is >= 0 because 0 is a real code, the diaphragm's; zero_code is set above for the
    // same value. A code of -1, or a block without Meter_Kind, leaves the type alone.
    return it != b.end() && std::atoi(it->second.c_str()) >= 0;
  };
  s.share.insert(s.share.begin(), type);
  Result_Grid_Spec grid = Listing_Grid(
      {Text_Column("Size/Type Code"), Number_Column("Flow, Min"), Number_Column("Flow, Max"),
       Number_Column("Max Pressure"), Text_Column("Description", 2, true)},
      "Matching Devices - Use Scroll Bar To Browse - Click To Display The Associated Device Information");
  // The downcast holds because Match_Spec is used just by the MatchMeter constructor, so the
  // screen passed in is a MatchMeter. Reusing this grid for another screen class would break it.
  grid.sort = [](Calc_Screen& screen, int order) { static_cast<MatchMeter&>(screen).Sort_Rows(order); };
  grid.clicked = [](Calc_Screen& screen, int r, int c) { static_cast<MatchMeter&>(screen).Grid_Clicked(r, c); };
  grid.double_clicked = [](Calc_Screen& screen, int r, int c) {
    // Row 0 is the heading, which a single click already handles by picking the sort column, so a
    // double click there is ignored.
    if (r >= 1) static_cast<MatchMeter&>(screen).Grid_Clicked(r, c);
  };
  grid.report = {"Matching Meters (Dimensional Units As Shown Above)...",
                 {{"", {0}, 20}, {"", {1}, 15}, {"", {2}, 10}, {"", {3}, 10}, {"", {4}, 40}}};
  s.result_grids = {grid};
  s.report = Meter_Report();
  // The type comes before the manufacturer because Type_Picked rebuilds that list and puts it back
  // on "Any/All"; in the other order a named manufacturer would be lost.
  s.sample = {"Rotary Meters For 4,000 Cfh At 10 Psi",
              {{{Role::LST, Type}, "Rotary"},
               {{Role::LST, Manufacturer}, "Any/All"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::DAT, Flow}, "4000"},
               {{Role::UNIT_LST, Pressure}, "Psi"},
               {{Role::DAT, Pressure}, "10"},
               {{Role::UNIT_LST, Differential}, "Inches H2O"},
               {{Role::DAT, Differential}, "0"},
               {{Role::UNIT_LST, Velocity}, "Ft/sec"},
               {{Role::DAT, Velocity}, "200"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::DAT, Lower_Limit}, "10"},
               {{Role::DAT, Upper_Limit}, "100"}}};
  s.help = {"The meters of the meter table that suit a duty: for each diaphragm, rotary, turbine or ultrasonic "
            "meter of the chosen type and manufacturer rated for the meter pressure, its capacity at that "
            "pressure and base temperature, and the range of flows between the lower and upper match limits "
            "of that capacity. List Matching Meters shows the meters whose range holds the maximum flow rate, "
            "List All Meters every meter rated for the pressure.",
            {"Calculation Method - Rated capacity restated to the meter pressure by the meter's type: "
             "square-root law (diaphragm), capacity in proportion to absolute pressure (rotary, turbine), "
             "bore velocity (ultrasonic)."}};
  return s;
}

}  // namespace

MatchMeter::MatchMeter() : Calc_Screen(Match_Spec()) {}

QTableWidget* MatchMeter::GRD() const { return Result_Grid_Of(0)->grid(); }

Result_Grid& MatchMeter::Grid() const { return *Result_Grid_Of(0); }

void MatchMeter::Set_Up() {
  using namespace mmtr;
  if (QPushButton* b = CMD(List_Matching))
    connect(b, &QPushButton::clicked, this, Guarded([this] { Run_Checked([this] { Turn_On_Match(0); }); }));
  if (QPushButton* b = CMD(List_All))
    connect(b, &QPushButton::clicked, this, Guarded([this] { Run_Checked([this] { Turn_On_Match(1); }); }));
  connect(LST(Type), &QComboBox::currentIndexChanged, this, Guarded([this] { Type_Picked(); }));
  connect(LST(Manufacturer), &QComboBox::currentIndexChanged, this, Guarded([this] { Clear_Form(); }));
  // The signals connected above report changes only, so the first state of the lists and fields is
  // set by a direct call. With no type chosen yet, the manufacturer list stays empty.
  Type_Picked();
  Make_Grid();
}

void MatchMeter::Fill_Manufacturers() {
  using namespace mmtr;
  QComboBox* makers = LST(Manufacturer);
  // Clearing the list and adding its first entry both change the current index, which would run
  // the Clear_Form connected to it while the list is half built. The block ends with this
  // function.
  const QSignalBlocker block(makers);
  makers->clear();
  if (LST(Type)->currentIndex() < 0) return;  // no type chosen: no manufacturers
  makers->addItem(QStringLiteral("Any/All"), 0);
  const Selection_List& list = Meter_Manufacturer_List();
  // Names start at slot 1. Both bounds are tested so that a group count larger than the vector
  // cannot index past its end: with 5 slots, m stops at 4 whatever the count says.
  for (int m = 1; m <= list.Group_Count() && m < static_cast<int>(list.groups.size()); ++m) {
    const std::string name = Trim_Null_Text(list.groups[static_cast<size_t>(m)]);
    // Blank slots are skipped, yet the item keeps m as its data, so that number still points to
    // the right group after a gap.
    if (!name.empty()) makers->addItem(QString::fromStdString(name), m);
  }
  makers->setCurrentIndex(0);
}

// The differential matters to the diaphragm, rotary and turbine rows, the velocity to the
// ultrasonic ones; "Any/All" offers both.
void MatchMeter::Type_Picked() {
  using namespace mmtr;
  // No selection becomes -1. Like the 9 of "Any/All" it matches none of the named types below, so
  // both the differential and the velocity are offered.
  const int type = LST(Type)->currentIndex() >= 0 ? LST(Type)->currentData().toInt() : -1;
  bool differential = true, velocity = false;
  if (type == Meter_UltraSonic) {
    differential = false;
    velocity = true;
  } else if (type != Meter_Diaphragm && type != Meter_Rotary && type != Meter_Turbine) {
    velocity = true;
  }
  // Disabling keeps the field's text, and Turn_On_Match goes on reading it into the request.
  for (QWidget* w : {static_cast<QWidget*>(LBL(Differential)), static_cast<QWidget*>(DAT(Differential)),
                     static_cast<QWidget*>(UNIT_LST(Differential))})
    if (w) w->setEnabled(differential);
  for (QWidget* w : {static_cast<QWidget*>(LBL(Velocity)), static_cast<QWidget*>(DAT(Velocity)),
                     static_cast<QWidget*>(UNIT_LST(Velocity))})
    if (w) w->setEnabled(velocity);
  Fill_Manufacturers();
  // Needed here because Fill_Manufacturers blocks the signal that would otherwise clear the old
  // type's listing.
  Clear_Form();
  Make_Grid();
}

void MatchMeter::Results_Cleared() {
  Match_Style = -1;
  // While a file loads, the style is reset but the grid is not rebuilt.
  if (!Is_Loading) Turn_Off_Match();
}

void MatchMeter::File_Read() { Clear_Form(); }

// Enter never lists on this screen; a run from code (the samples the build writes) lists the
// matching meters without the count box.
void MatchMeter::Run_Calculation(bool) { Turn_On_Match(0, false); }

void MatchMeter::Turn_Off_Match() { Make_Grid(); }

void MatchMeter::Make_Grid() {
  Result_Grid* grid = Result_Grid_Of(0);
  if (!grid) return;
  grid->Make();
  // The marks belong to the old rows. Left in place, they would let Sort_Rows work on a column
  // nobody picked in the new grid.
  grid->Hilited_Row = grid->Hilited_Col = -1;
}

void MatchMeter::Turn_On_Match(int style, bool tell_count) {
  using namespace mmtr;
  // The clear comes first because Results_Cleared sets Match_Style to -1; stored before it, the
  // new style would be lost.
  Clear_Form();
  Match_Style = style;
  const Calc_Snapshot in = Snapshot(true);
  Match_Request r;
  // Without a chosen type the search runs as "Any/All", whose code is 9.
  r.Type = LST(Type)->currentIndex() >= 0 ? LST(Type)->currentData().toInt() : 9;
  if (r.Type < 0) r.Type = 9;
  r.Style = style;
  // Each value times its unit's factor gives the unit the engine works in. The rows further down
  // divide by the same factors from the same snapshot, so the listing comes back in the units on
  // the screen.
  r.Q = in.Value(Flow) * in.Factor("QUS", Flow);
  r.Pressure = static_cast<float>(in.Value(Pressure) * in.Factor("PUS", Pressure));
  r.DP = static_cast<float>(in.Value(Differential) * in.Factor("PUS", Differential));
  r.Max_Velocity = static_cast<float>(in.Value(Velocity) * in.Factor("VELUS", Velocity));
  r.Manufacturer = Trim_Null_Text(LST(Manufacturer)->currentText().toStdString());
  // Percent becomes a fraction of capacity. The sample's limits of 10 and 100 give 0.1 and 1, so
  // its 4,000 Cfh falls within the range of meters whose capacity lies between 4,000 and 40,000
  // Cfh.
  r.Lower_Fraction = static_cast<float>(in.Value(Lower_Limit) / 100);
  r.Upper_Fraction = static_cast<float>(in.Value(Upper_Limit) / 100);
  const Gas_Record& gas = Screen_Gas_Record;
  // One field serves two meanings. When the gas record says the atmospheric pressure is entered,
  // the field holds a pressure and takes a pressure factor; otherwise it holds an elevation, takes
  // a length factor, and Calc_Patm derives the pressure by the record's method.
  if (Patm_Is_Entered(gas.Patm_Method)) {
    Atm_Pressure = static_cast<float>(in.Value(Elevation) * in.Factor("PUS", Elevation));
  } else {
    r.Elevation = static_cast<float>(in.Value(Elevation) * in.Factor("LUS", Elevation));
    Atm_Pressure = Calc_Patm(r.Elevation, r.Elevation, gas.Patm_Method);
  }
  r.Patm = Atm_Pressure;
  r.Pb = gas.Base_Pressure;
  r.Tb = gas.Base_Temperature;
  r.G = gas.Specific_Gravity;
  // The refusals all come before the wait cursor is set, so these early returns have no cursor to
  // restore.
  if (r.Q < 0) {
    Msg().Error("Unacceptable Flow Rate Value...");
    DAT(Flow)->setFocus();
    return;
  }
  if (r.Pressure < 0) {
    Msg().Error("Unacceptable Meter Pressure Value...");
    DAT(Pressure)->setFocus();
    return;
  }
  // Checked for every type, also while the field is disabled for ultrasonic meters.
  if (r.DP < 0) {
    Msg().Error("Unacceptable Differential Pressure Value...");
    // A disabled field cannot take the focus, so the message stands alone in that case.
    if (DAT(Differential)->isEnabled()) DAT(Differential)->setFocus();
    return;
  }
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) {
    Msg().Error(fault);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::vector<Meter_Match> list = Match_Meter(r);
  const auto& table = Meter_Table();
  const double q_factor = in.Factor("QUS", Flow), p_factor = in.Factor("PUS", Pressure);
  std::vector<Result_Row> rows;
  for (const Meter_Match& m : list) {
    // m.Row indexes the meter table. It is also stored with the grid row, so after a sort a click
    // still finds the right meter although the row's position has changed.
    const Meter_Record& row = table[static_cast<size_t>(m.Row)];
    rows.push_back({{Trim_Null_Text(row.code.Value()), Format_Value(m.Lower / q_factor, Decimals_Of(Flow)),
                     Format_Value(m.Upper / q_factor, Decimals_Of(Lower_Limit)),
                     Format_Value(static_cast<float>(m.Max_Pressure / p_factor), Decimals_Of(Differential)),
                     Trim_Null_Text(row.description.Value())},
                    m.Row});
  }
  Grid().Fill(rows);
  // A new listing starts with no sort column; a heading must be clicked again before sorting.
  Grid().Hilited_Col = -1;
  Results_Done();  // a listing stands until the next change
  // Restored before the messages, so that their boxes do not appear under a wait cursor. Each
  // setOverrideCursor needs its own restore, since Qt keeps these cursors on a stack.
  QApplication::restoreOverrideCursor();
  // An empty listing is reported even when tell_count is false; that flag silences just the count.
  if (list.empty())
    Msg().Error("No Matches Found...");
  else if (tell_count)
    Msg().Show({std::to_string(list.size()) + " Matches Found...", Title_Message, Msg_Icon::None, Msg_Buttons::Ok});
  GRD()->setFocus();
}

void MatchMeter::Hilit_Row(int row, bool clear_only) { Grid().Hilit_Row(row, clear_only); }

void MatchMeter::Hilit_Col(int col, bool clear_only) { Grid().Hilit_Col(col, clear_only); }

void MatchMeter::Grid_Clicked(int row, int col) {
  if (!Grid().Listed()) return;
  // A heading click drops the row mark and marks the column, which is how Sort_Rows later learns
  // what to sort by. A click on any other row does the reverse, so a row and a column are not
  // marked together.
  if (row == 0) {
    Hilit_Row(0, true);
    Hilit_Col(col, false);
    return;
  }
  Hilit_Col(0, true);
  Hilit_Row(row, false);
  // The index comes from the grid row rather than from its position, as a sort may have moved it.
  const int index = Grid().Row_Index(row);
  // An empty row carries no meter: the table's header record is never shown for it.
  if (index < 1) return;
  Open_Row_Record(7, index, false);
}

void MatchMeter::Sort_Rows(int order) {
  // The hilited column is the sort key and order comes from the caller. A false result means that
  // nothing was sorted, and the user is told to pick a heading first.
  if (!Grid().Sort_Rows(Grid().Hilited_Col, order)) {
    Msg().Error("Click On A Column Heading. Then Select The Desired Sort Icon...");
    return;
  }
  // Sorting moves the meters between rows, so the old mark would now sit on a different meter.
  Hilit_Row(0, true);
}

namespace {

Report_Spec Meter_Report() {
  using namespace mmtr;
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  // Puts the two pressures side by side on one report line, each with the unit chosen on the
  // screen.
  Report_Row two_p;
  two_p.kind = Report_Kind::Two;
  two_p.columns = {{"Meter Pressure", dat(Pressure), unit(Pressure)},
                   {"Differential Pressure", dat(Differential), unit(Differential)}};
  // The limits have no unit list to refer to, so this row is built from the print data when the
  // report is made, with "% Capacity" joined to each value as fixed text.
  Report_Row limits = Report_Expanded([](const Calc_Print_Data& s) {
    Report_Row row;
    row.kind = Report_Kind::Two;
    row.columns = {
        {"Lower Match Limit", {}, {}, Value_With_Unit(s.Dat(Lower_Limit), "% Capacity")},
        {"Upper Match Limit", {}, {}, Value_With_Unit(s.Dat(Upper_Limit), "% Capacity")}};
    return std::vector<Report_Row>{row};
  });
  // The style function reads the kept "Match Style", with -1 when none was kept, the same value a
  // clear gives Match_Style. The two closing sentences belong to the two listings: one compared
  // the ratings with the targets, the other took no operating values into account.
  return Match_Report(
      {.kind = "Device Matching",
       .choice = {Report_Field("Device Type", {Role::LST, Type}),
                  Report_Field("Manufacturer", {Role::LST, Manufacturer})},
       .target = {Report_Field("Maximum Flow Rate", dat(Flow), unit(Flow)), two_p,
                  Report_Field("Elevation", dat(Elevation), unit(Elevation)), limits},
       .gas = Match_Gas_Rows(),
       .listing = {Report_Result_Grid(0)},
       .style = [](const Calc_Print_Data& s) { return static_cast<int>(s.Kept_Value("Match Style", -1)); },
       .matching = "Matching meters were selected by comparing thier flow and pressure ratings to the specified "
                   "target values.",
       .all = "All meters associated with the specified meter type and Manufacturer were listed. No operational "
              "values were considered."});
}

}  // namespace

QWidget* Create_MatchMeter() { return Create_Screen<MatchMeter>(); }

}  // namespace kx
