// A desktop whose locale writes a decimal comma, as the program finds it under LANG=de_DE.UTF-8,
// tr_TR.UTF-8, fr_FR.UTF-8 or ru_RU.UTF-8: QApplication has set the C library's numbers and
// character classes to the desktop's locale (a Turkish one turns no "i" into "I"), and the shell
// has read the locale's symbols for what the user types and sees ("," decimal; "." grouping, the
// French narrow no-break space or the Russian no-break space, as Qt gives them). The locales are
// those the build compiled (KX_TEST_LOCALES, set by ctest) where the system has none compiled
// (package locales), else made with localedef in a folder of the process's own. Everything is
// given back when the object goes.
#pragma once

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "common/number_entry.h"

namespace kx::test {

struct Desktop_Locale_Name {
  const char* name;      // as LANG names it
  const char* decimal;   // QLocale's symbols of it
  const char* grouping;
};
inline constexpr Desktop_Locale_Name German{"de_DE.UTF-8", ",", "."};
inline constexpr Desktop_Locale_Name Turkish{"tr_TR.UTF-8", ",", "."};
inline constexpr Desktop_Locale_Name French{"fr_FR.UTF-8", ",", "\u202f"};
inline constexpr Desktop_Locale_Name Comma_Locales[] = {German, Turkish, French};
// A Russian desktop groups by the no-break space: the catalogue's shown-figure and report
// walks take it beside the three above.
inline constexpr Desktop_Locale_Name Russian{"ru_RU.UTF-8", ",", "\u00a0"};
inline constexpr Desktop_Locale_Name Made_Locales[] = {German, Turkish, French, Russian};
inline void PrintTo(const Desktop_Locale_Name& locale, std::ostream* os) { *os << locale.name; }

class Comma_Locale {
 public:
  explicit Comma_Locale(const Desktop_Locale_Name& locale = German)
      : numeric_(std::setlocale(LC_NUMERIC, nullptr)),
        ctype_(std::setlocale(LC_CTYPE, nullptr)),
        decimal_(Decimal_Symbol()),
        grouping_(Grouping_Symbol()) {
    active_ = Set(locale.name);
    EXPECT_TRUE(active_) << "no " << locale.name << " locale: localedef (package locales) could not make one";
    Read_Number_Symbols(locale.decimal, locale.grouping);
  }
  ~Comma_Locale() {
    std::setlocale(LC_NUMERIC, numeric_.c_str());
    std::setlocale(LC_CTYPE, ctype_.c_str());
    Read_Number_Symbols(decimal_, grouping_);
  }
  Comma_Locale(const Comma_Locale&) = delete;
  Comma_Locale& operator=(const Comma_Locale&) = delete;
  // The C library writes a decimal comma now.
  bool Active() const { return active_; }

 private:
  static bool Set_Both(const char* name) {
    if (!std::setlocale(LC_NUMERIC, name)) return false;
    return std::setlocale(LC_CTYPE, name) != nullptr;
  }
  // The compiled locales are looked for in one folder once LOCPATH names it: the build's, or
  // the process's own, each holding all four.
  static bool Set(const char* name) {
    if (Set_Both(name)) return true;
    namespace fs = std::filesystem;
    std::error_code exists_ec;
    if (const char* built = std::getenv("KX_TEST_LOCALES");
        built && fs::exists(fs::path(built) / name / "LC_NUMERIC", exists_ec)) {
      setenv("LOCPATH", built, 1);
      if (Set_Both(name)) return true;
    }
    static const bool made = [] {
      const fs::path dir = fs::temp_directory_path() / ("kx_comma_locale_" + std::to_string(::getpid()));
      std::error_code ec;
      fs::create_directories(dir, ec);
      for (const Desktop_Locale_Name& l : Made_Locales) {
        const std::string base = std::string(l.name).substr(0, std::string(l.name).find('.'));
        const std::string command =
            "localedef -i " + base + " -f UTF-8 '" + (dir / l.name).string() + "' >/dev/null 2>&1";
        (void)std::system(command.c_str());
      }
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
    return Set_Both(name);
  }

  std::string numeric_, ctype_, decimal_, grouping_;
  bool active_ = false;
};

// Runs body under the C locale the tests start in, then under the German comma locale.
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
