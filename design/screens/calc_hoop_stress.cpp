/*
 * Runs the Barlow hoop stress screen, most of it described as data: Hoop_Spec sets out the fields,
 * units, file lines, share links, sample and report, and the constructor hands them to
 * Stress_Screen. The methods add what depends on the state of the controls, such as the diameter's
 * caption, the picker buttons and the table wall. Two unknowns are tracked side by side,
 * Solve_For_Index among diameter, wall, pressure and hoop stress, and Solve_For_Index_2 between
 * SMYS and its percent. A calculation goes from a snapshot through Run_Hoop_Stress to
 * Show_Outcome. In apply mode, closing the screen passes the hoop stress and one longitudinal
 * stress on through the Applied_Value pair.
 */
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/base/combo_lists.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_layout.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "design/engine/stress_calc.h"
#include "design/screens/stress_screens.h"
#include "report/engine/report.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

// Indexed by the method code, so the order must match the entries of the Method list in Hoop_Spec,
// and the arrays basis and bases in its report.
const char* const Diameter_Captions[] = {"Inside Diameter:", "Outside Diameter:", "Nominal Diameter:",
                                         "Average Diameter:"};

// The order of the pushes is the order of the lines in a saved file, so a line moved or inserted
// here changes the format. The longitudinal and radial stresses are not among them. The apply
// option has to stay last, because Hoop_Older removes the last line to get version 5.
std::vector<File_Line> Hoop_Lines() {
  using namespace hoop;
  std::vector<File_Line> lines;
  for (int i : {Wall, Pressure, Hoop_Stress, SMYS, Percent_SMYS})
    lines.push_back({File_Line::Kind::Value_Double, Role::DAT, i});
  lines.push_back({File_Line::Kind::Whole_Line, Role::DAT_LST, Pipe});
  for (int i : {Pipe, Pressure, Hoop_Stress, SMYS}) lines.push_back({File_Line::Kind::List_Text, Role::UNIT_LST, i});
  lines.push_back({.kind = File_Line::Kind::List_Code, .role = Role::LST, .index = Method, .no_code = -1});
  lines.push_back({.kind = File_Line::Kind::Solve_For});
  lines.push_back({.kind = File_Line::Kind::Solve_For_2});
  // Which value Total Pipe Stress is handed: the restrained (0) or the unrestrained (1).
  lines.push_back(
      {.kind = File_Line::Kind::Option_Index, .role = Role::OPT, .index = Apply_Restrained, .option_count = 2});
  return lines;
}

// The Barlow unknowns of the older versions, by the code stored: KX40_HOP and KX20_HOOP.
constexpr int KX40_Barlow[] = {hoop::Hoop_Stress, hoop::Pressure, hoop::Wall, hoop::Pipe};
// Codes 2 and 3 trade places between the two tables: a stored 2 is the wall in KX40_HOP but the
// diameter in KX20_HOOP.
constexpr int KX20_Barlow[] = {hoop::Hoop_Stress, hoop::Pressure, hoop::Pipe, hoop::Wall};

// The versions before the calculation method were of the outside diameter.
void Outside_Diameter_Method(const Calc_Snapshot&, Calc_Snapshot& fill) {
  using namespace hoop;
  // The wording is that of entry 1 in the method list of Hoop_Spec; reword both together.
  fill.Set_Text(Role::LST, Method, "Based On Outside Diameter Value (Traditional Industry)");
}

