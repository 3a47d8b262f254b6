// The transient results table: values read back as written, fields left at zero take no room,
// a negative zero is kept, a copy keeps its values when the original is written, and a cut
// table grows again with zeros.
#include <gtest/gtest.h>

#include <cmath>

#include "pipe/engine/tran_result_table.h"

namespace kx {
namespace {

TEST(Tran_Result_Table, KeepsWhatIsWrittenInTheRoomItNeeds) {
  Tran_Result_Table t;
  t.resize(300000);
  EXPECT_EQ(t.Bytes(), 0u);  // nothing written yet
  Tran_Result_Record r;
  r.Res_Time = 1.5f;
  r.Res_Pressure = -0.0f;
  r.Res_Flow = 7;
  r.Res_Arrived = 1;
  r.Res_Position = 1e300;
  t.Set(200000, r);
  const Tran_Result_Record back = t[200000];
  EXPECT_EQ(back.Res_Time, 1.5f);
  EXPECT_TRUE(std::signbit(back.Res_Pressure));
  EXPECT_EQ(back.Res_Flow, 7);
  EXPECT_EQ(back.Res_Arrived, 1);
  EXPECT_EQ(back.Res_Position, 1e300);
  EXPECT_EQ(t[199999].Res_Time, 0);
  // One block in each of the five fields written, none for the four left at zero.
  EXPECT_EQ(t.Bytes(), 65536u * (4 + 4 + 4 + 2 + 8));

  const Tran_Result_Table kept = t;
  t.Update(200000, [](Tran_Result_Record& x) { x.Res_Flow = 9; });
  EXPECT_EQ(kept[200000].Res_Flow, 7);
  EXPECT_EQ(t[200000].Res_Flow, 9);

  t.resize(200000);
  t.resize(300000);
  EXPECT_EQ(t[200000].Res_Flow, 0);
  EXPECT_EQ(t.size(), 300000u);
  t.assign(3, r);
  EXPECT_EQ(t[2].Res_Flow, 7);
  t.assign(3, Tran_Result_Record{});
  EXPECT_EQ(t.Bytes(), 0u);
}

}  // namespace
}  // namespace kx
