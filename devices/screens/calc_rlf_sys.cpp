#include "devices/screens/calc_rlf_sys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/calc_files.h"
#include "app/frame/controls.h"
#include "app/frame/flasher.h"
#include "app/frame/form_registry.h"
#include "app/frame/review_date.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/engineering.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/notices.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "devices/engine/relief_calc.h"
#include "devices/engine/rlf_sys_calc.h"
#include "devices/screens/select_device.h"
#include "tables/engine/prop_tables.h"

namespace kx {

const char* const Rlf_Sys_Tabs[5] = {"&General", "&Upstream Piping", "Relie&f Valve", "S&tack Piping",
                                     "Co&mpliance"};

namespace {

const Relief_Record* Relief_At(int row) {
  const auto& t = Prop_Tables().relief;
  return row >= 0 && row < static_cast<int>(t.size()) ? &t[static_cast<size_t>(row)] : nullptr;
}

bool Kind_Is(const Shared_Block& b, std::initializer_list<const char*> kinds) {
  const auto it = b.find("Source_Kind");
  const std::string kind = it == b.end() ? "" : it->second;
  for (const char* k : kinds)
    if (kind == k) return true;
  return false;
}

// The texts of the pages' general data: read and written whole, so that a comma survives.
bool Is_Text_Field(int dat) { return dat == 6 || (dat >= 13 && dat <= 20); }

int Solve_For_Of(int number) { return number == 2 || number == 5 ? number : -1; }

// Older files wrote the flow equations by short name.
int Eq_Code_Of_Name(const std::string& name) { return Pipe_Eq_Code(name); }

using K = File_Line::Kind;

// The lines of the 5.x versions: every one has the fields (KX51 and older without DAT 6), the
// check boxes (KX53: all three; older: CK 1 and CK 2), the lists, the units, the solve-for
// choice and the two component lists.
std::vector<File_Line> Rlf_Sys_Lines(bool previous_review, bool atm_check, bool eq_by_name) {
  std::vector<File_Line> lines;
  for (int dat = 0; dat <= 22; ++dat) {
    if (dat == 21 || (dat == 6 && !previous_review)) continue;
    if (Is_Text_Field(dat)) {
      lines.push_back({K::Whole_Line, Role::DAT, dat});
    } else {
      File_Line l{K::Value_Single, Role::DAT, dat};
      l.read_single = true;
      lines.push_back(l);
    }
  }
  for (int ck = atm_check ? 0 : 1; ck <= 2; ++ck) lines.push_back({.kind = K::Check, .role = Role::CK, .index = ck, .check_max = 1});
  auto equation = [&](int index) {
    File_Line l{K::List_Code, Role::DAT_LST, index};
    l.no_code = -1;
    if (eq_by_name) l.code_of_name = Eq_Code_Of_Name;
    return l;
  };
  lines.push_back({K::Whole_Line, Role::DAT_LST, 0});
  lines.push_back(equation(1));
  lines.push_back({K::Whole_Line, Role::DAT_LST, 6});
  lines.push_back(equation(21));
  for (int u : {0, 2, 3, 4, 5, 101, 102})
    lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = u, .first_when_missing = true, .keep_when_empty = true, .late = u == 3});
  File_Line solve{K::Solve_For, Role::CALC, 0};
  solve.no_code = 0;
  solve.solve_for_none_is_no_code = true;
  solve.number_of = Solve_For_Of;
  lines.push_back(solve);
  lines.push_back({K::List_Lines, Role::COMP, 0});
  lines.push_back({K::List_Lines, Role::COMP, 1});
  return lines;
}

// The versions without the atmospheric check box: a stack outlet of 0 or less is atmospheric.
void Atm_Check_From_Outlet(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  fill.Set(Role::CK, 0, {.checked = !(Text_To_Value(shown.Text(Role::DAT, 9)) > 0)});
}

