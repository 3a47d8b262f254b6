// The controls of the average temperature screen, whose mean is worked out by the screen
// itself: DAT 0 temperature 1 (UNIT_LST 0, the unit of both), DAT 1 temperature 2; results DAT
// 100 the average absolute temperature, 101 the average in the unit's common scale.
#pragma once

namespace kx {

namespace tave {
inline constexpr int Temperature1 = 0, Temperature2 = 1, Average_Absolute = 100, Average_Common = 101;
// FRM "Data Values..." and "Calculated Values..."; the captions (LBL) of the two temperatures and
// of the average in the common scale.
inline constexpr int Data_Frame = 2, Results_Frame = 4;
inline constexpr int Temperature1_Label = 4, Temperature2_Label = 5, Average_Common_Label = 1;
}  // namespace tave

}  // namespace kx
