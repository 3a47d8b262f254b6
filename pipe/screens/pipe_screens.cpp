// What the pipe area's screens lend the program: their windows and the pipe picker of the
// component editor.
#include "app/catalogue.h"
#include "app/base/app_context.h"
#include "pipe/screens/calc_loss.h"
#include "pipe/screens/calc_pipe_flow.h"
#include "pipe/screens/calc_pipe_purge.h"
#include "pipe/screens/calc_pipe_tran.h"
#include "pipe/screens/calc_purge_test.h"
#include "pipe/screens/calc_service.h"
#include "pipe/screens/calc_tap.h"
#include "pipe/screens/select_pipe.h"
#include "pipe/screens/small_pipe_screens.h"
#include "pipe/screens/volume_screens.h"
#include "pipe/screens/blowdown_screen.h"
#include "pipe/screens/fill_vent_screens.h"
#include "tables/screens/set_component.h"

namespace kx {
namespace {

// Hands the component editor a function for picking a pipe, so the editor's code in the tables
// area need not call the pipe dialog directly. The string is updated in place on a pick, and false
// means it was left as it was.
void Install_Component_Pipe_Picker() {
  Set_Component_Pipe_Picker([](std::string& code) { return Pick_Pipe_Code(code); });
}

// Each object ties a window name to the function that creates it, through its constructor during
// static initialization. Nothing refers to these objects afterwards, so a static library holding
// this code could be left out by the linker unless something else pulls it in.
const Window_Registration pipe_flow("CalcPipeFlow", &Create_CalcPipeFlow);
const Window_Registration gas_loss("CalcLoss", &Create_CalcLoss);
const Window_Registration pipe_purge("CalcPipePurge", &Create_CalcPipePurge);
const Window_Registration pipe_transient("CalcPipeTran", &Create_CalcPipeTran);
const Window_Registration purge_test("CalcPurgeTest", &Create_CalcPurgeTest);
const Window_Registration velocity("CalcVelocity", &Create_CalcVelocity);
const Window_Registration reynolds("CalcReynolds", &Create_CalcReynolds);
const Window_Registration hydraulic_diameter("CalcPId", &Create_CalcPId);
const Window_Registration flow_area("CalcPArea", &Create_CalcPArea);
const Window_Registration pipe_tap("CalcTap", &Create_CalcTap);
const Window_Registration service_line("CalcService", &Create_CalcService);
const Window_Registration pipe_volume("CalcPipeVolume", &Create_CalcPipeVolume);
// The window name here is CalcVolume, easily confused with CalcPipeVolume above.
const Window_Registration container_volume("CalcVolume", &Create_CalcVolume);
const Window_Registration blowdown("CalcBlowDown", &Create_CalcBlowDown);
const Window_Registration pipe_fill("CalcPipeFill", &Create_CalcPipeFill);
const Window_Registration pipe_vent("CalcPipeVent", &Create_CalcPipeVent);
// Passes the installer's address without calling it; when it runs is up to Service_Registration.
const Service_Registration component_pipe_picker(&Install_Component_Pipe_Picker);

}  // namespace
}  // namespace kx