Calc_File_Layout Older_5x(const std::string& signature, bool previous_review, bool eq_by_name) {
  Calc_File_Layout l{signature, 22, 118, Rlf_Sys_Lines(previous_review, false, eq_by_name)};
  l.gas_record = true;
  l.decimals_left_out = {106};
  l.fill_in = Atm_Check_From_Outlet;
  return l;
}

std::string Trimmed(const std::string& t) { return QString::fromStdString(t).trimmed().toStdString(); }

// Version 4 wrote its texts padded, some in quotes: the equation by its name, a component entry
// without the quantity a fitting now carries.
int Eq_Code_Of_Padded_Name(const std::string& line) { return Pipe_Eq_Code(Trimmed(Unquoted_Line(line))); }
std::string Component_Of_Padded(std::string line) {
  std::string entry = Trimmed(Unquoted_Line(line));
  if (!entry.empty() && entry.find("Qty:") == std::string::npos) Add_Qty_Suffix(entry);
  return entry;
}
// The quantity solved for: 0 the inlet pressure, else the flow (version 4.0 also wrote 1 for it).
int Solve_For_Of_41(int number) { return number == 0 ? 2 : 5; }
int Solve_For_Of_40(int number) { return number == 0 ? 2 : number == 1 ? 5 : number; }

// A value as another field shows it: with the decimals of the field it is copied from, the
// exact number behind it.
Control_State Copied_Value(const Calc_Snapshot& shown, int from) {
  const std::string& exact = shown.Text(Role::DAT, from);
  if (exact.empty()) return {};
  return {.text = Format_Value(Text_To_Value(exact), shown.Decimals(from)), .exact = exact};
}

// What version 4 has no line for. Both: the downstream flow and the stack outlet 0, the stack
// outlet atmospheric. 4.1: the stack as the upstream piping (efficiency, equation), the required
// capacity and the allowable build-up pressure those of the valve, the velocity limited to sonic.
void Version_41_Fill(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  fill.Set_Text(Role::DAT, 9, "0.00");
  fill.Set_Text(Role::DAT, 10, "0.00");
  fill.Set(Role::DAT, 1, Copied_Value(shown, 0));
  fill.Set(Role::DAT, 11, Copied_Value(shown, 5));
  fill.Set(Role::DAT, 12, Copied_Value(shown, 7));
  fill.Set_Text(Role::DAT_LST, 21, shown.Text(Role::DAT_LST, 1));
  fill.Set(Role::CK, 0, {.checked = true});
  fill.Set(Role::CK, 1, {.checked = true});
  fill.Set(Role::CK, 2, {.checked = false});
}
// 4.0: one valve, the stack equation the screen's (a new screen's first one), no minimum
// build-up pressure, 0 required and allowable, the velocity limit of the preferences.
void Version_40_Fill(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  fill.Set_Text(Role::DAT, 8, "0.00");
  fill.Set_Text(Role::DAT, 9, "0.00");
  fill.Set_Text(Role::DAT, 10, "0.00");
  fill.Set_Text(Role::DAT, 11, "0.000");
  fill.Set_Text(Role::DAT, 12, "0.000");
  fill.Set_Text(Role::DAT_LST, 0, "");  // the first entry
  Entry_When_None(shown, fill, Role::DAT_LST, 21);
  fill.Set(Role::CK, 0, {.checked = true});
  fill.Set(Role::CK, 1, {.checked = false});
  fill.Set(Role::CK, 2, {.checked = true});
}

