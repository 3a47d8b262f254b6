// The calculation screens the catalogue lists, by window name: every row with a factory and file
// signatures. The catalogue-wide tests hold each, so a new screen is held without a line added.
#pragma once

#include <string>
#include <vector>

#include "app/catalogue.h"

namespace kx::test {

inline std::vector<std::string> Calculation_Screens() {
  std::vector<std::string> names;
  for (const Screen_Entry& e : Screen_Catalogue())
    if (e.create && !e.signatures.empty()) names.push_back(e.window_name);
  return names;
}

}  // namespace kx::test
