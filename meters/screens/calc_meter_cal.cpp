/*
 * Declares a screen that finds test conditions giving a gas meter the same Reynolds number as in
 * service, and handles the gas files that can supply part of the data. Picking a gas file on
 * either side switches that side between typed values and values taken from the file or the run,
 * and shows the file's viscosity in the chosen unit. While a saved file loads, the pick handlers
 * still set which controls are enabled but leave the values alone. A run empties its result
 * fields, passes a snapshot and the gas record to Run_MeterCal, and keeps the result for the gas
 * block.
 */
#include "meters/screens/calc_meter_cal.h"
#include "meters/screens/calc_meter_cal_report.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/base/combo_lists.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/atmosphere.h"
#include "common/calc_file_io.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/gas_prop_file.h"
#include "meters/engine/meter_cal.h"

namespace kx {

namespace {

// The service and test sides have matching fields, with one exception: the test flow has no unit
// list and takes the unit of the service flow, so the two rates can be compared directly.
Screen_Spec Meter_Cal_Spec() {
  using namespace mcal;
  Screen_Spec s = Catalogue_Spec("CalcMeterCal");  // 71, "Meter Calibration Values...", "cal", "KX50_CAL"
  s.input_decimals_max = 11;
  s.result_decimals_max = 102;  // 100 to 102 are kept in the file; no field uses them
  s.frames = {{Flow_Frame, "Values At Flow Conditions..."}, {Method_Frame, "Matching Method..."},
              {Test_Frame, "Values At Calibration Test Conditions..."}};
  s.fields = {
      {.dat = Flow, .caption = "Flow Rate (Actual):", .lbl = Flow, .unit_list = "QUS", .unit = "Cfh",
       .frame = Flow_Frame},
      {.dat = Pressure, .caption = "Pressure:", .lbl = Pressure, .unit_list = "PUS+PUS_ABS", .unit = "Psi",
       .frame = Flow_Frame},
      {.dat = Temperature, .caption = "Temperature:", .lbl = Temperature, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = Flow_Frame},
      {.dat = Density, .caption = "Density:", .lbl = Density, .unit_list = "DENSITY", .unit = "Lbm/cf",
       .frame = Flow_Frame},
      {.dat = Viscosity, .caption = "Viscosity:", .lbl = Viscosity, .unit_list = "VUS", .unit = "Lbm/ft-sec",
       .frame = Flow_Frame},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "LUS", .unit = "Feet",
       .frame = Flow_Frame, .kind = Value_Kind::Elevation},
      {.dat = Test_Flow, .caption = "Flow Rate (Actual):", .lbl = Test_Flow, .units_of = Flow, .frame = Test_Frame},
      {.dat = Test_Pressure, .caption = "Pressure:", .lbl = Test_Pressure, .unit_list = "PUS+PUS_ABS", .unit = "Psi",
       .frame = Test_Frame},
      {.dat = Test_Temperature, .caption = "Temperature:", .lbl = Test_Temperature, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = Test_Frame},
      {.dat = Test_Density, .caption = "Density:", .lbl = Test_Density, .unit_list = "DENSITY", .unit = "Lbm/cf",
       .frame = Test_Frame},
      {.dat = Test_Viscosity, .caption = "Viscosity:", .lbl = Test_Viscosity, .unit_list = "VUS", .unit = "Lbm/ft-sec",
       .frame = Test_Frame},
      {.dat = Test_Elevation, .caption = "Elevation:", .lbl = Test_Elevation, .unit_list = "LUS", .unit = "Feet",
       .frame = Test_Frame, .kind = Value_Kind::Elevation},
  };
  // The method is saved by its code, 0 or 1, so these numbers must not be reused for another
  // method. The two gas lists declare no entries here, just the keyword "GP".
  s.lists = {{.index = Method, .entries = {{"Reynolds Number And Flow Rate", 0}, {"Reynolds Number And Density", 1}},
              .frame = Method_Frame, .tooltip = "Select A Calculation Method From The List"},
             {.index = Flow_Gas, .caption = "Gas Properties File:", .lbl = Flow_Gas_Label, .keyword = "GP",
              .frame = Flow_Frame},
             {.index = Test_Gas, .caption = "Gas Properties File:", .lbl = Test_Gas_Label, .keyword = "GP",
              .frame = Test_Frame}};
  // Beside the test pressure's X marks: why there is no test pressure.
  s.headings = {{Test_Pressure_Note, "", Test_Frame}};
  // The label starts empty and is registered as a result note, since its text belongs to the
  // outcome of a run.
  s.result_notes = {{Role::LBL, Test_Pressure_Note}};
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear}};
  using K = File_Line::Kind;
  // Writes one line per value in the order of the numbering, service side through test side.
  // Inserting or renumbering a value in this range shifts the lines of files already saved.
  for (int dat = Flow; dat <= Test_Elevation; ++dat) s.file_lines.push_back({K::Value_Double, Role::DAT, dat});
  // Test_Flow is absent because it has no unit list. The two elevation units are also left out
  // here, as they need different handling and follow below.
  for (int u :
       {Flow, Pressure, Temperature, Density, Viscosity, Test_Pressure, Test_Temperature, Test_Density, Test_Viscosity})
    s.file_lines.push_back({K::List_Text, Role::UNIT_LST, u});
  // The flow row's elevation unit waits until the record's method has refilled its list; then
  // the test row's, the method's code and the two gas files.
  s.file_lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = Elevation, .first_when_missing = true,
                          .keep_when_empty = true, .late = true});
  s.file_lines.push_back(
      {.kind = K::List_Text, .role = Role::UNIT_LST, .index = Test_Elevation, .first_when_missing = true});
  s.file_lines.push_back({.kind = K::List_Code, .role = Role::LST, .index = Method, .no_code = -1});
  // Gas files are stored by name, so a saved calculation depends on that name being in the list
  // when it is read back; if the line is missing, the first entry is taken.
  for (int l : {Flow_Gas, Test_Gas})
    s.file_lines.push_back({.kind = K::List_Text, .role = Role::LST, .index = l, .first_when_missing = true});
  s.gas_record = true;
  s.base_cond_screen = true;
  // With both gas files at None the densities and viscosities are plain entries. The viscosity
  // ratio is 0.0000121 / 0.0000073 = 1.6575, so matching at the same flow needs a test density of
  // 0.5 x 1.6575 = 0.829 Lbm/cf, while matching at the same density needs a test flow of 5000 x
  // 1.6575 = about 8288 Cfh. The closing -1 stands where a screen with a choice of unknowns names
  // the one to solve for.
  s.sample = {"Meter Calibration Sample",
              {{{Role::LST, Flow_Gas}, "None"},
               {{Role::LST, Test_Gas}, "None"},
               {{Role::DAT, Flow}, "5000.000"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::DAT, Density}, "0.500"},
               {{Role::UNIT_LST, Density}, "Lbm/cf"},
               {{Role::DAT, Viscosity}, "0.0000073"},
               {{Role::UNIT_LST, Viscosity}, "Lbm/ft-sec"},
               {{Role::DAT, Elevation}, "0.000"},
               {{Role::DAT, Test_Temperature}, "60.000"},
               {{Role::UNIT_LST, Test_Temperature}, "Fahrenheit"},
               {{Role::UNIT_LST, Test_Density}, "Lbm/cf"},
               {{Role::DAT, Test_Viscosity}, "0.0000121"},
               {{Role::UNIT_LST, Test_Viscosity}, "Lbm/ft-sec"},
               {{Role::DAT, Test_Elevation}, "0.000"}},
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

