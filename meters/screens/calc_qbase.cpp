/*
 * Restates a gas volume between two sets of pressure and temperature by the ideal-gas relation,
 * mostly by declaring the screen as data. QBase_Spec fills one Screen_Spec with the fields, file
 * lines, shared values, sample, help and report, and the constructor hands it to Volume_Screen.
 * The methods add what data cannot say: which record values appear in the second set while the box
 * is checked, and which engine function runs. A calculation works on a snapshot of the controls,
 * and its outcome returns to the window through Show_Outcome.
 */
#include "meters/screens/calc_qbase.h"
#include "meters/screens/calc_qbase_report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/frame/share_map.h"
#include "meters/engine/volume_calc.h"

namespace kx {

namespace {

// One index constant names the same quantity in every table below, and the Role beside it tells
// which control is meant: DAT for the value box, UNIT_LST for its unit list. A new quantity
// therefore needs entries in the fields, the file lines, the share links and the report together.
Screen_Spec QBase_Spec() {
  using namespace qbase;
  Screen_Spec s = Catalogue_Spec("CalcQBase");  // 66, "Base Conditions Conversion...", "bcc", "KX50_BASEX"
  s.input_decimals_max = 6;  // entry 3 belongs to no field
  s.result_decimals_max = 100;
  s.frames = {{First_Frame, "First Base Conditions..."}, {Second_Frame, "Second Base Conditions..."},
              {Results_Frame, "Calculated Values..."}};
  // The six fields with .calc are the ones that can be solved for, and they match the solve_for
  // list below. The conversion factor has only a plain label, because it is a result and is never
  // an unknown.
  s.fields = {
      {.dat = First_Pressure, .caption = "Pressure:", .calc = First_Pressure, .unit_list = "PUS_ABS", .unit = "Psi (Abs)",
       .frame = First_Frame, .refusal = "Unacceptable First Base Pressure Value..."},
      {.dat = First_Volume, .caption = "Volume:", .calc = First_Volume, .unit_list = "VOLUS", .unit = "Cf",
       .frame = First_Frame, .refusal = "Unacceptable First Volume Value..."},
      {.dat = First_Temperature, .caption = "Temperature:", .calc = First_Temperature, .unit_list = "TUS",
       .unit = "Fahrenheit", .frame = First_Frame, .refusal = "Unacceptable First Base Temperature Value..."},
      {.dat = Second_Pressure, .caption = "Pressure:", .calc = Second_Pressure, .unit_list = "PUS_ABS", .unit = "Psi (Abs)",
       .frame = Second_Frame, .refusal = "Unacceptable Second Base Pressure Value..."},
      {.dat = Second_Volume, .caption = "Volume:", .calc = Second_Volume, .unit_list = "VOLUS", .unit = "Cf",
       .frame = Second_Frame},
      {.dat = Second_Temperature, .caption = "Temperature:", .calc = Second_Temperature, .unit_list = "TUS",
       .unit = "Fahrenheit", .frame = Second_Frame, .refusal = "Unacceptable Second Base Temperature Value..."},
      {.dat = Conversion_Factor, .caption = "Volume Conversion Factor:", .lbl = Conversion_Factor,
       .frame = Results_Frame},
  };
  // Qt takes a single ampersand in a caption as a shortcut mark, so it is doubled here to show
  // one.
  s.checks = {{.index = Use_Record_Base, .caption = "Use Current Base Pressure && Temperature Values",
               .frame = Second_Frame}};
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},  {3, Command::Print},
                {4, Command::Close},     {5, Command::Base_Conditions}, {6, Command::Notes},
                {7, Command::Cancel},    {8, Command::Clear}, {9, Command::Help}};
  s.solve_for = {First_Pressure, First_Volume, First_Temperature, Second_Pressure, Second_Volume, Second_Temperature};
  s.default_solve_for = Second_Volume;
  using K = File_Line::Kind;
  // This array fixes the order for both loops: six values, then six units in the same order, then
  // the check box and the solve-for line, 14 entries in all. Reordering it changes the layout of
  // the file, so older files would no longer match.
  const int values[] = {First_Pressure,  First_Volume,  First_Temperature,
                        Second_Pressure, Second_Volume, Second_Temperature};
  for (int dat : values) s.file_lines.push_back({K::Value_Double, Role::DAT, dat});
  for (int u : values) s.file_lines.push_back({K::List_Text, Role::UNIT_LST, u});
  s.file_lines.push_back({K::Check, Role::CK, Use_Record_Base});
  s.file_lines.push_back({.kind = K::Solve_For});
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  // The second conditions travel only while they are typed, not the record's.
  const Share_Condition typed = Share_While_Not_Checked(Use_Record_Base);
  // The two sets have separate names for their values but use one name for the units of each
  // quantity. The second volume is also held back while the box is checked, although the box
  // replaces only the pressure and the temperature.
  s.share = Share_Links("CalcQBase", {
      Share_Value("Base_Pressure", {Role::DAT, First_Pressure}),
      Share_Value("Base_Pressure_Units", {Role::UNIT_LST, First_Pressure}),
      Share_Value("Base_Temperature", {Role::DAT, First_Temperature}),
      Share_Value("Base_Temperature_Units", {Role::UNIT_LST, First_Temperature}),
      Share_Value("Base_Volume", {Role::DAT, First_Volume}),
      Share_Value("Volume_Units", {Role::UNIT_LST, First_Volume}),
      Share_Value("Second_Base_Pressure", {Role::DAT, Second_Pressure}, typed),
      Share_Value("Base_Pressure_Units", {Role::UNIT_LST, Second_Pressure}, typed),
      Share_Value("Second_Base_Temperature", {Role::DAT, Second_Temperature}, typed),
      Share_Value("Base_Temperature_Units", {Role::UNIT_LST, Second_Temperature}, typed),
      Share_Value("Second_Base_Volume", {Role::DAT, Second_Volume}, typed),
      Share_Value("Volume_Units", {Role::UNIT_LST, Second_Volume}, typed)});
  // The second volume gets a unit but no value, because it is the unknown. Both temperatures are
  // 60, so they cancel, and the result is 1000 x 14.730 / 11.750, about 1253.617 Cf, with a
  // conversion factor of about 1.2536.
  s.sample = {"Base Conditions Conversion Sample",
              {{{Role::DAT, First_Pressure}, "14.730"},
               {{Role::UNIT_LST, First_Pressure}, "Psi (Abs)"},
               {{Role::DAT, First_Volume}, "1000.000"},
               {{Role::UNIT_LST, First_Volume}, "Cf"},
               {{Role::DAT, First_Temperature}, "60.000"},
               {{Role::UNIT_LST, First_Temperature}, "Fahrenheit"},
               {{Role::DAT, Second_Pressure}, "11.750"},
               {{Role::UNIT_LST, Second_Pressure}, "Psi (Abs)"},
               {{Role::DAT, Second_Temperature}, "60.000"},
               {{Role::UNIT_LST, Second_Temperature}, "Fahrenheit"},
               {{Role::UNIT_LST, Second_Volume}, "Cf"}},
              Second_Volume};
  s.help = {"Restates a gas volume given at one set of base conditions (absolute pressure and temperature) at "
            "another set by the ideal-gas relation P1 V1 / T1 = P2 V2 / T2, without compressibility. Any one of "
            "the six quantities is solved; the volume conversion factor is the second volume over the first.",
            {"American Gas Association, GEOP Series, Measurement, Book M-1, 1993."}};
  // The whole report is assigned first and then completed: the prompt and the sentences would be
  // lost if they were set before this line. There is one sentence for each quantity in solve_for,
  // keyed by the field that was solved.
  s.report = QBase_Report();
  s.report.prompt = Prompt_Unknown_Error;
  s.report.solved_sentences = {{First_Pressure, "The Base Pressure for First Conditions was calculated."},
                               {First_Volume, "The Volume at the First Base Conditions was calculated."},
                               {First_Temperature, "The Base Temperature for First Conditions was calculated."},
                               {Second_Pressure, "The Base Pressure for Second Conditions was calculated."},
                               {Second_Volume, "The Volume at the Second Base Conditions was calculated."},
                               {Second_Temperature, "The Base Temperature for Second Conditions was calculated."}};
  return s;
}

}  // namespace

