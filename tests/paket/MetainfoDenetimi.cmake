# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream file validates as it is built by default (no published address, so no
# homepage and no screenshot) and as it is built with an address.
include(${SOURCE_DIR}/cmake/Metainfo.cmake)
foreach(adres "" "https://example.org/orvanta")
  set(hedef "${BUILD_DIR}/metainfo-denetimi.xml")
  orvanta_metainfo(${SOURCE_DIR}/data/org.orvanta.Orvanta.metainfo.xml.in "${hedef}" "${adres}")
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${hedef}" RESULT_VARIABLE sonuc OUTPUT_VARIABLE cikti
                  ERROR_VARIABLE cikti)
  file(REMOVE "${hedef}")
  if(NOT sonuc EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate (address \"${adres}\"):\n${cikti}")
  endif()
  if(adres AND NOT cikti MATCHES "successful")
    message(FATAL_ERROR "appstreamcli said:\n${cikti}")
  endif()
endforeach()
