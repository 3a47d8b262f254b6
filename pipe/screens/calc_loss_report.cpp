// The gas loss report: the damage and break conditions, each supply route with its piping,
// the gas properties, the comments on what the calculation assumes and its references.
#include "app/base/combo_lists.h"
#include "app/frame/report_rows.h"
#include "app/frame/screen_spec.h"
#include "app/shell/literature_refs.h"
#include "common/atmosphere.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "pipe/engine/gas_loss.h"
#include "report/engine/report.h"
#include "tables/screens/set_component.h"

namespace kx {

namespace {

// The run the report prints, or one of none before the first.
const Gas_Loss_Run& Last_Run(const Calc_Print_Data& s) {
  // The empty record is returned by reference, so it is static and outlives the call. Rows that
  // read a pressure before any run therefore get this record's default values instead of following
  // a null pointer.
  static const Gas_Loss_Run none;
  const Gas_Loss_Run* run = s.Kept_Run<Gas_Loss_Run>();
  return run ? *run : none;
}
std::string Dat(const Calc_Print_Data& s, int i) { return s.Dat(i); }
std::string Unit(const Calc_Print_Data& s, int i) { return s.Unit(i); }
bool Puncture(const Calc_Print_Data& s) { return s.Opt(Loss_Opt_Puncture); }
// Besides choosing texts, this function is itself passed as the condition of the supply 2 rows, so
// its signature has to stay one that Report_Only accepts.
bool Two_Way(const Calc_Print_Data& s) {
  using namespace gas_loss;
  return s.Checked(Two_Way_Supply);
}
int Method(const Calc_Print_Data& s) { return s.gas.Patm_Method; }
// An empty string counts as blank too, since the search finds nothing in it. Only spaces are
// skipped: a text holding a tab is not blank.
bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }
// Two parts of one value, either of which may be left empty ("1 hours", "20 minutes").
std::string Joined(const std::string& a, const std::string& b) { return a.empty() || b.empty() ? a + b : a + " " + b; }

// This heading brings its own empty line above it, which is why the row list puts a Report_Blank
// after such a heading but none before it.
Report_Row Heading(std::string text) { return Row_Heading(std::move(text), 1); }
// The same heading and rule without an empty line of its own: the first, which the empty line
// after the file name sets off.
Report_Row First_Heading(std::string text) {
  Report_Row r;
  r.label = std::move(text);
  r.kind = Report_Kind::Section;
  return r;
}
// The computed atmospheric pressure of a place, in the supply pressure unit.
Report_Row Atm_Line(float (*pa)(const Gas_Loss_Run&), int decimals_of) {
  using namespace gas_loss;
  // The function pointer is captured by value and called when the row prints, so the line shows
  // the run kept at that time. The unit is supply 1's pressure unit for all three places, while
  // decimals_of names the field whose decimals are used. With an entered atmospheric pressure
  // there is no computed one to show, and the row drops out.
  return Report_Only(Report_Field("Atmospheric Pressure",
                                   Kept_In_Unit([pa](const Calc_Print_Data& s) { return pa(Last_Run(s)); }, "PUS",
                                                Supply1_Pressure, decimals_of)),
                     [](const Calc_Print_Data& s) { return !Patm_Is_Entered(Method(s)); });
}

// Prints the elevation row of one place under the label now on screen. The break has its own unit
// list (own_units true); the supplies take the unit from the text of their units label.
Report_Row Elevation_Line(int lbl, int dat, bool own_units) {
  using namespace gas_loss;
  // Captures by value, because the row is printed long after this function has returned and its
  // parameters are gone.
  return Report_Custom([=](const Calc_Print_Data& s, std::int16_t& page) {
    Print_Elevation_Line(Method(s), s.Text(Role::LBL, lbl), Dat(s, dat),
                         own_units ? Unit(s, Break_Elevation) : s.Text(Role::UNITS, dat), page);
  });
}

// The puncture size's decimals and unit for the pipe entries; none for a severed pipe.
std::pair<int, std::string> Puncture_Size(const Calc_Print_Data& s) {
  using namespace gas_loss;
  // A severed pipe has no hole to size, so the pair is zero decimals and an empty unit.
  if (!Puncture(s)) return {0, ""};
  // A rectangular hole goes by its width alone, because the height is printed in the width's unit
  // as well. Any other shape goes by the diameter field.
  const int size = s.Opt(Loss_Opt_Rectangular) ? Hole_Width : Hole_Diameter;
  return {s.Decimals_Of(size), Unit(s, size)};
}

// The sentence depends on the entry at print time, so the row is expanded then. Both supplies use
// the unit list of the supply 1 limit; only the number comes from the field passed in.
Report_Row Flow_Limit(int dat) {
  using namespace gas_loss;
  return Report_Expanded([=](const Calc_Print_Data& s) {
    std::vector<Report_Row> rows;
    // A limit of 0 means no limit: "0" gives the unlimited sentence, while "250" prints 250 with
    // the unit.
    if (Text_To_Value(Dat(s, dat)) != 0)
      rows.push_back(Report_Value("Volumetric Flow From This Supply Is Limited To",
                                  Value_With_Unit(Dat(s, dat), Unit(s, Supply1_Flow_Limit))));
    else
      rows.push_back(Report_Text("Volumetric Flow From This Supply Is Unlimited", 0));
    return rows;
  });
}

}  // namespace

