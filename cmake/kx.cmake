# kx_engine(area [DEPS libs...]): the Qt-free library kx_<area> from common/ or <area>/engine/.
set(KX_ENGINE_LIBS "" CACHE INTERNAL "")
function(kx_engine area)
  cmake_parse_arguments(KX "" "" "DEPS" ${ARGN})
  if(area STREQUAL "common")
    set(dir ${CMAKE_SOURCE_DIR}/common)
  else()
    set(dir ${CMAKE_SOURCE_DIR}/${area}/engine)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT srcs)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(kx_${area} STATIC ${srcs})
  target_include_directories(kx_${area} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(kx_${area} PUBLIC ${KX_DEPS} ${CMAKE_DL_LIBS})
  kx_pch(kx_${area} std)
  kx_unity(kx_${area})
  set(KX_ENGINE_LIBS ${KX_ENGINE_LIBS} kx_${area} CACHE INTERNAL "")
endfunction()

# kx_used_screens(out own areas sources...): the areas among areas whose screens/ headers the
# sources include, own excepted, read at each configure. kx_follow_includes(sources...) makes an
# edit of one of the sources configure again, so that links taken from them follow their includes.
function(kx_follow_includes)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
endfunction()
function(kx_used_screens out own areas)
  set(uses "")
  foreach(src ${ARGN})
    file(STRINGS ${src} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[A-Za-z0-9_]+/screens/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"]*\"([A-Za-z0-9_]+)/screens/.*$" "\\1" used "${line}")
      if(NOT used STREQUAL own AND used IN_LIST areas AND NOT used IN_LIST uses)
        list(APPEND uses ${used})
      endif()
    endforeach()
  endforeach()
  set(${out} ${uses} PARENT_SCOPE)
endfunction()

# kx_link_screens(target scope areas...): links target to the screens libraries of the areas
# and of every area they use, each whole and once, an area before those it uses (a library
# linked whole must not appear twice on a link line).
function(kx_link_screens target scope)
  set(todo ${ARGN})
  set(all "")
  while(todo)
    list(POP_FRONT todo area)
    if(NOT area IN_LIST all)
      list(APPEND all ${area})
      get_property(uses GLOBAL PROPERTY KX_SCREENS_USES_${area})
      list(APPEND todo ${uses})
    endif()
  endwhile()
  set(ordered "")
  while(all)
    set(picked "")
    foreach(area ${all})
      set(used_by_rest FALSE)
      foreach(other ${all})
        get_property(uses GLOBAL PROPERTY KX_SCREENS_USES_${other})
        if(NOT other STREQUAL area AND area IN_LIST uses)
          set(used_by_rest TRUE)
        endif()
      endforeach()
      if(NOT used_by_rest)
        set(picked ${area})
        break()
      endif()
    endforeach()
    if(NOT picked)
      message(FATAL_ERROR "The screens of ${all} include each other's headers: let one reach "
                          "the other through a service registered with the catalogue")
    endif()
    list(APPEND ordered ${picked})
    list(REMOVE_ITEM all ${picked})
  endwhile()
  foreach(area ${ordered})
    target_link_libraries(${target} ${scope} $<LINK_LIBRARY:WHOLE_ARCHIVE,kxui_${area}>)
  endforeach()
endfunction()

# kx_screens(): kxui_<area> from every <area>/screens/ folder, on kxui_shell. A screens
# library registers its windows and services from objects that nothing references, so it is
# always linked whole (WHOLE_ARCHIVE), by every consumer alike. It links the screens libraries
# of the areas whose screens/ headers its sources include (kx_used_screens). Sets
# KX_SCREEN_AREAS.
function(kx_screens)
  file(GLOB dirs LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/*/screens)
  set(areas "")
  foreach(dir ${dirs})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${dir})
      get_filename_component(area ${dir} DIRECTORY)
      file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
      if(srcs)
        list(APPEND areas ${area})
        set(srcs_${area} ${srcs})
      endif()
    endif()
  endforeach()
  foreach(area ${areas})
    kx_follow_includes(${srcs_${area}})
    kx_used_screens(uses ${area} "${areas}" ${srcs_${area}})
    set_property(GLOBAL PROPERTY KX_SCREENS_USES_${area} ${uses})
  endforeach()
  foreach(area ${areas})
    add_library(kxui_${area} STATIC ${srcs_${area}})
    target_link_libraries(kxui_${area} PUBLIC kxui_shell)
    kx_pch(kxui_${area} qt)
    kx_unity(kxui_${area})
    get_property(uses GLOBAL PROPERTY KX_SCREENS_USES_${area})
    if(uses)
      kx_link_screens(kxui_${area} PUBLIC ${uses})
    endif()
  endforeach()
  set(KX_SCREEN_AREAS ${areas} PARENT_SCOPE)
endfunction()

# The tests' own code is compiled without optimisation: it runs once a test, and optimising it
# was a third of a first build; the program's libraries they test keep the program's flags.
# (With the precompiled headers, GCC 12 at -O1 already sees std::string copies run past their
# buffers, -Warray-bounds, in several test files that compile clean without them.) Unoptimised
# code cannot be fortified, so the release build's _FORTIFY_SOURCE is taken back for it, and
# the tests are never shipped, so it goes without the release build's line tables and the
# guards it builds into the program's code (the stack protector, the stack clash and
# control-flow protection), which cost a test program's build a thirtieth of its time.
# Each such object records its flags in the binary it is linked into (.GCC.command.line), so
# that a program which must hold none of it, a benchmark, can be checked for it
# (cmake/shipped_code.cmake): the linker keeps one copy of an inline function that several
# objects compiled, the first it meets, and an engine calls the unoptimised one where a test
# object came first.
set(KX_TEST_OPTIMIZE -O0 -g0 -U_FORTIFY_SOURCE -fno-stack-protector -fno-stack-clash-protection -fcf-protection=none
    -frecord-gcc-switches)

# kx_gtest_runs(target label [ENVIRONMENT vars...]): the target's tests as ctest runs them.
# A test process costs about 0.08 s of start-up (Qt, the tables, the catalogue), more than most
# tests take, so a binary runs whole, or as the shards KX_TEST_SHARDS_<target> names (a few
# seconds to a quarter of a minute each keeps two to fifteen cores busy to the end). gtest
# prints every test of a shard by name and lists its failures at the end, and writes them to
# test-reports/, which scripts/test-summary reads into a count of single tests. A test that needs
# a process of its own (one that leaves the process in a state the next test must not see) says
# so by its suite's name, Fresh_...: it runs alone, as ctest test of its own, and never in a shard.
set(KX_TEST_SHARDS_uitest_app 16)
set(KX_TEST_SHARDS_uitest_stations 3)
set(KX_TEST_SHARDS_uitest_pipe 2)
# ctest starts the runs of most cost first. A fresh clone has no times of its own yet, and
# without a cost it starts them in the order they are declared: short runs declared early went
# before long ones declared late, and the stations' shards ran on alone at the end on two
# cores. With these costs the long runs start first and the short ones fill the cores at the
# end. A shard is sized to about a quarter of a minute; a binary that runs whole and takes as
# long says so here (the safe-save tests kill and restart writers).
set(KX_TEST_COST_test_common 15)
set(KX_SHARD_COST 15)
set(KX_FRESH_TESTS "Fresh_*:*/Fresh_*")
function(kx_gtest_runs target label)
  cmake_parse_arguments(KX "" "" "ENVIRONMENT" ${ARGN})
  if(KX_TEST_LOCALES)
    list(APPEND KX_ENVIRONMENT KX_TEST_LOCALES=${KX_TEST_LOCALES})
  endif()
  set(shards 1)
  if(DEFINED KX_TEST_SHARDS_${target})
    set(shards ${KX_TEST_SHARDS_${target}})
  endif()
  set(reports ${CMAKE_BINARY_DIR}/test-reports)
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    math(EXPR n "${i} + 1")
    if(shards EQUAL 1)
      set(name ${target})
    else()
      set(name "${target}_${n}_of_${shards}")
    endif()
    add_test(NAME ${name} COMMAND ${target} --gtest_filter=-${KX_FRESH_TESTS}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set(env ${KX_ENVIRONMENT})
    list(APPEND env GTEST_TOTAL_SHARDS=${shards} GTEST_SHARD_INDEX=${i}
                    GTEST_OUTPUT=xml:${reports}/${name}.xml)
    set(cost 0)
    if(NOT shards EQUAL 1)
      set(cost ${KX_SHARD_COST})
    elseif(DEFINED KX_TEST_COST_${target})
      set(cost ${KX_TEST_COST_${target}})
    endif()
    set_tests_properties(${name} PROPERTIES LABELS ${label} ENVIRONMENT "${env}" COST ${cost})
  endforeach()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_FILTER ${KX_FRESH_TESTS}
    XML_OUTPUT_DIR ${reports}
    PROPERTIES LABELS ${label} ENVIRONMENT "${KX_ENVIRONMENT}")
endfunction()

# kx_engines_first(target): the engine libraries target links, directly or through the libraries
# it links, are loaded whole ahead of its own objects. Of an inline function that several
# objects compiled, the linker keeps the copy it meets first; the tests' own objects are
# compiled without optimisation, and met first they would give the engines their slow copies
# to call. Loaded first, the engines call their own, as in the program. The link's map,
# <target>.map in the tests' build folder, is read by the test <target>_engine_copies
# (cmake/engine_copies.cmake), which fails where a test object's copy of a function was kept
# over an engine's.
function(kx_engines_first target)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")  # the check reads the gold linker's map
    return()
  endif()
  get_target_property(todo ${target} LINK_LIBRARIES)
  set(seen "")
  set(engines "")
  while(todo)
    list(POP_FRONT todo lib)
    string(REGEX REPLACE "^\\$<(LINK_ONLY:|LINK_LIBRARY:[A-Z_]+,)(.*)>$" "\\2" lib "${lib}")
    if(NOT TARGET ${lib} OR lib IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${lib})
    if(lib IN_LIST KX_ENGINE_LIBS)
      list(APPEND engines ${lib})
    endif()
    get_target_property(more ${lib} INTERFACE_LINK_LIBRARIES)
    if(more)
      list(APPEND todo ${more})
    endif()
  endwhile()
  if(NOT engines)
    return()
  endif()
  set(files "")
  foreach(lib ${engines})
    list(APPEND files $<TARGET_FILE:${lib}>)
  endforeach()
  target_link_options(${target} PRIVATE LINKER:--whole-archive ${files} LINKER:--no-whole-archive
                      LINKER:-Map=${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  add_test(NAME ${target}_engine_copies
           COMMAND ${CMAKE_COMMAND} -DMAP=${CMAKE_CURRENT_BINARY_DIR}/${target}.map
                   -P ${CMAKE_SOURCE_DIR}/cmake/engine_copies.cmake)
  set_tests_properties(${target}_engine_copies PROPERTIES LABELS engine)
endfunction()

# kx_tests(area): tests/<area>/*.cpp become test_<area> (engine tests, no Qt, linked to
# kx_<area> when that exists); tests/<area>/ui/*.cpp become uitest_<area> (offscreen Qt),
# linked to the area's screens library where the area has one (and to those of the areas whose
# screens its tests include), else to every screens library.
function(kx_tests area)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp)
  if(srcs)
    add_executable(test_${area} ${srcs})
    set_target_properties(test_${area} PROPERTIES AUTOMOC OFF)  # no Qt
    target_compile_options(test_${area} PRIVATE ${KX_TEST_OPTIMIZE})
    kx_pch(test_${area} test)
    kx_unity(test_${area})
    if(TARGET kx_${area})
      target_link_libraries(test_${area} PRIVATE kx_${area})
    else()
      target_link_libraries(test_${area} PRIVATE kxcore)
    endif()
    target_link_libraries(test_${area} PRIVATE kx_testsupport GTest::gtest_main GTest::gmock)
    target_compile_definitions(test_${area} PRIVATE KX_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/${area}")
    kx_engines_first(test_${area})
    kx_gtest_runs(test_${area} engine)
  endif()
  file(GLOB_RECURSE uisrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/ui/*.cpp)
  if(uisrcs)
    add_executable(uitest_${area} ${uisrcs})
    target_compile_options(uitest_${area} PRIVATE ${KX_TEST_OPTIMIZE})
    kx_pch(uitest_${area} uitest)
    kx_unity(uitest_${area})
    if(TARGET kxui_${area})
      # A screen test may drive another area's screens too (a picker opened from Pipe Flow).
      kx_follow_includes(${uisrcs})
      kx_used_screens(uses ${area} "${KX_SCREEN_AREAS}" ${uisrcs})
      kx_link_screens(uitest_${area} PRIVATE ${area} ${uses})
    else()
      target_link_libraries(uitest_${area} PRIVATE kxui)
    endif()
    target_link_libraries(uitest_${area} PRIVATE kx_uitestsupport)
    target_compile_definitions(uitest_${area} PRIVATE KX_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/${area}")
    kx_engines_first(uitest_${area})
    kx_gtest_runs(uitest_${area} ui ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
endfunction()
