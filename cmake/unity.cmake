# Unity builds: kx_unity(target) compiles the target's .cpp files a few at a time, each group in
# one unity file that includes them one after the other, so that the headers are read, and the
# inline code of the standard library, Qt and our own headers compiled, once a group rather than
# once a file.
#
# In a unity file, a file sees what the files before it declared, themselves and through their
# headers. The groups are chosen so that this cannot change what a file means: for every name
# declared at namespace scope, the files of a group see the same declarations of it. So
# - two files that each declare a name of their own (a file-local helper, a constant, a fixture)
#   never share a unity file, whatever the signatures: two file-local functions of one name
#   would otherwise overload each other, and a call could pick the other file's without a word;
# - nor do a file with a file-local name and a file that sees a project header's declaration of
#   that name, where a call meant for the header's function could pick the file-local one;
# - nor two files that see a name declared in different project headers (one header's overload
#   would join the other's);
# - a file that leaves a using-directive or a macro behind comes last in its unity file, and no
#   unity file holds two such files.
# A file's definition of what its own headers declare is no name of its own: a library's files
# and their users share unity files. Names are read from the lines that start in the first
# column, where the project writes every declaration at namespace scope (inside namespaces,
# nothing is indented; forward declarations and definitions of members are not names of their
# own). What that reading misses, two definitions of one name and signature in one namespace, is
# still a redefinition error of the unity file. Groups are formed again at each configure, which
# an edit of a file or header read here brings about, so files added later join them by the same
# rules.
#
# To leave a file out of every unity file, add its path from the source root to KX_ALONE below,
# with a comment saying why: it is then compiled on its own and without the precompiled header
# (cmake/pch.cmake), as a plain build compiles it, the way out where a file and its unity file
# or the precompiled header do not agree (a warning that only the larger context gives). Setting
# the source property SKIP_UNITY_BUILD_INCLUSION in the CMakeLists.txt that creates its target
# leaves it out of unity files only. Configure with -DKX_UNITY_BUILD=OFF to compile every file
# on its own (and -DKX_PCH=OFF besides, to check that each file includes what it uses: in a
# unity file, an earlier file's includes can hide a missing one); -DKX_UNITY_EXPLAIN=ON says
# why a file stays out of a group.
option(KX_UNITY_BUILD "Compile the sources of each target a few at a time in unity files" ON)
# Files a unity file takes: few enough that two cores share a target's groups and an edit
# recompiles a few files, not a library.
if(NOT DEFINED KX_UNITY_BATCH)
  set(KX_UNITY_BATCH 8)
endif()
set(KX_ALONE
  # GCC 12 at -O3 sees a std::string assignment or copy run past its buffer (-Warray-bounds)
  # when the precompiled header comes first, and not without it.
  design/engine/plastic_design_calc.cpp
  meters/screens/select_meter.cpp
  pipe/engine/transient_plot.cpp
)

# _kx_unity_once(property): returns from the function that calls it when the global property
# is set, else sets it empty, which also ends an include cycle there.
macro(_kx_unity_once property)
  get_property(_kx_known GLOBAL PROPERTY ${property} SET)
  if(_kx_known)
    return()
  endif()
  set_property(GLOBAL PROPERTY ${property} "")
endmacro()

