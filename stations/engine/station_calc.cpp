#include "stations/engine/station_calc.h"

namespace kx {

Station_Run Run_Station(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  (void)in;
  (void)gas;
  (void)dialogue;
  Station_Run out;
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
