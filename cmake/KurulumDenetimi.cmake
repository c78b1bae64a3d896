# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks that every file lands where desktops
# look for it.
set(hedef "${BUILD_DIR}/kurulum-denetimi")
file(REMOVE_RECURSE "${hedef}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${hedef}"
                RESULT_VARIABLE sonuc OUTPUT_QUIET)
if(NOT sonuc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${sonuc}")
endif()
foreach(dosya bin/orvanta bin/orvanta-cli libexec/orvanta/orvanta-resim share/applications/org.orvanta.Orvanta.desktop
              share/mime/packages/orvanta.xml share/icons/hicolor/scalable/apps/orvanta.svg
              share/icons/hicolor/16x16/apps/orvanta.png share/icons/hicolor/256x256/apps/orvanta.png
              share/metainfo/org.orvanta.Orvanta.metainfo.xml share/man/man1/orvanta.1.gz
              share/man/man1/orvanta-cli.1.gz share/doc/orvanta/copyright share/doc/orvanta/changelog.gz
              share/doc/orvanta-cli/copyright share/doc/orvanta-cli/changelog.gz
              share/doc/orvanta-cli/examples/01_toplam.zev share/bash-completion/completions/orvanta-cli)
  if(NOT EXISTS "${hedef}/${dosya}")
    message(FATAL_ERROR "not installed: ${dosya}")
  endif()
endforeach()
file(READ "${hedef}/share/applications/org.orvanta.Orvanta.desktop" masaustu)
if(NOT masaustu MATCHES "MimeType=application/x-orvanta-zev;" OR NOT masaustu MATCHES "Exec=orvanta %f")
  message(FATAL_ERROR "the desktop entry does not open .zev files")
endif()
file(READ "${hedef}/share/mime/packages/orvanta.xml" mime)
if(NOT mime MATCHES "<glob pattern=\"\\*\\.zev\"/>")
  message(FATAL_ERROR "the MIME type does not match *.zev")
endif()
file(READ "${hedef}/share/metainfo/org.orvanta.Orvanta.metainfo.xml" metainfo)
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">org.orvanta.Orvanta.desktop</launchable>"
   OR NOT metainfo MATCHES "<mediatype>application/x-orvanta-zev</mediatype>")
  message(FATAL_ERROR "the AppStream file does not name the desktop entry and the .zev type")
endif()
file(REMOVE_RECURSE "${hedef}")
