// The reader of a file's first lines that tells a container volume's file from a plastic pipe
// design's (both "KX50_PPD"): its answer rests on the first three lines alone, whatever
// follows them, and is the same whatever the line ends (a file copied through another system).
#include <string>

#include "common/calc_file_layout.h"
#include "fuzz/fuzz_support.h"

namespace {

// The file to the end of its third line.
std::string First_Lines(const std::string& bytes) {
  std::size_t end = 0;
  for (int line = 0; line < 3 && end != std::string::npos; ++line) {
    end = bytes.find('\n', end);
    if (end != std::string::npos) ++end;
  }
  return end == std::string::npos ? bytes : bytes.substr(0, end);
}

}  // namespace

KX_FUZZ_ENTRY(file_kind) {
  const std::string bytes(kx::fuzz::Bytes(data, size));
  const bool container = kx::Is_Container_File(kx::fuzz::Input_File(bytes, "kind.ppd"));
  if (kx::Is_Container_File(kx::fuzz::Input_File(First_Lines(bytes), "kind_start.ppd")) != container)
    kx::fuzz::Fail("the file's first three lines alone are told another kind");
  // Each line end (CR LF, LF, or a CR alone, as the reader takes them) made LF.
  std::string lf;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    lf += bytes[i] == '\r' ? '\n' : bytes[i];
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
  }
  if (kx::Is_Container_File(kx::fuzz::Input_File(lf, "kind_lf.ppd")) != container)
    kx::fuzz::Fail("the file with LF line ends is told another kind");
  return 0;
}
