// The rated-capacity meter screens: Rockwell, Sprague or GRI/SWRI sizing of a diaphragm meter,
// the capacity of a rotary meter and of a turbine meter, and the pulse output meter.
#include "app/frame/share_map.h"
#include "meters/engine/pulse_calc.h"
#include "meters/engine/rated_meter_calc.h"
#include "meters/engine/rated_meters.h"
#include "meters/screens/rated_meter_screens.h"

namespace kx {

namespace {

// The rows both rated-meter screens have, the differential only where `differential`.
std::vector<Field_Spec> Meter_Fields(const char* code_list, bool differential, int result_label) {
  using namespace rated;
  // A row that can be solved for names its control through .calc, the others through .lbl, so the
  // .calc rows have to match the solve_for list of Rated_Meter_Spec. The meter row is no number:
  // it is a list of codes with two buttons, whose numbers With_Meter_Pick uses again.
  std::vector<Field_Spec> f = {
      {.dat = Meter, .caption = "Meter Size/Type:", .lbl = Meter, .frame = Meter_Frame, .number = false,
       .code_list = code_list,
       .buttons = {{Meter_Button, "?", "Click To Display Meter Selection Screen"},
                   {Meter_Data_Button, "i", "Click To Display Meter Data"}}},
      {.dat = Inlet_Pressure, .caption = "Inlet Pressure:", .calc = Inlet_Pressure, .unit_list = "PUS+PUS_ABS",
       .unit = "Psi", .frame = Meter_Frame}};
  // Value_Kind::Not_Negative is set for this row alone among the rated meter's inputs. The row
  // exists only for the diaphragm meter, and the links, value lines and solve_for list are
  // switched by the same flag so that none of them points at a missing control.
  if (differential)
    f.push_back({.dat = Differential, .caption = "Differential:", .calc = Differential, .unit_list = "PUS",
                 .unit = "Inches H2O", .frame = Meter_Frame, .kind = Value_Kind::Not_Negative});
  f.push_back({.dat = Flow, .caption = "Flow Rate:", .calc = Flow, .unit_list = "QUS", .unit = "Cfh",
               .frame = Meter_Frame, .refusal = "Unacceptable Flow Value..."});
  // The row is declared as an elevation in feet, but Set_Patm can hand it over to an entered
  // atmospheric pressure. The report therefore reads its caption from the screen instead of
  // repeating the text given here.
  f.push_back(
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "ZUS", .unit = "Feet",
       .frame = Meter_Frame});
  f.push_back({.dat = Temperature, .caption = "Flowing Temp:", .lbl = Temperature, .unit_list = "TUS", .unit = "Fahrenheit",
               .frame = Meter_Frame, .refusal = "Unacceptable Flowing Temperature Value..."});
  // The rotary meter's file keeps no entered compressibilities. Clear leaves them as they are:
  // they belong to the record's method.
  f.push_back(
      {.dat = Z_Base, .caption = "Compressibility Factor (Base):", .lbl = Z_Base, .frame = Meter_Frame,
       .kept_by_clear = true, .in_file = differential});
  // The in_file flag has to agree with the value lines added in Rated_Meter_Spec, which list these
  // two factors under the same condition. Turbine_Spec, built with differential = false, later
  // turns both on again for itself.
  f.push_back({.dat = Z_Flowing, .caption = "Compressibility Factor (Flowing):", .lbl = Z_Flowing, .frame = Meter_Frame,
               .kept_by_clear = true, .in_file = differential});
  // The label number comes from the caller because the diaphragm screen uses a different one from
  // the rotary and turbine screens. The value itself is the flow over the meter's maximum rated
  // capacity, so a result of 0.8 means that the meter runs at 80 percent of it.
  f.push_back(
      {.dat = Capacity_Factor, .caption = "Rated Capacity Adjustment Factor:", .lbl = result_label,
       .frame = Results_Frame});
  return f;
}

// What a rated meter publishes: its kind (0 diaphragm, 1 rotary, 2 turbine) and its rows.
std::vector<Share_Link> Rated_Meter_Links(const char* window, const char* meter_kind, bool differential) {
  using namespace rated;
  // The kind is published as a constant text because no control holds it: "0", "1" and "2" are
  // passed by the diaphragm, rotary and turbine declarations. It lets a reader of the shared
  // values tell the three screens apart, as their other names are the same.
  std::vector<Share_Link> links = {Share_Constant("Meter_Kind", meter_kind),
                                   Share_Value("Inlet_Pressure", {Role::DAT, Inlet_Pressure}),
                                   Share_Value("Pressure_Units", {Role::UNIT_LST, Inlet_Pressure})};
  // Published only where the screen has the row, so a rotary or turbine meter offers no
  // differential at all, not an empty one.
  if (differential)
    links.insert(links.end(), {Share_Value("Differential", {Role::DAT, Differential}),
                               Share_Value("Differential_Units", {Role::UNIT_LST, Differential})});
  // Every value with a unit is published beside its unit, since the number alone would be
  // ambiguous: a flow of 200 in Cfh is not 200 in another unit. The two compressibilities have no
  // unit and are followed by the method that says where they come from.
  links.insert(links.end(), {Share_Value("Flow_Rate", {Role::DAT, Flow}),
                             Share_Value("Flow_Rate_Units", {Role::UNIT_LST, Flow}),
                             Share_Value("Elevation", {Role::DAT, Elevation}),
                             Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}),
                             Share_Patm("Patm_Method"),
                             Share_Value("Flowing_Temperature", {Role::DAT, Temperature}),
                             Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature}),
                             Share_Value("Z_Base", {Role::DAT, Z_Base}),
                             Share_Value("Z_Flowing", {Role::DAT, Z_Flowing}),
                             Share_ZF("ZF_Method")});
  return Share_Links(window, std::move(links));
}

}  // namespace

