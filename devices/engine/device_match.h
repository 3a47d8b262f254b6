// What the device calculators share: the texts of a capacity equation's flow mode and the
// matching-devices list (a device of the table listed by its flow and pressure ratings, best
// first).
#pragma once

#include <string>
#include <vector>

namespace kx {

class Calc_Snapshot;
struct Gas_Record;

// The controls every device screen with a matching list has: DAT_LST 0 the device's code, CMD 6
// the command that lists the matching devices; FRM 0 "Valve Data..." holds the device, FRM 1
// "Operating Data..." the duty.
namespace dev_match {
inline constexpr int Device_Code = 0, List_Matches = 6;
inline constexpr int Valve_Frame = 0, Operating_Frame = 1;
}  // namespace dev_match

// The texts of flow modes 1 to 4; nullptr for any other mode (each screen shows its own text
// for "nothing set" and "not calculated").
const char* Device_Flow_Mode_Text(int mode);

struct Device_Match {
  int row = 0;
  float rating = 0, flow_ratio = 0, pressure_ratio = 0;
};
struct Match_Result {
  std::string refusal;  // a sizing limit that is not positive
  std::vector<Device_Match> matches;
};

// A rating or ratio as the matching lists show it: times 100 in single precision, as a whole
// number, then "%".
std::string Rating_Percent(float ratio);

// Largest rating first; equal ratings keep the order this exchange gives them (not the
// table's order), as the lists always have.
void Order_By_Rating(std::vector<Device_Match>& matches);

// The sizing-limit refusal of a lower and upper check limit (percent); empty when both are
// positive.
std::string Sizing_Limit_Refusal(float lower, float upper);

}  // namespace kx
