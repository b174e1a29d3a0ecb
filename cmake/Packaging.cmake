# What an install puts beside the three programs (desktop entry, icon, AppStream metainfo, man
# pages, licence and README), and the Debian package that carries it all: `cpack -G DEB` in the
# build folder.
include(GNUInstallDirs)

# The window's desktop ID: the desktop entry, the icon and the metainfo are named after it.
set(KTX37_APP_ID org.ktx37.ktx37prog)
set(KTX37_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

# Windows: one folder of its own, with its setup program and zip.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
  return()
endif()

set(KTX37_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/ktx37)
install(FILES LICENSE README.md DESTINATION ${KTX37_DOC_DIR})

if(UNIX AND NOT APPLE)
  install(FILES ${KTX37_PACKAGING_DIR}/${KTX37_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${KTX37_PACKAGING_DIR}/${KTX37_APP_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${KTX37_PACKAGING_DIR}/${KTX37_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # Man pages carry the project's version; they are installed compressed, as man expects them.
  find_program(KTX37_GZIP gzip)
  set(man_pages)
  foreach(program ktx37prog ktx37ctl ktx37sim)
    set(page ${PROJECT_BINARY_DIR}/man/${program}.1)
    configure_file(${KTX37_PACKAGING_DIR}/man/${program}.1.in ${page} @ONLY)
    if(KTX37_GZIP)
      add_custom_command(OUTPUT ${page}.gz
                         COMMAND ${KTX37_GZIP} -9nf -k ${page}
                         DEPENDS ${page}
                         COMMENT "Compressing the man page of ${program}")
      set(page ${page}.gz)
    endif()
    list(APPEND man_pages ${page})
  endforeach()
  add_custom_target(ktx37_man_pages ALL DEPENDS ${man_pages})
  install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(KTX37_PACKAGE_MAINTAINER "KTX37 Pager Programmer maintainers <maintainers@ktx37.invalid>"
    CACHE STRING "Maintainer named in the Debian package")

# Debian wants the licence as doc/ktx37/copyright and a compressed changelog beside it.
if(UNIX AND NOT APPLE)
  install(FILES LICENSE DESTINATION ${KTX37_DOC_DIR} RENAME copyright)
  string(TIMESTAMP KTX37_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)  # honours SOURCE_DATE_EPOCH
  set(changelog ${PROJECT_BINARY_DIR}/debian/changelog)
  configure_file(${KTX37_PACKAGING_DIR}/debian/changelog.in ${changelog} @ONLY)
  if(KTX37_GZIP)
    add_custom_command(OUTPUT ${changelog}.gz COMMAND ${KTX37_GZIP} -9nf -k ${changelog} DEPENDS ${changelog})
    add_custom_target(ktx37_changelog ALL DEPENDS ${changelog}.gz)
    install(FILES ${changelog}.gz DESTINATION ${KTX37_DOC_DIR})
  endif()
endif()

# The Debian package. Its dependencies are the shared libraries that the programs link (found
# by dpkg-shlibdeps), the window system plugins of Qt, Qt's own translations (the buttons and
# file dialogs of the window in German, Dutch and French), and the fonts whose metrics the
# window's design sizes assume (the same fonts as scripts/install-deps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ktx37)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KTX37_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programmer for KTX37 POCSAG pagers")
set(CPACK_PACKAGE_DESCRIPTION
    "Edits the 256-byte EEPROM image of the KTX37 POCSAG pager (band, frequency,\n"
    "baud rate, capcodes, status timers, alerts) in one window, and reads, writes,\n"
    "verifies and series-writes pagers through the programming board on a serial\n"
    "port. Images are kept in 258-byte table files.\n"
    "\n"
    "Also contains ktx37ctl, the same from the command line, and ktx37sim, a\n"
    "simulated programming board for work without hardware.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-urw-base35, fonts-dejavu-core")
include(CPack)
