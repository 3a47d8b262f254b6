# Unity builds: kx_unity(target) compiles the target's .cpp files a few at a time, each group in
# one unity file that includes them one after the other, so that the headers are read, and the
# inline code of the standard library, Qt and our own headers compiled, once a group rather than
# once a file.
#
# In a unity file, a file sees what the files before it declared, themselves and through their
# headers. The groups are chosen so that this cannot change what a file means: of every name an
# unqualified lookup may meet, no file of a group meets a declaration that another file puts
# there and it does not see itself. So
# - two files that each declare a name of their own (a file-local helper, a constant, a fixture)
#   never share a unity file, whatever the signatures: two file-local functions of one name
#   would otherwise overload each other, and a call could pick the other file's without a word;
# - nor do a file with a file-local name and a file that sees a project header's declaration of
#   that name, where a call meant for the header's function could pick the file-local one;
# - nor two files that see a name declared in different project headers (one header's overload
#   would join the other's);
# - a using-directive at namespace scope (`using namespace vel;` inside namespace kx) puts the
#   names of its namespace before every file after it: it keeps its file from files that meet
#   other declarations of those names, as a file's own names do; one inside a function is met by
#   that function's lookups alone, and only marks the names as looked up there;
# - a file that leaves a macro behind, or a using-directive whose names are not read here (std),
#   comes last in its unity file, and no unity file holds two such files.
# Names are told apart by their namespace where only a qualified name reaches them: the same
# control names of two screens (vel::Pressure, pf::Pressure) meet only where a using-directive
# brings them in. A name in a namespace that the target's code lives in, or one around it, is
# met unqualified; so is a function that takes a project type anywhere, which argument-
# dependent lookup may find. A file's definition of what its own headers declare is no name of
# its own: a library's files and their users share unity files. Names are read from the lines
# that start in the first column, where the project writes every declaration at namespace scope
# (inside namespaces, nothing is indented; forward declarations and definitions of members are
# not names of their own), and from the lines below one that ends in a comma; every namespace is
# closed by a line "}  // namespace ...". What that reading misses, two definitions of one name
# and signature in one namespace, is still a redefinition error of the unity file. Groups are
# formed again at each configure, which an edit of a file or header read here brings about, so
# files added later join them by the same rules.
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
# recompiles a handful of files, not a library. Sixteen rather than eight makes 91 unity files of
# 107 (the grouping rules keep most apart) and a first build on two cores a fortieth shorter: each
# inline function and template a unit uses is compiled once a unit.
if(NOT DEFINED KX_UNITY_BATCH)
  set(KX_UNITY_BATCH 16)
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
# KXU_DECL_<path>, the names it declares at namespace scope; KXU_QDECL_<path>, the same as
# name/namespace/kind (kind F for a function that takes a project type, f for another, O for
# anything else; the namespace in full, empty for the global one); KXU_LOCAL_<path>, those of them only it sees (in an anonymous
# namespace, static, constants); KXU_USING_<path>, the names its using-declarations bring in;
# KXU_DIR_<path>, its using-directives as context>namespace>where (where N at namespace scope,
# F inside a function); KXU_LEAK_<path>, whether it leaves a macro behind; KXU_INC_<path>, the
# project headers it includes. A .cpp file it includes is read as part of it. Every namespace
# opened is marked KXU_NS_KNOWN_<namespace>; a header's names in a namespace are listed in
# KXU_NS_<namespace> (as name@header), its using-directives there in KXU_NSDIR_<namespace>;
# the namespaces that a .cpp file opens, and those around them, in KXU_OPENED_<path>. Namespaces are
# written with dots in property names (kx.vel).
function(_kx_unity_scan path)
  _kx_unity_once(KXU_DECL_${path})
  file(READ "${path}" text)
  # A declaration of several names goes on in the lines below a comma: one line here.
  string(REGEX REPLACE ",[ \t]*(//[^\n]*)?\n[ \t]+" ", " text "${text}")
  # Semicolons and square brackets would split or join the list of lines: ` and @ stand for them.
  string(REPLACE ";" "`" text "${text}")
  string(REPLACE "[" "@" text "${text}")
  string(REPLACE "]" "@" text "${text}")
  # Declarations start in the first column; a using-directive is read wherever it stands. Of
  # the lines of a preprocessor directive or a closing brace, only those that the loop below
  # reads are taken: the others (the end of every function, #if, #pragma, an include of a
  # system header) would each cost it a few tests that find nothing.
  string(REGEX MATCHALL
    "\n([A-Za-z_]|#[ \t]*(include[ \t]*\"|define[ \t]|undef[ \t])|}[ \t]*//[ \t]*(anonymous )?namespace|[ \t]+using[ \t]+namespace[ \t])[^\n]*"
    lines "\n${text}")
  get_filename_component(dir "${path}" DIRECTORY)
  set(is_source FALSE)
  if(path MATCHES "\\.cpp$")
    set(is_source TRUE)
  endif()
  set(decl "")
  set(qdecl "")
  set(local "")
  set(using "")
  set(dirs "")
  set(incs "")
  set(leak FALSE)
  set(defined "")
  set(undefined "")
  set(anon FALSE)
  # The namespaces open at each line: one item a level, the anonymous one as "-".
  set(stack "")
  set(ns "")
  set(opened "")
  foreach(line IN LISTS lines)
    # One test of the first character picks the tests that can apply: a configure reads every
    # line here, and each regular expression it tries is compiled anew.
    string(SUBSTRING "${line}" 1 1 first)
    string(SUBSTRING "${line}" 1 -1 line)
    if(first STREQUAL "#")
      if(line MATCHES "^#[ \t]*include[ \t]*\"([^\"]+)\"")
        foreach(candidate "${dir}/${CMAKE_MATCH_1}" "${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1}"
                          "${CMAKE_SOURCE_DIR}/tests/${CMAKE_MATCH_1}")
          if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
            get_filename_component(candidate "${candidate}" ABSOLUTE)
            if(candidate MATCHES "\\.cpp$")
              _kx_unity_scan("${candidate}")
              foreach(what decl qdecl local using dirs incs opened)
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
      elseif(line MATCHES "^#[ \t]*define[ \t]+([A-Za-z0-9_]+)")
        list(APPEND defined ${CMAKE_MATCH_1})
      elseif(line MATCHES "^#[ \t]*undef[ \t]+([A-Za-z0-9_]+)")
        list(APPEND undefined ${CMAKE_MATCH_1})
      endif()
      continue()
    elseif(first STREQUAL "}")
      # "}  // namespace" closes a namespace. An unmarked close of the anonymous one leaves the
      # rest of the file counted as file-local, which only keeps more files apart.
      list(LENGTH stack depth)
      if(depth GREATER 0)
        list(POP_BACK stack)
      endif()
      set(anon FALSE)
      set(ns "")
      foreach(level IN LISTS stack)
        if(level STREQUAL "-")
          set(anon TRUE)
        elseif(ns STREQUAL "")
          set(ns "${level}")
        else()
          set(ns "${ns}::${level}")
        endif()
      endforeach()
      continue()
    elseif(first STREQUAL " " OR first STREQUAL "\t")
      if(line MATCHES "^[ \t]+using[ \t]+namespace[ \t]+([A-Za-z0-9_:]+)")
        list(APPEND dirs "${ns}>${CMAKE_MATCH_1}>F")
        continue()
      endif()
    elseif(first STREQUAL "n")
      if(line MATCHES "^namespace[ \t]*{")
        list(APPEND stack "-")
        set(anon TRUE)
        continue()
      elseif(line MATCHES "^namespace[ \t]+([A-Za-z0-9_:]+)[ \t]*{")
        list(APPEND stack "${CMAKE_MATCH_1}")
        if(ns STREQUAL "")
          set(ns "${CMAKE_MATCH_1}")
        else()
          set(ns "${ns}::${CMAKE_MATCH_1}")
        endif()
        string(REPLACE "::" "." key "${ns}")
        set_property(GLOBAL PROPERTY KXU_NS_KNOWN_${key} TRUE)
        if(is_source)
          # Code here looks names up in this namespace and in every one around it.
          set(around "")
          string(REPLACE "::" ";" parts "${ns}")
          foreach(part IN LISTS parts)
            if(around STREQUAL "")
              set(around "${part}")
            else()
              set(around "${around}::${part}")
            endif()
            list(APPEND opened "${around}")
          endforeach()
        endif()
        continue()
      elseif(line MATCHES "^namespace")
        continue()
      endif()
    elseif(first STREQUAL "e" OR first STREQUAL "s")
      if(line MATCHES "^(extern \"C\"|static_assert)")
        continue()
      elseif(line MATCHES "^struct[ \t]+[A-Za-z0-9_]+[ \t]*`")
        continue()  # a forward declaration
      endif()
    elseif(first STREQUAL "u")
      if(line MATCHES "^using[ \t]+namespace[ \t]+([A-Za-z0-9_:]+)")
        list(APPEND dirs "${ns}>${CMAKE_MATCH_1}>N")
        if(NOT is_source)
          string(REPLACE "::" "." key "${ns}")
          set_property(GLOBAL APPEND PROPERTY KXU_NSDIR_${key} "${CMAKE_MATCH_1}")
        endif()
        continue()
      elseif(line MATCHES "^using[ \t]+([A-Za-z0-9_:]*::[A-Za-z0-9_]+)[ \t]*`")
        list(APPEND using ${CMAKE_MATCH_1})
        continue()
      endif()
    elseif(first STREQUAL "c")
      if(line MATCHES "^class[ \t]+[A-Za-z0-9_]+[ \t]*`")
        continue()  # a forward declaration
      endif()
    endif()
    # Attributes, template arguments (which may hold parentheses), then a template head.
    string(REGEX REPLACE "@@[^@]*@@[ \t]*" "" line "${line}")
    set(whole "${line}")
    while(line MATCHES "<[^<>]*>")
      string(REGEX REPLACE "<[^<>]*>" "" line "${line}")
    endwhile()
    string(REGEX REPLACE "^template[ \t]+" "" line "${line}")
    set(name "")
    set(kind O)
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
        # Argument-dependent lookup finds a function through the types of its arguments: one
        # whose parameters name no project type (only numbers, the standard library's, Qt's)
        # is kind f, found only as its namespace's other names are.
        set(kind f)
        string(FIND "${whole}" "${name}(" at)
        if(at GREATER_EQUAL 0)
          string(SUBSTRING "${whole}" ${at} -1 params)
        else()
          set(params "${whole}")
        endif()
        string(REGEX REPLACE "(^|[^A-Za-z0-9_])Q[A-Z][A-Za-z0-9_]*" "" params "${params}")
        string(REGEX REPLACE "^${name}" "" params "${params}")
        if(params MATCHES "[A-Z]")
          set(kind F)
        endif()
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
    string(REPLACE "::" "." ns_key "${ns}")
    foreach(item IN LISTS name)
      list(APPEND decl ${item})
      list(APPEND qdecl "${item}/${ns}/${kind}")
      if(file_local)
        list(APPEND local ${item})
      endif()
      if(NOT is_source)
        set_property(GLOBAL APPEND PROPERTY KXU_NS_${ns_key} "${item}@${path}")
      endif()
    endforeach()
  endforeach()
  foreach(macro IN LISTS defined)
    if(NOT macro IN_LIST undefined)
      set(leak TRUE)
    endif()
  endforeach()
  foreach(var decl qdecl local using dirs incs opened)
    list(REMOVE_DUPLICATES ${var})
  endforeach()
  set_property(GLOBAL PROPERTY KXU_OPENED_${path} "${opened}")
  set_property(GLOBAL PROPERTY KXU_DECL_${path} "${decl}")
  set_property(GLOBAL PROPERTY KXU_QDECL_${path} "${qdecl}")
  set_property(GLOBAL PROPERTY KXU_LOCAL_${path} "${local}")
  set_property(GLOBAL PROPERTY KXU_USING_${path} "${using}")
  set_property(GLOBAL PROPERTY KXU_DIR_${path} "${dirs}")
  set_property(GLOBAL PROPERTY KXU_LEAK_${path} ${leak})
  set_property(GLOBAL PROPERTY KXU_INC_${path} "${incs}")
  if(is_source)
    return()
  endif()
  # A header's keys (kx_unity) as far as they do not depend on the target: KXU_KEYS_<path>, the
  # names always met unqualified (a function that takes a project type, a global name); the
  # namespaces of the others, in KXU_KEYNS_<path>, and for each, its names as they are (where
  # the target's code lives there), KXU_KEYNS_<path>|<namespace>, and with their namespace,
  # KXU_KEYQ_<path>|<namespace>.
  set(keys "")
  set(spaces "")
  foreach(item IN LISTS qdecl)
    string(REPLACE "/" ";" parts "${item}")
    list(GET parts 0 name)
    list(GET parts 1 space)
    list(GET parts 2 kind)
    if(kind STREQUAL "F" OR space STREQUAL "")
      list(APPEND keys "${name}")
    else()
      string(REPLACE "::" "." space "${space}")
      list(APPEND spaces "${space}")
      list(APPEND _kx_in_${space} "${name}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES spaces)
  set_property(GLOBAL PROPERTY KXU_KEYS_${path} "${keys}")
  set_property(GLOBAL PROPERTY KXU_KEYNS_${path} "${spaces}")
  foreach(space IN LISTS spaces)
    set_property(GLOBAL PROPERTY KXU_KEYNS_${path}|${space} "${_kx_in_${space}}")
    list(TRANSFORM _kx_in_${space} PREPEND "${space}.")
    set_property(GLOBAL PROPERTY KXU_KEYQ_${path}|${space} "${_kx_in_${space}}")
  endforeach()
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

# _kx_unity_resolve(out context name): the namespace a using-directive in context names, as
# lookup finds it (context::name, then each namespace around it); empty where the project
# declares no such namespace (std).
function(_kx_unity_resolve out context name)
  set(${out} "" PARENT_SCOPE)
  string(REGEX REPLACE "^::" "" name "${name}")
  string(REPLACE "::" ";" parts "${context}")
  list(LENGTH parts n)
  while(n GREATER_EQUAL 0)
    set(candidate "${name}")
    if(n GREATER 0)
      list(SUBLIST parts 0 ${n} prefix)
      list(JOIN prefix "::" prefix)
      set(candidate "${prefix}::${name}")
    endif()
    string(REPLACE "::" "." key "${candidate}")
    get_property(known GLOBAL PROPERTY KXU_NS_KNOWN_${key})
    if(known)
      set(${out} "${candidate}" PARENT_SCOPE)
      return()
    endif()
    math(EXPR n "${n} - 1")
  endwhile()
endfunction()

# _kx_unity_ns_names(out namespace): what a using-directive for namespace brings in, as
# name|namespace-it-is-declared-in: the names the headers declare there and, through the
# directives there, those of the namespaces they name.
function(_kx_unity_ns_names out namespace)
  set(names "")
  set(todo "${namespace}")
  set(done "")
  while(todo)
    list(POP_FRONT todo current)
    if(current IN_LIST done)
      continue()
    endif()
    list(APPEND done "${current}")
    string(REPLACE "::" "." key "${current}")
    get_property(items GLOBAL PROPERTY KXU_NS_${key})
    foreach(item IN LISTS items)
      string(REGEX REPLACE "@.*$" "" item "${item}")
      list(APPEND names "${item}|${current}")
    endforeach()
    get_property(nominated GLOBAL PROPERTY KXU_NSDIR_${key})
    foreach(item IN LISTS nominated)
      _kx_unity_resolve(found "${current}" "${item}")
      if(found)
        list(APPEND todo "${found}")
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# _kx_unity_many(key): sets _kx_many_<key>, whether the key has two declarations or more (of
# _kx_ent_<key>), in the scope of kx_unity. Its callers call it once a key, where
# _kx_many_<key> is not yet defined: the test there spares the macro's call, which costs more.
macro(_kx_unity_many key)
  list(REMOVE_DUPLICATES _kx_ent_${key})
  list(LENGTH _kx_ent_${key} _kx_count)
  if(_kx_count GREATER 1)
    set(_kx_many_${key} TRUE)
  else()
    set(_kx_many_${key} FALSE)
  endif()
endmacro()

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

  # Every file read first: which namespaces code lives in follows from all of them.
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
    list(APPEND files "${src}")
    get_property(all GLOBAL PROPERTY KXU_ALL_${path})
    list(APPEND headers ${all})
  endforeach()
  list(REMOVE_DUPLICATES headers)
  # The namespaces the target's code lives in (only its files share unity files).
  foreach(src IN LISTS files)
    get_filename_component(path "${src}" ABSOLUTE)
    get_property(code_ns GLOBAL PROPERTY KXU_OPENED_${path})
    foreach(item IN LISTS code_ns)
      string(REPLACE "::" "." item "${item}")
      set(_kx_code_${item} TRUE)
    endforeach()
  endforeach()

  # The key of a name: the name itself where unqualified lookup may meet it (a namespace code
  # lives in, or one around it; a function anywhere, which argument-dependent lookup may
  # find), else namespace.name, which only a qualified name reaches. Each key's
  # declarations: _kx_ent_<key>, where each is (a header, a file, "using", or ns:<namespace>
  # for what a using-directive brings in).
  foreach(header IN LISTS headers)
    get_property(keys GLOBAL PROPERTY KXU_KEYS_${header})
    get_property(spaces GLOBAL PROPERTY KXU_KEYNS_${header})
    foreach(space IN LISTS spaces)
      if(DEFINED _kx_code_${space})
        get_property(more GLOBAL PROPERTY KXU_KEYNS_${header}|${space})
      else()
        get_property(more GLOBAL PROPERTY KXU_KEYQ_${header}|${space})
      endif()
      list(APPEND keys ${more})
    endforeach()
    list(REMOVE_DUPLICATES keys)
    set(_kx_keys_${header} "${keys}")
    foreach(key IN LISTS keys)
      list(APPEND _kx_ent_${key} "${header}")
    endforeach()
  endforeach()

  # Each file's own declarations and its directives' names: file entries key=declaration in
  # _kx_exp_of_<path> (what the file puts before the files after it) and _kx_view_of_<path>
  # (what only its own lookups meet: a directive inside a function, its own or a header's).
  set(namespaces "")
  foreach(src IN LISTS files)
    get_filename_component(path "${src}" ABSOLUTE)
    get_property(seen GLOBAL PROPERTY KXU_NAMES_${path})
    get_property(decl GLOBAL PROPERTY KXU_DECL_${path})
    get_property(local GLOBAL PROPERTY KXU_LOCAL_${path})
    get_property(using GLOBAL PROPERTY KXU_USING_${path})
    get_property(leak GLOBAL PROPERTY KXU_LEAK_${path})
    set(exp "")
    set(view "")
    foreach(name IN LISTS decl)
      string(FIND "${seen}" ";${name};" at)
      if(name IN_LIST local OR at EQUAL -1)
        list(APPEND exp "${name}=${path}")
      endif()
    endforeach()
    # A using-declaration declares its name here, whatever namespace it comes from.
    foreach(entity IN LISTS using)
      string(REGEX REPLACE "^.*::" "" name "${entity}")
      list(APPEND exp "${name}=using:${entity}")
    endforeach()
    get_property(directives GLOBAL PROPERTY KXU_DIR_${path})
    set(from_headers "")
    get_property(all GLOBAL PROPERTY KXU_ALL_${path})
    foreach(header IN LISTS all)
      get_property(more GLOBAL PROPERTY KXU_DIR_${header})
      list(APPEND from_headers ${more})
    endforeach()
    foreach(directive IN LISTS directives from_headers)
      string(REPLACE ">" ";" parts "${directive}")
      list(GET parts 0 context)
      list(GET parts 1 name)
      list(GET parts 2 where)
      string(REPLACE "::" "." context_key "${context}")
      if(where STREQUAL "N" AND NOT context STREQUAL "" AND NOT DEFINED _kx_code_${context_key})
        continue()  # inside a namespace no code lives in: only that namespace's lookups meet it
      endif()
      _kx_unity_resolve(found "${context}" "${name}")
      if(NOT found)
        # std and the like: what it brings in is not read here, so it stays last in its group.
        if(where STREQUAL "N" AND directive IN_LIST directives)
          set(leak TRUE)
        endif()
        continue()
      endif()
      string(REPLACE "::" "." found_key "${found}")
      if(NOT found_key IN_LIST namespaces)
        list(APPEND namespaces "${found_key}")
        _kx_unity_ns_names(_kx_nsnames_${found_key} "${found}")
      endif()
      foreach(item IN LISTS _kx_nsnames_${found_key})
        string(REPLACE "|" ";" item "${item}")
        list(GET item 0 name)
        list(GET item 1 from)
        if(where STREQUAL "N")
          list(APPEND exp "${name}=ns:${from}")
        else()
          list(APPEND view "${name}=ns:${from}")
        endif()
      endforeach()
    endforeach()
    list(REMOVE_DUPLICATES exp)
    list(REMOVE_DUPLICATES view)
    foreach(item IN LISTS exp view)
      string(REGEX MATCH "^[^=]*" key "${item}")
      string(REGEX REPLACE "^[^=]*=" "" where "${item}")
      list(APPEND _kx_ent_${key} "${where}")
    endforeach()
    set(_kx_exp_of_${path} "${exp}")
    set(_kx_view_of_${path} "${view}")
    set(_kx_leak_of_${path} ${leak})
    if(leak)
      list(APPEND leaking "${src}")
    endif()
  endforeach()
  # A file that leaves something behind goes last, so that it precedes nothing in its group.
  list(REMOVE_ITEM files ${leaking})
  set(files ${files} ${leaking})
  set_property(TARGET ${target} PROPERTY SOURCES ${files} ${others})
  # The groups follow what the files declare and include: an edit of one configures again.
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files} ${headers})

  # The keys that matter: those with two declarations or more.
  foreach(header IN LISTS headers)
    set(rel "")
    foreach(key IN LISTS _kx_keys_${header})
      if(NOT DEFINED _kx_many_${key})
        _kx_unity_many(${key})
      endif()
      if(_kx_many_${key})
        list(APPEND rel ${key})
      endif()
    endforeach()
    set(_kx_rel_${header} "${rel}")
  endforeach()

  # Each file goes into the first group it may join: one whose files put before it, of every
  # key it looks up, only declarations it puts there itself, and whose files that look a key up
  # put there themselves what it does (each group holds _kx_<group>_exp_<key>, what its files
  # put there, and _kx_<group>_need_<key>, what every file of it that looks the key up puts
  # there too). A file puts there what it declares and includes at namespace scope.
  set(groups "")
  foreach(src IN LISTS files)
    get_filename_component(path "${src}" ABSOLUTE)
    set(leak ${_kx_leak_of_${path}})
    get_property(all GLOBAL PROPERTY KXU_ALL_${path})
    set(names "")
    foreach(header IN LISTS all)
      foreach(key IN LISTS _kx_rel_${header})
        list(APPEND _kx_e_${key} "${header}")
        list(APPEND names ${key})
      endforeach()
    endforeach()
    foreach(list_name exp view)
      foreach(item IN LISTS _kx_${list_name}_of_${path})
        string(REGEX MATCH "^[^=]*" key "${item}")
        if(NOT DEFINED _kx_many_${key})
          _kx_unity_many(${key})
        endif()
        if(NOT _kx_many_${key})
          continue()
        endif()
        # What a directive inside a function brings in makes the file look the key up, but it
        # does not let the file meet another file's declaration: its other functions would.
        string(REGEX REPLACE "^[^=]*=" "" where "${item}")
        if(list_name STREQUAL "exp")
          list(APPEND _kx_e_${key} "${where}")
        endif()
        list(APPEND names ${key})
      endforeach()
    endforeach()
    list(REMOVE_DUPLICATES names)
    set(chosen "")
    foreach(group IN LISTS groups)
      if(_kx_${group}_size GREATER_EQUAL KX_UNITY_BATCH OR (leak AND _kx_${group}_leak))
        continue()
      endif()
      set(clash "")
      foreach(key IN LISTS names)
        foreach(entity IN LISTS _kx_${group}_exp_${key})
          if(NOT entity IN_LIST _kx_e_${key})
            set(clash "${key}: ${entity} there, not seen here")
            break()
          endif()
        endforeach()
        if(NOT clash AND DEFINED _kx_${group}_need_${key})
          foreach(entity IN LISTS _kx_e_${key})
            if(NOT entity IN_LIST _kx_${group}_need_${key})
              set(clash "${key}: ${entity} here, not seen there")
              break()
            endif()
          endforeach()
        endif()
        if(clash)
          break()
        endif()
      endforeach()
      if(NOT clash)
        set(chosen ${group})
        break()
      endif()
      if(KX_UNITY_EXPLAIN)
        message(STATUS "${src} stays out of ${target}_${group} for ${clash}")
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
    foreach(key IN LISTS names)
      list(APPEND _kx_${chosen}_exp_${key} ${_kx_e_${key}})
      list(REMOVE_DUPLICATES _kx_${chosen}_exp_${key})
      if(DEFINED _kx_${chosen}_need_${key})
        set(kept "")
        foreach(entity IN LISTS _kx_${chosen}_need_${key})
          if(entity IN_LIST _kx_e_${key})
            list(APPEND kept "${entity}")
          endif()
        endforeach()
        set(_kx_${chosen}_need_${key} "${kept}")
      else()
        set(_kx_${chosen}_need_${key} "${_kx_e_${key}}")
      endif()
      unset(_kx_e_${key})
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