// An empty list text counts as None, so a list with nothing selected behaves as if no gas file
// were in use. The comparison ignores case.
bool Is_None(const QComboBox* list) {
  return list->currentText().isEmpty() || list->currentText().toUpper() == QLatin1String("NONE");
}

}  // namespace

CalcMeterCal::CalcMeterCal() : Volume_Screen(Meter_Cal_Spec()) {}

void CalcMeterCal::Set_Up() {
  using namespace mcal;
  // Style 1 marks a field that a run or a gas file fills, and style 0 one that the user types.
  // These three are results whichever gas is picked, so they are set once here.
  for (int dat : {Test_Flow, Test_Pressure, Test_Density}) Set_Input_Style(DAT(dat), 1);
  connect(LST(Flow_Gas), &QComboBox::currentIndexChanged, this, Guarded([this] { Flow_Gas_Picked(); }));
  connect(LST(Test_Gas), &QComboBox::currentIndexChanged, this, Guarded([this] { Test_Gas_Picked(); }));
  // Called once by hand because the connections above react to later changes only; without these
  // calls the enabled controls and styles would not match the lists at opening.
  Flow_Gas_Picked();
  Test_Gas_Picked();
}

// Reads the gas file afresh on each call and ends by writing the field, even when reading fails,
// so a value from an earlier gas cannot remain. The loader fills many outputs, of which just the
// viscosity and its unit are used.
void CalcMeterCal::Show_File_Viscosity(int dat, const std::string& file) {
  float composition[24] = {}, hv = 0, mu = 0, sg = 0, k = 0;
  std::string hv_unit, mu_unit;
  std::int16_t real_gas = 0;
  double shown = 0;
  if (Load_Gas_Prop_File(0, file, composition, hv, hv_unit, mu, mu_unit, sg, real_gas, k, 1) == 1) {
    // The value goes through the common base of the unit factors: multiplied by the file unit's
    // factor, divided by that of the unit shown. If both units are the same the factors cancel.
    // The test on the divisor prevents a division by zero and leaves 0 in the field.
    const float to = Get_Unit_Factor("VUS", UNIT_LST(dat)->currentText().toStdString());
    if (to > 0) shown = mu * Get_Unit_Factor("VUS", mu_unit) / to;
  }
  // The field shows the file's viscosity to its decimals and keeps it whole: the 0.0000069
  // Lbm/ft-sec of Gulf Coast Gas.prp is 0.0000102683 pa-sec, which 7 decimals show as 0.0000103.
  Set_Exact_Value(DAT(dat), Format_Value(shown, Decimals_Of(dat)), Exact_Value_Text(shown));
}

