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

const std::vector<std::pair<std::string, int>> End_Styles = {{"Fixed - Anchored With No Movement", 0},
                                                             {"Free - No Restraint", 1},
                                                             {"Pinned - No Movement With Rotation", 2}};

std::vector<File_Line> Bend_Lines() {
  std::vector<File_Line> lines;
  for (int i : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12}) lines.push_back({File_Line::Kind::Value_Double, Role::DAT, i});
  // The pipe is taken as a pick once the diameter unit is in: a table pipe shows the wall the
  // calculation takes from the table, whatever wall the file holds.
  lines.push_back({.kind = File_Line::Kind::Whole_Line, .role = Role::DAT_LST, .index = 0, .pick = true, .last = true});
  lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::LST, .index = 6, .first_when_missing = true});
  lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::LST, .index = 7, .first_when_missing = true});
  for (int i : {0, 2, 3, 8, 9, 12, 104}) lines.push_back({File_Line::Kind::List_Text, Role::UNIT_LST, i});
  lines.push_back({.kind = File_Line::Kind::Solve_For});
  lines.push_back({.kind = File_Line::Kind::Solve_For_2});
  return lines;
}

// Version 4 knew steel only: no density line.
void Steel_Density(const Calc_Snapshot&, Calc_Snapshot& fill) {
  fill.Set_Text(Role::DAT, 12, "490");
  fill.Set_Text(Role::UNIT_LST, 12, "LBF/CF");
}

// Version 4: fifteen decimals counts, seven values each shown with the count of its place,
// the pipe, the units and end styles, the two stress values as texts, and the span's label and
// the stress's numbered apart from today's.
Calc_File_Layout Bend_KX40() {
  using K = File_Line::Kind;
  Calc_File_Layout l{"KX40_BND", -1, 99, {}, false};
  l.decimals_bounds = false;
  for (int entry = 0; entry <= 14; ++entry) l.lines.push_back({.kind = K::Decimals_Count, .decimals = entry});
  const int values[] = {1, 2, 3, 4, 5, 11, 10};
  for (int k = 0; k < 7; ++k)
    l.lines.push_back({.kind = K::Value_Single, .role = Role::DAT, .index = values[k], .decimals = k});
  // The pipe is taken as a pick once the diameter unit is in: a table pipe shows its wall.
  File_Line pipe = Saved_Text_Line(Role::DAT_LST, 0);
  pipe.pick = true;
  pipe.last = true;
  l.lines.push_back(pipe);
  for (auto [role, index] : {std::pair{Role::UNIT_LST, 0}, {Role::UNIT_LST, 2}, {Role::UNIT_LST, 3}, {Role::LST, 6},
                             {Role::LST, 7}, {Role::UNIT_LST, 9}, {Role::UNIT_LST, 8}})
    l.lines.push_back(Saved_Text_Line(role, index));
  for (int dat : {9, 8}) l.lines.push_back({K::Text, Role::DAT, dat});
  l.lines.push_back({.kind = K::Solve_For, .number_of = [](int n) { return n == 5 ? 10 : n; }});
  l.lines.push_back({.kind = K::Solve_For_2, .number_of = [](int n) { return n == 10 ? 9 : n; }});
  l.title_only = true;
  l.fill_in = Steel_Density;
  return l;
}

const std::string Welded_Structures =
    "Omer W. Blodgett, Design Of Welded Structures, The James F. Lincoln Arc Welding Foundation, 1966.";
const std::string Steel_Construction =
    "American Institute of Steel Construction, Manual of Steel Construction, 8th Ed, 1981.";

