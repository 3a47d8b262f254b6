# Gathers each fuzz target's seeds at build time, once the samples and default tables are
# written: for every <name>.globs in SEEDS_ROOT, the files its patterns match (one pattern a
# line) are copied afresh into SEEDS_ROOT/<name>/.
file(GLOB lists ${SEEDS_ROOT}/*.globs)
foreach(list ${lists})
  get_filename_component(name ${list} NAME_WE)
  set(dir ${SEEDS_ROOT}/${name})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  file(STRINGS ${list} patterns)
  foreach(pattern ${patterns})
    file(GLOB found LIST_DIRECTORIES false ${pattern})
    foreach(f ${found})
      file(COPY ${f} DESTINATION ${dir})
    endforeach()
  endforeach()
endforeach()
