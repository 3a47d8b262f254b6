/*
 * Converts a gas volume between flowing and base conditions, correcting for pressure, temperature
 * and compressibility, with either volume as the unknown. Qstd_Spec declares the screen for
 * Volume_Screen, while the methods adapt it to the gas record: the elevation row to the
 * atmospheric pressure method, the compressibility boxes to the compressibility method and the
 * base conditions to the check box. Run_Calculation gives the engine a snapshot and that record,
 * then keeps the run. The report later reads the kept run for its atmospheric pressure and its
 * violation line, so a run must be kept before its outcome is shown.
 */
#include "meters/screens/calc_qstd.h"
#include "meters/screens/calc_qstd_report.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/frame/share_map.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/volume_calc.h"

namespace kx {

namespace {

Screen_Spec Qstd_Spec() {
  using namespace qstd;
  Screen_Spec s = Catalogue_Spec("CalcQstd");  // 54, "Standard Volume...", "qst", "KX50_QSTD"
  s.input_decimals_max = 8;
  s.result_decimals_max = 102;
  s.frames = {{First_Frame, "Flowing Conditions..."}, {Second_Frame, "Standard/Base Conditions..."},
              {Results_Frame, "Calculated Values..."}};
  // Compressibility appears twice. Z_Flowing and Z_Base are entry boxes, shown only when the
  // record's method is ZF_Entered, while Flowing_Compressibility and Base_Compressibility are
  // results in the last frame. The flowing pressure may use units from either pressure list, but
  // the base pressure only those of the absolute list.
  s.fields = {
      {.dat = Pressure, .caption = "Pressure:", .lbl = Pressure, .unit_list = "PUS+PUS_ABS", .unit = "Psi",
       .frame = First_Frame, .refusal = "Unacceptable Flowing Pressure Value..."},
      {.dat = Volume, .caption = "Volume:", .calc = Volume, .unit_list = "VOLUS", .unit = "Cf", .frame = First_Frame,
       .refusal = "Unacceptable Flowing Volume Value..."},
      {.dat = Temperature, .caption = "Temperature:", .lbl = Temperature, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = First_Frame, .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "LUS", .unit = "Feet",
       .frame = First_Frame, .kind = Value_Kind::Elevation},
      {.dat = Z_Flowing, .caption = "Compressibility:", .lbl = Z_Flowing, .frame = First_Frame},
      {.dat = Base_Pressure, .caption = "Pressure:", .lbl = Base_Pressure, .unit_list = "PUS_ABS", .unit = "Psi (Abs)",
       .frame = Second_Frame, .refusal = "Unacceptable Base Pressure Value..."},
      {.dat = Base_Volume, .caption = "Volume:", .calc = Base_Volume, .unit_list = "VOLUS", .unit = "Cf",
       .frame = Second_Frame},
      {.dat = Base_Temperature, .caption = "Temperature:", .lbl = Base_Temperature, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = Second_Frame, .refusal = "Unacceptable Base Temperature Value..."},
      {.dat = Z_Base, .caption = "Compressibility:", .lbl = Z_Base, .frame = Second_Frame},
      {.dat = Adjustment_Factor, .caption = "Total (P,T,Z) Volume Adjustment Factor:", .lbl = Adjustment_Factor,
       .frame = Results_Frame},
      {.dat = Base_Compressibility, .caption = "Compressibility Factor At Base Conditions:",
       .lbl = Base_Compressibility, .frame = Results_Frame},
      {.dat = Flowing_Compressibility, .caption = "Compressibility Factor At Flowing Conditions:",
       .lbl = Flowing_Compressibility, .frame = Results_Frame},
  };
  s.checks = {{.index = Use_Record_Base, .caption = "Use Current Base Pressure && Temperature Values",
               .frame = Second_Frame}};
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},  {3, Command::Print},
                {4, Command::Close},     {5, Command::Base_Conditions}, {6, Command::Notes},
                {7, Command::Cancel},    {8, Command::Clear}, {9, Command::Help}};
  // Only the two volumes can be unknown, which is why they alone carry .calc above.
  s.solve_for = {Volume, Base_Volume};
  s.default_solve_for = Base_Volume;
  using K = File_Line::Kind;
  // The loop relies on the constants from Pressure to Z_Base being consecutive. Any constant
  // inserted between them would add a line to the file and shift those after it.
  for (int dat = Pressure; dat <= Z_Base; ++dat) s.file_lines.push_back({K::Value_Double, Role::DAT, dat});
  for (int u : {Pressure, Volume, Temperature}) s.file_lines.push_back({K::List_Text, Role::UNIT_LST, u});
  // The elevation row's unit waits for the atmospheric-pressure method to refill its list.
  s.file_lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = Elevation, .late = true});
  for (int u : {Base_Pressure, Base_Volume, Base_Temperature})
    s.file_lines.push_back({K::List_Text, Role::UNIT_LST, u});
  s.file_lines.push_back({K::Check, Role::CK, Use_Record_Base});
  s.file_lines.push_back({.kind = K::Solve_For});
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  // The base conditions travel only while they are typed, not the record's.
  const Share_Condition typed = Share_While_Not_Checked(Use_Record_Base);
  // The flowing values are shared whatever the box says, and only the six base links depend on it.
  // The atmospheric pressure method travels along with the elevation.
  s.share = Share_Links("CalcQstd", {
      Share_Value("Metered_Pressure", {Role::DAT, Pressure}),
      Share_Value("Metered_Pressure_Units", {Role::UNIT_LST, Pressure}),
      Share_Value("Metered_Volume", {Role::DAT, Volume}),
      Share_Value("Metered_Volume_Units", {Role::UNIT_LST, Volume}),
      Share_Value("Elevation", {Role::DAT, Elevation}),
      Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}),
      Share_Patm("Patm_Method"),
      Share_Value("Base_Pressure", {Role::DAT, Base_Pressure}, typed),
      Share_Value("Base_Pressure_Units", {Role::UNIT_LST, Base_Pressure}, typed),
      Share_Value("Base_Temperature", {Role::DAT, Base_Temperature}, typed),
      Share_Value("Base_Temperature_Units", {Role::UNIT_LST, Base_Temperature}, typed),
      Share_Value("Base_Volume", {Role::DAT, Base_Volume}, typed),
      Share_Value("Volume_Units", {Role::UNIT_LST, Base_Volume}, typed)});
  // The pressure is 2 absolute, well below the base pressure, so the gas shrinks: 1000 x (2 /
  // 14.730) x (519.67 / 499.67) is about 141.2 Cf before the compressibility ratio is applied. The
  // temperatures enter as absolute values, 60 and 40 Fahrenheit each plus 459.67.
  s.sample = {"Standard Volume Sample",
              {{{Role::DAT, Pressure}, "2.000"},
               {{Role::UNIT_LST, Pressure}, "Psi (Abs)"},
               {{Role::DAT, Volume}, "1000.000"},
               {{Role::UNIT_LST, Volume}, "Cf"},
               {{Role::DAT, Temperature}, "40.000"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Elevation}, "0.000"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::DAT, Base_Pressure}, "14.730"},
               {{Role::UNIT_LST, Base_Pressure}, "Psi (Abs)"},
               {{Role::UNIT_LST, Base_Volume}, "Cf"},
               {{Role::DAT, Base_Temperature}, "60.000"},
               {{Role::UNIT_LST, Base_Temperature}, "Fahrenheit"}},
              Base_Volume};
  s.help = {"Converts a gas volume between flowing (measured) conditions and standard (base) conditions, "
            "correcting for absolute pressure, absolute temperature and compressibility at both: "
            "Vb = Vf (Pf / Pb) (Tb / Tf) (Zb / Zf). Either volume is solved; the total adjustment factor is the "
            "base volume over the flowing volume.",
            {"American Gas Association, GEOP Series, Measurement, Book M-1, 1993.",
             "The compressibility by the method of the base conditions."}};
  s.report = Qstd_Report();
  s.report.prompt = Prompt_Unknown_Error;
  s.report.solved_sentences = {{Volume, "The Volume At Flowing/Measured Conditions was calculated."},
                               {Base_Volume, "The Volume At Standard/Base Pressure Conditions was calculated."}};
  // The condition captures nothing and reads the run kept with the print data, so it speaks of the
  // calculation being reported and not of the present state of the window. The inner s is that
  // print data, not the screen spec. The type named in Last_Run has to be the one that
  // Run_Calculation keeps.
  s.report.violation.holds = [](const Calc_Print_Data& s) { return Last_Run<Volume_Run>(s).Violation_Ignored != 0; };
  return s;
}

}  // namespace

