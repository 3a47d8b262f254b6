#include "pipe/screens/calc_purge_test.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/frame/form_registry.h"
#include "pipe/engine/pipe_tran_calc.h"
#include "pipe/engine/purge_transient.h"

namespace kx {

int CalcPurgeTest::Run_Engine(Tran_Args& args) { return Calc_Purge_Transient(args); }

std::string CalcPurgeTest::Code_Message(int code) const { return Purge_Test_Code_Message(code); }

std::string CalcPurgeTest::Run_Text(const Tran_Args& args) const {
  // The engine ends the file with CR LF at least: an empty read is a file it could not write.
  // Reading something that is no file (a folder in its place) throws from the stream buffer.
  std::error_code error;
  if (!std::filesystem::is_regular_file(Purge_Result_Path(), error)) return args.Tran_Summary;
  std::string text;
  try {
    std::ifstream file(Purge_Result_Path(), std::ios::binary);
    if (file) text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) text.clear();
  } catch (const std::exception&) {
    text.clear();
  }
  if (text.empty()) return args.Tran_Summary;
  return text.substr(0, text.find('\r'));
}

QWidget* Create_CalcPurgeTest() { return Create_Screen<CalcPurgeTest>(); }

}  // namespace kx
