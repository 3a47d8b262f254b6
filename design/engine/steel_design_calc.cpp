#include "design/engine/steel_design_calc.h"

#include <cmath>

#include "common/number_entry.h"
#include "design/engine/barlow.h"
#include "design/engine/pipe_design.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

constexpr Control_Ref Pipe_Field{Role::DAT_LST, sdesign::Pipe};

std::string Number(double value, int decimals) {
  if (!std::isfinite(value)) throw Calc_Fault{};
  return Result_Value_Text(value, decimals);
}

}  // namespace

Steel_Factors Steel_Factors_Of(const Calc_Snapshot& in) {
  using namespace sdesign;
  Steel_Factors f;
  const int code = in.Code(Role::LST, Design_Code);
  if (code == Steel_Code_DOT || code == Steel_Code_B318) {
    int exception = in.Code(Role::LST, Exceptions);
    if (exception < 0) exception = code == Steel_Code_DOT ? 0 : 1;
    f.F = Steel_Design_Factor(code, in.Code(Role::LST, Class_Location), exception);
  }
  const int joint = in.Code(Role::LST, Joint), temperature = in.Code(Role::LST, Operating_Temperature);
  f.E = joint < 0 ? 0 : static_cast<float>(joint) / 100;
  f.T = temperature < 0 ? 0 : static_cast<float>(temperature) / 1000;
  return f;
}

Calc_Outcome Run_Steel_Design(const Calc_Snapshot& in) {
  using namespace sdesign;
  Calc_Outcome out;
  const float a = in.Factor("DUS", Pipe), fs = in.Factor("PUS", SMYS), fp = in.Factor("PUS", Pressure);
  float D = 0, t = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
  const int unknown = in.solve_for;
  if (!Get_Pipe_Data(in.Text(Role::DAT_LST, Pipe), D, t, id, roughness, efficiency, smys)) {
    // The diameter, unless it is solved for, read as the other fields are: within the
    // Single range.
    if (unknown != Pipe) D = static_cast<float>(Single_Range(Text_To_Value(in.Text(Role::DAT_LST, Pipe)))) * a;
    t = in.Single_Value(Wall) * a;
  }
  float S = in.Single_Value(SMYS) * fs;
  float P = in.Single_Value(Pressure) * fp;
  if (unknown != Pipe && !(D > 0)) return out.Refuse("Unacceptable Diameter Value...", Pipe_Field), out;
  if (unknown != Pressure && !(P > 0)) return out.Refuse("Unacceptable Pressure Value...", Dat(Pressure)), out;
  if (unknown != SMYS && !(S > 0)) return out.Refuse("Unacceptable SMYS Value...", Dat(SMYS)), out;
  if (unknown != Wall && !(t > 0)) return out.Refuse("Unacceptable Wall Thickness Value...", Dat(Wall)), out;
  // A wall of half the diameter or more leaves no bore.
  if (unknown != Pipe && unknown != Wall && !(2 * t < D))
    return out.Refuse("Unacceptable Wall Thickness Value...", Dat(Wall)), out;
  static const char* const keys[] = {"D", "T", "S", "P"};
  if (unknown < Pipe || unknown > Pressure) return out.Refuse("No Item Selected For Calculation..."), out;

  // The factors of the selected entries, never the fields' rounded texts: a factor field
  // shown with fewer decimals must not change the design.
  float overall = Steel_Factors_Of(in).Overall();
  // Without a design code or with a list left empty there is no design: the calculation
  // error, rather than a design pressure of 0 or a division by zero.
  if (!(overall > 0)) throw Calc_Fault{};
  Solve_Barlow(keys[unknown], D, t, S, P, overall);
  // The quantity solved for is an answer only above zero as shown, and a solved diameter or
  // wall only with a bore between the walls (the pressure is then within what the wall holds).
  if ((unknown == Pipe || unknown == Wall) && !(2 * t < D)) throw Calc_Fault{};
  switch (unknown) {
    case Pipe: out.Show(Pipe_Field, Positive_Result_Text(D / a, in.Decimals(Wall))); break;
    case Wall: out.Show(Dat(Wall), Positive_Result_Text(t / a, in.Decimals(Wall))); break;
    case SMYS: out.Show(Dat(SMYS), Positive_Result_Text(S / fs, in.Decimals(SMYS))); break;
    default: out.Show(Dat(Pressure), Positive_Result_Text(P / fp, in.Decimals(Pressure))); break;
  }
  out.Show(Dat(Overall_Factor), Number(overall, in.Decimals(Overall_Factor)));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
