// The replay driver of the normal build: runs one fuzz target over its seeds and its kept
// inputs, so that every input that ever broke a reader is run again on every commit.
//   fuzz_replay TARGET (FILE | FOLDER)... [--skip NAME]...
// A folder is read one level deep, in name order; --skip leaves out a kept input of that file
// name (one replayed as a known failure of its own). Exit status 1 when an input failed a
// target's check; a crash ends the run as it would the program.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/plain_number.h"
#include "fuzz/fuzz_support.h"

#define KX_FUZZ_TARGET(name) extern "C" int Fuzz_##name(const std::uint8_t* data, std::size_t size);
#include "fuzz_targets.inc"
#undef KX_FUZZ_TARGET

namespace {

struct Target {
  const char* name;
  int (*run)(const std::uint8_t*, std::size_t);
};

constexpr Target Targets[] = {
#define KX_FUZZ_TARGET(name) {#name, Fuzz_##name},
#include "fuzz_targets.inc"
#undef KX_FUZZ_TARGET
};

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 2) {
    std::fprintf(stderr, "usage: fuzz_replay TARGET (FILE | FOLDER)... [--skip NAME]...\n");
    return 2;
  }
  const Target* target = nullptr;
  for (const Target& t : Targets)
    if (std::strcmp(t.name, argv[1]) == 0) target = &t;
  if (!target) {
    std::fprintf(stderr, "no fuzz target %s\n", argv[1]);
    return 2;
  }
  std::vector<std::string> skip;
  std::vector<fs::path> inputs;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--skip") == 0 && i + 1 < argc) {
      skip.push_back(argv[++i]);
      continue;
    }
    const fs::path p = argv[i];
    std::error_code ec;
    if (fs::is_directory(p, ec)) {
      std::vector<fs::path> files;
      for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
      std::sort(files.begin(), files.end());
      inputs.insert(inputs.end(), files.begin(), files.end());
    } else if (fs::is_regular_file(p, ec)) {
      inputs.push_back(p);
    }
  }
  const auto start = std::chrono::steady_clock::now();
  int failed = 0, run = 0;
  for (const fs::path& p : inputs) {
    if (std::find(skip.begin(), skip.end(), p.filename().string()) != skip.end()) continue;
    std::ifstream in(p, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    kx::fuzz::Failed() = false;
    target->run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++run;
    if (kx::fuzz::Failed()) {
      ++failed;
      std::fprintf(stderr, "FAILED: %s\n", p.string().c_str());
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s: %d inputs replayed in %s s, %d failed\n", target->name, run, kx::Plain_Fixed(seconds, 2).c_str(), failed);
  return failed ? 1 : 0;
}
