#include "pipe/engine/service_chain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/engineering.h"
#include "common/globals.h"
#include "common/sonic_limit.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/scan_search.h"

namespace kx {

namespace {

// Where a piece runs: the tap and the valve at the main, the fittings and the service pipe from
// the main to the meter set, the riser at the meter set.
enum class Run { At_Supply, Supply_To_Term, At_Term };

// One piece solved for `unknown` between p_in and p_out at the flow q; the solved pressure, flow,
// diameter or length is written back. False when the solver fails.
bool Solve_Piece(const Service_Case& c, Service_Piece& piece, const char* unknown, Run run, double& q, float& p_in,
                 float& p_out, bool* choked = nullptr) {
  Pipe_Flow_Args a;
  a.Eq_Code = c.Eq_Code;
  a.Unknown = unknown;
  a.Sonic_Limit = c.Sonic_Limit;
  a.D = piece.D;
  a.L = piece.L;
  a.E = piece.E;
  a.R = piece.R;
  a.Q = q;
  a.P1 = p_in;
  a.P2 = p_out;
  const bool in_supply = run != Run::At_Term, out_supply = run == Run::At_Supply;
  a.Elev_In = in_supply ? c.Supply_Elevation : c.Term_Elevation;
  a.Patm_In = in_supply ? c.Supply_Patm : c.Term_Patm;
  a.Elev_Out = out_supply ? c.Supply_Elevation : c.Term_Elevation;
  a.Patm_Out = out_supply ? c.Supply_Patm : c.Term_Patm;
  a.Pb = c.Pb;
  a.Tb = c.Tb;
  a.T = c.T;
  a.G = c.G;
  a.Visc = c.Visc;
  a.K = c.K;
  a.Z = c.Z;
  a.Thermal = 0;
  a.Velocity = 0;  // no velocity limit on a solved diameter
  const int rc = Calc_Pipe_Flow(a);
  const std::string u = unknown;
  if (u == "P1") p_in = static_cast<float>(a.P1);
  if (u == "P2") p_out = static_cast<float>(a.P2);
  if (u == "Q") q = a.Q;
  if (u == "D") piece.D = static_cast<float>(a.D);
  if (u == "L") piece.L = static_cast<float>(a.L);
  // A pressure solved for at the speed of sound carries only the choked flow the solver gives
  // back, less than the chain's.
  if (choked) *choked = rc == 0 && c.Sonic_Limit && (u == "P1" || u == "P2") &&
                        static_cast<float>(q) > static_cast<float>(a.Choke);
  return rc == 0;
}

// The pressures the chain reaches, written to the case however the run ends.
struct Chain {
  Service_Case& c;
  float tap = 0, valve = 0, fittings = 0, pipe = 0;
  // The last piece found choked, and the least load any piece choked at.
  Service_Part choked = Service_Part::None;
  double least_choked = std::numeric_limits<double>::infinity();
  ~Chain() {
    c.P_After_Tap = tap;
    c.P_After_Valve = valve;
    c.P_After_Fittings = fittings;
    c.P_After_Pipe = pipe;
  }

  // One piece's pressure solved for at q: Service_Solved, `failed` where the solver fails, or
  // `choked` where the piece cannot carry q below the speed of sound (Choked_Fails).
  int Piece(Service_Piece& piece, const char* unknown, Run run, double q, float& p_in, float& p_out, int failed,
            int choked) {
    bool held = false;
    if (!Solve_Piece(c, piece, unknown, run, q, p_in, p_out, &held)) return failed;
    if (!(held && c.Choked_Fails)) return Service_Solved;
    Choked(Part_Of(piece), q);
    return choked;
  }

  void Choked(Service_Part part, double q) {
    choked = part;
    least_choked = std::min(least_choked, q);
  }

  Service_Part Part_Of(const Service_Piece& piece) const {
    if (&piece == &c.Tap) return Service_Part::Tap;
    if (&piece == &c.Valve) return Service_Part::Valve;
    if (&piece == &c.Fittings) return Service_Part::Fittings;
    if (&piece == &c.Riser) return Service_Part::Riser;
    return Service_Part::Pipe;
  }