// Builds the part that the three rated meters have in common. The caller must still add the share
// links, the method list, the report, the sample and the help, and the screen's constructor
// appends the meter pick and the remaining file lines. Because the result is returned by value, a
// caller can change any part of it, as Turbine_Spec does.
Screen_Spec Rated_Meter_Spec(const char* window, const char* code_list, bool differential, int result_label) {
  using namespace rated;
  Screen_Spec s = Catalogue_Spec(window);
  s.input_decimals_max = differential ? 9 : 7;
  s.result_decimals_max = 101;
  s.frames = {{Method_Frame, "Calculation Method..."}, {Meter_Frame, "Meter Values..."},
              {Results_Frame, "Calculated Values..."}};
  s.fields = Meter_Fields(code_list, differential, result_label);
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {9, Command::Help}};
  // Each item here needs a .calc row in Meter_Fields and a sentence in Rated_Meter_Report. The
  // default has to be in both variants of the list, which the inlet pressure is.
  s.solve_for =
      differential ? std::vector<int>{Inlet_Pressure, Differential, Flow} : std::vector<int>{Inlet_Pressure, Flow};
  s.default_solve_for = Inlet_Pressure;
  // The values, read back as Singles; the entered compressibilities only where the file has them.
  const std::vector<int> values =
      differential ? std::vector<int>{Inlet_Pressure, Differential, Flow, Elevation, Temperature, Z_Base, Z_Flowing}
                   : std::vector<int>{Inlet_Pressure, Flow, Elevation, Temperature};
  // The order of the values is their order in the file, and the unit, code, method and solve-for
  // lines follow when the screen is constructed. The diaphragm meter gets 7 values + 5 units + 3
  // further lines = 15 in this way. Inserting a value here shifts everything behind it for files
  // already saved.
  for (int dat : values)
    s.file_lines.push_back({.kind = File_Line::Kind::Value_Double, .role = Role::DAT, .index = dat, .read_single = true});
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  return s;
}

