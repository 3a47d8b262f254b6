// A desktop whose locale writes a decimal comma, as the program finds it under
// LANG=de_DE.UTF-8: QApplication has set the C library's numbers to the desktop's locale, and the
// shell has read the locale's symbols for what the user types and sees ("," decimal, "."
// grouping). The German locale is the one the build compiled (KX_TEST_LOCALES, set by ctest)
// where the system has none compiled (package locales), else made with localedef in a folder of
// the process's own. Everything is given back when the object goes.
#pragma once

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/number_entry.h"

namespace kx::test {

class Comma_Locale {
 public:
  Comma_Locale() : numeric_(std::setlocale(LC_NUMERIC, nullptr)), decimal_(Decimal_Symbol()), grouping_(Grouping_Symbol()) {
    active_ = Set_German();
    EXPECT_TRUE(active_) << "no de_DE.UTF-8 locale: localedef (package locales) could not make one";
    Read_Number_Symbols(",", ".");
  }
  ~Comma_Locale() {
    std::setlocale(LC_NUMERIC, numeric_.c_str());
    Read_Number_Symbols(decimal_, grouping_);
  }
  Comma_Locale(const Comma_Locale&) = delete;
  Comma_Locale& operator=(const Comma_Locale&) = delete;
  // The C library writes a decimal comma now.
  bool Active() const { return active_; }

 private:
  static bool Set_German() {
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) return true;
    namespace fs = std::filesystem;
    std::error_code exists_ec;
    if (const char* built = std::getenv("KX_TEST_LOCALES");
        built && fs::exists(fs::path(built) / "de_DE.UTF-8" / "LC_NUMERIC", exists_ec)) {
      setenv("LOCPATH", built, 1);
      if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) return true;
    }
    static const bool made = [] {
      const fs::path dir = fs::temp_directory_path() / ("kx_comma_locale_" + std::to_string(::getpid()));
      std::error_code ec;
      fs::create_directories(dir, ec);
      const std::string command =
          "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
      (void)std::system(command.c_str());
      setenv("LOCPATH", dir.c_str(), 1);
      // The compiled locale is read when it is set; the folder goes with the process.
      static struct Remove {
        fs::path dir;
        ~Remove() {
          std::error_code e;
          fs::remove_all(dir, e);
        }
      } remove{dir};
      return true;
    }();
    (void)made;
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  }

  std::string numeric_, decimal_, grouping_;
  bool active_ = false;
};

// Runs body under the C locale the tests start in, then under the comma locale.
inline void Under_C_And_Comma_Locales(const std::function<void()>& body) {
  {
    SCOPED_TRACE("C locale");
    body();
  }
  SCOPED_TRACE("comma locale");
  Comma_Locale comma;
  ASSERT_TRUE(comma.Active());
  body();
}

}  // namespace kx::test
