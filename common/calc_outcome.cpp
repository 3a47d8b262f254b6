/*
 * Reads typed fields out of a screen snapshot as numbers and collects the result texts of a run,
 * with checks at both ends. Typed values go through Value and, where a range matters,
 * Single_Range; a value outside it raises Calc_Fault. On the way back Show_Value formats a number
 * and hands it to Show, which scans the finished text with Unusable_Result_Text before storing it.
 * Check_Sonic only records velocities, and Refuse_Broken_Rules judges them once the outcome is
 * Done, so it must run after the calculation and before the results are shown.
 */
#include "common/calc_outcome.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "common/number_entry.h"
#include "common/sonic_limit.h"
#include "common/units.h"

namespace kx {

// The value comes back in full double precision; only its size is tested against Single. NaN and
// infinities fail the first test.
double Single_Range(double value) {
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) throw Calc_Fault{};
  return value;
}

std::string Result_Value_Text(double value, int decimals) {
  return Format_Value_Showing_Small(value, decimals);
}

std::string Positive_Result_Text(double value, int decimals) {
  if (!(Single_Range(value) > 0)) throw Calc_Fault{};
  std::string text = Result_Value_Text(value, decimals);
  // Past the most digits a text is written with (1E-70) it still shows as zero.
  if (text.find_first_of("123456789") == std::string::npos) throw Calc_Fault{};
  return text;
}

namespace {

bool Is_Letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// `name` must be given in lower case. Setting bit 0x20 folds an ASCII capital to its small letter
// ('N' 0x4E becomes 'n' 0x6E), which holds only because the caller passes words made of letters.
bool Is_Word(std::string_view word, std::string_view name) {
  if (word.size() != name.size()) return false;
  for (size_t k = 0; k < word.size(); ++k)
    if ((word[k] | 0x20) != name[k]) return false;
  return true;
}

// A number in plain form (digits, a point, an exponent "e-12"): a search's bound or marker,
// six nines or more before the point and only zeros after it.
bool Nines_Marker(const std::string& plain) {
  if (plain.find('e') != std::string::npos) return false;
  // Without a point, find gives npos and the minimum makes the end of the text stand for the
  // point.
  const size_t point = std::min(plain.find('.'), plain.size());
  const size_t first = plain.find_first_not_of('0');
  // Zero, and numbers below 1 such as 0.999999, have no nonzero digit before the point and are no
  // markers.
  if (first == std::string::npos || first >= point) return false;
  // For "9999999.000" point is 7 and first is 0: seven digits, and the first character that is not
  // a nine is the point itself. 999998 fails here, 999999.5 at the next line.
  if (point - first < 6 || plain.find_first_not_of('9', first) < point) return false;
  return point == plain.size() || plain.find_first_not_of('0', point + 1) == std::string::npos;
}

// A number in plain form (digits, a point, an exponent "e-12"): beyond the digits a result
// field shows (Result_Digits_Bound), and so beyond the Single range too.
bool Beyond_Field(const std::string& plain) {
  // Its decimal order tells it, whatever the size of the number.
  const size_t e_at = plain.find('e');
  const std::string_view mantissa = std::string_view(plain).substr(0, e_at);
  long exponent = 0;
  if (e_at != std::string::npos) {
    const std::string_view digits = std::string_view(plain).substr(e_at + 1);
    const bool minus = !digits.empty() && digits[0] == '-';
    // The sign is skipped as a non-digit, and the cap keeps a very long exponent from overflowing.
    for (const char c : digits)
      if (Is_Digit(c)) exponent = std::min(exponent * 10 + (c - '0'), 100000L);
    if (minus) exponent = -exponent;
  }
  const size_t first = mantissa.find_first_not_of("0.");
  if (first == std::string_view::npos) return false;  // zero
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  // The power of ten of the leading digit: "1234.5" gives 3, "0.05" gives -2, and "123e10" gives 2
  // + 10 = 12, which is refused.
  const long order = (first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point)) + exponent;
  // Result_Digits_Bound is 1E+12: a number of thirteen digits or more before the point.
  static_assert(Result_Digits_Bound == 1e12);
  return order >= 12;
}

}  // namespace

bool Unusable_Result_Text(std::string_view text) {
  const std::string& decimal = Decimal_Symbol();
  const std::string& grouping = Grouping_Symbol();
  // An empty symbol must match nothing, since starts_with is true for an empty text at any
  // position.
  auto starts = [&](size_t at, const std::string& symbol) {
    return !symbol.empty() && text.substr(at).starts_with(symbol);
  };
  for (size_t at = 0; at < text.size();) {
    // Letters are taken as a whole word, so "inflow" is not mistaken for "inf" and a unit after a
    // number is passed over.
    if (Is_Letter(text[at])) {
      const size_t begin = at;
      while (at < text.size() && Is_Letter(text[at])) ++at;
      const std::string_view word = text.substr(begin, at - begin);
      if (Is_Word(word, "nan") || Is_Word(word, "inf") || Is_Word(word, "infinity")) return true;
      continue;
    }
    const bool leading_point = starts(at, decimal) && at + decimal.size() < text.size() &&
                               Is_Digit(text[at + decimal.size()]);
    // A minus sign is skipped here like other marks, so a number is judged by its magnitude alone.
    if (!Is_Digit(text[at]) && !leading_point) {
      ++at;
      continue;
    }
    // A number: digits with grouping symbols between them, a decimal part, an exponent. Its
    // size is that of its plain form.
    std::string plain;
    // A grouping symbol counts only between digits and before the decimal point: "1,234.5" is
    // collected as "1234.5", while a comma followed by a blank ends the number.
    while (at < text.size()) {
      if (Is_Digit(text[at])) {
        plain += text[at++];
      } else if (starts(at, grouping) && !plain.empty() && at + grouping.size() < text.size() &&
                 Is_Digit(text[at + grouping.size()]) && plain.find('.') == std::string::npos) {
        at += grouping.size();
      } else if (starts(at, decimal) && plain.find('.') == std::string::npos) {
        plain += '.';
        at += decimal.size();
      } else {
        break;
      }
    }
    // An E belongs to the number only when a digit follows it, after an optional sign. Otherwise
    // `at` stays on the letter and the outer loop reads it as a word.
    if (at + 1 < text.size() && (text[at] == 'E' || text[at] == 'e')) {
      size_t e = at + 1;
      if (text[e] == '+' || text[e] == '-') ++e;
      if (e < text.size() && Is_Digit(text[e])) {
        plain += 'e';
        plain.append(text.substr(at + 1, e - at - 1));
        while (e < text.size() && Is_Digit(text[e])) plain += text[e++];
        at = e;
      }
    }
    if (Beyond_Field(plain) || Nines_Marker(plain)) return true;
  }
  return false;
}

