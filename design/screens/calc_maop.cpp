// MAOP: the segment described by the code's facility types, materials and class locations,
// its dates and pressures and the limiting conditions that apply, calculated by the rules of
// US DOT Part 192 or ASME B31.8 (design/engine/maop_calc.h). What is here: the declaration,
// the lists each choice offers with their exclusions, the rows the Unknown boxes switch, the
// design pressure borrowed from a design screen, and the report.
#include <QCheckBox>
#include <algorithm>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/apply_wait.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/number_entry.h"
#include "design/engine/maop_calc.h"
#include "design/screens/pipe_design_screens.h"
#include "report/engine/report.h"
#include "tables/engine/prop_tables.h"
#include "utilities/screens/select_data.h"

namespace kx {

namespace {

// Number of the reference table that the yield test pressure's "?" button opens through
// Pick_Reference_Field.
constexpr int SMYS_Table = 2;
// These numbers tie the spec to the window: MAOP_Spec places its controls by them, and Build_Own
// finds the segment grid again through Segment_Frame.
constexpr int Method_Frame = 0, Segment_Frame = 1, Limits_Frame = 2, Results_Frame = 3;

using Entries = std::vector<std::pair<const char*, int>>;

using Choices = std::vector<std::pair<std::string, int>>;

// The texts are data as well as captions. MAOP_Lines saves a list's chosen text, and the sample in
// MAOP_Spec names its entries by text, so a reworded entry no longer matches files saved before.
const Choices DOT_Facilities = {{"Distribution System - High Pressure", Facility_HP_Distribution},
                                {"Distribution System - Low Pressure", Facility_LP_Distribution},
                                {"Non-distribution Pipeline", Facility_Pipeline}};
// Facility_With_Services exists under B31.8 alone, so a facility chosen for one code may have no
// counterpart in the other. Changing the method therefore leaves no facility chosen.
const Choices B318_Facilities = {{"Distribution System - High Pressure", Facility_HP_Distribution},
                                 {"Distribution System - Low Pressure", Facility_LP_Distribution},
                                 {"Non-Distribution Main or Pipeline Without Services", Facility_Pipeline},
                                 {"Non-Distribution Main or Pipeline With Services", Facility_With_Services}};
// A class code has a meaning only together with the method: 2 is Class 3 here but Class 2 in the
// B31.8 list, where the two divisions of Class 1 take 0 and 1.
const Choices DOT_Classes = {{"Class 1", 0}, {"Class 2", 1}, {"Class 3", 2}, {"Class 4", 3}};
const Choices B318_Classes = {
    {"Class 1, Division 1", 0}, {"Class 1, Division 2", 1}, {"Class 2", 2}, {"Class 3", 3}, {"Class 4", 4}};

// The limiting conditions each code offers, in the order the list shows them: for the facility
// types named (none: every type) and, with a material, only while that material is chosen.
struct Condition {
  int method;
  // Unique within one method only. 101, 102 and 105 occur under both, and 101 is the uprating
  // under DOT but the service regulators under B31.8, so a code is looked up or compared together
  // with its method.
  int code;
  const char* text;
  std::vector<int> facilities;
  // A negative value stands for every material; Set_Other and Material_Click both test for it
  // before they compare.
  int material = -1;
};

// Built once, on the first call, and shared by Set_Other, which fills the list from nothing, and
// Material_Click, which adds and removes single entries. Example: a DOT pipeline offers 101 and
// 102 while no material is chosen, and with steel also 105, 106, 107, 108 and 111.
const std::vector<Condition>& Conditions() {
  constexpr int HP = Facility_HP_Distribution;
  static const std::vector<Condition> all = {
      {MAOP_Method_DOT, 301,
       "Service Lines Not Equipped With Series Regulators Or Overpressure Protection Per 192.197(c)", {HP}},
      {MAOP_Method_DOT, 303, "Limited By Parting Pressure Of Pipe Joint - Enter MAOP Value", {HP}},
      {MAOP_Method_DOT, 302, "Contains Unreinforced Bell And Spigot Joints", {HP}, Material_Cast_Iron},
      {MAOP_Method_DOT, 105, "Converted Under 192.14", {Facility_Pipeline}, Material_Steel},
      {MAOP_Method_DOT, 106, "Offshore Non-Platform Segment", {Facility_Pipeline}, Material_Steel},
      {MAOP_Method_DOT, 107, "Offshore Platform Or Pipe Riser Segment", {Facility_Pipeline}, Material_Steel},
      {MAOP_Method_DOT, 108, "Inland Navigable Waters Platform Or Pipe Riser Segment", {Facility_Pipeline},
       Material_Steel},
      {MAOP_Method_DOT, 111,
       "Pipeline Meeting The Requirements Of 192.620 - Alternative Maximum Allowable Operating Pressure",
       {Facility_Pipeline}, Material_Steel},
      {MAOP_Method_DOT, 101, "Uprated In Accordance With Subpart K - Enter MAOP Value", {}},
      {MAOP_Method_DOT, 102, "Operator Determined Maximum Safe Pressure - Enter MAOP Value", {}},
      {MAOP_Method_B318, 100,
       "Service Lines Not Equipped With Series Regulators Or Overpressure Protection Per 845.243",
       {Facility_With_Services, HP}},
      {MAOP_Method_B318, 101,
       "Service Regulators Not Meeting 845.241 And Not Equipped With Overpressure Protection Per 845.242",
       {Facility_With_Services, HP}},
      {MAOP_Method_B318, 104, "Limited By Parting Pressure Of Pipe Joint - Enter MAOP Value", {HP}},
      {MAOP_Method_B318, 103,
       "Contains Bell And Spigot Joints Not Equipped With Bell Joint Clamps Or Effective Leak Sealing Device", {HP},
       Material_Cast_Iron},
      {MAOP_Method_B318, 105, "Qualification Under 845.214", {}, Material_Steel},
      {MAOP_Method_B318, 102, "Operator Determined Maximum Safe Pressure - Enter MAOP Value", {}},
  };
  return all;
}

bool For_Facility(const Condition& c, int facility) {
  return c.facilities.empty() || std::find(c.facilities.begin(), c.facilities.end(), facility) != c.facilities.end();
}

// The order of these entries is the order of lines in a saved file, so inserting, removing or
// moving one changes how files already saved are read.
std::vector<File_Line> MAOP_Lines() {
  using namespace maop;
  using K = File_Line::Kind;
  std::vector<File_Line> lines = {{K::Day_Number, Role::DAT, Installation_Date}, {K::Day_Number, Role::DAT, Test_Date}};
  // Counts through the constants from Intended_Pressure to Appliance_Pressure. Their order in the
  // maop namespace is thus part of the file layout, and a constant added between them adds a line.
  for (int dat = Intended_Pressure; dat <= Appliance_Pressure; ++dat)
    lines.push_back({K::Value_Single, Role::DAT, dat});
  lines.push_back({K::Whole_Line, Role::DAT_LST, Diameter});
  for (int unit :
       {Diameter, Intended_Pressure, Test_Pressure, Design_Pressure, Yield_Test_Pressure, Appliance_Pressure, MAOP})
    lines.push_back({K::List_Text, Role::UNIT_LST, unit});
  // Each choice refills the lists after it, so the next line is matched against what it offers;
  // a list saved with nothing chosen (the facility a method does not ask for) reopens so.
  for (int list = Calc_Method; list <= Class_Location; ++list)
    lines.push_back(
        {.kind = K::List_Text, .role = Role::LST, .index = list, .first_when_missing = true, .empty_clears = true});
  // Comes after the four lists because method, facility and material decide which conditions are
  // offered; a code can be checked only once its entry is there.
  lines.push_back({K::Check_Codes, Role::CK_LST, Limiting_Conditions});
  for (int ck : {Installation_Date, Test_Date, Design_Pressure, Yield_Test_Pressure})
    lines.push_back({K::Check, Role::CK, ck});
  // The MAOP is kept in the file since some conditions turn it into an entered value (see
  // Set_MAOP_Style). The adjustment factor and the basis have no line of their own.
  lines.push_back({K::Value_Single, Role::DAT, MAOP});
  return lines;
}

// A field's text and unit, or "Unknown" while its Unknown box is checked.
std::string Value_Text(const Calc_Print_Data& s, int dat, int unknown_box = -1) {
  // The default of -1 means a field with no Unknown box, such as the test pressure; 0 or more is
  // the index of the box to ask.
  if (unknown_box >= 0 && s.Checked(unknown_box)) return "Unknown";
  return Field_With_Unit(s, dat, dat);
}

// The rows are rules, not finished text: the lambdas run on the Calc_Print_Data they are handed,
// so what appears follows the hidden, enabled and checked states recorded there.
Report_Spec MAOP_Report() {
  using namespace maop;
  Report_Spec r;
  r.kind = "Maximum Allowable Operating Pressure Calculation";
  Report_Row diameter;
  diameter.kind = Report_Kind::Custom;
  // A diameter that is no pipe (empty, 0) entered no rule: no "0 in" pipe is printed. Any other
  // text prints as the list shows it, a refused one too.
  diameter.shown = [](const Calc_Print_Data& s) {
    const std::string code = s.Text(Role::DAT_LST, Diameter);
    // Get_Pipe_Data needs somewhere to put its results, but only its answer is used here: whether
    // the text names a known pipe. Failing that, a number other than 0 is enough, so "12.75"
    // prints and "0" does not.
    float od = 0, wall = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
    return !s.Hidden(Role::DAT_LST, Diameter) &&
           (Get_Pipe_Data(code, od, wall, id, roughness, efficiency, smys) || Text_To_Value(code) != 0);
  };
  diameter.print = [](const Calc_Print_Data& s, std::int16_t& page) {
    std::string label;
    Print_Pipe_Size(s.Text(Role::DAT_LST, Diameter), "Outside Diameter", label, s.Text(Role::UNIT_LST, Diameter), 0,
                    0, Trim_Caption(s.Text(Role::LBL, Diameter)), page);
  };
  r.rows = {
      Report_Field("Calculation Method", {Role::LST, Calc_Method}),
      Report_Blank(),
      Report_Field("Facility Type", {Role::LST, Facility_Type}),
      Report_Field("Pipe Material", {Role::LST, Pipe_Material}),
      Report_Expanded([](const Calc_Print_Data& s) {
        std::vector<Report_Row> rows = {
            Report_Value("Design Pressure", Value_Text(s, Design_Pressure, Design_Pressure))};
        // A hidden row can still hold a value from an earlier choice, so the report asks whether
        // the row is shown and not whether the field is empty.
        if (!s.Hidden(Role::DAT, Yield_Test_Pressure))
          rows.push_back(Report_Value("Yield Test Pressure", Value_Text(s, Yield_Test_Pressure, Yield_Test_Pressure)));
        // The caption whole, colon included: one blank then the value.
        if (!s.Hidden(Role::DAT, Appliance_Pressure))
          rows.push_back(Report_Value(s.Text(Role::LBL, Appliance_Pressure), Value_Text(s, Appliance_Pressure)));
        return rows;
      }),
      diameter,
      Report_Expanded([](const Calc_Print_Data& s) {
        std::vector<Report_Row> rows = {
            Report_Value("Test Date", s.Checked(Test_Date) ? "Unknown" : s.Text(Role::DAT, Test_Date))};
        // "Test Pressure" also while the field is captioned as the highest operating pressure.
        if (!s.Hidden(Role::DAT, Test_Pressure)) rows.push_back(Report_Value("Test Pressure", Value_Text(s, Test_Pressure)));
        rows.push_back(Report_Value("Installation Date", s.Checked(Installation_Date)
                                                             ? "Unknown"
                                                             : s.Text(Role::DAT, Installation_Date)));
        rows.push_back(Report_Value("Maximum Intended Operating Pressure", Value_Text(s, Intended_Pressure)));
        rows.push_back(Report_Blank());
        // Material_Click greys the class location for plastic pipe but leaves its choice in place.
        // Testing Enabled keeps that unused class out of the report.
        if (s.Enabled(Role::LST, Class_Location)) {
          rows.push_back(Report_Value("Class Location", s.Text(Role::LST, Class_Location)));
          rows.push_back(Report_Blank());
        }
        rows.push_back(Report_Text("Additional Conditions:"));
        const Control_State& conditions = s.State(Role::CK_LST, Limiting_Conditions);
        bool any = false;
        // Bounded by both vectors, so entries and check marks of unequal length are never read
        // past the shorter one.
        for (size_t i = 0; i < conditions.lines.size() && i < conditions.checks.size(); ++i)
          if (conditions.checks[i]) {
            rows.push_back(Report_Text(conditions.lines[i], 0.1));
            any = true;
          }
        if (!any) rows.push_back(Report_Text("None Selected", 0.1));
        rows.push_back(Report_Blank());
        rows.push_back(Report_Text("Calculated Values:"));
        rows.push_back(Report_Text("Maximum Allowable Operating Pressure: " + Field_With_Unit(s, MAOP, MAOP), 0.1));
        rows.push_back(Report_Text("Adjustment Factor: " + s.Text(Role::DAT, Adjustment_Factor), 0.1));
        rows.push_back(Report_Text("Basis: " + s.Text(Role::DAT, Basis), 0.1));
        return rows;
      }),
  };
  r.reference_rows = {Report_Expanded([](const Calc_Print_Data& s) {
    // The reference follows the chosen method; with none chosen the empty vector adds no row.
    const int method = s.Code(Role::LST, Calc_Method);
    if (method == MAOP_Method_DOT)
      return std::vector<Report_Row>{Report_Text(
          "Calulated Values - US Department of Transportation, Pipeline Safety Regulations, Part 192, June 2011.", 0.1)};
    if (method == MAOP_Method_B318)
      return std::vector<Report_Row>{
          Report_Text("Calulated Values - American Society of Mechanical Engineers, ASME B31.8-2007.", 0.1)};
    return std::vector<Report_Row>{};
  })};
  return r;
}

// Declares the screen as data for Calc_Screen. What depends on more than one choice is not
// declared here but done by the click methods below: the materials, the conditions, and the yield
// and diameter rows.
Screen_Spec MAOP_Spec() {
  using namespace maop;
  Screen_Spec s = Catalogue_Spec("CalcMAOP");
  s.input_decimals_max = 7;
  s.result_decimals_max = 103;
  s.frames = {{Method_Frame, "Calculation Method..."},
              {Segment_Frame, "Segment Data..."},
              {Limits_Frame, "Limiting Conditions..."},
              {Results_Frame, "Calculated Values..."}};
  const std::string pick = "Select An Option From The List";
  // The facility and class lists have no entries here because the variants below supply them by
  // method, and Set_Material fills the material list. A default of -1 opens each list with nothing
  // chosen.
  s.lists = {{.index = Calc_Method,
              .entries = {{"US DOT 192.619 - 2011 - Maximum Allowable Operating Pressure: Steel Or Plastic Pipelines",
                           MAOP_Method_DOT},
                          {"ASME B31.8.845 - 2007 - Control And Limiting Of Gas Pressure", MAOP_Method_B318}},
              .default_entry = -1,
              .frame = Method_Frame,
              .tooltip = "Calculation Method - Select One From The List",
              .kept_by_clear = true},
             {.index = Facility_Type,
              .caption = "Facility Type:",
              .lbl = Facility_Label,
              .default_entry = -1,
              .frame = Segment_Frame,
              .tooltip = pick,
              .kept_by_clear = true},
             {.index = Pipe_Material,
              .caption = "Pipe Material:",
              .lbl = Material_Label,
              .default_entry = -1,
              .frame = Segment_Frame,
              .tooltip = pick,
              .kept_by_clear = true},
             {.index = Class_Location,
              .caption = "Class Location:",
              .lbl = Class_Label,
              .default_entry = -1,
              .frame = Limits_Frame,
              .tooltip = pick,
              .kept_by_clear = true}};
  // Each code offers its own facility types and class locations, none chosen; the appliance
  // pressure belongs to a low-pressure distribution system (and to a segment not yet described).
  auto code_lists = [](const Choices& facilities, const Choices& classes) {
    // The entry of -1 leaves the refilled list with no choice, so a facility or class of the other
    // code is not carried over under a number that means something else.
    return std::vector<Variant_Row>{{.dat = Facility_Type, .role = Role::LST, .entries = facilities, .entry = -1},
                                    {.dat = Class_Location, .role = Role::LST, .entries = classes, .entry = -1}};
  };
  s.variants = {
      {Calc_Method, {-1}, {{.dat = Facility_Type, .role = Role::LST}, {.dat = Class_Location, .role = Role::LST}}},
      {Calc_Method, {MAOP_Method_DOT}, code_lists(DOT_Facilities, DOT_Classes)},
      {Calc_Method, {MAOP_Method_B318}, code_lists(B318_Facilities, B318_Classes)},
      {Facility_Type, {-1, Facility_LP_Distribution}, {{.dat = Appliance_Pressure}}}};
  // The two dates differ only in index and caption. They are marked as dates and not as numbers,
  // so their text is not treated as a numeric entry.
  auto date = [](int dat, const char* caption) {
    return Field_Spec{.dat = dat, .caption = caption, .frame = Segment_Frame, .number = false,
                      .after_options = true, .date = true};
  };
  s.fields = {
      {.dat = Diameter,
       .caption = "Outside Diameter:",
       .lbl = Diameter,
       .unit_list = "DUS",
       .unit = "Inches",
       .frame = Segment_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_List,
       .after_options = true,
       .code_list = "PIPE"},
      date(Installation_Date, "Installation Date:"),
      date(Test_Date, "Test Date:"),
      {.dat = Intended_Pressure,
       .caption = "Maximum Intended Operating Pressure:",
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Segment_Frame,
       .after_options = true,
       .refusal = "Unacceptable Maximum Operating Pressure Value..."},
      {.dat = Test_Pressure,
       .caption = "Test Pressure:",
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Segment_Frame,
       .after_options = true},
      {.dat = Design_Pressure,
       .caption = "Design Pressure:",
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Segment_Frame,
       .after_options = true,
       .buttons = {{Find_Design_Pressure, "?", "Click To Display Calculation Screen"}}},
      {.dat = Yield_Test_Pressure,
       .caption = "Yield Test Pressure:",
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Segment_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .after_options = true,
       .buttons = {{Select_Yield, "?", "Click To Display A Selection List"}},
       .kept_by_clear = true},
      {.dat = Appliance_Pressure,
       .caption = "Maximum Safe Appliance Operating Pressure:",
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Segment_Frame,
       .after_options = true,
       .kept_by_clear = true},
      {.dat = MAOP,
       .caption = "Maximum Allowable Operating Pressure:",
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Results_Frame,
       .kept_by_clear = true},
      {.dat = Adjustment_Factor, .caption = "Adjustment Factor:", .frame = Results_Frame},
      {.dat = Basis, .caption = "Basis:", .frame = Results_Frame, .whole_text = true},
  };
  // Each box has the same index as the field it belongs to. Show_Row, Unknown_Click and Value_Text
  // rely on this to reach a whole row with one number.
  for (int ck : {Installation_Date, Test_Date, Design_Pressure, Yield_Test_Pressure})
    s.checks.push_back({.index = ck, .caption = "Unknown", .frame = Segment_Frame,
                        .tooltip = "Check If The Value Is Unknown", .kept_by_clear = true});
  s.check_lists = {{.index = Limiting_Conditions, .caption = "Other:", .lbl = Conditions_Label, .frame = Limits_Frame}};
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},  {3, Command::Print},
                {4, Command::Close},     {5, Command::Notes},  {6, Command::Cancel}, {7, Command::Clear},
                {17, Command::Help}};
  s.file_lines = MAOP_Lines();
  s.share_part = Share_Part::Full;
  // The design pressure and its unit are shared under the inlet pressure's name. They carry no
  // condition; only the three pipe entries are tied to the diameter row by the loop below.
  s.share = Share_Links("CalcMAOP", {Share_Value("Code", {Role::DAT_LST, Diameter}), Share_Empty("Thickness"),
                                     Share_Value("Diameter_Units", {Role::UNIT_LST, Diameter}),
                                     Share_Value("Inlet_Pressure", {Role::DAT, Design_Pressure}),
                                     Share_Value("Pressure_Units", {Role::UNIT_LST, Design_Pressure})});
  // The pipe is published only while its row is shown (B31.8 and a known yield hide it).
  for (Share_Link& l : s.share)
    if (l.field == "Code" || l.field == "Thickness" || l.field == "Diameter_Units")
      l.when = Share_While_Not_Hidden({Role::DAT_LST, Diameter});
  s.report = MAOP_Report();
  // The method stands first because its choice supplies the facility and class entries named after
  // it. "Non-distribution Pipeline" is the DOT wording and would match nothing in the B31.8 list.
  s.sample = {"Class 3 Steel Pipeline",
              {{{Role::LST, Calc_Method},
                "US DOT 192.619 - 2011 - Maximum Allowable Operating Pressure: Steel Or Plastic Pipelines"},
               {{Role::LST, Facility_Type}, "Non-distribution Pipeline"},
               {{Role::LST, Pipe_Material}, "Steel"},
               {{Role::LST, Class_Location}, "Class 3"},
               {{Role::DAT, Installation_Date}, Date_Text_Of_Day(Day_Number(1965, 6, 1))},
               {{Role::DAT, Test_Date}, Date_Text_Of_Day(Day_Number(1965, 7, 15))},
               {{Role::UNIT_LST, Diameter}, "Inches"},
               {{Role::DAT_LST, Diameter}, "12.75"},
               {{Role::UNIT_LST, Intended_Pressure}, "Psi"},
               {{Role::DAT, Intended_Pressure}, "400"},
               {{Role::UNIT_LST, Test_Pressure}, "Psi"},
               {{Role::DAT, Test_Pressure}, "1400"},
               {{Role::UNIT_LST, Design_Pressure}, "Psi"},
               {{Role::DAT, Design_Pressure}, "1440"},
               {{Role::UNIT_LST, MAOP}, "Psi"}}};
  s.help = {"The maximum allowable operating pressure of a pipeline segment: the test pressure reduced by the "
            "adjustment factor of the class location and the installation date, or the historic operating "
            "pressure, then limited by service lines without series regulators, bell and spigot joints, the "
            "connected appliances and the design pressure, with the sentence of the code on which it rests.",
            {"Calulated Values - US Department of Transportation, Pipeline Safety Regulations, Part 192, June 2011.",
             "Calulated Values - American Society of Mechanical Engineers, ASME B31.8-2007."}};
  return s;
}

}  // namespace

