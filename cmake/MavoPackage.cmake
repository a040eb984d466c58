# The Debian package: `cpack` in the build directory (or `make package`) leaves
# mavo_<version>-<release>_<arch>.deb there, holding everything `cmake --install` puts in place.

# The manual page, compressed as Debian keeps manual pages.
set(MAVO_MAN_PAGE ${CMAKE_BINARY_DIR}/mavo.6.gz)
add_custom_command(OUTPUT ${MAVO_MAN_PAGE}
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/resources/mavo.6 > ${MAVO_MAN_PAGE}
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/mavo.6
    COMMENT "Compressing the manual page")
set(MAVO_SERVER_MAN_PAGE ${CMAKE_BINARY_DIR}/mavo-server.6.gz)
add_custom_command(OUTPUT ${MAVO_SERVER_MAN_PAGE}
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/resources/mavo-server.6 > ${MAVO_SERVER_MAN_PAGE}
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/mavo-server.6
    COMMENT "Compressing the server's manual page")
add_custom_target(mavo_man_page ALL DEPENDS ${MAVO_MAN_PAGE} ${MAVO_SERVER_MAN_PAGE})
install(FILES ${MAVO_MAN_PAGE} ${MAVO_SERVER_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The licence and the package's history where Debian keeps them, the history compressed
# like the manual page.
set(MAVO_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/mavo)
set(MAVO_DEBIAN_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${MAVO_DEBIAN_CHANGELOG}
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/resources/debian/changelog > ${MAVO_DEBIAN_CHANGELOG}
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/debian/changelog
    COMMENT "Compressing the Debian changelog")
add_custom_target(mavo_debian_changelog ALL DEPENDS ${MAVO_DEBIAN_CHANGELOG})
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright ${MAVO_DEBIAN_CHANGELOG}
        DESTINATION ${MAVO_PACKAGE_DOCDIR})

install(FILES ${PROJECT_SOURCE_DIR}/resources/invalid.mavo.mavo.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mavo)
set(CPACK_PACKAGE_VENDOR "Mavo")
set(CPACK_PACKAGE_CONTACT "Mavo Developer <dev@mavo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card game of eight contracts against three computer players")
set(CPACK_PACKAGE_DESCRIPTION
    "Mavo is a card game for one player against three computer players. A match is
32 contracts played with a 32-card deck; before each contract one seat chooses
one of eight small games: seven trick games without trumps and a layout game.
The best match totals are kept in a top ten.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package's revision is the one of the newest entry in its changelog, whose version
# must be the project's.
file(STRINGS ${PROJECT_SOURCE_DIR}/resources/debian/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^mavo \\(([^)-]+)-([0-9]+)\\)")
    message(FATAL_ERROR "resources/debian/changelog: cannot read the newest version")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "resources/debian/changelog is at ${CMAKE_MATCH_1}, the project at ${PROJECT_VERSION}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the game links, found by dpkg-shlibdeps from the executable itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds no platform plugin for a window without these, and no SQLite driver for the
# history without the second; they are plugins, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite")
# Qt's own translations, for its standard buttons and dialogs in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
