/*
 * Finds the saved station files that suit a duty, or all those of a type, and opens what the user
 * clicks. The spec declares the inputs, file layout, grid and report, and the base class runs the
 * list commands. Turn_On_Match converts the inputs to a duty by their unit factors, has it
 * checked, gets the stations from the Files folder and turns them into grid rows with the same
 * factors. A click on a file name opens the station in a window kept for reuse, and a click on a
 * drawing name passes the drawing to the desktop.
 */
#include "devices/screens/match_sta.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "app/shell/desktop.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "devices/engine/match_sta_controls.h"
#include "report/engine/report.h"
#include "stations/engine/station_match.h"

namespace kx {

namespace {

// Declared ahead because the spec calls it, while its body stands at the end with the report's
// texts.
Report_Spec Station_Report();

Screen_Spec MatchSta_Spec() {
  using namespace msta;
  Screen_Spec s = Catalogue_Spec("MatchSta");
  s.input_decimals_max = 6;
  s.result_decimals_max = 6;
  s.frames = {{Target_Frame, "Target Operating Data..."}};
  // The codes 0 and 1 do more than label the entries: they index the station extensions and choose
  // the window a station opens in. With no default entry, Chosen_Type gives -1 until the user
  // picks one.
  s.lists = {{.index = Type,
              .caption = "Station Type:",
              .lbl = Type_Label,
              .entries = {{"Regulator & Monitor", 0}, {"Regulator & Relief Valve", 1}},
              .default_entry = -1,
              .frame = Target_Frame,
              .tooltip = "Station Type - Select The Desired Station Type From The List",
              .kept_by_clear = true}};
  s.fields = {
      {.dat = Flow, .caption = "Maximum Flow Rate:", .lbl = Flow_Label, .unit_list = "QUS", .unit = "Mcfh",
       .frame = Target_Frame,
       .initial = " "},
      {.dat = Min_Inlet_Pressure, .caption = "Minimum Inlet Pressure:", .lbl = Min_Inlet_Label, .unit_list = "PUS",
       .unit = "Psi", .frame = Target_Frame},
      {.dat = Max_Inlet_Pressure, .caption = "Maximum Inlet Pressure:", .lbl = Max_Inlet_Label,
       .units_of = Min_Inlet_Pressure, .frame = Target_Frame},
      {.dat = Outlet_Pressure, .caption = "Outlet Pressure:", .lbl = Outlet_Pressure, .unit_list = "PUS",
       .unit = "Psi", .frame = Target_Frame},
  };
  s.button_row = {{List_All, "List &All Stations", "Click To Display All Stations Associted With The Selected Type"},
                  {List_Matching, "List &Matching Stations", "Click To Display Matching Stations"}};
  // Numbers 0 and 6 are left out on purpose: they are the two list buttons, which
  // Connect_List_Commands wires to List.
  s.commands = {{1, Command::Open},   {2, Command::Save},  {3, Command::Print}, {4, Command::Close},
                {5, Command::Base_Conditions}, {7, Command::Notes}, {8, Command::Clear},
                {9, Command::Cancel}, {10, Command::Help}};
  using K = File_Line::Kind;
  // There is no unit line for the maximum inlet pressure, because it takes its unit from the
  // minimum's list. The -1 for no code agrees with what Chosen_Type returns when nothing is
  // chosen.
  s.file_lines = {{K::Value_Single, Role::DAT, Flow},
                  {K::Value_Single, Role::DAT, Min_Inlet_Pressure},
                  {K::Value_Single, Role::DAT, Max_Inlet_Pressure},
                  {K::Value_Single, Role::DAT, Outlet_Pressure},
                  {.kind = K::List_Code, .role = Role::LST, .index = Type, .no_code = -1},
                  {K::List_Text, Role::UNIT_LST, Flow},
                  {K::List_Text, Role::UNIT_LST, Min_Inlet_Pressure},
                  {K::List_Text, Role::UNIT_LST, Outlet_Pressure}};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.last_inputs_reported = true;
  s.share_part = Share_Part::Full;
  s.share = Share_Links("MatchSta",
                        {Share_Value("Flow_Rate", {Role::DAT, Flow}),
                         Share_Value("Flow_Rate_Units", {Role::UNIT_LST, Flow}),
                         Share_Value("Inlet_Pressure", {Role::DAT, Min_Inlet_Pressure}),
                         Share_Value("Max_Inlet_Pressure", {Role::DAT, Max_Inlet_Pressure}),
                         Share_Value("Pressure_Units", {Role::UNIT_LST, Min_Inlet_Pressure}),
                         Share_Value("Regulator_Set_Pressure", {Role::DAT, Outlet_Pressure}),
                         Share_Value("Set_Pressure_Units", {Role::UNIT_LST, Outlet_Pressure})});
  // The report sections below name these columns by position, counted from 0, so {1, 2} prints Q,
  // Min and Q, Max together. Inserting or moving a column means renumbering them, and the file and
  // drawing columns the clicks test for.
  Result_Grid_Spec grid = Match_Screen::Grid_Spec(
      {Text_Column("Description", 1, true), Number_Column("Q, Min"), Number_Column("Q, Max"),
       Number_Column("In P, Min"), Number_Column("In P, Max"), Number_Column("Out P, Min"),
       Number_Column("Out P, Max"), Text_Column("File Name", 1, true), Text_Column("Drawing File Name", 1, true)},
      "Matching Stations - Use Scroll Bar To Browse - Click To Display The Associated Calculation Or Drawing");
  grid.report = {"Matching Stations...",
                 {{"", {0}, 30},
                  {"Q, Min/Max", {1, 2}, 15},
                  {"P In, Min/Max", {3, 4}, 15},
                  {"P Out, Min/Max", {5, 6}, 15},
                  {"File Name", {7}, 30},
                  {"Drawing Name", {8}, 30}}};
  s.result_grids = {grid};
  s.report = Station_Report();
  // The duty of the regulator and relief-valve station sample a new install holds in its Files
  // folder, marked for matching.
  s.sample = {"Regulator And Relief Stations For 1500 Cfh At 40 Psig",
              {{{Role::LST, Type}, "Regulator & Relief Valve"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::DAT, Flow}, "1500"},
               {{Role::UNIT_LST, Min_Inlet_Pressure}, "Psi"},
               {{Role::DAT, Min_Inlet_Pressure}, "100"},
               {{Role::DAT, Max_Inlet_Pressure}, "120"},
               {{Role::UNIT_LST, Outlet_Pressure}, "Psi"},
               {{Role::DAT, Outlet_Pressure}, "40"}}};
  s.help = {"The saved regulator station files of the Files folder whose design limits cover a duty. Every station "
            "file of the chosen type that is marked for matching is read for its design flow, inlet and outlet "
            "pressure ranges; its flow is referred to the duty's base conditions. List Matching Stations shows the "
            "stations whose ranges hold the flow, both inlet pressures and the outlet pressure, List All Stations "
            "every marked station of the type. A click on a file name opens the station, on a drawing name the "
            "drawing.",
            {"Calculation Method - Comparison of the duty with the design limits saved with each station."}};
  return s;
}

}  // namespace

