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
  using namespace well;
  Screen_Spec s = Catalogue_Spec("CalcWellFlow");
  s.input_decimals_max = 7;
  s.result_decimals_max = 7;  // no result fields: the solved value goes back into its field
  s.frames = {{Operating_Frame, "Operating Data..."}};
  s.fields = {
      {.dat = Flow,
       .caption = "Flow Rate:",
       .calc = Flow,
       .unit_list = "QUS",
       .unit = "Mcfd",
       .frame = Operating_Frame,
       .initial = " "},
      {.dat = Shut_In_Pressure,
       .caption = "Shut-In Pressure:",
       .calc = Shut_In_Pressure,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Operating_Frame,
       .refusal = "Unacceptable Downhole Pressure Value..."},
      {.dat = Flowing_Pressure,
       .caption = "Flowing Pressure:",
       .calc = Flowing_Pressure,
       .units_of = Shut_In_Pressure,
       .frame = Operating_Frame,
       .refusal = "Unacceptable Wellhead Pressure Value..."},
      {.dat = Elevation,
       .caption = "Wellhead Elevation:",
       .lbl = Elevation,
       .unit_list = "ZUS",
       .unit = "Feet",
       .frame = Operating_Frame,
       .atm = {.caption = "Atm Pressure:", .pressure_list = Shut_In_Pressure}},
      {.dat = Performance_Factor,
       .caption = "Performance Factor:",
       .calc = Performance_Factor,
       .unit_list = "EUS",
       .unit = "Decimal",
       .frame = Operating_Frame},
      {.dat = Coefficient,
       .caption = "Performance Coefficient:",
       .calc = Coefficient,
       .frame = Operating_Frame,
       .refusal = "Unacceptable Coefficient Value..."},
      {.dat = Exponent,
       .caption = "Equation Exponent:",
       .calc = Exponent,
       .frame = Operating_Frame,
       .refusal = "Unacceptable Exponent Value..."},
      {.dat = Wells,
       .caption = "Number Of Wells:",
       .lbl = Wells,
       .frame = Operating_Frame,
       .refusal = "Unacceptable Well Count Value..."},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {10, Command::Help}};
  s.solve_for = {Flow, Shut_In_Pressure, Flowing_Pressure, Performance_Factor, Coefficient, Exponent};
  s.default_solve_for = Flow;
  // After the values: the four units (the elevation's once the gas block's atmospheric-pressure
  // method has refilled its list) and the quantity solved for. The decimals are those of the
  // eight inputs only: the file's result bound is 7, which means none.
  for (int i = Flow; i <= Wells; ++i) s.file_lines.push_back({File_Line::Kind::Value_Single, Role::DAT, i});
  for (int i : {Flow, Shut_In_Pressure, Elevation, Performance_Factor})
    s.file_lines.push_back({.kind = File_Line::Kind::Text,
                            .role = Role::UNIT_LST,
                            .index = i,
                            .first_when_missing = true,
                            .late = i == Elevation});
  s.file_lines.push_back({.kind = File_Line::Kind::Solve_For});
  s.written_result_decimals_max = 7;
  s.revision_line = false;
  s.gas_record = true;
  s.base_cond_screen = true;
  const Control_Ref pressure{Role::UNIT_LST, Shut_In_Pressure};
  // The elevation line as the atmospheric-pressure method has it: none for method 0, the
  // entered atmospheric pressure for 11.
  const Report_Row elevation = Report_Elevation(Elevation);
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Atm_Pressure = gas.gas.Atm_Method = 1;
  Report_Row atm_reference = Report_Expanded([](const Calc_Print_Data& w) {
    return std::vector<Report_Row>{
        Report_Text("Atmospheric Pressure Calculation - " + Patm_Method_Ref(w.gas.Patm_Method), 0.1)};
  });
  s.report = {"Well Flow Calculation",
              {Report_Field("Volumetric Flow Rate", {Role::DAT, Flow}, Control_Ref{Role::UNIT_LST, Flow}),
               Report_Field("Shut-In Pressure", {Role::DAT, Shut_In_Pressure}, pressure),
               Report_Field("Flowing Pressure", {Role::DAT, Flowing_Pressure}, pressure),
               elevation,
               Report_Field("Performance Factor", {Role::DAT, Performance_Factor}, Control_Ref{Role::UNIT_LST, Performance_Factor}),
               Report_Field("Performance Coefficient", {Role::DAT, Coefficient}),
               Report_Field("Equation Exponent", {Role::DAT, Exponent}),
               Report_Field("Number Of Wells", {Role::DAT, Wells}),
               gas},
              {"Well Calculation - Industrial Press, Gas Engineers Handbook, 1965."},
              {},
              {atm_reference},
              Prompt_Unknown_Error};
  s.report.solved_sentences = {{Flow, "Flow Rate"},
                               {Shut_In_Pressure, "Shut-In Pressure"},
                               {Flowing_Pressure, "Flowing Pressure"},
                               {Performance_Factor, "Performance Factor"},
                               {Coefficient, "Performance Coefficient"},
                               {Exponent, "Equation Exponent"}};
  s.sample = {"Deliverability Of Two Wells",
              {{{Role::UNIT_LST, Flow}, "Mcfd"},
               {{Role::UNIT_LST, Shut_In_Pressure}, "Psi"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::UNIT_LST, Performance_Factor}, "Decimal"},
               {{Role::DAT, Shut_In_Pressure}, "1200"},
               {{Role::DAT, Flowing_Pressure}, "800"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::DAT, Performance_Factor}, "1"},
               {{Role::DAT, Coefficient}, "0.05"},
               {{Role::DAT, Exponent}, "0.85"},
               {{Role::DAT, Wells}, "2"}},
              Flow};
  s.help = {"The deliverability of a group of identical gas wells by the back-pressure equation written for "
            "wellhead pressures, Q = N C E (Ps^2 - Pf^2)^n with both pressures absolute; any one of flow, "
            "performance factor, coefficient, exponent, shut-in or flowing pressure is solved.",
            {"Well Calculation - Industrial Press, Gas Engineers Handbook, 1965."}};
  return s;
}

}  // namespace

CalcWellFlow::CalcWellFlow() : Calc_Screen(Well_Spec()) {}

void CalcWellFlow::Build_Own() {
  using namespace well;
  QComboBox* units = UNIT_LST(Shut_In_Pressure);
  const QSignalBlocker quiet(units);
  const int kept = units->currentIndex();
  for (const List_Entry& e : Unit_List_Entries("PUS_ABS")) units->addItem(QString::fromStdString(e.text), e.code);
  units->setCurrentIndex(kept);
}

// Decimals of the eight inputs only: the file's result bound is 7, which means none.
void CalcWellFlow::Keep_Input_Decimals() {
  using namespace well;
  if (constexpr size_t inputs = Wells + 1; Field_Decimals.size() > inputs) Field_Decimals.resize(inputs);
}

void CalcWellFlow::Set_Up() {
  Keep_Input_Decimals();
}

void CalcWellFlow::Gas_Block_Values(float& atm, float& z) const {
  const Well_Run* run = Kept_Run<Well_Run>();
  atm = run ? run->Atm_Pressure : 0;
  z = 1;
}

void CalcWellFlow::Run_Calculation(bool report) {
  const Well_Run run = Run_Well_Flow(Snapshot(report), Screen_Gas_Record.Patm_Method);
  Keep_Run(run);
  Show_Outcome(run, report);
}

QWidget* Create_CalcWellFlow() { return Create_Screen<CalcWellFlow>(); }

}  // namespace kx