CalcMAOP::CalcMAOP() : Calc_Screen(MAOP_Spec()) {}

CalcMAOP::~CalcMAOP() {
  // A design screen still open for this one stops being waited for.
  if (waiting_) Apply_Wait() = 0;
}

// The result is compared with the two known methods before it is used to change the form, so a
// list with nothing chosen falls through without effect.
int CalcMAOP::Method() const {
  using namespace maop;
  return Get_List_Data(LST(Calc_Method));
}

// Adds to the declared controls what the spec does not express: the order of work after a choice,
// the place of the Unknown boxes and the two "?" buttons. The MAOP field is watched through
// textEdited, which Qt emits for typing but not for setText, so a result written there by the
// program does not clear itself.
void CalcMAOP::Build_Own() {
  using namespace maop;
  // A second pass would connect the handlers again, and each click would then run twice.
  if (built_) return;
  built_ = true;
  // Each list's choice rebuilds what depends on it before the results follow it.
  for (int i = Calc_Method; i <= Class_Location; ++i) {
    // Drops the connections from this signal to this screen that exist so far. Left in place, an
    // earlier handler could calculate before Run_List has rebuilt the lists and rows that depend
    // on the choice.
    disconnect(LST(i), &QComboBox::currentIndexChanged, this, nullptr);
    connect(LST(i), &QComboBox::currentIndexChanged, this, Guarded([this, i] {
      Run_List(i);
      CK_Calc();
    }));
  }
  // The Unknown boxes beside their fields.
  auto* grid = qobject_cast<QGridLayout*>(Find_Control(this, Role::FRM, Segment_Frame)->layout());
  for (int ck : {Installation_Date, Test_Date, Design_Pressure, Yield_Test_Pressure}) {
    QCheckBox* box = CK(ck);
    disconnect(box, &QCheckBox::toggled, this, nullptr);
    connect(box, &QCheckBox::toggled, this, Guarded([this, ck] {
      Unknown_Click(ck);
      CK_Calc();
    }));
    int row = 0, column = 0, rows = 0, columns = 0;
    // The label gives the row, since label and box share an index. The box is moved to column 3 of
    // that row, beside its field; if the label is not in this grid, the box stays where it was.
    const int at = grid->indexOf(LBL(ck));
    if (at < 0) continue;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    grid->removeWidget(box);
    grid->addWidget(box, row, 3);
  }
  connect(CMD(Find_Design_Pressure), &QPushButton::clicked, this, Guarded([this] {
            Calc_Design_P();
            Next_Field(CMD(Find_Design_Pressure));
          }));
  connect(CMD(Select_Yield), &QPushButton::clicked, this, Guarded([this] {
            QComboBox* units = UNIT_LST(Yield_Test_Pressure);
            // The results are worked out again only if the picker reports a choice; leaving it
            // without one changes nothing.
            if (Pick_Reference_Field(SMYS_Table, DAT(Yield_Test_Pressure), Decimals_Of(Yield_Test_Pressure),
                                     units->currentText().toStdString(), units))
              CK_Calc();
            Next_Field(CMD(Select_Yield));
          }));
  // An entered MAOP is an input: typing in it makes the results stale.
  connect(DAT(MAOP), &QLineEdit::textEdited, this, [this] { Clear_Form(); });
  // The first call always sets the look of the MAOP field, because its kxCalculated property does
  // not exist yet and the early return there cannot apply.
  Set_MAOP_Style();
}