// An absent control yields one shared empty state, so the lookup never adds an entry to the map.
const Control_State& Calc_Snapshot::State(Role role, int index) const {
  static const Control_State none;
  const auto it = controls.find({role, index});
  return it == controls.end() ? none : it->second;
}

double Calc_Snapshot::Value(int dat) const { return Text_To_Value(Text(Role::DAT, dat)); }

// The range is tested before the cast, because converting a double beyond the float range is
// undefined.
float Calc_Snapshot::Single_Value(int dat) const { return static_cast<float>(Single_Range(Value(dat))); }

// Six decimals in scientific form are seven significant digits: 14.5037738 is written as
// 1.450377e+01 and read back as 14.50377. The range is tested again at the end, since the unit
// factor can carry an accepted value out of it.
float Calc_Snapshot::Psi_Value(int dat, int unit_list) const {
  const double psi = Single_Range(Value(dat)) * static_cast<double>(Factor("PUS", unit_list));
  if (psi == 0 || !std::isfinite(psi)) return static_cast<float>(psi);
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, psi, std::chars_format::scientific, 6).ptr;
  double rounded = psi;
  std::from_chars(text, end, rounded);
  return static_cast<float>(Single_Range(rounded));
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

// The text is checked before anything is stored, so a fault leaves the earlier results as they
// were. A control has one entry: a second call replaces its text and colour and keeps its `show`
// flag.
void Calc_Outcome::Show(Control_Ref control, std::string text, Result_Color color) {
  if (Unusable_Result_Text(text)) throw Calc_Fault{};
  for (Result_Text& r : results)
    if (r.control == control) {
      r.text = std::move(text);
      r.color = color;
      return;
    }
  results.push_back({control, std::move(text), color, false});
}

void Calc_Outcome::Show_Value(int dat, double value, int decimals, const std::string& unit, Result_Color color) {
  std::string text = Result_Value_Text(Single_Range(value), decimals);
  // From DAT 100 up the blank is added even when the unit is empty, so "12.5" becomes "12.5 ".
  if (!unit.empty() || dat >= 100) text += " " + unit;
  Show({Role::DAT, dat}, std::move(text), color);
}

void Calc_Outcome::Show_Note(Control_Ref control, std::string text) {
  Show(control, std::move(text));
  // The entry is looked up again because Show may have either replaced an old one or appended a
  // new one.
  for (Result_Text& r : results)
    if (r.control == control) r.show = true;
}

void Calc_Outcome::Check_Sonic(double velocity, double sonic, bool choked, std::optional<Control_Ref> focus,
                               std::string message) {
  sonic_checks.push_back({velocity, sonic, choked, std::move(message), focus});
}

// The first failing check decides the message and focus, and the results are dropped. A second
// call then returns false, as the status is no longer Done.
bool Calc_Outcome::Refuse_Broken_Rules() {
  if (!Done()) return false;
  for (const Sonic_Check& c : sonic_checks) {
    // A velocity or sonic velocity that is not finite, or a sonic velocity not above 0, breaks the
    // rule even when the flow is marked choked. The sign of the velocity only tells direction,
    // hence fabs.
    const bool known = std::isfinite(c.velocity) && std::isfinite(c.sonic) && c.sonic > 0;
    if (known && (c.choked || !Faster_Than_Sound(std::fabs(c.velocity), c.sonic))) continue;
    const std::string text = c.message.empty() ? std::string(Gas_Faster_Than_Sound) : c.message;
    results.clear();
    Refuse(text, c.focus);
    return true;
  }
  return false;
}

// The pointer leads into `results`, so it must not be kept across a later Show, which may move the
// entries.
const Result_Text* Calc_Outcome::Result(Role role, int index) const {
  for (const Result_Text& r : results)
    if (r.control == Control_Ref{role, index}) return &r;
  return nullptr;
}

// Any answer other than Yes or OK counts as declined.
bool Messenger_Dialogue::Ask(const Msg_Request& question) {
  const Msg_Answer a = Msg().Show(question);
  return a == Msg_Answer::Yes || a == Msg_Answer::Ok;
}

void Messenger_Dialogue::Tell(const Msg_Request& notice) { Msg().Show(notice); }

}  // namespace kx
