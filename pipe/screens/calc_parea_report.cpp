// The Pipe Flow Area report: the three dimensions as shown, the status line and the
// reference.
#include <QComboBox>
#include <QLineEdit>

#include "pipe/screens/small_pipe_screens.h"

namespace kx {

Report_Spec PArea_Report() {
  Report_Spec r;
  r.kind = "Pipe Flow Area Calculation";
  r.rows = {
      Dimension_Size_Row([](const Calc_Screen&) { return std::string("Outside Diameter:"); }),
      Report_Field("Wall Thickness:", {Role::DAT, 1}, Control_Ref{Role::UNIT_LST, 0}),
      Report_Field("Flow Area:", {Role::DAT, 2}, Control_Ref{Role::UNIT_LST, 2}),
  };
  r.notes = Circular_Pipe_Comments();
  r.references = {"Derived. See Calculation Reference For Documentation."};
  r.solved_sentences = {{0, ""}, {1, ""}, {2, ""}};  // named as their labels read when printed
  return r;
}

}  // namespace kx
