/*
 * Runs the diaphragm, rotary, turbine and pulse meter screens and describes the printed reports of
 * these and of the ultrasonic meter. A constructor completes the screen's declaration with its
 * meter pick and file lines; a calculation then passes a snapshot of the controls and the shared
 * gas record to the engine and keeps the result as a Rated_Meter_Run. The gas block and the report
 * rows for violations and computed compressibilities read that kept run. Report functions only set
 * rows up: their lambdas look at the screen's data when called, so later changes of method or gas
 * record still show.
 */
#include "meters/screens/rated_meter_screens.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/base/combo_lists.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/shell/literature_refs.h"
#include "common/calc_file_io.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "gas/engine/base_cond.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/pulse_calc.h"
#include "meters/engine/rated_meter_calc.h"
#include "meters/engine/rated_meters.h"
#include "meters/engine/ultrasonic_calc.h"
#include "meters/screens/select_meter.h"
#include "tables/engine/prop_tables.h"

namespace kx {

// Declared by hand instead of through a header, because only the CalcPulse constructor needs it. A
// change to the parameters of the definition has to be repeated here, or the program fails to
// link.
Screen_Spec Pulse_Spec();  // rated_meter_specs.cpp

namespace {

// The size/type code of a rated meter: the meter picker of its type and the data view; the
// pick fills nothing.
Screen_Spec With_Meter_Pick(Screen_Spec spec, int meter_type) {
  // Replaces the whole list of picks, so a pick already in the declaration would be lost. The two
  // button numbers are the constants Meter_Fields gives to the "?" and "i" buttons beside the code
  // list, which ties those buttons to this pick.
  spec.device_picks = {Meter_Code_Pick(rated::Meter, meter_type, rated::Meter_Button, rated::Meter_Data_Button)};
  return spec;
}

// The pulse meter's code brings the meter factor of its table row, when it has one, with its
// unit; a file read selects its meter without it, so that the factor saved with it stands.
Screen_Spec With_Pulse_Pick(Screen_Spec spec) {
  // The two -1 values stand where the rated meters pass their button numbers; Pulse_Spec likewise
  // declares its meter row without buttons.
  Device_Pick_Spec p = Meter_Code_Pick(pulse::Meter, Meter_Pulse, -1, -1);
  p.select = nullptr;  // the pulse meter screen has no picker of its own
  // The factor travels with its unit because it counts pulses per unit of volume: 10 per Mcf and
  // 10 per cubic foot differ a thousandfold. The value box and the unit list carry the same index,
  // so both land in the meter factor's row.
  Device_Fill factor{.dat = pulse::Meter_Factor,
                     .value = [](const Calc_Screen&, int row) -> std::optional<Device_Value> {
                       // Row 0 and negative rows count as no meter. The test has to come before
                       // the cast below, where -1 would turn into the largest std::size_t and
                       // index far outside the table.
                       if (row <= 0) return std::nullopt;
                       const Meter_Record& m = Meter_Table()[static_cast<std::size_t>(row)];
                       // A zero factor means the table row has none. Returning no value, instead
                       // of 0, keeps a zero from being offered as a divisor in the volume N / K.
                       if (m.meter_factor == 0) return std::nullopt;
                       // The unit is copied into a string first, so that trimming changes the copy
                       // and leaves the table record as it is.
                       std::string unit = m.f_units.Value();
                       Trim_Null(unit);
                       return Device_Value{.value = m.meter_factor, .unit = unit};
                     },
                     .plain = true,
                     .unit_list = pulse::Meter_Factor,
                     .take_unit = Device_Fill::Unit_Take::Always,
                     .input = true};
  p.fills = {factor};
  spec.device_picks = {p};
  return spec;
}

// After the values: the unit texts (the elevation row's waits until the record's method has
// refilled its list), the meter's size/type code, the method and the quantity solved for.
Screen_Spec With_Meter_Lines(Screen_Spec spec, const std::vector<int>& unit_lists, int elevation_list) {
  // These lines are appended to the value lines the declaration already holds, and the order of
  // unit_lists becomes their order in the file. Reordering the list, or adding to its middle,
  // changes the file layout. Only the entry equal to elevation_list gets keep_when_empty and late,
  // so a screen must pass the same index in both arguments.
  for (int u : unit_lists)
    spec.file_lines.push_back({.kind = File_Line::Kind::List_Text, .role = Role::UNIT_LST, .index = u,
                               .first_when_missing = true, .keep_when_empty = u == elevation_list,
                               .late = u == elevation_list});
  spec.file_lines.push_back(
      {.kind = File_Line::Kind::List_Text, .role = Role::DAT_LST, .index = rated::Meter, .first_when_missing = true});
  spec.file_lines.push_back(
      {.kind = File_Line::Kind::List_Text, .role = Role::LST, .index = rated::Method, .first_when_missing = true});
  spec.file_lines.push_back({.kind = File_Line::Kind::Solve_For});
  return spec;
}

}  // namespace

// The declaration must arrive with its value lines in place, since the unit, code, method and
// solve-for lines are added behind them here. The rotary meter, for example, brings 4 value lines
// and 4 unit lists, and gets 4 + 3 = 7 more lines for a total of 11.
Rated_Meter_Screen::Rated_Meter_Screen(Screen_Spec spec, int meter_type, const std::vector<int>& unit_lists)
    : Volume_Screen(With_Meter_Lines(With_Meter_Pick(std::move(spec), meter_type), unit_lists, rated::Elevation)) {}

// Brings the compressibility rows into line with the gas record before the first use. The null
// test is for the diaphragm and rotary screens, whose declarations have no estimated differential;
// the index test (-1 in Qt means nothing selected) leaves a unit already chosen alone.
void Rated_Meter_Screen::Set_Up() {
  using namespace rated;
  Set_ZF(Screen_Gas_Record.ZF_Method);
  // The turbine's estimated differential shows in a unit from the start, meter differentials
  // being read in inches of water.
  if (QComboBox* differential = UNIT_LST(Est_Differential); differential && differential->currentIndex() < 0)
    Select_List_Text(differential, "Inches H2O");
}

// The code is that of the atmospheric pressure method and concerns the elevation row alone. The
// compressibility rows depend on a different method, so Set_ZF is given the one in the gas record
// and not this code.
void Rated_Meter_Screen::Set_Patm(int code) {
  using namespace rated;
  Set_Elevation_Row(code, Elevation, Elevation, Inlet_Pressure);
  Set_ZF(Screen_Gas_Record.ZF_Method);
}

// Labels and boxes are shown only while the factors are typed in by hand. The report depends on
// this: it tests whether the Z_Base label is hidden to decide which compressibility rows to print,
// so both factors have to be switched together.
void Rated_Meter_Screen::Set_ZF(int code) {
  for (int i : {rated::Z_Base, rated::Z_Flowing}) {
    LBL(i)->setVisible(code == ZF_Entered);
    DAT(i)->setVisible(code == ZF_Entered);
  }
}

// Answers from the run kept by Run_Calculation, not from the controls, so the gas block agrees
// with the results on the screen even if an input has been edited since.
void Rated_Meter_Screen::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  const Rated_Meter_Run run = Last_Run<Rated_Meter_Run>(*this);
  atm_pressure = run.Atm_Pressure;
  compressibility = run.Zf;
}