// Style 1 makes a change of the flow's decimals list all stations again.
MatchSta::MatchSta() : Match_Screen(MatchSta_Spec(), 1) {}

int MatchSta::Station_Type() const { return Chosen_Type(); }

void MatchSta::Set_Up() {
  Connect_List_Commands();
  // Needed here because Grid_Spec turns off the making of the grid at the start.
  Make_Grid();
}

void MatchSta::Turn_On_Match(int style) {
  using namespace msta;
  Match_Style = style;
  const Calc_Snapshot in = Snapshot(true);
  const Gas_Record& gas = Screen_Gas_Record;
  Station_Duty duty;
  duty.Style = style;
  // Factors multiply an entry into the duty's units: with a factor of 1000, an entry of 1.5
  // becomes 1500. They are kept because the grid cells need them again below.
  const double q_factor = in.Factor("QUS", Flow);
  const float fi = static_cast<float>(in.Factor("PUS", Min_Inlet_Pressure)), fo = static_cast<float>(in.Factor("PUS", Outlet_Pressure));
  duty.Q = in.Value(Flow) * q_factor;
  // Both inlet pressures use the factor fi, as they share one unit list.
  duty.P_Min = static_cast<float>(in.Value(Min_Inlet_Pressure) * fi);
  duty.P_Max = static_cast<float>(in.Value(Max_Inlet_Pressure) * fi);
  duty.P_Out = static_cast<float>(in.Value(Outlet_Pressure) * fo);
  duty.Pb = gas.Base_Pressure;
  duty.Tb = gas.Base_Temperature;
  const Station_Refusal refusal = Check_Station_Duty(duty, gas);
  if (!refusal.Message.empty()) {
    // A refused duty leaves before Fill and Listing_Done, so no listing is marked as done. The
    // focus goes to the field at fault when the check names one; a negative Dat names none.
    Msg().Error(refusal.Message);
    if (refusal.Dat >= 0) DAT(refusal.Dat)->setFocus();
    return;
  }
  const int type = Station_Type();
  // The type is tested before the cast, since -1 turned into a size_t would index far outside the
  // extensions.
  duty.Extension = type == 0 || type == 1 ? Matched_Station_Extensions()[static_cast<size_t>(type)] : "";
  // Set only after the refusals, so that their early return cannot leave the pointer changed;
  // Listing_Done sets it back to 0.
  Set_Pointer(-1);
  const std::vector<Station_Listed> list = List_Stations(Folders().Files_Dir, duty);
  const Station_Grid_Units units{q_factor, Standard_Factor(duty.Pb, duty.Tb), fi, fo};
  std::vector<int> decimals;
  // The decimals counts in their numbers' order, those of no field among them.
  for (int i = Flow; i <= 6; ++i) decimals.push_back(Decimals_Of(i));
  std::vector<Result_Row> rows;
  // Rows are numbered from 1, so three stations carry 1, 2 and 3. The clicks here do not use that
  // number: they read the name from the clicked cell, which stays right after a sort.
  for (size_t i = 0; i < list.size(); ++i)
    rows.push_back({Station_Grid_Cells(list[i], units, decimals), static_cast<int>(i) + 1});
  // The rows must be in place before Listing_Done makes a cell current and reports the count.
  Grid().Fill(rows);
  Listing_Done(static_cast<int>(list.size()));
}

