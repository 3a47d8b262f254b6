// Regulator and relief-valve capacity: closed-form solves, pressure searches, the sizing-table
// model reading a 100-row file on every call, and the maximum capacity through an inlet pipe.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_check.h"
#include "common/globals.h"
#include "devices/engine/reg_capacity.h"
#include "devices/engine/relief_capacity.h"
#include "gas/engine/gas_record.h"
#include "tables/engine/prop_tables.h"

namespace {

// Regulator rows 1.. by equation code, each with its usual parameters; relief rows 1..3 the
// three relief standards; row 1 of the regulators also names a 100-row sizing table.
struct Device_Bench_Tables {
  // Holds the sizing-table file for as long as the object lives; the destructor deletes the folder
  // with everything in it.
  std::filesystem::path dir;
  Device_Bench_Tables() {
    auto& t = kx::Prop_Tables();
    // Index 0 gets a blank record and any earlier rows are dropped, so the first push_back below
    // lands at row 1, the number the benchmarks pass.
    t.regulator.assign(1, kx::Reg_Record{});
    struct Row {
      int code;
      float p1;
      float p2;
      const char* name;
    } rows[] = {{4, 0, 0, "AMERICAN"}, {5, 0.7f, 0, "ISA"},      {0, 35, 0, "FISHER"},
                {15, 0.9f, 0, "MOKVELD"}, {6, 0.7f, 0, "GROVE 3N300"}, {10, 106, 0, "PIETRO"},
                {4, 0, 0, "TABLE"}};
    for (const Row& r : rows) {
      kx::Reg_Record rec;
      rec.code.Set_Plain(r.name);
      // Both equation fields take the same code, while the parameter goes to control_p1 alone.
      rec.control_eq = rec.failed_eq = static_cast<std::int16_t>(r.code);
      rec.control_p1 = r.p1;
      rec.p_units.Set_Plain("Psi");
      t.regulator.push_back(rec);
    }
    // The row pushed last, row 7, gets the table name; it matches bench100.rtb written below,
    // without the extension.
    t.regulator.back().control_table.Set_Plain("bench100");
    t.relief.assign(1, kx::Relief_Record{});
    for (int code : {12, 13, 14}) {
      kx::Relief_Record rec;
      rec.equation = static_cast<std::int16_t>(code);
      rec.valve_factor = 0.95f;
      rec.p1 = 1;
      t.relief.push_back(rec);
    }
    // The counts leave out the blank row 0: seven regulators and three relief valves, which are
    // also the highest valid row numbers.
    t.reg_count = static_cast<int>(t.regulator.size()) - 1;
    t.relief_count = static_cast<int>(t.relief.size()) - 1;

    // The process id keeps two benchmark processes running at once from writing to, or deleting,
    // each other's folder.
    dir = std::filesystem::temp_directory_path() / ("kx_bench_devices_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    kx::Folders().Properties_Dir = dir.string() + "/";
    // Binary mode keeps each \r\n as written on every platform.
    std::ofstream out(dir / "bench100.rtb", std::ios::binary);
    out << "VER\tKX.5.2\r\nDESC\t\r\nREF\t\r\nSG\t0.6\r\nPB\t14.73\r\nPBUS\tPsi (Abs)\r\nTB\t60\r\nTBUS\tF\r\n"
           "P1_MIN\t10\r\nP1_MAX\t200\r\nP2_MIN\t5\r\nP2_MAX\t100\r\nPUS\tPsi (Abs)\r\nQUS\tCFH\r\nDROOP\t0\r\n"
           "DRPUS\tPERCENT\r\nP1\tP2\tQ\r\n";
    // The outer loop steps P2 from 5 to 95 and the inner one P1 from 20 to 200. Block 2 with i = 3
    // writes P1 80, P2 25 and Q 1000 + 300 - 100 = 1200.
    for (int block = 0; block < 10; ++block)
      for (int i = 0; i < 10; ++i)
        out << 20 + 20 * i << '\t' << 5 + 10 * block << '\t' << 1000 + 100 * i - 50 * block << "\r\n";
  }
  ~Device_Bench_Tables() { std::filesystem::remove_all(dir); }
};

// Builds the tables on the first call and hands back the same object afterwards, so the file is
// written once per process and removed at normal exit.
Device_Bench_Tables& Tables() {
  static Device_Bench_Tables tables;
  return tables;
}

// One solve: `key` names the unknown, whose own field is given as 0, and `row` indexes the
// regulator table.
struct Call {
  const char* key;
  int row;
  double flow;
  float p1;
  float p2;
};

void Solve(benchmark::State& state, const Call& c) {
  // Called before the timed loop, so that writing the file and filling the tables is not measured.
  Tables();
  for (auto _ : state) {
    // The inputs are set afresh in every iteration, so an answer left in q, p1 or p2 cannot become
    // the next solve's starting value.
    float vf = 100;
    double q = c.flow;
    float p1 = c.p1;
    float p2 = c.p2;
    float z = 1;
    int mode = 0;
    const int result = kx::Calc_Reg_Capacity(c.key, c.row, vf, q, p1, p2, 14.7f, 14.73f, 519.67f, 0.6f, 519.67f, 1.3f,
                                             z, mode, 0, 0);
    // Solved, the sizing table's rows by the table itself.
    kx::bench::Expect_Code(state, result, kx::Calc_Done, std::string("the regulator's ") + c.key);
    // Which of the three holds the answer depends on the key, so all three are kept from being
    // optimized away.
    benchmark::DoNotOptimize(q);
    benchmark::DoNotOptimize(p1);
    benchmark::DoNotOptimize(p2);
  }
}

// Closed forms and short fixed-point iterations.
void BM_American_Q(benchmark::State& s) { Solve(s, {"Q", 1, 0, 100, 80}); }
void BM_American_P2(benchmark::State& s) { Solve(s, {"P2", 1, 3000, 100, 0}); }
void BM_ISA_P1(benchmark::State& s) { Solve(s, {"P1", 2, 100000, 0, 80}); }
// Row 5 carries equation code 6: the row number is the position in the constructor's list, not the
// code.
void BM_Grove900_Q(benchmark::State& s) { Solve(s, {"Q", 5, 0, 100, 80}); }
// Stepped pressure searches.
void BM_Fisher_P1(benchmark::State& s) { Solve(s, {"P1", 3, 9000, 0, 80}); }
void BM_Mokveld_P1(benchmark::State& s) { Solve(s, {"P1", 4, 100000, 0, 80}); }
void BM_Mokveld_P2(benchmark::State& s) { Solve(s, {"P2", 4, 100000, 100, 0}); }
void BM_Grove900_P1(benchmark::State& s) { Solve(s, {"P1", 5, 200000, 0, 80}); }
void BM_Pietro_P1(benchmark::State& s) { Solve(s, {"P1", 6, 9000, 0, 80}); }
// The sizing table: the 100-row file is read on every call.
void BM_Table_Q(benchmark::State& s) { Solve(s, {"Q", 7, 0, 110, 50}); }
// At P2 75 the file holds 1050 for P1 100 and 1150 for P1 120, so a flow of 1100 at P1 110 lies
// halfway between two rows.
void BM_Table_P2(benchmark::State& s) { Solve(s, {"P2", 7, 1100, 110, 0}); }

void BM_Relief(benchmark::State& state) {
  Tables();
  const int row = static_cast<int>(state.range(0));
  // The second argument picks the unknown: 0 solves the flow, anything else the inlet pressure
  // from the flow of 5000.
  const char* key = state.range(1) == 0 ? "Q" : "P1";
  for (auto _ : state) {
    float vf = 1;
    double q = 5000;
    float p1 = 100;
    float p2 = 80;
    float z = 1;
    int mode = 0;
    const int result = kx::Calc_RV_Capacity(key, row, vf, q, p1, p2, 520, 14.7f, 520, 14.7f, 0.6f, 1.4f, z, mode, false);
    kx::bench::Expect_Code(state, result, kx::Calc_Done, std::string("the relief valve's ") + key);
    benchmark::DoNotOptimize(p1);
  }
}

void BM_Max_Capacity_With_Pipe(benchmark::State& state) {
  Tables();
  kx::Gas_Record gas;
  gas.Base_Pressure = 14.73f;
  gas.Base_Temperature = 519.67f;
  gas.Viscosity = 0.0000069f;
  gas.Specific_Gravity = 0.6f;
  gas.Specific_Heat_Ratio = 1.3f;
  kx::Messenger_Dialogue dialogue;
  for (auto _ : state) {
    // Reset to zero each time, so the flow > 0 check below cannot pass on the previous iteration's
    // result.
    double flow = 0;
    float z = 1;
    const int result =
        kx::Calc_Reg_Max_Capacity(dialogue, {}, 100, 60, 14.7f, 1, 100, flow, 519.67f, gas, z, 1, 0.5f, 100, 1, 0.0018f, 0);
    kx::bench::Expect(state, result == 0 && flow > 0, [result] { return "the maximum capacity: " + std::to_string(result); });
    benchmark::DoNotOptimize(flow);
  }
}

}  // namespace

BENCHMARK(BM_American_Q);
BENCHMARK(BM_American_P2);
BENCHMARK(BM_ISA_P1);
BENCHMARK(BM_Grove900_Q);
BENCHMARK(BM_Fisher_P1);
BENCHMARK(BM_Mokveld_P1);
BENCHMARK(BM_Mokveld_P2);
BENCHMARK(BM_Grove900_P1);
BENCHMARK(BM_Pietro_P1);
BENCHMARK(BM_Table_Q);
BENCHMARK(BM_Table_P2);
// Runs all six pairs of relief row and unknown; {2, 1}, for instance, solves P1 on row 2, equation
// 13.
BENCHMARK(BM_Relief)->ArgsProduct({{1, 2, 3}, {0, 1}});
BENCHMARK(BM_Max_Capacity_With_Pipe);
