# What makes a build quicker without changing the code it builds.

# A compiler cache makes a rebuild of unchanged sources nearly free, also in
# another clone of the sources. It is a speed-up only: it is used where it
# can compile here, as each configure finds anew, and the build compiles as
# it would without it everywhere else.
option(QEL_COMPILER_CACHE "Compile through ccache where it can serve" ON)

# Sets QEL_CCACHE_REASON to why ccache cannot compile here, or to "" where it
# can: a compile of a small file through it, stored anew in its cache folder.
function(qel_probe_compiler_cache ccache env_program)
  set(_dir ${CMAKE_BINARY_DIR}/CMakeFiles/CompilerCacheProbe)
  file(MAKE_DIRECTORY ${_dir})
  file(WRITE ${_dir}/probe.cpp "int qel_compiler_cache_probe() { return 0; }\n")
  execute_process(
    COMMAND ${env_program} CCACHE_RECACHE=1 ${ccache} ${CMAKE_CXX_COMPILER} -c probe.cpp -o probe.o
    WORKING_DIRECTORY ${_dir}
    RESULT_VARIABLE _result
    OUTPUT_VARIABLE _output
    ERROR_VARIABLE _output)
  if(_result EQUAL 0)
    set(QEL_CCACHE_REASON "" PARENT_SCOPE)
    return()
  endif()
  string(STRIP "${_output}" _output)
  string(REGEX REPLACE "\n.*" "" _output "${_output}")
  if(_output STREQUAL "")
    set(_output "exit status ${_result}")
  endif()
  set(QEL_CCACHE_REASON "${_output}" PARENT_SCOPE)
endfunction()

if(CMAKE_CXX_COMPILER_LAUNCHER)
  message(STATUS "Compiler cache: not used (the launcher given is ${CMAKE_CXX_COMPILER_LAUNCHER})")
elseif(NOT QEL_COMPILER_CACHE)
  message(STATUS "Compiler cache: not used (QEL_COMPILER_CACHE is OFF)")
else()
  # Looked for at each configure, not kept: a ccache removed since is not
  # called again.
  find_program(_qel_ccache ccache NO_CACHE)
  find_program(_qel_env env NO_CACHE)
  if(NOT _qel_ccache)
    message(STATUS "Compiler cache: not used (ccache is not installed)")
  elseif(NOT _qel_env)
    message(STATUS "Compiler cache: not used (no env program to set its base folder)")
  else()
    qel_probe_compiler_cache(${_qel_ccache} ${_qel_env})
    if(NOT QEL_CCACHE_REASON STREQUAL "")
      message(STATUS "Compiler cache: not used (${_qel_ccache} cannot compile here: ${QEL_CCACHE_REASON})")
    else()
      # Paths below the source folder are hashed and compiled relative to
      # the build folder. The debug information names the compile folder
      # relative to the source folder, as ccache hashes it too: objects
      # another clone compiled are shared, and a debugger started in this
      # clone, or in its build folder, finds this clone's files.
      set(_launcher ${_qel_env} CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} ${_qel_ccache})
      set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
      set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
      add_compile_options(-fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.)
      message(STATUS "Compiler cache: ${_qel_ccache}")
    endif()
    # Should ccache go, the build configures again and compiles without it.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_qel_ccache})
  endif()
endif()

# The sanitizer build's reports need file, line and function, not the
# variables a debugger shows: line tables only (-g1) cut a fifth of its
# compile time. The code is the same.
if(QEL_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_CXX_FLAGS_RELWITHDEBINFO "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
endif()
