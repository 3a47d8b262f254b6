// The pipe-flow screen's files of every layout, read by the pipe engine's own reader.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "pipe/engine/pipe_flow_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kx::Read_Pipe_Flow_File(kx::fuzz::Bytes(data, size), kx::Gas_Record{}, {});
  return 0;
}