// Version 5: today's lines without the apply option. Version 4: five decimals counts (the
// last of none), the values, units and pipe in their own order, the SMYS as its text, the
// Barlow unknowns numbered apart, and only the title and notes. Version 2: no decimals, the
// diameter as a number, no strength or notes, and the hoop stress solved for.
std::vector<Calc_File_Layout> Hoop_Older() {
  using namespace hoop;
  using K = File_Line::Kind;
  std::vector<File_Line> kx50_lines = Hoop_Lines();
  // Drops the apply option, which Hoop_Lines pushes last.
  kx50_lines.pop_back();
  Calc_File_Layout kx50{"KX50_HOP", 5, 102, kx50_lines};
  Calc_File_Layout kx40{"KX40_HOP", -1, 99, {}, false};
  kx40.decimals_bounds = false;
  // The counts stand ahead of the values in the file, and the value lines below refer back to them
  // by the field's own index.
  for (int entry : {3, 2, 1, 5, -1}) kx40.lines.push_back({.kind = K::Decimals_Count, .decimals = entry});
  for (int dat : {Hoop_Stress, Pressure, Wall, Percent_SMYS})
    kx40.lines.push_back({.kind = K::Value_Single, .role = Role::DAT, .index = dat, .decimals = dat});
  for (int list : {Hoop_Stress, Pressure, Pipe}) kx40.lines.push_back(Saved_Text_Line(Role::UNIT_LST, list));
  kx40.lines.push_back(Saved_Text_Line(Role::DAT_LST, Pipe));
  kx40.lines.push_back(Saved_Text_Line(Role::UNIT_LST, SMYS));
  kx40.lines.push_back({K::Text, Role::DAT, SMYS});
  // Turns the stored code into today's field: 0 is the hoop stress, 3 the diameter. A code outside
  // 0 to 3 gives -1 instead of reading past the table.
  kx40.lines.push_back(
      {.kind = K::Solve_For, .number_of = [](int n) { return n >= 0 && n <= 3 ? KX40_Barlow[n] : -1; }});
  kx40.lines.push_back({.kind = K::Solve_For_2});
  kx40.title_only = true;
  kx40.fill_in = Outside_Diameter_Method;
  Calc_File_Layout kx20{"KX20_HOOP", -1, 99, {}, false};
  kx20.decimals_bounds = false;
  // This version has no decimals lines to refer to, so each value names its entry outright, and
  // the diameter goes into the pipe list's text although it was stored as a number.
  kx20.lines = {{.kind = K::Value_Single, .role = Role::DAT, .index = Hoop_Stress, .decimals = 3},
                {.kind = K::Value_Single, .role = Role::DAT, .index = Pressure, .decimals = 2},
                {.kind = K::Value_Single, .role = Role::DAT_LST, .index = Pipe, .decimals = 0},
                {.kind = K::Value_Single, .role = Role::DAT, .index = Wall, .decimals = 1},
                Saved_Text_Line(Role::UNIT_LST, Hoop_Stress),
                Saved_Text_Line(Role::UNIT_LST, Pressure),
                Saved_Text_Line(Role::UNIT_LST, Pipe),
                {.kind = K::Solve_For, .number_of = [](int n) { return n >= 0 && n <= 3 ? KX20_Barlow[n] : -1; }}};
  kx20.solve_for_first = 5;
  kx20.no_notes = true;
  kx20.fill_in = Outside_Diameter_Method;
  return {kx50, kx40, kx20};
}

