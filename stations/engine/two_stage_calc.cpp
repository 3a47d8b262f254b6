#include "stations/engine/two_stage_calc.h"

#include <set>
#include <string>
#include <vector>

#include "common/globals.h"
#include "stations/engine/two_stage_cases.h"

namespace kx {

namespace {

bool Red(const Station_Run& out, int dat) {
  const Result_Text* r = out.Result(Role::DAT, dat);
  return r && r->color == Result_Color::Red;
}

bool Any_Red(const Station_Run& out, const std::vector<int>& boxes) {
  for (int dat : boxes)
    if (Red(out, dat)) return true;
  return false;
}

// The tabs whose results show red: each stage's five tabs, the stage, the outlet and the
// compliance page (the capacity boxes only where the style shows them).
void Mark_Error_Tabs(int style, Station_Run& out) {
  using namespace two_stage;
  for (const Stage_Controls& st : Stages) {
    const int stage = st.stage + 1;
    const auto tabs = Stage_Page_Results(st);
    bool marked = false;
    for (int tab = Stage_Supply; tab <= Stage_Stack; ++tab)
      if (Any_Red(out, tabs[static_cast<size_t>(tab)])) {
        out.stage_error_tabs.push_back(stage * 10 + tab);
        marked = true;
      }
    if (marked) out.error_tabs.push_back(stage);
  }
  if (Any_Red(out, Outlet_Results())) out.error_tabs.push_back(Outlet_Page);
  bool compliance = Any_Red(out, Calculated_Pressures());
  const std::vector<int> first = {First_Stage.regulator_capacity, First_Stage.relief_capacity};
  const std::vector<int> both = {First_Stage.regulator_capacity, First_Stage.relief_capacity,
                                 Second_Stage.regulator_capacity, Second_Stage.relief_capacity};
  if (style == Failed_Single || style == Failed_Double) compliance = compliance || Any_Red(out, both);
  if (style == Failed_Upstream || style == Failed_Downstream || style == Normal_Max)
    compliance = compliance || Any_Red(out, first);
  if (compliance) out.error_tabs.push_back(Compliance_Page);
}

// A calculation tells each of its notices once: the double failure runs its stages pass after
// pass, and a stage's notice (a regulator capacity it cannot calculate) is the same at each.
class Told_Once : public Calc_Dialogue {
 public:
  explicit Told_Once(Calc_Dialogue& to) : to_(to) {}
  bool Ask(const Msg_Request& question) override { return to_.Ask(question); }
  void Tell(const Msg_Request& notice) override {
    if (told_.insert(notice.text).second) to_.Tell(notice);
  }

 private:
  Calc_Dialogue& to_;
  std::set<std::string> told_;
};

}  // namespace

std::vector<Style_Unread> two_stage::Unread() {
  using namespace two_stage;
  return {{{Min_Inlet_Pressure}, {Failed_Single, Failed_Double, Failed_Upstream, Failed_Downstream}},
          {{Max_Inlet_Pressure}, {Normal_Both, Normal_Max}}};
}

Station_Run Run_Two_Stage(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue,
                          Station_Solvers& solvers) {
  Station_Run out;
  const int style = in.Code(Role::DAT_LST, two_stage::Style_List);
  out.calc_style = style;
  out.Screen_Z = 1;
  // Without a style nothing is calculated, and the screen stays uncalculated.
  if (Refused_No_Style(style, style >= two_stage::Failed_Single && style <= two_stage::Normal_Max,
                       {Role::DAT_LST, two_stage::Style_List}, out))
    return out;
  Told_Once once(dialogue);
  two_stage::Two_Stage_Env env(in, out, gas, once, solvers);
  solvers.switches = in.switches;
  const int result = two_stage::Run_Two_Stage_Case(style, env, in.switches.allow_empty_lists);
  out.result = result;
  out.Screen_Patm = env.Station_Patm;
  const auto relief_refused = [&] {
    using two_stage::First_Stage, two_stage::Second_Stage, two_stage::First_Stage_Page, two_stage::Second_Stage_Page,
        two_stage::Stage_Relief;
    return Refused_Relief_Set(
        in, style, two_stage::Unread(),
        {{First_Stage.relief_set, First_Stage.set_pressure,
          "First Stage Relief Set Pressure Less Than Regulator Set Pressure...", First_Stage_Page, Stage_Relief},
         {Second_Stage.relief_set, Second_Stage.set_pressure,
          "Second Stage Relief Set Pressure Less Than Regulator Set Pressure...", Second_Stage_Page, Stage_Relief}},
        out);
  };
  if (result == two_stage::Case_Done) {
    if (relief_refused()) return out;
    out.status = Calc_Outcome::Status::Done;
    Mark_Error_Tabs(style, out);
    return out;
  }
  const Case_Refusal& r = env.refusal;
  if (r.box_too_small && relief_refused()) return out;
  const std::string& message = !env.message.empty() ? env.message : r.message;
  // A message said in a case's own words points at the part it names, as a refusal does.
  out.focus_tab = r.tab;
  out.stage_tab = env.inner_tab;
  const std::optional<Control_Ref> focus = r.focus;
  if (message.empty()) {
    out.status = Calc_Outcome::Status::Stopped;
    out.focus = focus;
  } else {
    out.status = Calc_Outcome::Status::Refused;
    out.message = message;
    out.focus = focus;
  }
  return out;
}

Station_Run Run_Two_Stage(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Station_Solvers solvers;
  return Run_Two_Stage(in, gas, dialogue, solvers);
}

}  // namespace kx