// Takes the screen's spec by value, fills in its report part and returns it. Nothing is read from
// the screen here: the row functions get the print data later, so the same spec serves every
// option the user may choose.
Screen_Spec Loss_Report(Screen_Spec s) {
  using namespace gas_loss;
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  Report_Row gas = Report_Gas_Block({});
  // The gas row is copied into the row list below, so these switches must be set before that list
  // is built.
  gas.gas.Base_Pressure = gas.gas.Base_Temperature = gas.gas.Specific_Gravity = gas.gas.Specific_Heat_Ratio = 1;
  gas.gas.Atm_Pressure = gas.gas.Atm_Method = 1;
  Report_Row supply2_flow = Report_Field("Volumetric Flow Along This Supply Route", dat(Supply2_Flow));
  // The entries of both supplies' piping are given the puncture's decimals and unit through the
  // same function, which is asked at print time and so follows the damage options.
  for (Component_List_Spec& c : s.component_lists) c.report_size = Puncture_Size;
  s.report.kind = "Gas Loss Calculation";
  // Rows print in this order. Each supply 2 row, blank lines included, carries its own Two_Way
  // condition, so a one-way report leaves no gap where that section would be; a row added to the
  // section needs the condition too.
  s.report.rows = {
      First_Heading("Damage/Break Data..."),
      Report_Blank(),
      Report_Expanded([](const Calc_Print_Data& c) {
        return std::vector<Report_Row>{Report_Text(Two_Way(c) ? "The Damage/Break Was Supplied From Two Directions"
                                                              : "The Damage/Break Was Supplied One Direction",
                                                   0),
                                       Report_Blank()};
      }),
      Report_Expanded([](const Calc_Print_Data& c) {
        std::vector<Report_Row> rows;
        // A severed pipe prints its damage type only; shape factor and equivalent diameter belong
        // to a puncture.
        if (!Puncture(c)) {
          rows.push_back(Report_Value("Damage Type", "Completely Severed"));
        } else {
          rows.push_back(Report_Value("Damage Type", "Puncture"));
          // Only the chosen shape's size is printed. For a rectangle, width 2 and height 3 in
          // inches give "2 X 3 Inches"; with both blank the value is left empty, so that no lone
          // "X" and unit appear.
          if (c.Opt(Loss_Opt_Circular))
            rows.push_back(Report_Value(
                "Circular Hole", Value_With_Unit(Dat(c, Hole_Diameter), Unit(c, Hole_Diameter) + " in diameter")));
          else if (c.Opt(Loss_Opt_Rectangular))
            rows.push_back(Report_Value("Rectangular Hole", Blank(Dat(c, Hole_Width)) && Blank(Dat(c, Hole_Height))
                                                                ? std::string()
                                                                : Dat(c, Hole_Width) + " X " + Dat(c, Hole_Height) +
                                                                      " " + Unit(c, Hole_Width)));
          else if (c.Opt(Loss_Opt_Irregular))
            rows.push_back(Report_Value("Irregular Area", Value_With_Unit(Dat(c, Hole_Area), Unit(c, Hole_Area))));
          rows.push_back(Report_Blank());
          rows.push_back(Report_Value("Shape Factor", Dat(c, Shape_Factor)));
          rows.push_back(Report_Blank());
          rows.push_back(Report_Value("Equivalent Puncture Diameter", Dat(c, Puncture_Diameter)));
        }
        // Closes both branches, so the elevation row is set off whatever the damage type.
        rows.push_back(Report_Blank());
        return rows;
      }),
      Elevation_Line(Break_Elevation, Break_Elevation, true),
      Atm_Line([](const Gas_Loss_Run& c) { return c.Pa_Break; }, Supply1_Pressure),
      Report_Blank(),
      Report_Field("Pressure", dat(Break_Pressure)),
      Report_Blank(),
      Report_Expanded([](const Calc_Print_Data& c) {
        // The duration joins two fields: 1 and 20 give "1 hours 20 minutes", and if one part is
        // empty the other stands without a stray space. The unit value's unit is likewise made of
        // two lists, the currency and the volume it is quoted for, with "per" between them.
        return std::vector<Report_Row>{
            Report_Value("Duration Of Gas Escape",
                         Joined(Value_With_Unit(Dat(c, Hours), "hours"), Value_With_Unit(Dat(c, Minutes), "minutes"))),
            Report_Value("Volume Of Lost Gas", Value_With_Unit(Dat(c, Lost_Volume), Unit(c, Lost_Volume))),
            Report_Blank(),
            Report_Value(
                "Unit Value Of Lost Gas",
                Value_With_Unit(Dat(c, Unit_Value), Unit(c, Currency_Units) + " per " + Unit(c, Value_Per_Units)))};
      }),
      Report_Field("Total Value Of Lost Gas", dat(Total_Value)),
      Heading("Supply 1 Data..."),
      Report_Blank(),
      Report_Component_List(Supply1_Piping),
      Report_Blank(),
      Report_Field("Pipe Efficiency", dat(Efficiency), unit(Efficiency)),
      Report_Field("Flow Equation", Control_Ref{Role::DAT_LST, Equation}),
      Report_Blank(),
      Report_Field("Supply Pressure", dat(Supply1_Pressure), unit(Supply1_Pressure)),
      Report_Field("Gas Flowing Temperature", dat(Supply1_Temperature), unit(Supply1_Temperature)),
      Elevation_Line(Supply1_Elevation, Supply1_Elevation, false),
      Atm_Line([](const Gas_Loss_Run& c) { return c.Pa_Supply1; }, Supply1_Pressure),
      Report_Blank(),
      Flow_Limit(Supply1_Flow_Limit),
      Report_Blank(),
      Report_Field("Volumetric Flow Along This Supply Route", dat(Supply1_Flow), unit(Supply1_Flow)),
      Report_Only(Heading("Supply 2 Data..."), Two_Way),
      Report_Only(Report_Blank(), Two_Way),
      Report_Only(Report_Component_List(Supply2_Piping), Two_Way),
      Report_Only(Report_Blank(), Two_Way),
      Report_Only(Report_Field("Supply Pressure", dat(Supply2_Pressure), unit(Supply1_Pressure)), Two_Way),
      Report_Only(Report_Field("Gas Flowing Temperature", dat(Supply2_Temperature), unit(Supply1_Temperature)), Two_Way),
      Report_Only(Elevation_Line(Supply2_Elevation, Supply2_Elevation, false), Two_Way),
      Report_Only(Atm_Line([](const Gas_Loss_Run& c) { return c.Pa_Supply2; }, Supply2_Pressure), Two_Way),
      Report_Only(Report_Blank(), Two_Way),
      Report_Only(Flow_Limit(Supply2_Flow_Limit), Two_Way),
      Report_Only(Report_Blank(), Two_Way),
      Report_Only(supply2_flow, Two_Way),
      gas,
  };
  // Expanded at print time, because the remarks on equation, efficiency and temperature differ
  // between one and two supplies.
  Report_Row comments = Report_Expanded([](const Calc_Print_Data& c) {
    std::vector<Report_Row> rows = {
        Report_Text("Comments:", 0),
        Report_Text("These calculations are only valid when the break is unobstructed and allowed to vent directly "
                    "to the atmosphere.",
                    0.1),
        Report_Blank()};
    // With two supplies the report has to say that supply 1's equation and efficiency serve both
    // routes, since the supply 2 section prints neither.
    if (Two_Way(c)) {
      rows.push_back(
          Report_Text("The Supply 1 Flow Equation and Pipe Efficiency value are used for both supply routes.", 0.1));
      rows.push_back(Report_Text("The average of the Supply 1 & 2 Flowing Temperature is used for the Flowing "
                                 "Temperature at the break location.",
                                 0.1));
    } else {
      rows.push_back(
          Report_Text("The Supply 1 Flowing Temperature is used for the Flowing Temperature at the break location.", 0.1));
    }
    return rows;
  });
  // Limits the comments to a report with results. It must be set before the row is copied into the
  // notes on the next line.
  comments.when = Report_When::Results;
  s.report.notes = {Report_Status("*** Calculation Not Completed ***"), comments};
  // The references follow the choices in force at printing: the flow equation picked, the puncture
  // source only when there is a puncture, and the atmospheric pressure method.
  s.report.reference_rows = {Report_Expanded([](const Calc_Print_Data& c) {
    std::vector<Report_Row> rows = {
        Report_Text("Pipe Flow Equation - " + Pipe_Eq_Ref(c.Code(Role::DAT_LST, Equation)), 0.1)};
    if (Puncture(c))
      rows.push_back(Report_Text("Flow Through The Puncture - Derived From American Gas Association, Report No 3, "
                                 "Orifice Metering of Natrual Gas, 3rd Ed, 1992.",
                                 0.1));
    rows.push_back(Report_Text("Atmospheric Pressure - " + Patm_Method_Ref(Method(c)), 0.1));
    return rows;
  })};
  return s;
}

}  // namespace kx
