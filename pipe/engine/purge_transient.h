// The purge of a line of pipe segments in series: gas is admitted at the inlet from a supply
// whose pressure follows the profile table, the line's former content leaves at the far end
// through a fixed vent pipe to the atmosphere, and the front between the two gases is followed
// along the line until it reaches the end.
//
// The engine takes the argument block of the pipe transient engine (Tran_Args) and reads it
// differently where the purge asks for it: the profile values are supply pressures (the value
// divided by 1000 is psig), the gas is the engine's own (SG 0.6, viscosity 0.000007 lbm/ft-s,
// Z 1), and every field of the result records is written, the arrived flag and the position
// included. The run's text is written to purge_tran.tmp in the Ini folder: one text with LF
// breaks, ended by CR LF, so that a line reader takes it whole.
#pragma once

#include <optional>
#include <string>

#include "pipe/engine/transient.h"

namespace kx {

// Result codes besides Tran_Ok (0) and Tran_Cancelled (-7): Tran_Inlet_Failed (-1) when a pass
// of the vent search at the last node found no trial that converged, matched or bracketed
// the vent flow; Tran_Node_Failed (-3) when an interior node did not converge.

// The fixed vent pipe at the end of the line.
inline constexpr float Purge_Vent_Dia = 7.981f;   // in
inline constexpr float Purge_Vent_Length = 60;    // ft
inline constexpr float Purge_Roughness = 0.0096f;  // in, every pipe
inline constexpr float Purge_Gas_SG = 0.6f;
inline constexpr float Purge_Gas_Viscosity = 0.000007f;  // lbm/ft-s
inline constexpr float Purge_Press_Tol = 0.0001f;        // psi

// The Fanning friction factor, 1 / F^2 of the transmission factor F: F = 14 when the Reynolds
// number is not above 0.001, sqrt(Re) / 4 (16 / Re) up to 2000, and above it the Colebrook
// equation F = -4 log10(k / 3.7D + 1.255 F / Re), started from the previous factor f0 and
// repeated until F changes by less than 0.0001 or 20 values were computed. A previous factor
// of 0 or less starts from the fully rough value instead of dividing by zero. Q in cfh, D and
// k in inches, viscosity lbm/ft-s.
double Calc_Tran_Friction(double sg, double q, double pb, double visc, double d, double tb, double k, double f0);

// The flow (cfh) the vent pipe carries from a line pressure P (psia) to the atmosphere Patm:
// the general flow equation over 60 ft of 7.981 in pipe with the Colebrook factor, iterated
// from q_start at most 10 times until two flows differ by less than flow_tol, and cut to the
// flow that moves the gas at the wave speed at atmospheric pressure. A line pressure not
// above the atmosphere vents nothing. `fv` is the vent's stored friction factor, updated.
double Calc_Purge_Vent_Flow(double p, double patm, float base_pressure, float base_temp, float gas_temp,
                            double wave_speed, double q_start, double flow_tol, double& fv);

// The inputs the purge engine cannot run with (the line and profile checks of the pipe
// transient engine, without its maximum time step).
std::optional<Tran_Refusal> Check_Purge_Inputs(const Tran_Args& args);

// Folder + "purge_tran.tmp" of the Ini folder: each run's text for the user to read (the
// screen shows the run's own, Tran_Args::Purge_Text).
std::string Purge_Result_Path();

// Runs the purge. Refused inputs and arithmetic without an answer throw Engineering_Fault;
// the result file and the header of Tran_Results are completed first ("***Solution
// Incomplete - "), so that what was computed stays readable.
int Calc_Purge_Transient(Tran_Args& args);

}  // namespace kx
