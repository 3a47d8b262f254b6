// Where the calculation-file fixtures and expected files of the screen tests lie, and what of a
// screen a file must give back. Fixtures of older file versions lie in tests/<area>/fixtures/,
// named after the version ("KX51_VEL" -> kx51.vel); a screen's expected file (its sample as the
// current version saves it) in tests/<area>/files/<WindowName>.<extension>.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "common/calc_outcome.h"

namespace kx::test {

// The source tree's tests/ folder (KX_TEST_DATA is tests/<area>).
inline std::filesystem::path Tests_Dir() { return std::filesystem::path(KX_TEST_DATA).parent_path(); }

// The fixture of an older file version in any area's fixtures/, or "" when there is none.
inline std::string Fixture_Of(const std::string& signature, const std::string& extension) {
  std::string name = signature.substr(0, signature.find('_'));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  name += "." + extension;
  for (const auto& area : std::filesystem::directory_iterator(Tests_Dir())) {
    const auto file = area.path() / "fixtures" / name;
    if (std::filesystem::exists(file)) return file.string();
  }
  return "";
}

// KX_WRITE_GOLDENS=1: the golden tests write what they compute as the expected copy, for review
// as a diff, instead of comparing with it.
inline bool Write_Goldens() {
  const char* v = std::getenv("KX_WRITE_GOLDENS");
  return v && std::string(v) == "1";
}

// The area of a window: the folder whose screens library registers it
// (<area>/screens/<area>_screens.cpp), or "" when none does.
inline std::string Area_Of_Window(const std::string& window_name) {
  const std::filesystem::path root = Tests_Dir().parent_path();
  const std::string registered = "(\"" + window_name + "\",";
  for (const auto& area : std::filesystem::directory_iterator(root)) {
    const auto screens = area.path() / "screens" / (area.path().filename().string() + "_screens.cpp");
    std::ifstream in(screens, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (text.find(registered) != std::string::npos) return area.path().filename().string();
  }
  return "";
}

// The inputs of a snapshot: what a file stores and a reopened screen must show again.
inline bool Is_Input_Ref(const Control_Ref& ref) {
  return (ref.role == Role::DAT && ref.index < 100) || ref.role == Role::UNIT_LST || ref.role == Role::LST ||
         ref.role == Role::CK || ref.role == Role::DAT_LST || ref.role == Role::COMP || ref.role == Role::CK_LST;
}
inline std::map<Control_Ref, Control_State> Inputs_Of(const Calc_Snapshot& snap) {
  std::map<Control_Ref, Control_State> inputs;
  for (const auto& [ref, state] : snap.controls)
    if (Is_Input_Ref(ref)) inputs[ref] = state;
  return inputs;
}

}  // namespace kx::test
