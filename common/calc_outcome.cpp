#include "common/calc_outcome.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/number_entry.h"
#include "common/units.h"

namespace kx {

const Control_State& Calc_Snapshot::State(Role role, int index) const {
  static const Control_State none;
  const auto it = controls.find({role, index});
  return it == controls.end() ? none : it->second;
}

double Calc_Snapshot::Value(int dat) const { return Text_To_Value(Text(Role::DAT, dat)); }

float Calc_Snapshot::Single_Value(int dat) const {
  const double v = Value(dat);
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) throw Calc_Fault{};
  return static_cast<float>(v);
}

int Calc_Snapshot::Decimals(int entry) const {
  if (entry < 0 || entry >= static_cast<int>(decimals.size())) return 3;
  return std::clamp<int>(decimals[static_cast<size_t>(entry)], 0, 8);
}

float Calc_Snapshot::Factor(const char* unit_class, int unit_list) const {
  return Get_Unit_Factor(unit_class, Unit(unit_list));
}

void Calc_Outcome::Refuse(std::string text, std::optional<Control_Ref> control) {
  status = Status::Refused;
  message = std::move(text);
  focus = control;
}

void Calc_Outcome::Stop(std::optional<Control_Ref> control) {
  status = Status::Stopped;
  focus = control;
}

void Calc_Outcome::Show(Control_Ref control, std::string text, Result_Color color) {
  for (Result_Text& r : results)
    if (r.control == control) {
      r.text = std::move(text);
      r.color = color;
      return;
    }
  results.push_back({control, std::move(text), color, false});
}

void Calc_Outcome::Show_Value(int dat, double value, int decimals, const std::string& unit, Result_Color color) {
  if (!std::isfinite(value)) throw Calc_Fault{};
  std::string text = Format_Value(value, decimals);
  if (!unit.empty() || dat >= 100) text += " " + unit;
  Show({Role::DAT, dat}, std::move(text), color);
}

void Calc_Outcome::Show_Note(Control_Ref control, std::string text) {
  Show(control, std::move(text));
  for (Result_Text& r : results)
    if (r.control == control) r.show = true;
}

const Result_Text* Calc_Outcome::Result(Role role, int index) const {
  for (const Result_Text& r : results)
    if (r.control == Control_Ref{role, index}) return &r;
  return nullptr;
}

bool Messenger_Dialogue::Ask(const Msg_Request& question) {
  const Msg_Answer a = Msg().Show(question);
  return a == Msg_Answer::Yes || a == Msg_Answer::Ok;
}

void Messenger_Dialogue::Tell(const Msg_Request& notice) { Msg().Show(notice); }

}  // namespace kx
