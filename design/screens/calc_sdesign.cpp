#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "design/engine/pipe_design.h"
#include "design/engine/steel_design_calc.h"
#include "design/screens/pipe_design_screens.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"
#include "utilities/screens/select_data.h"

namespace kx {

namespace {

std::vector<File_Line> SDesign_Lines() {
  using namespace sdesign;
  std::vector<File_Line> lines;
  for (int i : {Wall, SMYS, Pressure}) lines.push_back({File_Line::Kind::Value_Double, Role::DAT, i});
  lines.push_back({File_Line::Kind::Whole_Line, Role::DAT_LST, Pipe});
  for (int i : {Pipe, SMYS, Pressure}) lines.push_back({File_Line::Kind::List_Text, Role::UNIT_LST, i});
  lines.push_back({.kind = File_Line::Kind::List_Code, .role = Role::LST, .index = Design_Code, .no_code = -1});
  for (int i = Class_Location; i <= Operating_Temperature; ++i)
    lines.push_back({File_Line::Kind::List_Text, Role::LST, i});
  lines.push_back({.kind = File_Line::Kind::Solve_For});
  return lines;
}

// Both older versions were of ASME B31.8, chosen before the lines: choosing a code rebuilds
// the factor lists.
void B318_Code(Calc_Snapshot& set) {
  using namespace sdesign;
  for (const auto& [text, code] : Steel_Design_Codes())
    if (code == Steel_Code_B318) set.Set_Text(Role::LST, Design_Code, text);
}

// A list text of an older version: its entry, else the list's first (a pipe typed in).
File_Line Older_Text(Role role, int index) {
  return {.kind = File_Line::Kind::Text, .role = role, .index = index, .first_when_missing = true};
}

// Version 4: two decimals counts (the diameter's and wall's, the SMYS's and pressure's) and
// two unused, the wall and pressure, the units and the pipe, the four factor lists, the SMYS
// as its text, the unknown, the title and the notes; its factors show two decimals. Version 3:
// the four values (shown with slots 0 and 1), eight list texts of which the fifth is the
// design code (applied first, the class location, specification and temperature after it),
// the unknown; no units, decimals or notes.
std::vector<Calc_File_Layout> SDesign_Older() {
  using namespace sdesign;
  using K = File_Line::Kind;
  auto unknown = [](int n) { return n >= Pipe && n <= Pressure ? n : -1; };
  Calc_File_Layout kx40{"KX40_SPD", -1, 99, {}, false};
  kx40.decimals_bounds = false;
  kx40.lines = {{.kind = K::Decimals_Count, .decimals = 0, .decimals_also = {1}},
                {.kind = K::Decimals_Count, .decimals = 2, .decimals_also = {3}},
                {.kind = K::Skip},
                {.kind = K::Skip},
                {K::Value_Single, Role::DAT, Wall},
                {K::Value_Single, Role::DAT, Pressure},
                Older_Text(Role::UNIT_LST, Pipe),
                Older_Text(Role::DAT_LST, Pipe),
                Older_Text(Role::UNIT_LST, SMYS),
                Older_Text(Role::UNIT_LST, Pressure)};
  for (int i = Class_Location; i <= Operating_Temperature; ++i) kx40.lines.push_back(Older_Text(Role::LST, i));
  kx40.lines.push_back({K::Text, Role::DAT, SMYS});  // the SMYS as it was written
  kx40.lines.push_back({.kind = K::Solve_For, .number_of = unknown});
  kx40.decimals_set = {{Design_Factor, 2}, {Joint_Factor, 2}, {Temperature_Factor, 2}};
  kx40.title_only = true;
  kx40.preset = B318_Code;
  Calc_File_Layout kx30{"KX30_SDESIGN", -1, 99, {}, false};
  kx30.decimals_bounds = false;
  kx30.lines = {{.kind = K::Value_Single, .role = Role::DAT_LST, .index = Pipe, .decimals = 0},
                {.kind = K::Value_Single, .role = Role::DAT, .index = Wall, .decimals = 0},
                {.kind = K::Value_Single, .role = Role::DAT, .index = SMYS, .decimals = 1},
                {.kind = K::Value_Single, .role = Role::DAT, .index = Pressure, .decimals = 1}};
  for (int text = 0; text < 8; ++text) {
    const int list = text == 0   ? Class_Location
                     : text == 2 ? Joint
                     : text == 3 ? Operating_Temperature
                     : text == 4 ? Design_Code
                                 : -1;
    if (list < 0) {
      kx30.lines.push_back({.kind = K::Fixed_Text});
      continue;
    }
    File_Line l = Older_Text(Role::LST, list);
    l.late = list != Design_Code;  // after the code that rebuilds their lists
    kx30.lines.push_back(l);
  }
  File_Line solve{.kind = K::Solve_For, .number_of = unknown};
  solve.last = true;
  kx30.lines.push_back(solve);
  kx30.no_notes = true;
  kx30.keeps_other_notes = true;
  kx30.preset = B318_Code;
  return {kx40, kx30};
}

// The report: the code, the pipe, its strength and design pressure, the design factors of the
// class location chosen, and the code's reference.
Report_Spec SDesign_Report() {
  using namespace sdesign;
  Report_Spec r;
  r.kind = "Steel Pipe Design Formula Calculation";
  auto field = [](std::string label, int dat, int units) {
    return Report_Field(std::move(label), {Role::DAT, dat}, Control_Ref{Role::UNIT_LST, units});
  };
  // each factor's entry with its value, under the class location
  Report_Row factors = Report_Expanded([](const Calc_Print_Data& c) {
    auto text = [&c](int lst) { return c.Text(Role::LST, lst); };
    auto value = [&c](int dat) { return c.Dat(dat); };
    return std::vector<Report_Row>{
        Report_Text("Design Factors For " + text(Class_Location) + " Locations...", 0),
        Report_Value("  Location Exceptions", text(Exceptions) + " = " + value(Design_Factor)),
        Report_Value("  Longitudinal Joint", text(Joint) + " = " + value(Joint_Factor)),
        Report_Value("  Operating Temperature", text(Operating_Temperature) + " = " + value(Temperature_Factor)),
        Report_Value("  Overall Design Factor", value(Overall_Factor))};
  });
  r.rows = {Report_Field("Calculation Method", {Role::LST, Design_Code}),
            Report_Blank(),
            Pipe_Size_Report_Row({Role::CALC, Pipe}),
            field("Wall Thickness", Wall, Pipe),
            field("Specified Minimum Yield Strength", SMYS, SMYS),
            field("Design Pressure", Pressure, Pressure),
            Report_Blank(),
            factors};
  // of the design code chosen
  Report_Row reference = Report_Expanded([](const Calc_Print_Data& c) {
    const int code = c.Code(Role::LST, Design_Code);
    std::vector<Report_Row> rows;
    if (code == Steel_Code_DOT)
      rows.push_back(Report_Text(
          "Calulated Values - US Department of Transportation, Pipeline Safety Regulations, Part 192, June 2011.", 0.1));
    if (code == Steel_Code_B318)
      rows.push_back(Report_Text("Calulated Values - American Society of Mechanical Engineers, ASME B31.8-2007.", 0.1));
    return rows;
  });
  r.reference_rows = {reference};
  return r;
}

Screen_Spec SDesign_Spec() {
  using namespace sdesign;
  Screen_Spec s = Catalogue_Spec("CalcSDesign");
  s.input_decimals_max = 3;
  s.result_decimals_max = 104;
  s.frames = {
      {Method_Frame, "Calculation Method..."}, {Factors_Frame, "Design Factors..."}, {Pipe_Frame, "Pipe Data..."}};
  std::vector<std::pair<std::string, int>> codes;
  for (const auto& [text, code] : Steel_Design_Codes()) codes.emplace_back(text, code);
  const std::string pick = "Select An Option From The List";
  s.lists = {{.index = Design_Code,
              .entries = codes,
              .default_entry = -1,
              .frame = Method_Frame,
              .tooltip = "Calculation Method - Select One From The List"},
             {.index = Class_Location,
              .caption = "Class Location:",
              .lbl = Class_Label,
              .default_entry = -1,
              .frame = Factors_Frame,
              .tooltip = pick},
             {.index = Exceptions,
              .caption = "Location Exceptions:",
              .lbl = Exceptions_Label,
              .default_entry = -1,
              .frame = Factors_Frame,
              .tooltip = pick},
             {.index = Joint,
              .caption = "Longitudinal Joint:",
              .lbl = Joint_Label,
              .default_entry = -1,
              .frame = Factors_Frame,
              .tooltip = pick},
             {.index = Operating_Temperature,
              .caption = "Operating Temperature:",
              .lbl = Temperature_Label,
              .default_entry = -1,
              .frame = Factors_Frame,
              .tooltip = pick}};
  s.headings = {{Value_Heading, "Value...", Factors_Frame, Design_Factor}};
  s.fields = {
      {.dat = Design_Factor, .caption = "Design Factor:", .lbl = Design_Factor, .frame = Factors_Frame},
      {.dat = Joint_Factor, .caption = "Longitudinal Joint Factor:", .lbl = Joint_Factor, .frame = Factors_Frame},
      {.dat = Temperature_Factor,
       .caption = "Temperature Derating Factor:",
       .lbl = Temperature_Factor,
       .frame = Factors_Frame},
      {.dat = Overall_Factor, .caption = "Overall Design Factor:", .lbl = Overall_Label, .frame = Factors_Frame},
      {.dat = Pipe,
       .caption = "Outside Diameter:",
       .calc = Pipe,
       .unit_list = "DUS",
       .unit = "Inches",
       .frame = Pipe_Frame,
       .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker,
       .decimals = 1,
       .code_list = "PIPE",
       .buttons = {{Select_Pipe, "?", "Click To Display Pipe Selection Screen"},
                   {Pipe_Info, "i", "Click To Display Pipe Data"}},
       .refusal = "Unacceptable Diameter Value..."},
      {.dat = Wall, .caption = "Wall Thickness:", .calc = Wall, .units_of = Pipe, .frame = Pipe_Frame},
      {.dat = SMYS,
       .caption = "SMYS:",
       .calc = SMYS,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Pipe_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = {{Select_SMYS, "?", "Click To Display A Selection List"}},
       .kind = Value_Kind::Strength},
      {.dat = Pressure,
       .caption = "Pressure:",
       .calc = Pressure,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Pipe_Frame},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},  {3, Command::Print},
                {4, Command::Close},     {5, Command::Notes, "", "Click To View & Edit Calculation Notes"},  {6, Command::Cancel}, {7, Command::Clear},
                {9, Command::Help}};
  s.solve_for = {Pipe, Wall, SMYS, Pressure};
  s.default_solve_for = Pressure;
  s.file_lines = SDesign_Lines();
  s.older_layouts = SDesign_Older();
  s.share_part = Share_Part::Full;
  s.share = Share_Links(
      "CalcSDesign",
      {Share_Value("Code", {Role::DAT_LST, Pipe}), Share_Value("Thickness", {Role::DAT, Wall}),
       Share_Value("Diameter_Units", {Role::UNIT_LST, Pipe}), Share_Value("SMYS", {Role::DAT, SMYS}),
       Share_Value("SMYS_Units", {Role::UNIT_LST, SMYS}), Share_Value("Inlet_Pressure", {Role::DAT, Pressure}),
       Share_Value("Pressure_Units", {Role::UNIT_LST, Pressure})});
  s.sample = {"Class 3 Steel Main",
              {{{Role::LST, Design_Code}, "US DOT 192.105 - 2011"},
               {{Role::LST, Class_Location}, "Class 3"},
               {{Role::LST, Exceptions}, "None"},
               {{Role::LST, Joint}, "API 5L - Seamless"},
               {{Role::LST, Operating_Temperature}, "250 F (121 C) or less"},
               {{Role::UNIT_LST, Pipe}, "Inches"},
               {{Role::DAT_LST, Pipe}, "12.75"},
               {{Role::DAT, Wall}, "0.25"},
               {{Role::UNIT_LST, SMYS}, "Psi"},
               {{Role::DAT, SMYS}, "35000"},
               {{Role::UNIT_LST, Pressure}, "Psi"}},
              Pressure};
  s.help = {"The steel pipe design formula P = 2 S t / D x F x E x T: any one of outside diameter, wall "
            "thickness, SMYS and design pressure solved from the other three, with the design factor F of "
            "the class location and its exception or facility, the longitudinal joint factor E of the pipe "
            "specification and the temperature derating factor T of US DOT Part 192 or ASME B31.8.",
            {"Calculated Values - US Department of Transportation, Pipeline Safety Regulations, Part 192, June 2011.",
             "Calculated Values - American Society of Mechanical Engineers, ASME B31.8-2007."}};
  s.report = SDesign_Report();
  s.report.solved_sentences = {{Pipe, "Outside Diameter"},
                               {Wall, "Wall Thickness"},
                               {SMYS, "Specified Minimum Yield Strength"},
                               {Pressure, "Design Pressure"}};
  return s;
}

void Fill_Coded(QComboBox* list, const std::vector<Coded_Entry>& entries, int pick) {
  {
    const QSignalBlocker block(list);
    list->clear();
    for (const auto& [text, code] : entries) list->addItem(QString::fromLatin1(text), code);
    list->setCurrentIndex(-1);
  }
  Select_By_Item_Data(list, pick);
}

}  // namespace

