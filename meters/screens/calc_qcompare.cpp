#include "meters/screens/calc_qcompare.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/frame/share_map.h"
#include "meters/engine/volume_calc.h"

namespace kx {

namespace {

Screen_Spec QCompare_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcQCompare");  // 73, "Volume Comparision...", "vcp", "KX50_QCOMP"
  s.input_decimals_max = 6;
  s.result_decimals_max = 100;  // entry 100 serves both results
  s.frames = {{0, "First (Purchased) Volume..."}, {1, "Second (Sold) Volume..."}, {2, "Calculated Values..."}};
  s.checks = {{.index = 0, .caption = "Use Current Base Pressure && Temperature Values", .frame = 0},
              {.index = 1, .caption = "Use Current Base Pressure && Temperature Values", .frame = 1}};
  s.fields = {
      {.dat = 0, .caption = "Base Pressure:", .lbl = 0, .unit_list = "PUS_ABS", .unit_entry = 4, .frame = 0,
       .refusal = "Unacceptable First Base Pressure Value..."},
      {.dat = 2, .caption = "Base Temperature:", .lbl = 2, .unit_list = "TUS", .unit_entry = 3, .frame = 0,
       .refusal = "Unacceptable First Base Temperature Value..."},
      {.dat = 1, .caption = "Volume At Pb, Tb:", .lbl = 1, .unit_list = "VOLUS", .unit_entry = 5, .frame = 0,
       .refusal = "Unacceptable First Volume Value..."},
      {.dat = 4, .caption = "Base Pressure:", .lbl = 4, .unit_list = "PUS_ABS", .unit_entry = 4, .frame = 1,
       .refusal = "Unacceptable Second Base Pressure Value..."},
      {.dat = 6, .caption = "Base Temperature:", .lbl = 6, .unit_list = "TUS", .unit_entry = 3, .frame = 1,
       .refusal = "Unacceptable Second Base Temperature Value..."},
      {.dat = 5, .caption = "Volume At Pb, Tb:", .lbl = 5, .unit_list = "VOLUS", .unit_entry = 5, .frame = 1,
       .refusal = "Unacceptable Second Volume Value..."},
      {.dat = 100, .caption = "Second Volume At First (Purchased) Conditions:", .lbl = 100, .frame = 2},
      {.dat = 101, .caption = "Percentage Difference (Second Compared To First):", .lbl = 3, .frame = 2,
       .decimals = 100},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},  {3, Command::Print},
                {4, Command::Close},     {5, Command::Base_Conditions}, {6, Command::Notes},
                {7, Command::Cancel},    {8, Command::Clear}, {9, Command::Help}};
  using K = File_Line::Kind;
  for (int dat : {0, 1, 2, 4, 5, 6}) s.file_lines.push_back({K::Value_Double, Role::DAT, dat});
  for (int u : {0, 1, 2, 4, 5, 6}) s.file_lines.push_back({K::List_Text, Role::UNIT_LST, u});
  s.file_lines.push_back({K::Check, Role::CK, 0});
  s.file_lines.push_back({K::Check, Role::CK, 1});
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  if (const Share_Map_Entry* map = Share_Map("CalcQCompare")) s.share = map->links;
  // Each set of conditions travels only while it is typed, not the record's.
  for (Share_Link& l : s.share) {
    const int ck = l.index >= 4 ? 1 : 0;
    l.when = [ck](const QWidget* w) { return !static_cast<const CalcQCompare*>(w)->CK(ck)->isChecked(); };
  }
  s.sample = {"Volume Comparision Sample",
              {{{Role::DAT, 0}, "14.730"},
               {{Role::UNIT_LST, 0}, "Psi (Abs)"},
               {{Role::DAT, 2}, "60.000"},
               {{Role::UNIT_LST, 2}, "Fahrenheit"},
               {{Role::DAT, 1}, "55425.000"},
               {{Role::UNIT_LST, 1}, "Mcf"},
               {{Role::DAT, 4}, "11.750"},
               {{Role::UNIT_LST, 4}, "Psi (Abs)"},
               {{Role::DAT, 6}, "60.000"},
               {{Role::UNIT_LST, 6}, "Fahrenheit"},
               {{Role::DAT, 5}, "68545.000"},
               {{Role::UNIT_LST, 5}, "Mcf"}},
              -1};
  s.help = {"Compares a volume purchased at one set of base conditions with a volume sold at another: the second "
            "volume is restated at the first base pressure and temperature by the ideal-gas relation, and the "
            "percentage difference (first minus second, over second) is shown.",
            {"American Gas Association, GEOP Series, Measurement, Book M-1, 1993."}};
  s.report = QCompare_Report();
  s.report.prompt = Prompt_Unknown_Error;
  return s;
}

}  // namespace

CalcQCompare::CalcQCompare() : Volume_Screen(QCompare_Spec()) {}

void CalcQCompare::Show_Checked() {
  Show_Record_Base(CK(0)->isChecked(), 0, 2);
  Show_Record_Base(CK(1)->isChecked(), 4, 6);
}

void CalcQCompare::Set_Up() {
  Take_Current_Base_Cond();
  Show_Checked();
  Connect_Base_Check(0, [this] { Show_Record_Base(CK(0)->isChecked(), 0, 2); });
  Connect_Base_Check(1, [this] { Show_Record_Base(CK(1)->isChecked(), 4, 6); });
}

// No elevation here: after a file's or the dialog's record, the checked boxes show it.
void CalcQCompare::Set_Patm(int) { Show_Checked(); }

void CalcQCompare::Run_Calculation(bool report) { Show_Outcome(Run_QCompare(Snapshot(report)), report); }

QWidget* Create_CalcQCompare() { return Create_Screen<CalcQCompare>(); }

}  // namespace kx
