# What `cmake --install` puts in place: the programs, their run-time files,
# the desktop entry (whose working directory holds those files), the MIME type
# for documents and the icon.
include(GNUInstallDirs)

set(KESTRUM_RUNTIME_SUBDIR ${CMAKE_INSTALL_DATADIR}/kestrum)
set(KESTRUM_DESKTOP_IN ${CMAKE_SOURCE_DIR}/data/kestrum.desktop.in)
set(KESTRUM_DESKTOP ${CMAKE_BINARY_DIR}/install/kestrum.desktop)

install(TARGETS kestrum-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET kestrum)
  install(TARGETS kestrum RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${CMAKE_SOURCE_DIR}/kestrum.ini ${CMAKE_SOURCE_DIR}/readme.txt
        DESTINATION ${KESTRUM_RUNTIME_SUBDIR})
# The entry's working directory follows the prefix given at install time.
install(CODE "
  set(KESTRUM_RUNTIME_DIR \"\${CMAKE_INSTALL_PREFIX}/${KESTRUM_RUNTIME_SUBDIR}\")
  configure_file(\"${KESTRUM_DESKTOP_IN}\" \"${KESTRUM_DESKTOP}\" @ONLY)
")
install(FILES ${KESTRUM_DESKTOP} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/kestrum-adp.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${CMAKE_SOURCE_DIR}/data/kestrum.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  set(KESTRUM_RUNTIME_DIR ${CMAKE_INSTALL_FULL_DATADIR}/kestrum)
  configure_file(${KESTRUM_DESKTOP_IN} ${CMAKE_BINARY_DIR}/kestrum.desktop @ONLY)
  add_test(NAME desktop_entry_is_valid COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_BINARY_DIR}/kestrum.desktop)
endif()
