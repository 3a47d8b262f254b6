#pragma once

// What the files of the regulator and relief-valve station's cases share: the fields' names, the
// way out of a search and the case the normal, maximum-capacity and failed-regulator cases build
// on (station_cases.cpp runs them; each has a file of its own).
#include "stations/engine/station_cases.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/temp_change.h"
#include "common/units.h"
#include "stations/engine/station_calc.h"
#include "devices/engine/device_match.h"
#include "devices/engine/reg_capacity.h"
#include "devices/engine/relief_capacity.h"
#include "devices/engine/relief_path.h"
#include "gas/engine/calc_zf.h"
#include "stations/engine/station_state.h"
#include "stations/engine/station_texts.h"
#include "stations/engine/stepped_search.h"
#include "tables/engine/prop_tables.h"

namespace kx {

// A case that ends inside a search (a failed solve) leaves it by this.
struct Case_End {
  int code;
};

// The regulator and relief-valve station's cases: the station's inputs and variables.
class RegRlf_Case : public Station_Case {
 public:
  RegRlf_Case(Case_Env& env, Station_Vars& v)
      : Station_Case(env, env.in.patm, env.in.elevation, v.Allow_Empty_Lists), env_(env), in_(env.in), v_(v) {}

 protected:
  using Station_Case::Reg_P2;
  // The station's regulator solving "P2" with the given factor, at the supply temperature.
  int Reg_P2(float factor, double q, float p_in, float& p_out, int& mode) {
    return Reg_P2(in_.reg_row, factor, q, p_in, p_out, mode, in_.t_supply);
  }
  // The piping lists every case checks, in their order; the failed case checks the stack's too.
  int Check_Lists(bool with_stack) {
    using namespace single_rlf;
    if (int r = Check_List(in_.supply, "Supply", "Unacceptable Supply Component List...", Supply_Piping, Supply_Page))
      return r;
    if (int r = Check_List(in_.inter, "Intermediate", "Unacceptable Intermediate Component List...",
                           Intermediate_Piping, Intermediate_Page))
      return r;
    if (with_stack) {
      if (int r = Check_List(in_.stack, "Stack", "Unacceptable Stack Component List...", Stack_Piping, Stack_Page))
        return r;
    }
    return Check_List(in_.outlet, "Outlet", "Unacceptable Outlet Component List...", Outlet_Piping, Outlet_Page);
  }
  // The least and most flows: each within what the searches hold, the least not above the most.
  int Check_Flows() {
    if (in_.q_min < 0 || !Flow_Within_Bound(in_.q_min))
      return Refuse("Unacceptable Minimum Flow Rate Value...", Dat(regrlf::Min_Flow), single_rlf::Outlet_Page);
    if (in_.q_max < 0 || !Flow_Within_Bound(in_.q_max))
      return Refuse("Unacceptable Maximum Flow Rate Value...", Dat(regrlf::Max_Flow), single_rlf::Outlet_Page);
    if (in_.q_max < in_.q_min)
      return Refuse("Unacceptable Minimum Or Maximum Flow Rate Value...", Dat(regrlf::Min_Flow),
                    single_rlf::Outlet_Page);
    return 0;
  }

  Case_Env& env_;
  const Station_Inputs& in_;
  Station_Vars& v_;
};

// The largest flow the station passes from its minimum inlet pressure with its regulator at its
// set point, no section faster than sound and its delivery at or above the atmosphere (the
// capacity style without a velocity limit), as its box shows it; -1 when it passes none, 0 when
// its box cannot show it above 0. `found` is the flow the search found (cfh), where it found one.
double Station_Capacity(Case_Env& env, const Station_Vars& v, double& found);

}  // namespace kx
