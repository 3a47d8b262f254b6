#include "design/engine/stress_calc.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/engineering.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "design/engine/barlow.h"
#include "design/engine/beams.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

constexpr double Pi_As_Written = 3.141592654;
constexpr Control_Ref Dat(int i) { return {Role::DAT, i}; }
constexpr Control_Ref Pipe_Field{Role::DAT_LST, 0};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The modulus of elasticity of the stiffest pipe metal, ksi: steel's, about 30 million psi.
constexpr double Stiffest_Pipe_Modulus_Ksi = 30000;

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
  Pipe_Dims p;
  float roughness = 0, efficiency = 0, smys = 0;
  p.found = Get_Pipe_Data(in.Text(Role::DAT_LST, 0), p.od, p.wall, p.id, roughness, efficiency, smys);
  if (!p.found) {
    p.od = static_cast<float>(Text_To_Value(in.Text(Role::DAT_LST, 0))) * fd;
    p.wall = in.Single_Value(1) * fd;
    p.id = p.od - 2 * p.wall;
  }
  return p;
}

}  // namespace

Calc_Outcome Run_Hoop_Stress(const Calc_Snapshot& in) {
  Calc_Outcome out;
  const int method = in.Code(Role::LST, 0);
  if (method < 0) {
    out.Refuse("No Calculation Method Selected...", Control_Ref{Role::LST, 0});
    return out;
  }
  const float f2 = in.Factor("PUS", 2), f3 = in.Factor("PUS", 3), f4 = in.Factor("PUS", 4);
  const float fd = in.Factor("DUS", 0);
  float S = in.Single_Value(3) * f3;
  float P = in.Single_Value(2) * f2;
  const Pipe_Dims pipe = Pipe_Of(in, fd);
  float D = pipe.od, t = pipe.wall;
  if (pipe.found) {
    if (method == 0) D = pipe.id;
    if (method == 2) D = static_cast<float>(Text_To_Value(in.Text(Role::DAT_LST, 0))) * fd;
    if (method == 3) D = pipe.od - pipe.wall;
  }
  const float smys = in.Single_Value(4) * f4;
  const float p = static_cast<float>(in.Value(5) / 100);
  const int barlow = in.solve_for, strength = in.solve_for_2;

  if (barlow != 0 && !(D > 0)) return out.Refuse("Unacceptable Outside Diameter Value...", Pipe_Field), out;
  if (barlow != 1 && !(t > 0)) return out.Refuse("Unacceptable Wall Thickness Value...", Dat(1)), out;
  if (barlow != 3 && !(S > 0)) return out.Refuse("Unacceptable Hoop Stress Value...", Dat(3)), out;
  if (barlow != 2 && !(P > 0)) return out.Refuse("Unacceptable Gauge Pressure Value...", Dat(2)), out;
  if (strength != 4 && !(smys > 0)) return out.Refuse("Unacceptable SMYS Value...", Dat(4)), out;
  if (strength != 5 && !(p > 0)) return out.Refuse("Unacceptable Percent SMYS Value...", Dat(5)), out;
  static const char* const keys[] = {"D", "T", "P", "S"};
  if (barlow < 0 || barlow > 3) return out.Refuse("No Item Selected For Calculation..."), out;

  // A wall of half the outside diameter or more leaves no bore: no pipe to stress.
  const auto no_bore = [&](float od, float wall) { return od > 0 && wall >= od / 2; };
  if (barlow != 0 && barlow != 1 && no_bore(pipe.found ? pipe.od : D, t))
    return out.Refuse("Unacceptable Wall Thickness Value...", Dat(1)), out;

  float F = 1;
  Solve_Barlow(keys[barlow], D, t, S, P, F);
  // A diameter or wall solved for must leave a bore too (a hoop stress below the pressure).
  if ((barlow == 0 || barlow == 1) && no_bore(pipe.found && barlow == 1 ? pipe.od : D, t))
    return out.Refuse("Unacceptable Wall Thickness Value...", Dat(1)), out;
  // The quantity solved for is an answer only above zero as shown.
  if (barlow == 0) out.Show(Pipe_Field, Positive_Result_Text(D / fd, in.Decimals(0)));
  if (barlow == 1) out.Show(Dat(1), Positive_Result_Text(t / fd, in.Decimals(1)));
  if (barlow == 2) out.Show(Dat(2), Positive_Result_Text(P / f2, in.Decimals(2)));
  if (barlow == 3) out.Show(Dat(3), Positive_Result_Text(S / f3, in.Decimals(3)));
  if (strength == 4) out.Show(Dat(4), Number(static_cast<float>(S / (double(f4) * p)), in.Decimals(4)));
  if (strength == 5) {
    const float percent = static_cast<float>(double(S) / smys * 100);
    out.Show(Dat(5), Number(percent, in.Decimals(5)), Above_Limit(percent, Percent_SMYS_Limit, 0));
  }
  out.Show(Dat(100), Number(0.3 * S / f3, in.Decimals(100)));
  out.Show(Dat(102), Number(0.5 * S / f3, in.Decimals(102)));
  // The radial stress is the gauge pressure, shown in the hoop-stress unit like the other two.
  out.Show(Dat(101), Number(P / f3, in.Decimals(101)));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

Load_Units Load_Units_Of(const std::string& unit) {
  const std::string u = Upper(unit);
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
  Pipe_Weight w;
  w.pipe = Pipe_Of(in, in.Factor("DUS", 0));
  const double density = in.Value(12) * in.Factor("DENSITY_WT", 12);
  w.area = (double(w.pipe.od) * w.pipe.od - double(w.pipe.id) * w.pipe.id) * Pi_As_Written / 4;
  w.per_foot = w.area * density / (144.0 * 1000);
  return w;
}

}  // namespace

