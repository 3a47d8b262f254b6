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
  using namespace thermal_exp;
  std::vector<File_Line> lines;
  for (int i : {Length, Change, Coefficient, Install_Temperature, Check_Temperature, SMYS, Percent_SMYS, Modulus})
    lines.push_back({.kind = File_Line::Kind::Value_Double, .role = Role::DAT, .index = i, .plain = true});
  for (int i : {Length, Change, Coefficient, Install_Temperature, SMYS, Modulus})
    lines.push_back({File_Line::Kind::List_Text, Role::UNIT_LST, i});
  lines.push_back({.kind = File_Line::Kind::Solve_For});
  lines.push_back({.kind = File_Line::Kind::Solve_For_2});
  return lines;
}

// Version 4: each decimals count an item of its own (one of them for a field the screen no
// longer has), the two stress values as their texts, and the expansion's labels numbered
// without the coefficient's.
Calc_File_Layout Thermal_KX40() {
  using namespace thermal_exp;
  using K = File_Line::Kind;
  Calc_File_Layout l{"KX40_EXP", -1, 99, {}, false};
  l.decimals_bounds = false;
  for (int entry : {0, 1, 2, 3, 4, 5, 6, 100, 8}) l.lines.push_back({.kind = K::Decimals_Count, .decimals = entry});
  for (int dat : {Length, Change, Coefficient, Install_Temperature, Check_Temperature, Percent_SMYS})
    l.lines.push_back({K::Value_Single, Role::DAT, dat});
  for (int list : {Length, Change, Coefficient, Install_Temperature, SMYS, Modulus})
    l.lines.push_back(Saved_Text_Line(Role::UNIT_LST, list));
  for (int dat : {SMYS, Modulus}) l.lines.push_back({K::Text, Role::DAT, dat});
  l.lines.push_back({.kind = K::Solve_For, .number_of = [](int n) {
                       return n == 2 ? Install_Temperature : n == 3 ? Check_Temperature : n;
                     }});
  l.lines.push_back({.kind = K::Solve_For_2});
  l.title_only = true;
  return l;
}

