# Precompiled headers: kx_pch(target kind) gives the target the precompiled standard library,
# Qt Widgets and GoogleTest headers of its kind, compiled once for every target of that kind:
#   std     the engines, their tools and the benchmarks (no Qt);
#   qt      the shell, the screens libraries and the tools that write the samples;
#   test    the engine tests (the standard library and GoogleTest);
#   uitest  the screen tests (Qt, QtTest and GoogleTest).
# Only system headers are precompiled, so that a change to one of ours never rebuilds a
# precompiled header. Every file of a kind sees all of its kind's headers, included or not:
# -DKX_PCH=OFF -DKX_UNITY_BUILD=OFF checks that each file includes what it uses
# (scripts/check-includes, which compiles every header on its own besides).
# A kind's header is compiled in a small target of its own (kx_pch_<kind>) whose flags are
# those of its users: GCC refuses a precompiled header made with other optimisation, position-
# independent code or macros, and says so (-Winvalid-pch, an error with KX_WERROR), so a target
# whose flags part from its kind's shows as a build error, not as a slower build. The test
# kinds' targets are made in tests/, whose folder is part of the macros QtTest defines.
option(KX_PCH "Precompile the system headers" ON)

set(KX_PCH_STD
  <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem> <fstream>
  <functional> <limits> <map> <memory> <optional> <set> <sstream> <string> <string_view>
  <utility> <vector>)
set(KX_PCH_QT ${KX_PCH_STD}
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFileDialog> <QGridLayout> <QGroupBox>
  <QHBoxLayout> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QPointer>
  <QPushButton> <QRadioButton> <QTabWidget> <QTableWidget> <QTimer> <QVBoxLayout> <QWidget>)
set(KX_PCH_TEST ${KX_PCH_STD} <gtest/gtest.h>)
set(KX_PCH_UITEST ${KX_PCH_QT} <gtest/gtest.h> <QTest>)

# kx_pch_kind(kind [OPTIONS options...] LINK libraries...): the target kx_pch_<kind> that
# compiles the kind's header with the options its users add and the flags that linking the
# libraries gives, as its users link them.
function(kx_pch_kind kind)
  cmake_parse_arguments(KX "" "" "OPTIONS;LINK" ${ARGN})
  set_property(GLOBAL PROPERTY KX_PCH_OPTIONS_${kind} ${KX_OPTIONS})
  if(NOT KX_PCH)
    return()
  endif()
  string(TOUPPER ${kind} upper)
  add_library(kx_pch_${kind} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_host.cpp)
  set_target_properties(kx_pch_${kind} PROPERTIES AUTOMOC OFF)
  target_compile_options(kx_pch_${kind} PRIVATE ${KX_OPTIONS})
  target_link_libraries(kx_pch_${kind} PRIVATE ${KX_LINK})
  target_precompile_headers(kx_pch_${kind} PRIVATE ${KX_PCH_${upper}})
endfunction()

# kx_pch(target kind): target is compiled with the kind's options and uses its precompiled
# header.
function(kx_pch target kind)
  get_property(options GLOBAL PROPERTY KX_PCH_OPTIONS_${kind})
  if(options)
    target_compile_options(${target} PRIVATE ${options})
  endif()
  if(KX_PCH)
    set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM kx_pch_${kind})
  endif()
endfunction()
