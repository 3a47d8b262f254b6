// The printer-support library, called directly and through the program's binding.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/dll_print.h"
#include "kxprnt.h"
#include "support/test_paths.h"

namespace {

struct Fake_Printer {
  KxPrinterDevice dev{};
  int dpi = 600;
  int off_x = 150;
  int off_y = 120;
  int bk_mode = KX_OPAQUE;

  Fake_Printer() {
    dev.user = this;
    dev.get_device_caps = [](KxPrinterDevice* self, int32_t index) -> int32_t {
      auto* p = static_cast<Fake_Printer*>(self->user);
      switch (index) {
        case KX_LOGPIXELSX:
        case KX_LOGPIXELSY: return p->dpi;
        case KX_PHYSICALOFFSETX: return p->off_x;
        case KX_PHYSICALOFFSETY: return p->off_y;
        default: return 0;
      }
    };
    dev.set_bk_mode = [](KxPrinterDevice* self, int32_t mode) -> int32_t {
      auto* p = static_cast<Fake_Printer*>(self->user);
      int previous = p->bk_mode;
      p->bk_mode = mode;
      return previous;
    };
  }
  intptr_t Hdc() { return reinterpret_cast<intptr_t>(&dev); }
};

// A device-name block: header words, then driver, device and port names.
std::string Dev_Names(const std::string& driver, const std::string& device,
                      const std::string& port) {
  std::string names = driver + '\0';
  size_t device_at = 8 + names.size();
  names += device + '\0';
  size_t port_at = 8 + names.size();
  names += port + '\0';
  std::string block;
  for (size_t word : {size_t{8}, device_at, port_at, size_t{0}}) {
    block += static_cast<char>(word & 0xff);
    block += static_cast<char>(word >> 8);
  }
  return block + names;
}

TEST(Kxprnt, FloorLongRoundsDown) {
  struct Case { float x; int32_t floor; } cases[] = {
      {2.5f, 2}, {-2.5f, -3}, {3.0f, 3}, {0.0f, 0}, {-0.0001f, -1}};
  for (auto c : cases) EXPECT_EQ(FloorLong(c.x), c.floor) << c.x;
  // The file copy counts whole 30000-byte blocks.
  EXPECT_EQ(FloorLong(60000.0f / 30000.0f), 2);
  EXPECT_EQ(FloorLong(59999.0f / 30000.0f), 1);
  EXPECT_EQ(59999 - FloorLong(59999.0f / 30000.0f) * 30000, 29999);
}

TEST(Kxprnt, PlotMetricsOfA600DpiPrinter) {
  Fake_Printer printer;
  int32_t dx = -1, dy = -1, ox = -1, oy = -1;
  EXPECT_EQ(GetPlotMetrics(printer.Hdc(), &dx, &dy, &ox, &oy), -1);
  EXPECT_EQ(dx, 600);
  EXPECT_EQ(dy, 600);
  EXPECT_EQ(ox, 150);  // 0.25 in
  EXPECT_EQ(oy, 120);  // 0.2 in
}

TEST(Kxprnt, InvalidDeviceGivesZeros) {
  int32_t dx = -1, dy = -1, ox = -1, oy = -1;
  EXPECT_EQ(GetPlotMetrics(0, &dx, &dy, &ox, &oy), -1);
  EXPECT_EQ(dx | dy | ox | oy, 0);
  EXPECT_EQ(PrinterTransparent(0), 0);
}

TEST(Kxprnt, PrinterNameFromDeviceNameBlock) {
  char buffer[256];
  std::memset(buffer, 'x', sizeof buffer);
  std::string long_name(40, 'N');
  auto block = Dev_Names("winspool", long_name, "LPT1:");
  EXPECT_EQ(GetPrinterName(block.data(), buffer), 0);
  EXPECT_EQ(std::string(buffer), long_name);  // not cut at 32 characters
  EXPECT_EQ(buffer[41], 'x');                 // exactly length + 1 bytes written

  auto empty = Dev_Names("winspool", "", "LPT1:");
  std::memset(buffer, 'x', sizeof buffer);
  GetPrinterName(empty.data(), buffer);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(buffer[1], 'x');
}

TEST(Kxprnt, TransparentReturnsPreviousMode) {
  Fake_Printer printer;
  EXPECT_EQ(PrinterTransparent(printer.Hdc()), KX_OPAQUE);
  EXPECT_EQ(PrinterTransparent(printer.Hdc()), KX_TRANSPARENT);
}

TEST(DllPrint, BindsFromProgramFolderOnceAndReportsMissingLibrary) {
  namespace D = kx::DLL_PRINT;
  // The test program lies beside the library in the build tree.
  D::Set_Library_Dir(std::filesystem::canonical("/proc/self/exe").parent_path().string());
  int loads = D::Load_Count();
  EXPECT_EQ(D::FloorLong(2.5f), 2);
  Fake_Printer printer;
  int32_t dx = 0, dy = 0, ox = 0, oy = 0;
  D::GetPlotMetrics(printer.Hdc(), dx, dy, ox, oy);
  EXPECT_EQ(dx, 600);
  EXPECT_EQ(D::PrinterTransparent(printer.Hdc()), KX_OPAQUE);
  EXPECT_EQ(D::Load_Count(), loads + 1);

  kx::test::Temp_Dir empty;
  D::Set_Library_Dir(empty.Path());
  EXPECT_THROW(D::FloorLong(1.0f), kx::Print_Library_Error);
  // Not cached: a second call tries again and fails again, then succeeds once it is back.
  EXPECT_THROW(D::PrinterTransparent(printer.Hdc()), kx::Print_Library_Error);
  D::Set_Library_Dir(std::filesystem::canonical("/proc/self/exe").parent_path().string());
  EXPECT_EQ(D::FloorLong(-2.5f), -3);
}

}  // namespace
