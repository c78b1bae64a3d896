# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream file from its template. A screenshot can only be named by a URL, so the
# homepage and the screenshot (docs/editor.png, published under it) go in only when the
# project's address is known. Reads PROJECT_VERSION, ORVANTA_HAZIRLAYAN and
# ORVANTA_SURUM_TARIHI.
function(orvanta_metainfo sablon hedef adres)
  set(ORVANTA_METAINFO_ADRES "")
  if(adres)
    string(CONCAT ORVANTA_METAINFO_ADRES
      "  <url type=\"homepage\">${adres}</url>\n"
      "  <screenshots>\n"
      "    <screenshot type=\"default\">\n"
      "      <caption>A diagram run to its end: the log below, the watch window at the right</caption>\n"
      "      <caption xml:lang=\"tr\">Sonuna kadar çalışmış bir şema: altta günlük, sağda izleme penceresi</caption>\n"
      "      <image>${adres}/docs/editor.png</image>\n"
      "    </screenshot>\n"
      "  </screenshots>\n")
  endif()
  configure_file(${sablon} ${hedef} @ONLY)
endfunction()
