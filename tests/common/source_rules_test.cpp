// Rules of the sources themselves, read from the files: no product file reads a preference
// switch by its number outside the shell and the frame (an engine takes what it reads from its
// run's snapshot or from its caller, a screen asks the frame by name), no product file grows
// past 1,000 lines, and no function past 200.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/run_switches.h"
#include "support/program_sources.h"

namespace kx {
namespace {

namespace fs = std::filesystem;

bool Starts(const std::string& name, const char* folder) { return name.rfind(folder, 0) == 0; }

// The program's sources without its benchmarks and fuzz targets.
std::vector<std::string> Product_Sources(const fs::path& root) {
  std::vector<std::string> names = test::Program_Sources(root);
  std::erase_if(names, [](const std::string& n) { return Starts(n, "bench/") || Starts(n, "fuzz/"); });
  return names;
}

std::string Text_Of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Source_Rules, OnlyTheShellAndTheFrameReadThePreferenceSwitches) {
  const fs::path root = KX_SOURCE_DIR;
  // The switches' store, and the one place that names what an engine reads of them.
  const std::set<std::string> store = {"common/globals.h", "common/globals.cpp"};
  const std::vector<std::string> sources = Product_Sources(root);
  ASSERT_NE(std::find(sources.begin(), sources.end(), "common/globals.cpp"), sources.end());
  std::vector<std::string> offenders;
  for (const std::string& name : sources) {
    if (Starts(name, "app/shell/") || Starts(name, "app/frame/") || store.count(name)) continue;
    if (Text_Of(root / name).find("Pref_Option") != std::string::npos) offenders.push_back(name);
  }
  EXPECT_TRUE(offenders.empty()) << "reads a preference by its number: " << ::testing::PrintToString(offenders);
}

TEST(Source_Rules, NoProductFileIsOverAThousandLines) {
  const fs::path root = KX_SOURCE_DIR;
  std::vector<std::string> offenders;
  for (const std::string& name : Product_Sources(root)) {
    const std::string text = Text_Of(root / name);
    const auto lines = std::count(text.begin(), text.end(), '\n');
    if (lines > 1000) offenders.push_back(name + ": " + std::to_string(lines));
  }
  EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

// A source with its comments, string and character literals and preprocessor lines made blanks,
// its line ends kept: what is left is code, whose braces count.
std::string Code_Only(const std::string& text) {
  std::string out(text.size(), ' ');
  auto word_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
  bool line_start = true;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\n') {
      out[i++] = '\n';
      line_start = true;
      continue;
    }
    if (line_start && c == '#') {
      for (; i < text.size() && text[i] != '\n'; ++i)
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n') out[++i] = '\n';
      continue;
    }
    if (c != ' ' && c != '\t') line_start = false;
    size_t end = i + 1;
    if (text.compare(i, 2, "//") == 0) {
      end = text.find('\n', i);
      if (end == std::string::npos) end = text.size();
    } else if (text.compare(i, 2, "/*") == 0) {
      end = text.find("*/", i + 2);
      end = end == std::string::npos ? text.size() : end + 2;
    } else if (c == 'R' && text.compare(i + 1, 1, "\"") == 0 && (i == 0 || !word_char(text[i - 1]))) {
      const size_t open = text.find('(', i + 2);
      const std::string close = ")" + text.substr(i + 2, open - (i + 2)) + "\"";
      end = open == std::string::npos ? std::string::npos : text.find(close, open);
      end = end == std::string::npos ? text.size() : end + close.size();
    } else if (c == '"' || (c == '\'' && (i == 0 || !word_char(text[i - 1])))) {
      // (A quote after a digit is a digit separator.)
      for (end = i + 1; end < text.size() && text[end] != c && text[end] != '\n'; ++end)
        if (text[end] == '\\') ++end;
      ++end;
    } else {
      out[i++] = c;
      continue;
    }
    end = std::min(end, text.size());
    for (; i < end; ++i)
      if (text[i] == '\n') out[i] = '\n';
  }
  return out;
}

bool Has_Word(const std::string& text, const char* word) {
  const size_t n = std::strlen(word);
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const bool before = at == 0 || !(std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_');
    const bool after = at + n >= text.size() || !(std::isalnum(static_cast<unsigned char>(text[at + n])) || text[at + n] == '_');
    if (before && after) return true;
  }
  return false;
}

// Whether code before a brace ends as a function's head does: its parameters, or a qualifier
// after them.
bool Ends_As_Function_Head(const std::string& head) {
  const size_t last = head.find_last_not_of(" \t\n");
  if (last == std::string::npos) return false;
  if (head[last] == ')') return true;
  for (const char* q : {"const", "override", "final", "noexcept", "mutable"}) {
    const size_t n = std::strlen(q);
    if (last + 1 >= n && head.compare(last + 1 - n, n, q) == 0) return true;
  }
  return false;
}

