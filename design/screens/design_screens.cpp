// What the design area's screens lend the program: their windows.
#include "app/catalogue.h"
#include "app/frame/screen_docs.h"
#include "design/screens/calc_external.h"
#include "design/screens/calc_petadj.h"
#include "design/screens/pipe_design_screens.h"
#include "utilities/screens/select_data.h"
#include "design/screens/stress_screens.h"

namespace kx {
namespace {

const Window_Registration hoop_stress("CalcHoopStress", &Create_CalcHoopStress);
const Window_Registration bend_stress("CalcBendStress", &Create_CalcBendStress);
const Window_Registration thermal("CalcThermal", &Create_CalcThermal);
const Window_Registration total_stress("CalcTotalStress", &Create_CalcTotalStress);
const Window_Registration buoyancy("CalcBuoyancy", &Create_CalcBuoyancy);
const Window_Registration steel_design("CalcSDesign", &Create_CalcSDesign);
const Window_Registration plastic_design("CalcPDesign", &Create_CalcPDesign);
const Window_Registration permeation("CalcPipePerm", &Create_CalcPipePerm);
const Window_Registration maop("CalcMAOP", &Create_CalcMAOP);
const Window_Registration external("CalcExternal", &Create_CalcExternal);
// The reference picker's "Adjust For &Temperature" shows the polyethylene adjustment.
const Service_Registration pe_adjust([] { Set_PE_Adjust_Window(&Show_PE_Temp_Adjust); });
// Its help document is written at build time with the screens' own.
const bool pe_adjust_help = (Window_Help_Documents().push_back(PE_Temp_Adjust_Help()), true);

}  // namespace
}  // namespace kx
