# The Debian package that `cpack` writes from the installed tree (tools/package builds it): the program under /usr,
# named zavelo_<version>-<build number>_<architecture>.deb. Its dependencies are those of the files it holds, as
# dpkg-shlibdeps reads them, and the packages that the running program needs but no file links: libmpv, loaded on
# first play, the QML modules, the image and icon format plug-ins, the fonts and the Secret Service client, listed
# once in tools/packages.

file(READ ${PROJECT_SOURCE_DIR}/tools/packages packages)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY
    CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/packages)
if(NOT packages MATCHES "\nrun_packages=\\(([^)]*)\\)")
    message(FATAL_ERROR "tools/packages lists no run_packages")
endif()
string(REGEX REPLACE "[ \t\r\n]+" ";" run_packages "${CMAKE_MATCH_1}")
list(REMOVE_ITEM run_packages "")
list(JOIN run_packages ", " run_depends)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ZAVELO_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Video player for a Jellyfin media server")
# Lines of at most 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Zavelo plays the films, shows and live TV of a Jellyfin media server,\nand keeps downloads to watch offline.")
set(CPACK_PACKAGE_VENDOR ${ZAVELO_MAKER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZAVELO_BUILD_NUMBER})
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZAVELO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${run_depends}")
# The update plug-in asks the package manager's daemon; without it the program runs and keeps the check disabled.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS packagekit)
# No maintainer scripts. CPack would add ones that run ldconfig for any library under /usr/lib, also in a folder of
# the program's own that ldconfig never reads; naming scripts of our own turns that off, and CPack leaves out a named
# script that does not exist.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/no-scripts/postinst ${CMAKE_BINARY_DIR}/no-scripts/postrm)
include(CPack)