// ---- apply mode, shared with the plastic screen ---------------------------------------------

float& Apply_Value() {
  static float v = 0;
  return v;
}
std::string& Apply_Unit() {
  static std::string u;
  return u;
}
int& Apply_Wait() {
  static int w = 0;
  return w;
}

Design_Screen::~Design_Screen() {
  // However the window ends, a caller still waiting stops waiting with nothing handed back.
  if (In_Apply_Mode()) Apply_Wait() = 0;
}

void Design_Screen::Enter_Apply_Mode() {
  Stress_Screen::Enter_Apply_Mode();
  Solve_For_Click(pressure_);
}

void Design_Screen::Before_Close(Command command) {
  if (!In_Apply_Mode()) return;
  if (command == Command::Close) {
    // The pressure as shown, in its own unit: the caller converts it.
    Apply_Value() = static_cast<float>(Text_To_Value(DAT(pressure_)->text().toStdString()));
    Apply_Unit() = UNIT_LST(pressure_)->currentText().toStdString();
  }
  Apply_Wait() = 0;
}

// ---- the steel screen --------------------------------------------------------------------

CalcSDesign::CalcSDesign() : Design_Screen(SDesign_Spec(), sdesign::Pressure) {}

void CalcSDesign::Build_Own() {
  using namespace sdesign;
  if (built_) return;
  built_ = true;
  for (int i = Class_Location; i <= Design_Code; ++i) {
    QComboBox* list = LST(i);
    disconnect(list, &QComboBox::currentIndexChanged, this, nullptr);
    if (i == Design_Code) {
      connect(list, &QComboBox::currentIndexChanged, this, Guarded([this] {
        Make_Lists();
        Is_Calculated = false;
        Clear_Form();
      }));
    } else {
      connect(list, &QComboBox::currentIndexChanged, this, Guarded([this, i] {
        Show_Factor(i);
        CK_Calc();
      }));
    }
  }
  // A typed outside diameter is no table pipe: the wall is the user's again.
  connect(DAT_LST(Pipe)->lineEdit(), &QLineEdit::textEdited, this, [this] {
    if (Solve_For_Index != Wall) Set_Input_Style(DAT(Wall), 0);
  });
}