namespace {

Screen_Spec Meter_Spec() {
  using namespace rated;
  // 56, "dpm", "KX50_MTR"
  Screen_Spec s = Rated_Meter_Spec("CalcMeter", "METER_D", true, Diaphragm_Capacity_Factor_Label);
  // The flag must be the same as in the Rated_Meter_Spec call above, since the links name the
  // differential's controls.
  s.share = Rated_Meter_Links("CalcMeter", "0", true);
  // The number beside each text is the method's code, which the report uses to choose its
  // reference. Entries may change places without harm to that choice, but a changed code needs the
  // same change in Method_Reference. The sample selects its method by the text, which must
  // therefore stay spelled the same in both.
  s.lists = {{.index = Method,
              .entries = {{"Rockwell Diaphragm Meter Sizing", 2},
                          {"Sprague Diaphragm Meter Sizing", 1},
                          {"GRI/SWRI Diaphragm Meter Sizing", 3}},
              .frame = Method_Frame,
              .tooltip = "Select A Calculation Method From The List"}};
  s.report = Rated_Meter_Report(
      "Diaphragm Meter Calculation", Meter_Diaphragm,
      "These calculations are only valid for establishing the capacity of diaphragm type displacement meters.");
  // The last member is the quantity to solve for. The differential is accordingly given a unit but
  // no value, while the pressure of 0.250 Psi and the flow of 200 Cfh are both set.
  s.sample = {"Diaphragm Meter Differential",
              {{{Role::LST, Method}, "Rockwell Diaphragm Meter Sizing"},
               {{Role::DAT_LST, Meter}, "EXAMPLE DIA 250"},
               {{Role::UNIT_LST, Inlet_Pressure}, "Psi"},
               {{Role::DAT, Inlet_Pressure}, "0.250"},
               {{Role::UNIT_LST, Differential}, "Inches H2O"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::DAT, Flow}, "200.000"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::DAT, Elevation}, "0.000"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60.000"}},
              Differential};
  s.help = {"Sizes a diaphragm meter of the meter table for a duty: its catalogue capacity, rated at stated inlet "
            "pressure, temperature, gravity and base conditions with the differential it shows at that capacity, "
            "is restated to the line's conditions and solved for the inlet pressure, the differential or the flow "
            "rate. The Rated Capacity Adjustment Factor is the flow over the meter's maximum rated capacity.",
            {"Rockwell and GRI/SWRI sizing - the differential above the frictional loss goes with the square of "
             "the flow and the gas density and inversely with the absolute pressure; American Gas Association, "
             "GEOP Series, Measurement, Book M-1, 1993.",
             "Sprague sizing - as above with the pressure ratio to the power 0.75."}};
  return s;
}

Screen_Spec Rotary_Spec() {
  using namespace rated;
  // With differential = false the screen has no differential row, solves for two quantities
  // instead of three, and keeps no compressibilities in its file.
  Screen_Spec s = Rated_Meter_Spec("CalcRotary", "METER_R", false, Capacity_Factor_Label);  // 92, "rtm", "KX50_RTRY"
  s.share = Rated_Meter_Links("CalcRotary", "1", false);
  // The single method has code 0, the only code for which Method_Reference returns a text for a
  // rotary meter.
  s.lists = {{.index = Method, .entries = {{"Generic Rotary Meter Flow", 0}}, .frame = Method_Frame,
              .tooltip = "Select A Calculation Method From The List"}};
  s.report = Rated_Meter_Report(
      "Rotary Meter Calculation", Meter_Rotary,
      "These calculations are only valid for establishing the capacity of rotary type displacement meters.");
  // Solves for the flow, although the screen's default is the inlet pressure, so the sample has to
  // name its target. The flow gets only its unit, and that is the unit in which the answer
  // appears.
  s.sample = {"Rotary Meter Capacity",
              {{{Role::LST, Method}, "Generic Rotary Meter Flow"},
               {{Role::DAT_LST, Meter}, "EXAMPLE ROT 3M"},
               {{Role::UNIT_LST, Inlet_Pressure}, "Psi"},
               {{Role::DAT, Inlet_Pressure}, "50.000"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::DAT, Elevation}, "0.000"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60.000"}},
              Flow};
  s.help = {"The flow at base conditions that a rotary meter of the meter table passes at its rated capacity "
            "under the line's inlet pressure, temperature and gas, or the inlet pressure it needs for a flow. The "
            "capacity goes with the absolute pressure and the square roots of the gravity, temperature and "
            "compressibility ratios; the Rated Capacity Adjustment Factor is the flow over the meter's maximum "
            "rated capacity.",
            {"American Gas Association, GEOP Series, Measurement, Book M-1, 1993; The Application of Temperature "
             "and/or Pressure Correction Factors in Gas Measurement, RM 135, 1999."}};
  return s;
}

Screen_Spec Turbine_Spec() {
  using namespace rated;
  // Starts from the same declaration as the rotary meter and then adds to it. The changes have to
  // follow this call, because it creates the fields and file lines they work on.
  Screen_Spec s = Rated_Meter_Spec("CalcTurbine", "METER_T", false, Capacity_Factor_Label);  // 93, "tbm", "KX50_TURB"
  s.share = Rated_Meter_Links("CalcTurbine", "2", false);
  s.result_decimals_max = 104;
  // The loop needs a reference: with a copy of each field the flag would be set and lost. It
  // undoes the in_file = false that differential = false gave to both factors.
  for (Field_Spec& f : s.fields)
    if (f.dat == Z_Base || f.dat == Z_Flowing) f.in_file = true;
  // The companion of the flags set above, giving the two factors their lines in the file. They
  // land behind the temperature and before the unit texts, which the constructor adds later, so
  // the turbine file has 4 + 2 values, 5 units and 3 further lines, 14 in all.
  for (int dat : {Z_Base, Z_Flowing})
    s.file_lines.push_back({.kind = File_Line::Kind::Value_Double, .role = Role::DAT, .index = dat, .read_single = true});
  // Together with the two fields below, these are the results that Rated_Meter_Report prints for
  // Meter_Turbine alone. They join the capacity factor in the results frame.
  s.fields.push_back({.dat = Min_Flow, .caption = "Adjusted Minimum Flow Rate:", .lbl = Min_Flow_Label,
                      .frame = Results_Frame});
  s.fields.push_back({.dat = Rangeability, .caption = "Rangeability:", .lbl = Rangeability_Label,
                      .frame = Results_Frame});
  // The only one of the added results with a unit list. Its unit is kept in the file through the
  // constructor's list, and Set_Up selects "Inches H2O" when nothing is selected, the same text as
  // here.
  s.fields.push_back({.dat = Est_Differential, .caption = "Estimated Differential:", .lbl = Est_Differential_Label,
                      .unit_list = "PUS", .unit = "Inches H2O", .frame = Results_Frame});
  s.lists = {{.index = Method, .entries = {{"Generic Turbine Meter Flow", 0}}, .frame = Method_Frame,
              .tooltip = "Select A Calculation Method From The List"}};
  s.report = Rated_Meter_Report(
      "Turbine Meter Calculation", Meter_Turbine,
      "These calculations are only valid for establishing the capacity of turbine type inferential meters.");
  // Both the flow and the estimated differential are results here, so each gets a unit and no
  // value. The differential's unit is set so that the result shows in inches of water whatever was
  // chosen before.
  s.sample = {"Turbine Meter Capacity",
              {{{Role::LST, Method}, "Generic Turbine Meter Flow"},
               {{Role::DAT_LST, Meter}, "EXAMPLE TURB 4"},
               {{Role::UNIT_LST, Inlet_Pressure}, "Psi"},
               {{Role::DAT, Inlet_Pressure}, "100.000"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::DAT, Elevation}, "0.000"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60.000"},
               {{Role::UNIT_LST, Est_Differential}, "Inches H2O"}},
              Flow};
  s.help = {"The maximum flow at base conditions of a turbine meter of the meter table at the line's inlet "
            "pressure, or the inlet pressure at which a flow is its maximum, with the minimum flow at line "
            "conditions, the rangeability and the estimated differential across the meter. The capacity goes "
            "with the absolute pressure and the square roots of the gravity, temperature and compressibility "
            "ratios; the minimum capacity with the square root of the pressure ratio.",
            {"American Gas Association, GEOP Series, Measurement, Book M-1, 1993; American Gas Association, "
             "Report No 7, Measurement of Natural Gas by Turbine Meters, 2006."}};
  return s;
}

}  // namespace

// The list gives the order of the unit texts in the file. The estimated differential stands
// second, in the place the diaphragm meter gives its entered differential; it is included because
// its unit, though that of a result, is the user's choice.
CalcTurbine::CalcTurbine()
    : Rated_Meter_Screen(
          Turbine_Spec(), Meter_Turbine,
          {rated::Inlet_Pressure, rated::Est_Differential, rated::Flow, rated::Elevation, rated::Temperature}) {}
// The meter type given here selects the meters offered by the pick and has to suit the code list
// named in Meter_Spec, "METER_D".
CalcMeter::CalcMeter()
    : Rated_Meter_Screen(
          Meter_Spec(), Meter_Diaphragm,
          {rated::Inlet_Pressure, rated::Differential, rated::Flow, rated::Elevation, rated::Temperature}) {}
// Four unit lists, one for each of the four values in the file, as this screen has neither an
// entered nor an estimated differential.
CalcRotary::CalcRotary()
    : Rated_Meter_Screen(Rotary_Spec(), Meter_Rotary,
                         {rated::Inlet_Pressure, rated::Flow, rated::Elevation, rated::Temperature}) {}

}  // namespace kx

