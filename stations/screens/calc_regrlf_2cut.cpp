// The Regulator & Relief Valve System - 2 Stage screen: the General page, a tab control per
// stage (Supply, Regulator, Intermediate, Relief, Stack), the shared Outlet and Compliance,
// declared on the station frame. Each stage is one declaration made twice.
#include "stations/screens/calc_regrlf_2cut.h"

#include <QComboBox>
#include <QRadioButton>

#include "app/catalogue.h"
#include "app/frame/controls.h"
#include "app/frame/report_styles.h"
#include "app/frame/share_map.h"
#include "report/qt/set_output.h"
#include "stations/engine/two_stage_calc.h"
#include "stations/engine/two_stage_cases.h"
#include "stations/engine/two_stage_station.h"
#include "stations/screens/station_files.h"
#include "stations/screens/station_general.h"
#include "stations/screens/station_share.h"
#include "stations/screens/two_stage_reports.h"
#include "stations/screens/station_print_data.h"

namespace kx {

using namespace two_stage;

namespace {

// A result under its page's lists; a second-stage result's caption label keeps clear of the
// schematic's part labels (Supply_1_Label to Outlet_Label).
// A result; its text carries its unit (a velocity UNIT_LST(102)'s), so no unit label stands
// beside it.
Field_Spec Result(int dat, const char* caption, int frame) {
  // The range test takes in both ends, so a result numbered exactly Supply_1_Label gets the label
  // Supply_1_Label + 1000, while one numbered below Supply_1_Label or above Outlet_Label shares
  // its number with its label. Code that addresses a caption by number must allow for the shift;
  // the capacity fields on the compliance page avoid it by setting their label number themselves.
  return {.dat = dat, .caption = caption, .lbl = dat >= Supply_1_Label && dat <= Outlet_Label ? dat + 1000 : dat,
          .frame = frame, .after_options = true};
}

// The unit comes in one of two ways. Either `units` names a list of the field's own, with
// `unit_entry` as its starting entry, or `units` is empty and `units_of` names the field whose
// unit list this one follows. The relief set pressure is declared the first way, and the build-up
// and the stack outlet pressure, which follow it, the second way.
Field_Spec Input(int dat, const char* caption, int frame, std::string units, int units_of = -1, int unit_entry = -1) {
  return {.dat = dat, .caption = caption, .unit_list = std::move(units), .unit_entry = unit_entry, .units_of = units_of,
          .frame = frame, .after_options = true};
}

// Serves the supply, intermediate and stack equations alike, so all of them offer the same "EQ"
// table and differ in index and frame. The `kept_by_clear` flag sets these lists apart from the
// device and valve-count lists, which do not carry it.
List_Spec Equations(int index, int frame) {
  return {.index = index, .caption = "Flow Equation:", .keyword = "EQ", .default_entry = -1, .frame = frame,
          .tooltip = "Select An Equation From The List", .kept_by_clear = true, .data_list = true};
}

// Shared by the regulator and relief-valve lists, both of which carry the same pair of picker and
// data buttons.
constexpr const char* Device_Tooltip =
    "Select A Device Code From The List Or Click ? To Display Device Selection Screen";

// What one stage declares: its frames (FRM(frame) to FRM(frame + 4) on the pages of
// TB(stage)), lists, options, check box, component lists and results. The supply,
// intermediate-efficiency and stack rows the second stage has not (it uses the first stage's)
// are left out.
void Declare_Stage(Screen_Spec& s, const Stage_Controls& st) {
  // Every control of the stage hangs on this base: the supply page uses `f` itself and the others
  // `f + Stage_Regulator` to `f + Stage_Stack`. The two stages' bases must therefore lie at least
  // five apart, or their frames would share numbers.
  const int f = st.frame;
  // Anything but stage 0 is captioned "2", so a third stage would need a change here as well as in
  // the tab steps.
  const char* n = st.stage == 0 ? "1" : "2";
  // The order of these captions has to match the Stage_ constants. The loop below puts frame f + t
  // on inner page t, while the fields are placed by f + Stage_Relief and the like, so swapping two
  // captions would put the wrong title over a page's fields.
  const std::vector<std::string> pages = {std::string("S&upply ") + n, std::string("Re&gulator ") + n,
                                          std::string("&Intermediate ") + n, std::string("Relie&f ") + n,
                                          std::string("S&tack ") + n};
  // The General tab takes outer page 0, which is why a stage sits one page further on than its
  // number: stage 0 on page 1 and stage 1 on page 2. The tab steps and the page list in
  // RegRlf2Cut_Parts use the same + 1.
  s.inner_tabs.push_back({.index = st.stage, .page = st.stage + 1, .tabs = pages});
  // The last two values are the inner page and the tab control it belongs to. For stage 1 and t =
  // 4 this puts frame f + 4 on the fifth page of the second tab control.
  for (int t = 0; t < 5; ++t) s.frames.push_back({f + t, "", t, st.stage});
  // Supply: its results (the inputs of the first stage's supply are the station's own).
  s.fields.push_back(Result(st.supply_inlet, "Inlet Pressure:", f));
  s.fields.push_back(Result(st.supply_outlet, "Outlet Pressure:", f));
  s.fields.push_back(Result(st.supply_flow, "Flow Rate:", f));
  // This is the one velocity field with a unit list of its own. The second stage's supply velocity
  // and those of the intermediate, stack and outlet piping are plain results, so the unit is
  // chosen once, on the first supply page.
  if (st.stage == 0)
    // The result units start at an entry: a file keeps them, and reads an empty one as its first.
    s.fields.push_back({.dat = st.supply_velocity,
                        .caption = "Maximum Velocity:",
                        .unit_list = "VELUS",
                        .unit = "Feet/sec",
                        .frame = f,
                        .after_options = true});
  else
    s.fields.push_back(Result(st.supply_velocity, "Maximum Velocity:", f));
  // Regulator.
  s.lists.push_back(
      {.index = st.regulator,
       .caption = "Size/Type:",
       .keyword = "REG",
       .default_entry = -1,
       .frame = f + Stage_Regulator,
       .tooltip = Device_Tooltip,
       .data_list = true,
       .buttons = {Station_Device_Picker(st.regulator_picker, st.regulator),
                   Station_Device_Data(st.regulator_data, st.regulator, "Click To Display Regulator Data")}});
  // Other fields lean on this unit list: the MAOP of this stage's intermediate piping follows it,
  // and the outlet MAOP follows the second stage's. Changing the unit here changes how those
  // numbers are read too.
  s.fields.push_back({.dat = st.set_pressure,
                      .caption = "Set Pressure:",
                      .unit_list = "PUS",
                      .unit = "Psi",
                      .frame = f + Stage_Regulator});
  // The two valve factors are the regulator's device data rather than results of the flow
  // calculation. RegRlf2Cut_Parts ties both to the regulator list, as its `factor` and
  // `wide_open`, so the numbers here and there must stay the same.
  s.fields.push_back(Result(st.controlling, "Controlling Valve Factor:", f + Stage_Regulator));
  s.fields.push_back(Result(st.wide_open, "Wide-Open Valve Factor:", f + Stage_Regulator));
  s.fields.push_back(Result(st.reg_inlet, "Inlet Pressure:", f + Stage_Regulator));
  s.fields.push_back(Result(st.reg_outlet, "Outlet Pressure:", f + Stage_Regulator));
  s.fields.push_back(Result(st.reg_flow, "Flow Rate:", f + Stage_Regulator));
  const char* verb = st.stage == 0 ? "Select" : "Click";
  // The normal button takes `first_option` and the failed one the next number. Inputs_Cleared
  // relies on that order when it checks `first_option + 1`.
  s.options.push_back({st.first_option, "Normal Controlling", f + Stage_Regulator,
                       std::string(verb) + " To Indicate The Regulator Is Normally Operating"});
  s.options.push_back({st.first_option + 1, "Failed Wide-Open", f + Stage_Regulator,
                       std::string(verb) + " To Indiacte That The Regulator Is Failed Wide-Open"});
  // Heading labels are numbered from the frame they stand on, so five frames in each of two stages
  // give distinct numbers without a table of them.
  s.option_captions.push_back({f + Stage_Regulator, "Operating Mode...", Heading_Base + f + Stage_Regulator});
  // Intermediate.
  s.lists.push_back(Equations(st.intermediate_equation, f + Stage_Intermediate));
  // Its unit follows the station's supply efficiency, so one choice governs how each efficiency is
  // read: with "Decimal" chosen there, as in the sample, a 1 entered here is also a decimal.
  s.fields.push_back({.dat = st.intermediate_efficiency,
                      .caption = "Efficiency:",
                      .units_of = Supply_Efficiency,
                      .frame = f + Stage_Intermediate,
                      .after_options = true});
  s.fields.push_back(Result(st.inter_inlet, "Inlet Pressure:", f + Stage_Intermediate));
  s.fields.push_back(Result(st.inter_outlet, "Outlet Pressure:", f + Stage_Intermediate));
  s.fields.push_back(Result(st.inter_flow, "Flow Rate:", f + Stage_Intermediate));
  s.fields.push_back(Result(st.inter_velocity, "Maximum Velocity:", f + Stage_Intermediate));
  // Relief valve: its sizing factor an orifice area in its own unit while the valve is sized
  // by area.
  s.lists.push_back(
      {.index = st.relief,
       .caption = "Size/Type:",
       .keyword = "RLF",
       .default_entry = -1,
       .frame = f + Stage_Relief,
       .tooltip = Device_Tooltip,
       .data_list = true,
       .buttons = {Station_Device_Picker(st.relief_picker, st.relief),
                   Station_Device_Data(st.relief_data, st.relief, "Click To Display Relief Valve Data")}});
  // The count is a list and not a field, so it is addressed as Role::DAT_LST wherever it is filled
  // or shared, as the sample and the share roles do.
  s.lists.push_back({.index = st.valves, .caption = "Number Of Valves:", .keyword = "1TO2", .default_entry = -1,
                     .frame = f + Stage_Relief, .tooltip = "Select A Number From The List", .data_list = true});
  // The relief valve has its own pressure unit, separate from the regulator's set pressure. It
  // starts at an entry number instead of a named unit, and `units_of` stays -1 because this field
  // is the one others follow.
  s.fields.push_back(Input(st.relief_set, "Set Pressure:", f + Stage_Relief, "PUS", -1, 23));
  // The empty list name makes the build-up follow the relief set pressure's unit, so the two
  // numbers can be added: 60 and 5 in the sample give 65 in the same unit. The field is held in a
  // variable because Input has no tooltip argument.
  Field_Spec build_up = Input(st.build_up, "Minimum Build-Up:", f + Stage_Relief, "", st.relief_set);
  build_up.tooltip = "Enter A Value Above The Set Pressure";
  s.fields.push_back(build_up);
  // RegRlf2Cut_Parts names this field as the relief device's `factor`, so it belongs with the
  // relief list above. Unlike the regulator's two valve factors it carries a unit list, which is
  // also shared with the group as Sizing_Factor_Units.
  s.fields.push_back({.dat = st.sizing, .caption = "Sizing Factor:", .unit_list = "AUS", .unit = "Inches sq",  // Inches sq
                      .frame = f + Stage_Relief, .after_options = true});
  s.fields.push_back(Result(st.relief_inlet, "Inlet Pressure:", f + Stage_Relief));
  s.fields.push_back(Result(st.relief_outlet, "Outlet Pressure:", f + Stage_Relief));
  s.fields.push_back(Result(st.relief_flow, "Flow Rate:", f + Stage_Relief));
  // The last value names the field the heading stands over. The status field that follows has an
  // empty caption, since this heading already titles it.
  s.headings.push_back({Heading_Base + f + Stage_Relief, "Operating Status...", f + Stage_Relief, st.relief_status});
  s.fields.push_back(
      {.dat = st.relief_status, .caption = "", .frame = f + Stage_Relief, .text_box = true, .after_options = true});
  // Stack.
  if (st.stack_equation >= 0) {
    // A negative `stack_equation` marks a stage without stack inputs of its own, and the test
    // covers the efficiency as well as the equation. Without it the second stage would declare a
    // list under a negative index.
    s.lists.push_back(Equations(st.stack_equation, f + Stage_Stack));
    s.fields.push_back({.dat = st.stack_efficiency,
                        .caption = "Efficiency:",
                        .units_of = Supply_Efficiency,
                        .frame = f + Stage_Stack,
                        .after_options = true});
  }
  // The stack page has two headings, one over what is entered and one over what is calculated.
  // This one stands over the outlet pressure, which follows the relief valve's pressure unit.
  s.headings.push_back({Heading_Base + f + Stage_Stack, "Flow Conditions...", f + Stage_Stack, st.stack_pressure});
  s.fields.push_back(Input(st.stack_pressure, "Outlet Pressure:", f + Stage_Stack, "", st.relief_set));
  // The box and the pressure above it work as a pair. RegRlf2Cut_Parts pairs them again in
  // `stacks`, and the share role for Outlet_Set_Pressure takes a value only while the box is
  // clear, so all three places must name the same two controls.
  s.checks.push_back({st.stack_check, "Set To Atmospheric Pressure", false, f + Stage_Stack,
                      "Check To Set The Outlet Pressure To The Atmospheric Pressure", true});
  // The second heading on this frame needs a base of its own, because Heading_Base plus the frame
  // number is already taken by "Flow Conditions...".
  s.headings.push_back(
      {Results_Heading_Base + f + Stage_Stack, "Calculated Values...", f + Stage_Stack, st.stack_inlet});
  s.fields.push_back(Result(st.stack_inlet, "Inlet Pressure:", f + Stage_Stack));
  s.fields.push_back(Result(st.stack_outlet, "Outlet Pressure:", f + Stage_Stack));
  s.fields.push_back(Result(st.stack_flow, "Flow Rate:", f + Stage_Stack));
  s.fields.push_back(Result(st.stack_velocity, "Maximum Velocity:", f + Stage_Stack));
  // The piping of supply, intermediate and stack; the intermediate lists open the component
  // dialog in its relief-branch mode.
  const int lists[3] = {st.supply_list, st.intermediate_list, st.stack_list};
  // Runs parallel to `lists`: entry c of each describes the same section, so both have to be
  // reordered together. The test for c == 1 below also depends on the intermediate piping staying
  // in the middle.
  const int frames[3] = {f + Stage_Supply, f + Stage_Intermediate, f + Stage_Stack};
  for (int c = 0; c < 3; ++c) {
    // Each list takes four commands in a row: the supply gets `first_command` + 0 to 3, the
    // intermediate + 4 to 7 and the stack + 8 to 11. A stage therefore occupies twelve command
    // numbers, which nothing else on the screen may use.
    const int cmd = st.first_command + 4 * c;
    s.component_lists.push_back({.index = lists[c],
                                 .frame = frames[c],
                                 .add = cmd,
                                 .remove = cmd + 1,
                                 .insert = cmd + 2,
                                 .clear = cmd + 3,
                                 .fittings = c == 1 ? 2 : 1});
  }
}

// The Back / Next cycle: General, Supply 1 to Stack 1, Supply 2 to Stack 2, Outlet,
// Compliance, General.
std::vector<Tab_Step> Two_Stage_Steps() {
  // These six steps belong to the outer pages without inner tabs. A step that lands on a stage
  // must also name the tab control and its page, or the stage would open on whichever inner page
  // it last showed; steps to General, Outlet or Compliance need the outer page alone.
  std::vector<Tab_Step> steps = {
      {.command = 999, .next = false, .page = General_Page, .to_page = Compliance_Page},
      {.command = 1000,
       .next = true,
       .page = General_Page,
       .to_page = First_Stage.stage + 1,
       .to_inner = First_Stage.stage,
       .to_inner_page = Stage_Supply},
      {.command = 1001,
       .next = false,
       .page = Outlet_Page,
       .to_page = Second_Stage.stage + 1,
       .to_inner = Second_Stage.stage,
       .to_inner_page = Stage_Stack},
      {.command = 1002, .next = true, .page = Outlet_Page, .to_page = Compliance_Page},
      {.command = 1003, .next = false, .page = Compliance_Page, .to_page = Outlet_Page},
      {.command = 1004, .next = true, .page = Compliance_Page, .to_page = General_Page},
  };
  for (int stage = 0; stage < 2; ++stage) {
    // Each inner page has two commands, Back on the odd number and Next on the even one after it.
    // The first stage runs from 1999 and 2000 on its supply page to 2007 and 2008 on its stack
    // page, and the second from 2999 to 3008.
    const int first = stage == 0 ? 1999 : 2999;
    for (int t = 0; t < 5; ++t) {
      // The source of a step is given in full, as outer page, tab control and inner page, because
      // each stage has pages with the same inner numbers. The targets are filled in below
      // according to where in the cycle the page lies.
      Tab_Step back{.command = first + 2 * t, .next = false, .page = stage + 1, .inner = stage, .inner_page = t};
      Tab_Step next{.command = first + 2 * t + 1, .next = true, .page = stage + 1, .inner = stage, .inner_page = t};
      // Inside a stage `to_page` is left unset, since the outer page stays as it is and just the
      // inner tab moves.
      if (t > 0) {
        back.to_inner = stage;
        back.to_inner_page = t - 1;
      } else if (stage == 0) {
        back.to_page = General_Page;
      } else {
        // Back from Supply 2 crosses into the other stage and lands on its last page, Stack 1,
        // mirroring the Next step that leads from Stack 1 to Supply 2.
        back.to_page = First_Stage.stage + 1;
        back.to_inner = First_Stage.stage;
        back.to_inner_page = Stage_Stack;
      }
      // The last inner page is the one that leaves the stage. Relief, t = 3, still goes on to page
      // 4 of the same control, while Stack, t = 4, goes to Supply 2 or to the Outlet page.
      if (t < Stage_Stack) {
        next.to_inner = stage;
        next.to_inner_page = t + 1;
      } else if (stage == 0) {
        next.to_page = Second_Stage.stage + 1;
        next.to_inner = Second_Stage.stage;
        next.to_inner_page = Stage_Supply;
      } else {
        next.to_page = Outlet_Page;
      }
      steps.push_back(back);
      steps.push_back(next);
    }
  }
  // Twenty-six steps in all: six for the outer pages and two for each of the ten stage pages.
  return steps;
}

// The members of the group's block this station takes, by the publisher kinds that have
// them: the first stage's values go into the second stage as well, except the supply's own
// inputs (the second stage has none) and the outlet and compliance values.
std::vector<Station_Share_Role> Two_Stage_Share_Roles() {
  // Builds a role whose value goes into the second stage too, under the same publisher kinds for
  // both targets. `also` must name the second stage's twin in the matching role: COMP for piping,
  // DAT_LST for a list, UNIT_LST for a unit. `with` ties a unit to its value, so a set pressure
  // cannot arrive in one unit and be read in another.
  auto both = [](const char* field, const char* kinds, Control_Ref also, const char* with = "") {
    return Station_Share_Role{.field = field, .kinds = kinds, .with = with, .fans_out = true, .also = also,
                              .also_kinds = kinds};
  };
  // Each character in `kinds` is one publisher kind, and a role without `kinds` takes any
  // publisher. This station publishes as kind "2", and each restricted role below includes it, so
  // another two-stage station is not turned away. Supply and stack efficiencies and equations go
  // to one control, as the second stage has none of its own.
  std::vector<Station_Share_Role> roles = {
      both("Supply_Components", "123", {Role::COMP, Second_Stage.supply_list}),
      {.field = "Supply_Efficiency", .kinds = "123"},
      {.field = "Efficiency_Units", .kinds = "123", .with = "Supply_Efficiency"},
      {.field = "Supply_Flow_Equation", .kinds = "123"},
      // A unit and the minimum inlet pressure travel only with the value that names them.
      {.field = "Inlet_Pressure", .with = "Max_Inlet_Pressure"},
      {.field = "Pressure_Units", .with = "Max_Inlet_Pressure"},
      {.field = "Elevation_Units", .with = "Elevation"},
      {.field = "Patm_Method", .with = "Elevation"},
      {.field = "Temperature_Units", .with = "Temperature"},
      both("Regulator_Code", "124", {Role::DAT_LST, Second_Stage.regulator}),
      both("Regulator_Set_Pressure", "124", {Role::DAT, Second_Stage.set_pressure}),
      both("Set_Pressure_Units", "124", {Role::UNIT_LST, Second_Stage.set_pressure}, "Regulator_Set_Pressure"),
      both("Intermediate_Components", "12", {Role::COMP, Second_Stage.intermediate_list}),
      both("Intermediate_Efficiency", "12", {Role::DAT, Second_Stage.intermediate_efficiency}),
      both("Intermediate_Flow_Equation", "12", {Role::DAT_LST, Second_Stage.intermediate_equation}),
      both("Relief_Code", "235", {Role::DAT_LST, Second_Stage.relief}),
      both("Sizing_Factor_Units", "235", {Role::UNIT_LST, Second_Stage.sizing}),
      both("Relief_Set_Pressure", "235", {Role::DAT, Second_Stage.relief_set}),
      both("Relief_Pressure_Units", "235", {Role::UNIT_LST, Second_Stage.relief_set}, "Relief_Set_Pressure"),
      both("Min_Buildup_Pressure", "235", {Role::DAT, Second_Stage.build_up}),
      both("Relief_Valve_Count", "235", {Role::DAT_LST, Second_Stage.valves}),
      both("Stack_Components", "23", {Role::COMP, Second_Stage.stack_list}),
      {.field = "Stack_Efficiency", .kinds = "23"},
      {.field = "Stack_Flow_Equation", .kinds = "23"},
      // The stack outlet pressure only while its box does not set it to the atmosphere: from
      // any publisher into the first stage, from the relief-valve stations into the second.
      {.field = "Outlet_Set_Pressure",
       .fans_out = true,
       .also = {Role::DAT, Second_Stage.stack_pressure},
       .also_kinds = "23",
       .while_clear = First_Stage.stack_check,
       .also_while_clear = Second_Stage.stack_check},
      {.field = "Outlet_Components", .kinds = "12"},
      {.field = "Flow_Rate_Units", .with = "Min_Downstream_Flow"},
      both("Supply_MAOP", "12", {Role::DAT, Second_Stage.supply_compliance.maop}),
      both("Intermediate_MAOP", "12", {Role::DAT, Second_Stage.intermediate_compliance.maop}),
      {.field = "Outlet_MAOP", .kinds = "12"},
  };
  return roles;
}

// What the station publishes for its group, in writing order: the first stage's parts stand
// for the station's.
std::vector<Share_Link> Two_Stage_Links() {
  // Nothing of the second stage is published. With the sample values the group receives the 40 set
  // pressure of the first cut and not the 10 of the second, and a two-stage station that takes it
  // puts 40 into both its stages.
  const Stage_Controls& s1 = First_Stage;
  // Unit entries name the control that owns the list and not each field that uses it: the pressure
  // units come from the maximum inlet pressure and the flow units from the minimum flow, because
  // the other field of each pair follows that list.
  return Station_Links("CalcRegRlf2Cut", {.source_kind = "2",
                                          .supply_efficiency = Supply_Efficiency,
                                          .supply_equation = Supply_Equation,
                                          .inlet_pressure = Min_Inlet_Pressure,
                                          .max_inlet_pressure = Max_Inlet_Pressure,
                                          .pressure_units = Max_Inlet_Pressure,
                                          .elevation = Elevation,
                                          .temperature = Temperature,
                                          .velocity_units = Velocity_Units,
                                          .supply_list = s1.supply_list,
                                          .regulator = s1.regulator,
                                          .set_pressure = s1.set_pressure,
                                          .intermediate_list = s1.intermediate_list,
                                          .intermediate_efficiency = s1.intermediate_efficiency,
                                          .intermediate_equation = s1.intermediate_equation,
                                          .relief = s1.relief,
                                          .sizing = s1.sizing,
                                          .relief_set = s1.relief_set,
                                          .build_up = s1.build_up,
                                          .valves = s1.valves,
                                          .stack_list = s1.stack_list,
                                          .stack_efficiency = Stack_Efficiency,
                                          .stack_equation = Stack_Equation,
                                          .stack_outlet = s1.stack_pressure,
                                          .outlet_list = Outlet_List,
                                          .min_flow = Min_Flow,
                                          .flow = Max_Flow,
                                          .flow_units = Min_Flow,
                                          .supply_maop = s1.supply_compliance.maop,
                                          .intermediate_maop = s1.intermediate_compliance.maop,
                                          .outlet_maop = Outlet_Compliance.maop});
}

// A district station cutting 100 psig to 40 and then to 10, each regulator guarded by
// 2 x 3 in relief valves, 50 feet of 2 in steel in every section. Its style fails each
// regulator in turn, so the piping behind the first cut is rated for the supply's 150 psig and
// the piping behind the second for 60 psig: what a failed regulator passes on stays within
// the MAOPs, and each relief valve takes more than its failed regulator passes.
Sample_Spec Two_Stage_Sample() {
  // One text serves all seven component lists, so every section of the sample has the same piping.
  const std::string pipe = "P: 2 STL STD  L: 50 Feet";
  Sample_Spec sample{"A Two-Stage District Station At 10 Psig", {}};
  // A reference into the returned sample, so what is added through `v` lands in it without a copy
  // at the end.
  auto& v = sample.values;
  // The text has to match an entry of the Style_List declared in RegRlf2Cut_Spec word for word;
  // this one is style 0.
  v = {{{Role::DAT_LST, Style_List}, "Failed Single - Each Regulator Fails Individually"}};
  const Stage_Controls &s1 = First_Stage, &s2 = Second_Stage;
  // Lists just the controls that own a unit list. The minimum inlet pressure, both build-ups, the
  // maximum flow, the stage efficiencies and the MAOPs follow one of these, so giving them a unit
  // here would address a list they do not have.
  for (const auto& [u, unit] : std::vector<std::pair<int, const char*>>{{Supply_Efficiency, "Decimal"},
                                                                        {Max_Inlet_Pressure, "Psi"},
                                                                        {Elevation, "Feet"},
                                                                        {Temperature, "Fahrenheit"},
                                                                        {s1.set_pressure, "Psi"},
                                                                        {s1.relief_set, "Psi"},
                                                                        {s2.set_pressure, "Psi"},
                                                                        {s2.relief_set, "Psi"},
                                                                        {Min_Flow, "Cfh"},
                                                                        {Velocity_Units, "Feet/sec"},
                                                                        {s1.sizing, "Inches sq"},
                                                                        {s2.sizing, "Inches sq"}})
    v.push_back({{Role::UNIT_LST, u}, unit});
  // Four lists cover both stages: one supply and one stack equation for the station, and an
  // intermediate equation for each stage.
  for (int list : {Supply_Equation, Stack_Equation, s2.intermediate_equation, s1.intermediate_equation})
    v.push_back({{Role::DAT_LST, list}, "IGT-Improved"});
  // The devices' data beside their lists, as a pick shows them.
  for (const Stage_Controls& stage : Stages) {
    // Both stages use the same devices, which makes the difference between them a matter of
    // pressures and valve count alone.
    v.push_back({{Role::DAT_LST, stage.regulator}, "EXAMPLE REG 2IN"});
    v.push_back({{Role::DAT, stage.controlling}, "31.400"});
    v.push_back({{Role::DAT, stage.wide_open}, "37.100"});
    v.push_back({{Role::DAT_LST, stage.relief}, "EXAMPLE RV 2X3 G"});
    v.push_back({{Role::DAT, stage.sizing}, "0.503"});
  }
  // Two relief valves on the first cut take what its failed regulator passes at full inlet.
  v.push_back({{Role::DAT_LST, s1.valves}, "2"});
  // One valve is enough behind the second cut: its regulator is the same size as the first but is
  // fed from the 40 psig side instead of the 120 psig maximum supply.
  v.push_back({{Role::DAT_LST, s2.valves}, "1"});
  // The pressures have to keep their order. Each relief valve is set above its regulator, 60 over
  // 40 and 20 over 10, and set pressure plus build-up stays below the MAOP of the piping it
  // guards: 60 + 5 = 65 under 150, and 20 + 2 = 22 under 60. The minimum inlet of 100 also stays
  // within the maximum of 120.
  for (const auto& [dat, text] :
       std::vector<std::pair<int, const char*>>{{Station_Id, "ST-2"},
                                                {Station_Description, "District Station, Two Stage"},
                                                {Supply_Efficiency, "1"},
                                                {Min_Inlet_Pressure, "100"},
                                                {Max_Inlet_Pressure, "120"},
                                                {Elevation, "0"},
                                                {Temperature, "60"},
                                                {s1.set_pressure, "40"},
                                                {s1.intermediate_efficiency, "1"},
                                                {s1.relief_set, "60"},
                                                {s1.build_up, "5"},
                                                {Stack_Efficiency, "1"},
                                                {s2.set_pressure, "10"},
                                                {s2.intermediate_efficiency, "1"},
                                                {s2.relief_set, "20"},
                                                {s2.build_up, "2"},
                                                {Min_Flow, "1000"},
                                                {Max_Flow, "2000"},
                                                {s1.supply_compliance.maop, "150"},
                                                {s1.intermediate_compliance.maop, "150"},
                                                {s2.supply_compliance.maop, "150"},
                                                {s2.intermediate_compliance.maop, "60"},
                                                {Outlet_Compliance.maop, "60"}})
    v.push_back({{Role::DAT, dat}, text});
  // Both stacks discharge to the atmosphere, which is why no stack outlet pressure appears among
  // the values above.
  for (int check : {s1.stack_check, s2.stack_check}) v.push_back({{Role::CK, check}, "1"});
  for (int comp : {s1.supply_list, s1.intermediate_list, s1.stack_list, s2.supply_list, s2.intermediate_list,
                   s2.stack_list, Outlet_List})
    v.push_back({{Role::COMP, comp}, pipe});
  return sample;
}

}  // namespace

// Gathers the whole declaration as data: the catalogue entry first, then the General page and the
// station's supply inputs, Declare_Stage for each stage, the outlet, the compliance table, and
// last the commands, report, sharing, sample and help. No widget is made here; the constructor
// hands the result to Station_Screen.
Screen_Spec RegRlf2Cut_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcRegRlf2Cut");  // 47, "Regulator & Relief Valve System - 2 Stage..."
  Declare_Two_Stage_Files(s);
  // The order fixes the outer page numbers, 0 for General to 4 for Compliance. Declare_Stage and
  // Two_Stage_Steps count on the stages being 1 and 2, and `page_names` in RegRlf2Cut_Parts
  // repeats the same order.
  s.tabs = {"&General", "&1st Stage", "&2nd Stage", "Ou&tlet", "Co&mpliance"};
  s.tab_navigation.steps = Two_Stage_Steps();
  // Frames, lists and fields are assigned here and further down, not appended, so these
  // assignments must come before Declare_Stage, which appends to them. Moved below it, they would
  // wipe out both stages' controls.
  s.frames = {{General_Frame, "", General_Page}};
  // The number beside each entry is the calculation style, not its place in the list. The third
  // entry is style 3 and the fifth is style 2, so picking the third shows the look
  // RegRlf2Cut_Parts keeps under 3. Entries can be reordered as long as each keeps its number.
  s.lists = {{.index = Style_List,
              .caption = "Operating Mode:",
              .lbl = Style_Label,
              .entries = {{"Failed Single - Each Regulator Fails Individually", 0},
                          {"Failed Double - Both Regulators Fail Simultaneously", 1},
                          {"Failed Upstream - Upstream Failure, Downstream Normal Operation", 3},
                          {"Failed Downstream - Upstream Normal Operation, Downstream Failure", 4},
                          {"Normal - Both Regulators Operating Normally", 2},
                          {"Normal Maximum - Maximum Normal Station Capacity", 5}},
              .default_entry = -1,
              .frame = General_Frame,
              .tooltip = "Select A Mode From The List",
              .data_list = true}};
  // The atmospheric pressure has no entry of its own in the field list: it is attached to the
  // elevation below and shown in the unit chosen for the maximum inlet pressure.
  const Atm_Row_Spec atm{.caption = "Atm Pressure:", .pressure_list = Max_Inlet_Pressure};
  s.fields = Station_General_Fields(
      {.station_id = Station_Id, .station_description = Station_Description, .district_id = District_Id,
       .legal_description = Legal_Description, .location = Location, .review_date = Review_Date,
       .reviewed_by = Reviewed_By, .previous_review = Previous_Review, .next_review = Next_Review,
       .next_review_command = Next_Review_Command, .frame = General_Frame,
       .labels = {Station_Id_Label, Station_Description_Label, District_Id_Label, Legal_Description_Label,
                  Location_Label, Review_Date_Label, Reviewed_By_Label, Previous_Review_Label, Next_Review_Label},
       .tooltip = "Enter Information", .date_tooltip = "Enter A Date - MM/DD/YYYY",
       .next_review_caption = "Next Review Date", .after_options = true});
  // The minimum inlet pressure follows the maximum's unit list, so the `at_most` limit compares
  // two numbers in one unit. These inputs stand on the first stage's supply frame, where
  // Declare_Stage adds the results after them.
  s.fields.insert(s.fields.end(), {
      // The first stage's supply: the station's inlet, elevation and temperature.
      {.dat = Min_Inlet_Pressure,
       .caption = "Min Inlet Pressure:",
       .units_of = Max_Inlet_Pressure,
       .frame = First_Stage.frame,
       .at_most = Max_Inlet_Pressure},
      {.dat = Max_Inlet_Pressure,
       .caption = "Max Inlet Pressure:",
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = First_Stage.frame},
      {.dat = Elevation,
       .caption = "Elevation:",
       .lbl = Elevation,
       .unit_list = "LUS",
       .unit = "Feet",
       .frame = First_Stage.frame,
       .atm = atm},
      {.dat = Temperature, .caption = "Temperature:", .unit_list = "TUS", .unit = "Fahrenheit", .frame = First_Stage.frame},
      Input(Supply_Efficiency, "Efficiency:", First_Stage.frame, "EUS", -1, 0),
  });
  // Declared here and not in Declare_Stage because the station has a single supply equation; made
  // inside that function it would be declared twice under one index.
  s.lists.push_back(Equations(Supply_Equation, First_Stage.frame));
  // Runs after the assignments above, since it appends to the same vectors, and before the loop
  // that gives the component lists their tooltip.
  for (const Stage_Controls& stage : Stages) Declare_Stage(s, stage);
  // Outlet.
  s.frames.push_back({Outlet_Frame, "Downstream Flow Rates...", Outlet_Page});
  s.frames.push_back({Compliance_Frame, "", Compliance_Page});
  Field_Spec minimum{
      .dat = Min_Flow, .caption = "Minimum Rate:", .unit_list = "QUS", .unit = "Cfh", .frame = Outlet_Frame};
  // The minimum rate owns the flow unit and the maximum follows it, so a pair such as 1000 and
  // 2000 is read in the same unit.
  s.fields.push_back(minimum);
  s.fields.push_back({.dat = Max_Flow, .caption = "Maximum Rate:", .units_of = Min_Flow, .frame = Outlet_Frame});
  s.headings.push_back({Outlet_Results_Heading, "Calculated Values...", Outlet_Frame, Outlet_Inlet});
  s.fields.push_back(Result(Outlet_Inlet, "Inlet Pressure:", Outlet_Frame));
  s.fields.push_back(Result(Outlet_Outlet, "Outlet Pressure:", Outlet_Frame));
  s.fields.push_back(Result(Outlet_Flow, "Flow Rate:", Outlet_Frame));
  s.fields.push_back(Result(Outlet_Velocity, "Maximum Velocity:", Outlet_Frame));
  // The outlet's commands come from their own constants instead of the stages' run of twelve, and
  // its fittings mode is left at the default.
  s.component_lists.push_back({.index = Outlet_List,
                               .frame = Outlet_Frame,
                               .add = Outlet_Commands.add,
                               .remove = Outlet_Commands.remove,
                               .insert = Outlet_Commands.insert,
                               .clear = Outlet_Commands.clear});
  // Compliance: the capacity summary (its captions follow the style), then per point its
  // MAOP, the allowable and calculated pressures and the share of the MAOP.
  const Stage_Controls &s1 = First_Stage, &s2 = Second_Stage;
  s.headings.push_back({Capacity_Heading, "Capacity...", Compliance_Frame, s1.regulator_capacity});
  // The label takes the same number as the value, set outright instead of through Result. The
  // looks in RegRlf2Cut_Parts address both by that number when they recaption or hide a pair, so a
  // shifted label would not be found. The captions here hold until a style replaces them.
  for (const auto& [dat, caption] : std::vector<std::pair<int, const char*>>{{s1.regulator_capacity, "Regulator 1:"},
                                                                             {s1.relief_capacity, "Relief Valve 1:"},
                                                                             {s2.regulator_capacity, "Regulator 2:"},
                                                                             {s2.relief_capacity, "Relief Valve 2:"}})
    s.fields.push_back({.dat = dat, .caption = caption, .lbl = dat, .frame = Compliance_Frame, .whole_text = true});
  s.headings.push_back({Pressure_Heading, "Pressure...", Compliance_Frame, s1.supply_compliance.maop});
  // Each MAOP in the unit of the pressures of its piping.
  struct Maop_Row {
    const char* caption;
    Compliance_Controls c;
    // The field whose unit list this MAOP follows.
    int units;
  };
  // The second stage's set pressure gives the unit for two rows, Intermediate 2 and Outlet,
  // because both lie behind the second regulator. The row captions matter, since the fields
  // themselves repeat "MAOP:" and the other three captions in every row.
  const Maop_Row maops[] = {{"Upstream (Supply 1):", s1.supply_compliance, s1.supply_units},
                            {"Intermediate 1:", s1.intermediate_compliance, s1.set_pressure},
                            {"Upstream (Supply 2):", s2.supply_compliance, s2.supply_units},
                            {"Intermediate 2:", s2.intermediate_compliance, s2.set_pressure},
                            {"Outlet:", Outlet_Compliance, s2.set_pressure}};
  // The column titles must keep the order in which each row lists its cells below: MAOP,
  // allowable, calculated, per cent.
  Field_Table_Spec table{.frame = Compliance_Frame,
                         .columns = {"MAOP", "Maximum Allowable", "Maximum Calculated", "% MAOP"}};
  for (const auto& [caption, c, units] : maops) {
    // The MAOP is the input of the row; the three fields after it are results. Five rows of four
    // make twenty fields on this frame.
    s.fields.push_back({.dat = c.maop, .caption = "MAOP:", .units_of = units, .frame = Compliance_Frame});
    s.fields.push_back(Result(c.allowable, "Maximum Allowable:", Compliance_Frame));
    s.fields.push_back(Result(c.calculated, "Maximum Calculated:", Compliance_Frame));
    s.fields.push_back(Result(c.percent, "% MAOP:", Compliance_Frame));
    table.rows.push_back({caption, {c.maop, c.allowable, c.calculated, c.percent}});
  }
  // The braces copy the table, so this has to wait until the loop has filled its rows; a row added
  // to `table` afterwards would not reach the screen.
  s.field_tables = {table};
  // Must follow the last list declared, as it reaches those present at this moment: three for each
  // stage and the outlet's, seven in all.
  for (Component_List_Spec& c : s.component_lists)
    c.tooltip = "Double Click To Edit A Component Or Use Command Buttons Below To Edit The List";
  s.commands = {{0, Command::Calculate},
                {6, Command::Open},
                {2, Command::Save},
                {3, Command::Print},
                {4, Command::Close},
                {7, Command::Cancel},
                {5, Command::Base_Conditions},
                {18, Command::Notes, "", "Click To View & Edit Calculation Notes"},
                {1, Command::Clear},
                {30, Command::Help}};
  s.report = Two_Stage_Report();
  s.base_cond_screen = true;
  s.calculation_keeps_changed_mark = true;
  s.share_part = Share_Part::Full;
  // The two halves refer to the same group fields. The links say which control holds a field when
  // this station publishes it, and the roles say which publishers it is taken from and where else
  // it goes.
  s.share = Station_Share_Links(Two_Stage_Links(), Two_Stage_Share_Roles());
  // A copy of another two-stage screen takes its fields, lists, checks and stage pages, not
  // its piping or the regulators' operating modes.
  s.twin_copy_leaves = {Role::COMP, Role::OPT};
  s.sample = Two_Stage_Sample();
  s.help = {"A pressure-regulating station of two stages in series: per stage its supply piping, regulator, "
            "intermediate piping with relief valve(s) and stack, then the outlet piping, with the station's "
            "capacity in the chosen operating mode and its pressures compared with their MAOPs.",
            {"Flow Equations - the pipe-flow equation chosen for each section; the regulators' and relief valves' "
             "own capacity equations as their table rows name them."}};
  return s;
}

