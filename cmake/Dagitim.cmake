# SPDX-License-Identifier: GPL-3.0-or-later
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

# Two packages: orvanta-cli (component "cli"), the headless tool on Qt Core alone for
# grading machines, with its man page, its shell completion and the examples; orvanta
# (component "pencere"), the window program and the picture program that need Qt Gui, and
# everything a desktop reads.
install(TARGETS orvanta-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT cli)
install(TARGETS orvanta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT pencere)
install(TARGETS orvanta-resim RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/orvanta COMPONENT pencere)
install(FILES data/org.orvanta.Orvanta.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT pencere)
install(FILES data/orvanta-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME orvanta.xml
        COMPONENT pencere)
install(FILES data/orvanta.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT pencere)
# PNG icons at the hicolor sizes, drawn from the SVG, for menus and docks that show no SVG.
find_program(ORVANTA_RSVG_CONVERT rsvg-convert REQUIRED)
set(orvanta_simgeler)
foreach(boyut 16 22 24 32 48 64 128 256)
  set(simge ${CMAKE_BINARY_DIR}/simgeler/${boyut}x${boyut}/orvanta.png)
  add_custom_command(OUTPUT ${simge}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/simgeler/${boyut}x${boyut}
    COMMAND ${ORVANTA_RSVG_CONVERT} -w ${boyut} -h ${boyut} -o ${simge} ${CMAKE_CURRENT_SOURCE_DIR}/data/orvanta.svg
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/orvanta.svg
    VERBATIM)
  list(APPEND orvanta_simgeler ${simge})
  install(FILES ${simge} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${boyut}x${boyut}/apps COMPONENT pencere)
endforeach()
add_custom_target(simgeler ALL DEPENDS ${orvanta_simgeler})

include(cmake/Metainfo.cmake)
orvanta_metainfo(${CMAKE_CURRENT_SOURCE_DIR}/data/org.orvanta.Orvanta.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/org.orvanta.Orvanta.metainfo.xml "${ORVANTA_URL}")
install(FILES ${CMAKE_BINARY_DIR}/org.orvanta.Orvanta.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT pencere)

# Man pages: scdoc sources, compressed as Debian ships them; the fixed date keeps them the
# same from build to build.
find_program(ORVANTA_SCDOC scdoc REQUIRED)
find_program(ORVANTA_GZIP gzip REQUIRED)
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
install(FILES ${CMAKE_BINARY_DIR}/man/orvanta-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT cli)
install(FILES ${CMAKE_BINARY_DIR}/man/orvanta.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT pencere)

# The bash completion of orvanta-cli, read from the built program's usage texts.
set(orvanta_tamamlama ${CMAKE_BINARY_DIR}/tamamlama/orvanta-cli)
add_custom_command(OUTPUT ${orvanta_tamamlama}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tamamlama
  COMMAND sh -c "'${CMAKE_CURRENT_SOURCE_DIR}/data/tamamlama.sh' '$<TARGET_FILE:orvanta-cli>' > '${orvanta_tamamlama}'"
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/tamamlama.sh orvanta-cli orvanta-resim
  VERBATIM)
add_custom_target(tamamlama ALL DEPENDS ${orvanta_tamamlama})
install(FILES ${orvanta_tamamlama} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions COMPONENT cli)

# Each package's own documents in its own folder; the classroom exercises with their inputs
# and outputs go with the command-line tool.
set(orvanta_paket_belgeleri)
foreach(bilesen cli pencere)
  if(bilesen STREQUAL "cli")
    set(ORVANTA_PAKET orvanta-cli)
  else()
    set(ORVANTA_PAKET orvanta)
  endif()
  set(klasor ${CMAKE_BINARY_DIR}/paket/${ORVANTA_PAKET})
  configure_file(data/paket/copyright ${klasor}/copyright @ONLY)
  configure_file(data/paket/changelog ${klasor}/changelog @ONLY)
  add_custom_command(OUTPUT ${klasor}/changelog.gz
    COMMAND sh -c "'${ORVANTA_GZIP}' -9n < '${klasor}/changelog' > '${klasor}/changelog.gz'"
    DEPENDS ${klasor}/changelog
    VERBATIM)
  list(APPEND orvanta_paket_belgeleri ${klasor}/changelog.gz)
  install(FILES ${klasor}/copyright ${klasor}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${ORVANTA_PAKET}
          COMPONENT ${bilesen})
endforeach()
add_custom_target(paket_belgeleri ALL DEPENDS ${orvanta_paket_belgeleri})
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvanta-cli/examples COMPONENT cli)

# cpack -G DEB in the build folder (or cpack --preset release) makes both packages.
# Dependencies come from the binaries (dpkg-shlibdeps), plus what they load at run time: the
# window program the fonts, and Qt's Turkish translations for the file dialogs' words
# (recommended: 14 MB for one small file); the xcb and offscreen platform plugins ship with
# libqt6gui6, and Wayland sessions get a native window with qt6-wayland. The MIME, desktop
# and icon caches are refreshed by the triggers of shared-mime-info, desktop-file-utils and
# hicolor-icon-theme, so neither package has maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VENDOR "${ORVANTA_HAZIRLAYAN}")
set(CPACK_PACKAGE_CONTACT "${ORVANTA_HAZIRLAYAN} <${ORVANTA_ILETISIM}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli pencere)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(ORVANTA_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ORVANTA_URL}")
endif()

set(CPACK_DEBIAN_CLI_PACKAGE_NAME orvanta-cli)
string(CONCAT CPACK_COMPONENT_CLI_DESCRIPTION
    "flow diagram teaching tool, command-line program\n"
    "Orvanta is a teaching tool for introductory programming courses: students\n"
    "draw an algorithm as a flow diagram and run it with the built-in interpreter\n"
    "and debugger. Every text the program shows is Turkish.\n"
    "\n"
    "This package holds orvanta-cli, which runs, checks and grades a whole class\n"
    "against input and expected output files and writes the diagrams as C or\n"
    "Python programs, without a display and on Qt Core alone, and the classroom\n"
    "exercises. The pictures of its export command come with the orvanta package.")
set(CPACK_DEBIAN_PENCERE_PACKAGE_NAME orvanta)
string(CONCAT CPACK_COMPONENT_PENCERE_DESCRIPTION
    "flow diagram teaching tool with an interpreter and a debugger\n"
    "Orvanta is a teaching tool for introductory programming courses. Students\n"
    "draw an algorithm as a flow diagram of six kinds of shapes, link them, write\n"
    "a short statement into each and run the diagram with the built-in\n"
    "interpreter and debugger, continuously or one shape at a time, with a watch\n"
    "window and a message log. Every text the program shows is Turkish.\n"
    "\n"
    "This package holds the window program and the picture program with which\n"
    "orvanta-cli exports diagrams as PNG, SVG, PDF and EMF pictures.")
set(CPACK_DEBIAN_PENCERE_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PENCERE_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
include(CPack)
cpack_add_component(cli DISPLAY_NAME orvanta-cli)
cpack_add_component(pencere DISPLAY_NAME orvanta DEPENDS cli)