void CalcMAOP::Set_Up() { Build_Own(); }

// Shared by the signal handlers and by Clear_All, which blocks the signals and calls this itself.
void CalcMAOP::Run_List(int list) {
  using namespace maop;
  switch (list) {
    case Calc_Method: Method_Click(); break;
    case Facility_Type: Facility_Click(); break;
    case Pipe_Material: Material_Click(); break;
    default: break;  // the class location: nothing beyond the choice
  }
}

void CalcMAOP::Show_Row(int dat, bool shown) {
  using namespace maop;
  // Gathers the parts of one row by their common index. The diameter has a code list where the
  // other rows have an edit field, and a row may lack the Unknown box or the button, hence the
  // null test below.
  const std::vector<QWidget*> row = {LBL(dat), dat == Diameter ? static_cast<QWidget*>(DAT_LST(Diameter)) : DAT(dat),
                                     UNIT_LST(dat), CK(dat), CMD(Row_Buttons + dat)};
  for (QWidget* w : row)
    if (w) w->setVisible(shown);
}

void CalcMAOP::Method_Click() {
  using namespace maop;
  const int method = Method();
  // With no method chosen there is nothing to offer, so lists and rows stay as they are.
  if (method != MAOP_Method_DOT && method != MAOP_Method_B318) return;
  // Must come first: it refills the facility list with nothing chosen, and Set_Material and
  // Set_Other both read the facility. As a result Cast Iron is dropped and the conditions are
  // emptied until a facility is chosen.
  Show_Variant(Calc_Method);
  Set_Material(true);
  Set_Other();  // the method's own conditions for the facility it leaves chosen
  if (method != MAOP_Method_DOT) {
    Show_Row(Diameter, false);
    // Under DOT an unknown test date renames this label to the highest actual operating pressure.
    // Unknown_Click changes the caption for DOT alone, so it has to be put back here.
    LBL(Test_Pressure)->setText(QStringLiteral("Test Pressure:"));
  }
  Set_MAOP_Style();
}

