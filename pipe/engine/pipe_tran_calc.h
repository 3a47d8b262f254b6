// What the Pipe Transient Flow screen hands the transient engine: its grids and fields read as
// the calculation reads them (every number by the number entry, an empty text 0), converted
// to the engine's units, and the refusals that stop a run before it starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gas/engine/gas_record.h"
#include "pipe/engine/transient.h"

namespace kx {

struct Tran_Screen_Input {
  // Grid rows, columns 1 on: Size/Type, Length, In Elevation, Out Elevation, Efficiency, Segments;
  // Time, Flow Rate.
  std::vector<std::vector<std::string>> segments;
  std::vector<std::vector<std::string>> profile;
  std::string length_unit = "Feet", elevation_unit = "Feet", time_unit = "Seconds", flow_unit = "Mcfh";
  std::string pressure, pressure_unit;  // DAT 0, UNIT_LST 0
  std::string temperature, temperature_unit;  // DAT 1, UNIT_LST 1
  std::string duration;       // DAT 3, in the time unit
  std::string increment;      // DAT_LST 4
  std::string max_time_step;  // DAT_LST 0, seconds
  bool end_at_steady = false;
  // The Purge Test reads the profile's second column as the supply pressure in psig whatever
  // unit its caption names; the purge engine takes it as thousandths of a psi.
  bool supply_psig = false;
  Gas_Record gas;
};

// The Purge Test's refusal of a gas record without an atmospheric-pressure method.
inline constexpr const char* Purge_No_Atmosphere_Message =
    "A Purged Line Vents To The Atmosphere: The Atmospheric Pressure Method None Is Not Allowed For This "
    "Calculation Routine. Select Another Atmospheric Calculation Method And Try Again...";

struct Tran_Prepared {
  Tran_Args args;
  // A refusal: the message and the cell (Grid 0/1), field or list (Grid -1, Control "DAT" or
  // "DAT_LST") to focus; an entered atmospheric pressure names no control.
  std::optional<Tran_Refusal> refusal;
};

// What a run leaves for the report beyond its results: the atmospheric pressure at the inlet
// node (psia, set once a run's inputs were taken) and whether it accepted a violation.
struct Tran_Run_Record {
  float Atm_Pressure = 0;
  std::int16_t Violation_Ignored = 0;
};

// The arguments of a run, or the first refusal.
Tran_Prepared Prepare_Transient(const Tran_Screen_Input& in);

// The message of a result code other than 0.
std::string Tran_Code_Message(int code);
// A run that filled its results table; the screen puts the focus on the display increment.
std::string Tran_Results_Full_Message();
// A run that ended well but stored no step after its start, nothing to plot or list: refused on
// the display increment that passed over every step it took (`steps`), or on the duration when
// every step is stored; the duration as the calculation read it (`duration`, in the unit of
// the profile's times).
std::optional<Tran_Refusal> Tran_Nothing_Stored(const Tran_Args& run, double duration);
// The Purge Test's: a code without a message of its own is named by its number.
std::string Purge_Test_Code_Message(int code);
// A purge whose line pressures could not be followed (an interior node that did not converge)
// is driven by its supply: refused on the supply pressure of the profile's highest row, which
// it names. Nothing when the profile has no rows.
std::optional<Tran_Refusal> Purge_Node_Refusal(const Tran_Args& run);

// A cell's count rounded half to even; `low` when it is not above 0, `high` above that.
int Tran_Round_Count(double value, int low, int high);

}  // namespace kx
