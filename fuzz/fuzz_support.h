// What the fuzz targets share. Each target is one LLVMFuzzerTestOneInput over one reader; the
// same source is built two ways: with clang's libFuzzer and sanitizers (scripts/fuzz), where a
// failed check aborts so that libFuzzer keeps the input, and into the replay driver of the
// normal build (KX_FUZZ_REPLAY), which runs every seed and kept input under ctest and counts a
// failed check as the input's failure.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/calc_file_io.h"

// A target's entry: LLVMFuzzerTestOneInput under libFuzzer, Fuzz_<name> in the replay driver,
// which holds every target and compiles them a few to a unity file (so the name is the
// source's own, not a definition given to the file alone, which would keep it out of one).
#ifdef KX_FUZZ_REPLAY
#define KX_FUZZ_ENTRY(name) extern "C" int Fuzz_##name(const std::uint8_t* data, std::size_t size)
#else
#define KX_FUZZ_ENTRY(name) extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
#endif

namespace kx::fuzz {

#ifdef KX_FUZZ_REPLAY
// Set by Fail, read and cleared by the replay driver after each input.
inline bool& Failed() {
  static bool failed = false;
  return failed;
}
#endif

// A reader broke a rule a harness checks (a differential, a value the reader must never give):
// a finding.
inline void Fail(const std::string& what) {
  std::string shown;  // a NUL or another control character shown as its escape
  for (unsigned char c : what) {
    if (c < 0x20 && c != '\n') {
      static const char hex[] = "0123456789abcdef";
      shown += "\\x";
      shown += hex[c >> 4];
      shown += hex[c & 15];
    } else {
      shown += static_cast<char>(c);
    }
  }
  std::fprintf(stderr, "fuzz check failed: %s\n", shown.c_str());
#ifdef KX_FUZZ_REPLAY
  Failed() = true;
#else
  std::abort();
#endif
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A folder of the process's own for the readers that take a path: under TMPDIR, removed at
// the process's end.
inline const std::string& Scratch_Dir() {
  static const std::string dir = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && *tmp ? tmp : "/tmp";
    std::string d = base + "/kx_fuzz_" + std::to_string(::getpid()) + "/";
    ::mkdir(d.c_str(), 0700);
    static struct Remover {
      std::string dir;
      ~Remover() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
      }
    } remover{d};
    return d;
  }();
  return dir;
}

// Writes the input to a file of the scratch folder and returns its path.
inline std::string Input_File(std::string_view bytes, const std::string& name) {
  const std::string path = Scratch_Dir() + name;
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  return path;
}

}  // namespace kx::fuzz

namespace kx::fuzz {

// A text as an item reader gives it back: without the blanks at its ends.
inline std::string Item_Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace kx::fuzz

namespace kx::fuzz {

// The first line where two files part (numbered from 1), both lines shown, for a finding's text.
inline std::string First_Difference(std::string_view a, std::string_view b) {
  int line = 1;
  while (true) {
    const std::size_t ea = a.find('\n'), eb = b.find('\n');
    const std::string_view la = a.substr(0, ea), lb = b.substr(0, eb);
    if (la != lb || ea == std::string_view::npos || eb == std::string_view::npos) {
      std::string out = "line " + std::to_string(line) + ": \"";
      for (char c : la) out += c == '\0' ? std::string("\\0") : std::string(1, c);
      out += "\" became \"";
      for (char c : lb) out += c == '\0' ? std::string("\\0") : std::string(1, c);
      return out + "\"";
    }
    a.remove_prefix(ea + 1);
    b.remove_prefix(eb + 1);
    ++line;
  }
}

}  // namespace kx::fuzz

namespace kx::fuzz {

// Two files of the same lines but for the blanks at the ends of a line, which an unquoted item
// never keeps (a text saved with them reads back without them).
inline bool Same_But_Blanks(std::string_view a, std::string_view b) {
  auto trimmed = [](std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
    return line;
  };
  while (!a.empty() || !b.empty()) {
    const std::size_t ea = a.find('\n'), eb = b.find('\n');
    if (trimmed(a.substr(0, ea)) != trimmed(b.substr(0, eb))) return false;
    if (ea == std::string_view::npos || eb == std::string_view::npos) return ea == eb;
    a.remove_prefix(ea + 1);
    b.remove_prefix(eb + 1);
  }
  return true;
}

}  // namespace kx::fuzz

namespace kx::fuzz {

// Two numbers a reader may have read, alike: both missing, or equal, or both NaN (no line of
// the program's files holds one, but a number reader takes it all the same).
template <class T>
bool Same_Number(const std::optional<T>& a, const std::optional<T>& b) {
  return a.has_value() == b.has_value() && (!a || *a == *b || (std::isnan(*a) && std::isnan(*b)));
}

}  // namespace kx::fuzz
