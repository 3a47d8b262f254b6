// The Pipe Flow Area report: the three dimensions as shown, the status line and the
// reference.
#include "pipe/engine/pipe_dims_calc.h"
#include "pipe/screens/small_pipe_reports.h"

namespace kx {

Report_Spec PArea_Report() {
  using namespace parea;
  Report_Spec r;
  r.kind = "Pipe Flow Area Calculation";
  r.rows = {
      Dimension_Size_Row([](const Calc_Print_Data&) { return std::string("Outside Diameter:"); }),
      Report_Field("Wall Thickness:", {Role::DAT, Wall}, Control_Ref{Role::UNIT_LST, Outside_Diameter}),
      Report_Field("Flow Area:", {Role::DAT, Area}, Control_Ref{Role::UNIT_LST, Area}),
  };
  r.notes = Circular_Pipe_Comments();
  r.references = {"Derived. See Calculation Reference For Documentation."};
  r.solved_sentences = {{Outside_Diameter, ""}, {Wall, ""}, {Area, ""}};  // named as their labels read when printed
  return r;
}

}  // namespace kx
