// What the stations area's screens lend the program: the regulator and relief-valve station,
// the regulator and monitor station, the regulator and dual relief-valve station and the
// two-stage station.
#include "app/catalogue.h"
#include "stations/screens/calc_monitor.h"
#include "stations/screens/calc_regrlf.h"
#include "stations/screens/calc_regrlf_2cut.h"
#include "stations/screens/calc_regrlf_rlf.h"

namespace kx {
namespace {

const Window_Registration regulator_relief_station("CalcRegRlf", &Create_CalcRegRlf);
const Window_Registration regulator_monitor_station("CalcMonitor", &Create_CalcMonitor);
const Window_Registration dual_relief_station("CalcRegRlfRlf", &Create_CalcRegRlfRlf);
const Window_Registration two_stage_station("CalcRegRlf2Cut", &Create_CalcRegRlf2Cut);

}  // namespace
}  // namespace kx