Screen_Spec Hoop_Spec() {
  using namespace hoop;
  Screen_Spec s = Catalogue_Spec("CalcHoopStress");
  s.input_decimals_max = 5;
  s.result_decimals_max = 102;
  s.frames = {{Method_Frame, "Calculation Method..."},
              {Pipe_Frame, "Pipe Data..."},
              {Strength_Frame, "Pipe Strength..."},
              {Results_Frame, "Calculated Values..."}};
  // The codes 0 to 3 are used as array indexes for the caption and in the report, so a new entry
  // needs a new element in each of those arrays.
  s.lists = {{.index = Method,
              .entries = {{"Based On Inside Diameter Value (Theoretically Correct)", 0},
                          {"Based On Outside Diameter Value (Traditional Industry)", 1},
                          {"Based On Nominal Diameter Value (Occasional Industry)", 2},
                          {"Based On Average Diameter Value (API 1102)", 3}},
              .default_entry = 1,
              .frame = Method_Frame,
              .tooltip = "Calculation Method - Select One From The List"}};
  // A field with units_of has no unit list of its own: the wall follows the diameter's unit, and
  // the three result stresses follow the hoop stress's. Before_Close relies on this when it
  // converts two stresses with one factor.
  s.fields = {
      {.dat = Pipe,
       .caption = "Outside Diameter:",
       .calc = Pipe,
       .unit_list = "DUS",
       .unit = "Inches",
       .frame = Pipe_Frame,
       .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker,
       .code_list = "PIPE",
       .buttons = {{Select_Pipe, "?", "Click To Display Pipe Selection Screen"},
                   {Pipe_Info, "i", "Click To Display Pipe Data"}}},
      {.dat = Wall, .caption = "Wall Thickness:", .calc = Wall, .units_of = Pipe, .frame = Pipe_Frame},
      {.dat = Pressure,
       .caption = "Pressure:",
       .calc = Pressure,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Pipe_Frame,
       .refusal = "Unacceptable Gauge Pressure Value..."},
      {.dat = Hoop_Stress,
       .caption = "Hoop Stress:",
       .calc = Hoop_Stress,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Pipe_Frame,
       .kind = Value_Kind::Not_Negative},
      {.dat = SMYS,
       .caption = "Specified Minimum Yield Strength:",
       .calc = SMYS,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Strength_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = {{Select_SMYS, "?", "Click To Display A Selection List"}},
       .kind = Value_Kind::Strength,
       .refusal = "Unacceptable SMYS Value..."},
      {.dat = Percent_SMYS, .caption = "Percent SMYS:", .calc = Percent_SMYS, .frame = Strength_Frame},
      {.dat = Long_Restrained,
       .caption = "Longitudinal Pressure Stress - Restrained Pipe:",
       .lbl = Long_Restrained,
       .units_of = Hoop_Stress,
       .frame = Results_Frame},
      {.dat = Long_Unrestrained,
       .caption = "Longitudinal Pressure Stress - Unrestrained Pipe:",
       .lbl = Long_Unrestrained,
       .units_of = Hoop_Stress,
       .frame = Results_Frame},
      {.dat = Radial, .caption = "Radial Stress:", .lbl = Radial, .units_of = Hoop_Stress, .frame = Results_Frame},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Notes, "", "Click To View & Edit Calculation Notes"},
                {6, Command::Cancel},    {7, Command::Clear},  {17, Command::Help}};
  // The two groups are independent, one unknown from each at a time. Solve_For_Changed tells them
  // apart by the index alone, so no field may be in both.
  s.solve_for = {Pipe, Wall, Pressure, Hoop_Stress};
  s.default_solve_for = Hoop_Stress;
  s.solve_for_2 = {SMYS, Percent_SMYS};
  s.default_solve_for_2 = Percent_SMYS;
  s.file_lines = Hoop_Lines();
  s.older_layouts = Hoop_Older();
  s.share_part = Share_Part::Full;
  s.share = Share_Links(
      "CalcHoopStress",
      {Share_Value("Code", {Role::DAT_LST, Pipe}), Share_Value("Thickness", {Role::DAT, Wall}),
       Share_Value("Diameter_Units", {Role::UNIT_LST, Pipe}), Share_Value("Inlet_Pressure", {Role::DAT, Pressure}),
       Share_Value("Pressure_Units", {Role::UNIT_LST, Pressure}), Share_Value("Hoop_Stress", {Role::DAT, Hoop_Stress}),
       Share_Value("Pressure_Units", {Role::UNIT_LST, Hoop_Stress}), Share_Value("SMYS", {Role::DAT, SMYS}),
       Share_Value("SMYS_Units", {Role::UNIT_LST, SMYS}), Share_Value("Percent_SMYS", {Role::DAT, Percent_SMYS})});
  // Worked through, S = P D / (2 t) = 900 * 20 / (2 * 0.25) = 36000 psi, and 36000 / 52000 is 69.2
  // percent. The longitudinal stresses are then 0.3 * 36000 = 10800 restrained and 0.5 * 36000 =
  // 18000 unrestrained.
  s.sample = {"Hoop Stress In A 20 Inch Line",
              {{{Role::LST, Method}, "Based On Outside Diameter Value (Traditional Industry)"},
               {{Role::UNIT_LST, Pipe}, "Inches"},
               {{Role::DAT_LST, Pipe}, "20"},
               {{Role::DAT, Wall}, "0.25"},
               {{Role::UNIT_LST, Pressure}, "Psi"},
               {{Role::DAT, Pressure}, "900"},  // 69 % of SMYS, within the 72 % of a class 1 location
               {{Role::UNIT_LST, Hoop_Stress}, "Psi"},
               {{Role::UNIT_LST, SMYS}, "Psi"},
               {{Role::DAT, SMYS}, "52000"}},
              Hoop_Stress};
  s.help = {"The hoop stress in a pipe wall from the internal pressure by the Barlow relation P = 2 S t / D, "
            "any one of diameter, wall thickness, pressure and hoop stress solved from the other three on an "
            "inside, outside, nominal or average diameter, with the percent of SMYS it reaches (or the SMYS a "
            "percent needs) and the longitudinal pressure stresses of restrained (0.3 S) and unrestrained "
            "(0.5 S) pipe.",
            {"Calculation Method - American Petroleum Institute, Steel Pipelines Crossing Railroads and Highways, "
             "API Recommended Practice 1102, Sixth Ed, 1993."}};
  s.report.solved_sentences = {{Pipe, "Outside Diameter"},
                               {Wall, "Wall Thickness"},
                               {Pressure, "Pressure"},
                               {Hoop_Stress, "Hoop Stress"},
                               {SMYS, "Specified Minimum Yeild Strength", true},
                               {Percent_SMYS, "Percent SMYS", true}};
  Report_Spec& r = s.report;
  r.kind = "Hoop Stress Calculation";
  // The methods 0 to 3 take the diameter as inside, outside, nominal or average.
  auto method = [](const Calc_Print_Data& c) { return c.Code(Role::LST, Method); };
  // Set as the shown condition of the two rows that index an array by the method code, since a
  // code outside 0 to 3 would read outside basis and bases.
  auto diameter_based = [method](const Calc_Print_Data& c) { return method(c) >= 0 && method(c) <= 3; };
  Report_Row pipe_size;  // the size block, the diameter by the method's basis beside it
  pipe_size.kind = Report_Kind::Custom;
  pipe_size.shown = diameter_based;
  pipe_size.print = [method](const Calc_Print_Data& c, std::int16_t& page) {
    // Translates the method code to the one Print_Pipe_Size takes, where inside and outside are
    // the other way round: method 0 (inside) passes 1, method 1 (outside) passes 0, and 2 and 3
    // stay as they are.
    static const int basis[] = {1, 0, 2, 3};
    std::string label;
    Print_Pipe_Size(c.Text(Role::DAT_LST, Pipe), "Pipe Size/Type", label,
                    c.Unit(Pipe), basis[method(c)], 0,
                    Trim_Caption(c.Text(Role::CALC, Pipe)), page);
  };
  // The unit index is separate from the value's so that the wall can be printed with the
  // diameter's unit.
  auto field = [](std::string label, int dat, int unit) {
    return Report_Field(std::move(label), {Role::DAT, dat}, Control_Ref{Role::UNIT_LST, unit});
  };
  r.rows = {Report_Field("Calculation Method", {Role::LST, Method}),
            Report_Blank(),
            pipe_size,
            field("Pipe Wall Thickness", Wall, Pipe),
            field("Pressure", Pressure, Pressure),
            field("Hoop Stress", Hoop_Stress, Hoop_Stress),
            Report_Blank(),
            field("Specified Minimum Yield Strength", SMYS, SMYS),
            Report_Field("Percent SMYS", {Role::DAT, Percent_SMYS}),
            Report_Blank()};
  // Caption and unit both come from the screen's labels, so the report repeats the wording shown
  // there.
  for (int i : {Long_Restrained, Long_Unrestrained, Radial})
    r.rows.push_back(Caption_Report_Row(i, {Role::LBL, i}, {Role::UNITS, i}));
  Report_Row basis;  // which diameter the method took
  basis.kind = Report_Kind::Rows;
  basis.when = Report_When::Results;
  basis.shown = diameter_based;
  basis.expand = [method](const Calc_Print_Data& c) {
    static const char* const bases[] = {"inside", "outside", "nominal", "average"};
    return std::vector<Report_Row>{Report_Text(
        std::string("These calculations are based on the ") + bases[method(c)] + " diameter value.", 0.1)};
  };
  r.notes = {Report_With_Results(Report_Blank()), Report_With_Results(Report_Text("Comments:")),
             Report_With_Results(Report_Text("These calculations are only valid for circular pipe.", 0.1)), basis};
  // the method's source
  Report_Row reference = Report_Expanded([method](const Calc_Print_Data& c) {
    return std::vector<Report_Row>{Report_Text(
        std::string("Calculation Method - ") +
            (method(c) == 3 ? "Derived. See Calculation Reference For Documentation."
                            : "American Petroleum Institute, Steel Pipelines Crossing Railroads and "
                              "Highways, API Recommended Practice 1102, Sixth Ed, 1993."),
        0.1)};
  });
  r.reference_rows = {reference};
  r.prompt = Prompt_Unknown_Error;
  return s;
}

}  // namespace

