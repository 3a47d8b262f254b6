// The sizing-table capacity model, alone and through the dispatcher.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "common/engineering.h"
#include "common/number_entry.h"
#include "devices/engine/reg_capacity.h"
#include "devices/engine/reg_table.h"
#include "device_fixture.h"
#include "support/test_paths.h"

namespace kx {
namespace {

// A KX.5.2 table in the units given, with the rows given (lines "p1\tp2\tq").
std::string Table_Text(const std::string& p_unit, const std::string& droop, const std::string& droop_unit,
                       const std::string& rows, const std::string& sg = "0.6") {
  return "VER\tKX.5.2\r\nDESC\t\r\nREF\t\r\nSG\t" + sg + "\r\nPB\t14.73\r\nPBUS\tPsi (Abs)\r\nTB\t60\r\nTBUS\tF\r\n" +
         "P1_MIN\t0\r\nP1_MAX\t1000\r\nP2_MIN\t0\r\nP2_MAX\t1000\r\nPUS\t" + p_unit + "\r\nQUS\tCFH\r\nDROOP\t" + droop +
         "\r\nDRPUS\t" + droop_unit + "\r\nP1\tP2\tQ\r\n" + rows;
}

class RegTable : public testing::Test {
 protected:
  RegTable() : saved_dir_(Folders().Properties_Dir) {
    Folders().Properties_Dir = dir_.Path();
    for (const char* name : {"worked_kx52", "old_kx51", "oldest_kx50"})
      test::Write_Bytes(dir_.File(std::string(name) + ".rtb"),
                        test::Read_Bytes(std::string(KX_TEST_DATA) + "/fixtures/" + name + ".rtb"));
  }
  ~RegTable() override { Folders().Properties_Dir = saved_dir_; }

  // A regulator row sized by the table (control), with the American equation of its own.
  int Table_Row(const std::string& control, const std::string& failed = "") {
    Reg_Record r = test::Reg_Row("TABLE REG", 4);
    r.control_table.Set_Plain(control);
    r.failed_table.Set_Plain(failed);
    return tables_.Add(r);
  }
  // Solves through the dispatcher at the worked table's gas and base conditions.
  int Solve(test::Reg_Call& c) { return test::Solve_Reg(c); }
  test::Reg_Call Call(int index, const char* key, float p1, float p2, double q = 0) {
    test::Reg_Call c;
    c.index = index;
    c.key = key;
    c.p1 = p1;
    c.p2 = p2;
    c.q = q;
    return c;
  }

