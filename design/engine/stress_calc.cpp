#include "design/engine/stress_calc.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/ascii_case.h"
#include "common/engineering.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "design/engine/barlow.h"
#include "design/engine/beams.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

constexpr double Pi_As_Written = 3.141592654;
constexpr Control_Ref Pipe_Field{Role::DAT_LST, stress_pipe::Pipe};

// The modulus of elasticity of the stiffest pipe metal, ksi: steel's, about 30 million psi.
constexpr double Stiffest_Pipe_Modulus_Ksi = 30000;
// The densest of materials, lb/ft3: osmium, 22.59 g/cm3. A pipe material's density above it
// (490000 for steel's 490) is no material, refused on its field rather than left to a pipe too
// heavy for any result to show.
constexpr double Densest_Material_Lb_Ft3 = 1410.3;
bool Material_Density(double lb_ft3) { return lb_ft3 > 0 && lb_ft3 <= Densest_Material_Lb_Ft3; }

// A number with its decimals; a value that is no finite number is a calculation fault.
std::string Number(double value, int decimals) {
  if (!std::isfinite(value)) throw Calc_Fault{};
  return Result_Value_Text(value, decimals);
}

Result_Color Above_Limit(float value, float limit, int inclusive) {
  return Limit_Color(value, limit, inclusive) == Color_Red ? Result_Color::Red : Result_Color::Normal;
}

struct Pipe_Dims {
  bool found = false;
  float od = 0, wall = 0, id = 0;
};

// The pipe field: a pipe-table code gives its diameters and wall; any other text is an
// outside diameter (its leading number) in the diameter unit, with the wall of DAT 1.
Pipe_Dims Pipe_Of(const Calc_Snapshot& in, float fd) {
  using namespace stress_pipe;
  Pipe_Dims p;
  float roughness = 0, efficiency = 0, smys = 0;
  p.found = Get_Pipe_Data(in.Text(Role::DAT_LST, Pipe), p.od, p.wall, p.id, roughness, efficiency, smys);
  if (!p.found) {
    p.od = static_cast<float>(Text_To_Value(in.Text(Role::DAT_LST, Pipe))) * fd;
    p.wall = in.Single_Value(Wall) * fd;
    p.id = p.od - 2 * p.wall;
  }
  return p;
}

}  // namespace