Screen_Spec Bend_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcBendStress");
  s.input_decimals_max = 19;
  s.result_decimals_max = 107;
  s.revision_line = false;
  s.frames = {{0, "Pipe Data..."}, {1, "Loads..."}, {2, "Support Style..."}, {3, "Pipe Strength..."},
              {4, "End Conditions..."}, {5, "Calculated Values..."}};
  s.lists = {{.index = 6, .caption = "A:", .lbl = 12, .entries = End_Styles, .frame = 2},
             {.index = 7, .caption = "B:", .lbl = 19, .entries = End_Styles, .frame = 2}};
  s.fields = {
      {.dat = 0,
       .caption = "Outside Diameter:",
       .lbl = 0,
       .unit_list = "DUS",
       .unit_entry = 5,
       .frame = 0,
       .tooltip_kind = 4,
       .code_list = "PIPE",
       .buttons = {{114, "?", "Click To Display Pipe Selection Screen"}, {115, "i", "Click To Display Pipe Data"}},
       .refusal = "Unacceptable Diameter Value..."},
      {.dat = 1, .caption = "Wall Thickness:", .lbl = 1, .units_of = 0, .frame = 0, .kind = Value_Kind::Positive},
      {.dat = 12,
       .caption = "Material Density:",
       .lbl = 2,
       .unit_list = "DENSITY_WT",
       .unit_entry = 0,
       .frame = 0,
       .tooltip_kind = 3,
       .buttons = {{112, "?", "Click To Display A Selection List"}}},
      {.dat = 2, .caption = "Length:", .calc = 2, .unit_list = "LUS", .unit_entry = 3, .frame = 1},
      {.dat = 3, .caption = "Uniform Load:", .calc = 3, .unit_list = "WT/LUS", .unit_entry = 0, .frame = 1},
      {.dat = 4, .caption = "Point Load:", .calc = 4, .units_of = 3, .frame = 1},
      {.dat = 5, .caption = "Location:", .lbl = 7, .units_of = 2, .frame = 1, .within = 2},
      {.dat = 8,
       .caption = "Modulus Of Elasticity:",
       .lbl = 13,
       .unit_list = "PUS",
       .unit_entry = 13,
       .frame = 3,
       .tooltip_kind = 3,
       .buttons = {{108, "?", "Click To Display A Selection List"}}, .kind = Value_Kind::Positive},
      {.dat = 9,
       .caption = "Specified Minimum Yield Strength:",
       .calc = 9,
       .unit_list = "PUS",
       .unit_entry = 23,
       .frame = 3,
       .tooltip_kind = 3,
       .buttons = {{109, "?", "Click To Display A Selection List"}}, .kind = Value_Kind::Strength},
      {.dat = 10, .caption = "Bending Stress:", .calc = 10, .units_of = 9, .frame = 3},
      {.dat = 11, .caption = "Percent SMYS:", .calc = 11, .frame = 3},
      {.dat = 100, .caption = "End A Reaction:", .lbl = 100, .units_of = 3, .frame = 4},
      {.dat = 101, .caption = "End A Moment:", .lbl = 101, .units_of = 3, .frame = 4},
      {.dat = 102, .caption = "End B Reaction:", .lbl = 102, .units_of = 3, .frame = 4},
      {.dat = 103, .caption = "End B Moment:", .lbl = 103, .units_of = 3, .frame = 4},
      {.dat = 104, .caption = "Maximum Deflection:", .lbl = 24, .unit_list = "DUS", .unit_entry = 5, .frame = 5},
      {.dat = 105, .caption = "Maximum Moment:", .lbl = 6, .frame = 5, .whole_text = true},
      {.dat = 106, .caption = "Max Shear Stress:", .lbl = 3, .frame = 5, .whole_text = true},
      {.dat = 107, .caption = "Pipe Weight:", .lbl = 4, .frame = 5, .whole_text = true},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Notes},
                {6, Command::Cancel},    {7, Command::Clear},  {17, Command::Help}};
  s.solve_for = {2, 3, 4, 10};
  s.default_solve_for = 10;
  s.solve_for_2 = {9, 11};
  s.default_solve_for_2 = 11;
  s.file_lines = Bend_Lines();
  s.older_layouts = {Bend_KX40()};
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcBendStress")) s.share = map->links;
  s.sample = {"Bending Stress Of A 20 Foot Span",
              {{{Role::UNIT_LST, 0}, "Inches"},
               {{Role::DAT_LST, 0}, "6.625"},
               {{Role::DAT, 1}, "0.28"},
               {{Role::UNIT_LST, 12}, "Lbf/cf"},
               {{Role::DAT, 12}, "490"},
               {{Role::UNIT_LST, 2}, "Feet"},
               {{Role::DAT, 2}, "20"},
               {{Role::UNIT_LST, 3}, "Lbf/ft"},
               {{Role::DAT, 3}, "0"},
               {{Role::DAT, 4}, "0"},
               {{Role::DAT, 5}, "0"},
               {{Role::LST, 6}, "Pinned - No Movement With Rotation"},
               {{Role::LST, 7}, "Pinned - No Movement With Rotation"},
               {{Role::UNIT_LST, 8}, "Ksi"},
               {{Role::DAT, 8}, "29000"},
               {{Role::UNIT_LST, 9}, "Psi"},
               {{Role::DAT, 9}, "35000"},
               {{Role::UNIT_LST, 104}, "Inches"}},
              10};
  s.help = {"A length of pipe as a beam between two end supports (fixed, free or pinned) carrying its own "
            "weight, a uniform load and one point load: the span, the uniform load, the point load or the "
            "bending stress is solved from the others, with the percent of SMYS (or the SMYS for a percent), "
            "the end reactions and moments, the maximum moment, deflection and shear stress and the pipe "
            "weight.",
            {"Calculation Method - Derived From: American Institute of Steel Construction, Manual of Steel "
             "Construction, 8th Ed, 1981; Blodgett, Design Of Welded Structures, The James F. Lincoln Arc "
             "Welding Foundation, 1966."}};
  s.report.solved_sentences = {{2, "The Length between supports was calculated."},
                               {3, "Uniform Load"},
                               {4, "Point Load"},
                               {10, "Bending Stress"},
                               {9, "Specified Minimum Yield Strength", true},
                               {11, "Percent SMYS", true}};
  Report_Spec& r = s.report;
  r.kind = "Bending Stress Calculation";
  auto field = [](std::string label, int dat, Control_Ref units) {
    return Report_Field(std::move(label), {Role::DAT, dat}, units);
  };
  auto unit = [](int list) { return Control_Ref{Role::UNIT_LST, list}; };
  auto shown = [](int dat) { return Control_Ref{Role::UNITS, dat}; };
  r.rows = {Pipe_Size_Report_Row(),
            field("Pipe Wall Thickness", 1, unit(0)),
            field("Length Between Supports", 2, unit(2)),
            field("Pipe Material Density", 12, unit(12)),
            Report_Blank(),
            field("Uniform/Distributed Load", 3, unit(3)),
            field("Point Load", 4, shown(4)),
            field("Point Load Location", 5, shown(5))};
  r.rows.push_back(Report_Blank());
  for (int end : {0, 1}) {
    r.rows.push_back(Report_Text(end == 0 ? "End A..." : "End B..."));
    r.rows.push_back(Report_Field("   Support Style", {Role::LST, 6 + end}));
    r.rows.push_back(field("   Reaction", 100 + 2 * end, shown(100 + 2 * end)));
    r.rows.push_back(field("   Moment", 101 + 2 * end, shown(101 + 2 * end)));
    r.rows.push_back(Report_Blank());
  }
  r.rows.insert(r.rows.end(), {field("Modulus Of Elasticity", 8, unit(8)),
                               field("Specified Minumum Yield Strength", 9, unit(9)),
                               field("Bending Stress", 10, shown(10)),
                               Report_Field("Percent SMYS", {Role::DAT, 11}),
                               Report_Blank(),
                               field("Maximum Deflection", 104, unit(104)),
                               Report_Field("Maximum Moment", {Role::DAT, 105}),
                               Report_Field("Maximum Shear Stress", {Role::DAT, 106}),
                               Report_Field("Pipe Weight (Total - Unit)", {Role::DAT, 107})});
  r.notes = {Report_With_Results(Report_Blank()), Report_With_Results(Report_Text("Comments:")),
             Report_With_Results(Report_Text("These calculations are only valid for circular pipe.", 0.1))};
  r.references = {"Pipe Wieght - " + Welded_Structures, "Material Volume - " + Steel_Construction,
                  "Calculation Method - Derived From: " + Steel_Construction + "; " + Welded_Structures};
  r.prompt = Prompt_Unknown_Error;
  return s;
}

}  // namespace

