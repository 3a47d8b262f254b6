// The remembered choices of the selection dialogs (Select*.ini: the pickers of pipes, sizing
// groups, devices, fittings, meters and excess-flow valves), read as a dialog of four lists
// reads them: written again, they read back to the same texts, and that file to itself.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"

KX_FUZZ_ENTRY(remembered_choices) {
  constexpr std::size_t Lists = 4;
  const std::string path = kx::fuzz::Input_File(kx::fuzz::Bytes(data, size), "SelectDevice.ini");
  const std::vector<std::string> texts = kx::Read_Remembered_Choices(path, Lists);
  if (texts.size() != Lists) kx::fuzz::Fail("the remembered choices hold another number of lists");
  const std::string written = kx::Remembered_Choices_Bytes(texts);
  const std::string again = kx::fuzz::Input_File(written, "SelectDevice.ini");
  const std::vector<std::string> back = kx::Read_Remembered_Choices(again, Lists);
  for (std::size_t i = 0; i < Lists; ++i)
    if (back[i] != texts[i])
      kx::fuzz::Fail("the remembered choice \"" + texts[i] + "\" written reads back as \"" + back[i] + "\"");
  if (kx::Remembered_Choices_Bytes(back) != written)
    kx::fuzz::Fail("the remembered choices written again are another file:\n" + written);
  return 0;
}