void CalcMAOP::Facility_Click() {
  using namespace maop;
  const int method = Method();
  if (method != MAOP_Method_DOT && method != MAOP_Method_B318) return;
  Show_Variant(Facility_Type);
  // Goes before Set_Other, which filters by material. If Cast Iron was chosen and the new facility
  // does not offer it, the material becomes none, and the conditions must be chosen for that
  // state. Set_Other starts from an empty list, so a change of facility drops all checks.
  Set_Material(false);
  Set_Other();
  Set_MAOP_Style();
}

// Brings the material list in line with the facility. With clear the list is rebuilt; without it
// only Cast Iron comes or goes. Example: Cast Iron is chosen and the facility changes to a
// pipeline; the entry is removed, findData gives -1 and no material is left chosen.
void CalcMAOP::Set_Material(bool clear) {
  using namespace maop;
  QComboBox* list = LST(Pipe_Material);
  // Clearing, adding and removing can all move the current index. Unblocked, each move would run
  // Material_Click and a calculation on a half-filled list.
  const QSignalBlocker block(list);
  // Read before the list is cleared, and kept as a code and not as an index, because positions can
  // change when the list is rebuilt.
  const int chosen = list->currentIndex() < 0 ? -1 : list->currentData().toInt();
  if (clear) list->clear();
  // The findData test lets this run any number of times without listing a material twice.
  for (const auto& [text, code] : Entries{{"Plastic", Material_Plastic}, {"Steel", Material_Steel}})
    if (list->findData(code) < 0) list->addItem(QString::fromLatin1(text), code);
  const int facility = Get_List_Data(LST(Facility_Type));
  if (facility == Facility_HP_Distribution || facility == Facility_LP_Distribution) {
    if (list->findData(Material_Cast_Iron) < 0) list->addItem(QStringLiteral("Cast Iron"), Material_Cast_Iron);
  } else if (const int at = list->findData(Material_Cast_Iron); at >= 0) {
    list->removeItem(at);
  }
  // The choice stays while it is offered; a removed Cast Iron leaves none.
  list->setCurrentIndex(chosen < 0 ? -1 : list->findData(chosen));
}

