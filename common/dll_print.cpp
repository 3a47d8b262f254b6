/*
 * Opens the printer-support library on first use and forwards four calls to it through cached
 * function pointers. A call goes through Bind, which returns the cached pointer or has
 * Open_Library load the file from Folder and then looks the name up. The handle, the four pointers
 * and the load count are shared, unlocked state of the whole program.
 */
#include "common/dll_print.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <optional>

#include "common/globals.h"

namespace kx::DLL_PRINT {

namespace {

std::optional<std::string> library_dir;
void* library = nullptr;
int load_count = 0;

std::string Exe_Dir() {
  // readlink writes no terminating zero, so the path is built from the length it returns.
  std::array<char, 4096> buf{};
  ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return {};
  std::string path(buf.data(), static_cast<size_t>(n));
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string Folder() {
  if (library_dir) return *library_dir;
  if (!Folders().App_Dir.empty()) return Folders().App_Dir;
  return Exe_Dir();
}

void* Open_Library() {
  if (library) return library;
  std::string dir = Folder();
  if (!dir.empty() && dir.back() != '/') dir += '/';
  // RTLD_NOW resolves the library's own symbols at once, so an unresolved one fails here and not
  // in the middle of a later call.
  library = dlopen((dir + Library_File).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) throw Print_Library_Error("Cannot load " + dir + Library_File);
  // Counted only after a successful open; Set_Library_Dir does not reset it.
  ++load_count;
  return library;
}

// One cached entry per function; cached only once found.
template <typename Fn>
Fn Bind(Fn& cache, const char* name) {
  if (cache) return cache;
  void* lib = Open_Library();
  void* sym = dlsym(lib, name);
  if (!sym) throw Print_Library_Error(std::string("Entry not found: ") + name);
  cache = reinterpret_cast<Fn>(sym);
  return cache;
}

using Floor_Fn = std::int32_t (*)(float);
using Metrics_Fn = std::int16_t (*)(std::intptr_t, std::int32_t*, std::int32_t*, std::int32_t*,
                                    std::int32_t*);
using Name_Fn = std::int32_t (*)(const void*, char*);
using Transparent_Fn = std::int32_t (*)(std::intptr_t);

Floor_Fn floor_fn = nullptr;
Metrics_Fn metrics_fn = nullptr;
Name_Fn name_fn = nullptr;
Transparent_Fn transparent_fn = nullptr;

}  // namespace

std::int32_t FloorLong(float x) { return Bind(floor_fn, "FloorLong")(x); }

std::int16_t GetPlotMetrics(std::intptr_t hdc, std::int32_t& dpi_x, std::int32_t& dpi_y,
                            std::int32_t& offset_x, std::int32_t& offset_y) {
  return Bind(metrics_fn, "GetPlotMetrics")(hdc, &dpi_x, &dpi_y, &offset_x, &offset_y);
}

std::int32_t GetPrinterName(const void* devnames, char* buffer) {
  return Bind(name_fn, "GetPrinterName")(devnames, buffer);
}

std::int32_t PrinterTransparent(std::intptr_t hdc) {
  return Bind(transparent_fn, "PrinterTransparent")(hdc);
}

void Set_Library_Dir(const std::string& dir) {
  // The four pointers must be cleared along with the handle, or Bind would go on returning entries
  // of the earlier library.
  library_dir = dir;
  // A new folder is a new binding: forget what was found (the old library stays loaded).
  library = nullptr;
  floor_fn = nullptr;
  metrics_fn = nullptr;
  name_fn = nullptr;
  transparent_fn = nullptr;
}

int Load_Count() { return load_count; }

}  // namespace kx::DLL_PRINT
