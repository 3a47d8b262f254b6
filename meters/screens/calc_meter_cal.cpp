#include "meters/screens/calc_meter_cal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/base/combo_lists.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/calc_file_io.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/gas_prop_file.h"
#include "meters/engine/meter_cal.h"

namespace kx {

namespace {

Screen_Spec Meter_Cal_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcMeterCal");  // 71, "Meter Calibration Values...", "cal", "KX50_CAL"
  s.input_decimals_max = 11;
  s.result_decimals_max = 102;  // 100 to 102 are kept in the file; no field uses them
  s.frames = {{0, "Values At Flow Conditions..."}, {1, "Matching Method..."},
              {2, "Values At Calibration Test Conditions..."}};
  s.fields = {
      {.dat = 0, .caption = "Flow Rate (Actual):", .lbl = 0, .unit_list = "QUS", .unit_entry = 1, .frame = 0},
      {.dat = 1, .caption = "Pressure:", .lbl = 1, .unit_list = "PUS+PUS_ABS", .unit_entry = 23, .frame = 0},
      {.dat = 2, .caption = "Temperature:", .lbl = 2, .unit_list = "TUS", .unit_entry = 3, .frame = 0},
      {.dat = 3, .caption = "Density:", .lbl = 3, .unit_list = "DENSITY", .unit_entry = 1, .frame = 0},
      {.dat = 4, .caption = "Viscosity:", .lbl = 4, .unit_list = "VUS", .unit_entry = 3, .frame = 0},
      {.dat = 10, .caption = "Elevation:", .lbl = 10, .unit_list = "LUS", .unit_entry = 3, .frame = 0,
       .kind = Value_Kind::Elevation},
      {.dat = 5, .caption = "Flow Rate (Actual):", .lbl = 5, .units_of = 0, .frame = 2},
      {.dat = 6, .caption = "Pressure:", .lbl = 6, .unit_list = "PUS+PUS_ABS", .unit_entry = 23, .frame = 2},
      {.dat = 7, .caption = "Temperature:", .lbl = 7, .unit_list = "TUS", .unit_entry = 3, .frame = 2},
      {.dat = 8, .caption = "Density:", .lbl = 8, .unit_list = "DENSITY", .unit_entry = 1, .frame = 2},
      {.dat = 9, .caption = "Viscosity:", .lbl = 9, .unit_list = "VUS", .unit_entry = 3, .frame = 2},
      {.dat = 11, .caption = "Elevation:", .lbl = 11, .unit_list = "LUS", .unit_entry = 3, .frame = 2,
       .kind = Value_Kind::Elevation},
  };
  s.lists = {{.index = 0, .entries = {{"Reynolds Number And Flow Rate", 0}, {"Reynolds Number And Density", 1}},
              .frame = 1, .tooltip = "Select A Calculation Method From The List"},
             {.index = 1, .caption = "Gas Properties File:", .lbl = 110, .keyword = "GP", .frame = 0},
             {.index = 2, .caption = "Gas Properties File:", .lbl = 120, .keyword = "GP", .frame = 2}};
  // Beside the test pressure's X marks: why there is no test pressure.
  s.headings = {{130, "", 2}};
  s.result_notes = {{Role::LBL, 130}};
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear}};
  using K = File_Line::Kind;
  for (int dat = 0; dat <= 11; ++dat) s.file_lines.push_back({K::Value_Double, Role::DAT, dat});
  for (int u : {0, 1, 2, 3, 4, 6, 7, 8, 9}) s.file_lines.push_back({K::List_Text, Role::UNIT_LST, u});
  // The flow row's elevation unit waits until the record's method has refilled its list; then
  // the test row's, the method's code and the two gas files.
  s.file_lines.push_back(
      {.kind = K::List_Text, .role = Role::UNIT_LST, .index = 10, .first_when_missing = true, .keep_when_empty = true, .late = true});
  s.file_lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = 11, .first_when_missing = true});
  s.file_lines.push_back({.kind = K::List_Code, .role = Role::LST, .index = 0, .no_code = -1});
  for (int l : {1, 2}) s.file_lines.push_back({.kind = K::List_Text, .role = Role::LST, .index = l, .first_when_missing = true});
  s.gas_record = true;
  s.base_cond_screen = true;
  s.sample = {"Meter Calibration Sample",
              {{{Role::LST, 1}, "None"},
               {{Role::LST, 2}, "None"},
               {{Role::DAT, 0}, "5000.000"},
               {{Role::UNIT_LST, 0}, "Cfh"},
               {{Role::DAT, 3}, "0.500"},
               {{Role::UNIT_LST, 3}, "Lbm/cf"},
               {{Role::DAT, 4}, "0.0000073"},
               {{Role::UNIT_LST, 4}, "Lbm/ft-sec"},
               {{Role::DAT, 10}, "0.000"},
               {{Role::DAT, 7}, "60.000"},
               {{Role::UNIT_LST, 7}, "Fahrenheit"},
               {{Role::UNIT_LST, 8}, "Lbm/cf"},
               {{Role::DAT, 9}, "0.0000121"},
               {{Role::UNIT_LST, 9}, "Lbm/ft-sec"},
               {{Role::DAT, 11}, "0.000"}},
              -1};
  s.help = {"Finds the conditions at which a gas meter is to be calibrated so that its Reynolds number during the "
            "test equals its Reynolds number in service: at the same actual flow rate (the test gas then needs the "
            "same density-to-viscosity ratio) or at the same density (the test flow rate then follows from the "
            "viscosity ratio). The test pressure that gives the test density is searched on the test gas's ideal "
            "density in steps of 1, 0.1 and 0.01 psi up to 10000 psia.",
            {"American Gas Association, Report No 7, Measurement of Natural Gas by Turbine Meters, 2006."}};
  s.report = MeterCal_Report();
  return s;
}