void CalcSDesign::Set_Up() {
  using namespace sdesign;
  Build_Own();
  Connect_Pipe_Buttons();
  Connect_Reference_Picker(Select_SMYS, SMYS, 2);
  Connect_Shift_Picker(SMYS, 2);
  for (int i = Class_Location; i <= Operating_Temperature; ++i) Show_Factor(i);
  Solve_For_Changed(Solve_For_Index);
}

void CalcSDesign::Make_Lists() {
  using namespace sdesign;
  const int code = Get_List_Data(LST(Design_Code));
  if (code != Steel_Code_DOT && code != Steel_Code_B318) return;
  const Steel_Lists& lists = code == Steel_Code_DOT ? DOT_Steel_Lists() : B318_Steel_Lists();
  Fill_Coded(LST(Class_Location), lists.classes, lists.default_class);
  Fill_Coded(LST(Exceptions), lists.exceptions, lists.default_exception);
  {
    const QSignalBlocker block(LST(Joint));
    Fill_Option_List(LST(Joint), code == Steel_Code_DOT ? "PIPE SPEC DOT" : "PIPE SPEC B318", true);
    LST(Joint)->setCurrentIndex(-1);
  }
  Select_By_Item_Data(LST(Joint), 1);
  Fill_Coded(LST(Operating_Temperature), lists.temperatures, lists.default_temperature);
  for (int i = Class_Location; i <= Operating_Temperature; ++i) Show_Factor(i);
}

