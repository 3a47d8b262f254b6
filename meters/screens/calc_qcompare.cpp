/*
 * Compares two gas volumes stated at different base conditions by restating the second at the
 * first conditions and taking the percentage difference. QCompare_Spec declares the screen as data
 * for Volume_Screen, and the methods keep each set's pressure and temperature in step with the
 * base conditions record while that set's box is checked. The two boxes are independent, so either
 * set can be typed while the other follows the record. Nothing is chosen to be solved for: a
 * calculation takes a snapshot, always yields the same two results and shows them through the base
 * class.
 */
#include "meters/screens/calc_qcompare.h"
#include "meters/screens/calc_qcompare_report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/frame/share_map.h"
#include "meters/engine/volume_calc.h"

namespace kx {

namespace {

// The same index constants tie together the fields, file lines, share links, sample and report, so
// a change to one quantity has to be carried through all of them.
Screen_Spec QCompare_Spec() {
  using namespace qcompare;
  Screen_Spec s = Catalogue_Spec("CalcQCompare");  // 73, "Volume Comparision...", "vcp", "KX50_QCOMP"
  s.input_decimals_max = 6;
  s.result_decimals_max = 100;  // entry 100 serves both results
  s.frames = {{First_Frame, "First (Purchased) Volume..."}, {Second_Frame, "Second (Sold) Volume..."},
              {Results_Frame, "Calculated Values..."}};
  // Each box governs the pressure and temperature of its own frame only. With both checked the two
  // sets are equal, the ideal-gas ratio is 1 and the second volume is restated unchanged.
  s.checks = {{.index = First_Record_Base, .caption = "Use Current Base Pressure && Temperature Values",
               .frame = First_Frame},
              {.index = Second_Record_Base, .caption = "Use Current Base Pressure && Temperature Values",
               .frame = Second_Frame}};
  // All fields use .lbl and none uses .calc, because no quantity here can be picked as the
  // unknown. The six inputs each carry a refusal text, and the two results have none. The
  // difference has a label index apart from its own value index, and it takes its decimals from
  // the restated volume's entry.
  s.fields = {
      {.dat = First_Pressure, .caption = "Base Pressure:", .lbl = First_Pressure, .unit_list = "PUS_ABS",
       .unit = "Psi (Abs)", .frame = First_Frame, .refusal = "Unacceptable First Base Pressure Value..."},
      {.dat = First_Temperature, .caption = "Base Temperature:", .lbl = First_Temperature, .unit_list = "TUS",
       .unit = "Fahrenheit", .frame = First_Frame, .refusal = "Unacceptable First Base Temperature Value..."},
      {.dat = First_Volume, .caption = "Volume At Pb, Tb:", .lbl = First_Volume, .unit_list = "VOLUS", .unit = "Mcf",
       .frame = First_Frame, .refusal = "Unacceptable First Volume Value..."},
      {.dat = Second_Pressure, .caption = "Base Pressure:", .lbl = Second_Pressure, .unit_list = "PUS_ABS",
       .unit = "Psi (Abs)", .frame = Second_Frame, .refusal = "Unacceptable Second Base Pressure Value..."},
      {.dat = Second_Temperature, .caption = "Base Temperature:", .lbl = Second_Temperature, .unit_list = "TUS",
       .unit = "Fahrenheit", .frame = Second_Frame, .refusal = "Unacceptable Second Base Temperature Value..."},
      {.dat = Second_Volume, .caption = "Volume At Pb, Tb:", .lbl = Second_Volume, .unit_list = "VOLUS",
       .unit = "Mcf", .frame = Second_Frame, .refusal = "Unacceptable Second Volume Value..."},
      {.dat = Second_At_First, .caption = "Second Volume At First (Purchased) Conditions:", .lbl = Second_At_First,
       .frame = Results_Frame},
      {.dat = Difference, .caption = "Percentage Difference (Second Compared To First):", .lbl = Difference_Label,
       .frame = Results_Frame, .decimals = Second_At_First},
  };
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},  {3, Command::Print},
                {4, Command::Close},     {5, Command::Base_Conditions}, {6, Command::Notes},
                {7, Command::Cancel},    {8, Command::Clear}, {9, Command::Help}};
  using K = File_Line::Kind;
  // The values and units are written in this one order, volume before temperature, although the
  // fields above show the temperature first. The two check boxes follow, which makes 14 entries,
  // with no solve-for line. The order belongs to the file layout and must stay as it is for saved
  // files to be read back.
  const int values[] = {First_Pressure,  First_Volume,  First_Temperature,
                        Second_Pressure, Second_Volume, Second_Temperature};
  for (int dat : values) s.file_lines.push_back({K::Value_Double, Role::DAT, dat});
  for (int u : values) s.file_lines.push_back({K::List_Text, Role::UNIT_LST, u});
  s.file_lines.push_back({K::Check, Role::CK, First_Record_Base});
  s.file_lines.push_back({K::Check, Role::CK, Second_Record_Base});
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  // Each set of conditions travels only while it is typed, not the record's.
  const Share_Condition first = Share_While_Not_Checked(First_Record_Base);
  // Two separate conditions are needed because one set may be typed while the other comes from the
  // record. A checked box then holds back only its own six links, volume included.
  const Share_Condition second = Share_While_Not_Checked(Second_Record_Base);
  s.share = Share_Links("CalcQCompare", {
      Share_Value("Base_Pressure", {Role::DAT, First_Pressure}, first),
      Share_Value("Base_Pressure_Units", {Role::UNIT_LST, First_Pressure}, first),
      Share_Value("Base_Temperature", {Role::DAT, First_Temperature}, first),
      Share_Value("Base_Temperature_Units", {Role::UNIT_LST, First_Temperature}, first),
      Share_Value("Base_Volume", {Role::DAT, First_Volume}, first),
      Share_Value("Volume_Units", {Role::UNIT_LST, First_Volume}, first),
      Share_Value("Second_Base_Pressure", {Role::DAT, Second_Pressure}, second),
      Share_Value("Base_Pressure_Units", {Role::UNIT_LST, Second_Pressure}, second),
      Share_Value("Second_Base_Temperature", {Role::DAT, Second_Temperature}, second),
      Share_Value("Base_Temperature_Units", {Role::UNIT_LST, Second_Temperature}, second),
      Share_Value("Second_Base_Volume", {Role::DAT, Second_Volume}, second),
      Share_Value("Volume_Units", {Role::UNIT_LST, Second_Volume}, second)});
  // The temperatures cancel, so the second volume becomes 68545 x 11.750 / 14.730, about 54677.783
  // Mcf. By the formula in the help text the difference is (55425 - 54677.783) / 54677.783, about
  // 1.367 percent. The closing -1 stands where the other samples name the field to solve, as there
  // is none here.
  s.sample = {"Volume Comparision Sample",
              {{{Role::DAT, First_Pressure}, "14.730"},
               {{Role::UNIT_LST, First_Pressure}, "Psi (Abs)"},
               {{Role::DAT, First_Temperature}, "60.000"},
               {{Role::UNIT_LST, First_Temperature}, "Fahrenheit"},
               {{Role::DAT, First_Volume}, "55425.000"},
               {{Role::UNIT_LST, First_Volume}, "Mcf"},
               {{Role::DAT, Second_Pressure}, "11.750"},
               {{Role::UNIT_LST, Second_Pressure}, "Psi (Abs)"},
               {{Role::DAT, Second_Temperature}, "60.000"},
               {{Role::UNIT_LST, Second_Temperature}, "Fahrenheit"},
               {{Role::DAT, Second_Volume}, "68545.000"},
               {{Role::UNIT_LST, Second_Volume}, "Mcf"}},
              -1};
  s.help = {"Compares a volume purchased at one set of base conditions with a volume sold at another: the second "
            "volume is restated at the first base pressure and temperature by the ideal-gas relation, and the "
            "percentage difference (first minus second, over second) is shown.",
            {"American Gas Association, GEOP Series, Measurement, Book M-1, 1993."}};
  // The prompt is set after this assignment because the assignment replaces the whole report. No
  // solved sentences are added, since no quantity is chosen as the unknown.
  s.report = QCompare_Report();
  s.report.prompt = Prompt_Unknown_Error;
  return s;
}

}  // namespace