// Supplies the behaviour that goes with the controls RegRlf2Cut_Spec declares: which lists are
// devices, which result marks which page, and how the screen looks in each style. Both functions
// draw on the same stage constants, so a control renumbered there changes in both at once.
Station_Parts RegRlf2Cut_Parts() {
  Station_Parts p;
  p.text_box_tooltip = "Calculation Details";
  // Keeps a pointer to the schematic and not a copy, so the object Two_Stage_Schematic refers to
  // must outlive the screen.
  p.schematic = &Two_Stage_Schematic();
  // The calculation style is picked from the operating mode list. The option buttons on the
  // regulator pages are something else, one regulator's own mode, and do not select the style.
  p.style_role = Role::DAT_LST;
  p.style_list = Style_List;
  p.style_pick_uncalculates = true;
  const Stage_Controls &s1 = First_Stage, &s2 = Second_Stage;
  // Empties whatever devices Station_Parts starts with, so the list holds exactly the four added
  // below: the regulators of stages 1 and 2, then their relief valves.
  p.devices.clear();
  for (const Stage_Controls& st : Stages)
    p.devices.push_back({.kind = Station_Device::Kind::Regulator,
                         .list = st.regulator,
                         .factor = st.controlling,
                         .by_style = false,
                         .wide_open = st.wide_open});
  for (const Stage_Controls& st : Stages)
    p.devices.push_back(
        {.kind = Station_Device::Kind::Relief_Valve, .list = st.relief, .factor = st.sizing, .by_style = false});
  // One entry per stage, each joining the atmospheric box to the outlet pressure it governs.
  p.stacks = {{.check = s1.stack_check, .outlet = s1.stack_pressure},
              {.check = s2.stack_check, .outlet = s2.stack_pressure}};
  p.review = Review_Date;
  p.previous_review = Previous_Review;
  p.next_review = Next_Review;
  p.next_review_command = Next_Review_Command;
  // The negative numbers and the zero grids say that this station has no drawing page or design
  // tab; the schematic above is set separately.
  p.drawing = -1;
  p.design_tab = -1;
  p.design = {.grids = 0};
  // A pressure handed on along the path keeps its decimals: a supply's outlet is its regulator's
  // inlet, a regulator's outlet the intermediate's inlet, and so on to the outlet piping. All
  // flows travel together, and all velocities.
  p.decimals_groups = {{s1.supply_outlet, s1.reg_inlet},
                       {s1.reg_outlet, s1.inter_inlet},
                       {s1.inter_outlet, s1.relief_inlet},
                       {s1.relief_outlet, s1.stack_inlet, s2.supply_inlet},
                       {s2.supply_outlet, s2.reg_inlet},
                       {s2.reg_outlet, s2.inter_inlet},
                       {s2.inter_outlet, s2.relief_inlet},
                       {s2.relief_outlet, s2.stack_inlet, Outlet_Inlet},
                       {s1.supply_flow, s1.reg_flow, s1.inter_flow, s1.relief_flow, s1.stack_flow, s2.supply_flow,
                        s2.reg_flow, s2.inter_flow, s2.relief_flow, s2.stack_flow, Outlet_Flow},
                       {s1.supply_velocity, s1.inter_velocity, s1.stack_velocity, s2.supply_velocity, s2.inter_velocity,
                        s2.stack_velocity, Outlet_Velocity}};
  p.no_decimals = {Style_List, Station_Id,  Station_Description, District_Id, Legal_Description,
                   Location,   Review_Date, Next_Review,         Reviewed_By};
  p.no_decimals_beep = true;
  // The pages by number (two_stage_station.h) and the outer captions the shown page marks.
  p.pages = {{General_Page}};
  // The position in this vector is the page number used further down. General is 0, the first
  // stage takes 1 to 5, the second 6 to 10, then Outlet is 11 and Compliance 12. Two_Stage_First,
  // Two_Stage_Second and the other page constants must agree with this order.
  for (int stage = 0; stage < 2; ++stage)
    for (int t = Stage_Supply; t <= Stage_Stack; ++t) p.pages.push_back({stage + 1, stage, t});
  p.pages.push_back({Outlet_Page});
  p.pages.push_back({Compliance_Page});
  // Five names for the outer tabs, not one for each of the thirteen pages above, since every inner
  // page of a stage marks the same outer caption.
  p.page_names = {"General", "1st Stage", "2nd Stage", "Outlet", "Compliance"};
  // A page is in error when one of its results shows red; a capacity counts only while the
  // style shows it.
  for (const Stage_Controls& st : Stages) {
    // The number of the stage's supply page. Adding t gives the others, so the second stage's
    // relief page, t = 3, is 6 + 3 = 9 in the list above.
    const int page = st.stage == 0 ? Two_Stage_First : Two_Stage_Second;
    const auto results = Stage_Page_Results(st);
    for (int t = 0; t < 5; ++t) p.deciding_results[page + t] = results[static_cast<size_t>(t)];
  }
  p.deciding_results[Two_Stage_Outlet] = Outlet_Results();
  // Starts with the four capacities and takes in the calculated pressures below, so the compliance
  // page is marked for a capacity as well as for a pressure.
  std::vector<int> compliance = {s1.regulator_capacity, s1.relief_capacity, s2.regulator_capacity, s2.relief_capacity};
  for (int dat : Calculated_Pressures()) compliance.push_back(dat);
  p.deciding_results[Two_Stage_Compliance] = compliance;
  // Style 3, for instance, hides the second stage's pair, so a red left there by an earlier style
  // does not mark the page. The calculated pressures are not listed and count in every style.
  p.counted_when_shown = {s1.regulator_capacity, s1.relief_capacity, s2.regulator_capacity, s2.relief_capacity};

  // The calculation styles: which picture of each device shows, the pipes' colours, and the
  // capacity summary's captions and pairs. Every style starts from the same reset.
  constexpr std::uint32_t red = Schematic_Red, blue = Schematic_Blue, green = Schematic_Green,
                          yellow = Schematic_Yellow;
  // The `l` names address a capacity's caption and the `d` names its value, both under one number.
  // That works because RegRlf2Cut_Spec declares these four fields with their label equal to their
  // value's number.
  const Control_Ref l304{Role::LBL, s1.regulator_capacity}, l305{Role::LBL, s1.relief_capacity},
      l321{Role::LBL, s2.regulator_capacity}, l322{Role::LBL, s2.relief_capacity};
  const Control_Ref d304{Role::DAT, s1.regulator_capacity}, d305{Role::DAT, s1.relief_capacity},
      d321{Role::DAT, s2.regulator_capacity}, d322{Role::DAT, s2.relief_capacity};
  const std::vector<int> all = {0, 1, 2, 3, 4, 5};
  // This reset must stay first, because the style rows state just what differs from it. Styles 2
  // and 5 list no colours at all and rely on the ones here, and without the shown pairs a change
  // from style 2 back to 0 would leave the capacities hidden.
  p.looks = {{.styles = all,
              .shown = {l304, d304, l305, d305, l321, d321, l322, d322},
              .sets_pictures = true,
              .colours = {{Supply_1_Pipe, red},
                          {Intermediate_1_Pipe, blue},
                          {Stack_1_Pipe, green},
                          {Supply_2_Pipe, blue},
                          {Intermediate_2_Pipe, blue},
                          {Stack_2_Pipe, green},
                          {Outlet_Pipe, blue}}}};
  // One row per calculation style: `pictures` is the full set of four, a regulator and a relief
  // valve for each stage, while `colours`, `captions` and `hidden` are changes made on top of the
  // reset.
  struct Style_Row {
    int style;
    std::vector<int> pictures;
    std::vector<std::pair<int, std::uint32_t>> colours;
    std::vector<std::pair<Control_Ref, std::string>> captions;
    std::vector<Control_Ref> hidden;
  };
  // Hidden in the styles that need two figures for the station instead of four.
  const std::vector<Control_Ref> second_pairs = {l321, d321, l322, d322};
  // The pipe colours follow the failure downstream. In style 0 each regulator fails alone, so
  // Supply 2 stays blue; in styles 1 and 3 the first failure carries on, so Supply 2 turns yellow.
  // In style 4 the first stage keeps its normal colours and the first pair of controls is
  // recaptioned "Max Of Regs:" and "Relief 2:", so what those controls mean depends on the style
  // and not on their stage number.
  const std::vector<Style_Row> styles = {
      {0,
       {Failed_Regulator_1_Picture, Failed_Regulator_2_Picture, Open_Relief_1_Picture, Open_Relief_2_Picture},
       {{Intermediate_1_Pipe, red},
        {Stack_1_Pipe, red},
        {Supply_2_Pipe, blue},
        {Intermediate_2_Pipe, red},
        {Stack_2_Pipe, red},
        {Outlet_Pipe, blue}},
       {{l304, "Regulator 1:"}, {l305, "Relief 1:"}, {l321, "Regulator 2:"}, {l322, "Relief 2:"}},
       {}},
      {1,
       {Failed_Regulator_1_Picture, Failed_Regulator_2_Picture, Open_Relief_1_Picture, Open_Relief_2_Picture},
       {{Intermediate_1_Pipe, red},
        {Stack_1_Pipe, red},
        {Supply_2_Pipe, yellow},
        {Intermediate_2_Pipe, red},
        {Stack_2_Pipe, red},
        {Outlet_Pipe, yellow}},
       {{l304, "Regulator 1:"}, {l305, "Relief 1:"}, {l321, "Regulator 2:"}, {l322, "Relief 2:"}},
       {}},
      {2,
       {Regulator_1_Picture, Regulator_2_Picture, Relief_1_Picture, Relief_2_Picture},
       {},
       {{l304, "*** Not Calculated ***"}},
       {d304, l305, d305, l321, d321, l322, d322}},
      {3,
       {Failed_Regulator_1_Picture, Regulator_2_Picture, Open_Relief_1_Picture, Relief_2_Picture},
       {{Intermediate_1_Pipe, red}, {Stack_1_Pipe, red}, {Supply_2_Pipe, yellow}},
       {{l304, "Regulator 1:"}, {l305, "Relief 1:"}},
       second_pairs},
      {4,
       {Regulator_1_Picture, Failed_Regulator_2_Picture, Relief_1_Picture, Open_Relief_2_Picture},
       {{Intermediate_2_Pipe, red}, {Stack_2_Pipe, red}, {Outlet_Pipe, yellow}},
       {{l304, "Max Of Regs:"}, {l305, "Relief 2:"}},
       second_pairs},
      {5,
       {Regulator_1_Picture, Regulator_2_Picture, Relief_1_Picture, Relief_2_Picture},
       {},
       {{l304, "Total Station:"}, {l305, "Max Required:"}},
       second_pairs},
  };
  // Each row becomes a look for a single style, added behind the reset that covers all six.
  for (const Style_Row& row : styles)
    p.looks.push_back({.styles = {row.style}, .texts = row.captions, .hidden = row.hidden, .sets_pictures = true,
                       .pictures = row.pictures, .colours = row.colours});
  // The stage failures word the supply and the first set point as the stages' checks do, the
  // failed downstream regulator its supply as the first stage's, the others as the normal case.
  const std::vector<int> stages = {two_stage::Failed_Single, two_stage::Failed_Double};
  // Entries that name styles stand ahead of the one for the same control that names none, which
  // serves the remaining styles. A bad supply efficiency is refused with the first words in the
  // two stage failures, with the second in the failed downstream style and with the third
  // otherwise. The build-ups have no entry; the words kept under each relief set pressure speak of
  // the sum of the two.
  p.refusals = {
      {Supply_Efficiency, "Unacceptable Supply Efficiency Value...", stages},
      {Supply_Efficiency, "Unacceptable First Stage Supply Efficiency Value...", {two_stage::Failed_Downstream}},
      {Supply_Efficiency, "Unacceptable Efficiency Value..."},
      {s1.set_pressure, "Unacceptable First Stage Regulator Set Pressure...", stages},
      {s1.set_pressure, "Unacceptable First Stage Regulator Set Pressure Value..."},
      {Min_Inlet_Pressure, "Unacceptable Inlet Pressure Value..."},
      {Max_Inlet_Pressure, "Unacceptable Inlet Pressure Value..."},
      {Temperature, "Unacceptable Average Temperature..."},
      {s1.intermediate_efficiency, "Unacceptable Intermediate Efficiency Value..."},
      {s2.intermediate_efficiency, "Unacceptable Intermediate Efficiency Value..."},
      {Stack_Efficiency, "Unacceptable Stack Efficiency Value..."},
      {s1.relief_set, "Unacceptable First Stage Relief Set Pressure + Minimum Build-Up Pressure Value..."},
      {s2.relief_set, "Unacceptable Second Stage Relief Valve Set Pressure + Minimum Build-Up Pressure Value..."},
      {s2.set_pressure, "Unacceptable Second Stage Regulator Set Pressure Value..."},
      {s1.stack_pressure, "Unacceptable First Stage Stack Outlet Pressure Value..."},
      {s2.stack_pressure, "Unacceptable Second Stage Stack Outlet Pressure Value..."},
      {Min_Flow, "Unacceptable Minimum Downstream Flow Value..."},
      {Max_Flow, "Unacceptable Maximum Downstream Flow Value..."},
      {s1.intermediate_compliance.maop, "Unacceptable Intermediate MAOP Value..."},
      {s2.intermediate_compliance.maop, "Unacceptable Intermediate MAOP Value..."}};
  p.unread = two_stage::Unread();
  return p;
}