void MatchSta::Grid_Clicked(int row, int col) {
  // A heading click only moves the highlight to its column, while a listed row is highlighted and
  // opened at the first click.
  if (row == 0) {
    Grid().Hilit_Row(0, true);
    Grid().Hilit_Col(col, false);
    return;
  }
  Grid().Hilit_Row(row, false);
  Grid().Hilit_Col(0, true);
  Grid_Double_Clicked(row, col);
}

void MatchSta::Grid_Double_Clicked(int row, int col) {
  using namespace msta;
  // Row 0 holds the captions, which would otherwise be taken for file names.
  if (row < 1) return;
  const std::string name = Grid().Cell(row, col);
  // An empty cell, such as that of a station without a drawing, opens nothing.
  if (name.empty()) return;
  if (col == File_Column) Open_Station(name);
  if (col == Drawing_Column) Open_Drawing(name);
}

// A listed station opens in a station window this MatchMaker owns (the same one for each
// station opened from the list), read as the Open command reads it, so its path and caption are
// the listed file's and a later Save writes that file, not the one the window held before.
void MatchSta::Open_Station(const std::string& name) {
  const int type = Station_Type();
  if (type != 0 && type != 1) return;
  const Screen_Entry* entry = Find_By_Window_Name(type == 0 ? "CalcMonitor" : "CalcRegRlf");
  // Checked before any window is touched, so a station window already open stays as it is when the
  // screen is not available.
  if (!entry || !entry->create) {
    Msg().Error("The Station File (" + name + ") Cannot Be Opened - The " +
                (type == 0 ? "Regulator & Monitor" : "Regulator & Relief Valve") +
                " Station Screen Is Not Available In This Version...");
    return;
  }
  // The window is reused while the type stays the same. For the other type the old one is closed
  // first, because the two types are shown by different screens.
  if (!station_ || station_type_ != type) {
    if (station_) station_->close();
    station_ = qobject_cast<Calc_Screen*>(entry->create());
    station_type_ = type;
    // The cast gives null if the created widget is not a Calc_Screen. The next click then tries to
    // create the window again, as station_ is still null.
    if (!station_) return;
    Show_Child(station_);
  }
  // A station file cut short shows what it held as far as it went (the notice said so, and the
  // window has no file): the window comes forward for it as for a whole file.
  if (station_->Open_Path(Folders().Files_Dir + name) ||
      station_->Last_File_Damage() == Calc_Screen::File_Damage::Lines) {
    station_->raise();
    station_->activateWindow();
  }
}

void MatchSta::Open_Drawing(const std::string& name) {
  const std::string path = Drawing_Path(Folders().Files_Dir, name);
  // Three failures are told apart in turn: no path can be formed from the name, the file is not
  // there, or the desktop does not open it. Only the second message shows the path.
  if (path.empty()) {
    Msg().Error("An Error Occurred While Trying To Display The Selected Drawing File...");
    return;
  }
  if (File_Exists(path, 0) == 0) {
    Msg().Error("The Selected Drawing File (" + path + ") Could Not Be Found...");
    return;
  }
  if (!Desktop().Open_Location(QString::fromStdString(path)))
    Msg().Error("An Error Occurred While Trying To Display The Selected Drawing File...");
}

namespace {

Report_Spec Station_Report() {
  using namespace msta;
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  // Just the base conditions are printed, fewer rows than Match_Gas_Rows gives, since the duty
  // takes nothing else from the gas record.
  Gas_Print_Flags gas;
  gas.Base_Pressure = gas.Base_Temperature = 1;
  // The style is read from the value Keep_For_Report stored under the same key, "Match Style", so
  // the two spellings must agree. If the value is absent, -1 stands for no listing.
  return Match_Report(
      {.kind = "Station Matching",
       .choice = {Report_Field("Station Type", {Role::LST, Type})},
       .target = {Report_Field("Maximum Flow Rate", dat(Flow), unit(Flow)), Match_Inlet_Row(),
                  Report_Field("Outlet Pressure", dat(Outlet_Pressure), unit(Outlet_Pressure))},
       .gas = gas,
       .listing = {Report_Result_Grid(0)},
       .style = [](const Calc_Print_Data& s) { return static_cast<int>(s.Kept_Value("Match Style", -1)); },
       .matching = "Matching stations were selected by comparing thier design flow and pressure ratings to the "
                   "specified target values.",
       .all = "All devices associated with the specified station type were listed. No operational values were "
              "considered."});
}

}  // namespace

QWidget* Create_MatchSta() { return Create_Screen<MatchSta>(); }

}  // namespace kx