// Version 4: no revision line, no upper indices, the decimals of its fields in their own order,
// the values, the units and the equation and valve by name, padded, the quantity solved for,
// the two component lists, no gas block, the title and the notes.
Calc_File_Layout Older_4x(const std::string& signature, bool v41) {
  Calc_File_Layout l{signature, -1, 99, {}};
  l.revision_line = false;
  l.decimals_bounds = false;
  l.clears_first = true;
  l.title_only = true;
  l.title_quoted = true;
  std::vector<int> counts = {0, 2, 3, 4, 7, 5, 102, 100, 106, 103, 104, 105, 107, 108, 109};
  if (v41) counts.push_back(8);
  for (int entry : counts) l.lines.push_back({.kind = K::Decimals_Count, .decimals = entry});
  std::vector<int> values = {0, 2, 3, 4, 7, 5};
  if (v41) values.push_back(8);
  for (int dat : values) l.lines.push_back({.kind = K::Value_Single, .role = Role::DAT, .index = dat, .read_single = true});
  auto padded = [](Role role, int index) {
    return File_Line{.kind = K::Text, .role = role, .index = index, .first_when_missing = true, .trim = File_Line::Trim::Both};
  };
  l.lines.push_back(padded(Role::UNIT_LST, 0));
  l.lines.push_back({.kind = K::List_Code, .role = Role::DAT_LST, .index = 1, .code_of_name = Eq_Code_Of_Padded_Name, .whole = true});
  for (int u : {2, 3, 4}) l.lines.push_back(padded(Role::UNIT_LST, u));
  l.lines.push_back(padded(Role::DAT_LST, 6));
  for (int u : {102, 5}) l.lines.push_back(padded(Role::UNIT_LST, u));
  l.lines.push_back({.kind = K::Solve_For, .role = Role::CALC, .number_of = v41 ? Solve_For_Of_41 : Solve_For_Of_40});
  for (int list : {0, 1})
    l.lines.push_back({.kind = K::List_Lines, .role = Role::COMP, .index = list, .entry_of = Component_Of_Padded, .whole = true});
  l.fill_in = v41 ? Version_41_Fill : Version_40_Fill;
  return l;
}