// The ordinary two-stage screen, made from the two declarations above.
CalcRegRlf2Cut::CalcRegRlf2Cut() : Station_Screen(RegRlf2Cut_Spec(), RegRlf2Cut_Parts()) {}

// Lets another screen reuse this class with its own spec and parts. The overrides below still
// address the stage constants and Min_Flow, so such a spec has to keep those numbers for the same
// controls.
CalcRegRlf2Cut::CalcRegRlf2Cut(Screen_Spec spec, Station_Parts parts)
    : Station_Screen(std::move(spec), std::move(parts)) {}

// The base call has to come first, because it builds the controls and the unit list does not exist
// before it. The test for null covers a spec that declares no such list. The maximum flow follows
// this list, so one tooltip serves both rates.
void CalcRegRlf2Cut::Build_Own() {
  Station_Screen::Build_Own();
  if (QComboBox* units = UNIT_LST(Min_Flow))
    units->setToolTip(QStringLiteral("Dimensionsal Units - Select One From The List"));
}

// Checking the second button of each pair is enough, since the two radio buttons stand on one
// frame and Qt clears the other. A stage whose button is absent is passed over.
void CalcRegRlf2Cut::Inputs_Cleared() {
  // Clear leaves both regulators failed wide-open.
  for (const Stage_Controls& st : Stages)
    if (QRadioButton* failed = OPT(st.first_option + 1)) failed->setChecked(true);
}

// The run works from the values in `in` and not from the widgets. The gas record source and the
// message dialogue are handed in from here, which keeps the engine apart from the screen. The
// dialogue is a local object, so nothing may hold on to it once the run has returned.
Station_Run CalcRegRlf2Cut::Calculate_Station(const Calc_Snapshot& in) {
  Messenger_Dialogue dialogue;
  return Run_Two_Stage(in, Screen_Gas_Record, dialogue);
}

// Reads from the live screen, so the record reflects what it shows at the moment of the call.
Calc_Print_Data CalcRegRlf2Cut::Report_Record() { return Two_Stage_Print_Data_Of(*this); }

QWidget* Create_CalcRegRlf2Cut() { return Create_Screen<CalcRegRlf2Cut>(); }

}  // namespace kx
