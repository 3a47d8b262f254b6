// The service line's pressure-flow chain, the excess-flow valve's curve data and its reset time.
#include "pipe/engine/service_chain.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "common/calc_file_io.h"
#include "common/calc_outcome.h"
#include "pipe/engine/efv_curve.h"
#include "pipe/engine/pipe_flow.h"

namespace kx {
namespace {

// A residential service: a 1/2 in tap and valve, fittings worth 10 ft of 1/2 in pipe, 300 ft of
// 0.622 in pipe and a 0.622 in riser, fed at 10 psig with 500 scfh.
Service_Case Residential() {
  Service_Case c;
  c.P1 = 10;
  c.P2 = 0;
  c.Q = 500;
  c.T = 519.67f;
  c.Tap = {0.5f, 2, 0.0018f, 1};
  c.Valve = {0.5f, 1.5f, 0.0018f, 1};
  c.Fittings = {0.622f, 10, 0.0018f, 1};
  c.Pipe = {0.622f, 300, 0.0018f, 1};
  c.Riser = {0.622f, 5, 0.0018f, 1};
  c.Supply_Patm = c.Term_Patm = 14.73f;
  c.Eq_Code = 10;  // AGA fully turbulent
  return c;
}

TEST(Service_Chain, SolvedForTheLoadThenEachQuantityBack) {
  Service_Case down = Residential();
  ASSERT_EQ(Calc_Service("P2", down), Service_Solved);
  EXPECT_LT(down.P2, down.P_After_Pipe);
  EXPECT_LT(down.P_After_Pipe, down.P_After_Fittings);
  EXPECT_LT(down.P_After_Fittings, down.P_After_Valve);
  EXPECT_LT(down.P_After_Valve, down.P_After_Tap);
  EXPECT_LT(down.P_After_Tap, 10);

  Service_Case load = Residential();
  load.P2 = down.P2;
  load.Q = 0;
  ASSERT_EQ(Calc_Service("Q", load), Service_Solved);
  EXPECT_NEAR(load.Q, 500, 3.0);  // the end pressure is met within 0.01 psi

  Service_Case up = Residential();
  up.P1 = 0;
  up.P2 = down.P2;
  ASSERT_EQ(Calc_Service("P1", up), Service_Solved);
  EXPECT_NEAR(up.P1, 10, 0.01);
  EXPECT_NEAR(up.P_After_Tap, down.P_After_Tap, 0.01);

  for (const char* unknown : {"D", "L"}) {
    Service_Case sized = Residential();
    sized.P2 = down.P2;
    (unknown[0] == 'D' ? sized.Pipe.D : sized.Pipe.L) = 0;
    ASSERT_EQ(Calc_Service(unknown, sized), Service_Solved) << unknown;
    EXPECT_NEAR(sized.Pipe.D, 0.622, 0.001) << unknown;
    EXPECT_NEAR(sized.Pipe.L, 300, 0.5) << unknown;
  }
}

TEST(Service_Chain, WithEveryOtherPieceAbsentTheServicePipeAloneIsSolved) {
  Service_Case c = Residential();
  c.Tap = c.Valve = c.Fittings = c.Riser = Service_Piece{};
  ASSERT_EQ(Calc_Service("P2", c), Service_Solved);
  Pipe_Flow_Args a;
  a.Eq_Code = 10;
  a.Unknown = "P2";
  a.D = 0.622;
  a.L = 300;
  a.R = 0.0018;
  a.Q = 500;
  a.P1 = 10;
  a.Patm_In = a.Patm_Out = 14.73f;
  a.Pb = 14.73f;
  ASSERT_EQ(Calc_Pipe_Flow(a), 0);
  EXPECT_FLOAT_EQ(c.P2, static_cast<float>(a.P2));
  EXPECT_FLOAT_EQ(c.P_After_Tap, 10);  // absent pieces pass the pressure through exactly
  EXPECT_FLOAT_EQ(c.P_After_Fittings, 10);

  // The load search ends at its upper bound, the service pipe alone from P1 to P2.
  Service_Case load = c;
  load.Q = 0;
  ASSERT_EQ(Calc_Service("Q", load), Service_Solved);
  EXPECT_NEAR(load.Q, 500, 3.0);
}

// At 600 psig the residential service's end pressure falls steeply near the most its riser
// passes: some 0.1 psi a scfh about 100 psig, ten times the search's pressure tolerance over a
// step of its flow tolerance. The load is found all the same, and gives its pressure back.
// Held to the speed of sound, a piece choked below the chain's flow cannot carry it: no load is
// solved that passes a piece faster than sound (the riser at 5 psig), nor a pressure for a load
// a piece chokes at, nor a length for a load faster than sound at the pipe's outlet. A complete
// break (Choked_Fails off) goes on at the choked pressure.
TEST(Service_Chain, ASteepEndFindsItsLoadAndHeldToSoundNoPieceCarriesMoreThanItsChokedFlow) {
  for (const bool held : {false, true})
    for (const float p2 : {50.0f, 100.0f, 150.0f}) {
      SCOPED_TRACE(testing::Message() << p2 << " psig, held " << held);
      Service_Case load = Residential();
      load.Sonic_Limit = load.Choked_Fails = held;
      load.P1 = 600;
      load.P2 = p2;
      load.Q = 0;
      ASSERT_EQ(Calc_Service("Q", load), Service_Solved);
      Service_Case back = load;
      ASSERT_EQ(Calc_Service("P2", back), Service_Solved);
      EXPECT_NEAR(back.P2, p2, 0.01);
    }
  Service_Case c = Residential();
  c.P1 = 600;
  c.P2 = 5;
  c.Q = 0;
  ASSERT_EQ(Calc_Service("Q", c), Service_Solved);
  const double unheld = c.Q;
  c.Sonic_Limit = c.Choked_Fails = true;
  c.Q = 0;
  EXPECT_EQ(Calc_Service("Q", c), Service_Load_Not_Found);
  Service_Case down = c;
  down.Q = unheld;
  EXPECT_TRUE(Leaves_No_Pressure(Calc_Service("P2", down))) << unheld;
  Service_Case up = down;
  up.P1 = 0;
  EXPECT_TRUE(Leaves_No_Pressure(Calc_Service("P1", up))) << unheld;
  Service_Case broken = down;
  broken.Choked_Fails = false;
  EXPECT_EQ(Calc_Service("P2", broken), Service_Solved);
  EXPECT_EQ(broken.Choked_Piece, Service_Part::None);
  // Each names the piece that chokes and the most the line carries with none choked: that load
  // passes, a thousandth more chokes the same piece.
  for (Service_Case* run : {&c, &down, &up}) {
    SCOPED_TRACE(run == &c ? "load" : run == &down ? "termination pressure" : "supply pressure");
    ASSERT_NE(run->Choked_Piece, Service_Part::None);
    ASSERT_GT(run->Choke_Load, 0);
    EXPECT_LT(run->Choke_Load, unheld);
    Service_Case at = down, above = down;
    if (run == &up) at = above = up;
    at.Q = run->Choke_Load;
    EXPECT_EQ(Calc_Service(run == &up ? "P1" : "P2", at), Service_Solved);
    above.Q = run->Choke_Load * 1.001;
    EXPECT_TRUE(Leaves_No_Pressure(Calc_Service(run == &up ? "P1" : "P2", above)));
    EXPECT_EQ(above.Choked_Piece, run->Choked_Piece);
  }
  EXPECT_NEAR(c.Choke_Load, down.Choke_Load, 1e-5 * c.Choke_Load);
  // Without the riser, the service pipe's length for that load down to 5 psig: some length
  // unheld, none held to sound, the load passing its outlet some 2,900 ft/s.
  Service_Case length = down;
  length.Riser = Service_Piece{};
  length.Pipe.L = 0;
  length.Sonic_Limit = length.Choked_Fails = false;
  ASSERT_EQ(Calc_Service("L", length), Service_Solved);
  EXPECT_GT(length.Pipe.L, 0);
  length.Pipe.L = 0;
  length.Sonic_Limit = length.Choked_Fails = true;
  EXPECT_TRUE(Leaves_No_Pressure(Calc_Service("L", length)));
  EXPECT_EQ(length.Choked_Piece, Service_Part::Pipe);
  Service_Case shorter = length;
  shorter.Q = length.Choke_Load;
  EXPECT_EQ(Calc_Service("L", shorter), Service_Solved);
}

// A short service at a high supply pressure losing less than the search's 0.01 psi: the search
// settles at once (at no load, or its first step) and a step of the load changes the end
// pressure by less than a float's last digit there. The load solved is the one asked, and gives
// its termination pressure back.
TEST(Service_Chain, ALoadOverADropOfThousandthsOfAPsiIsTheLoadAsked) {
  for (const float p1 : {121.02f, 235.1f})
    for (const double q : {60.0, 100.0, 150.0}) {
      SCOPED_TRACE(testing::Message() << p1 << " psig, " << q << " scfh");
      Service_Case down = Residential();
      down.P1 = p1;
      down.Pipe.L = 60;
      down.Q = q;
      ASSERT_EQ(Calc_Service("P2", down), Service_Solved);
      ASSERT_LT(p1 - down.P2, 0.01f) << "a drop under the search's tolerance";

      Service_Case load = down;
      load.Q = 0;
      ASSERT_EQ(Calc_Service("Q", load), Service_Solved);
      EXPECT_NEAR(load.Q, q, q * 0.01);
      Service_Case again = down;
      again.Q = load.Q;
      ASSERT_EQ(Calc_Service("P2", again), Service_Solved);
      EXPECT_NEAR(again.P2, down.P2, 2e-5);
    }
}

TEST(Service_Chain, PressureRunsOutAndFailures) {
  // A 1 psig supply through a narrow tap: nothing left after it.
  Service_Case starved = Residential();
  starved.P1 = 1;
  starved.Tap = {0.25f, 20, 0.0018f, 1};
  EXPECT_EQ(Calc_Service("P2", starved), Service_No_Pressure_After_Tap);
  EXPECT_LE(starved.P_After_Tap, 0);
  EXPECT_EQ(starved.P_After_Pipe, 0);  // never reached
  // Sizing stops there too, before the service pipe is solved.
  Service_Case sizing = starved;
  sizing.Pipe.D = 0;
  EXPECT_EQ(Calc_Service("D", sizing), Service_No_Pressure_After_Tap);
  EXPECT_EQ(sizing.Pipe.D, 0);

  // A termination pressure above the supply's: no load meets it.
  Service_Case high = Residential();
  high.P2 = 11;
  EXPECT_EQ(Calc_Service("Q", high), Service_Load_Not_Found);
  EXPECT_EQ(high.Q, 500);  // left as it was

  Service_Case bad_equation = Residential();
  bad_equation.Eq_Code = 99;
  EXPECT_EQ(Calc_Service("P2", bad_equation), Service_Tap_Failed);
  bad_equation.Tap = Service_Piece{};
  EXPECT_EQ(Calc_Service("P2", bad_equation), Service_Valve_Failed);

  Service_Case other = Residential();
  EXPECT_EQ(Calc_Service("X", other), Service_Solved);
  EXPECT_EQ(other.P_After_Tap, 0);
  EXPECT_EQ(other.P2, 0);
}

// Each piece in turn leaves no pressure, or cannot be solved, and names itself in the code.
TEST(Service_Chain, EachPieceNamesItsOwnFailure) {
  const Service_Piece narrow = {0.25f, 20, 0.0018f, 1};
  struct Row {
    const char* what;
    const char* unknown;
    void (*change)(Service_Case&, const Service_Piece&);
    int code;
  };
  const Row rows[] = {
      {"valve starves", "P2", [](Service_Case& c, const Service_Piece& n) { c.P1 = 1; c.Tap = {}; c.Valve = n; },
       Service_No_Pressure_After_Valve},
      {"fittings starve", "P2", [](Service_Case& c, const Service_Piece& n) { c.P1 = 1; c.Tap = c.Valve = {}; c.Fittings = n; },
       Service_No_Pressure_After_Fittings},
      {"pipe starves", "P2", [](Service_Case& c, const Service_Piece& n) {
         c.P1 = 1; c.Tap = c.Valve = c.Fittings = {}; c.Pipe = n;
       }, Service_No_Pressure_After_Pipe},
      {"fittings unsolved", "P2", [](Service_Case& c, const Service_Piece&) { c.Eq_Code = 99; c.Tap = c.Valve = {}; },
       Service_Fittings_Failed},
      {"pipe unsolved", "P2", [](Service_Case& c, const Service_Piece&) { c.Eq_Code = 99; c.Tap = c.Valve = c.Fittings = {}; },
       Service_Pipe_Failed},
      {"riser unsolved", "D", [](Service_Case& c, const Service_Piece&) { c.Eq_Code = 99; c.Tap = c.Valve = c.Fittings = {}; c.P2 = 5; },
       Service_Riser_Failed},
      {"no load bound", "Q", [](Service_Case& c, const Service_Piece&) { c.Eq_Code = 99; c.P2 = 5; },
       Service_Load_Bound_Failed},
      {"no fall along the pipe", "D", [](Service_Case& c, const Service_Piece&) {
         c.Tap = c.Valve = c.Fittings = c.Riser = {}; c.P2 = c.P1;
       }, Service_Pipe_Not_Falling},
  };
  for (const Row& r : rows) {
    Service_Case c = Residential();
    r.change(c, narrow);
    EXPECT_EQ(Calc_Service(r.unknown, c), r.code) << r.what;
  }
}

TEST(Service_Chain, LongestProtectedServicePipe) {
  Service_Case c = Residential();
  c.Q = 800;  // the valve's maximum trip flow
  c.Pipe.L = -7;
  ASSERT_EQ(Calc_EFV_Max(c), Service_Solved);
  EXPECT_GT(c.Pipe.L, 0);
  // At that length a break at the far end passes just the trip flow.
  Service_Case check = Residential();
  check.Riser = Service_Piece{};
  check.Pipe.L = c.Pipe.L;
  check.P2 = 0;
  check.Q = 0;
  ASSERT_EQ(Calc_Service("Q", check), Service_Solved);
  EXPECT_NEAR(check.Q, 800, 3);

  Service_Case starved = Residential();
  starved.P1 = 1;
  starved.Q = 800;
  starved.Tap = {0.25f, 20, 0.0018f, 1};
  starved.Pipe.L = 42;
  EXPECT_EQ(Calc_EFV_Max(starved), Service_No_Pressure_After_Tap);
  EXPECT_EQ(starved.Pipe.L, 42);  // left as it was
}

std::string Write_Curve(const test::Temp_Dir& dir, const std::string& text) {
  const std::string path = dir.File("test_valve.efv");
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fputs(text.c_str(), f);
  std::fclose(f);
  return path;
}

TEST(EFV_Curve, LookupInterpolatesAndRestatesToTheCalculationsBase) {
  // Rated at 14.73 psia and 60 F; rows at 10, 20 and 60 psig.
  test::Temp_Dir dir;
  const auto curve = Read_EFV_Curve(
      Write_Curve(dir, "Example EFV\r\nexample data, not a maker's\r\nPsi,x,Fahrenheit,x\r\n14.73\r\n60\r\n2\r\n3\r\n"
                  "10,100,150,5,20\r\n20,200,250,6,30\r\n60,600,650,10,80\r\n"));
  ASSERT_TRUE(curve.has_value());
  ASSERT_EQ(curve->Rows.size(), 3u);
  EXPECT_FLOAT_EQ(Get_EFV_Value(*curve, "QMIN", 15, 14.73f, 519.67f), 150);
  // On a row, at the curve's own base: the value exactly as the file holds it (a shade off
  // printed 1939.999 for a row's 1940).
  EXPECT_EQ(Get_EFV_Value(*curve, "QMAX", 20, 14.73f, 519.67f), 250.0f);
  EXPECT_EQ(Get_EFV_Value(*curve, "BYPASS", 5, 14.73f, 519.67f), 5.0f);  // below the first
  EXPECT_EQ(Get_EFV_Value(*curve, "QMAX", 61, 14.73f, 519.67f), 0);          // above the last
  EXPECT_FLOAT_EQ(Get_EFV_Value(*curve, "RESET", 40, 14.73f, 519.67f), 27.5f);
  EXPECT_EQ(Get_EFV_Value(*curve, "qmin", 15, 14.73f, 519.67f), 0);
  // A flow rated at 14.73 psia stated at a base of 14.65 psia is larger by 14.73 / 14.65;
  // at a base of 0 C (491.67 R) smaller by 491.67 / 519.67.
  EXPECT_NEAR(Get_EFV_Value(*curve, "QMIN", 10, 14.65f, 519.67f), 100 * 14.73 / 14.65, 1e-3);
  EXPECT_NEAR(Get_EFV_Value(*curve, "QMIN", 10, 14.73f, 491.67f), 100 * 491.67 / 519.67, 1e-3);

  EFV_Curve no_divisor = *curve;
  no_divisor.Reset_Divisor = 0;
  EXPECT_EQ(Get_EFV_Value(no_divisor, "RESET", 40, 14.73f, 519.67f), 0);
  EFV_Curve no_rating = *curve;
  no_rating.Rated_Pressure = 0;
  EXPECT_THROW(Get_EFV_Value(no_rating, "QMIN", 40, 14.73f, 519.67f), Calc_Fault);

  EXPECT_FALSE(Read_EFV_Curve(Write_Curve(dir, "Example\r\ndesc\r\nPsi,x,F,x\r\n14.73\r\n60\r\n1\r\n2\r\n10,1,2\r\n")));
  EXPECT_FALSE(Read_EFV_Curve(dir.File("no_such_valve.efv")));
}

TEST(EFV_Curve, ResetTimeOfATrippedValve) {
  // 2 scfh of by-pass at 60 psig refilling 0.5 cubic feet of service line: about an hour and a
  // half, the refill settling on the line pressure a rounding short of full.
  const float slow = Calc_EFV_Check(2, 60, 519.67f, 0.5f, 14.73f, 14.73f, 519.67f, 0.6f, 1.3f);
  EXPECT_GT(slow, 4000);
  EXPECT_LT(slow, 7000);
  EXPECT_EQ(slow, std::floor(slow));  // whole seconds past a minute
  const float fast = Calc_EFV_Check(200, 60, 519.67f, 0.5f, 14.73f, 14.73f, 519.67f, 0.6f, 1.3f);
  EXPECT_GT(fast, 0);
  EXPECT_LT(fast, 60);
  EXPECT_NEAR(fast * 10, std::round(fast * 10), 1e-3);  // to a tenth of a second
  EXPECT_EQ(Calc_EFV_Check(0, 60, 519.67f, 0.5f, 14.73f, 14.73f, 519.67f, 0.6f, 1.3f), 0);
  EXPECT_EQ(Calc_EFV_Check(2, 60, 519.67f, 0, 14.73f, 14.73f, 519.67f, 0.6f, 1.3f), 0);
  EXPECT_EQ(Calc_EFV_Check(0.001, 60, 519.67f, 5000, 14.73f, 14.73f, 519.67f, 0.6f, 1.3f), 0);  // not by 110000 s
}

}  // namespace
}  // namespace kx