namespace kx {

// Defined outside the unnamed namespace because the CalcPulse constructor calls it from another
// source file. It shares no code with Rated_Meter_Spec, so a change to the common settings there,
// such as the commands, has to be repeated here if it should apply to the pulse meter.
Screen_Spec Pulse_Spec() {
  using namespace pulse;
  Screen_Spec s = Catalogue_Spec("CalcPulse");  // 76, "pls", "KX50_PLS"
  s.dialog_title = "Pulse Output Meter Values";
  s.input_decimals_max = 7;
  s.result_decimals_max = 101;
  s.frames = {{Meter_Frame, "Meter Data..."}, {Method_Frame, "Calculation Method..."},
              {Results_Frame, "Calculated Values..."}};
  // The three rows with .calc are the quantities that can be solved for. The meter row has no
  // buttons, which is why With_Pulse_Pick passes -1 for both and clears the pick's select
  // function. The caption "Pulses /" is completed by the unit list beside it, so the choice "Mcf"
  // reads as pulses per Mcf.
  s.fields = {
      {.dat = Meter, .caption = "Meter Size/Type:", .lbl = Meter, .frame = Meter_Frame, .number = false,
       .code_list = "METER_P"},
      {.dat = Meter_Factor, .caption = "Meter Factor (Pulses /):", .calc = Meter_Factor, .unit_list = "VOLUS",
       .unit = "Mcf", .frame = Meter_Frame, .refusal = "Unacceptable Meter Factor Value..."},
      {.dat = Pressure, .caption = "Static Pressure:", .lbl = Pressure, .unit_list = "PUS+PUS_ABS", .unit = "Psi",
       .frame = Meter_Frame},
      {.dat = Pulses, .caption = "Pulse Count:", .calc = Pulses, .frame = Meter_Frame},
      {.dat = Volume, .caption = "Volume:", .calc = Volume, .unit_list = "VOLUS", .unit = "Mcf",
       .frame = Meter_Frame},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "ZUS", .unit = "Feet",
       .frame = Meter_Frame},
      {.dat = Temperature, .caption = "Flowing Temp:", .lbl = Temperature, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = Meter_Frame, .refusal = "Unacceptable Flowing Temperature Value..."},
      // Clear leaves the entered compressibilities as they are: they belong to the record's method.
      {.dat = Z_Flowing, .caption = "Compressibility Factor (Flowing):", .lbl = Z_Flowing, .frame = Meter_Frame,
       .kept_by_clear = true},
      {.dat = Z_Base, .caption = "Compressibility Factor (Base):", .lbl = Z_Base, .frame = Meter_Frame,
       .kept_by_clear = true},
      {.dat = Pressure_Factor, .caption = "Pressure Adjustment Factor:", .lbl = Pressure_Factor_Label,
       .frame = Results_Frame},
      {.dat = Total_Factor, .caption = "Total (P,T,Z) Adjustment Factor:", .lbl = Total_Factor, .frame = Results_Frame},
  };
  // Code 0 is what Pulse_Report tests for to print the AGA reference; a second method with another
  // code would print that no reference is available.
  s.lists = {{.index = Method, .entries = {{"American Gas Association Report No 7 (K-Factor Method)", 0}},
              .frame = Method_Frame, .tooltip = "Select A Calculation Method From The List"}};
  s.commands = {{0, Command::Calculate}, {1, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}, {5, Command::Base_Conditions},
                {6, Command::Notes},     {7, Command::Cancel}, {8, Command::Clear},
                {9, Command::Help}};
  // The default is the volume, the usual unknown when a count and a meter factor are at hand. Each
  // item needs its entry in the solved_sentences of Pulse_Report.
  s.solve_for = {Meter_Factor, Pulses, Volume};
  s.default_solve_for = Volume;
  // Runs over the numeric values of the constants, so every number from Meter_Factor to Z_Base
  // gets a line, in rising order. Renumbering these constants, or putting a new one between them,
  // changes the file layout without any change here.
  for (int dat = Meter_Factor; dat <= Z_Base; ++dat)
    s.file_lines.push_back({.kind = File_Line::Kind::Value_Double, .role = Role::DAT, .index = dat, .read_single = true});
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  // Publishes the conditions of the line and the meter factor, but not the pulse count or the
  // volume, and no meter kind as the rated meters do.
  s.share = Share_Links("CalcPulse", {
      Share_Value("Static_Pressure", {Role::DAT, Pressure}),
      Share_Value("Pressure_Units", {Role::UNIT_LST, Pressure}),
      Share_Value("Elevation", {Role::DAT, Elevation}),
      Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}),
      Share_Patm("Patm_Method"),
      Share_Value("Flowing_Temperature", {Role::DAT, Temperature}),
      Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature}),
      Share_Value("Meter_Factor", {Role::DAT, Meter_Factor}),
      Share_Value("Z_Base", {Role::DAT, Z_Base}),
      Share_Value("Z_Flowing", {Role::DAT, Z_Flowing}),
      Share_ZF("ZF_Method")});
  s.report = Pulse_Report();
  // 250 pulses at 10 pulses per Mcf are 250 / 10 = 25 Mcf at flowing conditions; the adjustment
  // for pressure, temperature and compressibility then turns this into the volume at base
  // conditions. The volume is the unknown, so only its unit is given.
  s.sample = {"Pulse Meter Volume",
              {{{Role::LST, Method}, "American Gas Association Report No 7 (K-Factor Method)"},
               {{Role::DAT_LST, Meter}, "EXAMPLE PULSE 10"},
               {{Role::UNIT_LST, Meter_Factor}, "Mcf"},
               {{Role::DAT, Meter_Factor}, "10.000"},
               {{Role::UNIT_LST, Pressure}, "Psi"},
               {{Role::DAT, Pressure}, "100.000"},
               {{Role::DAT, Pulses}, "250.000"},
               {{Role::UNIT_LST, Volume}, "Mcf"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::DAT, Elevation}, "0.000"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "52.000"}},
              Volume};
  // The formula explains all three solutions: with F for the product of the three ratios, V = N F
  // / K, N = V K / F and K = N F / V. Pressures and temperatures have to be absolute in it, so the
  // sample's 52 Fahrenheit enters as about 511.67 Rankine.
  s.help = {"The pulses counted by a meter with a pulse output, its meter factor (pulses per volume passed at "
            "flowing conditions) and the volume at base conditions, one solved from the other two through the "
            "pressure, temperature and compressibility adjustment V = (N / K)(Pf / Pb)(Tb / Tf)(Zb / Zf).",
            {"American Gas Association, Report No 7, Measurement of Natural Gas by Turbine Meters, 2006 "
             "(K-factor method)."}};
  return s;
}

}  // namespace kx
