# Moon, Sun and libration tests; the accuracy tests against DE431 run apart.
file(GLOB _lunar_tests CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/Moon*Test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Sun*Test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Libration*Test.cpp)
set(_lunar_accuracy_tests ${_lunar_tests})
list(FILTER _lunar_tests EXCLUDE REGEX "AccuracyTest\\.cpp$")
list(FILTER _lunar_accuracy_tests INCLUDE REGEX "AccuracyTest\\.cpp$")

qel_add_test(ephemeris_lunar_tests
  SOURCES EphemerisTestUtil.cpp ${_lunar_tests}
  LIBS EphemerisInternal)
if(_lunar_accuracy_tests)
  qel_add_test(ephemeris_lunar_accuracy_tests
    SOURCES EphemerisTestUtil.cpp ${_lunar_accuracy_tests}
      ${CMAKE_SOURCE_DIR}/tools/libration_fit/LibrationReference.cpp
    LIBS EphemerisInternal)
endif()
# The generator test runs the generator itself.
add_dependencies(ephemeris_lunar_tests elp2000_generator)
