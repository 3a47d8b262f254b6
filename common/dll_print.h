// The program's binding to the printer-support library kxprnt.
//
// Each function is bound by name at its first call from the program folder, never at
// start-up. A missing library or entry throws Print_Library_Error, which the caller traps;
// nothing is cached after a failure, so the next call tries the binding again. The library is
// never unloaded.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kx {

class Print_Library_Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace DLL_PRINT {

inline constexpr const char* Library_File = "libkxprnt.so";

std::int32_t FloorLong(float x);
std::int16_t GetPlotMetrics(std::intptr_t hdc, std::int32_t& dpi_x, std::int32_t& dpi_y,
                            std::int32_t& offset_x, std::int32_t& offset_y);
std::int32_t GetPrinterName(const void* devnames, char* buffer);
std::int32_t PrinterTransparent(std::intptr_t hdc);

// The folder searched first (default: Folders().App_Dir, then the folder of the running
// program). Tests point it elsewhere to simulate a missing library.
void Set_Library_Dir(const std::string& dir);
// How many times the library file was opened successfully (it should be once per run).
int Load_Count();

}  // namespace DLL_PRINT
}  // namespace kx
