// Table loading, lookups and component totals on a pipe table of realistic size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench/bench_check.h"
#include "common/calc_file_io.h"
#include "common/globals.h"
#include "tables/engine/component_list.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_columns.h"
#include "tables/engine/table_files.h"
#include "tables/engine/table_grid.h"

namespace {

kx::Table_Tab Pipe_Tab(int rows) {
  kx::Table_Tab tab;
  kx::Make_Header(kx::Table_Kind::Pipe, tab.grid);
  tab.grid.Set_Rows(rows + 1);
  using namespace kx::pipe_col;
  for (int r = 1; r <= rows; ++r) {
    tab.grid.Cell(r, Display) = "Yes";
    tab.grid.Cell(r, Code) = "PIPE " + std::to_string(r);
    tab.grid.Cell(r, Material) = "Material " + std::to_string(r % 3);
    tab.grid.Cell(r, Nominal_Size) = std::to_string(r);
    tab.grid.Cell(r, Outside_Dia) = "4.5";
    tab.grid.Cell(r, Wall) = "0.237";
    tab.grid.Cell(r, Inside_Dia) = "4.026";
    tab.grid.Cell(r, Roughness) = "0.0018";
    tab.grid.Cell(r, DRT_Units) = "Inches";
  }
  return tab;
}

struct Pipe_Folder {
  std::string dir;
  explicit Pipe_Folder(int rows = 2000) {
    // A folder of this run's own: two checkouts benchmarking at once must not share one.
    dir = (std::filesystem::temp_directory_path() / ("kx_bench_tables_" + std::to_string(::getpid()) + "/")).string();
    std::filesystem::create_directories(dir);
    kx::Folders().Properties_Dir = dir;
    auto tab = Pipe_Tab(rows);
    kx::Write_File_Safely(kx::Prop_Table_Path(kx::Table_Kind::Pipe),
                          kx::Table_File_Bytes(kx::Table_Kind::Pipe, tab, 1, rows));
  }
  ~Pipe_Folder() { std::filesystem::remove_all(dir); }
};

void BM_Load_Pipe_Table(benchmark::State& state) {
  Pipe_Folder folder;
  for (auto _ : state) {
    const kx::Notices notices = kx::Load_Pipe_Table();
    kx::bench::Expect(state, notices.Empty() && kx::Pipe_Count() == 2000, "the table did not load whole");
  }
}
BENCHMARK(BM_Load_Pipe_Table);

// A large company table: the start-up loader and the table editor's open.
void BM_Load_Pipe_Table_10000(benchmark::State& state) {
  Pipe_Folder folder(10000);
  for (auto _ : state) {
    const kx::Notices notices = kx::Load_Pipe_Table();
    kx::bench::Expect(state, notices.Empty() && kx::Pipe_Count() == 10000, "the table did not load whole");
  }
}
BENCHMARK(BM_Load_Pipe_Table_10000)->Unit(benchmark::kMillisecond);

void BM_Open_Pipe_Table_10000(benchmark::State& state) {
  Pipe_Folder folder(10000);
  const std::string path = kx::Prop_Table_Path(kx::Table_Kind::Pipe);
  for (auto _ : state) {
    kx::Table_Tab tab;
    kx::bench::Expect_Code(state, kx::Read_Table_File(kx::Table_Kind::Pipe, tab, 0, path), 10000, "the rows read");
  }
}
BENCHMARK(BM_Open_Pipe_Table_10000)->Unit(benchmark::kMillisecond);

void BM_Find_Pipe_Index_Last_Row(benchmark::State& state) {
  Pipe_Folder folder;
  (void)kx::Load_Pipe_Table();
  for (auto _ : state) kx::bench::Expect_Code(state, kx::Find_Pipe_Index("PIPE 2000"), 2000, "the row found");
}
BENCHMARK(BM_Find_Pipe_Index_Last_Row);

void BM_Sum_Component_List(benchmark::State& state) {
  Pipe_Folder folder;
  (void)kx::Load_Pipe_Table();
  std::vector<std::string> lines;
  for (int i = 0; i < 20; ++i) lines.push_back("P: PIPE " + std::to_string(100 * i + 1) + "  L: 100 Feet");
  for (auto _ : state) {
    const kx::Component_Sums sums = kx::Sum_Component_List(lines, 14);
    // Twenty rows of 100 ft of 4.026 in.
    kx::bench::Expect(state, sums.diameter > 4.02f && sums.diameter < 4.03f && std::abs(sums.main_length - 2000) < 1,
                      [&sums] { return "the lengths summed to " + std::to_string(sums.main_length); });
  }
}
BENCHMARK(BM_Sum_Component_List);

void BM_Write_Pipe_Grid(benchmark::State& state) {
  auto tab = Pipe_Tab(2000);
  for (auto _ : state)
    kx::bench::Expect(state, kx::Table_File_Bytes(kx::Table_Kind::Pipe, tab, 1, 2000).size() > 2000 * 40, "the table was not written");
}
BENCHMARK(BM_Write_Pipe_Grid);

}  // namespace