CalcQBase::CalcQBase() : Volume_Screen(QBase_Spec()) {}

void CalcQBase::Set_Up() {
  using namespace qbase;
  // The record follows the current base conditions, not the one last saved.
  Take_Current_Base_Cond();
  // This first call brings the boxes into line with the check box as the screen opens, and the
  // handler connected below does the same after each later click. It has to follow
  // Take_Current_Base_Cond, or the values shown would be those of the earlier record.
  Show_Record_Base(CK(Use_Record_Base)->isChecked(), Second_Pressure, Second_Temperature);
  Connect_Base_Check(Use_Record_Base, [this] {
    Show_Record_Base(CK(Use_Record_Base)->isChecked(), Second_Pressure, Second_Temperature);
  });
}

// No elevation here: after a file's or the dialog's record, the checked box shows it.
void CalcQBase::Set_Patm(int) {
  using namespace qbase;
  // With the box unchecked nothing is done, so second conditions that were typed stay as they are
  // when the record changes.
  if (CK(Use_Record_Base)->isChecked()) Show_Record_Base(true, Second_Pressure, Second_Temperature);
}

// The engine gets only the snapshot. No gas record is passed, since the ideal-gas relation needs
// no compressibility.
void CalcQBase::Run_Calculation(bool report) { Show_Outcome(Run_QBase(Snapshot(report)), report); }

QWidget* Create_CalcQBase() { return Create_Screen<CalcQBase>(); }

}  // namespace kx
