# The Debian package, made by CPack from the build that is already there
# (tools/build-deb.sh), so nothing is compiled again for it. It holds the
# components every install has (desktop entry, icons, metainfo, manual page)
# and the "debian" one, which only a package has: the program in games/ and
# the copyright and changelog under share/doc.
set(ZIBBO_MAINTAINER "The Zibbo Rure developers <zibbo-rure@example.org>")
# The changelog's date is the release's, not the build's, so the package
# comes out the same each time.
execute_process(COMMAND date -u -R -d ${ZIBBO_RELEASE_DATE}
                OUTPUT_VARIABLE ZIBBO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

set(ZIBBO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zibbo-rure)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  COMMAND gzip -9nkf ${CMAKE_CURRENT_BINARY_DIR}/changelog
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog
  VERBATIM)
add_custom_target(zibbo_debian_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${ZIBBO_DOC_DIR} COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zibbo-rure)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT ${ZIBBO_MAINTAINER})
set(CPACK_STRIP_FILES ON)
set(CPACK_THREADS 1)
# One package of the components a Debian install wants; "program" is the
# copy for bin/, which Debian does not use for games.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME zibbo-rure)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.org/zibbo-rure/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
# The synopsis, then the long description: CPack indents its lines and
# makes an empty one the paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "horizontally scrolling shoot-'em-up from the late 90s
The Zibbo Rure is a single-player shoot-'em-up: a title, four street levels,
each with its waves of enemies and a boss at its end, the scenes between
them, game over and the ending.

It plays frame for frame as the original did, at a steady 60 frames per
second, full screen or in a crisp whole-number-scaled window, with gamepads
and rumble. A headless mode replays recorded games and checks that they
still play the same.")
# Directories as Debian wants them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
