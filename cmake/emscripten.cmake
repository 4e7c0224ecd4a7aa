# The browser edition's build (emcmake cmake): the core and the command line's
# library to WebAssembly, for the page's module in web/; no programs, tests or
# packages.
if(KESTRUM_GUI OR KESTRUM_BENCH OR KESTRUM_TESTS)
  message(FATAL_ERROR "The WebAssembly build has neither Qt, Google Benchmark nor the tests: "
                      "configure with -DKESTRUM_GUI=OFF -DKESTRUM_BENCH=OFF -DKESTRUM_TESTS=OFF")
endif()

# The build machine's header-only packages, seen through links of their own:
# /usr/include would shadow the module's C library.
set(host_headers ${PROJECT_BINARY_DIR}/host-headers)
set(compat_headers ${PROJECT_BINARY_DIR}/compat-headers)
file(MAKE_DIRECTORY ${host_headers} ${compat_headers})
foreach(folder CLI nlohmann)
  if(NOT EXISTS ${host_headers}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${host_headers}/${folder} SYMBOLIC)
  endif()
endforeach()
if(NOT EXISTS ${compat_headers}/fast_float)
  file(CREATE_LINK /usr/include/fast_float ${compat_headers}/fast_float SYMBOLIC)
endif()
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${host_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${host_headers})

# Every source sees the pieces of the C++20 library that emscripten's libc++
# lacks (from_chars for double through fast_float), so the sources themselves
# stay as they are.
add_compile_options(-include ${PROJECT_SOURCE_DIR}/web/compat/libcxx_compat.h)
include_directories(SYSTEM ${compat_headers})