// Run_Diaphragm gets a snapshot rather than the controls themselves, together with the gas record
// and a dialogue for its messages. Keep_Run stores the result under its type, and Last_Run in
// Gas_Block_Values and in the report must ask for that same type to find it.
void CalcMeter::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Rated_Meter_Run run = Run_Diaphragm(Snapshot(report), Screen_Gas_Record, dialogue);
  Keep_Run(run);
  Show_Outcome(run, report);
}

// Follows the same steps as the diaphragm screen, with the turbine engine in place of the
// diaphragm one. The turbine run also has the type Rated_Meter_Run, which is why the base class
// can read it back without knowing the meter type.
void CalcTurbine::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Rated_Meter_Run run = Run_Turbine(Snapshot(report), Screen_Gas_Record, dialogue);
  Keep_Run(run);
  Show_Outcome(run, report);
}

void CalcRotary::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Rated_Meter_Run run = Run_Rotary(Snapshot(report), Screen_Gas_Record, dialogue);
  Keep_Run(run);
  Show_Outcome(run, report);
}

// ---- the pulse output meter ----

CalcPulse::CalcPulse()
    : Volume_Screen(
          With_Meter_Lines(With_Pulse_Pick(Pulse_Spec()),
                           {pulse::Meter_Factor, pulse::Pressure, pulse::Volume, pulse::Elevation, pulse::Temperature},
                           pulse::Elevation)) {}

// Only the compressibility rows need setting here, as this screen has no estimated differential
// whose unit would have to be preselected.
void CalcPulse::Set_Up() {
  using namespace pulse;
  Set_ZF(Screen_Gas_Record.ZF_Method);
}

