// What the station screen shows of a case: the message of each result code by calculation style,
// the regulator's flow-mode texts and the relief valve's operating status, with the decision of
// that status from the failed station's pressures.
#pragma once

#include <string>

namespace kx {

// Calc_Style: 0 normal operation, 1 failed regulator, 2 and 3 maximum station capacity without
// and with the velocity limit.
// The message of a case result; empty for 1 (the results are shown) and -99 (said already).
std::string Station_Result_Message(int calc_style, int result);

// DAT(147): 0 "*Not Calculated*", 1 sub-sonic, 2 sonic, 3 over capacity, 98 monitoring
// wide-open, 99 failed wide-open; empty for any other value.
std::string Flow_Mode_Text(int flow_mode);

// DAT(113): the text of a Relief_Status (0 and any unknown value: "Continuously Closed.").
std::string Relief_Status_Text(int status);

// The relief valve's operating status at the failed station's operating point: each test that
// holds overwrites the one before (insufficient differential -1, popping -3, continuously open
// -4, continuously closed -5, partially open -6); 0 when none holds.
int Relief_Status_Of(float p_relief_in, float p_relief_out, float dp_relief_min, float reset_pressure,
                     float p_failed_max, float set_pressure, float p_supply_in);

// The dual relief station's Relief_Status (DAT(113), DAT(161)), set by its failed case: each
// test that holds overrides the one before: -1 insufficient differential (outlet plus minimum
// differential above the inlet), -3 popping (inlet below the reseat pressure, set minus reset
// differential), -4 continuously open (inlet above set plus build-up), -5 set above the
// maximum inlet pressure, -6 no flow through the valve at all. A valve passing flow that none
// of these fits lies between its reseat pressure and its full opening: Dual_Partially_Open.
inline constexpr int Dual_Partially_Open = -7;
int Dual_Relief_Status_Of(float p_in, float p_out, float min_diff, float set_pressure, float reset_diff,
                          float build_up, float p_inlet_max, double q_valve);
// Its text: -6 "Continuously Closed - No Flow. ...", Dual_Partially_Open the partly open text of
// Relief_Status_Text(-6), the others as Relief_Status_Text.
std::string Dual_Relief_Status_Text(int status);

}  // namespace kx
