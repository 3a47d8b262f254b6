// The frames the utility calculators have alike; each screen's own names take in its set.
#pragma once

namespace kx {

// Compressor Values and Line Heater: FRM 1 "Operating Data..." holds the method and every
// input, FRM 2 "Calculated Values..." the results.
namespace duty_frames {
inline constexpr int Operating_Frame = 1, Results_Frame = 2;
}  // namespace duty_frames

// Unit Conversion and Energy Conversion: FRM 0 "Known Value..." and FRM 1 "Converted Value...".
namespace conversion_frames {
inline constexpr int Known_Frame = 0, Converted_Frame = 1;
}  // namespace conversion_frames

}  // namespace kx
