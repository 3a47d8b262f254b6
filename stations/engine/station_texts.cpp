#include "stations/engine/station_texts.h"

namespace kx {

namespace {
const char* const Unknown = "Unknown Calculation Error...";
const char* const General =
    "A General Calculation Error Has Occured - Double Check Data Values And Dimensional Units...";
}  // namespace

std::string Station_Result_Message(int calc_style, int result) {
  if (result == 1 || result == -99) return {};
  if (calc_style == 1) {
    switch (result) {
      case -1:
        return "Error Calculating Relief Valve Values...";
      case -2:
        return General;
      case -3:
        return "Error Calculating Regulator Values...";
      case -4:
        return "Error Calculating Supply Piping Values...";
      case -5:
        return "Error Calculating Failed Regulator Capacity Value...";
      case -6:
        return "Error Calculating Relief Valve Capacity Value...";
      case -7:
        return "Error Calculating Failed Station Pressure Values...";
      case -60:
        return "This Calculation Does Not Support Regulators With Table Based Sizing - The Calculation Cannot Be "
               "Completed...";
      default:
        return Unknown;
    }
  }
  switch (result) {
    case -1:
      return "Insufficent Supply Piping Capacity...";
    case -2:
      return "Insufficent Regulator Capacity...";
    case -3:
      return "Insufficent Intermediate Piping Capacity...";
    case -5:
      return "Error Calculating Pipe Flow Values...";
    case -4:  // the capacity search's regulator solve, as the normal case's
    case -6:
      return "Error Calculating Regulator Values...";
    case -7:
    case -8:
    case -9:
      return "Error Calculating Maximum Regulator Capacity...";
    case -10:
      return General;
    default:
      return Unknown;
  }
}

std::string Flow_Mode_Text(int flow_mode) {
  switch (flow_mode) {
    case 0:
      return "*Not Calculated*";
    case 1:
      return "Sub-Sonic - Normal Flow";
    case 2:
      return "Sonic - Critical Flow";
    case 3:
      return "Over Capacity!!!";
    case 98:
      return "Monitoring Wide-Open";
    case 99:
      return "Failed Wide-Open";
    default:
      return {};
  }
}

std::string Relief_Status_Text(int status) {
  switch (status) {
    case -6:
      return "Partially Open - *** The Relief Valve Inlet Pressure Is Less Than The Set Pressure Plus The Minimum "
             "Build-Up Pressure, But Greater Than The Reset Pressure. The Valve May Not Fully Open.";
    case -5:
      return "Continuously Closed - The Set Pressure Is Higher Than The Maximum Supply Pressure.The Valve Will "
             "Remain Closed.";
    case -4:
      return "Continuously Open - The Full Open Inlet Pressure To The Relief Valve Is Greater Than The Set "
             "Pressure Minus Its Reset Pressure.The Valve Will Remain Open.";
    case -3:
      return "Popping - The Full Open Inlet Pressure To The Relief Valve Is Less Than The Set Pressure Minus Its "
             "Reset Pressure.The Valve Will Cycle Open And Closed.";
    case -2:
      return "Continuously Open - *** The Relief Valve Inlet Pressure Has Been Increased To Meet The Minimum "
             "Differential Requirements Of The Valve.";
    case -1:
      return "Insufficient Differential - The Valve May Not Fully Open.";
    default:
      return "Continuously Closed.";
  }
}

int Relief_Status_Of(float p_relief_in, float p_relief_out, float dp_relief_min, float reset_pressure,
                     float p_failed_max, float set_pressure, float p_supply_in) {
  int status = 0;
  if (p_relief_out + dp_relief_min > p_relief_in) status = -1;
  if (p_relief_in < reset_pressure) status = -3;
  if (p_relief_in > p_failed_max) status = -4;
  if (set_pressure > p_supply_in) status = -5;
  if (p_relief_in < p_failed_max && p_relief_in > reset_pressure) status = -6;
  return status;
}

int Dual_Relief_Status_Of(float p_in, float p_out, float min_diff, float set_pressure, float reset_diff,
                          float build_up, float p_inlet_max, double q_valve) {
  int status = 0;
  if (p_out + min_diff > p_in) status = -1;
  if (set_pressure - reset_diff > p_in) status = -3;
  if (p_in > set_pressure + build_up) status = -4;
  if (set_pressure > p_inlet_max) status = -5;
  if (q_valve == 0) status = -6;
  // Between reseat and full opening a valve that passes flow is partly open, never "closed".
  if (status == 0 && q_valve > 0) status = Dual_Partially_Open;
  return status;
}

std::string Dual_Relief_Status_Text(int status) {
  if (status == -6)
    return "Continuously Closed - No Flow. The Downstream Flow Is Sufficient To Relieve The Failed Regulator "
           "Capacity.";
  if (status == Dual_Partially_Open) return Relief_Status_Text(-6);
  return Relief_Status_Text(status);
}

}  // namespace kx