Screen_Spec Rlf_Sys_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcRlfSys");  // 38, "Relief Valve & Piping System", "rss", KX53 .. KX40
  s.input_decimals_max = 22;
  s.result_decimals_max = 118;
  s.decimals_left_out = {106};  // the operating status is a text
  s.tabs.assign(std::begin(Rlf_Sys_Tabs), std::end(Rlf_Sys_Tabs));
  s.tab_navigation.first_command = 999;
  s.frames = {{0, "Station Data...", 0},
              {1, "Conditions...", 1},          {5, "Components...", 1},     {6, "Calculated Values...", 1},
              {2, "Valve Data...", 2},          {7, "Calculated Values...", 2}, {8, "Operating Status...", 2},
              {3, "Components...", 3},          {9, "Conditions...", 3},     {10, "Calculated Values...", 3},
              {4, "Relief Valve && Stack Capacity...", 4}, {11, "Build-Up Pressure...", 4},
              {12, "Maximum Velocity...", 4}};
  auto text = [](int dat, const char* caption, int lbl, const char* tip = "Enter Information") {
    Field_Spec f{.dat = dat, .caption = caption, .lbl = lbl, .frame = 0, .number = false};
    (void)tip;
    return f;
  };
  s.fields = {
      text(13, "Station Identification:", 13),
      text(14, "Station Description:", 14),
      text(15, "District Identification:", 15),
      text(16, "Legal Description:", 16),
      text(17, "Location:", 17),
      text(18, "Review Date:", 18),
      text(20, "Reviewed By:", 20),
      text(6, "Previous Review:", 35),
      {.dat = 19, .caption = "Next Review:", .lbl = 19, .frame = 0, .number = false,
       .buttons = {{18, "Next Review Date", "Click To Calcuate The Next Code Required Check Date"}}},
      {.dat = 2, .caption = "Inlet Pressure:", .calc = 2, .unit_list = "PUS", .unit_entry = 23, .frame = 1},
      {.dat = 3, .caption = "Elevation:", .lbl = 3, .unit_list = "LUS", .unit_entry = 3, .frame = 1,
       .atm = {.caption = "Atm Pressure:", .pressure_list = 2}},
      {.dat = 4, .caption = "Temperature:", .lbl = 4, .unit_list = "TUS", .unit_entry = 3, .frame = 1,
       .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = 5, .caption = "Flow Rate:", .calc = 5, .unit_list = "QUS", .unit_entry = 1, .frame = 1},
      {.dat = 0, .caption = "Efficiency:", .lbl = 0, .unit_list = "EUS", .unit_entry = 2, .frame = 5,
       .refusal = "Unacceptable Supply Efficiency Value..."},
      {.dat = 100, .caption = "Outlet Pressure:", .lbl = 100, .frame = 6},
      {.dat = 101, .caption = "Maximum Velocity:", .lbl = 101, .unit_list = "VELUS", .unit_entry = 2, .frame = 6},
      {.dat = 102, .caption = "Sizing Factor:", .lbl = 102, .unit_list = "AUS", .unit_entry = 2, .frame = 2,
       .input_only = true, .after_options = true},
      {.dat = 7, .caption = "Set Pressure:", .lbl = 7, .units_of = 2, .frame = 2, .after_options = true},
      {.dat = 8, .caption = "Minimum Build-Up:", .lbl = 8, .units_of = 2, .frame = 2, .after_options = true,
       .kind = Value_Kind::Not_Negative, .refusal = "Unacceptable Minimum Build-Up Pressure Value..."},
      {.dat = 10, .caption = "Downstream Flow:", .lbl = 10, .units_of = 5, .frame = 2, .after_options = true},
      {.dat = 103, .caption = "Inlet (Build-Up) Pressure:", .lbl = 103, .frame = 7},
      {.dat = 104, .caption = "Outlet (Back) Pressure:", .lbl = 104, .frame = 7},
      {.dat = 105, .caption = "Flow Rate:", .lbl = 105, .frame = 7},
      {.dat = 116, .caption = "Outlet Velocity:", .lbl = 116, .frame = 7},
      {.dat = 118, .caption = "Outlet Temperature:", .lbl = 118, .frame = 7},
      {.dat = 106, .caption = "Status:", .lbl = 106, .frame = 8, .text_box = true},
      {.dat = 1, .caption = "Efficiency:", .lbl = 1, .units_of = 0, .frame = 3,
       .refusal = "Unacceptable Stack Efficiency Value..."},
      {.dat = 9, .caption = "Outlet Pressure:", .lbl = 9, .units_of = 2, .frame = 9},
      {.dat = 107, .caption = "Inlet Pressure:", .lbl = 107, .frame = 10},
      {.dat = 109, .caption = "Flow Rate:", .lbl = 109, .frame = 10},
      {.dat = 110, .caption = "Maximum Velocity:", .lbl = 110, .frame = 10},
      {.dat = 117, .caption = "Outlet Pressure:", .lbl = 117, .frame = 10},
      {.dat = 11, .caption = "Required:", .lbl = 11, .units_of = 5, .frame = 4},
      {.dat = 114, .caption = "Calculated:", .lbl = 114, .frame = 4},
      {.dat = 12, .caption = "Allowable:", .lbl = 12, .units_of = 2, .frame = 11},
      {.dat = 115, .caption = "Calculated:", .lbl = 115, .frame = 11},
      {.dat = 22, .caption = "Allowable:", .lbl = 22, .units_of = 101, .frame = 12},
      {.dat = 113, .caption = "Calculated:", .lbl = 113, .frame = 12},
  };
  s.lists = {
      {.index = 1, .caption = "Flow Equation:", .lbl = 41, .keyword = "EQ", .default_entry = -1, .frame = 5,
       .tooltip = "Select An Equation From The List", .kept_by_clear = true, .data_list = true},
      {.index = 6, .caption = "Size/Type:", .lbl = 46, .keyword = "RLF", .default_entry = -1, .frame = 2,
       .tooltip = "Select A Device Code From The List Or Click ? To Display Selection Screen", .data_list = true,
       .buttons = {{17, "?", "Click To Display Device Selection Screen"},
                   {19, "i", "Click To Display Relief Valve Data"}}},
      {.index = 0, .caption = "Number Of Valves:", .lbl = 40, .keyword = "1TO2", .default_entry = -1, .frame = 2,
       .tooltip = "Select A Number From The List", .kept_by_clear = true, .data_list = true},
      {.index = 21, .caption = "Flow Equation:", .lbl = 42, .keyword = "EQ", .default_entry = -1, .frame = 3,
       .tooltip = "Select An Equation From The List", .kept_by_clear = true, .data_list = true},
  };
  s.checks = {{0, "Set To Atmospheric Pressure", true, 9, "Check To Set The Outlet Pressure To The Atmospheric Pressure"},
              {1, "Limit To Sonic Velocity", false, 12, "Check To Limit The Stack Velocity", true},
              {2, "Use Velocity Limit Set In Preferences", false, 12, "Check To Limit The Stack Velocity", true}};
  s.component_lists = {{.index = 0, .frame = 5, .add = 1, .remove = 7, .insert = 8, .clear = 9, .fittings = 2},
                       {.index = 1, .frame = 3, .add = 10, .remove = 11, .insert = 12, .clear = 13}};
  s.commands = {{0, Command::Calculate}, {6, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Base_Conditions},
                {14, Command::Notes},    {15, Command::Clear}, {16, Command::Cancel},
                {20, Command::Help}};
  s.report.styles = Standard_Report_Styles();
  s.solve_for = {2, 5};
  s.default_solve_for = -1;
  s.file_lines = Rlf_Sys_Lines(true, true, false);
  s.older_layouts = {Older_5x("KX52_RSS", true, false), Older_5x("KX51_RSS", false, false),
                     Older_5x("KX50_RSS", false, true), Older_4x("KX41_RSS", true), Older_4x("KX40_RSS", false)};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcRlfSys")) s.share = map->links;
  for (Share_Link& l : s.share) {
    const std::string& f = l.field;
    if (f == "Supply_Components" || f == "Supply_Efficiency" || f == "Efficiency_Units" || f == "Supply_Flow_Equation")
      l.take_when = [](const Shared_Block& b) { return Kind_Is(b, {"1", "2", "3"}); };
    else if (f == "Relief_Code" || f == "Sizing_Factor_Units" || f == "Relief_Set_Pressure" ||
             f == "Min_Buildup_Pressure" || f == "Relief_Valve_Count" || f == "Min_Downstream_Flow")
      l.take_when = [](const Shared_Block& b) { return Kind_Is(b, {"2", "3", "5"}); };
    else if (f == "Stack_Components" || f == "Stack_Efficiency" || f == "Stack_Flow_Equation")
      l.take_when = [](const Shared_Block& b) { return Kind_Is(b, {"2", "3"}); };
    if (f == "Outlet_Set_Pressure") {
      l.take_when = [](const Shared_Block& b) { return Kind_Is(b, {"2", "3"}); };
      // Neither written nor taken while the outlet is atmospheric: a publisher's atmospheric
      // outlet is no pressure, and this screen's check box holds its 0 against any value.
      auto free_outlet = [](const QWidget* screen) {
        const auto* s = static_cast<const Calc_Screen*>(screen);
        return !(s->CK(0) && s->CK(0)->isChecked());
      };
      l.when = free_outlet;
      l.take_if = free_outlet;
    }
  }
  s.sample = {"Inlet Pressure Of A 2 x 3 Inch Relief Valve",
              {{{Role::DAT_LST, 6}, "EXAMPLE RV 2X3 G"},
               {{Role::DAT_LST, 0}, "1"},
               {{Role::DAT_LST, 1}, "Weymouth"},
               {{Role::DAT_LST, 21}, "Weymouth"},
               {{Role::COMP, 0}, "P: 4 STL STD  L: 100 Feet"},
               // A stack of the valve's 3 in outlet: a 2 in one ran the gas at 1,192 ft/s.
               {{Role::COMP, 1}, "P: 3 STL STD  L: 10 Feet"},
               {{Role::UNIT_LST, 0}, "Percent"},
               {{Role::DAT, 0}, "100"},
               {{Role::DAT, 1}, "100"},
               {{Role::UNIT_LST, 2}, "Psi"},
               {{Role::DAT, 3}, "0"},
               {{Role::UNIT_LST, 4}, "Fahrenheit"},
               {{Role::DAT, 4}, "60"},
               {{Role::UNIT_LST, 5}, "Cfh"},
               {{Role::DAT, 5}, "90000"},
               {{Role::DAT, 7}, "100"},
               {{Role::DAT, 8}, "10"},
               {{Role::DAT, 10}, "0"},
               {{Role::DAT, 11}, "90000"},
               {{Role::DAT, 12}, "150"},
               {{Role::DAT, 22}, "500"},
               {{Role::UNIT_LST, 101}, "Ft/sec"},
               {{Role::UNIT_LST, 102}, "Inches sq"}},
              2};
  s.help = {"A gas relief installation checked as a whole: the supply piping with its relief branches, one or two "
            "relief valves of one size and the vent stack behind each, solved for the inlet pressure that relieves "
            "a flow or for the largest flow an inlet pressure passes, with the build-up and back pressures, the "
            "operating status, the velocities and the compliance of capacity, build-up pressure and velocity.",
            {"Pipe Flow - the selected flow equation for the supply and the stack piping.",
             "Relief Valve Flow - the valve's own capacity equation, as its relief-valve table row names it."}};
  return s;
}

}  // namespace