// Works as in the rated meter screens, but with the static pressure as the row handed over beside
// the elevation. The indices come from the pulse namespace and must not be mixed with those of
// rated.
void CalcPulse::Set_Patm(int code) {
  using namespace pulse;
  Set_Elevation_Row(code, Elevation, Elevation, Pressure);
  Set_ZF(Screen_Gas_Record.ZF_Method);
}

void CalcPulse::Set_ZF(int code) {
  for (int i : {pulse::Z_Flowing, pulse::Z_Base}) {
    LBL(i)->setVisible(code == ZF_Entered);
    DAT(i)->setVisible(code == ZF_Entered);
  }
}

// Run_Pulse returns a Rated_Meter_Run like the other engines, so the kept run can feed the gas
// block and the compressibility rows of Pulse_Report.
void CalcPulse::Run_Calculation(bool report) {
  Messenger_Dialogue dialogue;
  const Rated_Meter_Run run = Run_Pulse(Snapshot(report), Screen_Gas_Record, dialogue);
  Keep_Run(run);
  Show_Outcome(run, report);
}

void CalcPulse::Gas_Block_Values(float& atm_pressure, float& compressibility) const {
  const Rated_Meter_Run run = Last_Run<Rated_Meter_Run>(*this);
  atm_pressure = run.Atm_Pressure;
  compressibility = run.Zf;
}

QWidget* Create_CalcPulse() { return Create_Screen<CalcPulse>(); }

// ---- the report ----------------------------------------------------------------------------

namespace {

// Takes a copy of the row and returns it changed, so it can wrap a row inside an initialiser list.
// Both settings are overwritten: a condition the row already had is cleared when none is passed.
Report_Row When(Report_Row row, Report_When when, std::function<bool(const Calc_Print_Data&)> shown = nullptr) {
  row.when = when;
  row.shown = std::move(shown);
  return row;
}

const char* const Book_M1 = "American Gas Association, GEOP Series, Measurement, Book M-1, 1993.";

// A compressibility of the last run; before any, a run's defaults, or `before_any`.
Row_Text Rated_Meter_Z(float Rated_Meter_Run::*z, std::optional<double> before_any = {}) {
  // The member pointer lets one function serve both Zb and Zf. The fallback counts only when there
  // is no kept run and a value was given: with before_any = 1 the row shows 1 until the first
  // calculation and the run's own factor afterwards.
  return Kept_Compressibility([z, before_any](const Calc_Print_Data& s) {
    const Rated_Meter_Run* run = s.Kept_Run<Rated_Meter_Run>();
    return run || !before_any ? Last_Run<Rated_Meter_Run>(s).*z : *before_any;
  });
}

std::string Method_Reference(int meter_type, int method) {
  const std::string m1 = std::string(Book_M1) + "; ";
  // The turbine list has a single entry with code 0, so the second text answers any other code the
  // list might return.
  if (meter_type == Meter_Turbine)
    return method == 0
               ? m1 + "American Gas Association, Report No 7, Measurement of Natural Gas by Turbine Meters, 2006."
               : std::string("No Reference Available.");
  // Every type other than turbine and diaphragm ends here, and a method code other than 0 gives an
  // empty text.
  if (meter_type != Meter_Diaphragm)
    return method == 0 ? m1 + "Dresser Roots Meters & Instruments, The Application of Temperature and/or Pressure "
                              "Correction Factors in Gas Measurement, RM 135, 1999."
                       : std::string();
  // The cases are the codes of the entries in Meter_Spec, not their positions in the list:
  // Rockwell stands first there but has code 2, Sprague code 1 and GRI/SWRI code 3. A new method
  // needs its code here as well, or it prints the default text.
  switch (method) {
    case 1:
      return m1 +
             "Diaphragm Meter Capacity Ratings At Elevated Pressure, The 55th International School Of "
             "Hydrocarbons, Sprague Meter Division of Textron, 1980";
    case 2:
      return m1 +
             "Effect Of High Differential On Diaphragm Meter Accuracy, 29th Annual Gas Measurement Short "
             "Course, Rockwell Manufacturing Company";
    case 3:
      return m1 + "Gas Research Institute, Elevated Pressure Effects On Diaphragm Meters, GRI-94/0466, 1994";
    default:
      return "No Reference Available.";
  }
}

}  // namespace