  // Downstream through tap, valve and fittings from P1 at q; check_pressure stops at a point
  // left with no pressure. 0 or the code that ended it.
  int To_Pipe_Inlet(double q, bool check_pressure) {
    float p1 = c.P1;
    tap = p1;
    if (c.Tap.D != 0)
      if (const int rc = Piece(c.Tap, "P2", Run::At_Supply, q, p1, tap, Service_Tap_Failed, Service_No_Pressure_After_Tap))
        return rc;
    if (check_pressure && tap <= 0) return Service_No_Pressure_After_Tap;
    valve = tap;
    if (c.Valve.D != 0)
      if (const int rc =
              Piece(c.Valve, "P2", Run::At_Supply, q, tap, valve, Service_Valve_Failed, Service_No_Pressure_After_Valve))
        return rc;
    if (check_pressure && valve <= 0) return Service_No_Pressure_After_Valve;
    fittings = valve;
    if (c.Fittings.D != 0)
      if (const int rc = Piece(c.Fittings, "P2", Run::Supply_To_Term, q, valve, fittings, Service_Fittings_Failed,
                               Service_No_Pressure_After_Fittings))
        return rc;
    if (check_pressure && fittings <= 0) return Service_No_Pressure_After_Fittings;
    return Service_Solved;
  }

  // The whole chain downstream at q; the end pressure into `end`. A choked riser leaves the
  // service pipe's outlet without the pressure to pass the flow.
  int Downstream(double q, bool check_pressure, float& end) {
    if (const int rc = To_Pipe_Inlet(q, check_pressure); rc != Service_Solved) return rc;
    if (const int rc = Piece(c.Pipe, "P2", Run::Supply_To_Term, q, fittings, pipe, Service_Pipe_Failed,
                             Service_No_Pressure_After_Pipe))
      return rc;
    if (check_pressure && pipe <= 0) return Service_No_Pressure_After_Pipe;
    end = pipe;
    if (c.Riser.D != 0)
      return Piece(c.Riser, "P2", Run::At_Term, q, pipe, end, Service_Riser_Failed, Service_No_Pressure_After_Pipe);
    return Service_Solved;
  }