double Pipe_Weight_Per_Foot(const Calc_Snapshot& in) { return Weight_Of(in).per_foot * 1000; }

Bending_Run Run_Bending(const Calc_Snapshot& in) {
  Bending_Run out;
  const Pipe_Weight weight = Weight_Of(in);
  const double lf = double(in.Factor("LUS", 2)) * 12;
  const double density = in.Value(12) * in.Factor("DENSITY_WT", 12);
  const double wf = in.Factor("WT/LUS", 3);
  const Load_Units units = Load_Units_Of(in.Unit(3));
  const double sf = double(in.Factor("PUS", 9)) / 1000;
  Beam_Case c;
  c.D = weight.pipe.od;
  c.t = weight.pipe.wall;
  c.L = in.Value(2) * lf;
  c.P = in.Value(4) * units.force_factor;
  c.a = in.Value(5) * lf;
  c.E = in.Value(8) * in.Factor("PUS", 8) / 1000;
  c.S = in.Value(10) * sf;
  c.w = weight.per_foot / 12 + in.Value(3) * wf;
  const int end_a = in.Code(Role::LST, 6), end_b = in.Code(Role::LST, 7);

  std::string sel;
  switch (in.solve_for) {
    case 2: sel = "L"; break;
    case 3: sel = "W"; break;
    case 4: sel = "P"; break;
    case 10: sel = "S"; break;
    default: return out.Refuse("No Item Selected For Calculation..."), out;
  }
  const Control_Ref location = Dat(5);
  if (!(c.E > 0)) return out.Refuse("Unacceptable Modulus Of Elasticity Value...", Dat(8)), out;
  if (!(c.D > 0)) return out.Refuse("Unacceptable Diameter Value...", Pipe_Field), out;
  // A wall of half the outside diameter or more leaves no bore, and one of 0 or below no metal:
  // the span would weigh nothing, or less, and have no section to bend.
  if (!(weight.pipe.wall > 0 && 2 * weight.pipe.wall < weight.pipe.od))
    return out.Refuse("Unacceptable Wall Thickness Value...", Dat(1)), out;
  // A span beyond the longest the searches try is no pipe span (and no scan should walk it).
  if (sel != "L" && !(c.L > 0 && c.L <= Beam_Span_Limit)) return out.Refuse("Unacceptable Length Value...", Dat(2)), out;
  if (sel == "L" && c.w == 0)
    return out.Refuse("Unacceptable Pipe Weight Or Uniform Load Value...", Dat(3)), out;
  if (end_a < 0) return out.Refuse("Unacceptable Condition For End 'A'...", Control_Ref{Role::LST, 6}), out;
  if (end_b < 0) return out.Refuse("Unacceptable Condition For End 'B'...", Control_Ref{Role::LST, 7}), out;
  if ((end_a == 1 && end_b != 0) || (end_a == 2 && end_b == 1))
    return out.Refuse("Unacceptable End Conditions. One End Must Be Fixed Or Both Ends Must Be Supported...",
                      Control_Ref{Role::LST, 6}),
           out;
  if (!(density > 0)) return out.Refuse("Unacceptable Material Density Value...", Dat(12)), out;
  // A span, a load or a uniform load solved from a bending stress needs a stress to reach.
  if (sel != "S" && !(c.S > 0)) return out.Refuse("Unacceptable Bending Stress Value...", Dat(10)), out;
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
        return out.Refuse("Unacceptable Modulus Of Elasticity Value...", Dat(8)), out;
      if (sel == "S") return out.Refuse("Unacceptable Length Value...", Dat(2)), out;
      return out.Refuse("Unacceptable Bending Stress Value...", Dat(10)), out;
    }
  }

  // A failed solve shows "Error" in the unknown, whichever it is, and its other results. A
  // span too short to show at its decimals (an allowable stress next to nothing) is no span.
  if (sel == "L") out.Show(Dat(2), out.failed ? "Error" : Positive_Result_Text(c.L / lf, in.Decimals(2)));
  if (sel == "P") out.Show(Dat(4), out.failed ? "Error" : Number(c.P / units.force_factor, in.Decimals(4)));
  if (sel == "W") out.Show(Dat(3), out.failed ? "Error" : Number((c.w - weight.per_foot / 12) / wf, in.Decimals(3)));
  if (in.solve_for_2 == 9) {
    const double fraction = in.Value(11) / 100;
    out.Show(Dat(9), fraction > 0 ? Number(c.S / (fraction * sf), in.Decimals(9)) : No_Result_Text);
  } else if (in.solve_for_2 == 11) {
    const double yield = in.Value(9) * sf;
    if (yield > 0) {
      const float percent = static_cast<float>(c.S / yield * 100);
      out.Show(Dat(11), Number(percent, in.Decimals(11)), Above_Limit(percent, Percent_SMYS_Limit, 0));
    } else {
      out.Show(Dat(11), No_Result_Text);
    }
  }
  out.Show(Dat(10), Number(c.S / sf, in.Decimals(10)));
  out.Show(Dat(100), Number(r.Reaction_A / units.force_factor, in.Decimals(100)));
  out.Show(Dat(102), Number(r.Reaction_B / units.force_factor, in.Decimals(102)));
  out.Show(Dat(101), Number(r.Moment_A / units.moment_factor, in.Decimals(101)));
  out.Show(Dat(103), Number(r.Moment_B / units.moment_factor, in.Decimals(103)));
  // The deflection list offers the diameter units (mils among them), so it converts by them.
  out.Show(Dat(104), Number(r.Max_Deflection * 12 / in.Factor("DUS", 104), in.Decimals(104)));
  out.Show(Dat(105), Number(r.Max_Moment / units.moment_factor, in.Decimals(105)) + " " + units.moment);
  const double shear = std::max(r.Reaction_A, r.Reaction_B);
  out.Show(Dat(106), Number(shear / weight.area / sf, in.Decimals(106)) + " " + in.Unit(9));
  const double per_length = weight.per_foot / wf / 12;
  const double over_span = c.L * weight.per_foot / 12 / units.force_factor;
  out.Show(Dat(107), Number(over_span, in.Decimals(107)) + " " + units.point + " - " +
                         Number(per_length, in.Decimals(107)) + " " + in.Unit(3));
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
  Calc_Outcome out;
  const float f0 = in.Factor("LUS", 0), f1 = in.Factor("LUS", 1), f5 = in.Factor("PUS", 5);
  float L = in.Single_Value(0) * f0;
  float XL = in.Single_Value(1) * f1;
  float a = in.Single_Value(2) * in.Factor("XUS", 2);
  const std::string& tu = in.Unit(3);
  float T1 = Convert_Temp(tu, "R", in.Single_Value(3));
  float T2 = Convert_Temp(tu, "R", in.Single_Value(4));
  const float smys = in.Single_Value(5) * f5;
  const float p = static_cast<float>(in.Value(6) / 100);
  float E = in.Single_Value(7) * in.Factor("PUS", 7);
  std::string key;
  switch (in.solve_for) {
    case 0: key = "L"; break;
    case 1: key = "XL"; break;
    case 3: key = "T1"; break;
    case 4: key = "T2"; break;
    default: return out.Refuse("No Item Selected For Calculation..."), out;
  }
  const int stress_unknown = in.solve_for_2;
  if (!(a > 0)) return out.Refuse("Unacceptable Expansion Coeffient Value...", Dat(2)), out;
  if (key != "L" && !(L > 0)) return out.Refuse("Unacceptable Length Value...", Dat(0)), out;
  if (key != "XL" && XL == 0) return out.Refuse("Unacceptable Change In Length Value...", Dat(1)), out;
  if (key != "T1" && !(T1 >= 0)) return out.Refuse("Unacceptable Installation Temperature Value...", Dat(3)), out;
  if (key != "T2" && !(T2 >= 0)) return out.Refuse("Unacceptable Check Condition Temperature Value...", Dat(4)), out;
  if (!(smys > 0) && stress_unknown != 5) return out.Refuse("Unacceptable SMYS Value...", Dat(5)), out;
  if (!(p > 0) && stress_unknown != 6) return out.Refuse("Unacceptable Percent SMYS Value...", Dat(6)), out;
  if (!(E > 0)) return out.Refuse("Unacceptable Modulus Of Elacticity Value...", Dat(7)), out;
  if (static_cast<float>(T2 - T1) == 0 && key != "T1" && key != "T2")
    return out.Refuse("Unacceptable Temperature Difference...", Dat(3)), out;

  float S = 0;
  Solve_Thermal_Expansion(key, L, XL, a, T1, T2, S, E);
  // A pipe lengthens as it warms and shortens as it cools: a length from a change of the other
  // sign, or a temperature below absolute zero from too large a change, is no state of the pipe.
  if (key == "L" && !(L > 0)) return out.Refuse(Thermal_Change_Against_Temperature, Dat(1)), out;
  if ((key == "T1" && !(T1 >= 0)) || (key == "T2" && !(T2 >= 0)))
    return out.Refuse(Thermal_Below_Absolute_Zero, Dat(1)), out;
  if (key == "L") out.Show(Dat(0), Number(L / f0, in.Decimals(0)));
  if (key == "XL") out.Show(Dat(1), Number(XL / f1, in.Decimals(1)));
  if (key == "T1") out.Show(Dat(3), Number(Convert_Temp("R", tu, T1), in.Decimals(3)));
  if (key == "T2") out.Show(Dat(4), Number(Convert_Temp("R", tu, T2), in.Decimals(4)));
  if (stress_unknown == 5)
    out.Show(Dat(5), p > 0 ? Number(S / (f5 * p), in.Decimals(5)) : No_Result_Text);
  if (stress_unknown == 6) {
    if (smys > 0 && S != 0) {
      const float percent = S / smys * 100;
      out.Show(Dat(6), Number(percent, in.Decimals(6)), Above_Limit(percent, Percent_SMYS_Limit, 0));
    } else {
      out.Show(Dat(6), No_Result_Text);
    }
  }
  out.Show(Dat(100), S != 0 ? Number(S / f5, in.Decimals(100)) + " " + in.Unit(5) : No_Result_Text);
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
  Calc_Outcome out;
  const int method = in.Code(Role::LST, 0);
  if (method < 0) return out.Refuse("No Calculation Method Selected...", Control_Ref{Role::LST, 0}), out;
  const double f = in.Factor("PUS", 9);
  const bool solve_sp = in.solve_for == 1;
  const double sh = in.Value(9) * f;
  const double sp = solve_sp ? -1 : in.Value(1) * f;
  const double st = in.Value(0) * f, sb = in.Value(2) * f, sx = in.Value(3) * f;
  const float t = Convert_Temp(in.Unit(10), "FAHRENHEIT", in.Single_Value(10));
  const int duration = in.Code(Role::LST, 1);
  const double smys = in.Value(4) * in.Factor("PUS", 4);
  const bool restrained = method == 0;
  if (!(sh >= 0)) return out.Refuse("Unacceptable Hoop Stress Value...", Dat(9)), out;
  if (!solve_sp && !(sp >= 0))
    return out.Refuse("Unacceptable Longitudinal Stress Due To Intermal Pressure Value...", Dat(1)), out;
  if (!(sb >= 0)) return out.Refuse("Unacceptable Stress Value...", Dat(2)), out;
  if (!(sx >= 0)) return out.Refuse("Unacceptable Stress Value...", Dat(3)), out;
  // The thermal row shows only for restrained pipe; a value left in it otherwise takes no part.
  if (restrained && !(st >= 0)) return out.Refuse("Unacceptable Stress Value...", Dat(0)), out;
  if (!(Convert_Temp("FAHRENHEIT", "RANKINE", t) >= 0))
    return out.Refuse("Unacceptable Temperature Value...", Dat(10)), out;
  if (!(smys > 0)) return out.Refuse("Unacceptable SMYS Value...", Dat(4)), out;
  if (duration < 0) return out.Refuse("Unacceptable Load Duration Option...", Control_Ref{Role::LST, 1}), out;

  const B318_Result r = Calc_B318(method, sp, st, sb, sx, sh, t, duration, smys);
  if (solve_sp) out.Show(Dat(1), Number(r.SP / f, in.Decimals(1)));
  out.Show(Dat(100), Number(r.SL / f, in.Decimals(100)),
           Above_Limit(static_cast<float>(r.SL), static_cast<float>(r.SL_Allowable), 1));
  out.Show(Dat(101), Number(r.SC / f, in.Decimals(101)),
           Above_Limit(static_cast<float>(r.SC), static_cast<float>(r.SC_Allowable), 1));
  out.Show(Dat(102), Number(r.SL_Allowable / f, in.Decimals(102)));
  out.Show(Dat(103), Number(r.SC_Allowable / f, in.Decimals(103)));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

