# Installation: the two programs, and the desktop entry, the .zev file
# type, the icon, the man pages and the AppStream file in their freedesktop places, so a
# double-click on a diagram opens it and software centres list the program.
include(GNUInstallDirs)

set(ORVANTA_URL "" CACHE STRING "Where the project is published (homepage; docs/editor.png under it is the screenshot)")
# The date of release 9.3.1 (2026-12-22), for the AppStream release and the man pages'
# footer.
set(ORVANTA_SURUM_ZAMANI 1797897600)
set(orvanta_onceki_zaman "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${ORVANTA_SURUM_ZAMANI})
string(TIMESTAMP ORVANTA_SURUM_TARIHI "%Y-%m-%d" UTC)
string(TIMESTAMP ORVANTA_SURUM_YILI "%Y" UTC)
string(TIMESTAMP ORVANTA_SURUM_TARIHI_RFC "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${orvanta_onceki_zaman}")
set(orvanta_belgeler ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvanta)

install(TARGETS orvanta orvanta-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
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
