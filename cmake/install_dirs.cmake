# The installed layout, as GNUInstallDirs names its folders under any prefix: the program and
# its printer library in <prefix>/${KX_INSTALL_PROGRAM_DIR}, what it ships (the default tables,
# base conditions, last inputs, samples, help documents) in <prefix>/${KX_INSTALL_DATA_DIR}.
# The way from the one to the other is compiled into the shell, which knows the installed
# program by the data folder found there (/usr/lib/mervane and /usr/share/mervane, Fedora's
# /usr/lib64/mervane, /usr/local/..., /app/...); the self-contained tree (./stage) has none.
# A package's install rules put the program and its data into these two folders.
include(GNUInstallDirs)
# A program's private folder: Debian's multiarch library folder (lib/<triplet>) is for
# libraries of the system's; the program keeps to lib/mervane there.
if(CMAKE_INSTALL_LIBDIR MATCHES "^lib/")
  set(kx_program_dir_default lib/mervane)
else()
  set(kx_program_dir_default ${CMAKE_INSTALL_LIBDIR}/mervane)
endif()
set(KX_INSTALL_PROGRAM_DIR ${kx_program_dir_default} CACHE STRING "The installed program's folder, under the prefix")
set(KX_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/mervane CACHE STRING "The installed data folder, under the prefix")
file(RELATIVE_PATH kx_program_to_data /${KX_INSTALL_PROGRAM_DIR} /${KX_INSTALL_DATA_DIR})
target_compile_definitions(kxui_shell PRIVATE KX_PROGRAM_TO_DATA="${kx_program_to_data}/")
