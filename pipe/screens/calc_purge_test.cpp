#include "pipe/screens/calc_purge_test.h"

#include <fstream>
#include <iterator>

#include "app/frame/form_registry.h"
#include "pipe/engine/pipe_tran_calc.h"
#include "pipe/engine/purge_transient.h"

namespace kx {

int CalcPurgeTest::Run_Engine(Tran_Args& args) { return Calc_Purge_Transient(args); }

std::string CalcPurgeTest::Code_Message(int code) const { return Purge_Test_Code_Message(code); }

std::string CalcPurgeTest::Run_Text(const Tran_Args& args) const {
  std::ifstream file(Purge_Result_Path(), std::ios::binary);
  if (!file) return args.Tran_Summary;
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return args.Tran_Summary;
  return text.substr(0, text.find('\r'));
}

QWidget* Create_CalcPurgeTest() { return Create_Screen<CalcPurgeTest>(); }

}  // namespace kx