// With a file the density depends on pressure, temperature and elevation, so those controls are
// enabled; with None the user types density and viscosity and the three rows are disabled. The
// report prints the three rows by the same enabled state.
void CalcMeterCal::Flow_Gas_Picked() {
  using namespace mcal;
  const bool none = Is_None(LST(Flow_Gas));
  for (QWidget* w : std::initializer_list<QWidget*>{LBL(Pressure), DAT(Pressure), UNIT_LST(Pressure), LBL(Temperature),
                                                    DAT(Temperature), UNIT_LST(Temperature), LBL(Elevation),
                                                    DAT(Elevation), UNIT_LST(Elevation)})
    w->setEnabled(!none);
  Set_Input_Style(DAT(Density), none ? 0 : 1);
  // Enabling and styling come before the early return below, so a loaded calculation gets the
  // right controls even though its values are left untouched.
  Set_Input_Style(DAT(Viscosity), none ? 0 : 1);
  // A file read keeps the values it was saved with: its gas's density and viscosity.
  if (none || Is_Loading) return;
  // The old density belonged to the previous gas, so it is emptied until the next run. Going back
  // to None skips this and keeps the figures shown as a starting point for typing.
  DAT(Density)->clear();
  Show_File_Viscosity(Viscosity, LST(Flow_Gas)->currentText().toStdString());
}

// Unlike the service side, just the test pressure row is switched: the test temperature and
// elevation stay available without a gas file.
void CalcMeterCal::Test_Gas_Picked() {
  using namespace mcal;
  const bool none = Is_None(LST(Test_Gas));
  for (QWidget* w : std::initializer_list<QWidget*>{LBL(Test_Pressure), DAT(Test_Pressure), UNIT_LST(Test_Pressure)})
    w->setEnabled(!none);
  Set_Input_Style(DAT(Test_Viscosity), none ? 0 : 1);
  if (Is_Loading) return;
  if (none) {
    // A test pressure is found from the test gas's density, so without a gas file the old figure
    // has no meaning and is removed.
    DAT(Test_Pressure)->clear();
    return;
  }
  DAT(Test_Density)->clear();
  Show_File_Viscosity(Test_Viscosity, LST(Test_Gas)->currentText().toStdString());
}

void CalcMeterCal::Unit_Picked(int index) {
  using namespace mcal;
  if (Is_Loading) return;  // the file's viscosity is in the unit it reads back
  // The viscosity is read again from the file and not converted from the number displayed, so
  // repeated unit changes add no rounding error. A typed viscosity, with None picked, is left as
  // it is.
  if (index == Viscosity && !Is_None(LST(Flow_Gas)))
    Show_File_Viscosity(Viscosity, LST(Flow_Gas)->currentText().toStdString());
  if (index == Test_Viscosity && !Is_None(LST(Test_Gas)))
    Show_File_Viscosity(Test_Viscosity, LST(Test_Gas)->currentText().toStdString());
}

// One atmospheric pressure method governs both sides, but each elevation row is set with its own
// pressure field, since the service and test pressures may be in different units.
void CalcMeterCal::Set_Patm(int code) {
  using namespace mcal;
  Set_Elevation_Row(code, Elevation, Elevation, Pressure);
  // The test row always starts from the test pressure's own unit for an entered pressure.
  if (Patm_Is_Entered(code)) LBL(Test_Elevation)->setText(QStringLiteral("Elevation:"));
  Set_Elevation_Row(code, Test_Elevation, Test_Elevation, Test_Pressure);
}

void CalcMeterCal::Run_Calculation(bool report) {
  using namespace mcal;
  // What this run does not compute is left empty, never an earlier run's value.
  for (int dat : {Test_Flow, Test_Pressure, Test_Density}) DAT(dat)->clear();
  Messenger_Dialogue dialogue;
  // The snapshot is taken after the fields are emptied, so the engine cannot pick up an earlier
  // result as if it were an entry.
  const Meter_Cal_Run run = Run_MeterCal(Snapshot(report), Screen_Gas_Record, dialogue);
  Keep_Run(run);
  Show_Outcome(run, report);
}

void CalcMeterCal::Gas_Block_Values(float& atm, float& z) const {
  // The run must already be kept under this same type. The pressure is the one for the service
  // side, although the test side has an elevation of its own.
  atm = Last_Run<Meter_Cal_Run>(*this).Flow_Atm_Pressure;
  z = 0;
}

QWidget* Create_CalcMeterCal() { return Create_Screen<CalcMeterCal>(); }

}  // namespace kx
