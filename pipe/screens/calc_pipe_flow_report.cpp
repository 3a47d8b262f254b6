// The Pipe Flow report. Laid out in the next step; printing produces nothing until then.
#include "pipe/screens/calc_pipe_flow.h"

namespace kx {

void CalcPipeFlow::Print_Calc() {}

}  // namespace kx