CalcRlfSys::CalcRlfSys() : Calc_Screen(Rlf_Sys_Spec()) {}

int CalcRlfSys::Relief_Row() const {
  const QComboBox* list = DAT_LST(6);
  if (!list || list->currentIndex() < 0) return -1;
  return list->currentData().toInt();
}

void CalcRlfSys::Build_Own() {
  // The relief valves of the table, each with its row.
  {
    const QSignalBlocker block(DAT_LST(6));
    Fill_Equip_List(DAT_LST(6), "RLF", true);
    DAT_LST(6)->setCurrentIndex(-1);
  }
  auto* frame = new QGroupBox(QStringLiteral("Schematic..."), this);
  Tag_Control(frame, Role::FRM, 100);
  auto* layout = new QVBoxLayout(frame);
  schematic_ = new Rlf_Schematic(frame);
  schematic_->clicked = [this](int tab) { Select_Tab(tab); };
  layout->addWidget(schematic_);
  Body_Layout()->insertWidget(0, frame);
  blink_ = Add_Flasher(400, false);
  error_flash_ = Add_Flasher(800, true);
}

void CalcRlfSys::Set_Up() {
  // The check boxes apply their rules before the frame recalculates.
  for (int i = 0; i <= 2; ++i) {
    disconnect(CK(i), &QCheckBox::toggled, this, nullptr);
    connect(CK(i), &QCheckBox::toggled, this, Guarded([this, i] {
      Check_Clicked(i);
      CK_Calc();
    }));
  }
  connect(CMD(17), &QPushButton::clicked, this, Guarded([this] {
    Select_Device_Kind() = 1;
    Selected_Device_Code() = DAT_LST(6)->currentText().toStdString();
    Show_Select_Device();
    if (Dialog_Flag() == 0) Select_List_Text(DAT_LST(6), Selected_Device_Code());
    Next_Field(CMD(17));
  }));
  connect(CMD(19), &QPushButton::clicked, this, Guarded([this] {
    const int row = Relief_Row();
    if (row < 0)
      Msg().Warning("No Data Available For This Size/Type Code...");
    else
      Show_Device_Dialog(1, 0, row, "", "", "");
    Next_Field(CMD(19));
  }));
  connect(CMD(18), &QPushButton::clicked, this, Guarded([this] { Next_Review(); }));
  CMD(18)->setEnabled(Settings().Regulatory_Code == 1 || Settings().Regulatory_Code == 3);
  for (int dat : {13, 14, 15, 16, 17, 20}) DAT(dat)->setToolTip(QStringLiteral("Enter Information"));
  for (int dat : {6, 18, 19}) DAT(dat)->setToolTip(QStringLiteral("Enter A Date - MM/DD/YYYY"));
  for (const Field_Spec& f : Spec().fields)
    if (f.dat >= 100)
      if (QWidget* result = Find_Control(this, Role::DAT, f.dat))
        result->setToolTip(QStringLiteral("Calculated Value"));
  if (QWidget* status = Find_Control(this, Role::DAT, 106)) status->setToolTip(QStringLiteral("Calculation Details"));
  DAT(8)->setToolTip(QStringLiteral("Enter A Value Above The Set Pressure"));
  TB()->setToolTip(QStringLiteral("Click A Tab To Display The Associated Data"));
  connect(TB(), &QTabWidget::currentChanged, this, Guarded([this] { Tab_Shown(); }));
  for (int i = 0; i <= 2; ++i) Check_Clicked(i);
  Solve_For_Changed(Solve_For_Index);
  Show_Sizing_Factor();
  Tab_Shown();
}

