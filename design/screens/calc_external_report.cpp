// The External Loading report: the method's inputs in three groups, the calculated values, the
// results grid row by row, the note on the quantity solved for, comments and references.
#include "app/frame/report_rows.h"
#include "app/frame/screen_spec.h"
#include "design/engine/external_calc.h"
#include "report/engine/report.h"
#include "report/engine/report_table.h"

namespace kx {

namespace {

int Method_Of(const Calc_Print_Data& s) { return s.Code(Role::LST, ext_load::Method); }

// Strips colons and spaces from the end in any mix, so "Outside Diameter: " gives "Outside
// Diameter". The empty test comes first because back() on an empty string is undefined, and a
// caption of nothing but colons is eaten down to empty.
std::string Trim_Colon(std::string caption) {
  while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) caption.pop_back();
  return caption;
}

// Builds the input and result groups for the method chosen in the snapshot. One control index
// often serves several methods under different meanings, so the label and the value have to be
// picked by the same test on m.
std::vector<Report_Row> Body(const Calc_Print_Data& s) {
  using namespace ext_load;
  const int m = Method_Of(s);
  // Whatever Is_Steel_Method does not accept is labelled as polyethylene; there is no third branch
  // in the rows below.
  const bool steel = Is_Steel_Method(m), pe = !steel;
  auto text = [&](Role role, int i) { return s.Text(role, i); };
  auto value = [&](int dat, const std::string& unit) { return Value_With_Unit(s.Dat(dat), unit); };
  // The next two are not interchangeable: unit asks the snapshot for the unit of an index, units
  // reads the text of the UNITS control of that index.
  auto unit = [&](int i) { return s.Unit(i); };
  auto units = [&](int i) { return s.Text(Role::UNITS, i); };
  std::vector<Report_Row> r;
  auto field = [&](std::string label, std::string v) { r.push_back(Report_Value("  " + label, std::move(v))); };

  r.push_back(Report_Text("Pipe Data...", 0));
  // The lambda captures nothing and reads the snapshot passed to it as sc. It runs after Body has
  // returned, so capturing s or the helpers above by reference would leave it with dangling
  // references.
  Report_Row pipe = Report_Custom([](const Calc_Print_Data& sc, std::int16_t& page) {
    std::string diameter_label;
    Print_Pipe_Size(sc.Text(Role::DAT_LST, Pipe), "  Pipe Size/Type", diameter_label,
                    sc.Unit(Pipe), 0, 0,
                    "  " + Trim_Colon(sc.Text(Role::CALC, Pipe)) + ":", page);
  });
  r.push_back(pipe);
  // The wall is printed in the diameter's unit.
  field("Pipe Wall Thickness", value(Wall, unit(Pipe)));
  if (m == Api_Method) {
    field("Pipe Specification", text(Role::DAT_LST, Specification));
    field("Pipe Grade", text(Role::DAT_LST, Grade));
  } else if (pe) {
    field("Allowable Compressive Stress", value(Allowable_Stress, units(Allowable_Stress)));
    field("Apparent Pipe Modulus Of Elasticity", value(Apparent_Modulus, units(Apparent_Modulus)));
  }
  field(steel ? "Maximum Pressure" : "Minimum Pressure", value(Pressure, unit(Pressure)));
  field(steel ? "Specified Minimum Yield Strength" : "Pipe Yield Strength", value(Yield, unit(Yield)));
  r.push_back(Report_Blank());

  r.push_back(Report_Text("Trench/Bore Data...", 0));
  if (m == Api_Method) field("Excavation Type", s.Opt(Bored) ? "Bored" : "Trenched");
  field(steel ? "Trench/Bore Width" : "Trench Width", value(Width, unit(Width)));
  field("Depth Below Grade", value(Depth, unit(Depth)));
  if (pe) field("Water Table Depth", value(Water_Table, unit(Water_Table)));
  // The Support list holds the support factor for the GPTC method and the class location for the
  // API method, so these two rows read the same control.
  if (m == Gptc_Method) field("Support Factor", text(Role::DAT_LST, Support));
  if (m == Api_Method) field("Class Location", text(Role::DAT_LST, Support));
  if (steel)
    field("Backfill Type", text(Role::DAT_LST, Soil));
  else
    field("Backfill Density", value(PE_Backfill_Density, unit(PE_Backfill_Density)));
  // This label is read from the screen, unlike its neighbours, so the report repeats whatever
  // caption the density has there.
  if (m == Gptc_Method)
    field(Trim_Colon(s.Text(Role::LBL, Backfill_Density)), value(Backfill_Density, unit(Backfill_Density)));
  if (pe) {
    field("Backfill Soil Modulus", value(Backfill_Modulus, unit(Backfill_Modulus)));
    // The native soil modulus is printed in the backfill modulus's unit, so both figures must be
    // entered on that one scale.
    field("Native Soil Modulus", value(Native_Modulus, unit(Backfill_Modulus)));
  }
  r.push_back(Report_Blank());

  r.push_back(Report_Text("Crossing Data...", 0));
  // The same option answers two questions: roadway or railway for the API method, and one or two
  // vehicles for PE_Method_B.
  const bool opt2 = s.Opt(Roadway);
  if (m == Api_Method) field("Crossing Type", opt2 ? "Roadway" : "Railway");
  if (m == PE_Method_B) field("Crossing Type", opt2 ? "No Vehicle Passing" : "2 Vehicle Passing");
  // Separation is also used twice: the girth weld distance of an API railway crossing, and below
  // it the vehicle separation of PE_Method_B. An API roadway crossing prints neither.
  if (m == Api_Method && s.Opt(Railway))
    field("Distance To Nearest Girth Weld", value(Separation, units(Separation)));
  if (m == PE_Method_B) field("Vehicle Passing Separation", value(Separation, units(Separation)));
  if (m != PE_Railway) field("Impact Factor", text(Role::DAT_LST, Crossing));
  // Contact is an area for PE_Method_T but a length for PE_Railway.
  if (m == PE_Method_T) field("Contact Area", value(Contact, unit(Contact)));
  if (m == PE_Railway) field("Rail Tie Length", value(Contact, unit(Contact)));
  // The first match wins. An API crossing with the roadway option set fails the third test and
  // falls to the last label, which it shares with the GPTC method and PE_Method_B.
  const char* load = m == PE_Method_T                 ? "Maximum Load Per Track Or Wheel Set"
                     : m == PE_Railway                ? "Maximum Load Per Axle"
                     : m == Api_Method && !opt2       ? "Maximum Vehicle Weight"
                                                      : "Maximum Load Per Wheel Set";
  field(load, value(Load, unit(Load)));
  r.push_back(Report_Blank());

  r.push_back(Report_Text("Calculated Values...", 0));
  field(steel ? "Combined Stress" : "Combined Pressure", value(Combined_Stress, units(Combined_Stress)));
  // One value holds the percent of SMYS for steel and the safety factor for polyethylene. Both are
  // pure numbers, so no unit is added.
  field(steel ? "Ratio Of Combined Stress To SMYS (Percent SMYS)" : "Safety Factor", s.Dat(Percent_SMYS));
  r.push_back(Report_Blank());

  r.push_back(Report_Text("Other Values...", 0));
  Report_Row grid = Report_Custom([](const Calc_Print_Data& sc, std::int16_t& page) {
    const Control_State& g = sc.State(Role::GRD, ext_load::Results_Grid);
    const int columns = g.code;
    auto cell = [&g, columns](int row, int col) {
      if (row < 0) return col < static_cast<int>(g.headings.size()) ? g.headings[static_cast<size_t>(col)] : std::string();
      const size_t at = static_cast<size_t>(row * columns + col);
      return at < g.lines.size() ? g.lines[at] : std::string();
    };
    // The grid under its headings, as one table.
    Report_Table table;
    table.indent = "  ";
    table.weights = {4, 2, 3};
    table.headings = {cell(-1, 0), cell(-1, 1), cell(-1, 2)};
    // The columns test must come before the division, as a grid with no columns would divide by
    // zero. The division rounds down, so 10 lines in 3 columns give 3 rows and the odd line is not
    // printed.
    for (int row = 0; columns > 0 && row < static_cast<int>(g.lines.size()) / columns; ++row) table.rows.push_back({cell(row, 0), cell(row, 1), cell(row, 2)});
    Print_Table(table, page);
  });
  r.push_back(grid);
  return r;
}

bool Steel(const Calc_Print_Data& s) { return Is_Steel_Method(Method_Of(s)); }

// The API method rates a vehicle by its weight unless wheel loads are chosen.
bool Vehicle_Weight(const Calc_Print_Data& s) {
  using namespace ext_load;
  // The same test picks the load label in Body; change both together, or the row and the solved
  // sentence will name the load differently.
  return Method_Of(s) == Api_Method && !s.Opt(Roadway);
}

std::vector<Report_Row> Comments_Note(const Calc_Print_Data& s) {
  const bool steel = Steel(s);
  std::vector<Report_Row> r;
  r.push_back(Report_Blank());
  r.push_back(Report_Text("Comments:", 0));
  r.push_back(Report_Text("These calculations are only valid for circular pipe and within the bounds and limits "
                          "established by the selected calculation method.",
                          0.1));
  r.push_back(Report_Blank());
  r.push_back(Report_Text(steel ? "These calculations are only valid for carbon steel pipe material."
                                : "These calculations are only valid for polyethylene plastic pipe material.",
                          0.1));
  return r;
}

// The GPTC method gets a line of its own for the wheel loadings ahead of the method's source. The
// last branch takes every code that is neither GPTC nor API.
std::vector<Report_Row> References(const Calc_Print_Data& s) {
  const int m = Method_Of(s);
  std::vector<Report_Row> r;
  std::string method;
  if (m == Gptc_Method) {
    r.push_back(Report_Text("Listed Wheel Loadings - American Gas Association, GEOP Series, Book D-1, 1990.", 0.1));
    method = "American Gas Association, GPTC Guide for Gas Transmission and Distribution Pipe Systems, 1995-98";
  } else if (m == Api_Method) {
    method = "American Petroleum Institute, Steel Pipelines Crossing Railroads and Highways, API Recommended "
             "Practice 1102, Sixth Ed, 1993.";
  } else {
    method = "Plastic Pipe Institute, Handbook of Polyethylene Pipe, Second Edition, 2008.";
  }
  r.push_back(Report_Text("Calculation Method - " + method, 0.1));
  return r;
}

}  // namespace

Screen_Spec External_Report(Screen_Spec s) {
  using namespace ext_load;
  const Report_Row method = Report_Field("Calculation Method", {Role::LST, Method});
  s.report.kind = "Crossing / External Loading Calculation";
  s.report.rows = {method, Report_Blank(), Report_Expanded(Body)};
  // Load is listed twice under opposite conditions, so at most one sentence applies: for steel the
  // weight or the wheel set, for polyethylene neither.
  s.report.solved_sentences = {
      {Pipe, "Outside Diameter"},
      {Wall, "Wall Thickness"},
      {Pressure, "Maximum Pressure"},
      {Width, "Trench/Bore Width"},
      {Depth, "Top of Pipe Depth Below Grade"},
      {Load, "Maximum Vehicle Weight", false, [](const Calc_Print_Data& c) { return Steel(c) && Vehicle_Weight(c); }},
      {Load, "Maximum Load Per Wheel Set", false, [](const Calc_Print_Data& c) { return Steel(c) && !Vehicle_Weight(c); }},
      {Combined_Stress, "Combined Stress", false, Steel}};
  s.report.notes = {Report_Expanded(Comments_Note, Report_When::Results)};
  s.report.reference_rows = {Report_Expanded(References)};
  return s;
}

}  // namespace kx