// One description serves three meter types, with meter_type deciding the rows that differ. The
// rows print in the order they are added. Lambdas that run later capture meter_type by value,
// since the parameter is gone by then.
Report_Spec Rated_Meter_Report(const char* kind, int meter_type, const char* comment) {
  using namespace rated;
  const bool diaphragm = meter_type == Meter_Diaphragm;
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  Report_Spec r;
  r.kind = kind;
  r.rows = {Report_Field("Meter Calculation Method", {Role::LST, Method}),
            Report_Blank(),
            Report_Field("Meter Size/Type", {Role::DAT_LST, Meter}),
            Report_Field("Inlet Pressure", dat(Inlet_Pressure), unit(Inlet_Pressure))};
  if (diaphragm) r.rows.push_back(Report_Field("Differential Pressure", dat(Differential), unit(Differential)));
  r.rows.push_back(Report_Field("Volumetric Flow Rate", dat(Flow), unit(Flow)));
  // The elevation, or the atmospheric pressure entered in its place, while the row is in use.
  r.rows.push_back(Report_Expanded([](const Calc_Print_Data& s) {
    // An empty list leaves the row out altogether while the elevation label is disabled.
    if (!s.Enabled(Role::LBL, Elevation)) return std::vector<Report_Row>{};
    // The caption is read from the screen because the same row can hold an elevation or an
    // atmospheric pressure. Its last character, the colon, is dropped, so "Elevation:" becomes
    // "Elevation". The test for an empty text is needed, as pop_back on an empty string is
    // undefined.
    std::string label = s.Text(Role::LBL, Elevation);
    if (!label.empty()) label.pop_back();
    return std::vector<Report_Row>{Report_Field(label, {Role::DAT, Elevation}, Control_Ref{Role::UNIT_LST, Elevation})};
  }));
  r.rows.push_back(Report_Field("Gas Flowing Temperature", dat(Temperature), unit(Temperature)));
  r.rows.push_back(Report_Blank());
  if (diaphragm) {
    // The diaphragm report takes both factors from the last run instead of the entry boxes, so it
    // prints them whether they were typed in or computed.
    r.rows.push_back(Report_Expanded([](const Calc_Print_Data& s) {
      return std::vector<Report_Row>{
          Report_Field("Compressibility Factor (Base)", Rated_Meter_Z(&Rated_Meter_Run::Zb)),
          Report_Field("Compressibility Factor (Flowing)", Rated_Meter_Z(&Rated_Meter_Run::Zf)),
          Report_Value("Compressibility Calculation Method", Get_ZF_Method_Name(s.gas.ZF_Method))};
    }));
    r.rows.push_back(Report_Blank());
  } else {
    // Set_ZF shows and hides both factors together, so the label of Z_Base can answer for
    // Z_Flowing too.
    auto entered = [](const Calc_Print_Data& s) { return !s.Hidden(Role::LBL, Z_Base); };
    r.rows.push_back(When(Report_Field("Compressibility Factor (Base)", dat(Z_Base)), Report_When::Always, entered));
    r.rows.push_back(When(Report_Field("Compressibility Factor (Factor)", dat(Z_Flowing)), Report_When::Always, entered));
    if (meter_type == Meter_Turbine) {
      r.rows.push_back(Report_Expanded([](const Calc_Print_Data& s) {
        std::vector<Report_Row> rows;
        // With the entry rows hidden the two rows above print nothing, and the flowing factor of
        // the last run takes their place. The method's name follows in either case.
        if (s.Hidden(Role::LBL, Z_Base))
          rows.push_back(Report_Field("Compressibility Factor", Rated_Meter_Z(&Rated_Meter_Run::Zf)));
        rows.push_back(
            Report_Value("Compressibility Calculation Method", Get_ZF_Method_Name(s.gas.ZF_Method)));
        return rows;
      }));
    }
    r.rows.push_back(Report_Blank());
  }
  // Only Turbine_Spec declares these three result fields, so the other types must not refer to
  // them.
  if (meter_type == Meter_Turbine) {
    r.rows.push_back(Report_Field("Adjusted Minimum Flow Rate", dat(Min_Flow)));
    r.rows.push_back(Report_Field("Rangeability", dat(Rangeability)));
    r.rows.push_back(Report_Field("Estimated Differential", dat(Est_Differential), unit(Est_Differential)));
  }
  r.rows.push_back(Report_Field("Rated Capacity Adjustment Factor", dat(Capacity_Factor)));
  // The gas block's settings are filled in before the row is added, because push_back stores a
  // copy and later changes to the local row would not reach the report.
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Specific_Gravity = gas.gas.Gas_File =
      gas.gas.Atm_Pressure = gas.gas.Atm_Method = gas.gas.Compressibility = gas.gas.Compressibility_Method = 1;
  r.rows.push_back(gas);

  // The sentences are keyed by the quantity solved for. The differential entry does no harm for
  // rotary and turbine meters, as their solve_for list does not contain it.
  r.solved_sentences = {{Inlet_Pressure, "The Inlet Pressure was calculated."},
                        {Differential, "The Differential Pressure was calculated."},
                        {Flow, "Flow Rate"}};
  r.violation.holds = [](const Calc_Print_Data& s) { return Last_Run<Rated_Meter_Run>(s).Violation_Ignored != 0; };
  r.notes = {
      When(Report_Blank(), Report_When::Results),
      When(Report_Text("Comments:"), Report_When::Results),
      When(Report_Text(comment, 0.1), Report_When::Results),
  };
  // Expanded late because the calculation, atmospheric pressure and compressibility methods can
  // all change after the report was described.
  r.reference_rows = {Report_Expanded([meter_type](const Calc_Print_Data& s) {
    const int method = s.Code(Role::LST, Method);
    return std::vector<Report_Row>{
        Report_Text("Calculation Method - " + Method_Reference(meter_type, method), 0.1),
        Report_Text("Atmospheric Pressure Method - " + Patm_Method_Ref(s.gas.Patm_Method), 0.1),
        Report_Text("Compressibility Factor Method - " + ZF_Method_Ref(s.gas.ZF_Method), 0.1)};
  })};
  return r;
}

