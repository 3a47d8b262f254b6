#include "meters/screens/volume_report.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/frame/calc_screen.h"
#include "app/shell/literature_refs.h"

namespace kx {

namespace {
const char* const Geop_M1 = "American Gas Association, GEOP Series, Measurement, Book M-1, 1993.";
}

std::string Report_Value(const Calc_Screen& s, int dat) {
  QString text = s.DAT(dat)->text();
  if (const QComboBox* u = s.UNIT_LST(dat)) text += QLatin1Char(' ') + u->currentText();
  return text.toStdString();
}

void Print_Volume_Status(Report_Run& run, const Calc_Screen& s) {
  run.Step([&] { Print_Notes_Heading(run.Page()); });
  run.Step([&] { Print_Empty_Line(); });
  Print_Opening_Notes(s, run);
}

void Print_Volume_References(Report_Run& run, int patm_method, int zf_method) {
  std::int16_t& page = run.Page();
  run.Step([&] { Print_Empty_Line(); });
  run.Step([&] { Print_Wrapped("References:", 0, page); });
  run.Step([&] { Print_Wrapped(std::string("Calculation Method - ") + Geop_M1, 0.1, page); });
  if (patm_method < 0) return;
  run.Step([&] { Print_Wrapped("Atmospheric Pressure Method - " + Patm_Method_Ref(patm_method), 0.1, page); });
  run.Step([&] { Print_Wrapped("Compressibility Factor Method - " + ZF_Method_Ref(zf_method), 0.1, page); });
}

void Print_Volume_Notes(Report_Run& run, const std::string& notes) {
  std::int16_t& page = run.Page();
  run.Step([&] { Print_Empty_Line(); });
  run.Step([&] { Print_Wrapped("Notes:", 0, page); });
  run.Step([&] { Print_Wrapped(notes, 0.1, page); });
}

}  // namespace kx