Screen_Spec Thermal_Spec() {
  using namespace thermal_exp;
  Screen_Spec s = Catalogue_Spec("CalcThermal");
  s.input_decimals_max = 7;
  s.result_decimals_max = 100;
  s.frames = {
      {Pipe_Frame, "Pipe Data..."}, {Temperature_Frame, "Temperature Data..."}, {Stress_Frame, "Pipe Stress..."}};
  auto picker = [&](int index) { return std::vector<Button_Spec>{{index, "?", "Click To Display A Selection List"}}; };
  s.fields = {
      {.dat = Length,
       .caption = "Original Length:",
       .calc = Length,
       .unit_list = "LUS",
       .unit = "Feet",
       .frame = Pipe_Frame,
       .refusal = "Unacceptable Length Value..."},
      // A contraction is a change in length too.
      {.dat = Change,
       .caption = "Change In Length:",
       .calc = Change,
       .unit_list = "LUS",
       .unit = "Inches",
       .frame = Pipe_Frame,
       .kind = Value_Kind::Any},
      {.dat = Coefficient,
       .caption = "Expansion Coefficient:",
       .lbl = Coefficient_Label,
       .unit_list = "XUS",
       .unit = "In/in-F",
       .frame = Pipe_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = picker(Select_Coefficient),
       .refusal = "Unacceptable Expansion Coeffient Value..."},
      {.dat = Install_Temperature,
       .caption = "At Installation:",
       .calc = Install_Temperature,
       .unit_list = "TUS",
       .unit = "Fahrenheit",
       .frame = Temperature_Frame,
       .refusal = "Unacceptable Installation Temperature Value..."},
      {.dat = Check_Temperature,
       .caption = "At Check Condition:",
       .calc = Check_Temperature,
       .units_of = Install_Temperature,
       .frame = Temperature_Frame,
       .refusal = "Unacceptable Check Condition Temperature Value..."},
      {.dat = SMYS,
       .caption = "SMYS:",
       .calc = SMYS,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Stress_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = picker(Select_SMYS),
       .kind = Value_Kind::Strength},
      {.dat = Percent_SMYS, .caption = "Percent SMYS:", .calc = Percent_SMYS, .frame = Stress_Frame},
      {.dat = Modulus,
       .caption = "Modulus Of Elasticity:",
       .lbl = Modulus_Label,
       .unit_list = "PUS",
       .unit = "Ksi",
       .frame = Stress_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = picker(Select_Modulus),
       .kind = Value_Kind::Positive,
       .refusal = "Unacceptable Modulus Of Elacticity Value..."},
      {.dat = Restrained_Stress,
       .caption = "Restrained Stress:",
       .lbl = Stress_Label,
       .frame = Stress_Frame,
       .whole_text = true},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Notes},
                {6, Command::Clear},     {7, Command::Cancel}, {9, Command::Help}};
  s.solve_for = {Length, Change, Install_Temperature, Check_Temperature};
  s.default_solve_for = Change;
  s.solve_for_2 = {SMYS, Percent_SMYS};
  s.default_solve_for_2 = Percent_SMYS;
  s.file_lines = Thermal_Lines();
  s.older_layouts = {Thermal_KX40()};
  s.share_part = Share_Part::Full;
  s.share = Share_Links(
      "CalcThermal",
      {Share_Value("Length", {Role::DAT, Length}), Share_Value("Length_Units", {Role::UNIT_LST, Length}),
       Share_Value("Inlet_Temperature", {Role::DAT, Install_Temperature}),
       Share_Value("Temperature_Units", {Role::UNIT_LST, Install_Temperature}),
       Share_Value("Outlet_Temperature", {Role::DAT, Check_Temperature}), Share_Value("SMYS", {Role::DAT, SMYS}),
       Share_Value("SMYS_Units", {Role::UNIT_LST, SMYS}), Share_Value("Percent_SMYS", {Role::DAT, Percent_SMYS}),
       Share_Value("Elastic_Modulus", {Role::DAT, Modulus}), Share_Value("Modulus_Units", {Role::UNIT_LST, Modulus})});
  s.sample = {"Thermal Contraction Of A Restrained Line",
              {{{Role::UNIT_LST, Length}, "Feet"},
               {{Role::DAT, Length}, "150"},
               {{Role::UNIT_LST, Change}, "Inches"},
               {{Role::UNIT_LST, Coefficient}, "In/in-F"},
               {{Role::DAT, Coefficient}, ".0000062"},
               {{Role::UNIT_LST, Install_Temperature}, "Fahrenheit"},
               {{Role::DAT, Install_Temperature}, "70"},
               {{Role::DAT, Check_Temperature}, "-15"},
               {{Role::UNIT_LST, SMYS}, "Psi"},
               {{Role::DAT, SMYS}, "35000"},
               {{Role::UNIT_LST, Modulus}, "Ksi"},
               {{Role::DAT, Modulus}, "30000"}},
              Change};
  s.help = {"The change in length of a straight pipe between its installation temperature and a check "
            "condition, XL = L a (T2 - T1), any one of length, change and the two temperatures solved from "
            "the others, and the stress the change would cause in fully restrained pipe, E a |T2 - T1|, "
            "against the pipe's SMYS.",
            {"Thermal Expansion - American Institute of Steel Construction, Manual of Steel Construction, 8th "
             "Ed, 1981.",
             "Restrained Stress - Derived. See Calculation Reference For Documentation."}};
  s.report.solved_sentences = {{Length, "Original Length"},
                               {Change, "Change In Length"},
                               {Install_Temperature, "Installation Temperature"},
                               {Check_Temperature, "Check Temperature"},
                               {SMYS, "SMYS", true},
                               {Percent_SMYS, "SMYS Ratio (Percent SMYS)", true}};
  Report_Spec& r = s.report;
  r.kind = "Thermal Expansion Calculation";
  auto field = [](std::string label, int dat, int unit) {
    return Report_Field(std::move(label), {Role::DAT, dat}, Control_Ref{Role::UNIT_LST, unit});
  };
  // the ratio carries its sign, not a unit list
  Report_Row percent = Report_Expanded([](const Calc_Print_Data& c) {
    return std::vector<Report_Row>{Report_Value(
        "Specified Minimum Yield Strength Ratio (Percent SMYS)",
        c.Dat(Percent_SMYS).empty() ? std::string() : c.Dat(Percent_SMYS) + "%")};
  });
  r.rows = {field("Original Length", Length, Length),
            field("Change In Length", Change, Change),
            field("Coefficient Of Linear Expansion", Coefficient, Coefficient),
            Report_Blank(),
            field("Temperature At Installation", Install_Temperature, Install_Temperature),
            field("Temperature At Check Condition", Check_Temperature, Install_Temperature),
            Report_Blank(),
            field("Modulus Of Elasticity", Modulus, Modulus),
            Report_Blank(),
            field("Specified Minimum Yield Strength", SMYS, SMYS),
            percent,
            Report_Blank(),
            Report_Field("Restrained Stress", {Role::DAT, Restrained_Stress})};
  r.notes = {Report_Blank(), Report_Text("Assumptions:"),
             Report_Text("The temperatures are assumed to be within the elastic range of the material.", 0.1)};
  r.references = s.help.methods;
  r.prompt = Prompt_Unknown_Error;
  return s;
}

}  // namespace

CalcThermal::CalcThermal() : Stress_Screen(Thermal_Spec()) {}

void CalcThermal::Set_Up() {
  using namespace thermal_exp;
  if (set_up_) return;
  set_up_ = true;
  Connect_Reference_Picker(Select_Coefficient, Coefficient, 4);
  Connect_Reference_Picker(Select_SMYS, SMYS, 2);
  Connect_Reference_Picker(Select_Modulus, Modulus, 3);
}

void CalcThermal::Run_Calculation(bool report) {
  using namespace thermal_exp;
  CMD(Select_SMYS)->setEnabled(Solve_For_Index_2 != SMYS);
  Show_Outcome(Run_Thermal(Snapshot(report)), report);
}

void CalcThermal::Before_Close(Command command) {
  using namespace thermal_exp;
  if (!In_Apply_Mode()) return;
  if (command == Command::Close)
    Applied_Value() = static_cast<float>(Text_To_Value(DAT(Restrained_Stress)->text().toStdString()) *
                                         Get_Unit_Factor("PUS", UNIT_LST(SMYS)->currentText().toStdString()));
  Thermal_Apply_Flag() = 0;
}

QWidget* Create_CalcThermal() { return Create_Screen<CalcThermal>(); }

}  // namespace kx