void CalcMAOP::Set_Other() {
  using namespace maop;
  const int method = Method();
  const int facility = Get_List_Data(LST(Facility_Type));
  const int material = Get_List_Data(LST(Pipe_Material));
  QListWidget* list = CK_LST(Limiting_Conditions);
  if (list == nullptr) return;
  // Keeps Check_List_Changed, and the calculation it starts, from running while the entries are
  // being replaced.
  const QSignalBlocker block(list);
  // No facility chosen (the method refilled the list): no facility's conditions apply.
  list->clear();
  if (facility < 0) return;
  for (const Condition& c : Conditions())
    if (c.method == method && For_Facility(c, facility) && (c.material < 0 || c.material == material))
      Add_Check_Entry(list, c.text, c.code);
}

// A file read with no facility chosen (a new screen's) offers no facility's conditions, whatever
// the screen offered before it: none is left to be written back.
void CalcMAOP::File_Read() {
  if (Get_List_Data(LST(maop::Facility_Type)) < 0) Set_Other();
}

// Follows a new material without rebuilding the condition list, unlike Set_Other. Only conditions
// bound to a material are touched. Example: under B31.8 a change from steel to plastic removes
// 105, while a check on 102 stays.
void CalcMAOP::Material_Click() {
  using namespace maop;
  const int method = Method();
  if (method != MAOP_Method_DOT && method != MAOP_Method_B318) return;
  // The entries still offered keep their checks; one of every facility type stays while no
  // material is chosen.
  const int facility = Get_List_Data(LST(Facility_Type));
  // With no facility chosen the list is empty and has to stay so.
  if (facility >= 0) {
    QListWidget* list = CK_LST(Limiting_Conditions);
    const int material = Get_List_Data(LST(Pipe_Material));
    const QSignalBlocker block(list);
    for (const Condition& c : Conditions()) {
      if (c.method != method || c.material < 0 || !For_Facility(c, facility)) continue;
      if (c.facilities.empty() && material < 0) continue;
      // Also true with no material chosen (-1), so a condition bound to a facility and a material
      // then goes away. The search before adding prevents a second copy.
      if (c.material != material)
        Remove_Check_Entry(list, c.code);
      else if (Find_Check_Entry(list, c.code) < 0)
        Add_Check_Entry(list, c.text, c.code);
    }
  }
  const int material = Get_List_Data(LST(Pipe_Material));
  auto class_enabled = [this](bool on) {
    LBL(Class_Label)->setEnabled(on);
    LST(Class_Location)->setEnabled(on);
  };
  auto no_yield = [this] {
    // Hidden before its box is unchecked. Unknown_Click ignores a hidden yield box, so this
    // unchecking does not change the diameter row.
    Show_Row(Yield_Test_Pressure, false);
    CK(Yield_Test_Pressure)->setChecked(false);
  };
  if (method == MAOP_Method_DOT) {
    // The yellow is removed first because Unknown_Click sets the style for steel only. Going from
    // steel to plastic would otherwise leave the field yellow; for steel with the design pressure
    // unknown, the next line puts it back.
    DAT(Design_Pressure)->setStyleSheet(QString());
    Unknown_Click(Design_Pressure);
    if (material == Material_Plastic) {
      class_enabled(false);
      no_yield();
    } else if (material == Material_Steel) {
      class_enabled(true);
    } else if (material == Material_Cast_Iron) {
      no_yield();
    }
  } else {
    if (material == Material_Plastic || material == Material_Steel) {
      class_enabled(material == Material_Steel);
      // The button comes back only while the design pressure is to be entered; a checked Unknown
      // box keeps it disabled.
      if (!CK(Design_Pressure)->isChecked()) CMD(Find_Design_Pressure)->setEnabled(true);
    } else if (material == Material_Cast_Iron) {
      // Calc_Design_P has a design screen for plastic and for steel only, so there is nothing to
      // open for Cast Iron.
      CMD(Find_Design_Pressure)->setEnabled(false);
    }
  }
  // Entries were removed with signals blocked, so Check_List_Changed did not run and the MAOP
  // field has to be brought up to date here.
  Set_MAOP_Style();
}

