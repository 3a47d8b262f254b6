// Buried polyethylene pipe under a road or railroad, after the Plastic Pipe Institute's handbook:
// prism earth pressure, live-load pressures (a point load, a circular contact area, rectangles
// under railroad ties, by Boussinesq's solution and its corner influence values), Luscher's
// constrained wall buckling, wall (crown) strength under shallow cover, ring compression and the
// modified Iowa ring deflection with its soil support factor and allowable value.
//
// Units: H, water table depth, loaded lengths and offsets in feet; D, t, Bd and deflections in
// inches; contact areas in ft^2; pressures, moduli and stresses in psi; loads in lbf; densities
// in lbf/ft^3. The impact factor is an integer holding the factor times 100. A division by zero,
// a negative base under a fractional power or an overflow throws Calc_Fault.
#pragma once

#include <cstdint>

namespace kx {

float Calc_Soil_Pressure(float H, float w);
float Calc_Circular_Load_Pressure(float area, float H, float load, std::int16_t impact_x100);
// x: half the separation of two passing wheels, or -1 for one wheel.
float Calc_Boussinesq_Load(float x, float H, float load, std::int16_t impact_x100);
// a along the offset r from the rectangle's centre, b across; the whole load on the rectangle.
float Calc_Rectangular_Load_Pressure(float a, float b, float r, float H, float load);
// The corner influence value I(x / H, y / H) of a uniformly loaded rectangle.
float Get_Influence_Value(float x, float y, float H);
// Overwrites water_table with the height of groundwater above the pipe.
float Calc_Buckling_Pressure(float N, float H, float& water_table, float E, float E_b, float D, float t);
float Calc_Crown_Strength_Pressure(float N, float H, float D, float t, float w, float S_Y);
float Calc_Compressive_Stress(float D, float t, float P_E, float P_L);
float Calc_Ring_Deflection(float D, float t, float Bd, float P_E, float P_L, float E, float E_b, float E_n,
                           float& allowable);
float Get_Soil_Support_Factor(float E_b, float E_n, float Bd, float D);
// The allowable ring deflection as a fraction of the mean diameter, by the dimension ratio.
float Deflection_Limit(float DR);

}  // namespace kx