CalcBendStress::CalcBendStress() : Stress_Screen(Bend_Spec()) {}

void CalcBendStress::Set_Up() {
  if (!set_up_) {
    set_up_ = true;
    connect(DAT_LST(0)->lineEdit(), &QLineEdit::textEdited, this, [this] { Set_Input_Style(DAT(1), 0, 0); });
    // A new support style always leaves the results cleared.
    for (int i : {6, 7})
      connect(LST(i), &QComboBox::currentIndexChanged, this, Guarded([this] {
        Is_Calculated = false;
        Clear_Form();
      }));
    // The pipe's own weight per foot, shown on a press on the length.
    On_Shift_Press(2, [this] {
      Msg_Request box;
      box.title = "Pipe Weight...";
      box.text = Format_Value(Pipe_Weight_Per_Foot(Snapshot(false)), Decimals_Of(2)) + " Lb/Ft";
      Msg().Show(box);
    });
    // This screen's pipe buttons are CMD 114 and 115.
    connect(CMD(114), &QPushButton::clicked, this, Guarded([this] {
      if (Pick_Pipe_Code(DAT_LST(0))) {
        Show_Table_Wall();
        CK_Calc();
      }
      Next_Field(CMD(114));
    }));
    connect(CMD(115), &QPushButton::clicked, this, Guarded([this] {
      Show_Pipe_Data(DAT_LST(0));
      Next_Field(CMD(115));
    }));
    Connect_Reference_Picker(108, 8, 3);
    Connect_Reference_Picker(109, 9, 2);
    Connect_Reference_Picker(112, 12, 5);
  }
  Unit_Picked(3);
  Show_Table_Wall();
  CMD(109)->setEnabled(Solve_For_Index_2 != 9);
}

