// Purge Test: the Pipe Transient Flow screen's window, files and plot with the purge engine
// behind it. The profile's second column is the supply pressure in psig, the summary box shows
// the text the engine left in purge_tran.tmp, and "Location vs Time" follows the gas front.
#pragma once

#include "pipe/screens/calc_pipe_tran.h"

namespace kx {

class CalcPurgeTest : public CalcPipeTran {
  Q_OBJECT

 public:
  CalcPurgeTest() : CalcPipeTran(true) {}

 protected:
  int Run_Engine(Tran_Args& args) override;
  std::string Code_Message(int code) const override;
  // The result file's first line, which holds the whole text; what the engine left when the
  // file cannot be read.
  std::string Run_Text(const Tran_Args& args) const override;
};

QWidget* Create_CalcPurgeTest();

}  // namespace kx