Calc_Outcome Run_Hoop_Stress(const Calc_Snapshot& in) {
  using namespace hoop;
  Calc_Outcome out;
  const int method = in.Code(Role::LST, Method);
  if (method < 0) {
    out.Refuse("No Calculation Method Selected...", Control_Ref{Role::LST, Method});
    return out;
  }
  const float f2 = in.Factor("PUS", Pressure), f3 = in.Factor("PUS", Hoop_Stress), f4 = in.Factor("PUS", SMYS);
  const float fd = in.Factor("DUS", Pipe);
  float S = in.Single_Value(Hoop_Stress) * f3;
  float P = in.Single_Value(Pressure) * f2;
  const Pipe_Dims pipe = Pipe_Of(in, fd);
  float D = pipe.od, t = pipe.wall;
  if (pipe.found) {
    if (method == 0) D = pipe.id;
    if (method == 2) D = static_cast<float>(Text_To_Value(in.Text(Role::DAT_LST, Pipe))) * fd;
    if (method == 3) D = pipe.od - pipe.wall;
  }
  const float smys = in.Single_Value(SMYS) * f4;
  const float p = static_cast<float>(in.Value(Percent_SMYS) / 100);
  const int barlow = in.solve_for, strength = in.solve_for_2;

  if (barlow != Pipe && !(D > 0)) return out.Refuse("Unacceptable Outside Diameter Value...", Pipe_Field), out;
  if (barlow != Wall && !(t > 0)) return out.Refuse("Unacceptable Wall Thickness Value...", Dat(Wall)), out;
  if (barlow != Hoop_Stress && !(S > 0)) return out.Refuse("Unacceptable Hoop Stress Value...", Dat(Hoop_Stress)), out;
  if (barlow != Pressure && !(P > 0)) return out.Refuse("Unacceptable Gauge Pressure Value...", Dat(Pressure)), out;
  if (strength != SMYS && !(smys > 0)) return out.Refuse("Unacceptable SMYS Value...", Dat(SMYS)), out;
  if (strength != Percent_SMYS && !(p > 0))
    return out.Refuse("Unacceptable Percent SMYS Value...", Dat(Percent_SMYS)), out;
  static const char* const keys[] = {"D", "T", "P", "S"};
  if (barlow < Pipe || barlow > Hoop_Stress) return out.Refuse("No Item Selected For Calculation..."), out;

  // A wall of half the outside diameter or more leaves no bore: no pipe to stress.
  const auto no_bore = [&](float od, float wall) { return od > 0 && wall >= od / 2; };
  if (barlow != Pipe && barlow != Wall && no_bore(pipe.found ? pipe.od : D, t))
    return out.Refuse("Unacceptable Wall Thickness Value...", Dat(Wall)), out;

  float F = 1;
  Solve_Barlow(keys[barlow], D, t, S, P, F);
  // A diameter or wall solved for must leave a bore too (a hoop stress below the pressure).
  if ((barlow == Pipe || barlow == Wall) && no_bore(pipe.found && barlow == Wall ? pipe.od : D, t))
    return out.Refuse("Unacceptable Wall Thickness Value...", Dat(Wall)), out;
  // The quantity solved for is an answer only above zero as shown.
  if (barlow == Pipe) out.Show(Pipe_Field, Positive_Result_Text(D / fd, in.Decimals(Pipe)));
  if (barlow == Wall) out.Show(Dat(Wall), Positive_Result_Text(t / fd, in.Decimals(Wall)));
  if (barlow == Pressure) out.Show(Dat(Pressure), Positive_Result_Text(P / f2, in.Decimals(Pressure)));
  if (barlow == Hoop_Stress) out.Show(Dat(Hoop_Stress), Positive_Result_Text(S / f3, in.Decimals(Hoop_Stress)));
  if (strength == SMYS) out.Show(Dat(SMYS), Number(static_cast<float>(S / (double(f4) * p)), in.Decimals(SMYS)));
  if (strength == Percent_SMYS) {
    const float percent = static_cast<float>(double(S) / smys * 100);
    out.Show(Dat(Percent_SMYS), Number(percent, in.Decimals(Percent_SMYS)),
             Above_Limit(percent, Percent_SMYS_Limit, 0));
  }
  out.Show(Dat(Long_Restrained), Number(0.3 * S / f3, in.Decimals(Long_Restrained)));
  out.Show(Dat(Long_Unrestrained), Number(0.5 * S / f3, in.Decimals(Long_Unrestrained)));
  // The radial stress is the gauge pressure, shown in the hoop-stress unit like the other two.
  out.Show(Dat(Radial), Number(P / f3, in.Decimals(Radial)));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

Load_Units Load_Units_Of(const std::string& unit) {
  const std::string u = Upper_Case(unit);
  if (u == "LBF/FT") return {"Lbf", "Lbf", "Ft-Lbf", 1.0 / 1000, 12.0 / 1000};
  if (u == "KIP/FT") return {"Kip", "Kip", "Ft-Kip", 1, 12};
  if (u == "KIP/IN") return {"Kip", "Kip", "In-Kip", 1, 1};
  if (u == "KNEWTON/M") return {"kNewtons", "kN", "kN-m", 1 / 4.448222, 39.37 / 4.448222};
  if (u == "NEWTON/M") return {"Newtons", "N", "N-m", 1 / 4448.222, 39.37 / 4448.222};
  if (u == "N/M") return {"N", "N", "N-m", 1 / 4448.222, 39.37 / 4448.222};
  if (u == "KGF/M") return {"Kgf", "Kgf", "Kgf-m", 2.2046 / 1000, 39.37 * 2.2046 / 1000};
  return {};
}

namespace {

// The pipe's metal area (in2) and weight per foot (kips) as the bending screen reads them.
struct Pipe_Weight {
  Pipe_Dims pipe;
  double area = 0, per_foot = 0;
};

Pipe_Weight Weight_Of(const Calc_Snapshot& in) {
  using namespace bend;
  Pipe_Weight w;
  w.pipe = Pipe_Of(in, in.Factor("DUS", Pipe));
  const double density = in.Value(Density) * in.Factor("DENSITY_WT", Density);
  w.area = (double(w.pipe.od) * w.pipe.od - double(w.pipe.id) * w.pipe.id) * Pi_As_Written / 4;
  w.per_foot = w.area * density / (144.0 * 1000);
  return w;
}

}  // namespace

double Pipe_Weight_Per_Foot(const Calc_Snapshot& in) { return Weight_Of(in).per_foot * 1000; }

Bending_Run Run_Bending(const Calc_Snapshot& in) {
  using namespace bend;
  Bending_Run out;
  const Pipe_Weight weight = Weight_Of(in);
  const double lf = double(in.Factor("LUS", Span)) * 12;
  const double density = in.Value(Density) * in.Factor("DENSITY_WT", Density);
  const double wf = in.Factor("WT/LUS", Uniform_Load);
  const Load_Units units = Load_Units_Of(in.Unit(Uniform_Load));
  const double sf = double(in.Factor("PUS", SMYS)) / 1000;
  Beam_Case c;
  c.D = weight.pipe.od;
  c.t = weight.pipe.wall;
  c.L = in.Value(Span) * lf;
  c.P = in.Value(Point_Load) * units.force_factor;
  c.a = in.Value(Load_Location) * lf;
  c.E = in.Value(Modulus) * in.Factor("PUS", Modulus) / 1000;
  c.S = in.Value(Bending_Stress) * sf;
  c.w = weight.per_foot / 12 + in.Value(Uniform_Load) * wf;
  const int end_a = in.Code(Role::LST, End_A), end_b = in.Code(Role::LST, End_B);

  std::string sel;
  switch (in.solve_for) {
    case Span: sel = "L"; break;
    case Uniform_Load: sel = "W"; break;
    case Point_Load: sel = "P"; break;
    case Bending_Stress: sel = "S"; break;
    default: return out.Refuse("No Item Selected For Calculation..."), out;
  }
  const Control_Ref location = Dat(Load_Location);
  if (!(c.E > 0)) return out.Refuse("Unacceptable Modulus Of Elasticity Value...", Dat(Modulus)), out;
  if (!(c.D > 0)) return out.Refuse("Unacceptable Diameter Value...", Pipe_Field), out;
  // A wall of half the outside diameter or more leaves no bore, and one of 0 or below no metal:
  // the span would weigh nothing, or less, and have no section to bend.
  if (!(weight.pipe.wall > 0 && 2 * weight.pipe.wall < weight.pipe.od))
    return out.Refuse("Unacceptable Wall Thickness Value...", Dat(Wall)), out;
  // A span beyond the longest the searches try is no pipe span (and no scan should walk it).
  if (sel != "L" && !(c.L > 0 && c.L <= Beam_Span_Limit))
    return out.Refuse("Unacceptable Length Value...", Dat(Span)), out;
  if (sel == "L" && c.w == 0)
    return out.Refuse("Unacceptable Pipe Weight Or Uniform Load Value...", Dat(Uniform_Load)), out;
  if (end_a < 0) return out.Refuse("Unacceptable Condition For End 'A'...", Control_Ref{Role::LST, End_A}), out;
  if (end_b < 0) return out.Refuse("Unacceptable Condition For End 'B'...", Control_Ref{Role::LST, End_B}), out;
  if ((end_a == 1 && end_b != 0) || (end_a == 2 && end_b == 1))
    return out.Refuse("Unacceptable End Conditions. One End Must Be Fixed Or Both Ends Must Be Supported...",
                      Control_Ref{Role::LST, End_A}),
           out;
  if (!Material_Density(density)) return out.Refuse("Unacceptable Material Density Value...", Dat(Density)), out;
  // A span, a load or a uniform load solved from a bending stress needs a stress to reach.
  if (sel != "S" && !(c.S > 0)) return out.Refuse("Unacceptable Bending Stress Value...", Dat(Bending_Stress)), out;
  if (sel != "L" && c.a > c.L) return out.Refuse("Unacceptable Location Value...", location), out;
  // A load beyond the longest span a search tries lies on no span.
  if (sel == "L" && c.a > Beam_Span_Limit) return out.Refuse("Unacceptable Location Value...", location), out;
  if (sel == "P" && end_a != 1 && !(c.a > 0)) return out.Refuse("Unacceptable Location Value...", location), out;
  if (sel == "P" && end_b != 1 && c.a == c.L) return out.Refuse("Unacceptable Location Value...", location), out;

  Beam_Result r;
  int status = 0;
  if (end_a == 0 && end_b == 0) status = Calc_Fixed_Fixed(sel, c, r);
  if (end_a == 0 && end_b == 1) status = Calc_Cantilever(sel, true, c, r);
  if (end_a == 0 && end_b == 2) status = Calc_Pinned_Fixed(sel, true, c, r);
  if (end_a == 1 && end_b == 0) status = Calc_Cantilever(sel, false, c, r);
  if (end_a == 2 && end_b == 0) status = Calc_Pinned_Fixed(sel, false, c, r);
  if (end_a == 2 && end_b == 2) status = Calc_Pinned_Pinned(sel, c, r);
  out.failed = status < 0;
  if (!out.failed) {
    // A load solved onto a span found shorter than its location lies on no span.
    if (sel == "L" && c.a > c.L) return out.Refuse("Unacceptable Location Value...", location), out;
    // The span formulas are those of small deflections: a span that would sag as far as it is
    // long is none (a 20 million foot span showed a deflection of 8E+22 inches). The span is
    // refused where it is given, the bending stress that sets a solved span or load.
    if (!(r.Max_Deflection * 12 < c.L)) {
      // The sag goes as the reciprocal of the modulus: one a pipe metal's modulus would hold
      // is the modulus's fault ("+5" Ksi, a rubber's), not the span's.
      if (r.Max_Deflection * 12 * (c.E / Stiffest_Pipe_Modulus_Ksi) < c.L)
        return out.Refuse("Unacceptable Modulus Of Elasticity Value...", Dat(Modulus)), out;
      if (sel == "S") return out.Refuse("Unacceptable Length Value...", Dat(Span)), out;
      return out.Refuse("Unacceptable Bending Stress Value...", Dat(Bending_Stress)), out;
    }
  }

  // A failed solve shows "Error" in the unknown, whichever it is, and its other results. A
  // span too short to show at its decimals (an allowable stress next to nothing) is no span.
  if (sel == "L") out.Show(Dat(Span), out.failed ? "Error" : Positive_Result_Text(c.L / lf, in.Decimals(Span)));
  if (sel == "P")
    out.Show(Dat(Point_Load), out.failed ? "Error" : Number(c.P / units.force_factor, in.Decimals(Point_Load)));
  if (sel == "W")
    out.Show(Dat(Uniform_Load),
             out.failed ? "Error" : Number((c.w - weight.per_foot / 12) / wf, in.Decimals(Uniform_Load)));
  if (in.solve_for_2 == SMYS) {
    const double fraction = in.Value(Percent_SMYS) / 100;
    out.Show(Dat(SMYS), fraction > 0 ? Number(c.S / (fraction * sf), in.Decimals(SMYS)) : No_Result_Text);
  } else if (in.solve_for_2 == Percent_SMYS) {
    const double yield = in.Value(SMYS) * sf;
    if (yield > 0) {
      const float percent = static_cast<float>(c.S / yield * 100);
      out.Show(Dat(Percent_SMYS), Number(percent, in.Decimals(Percent_SMYS)),
               Above_Limit(percent, Percent_SMYS_Limit, 0));
    } else {
      out.Show(Dat(Percent_SMYS), No_Result_Text);
    }
  }
  out.Show(Dat(Bending_Stress), Number(c.S / sf, in.Decimals(Bending_Stress)));
  out.Show(Dat(Reaction_A), Number(r.Reaction_A / units.force_factor, in.Decimals(Reaction_A)));
  out.Show(Dat(Reaction_B), Number(r.Reaction_B / units.force_factor, in.Decimals(Reaction_B)));
  out.Show(Dat(Moment_A), Number(r.Moment_A / units.moment_factor, in.Decimals(Moment_A)));
  out.Show(Dat(Moment_B), Number(r.Moment_B / units.moment_factor, in.Decimals(Moment_B)));
  // The deflection list offers the diameter units (mils among them), so it converts by them.
  out.Show(Dat(Deflection), Number(r.Max_Deflection * 12 / in.Factor("DUS", Deflection), in.Decimals(Deflection)));
  out.Show(Dat(Max_Moment), Number(r.Max_Moment / units.moment_factor, in.Decimals(Max_Moment)) + " " + units.moment);
  const double shear = std::max(r.Reaction_A, r.Reaction_B);
  out.Show(Dat(Shear_Stress), Number(shear / weight.area / sf, in.Decimals(Shear_Stress)) + " " + in.Unit(SMYS));
  const double per_length = weight.per_foot / wf / 12;
  const double over_span = c.L * weight.per_foot / 12 / units.force_factor;
  out.Show(Dat(Weight_Of_Pipe), Number(over_span, in.Decimals(Weight_Of_Pipe)) + " " + units.point + " - " +
                                    Number(per_length, in.Decimals(Weight_Of_Pipe)) + " " + in.Unit(Uniform_Load));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

void Solve_Thermal_Expansion(const std::string& key, float& L, float& XL, float& a, float& T1, float& T2,
                             float& stress, float& E) {
  if (key == "L") L = XL / ((T2 - T1) * a);
  if (key == "XL") XL = L * ((T2 - T1) * a);
  if (key == "T1") T1 = T2 - XL / (L * a);
  if (key == "T2") T2 = XL / (L * a) + T1;
  stress = std::fabs(XL * E / L);
}

Calc_Outcome Run_Thermal(const Calc_Snapshot& in) {
  using namespace thermal_exp;
  Calc_Outcome out;
  const float f0 = in.Factor("LUS", Length), f1 = in.Factor("LUS", Change), f5 = in.Factor("PUS", SMYS);
  float L = in.Single_Value(Length) * f0;
  float XL = in.Single_Value(Change) * f1;
  float a = in.Single_Value(Coefficient) * in.Factor("XUS", Coefficient);
  const std::string& tu = in.Unit(Install_Temperature);
  float T1 = Convert_Temp(tu, "R", in.Single_Value(Install_Temperature));
  float T2 = Convert_Temp(tu, "R", in.Single_Value(Check_Temperature));
  const float smys = in.Single_Value(SMYS) * f5;
  const float p = static_cast<float>(in.Value(Percent_SMYS) / 100);
  float E = in.Single_Value(Modulus) * in.Factor("PUS", Modulus);
  std::string key;
  switch (in.solve_for) {
    case Length: key = "L"; break;
    case Change: key = "XL"; break;
    case Install_Temperature: key = "T1"; break;
    case Check_Temperature: key = "T2"; break;
    default: return out.Refuse("No Item Selected For Calculation..."), out;
  }
  const int stress_unknown = in.solve_for_2;
  if (!(a > 0)) return out.Refuse("Unacceptable Expansion Coeffient Value...", Dat(Coefficient)), out;
  if (key != "L" && !(L > 0)) return out.Refuse("Unacceptable Length Value...", Dat(Length)), out;
  if (key != "XL" && XL == 0) return out.Refuse("Unacceptable Change In Length Value...", Dat(Change)), out;
  if (key != "T1" && !(T1 >= 0))
    return out.Refuse("Unacceptable Installation Temperature Value...", Dat(Install_Temperature)), out;
  if (key != "T2" && !(T2 >= 0))
    return out.Refuse("Unacceptable Check Condition Temperature Value...", Dat(Check_Temperature)), out;
  if (!(smys > 0) && stress_unknown != SMYS) return out.Refuse("Unacceptable SMYS Value...", Dat(SMYS)), out;
  if (!(p > 0) && stress_unknown != Percent_SMYS)
    return out.Refuse("Unacceptable Percent SMYS Value...", Dat(Percent_SMYS)), out;
  if (!(E > 0)) return out.Refuse("Unacceptable Modulus Of Elacticity Value...", Dat(Modulus)), out;
  if (static_cast<float>(T2 - T1) == 0 && key != "T1" && key != "T2")
    return out.Refuse("Unacceptable Temperature Difference...", Dat(Install_Temperature)), out;

  float S = 0;
  Solve_Thermal_Expansion(key, L, XL, a, T1, T2, S, E);
  // A pipe lengthens as it warms and shortens as it cools: a length from a change of the other
  // sign, or a temperature below absolute zero from too large a change, is no state of the pipe.
  if (key == "L" && !(L > 0)) return out.Refuse(Thermal_Change_Against_Temperature, Dat(Change)), out;
  if ((key == "T1" && !(T1 >= 0)) || (key == "T2" && !(T2 >= 0)))
    return out.Refuse(Thermal_Below_Absolute_Zero, Dat(Change)), out;
  if (key == "L") out.Show(Dat(Length), Number(L / f0, in.Decimals(Length)));
  if (key == "XL") out.Show(Dat(Change), Number(XL / f1, in.Decimals(Change)));
  if (key == "T1")
    out.Show(Dat(Install_Temperature), Number(Convert_Temp("R", tu, T1), in.Decimals(Install_Temperature)));
  if (key == "T2") out.Show(Dat(Check_Temperature), Number(Convert_Temp("R", tu, T2), in.Decimals(Check_Temperature)));
  if (stress_unknown == SMYS) out.Show(Dat(SMYS), p > 0 ? Number(S / (f5 * p), in.Decimals(SMYS)) : No_Result_Text);
  if (stress_unknown == Percent_SMYS) {
    if (smys > 0 && S != 0) {
      const float percent = S / smys * 100;
      out.Show(Dat(Percent_SMYS), Number(percent, in.Decimals(Percent_SMYS)),
               Above_Limit(percent, Percent_SMYS_Limit, 0));
    } else {
      out.Show(Dat(Percent_SMYS), No_Result_Text);
    }
  }
  out.Show(Dat(Restrained_Stress),
           S != 0 ? Number(S / f5, in.Decimals(Restrained_Stress)) + " " + in.Unit(SMYS) : No_Result_Text);
  out.status = Calc_Outcome::Status::Done;
  return out;
}

float Temperature_Derating(float t) {
  if (t <= 250) return 1.000f;
  if (t <= 300) return 0.967f;
  if (t <= 350) return 0.933f;
  if (t <= 400) return 0.900f;
  return 0.867f;
}

B318_Result Calc_B318(int method, double sp, double st, double sb, double sx, double sh, float temperature,
                      int duration, double smys) {
  B318_Result r;
  const bool restrained = method == 0;
  r.SP = sp < 0 ? (restrained ? 0.3 : 0.5) * sh : sp;
  const double td = Temperature_Derating(temperature);
  r.SL = restrained ? r.SP + st + sx + sb : r.SP + sx + sb;
  r.SL_Allowable = (restrained ? 0.9 : 0.75) * smys * td;
  r.SC = std::max(std::sqrt(r.SL * r.SL - r.SL * sh + sh * sh), std::fabs(sh - r.SL));
  r.SC_Allowable = (duration == 0 ? 0.9 : 1.0) * smys * td;
  return r;
}

Calc_Outcome Run_Total_Stress(const Calc_Snapshot& in) {
  using namespace total_stress;
  Calc_Outcome out;
  const int method = in.Code(Role::LST, Method);
  if (method < 0) return out.Refuse("No Calculation Method Selected...", Control_Ref{Role::LST, Method}), out;
  const double f = in.Factor("PUS", Hoop_Stress);
  const bool solve_sp = in.solve_for == Pressure_Stress;
  const double sh = in.Value(Hoop_Stress) * f;
  const double sp = solve_sp ? -1 : in.Value(Pressure_Stress) * f;
  const double st = in.Value(Thermal_Stress) * f, sb = in.Value(Bending_Stress) * f, sx = in.Value(Axial_Stress) * f;
  const float t = Convert_Temp(in.Unit(Temperature), "FAHRENHEIT", in.Single_Value(Temperature));
  const int duration = in.Code(Role::LST, Duration);
  const double smys = in.Value(SMYS) * in.Factor("PUS", SMYS);
  const bool restrained = method == 0;
  if (!(sh >= 0)) return out.Refuse("Unacceptable Hoop Stress Value...", Dat(Hoop_Stress)), out;
  if (!solve_sp && !(sp >= 0))
    return out.Refuse("Unacceptable Longitudinal Stress Due To Intermal Pressure Value...", Dat(Pressure_Stress)), out;
  if (!(sb >= 0)) return out.Refuse("Unacceptable Stress Value...", Dat(Bending_Stress)), out;
  if (!(sx >= 0)) return out.Refuse("Unacceptable Stress Value...", Dat(Axial_Stress)), out;
  // The thermal row shows only for restrained pipe; a value left in it otherwise takes no part.
  if (restrained && !(st >= 0)) return out.Refuse("Unacceptable Stress Value...", Dat(Thermal_Stress)), out;
  if (!(Convert_Temp("FAHRENHEIT", "RANKINE", t) >= 0))
    return out.Refuse("Unacceptable Temperature Value...", Dat(Temperature)), out;
  if (!(smys > 0)) return out.Refuse("Unacceptable SMYS Value...", Dat(SMYS)), out;
  if (duration < 0) return out.Refuse("Unacceptable Load Duration Option...", Control_Ref{Role::LST, Duration}), out;

  const B318_Result r = Calc_B318(method, sp, st, sb, sx, sh, t, duration, smys);
  if (solve_sp) out.Show(Dat(Pressure_Stress), Number(r.SP / f, in.Decimals(Pressure_Stress)));
  out.Show(Dat(Long_Stress), Number(r.SL / f, in.Decimals(Long_Stress)),
           Above_Limit(static_cast<float>(r.SL), static_cast<float>(r.SL_Allowable), 1));
  out.Show(Dat(Combined_Stress), Number(r.SC / f, in.Decimals(Combined_Stress)),
           Above_Limit(static_cast<float>(r.SC), static_cast<float>(r.SC_Allowable), 1));
  out.Show(Dat(Long_Allowable), Number(r.SL_Allowable / f, in.Decimals(Long_Allowable)));
  out.Show(Dat(Combined_Allowable), Number(r.SC_Allowable / f, in.Decimals(Combined_Allowable)));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

namespace {

float Buoyancy_Display_Factor(const std::string& unit) {
  const std::string u = Upper_Case(unit);
  if (u == "KGF/M") return static_cast<float>(0.4536 / 0.3048);
  if (u == "N/M" || u == "NEWTON/M") return static_cast<float>(4.448222 / 0.3048);
  if (u == "KNEWTON/M") return static_cast<float>(4.448222 / 0.3048 / 1000);
  if (u == "KIP/FT") return 1.0f / 1000;
  if (u == "KIP/IN") return 1.0f / 12000;
  return 1;
}

}  // namespace

Calc_Outcome Run_Buoyancy(const Calc_Snapshot& in) {
  using namespace buoy;
  Calc_Outcome out;
  const Pipe_Dims pipe = Pipe_Of(in, in.Factor("DUS", Pipe));
  const float sg = static_cast<float>(Text_To_Value(in.Text(Role::DAT_LST, Specific_Gravity)));
  const float rho = in.Single_Value(Density) * in.Factor("DENSITY_WT", Density);
  if (!(pipe.od > 0)) return out.Refuse("Unacceptable Outside Diameter Value...", Pipe_Field), out;
  // A wall of half the diameter or more leaves no bore: no pipe to weigh or float.
  if (!(pipe.wall > 0) || !(2 * pipe.wall < pipe.od))
    return out.Refuse("Unacceptable Wall Thickness Value...", Dat(Wall)), out;
  if (!Material_Density(rho)) return out.Refuse("Unacceptable Pipe Material Density Value...", Dat(Density)), out;
  // No fluid at all (a damaged file picked none) is no gravity of 0: nothing to float the pipe in.
  if (in.Text(Role::DAT_LST, Specific_Gravity).find_first_not_of(" 	") == std::string::npos)
    return out.Refuse("Unacceptable Specific Gravity Value...", Control_Ref{Role::DAT_LST, Specific_Gravity}), out;
  const float pi = static_cast<float>(Pi_As_Written);
  const float outer = pipe.od * pipe.od * pi / 576, inner = pipe.id * pipe.id * pi / 576;
  const float W = rho * (outer - inner);
  const float B = sg * outer * 62.5f;
  const float g = Buoyancy_Display_Factor(in.Unit(Weight_In_Air));
  const std::string& U = in.Unit(Weight_In_Air);
  out.Show(Dat(Weight_In_Air), Number(g * W, in.Decimals(Weight_In_Air)));
  const float n = g * (B - W);
  out.Show(Dat(Net_Buoyancy), Number(n, in.Decimals(Net_Buoyancy)) + " " + U + (n > 0 ? " (floats)" : " (sinks)"));
  const float added[] = {g * (B - W), g * (1.1f * B - W), g * (1.2f * B - W)};
  for (int i = 0; i < 3; ++i)
    out.Show(Dat(No_Buoyancy + i), added[i] > 0
                                       ? Number(added[i], in.Decimals(No_Buoyancy + i)) + " " + U + " (in fluid)"
                                       : " N/A - Pipe Naturally Sinks");
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
