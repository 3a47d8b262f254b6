#include "utilities/screens/calc_well_flow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/shell/literature_refs.h"
#include "common/calc_file_io.h"
#include "common/lists.h"
#include "common/units.h"
#include "utilities/engine/well_flow_calc.h"
#include "utilities/screens/converter_lists.h"

namespace kx {

namespace {

Screen_Spec Well_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcWellFlow");
  s.input_decimals_max = 7;
  s.result_decimals_max = 7;  // no result fields: the solved value goes back into its field
  s.frames = {{1, "Operating Data..."}};
  s.fields = {
      {.dat = 0, .caption = "Flow Rate:", .calc = 0, .unit_list = "QUS", .unit_entry = 11, .frame = 1, .initial = " "},
      {.dat = 1, .caption = "Shut-In Pressure:", .calc = 1, .unit_list = "PUS", .unit_entry = 23, .frame = 1,
       .refusal = "Unacceptable Downhole Pressure Value..."},
      {.dat = 2, .caption = "Flowing Pressure:", .calc = 2, .units_of = 1, .frame = 1,
       .refusal = "Unacceptable Wellhead Pressure Value..."},
      {.dat = 3, .caption = "Wellhead Elevation:", .lbl = 3, .unit_list = "ZUS", .unit_entry = 1, .frame = 1,
       .atm = {.caption = "Atm Pressure:", .pressure_list = 1}},
      {.dat = 4, .caption = "Performance Factor:", .calc = 4, .unit_list = "EUS", .unit_entry = 0, .frame = 1},
      {.dat = 5, .caption = "Performance Coefficient:", .calc = 5, .frame = 1, .refusal = "Unacceptable Coefficient Value..."},
      {.dat = 6, .caption = "Equation Exponent:", .calc = 6, .frame = 1, .refusal = "Unacceptable Exponent Value..."},
      {.dat = 7, .caption = "Number Of Wells:", .lbl = 7, .frame = 1, .refusal = "Unacceptable Well Count Value..."},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {10, Command::Help}};
  s.solve_for = {0, 1, 2, 4, 5, 6};
  s.default_solve_for = 0;
  // After the values: the four units (the elevation's once the gas block's atmospheric-pressure
  // method has refilled its list) and the quantity solved for. The decimals are those of the
  // eight inputs only: the file's result bound is 7, which means none.
  for (int i = 0; i <= 7; ++i) s.file_lines.push_back({File_Line::Kind::Value_Single, Role::DAT, i});
  for (int i : {0, 1, 3, 4})
    s.file_lines.push_back(
        {.kind = File_Line::Kind::Text, .role = Role::UNIT_LST, .index = i, .first_when_missing = true, .late = i == 3});
  s.file_lines.push_back({.kind = File_Line::Kind::Solve_For});
  s.written_result_decimals_max = 7;
  s.revision_line = false;
  s.gas_record = true;
  s.base_cond_screen = true;
  const Control_Ref pressure{Role::UNIT_LST, 1};
  // The elevation line as the atmospheric-pressure method has it: none for method 0, the
  // entered atmospheric pressure for 11.
  const Report_Row elevation = Report_Elevation(3);
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Atm_Pressure = gas.gas.Atm_Method = 1;
  Report_Row atm_reference = Report_Expanded([](const Calc_Screen& w) {
    return std::vector<Report_Row>{
        Report_Text("Atmospheric Pressure Calculation - " + Patm_Method_Ref(w.Screen_Gas_Record.Patm_Method), 0.1)};
  });
  s.report = {"Well Flow Calculation",
              {{"Volumetric Flow Rate", {Role::DAT, 0}, Control_Ref{Role::UNIT_LST, 0}},
               {"Shut-In Pressure", {Role::DAT, 1}, pressure},
               {"Flowing Pressure", {Role::DAT, 2}, pressure},
               elevation,
               {"Performance Factor", {Role::DAT, 4}, Control_Ref{Role::UNIT_LST, 4}},
               {"Performance Coefficient", {Role::DAT, 5}},
               {"Equation Exponent", {Role::DAT, 6}},
               {"Number Of Wells", {Role::DAT, 7}},
               gas},
              {"Well Calculation - Industrial Press, Gas Engineers Handbook, 1965."},
              {},
              {atm_reference},
              Prompt_Unknown_Error};
  s.report.solved_sentences = {{0, "Flow Rate"},          {1, "Shut-In Pressure"},        {2, "Flowing Pressure"},
                               {4, "Performance Factor"}, {5, "Performance Coefficient"}, {6, "Equation Exponent"}};
  s.sample = {"Deliverability Of Two Wells",
              {{{Role::UNIT_LST, 0}, "Mcfd"}, {{Role::UNIT_LST, 1}, "Psi"}, {{Role::UNIT_LST, 3}, "Feet"},
               {{Role::UNIT_LST, 4}, "Decimal"}, {{Role::DAT, 1}, "1200"}, {{Role::DAT, 2}, "800"},
               {{Role::DAT, 3}, "0"}, {{Role::DAT, 4}, "1"}, {{Role::DAT, 5}, "0.05"},
               {{Role::DAT, 6}, "0.85"}, {{Role::DAT, 7}, "2"}},
              0};
  s.help = {"The deliverability of a group of identical gas wells by the back-pressure equation written for "
            "wellhead pressures, Q = N C E (Ps^2 - Pf^2)^n with both pressures absolute; any one of flow, "
            "performance factor, coefficient, exponent, shut-in or flowing pressure is solved.",
            {"Well Calculation - Industrial Press, Gas Engineers Handbook, 1965."}};
  return s;
}

}  // namespace

CalcWellFlow::CalcWellFlow() : Calc_Screen(Well_Spec()) {}

void CalcWellFlow::Build_Own() {
  QComboBox* units = UNIT_LST(1);
  const QSignalBlocker quiet(units);
  const int kept = units->currentIndex();
  for (const List_Entry& e : Unit_List_Entries("PUS_ABS")) units->addItem(QString::fromStdString(e.text), e.code);
  units->setCurrentIndex(kept);
}

// Decimals of the eight inputs only: the file's result bound is 7, which means none.
void CalcWellFlow::Keep_Input_Decimals() {
  if (Field_Decimals.size() > 8) Field_Decimals.resize(8);
}

void CalcWellFlow::Set_Up() {
  Keep_Input_Decimals();
}

void CalcWellFlow::Run_Calculation(bool report) {
  const Well_Run run = Run_Well_Flow(Snapshot(report), Screen_Gas_Record.Patm_Method);
  Report_Atm_Pressure = run.Atm_Pressure;
  Show_Outcome(run, report);
}

QWidget* Create_CalcWellFlow() { return Create_Screen<CalcWellFlow>(); }

}  // namespace kx
