# What the Windows zip holds: kestrum-cli.exe, the readme and the manual as
# plain text, with Windows line ends. `cpack -G ZIP` in the build tree makes
# kestrum-cli-<version>-windows-x64.zip.
find_program(GROFF groff REQUIRED)
set(package_texts ${CMAKE_BINARY_DIR}/package-texts)
add_custom_command(OUTPUT ${package_texts}/kestrum-cli.txt
  COMMAND ${CMAKE_COMMAND} -E make_directory ${package_texts}
  COMMAND ${GROFF} -man -Tascii -P-cbou ${CMAKE_SOURCE_DIR}/data/man/kestrum-cli.1
          > ${package_texts}/kestrum-cli.man.txt
  COMMAND ${CMAKE_COMMAND} -DIN=${package_texts}/kestrum-cli.man.txt
          -DOUT=${package_texts}/kestrum-cli.txt -P ${CMAKE_SOURCE_DIR}/cmake/crlf.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/data/man/kestrum-cli.1 ${CMAKE_SOURCE_DIR}/cmake/crlf.cmake
  VERBATIM)
add_custom_command(OUTPUT ${package_texts}/readme.txt
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/readme.txt -DOUT=${package_texts}/readme.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/crlf.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/readme.txt ${CMAKE_SOURCE_DIR}/cmake/crlf.cmake
  VERBATIM)
add_custom_target(kestrum_package_texts ALL
  DEPENDS ${package_texts}/kestrum-cli.txt ${package_texts}/readme.txt)

install(TARGETS kestrum-cli RUNTIME DESTINATION .)
install(FILES ${package_texts}/readme.txt ${package_texts}/kestrum-cli.txt DESTINATION .)

set(CPACK_PACKAGE_NAME kestrum-cli)
set(CPACK_PACKAGE_VENDOR "Kestrum developers")
set(CPACK_PACKAGE_FILE_NAME kestrum-cli-${PROJECT_VERSION}-windows-x64)
set(CPACK_GENERATOR ZIP)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
