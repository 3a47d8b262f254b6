// What the stations area's screens lend the program: the regulator and relief-valve station
// and the regulator and monitor station.
#include "app/catalogue.h"
#include "stations/screens/calc_monitor.h"
#include "stations/screens/calc_regrlf.h"

namespace kx {
namespace {

const Window_Registration regulator_relief_station("CalcRegRlf", &Create_CalcRegRlf);
const Window_Registration regulator_monitor_station("CalcMonitor", &Create_CalcMonitor);

}  // namespace
}  // namespace kx