void CalcBendStress::Code_Picked(int dat) {
  if (dat == 0) Show_Table_Wall();
}

void CalcBendStress::Unit_Picked(int index) {
  if (index == 0) Show_Table_Wall();
  if (index == 3) {
    const Load_Units u = Load_Units_Of(UNIT_LST(3)->currentText().toStdString());
    UNITS(4)->setText(QString::fromStdString(u.point));
    for (int i : {100, 102}) UNITS(i)->setText(QString::fromStdString(u.reaction));
    for (int i : {101, 103}) UNITS(i)->setText(QString::fromStdString(u.moment));
  }
  if (index == 9 || index == 11) CMD(109)->setEnabled(Solve_For_Index_2 != 9);
}


void CalcBendStress::Run_Calculation(bool report) {
  CMD(109)->setEnabled(Solve_For_Index_2 != 9);
  const Bending_Run run = Run_Bending(Snapshot(report));
  if (!Show_Outcome(run, report) || !run.failed) return;
  // The unknown could not be solved: its field reads "Error" beside the other results, and
  // the run does not count as calculated.
  Results_Shown = false;
  if (QPushButton* b = Command_Button(Command::Calculate)) b->setText(QStringLiteral("*** Ca&lculate ***"));
  if (report) Msg().Error("Error Calculating Underlined Value - Check For Valid Data Values...");
}

void CalcBendStress::Before_Close(Command command) {
  if (!In_Apply_Mode()) return;
  if (command == Command::Close)
    Applied_Value() = static_cast<float>(Text_To_Value(DAT(10)->text().toStdString()) *
                                         Get_Unit_Factor("PUS", UNITS(10)->text().toStdString()));
  Bending_Apply_Flag() = 0;
}

QWidget* Create_CalcBendStress() { return Create_Screen<CalcBendStress>(); }

}  // namespace kx
