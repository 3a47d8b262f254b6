// What the design area's screens lend the program: their windows.
#include "app/catalogue.h"
#include "design/screens/stress_screens.h"

namespace kx {
namespace {

const Window_Registration hoop_stress("CalcHoopStress", &Create_CalcHoopStress);
const Window_Registration bend_stress("CalcBendStress", &Create_CalcBendStress);
const Window_Registration thermal("CalcThermal", &Create_CalcThermal);
const Window_Registration total_stress("CalcTotalStress", &Create_CalcTotalStress);
const Window_Registration buoyancy("CalcBuoyancy", &Create_CalcBuoyancy);

}  // namespace
}  // namespace kx
