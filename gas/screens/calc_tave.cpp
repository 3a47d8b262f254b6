#include "gas/screens/calc_tave.h"

#include <QComboBox>
#include <QString>

#include "common/number_entry.h"
#include "common/units.h"

namespace kx {

namespace {

Screen_Spec TAve_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcTAve");
  s.input_decimals_max = 2;  // entry 2 is stored but belongs to no field
  s.result_decimals_max = 101;
  s.frames = {{2, "Data Values..."}, {4, "Calculated Values..."}};
  s.fields = {
      {.dat = 0, .caption = "Temperature 1:", .lbl = 4, .unit_list = "TUS", .unit_entry = 3, .frame = 2,
       .required = true},
      {.dat = 1, .caption = "Temperature 2:", .lbl = 5, .units_of = 0, .frame = 2, .initial = " ", .required = true},
      {.dat = 100, .caption = "Average Absolute Temperature:", .lbl = 100, .frame = 4},
      {.dat = 101, .caption = "Average Common Temperature:", .lbl = 1, .frame = 4},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Help},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear}};
  s.file_lines = {{File_Line::Kind::Value_Double, Role::DAT, 0},
                  {File_Line::Kind::Value_Double, Role::DAT, 1},
                  {File_Line::Kind::List_Text, Role::UNIT_LST, 0}};
  s.base_cond_screen = true;
  const Control_Ref unit{Role::UNIT_LST, 0};
  s.report = {"Average Temperature Calculation",
              {{"Temperature At First Conditions", {Role::DAT, 0}, unit},
               {"Temperature At Second Conditions", {Role::DAT, 1}, unit},
               {},
               {"Average Absolute Temperature", {Role::DAT, 100}},
               {"Average Common Temperature", {Role::DAT, 101}}},
              {"Calculation Method - Derived. See Calculation Reference For Documentation."}};
  s.sample = {"Average Of Two Temperatures",
              {{{Role::UNIT_LST, 0}, "Fahrenheit"}, {{Role::DAT, 0}, "20"}, {{Role::DAT, 1}, "40"}}};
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
  const std::string unit = UNIT_LST(0)->currentText().toStdString();
  const float t1 = Convert_Temp(unit, "R", Single_Value_Of(0));
  const float t2 = Convert_Temp(unit, "R", Single_Value_Of(1));
  if (t1 < 0) {
    Input_Error(0, "Unacceptable Temperature 1 Value...", report);
    return;
  }
  if (t2 < 0) {
    Input_Error(1, "Unacceptable Temperature 2 Value...", report);
    return;
  }
  const float average = (t1 + t2) / 2;
  const std::string absolute = Absolute_Unit(unit), common = Common_Unit(unit);
  Show_Result(100, Convert_Temp("R", absolute, average), absolute);
  Show_Result(101, Convert_Temp("R", common, average), common);
  Results_Done();
}

QWidget* Create_CalcTAve() { return Create_Screen<CalcTAve>(); }

}  // namespace kx