namespace {

float Buoyancy_Display_Factor(const std::string& unit) {
  const std::string u = Upper(unit);
  if (u == "KGF/M") return static_cast<float>(0.4536 / 0.3048);
  if (u == "N/M" || u == "NEWTON/M") return static_cast<float>(4.448222 / 0.3048);
  if (u == "KNEWTON/M") return static_cast<float>(4.448222 / 0.3048 / 1000);
  if (u == "KIP/FT") return 1.0f / 1000;
  if (u == "KIP/IN") return 1.0f / 12000;
  return 1;
}

}  // namespace

Calc_Outcome Run_Buoyancy(const Calc_Snapshot& in) {
  Calc_Outcome out;
  const Pipe_Dims pipe = Pipe_Of(in, in.Factor("DUS", 0));
  const float sg = static_cast<float>(Text_To_Value(in.Text(Role::DAT_LST, 3)));
  const float rho = in.Single_Value(2) * in.Factor("DENSITY_WT", 2);
  if (!(pipe.od > 0)) return out.Refuse("Unacceptable Outside Diameter Value...", Pipe_Field), out;
  // A wall of half the diameter or more leaves no bore: no pipe to weigh or float.
  if (!(pipe.wall > 0) || !(2 * pipe.wall < pipe.od))
    return out.Refuse("Unacceptable Wall Thickness Value...", Dat(1)), out;
  if (!(rho > 0)) return out.Refuse("Unacceptable Pipe Material Density Value...", Dat(2)), out;
  // No fluid at all (a damaged file picked none) is no gravity of 0: nothing to float the pipe in.
  if (in.Text(Role::DAT_LST, 3).find_first_not_of(" 	") == std::string::npos)
    return out.Refuse("Unacceptable Specific Gravity Value...", Control_Ref{Role::DAT_LST, 3}), out;
  const float pi = static_cast<float>(Pi_As_Written);
  const float outer = pipe.od * pipe.od * pi / 576, inner = pipe.id * pipe.id * pi / 576;
  const float W = rho * (outer - inner);
  const float B = sg * outer * 62.5f;
  const float g = Buoyancy_Display_Factor(in.Unit(100));
  const std::string& U = in.Unit(100);
  out.Show(Dat(100), Number(g * W, in.Decimals(100)));
  const float n = g * (B - W);
  out.Show(Dat(101), Number(n, in.Decimals(101)) + " " + U + (n > 0 ? " (floats)" : " (sinks)"));
  const float added[] = {g * (B - W), g * (1.1f * B - W), g * (1.2f * B - W)};
  for (int i = 0; i < 3; ++i)
    out.Show(Dat(102 + i), added[i] > 0 ? Number(added[i], in.Decimals(102 + i)) + " " + U + " (in fluid)"
                                         : " N/A - Pipe Naturally Sinks");
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