void CalcSDesign::Show_Factor(int list) {
  using namespace sdesign;
  const Steel_Factors f = Steel_Factors_Of(Snapshot(false));
  if (list <= Exceptions) {
    const int code = Get_List_Data(LST(Design_Code));
    if (code != Steel_Code_DOT && code != Steel_Code_B318) return;
    DAT(Design_Factor)->setText(QString::fromStdString(Result_Value_Text(f.F, Decimals_Of(Design_Factor))));
  } else if (list == Joint) {
    DAT(Joint_Factor)->setText(QString::fromStdString(Result_Value_Text(f.E, Decimals_Of(Joint_Factor))));
  } else if (list == Operating_Temperature) {
    DAT(Temperature_Factor)->setText(QString::fromStdString(Result_Value_Text(f.T, Decimals_Of(Temperature_Factor))));
  }
}

void CalcSDesign::Results_Cleared() {
  using namespace sdesign;
  // Clear empties every result; the factors still belong to the lists' choices.
  if (!built_) return;
  for (auto [list, factor] :
       {std::pair{Class_Location, Design_Factor}, {Joint, Joint_Factor}, {Operating_Temperature, Temperature_Factor}})
    if (DAT(factor)->text().isEmpty()) Show_Factor(list);
}

// Clear: the first entry of each factor list, then the first design code (ASME B31.8), which
// rebuilds the lists with their defaults when the code changes.
void CalcSDesign::Inputs_Cleared() {
  using namespace sdesign;
  for (int i = Class_Location; i <= Operating_Temperature; ++i)
    if (LST(i)->count() > 0) LST(i)->setCurrentIndex(0);
  LST(Design_Code)->setCurrentIndex(0);
  for (int i = Class_Location; i <= Operating_Temperature; ++i) Show_Factor(i);
}