Report_Spec Pulse_Report() {
  using namespace pulse;
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  Report_Spec r;
  r.kind = "Pulse Meter Calculation";
  Report_Row gas = Report_Gas_Block({});
  // The specific gravity is not switched on here, unlike in the other two reports. The volume
  // formula in the screen's help uses pressure, temperature and compressibility but no gravity.
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Gas_File = gas.gas.Atm_Pressure = gas.gas.Atm_Method =
      gas.gas.Compressibility = gas.gas.Compressibility_Method = 1;
  r.rows = {
      Report_Field("Calculation Method", {Role::LST, Method}),
      Report_Blank(),
      Report_Field("Meter Size/Type", {Role::DAT_LST, Meter}),
      Report_Expanded([](const Calc_Print_Data& s) {
        // The unit list holds only the volume part of the factor's unit, so "Mcf" is printed as
        // "Pulses / Mcf".
        return std::vector<Report_Row>{Report_Value(
            "Meter Factor", Value_With_Unit(s.Dat(Meter_Factor),
                                            "Pulses / " + s.Unit(Meter_Factor)))};
      }),
      Report_Field("Static Pressure", dat(Pressure), unit(Pressure)),
      Report_Field("Pulse Count", dat(Pulses)),
      Report_Field("Volume", dat(Volume), unit(Volume)),
      Report_Expanded([](const Calc_Print_Data& s) {
        if (!s.Enabled(Role::LBL, Elevation)) return std::vector<Report_Row>{};
        std::string label = s.Text(Role::LBL, Elevation);
        if (!label.empty()) label.pop_back();
        return std::vector<Report_Row>{
            Report_Field(label, {Role::DAT, Elevation}, Control_Ref{Role::UNIT_LST, Elevation})};
      }),
      Report_Field("Gas Flowing Temperature", dat(Temperature), unit(Temperature)),
      Report_Blank(),
      Report_Expanded([](const Calc_Print_Data& s) {
        // Before a first run the compressibilities printed are unity.
        return std::vector<Report_Row>{
            Report_Field("Compressibility Factor (Base)", Rated_Meter_Z(&Rated_Meter_Run::Zb, 1)),
            Report_Field("Compressibility Factor (Flowing)", Rated_Meter_Z(&Rated_Meter_Run::Zf, 1)),
            Report_Value("Compressibility Calculation Method", Get_ZF_Method_Name(s.gas.ZF_Method))};
      }),
      Report_Blank(),
      Report_Field("Pressure Adjustment Factor", dat(Pressure_Factor)),
      Report_Field("Total (Pressure, Temperature, Compressibility) Adjustment Factor", dat(Total_Factor)),
      gas};
  // The keys are the three quantities in the solve_for list of Pulse_Spec; one added there needs
  // its text here.
  r.solved_sentences = {{Meter_Factor, "Meter Factor"}, {Pulses, "Pulse Count"}, {Volume, "Volume"}};
  r.violation.holds = [](const Calc_Print_Data& s) { return Last_Run<Rated_Meter_Run>(s).Violation_Ignored != 0; };
  r.reference_rows = {Report_Expanded([](const Calc_Print_Data& s) {
    const int method = s.Code(Role::LST, Method);
    return std::vector<Report_Row>{
        Report_Text("Calculation Method - " +
                        std::string(method == 0 ? "American Gas Association, Report No 7, Measurement of Natural Gas "
                                                  "by Turbine Meters, 2006."
                                                : "No Reference Available."),
                    0.1),
        Report_Text("Atmospheric Pressure Method - " + Patm_Method_Ref(s.gas.Patm_Method), 0.1),
        Report_Text("Compressibility Factor Method - " + ZF_Method_Ref(s.gas.ZF_Method), 0.1)};
  })};
  return r;
}