# _kx_unity_scan(path): reads a source or header once a configure into global properties:
# KXU_DECL_<path>, the names it declares at namespace scope; KXU_LOCAL_<path>, those of them
# only it sees (in an anonymous namespace, static, constants); KXU_USING_<path>, the names its
# using-declarations bring in; KXU_LEAK_<path>, whether it leaves a using-directive or a macro
# behind; KXU_INC_<path>, the project headers it includes. A .cpp file it includes is read as
# part of it. A name two headers declare is marked KXU_MULTI_<name>.
function(_kx_unity_scan path)
  _kx_unity_once(KXU_DECL_${path})
  file(READ "${path}" text)
  # Semicolons and square brackets would split or join the list of lines: ` and @ stand for them.
  string(REPLACE ";" "`" text "${text}")
  string(REPLACE "[" "@" text "${text}")
  string(REPLACE "]" "@" text "${text}")
  string(REGEX MATCHALL "\n[A-Za-z_#}][^\n]*" lines "\n${text}")
  get_filename_component(dir "${path}" DIRECTORY)
  set(decl "")
  set(local "")
  set(using "")
  set(incs "")
  set(leak FALSE)
  set(defined "")
  set(undefined "")
  set(anon FALSE)
  foreach(line IN LISTS lines)
    string(SUBSTRING "${line}" 1 -1 line)
    if(line MATCHES "^#[ \t]*include[ \t]*\"([^\"]+)\"")
      foreach(candidate "${dir}/${CMAKE_MATCH_1}" "${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1}"
                        "${CMAKE_SOURCE_DIR}/tests/${CMAKE_MATCH_1}")
        if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
          get_filename_component(candidate "${candidate}" ABSOLUTE)
          if(candidate MATCHES "\\.cpp$")
            _kx_unity_scan("${candidate}")
            foreach(what decl local using incs)
              string(TOUPPER ${what} property)
              string(REGEX REPLACE "S$" "" property ${property})
              get_property(more GLOBAL PROPERTY KXU_${property}_${candidate})
              list(APPEND ${what} ${more})
            endforeach()
            get_property(more GLOBAL PROPERTY KXU_LEAK_${candidate})
            if(more)
              set(leak TRUE)
            endif()
          else()
            list(APPEND incs "${candidate}")
          endif()
          break()
        endif()
      endforeach()
      continue()
    elseif(line MATCHES "^#[ \t]*define[ \t]+([A-Za-z0-9_]+)")
      list(APPEND defined ${CMAKE_MATCH_1})
      continue()
    elseif(line MATCHES "^#[ \t]*undef[ \t]+([A-Za-z0-9_]+)")
      list(APPEND undefined ${CMAKE_MATCH_1})
      continue()
    elseif(line MATCHES "^}")
      # "}  // namespace" closes the anonymous namespace; an unmarked close leaves the rest of
      # the file counted as file-local, which only keeps more files apart.
      if(line MATCHES "^}[ \t]*//[ \t]*(anonymous )?namespace[ \t]*$")
        set(anon FALSE)
      endif()
      continue()
    elseif(line MATCHES "^#")
      continue()
    elseif(line MATCHES "^namespace[ \t]*{")
      set(anon TRUE)
      continue()
    elseif(line MATCHES "^(namespace|extern \"C\"|static_assert)")
      continue()
    elseif(line MATCHES "^using[ \t]+namespace[ \t]")
      set(leak TRUE)
      continue()
    elseif(line MATCHES "^using[ \t]+([A-Za-z0-9_:]*::[A-Za-z0-9_]+)[ \t]*`")
      list(APPEND using ${CMAKE_MATCH_1})
      continue()
    elseif(line MATCHES "^(class|struct)[ \t]+[A-Za-z0-9_]+[ \t]*`")
      continue()  # a forward declaration
    endif()
    # Attributes, template arguments (which may hold parentheses), then a template head.
    string(REGEX REPLACE "@@[^@]*@@[ \t]*" "" line "${line}")
    while(line MATCHES "<[^<>]*>")
      string(REGEX REPLACE "<[^<>]*>" "" line "${line}")
    endwhile()
    string(REGEX REPLACE "^template[ \t]+" "" line "${line}")
    set(name "")
    set(file_local ${anon})
    if(line MATCHES "^(struct|class|union|enum)[ \t]+((class|struct)[ \t]+)?([A-Za-z_][A-Za-z0-9_]*)")
      set(name ${CMAKE_MATCH_4})
    elseif(line MATCHES "^using[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*=")
      set(name ${CMAKE_MATCH_1})
    elseif(line MATCHES "^typedef[ \t].*[^A-Za-z0-9_]([A-Za-z_][A-Za-z0-9_]*)[ \t]*`")
      set(name ${CMAKE_MATCH_1})
    elseif(line MATCHES "^[A-Z][A-Z0-9_]*[ \t]*\\(")
      continue()  # a macro such as TEST or Q_DECLARE_METATYPE
    else()
      if(line MATCHES "^static[ \t]")
        set(file_local TRUE)
      endif()
      string(REGEX REPLACE "[=`{].*$" "" head "${line}")
      if(head MATCHES "^([^(]*[^A-Za-z0-9_:(])?([A-Za-z_][A-Za-z0-9_]*)[ \t]*\\(")
        # A function, unless an operator or a member defined outside its class (Class::Name).
        set(name ${CMAKE_MATCH_2})
        if(name STREQUAL "operator")
          set(name "")
        endif()
      elseif(NOT head MATCHES "\\(" AND NOT head STREQUAL line
             AND head MATCHES "[^A-Za-z0-9_:]([A-Za-z_][A-Za-z0-9_]*)[ \t@]*$")
        # A variable, or several (int A = 1, B = 2), of which a constant has internal linkage.
        set(name ${CMAKE_MATCH_1})
        string(REGEX MATCHALL ",[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*=" more "${line}")
        foreach(item IN LISTS more)
          string(REGEX REPLACE "[^A-Za-z0-9_]" "" item "${item}")
          list(APPEND name ${item})
        endforeach()
        if(line MATCHES "^(static[ \t]+)?(inline[ \t]+)?(constexpr|const)[ \t]")
          set(file_local TRUE)
        endif()
      endif()
    endif()
    list(APPEND decl ${name})
    if(file_local)
      list(APPEND local ${name})
    endif()
  endforeach()
  foreach(macro IN LISTS defined)
    if(NOT macro IN_LIST undefined)
      set(leak TRUE)
    endif()
  endforeach()
  foreach(var decl local using incs)
    list(REMOVE_DUPLICATES ${var})
  endforeach()
  set_property(GLOBAL PROPERTY KXU_DECL_${path} "${decl}")
  set_property(GLOBAL PROPERTY KXU_LOCAL_${path} "${local}")
  set_property(GLOBAL PROPERTY KXU_USING_${path} "${using}")
  set_property(GLOBAL PROPERTY KXU_LEAK_${path} ${leak})
  set_property(GLOBAL PROPERTY KXU_INC_${path} "${incs}")
  if(path MATCHES "\\.h$")
    foreach(name IN LISTS decl)
      get_property(first GLOBAL PROPERTY KXU_HEADER_${name})
      if(NOT first)
        set_property(GLOBAL PROPERTY KXU_HEADER_${name} "${path}")
      elseif(NOT first STREQUAL path)
        set_property(GLOBAL PROPERTY KXU_MULTI_${name} TRUE)
      endif()
    endforeach()
  endif()
