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

# The tests are listed by running them under wine as they are built, each
# within seconds; making the wine prefix takes longer, so it is made here.
if(KESTRUM_TESTS AND KESTRUM_WINE_PREFIX AND NOT EXISTS ${KESTRUM_WINE_PREFIX}/system.reg)
  execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init
                  RESULT_VARIABLE wineboot_status OUTPUT_QUIET ERROR_QUIET)
  if(NOT wineboot_status EQUAL 0)
    message(FATAL_ERROR "wine could not make its prefix: ${CMAKE_CROSSCOMPILING_EMULATOR}")
  endif()
endif()

# GoogleTest built for Windows from Debian's sources; it names its targets
# GTest::gtest and GTest::gtest_main as the package does.
if(KESTRUM_TESTS)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