CalcHoopStress::CalcHoopStress() : Stress_Screen(Hoop_Spec()) {}

// Called from both Set_Up and Enter_Apply_Mode, whichever comes first. A non-null opt_0_ marks the
// work as done; without that test a second call would add another pair of options and connect the
// signals again.
void CalcHoopStress::Build_Own() {
  using namespace hoop;
  if (opt_0_) return;
  // The two apply options, shown only while the screen works for Total Pipe Stress.
  auto* row = new QHBoxLayout;
  opt_0_ = new QRadioButton(QStringLiteral("Apply This Value (Restrained)"));
  opt_1_ = new QRadioButton(QStringLiteral("Apply This Value (Unrestrained)"));
  opt_0_->setObjectName(QStringLiteral("OPT_0"));
  opt_1_->setObjectName(QStringLiteral("OPT_1"));
  // Restrained is the choice unless the user or a file changes it, so Before_Close has an option
  // to go by.
  opt_0_->setChecked(true);
  for (QRadioButton* b : {opt_0_, opt_1_}) {
    b->hide();
    row->addWidget(b);
  }
  // The buttons are made without a parent; joining the body's layout gives them to its widget,
  // which then deletes them. Sharing that parent is also what makes the two radio buttons exclude
  // each other.
  Body_Layout()->addLayout(row);  // at the foot of the body, just above the commands
  Take_Method_List([this] { Method_Caption(); });
  // textEdited fires for typing only, not when the program sets the text. A diameter typed by hand
  // puts the wall back to input style 0, except when the wall is the quantity solved for, whose
  // style is left alone.
  connect(DAT_LST(Pipe)->lineEdit(), &QLineEdit::textEdited, this, [this] {
    if (Solve_For_Index != Wall) Set_Input_Style(DAT(Wall), 0);
  });
}