struct Function_Length {
  int line, lines;  // the head's first line, and the lines from it to the closing brace
};

// Every function body at namespace or class scope of a source (a lambda inside one is part of
// it), with its length.
std::vector<Function_Length> Function_Lengths(const std::string& text) {
  const std::string code = Code_Only(text);
  enum class Kind { Scope, Function, Other };
  struct Open {
    Kind kind;
    int first_line;
  };
  std::vector<Open> open;
  std::vector<Function_Length> found;
  size_t head = 0;
  int line = 1;
  for (size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '\n') {
      ++line;
    } else if (c == ';') {
      head = i + 1;
    } else if (c == '{') {
      const std::string h = code.substr(head, i - head);
      const bool function_head = Ends_As_Function_Head(h);
      const bool scope = Has_Word(h, "namespace") ||
                         (!function_head && (Has_Word(h, "class") || Has_Word(h, "struct") ||
                                             Has_Word(h, "union") || Has_Word(h, "enum") || Has_Word(h, "extern")));
      const bool outside = std::all_of(open.begin(), open.end(), [](const Open& o) { return o.kind == Kind::Scope; });
      const size_t first = h.find_first_not_of(" \t\n");
      const int first_line = line - static_cast<int>(std::count(h.begin() + static_cast<long>(first == std::string::npos ? h.size() : first), h.end(), '\n'));
      open.push_back({scope ? Kind::Scope : outside && function_head ? Kind::Function : Kind::Other, first_line});
      head = i + 1;
    } else if (c == '}') {
      if (!open.empty()) {
        if (open.back().kind == Kind::Function) found.push_back({open.back().first_line, line - open.back().first_line + 1});
        open.pop_back();
      }
      head = i + 1;
    }
  }
  return found;
}

TEST(Source_Rules, FunctionLengthsAreReadFromTheCode) {
  const std::string text =
      "namespace kx {\n"
      "// a comment's { brace\n"
      "int f(int a) {\n"
      "  const char* s = \"}\";\n"
      "  auto g = [](int b) {\n"
      "    return b;\n"
      "  };\n"
      "  return a + g(1'000) + '{';\n"
      "}\n"
      "struct S {\n"
      "  int h() const { return 1; }\n"
      "  int v = {1};\n"
      "};\n"
      "const int table[] = {\n"
      "    1, 2};\n"
      "}  // namespace kx\n";
  const std::vector<Function_Length> found = Function_Lengths(text);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].line, 3);
  EXPECT_EQ(found[0].lines, 7);
  EXPECT_EQ(found[1].line, 11);
  EXPECT_EQ(found[1].lines, 1);
}

TEST(Source_Rules, NoProductFunctionIsOverTwoHundredLines) {
  const fs::path root = KX_SOURCE_DIR;
  std::vector<std::string> offenders;
  size_t functions = 0;
  for (const std::string& name : Product_Sources(root))
    for (const Function_Length& f : Function_Lengths(Text_Of(root / name))) {
      ++functions;
      if (f.lines > 200) offenders.push_back(name + ":" + std::to_string(f.line) + ": " + std::to_string(f.lines));
    }
  EXPECT_GT(functions, 1000u) << "the reading of the sources found no functions";
  EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

// The switches a run is given, by name, from the preferences as the initialization file
// numbers them; an index the array lacks is off.
TEST(Source_Rules, RunSwitchesByNameFromTheNumberedPreferences) {
  std::vector<int> options(21, 0);
  EXPECT_EQ(Run_Switches_Of(options), Run_Switches{});
  const struct {
    int index;
    bool Run_Switches::*field;
  } named[] = {{1, &Run_Switches::sonic_limit},
               {7, &Run_Switches::update_gas_properties},
               {9, &Run_Switches::apply_base_conditions},
               {11, &Run_Switches::ignore_min_differential},
               {12, &Run_Switches::allow_empty_lists},
               {13, &Run_Switches::ignore_device_temperature}};
  for (const auto& n : named) {
    std::vector<int> one(21, 0);
    one[static_cast<size_t>(n.index)] = 1;
    Run_Switches expected;
    expected.*n.field = true;
    EXPECT_EQ(Run_Switches_Of(one), expected) << n.index;
  }
  EXPECT_EQ(Run_Switches_Of(std::vector<int>(5, 1)), (Run_Switches{.sonic_limit = true}));
}

}  // namespace
}  // namespace kx
