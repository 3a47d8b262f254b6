// The Physical Properties report: the composition in two columns, the heating-value method,
// the four properties with their marks, the compressibilities of a real-gas calculation, the
// base conditions, comments, references and the user's notes.
#include "app/frame/report_rows.h"
#include "app/shell/literature_refs.h"
#include "common/number_entry.h"
#include "gas/engine/base_cond.h"
#include "gas/engine/gas_prop_calc.h"
#include "gas/engine/gpa2172.h"

namespace kx {

namespace {

// The last run, or one of unity compressibilities before the first.
Gas_Prop_Run Last_Gas_Prop_Run(const Calc_Print_Data& s) {
  // Kept_Run gives a null pointer while no calculation has been kept. Callers then get a default
  // run, by value, and need no null check of their own.
  const Gas_Prop_Run* run = s.Kept_Run<Gas_Prop_Run>();
  return run ? *run : Gas_Prop_Run{};
}

std::string Text_Of(const Calc_Print_Data& s, int dat) { return s.Dat(dat); }
// The caption as the report prints it: the trailing blank a screen caption may carry would
// stand between the caption and the colon the report adds ("Hexane (C6H14): : 0.039").
std::string Caption_Of(const Calc_Print_Data& s, int lbl) {
  // Both ends are trimmed. An empty caption, or one of blanks alone, has no first character and
  // returns an empty string, which keeps npos out of the substr call. "Air " gives first 0 and
  // last 2, so three characters are kept.
  std::string caption = s.Text(Role::LBL, lbl);
  const size_t first = caption.find_first_not_of(" \t\r\n");
  const size_t last = caption.find_last_not_of(" \t\r\n");
  return first == std::string::npos ? std::string() : caption.substr(first, last - first + 1);
}
bool Checked(const Calc_Print_Data& s, int ck) { return s.Checked(ck); }

// A component's caption and its percentage share one index, so one number per side is enough. The
// spec is built before there is data to print, so the texts are read inside the lambda; left and
// right are captured by value because they are gone once this function returns.
Report_Row Composition_Pair(int left, int right) {
  Report_Row row = Report_Expanded([left, right](const Calc_Print_Data& s) {
    Report_Row pair;
    pair.kind = Report_Kind::Two;
    pair.columns = {{Caption_Of(s, left), std::nullopt, std::nullopt, Text_Of(s, left)},
                    {Caption_Of(s, right), std::nullopt, std::nullopt, Text_Of(s, right)}};
    return std::vector<Report_Row>{pair};
  });
  return row;
}

// The heating value's citation by the chosen method.
std::string Heating_Value_Ref(const Calc_Print_Data& s) {
  using namespace gprop;
  // Three method codes share the 2172-09 citation. The AGA 8 case borrows the text of
  // compressibility method 1, so a change to that text shows here as well. A code not listed gets
  // the default line rather than an empty citation.
  switch (s.Code(Role::LST, Heating_Method)) {
    case HV_GPSA_1998: return "Gas Processors Suppliers Association, Engineering Data Book, 1998.";
    case HV_GPA2172_86: return "Gas Processors Association, GPA Standard 2172-86.";
    case HV_GPA2172_C6_1:
    case HV_GPA2172_C6_2:
    case HV_GPA2172_09: return "Gas Processors Association, GPA Standard 2172-09.";
    case HV_AGA8_1992: return ZF_Method_Ref(1);
    default: return "No Reference Available.";
  }
}

}  // namespace

Report_Spec Gas_Prop_Report() {
  using namespace gprop;
  Report_Spec r;
  r.kind = "Physical Properties Calculation";
  r.rows = {Report_Text("Gas Composition (mole percent)..."), Report_Blank()};
  // The components in two columns, the second beginning with air.
  for (int i = First_Component; i <= First_Component + 10; ++i) r.rows.push_back(Composition_Pair(i, i + 13));
  Report_Row nonane = Report_Expanded([](const Calc_Print_Data& s) {
    return std::vector<Report_Row>{Report_Value(Caption_Of(s, First_Component + 11), Text_Of(s, First_Component + 11))};
  });
  r.rows.push_back(nonane);
  r.rows.push_back(Composition_Pair(First_Component + 12, Total));
  r.rows.push_back(Report_Blank());
  r.rows.push_back(Report_Field("Heating Value Calculation Method", {Role::LST, Heating_Method}));
  r.rows.push_back(Report_Blank());
  Report_Row properties = Report_Expanded([](const Calc_Print_Data& s) {
    const std::string manual = "   * Manually Entered Value", real = "   * Real Gas Value";
    // An unchecked box adds an empty string, so the marks can simply be appended to the value.
    // Each box is tested by itself: heating value and gravity can carry the real-gas mark as well
    // as the manual one, viscosity and heat ratio only the manual one.
    auto mark = [&](int ck, const std::string& text) { return Checked(s, ck) ? text : std::string(); };
    // A value's unit only beside its number: a property left empty prints its label alone.
    auto with_unit = [&](int dat) { return Value_With_Unit(Text_Of(s, dat), s.Unit(dat)); };
    return std::vector<Report_Row>{
        Report_Value("Heating Value",
                     with_unit(Heating_Value) + mark(Keep_Heating_Value, manual) + mark(Real_Gas, real)),
        Report_Value("Viscosity (Absolute or Dynamic)", with_unit(Viscosity) + mark(Keep_Viscosity, manual)),
        Report_Value("Specific Gravity", Text_Of(s, Gravity) + mark(Keep_Gravity, manual) + mark(Real_Gas, real)),
        Report_Value("Specific Heat Ratio", Text_Of(s, Heat_Ratio) + mark(Keep_Heat_Ratio, manual))};
  });
  r.rows.push_back(properties);
  Report_Row compressibility = Report_Expanded([](const Calc_Print_Data& s) {
    // An empty list drops the section together with its leading blank. The two compressibilities
    // are printed only for a real-gas calculation whose gravity was not entered by hand.
    if (Checked(s, Keep_Gravity) || !Checked(s, Real_Gas)) return std::vector<Report_Row>{};
    const std::string method = Get_ZF_Method_Name(s.gas.ZF_Method);
    return std::vector<Report_Row>{
        Report_Blank(),
        Report_Field("Compressibility Of Gas At Base Conditions",
                     Kept_Compressibility([](const Calc_Print_Data& d) { return Last_Gas_Prop_Run(d).Gas_Z; })),
        Report_Value("Base Compressibility Calculation Method", method),
        Report_Blank(),
        Report_Field("Compressibility Of Air At Base Conditions",
                     Kept_Compressibility([](const Calc_Print_Data& d) { return Last_Gas_Prop_Run(d).Air_Z; })),
        Report_Value("Base Air Compressibility Calculation Method", method)};
  });
  r.rows.push_back(compressibility);
  Report_Row gas = Report_Gas_Block({});
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = 1;
  r.rows.push_back(gas);

  // The test runs against the last kept calculation when the report is made, not when this spec is
  // built.
  r.violation = {.holds = [](const Calc_Print_Data& s) { return Last_Gas_Prop_Run(s).Violation_Ignored != 0; },
                 .set_off = Violation_Note::Set_Off::After};
  // The row is taken by value, so the condition is set on a copy and the caller's row stays as it
  // was.
  auto with_results = [](Report_Row row) {
    row.when = Report_When::Results;
    return row;
  };
  r.notes = {with_results(Report_Text("Comments:")),
             with_results(Report_Text(
                 "All Properties Except Viscosity Are Calculated At The Specified Base Pressure And Temperature.", 0.1)),
             with_results(Report_Text("The Viscosity Value Is Calculated At Atmospheric Pressure And 60 F.", 0.1)),
             with_results(Report_Text(
                 "The Viscosity Values For Decane, Octane, And Noname Are Not Included In The Calculations.", 0.1))};
  // This citation depends on the method selected at printing, so it is expanded then; the other
  // three references are fixed text.
  Report_Row heating_ref = Report_Expanded([](const Calc_Print_Data& s) {
    return std::vector<Report_Row>{Report_Text("Heating Value - " + Heating_Value_Ref(s), 0.1)};
  });
  r.reference_rows = {heating_ref,
                      Report_Text("Viscosity - American Gas Association, GEOP Series, Book D-1, 1990.", 0.1),
                      Report_Text("Specific Gravity - Industrial Press, Gas Engineers Handbook, 1965.", 0.1),
                      Report_Text("Specific Heat Ratio - Gas Processors Association, GPA Standard 2145-09, 2009.", 0.1)};
  return r;
}

}  // namespace kx