bool Is_None(const QComboBox* list) {
  return list->currentText().isEmpty() || list->currentText().toUpper() == QLatin1String("NONE");
}

}  // namespace

CalcMeterCal::CalcMeterCal() : Volume_Screen(Meter_Cal_Spec()) {}

void CalcMeterCal::Set_Up() {
  for (int dat : {5, 6, 8}) Set_Input_Style(DAT(dat), 1, 0);
  connect(LST(1), &QComboBox::currentIndexChanged, this, Guarded([this] { Flow_Gas_Picked(); }));
  connect(LST(2), &QComboBox::currentIndexChanged, this, Guarded([this] { Test_Gas_Picked(); }));
  Flow_Gas_Picked();
  Test_Gas_Picked();
}

void CalcMeterCal::Show_File_Viscosity(int dat, const std::string& file) {
  float composition[24] = {}, hv = 0, mu = 0, sg = 0, k = 0;
  std::string hv_unit, mu_unit;
  std::int16_t real_gas = 0;
  double shown = 0;
  if (Load_Gas_Prop_File(0, file, composition, hv, hv_unit, mu, mu_unit, sg, real_gas, k, 1) == 1) {
    const float to = Get_Unit_Factor("VUS", UNIT_LST(dat)->currentText().toStdString());
    if (to > 0) shown = mu * Get_Unit_Factor("VUS", mu_unit) / to;
  }
  // The field shows the file's viscosity to its decimals and keeps it whole: the 0.0000069
  // Lbm/ft-sec of Gulf Coast Gas.prp is 0.0000102683 pa-sec, which 7 decimals show as 0.0000103.
  Set_Exact_Value(DAT(dat), Format_Value(shown, Decimals_Of(dat)), Exact_Value_Text(shown));
}

void CalcMeterCal::Flow_Gas_Picked() {
  const bool none = Is_None(LST(1));
  for (QWidget* w : std::initializer_list<QWidget*>{LBL(1), DAT(1), UNIT_LST(1), LBL(2), DAT(2), UNIT_LST(2), LBL(10),
                                                    DAT(10), UNIT_LST(10)})
    w->setEnabled(!none);
  Set_Input_Style(DAT(3), none ? 0 : 1, 0);
  Set_Input_Style(DAT(4), none ? 0 : 1, 0);
  // A file read keeps the values it was saved with: its gas's density and viscosity.
  if (none || Is_Loading) return;
  DAT(3)->clear();
  Show_File_Viscosity(4, LST(1)->currentText().toStdString());
}

void CalcMeterCal::Test_Gas_Picked() {
  const bool none = Is_None(LST(2));
  for (QWidget* w : std::initializer_list<QWidget*>{LBL(6), DAT(6), UNIT_LST(6)}) w->setEnabled(!none);
  Set_Input_Style(DAT(9), none ? 0 : 1, 0);
  if (Is_Loading) return;
  if (none) {
    DAT(6)->clear();
    return;
  }
  DAT(8)->clear();
  Show_File_Viscosity(9, LST(2)->currentText().toStdString());
}

void CalcMeterCal::Unit_Picked(int index) {
  if (Is_Loading) return;  // the file's viscosity is in the unit it reads back
  if (index == 4 && !Is_None(LST(1))) Show_File_Viscosity(4, LST(1)->currentText().toStdString());
  if (index == 9 && !Is_None(LST(2))) Show_File_Viscosity(9, LST(2)->currentText().toStdString());
}

void CalcMeterCal::Set_Patm(int code) {
  Set_Elevation_Row(code, 10, 10, 1);
  // The test row always starts from the test pressure's own unit for an entered pressure.
  if (code == 11) LBL(11)->setText(QStringLiteral("Elevation:"));
  Set_Elevation_Row(code, 11, 11, 6);
}

void CalcMeterCal::Run_Calculation(bool report) {
  // What this run does not compute is left empty, never an earlier run's value.
  for (int dat : {5, 6, 8}) DAT(dat)->clear();
  Messenger_Dialogue dialogue;
  const Meter_Cal_Run run = Run_MeterCal(Snapshot(report), Screen_Gas_Record, dialogue);
  Flow_Atm_Pressure = run.Flow_Atm_Pressure;
  Test_Atm_Pressure = run.Test_Atm_Pressure;
  Z = run.Z;
  Show_Outcome(run, report);
}

QWidget* Create_CalcMeterCal() { return Create_Screen<CalcMeterCal>(); }

}  // namespace kx
