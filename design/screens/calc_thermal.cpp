#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "app/base/combo_lists.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_layout.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "design/engine/stress_calc.h"
#include "design/screens/stress_screens.h"
#include "report/engine/report.h"

namespace kx {

namespace {

std::vector<File_Line> Thermal_Lines() {
  std::vector<File_Line> lines;
  for (int i = 0; i <= 7; ++i)
    lines.push_back({.kind = File_Line::Kind::Value_Double, .role = Role::DAT, .index = i, .plain = true});
  for (int i : {0, 1, 2, 3, 5, 7}) lines.push_back({File_Line::Kind::List_Text, Role::UNIT_LST, i});
  lines.push_back({.kind = File_Line::Kind::Solve_For});
  lines.push_back({.kind = File_Line::Kind::Solve_For_2});
  return lines;
}

// Version 4: each decimals count an item of its own (one of them for a field the screen no
// longer has), the two stress values as their texts, and the expansion's labels numbered
// without the coefficient's.
Calc_File_Layout Thermal_KX40() {
  using K = File_Line::Kind;
  Calc_File_Layout l{"KX40_EXP", -1, 99, {}, false};
  l.decimals_bounds = false;
  for (int entry : {0, 1, 2, 3, 4, 5, 6, 100, 8}) l.lines.push_back({.kind = K::Decimals_Count, .decimals = entry});
  for (int dat : {0, 1, 2, 3, 4, 6}) l.lines.push_back({K::Value_Single, Role::DAT, dat});
  for (int list : {0, 1, 2, 3, 5, 7}) l.lines.push_back(Saved_Text_Line(Role::UNIT_LST, list));
  for (int dat : {5, 7}) l.lines.push_back({K::Text, Role::DAT, dat});
  l.lines.push_back({.kind = K::Solve_For, .number_of = [](int n) { return n == 2 ? 3 : n == 3 ? 4 : n; }});
  l.lines.push_back({.kind = K::Solve_For_2});
  l.title_only = true;
  return l;
}

Screen_Spec Thermal_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcThermal");
  s.input_decimals_max = 7;
  s.result_decimals_max = 100;
  s.frames = {{0, "Pipe Data..."}, {1, "Temperature Data..."}, {2, "Pipe Stress..."}};
  auto picker = [&](int index) { return std::vector<Button_Spec>{{index, "?", "Click To Display A Selection List"}}; };
  s.fields = {
      {.dat = 0, .caption = "Original Length:", .calc = 0, .unit_list = "LUS", .unit_entry = 3, .frame = 0,
       .refusal = "Unacceptable Length Value..."},
      // A contraction is a change in length too.
      {.dat = 1, .caption = "Change In Length:", .calc = 1, .unit_list = "LUS", .unit_entry = 5, .frame = 0,
       .kind = Value_Kind::Any},
      {.dat = 2, .caption = "Expansion Coefficient:", .lbl = 4, .unit_list = "XUS", .unit_entry = 1, .frame = 0, .tooltip_kind = 3,
       .buttons = picker(102), .refusal = "Unacceptable Expansion Coeffient Value..."},
      {.dat = 3, .caption = "At Installation:", .calc = 3, .unit_list = "TUS", .unit_entry = 3, .frame = 1,
       .refusal = "Unacceptable Installation Temperature Value..."},
      {.dat = 4, .caption = "At Check Condition:", .calc = 4, .units_of = 3, .frame = 1,
       .refusal = "Unacceptable Check Condition Temperature Value..."},
      {.dat = 5, .caption = "SMYS:", .calc = 5, .unit_list = "PUS", .unit_entry = 23, .frame = 2, .tooltip_kind = 3, .buttons = picker(105),
       .kind = Value_Kind::Strength},
      {.dat = 6, .caption = "Percent SMYS:", .calc = 6, .frame = 2},
      {.dat = 7, .caption = "Modulus Of Elasticity:", .lbl = 13, .unit_list = "PUS", .unit_entry = 13, .frame = 2, .tooltip_kind = 3,
       .buttons = picker(107), .kind = Value_Kind::Positive, .refusal = "Unacceptable Modulus Of Elacticity Value..."},
      {.dat = 100, .caption = "Restrained Stress:", .lbl = 14, .frame = 2, .whole_text = true},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Notes},
                {6, Command::Clear},     {7, Command::Cancel}, {9, Command::Help}};
  s.solve_for = {0, 1, 3, 4};
  s.default_solve_for = 1;
  s.solve_for_2 = {5, 6};
  s.default_solve_for_2 = 6;
  s.file_lines = Thermal_Lines();
  s.older_layouts = {Thermal_KX40()};
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcThermal")) s.share = map->links;
  s.sample = {"Thermal Contraction Of A Restrained Line",
              {{{Role::UNIT_LST, 0}, "Feet"},
               {{Role::DAT, 0}, "150"},
               {{Role::UNIT_LST, 1}, "Inches"},
               {{Role::UNIT_LST, 2}, "In/in-F"},
               {{Role::DAT, 2}, ".0000062"},
               {{Role::UNIT_LST, 3}, "Fahrenheit"},
               {{Role::DAT, 3}, "70"},
               {{Role::DAT, 4}, "-15"},
               {{Role::UNIT_LST, 5}, "Psi"},
               {{Role::DAT, 5}, "35000"},
               {{Role::UNIT_LST, 7}, "Ksi"},
               {{Role::DAT, 7}, "30000"}},
              1};
  s.help = {"The change in length of a straight pipe between its installation temperature and a check "
            "condition, XL = L a (T2 - T1), any one of length, change and the two temperatures solved from "
            "the others, and the stress the change would cause in fully restrained pipe, E a |T2 - T1|, "
            "against the pipe's SMYS.",
            {"Thermal Expansion - American Institute of Steel Construction, Manual of Steel Construction, 8th "
             "Ed, 1981.",
             "Restrained Stress - Derived. See Calculation Reference For Documentation."}};
  s.report.solved_sentences = {{0, "Original Length"},
                               {1, "Change In Length"},
                               {3, "Installation Temperature"},
                               {4, "Check Temperature"},
                               {5, "SMYS", true},
                               {6, "SMYS Ratio (Percent SMYS)", true}};
  Report_Spec& r = s.report;
  r.kind = "Thermal Expansion Calculation";
  auto field = [](std::string label, int dat, int unit) {
    return Report_Field(std::move(label), {Role::DAT, dat}, Control_Ref{Role::UNIT_LST, unit});
  };
  // the ratio carries its sign, not a unit list
  Report_Row percent = Report_Expanded([](const Calc_Screen& c) {
    return std::vector<Report_Row>{Report_Value("Specified Minimum Yield Strength Ratio (Percent SMYS)",
                                                c.DAT(6)->text().isEmpty() ? std::string() : c.DAT(6)->text().toStdString() + "%")};
  });
  r.rows = {field("Original Length", 0, 0),
            field("Change In Length", 1, 1),
            field("Coefficient Of Linear Expansion", 2, 2),
            Report_Blank(),
            field("Temperature At Installation", 3, 3),
            field("Temperature At Check Condition", 4, 3),
            Report_Blank(),
            field("Modulus Of Elasticity", 7, 7),
            Report_Blank(),
            field("Specified Minimum Yield Strength", 5, 5),
            percent,
            Report_Blank(),
            Report_Field("Restrained Stress", {Role::DAT, 100})};
  r.notes = {Report_Blank(), Report_Text("Assumptions:"),
             Report_Text("The temperatures are assumed to be within the elastic range of the material.", 0.1)};
  r.references = s.help.methods;
  r.prompt = Prompt_Unknown_Error;
  return s;
}

}  // namespace

CalcThermal::CalcThermal() : Stress_Screen(Thermal_Spec()) {}

void CalcThermal::Set_Up() {
  if (set_up_) return;
  set_up_ = true;
  Connect_Reference_Picker(102, 2, 4);
  Connect_Reference_Picker(105, 5, 2);
  Connect_Reference_Picker(107, 7, 3);
}

void CalcThermal::Run_Calculation(bool report) {
  CMD(105)->setEnabled(Solve_For_Index_2 != 5);
  Show_Outcome(Run_Thermal(Snapshot(report)), report);
}

void CalcThermal::Before_Close(Command command) {
  if (!In_Apply_Mode()) return;
  if (command == Command::Close)
    Applied_Value() = static_cast<float>(Text_To_Value(DAT(100)->text().toStdString()) *
                                         Get_Unit_Factor("PUS", UNIT_LST(5)->currentText().toStdString()));
  Thermal_Apply_Flag() = 0;
}

QWidget* Create_CalcThermal() { return Create_Screen<CalcThermal>(); }

}  // namespace kx