  test::Temp_Dir dir_;
  test::Device_Tables tables_;
  std::string saved_dir_;
};

TEST_F(RegTable, WorkedTable) {
  const int row = Table_Row("worked_kx52");
  struct Case {
    const char* key;
    float p1;
    float p2;
    double q;
    double expect;  // the flow or the outlet pressure
  } cases[] = {
      {"Q", 70, 15, 0, 1100},   {"Q", 60, 15, 0, 900},    {"Q", 70, 20, 0, 1000},
      {"Q", 60, 10, 0, 1000},   {"P2", 60, 0, 900, 15},   {"P2", 70, 0, 1100, 15},
      {"P2", 60, 0, 800, 20},
  };
  for (const Case& k : cases) {
    test::Reg_Call c = Call(row, k.key, k.p1, k.p2, k.q);
    ASSERT_EQ(Solve(c), Calc_Done) << k.key << " " << k.p1;
    EXPECT_EQ(c.mode, Flow_Table);
    EXPECT_NEAR(std::string(k.key) == "Q" ? c.q : c.p2, k.expect, 1e-3) << k.key << " " << k.p1;
  }
}

TEST_F(RegTable, OutsideTheTableFallsBackToTheEquation) {
  const int row = Table_Row("worked_kx52");
  // P2 above the highest block, P1 outside the inlet limits, a flow above or below every block.
  for (test::Reg_Call c : {Call(row, "Q", 70, 35), Call(row, "Q", 50, 15), Call(row, "P2", 85, 0, 900),
                           Call(row, "P2", 70, 0, 1500), Call(row, "P2", 70, 0, 100), Call(row, "Q", 70, 45)}) {
    float p1 = c.p1;
    Calc_Reg_Table(c.key, row, c.vf, c.q, p1, c.p2, c.patm, c.pb, c.tb, c.g, c.t, c.mode, Device_Regulator);
    EXPECT_EQ(c.mode, Calc_Table_Out_Of_Range) << c.key << " " << c.p1 << " " << c.q;
  }
  // Through the dispatcher the record's American equation answers, result 2.
  test::Reg_Call out = Call(row, "Q", 70, 35);
  EXPECT_EQ(Solve(out), Calc_Done_By_Equation);
  EXPECT_EQ(out.mode, Flow_Critical);  // 70 against 35 psia
  EXPECT_GT(out.q, 0);
  // A table gives no valve factor and no inlet pressure: the equation answers those too.
  test::Reg_Call cg = Call(row, "CG", 70, 15, 1100);
  EXPECT_EQ(Solve(cg), Calc_Done_By_Equation);
  EXPECT_GT(cg.vf, 0);
  test::Reg_Call p1 = Call(row, "P1", 0, 15, 1100);
  EXPECT_EQ(Solve(p1), Calc_Done_By_Equation);
  EXPECT_GT(p1.p1, 15);
  test::Reg_Call cv = Call(row, "CV", 70, 15, 1100);
  float cv_p1 = cv.p1;
  Calc_Reg_Table("CV", row, cv.vf, cv.q, cv_p1, cv.p2, cv.patm, cv.pb, cv.tb, cv.g, cv.t, cv.mode, 0);
  EXPECT_EQ(cv.vf, -1);
  EXPECT_EQ(cv.mode, Calc_Table_No_Factor);
  // A record whose own control equation is the table too falls back to its failed equation,
  // still with the control parameters, and keeps the table's code; with no equation left the
  // table's code ends the call.
  Reg_Record both = tables_.Reg(row);
  both.control_eq = 9;
  const int both_row = tables_.Add(both);
  test::Reg_Call retried = Call(both_row, "Q", 70, 35);
  EXPECT_EQ(Solve(retried), Calc_Table_Out_Of_Range);
  EXPECT_EQ(retried.q, out.q);
  EXPECT_EQ(retried.mode, Flow_Critical);
  tables_.Reg(both_row).failed_eq = 9;
  test::Reg_Call ended = Call(both_row, "Q", 70, 35);
  EXPECT_EQ(Solve(ended), Calc_Table_Out_Of_Range);
  EXPECT_EQ(ended.q, 0);
  // Equation code 9 without a table name has no table to read.
  test::Reg_Call unnamed = Call(tables_.Add(test::Reg_Row("NO NAME", 9)), "Q", 70, 15);
  EXPECT_EQ(Solve(unnamed), Calc_Table_Missing);
  // An unknown key is refused and not retried.
  test::Reg_Call bad = Call(row, "X", 70, 15, 1100);
  EXPECT_EQ(Solve(bad), Calc_Table_Bad_Key);
}

TEST_F(RegTable, TableFiles) {
  // The failed state reads the failed table; a missing table is -11, not retried.
  const int failed = Table_Row("nowhere", "worked_kx52");
  test::Reg_Call wide = Call(failed, "Q", 70, 15);
  wide.kind = Device_Failed_Open;
  EXPECT_EQ(Solve(wide), Calc_Done);
  EXPECT_NEAR(wide.q, 1100, 1e-6);
  test::Reg_Call missing = Call(failed, "Q", 70, 15);
  EXPECT_EQ(Solve(missing), Calc_Table_Missing);
  EXPECT_EQ(missing.q, 0);
  // The older versions: KX.5.1 with a 1 psi droop (rows at 11 and 21 psia, in MCFH), KX.5.0
  // with LF line ends, a blank and a zero row among its rows.
  for (const char* name : {"old_kx51", "oldest_kx50"}) {
    test::Reg_Call c = Call(Table_Row(name), "Q", 70, 15);
    EXPECT_EQ(Solve(c), Calc_Done) << name;
    EXPECT_NEAR(c.q, 1100, 1e-6) << name;
  }
  // An unknown version and a file cut within its header are no usable table.
  test::Write_Bytes(dir_.File("future.rtb"), "VER\tKX.9.9\r\nDESC\t\r\n");
  test::Write_Bytes(dir_.File("cut.rtb"), "VER\tKX.5.2\r\nDESC\t\r\nREF\t\r\nSG\t0.6\r\n");
  // A FIFO named as a table is refused at once, never waited on.
  ASSERT_EQ(mkfifo(dir_.File("fifo.rtb").c_str(), 0600), 0);
  for (const char* name : {"future", "cut", "fifo"}) {
    test::Reg_Call c = Call(Table_Row(name), "Q", 70, 15);
    EXPECT_EQ(Solve(c), Calc_Table_Missing) << name;
    EXPECT_EQ(c.q, 0);
  }
  // A table with no gas gravity cannot be converted: a calculation error.
  test::Write_Bytes(dir_.File("no_sg.rtb"), Table_Text("Psi (Abs)", "0", "PERCENT", "60\t10\t1000\r\n", "0"));
  test::Reg_Call no_sg = Call(Table_Row("no_sg"), "Q", 60, 10);
  EXPECT_THROW(Solve(no_sg), Engineering_Fault);
  // Rows that do not reach the inlet pressure the limits admit: a calculation error, not a
  // look before the first row.
  test::Write_Bytes(dir_.File("short.rtb"), Table_Text("Psi (Abs)", "0", "PERCENT", "60\t10\t1000\r\n80\t10\t1400\r\n"));
  test::Reg_Call low = Call(Table_Row("short"), "Q", 50, 10);
  EXPECT_THROW(Solve(low), Engineering_Fault);
}

TEST_F(RegTable, GaugeTablesAndDroop) {
  struct Case {
    const char* unit;
    const char* droop;
    const char* droop_unit;
    float a;
    float b;
  } cases[] = {
      {"Psi", "0", "PERCENT", 64.696f, 24.696f},
      {"Psi (Abs)", "0", "PERCENT", 50, 10},
      {"Psi", "10", "PERCENT", 64.696f, 10 * 0.9f + 14.696f},
      {"Psi", "10", "PERCENT (ABS)", 64.696f, (10 + 14.696f) * 0.9f},
      {"Psi", "1", "Psi", 64.696f, 10 + 14.696f - 1},
      {"Psi", "0.1", "DECIMAL", 64.696f, 10 * 0.9f + 14.696f},
  };
  for (const Case& c : cases) {
    const std::string path = dir_.File("gauge.rtb");
    test::Write_Bytes(path, Table_Text(c.unit, c.droop, c.droop_unit, "50\t10\t1000\r\n"));
    Size_Table t;
    ASSERT_TRUE(Read_Size_Table_KX52(path, 14.696f, 0.6f, 14.73f, 519.67f, t));
    ASSERT_EQ(t.N, 1);
    EXPECT_NEAR(t.A[1], c.a, 1e-4) << c.unit << " " << c.droop_unit;
    EXPECT_NEAR(t.B[1], c.b, 1e-4) << c.unit << " " << c.droop_unit;
    EXPECT_NEAR(t.C[1], 1000, 1e-3);  // same gas and base conditions: K = 1
  }
}

TEST_F(RegTable, RowsAsWritten) {
  // A row with one tab is (inlet, 0, capacity); a third tab gives a capacity of 0; more than
  // 100 rows are all kept; numbers are read with "." whatever the locale's decimal symbol.
  float a = -1, b = -1;
  double c = -1;
  Read_Tab_Row("60\t1000", a, b, c);
  EXPECT_EQ(a, 60);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 1000);
  Read_Tab_Row("60\t10\t1000\t5", a, b, c);
  EXPECT_EQ(c, 0);
  Read_Tab_Row("1000", a, b, c);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(c, 1000);

  std::string rows;
  for (int i = 1; i <= 150; ++i) rows += std::to_string(i) + ".5\t10\t" + std::to_string(i * 10) + "\r\n";
  const std::string path = dir_.File("long.rtb");
  test::Write_Bytes(path, Table_Text("Psi (Abs)", "0", "PERCENT", rows));
  Read_Number_Symbols(",", ".");
  Size_Table t;
  const bool read = Read_Size_Table_KX52(path, 14.696f, 0.6f, 14.73f, 519.67f, t);
  Read_Number_Symbols(".", ",");
  ASSERT_TRUE(read);
  ASSERT_EQ(t.N, 150);
  EXPECT_FLOAT_EQ(t.A[150], 150.5f);
  EXPECT_NEAR(t.C[150], 1500, 1e-3);
}

}  // namespace
}  // namespace kx
