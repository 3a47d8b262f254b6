// What the gas area's screens lend the program: their windows, the base-conditions dialog of
// every calculation screen's Base Conditions command, and the dialog's entries for the gas
// block of a report printed while it is open.
#include "app/catalogue.h"
#include "gas/screens/calc_atmop.h"
#include "gas/screens/calc_gas_prop.h"
#include "gas/screens/calc_jttemp.h"
#include "gas/screens/calc_pave.h"
#include "gas/screens/calc_pvt.h"
#include "gas/screens/calc_sonic.h"
#include "gas/screens/calc_tave.h"
#include "gas/screens/calc_therm.h"
#include "gas/screens/calc_zfactor.h"
#include "gas/screens/set_base_cond.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"

namespace kx {
namespace {

const Window_Registration tave("CalcTAve", &Create_CalcTAve);
const Window_Registration pave("CalcPAve", &Create_CalcPAve);
const Window_Registration atmop("CalcAtmoP", &Create_CalcAtmoP);
const Window_Registration pvt("CalcPVT", &Create_CalcPVT);
const Window_Registration gas_prop("CalcGasProp", &Create_CalcGasProp);
const Window_Registration zfactor("CalcZFactor", &Create_CalcZFactor);
const Window_Registration therm("CalcTherm", &Create_CalcTherm);
const Window_Registration sonic("CalcSonic", &Create_CalcSonic);
const Window_Registration jttemp("CalcJTTemp", &Create_CalcJTTemp);
const Window_Registration base_cond("SetBaseCond", &Create_Set_Base_Cond);
const Service_Registration base_cond_dialog(&Install_Base_Cond_Dialog);
const bool base_cond_texts = (Set_Open_Base_Cond_Texts(&Open_Base_Cond_Texts), true);

}  // namespace
}  // namespace kx
