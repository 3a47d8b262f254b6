// The External Loading report: the method's inputs in three groups, the calculated values, the
// results grid row by row, the note on the quantity solved for, comments and references.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "design/engine/external_calc.h"
#include "design/screens/calc_external.h"
#include "report/engine/report.h"
#include "report/engine/report_table.h"

namespace kx {

namespace {

const CalcExternal& External(const Calc_Screen& s) { return static_cast<const CalcExternal&>(s); }

std::string T(const QString& s) { return s.toStdString(); }

std::string Trim_Colon(std::string caption) {
  while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) caption.pop_back();
  return caption;
}

std::vector<Report_Row> Body(const Calc_Screen& s) {
  const int m = External(s).Method();
  const bool steel = Is_Steel_Method(m), pe = !steel;
  auto text = [&](Role role, int i) { return Control_Text(Find_Control(&s, role, i)); };
  auto value = [&](int dat, const std::string& unit) { return Value_With_Unit(T(s.DAT(dat)->text()), unit); };
  auto unit = [&](int i) { return T(s.UNIT_LST(i)->currentText()); };
  auto units = [&](int i) { return T(s.UNITS(i)->text()); };
  std::vector<Report_Row> r;
  auto field = [&](std::string label, std::string v) { r.push_back(Report_Value("  " + label, std::move(v))); };

  r.push_back(Report_Text("Pipe Data...", 0));
  Report_Row pipe = Report_Custom([](const Calc_Screen& sc, std::int16_t& page) {
    std::string diameter_label;
    Print_Pipe_Size(sc.DAT_LST(0)->currentText().toStdString(), "  Pipe Size/Type", diameter_label,
                    sc.UNIT_LST(0)->currentText().toStdString(), 0, 0,
                    "  " + Trim_Colon(sc.CALC(0)->text().toStdString()) + ":", page);
  });
  r.push_back(pipe);
  field("Pipe Wall Thickness", value(1, unit(0)));
  if (m == Api_Method) {
    field("Pipe Specification", text(Role::DAT_LST, 2));
    field("Pipe Grade", text(Role::DAT_LST, 3));
  } else if (pe) {
    field("Allowable Compressive Stress", value(2, units(2)));
    field("Apparent Pipe Modulus Of Elasticity", value(3, units(3)));
  }
  field(steel ? "Maximum Pressure" : "Minimum Pressure", value(4, unit(4)));
  field(steel ? "Specified Minimum Yield Strength" : "Pipe Yield Strength", value(5, unit(5)));
  r.push_back(Report_Blank());

  r.push_back(Report_Text("Trench/Bore Data...", 0));
  if (m == Api_Method) field("Excavation Type", s.OPT(0)->isChecked() ? "Bored" : "Trenched");
  field(steel ? "Trench/Bore Width" : "Trench Width", value(6, unit(6)));
  field("Depth Below Grade", value(7, unit(7)));
  if (pe) field("Water Table Depth", value(14, unit(14)));
  if (m == Gptc_Method) field("Support Factor", text(Role::DAT_LST, 8));
  if (m == Api_Method) field("Class Location", text(Role::DAT_LST, 8));
  if (steel)
    field("Backfill Type", text(Role::DAT_LST, 9));
  else
    field("Backfill Density", value(9, unit(9)));
  if (m == Gptc_Method) field(Trim_Colon(T(s.LBL(16)->text())), value(16, unit(16)));
  if (pe) {
    field("Backfill Soil Modulus", value(16, unit(16)));
    field("Native Soil Modulus", value(15, unit(16)));
  }
  r.push_back(Report_Blank());

  r.push_back(Report_Text("Crossing Data...", 0));
  const bool opt2 = s.OPT(2)->isChecked();
  if (m == Api_Method) field("Crossing Type", opt2 ? "Roadway" : "Railway");
  if (m == PE_Method_B) field("Crossing Type", opt2 ? "No Vehicle Passing" : "2 Vehicle Passing");
  if (m == Api_Method && s.OPT(3)->isChecked()) field("Distance To Nearest Girth Weld", value(11, units(11)));
  if (m == PE_Method_B) field("Vehicle Passing Separation", value(11, units(11)));
  if (m != PE_Railway) field("Impact Factor", text(Role::DAT_LST, 10));
  if (m == PE_Method_T) field("Contact Area", value(17, unit(17)));
  if (m == PE_Railway) field("Rail Tie Length", value(17, unit(17)));
  const char* load = m == PE_Method_T                 ? "Maximum Load Per Track Or Wheel Set"
                     : m == PE_Railway                ? "Maximum Load Per Axle"
                     : m == Api_Method && !opt2       ? "Maximum Vehicle Weight"
                                                      : "Maximum Load Per Wheel Set";
  field(load, value(13, unit(13)));
  r.push_back(Report_Blank());

  r.push_back(Report_Text("Calculated Values...", 0));
  field(steel ? "Combined Stress" : "Combined Pressure", value(100, units(100)));
  field(steel ? "Ratio Of Combined Stress To SMYS (Percent SMYS)" : "Safety Factor", T(s.DAT(101)->text()));
  r.push_back(Report_Blank());

  r.push_back(Report_Text("Other Values...", 0));
  Report_Row grid = Report_Custom([](const Calc_Screen& sc, std::int16_t& page) {
    const QTableWidget* g = External(sc).Results_Grid();
    auto cell = [g](int row, int col) {
      if (row < 0) return T(g->horizontalHeaderItem(col) ? g->horizontalHeaderItem(col)->text() : QString());
      const QTableWidgetItem* item = g->item(row, col);
      return item ? T(item->text()) : std::string();
    };
    // The grid under its headings, as one table.
    Report_Table table;
    table.indent = "  ";
    table.weights = {4, 2, 3};
    table.headings = {cell(-1, 0), cell(-1, 1), cell(-1, 2)};
    for (int row = 0; row < g->rowCount(); ++row) table.rows.push_back({cell(row, 0), cell(row, 1), cell(row, 2)});
    Print_Table(table, page);
  });
  r.push_back(grid);
  return r;
}

bool Steel(const Calc_Screen& s) { return Is_Steel_Method(External(s).Method()); }

// The API method rates a vehicle by its weight unless wheel loads are chosen.
bool Vehicle_Weight(const Calc_Screen& s) {
  return External(s).Method() == Api_Method && !s.OPT(2)->isChecked();
}

std::vector<Report_Row> Comments_Note(const Calc_Screen& s) {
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

std::vector<Report_Row> References(const Calc_Screen& s) {
  const int m = External(s).Method();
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
  Report_Row method;
  method.label = "Calculation Method";
  method.value = {Role::LST, 0};
  s.report.kind = "Crossing / External Loading Calculation";
  s.report.rows = {method, Report_Blank(), Report_Expanded(Body)};
  s.report.solved_sentences = {
      {0, "Outside Diameter"},
      {1, "Wall Thickness"},
      {4, "Maximum Pressure"},
      {6, "Trench/Bore Width"},
      {7, "Top of Pipe Depth Below Grade"},
      {13, "Maximum Vehicle Weight", false, [](const Calc_Screen& c) { return Steel(c) && Vehicle_Weight(c); }},
      {13, "Maximum Load Per Wheel Set", false, [](const Calc_Screen& c) { return Steel(c) && !Vehicle_Weight(c); }},
      {100, "Combined Stress", false, Steel}};
  s.report.notes = {Report_Expanded(Comments_Note, Report_When::Results)};
  s.report.reference_rows = {Report_Expanded(References)};
  return s;
}

}  // namespace kx
