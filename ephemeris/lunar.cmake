# The Moon (ELP 2000-82B), the Sun (VSOP87D Earth series) and the libration:
# tables generated at build time from the public data, never kept in the sources.
set(_lunar_generated ${CMAKE_BINARY_DIR}/generated/ephemeris)
file(MAKE_DIRECTORY ${_lunar_generated})

# Checksums of the source files go into the generated headers; the data files
# are configure dependencies so that the recorded checksums stay current.
function(_lunar_checksums out)
  set(_sums)
  foreach(f ${ARGN})
    if(NOT EXISTS ${f})
      message(FATAL_ERROR "Ephemeris data file missing: ${f} (QEL_DATA_DIR is ${QEL_DATA_DIR})")
    endif()
    file(SHA256 ${f} _h)
    get_filename_component(_name ${f} NAME)
    list(APPEND _sums "${_name}=${_h}")
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${_sums} PARENT_SCOPE)
endfunction()

set(_elp_dir ${QEL_DATA_DIR}/ephemeris/elp2000-82b)
set(_elp_files)
foreach(i RANGE 1 36)
  list(APPEND _elp_files ${_elp_dir}/ELP${i})
endforeach()
_lunar_checksums(_elp_sums ${_elp_files})
add_custom_command(
  OUTPUT ${_lunar_generated}/MoonTables.h
  COMMAND elp2000_generator ${_elp_dir} ${_lunar_generated}/MoonTables.h ${_elp_sums}
  DEPENDS elp2000_generator ${_elp_files}
  COMMENT "Generating the Moon's ELP 2000-82B tables"
  VERBATIM)
target_sources(EphemerisObjects PRIVATE ${_lunar_generated}/MoonTables.h)

set(_vsop_earth ${QEL_DATA_DIR}/ephemeris/vsop87/VSOP87D.ear)
_lunar_checksums(_vsop_earth_sum ${_vsop_earth})
add_custom_command(
  OUTPUT ${_lunar_generated}/SunTables.h
  COMMAND sun_series_generator ${_vsop_earth} ${_lunar_generated}/SunTables.h ${_vsop_earth_sum}
  DEPENDS sun_series_generator ${_vsop_earth}
  COMMENT "Generating the Sun's tables from the VSOP87D Earth series"
  VERBATIM)
target_sources(EphemerisObjects PRIVATE ${_lunar_generated}/SunTables.h)

# The libration fit needs the Moon: a static build of this library without
# the libration, whose tables the fit writes.
file(GLOB _lunar_reference_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
list(FILTER _lunar_reference_sources EXCLUDE REGEX "/Libration\\.cpp$")
add_library(EphemerisLunarReference STATIC ${_lunar_reference_sources}
  ${_ephemeris_generated}/Vsop87DTables.cpp
  ${_ephemeris_generated}/Vsop87DTables.h
  ${_ephemeris_generated}/Nutation1980Table.h
  ${_lunar_generated}/MoonTables.h
  ${_lunar_generated}/SunTables.h)
target_link_libraries(EphemerisLunarReference PUBLIC Common platform_core)

add_custom_command(
  OUTPUT ${_lunar_generated}/LibrationTables.h
  COMMAND libration_fit ${_lunar_generated}/LibrationTables.h
  DEPENDS libration_fit
  COMMENT "Fitting the libration series"
  VERBATIM)
target_sources(EphemerisObjects PRIVATE ${_lunar_generated}/LibrationTables.h)
