// Stations no test lists: every shipped station sample, opened as a new user opens it, with two
// to six of its inputs changed at random (fixed seeds): a value scaled 0.01 to 100, a unit
// switched to another of its list, a section emptied, a pipe of 0 ft or of 1/2 in, a set
// pressure crossed with another or with the inlet, a flow from 0 to 1e7, the decimals of the
// capacity's box from 0 to 8, in every style and configuration, over a few seeds. Each is
// calculated through its station's own engine, and what a success shows is held, as an engineer
// reads it, to the one check of a station's state: every pressure above zero absolute and none
// rising along a path, every velocity a number no faster than sound at its temperature, every
// temperature within what the gas methods cover, a delivery at or above the atmosphere, a
// capacity above 0; every station capacity shown, fed back as the flow of normal operation,
// holds at 1.00 of it and fails at 1.01 and past the search's tolerance; and a capacity
// refused as too small for its box is one that more decimals show below it.
#include <QComboBox>
#include <QLineEdit>
#include <QCheckBox>
#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "common/atmosphere.h"
#include "app/frame/controls.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/input_rules.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "stations/engine/dual_relief_calc.h"
#include "stations/engine/monitor_calc.h"
#include "stations/engine/station_calc.h"
#include "stations/engine/station_state.h"
#include "stations/engine/two_stage_calc.h"
#include "station_sample_world.h"

