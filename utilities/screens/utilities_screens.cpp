// What the utilities area's screens lend the program: the reference data picker and the
// calculators of the Utilities and Miscellaneous menus.
#include "app/catalogue.h"
#include "utilities/screens/calc_compressor.h"
#include "utilities/screens/calc_energy.h"
#include "utilities/screens/calc_heater.h"
#include "utilities/screens/calc_interpolate.h"
#include "utilities/screens/calc_units.h"
#include "utilities/screens/calc_well_flow.h"
#include "utilities/screens/select_data.h"

namespace kx {
namespace {

const Window_Registration select_data("SelectData", &Create_SelectData);
const Window_Registration units("CalcUnits", &Create_CalcUnits);
const Window_Registration energy("CalcEnergy", &Create_CalcEnergy);
const Window_Registration interpolate("CalcInterpolate", &Create_CalcInterpolate);
const Window_Registration extrapolate("CalcExtrapolate", &Create_CalcExtrapolate);
const Window_Registration well_flow("CalcWellFlow", &Create_CalcWellFlow);
const Window_Registration compressor("CalcCompressor", &Create_CalcCompressor);
const Window_Registration heater("CalcHeater", &Create_CalcHeater);

}  // namespace
}  // namespace kx