// Applies the present state of one Unknown box to its row; it can be called without a click, as
// Material_Click does. For steel the rows open in a chain: an unknown design pressure shows the
// yield test pressure, and if that is unknown too, the diameter appears.
void CalcMAOP::Unknown_Click(int ck) {
  using namespace maop;
  const bool unknown = CK(ck)->isChecked();
  switch (ck) {
    case Installation_Date: DAT(Installation_Date)->setEnabled(!unknown); break;
    case Test_Date:
      // The same field serves two meanings under DOT: with no known test date its value is the
      // highest actual operating pressure and no longer a test pressure.
      if (Method() == MAOP_Method_DOT)
        LBL(Test_Pressure)
            ->setText(unknown ? QStringLiteral("Highest Actual Operating Pressure:")
                              : QStringLiteral("Test Pressure:"));
      if (Method() == MAOP_Method_DOT || Method() == MAOP_Method_B318) DAT(Test_Date)->setEnabled(!unknown);
      break;
    case Design_Pressure: {
      const int material = Get_List_Data(LST(Pipe_Material));
      if (material == Material_Plastic || material == Material_Cast_Iron) {
        DAT(Design_Pressure)->setEnabled(!unknown);
        UNIT_LST(Design_Pressure)->setEnabled(!unknown);
      } else if (material == Material_Steel) {
        // Unchecked while the row may still be showing, because the yield branch below acts only
        // on a box that is not hidden. This way the diameter row can close along with the yield
        // row.
        CK(Yield_Test_Pressure)->setChecked(false);
        Show_Row(Yield_Test_Pressure, unknown);
        // Yellow: the calculation shows the design pressure it derives there.
        DAT(Design_Pressure)->setStyleSheet(unknown ? QStringLiteral("background-color: #ffff00;") : QString());
      }
      CMD(Find_Design_Pressure)->setEnabled(!unknown);
      break;
    }
    case Yield_Test_Pressure:
      // isHidden asks whether the box itself was hidden. isVisible would also be false while the
      // window is not yet on screen, and a file or default applied that early would be ignored.
      if (!CK(Yield_Test_Pressure)->isHidden() && CK(Yield_Test_Pressure)->isEnabled()) {
        Show_Row(Diameter, unknown);
        DAT(Yield_Test_Pressure)->setEnabled(!unknown);
        UNIT_LST(Yield_Test_Pressure)->setEnabled(!unknown);
      }
      break;
    default:
      break;
  }
}