endfunction()

# _kx_unity_headers(path): the project headers path includes, directly or through others, into
# KXU_ALL_<path>, and the names they declare, as one text ";name;name;...;", into KXU_NAMES_<path>.
function(_kx_unity_headers path)
  _kx_unity_once(KXU_ALL_${path})
  set_property(GLOBAL PROPERTY KXU_NAMES_${path} "")
  _kx_unity_scan("${path}")
  get_property(incs GLOBAL PROPERTY KXU_INC_${path})
  set(all ${incs})
  set(names "")
  foreach(inc IN LISTS incs)
    _kx_unity_headers("${inc}")
    get_property(more GLOBAL PROPERTY KXU_ALL_${inc})
    list(APPEND all ${more})
    get_property(more GLOBAL PROPERTY KXU_DECL_${inc})
    list(APPEND names ${more})
    get_property(more GLOBAL PROPERTY KXU_NAMES_${inc})
    string(REPLACE ";;" ";" more "${more}")
    list(APPEND names ${more})
  endforeach()
  list(REMOVE_DUPLICATES all)
  list(REMOVE_ITEM names "")
  list(REMOVE_DUPLICATES names)
  set_property(GLOBAL PROPERTY KXU_ALL_${path} "${all}")
  set_property(GLOBAL PROPERTY KXU_NAMES_${path} ";${names};")
endfunction()

