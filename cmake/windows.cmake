# The Windows build (cross-built with cmake/mingw-w64.cmake): kestrum-cli.exe
# and the tests of the core and the command line, without the window.
if(KESTRUM_GUI OR KESTRUM_BENCH)
  message(FATAL_ERROR "Windows builds have neither Qt nor Google Benchmark: "
                      "configure with -DKESTRUM_GUI=OFF -DKESTRUM_BENCH=OFF")
endif()

# No mingw DLLs beside the programs, under wine or on a maker's machine.
add_link_options(-static)

# The build machine's header-only packages, seen through links of their own:
# their CMake targets name /usr/include, which would shadow the Windows C
# library.
set(host_headers ${PROJECT_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(folder CLI nlohmann)
  if(NOT EXISTS ${host_headers}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${host_headers}/${folder} SYMBOLIC)
  endif()
endforeach()
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${host_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${host_headers})

# GoogleTest built for Windows from Debian's sources; it names its targets
# GTest::gtest and GTest::gtest_main as the package does.
if(KESTRUM_TESTS)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
