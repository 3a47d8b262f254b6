/*
 * Converts between a gas volume metered at a fixed pressure and the same gas at base pressure,
 * solving whichever of the two is chosen. PFactor_Spec describes the screen, its file, its share
 * links and its report, and the constructor gives that to Volume_Screen. The base pressure is
 * either typed or taken from the gas record, and the check box that decides this is consulted by
 * Set_Up's handler, by Set_Patm and by the share links. Run_Calculation keeps each result so that
 * Gas_Block_Values and the report can read it afterwards.
 */
#include "meters/screens/calc_pfactor.h"
#include "meters/screens/calc_pfactor_report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/frame/share_map.h"
#include "meters/engine/volume_calc.h"

namespace kx {

namespace {

// The pfactor indices tie the parts together: fields, file lines, share links, sample and solve
// choices name a control by the same number.
Screen_Spec PFactor_Spec() {
  using namespace pfactor;
  Screen_Spec s = Catalogue_Spec("CalcPFactor");  // 5, "Fixed Pressure Measurement Factor...", "fpm", "KX50_PF"
  s.input_decimals_max = 6;  // entries 2 and 4 belong to no field
  s.result_decimals_max = 101;
  s.frames = {{First_Frame, "Meter Conditions..."}, {Second_Frame, "Base Conditions..."},
              {Results_Frame, "Calculated Values..."}};
  s.fields = {
      {.dat = Pressure, .caption = "Pressure:", .lbl = Pressure_Label, .unit_list = "PUS+PUS_ABS", .unit = "Psi",
       .frame = First_Frame},
      {.dat = Volume, .caption = "Volume:", .calc = Volume, .unit_list = "VOLUS", .unit = "Cf", .frame = First_Frame,
       .refusal = "Unacceptable Flowing Volume Value..."},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "LUS", .unit = "Feet",
       .frame = First_Frame, .kind = Value_Kind::Elevation},
      {.dat = Base_Pressure, .caption = "Pressure:", .lbl = Base_Pressure_Label, .unit_list = "PUS_ABS",
       .unit = "Psi (Abs)", .frame = Second_Frame, .refusal = "Unacceptable Base Pressure Value..."},
      {.dat = Base_Volume, .caption = "Volume:", .calc = Base_Volume, .unit_list = "VOLUS", .unit = "Cf",
       .frame = Second_Frame},
      {.dat = Measurement_Factor, .caption = "Fixed Pressure Measurement Factor:", .lbl = Measurement_Factor,
       .frame = Results_Frame},
      {.dat = Flowing_Compressibility, .caption = "Compressibility At Flowing Conditions:",
       .lbl = Flowing_Compressibility_Label, .frame = Results_Frame},
  };
  s.checks = {{.index = Use_Record_Base, .caption = "Use Current Base Pressure Value", .frame = Second_Frame}};
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},  {3, Command::Print},
                {4, Command::Close},     {5, Command::Base_Conditions}, {6, Command::Notes},
                {7, Command::Cancel},    {8, Command::Clear}, {9, Command::Help}};
  // The solve choices are the field indices of the two volumes themselves, so the solved sentences
  // and the sample's last entry use these names too.
  s.solve_for = {Volume, Base_Volume};
  s.default_solve_for = Base_Volume;
  using K = File_Line::Kind;
  // The order of these loops is the order of the items in the file. Pressures, volumes and
  // elevation come first, then their units, the check box and the solve choice, and a change of
  // order would misread files already saved.
  for (int dat : {Pressure, Volume, Elevation, Base_Pressure, Base_Volume})
    s.file_lines.push_back({K::Value_Double, Role::DAT, dat});
  for (int u : {Pressure, Volume}) s.file_lines.push_back({K::List_Text, Role::UNIT_LST, u});
  // The elevation row's unit waits for the atmospheric-pressure method to refill its list.
  s.file_lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = Elevation, .late = true});
  for (int u : {Base_Pressure, Base_Volume}) s.file_lines.push_back({K::List_Text, Role::UNIT_LST, u});
  s.file_lines.push_back({K::Check, Role::CK, Use_Record_Base});
  s.file_lines.push_back({.kind = K::Solve_For});
  s.gas_record = true;
  s.base_cond_screen = true;
  // The links below carry the entries of this screen. A base value withheld by the condition also
  // withholds its unit, so a unit does not arrive without its number.
  s.share_part = Share_Part::Full;
  // The base pressure and volume travel only while they are typed, not the record's.
  const Share_Condition typed = Share_While_Not_Checked(Use_Record_Base);
  s.share = Share_Links("CalcPFactor", {
      Share_Value("Metered_Pressure", {Role::DAT, Pressure}),
      Share_Value("Metered_Pressure_Units", {Role::UNIT_LST, Pressure}),
      Share_Value("Metered_Volume", {Role::DAT, Volume}),
      Share_Value("Metered_Volume_Units", {Role::UNIT_LST, Volume}),
      Share_Value("Elevation", {Role::DAT, Elevation}),
      Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}),
      Share_Patm("Patm_Method"),
      Share_Value("Base_Pressure", {Role::DAT, Base_Pressure}, typed),
      Share_Value("Base_Pressure_Units", {Role::UNIT_LST, Base_Pressure}, typed),
      Share_Value("Base_Volume", {Role::DAT, Base_Volume}, typed),
      Share_Value("Volume_Units", {Role::UNIT_LST, Base_Volume}, typed)});
  // The base volume has a unit but no text because it is what the sample solves. If the
  // atmospheric pressure were 14.73 psi, the absolute metering pressure would be 16.73, and 16.73
  // / 14.73 is about 1.136, so 1000 Cf would become about 1136 Cf before the compressibility is
  // applied.
  s.sample = {"Fixed Pressure Factor Sample",
              {{{Role::DAT, Pressure}, "2.000"},
               {{Role::UNIT_LST, Pressure}, "Psi"},
               {{Role::DAT, Volume}, "1000.000"},
               {{Role::UNIT_LST, Volume}, "Cf"},
               {{Role::DAT, Elevation}, "0.000"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::DAT, Base_Pressure}, "14.730"},
               {{Role::UNIT_LST, Base_Pressure}, "Psi (Abs)"},
               {{Role::UNIT_LST, Base_Volume}, "Cf"}},
              Base_Volume};
  s.help = {"Relates a gas volume metered at a fixed metering pressure to the volume of the same gas at a base "
            "pressure: the fixed pressure measurement factor is the absolute metering pressure over the base "
            "pressure, divided by the compressibility at the metering pressure and the base temperature. Either "
            "volume is solved.",
            {"American Gas Association, GEOP Series, Measurement, Book M-1, 1993."}};
  // Assigned first, since the prompt, sentences and violation test that follow are set on this
  // object and would be lost if it were replaced later.
  s.report = PFactor_Report();
  s.report.prompt = Prompt_Unknown_Error;
  s.report.solved_sentences = {{Volume, "Metered Volume"}, {Base_Volume, "Volume at Base Pressure"}};
  // Violation_Ignored is compared with zero because the report needs a yes or no, and it is read
  // from the run kept by Run_Calculation.
  s.report.violation.holds = [](const Calc_Print_Data& s) { return Last_Run<Volume_Run>(s).Violation_Ignored != 0; };
  return s;
}

}  // namespace

