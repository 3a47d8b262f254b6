// The pipe-flow screen's files of every layout, read by the pipe engine's own reader.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "pipe/engine/pipe_flow_file.h"

KX_FUZZ_ENTRY(pipe_flow_file) {
  kx::Read_Pipe_Flow_File(kx::fuzz::Bytes(data, size), kx::Gas_Record{}, {});
  return 0;
}
