# `cpack -G DEB` builds kestrum_<version>_amd64.deb from the install rules.
# Configure with -DCMAKE_INSTALL_PREFIX=/usr: the desktop program looks for
# its run-time files under the prefix it was built for, which the package
# therefore keeps.
set(CPACK_PACKAGE_NAME kestrum)
set(CPACK_PACKAGE_VENDOR "Kestrum developers")
set(CPACK_PACKAGE_CONTACT "Kestrum developers <dev@kestrum.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "motion fitter for mugen characters")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrum finds the initial velocity, the acceleration added each step and the\n"
    "friction factor that reproduce the recorded positions of a moving object,\n"
    "shows the step table and writes the VelAdd and VelMul state-controller text\n"
    "to paste into a character for the mugen fighting-game engine. Several data\n"
    "sets are kept in one .adp document.\n"
    "\n"
    "The package holds the desktop program kestrum and the command-line\n"
    "companion kestrum-cli.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
