// The stations' stepped flow search and what the station screen shows of a case.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/globals.h"
#include "stations/engine/station_texts.h"
#include "stations/engine/stepped_search.h"

namespace kx {
namespace {

TEST(Stepped_Search, FindsTheLargestFlowThatHolds) {
  for (Narrow_Rule rule : {Narrow_Rule::A, Narrow_Rule::B}) {
    Search_Policy p;
    p.rule = rule;
    std::vector<double> tried;
    const auto out = Stepped_Search(p, [&](double q) {
      tried.push_back(q);
      return q <= 1234.56;
    });
    EXPECT_EQ(out.end, Search_Outcome::End::Converged);
    EXPECT_LE(out.flow, 1234.56);
    EXPECT_GT(out.flow, 1234.56 - 0.5);
    EXPECT_EQ(out.passes, 12);          // eleven narrowing passes from 0 to 9999999999, and the converged one
    EXPECT_EQ(tried.back(), out.flow);  // the last evaluation belongs to the result
  }
}

// A chain whose trials carry a state from one to the next (a relief branch's stack
// temperature): the settling pass starts on the flow that held last, which the trial before it,
// failing a step above, has moved to fail by a hair. The bracket reopened from 0 is searched
// anew and settles on the limit, rather than on its first sample that holds, a tenth of it.
TEST(Stepped_Search, ASettlingPassWhoseFirstSampleNoLongerHoldsSearchesAnew) {
  for (const double limit : {1234.56, 498386.95}) {
    Search_Policy p;
    p.rule = Narrow_Rule::B;
    double last_held = -1, last_failed = -1;
    bool moved = false;
    const auto out = Stepped_Search(p, [&](double q) {
      bool holds = q <= limit;
      if (holds && !moved && last_failed > q && last_failed - q <= 0.2 && std::fabs(q - last_held) <= 1e-6 * limit) {
        moved = true;
        holds = false;
      }
      (holds ? last_held : last_failed) = q;
      if (holds) last_failed = -1;
      return holds;
    });
    EXPECT_TRUE(moved) << limit;
    EXPECT_EQ(out.end, Search_Outcome::End::Converged) << limit;
    EXPECT_LE(out.flow, limit);
    EXPECT_GT(out.flow, limit - 0.5);
  }
}

TEST(Stepped_Search, NeverHoldingNeverFailingAndThePassLimit) {
  Search_Policy p;
  const auto none = Stepped_Search(p, [](double) { return false; });
  EXPECT_EQ(none.end, Search_Outcome::End::Converged);
  EXPECT_EQ(none.flow, 0);
  EXPECT_EQ(none.passes, 12);

  const auto all = Stepped_Search(p, [](double) { return true; });
  EXPECT_EQ(all.end, Search_Outcome::End::Open);  // the first pass held throughout
  EXPECT_EQ(all.flow, 9999999999.0);
  EXPECT_EQ(all.passes, 1);

  p.max_passes = 5;
  const auto limited = Stepped_Search(p, [](double q) { return q <= 1234.56; });
  EXPECT_EQ(limited.end, Search_Outcome::End::Pass_Limit);
}

TEST(Stepped_Search, CapacitySearchEndsOnAFlowThatHolds) {
  Search_Policy p;
  p.final_pass = true;
  p.max_passes = 0;
  std::vector<double> tried;
  const auto out = Stepped_Search(p, [&](double q) {
    tried.push_back(q);
    return q <= 1234.56;
  });
  EXPECT_EQ(out.end, Search_Outcome::End::Converged);
  EXPECT_LE(out.flow, 1234.56);
  EXPECT_GT(out.flow, 1234.56 - Tol_Flow);
  EXPECT_EQ(tried.back(), out.flow);

  // Within the flow tolerance of the limit whatever the starting upper bound: a start that
  // leaves the eleventh pass a step of nearly 0.5 as well as one of 0.1.
  for (double high : {9999999999.0, 4999999999.0, 1500.0, 1999.0, 1234.6}) {
    Search_Policy from = p;
    from.high = high;
    const auto found = Stepped_Search(from, [&](double q) { return q <= 1234.56; });
    EXPECT_EQ(found.end, Search_Outcome::End::Converged) << high;
    EXPECT_LE(found.flow, 1234.56) << high;
    EXPECT_GT(found.flow, 1234.56 - Tol_Flow) << high;
  }

  // A station that passes no flow: no capacity, rather than the last failing sample.
  tried.clear();
  const auto nothing = Stepped_Search(p, [&](double q) {
    tried.push_back(q);
    return false;
  });
  EXPECT_EQ(nothing.end, Search_Outcome::End::None_Passed);
  EXPECT_EQ(nothing.flow, 0);

  // A final pass whose samples all fail (the chain no longer holds where it held before) stands on
  // the last flow that held, evaluated again, never on a failing sample.
  std::vector<double> plain;
  const auto reference = Stepped_Search(p, [&](double q) {
    plain.push_back(q);
    return q <= 1234.56;
  });
  const std::size_t final_call = plain.size() - 10;  // the final pass holds on its eleven samples
  std::vector<double> moved;
  double limit = 1234.56;
  const auto moving = Stepped_Search(p, [&](double q) {
    moved.push_back(q);
    if (moved.size() == final_call) limit = 0.5;  // from here on nothing above 0.5 holds
    return q <= limit;
  });
  EXPECT_EQ(moving.end, Search_Outcome::End::Converged);
  EXPECT_GE(moving.flow, reference.flow);  // the largest flow that held
  EXPECT_LE(moving.flow, 1234.56);
  EXPECT_GT(moved.size(), final_call);
  EXPECT_EQ(moved.back(), moving.flow);
}

TEST(Stepped_Search, SkippedSamplesArePassedOver) {
  // Flows below 500 are declined unjudged, flows above 1234.56 fail: the search settles on the
  // largest flow that holds, and a skip never stands as its result.
  Search_Policy p;
  std::vector<double> judged;
  const auto out = Stepped_Search(p, [&](double q) {
    if (q < 500) return Sample::Skipped;
    judged.push_back(q);
    return q <= 1234.56 ? Sample::Holds : Sample::Fails;
  });
  EXPECT_EQ(out.end, Search_Outcome::End::Converged);
  EXPECT_GT(out.flow, 1234.56 - 0.5);
  EXPECT_LE(out.flow, 1234.56);
  EXPECT_EQ(judged.back(), out.flow);
  // Everything declined: the first pass ends open on its last sample.
  EXPECT_EQ(Stepped_Search(p, [](double) { return Sample::Skipped; }).end, Search_Outcome::End::Open);
}

TEST(Station_Texts, ResultMessagesByStyle) {
  struct Case {
    int style, result;
    const char* text;
  } cases[] = {
      {0, 1, ""},
      {0, -99, ""},
      {0, -1, "Insufficent Supply Piping Capacity..."},
      {2, -3, "Insufficent Intermediate Piping Capacity..."},
      // A regulator the capacity search could not solve, said as the normal case says it.
      {3, -4, "Error Calculating Regulator Values..."},
      {0, -8, "Error Calculating Maximum Regulator Capacity..."},
      {0, -10, "A General Calculation Error Has Occured - Double Check Data Values And Dimensional Units..."},
      {0, -60, "Unknown Calculation Error..."},
      {7, -1, "Insufficent Supply Piping Capacity..."},  // any other style reads as style 0
      {1, -1, "Error Calculating Relief Valve Values..."},
      {1, -7, "Error Calculating Failed Station Pressure Values..."},
      {1, -8, "Unknown Calculation Error..."},
      {1, -10, "Unknown Calculation Error..."},
      {1, -60,
       "This Calculation Does Not Support Regulators With Table Based Sizing - The Calculation Cannot Be "
       "Completed..."},
      {1, 0, "Unknown Calculation Error..."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Station_Result_Message(c.style, c.result), c.text) << c.style << " " << c.result;
  EXPECT_EQ(Flow_Mode_Text(98), "Monitoring Wide-Open");
  EXPECT_EQ(Flow_Mode_Text(4), "");
  EXPECT_EQ(Flow_Mode_Text(-1), "");
}

TEST(Station_Texts, ReliefStatusDecision) {
  // Reset 90, full open (set plus build-up) 110, set 100, supply 150, minimum differential 5.
  struct Case {
    float in, out;
    float set, supply;
    int status;
  } cases[] = {
      {120, 10, 100, 150, -4},   // above the full-open pressure
      {80, 10, 100, 150, -3},    // below the reset pressure: popping
      {100, 10, 100, 150, -6},   // between reset and full open
      {100, 98, 100, 150, -6},   // partially open wins over the differential
      {120, 118, 100, 150, -4},  // continuously open wins over the differential
      {90, 10, 100, 150, 0},     // exactly at the reset pressure
      {110, 10, 100, 150, 0},    // exactly at the full-open pressure
      {110, 108, 100, 150, -1},  // insufficient differential alone
      {110, 10, 160, 150, -5},   // set above the supply: closed
      {100, 10, 160, 150, -6},   // unless the inlet lies between reset and full open
  };
  for (const auto& c : cases)
    EXPECT_EQ(Relief_Status_Of(c.in, c.out, 5, 90, 110, c.set, c.supply), c.status) << c.in << " " << c.out;
  EXPECT_EQ(Relief_Status_Text(-5),
            "Continuously Closed - The Set Pressure Is Higher Than The Maximum Supply Pressure.The Valve Will Remain "
            "Closed.");
  EXPECT_EQ(Relief_Status_Text(0), "Continuously Closed.");
  EXPECT_EQ(Relief_Status_Text(7), "Continuously Closed.");
}

}  // namespace
}  // namespace kx
