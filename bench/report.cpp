// Laying out a long report on a recording surface: page set-up, fields, columns, wrapped
// notes and page breaks, without a printer.
#include <benchmark/benchmark.h>

#include "bench/bench_check.h"
#include "report/engine/print_settings.h"
#include "report/engine/report.h"

namespace {

class Bench_Surface : public kx::Report_Surface {
 public:
  Bench_Surface() {
    device_.get_device_caps = [](KxPrinterDevice*, int32_t index) -> int32_t {
      return index == KX_LOGPIXELSX || index == KX_LOGPIXELSY ? 600 : 100;
    };
    device_.set_bk_mode = [](KxPrinterDevice*, int32_t) -> int32_t { return KX_OPAQUE; };
  }
  double Text_Width(const std::string& text) override { return 0.08 * text.size(); }
  double Line_Height() override { return 0.18; }
  double Sheet_Width_Twips() override { return 8.5 * 1440; }
  double Sheet_Height_Twips() override { return 11 * 1440; }
  KxPrinterDevice* Device() override { return &device_; }

 private:
  KxPrinterDevice device_{};
};

void BM_Long_Report(benchmark::State& state) {
  auto& s = kx::Print_Settings();
  s[0] = std::string("Arial");
  s[1] = 10.0;
  for (int i = 2; i <= 7; ++i) s[static_cast<size_t>(i)] = 1.0;
  s[8] = std::string("Inches");
  std::string notes;
  for (int i = 0; i < 40; ++i) notes += "The line was pigged and the readings taken at the outlet. ";
  Bench_Surface surface;
  kx::Set_Current_Surface(&surface);
  for (auto _ : state) {
    kx::Report_Run run(kx::Prompt_Check_Printer);
    if (run.Begin()) {
      run.Step([&] { kx::Print_Title("Benchmark", "Long Report", run.Page()); });
      run.Step([&] { kx::Print_Project(1, "P", "A", "B", run.Page()); });
      for (int i = 0; i < 200; ++i) {
        run.Step([&] { kx::Print_Field("Inlet Pressure", "250.000 psig", run.Page()); });
        run.Step([&] {
          kx::Print_Three_Fields("Row", "", "In", "1.000", "Out", "2.000", run.Page());
        });
      }
      run.Step([&] { kx::Print_Wrapped(notes, 0.1, run.Page()); });
    }
    kx::bench::Expect(state, run.Finish() == 0, "the report did not print");
  }
  kx::Set_Current_Surface(nullptr);
}
BENCHMARK(BM_Long_Report);

}  // namespace
