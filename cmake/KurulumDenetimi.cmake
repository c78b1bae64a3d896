# Installs the build into a scratch prefix and checks that every file lands where desktops
# look for it.
set(hedef "${BUILD_DIR}/kurulum-denetimi")
file(REMOVE_RECURSE "${hedef}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${hedef}"
                RESULT_VARIABLE sonuc OUTPUT_QUIET)
if(NOT sonuc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${sonuc}")
endif()
foreach(dosya bin/orvanta bin/orvanta-cli libexec/orvanta/orvanta-resim share/applications/orvanta.desktop share/mime/packages/orvanta.xml
              share/icons/hicolor/scalable/apps/orvanta.svg)
  if(NOT EXISTS "${hedef}/${dosya}")
    message(FATAL_ERROR "not installed: ${dosya}")
  endif()
endforeach()
file(READ "${hedef}/share/applications/orvanta.desktop" masaustu)
if(NOT masaustu MATCHES "MimeType=application/x-orvanta-zev;" OR NOT masaustu MATCHES "Exec=orvanta %f")
  message(FATAL_ERROR "the desktop entry does not open .zev files")
endif()
file(READ "${hedef}/share/mime/packages/orvanta.xml" mime)
if(NOT mime MATCHES "<glob pattern=\"\\*\\.zev\"/>")
  message(FATAL_ERROR "the MIME type does not match *.zev")
endif()
file(REMOVE_RECURSE "${hedef}")
