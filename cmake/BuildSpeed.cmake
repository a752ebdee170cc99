# What makes a build quicker without changing the code it builds.

# A compiler cache, where one is installed, makes a rebuild of unchanged
# sources nearly free, also in another clone of the sources: paths below the
# source folder are hashed relative to it, and the build folder's own path
# is left out.
option(QEL_COMPILER_CACHE "Compile through ccache where it is installed" ON)
if(QEL_COMPILER_CACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(QEL_CCACHE ccache)
  find_program(QEL_ENV env)
  if(QEL_CCACHE AND QEL_ENV)
    set(_launcher ${QEL_ENV} CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${QEL_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
    set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
    message(STATUS "Compiler cache: ${QEL_CCACHE}")
  endif()
endif()

# The sanitizer build's reports need file, line and function, not the
# variables a debugger shows: line tables only (-g1) cut a fifth of its
# compile time. The code is the same.
if(QEL_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_CXX_FLAGS_RELWITHDEBINFO "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
endif()