CalcPFactor::CalcPFactor() : Volume_Screen(PFactor_Spec()) {}

void CalcPFactor::Set_Up() {
  using namespace pfactor;
  // The lambda reads the box when it runs, not when it is connected, so one handler serves both
  // ticking and unticking.
  Connect_Base_Check(Use_Record_Base,
                     [this] { Show_Record_Base(CK(Use_Record_Base)->isChecked(), Base_Pressure, -1); });
}

// Changing the atmospheric-pressure method can refill the elevation row's unit list, which is why
// that unit is marked late among the file lines.
void CalcPFactor::Set_Patm(int code) {
  using namespace pfactor;
  Set_Elevation_Row(code, Elevation, Elevation, Pressure);
  // With the box ticked, the base pressure on screen comes from the record and is shown again
  // after the change. With it unticked, the typed value is left alone.
  if (CK(Use_Record_Base)->isChecked()) Show_Record_Base(true, Base_Pressure, -1);
}

// The snapshot fixes the entries for the engine, so the calculation works on one consistent set.
// Keep_Run precedes Show_Outcome so that code reading Last_Run gets this result and not the one
// before.
void CalcPFactor::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Volume_Run run = Run_PFactor(Snapshot(report), Screen_Gas_Record, dialogue);
  Keep_Run(run);
  Show_Outcome(run, report);
}

// Reads the kept run, so both numbers belong to the last calculation and not to entries changed
// since.
void CalcPFactor::Gas_Block_Values(float& atm, float& z) const {
  const Volume_Run run = Last_Run<Volume_Run>(*this);
  atm = run.Atm_Pressure;
  z = run.Zf;
}

QWidget* Create_CalcPFactor() { return Create_Screen<CalcPFactor>(); }

}  // namespace kx