// Decides whether the MAOP is an input or a result: it is an input as soon as one checked
// condition asks for an entered value under the current method.
void CalcMAOP::Set_MAOP_Style() {
  using namespace maop;
  const int method = Method();
  bool entered = false;
  const std::vector<std::int32_t> codes = Check_List_Codes(CK_LST(Limiting_Conditions));
  for (std::int32_t code : codes) entered = entered || Enter_MAOP_Condition(method, code);
  // Styles the field only when its role changes; the property test lets the first call through
  // even though nothing has changed yet.
  if (entered == maop_input_ && DAT(MAOP)->property("kxCalculated").isValid()) return;
  maop_input_ = entered;
  Set_Input_Style(DAT(MAOP), entered ? 0 : 1);
}

void CalcMAOP::Check_List_Changed(int /*index*/, int row) {
  using namespace maop;
  if (in_check_) return;  // the exclusions below uncheck entries of their own
  // Unchecking an entry below reports back to this same method. While the flag is set those inner
  // calls return at once, so one click leads to one calculation, at the end.
  in_check_ = true;
  QListWidget* list = CK_LST(Limiting_Conditions);
  const int code = list->item(row)->data(Qt::UserRole).toInt();
  const bool checked = Entry_Checked(list, row);
  // Leaves out the clicked row, so a group can be passed whole, with the clicked code in it. Codes
  // not offered at present are skipped.
  auto uncheck = [list, row](std::initializer_list<int> codes) {
    for (int c : codes)
      if (const int at = Find_Check_Entry(list, c); at >= 0 && at != row) Set_Entry_Checked(list, at, false);
  };
  const int method = Method();
  if (method == MAOP_Method_DOT && checked) {
    // The three conditions that ask for an entered MAOP exclude each other, as there is one field
    // for it. Checking 303 drops 101 but leaves 106 alone, which belongs to the group on the next
    // line.
    if (code == 101 || code == 102 || code == 303) uncheck({101, 102, 303});
    if (code >= 105 && code <= 111) uncheck({105, 106, 107, 108, 111});
  } else if (method == MAOP_Method_B318) {
    if (checked && (code == 100 || code == 101)) uncheck({100, 101});
    if (checked && (code == 102 || code == 104)) uncheck({102, 104});
    // Together with the next line this makes 105 and the pair 102 and 104 exclude each other.
    // Example: 102 is checked and 105 is then checked, so 102 goes; checking 104 afterwards
    // removes 105. 100 and 101 are not affected.
    if (checked && code == 105) uncheck({102, 104});
    if (code == 102 || code == 104) uncheck({105});
  }
  in_check_ = false;
  Set_MAOP_Style();
  CK_Calc();
}

