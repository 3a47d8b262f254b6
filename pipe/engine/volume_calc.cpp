/*
 * Works out the physical volume of pipe segments or of a container and the standard volume of gas
 * it holds. Both runs take the same path: convert the inputs, refuse the first unusable one, find
 * the compressibilities at the filled and the base conditions, then scale the volume by the ratios
 * of pressure, temperature and compressibility. The pipe run first reduces its segment list to one
 * diameter and length, while the container run takes its volume from a formula for the shape. The
 * status becomes Done only at the end, so an early return carries the refusal instead.
 */
#include "pipe/engine/volume_calc.h"

#include <cmath>
#include <string>
#include <utility>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/pipe_flow_calc.h"
#include "tables/engine/component_list.h"

namespace kx {

namespace {

constexpr double Pi_As_Written = 3.141592654;
constexpr Control_Ref Segment_List{Role::COMP, pipe_volume::Segments};
constexpr Control_Ref Size_Field{Role::DAT_LST, container::Size};

const char* const Unity_Message =
    "An Error Occured Calculating The Compressibility Value - The Value Will Be Set To Unity (1.0)...";

}  // namespace

Volume_Run Run_Pipe_Volume(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  using namespace pipe_volume;
  Volume_Run out;
  std::int16_t violation = 0;
  const std::vector<std::string>& lines = in.State(Role::COMP, Segments).lines;
  // The whole list is reduced to one equivalent pipe, in inches and feet, and the volumes below
  // are worked out on that pipe alone.
  const Component_Sums sums = Sum_Component_List(lines, 97);
  const float d = sums.diameter, l = sums.main_length;
  const float fv = in.Factor("VOLUS", Empty_Volume);
  const float t = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  const float pa = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  out.Atm_Pressure = pa;
  // The line's pressure against the site's atmosphere, which the emptied line is left at.
  const float p = Gauge_Pressure(in, Pressure, Pressure, pa), pf = Absolute_Pressure(in, Pressure, Pressure, pa);
  // The comma runs Refuse for its effect on out and then returns out, so the checks stop at the
  // first bad value.
  if (!(d > 0)) return out.Refuse("Unacceptable Diameter Value...", Segment_List), out;
  if (!(l > 0)) return out.Refuse("Unacceptable Length Value...", Segment_List), out;
  // Zero passes: a line at atmospheric pressure is valid, and its filled content is then worked
  // out at the same pressure as the empty one.
  if (!(p >= 0)) return out.Refuse("Unacceptable Pressure Value...", Dat(Pressure)), out;
  if (!(t > 0)) return out.Refuse("Unacceptable Temperature Value...", Dat(Temperature)), out;
  if (!Atmosphere_Acceptable(pa, gas.Patm_Method))
    return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation)), out;
  for (const std::string& line : lines)
    if (Get_Component_Dia(line) == 0) return out.Refuse("Unacceptable Pipe Component...", Segment_List), out;

  const float pb = gas.Base_Pressure, tb = gas.Base_Temperature;
  float sg = gas.Specific_Gravity, density = 0;
  // The line's own pressure and temperature here, the base pair in the second call. A negative
  // result is a failure and is replaced by 1, the value of an ideal gas, after the user is told.
  float zf = Calc_ZF(gas.ZF_Method, pf, pa, pb, tb, sg, t, gas.Gas_Prop_File_Name, density, violation, 0, dialogue);
  if (zf < 0) {
    dialogue.Tell({Unity_Message, Title_Error, Msg_Icon::Error});
    zf = 1.0f;
  }
  float zb = Calc_ZF(gas.ZF_Method, pb, pa, pb, tb, sg, tb, gas.Gas_Prop_File_Name, density, violation, 0, dialogue);
  if (zb < 0) {
    dialogue.Tell({Unity_Message, Title_Error, Msg_Icon::Error});
    zb = 1.0f;
  }
  // A method without a value here (an entered compressibility) leaves the content undefined.
  if (zf == 0 || zb == 0) throw Calc_Fault{};
  out.Base_Compressibility = zb;
  out.Flowing_Compressibility = zf;
  out.Violation_Ignored = violation;

  // An emptied line still holds gas at the site's atmospheric pressure and the line's temperature.
  // The base compressibility is used for that gas as well, so zf affects the filled content only.
  const double empty = Calc_Pipe_Gas_Content(d, l, pa, t, zb, pb, tb, zb);
  const double filled = Calc_Pipe_Gas_Content(d, l, pf, t, zf, pb, tb, zb);
  // 576 is 4 * 144: the 4 of pi D^2 / 4 and the square inches in a square foot. A diameter of 12
  // inches and a length of 100 feet give 144 * pi / 576 * 100 = 78.54 cubic feet.
  const double physical = double(d) * d * Pi_As_Written / 576 * l;
  out.Show_Value(Empty_Volume, empty / fv, in.Decimals(Empty_Volume));
  out.Show_Value(Filled_Volume, filled / fv, in.Decimals(Filled_Volume));
  out.Show_Value(Physical_Volume, physical / fv, in.Decimals(Physical_Volume));
  const std::string& length_unit = in.Unit(Length_Units);
  const std::string& diameter_unit = in.Unit(Diameter_Units);
  // The length follows the decimals set for this field, while the diameter has a fixed three.
  out.Show(Dat(Pipe_Equivalent), Result_Value_Text(l / in.Factor("LUS", Length_Units), in.Decimals(Pipe_Equivalent)) +
                                     " " + length_unit + " of " +
                                     Result_Value_Text(d / in.Factor("DUS", Diameter_Units), 3) + " " + diameter_unit +
                                     " Diameter Pipe");
  out.status = Calc_Outcome::Status::Done;
  return out;
}