Report_Spec UltraSonic_Report() {
  using namespace usm;
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  Report_Spec r;
  r.kind = "Ultrasonic Meter Calculation";
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Specific_Gravity = gas.gas.Gas_File =
      gas.gas.Atm_Pressure = gas.gas.Atm_Method = gas.gas.Compressibility = gas.gas.Compressibility_Method = 1;
  // The two compressibility rows appear only while their entry row is visible, as in the rotary
  // report; the computed factors are left to the gas block.
  auto entered = [](const Calc_Print_Data& s) { return !s.Hidden(Role::LBL, Z_Base); };
  r.rows = {Report_Field("Meter Calculation Method", {Role::LST, Method}),
            Report_Blank(),
            Report_Field("Meter Inside Diameter", {Role::DAT_LST, Diameter}, unit(Diameter)),
            Report_Field("Meter Pressure", dat(Pressure), unit(Pressure)),
            Report_Field("Volumetric Flow Rate", dat(Flow), unit(Flow)),
            Report_Field("Velocity", dat(Velocity), unit(Velocity)),
            Report_Expanded([](const Calc_Print_Data& s) {
              if (!s.Enabled(Role::LBL, Elevation)) return std::vector<Report_Row>{};
              // Same treatment as in the other reports: the label follows what the row currently
              // holds, and its colon is removed.
              std::string label = s.Text(Role::LBL, Elevation);
              if (!label.empty()) label.pop_back();
              return std::vector<Report_Row>{
                  Report_Field(label, {Role::DAT, Elevation}, Control_Ref{Role::UNIT_LST, Elevation})};
            }),
            Report_Field("Gas Flowing Temperature", dat(Temperature), unit(Temperature)),
            Report_Blank(),
            When(Report_Field("Compressibility Factor (Base)", dat(Z_Base)), Report_When::Always, entered),
            When(Report_Field("Compressibility Factor (Factor)", dat(Z_Flowing)), Report_When::Always, entered),
            gas};
  r.solved_sentences = {{Pressure, "Meter Pressure"},
                        {Flow, "Volumetric Flow Rate"},
                        {Velocity, "Velocity"},
                        {Diameter, "Meter Inside Diameter"}};
  r.violation.holds = [](const Calc_Print_Data& s) { return Last_Run<Rated_Meter_Run>(s).Violation_Ignored != 0; };
  r.notes = {
      When(Report_Blank(), Report_When::Results),
      When(Report_Text("Comments:"), Report_When::Results),
      When(Report_Text("These calculations are only valid for establishing the capacity of ultrasonic type velocity "
                       "meters.",
                       0.1),
           Report_When::Results),
  };
  r.reference_rows = {Report_Expanded([](const Calc_Print_Data& s) {
    const int method = s.Code(Role::LST, Method);
    return std::vector<Report_Row>{
        Report_Text("Calculation Method - " + Method_Reference(Meter_Rotary, method), 0.1),
        Report_Text("Atmospheric Pressure Method - " + Patm_Method_Ref(s.gas.Patm_Method), 0.1),
        Report_Text("Compressibility Factor Method - " + ZF_Method_Ref(s.gas.ZF_Method), 0.1)};
  })};
  return r;
}

QWidget* Create_CalcMeter() { return Create_Screen<CalcMeter>(); }
QWidget* Create_CalcRotary() { return Create_Screen<CalcRotary>(); }
QWidget* Create_CalcTurbine() { return Create_Screen<CalcTurbine>(); }

}  // namespace kx