void CalcRlfSys::Check_Clicked(int index) {
  if (index == 0) {
    if (CK(0)->isChecked()) {
      Set_Input_Style(DAT(9), 1, 0);
      DAT(9)->setText(QString::fromStdString(Format_Value(0, Decimals_Of(9))));
    } else {
      Set_Input_Style(DAT(9), 0, 0);
    }
    return;
  }
  // Sonic velocity and the preference limit exclude each other.
  QCheckBox* other = CK(index == 1 ? 2 : 1);
  if (CK(index)->isChecked() && other->isChecked()) {
    const QSignalBlocker block(other);
    other->setChecked(false);
  }
  Set_Input_Style(DAT(22), CK(1)->isChecked() || CK(2)->isChecked() ? 1 : 0, 0);
}

void CalcRlfSys::Next_Review() { Fill_Next_Review(DAT(18), DAT(19)); }

void CalcRlfSys::Show_Sizing_Factor() {
  const int row = Relief_Row();
  const Relief_Record* r = Relief_At(row);
  QComboBox* area = UNIT_LST(102);
  const bool by_area = r && row > 0 && Relief_Area_Equation(r->equation);
  area->setHidden(!by_area);
  if (!r) {
    DAT(102)->clear();
    return;
  }
  double value = r->valve_factor;
  if (by_area) {
    if (area->currentIndex() < 0) {
      const QSignalBlocker block(area);
      Select_List_Text(area, r->ads_units.Value() + " sq");
    }
    value = double(r->orifice_area) * Get_Unit_Factor("AUS", r->ads_units.Value()) /
            Get_Unit_Factor("AUS", area->currentText().toStdString());
  }
  // An area in a large unit shows its first digits, and the calculation takes the valve's value,
  // not the digits shown.
  Set_Exact_Value(DAT(102), Result_Value_Text(value, Decimals_Of(102)),
                  Exact_Value_Text(static_cast<float>(value)));
}