void CalcSDesign::Decimals_Changed(int dat) {
  using namespace sdesign;
  if (dat == Design_Factor) Show_Factor(Class_Location);
  if (dat == Joint_Factor) Show_Factor(Joint);
  if (dat == Temperature_Factor) Show_Factor(Operating_Temperature);
}

void CalcSDesign::Code_Picked(int) { Set_Table_Wall(); }

void CalcSDesign::Unit_Picked(int index) {
  using namespace sdesign;
  if (index == Pipe) Set_Table_Wall();
}


void CalcSDesign::Solve_For_Changed(int index) {
  using namespace sdesign;
  if (!CMD(Select_Pipe)) return;
  for (int b : {Select_Pipe, Pipe_Info}) CMD(b)->setEnabled(index != Pipe);
  CMD(Select_SMYS)->setEnabled(index != SMYS);
  Set_Table_Wall();
}

void CalcSDesign::Run_Calculation(bool report) { Show_Outcome(Run_Steel_Design(Snapshot(report)), report); }

void CalcSDesign::File_Read() {
  using namespace sdesign;
  // No design code stored (-1), or one no entry has: the first entry, ASME B31.8.
  if (Get_List_Data(LST(Design_Code)) < 0) LST(Design_Code)->setCurrentIndex(0);
  for (int i = Class_Location; i <= Operating_Temperature; ++i) Show_Factor(i);
  Set_Table_Wall();
}

CalcSDesign* Default_SDesign() {
  static QPointer<CalcSDesign> kept;
  if (!kept) kept = static_cast<CalcSDesign*>(Create_Screen<CalcSDesign>());
  Show_Child(kept);
  return kept;
}

QWidget* Create_CalcSDesign() { return Create_Screen<CalcSDesign>(); }

}  // namespace kx
