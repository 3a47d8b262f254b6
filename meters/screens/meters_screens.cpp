// What the meters area's screens lend the program: their windows.
#include "app/catalogue.h"
#include "meters/screens/calc_cone.h"
#include "meters/screens/calc_flow_limit.h"
#include "meters/screens/calc_meter_cal.h"
#include "meters/screens/calc_orifice.h"
#include "meters/screens/calc_pfactor.h"
#include "meters/screens/calc_qbase.h"
#include "meters/screens/calc_qcompare.h"
#include "meters/screens/calc_qstd.h"
#include "meters/screens/rated_meter_screens.h"
#include "meters/screens/select_meter.h"

namespace kx {
namespace {

// Each constant does its work in its constructor, which runs during static initialisation and
// pairs a window name with the function that creates the window. Nothing below refers to the
// constants again, so an entry that looks unused still has to stay for its window to be
// registered.
const Window_Registration pfactor("CalcPFactor", &Create_CalcPFactor);
const Window_Registration qstd("CalcQstd", &Create_CalcQstd);
const Window_Registration qbase("CalcQBase", &Create_CalcQBase);
const Window_Registration meter_cal("CalcMeterCal", &Create_CalcMeterCal);
const Window_Registration qcompare("CalcQCompare", &Create_CalcQCompare);
// The names of this screen and of the rotary, turbine and pulse screens are spelled as in their
// Catalogue_Spec and Share_Links calls, so a rename has to be made in those places together.
const Window_Registration meter("CalcMeter", &Create_CalcMeter);
const Window_Registration rotary("CalcRotary", &Create_CalcRotary);
const Window_Registration turbine("CalcTurbine", &Create_CalcTurbine);
const Window_Registration pulse("CalcPulse", &Create_CalcPulse);
const Window_Registration ultrasonic("CalcUltraSonic", &Create_CalcUltraSonic);
const Window_Registration select_meter("SelectMeter", &Create_SelectMeter);
const Window_Registration orifice("CalcOrifice", &Create_CalcOrifice);
const Window_Registration flow_limit("CalcFlowLimit", &Create_CalcFlowLimit);
const Window_Registration cone("CalcCone", &Create_CalcCone);

}  // namespace
}  // namespace kx
