#include "meters/screens/calc_qstd.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/frame/share_map.h"
#include "meters/engine/volume_calc.h"

namespace kx {

namespace {

Screen_Spec Qstd_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcQstd");  // 54, "Standard Volume...", "qst", "KX50_QSTD"
  s.input_decimals_max = 8;
  s.result_decimals_max = 102;
  s.frames = {{0, "Flowing Conditions..."}, {1, "Standard/Base Conditions..."}, {2, "Calculated Values..."}};
  s.fields = {
      {.dat = 0, .caption = "Pressure:", .lbl = 0, .unit_list = "PUS+PUS_ABS", .unit_entry = 23, .frame = 0,
       .refusal = "Unacceptable Flowing Pressure Value..."},
      {.dat = 1, .caption = "Volume:", .calc = 1, .unit_list = "VOLUS", .unit_entry = 0, .frame = 0,
       .refusal = "Unacceptable Flowing Volume Value..."},
      {.dat = 2, .caption = "Temperature:", .lbl = 2, .unit_list = "TUS", .unit_entry = 3, .frame = 0,
       .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = 3, .caption = "Elevation:", .lbl = 3, .unit_list = "LUS", .unit_entry = 3, .frame = 0,
       .kind = Value_Kind::Elevation},
      {.dat = 7, .caption = "Compressibility:", .lbl = 7, .frame = 0},
      {.dat = 4, .caption = "Pressure:", .lbl = 4, .unit_list = "PUS_ABS", .unit_entry = 4, .frame = 1,
       .refusal = "Unacceptable Base Pressure Value..."},
      {.dat = 5, .caption = "Volume:", .calc = 5, .unit_list = "VOLUS", .unit_entry = 0, .frame = 1},
      {.dat = 6, .caption = "Temperature:", .lbl = 6, .unit_list = "TUS", .unit_entry = 3, .frame = 1,
       .refusal = "Unacceptable Base Temperature Value..."},
      {.dat = 8, .caption = "Compressibility:", .lbl = 8, .frame = 1},
      {.dat = 100, .caption = "Total (P,T,Z) Volume Adjustment Factor:", .lbl = 100, .frame = 2},
      {.dat = 101, .caption = "Compressibility Factor At Base Conditions:", .lbl = 101, .frame = 2},
      {.dat = 102, .caption = "Compressibility Factor At Flowing Conditions:", .lbl = 102, .frame = 2},
  };
  s.checks = {{.index = 0, .caption = "Use Current Base Pressure && Temperature Values", .frame = 1}};
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},  {3, Command::Print},
                {4, Command::Close},     {5, Command::Base_Conditions}, {6, Command::Notes},
                {7, Command::Cancel},    {8, Command::Clear}, {9, Command::Help}};
  s.solve_for = {1, 5};
  s.default_solve_for = 5;
  using K = File_Line::Kind;
  for (int dat = 0; dat <= 8; ++dat) s.file_lines.push_back({K::Value_Double, Role::DAT, dat});
  for (int u : {0, 1, 2}) s.file_lines.push_back({K::List_Text, Role::UNIT_LST, u});
  // The elevation row's unit waits for the atmospheric-pressure method to refill its list.
  s.file_lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = 3, .late = true});
  for (int u : {4, 5, 6}) s.file_lines.push_back({K::List_Text, Role::UNIT_LST, u});
  s.file_lines.push_back({K::Check, Role::CK, 0});
  s.file_lines.push_back({.kind = K::Solve_For});
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcQstd")) s.share = map->links;
  // The base conditions travel only while they are typed, not the record's.
  for (Share_Link& l : s.share)
    if (l.index >= 4) l.when = [](const QWidget* w) { return !static_cast<const CalcQstd*>(w)->CK(0)->isChecked(); };
  s.sample = {"Standard Volume Sample",
              {{{Role::DAT, 0}, "2.000"},
               {{Role::UNIT_LST, 0}, "Psi (Abs)"},
               {{Role::DAT, 1}, "1000.000"},
               {{Role::UNIT_LST, 1}, "Cf"},
               {{Role::DAT, 2}, "40.000"},
               {{Role::UNIT_LST, 2}, "Fahrenheit"},
               {{Role::DAT, 3}, "0.000"},
               {{Role::UNIT_LST, 3}, "Feet"},
               {{Role::DAT, 4}, "14.730"},
               {{Role::UNIT_LST, 4}, "Psi (Abs)"},
               {{Role::UNIT_LST, 5}, "Cf"},
               {{Role::DAT, 6}, "60.000"},
               {{Role::UNIT_LST, 6}, "Fahrenheit"}},
              5};
  s.help = {"Converts a gas volume between flowing (measured) conditions and standard (base) conditions, "
            "correcting for absolute pressure, absolute temperature and compressibility at both: "
            "Vb = Vf (Pf / Pb) (Tb / Tf) (Zb / Zf). Either volume is solved; the total adjustment factor is the "
            "base volume over the flowing volume.",
            {"American Gas Association, GEOP Series, Measurement, Book M-1, 1993.",
             "The compressibility by the method of the base conditions."}};
  s.report = Qstd_Report();
  s.report.prompt = Prompt_Unknown_Error;
  s.report.solved_sentences = {{1, "The Volume At Flowing/Measured Conditions was calculated."},
                               {5, "The Volume At Standard/Base Pressure Conditions was calculated."}};
  s.report.violation.holds = Violation_Ignored_Of<CalcQstd>();
  return s;
}

}  // namespace

CalcQstd::CalcQstd() : Volume_Screen(Qstd_Spec()) {}

void CalcQstd::Set_Up() {
  Set_ZF(Screen_Gas_Record.ZF_Method);
  // Clear leaves the entered compressibilities as they are: they belong to the record's method.
  QPushButton* clear = Command_Button(Command::Clear);
  disconnect(clear, &QPushButton::clicked, this, nullptr);
  connect(clear, &QPushButton::clicked, this, Guarded([this] {
    const QString zf = DAT(7)->text(), zb = DAT(8)->text();
    Clear_All();
    DAT(7)->setText(zf);
    DAT(8)->setText(zb);
  }));
  Connect_Base_Check(0, [this] { Show_Record_Base(CK(0)->isChecked(), 4, 6); });
}

void CalcQstd::Set_Patm(int code) {
  Set_Elevation_Row(code, 3, 3, 0);
  if (CK(0)->isChecked()) Show_Record_Base(true, 4, 6);
  Set_ZF(Screen_Gas_Record.ZF_Method);
}

// The entered compressibilities belong to method 11; they are kept in the file, though this
// calculation does not support that method.
void CalcQstd::Set_ZF(int code) {
  for (int i : {7, 8}) {
    LBL(i)->setVisible(code == 11);
    DAT(i)->setVisible(code == 11);
  }
}

void CalcQstd::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Volume_Run run = Run_Qstd(Snapshot(report), Screen_Gas_Record, dialogue);
  Atm_Pressure = run.Atm_Pressure;
  Violation_Ignored = run.Violation_Ignored;
  Show_Outcome(run, report);
}

QWidget* Create_CalcQstd() { return Create_Screen<CalcQstd>(); }

}  // namespace kx
