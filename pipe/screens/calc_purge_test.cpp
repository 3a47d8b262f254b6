#include "pipe/screens/calc_purge_test.h"

#include "app/frame/form_registry.h"
#include "pipe/engine/pipe_tran_calc.h"
#include "pipe/engine/purge_transient.h"

namespace kx {

int CalcPurgeTest::Run_Engine(Tran_Args& args) { return Calc_Purge_Transient(args); }

std::string CalcPurgeTest::Code_Message(int code) const { return Purge_Test_Code_Message(code); }

std::string CalcPurgeTest::Run_Text(const Tran_Args& args) const {
  // The text of the run's own result file (it ends with CR LF at least); the summary where the
  // run wrote none.
  if (args.Purge_Text.empty()) return args.Tran_Summary;
  return args.Purge_Text.substr(0, args.Purge_Text.find('\r'));
}

QWidget* Create_CalcPurgeTest() { return Create_Screen<CalcPurgeTest>(); }

}  // namespace kx
