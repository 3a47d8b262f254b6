#include "meters/screens/calc_pfactor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/frame/share_map.h"
#include "meters/engine/volume_calc.h"

namespace kx {

namespace {

Screen_Spec PFactor_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcPFactor");  // 5, "Fixed Pressure Measurement Factor...", "fpm", "KX50_PF"
  s.input_decimals_max = 6;  // entries 2 and 4 belong to no field
  s.result_decimals_max = 101;
  s.frames = {{0, "Meter Conditions..."}, {1, "Base Conditions..."}, {2, "Calculated Values..."}};
  s.fields = {
      {.dat = 0, .caption = "Pressure:", .lbl = 5, .unit_list = "PUS+PUS_ABS", .unit_entry = 23, .frame = 0},
      {.dat = 1, .caption = "Volume:", .calc = 1, .unit_list = "VOLUS", .unit_entry = 0, .frame = 0,
       .refusal = "Unacceptable Flowing Volume Value..."},
      {.dat = 3, .caption = "Elevation:", .lbl = 3, .unit_list = "LUS", .unit_entry = 3, .frame = 0,
       .kind = Value_Kind::Elevation},
      {.dat = 5, .caption = "Pressure:", .lbl = 4, .unit_list = "PUS_ABS", .unit_entry = 4, .frame = 1,
       .refusal = "Unacceptable Base Pressure Value..."},
      {.dat = 6, .caption = "Volume:", .calc = 6, .unit_list = "VOLUS", .unit_entry = 0, .frame = 1},
      {.dat = 100, .caption = "Fixed Pressure Measurement Factor:", .lbl = 100, .frame = 2},
      {.dat = 101, .caption = "Compressibility At Flowing Conditions:", .lbl = 0, .frame = 2},
  };
  s.checks = {{.index = 0, .caption = "Use Current Base Pressure Value", .frame = 1}};
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},  {3, Command::Print},
                {4, Command::Close},     {5, Command::Base_Conditions}, {6, Command::Notes},
                {7, Command::Cancel},    {8, Command::Clear}, {9, Command::Help}};
  s.solve_for = {1, 6};
  s.default_solve_for = 6;
  using K = File_Line::Kind;
  for (int dat : {0, 1, 3, 5, 6}) s.file_lines.push_back({K::Value_Double, Role::DAT, dat});
  for (int u : {0, 1}) s.file_lines.push_back({K::List_Text, Role::UNIT_LST, u});
  // The elevation row's unit waits for the atmospheric-pressure method to refill its list.
  s.file_lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = 3, .late = true});
  for (int u : {5, 6}) s.file_lines.push_back({K::List_Text, Role::UNIT_LST, u});
  s.file_lines.push_back({K::Check, Role::CK, 0});
  s.file_lines.push_back({.kind = K::Solve_For});
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcPFactor")) s.share = map->links;
  // The base pressure and volume travel only while they are typed, not the record's.
  for (Share_Link& l : s.share)
    if (l.index >= 5) l.when = [](const QWidget* w) { return !static_cast<const CalcPFactor*>(w)->CK(0)->isChecked(); };
  s.sample = {"Fixed Pressure Factor Sample",
              {{{Role::DAT, 0}, "2.000"},
               {{Role::UNIT_LST, 0}, "Psi"},
               {{Role::DAT, 1}, "1000.000"},
               {{Role::UNIT_LST, 1}, "Cf"},
               {{Role::DAT, 3}, "0.000"},
               {{Role::UNIT_LST, 3}, "Feet"},
               {{Role::DAT, 5}, "14.730"},
               {{Role::UNIT_LST, 5}, "Psi (Abs)"},
               {{Role::UNIT_LST, 6}, "Cf"}},
              6};
  s.help = {"Relates a gas volume metered at a fixed metering pressure to the volume of the same gas at a base "
            "pressure: the fixed pressure measurement factor is the absolute metering pressure over the base "
            "pressure, divided by the compressibility at the metering pressure and the base temperature. Either "
            "volume is solved.",
            {"American Gas Association, GEOP Series, Measurement, Book M-1, 1993."}};
  s.report = PFactor_Report();
  s.report.prompt = Prompt_Unknown_Error;
  s.report.solved_sentences = {{1, "Metered Volume"}, {6, "Volume at Base Pressure"}};
  s.report.violation.holds = Violation_Ignored_Of<CalcPFactor>();
  return s;
}

}  // namespace

CalcPFactor::CalcPFactor() : Volume_Screen(PFactor_Spec()) {}

void CalcPFactor::Set_Up() {
  Connect_Base_Check(0, [this] { Show_Record_Base(CK(0)->isChecked(), 5, -1); });
}

void CalcPFactor::Set_Patm(int code) {
  Set_Elevation_Row(code, 3, 3, 0);
  if (CK(0)->isChecked()) Show_Record_Base(true, 5, -1);
}

void CalcPFactor::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Volume_Run run = Run_PFactor(Snapshot(report), Screen_Gas_Record, dialogue);
  Atm_Pressure = run.Atm_Pressure;
  Z = run.Zf;
  Violation_Ignored = run.Violation_Ignored;
  Show_Outcome(run, report);
}

QWidget* Create_CalcPFactor() { return Create_Screen<CalcPFactor>(); }

}  // namespace kx
