/*
 * Builds the screen that works out the bending stress of a pipe span and connects it to the
 * engine's Run_Bending. Nearly everything the screen shows, saves, shares and prints is laid down
 * as data in one Screen_Spec, which the constructor hands to the base class Stress_Screen; the
 * class itself adds only the behaviour that data cannot express. A calculation takes a snapshot of
 * the controls, passes it to the engine and lets the base show the outcome. Control numbers from
 * the namespace bend tie the parts together, so a field's number has to agree in the spec, the
 * file lines, the report and the handlers. The screen can also be opened to supply a stress to
 * another screen, in which case closing it hands the value over.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "app/base/combo_lists.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_layout.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "design/engine/stress_calc.h"
#include "design/screens/stress_screens.h"
#include "pipe/screens/select_pipe.h"
#include "report/engine/report.h"

namespace kx {

namespace {

// The numbers are the support codes the engine reads for ends A and B, so they must stay with
// their texts. The texts matter too: files and the sample name a support by its full wording, as
// in "Pinned - No Movement With Rotation".
const std::vector<std::pair<std::string, int>> End_Styles = {{"Fixed - Anchored With No Movement", 0},
                                                             {"Free - No Restraint", 1},
                                                             {"Pinned - No Movement With Rotation", 2}};

// The lines of today's file, in the order they are pushed: numbers, pipe, supports, units, then
// the two unknowns. Moving or inserting a line changes what a saved file means. The reactions,
// moments and other results numbered from 100 up have no line, as they follow from the inputs.
std::vector<File_Line> Bend_Lines() {
  using namespace bend;
  std::vector<File_Line> lines;
  for (int i :
       {Wall, Span, Uniform_Load, Point_Load, Load_Location, Modulus, SMYS, Bending_Stress, Percent_SMYS, Density})
    lines.push_back({File_Line::Kind::Value_Double, Role::DAT, i});
  // The pipe is taken as a pick once the diameter unit is in: a table pipe shows the wall the
  // calculation takes from the table, whatever wall the file holds.
  lines.push_back(
      {.kind = File_Line::Kind::Whole_Line, .role = Role::DAT_LST, .index = Pipe, .pick = true, .last = true});
  lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::LST, .index = End_A, .first_when_missing = true});
  lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::LST, .index = End_B, .first_when_missing = true});
  // Only fields with a unit list of their own have a line here. The wall goes by the diameter's
  // unit, the location by the span's, the point load by the uniform load's and the bending stress
  // by that of SMYS.
  for (int i : {Pipe, Span, Uniform_Load, Modulus, SMYS, Density, Deflection})
    lines.push_back({File_Line::Kind::List_Text, Role::UNIT_LST, i});
  lines.push_back({.kind = File_Line::Kind::Solve_For});
  lines.push_back({.kind = File_Line::Kind::Solve_For_2});
  return lines;
}

// Version 4 knew steel only: no density line.
void Steel_Density(const Calc_Snapshot&, Calc_Snapshot& fill) {
  using namespace bend;
  // The number and its unit are filled in together, since 490 is a steel density only in
  // pounds-force per cubic foot.
  fill.Set_Text(Role::DAT, Density, "490");
  fill.Set_Text(Role::UNIT_LST, Density, "LBF/CF");
}

// Version 4: fifteen decimals counts, seven values each shown with the count of its place,
// the pipe, the units and end styles, the two stress values as texts, and the span's label and
// the stress's numbered apart from today's.
Calc_File_Layout Bend_KX40() {
  using namespace bend;
  using K = File_Line::Kind;
  Calc_File_Layout l{"KX40_BND", -1, 99, {}, false};
  l.decimals_bounds = false;
  // All fifteen counts get a line, although the values below use only counts 0 to 6; the rest hold
  // the place of the lines that follow.
  for (int entry = 0; entry <= 14; ++entry) l.lines.push_back({.kind = K::Decimals_Count, .decimals = entry});
  // The position in this array is both the order in the file and the number of the decimals count:
  // Wall is shown with count 0, Span with count 1 and Bending_Stress with count 6. Here the
  // percent comes before the bending stress, so the array cannot be sorted by control number. The
  // loop's limit of 7 must match its length.
  const int values[] = {Wall, Span, Uniform_Load, Point_Load, Load_Location, Percent_SMYS, Bending_Stress};
  for (int k = 0; k < 7; ++k)
    l.lines.push_back({.kind = K::Value_Single, .role = Role::DAT, .index = values[k], .decimals = k});
  // The pipe is taken as a pick once the diameter unit is in: a table pipe shows its wall.
  File_Line pipe = Saved_Text_Line(Role::DAT_LST, Pipe);
  pipe.pick = true;
  pipe.last = true;
  l.lines.push_back(pipe);
  // The order is that of the file and differs from today's: the supports stand between the load
  // unit and the strength units, and SMYS comes before the modulus.
  for (auto [role, index] : {std::pair{Role::UNIT_LST, Pipe},
                             {Role::UNIT_LST, Span},
                             {Role::UNIT_LST, Uniform_Load},
                             {Role::LST, End_A},
                             {Role::LST, End_B},
                             {Role::UNIT_LST, SMYS},
                             {Role::UNIT_LST, Modulus}})
    l.lines.push_back(Saved_Text_Line(role, index));
  for (int dat : {SMYS, Modulus}) l.lines.push_back({K::Text, Role::DAT, dat});
  // A stored 5 stands for the bending stress, which is 10 today; 2, 3 and 4 pass through
  // unchanged. Left unmapped, 5 would name the load's location, which cannot be solved for.
  l.lines.push_back({.kind = K::Solve_For, .number_of = [](int n) { return n == 5 ? Bending_Stress : n; }});
  // Here a stored 10 means SMYS, today's 9, while 11 stays the percent. The same number 10 is the
  // bending stress in the first group, so the two groups need separate mappings.
  l.lines.push_back({.kind = K::Solve_For_2, .number_of = [](int n) { return n == 10 ? SMYS : n; }});
  l.title_only = true;
  l.fill_in = Steel_Density;
  return l;
}

const std::string Welded_Structures =
    "Omer W. Blodgett, Design Of Welded Structures, The James F. Lincoln Arc Welding Foundation, 1966.";
const std::string Steel_Construction =
    "American Institute of Steel Construction, Manual of Steel Construction, 8th Ed, 1981.";

// Puts together the whole description of the screen. The file lines, older layout, shared values,
// sample and report all refer to fields by role and number, so a field added here usually needs an
// entry in several of them.
Screen_Spec Bend_Spec() {
  using namespace bend;
  Screen_Spec s = Catalogue_Spec("CalcBendStress");
  s.input_decimals_max = 19;
  s.result_decimals_max = 107;
  s.revision_line = false;
  s.frames = {{Pipe_Frame, "Pipe Data..."},          {Loads_Frame, "Loads..."},
              {Support_Frame, "Support Style..."},   {Strength_Frame, "Pipe Strength..."},
              {End_Frame, "End Conditions..."},      {Results_Frame, "Calculated Values..."}};
  s.lists = {{.index = End_A, .caption = "A:", .lbl = End_A_Label, .entries = End_Styles, .frame = Support_Frame},
             {.index = End_B, .caption = "B:", .lbl = End_B_Label, .entries = End_Styles, .frame = Support_Frame}};
  // The six fields that can be an unknown carry .calc, and they are the same six as in solve_for
  // and solve_for_2 below; the others carry a plain label number. A field with .units_of has no
  // unit list and follows the one named: changing the uniform load's unit also changes that of the
  // point load, reactions and moments. The location shares the span's unit, so the two numbers can
  // be compared directly.
  s.fields = {
      {.dat = Pipe,
       .caption = "Outside Diameter:",
       .lbl = Pipe,
       .unit_list = "DUS",
       .unit = "Inches",
       .frame = Pipe_Frame,
       .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker,
       .code_list = "PIPE",
       .buttons = {{Select_Pipe, "?", "Click To Display Pipe Selection Screen"},
                   {Pipe_Info, "i", "Click To Display Pipe Data"}},
       .refusal = "Unacceptable Diameter Value..."},
      {.dat = Wall,
       .caption = "Wall Thickness:",
       .lbl = Wall,
       .units_of = Pipe,
       .frame = Pipe_Frame,
       .kind = Value_Kind::Positive},
      {.dat = Density,
       .caption = "Material Density:",
       .lbl = Density_Label,
       .unit_list = "DENSITY_WT",
       .unit = "Lbf/cf",
       .frame = Pipe_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = {{Select_Density, "?", "Click To Display A Selection List"}}},
      {.dat = Span, .caption = "Length:", .calc = Span, .unit_list = "LUS", .unit = "Feet", .frame = Loads_Frame},
      {.dat = Uniform_Load,
       .caption = "Uniform Load:",
       .calc = Uniform_Load,
       .unit_list = "WT/LUS",
       .unit = "Lbf/ft",
       .frame = Loads_Frame},
      {.dat = Point_Load, .caption = "Point Load:", .calc = Point_Load, .units_of = Uniform_Load, .frame = Loads_Frame},
      {.dat = Load_Location,
       .caption = "Location:",
       .lbl = Location_Label,
       .units_of = Span,
       .frame = Loads_Frame,
       .within = Span},
      {.dat = Modulus,
       .caption = "Modulus Of Elasticity:",
       .lbl = Modulus_Label,
       .unit_list = "PUS",
       .unit = "Ksi",
       .frame = Strength_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = {{Select_Modulus, "?", "Click To Display A Selection List"}},
       .kind = Value_Kind::Positive},
      {.dat = SMYS,
       .caption = "Specified Minimum Yield Strength:",
       .calc = SMYS,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Strength_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = {{Select_SMYS, "?", "Click To Display A Selection List"}},
       .kind = Value_Kind::Strength},
      {.dat = Bending_Stress,
       .caption = "Bending Stress:",
       .calc = Bending_Stress,
       .units_of = SMYS,
       .frame = Strength_Frame},
      {.dat = Percent_SMYS, .caption = "Percent SMYS:", .calc = Percent_SMYS, .frame = Strength_Frame},
      {.dat = Reaction_A,
       .caption = "End A Reaction:",
       .lbl = Reaction_A,
       .units_of = Uniform_Load,
       .frame = End_Frame},
      {.dat = Moment_A, .caption = "End A Moment:", .lbl = Moment_A, .units_of = Uniform_Load, .frame = End_Frame},
      {.dat = Reaction_B,
       .caption = "End B Reaction:",
       .lbl = Reaction_B,
       .units_of = Uniform_Load,
       .frame = End_Frame},
      {.dat = Moment_B, .caption = "End B Moment:", .lbl = Moment_B, .units_of = Uniform_Load, .frame = End_Frame},
      {.dat = Deflection,
       .caption = "Maximum Deflection:",
       .lbl = Deflection_Label,
       .unit_list = "DUS",
       .unit = "Inches",
       .frame = Results_Frame},
      {.dat = Max_Moment,
       .caption = "Maximum Moment:",
       .lbl = Max_Moment_Label,
       .frame = Results_Frame,
       .whole_text = true},
      {.dat = Shear_Stress,
       .caption = "Max Shear Stress:",
       .lbl = Shear_Label,
       .frame = Results_Frame,
       .whole_text = true},
      {.dat = Weight_Of_Pipe,
       .caption = "Pipe Weight:",
       .lbl = Weight_Label,
       .frame = Results_Frame,
       .whole_text = true},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Notes},
                {6, Command::Cancel},    {7, Command::Clear},  {17, Command::Help}};
  // One unknown is picked from each group. With the defaults the bending stress is solved from the
  // span and loads, and the percent from that stress and the SMYS entered.
  s.solve_for = {Span, Uniform_Load, Point_Load, Bending_Stress};
  s.default_solve_for = Bending_Stress;
  s.solve_for_2 = {SMYS, Percent_SMYS};
  s.default_solve_for_2 = Percent_SMYS;
  s.file_lines = Bend_Lines();
  s.older_layouts = {Bend_KX40()};
  s.share_part = Share_Part::Full;
  // Numbers are shared along with their unit, the wall being covered by Diameter_Units. The loads,
  // supports and bending stress are not among the shared values; the stress leaves this screen
  // through Before_Close instead.
  s.share = Share_Links(
      "CalcBendStress",
      {Share_Value("Code", {Role::DAT_LST, Pipe}), Share_Value("Thickness", {Role::DAT, Wall}),
       Share_Value("Diameter_Units", {Role::UNIT_LST, Pipe}), Share_Value("Length", {Role::DAT, Span}),
       Share_Value("Length_Units", {Role::UNIT_LST, Span}), Share_Value("Elastic_Modulus", {Role::DAT, Modulus}),
       Share_Value("Modulus_Units", {Role::UNIT_LST, Modulus}), Share_Value("SMYS", {Role::DAT, SMYS}),
       Share_Value("SMYS_Units", {Role::UNIT_LST, SMYS}), Share_Value("Percent_SMYS", {Role::DAT, Percent_SMYS}),
       Share_Value("Material_Density", {Role::DAT, Density}), Share_Value("Density_Units", {Role::UNIT_LST, Density})});
  // Both loads are zero, so the pipe carries only its own weight. By hand: the metal area is about
  // 5.58 square inches, which at 490 Lbf/cf weighs about 19 Lbf/ft; over 20 feet between pinned
  // ends the moment is 19 x 20 x 20 / 8, about 950 Ft-Lbf. With a section modulus near 8.5 cubic
  // inches that is a stress of roughly 1340 psi, or 3.8 percent of 35000.
  s.sample = {"Bending Stress Of A 20 Foot Span",
              {{{Role::UNIT_LST, Pipe}, "Inches"},
               {{Role::DAT_LST, Pipe}, "6.625"},
               {{Role::DAT, Wall}, "0.28"},
               {{Role::UNIT_LST, Density}, "Lbf/cf"},
               {{Role::DAT, Density}, "490"},
               {{Role::UNIT_LST, Span}, "Feet"},
               {{Role::DAT, Span}, "20"},
               {{Role::UNIT_LST, Uniform_Load}, "Lbf/ft"},
               {{Role::DAT, Uniform_Load}, "0"},
               {{Role::DAT, Point_Load}, "0"},
               {{Role::DAT, Load_Location}, "0"},
               {{Role::LST, End_A}, "Pinned - No Movement With Rotation"},
               {{Role::LST, End_B}, "Pinned - No Movement With Rotation"},
               {{Role::UNIT_LST, Modulus}, "Ksi"},
               {{Role::DAT, Modulus}, "29000"},
               {{Role::UNIT_LST, SMYS}, "Psi"},
               {{Role::DAT, SMYS}, "35000"},
               {{Role::UNIT_LST, Deflection}, "Inches"}},
              Bending_Stress};
  s.help = {"A length of pipe as a beam between two end supports (fixed, free or pinned) carrying its own "
            "weight, a uniform load and one point load: the span, the uniform load, the point load or the "
            "bending stress is solved from the others, with the percent of SMYS (or the SMYS for a percent), "
            "the end reactions and moments, the maximum moment, deflection and shear stress and the pipe "
            "weight.",
            {"Calculation Method - Derived From: American Institute of Steel Construction, Manual of Steel "
             "Construction, 8th Ed, 1981; Blodgett, Design Of Welded Structures, The James F. Lincoln Arc "
             "Welding Foundation, 1966."}};
  // The closing true marks the two unknowns of the second group.
  s.report.solved_sentences = {{Span, "The Length between supports was calculated."},
                               {Uniform_Load, "Uniform Load"},
                               {Point_Load, "Point Load"},
                               {Bending_Stress, "Bending Stress"},
                               {SMYS, "Specified Minimum Yield Strength", true},
                               {Percent_SMYS, "Percent SMYS", true}};
  Report_Spec& r = s.report;
  r.kind = "Bending Stress Calculation";
  auto field = [](std::string label, int dat, Control_Ref units) {
    return Report_Field(std::move(label), {Role::DAT, dat}, units);
  };
  // A unit is read from a list where the field has one, and through shown from the label beside
  // the field where it follows another field's list.
  auto unit = [](int list) { return Control_Ref{Role::UNIT_LST, list}; };
  auto shown = [](int dat) { return Control_Ref{Role::UNITS, dat}; };
  r.rows = {Pipe_Size_Report_Row(),
            field("Pipe Wall Thickness", Wall, unit(Pipe)),
            field("Length Between Supports", Span, unit(Span)),
            field("Pipe Material Density", Density, unit(Density)),
            Report_Blank(),
            field("Uniform/Distributed Load", Uniform_Load, unit(Uniform_Load)),
            field("Point Load", Point_Load, shown(Point_Load)),
            field("Point Load Location", Load_Location, shown(Load_Location))};
  r.rows.push_back(Report_Blank());
  // The numbers of end B are reached from those of end A: the supports are 6 and 7, the reactions
  // 100 and 102, the moments 101 and 103. This holds only while the constants in bend keep that
  // spacing.
  for (int end : {0, 1}) {
    r.rows.push_back(Report_Text(end == 0 ? "End A..." : "End B..."));
    r.rows.push_back(Report_Field("   Support Style", {Role::LST, End_A + end}));
    r.rows.push_back(field("   Reaction", Reaction_A + 2 * end, shown(Reaction_A + 2 * end)));
    r.rows.push_back(field("   Moment", Moment_A + 2 * end, shown(Moment_A + 2 * end)));
    r.rows.push_back(Report_Blank());
  }
  // The maximum moment, shear stress and pipe weight are printed without a unit reference,
  // matching their whole_text fields.
  r.rows.insert(r.rows.end(), {field("Modulus Of Elasticity", Modulus, unit(Modulus)),
                               field("Specified Minumum Yield Strength", SMYS, unit(SMYS)),
                               field("Bending Stress", Bending_Stress, shown(Bending_Stress)),
                               Report_Field("Percent SMYS", {Role::DAT, Percent_SMYS}), Report_Blank(),
                               field("Maximum Deflection", Deflection, unit(Deflection)),
                               Report_Field("Maximum Moment", {Role::DAT, Max_Moment}),
                               Report_Field("Maximum Shear Stress", {Role::DAT, Shear_Stress}),
                               Report_Field("Pipe Weight (Total - Unit)", {Role::DAT, Weight_Of_Pipe})});
  r.notes = {Report_With_Results(Report_Blank()), Report_With_Results(Report_Text("Comments:")),
             Report_With_Results(Report_Text("These calculations are only valid for circular pipe.", 0.1))};
  r.references = {"Pipe Wieght - " + Welded_Structures, "Material Volume - " + Steel_Construction,
                  "Calculation Method - Derived From: " + Steel_Construction + "; " + Welded_Structures};
  r.prompt = Prompt_Unknown_Error;
  return s;
}

}  // namespace

CalcBendStress::CalcBendStress() : Stress_Screen(Bend_Spec()) {}

// The connections are made once, behind set_up_, because a second pass would make each handler run
// twice. The lines after that block run on every call and bring the unit labels, table wall and
// SMYS button into step with the current controls.
void CalcBendStress::Set_Up() {
  using namespace bend;
  if (!set_up_) {
    set_up_ = true;
    // A typed diameter is no longer a table pipe, so the wall's input style is set back to 0. The
    // signal textEdited comes from the user's typing and not from text set by code, so filling in
    // a picked code does not trigger this.
    connect(DAT_LST(Pipe)->lineEdit(), &QLineEdit::textEdited, this, [this] { Set_Input_Style(DAT(Wall), 0); });
    // A new support style always leaves the results cleared.
    for (int i : {End_A, End_B})
      connect(LST(i), &QComboBox::currentIndexChanged, this, Guarded([this] {
        // The signal comes whether the user or code changes the entry, but not when the same entry
        // is chosen again.
        Is_Calculated = false;
        Clear_Form();
      }));
    // The pipe's own weight per foot, shown on a press on the length.
    On_Shift_Press(Span, [this] {
      // The weight is worked out from the controls as they stand, so no calculation has to be run
      // first. It is shown with the decimals chosen for the length.
      Msg_Request box;
      box.title = "Pipe Weight...";
      box.text = Format_Value(Pipe_Weight_Per_Foot(Snapshot(false)), Decimals_Of(Span)) + " Lb/Ft";
      Msg().Show(box);
    });
    // This screen's pipe buttons are its own.
    connect(CMD(Select_Pipe), &QPushButton::clicked, this, Guarded([this] {
              // The table wall is put in place before CK_Calc runs, so that it meets the new pipe
              // with its own wall. When no pipe is picked nothing changes, but the focus still
              // moves on.
              if (Pick_Pipe_Code(DAT_LST(Pipe))) {
                Show_Table_Wall();
                CK_Calc();
              }
              Next_Field(CMD(Select_Pipe));
            }));
    connect(CMD(Pipe_Info), &QPushButton::clicked, this, Guarded([this] {
              Show_Pipe_Data(DAT_LST(Pipe));
              Next_Field(CMD(Pipe_Info));
            }));
    Connect_Reference_Picker(Select_Modulus, Modulus, 3);
    Connect_Reference_Picker(Select_SMYS, SMYS, 2);
    Connect_Reference_Picker(Select_Density, Density, 5);
  }
  // The labels of the point load, reactions and moments have no list of their own, so they are
  // filled from the uniform load's unit here rather than waiting for the user to pick one.
  Unit_Picked(Uniform_Load);
  Show_Table_Wall();
  CMD(Select_SMYS)->setEnabled(Solve_For_Index_2 != SMYS);
}

void CalcBendStress::Code_Picked(int dat) {
  using namespace bend;
  if (dat == Pipe) Show_Table_Wall();
}

// Keeps what depends on a unit in step with it. A new diameter unit means the table wall has to be
// shown again, and a new uniform-load unit renames the force and moment labels. Only the label
// texts are set here; the numbers beside them are not touched.
void CalcBendStress::Unit_Picked(int index) {
  using namespace bend;
  if (index == Pipe) Show_Table_Wall();
  if (index == Uniform_Load) {
    const Load_Units u = Load_Units_Of(UNIT_LST(Uniform_Load)->currentText().toStdString());
    UNITS(Point_Load)->setText(QString::fromStdString(u.point));
    for (int i : {Reaction_A, Reaction_B}) UNITS(i)->setText(QString::fromStdString(u.reaction));
    for (int i : {Moment_A, Moment_B}) UNITS(i)->setText(QString::fromStdString(u.moment));
  }
  // The SMYS list is of use only while SMYS is an input, so its button is disabled when SMYS is
  // the second unknown. Set_Up and Run_Calculation apply the same rule, and the three should
  // change together.
  if (index == SMYS || index == Percent_SMYS) CMD(Select_SMYS)->setEnabled(Solve_For_Index_2 != SMYS);
}


// Runs the engine on a snapshot and shows the outcome. There are three endings: Show_Outcome
// returns false and nothing more is done, the run succeeds, or the run is shown but its unknown
// failed, which the rest of the method handles.
void CalcBendStress::Run_Calculation(bool report) {
  using namespace bend;
  CMD(Select_SMYS)->setEnabled(Solve_For_Index_2 != SMYS);
  const Bending_Run run = Run_Bending(Snapshot(report));
  if (!Show_Outcome(run, report) || !run.failed) return;
  // The unknown could not be solved: its field reads "Error" beside the other results, and
  // the run does not count as calculated.
  Results_Shown = false;
  // The caption is set after Show_Outcome, so it has the last word on the button. The ampersand
  // keeps L as the shortcut key.
  if (QPushButton* b = Command_Button(Command::Calculate)) b->setText(QStringLiteral("*** Ca&lculate ***"));
  // The message appears only when report is set; otherwise a failed run shows just in the field
  // and on the button.
  if (report) Msg().Error("Error Calculating Underlined Value - Check For Valid Data Values...");
}

// Matters only when the screen was opened to supply a value. Close stores the bending stress in
// Applied_Value, multiplied by the factor of its shown unit so that the receiver does not depend
// on the unit chosen here. Any other command leaves Applied_Value as it was. The flag is cleared
// either way, which ends the request.
void CalcBendStress::Before_Close(Command command) {
  using namespace bend;
  if (!In_Apply_Mode()) return;
  if (command == Command::Close)
    Applied_Value() = static_cast<float>(Text_To_Value(DAT(Bending_Stress)->text().toStdString()) *
                                         Get_Unit_Factor("PUS", UNITS(Bending_Stress)->text().toStdString()));
  Bending_Apply_Flag() = 0;
}

QWidget* Create_CalcBendStress() { return Create_Screen<CalcBendStress>(); }

}  // namespace kx
