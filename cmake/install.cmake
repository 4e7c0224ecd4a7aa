# What `cmake --install` puts in place: the programs, the plot window's
# library, their run-time files, the desktop entry, the MIME type for
# documents, the icon, the manual pages, the bash completion, and the
# package's copyright, changelog and lintian override.

install(TARGETS kestrum-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET kestrum)
  install(TARGETS kestrum RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # Loaded by the window program on the first Plot, from where it was built for.
  install(TARGETS kestrum_plot_window LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/kestrum)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/kestrum.ini ${CMAKE_SOURCE_DIR}/readme.txt
        DESTINATION ${KESTRUM_DATA_SUBDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/kestrum.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/kestrum-adp.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${CMAKE_SOURCE_DIR}/data/kestrum.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/data/completion/kestrum-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# Debian keeps manual pages and changelogs compressed, without a time stamp.
function(kestrum_compressed source destination)
  get_filename_component(name ${source} NAME)
  set(compressed ${CMAKE_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/${source} > ${compressed}
    DEPENDS ${CMAKE_SOURCE_DIR}/${source} VERBATIM)
  add_custom_target(kestrum_compressed_${name} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()
kestrum_compressed(data/man/kestrum.1 ${CMAKE_INSTALL_MANDIR}/man1)
kestrum_compressed(data/man/kestrum-cli.1 ${CMAKE_INSTALL_MANDIR}/man1)
kestrum_compressed(data/changelog ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/lintian/kestrum DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