CalcQstd::CalcQstd() : Volume_Screen(Qstd_Spec()) {}

void CalcQstd::Set_Up() {
  using namespace qstd;
  // Sets the compressibility boxes to suit the method already in the record, so they do not wait
  // for a later change of method.
  Set_ZF(Screen_Gas_Record.ZF_Method);
  // Clear leaves the entered compressibilities as they are: they belong to the record's method.
  QPushButton* clear = Command_Button(Command::Clear);
  // With no slot named, this removes every clicked connection from the button to this screen. Qt
  // calls slots in the order they were connected, so an earlier clearing handler left in place
  // would empty the two boxes before the new one could read them.
  disconnect(clear, &QPushButton::clicked, this, nullptr);
  connect(clear, &QPushButton::clicked, this, Guarded([this] {
            // Both texts are copied before Clear_All and put back after it. They are handled as
            // text, so an empty or half-typed entry comes back exactly as it stood.
            const QString zf = DAT(Z_Flowing)->text(), zb = DAT(Z_Base)->text();
            Clear_All();
            DAT(Z_Flowing)->setText(zf);
            DAT(Z_Base)->setText(zb);
          }));
  Connect_Base_Check(Use_Record_Base,
                     [this] { Show_Record_Base(CK(Use_Record_Base)->isChecked(), Base_Pressure, Base_Temperature); });
}

