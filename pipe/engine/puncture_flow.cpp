// Gas flow through a round hole in a pipe wall, choked or sub-critical.
#include <cmath>

#include "common/globals.h"
#include "pipe/engine/pipe_flow.h"

namespace kx {

int Calc_Puncture_Flow(const std::string& unknown, double& q, double& d, double p1, double& p2,
                       double tb, double pb, double t, double g, double k, double& e) {
  const double b1 = 685.68 * tb / (pb * std::sqrt(t * g));
  const double b0 = b1 * d * d;
  const double rc = std::pow(2 / (k + 1), k / (k - 1));
  if (p1 == 0) return 0;
  const bool choked = static_cast<float>(p2 / p1) <= static_cast<float>(rc);
  const double y_choked = 1 - 0.41 * (1 - rc) / k;
  const double y = choked ? y_choked : 1 - 0.41 * (p1 - p2) / (p1 * k);
  const double drive = choked ? p1 * std::sqrt(1 - rc) : std::sqrt(p1 * p1 - p1 * p2);
  const int state = choked ? 1 : 0;

  if (unknown == "D") {
    d = std::sqrt(q / (y * b1 * drive * e));
    return state;
  }
  if (unknown == "Q") {
    q = b0 * y * e * drive;
    return state;
  }
  if (unknown == "E") {
    e = q / (y * b0 * drive);
    return state;
  }
  if (unknown == "P2") {
    // The choked flow law, evaluated exactly as for the flow unknown so that asking for that
    // very flow finds it.
    const double q_max = b0 * y_choked * e * (p1 * std::sqrt(1 - rc));
    if (q_max < q) return -1;
    if (q_max == q) {
      p2 = rc * p1;
      return 1;
    }
    // The expansion factor at a trial outlet pressure gives the next: a contraction (each step
    // at most a third of the last below the critical ratio), run until the outlet pressure no
    // longer moves in its tenth digit, so the drop found gives the flow asked back to its digits
    // (stopping within 0.01 psi left the flow of a 792 Cfh tap 0.07 Cfh off).
    double trial = rc * p1;
    for (int count = 0;; ++count) {
      const double yt = 1 - 0.41 * (p1 - trial) / (p1 * k);
      const double ratio = q / (yt * b0 * e);
      p2 = (p1 * p1 - ratio * ratio) / p1;
      if (std::fabs(p2 - trial) <= 1e-10 * p1) break;
      if (count >= 100) return -2;
      trial = p2;
    }
    return 0;
  }
  return state;
}

}  // namespace kx