# kx_unity(target): groups the target's .cpp files into unity files by the rules above.
function(kx_unity target)
  get_target_property(sources ${target} SOURCES)
  foreach(src IN LISTS sources)
    get_filename_component(path "${src}" ABSOLUTE)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${path}")
    if(rel IN_LIST KX_ALONE)
      set_source_files_properties("${src}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
  if(NOT KX_UNITY_BUILD)
    return()
  endif()

  # The files that may join, those that leave something behind last; each file's own names
  # (a name it declares that none of its headers does, or a file-local one) with itself as where
  # they are declared, a using-declaration's name, where no header declares it, with "using".
  set(files "")
  set(leaking "")
  set(others "")
  set(headers "")
  foreach(src IN LISTS sources)
    get_filename_component(path "${src}" ABSOLUTE)
    get_source_file_property(skip "${src}" SKIP_UNITY_BUILD_INCLUSION)
    if(NOT src MATCHES "\\.cpp$" OR skip)
      list(APPEND others "${src}")
      continue()
    endif()
    _kx_unity_headers("${path}")
    get_property(leak GLOBAL PROPERTY KXU_LEAK_${path})
    if(leak)
      list(APPEND leaking "${src}")
    else()
      list(APPEND files "${src}")
    endif()
    get_property(all GLOBAL PROPERTY KXU_ALL_${path})
    list(APPEND headers ${all})
    get_property(seen GLOBAL PROPERTY KXU_NAMES_${path})
    get_property(decl GLOBAL PROPERTY KXU_DECL_${path})
    get_property(local GLOBAL PROPERTY KXU_LOCAL_${path})
    get_property(using GLOBAL PROPERTY KXU_USING_${path})
    set(own "")
    foreach(name IN LISTS decl)
      string(FIND "${seen}" ";${name};" at)
      if(name IN_LIST local OR at EQUAL -1)
        list(APPEND own "${name}=${path}")
        set(_kx_own_${name} TRUE)
      endif()
    endforeach()
    foreach(entity IN LISTS using)
      string(REGEX REPLACE "^.*::" "" name "${entity}")
      string(FIND "${seen}" ";${name};" at)
      if(at EQUAL -1)
        list(APPEND own "${name}=using")
        set(_kx_own_${name} TRUE)
      endif()
    endforeach()
    set(_kx_own_of_${path} "${own}")
  endforeach()
  # A file that leaves something behind goes last, so that it precedes nothing in its group.
  set(files ${files} ${leaking})
  set_property(TARGET ${target} PROPERTY SOURCES ${files} ${others})
  # The groups follow what the files declare and include: an edit of one configures again.
  list(REMOVE_DUPLICATES headers)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files} ${headers})

  # The names of each header that matter here: those two headers declare, and the files' own.
  foreach(header IN LISTS headers)
    get_property(decl GLOBAL PROPERTY KXU_DECL_${header})
    set(rel "")
    foreach(name IN LISTS decl)
      get_property(multi GLOBAL PROPERTY KXU_MULTI_${name})
      if(multi OR DEFINED _kx_own_${name})
        list(APPEND rel ${name})
      endif()
    endforeach()
    set(_kx_rel_${header} "${rel}")
  endforeach()

  # Each file goes into the first group it may join: one whose files see, of every name that
  # matters, the same declarations as it does (each group holds _kx_<group>_n_<name>: where
  # they are, one text).
  set(groups "")
  foreach(src IN LISTS files)
    get_filename_component(path "${src}" ABSOLUTE)
    get_property(leak GLOBAL PROPERTY KXU_LEAK_${path})
    get_property(all GLOBAL PROPERTY KXU_ALL_${path})
    set(names "")
    foreach(header IN LISTS all)
      foreach(name IN LISTS _kx_rel_${header})
        list(APPEND _kx_at_${name} "${header}")
        list(APPEND names ${name})
      endforeach()
    endforeach()
    foreach(item IN LISTS _kx_own_of_${path})
      string(REGEX MATCH "^[^=]*" name "${item}")
      string(REGEX REPLACE "^[^=]*=" "" where "${item}")
      list(APPEND _kx_at_${name} "${where}")
      list(APPEND names ${name})
    endforeach()
    list(REMOVE_DUPLICATES names)
    foreach(name IN LISTS names)
      list(SORT _kx_at_${name})
      string(REPLACE ";" "|" _kx_at_${name} "${_kx_at_${name}}")
    endforeach()
    set(chosen "")
    foreach(group IN LISTS groups)
      if(_kx_${group}_size GREATER_EQUAL KX_UNITY_BATCH OR (leak AND _kx_${group}_leak))
        continue()
      endif()
      set(clash FALSE)
      foreach(name IN LISTS names)
        if(DEFINED _kx_${group}_n_${name} AND NOT _kx_${group}_n_${name} STREQUAL _kx_at_${name})
          set(clash TRUE)
          if(KX_UNITY_EXPLAIN)
            message(STATUS "${src} stays out of ${target}_${group} for ${name}: "
                           "${_kx_at_${name}} there ${_kx_${group}_n_${name}}")
          endif()
          break()
        endif()
      endforeach()
      if(NOT clash)
        set(chosen ${group})
        break()
      endif()
    endforeach()
    if(NOT chosen)
      list(LENGTH groups chosen)
      math(EXPR chosen "${chosen} + 1")
      list(APPEND groups ${chosen})
      set(_kx_${chosen}_size 0)
      set(_kx_${chosen}_leak FALSE)
      set(_kx_${chosen}_files "")
    endif()
    math(EXPR _kx_${chosen}_size "${_kx_${chosen}_size} + 1")
    if(leak)
      set(_kx_${chosen}_leak TRUE)
    endif()
    list(APPEND _kx_${chosen}_files "${src}")
    foreach(name IN LISTS names)
      set(_kx_${chosen}_n_${name} "${_kx_at_${name}}")
      unset(_kx_at_${name})
    endforeach()
  endforeach()

  # A group of one is compiled as it is.
  set(unity FALSE)
  foreach(group IN LISTS groups)
    if(_kx_${group}_size GREATER 1)
      set_source_files_properties(${_kx_${group}_files} PROPERTIES UNITY_GROUP ${target}_${group})
      set(unity TRUE)
    endif()
  endforeach()
  if(unity)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  endif()
endfunction()