// Build_Own goes first so that the screen's own controls exist before the rest is connected and
// refreshed.
void CalcHoopStress::Set_Up() {
  using namespace hoop;
  Build_Own();
  Connect_Pipe_Buttons();
  Connect_Reference_Picker(Select_SMYS, SMYS, 2);
  Method_Caption();
  // One call for each group, since each reaches only its own branch. With the default unknowns,
  // hoop stress and percent SMYS, all three picker buttons end up enabled.
  Solve_For_Changed(Solve_For_Index);
  Solve_For_Changed(Solve_For_Index_2);
}

// Build_Own is repeated here because the options are used just below and would be null if this ran
// ahead of Set_Up.
void CalcHoopStress::Enter_Apply_Mode() {
  Build_Own();
  Stress_Screen::Enter_Apply_Mode();
  opt_0_->show();
  opt_1_->show();
}

// The diameter's caption follows the basis; the results stay.
void CalcHoopStress::Method_Caption() {
  using namespace hoop;
  // A code outside 0 to 3 leaves the caption as it was, and keeps the index within
  // Diameter_Captions.
  const int method = Get_List_Data(LST(Method));
  if (method >= 0 && method <= 3) CALC(Pipe)->setText(QString::fromLatin1(Diameter_Captions[method]));
}

void CalcHoopStress::Code_Picked(int) { Set_Table_Wall(); }