void CalcRlfSys::Code_Picked(int dat) {
  if (dat == 6) Show_Sizing_Factor();
}

void CalcRlfSys::Unit_Picked(int index) {
  if (index == 102) Show_Sizing_Factor();
}

void CalcRlfSys::Solve_For_Changed(int index) {
  Set_Input_Style(DAT(11), index == 2 ? 1 : 0, 0);
}

void CalcRlfSys::Results_Cleared() {
  if (CK(1) && (CK(1)->isChecked() || CK(2)->isChecked())) DAT(22)->clear();
  Reset_Tmr(1);
}

void CalcRlfSys::Clear_All() {
  Calc_Screen::Clear_All();
  Show_Sizing_Factor();
  Check_Clicked(0);
}

void CalcRlfSys::Edit_Field_Decimals(int dat) {
  if (dat == 6) {
    DAT(6)->setText(DAT(18)->text());
    return;
  }
  if (Is_Text_Field(dat)) return;
  Calc_Screen::Edit_Field_Decimals(dat);
}

void CalcRlfSys::Decimals_Changed(int dat) {
  // Fields that show one quantity share one count.
  static const std::vector<std::vector<int>> groups = {{100, 103}, {101, 110, 113}, {104, 107, 114}};
  const std::int16_t d = Field_Decimals[static_cast<size_t>(dat)];
  for (const auto& g : groups)
    if (std::find(g.begin(), g.end(), dat) != g.end())
      for (int other : g) Field_Decimals[static_cast<size_t>(other)] = d;
  if (dat == 105) Field_Decimals[109] = d;
  if (dat == 102) Show_Sizing_Factor();
}

