/*
 * Solves T2 = T1 - coefficient x (P1 - P2) for one of its five values, and can first work out the
 * coefficient for the screen's gas. JTTemp_Spec describes the fields, file lines, sample and
 * report, and the constructor hands that to the base class. Run_Calculation passes a snapshot of
 * the inputs to the engine and keeps the run, from which the report and Gas_Block_Values later
 * read the atmospheric pressures. Coefficient_Source travels beside the coefficient: typing or
 * opening a file empties it, a calculated coefficient fills it, and the report prints it.
 */
#include "gas/screens/calc_jttemp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/base/combo_lists.h"
#include "app/shell/literature_refs.h"
#include "common/calc_file_io.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/jtt_calc.h"
#include "gas/screens/gas_report_rows.h"

namespace kx {

namespace {

Report_Spec JTTemp_Report() {
  using namespace jtt;
  Report_Spec r;
  r.kind = "Joule-Thompson Temperature Calculation";
  // The second temperature and elevation name Role::UNITS because their fields have no unit list
  // and follow the first condition's. The coefficient and both pressures have lists of their own
  // and name Role::UNIT_LST.
  const auto cell = [](int dat, Control_Ref units) { return Condition_Cell({Role::DAT, dat}, units); };
  // "Elevation 1:" or "Atm Pressure 1:" as the method captions it, while it is enabled.
  Report_Row third = Report_Expanded([cell](const Calc_Print_Data& s) -> std::vector<Report_Row> {
    // A disabled label means the atmospheric method asks for no entry here, and the empty list
    // leaves the row out.
    if (!s.Enabled(Role::LBL, Elevation1)) return {};
    // The last word, the condition's number, is cut off because one caption serves both columns:
    // "Elevation 1:" becomes "Elevation:" and "Atm Pressure 1:" becomes "Atm Pressure:". A caption
    // without a blank would be kept in full, as rfind then gives npos.
    const std::string caption = s.Text(Role::LBL, Elevation1);
    return {Conditions_Row(caption.substr(0, caption.rfind(' ')) + ":", cell(Elevation1, {Role::UNIT_LST, Elevation1}),
                           cell(Elevation2, {Role::UNITS, Elevation2}))};
  });
  Report_Row atmospheres = Report_Expanded([](const Calc_Print_Data& s) {
    // Before the first calculation there is no kept run, and a default one stands in for it.
    const JTT_Run* run = s.Kept_Run<JTT_Run>();
    const JTT_Run jt = run ? *run : JTT_Run{};
    const float f = Get_Unit_Factor("PUS", "Psi (Abs)");
    // The run's pressure is divided by the factor of the printed unit. A factor of 0 prints as
    // zero instead of dividing by it.
    const auto atm = [f](float psia) { return Format_Value(f == 0 ? 0.0 : psia / f, 3) + " Psi (Abs)"; };
    return std::vector<Report_Row>{Conditions_Row("Atmospheric Pressure:", {.text = atm(jt.Atm_Pressure1)},
                                                  {.text = atm(jt.Atm_Pressure2)})};
  });
  Report_Row source = Report_Expanded([](const Calc_Print_Data& s) {
    // The key must match the one Keep_For_Report writes in the header. An empty text means that no
    // calculation supplied the coefficient.
    const std::string& source = s.Kept_Text("Coefficient Source");
    return std::vector<Report_Row>{Report_Value("Coefficient Source", source.empty() ? "Entered Value" : source)};
  });
  const Report_Row gas = Report_Gas_Block({.Base_Pressure = 1, .Base_Temperature = 1, .Gas_File = 1, .Atm_Method = 1});
  r.rows = {
      Condition_Heads_Row(),
      Conditions_Row("Pressure:", cell(Pressure1, {Role::UNIT_LST, Pressure1}),
                     cell(Pressure2, {Role::UNIT_LST, Pressure2})),
      Conditions_Row("Temperature:", cell(Temperature1, {Role::UNIT_LST, Temperature1}),
                     cell(Temperature2, {Role::UNITS, Temperature2})),
      third,
      atmospheres,
      Report_Blank(),
      Report_Field("Joule-Thompson Coefficient", {Role::DAT, Coefficient}, Control_Ref{Role::UNIT_LST, Coefficient}),
      source,
      gas,
  };
  // These entries cover the same five values as solve_for in JTTemp_Spec; a value made solvable
  // there needs its sentence here.
  r.solved_sentences = {{Coefficient, "Joule-Thompson Coefficient"},
                        {Pressure1, "First Pressure"},
                        {Temperature1, "First Temperature"},
                        {Pressure2, "Second Pressure"},
                        {Temperature2, "Second Temperature"}};
  Report_Row set_off = Report_Blank();
  set_off.when = Report_When::Results;
  r.notes = {set_off};
  for (Report_Row& row : Results_Comment_Rows("The temperature change follows T2 = T1 - Coefficient x (P1 - P2) with "
                                              "absolute pressures; the coefficient is taken as constant between the "
                                              "two conditions."))
    r.notes.push_back(std::move(row));
  r.references = {
      "Calculation Method - Joule-Thomson expansion at a constant coefficient, T2 = T1 - muJT (P1 - P2).",
      "Coefficient Method - American Gas Association, Report No 10, Speed Of Sound, 2003 (AGA 8 detail equation of "
      "state)."};
  // This reference is looked up at printing because it depends on the gas record's atmospheric
  // method, unlike the two fixed ones above.
  r.reference_rows = {Reference_Text_Rows([](const Calc_Print_Data& s) {
    return std::vector<std::string>{"Atmospheric Pressure Method - " + Patm_Method_Ref(s.gas.Patm_Method)};
  })};
  return r;
}

Screen_Spec JTTemp_Spec() {
  using namespace jtt;
  Screen_Spec s = Catalogue_Spec("CalcJTTemp");
  s.input_decimals_max = 7;  // entry 7 is stored but belongs to no field
  s.result_decimals_max = 100;
  s.frames = {{Gas_Frame, "Gas Propperties..."}, {First_Frame, "First Conditions..."},
              {Second_Frame, "Second Conditions..."}};
  // Each elevation field doubles as an atmospheric pressure entry, for which .atm holds the other
  // caption. Temperature 2 and Elevation 2 take their unit through units_of, so choosing Celsius
  // for Temperature 1 applies to both temperatures.
  s.fields = {
      {.dat = Coefficient, .caption = "Joule-Thompson Coefficient:", .calc = Coefficient, .unit_list = "JTUS",
       .unit = "F/Psi", .frame = Gas_Frame, .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker,
       .buttons = {{Coefficient_Button, "Calculate Co&efficient", "Click To Calculate Coefficient Value"},
                   {Coefficient_List_Button, "?", "Click To Display Selection List"}}},
      {.dat = Pressure1, .caption = "Pressure 1:", .calc = Pressure1, .unit_list = "PUS+PUS_ABS", .unit = "Psi",
       .frame = First_Frame},
      {.dat = Temperature1, .caption = "Temperature 1:", .calc = Temperature1, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = First_Frame},
      {.dat = Elevation1, .caption = "Elevation 1:", .lbl = Elevation1, .unit_list = "LUS", .unit = "Feet", .frame = First_Frame,
       .atm = {.caption = "Atm Pressure 1:", .pressure_list = Pressure1}},
      {.dat = Pressure2, .caption = "Pressure 2:", .calc = Pressure2, .unit_list = "PUS+PUS_ABS", .unit = "Psi",
       .frame = Second_Frame},
      {.dat = Temperature2, .caption = "Temperature 2:", .calc = Temperature2, .units_of = Temperature1, .frame = Second_Frame},
      {.dat = Elevation2, .caption = "Elevation 2:", .lbl = Elevation2, .units_of = Elevation1, .frame = Second_Frame,
       .atm = {.caption = "Atm Pressure 2:"}},
  };
  // The two coefficient buttons are not in this table: they are declared with the coefficient
  // field, and Set_Up connects the one that calculates.
  s.commands = {{0, Command::Calculate}, {1, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear}};
  s.solve_for = {Coefficient, Pressure1, Temperature1, Pressure2, Temperature2};
  s.default_solve_for = Temperature2;  // the outlet temperature, as Clear leaves it
  // The order of these pushes is the order of lines in a saved file: values, unit texts, then the
  // solve-for choice. Both loops count through the field constants, so renumbering those constants
  // would also change how existing files are read.
  for (int i = Coefficient; i <= Elevation2; ++i)
    s.file_lines.push_back({.kind = File_Line::Kind::Value_Double, .role = Role::DAT, .index = i, .read_single = true});
  // The unit texts (one a list lacks selects its first entry); Elevation 1's only once the
  // gas record's method has refilled its list, and an empty one leaves it as the method set it.
  for (int i = Coefficient; i <= Pressure2; ++i)
    s.file_lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::UNIT_LST, .index = i,
                            .first_when_missing = true, .keep_when_empty = i == Elevation1, .late = i == Elevation1});
  s.file_lines.push_back({.kind = File_Line::Kind::Solve_For});
  s.gas_record = true;
  s.base_cond_screen = true;
  // Temperature 2 is left out because it is the value solved for. Both pressures are at the same
  // elevation, so the atmosphere cancels: the drop is 800 - 60 = 740 psi, the cooling 0.07 x 740 =
  // 51.8 degrees, and the result 60 - 51.8 = 8.2 Fahrenheit.
  s.sample = {"Temperature After A Regulator",
              {{{Role::UNIT_LST, Pressure1}, "Psi"},
               {{Role::UNIT_LST, Temperature1}, "Fahrenheit"},
               {{Role::UNIT_LST, Pressure2}, "Psi"},
               {{Role::DAT, Coefficient}, "0.07"},
               {{Role::DAT, Pressure1}, "800"},
               {{Role::DAT, Temperature1}, "60"},
               {{Role::DAT, Elevation1}, "0"},
               {{Role::DAT, Pressure2}, "60"},
               {{Role::DAT, Elevation2}, "0"}},
              5};
  s.help = {"The temperature change of a gas throttled from a first to a second pressure, T2 = T1 - muJT (P1 - P2) "
            "with the absolute pressures in psia and the temperatures in degrees Fahrenheit: any one of the "
            "coefficient, the two pressures and the two temperatures from the other four.",
            {"Calculate Coefficient: the Joule-Thomson coefficient of the gas of the base conditions' gas-property "
             "file by the AGA 8 detail equation and the heat capacities of American Gas Association Report No 10, "
             "2003, at the mean pressure and temperature of the two conditions."}};
  s.report = JTTemp_Report();
  return s;
}

}  // namespace

