# Installation and the Debian package: the two programs, and the desktop entry, the .zev file
# type, the icon, the man pages and the AppStream file in their freedesktop places, so a
# double-click on a diagram opens it and software centres list the program.
include(GNUInstallDirs)

set(ORVANTA_URL "" CACHE STRING "Where the project is published (homepage; docs/editor.png under it is the screenshot)")
# The date of release 9.3.1 (2026-12-22), for the AppStream release, the package's changelog
# and the man pages' footer.
set(ORVANTA_SURUM_ZAMANI 1797897600)
set(orvanta_onceki_zaman "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${ORVANTA_SURUM_ZAMANI})
string(TIMESTAMP ORVANTA_SURUM_TARIHI "%Y-%m-%d" UTC)
string(TIMESTAMP ORVANTA_SURUM_YILI "%Y" UTC)
string(TIMESTAMP ORVANTA_SURUM_TARIHI_RFC "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${orvanta_onceki_zaman}")
set(orvanta_belgeler ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvanta)

install(TARGETS orvanta orvanta-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS orvanta-resim RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/orvanta)
install(FILES data/org.orvanta.Orvanta.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/orvanta-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME orvanta.xml)
install(FILES data/orvanta.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

include(cmake/Metainfo.cmake)
orvanta_metainfo(${CMAKE_CURRENT_SOURCE_DIR}/data/org.orvanta.Orvanta.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/org.orvanta.Orvanta.metainfo.xml "${ORVANTA_URL}")
install(FILES ${CMAKE_BINARY_DIR}/org.orvanta.Orvanta.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Man pages: scdoc sources, compressed as Debian ships them; the fixed date keeps them the
# same from build to build.
find_program(ORVANTA_SCDOC scdoc REQUIRED)
find_program(ORVANTA_GZIP gzip REQUIRED)
set(orvanta_man_sayfalari)
foreach(sayfa orvanta orvanta-cli)
  set(kaynak ${CMAKE_CURRENT_SOURCE_DIR}/data/man/${sayfa}.1.scd)
  set(sayfa_gz ${CMAKE_BINARY_DIR}/man/${sayfa}.1.gz)
  add_custom_command(OUTPUT ${sayfa_gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ORVANTA_SURUM_ZAMANI}
            sh -c "'${ORVANTA_SCDOC}' < '${kaynak}' | '${ORVANTA_GZIP}' -9n > '${sayfa_gz}'"
    DEPENDS ${kaynak}
    VERBATIM)
  list(APPEND orvanta_man_sayfalari ${sayfa_gz})
endforeach()
add_custom_target(man_sayfalari ALL DEPENDS ${orvanta_man_sayfalari})
install(FILES ${orvanta_man_sayfalari} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The package's own documents, and the classroom exercises with their inputs and outputs.
configure_file(data/paket/copyright ${CMAKE_BINARY_DIR}/paket/copyright @ONLY)
configure_file(data/paket/changelog ${CMAKE_BINARY_DIR}/paket/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/paket/changelog.gz
  COMMAND sh -c "'${ORVANTA_GZIP}' -9n < '${CMAKE_BINARY_DIR}/paket/changelog' > '${CMAKE_BINARY_DIR}/paket/changelog.gz'"
  DEPENDS ${CMAKE_BINARY_DIR}/paket/changelog
  VERBATIM)
add_custom_target(paket_belgeleri ALL DEPENDS ${CMAKE_BINARY_DIR}/paket/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/paket/copyright ${CMAKE_BINARY_DIR}/paket/changelog.gz DESTINATION ${orvanta_belgeler})
install(DIRECTORY examples/ DESTINATION ${orvanta_belgeler}/examples)

# cpack -G DEB in the build folder (or cpack --preset release). Dependencies come from the
# binaries, plus what they load at run time: the Turkish fonts, Qt's Turkish translations
# (the file dialogs' words); the xcb and offscreen platform plugins ship with libqt6gui6, and
# Wayland sessions get a native window with qt6-wayland. The MIME, desktop and icon caches
# are refreshed by the triggers of shared-mime-info, desktop-file-utils and
# hicolor-icon-theme, so the package has no maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VENDOR "${ORVANTA_HAZIRLAYAN}")
set(CPACK_PACKAGE_CONTACT "${ORVANTA_HAZIRLAYAN} <${ORVANTA_ILETISIM}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "flow diagram teaching tool with an interpreter and a debugger")
set(CPACK_PACKAGE_DESCRIPTION
    "Orvanta is a teaching tool for introductory programming courses. Students\n"
    "draw an algorithm as a flow diagram of six kinds of shapes, link them, write\n"
    "a short statement into each and run the diagram with the built-in\n"
    "interpreter and debugger, continuously or one shape at a time, with a watch\n"
    "window and a message log. Every text the program shows is Turkish.\n"
    "\n"
    "The command-line tool orvanta-cli runs and grades a whole class against\n"
    "input and expected output files and exports diagrams as PNG, SVG, PDF and\n"
    "EMF pictures.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
if(ORVANTA_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ORVANTA_URL}")
endif()
include(CPack)