  // The riser's inlet pressure for the termination pressure P2: Service_Solved or the code
  // that ended it.
  int Riser_Inlet(float& inlet) {
    float p2 = c.P2;
    inlet = p2;
    if (c.Riser.D == 0) return Service_Solved;
    return Piece(c.Riser, "P1", Run::At_Term, c.Q, inlet, p2, Service_Riser_Failed, Service_No_Pressure_After_Pipe);
  }
};

// The pipe alone at the two pressures bounds the load: the other pieces only take pressure away.
// A pass that ends without the end pressure falling below P2 narrows to the last step below the
// bound, and a step under the flow tolerance without a match gives up.
Scan_Policy Load_Scan_Policy(double bound) {
  Scan_Policy p;
  p.hi = bound;
  p.pass_limit = std::numeric_limits<int>::max();
  p.step_times_tenth = true;
  p.narrow = Scan_Narrow::Rule_B;
  p.narrow_when_open = true;
  p.open_narrows_at_high = true;
  p.end_step = Tol_Flow;
  p.end_step_when_open = true;
  return p;
}

// How near the asked termination pressure a refined load comes: 0.00001 psi, or two of the last
// digits a float pressure holds there (0.000015 psi at 235 psig).
double Settled_Within(float p2) {
  const float a = std::fabs(p2);
  return std::max(1e-5, 2.0 * (std::nextafter(a, std::numeric_limits<float>::infinity()) - a));
}

// The scan settles within Tol_Pressure of the termination pressure, which on a service of a
// small drop (a few hundredths of a psi) is a load many percent off: the load is refined by the
// secant through the chain until the end pressure is the one asked, keeping every step that
// comes closer and the scan's load where none does. Where the secant cannot settle (a drop of
// thousandths of a psi, whose change over its first step is below the last digit of a float
// pressure, or a scan that settled at no load at all), the load is bracketed: the end pressure
// falls as the load grows, from the supply pressure at no load to below the asked one at the
// bound (the pipe alone at the two pressures), and false position halves the bracket.
void Refine_Load(Chain& chain, float p2, double bound, double& q) {
  const auto miss = [&](double x, double& off) {
    float end = 0;
    if (chain.Downstream(x, false, end) != Service_Solved) return false;
    off = static_cast<double>(end) - p2;
    return std::isfinite(off);
  };
  const double settled = Settled_Within(p2);
  double x0 = q, f0 = 0;
  if (!miss(x0, f0)) return;
  double best = x0, best_off = std::fabs(f0);
  const auto keep = [&](double x, double off) {
    if (std::fabs(off) < best_off) {
      best = x;
      best_off = std::fabs(off);
    }
  };
  double x1 = q * 1.001, f1 = 0;
  if (x1 > 0 && miss(x1, f1)) {
    keep(x1, f1);
    for (int i = 0; i < 20 && best_off > 1e-5 && f1 != f0; ++i) {
      const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
      double f2 = 0;
      if (!(x2 > 0) || !miss(x2, f2)) break;
      keep(x2, f2);
      x0 = x1;
      f0 = f1;
      x1 = x2;
      f1 = f2;
    }
  }
  if (best_off > settled) {
    // lo leaves pressure over (off > 0), hi too little or none (a load the chain cannot pass).
    double lo = 0, f_lo = 0, hi = bound, f_hi = 0;
    bool hi_known = false;
    double off = 0;
    if (miss(best, off) && off > 0) {
      lo = best;
      f_lo = off;
      hi_known = miss(hi, f_hi);
      for (int i = 0; i < 8 && hi_known && f_hi > 0; ++i) {
        lo = hi;
        f_lo = f_hi;
        hi *= 2;
        hi_known = miss(hi, f_hi);
      }
      if (hi_known && f_hi > 0) {
        q = best;
        return;
      }
    } else {
      hi = best;
      hi_known = miss(hi, f_hi);
      if (!miss(lo, f_lo) || !(f_lo > 0)) {
        q = best;
        return;
      }
    }
    if (hi_known) keep(hi, f_hi);
    keep(lo, f_lo);
    int side = 0;  // which end stayed the last two steps (the Illinois rule halves its value)
    for (int i = 0; i < 100 && best_off > settled && hi - lo > 1e-12 * hi; ++i) {
      double x = 0.5 * (lo + hi);
      if (hi_known && f_lo != f_hi) {
        const double y = lo + f_lo * (hi - lo) / (f_lo - f_hi);
        if (y > lo && y < hi) x = y;
      }
      double f = 0;
      if (const bool known = miss(x, f); !known || f < 0) {
        hi = x;
        hi_known = known;
        f_hi = f;
        if (known) keep(x, f);
        if (side == -1 && hi_known) f_lo *= 0.5;
        side = -1;
      } else {
        lo = x;
        f_lo = f;
        keep(x, f);
        if (side == 1 && hi_known) f_hi *= 0.5;
        side = 1;
      }
    }
  }
  q = best;
}

int Solve_Load(Service_Case& c, Chain& chain) {
  double hi = 0;
  {
    float p1 = c.P1, p2 = c.P2;
    Service_Piece pipe = c.Pipe;
    if (!Solve_Piece(c, pipe, "Q", Run::Supply_To_Term, hi, p1, p2)) return Service_Load_Bound_Failed;
  }
  const int rc = Search_Load(hi, c.P2, [&](double q, float& end) { return chain.Downstream(q, false, end); }, c.Q);
  if (rc == Service_Solved) {
    Refine_Load(chain, c.P2, hi, c.Q);
    return rc;
  }
  if (rc != Service_Load_Not_Found) return rc;
  // Where the end pressure falls steeply with the load (a small piece near the most it passes),
  // the scan's last step, at its flow tolerance, can step over the load asked: the load is then
  // bracketed from no load to the bound and taken where it meets the end pressure as the scan
  // would take it.
  double q = 0;
  Refine_Load(chain, c.P2, hi, q);
  float end = 0;
  if (!(q > 0) || chain.Downstream(q, false, end) != Service_Solved ||
      !(std::fabs(static_cast<float>(end - c.P2)) <= Tol_Pressure))
    return rc;
  c.Q = q;
  return Service_Solved;
}

}  // namespace

int Search_Load(double bound, float p2, const std::function<int(double q, float& end)>& downstream, double& q) {
  int failed = Service_Solved;
  const Scan_Result r = Scan_Search(Load_Scan_Policy(bound), [&](double x, double) {
    float end = 0;
    if (const int rc = downstream(x, end); rc != Service_Solved) {
      // A piece choked at this load: the load is too high, as where the end falls below P2.
      if (Leaves_No_Pressure(rc)) return Scan_Trial::Over;
      failed = rc;
      return Scan_Trial::Abort;
    }
    if (std::fabs(static_cast<float>(end - p2)) <= Tol_Pressure) return Scan_Trial::Converged;
    return end < p2 ? Scan_Trial::Over : Scan_Trial::Next;  // below P2: the flow is too high
  });
  if (r.end == Scan_End::Aborted) return failed;
  if (r.end != Scan_End::Converged) return Service_Load_Not_Found;
  q = r.x;
  return Service_Solved;
}

namespace {

int Run_Chain(const std::string& unknown, Chain& chain) {
  Service_Case& c = chain.c;
  if (unknown == "D" || unknown == "L") {
    if (const int rc = chain.To_Pipe_Inlet(c.Q, true); rc != Service_Solved) return rc;
    float inlet = 0;
    if (const int rc = chain.Riser_Inlet(inlet); rc != Service_Solved) return rc;
    chain.pipe = inlet;
    double flow = c.Q;
    float p_in = chain.fittings;
    if (!Solve_Piece(c, c.Pipe, unknown.c_str(), Run::Supply_To_Term, flow, p_in, inlet)) return Service_Pipe_Failed;
    // Held to the speed of sound, no length carries a load faster than sound at the pipe's
    // outlet down to that pressure (the diameter's solve holds itself to sound).
    if (unknown == "L" && c.Choked_Fails &&
        Faster_Than_Sound(Calc_Gas_Velocity_Limited(c.Q, c.Pipe.D, c.Pb, inlet + c.Term_Patm, c.T, c.Tb, c.Z, 1, 0),
                          Calc_Sonic_Velocity(c.K, c.T, c.G))) {
      chain.Choked(Service_Part::Pipe, c.Q);
      return Service_No_Pressure_After_Pipe;
    }
    return chain.fittings > inlet ? Service_Solved : Service_Pipe_Not_Falling;
  }
  if (unknown == "P1") {
    // Upstream: a piece choked at the load leaves its outlet without the pressure to pass it,
    // whatever the pressure before it.
    float inlet = 0;
    if (const int rc = chain.Riser_Inlet(inlet); rc != Service_Solved) return rc;
    chain.pipe = inlet;
    if (const int rc = chain.Piece(c.Pipe, "P1", Run::Supply_To_Term, c.Q, chain.fittings, chain.pipe,
                                   Service_Pipe_Failed, Service_No_Pressure_After_Pipe))
      return rc;
    chain.valve = chain.fittings;
    if (c.Fittings.D != 0)
      if (const int rc = chain.Piece(c.Fittings, "P1", Run::Supply_To_Term, c.Q, chain.valve, chain.fittings,
                                     Service_Fittings_Failed, Service_No_Pressure_After_Fittings))
        return rc;
    chain.tap = chain.valve;
    if (c.Valve.D != 0)
      if (const int rc = chain.Piece(c.Valve, "P1", Run::At_Supply, c.Q, chain.tap, chain.valve, Service_Valve_Failed,
                                     Service_No_Pressure_After_Valve))
        return rc;
    float p1 = chain.tap;
    if (c.Tap.D != 0)
      if (const int rc = chain.Piece(c.Tap, "P1", Run::At_Supply, c.Q, p1, chain.tap, Service_Tap_Failed,
                                     Service_No_Pressure_After_Tap))
        return rc;
    c.P1 = p1;
    return Service_Solved;
  }
  if (unknown == "P2") {
    float end = 0;
    const int rc = chain.Downstream(c.Q, true, end);
    if (rc == Service_Solved) c.P2 = end;
    return rc;
  }
  if (unknown == "Q") return Solve_Load(c, chain);
  return Service_Solved;
}

// The largest load the chain carries, run for `unknown`, with no piece choked, below a load
// one chokes at: the load halved between the two until they lie a billionth apart, and the
// piece that chokes just above it. For a load asked for, the chain run down from the supply
// pressure to whatever end it reaches.
struct Choke_Bound {
  Service_Part part = Service_Part::None;
  double load = 0;
};
Choke_Bound Largest_Unchoked_Load(const std::string& unknown, const Service_Case& given, double choking) {
  const auto piece_choked = [&](double q) {
    Service_Case t = given;
    t.Q = q;
    Chain chain{t};
    float end = 0;
    if (unknown == "Q")
      chain.Downstream(q, false, end);
    else
      Run_Chain(unknown, chain);
    return chain.choked;
  };
  Choke_Bound b{piece_choked(choking), 0};
  double hi = choking;
  for (int i = 0; i < 100 && b.part != Service_Part::None && hi - b.load > 1e-9 * hi; ++i) {
    const double mid = 0.5 * (b.load + hi);
    if (const Service_Part p = piece_choked(mid); p != Service_Part::None) {
      hi = mid;
      b.part = p;
    } else {
      b.load = mid;
    }
  }
  return b;
}

}  // namespace

int Calc_Service(const std::string& unknown, Service_Case& c) {
  const Service_Case given = c;
  c.Choked_Piece = Service_Part::None;
  c.Choke_Load = 0;
  int rc = Service_Solved;
  double least_choked = 0;
  {
    Chain chain{c};
    rc = Run_Chain(unknown, chain);
    least_choked = chain.least_choked;
  }
  // A load given that a piece chokes at; or a load asked for whose search met a choked piece
  // before the end came down to the termination pressure.
  const bool load_asked = unknown == "Q";
  if (!(load_asked ? rc == Service_Load_Not_Found : Leaves_No_Pressure(rc)) || !std::isfinite(least_choked))
    return rc;
  const Choke_Bound b = Largest_Unchoked_Load(unknown, given, load_asked ? least_choked : given.Q);
  if (b.part == Service_Part::None) return rc;
  if (load_asked) {
    // The end at the most the chain carries must still lie above the pressure asked.
    Service_Case t = given;
    Chain chain{t};
    float end = 0;
    if (chain.Downstream(b.load, false, end) != Service_Solved || !(end > c.P2 + Tol_Pressure)) return rc;
  }
  c.Choked_Piece = b.part;
  c.Choke_Load = b.load;
  return rc;
}

int Calc_EFV_Max(Service_Case& c) {
  double flow = c.Q;
  float p1 = c.P1, tap = c.P1;
  if (c.Tap.D != 0 && !Solve_Piece(c, c.Tap, "P2", Run::At_Supply, flow, p1, tap)) return Service_Tap_Failed;
  if (tap <= 0) return Service_No_Pressure_After_Tap;
  // The valve is always computed: the caller asks only for a valve that has a diameter.
  float valve = tap;
  if (!Solve_Piece(c, c.Valve, "P2", Run::At_Supply, flow, tap, valve)) return Service_Valve_Failed;
  if (valve <= 0) return Service_No_Pressure_After_Valve;
  float fittings = valve;
  if (c.Fittings.D != 0 && !Solve_Piece(c, c.Fittings, "P2", Run::Supply_To_Term, flow, valve, fittings))
    return Service_Fittings_Failed;
  if (fittings <= 0) return Service_No_Pressure_After_Fittings;
  float broken = 0;  // a complete break: the far end at 0 gauge
  Service_Piece pipe = c.Pipe;
  if (!Solve_Piece(c, pipe, "L", Run::Supply_To_Term, flow, fittings, broken)) return Service_Pipe_Failed;
  c.Pipe.L = pipe.L;
  return pipe.L > 0 ? Service_Solved : Service_Tap_Failed;
}

}  // namespace kx