namespace kx {
namespace {

// Every question answered Yes (an empty section is taken as empty), every notice kept.
struct Yes_Dialogue : Calc_Dialogue {
  std::vector<std::string> told;
  bool Ask(const Msg_Request&) override { return true; }
  void Tell(const Msg_Request& n) override { told.push_back(n.text); }
};

// A pressure box and the unit list it is shown in.
struct Point {
  int dat, units;
};
// A velocity box and where its temperature stands: a result box, or -1 the flowing temperature
// typed in DAT(4).
struct Speed {
  int dat, temperature;
};
// A capacity shown in `dat` in the flow unit of UNIT_LST(units), fed back into the normal style
// `normal` as the flow DAT(flow).
struct Capacity {
  int dat;
  int normal;
  int flow;
  int units;
};

// How one station shows its results, style by style.
struct Station_Form {
  std::string window;
  Control_Ref style;
  std::vector<int> styles;
  std::vector<int> configs;  // DAT_LST(6) of the monitor; {-1} for a station without
  int velocity_units = 131;
  std::function<Station_Run(const Calc_Snapshot&, const Gas_Record&, Calc_Dialogue&)> run;  // its engine
  // The paths of pressures a style shows, each from upstream to downstream.
  std::function<std::vector<std::vector<Point>>(int style)> paths;
  std::function<std::vector<Speed>(int style)> speeds;
  // The delivery point (the last point a station hands its gas on at).
  Point delivery;
  // The station capacity a style shows, if any.
  std::function<std::optional<Capacity>(int style)> capacity;
  // Whether the normal style, run at a fed-back capacity, holds: what it must show.
  std::function<bool(const Calc_Snapshot&, const Station_Run&, int capacity_style)> holds;
  std::vector<int> set_pressures, inlets, flows;
  // The inputs each style leaves out: the station's own table.
  std::vector<Style_Unread> unread;
};

double Number(const std::string& text) { return Text_To_Value(text); }
const Result_Text* Shown(const Station_Run& run, int dat) { return run.Result(Role::DAT, dat); }
bool Red(const Station_Run& run, int dat) {
  const Result_Text* r = Shown(run, dat);
  return r && r->color == Result_Color::Red;
}
// A number shown, not "*Not Calculated*" or "N/A".
bool Numeric(const std::string& text) {
  return text.find_first_of("0123456789") != std::string::npos && text.find('*') == std::string::npos;
}

// Half the last shown decimal of a box, in the unit it is shown in.
double Resolution(const Calc_Snapshot& s, int dat) { return 0.5 * std::pow(10.0, -s.Decimals(dat)); }

// A pressure a result box shows, psig, and half its last decimal in psi.
struct Shown_Pressure {
  bool shown = false;
  double psig = 0, resolution = 0;
};
Shown_Pressure Pressure_Of(const Calc_Snapshot& s, const Station_Run& run, const Point& p) {
  const Result_Text* r = Shown(run, p.dat);
  if (!r || !Numeric(r->text)) return {};
  const double f = s.Factor("PUS", p.units);
  return {true, Number(r->text) * f, Resolution(s, p.dat) * f};
}

// The state a success shows, into the shared check; the first fault, "" when possible.
std::string Shown_Fault(const Station_Form& form, const Calc_Snapshot& s, const Gas_Record& gas, const Station_Run& run) {
  Station_State_Check check;
  const int style = s.Code(form.style.role, form.style.index);
  const float patm = run.Screen_Patm;
  for (const Result_Text& r : run.results) check.Require(("usable " + r.text).c_str(), !Unusable_Result_Text(r.text));
  for (const auto& path : form.paths(style)) {
    Shown_Pressure up;
    for (const Point& p : path) {
      const Shown_Pressure here = Pressure_Of(s, run, p);
      if (!here.shown) continue;
      const std::string where = "DAT " + std::to_string(p.dat);
      check.Gauge(where.c_str(), here.psig + here.resolution, patm);
      if (up.shown) check.Drop(where.c_str(), up.psig + up.resolution + here.resolution, here.psig);
      up = here;
    }
  }
  if (const Shown_Pressure d = Pressure_Of(s, run, form.delivery); d.shown)
    check.Delivery(("delivery DAT " + std::to_string(form.delivery.dat)).c_str(), d.psig + d.resolution);
  const float vf = s.Factor("VELUS", form.velocity_units);
  for (const Speed& v : form.speeds(style)) {
    const Result_Text* r = Shown(run, v.dat);
    if (!r || !Numeric(r->text)) continue;
    double t = 0;
    if (v.temperature < 0) {
      t = s.Value(4);
    } else {
      const Result_Text* tr = Shown(run, v.temperature);
      if (!tr || !Numeric(tr->text)) {
        check.Require(("a velocity without its temperature DAT " + std::to_string(v.dat)).c_str(), false);
        continue;
      }
      t = Number(tr->text);
    }
    const float t_r = Convert_Temp(s.Unit(4), "R", static_cast<float>(t));
    const double speed = Number(r->text) * vf;
    const std::string where = "velocity DAT " + std::to_string(v.dat);
    check.Temperature(where.c_str(), t_r);
    // The speed of sound at the shown temperature, with the room of its rounding.
    check.Subsonic(where.c_str(), std::max(0.0, speed - Resolution(s, v.dat) * vf),
                   Calc_Sonic_Velocity(gas.Specific_Heat_Ratio, t_r, gas.Specific_Gravity) * 1.001f);
  }
  if (const auto c = form.capacity(style)) {
    const Result_Text* r = Shown(run, c->dat);
    if (r && Numeric(r->text)) check.Capacity(("capacity DAT " + std::to_string(c->dat)).c_str(), Number(r->text));
  }
  return check.Fault();
}

// ---- the four stations --------------------------------------------------------------------------

using Run_Of = std::function<Station_Run(const Calc_Snapshot&, const Gas_Record&, Calc_Dialogue&)>;

// A station's form, its pressure points and the rest still to give.
Station_Form Form_Of(std::string window, Control_Ref style, std::vector<int> styles, Run_Of run,
                     std::vector<int> set_pressures, std::vector<int> inlets, std::vector<int> flows) {
  Station_Form f;
  f.window = std::move(window);
  f.style = style;
  f.styles = std::move(styles);
  f.configs = {-1};
  f.run = std::move(run);
  f.set_pressures = std::move(set_pressures);
  f.inlets = std::move(inlets);
  f.flows = std::move(flows);
  return f;
}

Station_Form Monitor_Form() {
  Station_Form f = Form_Of("CalcMonitor", {Role::LST, monitor::Style_List}, {0, 1, 2, 3},
                           [](const Calc_Snapshot& s, const Gas_Record& g, Calc_Dialogue& d) { return Run_Monitor(s, g, d); },
                           {7, 9}, {2}, {11});
  f.configs = {0, 1, 2};
  f.velocity_units = 139;
  f.paths = [](int) {
    return std::vector<std::vector<Point>>{{{100, 2}, {106, 7}, {109, 7}, {116, 9}, {137, 9}, {119, 9}}};
  };
  f.speeds = [](int) {
    return std::vector<Speed>{{139, 123}, {124, 143}, {140, 145}, {146, 147}, {141, 149}, {142, 151}};
  };
  f.delivery = {119, 9};
  f.capacity = [](int style) -> std::optional<Capacity> {
    if (style == 2 || style == 3) return Capacity{101, 0, 11, 11};
    return std::nullopt;
  };
  f.holds = [](const Calc_Snapshot&, const Station_Run& run, int capacity_style) {
    if (!run.Done() || run.result != 1) return false;
    if (capacity_style == 3)
      for (int dat : {139, 124, 140, 146, 141, 142})
        if (Red(run, dat)) return false;
    return true;
  };
  return f;
}

// Whether the regulator outlet DAT(box) shows the set pressure typed in DAT(set).
bool At_Set(const Calc_Snapshot& s, const Station_Run& run, int box, int set) {
  const Result_Text* r = Shown(run, box);
  return r && std::fabs(Number(r->text) - s.Value(set)) <= Resolution(s, box) + 1e-6 * std::fabs(s.Value(set));
}

Station_Form RegRlf_Form() {
  Station_Form f = Form_Of("CalcRegRlf", {Role::LST, regrlf::Style}, {0, 1, 2, 3},
                           [](const Calc_Snapshot& s, const Gas_Record& g, Calc_Dialogue& d) { return Run_Station(s, g, d); },
                           {6, 9}, {1, 2}, {7, 24});
  f.paths = [](int style) {
    std::vector<std::vector<Point>> p = {{{115, 2}, {100, 2}, {104, 6}, {107, 6}, {129, 6}}};
    if (style == 1) p.push_back({{107, 6}, {110, 6}, {111, 9}, {135, 9}});
    return p;
  };
  f.speeds = [](int style) {
    std::vector<Speed> v = {{131, -1}, {136, 137}, {134, 137}, {133, 137}};
    if (style == 1) v.insert(v.end(), {{140, 141}, {132, 141}});
    return v;
  };
  f.delivery = {129, 6};
  f.unread = Relief_Station_Unread();
  f.capacity = [](int style) -> std::optional<Capacity> {
    if (style != 1) return Capacity{117, 0, 24, 7};
    return std::nullopt;
  };
  f.holds = [](const Calc_Snapshot& s, const Station_Run& run, int capacity_style) {
    if (!run.Done() || !At_Set(s, run, 104, 6) || Red(run, 117)) return false;
    if (capacity_style == 3)
      for (int dat : {131, 136, 134, 133})
        if (Red(run, dat)) return false;
    return true;
  };
  return f;
}

Station_Form Dual_Form() {
  Station_Form f = Form_Of("CalcRegRlfRlf", {Role::LST, dual_rlf::Style}, {0, 1},
                           [](const Calc_Snapshot& s, const Gas_Record& g, Calc_Dialogue& d) { return Run_Dual_Relief(s, g, d); },
                           {6, 9, 33}, {1, 2}, {7, 24});
  f.paths = [](int style) {
    std::vector<std::vector<Point>> p = {{{115, 2}, {100, 2}, {104, 6}, {107, 6}, {151, 6}, {129, 6}}};
    if (style == 1) {
      p.push_back({{107, 6}, {110, 6}, {111, 9}, {135, 9}});
      p.push_back({{151, 6}, {155, 6}, {156, 33}, {163, 33}});
    }
    return p;
  };
  f.speeds = [](int style) {
    std::vector<Speed> v = {{131, -1}, {136, 137}, {134, 137}, {154, 137}, {133, 137}};
    if (style == 1) v.insert(v.end(), {{140, 141}, {132, 141}, {159, 157}, {166, 157}});
    return v;
  };
  f.delivery = {129, 6};
  f.unread = Relief_Station_Unread();
  f.capacity = [](int style) -> std::optional<Capacity> {
    if (style == 0) return Capacity{117, 0, 24, 7};
    return std::nullopt;
  };
  f.holds = [](const Calc_Snapshot& s, const Station_Run& run, int) {
    return run.Done() && At_Set(s, run, 104, 6) && !Red(run, 117);
  };
  return f;
}

Station_Form Two_Stage_Form() {
  Station_Form f = Form_Of("CalcRegRlf2Cut", {Role::DAT_LST, two_stage::Style_List}, {0, 1, 2, 3, 4, 5},
                           [](const Calc_Snapshot& s, const Gas_Record& g, Calc_Dialogue& d) { return Run_Two_Stage(s, g, d); },
                           {6, 15, 9, 18}, {1, 2}, {23, 24});
  f.velocity_units = 102;
  f.paths = [](int) {
    return std::vector<std::vector<Point>>{{{119, 2}, {100, 2}, {105, 6}, {108, 6}},
                                           {{108, 6}, {112, 6}, {113, 9}, {123, 9}},
                                           {{219, 6}, {200, 6}, {205, 15}, {208, 15}},
                                           {{208, 15}, {212, 15}, {213, 18}, {223, 18}},
                                           {{300, 15}, {302, 15}}};
  };
  f.speeds = [](int) {
    return std::vector<Speed>{{102, -1}, {110, -1}, {118, -1}, {202, -1}, {210, -1}, {218, -1}, {303, -1}};
  };
  f.delivery = {302, 15};
  f.unread = two_stage::Unread();
  f.capacity = [](int style) -> std::optional<Capacity> {
    if (style == 5) return Capacity{304, 2, 24, 23};
    return std::nullopt;
  };
  f.holds = [](const Calc_Snapshot&, const Station_Run& run, int) {
    if (!run.Done()) return false;
    const Result_Text* sentence = run.Result(Role::LBL, two_stage::First_Stage.regulator_capacity);
    return sentence && sentence->color != Result_Color::Red;
  };
  return f;
}

// ---- the changes ------------------------------------------------------------------------------

// A station sample as it opened: its snapshot, gas and the entries of its unit lists.
struct Sample {
  Calc_Snapshot snapshot;
  Gas_Record gas;
  std::map<int, std::vector<std::string>> units;
  // The unit class keyword of each unit list and the inputs shown in it.
  std::map<int, std::string> unit_class;
  std::map<int, std::vector<int>> unit_fields;
  // Each input's declared kind and the unit list it is shown in, for the frame's rules.
  std::map<int, std::pair<Value_Kind, int>> inputs;
};

// The first input the frame refuses as typed (common/input_rules.h), as Calculate holds them
// before a station's own checks, with a site's atmosphere `psia` for the gauge pressures: a
// value no engineer could mean (a supply of 130 GPa, beyond the pressures the gas methods
// cover; a stack outlet typed below 0 psia) never reaches the engine. -1 none.
int Refused_Input(const Sample& sample, const Calc_Snapshot& s, double psia) {
  for (const auto& [dat, kind_list] : sample.inputs) {
    const auto [declared, list] = kind_list;
    const std::string& text = s.Text(Role::DAT, dat);
    if (!Numeric(text) || s.Unit(list).empty() || !sample.unit_class.contains(list)) continue;
    Value_Kind kind = declared;
    if (kind == Value_Kind::By_Unit) {
      const std::string keyword = Unit_Class_Of({sample.unit_class.at(list)}, s.Unit(list));
      if (keyword.empty()) continue;
      kind = Kind_Of_Unit_Class(keyword);
    }
    if (!Physical_Value({kind, s.Value(dat), s.Unit(list), psia})) return dat;
  }
  return -1;
}

// Whether the frame takes every input, its gauge pressures on the site's atmosphere as the
// elevation row gives it (none under "None"; an elevation no formula takes leaves the standard
// one, the elevation refused in its turn).
bool Frame_Takes(const Sample& sample, const Calc_Snapshot& s) {
  const int method = sample.gas.Patm_Method;
  double psia = Standard_Atmosphere_Psia;
  if (method == 0) {
    psia = 0;
  } else {
    try {
      psia = Site_Atmosphere(s, method, 3);
    } catch (...) {
    }
  }
  return Refused_Input(sample, s, std::isfinite(psia) ? std::max(psia, 0.0) : 0.0) < 0;
}

// A value typed in `from` as the same quantity in `to`; nullopt where the class does not tell.
std::optional<double> Converted(const std::string& keyword, const std::string& from, const std::string& to, double v) {
  std::string base = keyword.substr(0, keyword.find('+'));
  if (base == "TUS") return Convert_Temp(from, to, static_cast<float>(v));
  if (base == "PUS_ABS") base = "PUS";
  if (base == "LUS_EX") base = "LUS";
  auto known = [&](const std::string& unit) {
    const std::string u = Upper_Case(Cut_Unit_Name(unit));
    for (const Unit_Spelling& e : Unit_Table(base))
      if (e.spelling == u) return true;
    return false;
  };
  if (!known(from) || !known(to)) return std::nullopt;
  return v * Get_Unit_Factor(base, from) / Get_Unit_Factor(base, to);
}

// The most inputs one station has changed, and the seeds, for a longer run of one's own:
// KX_STATION_CHANGES=10 KX_STATION_SEEDS=1-300 (the committed run keeps its fixed seeds).
int Most_Changes() {
  const char* n = std::getenv("KX_STATION_CHANGES");
  return n ? std::max(2, std::atoi(n)) : 6;
}

std::string Text_Of(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

// The box a station shows its capacity in, in any style: -1 for none.
int Capacity_Box_Of(const Station_Form& form) {
  for (int style : form.styles)
    if (const auto c = form.capacity(style)) return c->dat;
  return -1;
}

// The decimals of a result box set to a count (the Field_Decimals entry of the box).
void Set_Decimals(Calc_Snapshot& s, int dat, int count) {
  if (s.decimals.size() <= static_cast<std::size_t>(dat)) s.decimals.resize(static_cast<std::size_t>(dat) + 1, 3);
  s.decimals[static_cast<std::size_t>(dat)] = static_cast<std::int16_t>(count);
}

// Two to six changes of the sample, described for the trace.
std::string Change(const Station_Form& form, const Sample& sample, Calc_Snapshot& s, std::mt19937& rng) {
  std::ostringstream said;
  auto pick = [&](auto size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(rng); };
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  std::vector<int> numbers, comps, units;
  for (const auto& [ref, state] : s.controls) {
    if (ref.role == Role::DAT && ref.index < 100 && Numeric(state.text) &&
        state.text.find_first_not_of("0123456789.-+Ee ") == std::string::npos)
      numbers.push_back(ref.index);
    if (ref.role == Role::COMP) comps.push_back(ref.index);
  }
  for (const auto& [list, entries] : sample.units)
    if (entries.size() > 1 && !s.Unit(list).empty()) units.push_back(list);
  const int count = std::uniform_int_distribution<int>(2, Most_Changes())(rng);
  for (int i = 0; i < count; ++i) {
    switch (std::uniform_int_distribution<int>(0, 6)(rng)) {
      case 0: {  // a value scaled 0.01 to 100
        const int dat = numbers[pick(numbers.size())];
        const std::string v = Text_Of(s.Value(dat) * std::pow(10.0, real(-2, 2)));
        s.Set_Text(Role::DAT, dat, v);
        said << " DAT " << dat << "=" << v;
        break;
      }
      case 1: {  // a unit switched, half the time with its values converted
        const int list = units[pick(units.size())];
        const auto& entries = sample.units.at(list);
        const std::string u = entries[pick(entries.size())];
        const std::string was = s.Unit(list);
        s.Set_Text(Role::UNIT_LST, list, u);
        said << " UNIT " << list << "=" << u;
        if (rng() % 2 == 0 || !sample.unit_class.contains(list)) break;
        for (int dat : sample.unit_fields.at(list)) {
          if (!Numeric(s.Text(Role::DAT, dat))) continue;
          if (const auto v = Converted(sample.unit_class.at(list), was, u, s.Value(dat))) {
            s.Set_Text(Role::DAT, dat, Text_Of(*v));
            said << " DAT " << dat << "=" << Text_Of(*v);
          }
        }
        break;
      }
      case 2: {  // a section emptied
        const int comp = comps[pick(comps.size())];
        s.controls[{Role::COMP, comp}].lines.clear();
        said << " COMP " << comp << " empty";
        break;
      }
      case 3: {  // a pipe of 0 ft or of 1/2 in
        const int comp = comps[pick(comps.size())];
        const bool zero = rng() % 2 == 0;
        s.controls[{Role::COMP, comp}].lines = {zero ? "P: 2 STL STD  L: 0 Feet" : "P: 1/2 STL STD  L: 50 Feet"};
        said << " COMP " << comp << (zero ? " 0 ft" : " 1/2 in");
        break;
      }
      case 4: {  // a set pressure crossed
        const int dat = form.set_pressures[pick(form.set_pressures.size())];
        const std::vector<int>& with = rng() % 2 == 0 ? form.set_pressures : form.inlets;
        const int other = with[pick(with.size())];
        const std::string a = s.Text(Role::DAT, dat), b = s.Text(Role::DAT, other);
        s.Set_Text(Role::DAT, dat, b);
        s.Set_Text(Role::DAT, other, a);
        said << " DAT " << dat << "<->" << other;
        break;
      }
      case 6: {  // the decimals of the capacity's box, 0 to 8
        const int box = Capacity_Box_Of(form);
        if (box < 0) break;
        const int count = std::uniform_int_distribution<int>(0, 8)(rng);
        Set_Decimals(s, box, count);
        said << " DECIMALS " << box << "=" << count;
        break;
      }
      default: {  // a flow from 0 to 1e7; mostly the least and the most flow kept in order
        const int dat = form.flows[pick(form.flows.size())];
        const double q = rng() % 8 == 0 ? 0.0 : std::pow(10.0, real(0, 7));
        s.Set_Text(Role::DAT, dat, Text_Of(q));
        said << " DAT " << dat << "=" << Text_Of(q);
        if (form.flows.size() == 2 && rng() % 4 != 0) {
          const int least = form.flows[0], most = form.flows[1];
          if (s.Value(least) > s.Value(most)) {
            const int other = dat == least ? most : least;
            s.Set_Text(Role::DAT, other, s.Text(Role::DAT, dat));
          }
        }
        break;
      }
    }
  }
  return said.str();
}

// ---- the test -----------------------------------------------------------------------------------

class Generated_Stations : public ::testing::Test {
 protected:
  // The station's sample opened through the Open command, as the screen would calculate it,
  // with the entries of its unit lists.
  bool Open_Sample(const std::string& window, Sample& out) {
    Station_Screen* s = world.Open_Sample(window);
    if (!s) return false;
    out.snapshot = s->Snapshot(false);
    out.gas = s->Screen_Gas_Record;
    for (const auto& [ref, state] : out.snapshot.controls) {
      if (ref.role != Role::UNIT_LST) continue;
      const QComboBox* list = s->UNIT_LST(ref.index);
      if (!list) continue;
      // A hidden list's unit takes no part, as the screen's Calculate takes it.
      if (list->isHidden()) {
        out.snapshot.Set_Text(Role::UNIT_LST, ref.index, "");
        continue;
      }
      for (int i = 0; i < list->count(); ++i) out.units[ref.index].push_back(list->itemText(i).toStdString());
    }
    for (const Field_Spec& f : s->Spec().fields) {
      if (f.dat >= 100) continue;
      if (!f.unit_list.empty()) {
        const int list = f.unit_index >= 0 ? f.unit_index : f.dat;
        out.unit_class[list] = f.unit_list;
        out.unit_fields[list].push_back(f.dat);
        out.inputs[f.dat] = {f.kind, list};
      } else if (f.units_of >= 0) {
        out.unit_fields[f.units_of].push_back(f.dat);
        out.inputs[f.dat] = {f.kind, f.units_of};
      }
    }
    return true;
  }

  test::Station_Sample_World world;
};

// The capacity shown, fed back as the normal style's flow: it holds at 1.00 and fails at 1.01.
void Expect_Round_Trip(const Station_Form& form, const Sample& sample, const Calc_Snapshot& s, int style,
                       const Capacity& c, const Station_Run& run) {
  const Result_Text* shown = Shown(run, c.dat);
  if (!shown || !Numeric(shown->text)) return;
  const double capacity = Number(shown->text);
  auto normal_at = [&](double q, Yes_Dialogue& dialogue, Calc_Snapshot& fed) {
    fed = s;
    if (fed.controls.contains(form.style)) fed.controls[form.style].code = c.normal;
    const std::string text = Format_Value(q, s.Decimals(c.dat));
    fed.Set_Text(Role::DAT, c.flow, text);
    // The least flow no more than the one fed back.
    for (int low : form.flows)
      if (low != c.flow && fed.Value(low) > q) fed.Set_Text(Role::DAT, low, text);
    return form.run(fed, sample.gas, dialogue);
  };
  // A station whose normal operation refuses an input the capacity styles do not read (a
  // stack's efficiency) has no normal case to feed.
  {
    Yes_Dialogue dialogue;
    Calc_Snapshot fed;
    const Station_Run least = normal_at(1, dialogue, fed);
    if (!least.Done() && least.message.rfind("Unacceptable", 0) == 0) return;
  }
  // 1 % more, or past the search's tolerance where 1 % is less than that: the searches settle
  // in Cfh to within Tol_Flow, whatever the box shows, and the box shows the flow found cut to
  // its last decimal, so the station's limit lies at most a step of the box and Tol_Flow above
  // the capacity shown.
  const double step = std::pow(10.0, -s.Decimals(c.dat));
  const double tolerance = Tol_Flow / Get_Unit_Factor("QUS", s.Unit(c.units));
  for (const double q : {capacity, std::max(capacity * 1.01, capacity + 2 * step + tolerance)}) {
    Yes_Dialogue dialogue;
    Calc_Snapshot fed;
    const Station_Run normal = normal_at(q, dialogue, fed);
    const bool holds = form.holds(fed, normal, style) && dialogue.told.empty();
    EXPECT_EQ(holds, q == capacity) << "capacity " << shown->text << " fed back at " << q << ": "
                                    << (normal.Done() ? "done" : normal.message)
                                    << (dialogue.told.empty() ? "" : " told " + dialogue.told.front());
  }
}

// What a station says of a capacity its box cannot show above 0.
bool Too_Small_Refusal(const Station_Run& run) {
  return !run.Done() && run.message.rfind("The Maximum Station Capacity Is Below ", 0) == 0;
}

// A capacity refused as too small for its box names the box's least value in its unit, and is
// so: with the box at 8 decimals the station shows a capacity below that least value (or, still
// too small, says so again).
void Expect_Too_Small(const Station_Form& form, const Sample& sample, const Calc_Snapshot& s, const Capacity& c,
                      const Station_Run& run) {
  const int decimals = s.Decimals(c.dat);
  const std::string least = Format_Value(std::pow(10.0, -decimals), decimals);
  const std::string& unit = s.Unit(c.units);
  EXPECT_NE(run.message.find(" " + least + " " + unit + ","), std::string::npos) << run.message;
  EXPECT_TRUE(run.results.empty());
  if (decimals == 8) return;
  Calc_Snapshot finer = s;
  Set_Decimals(finer, c.dat, 8);
  Yes_Dialogue dialogue;
  const Station_Run shown = form.run(finer, sample.gas, dialogue);
  if (Too_Small_Refusal(shown)) return;
  ASSERT_TRUE(shown.Done()) << shown.message;
  const Result_Text* r = Shown(shown, c.dat);
  ASSERT_TRUE(r && Numeric(r->text));
  EXPECT_GT(Number(r->text), 0);
  EXPECT_LT(Number(r->text), Number(least)) << r->text;
}

// A refusal names its cause, not the general calculation error, and puts the focus on an input
// (or on the page whose first input the frame then focuses); a run stopped after a question
// said its message already.
void Expect_Named(const Station_Run& run) {
  if (run.status != Calc_Outcome::Status::Refused) return;
  EXPECT_FALSE(run.message.empty());
  EXPECT_EQ(run.message.find("General Calculation Error"), std::string::npos) << run.message;
  EXPECT_TRUE(run.focus) << "no focus: " << run.message;
}

// The sample in the i-th of its form's styles (each in turn) and, for the monitor, configuration
// `config` (-1 a station without), described for the trace.
Calc_Snapshot In_Style(const Station_Form& form, const Sample& sample, int i, int config, std::string& what) {
  Calc_Snapshot s = sample.snapshot;
  const int style = form.styles[static_cast<std::size_t>(i) % form.styles.size()];
  s.controls[form.style].code = style;
  what = form.window + " style " + std::to_string(style);
  if (config >= 0) {
    s.controls[{Role::DAT_LST, monitor::Configuration_List}].code = config;
    what += " config " + std::to_string(config);
  }
  return s;
}

class Generated_Seeds : public Generated_Stations, public ::testing::WithParamInterface<unsigned> {};

TEST_P(Generated_Seeds, EverySuccessIsAStateGasCanBeInAndEveryCapacityHolds) {
  std::mt19937 rng(GetParam());
  const Station_Form forms[] = {Monitor_Form(), RegRlf_Form(), Dual_Form(), Two_Stage_Form()};
  constexpr int Per_Station = 120;
  std::map<std::string, int> done, refused, too_small, frame_refused;
  // The dearest case of each station, for the benchmarks (a time is no test here).
  std::map<std::string, std::pair<double, std::string>> slowest;
  for (const Station_Form& form : forms) {
    Sample sample;
    ASSERT_TRUE(Open_Sample(form.window, sample)) << form.window;
    for (int i = 0; i < Per_Station; ++i) {
      const int config = form.configs.front() < 0
                             ? -1
                             : form.configs[std::uniform_int_distribution<std::size_t>(0, form.configs.size() - 1)(rng)];
      std::string what;
      Calc_Snapshot s = In_Style(form, sample, i, config, what);
      const int style = s.Code(form.style.role, form.style.index);
      // The preference that limits pipe velocities to sonic: a new install has it on.
      const bool sonic = rng() % 4 != 0;
      Pref_Options()[1] = sonic ? 1 : 0;
      what += sonic ? "" : " sonic off";
      what += ':';
      what += Change(form, sample, s, rng);
      SCOPED_TRACE(what);
      if (!Frame_Takes(sample, s)) {
        ++frame_refused[form.window];
        continue;
      }
      Yes_Dialogue dialogue;
      const auto start = std::chrono::steady_clock::now();
      const Station_Run run = form.run(s, sample.gas, dialogue);
      const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (took > slowest[form.window].first) slowest[form.window] = {took, what};
      if (!run.Done()) {
        ++refused[form.window];
        Expect_Named(run);
        if (const auto c = form.capacity(style); c && Too_Small_Refusal(run)) {
          ++too_small[form.window];
          Expect_Too_Small(form, sample, s, *c, run);
        }
        continue;
      }
      ++done[form.window];
      // What is shown was typed as a value of its kind at the atmosphere it was calculated on.
      EXPECT_EQ(Refused_Input(sample, s, run.Screen_Patm), -1) << "site at " << run.Screen_Patm << " psia";
      EXPECT_EQ(Shown_Fault(form, s, sample.gas, run), "");
      if (const auto c = form.capacity(style)) Expect_Round_Trip(form, sample, s, style, *c, run);
    }
  }
  for (const auto& [window, n] : done)
    std::printf("%s: %d done, %d refused (%d a capacity too small for its box), %d refused by the frame; dearest %.3f s:%s\n",
                window.c_str(), n, refused[window], too_small[window], frame_refused[window], slowest[window].first,
                slowest[window].second.c_str());
}

// ---- the same station in another unit ------------------------------------------------------------

// A result's number, the half of its last printed digit, and the unit written after it ("" none).
struct Printed {
  double value = 0, half_digit = 0;
  std::string unit;
};
std::optional<Printed> Printed_Of(const std::string& text) {
  if (!Numeric(text)) return std::nullopt;
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  std::size_t end = at;
  while (end < text.size() && std::string_view("0123456789.,-+Ee").find(text[end]) != std::string_view::npos) ++end;
  if (end == at) return std::nullopt;
  const std::string number = text.substr(at, end - at);
  Printed p;
  p.value = Number(number);
  const std::size_t dot = number.find('.');
  const std::size_t exponent = number.find_first_of("Ee");
  const int decimals = dot == std::string::npos ? 0 : int((exponent == std::string::npos ? number.size() : exponent) - dot - 1);
  p.half_digit = 0.5 * std::pow(10.0, -decimals);
  if (exponent != std::string::npos) p.half_digit *= std::pow(10.0, Number(number.substr(exponent + 1)));
  std::size_t u = text.find_first_not_of(' ', end);
  if (u != std::string::npos) p.unit = text.substr(u);
  return p;
}

// Every pressure list of the station shown in `unit`, each value of it converted: the same case
// asked in another unit. False where the list lacks the unit.
bool In_Pressure_Unit(const Sample& sample, Calc_Snapshot& s, const std::string& unit) {
  for (const auto& [list, keyword] : sample.unit_class) {
    if (keyword.rfind("PUS", 0) != 0 || s.Unit(list).empty()) continue;
    const auto& entries = sample.units.at(list);
    if (std::find(entries.begin(), entries.end(), unit) == entries.end()) return false;
    const std::string was = s.Unit(list);
    s.Set_Text(Role::UNIT_LST, list, unit);
    for (int dat : sample.unit_fields.at(list)) {
      if (!Numeric(s.Text(Role::DAT, dat))) continue;
      const auto v = Converted(keyword, was, unit, s.Value(dat));
      if (!v) return false;
      char text[40];
      std::snprintf(text, sizeof text, "%.9g", *v);
      s.Set_Text(Role::DAT, dat, text);
    }
  }
  return true;
}

// Every pressure typed in psig made an eight-digit value ending in 5: the edge at which its kPa
// or bar twin, taken to the seven digits a Single carries, rounds to the next psi value, so the
// twins are then two cases a unit of the seventh digit apart. For a run of one's own
// (KX_TWIN_EDGE=1): it shows how far a search's stop inside its tolerance moves for that.
void At_Rounding_Edge(const Sample& sample, Calc_Snapshot& s) {
  for (const auto& [list, keyword] : sample.unit_class) {
    if (keyword.rfind("PUS", 0) != 0 || s.Unit(list).empty()) continue;
    for (int dat : sample.unit_fields.at(list)) {
      if (!Numeric(s.Text(Role::DAT, dat)) || s.Value(dat) == 0) continue;
      char text[40];
      std::snprintf(text, sizeof text, "%.6e", s.Value(dat));
      std::string edge = text;
      edge.insert(edge.find('e'), "5");
      s.Set_Text(Role::DAT, dat, edge);
    }
  }
}

// The station moved to a site at 2,000 m: its elevation DAT(3), in UNIT_LST(3), typed in metres.
bool At_2000_M(const Sample& sample, Calc_Snapshot& s) {
  if (!sample.unit_class.contains(3) || sample.unit_class.at(3) != "LUS") return false;
  const auto& entries = sample.units.at(3);
  for (const char* metres : {"m", "Meters"})
    if (std::find(entries.begin(), entries.end(), metres) != entries.end()) {
      s.Set_Text(Role::UNIT_LST, 3, metres);
      s.Set_Text(Role::DAT, 3, "2000");
      return true;
    }
  return false;
}

// The stations work in single precision and a value typed in kPa is not the psig value to its
// last bit: a hundred-thousandth of a value is the rounding of its inputs, not another answer
// (a capacity of 5697.586 Cfh shown to seven digits is 5697.617 Cfh from the same case in bar).
constexpr double Single_Room = 1e-5;

// What a twin shows against its psig run: the same outcome, message and results, each number
// equal to its psig twin's converted back to psi to the digits both print, and the same colour
// (a limit judged on the value, whatever unit shows it). A pressure printed without its unit
// is in the twin's unit, as every pressure list is. The first difference, "" none.
std::string Twin_Difference(const Station_Run& psig, const Station_Run& twin, const std::string& unit) {
  if (psig.Done() != twin.Done()) return "psig " + (psig.Done() ? std::string("done") : psig.message) + ", " + unit + " " + (twin.Done() ? std::string("done") : twin.message);
  if (!psig.Done()) return psig.message == twin.message ? "" : "psig " + psig.message + ", " + unit + " " + twin.message;
  const double f = Get_Unit_Factor("PUS", unit);
  auto in_psi = [](const Printed& p, double factor) {
    return Printed{p.value * factor, p.half_digit * factor, p.unit};
  };
  for (const Result_Text& a : psig.results) {
    const Result_Text* b = twin.Result(a.control.role, a.control.index);
    const std::string where = "box " + std::to_string(a.control.index) + " (" + a.text + " psig twin, " +
                              (b ? b->text : std::string("none")) + " in " + unit + ")";
    if (!b) return where;
    if (a.color != b->color) return "colour of " + where;
    const auto pa = Printed_Of(a.text), pb = Printed_Of(b->text);
    if (!pa || !pb) {
      if (a.text != b->text && (pa || pb)) return where;
      continue;
    }
    const bool pressure_a = !pa->unit.empty() && Unit_Class_Of({"PUS"}, pa->unit) == "PUS";
    std::vector<Printed> readings;
    if (pressure_a) {
      readings.push_back(in_psi(*pb, Get_Unit_Factor("PUS", pb->unit)));
    } else if (pb->unit.empty()) {
      readings = {*pb, in_psi(*pb, f)};  // a number alone, or a pressure printed without its unit
    } else {
      readings = {*pb};
    }
    const Printed base = pressure_a ? in_psi(*pa, Get_Unit_Factor("PUS", pa->unit)) : *pa;
    bool same = false;
    for (const Printed& r : readings)
      same = same || std::fabs(r.value - base.value) <= r.half_digit + base.half_digit + Single_Room * std::fabs(base.value);
    if (!same) return where;
  }
  // The capacity's share of the most the station should carry (the pressure rows' maximums are
  // typed in the units of their rows).
  for (const Station_Grid_Cell& a : psig.grid_cells) {
    if (a.grid != 0 || a.row != 1 || a.col != 5) continue;
    for (const Station_Grid_Cell& b : twin.grid_cells) {
      if (b.grid != a.grid || b.row != a.row || b.col != a.col) continue;
      const auto pa = Printed_Of(a.text), pb = Printed_Of(b.text);
      const std::string where = "limit row " + std::to_string(a.row) + " (" + a.text + "% psig twin, " + b.text + "% in " + unit + ")";
      if (!pa || !pb) {
        if (a.text != b.text) return where;
      } else if (std::fabs(pa->value - pb->value) > pa->half_digit + pb->half_digit + Single_Room * std::fabs(pa->value)) {
        return where;
      }
    }
  }
  return "";
}

// Every generated station asked again in kPa and in bar (every pressure list and its values
// converted), at its own site and at 2,000 m: each outcome is its psig twin's, a success's every
// number that twin's converted back to its printed digits, and a refusal its message.
// The twins run on the first seed alone: each case is asked five times over, with the devices'
// minimum differentials heeded and ignored ("Ignore Minimum Differential Pressure In Device
// Calculations"), where a wide-open regulator's drop and the delivery at the capacity are
// found to the psi, whatever unit shows them. Three hundred cases a station: the capacity
// searches stop inside their tolerances, and only many cases at a station's limit show whether
// a stop moves with the unit.
// The preferences the twins turn (the sonic limit, the devices' minimum differentials ignored)
// as they were before a test.
struct Device_Prefs_Restored {
  int was = Pref_Options()[11], sonic = Pref_Options()[1];
  ~Device_Prefs_Restored() {
    Pref_Options()[11] = was;
    Pref_Options()[1] = sonic;
  }
};

std::vector<unsigned> Seeds();
TEST_F(Generated_Stations, EveryStationGivesTheSameAnswerInEveryPressureUnit) {
  const Station_Form forms[] = {Monitor_Form(), RegRlf_Form(), Dual_Form(), Two_Stage_Form()};
  const int Per_Station = std::getenv("KX_TWINS") ? std::atoi(std::getenv("KX_TWINS")) : 120;
  const Device_Prefs_Restored restore;
  for (const int ignored : {0, 1}) {
    Pref_Options()[11] = ignored;
    std::mt19937 rng(Seeds().front() + 96u + static_cast<unsigned>(ignored));
  for (const Station_Form& form : forms) {
    Sample sample;
    ASSERT_TRUE(Open_Sample(form.window, sample)) << form.window;
    int compared = 0, shown = 0;
    for (int i = 0; i < Per_Station; ++i) {
      const std::size_t round = static_cast<std::size_t>(i) / form.styles.size();
      std::string what;
      Calc_Snapshot s = In_Style(form, sample, i, form.configs[round % form.configs.size()], what);
      // The preference that limits pipe velocities to sonic, on as a new install has it but for
      // every fourth pair of cases.
      const bool sonic = i / 2 % 4 != 3;
      Pref_Options()[1] = sonic ? 1 : 0;
      what += sonic ? "" : " sonic off";
      what += ignored ? " minimum differentials ignored:" : ":";
      if (i >= static_cast<int>(form.styles.size() * form.configs.size())) what += Change(form, sample, s, rng);
      const bool high = i % 2 == 1;
      if (high && !At_2000_M(sample, s)) continue;
      what += high ? " at 2000 m" : "";
      Calc_Snapshot psig = std::move(s);
      if (!In_Pressure_Unit(sample, psig, "Psi") || !Frame_Takes(sample, psig)) continue;
      if (std::getenv("KX_TWIN_EDGE")) At_Rounding_Edge(sample, psig);
      Yes_Dialogue said;
      const Station_Run base = form.run(psig, sample.gas, said);
      for (const char* unit : {"kPa", "Bar"}) {
        Calc_Snapshot twin = psig;
        if (!In_Pressure_Unit(sample, twin, unit) || !Frame_Takes(sample, twin)) continue;
        SCOPED_TRACE(what + " in " + unit);
        Yes_Dialogue dialogue;
        const Station_Run run = form.run(twin, sample.gas, dialogue);
        EXPECT_EQ(Twin_Difference(base, run, unit), "");
        ++compared;
        if (base.Done()) ++shown;
      }
    }
    std::printf("%s%s: %d twins, %d of them shown\n", form.window.c_str(), ignored ? " (minimum differentials ignored)" : "",
                compared, shown);
    EXPECT_GT(shown, 0) << form.window;
  }
  }
}

// The regulator and relief-valve station failed wide open at 2,000 m, its relief valve set at
// 100 psig with the supply at 120, every pressure typed at the edge where its kPa and bar twins
// round to the next psi value: two cases a unit of the seventh digit apart. The station search
// had re-judged the flow it started a pass from after a sample that failed, on the temperatures
// that sample left, and then started again from 0: it settled on 1,928.890 Cfh in psig against
// 19,288.900 Cfh in kPa, or did not settle in kPa where psig calculated.
TEST_F(Generated_Stations, AFailedStationSettlesOnOneFlowForInputsASeventhDigitApart) {
  const Station_Form form = RegRlf_Form();
  Sample sample;
  ASSERT_TRUE(Open_Sample(form.window, sample));
  const Device_Prefs_Restored restore;
  Pref_Options()[1] = 1;
  struct Case {
    int ignored;           // "Ignore Minimum Differential Pressure In Device Calculations"
    const char* min_flow;  // and the most, where it changes
    const char* max_flow;
    bool stack_empty;
  };
  for (const Case& c : {Case{0, "189.809", nullptr, true}, Case{1, "4696.37", "4696.37", false}}) {
    Pref_Options()[11] = c.ignored;
    Calc_Snapshot s = sample.snapshot;
    s.controls[form.style].code = 1;
    s.Set_Text(Role::DAT, single_rlf::Min_Inlet_Pressure, "60");
    s.Set_Text(Role::DAT, single_rlf::Relief_Set_Pressure, "100");
    s.Set_Text(Role::DAT, single_rlf::Min_Flow, c.min_flow);
    if (c.max_flow) s.Set_Text(Role::DAT, single_rlf::Max_Flow, c.max_flow);
    if (c.stack_empty) s.controls[{Role::COMP, single_rlf::Stack_Piping}].lines.clear();
    ASSERT_TRUE(At_2000_M(sample, s));
    Calc_Snapshot psig = s;
    ASSERT_TRUE(In_Pressure_Unit(sample, psig, "Psi"));
    At_Rounding_Edge(sample, psig);
    ASSERT_TRUE(Frame_Takes(sample, psig));
    Yes_Dialogue said;
    const Station_Run base = form.run(psig, sample.gas, said);
    EXPECT_TRUE(base.Done()) << c.min_flow << ": " << base.message;
    for (const char* unit : {"kPa", "Bar"}) {
      SCOPED_TRACE(std::string("least flow ") + c.min_flow + " Cfh in " + unit);
      Calc_Snapshot twin = psig;
      ASSERT_TRUE(In_Pressure_Unit(sample, twin, unit));
      Yes_Dialogue dialogue;
      EXPECT_EQ(Twin_Difference(base, form.run(twin, sample.gas, dialogue), unit), "");
    }
  }
}

// The monitor station with its upstream regulator in control (configuration 1) at its capacity,
// the minimum differentials ignored and the supply a little above its set point: the upstream
// regulator stands wide open across a drop of thousandths of a psi, and the valve factor it
// needs goes as one over the root of that drop. A drop settled only to 0.01 psi had made the
// same station need 72 % of its rated factor in kPa where in psig it needed 100 %.
TEST_F(Generated_Stations, AWideOpenRegulatorAtItsCapacityNeedsTheSameFactorInEveryUnit) {
  const Station_Form monitor = Monitor_Form();
  Sample sample;
  ASSERT_TRUE(Open_Sample(monitor.window, sample));
  Pref_Options()[1] = 1;
  // The regulators' minimum differentials ignored, for this test alone.
  const int ignored_before = Pref_Options()[11];
  Pref_Options()[11] = 1;
  struct Restore {
    int was;
    ~Restore() { Pref_Options()[11] = was; }
  } restore{ignored_before};
  for (int style : {2, 3})
    for (const char* supply : {"40.01", "40.02", "40.05", "40.1", "40.3", "41", "45"})
      for (const char* site : {"0", "2000"}) {
        Calc_Snapshot s = sample.snapshot;
        s.controls[monitor.style].code = style;
        s.controls[{Role::DAT_LST, monitor::Configuration_List}].code = 1;
        s.Set_Text(Role::DAT, monitor::Upstream_Set_Pressure, "40");
        s.Set_Text(Role::DAT, monitor::Downstream_Set_Pressure, "45");
        s.Set_Text(Role::DAT, monitor::Inlet_Pressure, supply);
        if (std::string(site) != "0") {
          ASSERT_TRUE(At_2000_M(sample, s));
        }
        Calc_Snapshot psig = s;
        ASSERT_TRUE(In_Pressure_Unit(sample, psig, "Psi"));
        Yes_Dialogue said;
        const Station_Run base = monitor.run(psig, sample.gas, said);
        for (const char* unit : {"kPa", "Bar"}) {
          SCOPED_TRACE(std::string("style ") + std::to_string(style) + " supply " + supply + " psig at " + site +
                       " ft in " + unit + ": " + (base.Done() ? "" : base.message));
          Calc_Snapshot twin = psig;
          ASSERT_TRUE(In_Pressure_Unit(sample, twin, unit));
          Yes_Dialogue dialogue;
          EXPECT_EQ(Twin_Difference(base, monitor.run(twin, sample.gas, dialogue), unit), "");
        }
      }
}

// A stack outlet typed below 0 psia ("-20" Psi at the sample's site) on a station opened as a
// user opens it, in every style, Calculate pressed from the General page: refused on the
// outlet, its page shown, nothing shown back (the normal styles showed "-20.000 Psi").
TEST_F(Generated_Stations, AStackOutletBelowZeroAbsoluteIsRefusedOnItsFieldInEveryStyle) {
  int held = 0;
  for (const Station_Form& form : {RegRlf_Form(), Dual_Form(), Two_Stage_Form()}) {
    for (int style : form.styles) {
      Station_Screen* s = world.Open_Sample(form.window);
      ASSERT_TRUE(s) << form.window;
      auto* list = qobject_cast<QComboBox*>(Find_Control(s, form.style.role, form.style.index));
      ASSERT_TRUE(list);
      list->setCurrentIndex(list->findData(style));
      for (const Station_Stack& stack : s->Parts().stacks) {
        SCOPED_TRACE(form.window + " style " + std::to_string(style) + " DAT " + std::to_string(stack.outlet));
        if (QCheckBox* check = s->CK(stack.check)) check->setChecked(false);
        QLineEdit* outlet = s->DAT(stack.outlet);
        ASSERT_TRUE(outlet);
        const std::string was = outlet->text().toStdString();
        outlet->setText("-20");
        if (!Shown_On_Page(outlet, s)) continue;  // a style that takes no stack
        s->Show_Page(0);
        world.messenger.Clear();
        s->Calculate();
        EXPECT_FALSE(s->Results_Shown);
        EXPECT_FALSE(world.messenger.Shown().empty());
        EXPECT_EQ(QApplication::focusWidget(), outlet);
        outlet->setText(QString::fromStdString(was));
        ++held;
      }
    }
  }
  EXPECT_GT(held, 0);
}

// A delivery at the atmosphere, where a capacity ends or a walk reaches it: the same 0 in every
// unit, at the same limit colour. Its digits below what single precision carries of the
// atmosphere had been shown ("0.00000963 Psi", "0.000000794 Bar" for the same case), and a
// delivery "0.000 Psi" in its limit colour was "0.000239 kPa" in the usual one.
TEST_F(Generated_Stations, ADeliveryAtTheAtmosphereIsTheSameInEveryUnit) {
  const Station_Form monitor = Monitor_Form(), regrlf = RegRlf_Form();
  using Change_Of = std::function<void(Calc_Snapshot&)>;
  auto dat = [](int i, std::string text) -> Change_Of {
    return [i, text](Calc_Snapshot& s) { s.Set_Text(Role::DAT, i, text); };
  };
  auto outlet = [](const char* feet) -> Change_Of {
    return [feet](Calc_Snapshot& s) {
      s.controls[{Role::COMP, monitor::Outlet_List}].lines = {std::string("P: 1/2 STL STD  L: ") + feet + " Feet"};
    };
  };
  auto decimals = [](int box, int count) -> Change_Of { return [box, count](Calc_Snapshot& s) { Set_Decimals(s, box, count); }; };
  struct Row {
    const Station_Form& form;
    int style, config;
    std::vector<Change_Of> changes;
    bool high = false;  // at 2,000 m
  };
  const Row rows[] = {
      {monitor, 2, 0, {outlet("500")}},
      {monitor, 2, 2, {dat(9, "39.9"), outlet("2000")}},
      {monitor, 2, 1, {dat(7, "40"), dat(9, "45"), outlet("8000")}},
      {monitor, 2, 1, {dat(7, "14.4422"), decimals(101, 1), dat(11, "703671")}},
      {regrlf, 3, -1, {dat(7, "0"), dat(6, "1.2484"),
                       [](Calc_Snapshot& s) { s.controls[{Role::COMP, regrlf::Supply_Piping}].lines.clear(); },
                       [](Calc_Snapshot& s) { s.Set_Text(Role::UNIT_LST, regrlf::Supply_Efficiency, "Percent - %"); }},
       true},
  };
  Pref_Options()[1] = 1;
  std::map<std::string, Sample> samples;
  for (const Row& r : rows) {
    Sample& sample = samples[r.form.window];
    if (sample.snapshot.controls.empty()) {
      ASSERT_TRUE(Open_Sample(r.form.window, sample));
    }
    std::string what;
    Calc_Snapshot s = In_Style(r.form, sample, 0, r.config, what);
    s.controls[r.form.style].code = r.style;
    for (const Change_Of& change : r.changes) change(s);
    if (r.high) {
      ASSERT_TRUE(At_2000_M(sample, s));
    }
    Calc_Snapshot psig = s;
    ASSERT_TRUE(In_Pressure_Unit(sample, psig, "Psi"));
    Yes_Dialogue said;
    const Station_Run base = r.form.run(psig, sample.gas, said);
    SCOPED_TRACE(r.form.window + " style " + std::to_string(r.style) + " config " + std::to_string(r.config) + ": " +
                 (base.Done() ? "" : base.message));
    EXPECT_TRUE(base.Done());
    for (const char* unit : {"kPa", "Bar"}) {
      Calc_Snapshot twin = psig;
      ASSERT_TRUE(In_Pressure_Unit(sample, twin, unit));
      Yes_Dialogue dialogue;
      EXPECT_EQ(Twin_Difference(base, r.form.run(twin, sample.gas, dialogue), unit), "") << unit;
    }
  }
}

// Every failed style of every station with its supply pushed to the top of what the frame
// takes (40,610 psia): shown as a state gas can be in, or refused naming what it could not do,
// never the general calculation error.
TEST_F(Generated_Stations, EveryFailedStyleAtItsHighestSupplyIsShownOrNamed) {
  struct Failed {
    Station_Form form;
    std::vector<int> styles;
  };
  const Failed stations[] = {{Monitor_Form(), {1}}, {RegRlf_Form(), {1}}, {Dual_Form(), {1}},
                             {Two_Stage_Form(), {0, 1, 3, 4}}};
  Pref_Options()[1] = 1;
  for (const Failed& f : stations) {
    Sample sample;
    ASSERT_TRUE(Open_Sample(f.form.window, sample)) << f.form.window;
    for (int style : f.styles)
      for (int config : f.form.configs)
        for (const char* supply : {"2000", "5000", "10000", "17500", "20000", "30000", "40000", "40595"}) {
          std::string what;
          Calc_Snapshot s = In_Style(f.form, sample, 0, config, what);
          s.controls[f.form.style].code = style;
          for (int dat : f.form.inlets) s.Set_Text(Role::DAT, dat, supply);
          SCOPED_TRACE(f.form.window + " style " + std::to_string(style) + " config " + std::to_string(config) +
                       ", supply " + supply + " psig");
          if (!Frame_Takes(sample, s)) continue;
          Yes_Dialogue dialogue;
          const Station_Run run = f.form.run(s, sample.gas, dialogue);
          if (run.Done()) {
            EXPECT_EQ(Shown_Fault(f.form, s, sample.gas, run), "");
          } else {
            Expect_Named(run);
          }
        }
  }
}

// ---- relief valves set where their regulator holds them open ----------------------------------

// A relief valve and the regulator whose outlet it guards, as a station shows them: the set
// pressures (each in the pressure list of its own index), the valve's inlet pressure box (in
// UNIT_LST(inlet_units)) and its status box, -1 for none.
struct Relief_On_Screen {
  int set, regulator_set, inlet, inlet_units, status;
};
std::vector<Relief_On_Screen> Reliefs_Of(const std::string& window) {
  if (window == "CalcRegRlf") return {{9, 6, 110, 6, 113}};
  if (window == "CalcRegRlfRlf") return {{9, 6, 110, 6, 113}, {33, 6, 155, 6, 161}};
  if (window == "CalcRegRlf2Cut") return {{9, 6, 112, 6, -1}, {18, 15, 212, 15, -1}};
  return {};
}
double Psig(const Calc_Snapshot& s, int dat) { return s.Value(dat) * s.Factor("PUS", dat); }

// Whether a style reads both set pressures of a relief valve and its regulator: the rule that
// joins them holds only there.
bool Reads_Both(const Station_Form& form, const Calc_Snapshot& s, const Relief_On_Screen& r) {
  const int style = s.Code(form.style.role, form.style.index);
  return Style_Reads(form.unread, style, r.set) && Style_Reads(form.unread, style, r.regulator_set);
}

// What a success shows of its relief valves, held to what a valve does: one set at or below the
// set pressure its regulator holds in normal operation stands open there, so no success of a
// style that reads both shows it, and none is shown closed under an inlet pressure at or above
// its set pressure. The first fault, "" when none.
std::string Relief_Fault(const Station_Form& form, const Calc_Snapshot& s, const Station_Run& run) {
  if (!run.Done()) return "";
  for (const Relief_On_Screen& r : Reliefs_Of(form.window)) {
    const std::string which = "relief DAT " + std::to_string(r.set);
    if (Reads_Both(form, s, r) && Psig(s, r.set) <= Psig(s, r.regulator_set))
      return which + " shown, set at or below its regulator";
    const Result_Text* status = r.status >= 0 ? Shown(run, r.status) : nullptr;
    const Shown_Pressure inlet = Pressure_Of(s, run, {r.inlet, r.inlet_units});
    if (status && status->text.rfind("Continuously Closed", 0) == 0 && inlet.shown &&
        inlet.psig - inlet.resolution >= Psig(s, r.set))
      return which + " shown closed under an inlet at or above its set pressure: " + status->text;
  }
  return "";
}
// Every station with relief valves, in every style: half its cases with one valve set at, just
// below or well below its regulator's set pressure (in the valve's own unit), half without, each
// with the generator's changes or alone. No style that reads both shows such a valve; one pushed
// alone there is refused on a named input, most of them on its own set pressure.
TEST_P(Generated_Seeds, NoReliefValveIsShownSetWhereItsRegulatorHoldsItOpen) {
  std::mt19937 rng(GetParam() + 89u);
  const Station_Form forms[] = {RegRlf_Form(), Dual_Form(), Two_Stage_Form()};
  constexpr int Per_Station = 60;
  for (const Station_Form& form : forms) {
    Sample sample;
    ASSERT_TRUE(Open_Sample(form.window, sample)) << form.window;
    const std::vector<Relief_On_Screen> reliefs = Reliefs_Of(form.window);
    int refused_on_set = 0, pushed_alone = 0;
    for (int i = 0; i < Per_Station; ++i) {
      Calc_Snapshot s = sample.snapshot;
      const int style = form.styles[static_cast<std::size_t>(i) % form.styles.size()];
      s.controls[form.style].code = style;
      Pref_Options()[1] = 1;
      std::string what = form.window + " style " + std::to_string(style) + ":";
      const bool alone = rng() % 2 == 0;
      if (!alone) what += Change(form, sample, s, rng);
      const bool pushed = rng() % 2 == 0;
      const Relief_On_Screen& r = reliefs[std::uniform_int_distribution<std::size_t>(0, reliefs.size() - 1)(rng)];
      if (pushed) {
        const double fractions[] = {1.0, 0.999, 0.9, 0.5, 0.1};
        const double fraction = fractions[std::uniform_int_distribution<std::size_t>(0, 4)(rng)];
        const double set = Psig(s, r.regulator_set) * fraction / s.Factor("PUS", r.set);
        s.Set_Text(Role::DAT, r.set, Text_Of(set));
        what += " DAT " + std::to_string(r.set) + "=" + Text_Of(set) + " (" + Text_Of(fraction) + " of DAT " +
                std::to_string(r.regulator_set) + ")";
      }
      SCOPED_TRACE(what);
      if (!Frame_Takes(sample, s)) continue;
      Yes_Dialogue dialogue;
      const Station_Run run = form.run(s, sample.gas, dialogue);
      EXPECT_EQ(Relief_Fault(form, s, run), "");
      Expect_Named(run);
      if (pushed && alone && Reads_Both(form, s, r) && Psig(s, r.set) <= Psig(s, r.regulator_set)) {
        ++pushed_alone;
        EXPECT_FALSE(run.Done());
        if (run.focus && *run.focus == Control_Ref{Role::DAT, r.set}) ++refused_on_set;
      }
    }
    EXPECT_GT(refused_on_set, pushed_alone / 2) << form.window;
  }
}

// The seed the generator has always run, and more: each its own few hundred stations; or, for a
// longer run of one's own, the seeds of KX_STATION_SEEDS ("1-300").
std::vector<unsigned> Seeds() {
  if (const char* range = std::getenv("KX_STATION_SEEDS")) {
    unsigned first = 0, last = 0;
    if (std::sscanf(range, "%u-%u", &first, &last) == 2 && first <= last) {
      std::vector<unsigned> seeds;
      for (unsigned seed = first; seed <= last; ++seed) seeds.push_back(seed);
      return seeds;
    }
  }
  return {20240607u, 79u, 2024u};
}
INSTANTIATE_TEST_SUITE_P(Seeds, Generated_Seeds, ::testing::ValuesIn(Seeds()));

// Stations once shown in states no gas can be in, or refused without their cause, each on its
// shipped sample: refused with the message that names the cause and nothing shown, or shown in a
// state that holds to the check, its capacity holding fed back.
TEST_F(Generated_Stations, StationsOnceShownImpossibleHoldOrSayWhy) {
  const Station_Form monitor = Monitor_Form(), regrlf = RegRlf_Form(), dual = Dual_Form(), two = Two_Stage_Form();
  auto dat = [](int i, std::string text) {
    return [i, text](Calc_Snapshot& s) { s.Set_Text(Role::DAT, i, text); };
  };
  auto pipe = [](int comp, std::string line) {
    return [comp, line](Calc_Snapshot& s) { s.controls[{Role::COMP, comp}].lines = {line}; };
  };
  auto unit = [](int list, std::string text) {
    return [list, text](Calc_Snapshot& s) { s.Set_Text(Role::UNIT_LST, list, text); };
  };
  auto empty = [](int comp) { return [comp](Calc_Snapshot& s) { s.controls[{Role::COMP, comp}].lines.clear(); }; };
  auto swap = [](int a, int b) {
    return [a, b](Calc_Snapshot& s) {
      const std::string t = s.Text(Role::DAT, a);
      s.Set_Text(Role::DAT, a, s.Text(Role::DAT, b));
      s.Set_Text(Role::DAT, b, t);
    };
  };
  const std::string half_inch = "P: 1/2 STL STD  L: 50 Feet";
  // What a capacity below the 0.001 its box shows in `unit` is refused with.
  auto too_small = [](const std::string& unit) {
    return "The Maximum Station Capacity Is Below 0.001 " + unit +
           ", The Least Its Field Shows - Choose A Smaller Flow Unit Or More Decimals...";
  };
  struct Row {
    const Station_Form& form;
    int style, config;
    bool sonic;  // the "Limit Pipe Velocity To Sonic" preference
    std::vector<std::function<void(Calc_Snapshot&)>> changes;
    std::string message;  // a refusal's; empty: shown
    std::function<void(const Station_Run&)> also = {};
    int page = -1;  // a refusal's: the page it points at (-1 none expected)
  };
  const Row rows[] = {
      // Upstream control (its set points the other way round) at its capacity fed back into -24.
      {monitor, 2, 1, true, {dat(7, "40"), dat(9, "45")}, ""},
      // No velocity limit ran the outlet to -14.6 psig at tens of thousands of ft/s.
      {monitor, 2, 0, false, {pipe(2, half_inch)}, ""},
      {regrlf, 2, -1, false, {pipe(3, half_inch)}, ""},
      // The capacity and the operational-limits row agree.
      {monitor, 3, 0, true, {}, "",
       [](const Station_Run& run) {
         const Result_Text* compliance = Shown(run, 125);
         ASSERT_TRUE(compliance);
         bool found = false;
         for (const Station_Grid_Cell& c : run.grid_cells)
           if (c.grid == 0 && c.row == 1 && c.col == 3) {
             found = true;
             EXPECT_EQ(c.text, First_Word(compliance->text));
           }
         EXPECT_TRUE(found);
       }},
      // A minimum inlet of 1.385 psig under the 40 psig set point: 0.000 Cfh with the regulator
      // at -3.615 psig.
      {regrlf, 2, -1, true, {dat(1, "1.385")}, "Insufficent Regulator Capacity..."},
      {regrlf, 3, -1, true, {dat(1, "1.385")}, "Insufficent Regulator Capacity..."},
      // A monitor set at 1e30 walked to -5.1e21 F.
      {monitor, 1, 0, true, {dat(7, "1e30")}, "Inlet Pressure Must Be Greater Than The Upstream Regulator Set Pressure..."},
      // The sample's own capacity fed back left its outlet at -5.365 psig and 2689.2 ft/s.
      {dual, 0, -1, true, {}, ""},
      {dual, 1, -1, true, {dat(33, "130")}, ""},
      // Both valves above the supply blamed the downstream flow.
      {dual, 1, -1, true, {dat(9, "130"), dat(33, "130")}, "",
       [](const Station_Run& run) {
         ASSERT_TRUE(Shown(run, 117));
         EXPECT_EQ(Shown(run, 117)->text, "*Not Calculated*");
         EXPECT_EQ(Shown(run, 101)->text, Shown(run, 130)->text);  // the demand alone passes
       }},
      // Supplies of thousands of psig ended in the general calculation error.
      {dual, 1, -1, true, {dat(2, "2872"), dat(12, "3000")}, ""},
      {dual, 1, -1, true, {dat(2, "5000"), dat(12, "6000")}, Temperature_Outside_Methods},
      // Above 2,048 psig the failed regulator's single-precision pressure search narrowed onto
      // a pressure that failed and sampled it to its pass limit: the general calculation error.
      {dual, 1, -1, true, {dat(2, "2653.91")}, ""},
      // A maximum inlet of 20,000 to 40,000 psig (the frame takes up to 40,610 psia) cooled
      // through the failed regulator beyond the gas methods ended in the general calculation
      // error on no page: said as the temperature, on the page of the pipe that failed at it.
      {dual, 1, -1, true, {dat(2, "17500")}, Temperature_Outside_Methods, {}, 2},
      {dual, 1, -1, true, {dat(2, "20000")}, Temperature_Outside_Methods, {}, 6},
      {dual, 1, -1, true, {dat(2, "30000")}, Temperature_Outside_Methods, {}, 6},
      {dual, 1, -1, true, {dat(2, "40000")}, Temperature_Outside_Methods, {}, 6},
      {dual, 1, -1, true, {unit(2, "Ksi"), dat(2, "40"), dat(6, "0.12")}, Temperature_Outside_Methods, {}, 6},
      {two, 5, -1, true, {}, ""},
      // The failed downstream stage reads the least downstream flow and never the most: a most
      // of 0 or left empty refused the least "Unacceptable Minimum Downstream Flow Value...".
      {two, 4, -1, true, {dat(23, "100"), dat(24, "0")}, ""},
      {two, 4, -1, true, {dat(23, "100"), dat(24, "")}, ""},
      // The dearest station the generator found (0.45 s on one core): both regulators failed, a
      // small demand and no supply piping, the repetition of the two stages swinging between two
      // flows a hundred passes long. The swing is seen at once, and the balance between it found.
      {two, 1, -1, true,
       {[](Calc_Snapshot& s) { s.controls[{Role::COMP, two_stage::First_Stage.supply_list}].lines.clear(); },
        dat(23, "48.6267")},
       ""},
      // Regulator 2 short of its set point gave a capacity of 0 as a success.
      {two, 5, -1, true, {dat(6, "12")},
       "*** Insufficient Capacity - The Downstream Regulator Cannot Maintain Its Set Outlet Pressure"},
      // The working monitor's set points (45 and 40 psig) no further apart than the downstream
      // regulator's 5 psi differential leave no room for any drop between them: its capacity had
      // rested on the ten-thousandth of a psi normal operation allows a differential, 136.087 Cfh
      // in psig and 129.375 Cfh in bar. Said as the differential, in any unit.
      {monitor, 2, 2, true, {}, "Error Calculating Maximum Downstream Regulator Capacity - Minimum Differential Could Not Be Achieved...", {}, 4},
      {monitor, 3, 2, true, {unit(9, "Bar"), dat(9, "2.75790")}, "Error Calculating Maximum Downstream Regulator Capacity - Minimum Differential Could Not Be Achieved...", {}, 4},
      // Capacities the generator found cut to their box, the set points a thousandth of a psi
      // further apart than the differential: 0.001 Mm3d and 0.001 MMcfd that did not hold fed
      // back and 0.000 MMcfh, each less than the least its box shows; 4.799 Cfd where 1.01 of it
      // held.
      {monitor, 3, 2, true, {dat(9, "39.999"), unit(11, "Mm3d"), dat(11, "33146.1"), empty(0), pipe(1, half_inch)},
       ""},
      {monitor, 2, 2, true, {dat(9, "39.999"), empty(1), dat(11, "5624.82"), unit(11, "MMcfd")}, ""},
      {monitor, 2, 2, true, {dat(9, "39.999"), dat(4, "3.86868"), empty(1), unit(11, "MMcfh"), unit(4, "Celsius"), dat(11, "77.8802")},
       too_small("MMcfh")},
      {monitor, 2, 2, false, {dat(9, "39.999"), unit(0, "Percent - %"), dat(11, "1.98514e+06"), unit(139, "Meters/sec"), unit(11, "Cfd"),
                              pipe(0, half_inch)}, ""},
      // A capacity of less than a cubic foot an hour, in Cfh to three decimals.
      {monitor, 3, 2, true, {dat(9, "39.999"), pipe(3, half_inch), empty(2), pipe(0, half_inch)}, ""},
      // Failures that named a part without pointing at it: each on its part's page now.
      {two, 3, -1, false, {swap(18, 1), unit(9, "MPa")}, "Error Calculating First Stage Regulator Values...", {}, 1},
      // A supply of thousands of psi cooled through the regulator beyond the gas methods, the
      // pipe behind it failing at that temperature: said as the temperature, on that pipe's page.
      {monitor, 3, 0, true, {dat(2, "9524.61"), dat(11, "376.023")}, Temperature_Outside_Methods, {}, 5},
      {regrlf, 2, -1, true, {empty(3), unit(2, "MPa"), swap(9, 2)}, Temperature_Outside_Methods, {}, 3},
      {dual, 0, -1, true, {unit(2, "MPa"), empty(2), empty(3), empty(5)}, Temperature_Outside_Methods, {}, 3},
      // Relief valve 1 set to 1 psig under the regulator's 40 showed "Continuously Closed" and no
      // flow, as a set of 1000 psig did; open in normal operation, it is refused on its set.
      {dual, 0, -1, true, {dat(9, "1")}, "Relief Valve 1 Set Pressure Must Be Greater Than The Regulator Set Pressure...",
       {}, 4},
      // A supply of 10,945 psig through the failed regulator, a relief branch whose piping
      // solve refused: said as the general error on no input; as the relief valve, on the
      // page of the second, whose branch it was.
      {dual, 1, -1, true,
       {unit(6, "in-Hg"), dat(6, "81.4409"), empty(1), unit(2, "mBar"), dat(2, "754645"), dat(1, "6894.76"),
        dat(12, "10342.1"), dat(13, "4136.85"), dat(14, "85259.2"), empty(2), pipe(4, "P: 2 STL STD  L: 0 Feet")},
       "Error Calculating Relief Valve Values...", {}, 6},
      // The failed regulator stands wide open at no set pressure: a relief valve set at the
      // regulator's set pressure is one the failed style calculates.
      {dual, 1, -1, true, {dat(33, "40")}, ""},
      {regrlf, 3, -1, true, {dat(9, "39.9")}, "Relief Valve Set Pressure Must Be Greater Than The Regulator Set Pressure...",
       {}, 4},
      // So too where the capacity's box shows none above 0 (MMcfh, no decimals): it said the
      // capacity was too small for its box, and the relief valve once the decimals were raised.
      {regrlf, 3, -1, true, {dat(9, "39.9"), unit(7, "MMcfh"), [](Calc_Snapshot& s) { Set_Decimals(s, 117, 0); }},
       "Relief Valve Set Pressure Must Be Greater Than The Regulator Set Pressure...", {}, 4},
      // The regulator & relief-valve station whose velocity-limited capacity fed back failed.
      {regrlf, 3, -1, false, {pipe(0, half_inch), unit(3, "m"), unit(6, "kPa"), empty(2)}, ""},
  };
  std::map<std::string, Sample> samples;
  for (const Row& r : rows) {
    Sample& sample = samples[r.form.window];
    if (sample.snapshot.controls.empty()) {
      ASSERT_TRUE(Open_Sample(r.form.window, sample)) << r.form.window;
    }
    Calc_Snapshot s = sample.snapshot;
    s.controls[r.form.style].code = r.style;
    if (r.config >= 0) s.controls[{Role::DAT_LST, monitor::Configuration_List}].code = r.config;
    for (const auto& change : r.changes) change(s);
    Pref_Options()[1] = r.sonic ? 1 : 0;
    std::ostringstream what;
    what << r.form.window << " style " << r.style << " config " << r.config << " " << r.message;
    SCOPED_TRACE(what.str());
    Yes_Dialogue dialogue;
    const Station_Run run = r.form.run(s, sample.gas, dialogue);
    if (!r.message.empty()) {
      EXPECT_FALSE(run.Done());
      EXPECT_EQ(run.message, r.message);
      EXPECT_TRUE(run.results.empty());
      if (r.page >= 0) {
        Expect_Named(run);
        EXPECT_EQ(run.focus_tab, r.page) << (run.focus ? run.focus->index : -1);
      }
      if (const auto c = r.form.capacity(r.style); c && Too_Small_Refusal(run))
        Expect_Too_Small(r.form, sample, s, *c, run);
      continue;
    }
    EXPECT_TRUE(run.Done()) << run.message;
    if (!run.Done()) continue;
    EXPECT_EQ(Shown_Fault(r.form, s, sample.gas, run), "");
    if (const auto c = r.form.capacity(r.style)) Expect_Round_Trip(r.form, sample, s, r.style, *c, run);
    if (r.also) r.also(run);
  }
}

// ---- both regulators of the two-stage station failed ------------------------------------------
// The first stage passes on what the second regulator takes. Every such station that balances
// shows its balance, the two stages sharing their flow; one that has none is refused on the part
// that stops it. And every refusal of any style names its part, or says a station message of
// its own, over supplies swept across the sample's range and with every section emptied.

// The flow the first stage passes on (its regulator's, less what its relief valves carry) is the
// flow the second regulator takes, within the balance and the rounding of the boxes shown.
void Expect_Stages_Share_Their_Flow(const Calc_Snapshot& s, const Station_Run& run) {
  const Result_Text *f1 = Shown(run, 101), *q1 = Shown(run, 114), *f2 = Shown(run, 201);
  ASSERT_TRUE(f1 && q1 && f2);
  const double valves = Number(s.Text(Role::DAT_LST, two_stage::First_Stage.valves));
  const double passed_on = Number(f1->text) - valves * Number(q1->text);
  const double room = Tol_Flow / s.Factor("QUS", 23) + Resolution(s, 101) + valves * Resolution(s, 114) +
                      Resolution(s, 201);
  EXPECT_NEAR(passed_on, Number(f2->text), room) << f1->text << " less " << valves << " x " << q1->text;
}

TEST_F(Generated_Stations, EveryDoubleFailureThatBalancesShowsItAndNoRefusalNamesNothing) {
  const Station_Form two = Two_Stage_Form(), monitor = Monitor_Form();
  Sample two_sample, monitor_sample;
  ASSERT_TRUE(Open_Sample(two.window, two_sample));
  ASSERT_TRUE(Open_Sample(monitor.window, monitor_sample));
  Pref_Options()[1] = 1;  // a new install limits pipe velocities to sonic
  auto run_of = [](const Station_Form& form, const Sample& sample, const Calc_Snapshot& s) {
    Yes_Dialogue dialogue;
    return form.run(s, sample.gas, dialogue);
  };
  // A shown double failure is a state gas can be in, its stages sharing their flow.
  auto expect_shown = [&](const Calc_Snapshot& s, const Station_Run& run) {
    ASSERT_TRUE(run.Done()) << run.message;
    EXPECT_EQ(Shown_Fault(two, s, two_sample.gas, run), "");
    Expect_Stages_Share_Their_Flow(s, run);
  };
  auto failed_double = [&](int dat, const std::string& value) {
    Calc_Snapshot s = two_sample.snapshot;
    s.controls[two.style].code = 1;
    s.Set_Text(Role::DAT, dat, value);
    return s;
  };

  // The sample's maximum supply from 65 to 143 psig: nine of these swung between the stages'
  // flows and ended in the flow error on no page. Below 77 psig the failed first regulator
  // cannot pass enough to hold its relief valve open beside what the second stage takes: the
  // valve, taken fully open or popping and never throttled, pops below its reseat pressure and
  // the regulator cannot feed its full-open pressure. Said so, on that valve's page.
  for (int psig = 65; psig <= 143; psig += 2) {
    SCOPED_TRACE("maximum supply " + std::to_string(psig) + " psig");
    const Calc_Snapshot s = failed_double(2, std::to_string(psig));
    const Station_Run run = run_of(two, two_sample, s);
    if (psig >= 77) {
      expect_shown(s, run);
      continue;
    }
    EXPECT_EQ(run.message,
              "The First Stage Relief Valve Pops, And The Failed Regulator Cannot Feed Its Set Pressure Plus Minimum "
              "Build-Up Pressure From The Inlet Pressure - The Calculation Cannot Be Completed...");
    EXPECT_EQ(run.focus, (Control_Ref{Role::DAT_LST, two_stage::First_Stage.relief}));
    EXPECT_EQ(run.focus_tab, 1);
    EXPECT_EQ(run.stage_tab, 3);
    EXPECT_TRUE(run.results.empty());
  }
  // Minimum downstream flows that swung the same way.
  for (const char* cfh : {"0", "1", "40", "70", "400", "700", "1100", "1300", "2000"}) {
    SCOPED_TRACE(std::string("minimum downstream flow ") + cfh + " Cfh");
    const Calc_Snapshot s = failed_double(23, cfh);
    expect_shown(s, run_of(two, two_sample, s));
  }

  // The monitor station with its controlling regulator failed and an outlet that cannot carry
  // the flow: said as every style says it, on the outlet's page, not as an unknown error.
  for (int config = 0; config <= 2; ++config) {
    struct Outlet {
      const char* supply;
      const char* pipe;
      const char* cfh;
    };
    for (const Outlet& o : {Outlet{nullptr, "P: 1/2 STL STD  L: 2000 Feet", "70000"},
                            Outlet{"5000", "P: 1/2 STL STD  L: 50 Feet", "2300000"}}) {
      SCOPED_TRACE("monitor config " + std::to_string(config) + " " + o.pipe + " at " + o.cfh);
      Calc_Snapshot s = monitor_sample.snapshot;
      s.controls[monitor.style].code = 1;
      s.controls[{Role::DAT_LST, monitor::Configuration_List}].code = config;
      if (o.supply) s.Set_Text(Role::DAT, monitor::Inlet_Pressure, o.supply);
      s.controls[{Role::COMP, monitor::Outlet_List}].lines = {o.pipe};
      s.Set_Text(Role::DAT, monitor::Required_Flow, o.cfh);
      const Station_Run run = run_of(monitor, monitor_sample, s);
      EXPECT_EQ(run.message, "Insuficent Outlet Piping Capacity...");
      EXPECT_EQ(run.focus_tab, 6);
      EXPECT_EQ(run.focus, (Control_Ref{Role::COMP, monitor::Outlet_List}));
      EXPECT_TRUE(run.results.empty());
    }
  }

  // Two-stage stations drawn at random (a fixed seed), every style in turn: the maximum supply
  // anywhere over that range, every section emptied in half of them, the least demand drawn up
  // to the most in a third.
  std::mt19937 rng(8802u);
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  int shown = 0, balanced = 0;
  for (int i = 0; i < 96; ++i) {
    Calc_Snapshot s = two_sample.snapshot;
    const int style = two.styles[static_cast<std::size_t>(i) % two.styles.size()];
    s.controls[two.style].code = style;
    std::ostringstream what;
    what << "style " << style;
    const std::string supply = Text_Of(real(65, 143));
    s.Set_Text(Role::DAT, two_stage::Max_Inlet_Pressure, supply);
    what << " DAT 2=" << supply;
    if ((i / 6) % 2 == 1) {
      for (auto& [ref, state] : s.controls)
        if (ref.role == Role::COMP) state.lines.clear();
      what << " every section empty";
    }
    if (rng() % 3 == 0) {
      const std::string least = Text_Of(real(0, s.Value(24)));
      s.Set_Text(Role::DAT, two_stage::Min_Flow, least);
      what << " DAT 23=" << least;
    }
    SCOPED_TRACE(what.str());
    const Station_Run run = run_of(two, two_sample, s);
    if (!run.Done()) {
      Expect_Named(run);
      continue;
    }
    ++shown;
    EXPECT_EQ(Shown_Fault(two, s, two_sample.gas, run), "");
    if (style == 1) {
      ++balanced;
      Expect_Stages_Share_Their_Flow(s, run);
    }
  }
  std::printf("two-stage stations drawn: %d shown, %d of them double failures\n", shown, balanced);
}

// A monitor station at its capacity on 40 to 65 miles of supply pipe at 3,000 m, its set points
// a few tenths of a psig, the downstream regulator in control: the supply pipe nears the most
// it carries, and the valve factor the controlling regulator needs moves by a twentieth for a
// thousandth of a Cfh. A pressure typed in kPa or bar had entered the case a rounding of its
// conversion off the psig one, which moved the capacity by its last digit and the factor
// needed there from 29.823 to 31.391: each pressure is taken in psi to the digits a Single
// carries, so that the same station is the same case in every unit, with the minimum
// differentials heeded and ignored.
TEST_F(Generated_Stations, AMonitorAtItsCapacityOnALongSupplyGivesTheSameAnswerInEveryUnit) {
  const Station_Form monitor = Monitor_Form();
  Sample sample;
  ASSERT_TRUE(Open_Sample(monitor.window, sample));
  Pref_Options()[1] = 1;
  struct Restore {
    int was;
    ~Restore() { Pref_Options()[11] = was; }
  } restore{Pref_Options()[11]};
  for (const int ignored : {0, 1})
    for (const int style : {2, 3})
      for (const char* feet : {"200000", "208655", "274433", "303860", "319439", "345404"}) {
        Pref_Options()[11] = ignored;
        Calc_Snapshot s = sample.snapshot;
        s.controls[monitor.style].code = style;
        s.controls[{Role::DAT_LST, monitor::Configuration_List}].code = 0;
        s.Set_Text(Role::DAT, monitor::Upstream_Set_Pressure, "0.2259");
        s.Set_Text(Role::DAT, monitor::Downstream_Set_Pressure, "0.1259");
        s.Set_Text(Role::DAT, monitor::Inlet_Pressure, "0.6062");
        s.controls[{Role::COMP, monitor::Supply_List}].lines = {std::string("P: 2 STL STD  L: ") + feet + " Feet"};
        s.Set_Text(Role::UNIT_LST, monitor::Elevation, "m");
        s.Set_Text(Role::DAT, monitor::Elevation, "3000");
        Calc_Snapshot psig = s;
        ASSERT_TRUE(In_Pressure_Unit(sample, psig, "Psi"));
        Yes_Dialogue said;
        const Station_Run base = monitor.run(psig, sample.gas, said);
        for (const char* unit : {"kPa", "Bar"}) {
          SCOPED_TRACE(std::string("style ") + std::to_string(style) + ", " + feet + " ft of supply" +
                       (ignored ? ", minimum differentials ignored" : "") + ", in " + unit);
          Calc_Snapshot twin = psig;
          ASSERT_TRUE(In_Pressure_Unit(sample, twin, unit));
          Yes_Dialogue dialogue;
          EXPECT_EQ(Twin_Difference(base, monitor.run(twin, sample.gas, dialogue), unit), "");
        }
      }
}


// ---- the same station in another flow unit --------------------------------------------------------

// Every flow list of the station shown in its entry of `factor` Cfh, each value of it converted:
// the same case asked in another flow unit. The entry's text, "" where a list lacks one.
std::string In_Flow_Unit(const Sample& sample, Calc_Snapshot& s, double factor) {
  std::string shown;
  for (const auto& [list, keyword] : sample.unit_class) {
    if (keyword.rfind("QUS", 0) != 0 || s.Unit(list).empty()) continue;
    const auto& entries = sample.units.at(list);
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const std::string& e) {
      return std::fabs(Get_Unit_Factor("QUS", e) - factor) <= 1e-6 * factor;
    });
    if (entry == entries.end()) return "";
    const std::string was = s.Unit(list);
    s.Set_Text(Role::UNIT_LST, list, *entry);
    for (int dat : sample.unit_fields.at(list)) {
      if (!Numeric(s.Text(Role::DAT, dat))) continue;
      const auto v = Converted(keyword, was, *entry, s.Value(dat));
      if (!v) return "";
      char text[40];
      std::snprintf(text, sizeof text, "%.9g", *v);
      s.Set_Text(Role::DAT, dat, text);
    }
    shown = *entry;
  }
  return shown;
}

// What a station at its capacity shows in a flow unit of `factor` Cfh against its Cfh twin: the
// same outcome and message, every box but the capacity's own the same number to the digits both
// print, at the same colour. A flow the boxes show at the capacity is the capacity as its box
// shows it, which may be a step of that box each side and Tol_Flow apart between the units: a
// number that is not its twin's to its digits is then a flow that far from it. The first
// difference, "" none.
std::string Flow_Twin_Difference(const Station_Run& cfh, const Station_Run& twin, int capacity_box, double factor) {
  const auto said = [](const Station_Run& r) { return r.Done() ? std::string("done") : r.message; };
  if (cfh.Done() != twin.Done() || (!cfh.Done() && cfh.message != twin.message))
    return "Cfh " + said(cfh) + ", twin " + said(twin);
  if (!cfh.Done()) return "";
  // One step of the capacity's box, Cfh, in each run.
  auto step = [&](const Station_Run& run, double f) {
    const Result_Text* r = Shown(run, capacity_box);
    const auto p = r ? Printed_Of(r->text) : std::nullopt;
    return p ? 2 * p->half_digit * f : 0.0;
  };
  const double steps = step(cfh, 1) + step(twin, factor);
  for (const Result_Text& a : cfh.results) {
    if (a.control.role == Role::DAT && a.control.index == capacity_box) continue;
    const Result_Text* b = twin.Result(a.control.role, a.control.index);
    const std::string where = "box " + std::to_string(a.control.index) + " (" + a.text + " in Cfh, " +
                              (b ? b->text : std::string("none")) + " in the twin)";
    if (!b) return where;
    const auto pa = Printed_Of(a.text), pb = Printed_Of(b->text);
    if (!pa || !pb) {
      if (a.text != b->text && (pa || pb)) return where;
      continue;
    }
    const double room = Single_Room * std::fabs(pa->value);
    if (std::fabs(pa->value - pb->value) <= pa->half_digit + pb->half_digit + room) {
      if (a.color != b->color) return "colour of " + where;
      continue;
    }
    const double flow = pb->value * factor;
    if (std::fabs(flow - pa->value) > pb->half_digit * factor + pa->half_digit + steps + Tol_Flow + room) return where;
  }
  return "";
}

// Every generated station in a capacity style asked again with its flow unit alone changed,
// from Cfh to Mcfh, MMcfh and m3/hr: the capacity is searched in Cfh to Tol_Flow whatever the
// box shows, so the station at it is one case, and the capacity each unit shows holds typed
// back. With the box in MMcfh the capacity search had
// stopped at the box's thousandth of a million Cfh and the station was worked again there: the
// monitor sample's outlet at capacity showed 30.935 psig (98.518 %) against 31.400 in Cfh.
TEST_F(Generated_Stations, EveryStationAtItsCapacityIsTheSameInEveryFlowUnit) {
  const Station_Form forms[] = {Monitor_Form(), RegRlf_Form(), Dual_Form(), Two_Stage_Form()};
  constexpr int Per_Station = 48;
  const Device_Prefs_Restored restore;
  std::mt19937 rng(Seeds().front() + 116u);
  for (const Station_Form& form : forms) {
    Sample sample;
    ASSERT_TRUE(Open_Sample(form.window, sample)) << form.window;
    std::vector<int> styles;
    for (int style : form.styles)
      if (form.capacity(style)) styles.push_back(style);
    ASSERT_FALSE(styles.empty());
    int compared = 0, shown = 0;
    for (int i = 0; i < Per_Station; ++i) {
      const std::size_t round = static_cast<std::size_t>(i) / styles.size();
      Calc_Snapshot s = sample.snapshot;
      const int style = styles[static_cast<std::size_t>(i) % styles.size()];
      s.controls[form.style].code = style;
      std::string what = form.window + " style " + std::to_string(style);
      if (form.configs.front() >= 0) {
        const int config = form.configs[round % form.configs.size()];
        s.controls[{Role::DAT_LST, monitor::Configuration_List}].code = config;
        what += " config " + std::to_string(config);
      }
      const bool sonic = i / 2 % 4 != 3;
      Pref_Options()[1] = sonic ? 1 : 0;
      Pref_Options()[11] = i % 3 == 2 ? 1 : 0;
      what += sonic ? "" : " sonic off";
      what += Pref_Options()[11] ? " minimum differentials ignored:" : ":";
      if (i >= static_cast<int>(styles.size() * std::max<std::size_t>(form.configs.size(), 1)))
        what += Change(form, sample, s, rng);
      Calc_Snapshot cfh = std::move(s);
      if (In_Flow_Unit(sample, cfh, 1).empty() || !Frame_Takes(sample, cfh)) continue;
      Yes_Dialogue said;
      const Station_Run base = form.run(cfh, sample.gas, said);
      for (const double factor : {1000.0, 1000000.0, 35.31}) {
        Calc_Snapshot twin = cfh;
        const std::string unit = In_Flow_Unit(sample, twin, factor);
        if (unit.empty() || !Frame_Takes(sample, twin)) continue;
        SCOPED_TRACE(what + " in " + unit);
        Yes_Dialogue dialogue;
        const Station_Run run = form.run(twin, sample.gas, dialogue);
        // A capacity the twin's box cannot show above 0 is that box's own.
        if (Too_Small_Refusal(run) || Too_Small_Refusal(base)) continue;
        EXPECT_EQ(Flow_Twin_Difference(base, run, form.capacity(style)->dat, Get_Unit_Factor("QUS", unit)), "");
        // The capacity shown in this unit holds typed back as the flow.
        if (run.Done()) Expect_Round_Trip(form, sample, twin, style, *form.capacity(style), run);
        ++compared;
        if (base.Done()) ++shown;
      }
    }
    std::printf("%s: %d flow-unit twins, %d of them shown\n", form.window.c_str(), compared, shown);
    EXPECT_GT(shown, 0) << form.window;
  }
}


// ---- each style held only to what it reads ---------------------------------------------------------

// The first difference between two runs of one station, "" none: outcome, message, every result
// to its text and colour.
std::string Run_Difference(const Station_Run& a, const Station_Run& b) {
  const auto said = [](const Station_Run& r) { return r.Done() ? std::string("done") : r.message; };
  if (a.Done() != b.Done() || a.message != b.message) return said(a) + " against " + said(b);
  if (a.results.size() != b.results.size()) return "results of another count";
  for (const Result_Text& r : a.results) {
    const Result_Text* t = b.Result(r.control.role, r.control.index);
    if (!t || t->text != r.text || t->color != r.color)
      return "box " + std::to_string(r.control.index) + ": " + r.text + " against " + (t ? t->text : "none");
  }
  return "";
}

// The failed regulator's case takes its regulator wide open, at no set pressure: whatever that
// field holds, the style calculates as it did, on the samples and on stations drawn with a fixed
// seed. The regulator
// and relief-valve station and the dual relief-valve station, failed, had refused a regulator
// set at 500 psig with "Relief Valve Set Pressure Must Be Greater Than The Regulator Set
// Pressure..." on the relief valve's set pressure.
TEST_F(Generated_Stations, AFailedRegulatorCalculatesWithAnySetPressure) {
  struct Row {
    Station_Form form;
    std::vector<int> styles;
    int unread, other;  // the field the styles do not read, the set pressure it was joined with
  };
  const Row rows[] = {{RegRlf_Form(), {1}, single_rlf::Regulator_Set_Pressure, single_rlf::Relief_Set_Pressure},
                      {Dual_Form(), {1}, dual_rlf::Regulator_Set_Pressure, dual_rlf::Relief_Set_Pressure}};
  std::mt19937 rng(Seeds().front() + 117u);
  Pref_Options()[1] = 1;
  for (const Row& r : rows) {
    Sample sample;
    ASSERT_TRUE(Open_Sample(r.form.window, sample)) << r.form.window;
    int shown = 0, compared = 0;
    for (int i = 0; i < 30; ++i) {
      Calc_Snapshot s = sample.snapshot;
      const int style = r.styles[static_cast<std::size_t>(i) % r.styles.size()];
      s.controls[r.form.style].code = style;
      std::string what = r.form.window + " style " + std::to_string(style) + ":";
      if (i >= static_cast<int>(r.styles.size())) what += Change(r.form, sample, s, rng);
      if (!Frame_Takes(sample, s)) continue;
      Yes_Dialogue said;
      const Station_Run base = r.form.run(s, sample.gas, said);
      if (base.Done()) ++shown;
      const std::string other = s.Text(Role::DAT, r.other);
      for (const std::string& value : {std::string("500"), std::string("5000"), std::string("0.01"), other}) {
        SCOPED_TRACE(what + " DAT " + std::to_string(r.unread) + "=" + value);
        Calc_Snapshot twin = s;
        twin.Set_Text(Role::DAT, r.unread, value);
        if (!Frame_Takes(sample, twin)) continue;  // beyond what a pressure of its unit can be
        Yes_Dialogue dialogue;
        EXPECT_EQ(Run_Difference(base, r.form.run(twin, sample.gas, dialogue)), "");
        ++compared;
      }
    }
    EXPECT_GT(shown, 0) << r.form.window;
    EXPECT_GT(compared, 60) << r.form.window;
  }
}

}  // namespace
}  // namespace kx
