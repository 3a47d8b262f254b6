#include "meters/screens/calc_qbase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/frame/share_map.h"
#include "meters/engine/volume_calc.h"

namespace kx {

namespace {

Screen_Spec QBase_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcQBase");  // 66, "Base Conditions Conversion...", "bcc", "KX50_BASEX"
  s.input_decimals_max = 6;  // entry 3 belongs to no field
  s.result_decimals_max = 100;
  s.frames = {{0, "First Base Conditions..."}, {1, "Second Base Conditions..."}, {2, "Calculated Values..."}};
  s.fields = {
      {.dat = 0, .caption = "Pressure:", .calc = 0, .unit_list = "PUS_ABS", .unit_entry = 4, .frame = 0,
       .refusal = "Unacceptable First Base Pressure Value..."},
      {.dat = 1, .caption = "Volume:", .calc = 1, .unit_list = "VOLUS", .unit_entry = 0, .frame = 0,
       .refusal = "Unacceptable First Volume Value..."},
      {.dat = 2, .caption = "Temperature:", .calc = 2, .unit_list = "TUS", .unit_entry = 3, .frame = 0,
       .refusal = "Unacceptable First Base Temperature Value..."},
      {.dat = 4, .caption = "Pressure:", .calc = 4, .unit_list = "PUS_ABS", .unit_entry = 4, .frame = 1,
       .refusal = "Unacceptable Second Base Pressure Value..."},
      {.dat = 5, .caption = "Volume:", .calc = 5, .unit_list = "VOLUS", .unit_entry = 0, .frame = 1},
      {.dat = 6, .caption = "Temperature:", .calc = 6, .unit_list = "TUS", .unit_entry = 3, .frame = 1,
       .refusal = "Unacceptable Second Base Temperature Value..."},
      {.dat = 100, .caption = "Volume Conversion Factor:", .lbl = 100, .frame = 2},
  };
  s.checks = {{.index = 0, .caption = "Use Current Base Pressure && Temperature Values", .frame = 1}};
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},  {3, Command::Print},
                {4, Command::Close},     {5, Command::Base_Conditions}, {6, Command::Notes},
                {7, Command::Cancel},    {8, Command::Clear}, {9, Command::Help}};
  s.solve_for = {0, 1, 2, 4, 5, 6};
  s.default_solve_for = 5;
  using K = File_Line::Kind;
  for (int dat : {0, 1, 2, 4, 5, 6}) s.file_lines.push_back({K::Value_Double, Role::DAT, dat});
  for (int u : {0, 1, 2, 4, 5, 6}) s.file_lines.push_back({K::List_Text, Role::UNIT_LST, u});
  s.file_lines.push_back({K::Check, Role::CK, 0});
  s.file_lines.push_back({.kind = K::Solve_For});
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcQBase")) s.share = map->links;
  // The second conditions travel only while they are typed, not the record's.
  for (Share_Link& l : s.share)
    if (l.index >= 4) l.when = [](const QWidget* w) { return !static_cast<const CalcQBase*>(w)->CK(0)->isChecked(); };
  s.sample = {"Base Conditions Conversion Sample",
              {{{Role::DAT, 0}, "14.730"},
               {{Role::UNIT_LST, 0}, "Psi (Abs)"},
               {{Role::DAT, 1}, "1000.000"},
               {{Role::UNIT_LST, 1}, "Cf"},
               {{Role::DAT, 2}, "60.000"},
               {{Role::UNIT_LST, 2}, "Fahrenheit"},
               {{Role::DAT, 4}, "11.750"},
               {{Role::UNIT_LST, 4}, "Psi (Abs)"},
               {{Role::DAT, 6}, "60.000"},
               {{Role::UNIT_LST, 6}, "Fahrenheit"},
               {{Role::UNIT_LST, 5}, "Cf"}},
              5};
  s.help = {"Restates a gas volume given at one set of base conditions (absolute pressure and temperature) at "
            "another set by the ideal-gas relation P1 V1 / T1 = P2 V2 / T2, without compressibility. Any one of "
            "the six quantities is solved; the volume conversion factor is the second volume over the first.",
            {"American Gas Association, GEOP Series, Measurement, Book M-1, 1993."}};
  s.report = QBase_Report();
  s.report.prompt = Prompt_Unknown_Error;
  s.report.solved_sentences = {{0, "The Base Pressure for First Conditions was calculated."},
                               {1, "The Volume at the First Base Conditions was calculated."},
                               {2, "The Base Temperature for First Conditions was calculated."},
                               {4, "The Base Pressure for Second Conditions was calculated."},
                               {5, "The Volume at the Second Base Conditions was calculated."},
                               {6, "The Base Temperature for Second Conditions was calculated."}};
  return s;
}

}  // namespace

CalcQBase::CalcQBase() : Volume_Screen(QBase_Spec()) {}

void CalcQBase::Set_Up() {
  // The record follows the current base conditions, not the one last saved.
  Take_Current_Base_Cond();
  Show_Record_Base(CK(0)->isChecked(), 4, 6);
  Connect_Base_Check(0, [this] { Show_Record_Base(CK(0)->isChecked(), 4, 6); });
}

// No elevation here: after a file's or the dialog's record, the checked box shows it.
void CalcQBase::Set_Patm(int) {
  if (CK(0)->isChecked()) Show_Record_Base(true, 4, 6);
}

void CalcQBase::Run_Calculation(bool report) { Show_Outcome(Run_QBase(Snapshot(report)), report); }

QWidget* Create_CalcQBase() { return Create_Screen<CalcQBase>(); }

}  // namespace kx
