// The Pipe Hydraulic Diameter report: the method, the three dimensions as shown, the status
// line and the method's reference.
#include "app/base/combo_lists.h"
#include "pipe/engine/pipe_dims_calc.h"
#include "pipe/screens/small_pipe_reports.h"

namespace kx {

namespace {

// The method recaptions the labels, so the rows name the dimensions as their labels read.
std::string Caption(const Calc_Print_Data& s, int i) { return Trim_Caption(s.Text(Role::CALC, i)); }

// The plastic pipe methods (dimension ratio and wall of a PPI pipe) are from the handbook.
bool Plastic_Method(const Calc_Print_Data& s) {
  using namespace pid;
  const int method = s.Code(Role::LST, Method);
  return method == 1 || method == 2;
}

}  // namespace

Report_Spec PId_Report() {
  using namespace pid;
  Report_Spec r;
  r.kind = "Pipe Hydraulic Diameter Calculation";
  Report_Row dimensions = Report_Expanded([](const Calc_Print_Data& s) {
    // A dimension ratio has no unit.
    const bool ratio = s.Code(Role::LST, Method) == 1;
    return std::vector<Report_Row>{
        Report_Value(Caption(s, Wall),
                     ratio ? s.Dat(Wall) : Field_With_Unit(s, Wall, Outside_Diameter)),
        Report_Value(Caption(s, Inside_Diameter), Field_With_Unit(s, Inside_Diameter, Outside_Diameter))};
  });
  r.rows = {
      Report_Field("Calculation Method", {Role::LST, Method}),
      Report_Blank(),
      Dimension_Size_Row([](const Calc_Print_Data& s) { return Caption(s, Outside_Diameter); }),
      dimensions,
  };
  r.notes = Circular_Pipe_Comments();
  Report_Row handbook = Report_Text("Plastic Pipe Institute, Handbook of Polyethylene Pipe, Second Edition, 2008.", 0.1);
  handbook.shown = Plastic_Method;
  Report_Row derived = Report_Text("Derived. See Calculation Reference For Documentation.", 0.1);
  derived.shown = [](const Calc_Print_Data& s) { return !Plastic_Method(s); };
  r.reference_rows = {handbook, derived};
  r.solved_sentences = {{Outside_Diameter, ""}, {Wall, ""}, {Inside_Diameter, ""}};  // named as their labels read when printed
  return r;
}

}  // namespace kx
