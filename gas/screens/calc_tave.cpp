#include "gas/screens/calc_tave.h"

#include <QComboBox>
#include <QString>

#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/tave_controls.h"

namespace kx {

namespace {

Screen_Spec TAve_Spec() {
  using namespace tave;
  Screen_Spec s = Catalogue_Spec("CalcTAve");
  s.input_decimals_max = 2;  // entry 2 is stored but belongs to no field
  s.result_decimals_max = 101;
  s.frames = {{Data_Frame, "Data Values..."}, {Results_Frame, "Calculated Values..."}};
  s.fields = {
      {.dat = Temperature1, .caption = "Temperature 1:", .lbl = Temperature1_Label, .unit_list = "TUS", .unit = "Fahrenheit", .frame = Data_Frame,
       .required = true},
      {.dat = Temperature2, .caption = "Temperature 2:", .lbl = Temperature2_Label, .units_of = Temperature1, .frame = Data_Frame, .initial = " ",
       .required = true},
      {.dat = Average_Absolute, .caption = "Average Absolute Temperature:", .lbl = Average_Absolute, .frame = Results_Frame},
      {.dat = Average_Common, .caption = "Average Common Temperature:", .lbl = Average_Common_Label, .frame = Results_Frame},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Help},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear}};
  s.file_lines = {{File_Line::Kind::Value_Double, Role::DAT, Temperature1},
                  {File_Line::Kind::Value_Double, Role::DAT, Temperature2},
                  {File_Line::Kind::List_Text, Role::UNIT_LST, Temperature1}};
  s.base_cond_screen = true;
  const Control_Ref unit{Role::UNIT_LST, Temperature1};
  s.report = {"Average Temperature Calculation",
              {Report_Field("Temperature At First Conditions", {Role::DAT, Temperature1}, unit),
               Report_Field("Temperature At Second Conditions", {Role::DAT, Temperature2}, unit),
               Report_Blank(),
               Report_Field("Average Absolute Temperature", {Role::DAT, Average_Absolute}),
               Report_Field("Average Common Temperature", {Role::DAT, Average_Common})},
              {"Calculation Method - Derived. See Calculation Reference For Documentation."}};
  s.sample = {"Average Of Two Temperatures",
              {{{Role::UNIT_LST, Temperature1}, "Fahrenheit"},
               {{Role::DAT, Temperature1}, "20"},
               {{Role::DAT, Temperature2}, "40"}}};
  s.help = {"The mean of two temperatures of one unit, shown as an absolute temperature and in the common "
            "scale that belongs to the unit.",
            {"Calculation Method - Derived: the arithmetic mean of the two absolute temperatures."}};
  return s;
}

}  // namespace

CalcTAve::CalcTAve() : Calc_Screen(TAve_Spec()) {}

std::string CalcTAve::Absolute_Unit(const std::string& unit) { return Absolute_Temp_Unit(unit); }

std::string CalcTAve::Common_Unit(const std::string& unit) { return Common_Temp_Unit(unit); }

void CalcTAve::Run_Calculation(bool report) {
  using namespace tave;
  const std::string unit = UNIT_LST(Temperature1)->currentText().toStdString();
  const float t1 = Convert_Temp(unit, "R", Single_Value_Of(Temperature1));
  const float t2 = Convert_Temp(unit, "R", Single_Value_Of(Temperature2));
  if (t1 < 0) {
    Input_Error(Temperature1, "Unacceptable Temperature 1 Value...", report);
    return;
  }
  if (t2 < 0) {
    Input_Error(Temperature2, "Unacceptable Temperature 2 Value...", report);
    return;
  }
  const float average = (t1 + t2) / 2;
  const std::string absolute = Absolute_Unit(unit), common = Common_Unit(unit);
  Show_Result(Average_Absolute, Convert_Temp("R", absolute, average), absolute);
  Show_Result(Average_Common, Convert_Temp("R", common, average), common);
  Results_Done();
}

QWidget* Create_CalcTAve() { return Create_Screen<CalcTAve>(); }

}  // namespace kx