// Of the units only the diameter's touches the wall, which is expressed in it; a new pressure or
// stress unit needs nothing here.
void CalcHoopStress::Unit_Picked(int index) {
  using namespace hoop;
  if (index == Pipe) Set_Table_Wall();
}


// Serves both groups of unknowns. The range test needs Pipe, Wall, Pressure and Hoop_Stress to
// stay consecutive in the enum, with SMYS and Percent_SMYS outside them.
void CalcHoopStress::Solve_For_Changed(int index) {
  using namespace hoop;
  // The call can come before the buttons exist; Set_Up calls again for both groups once they do.
  if (!CMD(Select_Pipe)) return;
  if (index >= Pipe && index <= Hoop_Stress) {
    // With the diameter as the unknown there is no pipe to pick, so all three buttons go off. Any
    // other unknown turns them all on, and the next line then takes the SMYS picker back if the
    // SMYS is itself solved for, which is why it must follow the loop.
    for (int b : {Select_Pipe, Pipe_Info, Select_SMYS}) CMD(b)->setEnabled(index != Pipe);
    if (index != Pipe) CMD(Select_SMYS)->setEnabled(Solve_For_Index_2 != SMYS);
    Set_Table_Wall();
  } else if (index == SMYS || index == Percent_SMYS) {
    // Has to agree with the branch above whichever group changed last: the SMYS picker is on only
    // when the percent is solved for and the diameter is not. Wall with percent enables it; wall
    // with SMYS, or diameter with either, disables it.
    CMD(Select_SMYS)->setEnabled(index == Percent_SMYS && Solve_For_Index != Pipe);
  }
}

// New decimals on a quantity solved for show at the next recalculation; on any other field,
// the results among them, they leave the results out of date until the next Calculate.
void CalcHoopStress::Decimals_Changed(int dat) {
  if (dat != Solve_For_Index && dat != Solve_For_Index_2) Clear_Form();
}

// The engine works on a snapshot and not on the controls; Show_Outcome alone puts the outcome on
// the screen.
void CalcHoopStress::Run_Calculation(bool report) { Show_Outcome(Run_Hoop_Stress(Snapshot(report)), report); }

// Passes the results to the screen that opened this one in apply mode; outside that mode it does
// nothing.
void CalcHoopStress::Before_Close(Command command) {
  using namespace hoop;
  if (!In_Apply_Mode()) return;
  // An Applied_Value of -1 means nothing has been handed over yet, so a value already set is kept.
  // Commands other than Close hand over nothing.
  if (command == Command::Close && Applied_Value() == -1) {
    // One factor serves both values, as the longitudinal stresses are shown in the hoop stress's
    // unit. With the sample's figures and a factor of 1, a restrained pipe hands over 36000 and
    // 10800, an unrestrained one 36000 and 18000.
    const float f = Get_Unit_Factor("PUS", UNIT_LST(Hoop_Stress)->currentText().toStdString());
    Applied_Value() = static_cast<float>(Text_To_Value(DAT(Hoop_Stress)->text().toStdString()) * f);
    const int result = opt_0_->isChecked() ? Long_Restrained : Long_Unrestrained;
    Applied_Value_2() = static_cast<float>(Text_To_Value(DAT(result)->text().toStdString()) * f);
  }
  // Cleared for every command that gets this far in apply mode, whether or not values were handed
  // over.
  Hoop_Apply_Flag() = 0;
}

// Brings the diameter's caption and the table wall into line with the method and pipe just read.
void CalcHoopStress::File_Read() {
  Method_Caption();
  Set_Table_Wall();
}

QWidget* Create_CalcHoopStress() { return Create_Screen<CalcHoopStress>(); }

}  // namespace kx
