// The preference switches an engine reads, by name. The frame takes them from the user's
// preferences into the snapshot of every run and hands them to a file's gas block as it opens;
// an engine reads them there and nowhere else, so that what it does is a function of what it is
// given.
#pragma once

#include <vector>

namespace kx {

struct Run_Switches {
  bool sonic_limit = false;                // "Limit Pipe Velocity To Sonic"
  bool ignore_min_differential = false;    // "Ignore Minimum Differential Pressure In Device Calculations"
  bool allow_empty_lists = false;          // "Allow Empty Component Lists"
  bool ignore_device_temperature = false;  // "Ignore Temperature Change In Device Calculations"
  bool apply_base_conditions = false;      // "Apply Base Conditions To All Calculations"
  bool update_gas_properties = false;      // "Update Gas Property Values When Properties File Assigned"
  bool operator==(const Run_Switches&) const = default;
};

// The switches of a run from the preference switches as the initialization file numbers them
// (an index the array lacks is off).
Run_Switches Run_Switches_Of(const std::vector<int>& options);

}  // namespace kx
