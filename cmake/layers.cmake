# Each library sees only its own headers and those of the layers below it.
# Its one include root is a folder of the build tree holding links to those
# source folders, named as the includes name them ("motion/fit_result.h"), so
# an include of a higher layer, of Qt in the core or of the CLI in the window
# does not compile.
set(KESTRUM_INCLUDE_ROOTS ${PROJECT_BINARY_DIR}/include-roots)

# kestrum_include_root(TARGET FOLDER...): FOLDERs are relative to src/ (or,
# with a leading "tests/", to the repository), linked at the same relative
# place under the root.
function(kestrum_include_root target)
  set(root ${KESTRUM_INCLUDE_ROOTS}/${target})
  foreach(folder IN LISTS ARGN)
    if(folder MATCHES "^tests/(.*)")
      set(source ${PROJECT_SOURCE_DIR}/${folder})
      set(link ${root}/${CMAKE_MATCH_1})
    else()
      set(source ${PROJECT_SOURCE_DIR}/src/${folder})
      set(link ${root}/${folder})
    endif()
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${link})
      file(CREATE_LINK ${source} ${link} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
