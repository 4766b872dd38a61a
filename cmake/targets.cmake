# The four kinds of target that the project is made of.

include(GoogleTest)

add_library(quilmar_options INTERFACE)
target_include_directories(quilmar_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(quilmar_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wold-style-cast
  -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Wno-missing-field-initializers
  -Werror
  # When it optimises, GCC 12 sees faults inside std::string and std::optional that are not there.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized>)

# quilmar_library(<name> SOURCES ... [USES ...]): the plain C++ of one folder.
function(quilmar_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  add_library(${name} STATIC ${arg_SOURCES})
  target_link_libraries(${name} PUBLIC quilmar_options ${arg_USES})
endfunction()

# quilmar_ui_library(<name> SOURCES ... [USES ...]): the widgets of one folder.
function(quilmar_ui_library name)
  quilmar_library(${name} ${ARGN})
  target_link_libraries(${name} PUBLIC Qt6::Widgets)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()

function(quilmar_test_program name main)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;USES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${main} test_support ${arg_USES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# quilmar_test(<name> SOURCES ... [USES ...]): tests of plain C++.
function(quilmar_test name)
  quilmar_test_program(${name} GTest::gmock_main ${ARGN})
endfunction()

# quilmar_ui_test(<name> SOURCES ... [USES ...]): tests of widgets, on Qt's off-screen platform.
function(quilmar_ui_test name)
  quilmar_test_program(${name} test_ui_main ${ARGN})
endfunction()