// Every code but the sphere's counts as having a length, even one outside the enum; the switch in
// Run_Container_Volume refuses such a code later.
bool Shape_Has_Length(int shape) { return shape != Shape_Sphere; }
bool Shape_Has_Depth(int shape) { return shape == Shape_Box; }

Volume_Run Run_Container_Volume(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  using namespace container;
  Volume_Run out;
  std::int16_t violation = 0;
  const int shape = in.Code(Role::LST, Shape);
  // A negative code matches no shape; codes above the box's get through here and meet the switch's
  // default.
  if (shape < 0) return out.Refuse("Unacceptable Calculation Method - Select A Method...", {{Role::LST, Shape}}), out;
  // A box's width is a length and its list holds length units: it takes the factor of that
  // class (the diameter factor would count Miles as inches).
  const std::string& size = in.Text(Role::DAT_LST, Size);
  // The result is in feet for every shape. For the round ones the text is tried as a pipe size
  // first, then taken as a plain number: 24 with a factor of 1 is 24 inches, so 2 feet.
  const float d = shape == Shape_Box
                      ? static_cast<float>(Text_To_Value(size) * in.Factor("LUS", Size))
                      : static_cast<float>(
                            Pipe_Field_Diameter(size, in.Factor("DUS", Size)).value_or(Text_To_Value(size) * in.Factor("DUS", Size)) /
                            12);  // feet
  const float fl = in.Factor("LUS", Length);
  // The depth shares the length's unit and so its factor.
  const float l = in.Single_Value(Length) * fl, h = in.Single_Value(Depth) * fl;
  const float t = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  const float pa = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  out.Atm_Pressure = pa;
  const float pf = Absolute_Pressure(in, Pressure, Pressure, pa);
  if (!(d > 0)) return out.Refuse("Unacceptable Diameter/Width Value...", Size_Field), out;
  // A dimension is checked only where the shape uses it, so a value left in an unused field does
  // not stop the run.
  if (Shape_Has_Length(shape) && !(l > 0)) return out.Refuse("Unacceptable Length/Height Value...", Dat(Length)), out;
  if (Shape_Has_Depth(shape) && !(h > 0)) return out.Refuse("Unacceptable Depth Value...", Dat(Depth)), out;
  // Compared as absolute pressures; equal to the atmosphere is accepted.
  if (!(pf >= pa)) return out.Refuse("Unacceptable Filled Pressure Value...", Dat(Pressure)), out;
  if (!(t > 0)) return out.Refuse("Unacceptable Filled Temperature Value...", Dat(Temperature)), out;
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return out.Refuse(fault), out;
  if (!Atmosphere_Acceptable(pa, gas.Patm_Method)) return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation)), out;

  const float pb = gas.Base_Pressure, tb = gas.Base_Temperature;
  float zb = 1, zf = 1;
  if (gas.ZF_Method == ZF_Entered) {
    zf = in.Single_Value(Z_Filled);
    zb = in.Single_Value(Z_Base);
    if (!(zb > 0)) return out.Refuse("Unacceptable Base Compressibility Value...", Dat(Z_Base)), out;
    if (!(zf > 0)) return out.Refuse("Unacceptable Flowing Compressibility Value...", Dat(Z_Filled)), out;
  } else {
    float sg = gas.Specific_Gravity, density = 0;
    zf = Calc_ZF(gas.ZF_Method, pf, pa, pb, tb, sg, t, gas.Gas_Prop_File_Name, density, violation, 0, dialogue);
    if (zf == 0)
      return out.Refuse(
                 "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - "
                 "Select Another And Retry..."),
             out;
    if (zf < 0) {
      dialogue.Tell({Unity_Message, Title_Error, Msg_Icon::Error});
      zf = 1.0f;
    }
    zb = Calc_ZF(gas.ZF_Method, pb, pa, pb, tb, sg, tb, gas.Gas_Prop_File_Name, density, violation, 0, dialogue);
    if (zb < 0) zb = 1.0f;
    // The base compressibility multiplies the content, so a zero would show an empty container
    // instead of an error.
    if (zb == 0) throw Calc_Fault{};
  }
  out.Base_Compressibility = zb;
  out.Flowing_Compressibility = zf;
  out.Violation_Ignored = violation;

  // The squares and cubes below are worked out in double, to keep the rounding of float out of
  // them.
  const double dd = d;
  double v = 0;
  switch (shape) {
    case Shape_Pipe:
    case Shape_Flat_Ends: v = Pi_As_Written * dd * dd / 4 * l; break;
    // The two half-sphere ends make one whole sphere, and the length is that of the cylinder
    // without them. With D = 2 and L = 10: 31.416 + 4.189 = 35.605 cubic feet.
    case Shape_Spherical_Ends: v = Pi_As_Written * dd * dd / 4 * l + Pi_As_Written * dd * dd * dd / 6; break;
    case Shape_Sphere: v = Pi_As_Written * dd * dd * dd / 6; break;
    case Shape_Box: v = dd * l * h; break;
    default: return out.Refuse("Unacceptable Calculation Method - Select A Method...", {{Role::LST, Shape}}), out;
  }
  // Left to right; a zero base pressure gives no finite content and so the calculation-error message.
  const double content = double(pf) * v / pb * tb / t * zb / zf;
  // Both volumes are in cubic feet up to here. For the content, 100 cubic feet at ten times the
  // base pressure, with equal temperatures and compressibilities, hold 1000 standard cubic feet.
  const float fv = in.Factor("VOLUS", Physical_Volume);
  // The pressure and the temperature are held to the gas methods' range: a volume or a content
  // beyond what its field shows comes of the container's size, and is refused on it (its
  // length where that is the longer dimension).
  for (const auto& [value, dat] : {std::pair{v / fv, Physical_Volume}, std::pair{content / fv, Content_Volume}})
    if (!std::isfinite(value) || Unusable_Result_Text(Result_Value_Text(value, in.Decimals(dat)))) {
      // A sphere has no length to blame, so its size is named. A cylinder 5 feet wide and 500000
      // long is refused on its length.
      if (Shape_Has_Length(shape) && l > d) return out.Refuse("Unacceptable Length/Height Value...", Dat(Length)), out;
      return out.Refuse("Unacceptable Diameter/Width Value...", Size_Field), out;
    }
  out.Show_Value(Physical_Volume, v / fv, in.Decimals(Physical_Volume));
  // The content has no unit list of its own: it takes the physical volume's factor and prints that
  // unit beside the number.
  out.Show_Value(Content_Volume, content / fv, in.Decimals(Content_Volume), in.Unit(Physical_Volume));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