CalcJTTemp::CalcJTTemp() : Calc_Screen(JTTemp_Spec()) {}

void CalcJTTemp::Set_Up() {
  using namespace jtt;
  if (QPushButton* b = CMD(Coefficient_Button)) connect(b, &QPushButton::clicked, this, Guarded([this] { Calculate_Coefficient(); }));
  // A coefficient typed over a calculated one is the user's own again.
  if (QLineEdit* e = DAT(Coefficient)) connect(e, &QLineEdit::textEdited, this, [this] { Coefficient_Source.clear(); });
}

void CalcJTTemp::Run_Calculation(bool report) {
  using namespace jtt;
  const JTT_Run run = Run_JTT(Snapshot(report), Screen_Gas_Record.Patm_Method);
  // The run is kept whatever its outcome, and before it is shown, so the report and the gas block
  // refer to this attempt.
  Keep_Run(run);
  // Only a successful solution for the coefficient changes the source. Solving for a pressure or
  // temperature leaves it alone, so a coefficient from Calculate_Coefficient keeps its
  // description.
  if (Show_Outcome(run, report) && Solve_For_Index == Coefficient)
    Coefficient_Source = "Calculated From The Two Conditions";
}

void CalcJTTemp::Calculate_Coefficient() {
  using namespace jtt;
  Run_Guarded([this] {
    Messenger_Dialogue dialogue;
    const JT_Coefficient_Run run = Run_JT_Coefficient(Snapshot(true), Screen_Gas_Record, dialogue);
    // A refusal shows its message and moves the focus to the control it names, if there is one.
    // The coefficient and its source stay as they were.
    if (run.status == Calc_Outcome::Status::Refused) {
      Msg().Error(run.message);
      if (run.focus)
        if (QWidget* w = Find_Control(this, run.focus->role, run.focus->index)) w->setFocus();
      return;
    }
    // An outcome that is neither a refusal nor a finished run ends here without a message and
    // changes nothing.
    if (!run.Done()) return;
    // setText does not emit textEdited, so the handler connected in Set_Up does not run and only
    // typing by the user clears the source.
    DAT(Coefficient)->setText(QString::fromStdString(Result_Value_Text(run.Coefficient, Decimals_Of(Coefficient))));
    // The mean temperature arrives in degrees Rankine and is shown in Fahrenheit: 519.67 R becomes
    // 60 F.
    const std::string t = Format_Value(Convert_Temp("R", "F", run.Mean_Temperature), 1);
    Coefficient_Source = "AGA 8 Detail (AGA Report No 10) At " + Format_Value(run.Mean_Pressure, 1) +
                         " Psi (Abs) And " + t + " Fahrenheit";
    // This comes last so that the call finds both the new coefficient and its source in place.
    CK_Calc();
  });
}

// A coefficient read from a file is an entered value.
void CalcJTTemp::File_Read() { Coefficient_Source.clear(); }

// The gas block gets the first condition's atmospheric pressure, or 0 before any run has been
// kept. The compressibility is a constant 1, as the temperature formula does not use one.
void CalcJTTemp::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  const JTT_Run* run = Kept_Run<JTT_Run>();
  atm_pressure = run ? run->Atm_Pressure1 : 0;
  compressibility = 1;
}

QWidget* Create_CalcJTTemp() { return Create_Screen<CalcJTTemp>(); }

}  // namespace kx