// Brings all parts that depend on the record up to date together: the elevation row from the given
// method code, then the base conditions if the box is checked, then the compressibility boxes.
// Base conditions that were typed are left alone.
void CalcQstd::Set_Patm(int code) {
  using namespace qstd;
  Set_Elevation_Row(code, Elevation, Elevation, Pressure);
  if (CK(Use_Record_Base)->isChecked()) Show_Record_Base(true, Base_Pressure, Base_Temperature);
  Set_ZF(Screen_Gas_Record.ZF_Method);
}

// The entered compressibilities belong to method 11; they are kept in the file, though this
// calculation does not support that method.
void CalcQstd::Set_ZF(int code) {
  using namespace qstd;
  // Label and box are switched together so that neither is left standing alone. Only their
  // visibility changes: the text stays in a hidden box and is there again when the method returns
  // to ZF_Entered.
  for (int i : {Z_Flowing, Z_Base}) {
    LBL(i)->setVisible(code == ZF_Entered);
    DAT(i)->setVisible(code == ZF_Entered);
  }
}

void CalcQstd::Run_Calculation(bool report) {
  // The dialogue gives the engine a way to put messages to the user during the run without knowing
  // the window.
  Messenger_Dialogue dialogue;
  const Volume_Run run = Run_Qstd(Snapshot(report), Screen_Gas_Record, dialogue);
  // The run is kept before it is shown, because Gas_Block_Values and the report's violation
  // condition read the last kept run. In the other order they could still find the previous one.
  Keep_Run(run);
  Show_Outcome(run, report);
}

// The atmospheric pressure is the one the last run used. It is not worked out again from the
// elevation box, so the gas block agrees with the printed results even if the box has been edited
// since.
void CalcQstd::Gas_Block_Values(float& atm, float& z) const {
  atm = Last_Run<Volume_Run>(*this).Atm_Pressure;
  z = 1;
}

// The screen is handed out as a plain QWidget, so a caller needs no knowledge of its class.
QWidget* Create_CalcQstd() { return Create_Screen<CalcQstd>(); }

}  // namespace kx
