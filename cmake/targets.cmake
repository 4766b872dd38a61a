# The four kinds of target that the project is made of.

include(GoogleTest)

add_library(quilmar_options INTERFACE)
target_include_directories(quilmar_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(quilmar_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wold-style-cast
  -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Wno-missing-field-initializers
  -Werror
  # A target whose flags do not fit a precompiled header merely takes longer.
  -Wno-error=invalid-pch
  # When it optimises, GCC 12 sees faults inside std::string and std::optional that are not there.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized>)

# Most of a cold build would go into reading the same headers of Qt and GoogleTest again and again.
# A compiler cache cannot work with precompiled headers, and so takes their place.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()

# quilmar_precompiled(<name> HEADERS ... USES ...): headers that are compiled once for many targets.
function(quilmar_precompiled name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;USES")
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE quilmar_options ${arg_USES})
  target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(standard_headers <algorithm> <filesystem> <functional> <optional> <string> <vector>)
set(widget_headers ${standard_headers} <QApplication> <QPainter> <QWidget> <QKeyEvent>)
quilmar_precompiled(precompiled_widgets HEADERS ${widget_headers} USES Qt6::Widgets)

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
  target_precompile_headers(${name} REUSE_FROM precompiled_widgets)
endfunction()

function(quilmar_test_program name main)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;USES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${main} test_options test_support ${arg_USES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES LABELS ${name})
endfunction()

# quilmar_test(<name> SOURCES ... [USES ...]): tests of plain C++.
function(quilmar_test name)
  quilmar_test_program(${name} GTest::gmock_main ${ARGN})
  target_precompile_headers(${name} REUSE_FROM precompiled_tests)
endfunction()

# quilmar_ui_test(<name> SOURCES ... [USES ...]): tests of widgets, on Qt's off-screen platform.
function(quilmar_ui_test name)
  quilmar_test_program(${name} test_ui_main ${ARGN})
  target_precompile_headers(${name} REUSE_FROM precompiled_ui_tests)
endfunction()