void CalcRlfSys::File_Read() {
  // A stack outlet pressure keeps the sign its file gave it: a negative one is refused when the
  // system is calculated, not made into another pressure. Of the two velocity limits one holds.
  for (int i = 0; i <= 2; ++i) Check_Clicked(i);
  Show_Sizing_Factor();
}

void CalcRlfSys::Run_Calculation(bool report) {
  Calc_Snapshot in = Snapshot(report);
  in.controls[{Role::DAT_LST, 6}].code = Relief_Row();
  Messenger_Dialogue dialogue;
  const Rlf_Sys_Run run = Run_Rlf_Sys(in, Screen_Gas_Record, dialogue);
  Atm_Pressure = run.Atm_Pressure;
  Compressibility = run.Compressibility;
  V_Allow = run.V_Allow;
  if (Show_Outcome(run, report))
    Ck_Error();
  else if (run.no_solution)
    Clear_Form();
}

// ---- flashing -----------------------------------------------------------------------------

void CalcRlfSys::Ck_Error() {
  if (!Pref_Option(5)) return;
  static const std::vector<int> red_of[5] = {{}, {100, 101}, {103, 104, 105}, {107, 109, 110}, {114, 115, 113}};
  bool any = false;
  for (int tab = 1; tab <= 4; ++tab) {
    marks_[tab] = false;
    for (int dat : red_of[tab]) marks_[tab] = marks_[tab] || Shown_Red(DAT(dat));
    any = any || marks_[tab];
  }
  if (!any || error_flash_->Running()) return;
  error_flash_->Start([this](bool shown) {
    for (int tab = 0; tab < 5; ++tab)
      if (marks_[tab])
        TB()->setTabText(tab, shown ? QString::fromLatin1(Rlf_Sys_Tabs[tab]) : QStringLiteral("***Error***"));
  });
}

void CalcRlfSys::Reset_Tmr(int index) {
  if (index == 0) {
    if (blink_) blink_->Stop();
    if (schematic_) schematic_->state = {.upstream = true, .valve = true, .valve_yellow = schematic_->state.valve_yellow, .stack = true};
    if (schematic_) schematic_->update();
  } else if (index == 1) {
    for (int tab = 0; tab < 5; ++tab) {
      marks_[tab] = false;
      if (TB()) TB()->setTabText(tab, QString::fromLatin1(Rlf_Sys_Tabs[tab]));
    }
  }
}

void CalcRlfSys::Tab_Shown() {
  // Only the page shown takes keys: the frames of the other pages are disabled.
  if (const QTabWidget* tb = TB())
    for (const Frame_Spec& f : Spec().frames)
      if (f.tab >= 0)
        Lock_With_Page(Find_Control(this, Role::FRM, f.index), f.tab != tb->currentIndex());
  Reset_Tmr(0);
  if (!Pref_Option(4) || !schematic_ || !TB()) return;
  auto blink = [this](Schematic_Item item) {
    blink_->Start([this, item](bool shown) { schematic_->Show_Item(item, shown); });
  };
  switch (TB()->currentIndex()) {
    case 1: blink(Schematic_Item::Upstream); break;
    case 2:
      if (schematic_->state.valve) blink(Schematic_Item::Valve);
      if (schematic_->state.valve_yellow) blink(Schematic_Item::Valve_Yellow);
      break;
    case 3: blink(Schematic_Item::Stack); break;
    default: break;
  }
}

QWidget* Create_CalcRlfSys() { return Create_Screen<CalcRlfSys>(); }

}  // namespace kx