CalcQCompare::CalcQCompare() : Volume_Screen(QCompare_Spec()) {}

// Brings both sets into line with their boxes in one call. Set_Up uses it for the opening state
// and Set_Patm after a change of record, so both moments follow the same rule.
void CalcQCompare::Show_Checked() {
  using namespace qcompare;
  Show_Record_Base(CK(First_Record_Base)->isChecked(), First_Pressure, First_Temperature);
  Show_Record_Base(CK(Second_Record_Base)->isChecked(), Second_Pressure, Second_Temperature);
}

void CalcQCompare::Set_Up() {
  using namespace qcompare;
  // The record has to be refreshed first, because Show_Checked displays what it holds at that
  // moment.
  Take_Current_Base_Cond();
  Show_Checked();
  // Each handler refreshes only the set its own box belongs to, so a click in one frame leaves the
  // conditions of the other alone.
  Connect_Base_Check(First_Record_Base, [this] {
    Show_Record_Base(CK(First_Record_Base)->isChecked(), First_Pressure, First_Temperature);
  });
  Connect_Base_Check(Second_Record_Base, [this] {
    Show_Record_Base(CK(Second_Record_Base)->isChecked(), Second_Pressure, Second_Temperature);
  });
}

// No elevation here: after a file's or the dialog's record, the checked boxes show it.
void CalcQCompare::Set_Patm(int) { Show_Checked(); }

// The calculation sees only the snapshot, so values that a checked box put into the boxes and
// values that were typed reach it by the same path.
void CalcQCompare::Run_Calculation(bool report) { Show_Outcome(Run_QCompare(Snapshot(report)), report); }

QWidget* Create_CalcQCompare() { return Create_Screen<CalcQCompare>(); }

}  // namespace kx
