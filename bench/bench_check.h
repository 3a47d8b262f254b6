// A benchmark measures the case it names: each checks how its case ended (a success, or the
// refusal it is about) and marks any other end as an error, which fails its smoke run in ctest.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace kx::bench {

inline void Expect(benchmark::State& state, bool as_named, const std::string& what) {
  if (!as_named && !state.error_occurred()) state.SkipWithError(what.c_str());
}

// The same with the message made only when the case did not end as named, for a case whose
// own cost is near that of making the message.
template <class Message>
  requires std::is_invocable_r_v<std::string, Message>
inline void Expect(benchmark::State& state, bool as_named, Message&& what) {
  if (!as_named && !state.error_occurred()) state.SkipWithError(what().c_str());
}

// Expects a code the case is named for; the message is made only when the code is another.
inline void Expect_Code(benchmark::State& state, long long code, long long named, std::string_view what) {
  Expect(state, code == named, [&] {
    return std::string(what) + ": ended with " + std::to_string(code) + ", not " + std::to_string(named);
  });
}

}  // namespace kx::bench