void CalcMAOP::Clear_All() {
  using namespace maop;
  Calc_Screen::Clear_All();
  // Goes through the lists in order, because the method fills the facility list and the facility
  // settles the materials. The result is the first entry of each: DOT, high-pressure distribution,
  // Plastic and Class 1.
  for (int i = Calc_Method; i <= Class_Location; ++i) {
    QComboBox* list = LST(i);
    if (list->count() == 0) continue;
    {
      // Setting index 0 on a list already at 0 emits no signal. Blocking it and calling Run_List
      // directly makes the dependent parts follow exactly once in either case.
      const QSignalBlocker block(list);
      list->setCurrentIndex(0);
    }
    Run_List(i);
  }
  Is_Calculated = false;
  Clear_Form();
}

// Borrows a design pressure: opens the plastic or steel design screen, waits until it applies a
// value or the wait is ended, then takes over number and unit. The value, its unit and the wait
// flag are shared with other screens, which is why only one such wait may run.
void CalcMAOP::Calc_Design_P() {
  using namespace maop;
  if (Apply_Wait_Running()) return;  // one borrowed screen at a time
  const int material = Get_List_Data(LST(Pipe_Material));
  if (material != Material_Plastic && material != Material_Steel) return;
  // Waiting from here: opening the design screen already lets window events run.
  Apply_Value() = 0;
  Apply_Wait() = 1;
  waiting_ = true;
  Design_Screen* design = material == Material_Plastic ? static_cast<Design_Screen*>(Default_PDesign())
                                                       : static_cast<Design_Screen*>(Default_SDesign());
  // The flag may already be back at 0 if a window was closed while the design screen opened; the
  // screen is then not put into apply mode.
  if (Apply_Wait() != 0) design->Enter_Apply_Mode();
  Wait_For_Apply(design, Apply_Wait());
  waiting_ = false;
  Apply_Wait() = 0;
  if (closing_) {
    closing_ = false;
    // Closes from the event loop, after this method and the button handler that called it have
    // returned. The QPointer turns null if the window is destroyed in the meantime.
    QTimer::singleShot(0, Frame_Of(this), [window = QPointer<QWidget>(Frame_Of(this))] {
      if (window) window->close();
    });
    return;
  }
  // 0 was set before the wait and means that nothing was applied, so the field keeps what it had.
  if (Apply_Value() == 0) return;
  // Shown as a typed value is, in the desktop's notation: a "." on a comma desktop would be read
  // as another number or refused.
  DAT(Design_Pressure)->setText(QString::fromStdString(General_Number_Text(static_cast<double>(Apply_Value()))));
  // The unit travels with the number; without it the value would be read in whatever unit the list
  // happened to show.
  Select_List_Text(UNIT_LST(Design_Pressure), Apply_Unit());
  Clear_Form();
}

void CalcMAOP::closeEvent(QCloseEvent* event) {
  if (waiting_) {
    // Closed while it waits for a design pressure: the wait ends with nothing taken, and the
    // window closes once the wait has returned, never under its own running command.
    closing_ = true;
    Apply_Value() = 0;
    Apply_Wait() = 0;
    // Qt closes the window unless the event is ignored, and Calc_Design_P would then still be
    // running on it.
    event->ignore();
    return;
  }
  Calc_Screen::closeEvent(event);
}

void CalcMAOP::Run_Calculation(bool report) {
  using namespace maop;
  Messenger_Dialogue dialogue;
  MAOP_View view;
  // The yield test pressure counts only if its row is shown and its Unknown box is not checked,
  // since Unknown_Click disables the field of a checked box.
  view.yield_shown = !DAT(Yield_Test_Pressure)->isHidden() && DAT(Yield_Test_Pressure)->isEnabled();
  view.appliance_shown = !DAT(Appliance_Pressure)->isHidden();
  // The engine works on a snapshot and these two flags, not on the controls. Its messages go
  // through the dialogue, and Show_Outcome brings the result back to the form.
  const MAOP_Run run = Run_MAOP(Snapshot(report), view, dialogue);
  Show_Outcome(run, report);
}

QWidget* Create_CalcMAOP() { return Create_Screen<CalcMAOP>(); }

}  // namespace kx
