// Temperature changes of the gas: the outlet temperature of a pipe that exchanges heat with
// its surroundings (three heat-transfer methods) with an optional Joule-Thomson change, the
// Joule-Thomson change across a device, and the temperature rise in a compressor.
// Arithmetic faults (k = 1, SG = 0, a zero base temperature ...) throw Engineering_Fault
// for the calling calculation to report.
#pragma once

namespace kx {

// The heat-transfer methods of the Pipe Flow screen's "Calculation Method:" list.
enum Heat_Method_Code : int {
  Heat_None = 0,
  Heat_Convection = 1,          // "Convection Only": wall temperature given
  Heat_Insulated = 3,           // "Convection & Conduction": through wall, insulation, soil
  Heat_Overall = 4,             // "Overall Heat Transfer Coefficient"
};

// The argument block the pipe-flow solver passes to Calc_Pipe_Temp_Change.
struct Pipe_Temp_Args {
  int direction = 0;           // always 0: the outlet temperature from the inlet temperature
  int heat_method = 0;         // Heat_Method_Code
  int joule_thomson = 0;       // non-zero: include the Joule-Thomson change
  bool jt_ignored = false;     // the run ignores temperature changes in device calculations
  float q = 0;                 // flow, scfh
  float d = 0;                 // inside diameter, inches
  float l = 0;                 // length, feet
  float p1 = 0;                // inlet pressure, psia
  float p2 = 0;                // outlet pressure, psia
  float t1 = 0;                // inlet gas temperature, Rankine (written back unchanged)
  float t2 = 0;                // outlet gas temperature, Rankine (written)
  float pb = 0;                // base pressure, psia
  float tb = 0;                // base temperature, Rankine
  float patm1 = 0;             // inlet atmospheric pressure, psia
  float patm2 = 0;             // outlet atmospheric pressure, psia
  float z = 1;                 // compressibility at flowing conditions
  float sg = 0;                // specific gravity
  float k = 0;                 // specific heat ratio
  float ts = 0;                // surroundings, Fahrenheit: wall (method 1) or ambient (3, 4)
  float method_value = 0;      // method 3: insulation thickness, inches; method 4: U, Btu/hr-ft2-F
  float influence = 0;         // method 3: influence distance, pipe diameters
  float k_pipe = 0;            // method 3: conductivities, Btu/hr-ft-F
  float k_insulation = 0;
  float k_environment = 0;
  float wall = 0;              // method 3: pipe wall thickness, inches
  float unused = 0;
};

// Iterates the outlet temperature to within Tol_Temperature (at most 100 passes; the last
// estimate is written when they run out).
void Calc_Pipe_Temp_Change(Pipe_Temp_Args& args);

// The change of the gas temperature over a pipe, degrees (T1 and Ts in Fahrenheit).
float Calc_Temp_Change_Convection(int direction, float cp, float rho, float rho_base, float t1, float ts, float q,
                                  float d, float l, float v);
float Calc_Temp_Change_Insulated(int direction, float cp, float rho, float rho_base, float t1, float ts, float q,
                                 float d, float l, float v, float wall, float insulation, float influence,
                                 float k_pipe, float k_insulation, float k_environment);
float Calc_Temp_Change_Overall(int direction, float cp, float rho_base, float t1, float ts, float u, float q,
                               float d, float l);

// The Joule-Thomson change across a pressure drop, degrees F: one degree per atmosphere of
// pressure change (negative for a drop); 0 while the run ignores temperature changes in
// device calculations (`ignored`, its switch), or when a pressure is not above 0.
float Calc_Device_Temp_Change(float p1, float p2, float patm1, float patm2, bool ignored);

// A drop so large (some 460 atmospheres) that the one degree per atmosphere takes the gas to
// or below absolute zero: a device calculation shows no such outlet state.
inline constexpr const char* Cooled_Below_Absolute_Zero =
    "The Pressure Drop Is Too Large - The Outlet Gas Temperature Falls Below Absolute Zero...";

// The temperature rise of gas compressed by a pressure ratio; 0 when k or the efficiency is 0.
float Calc_Compression_Temp_Rise(float t1, float ratio, float k, float efficiency, float multiplier);

}  // namespace kx
