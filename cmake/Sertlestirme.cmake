# SPDX-License-Identifier: GPL-3.0-or-later
# Release builds, and so the package, are hardened as Debian builds its own: the flags of
# dpkg-buildflags with every hardening feature on (stack protector, _FORTIFY_SOURCE, RELRO,
# BIND_NOW) and position-independent executables. The optimisation level stays the build
# type's; the debug and file-prefix flags are left to the build type too. Two steps beyond
# Debian 12's defaults: _FORTIFY_SOURCE=3, since at level 2 the compiler finds no call in
# this code whose size it can check, and stack-clash protection where the compiler has it.
# Control-flow protection (-fcf-protection) is left out: Debian 12's C start files carry no
# mark for it, so the linker would drop it from every program anyway.
include(CheckPIESupported)
include(CheckCXXCompilerFlag)

function(orvanta_sertlestir)
  find_program(ORVANTA_DPKG_BUILDFLAGS dpkg-buildflags)
  if(ORVANTA_DPKG_BUILDFLAGS)
    foreach(tur CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                              ${ORVANTA_DPKG_BUILDFLAGS} --get ${tur}
                      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                      OUTPUT_VARIABLE bayraklar OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE sonuc)
      if(NOT sonuc EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${tur} failed")
      endif()
      separate_arguments(bayraklar UNIX_COMMAND "${bayraklar}")
      list(FILTER bayraklar EXCLUDE REGEX "^(-g|-O.*|-ffile-prefix-map=.*)$")
      set(${tur} ${bayraklar})
    endforeach()
  else()
    # The same hardening where dpkg-dev is not installed.
    message(STATUS "dpkg-buildflags not found: the hardening flags are set by hand")
    set(CPPFLAGS -D_FORTIFY_SOURCE=2)
    set(CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security)
    set(LDFLAGS -Wl,-z,relro -Wl,-z,now)
  endif()
  list(TRANSFORM CPPFLAGS REPLACE "^-D_FORTIFY_SOURCE=.*" "-D_FORTIFY_SOURCE=3")
  list(PREPEND CPPFLAGS -U_FORTIFY_SOURCE)
  foreach(bayrak -fstack-clash-protection)
    string(MAKE_C_IDENTIFIER "ORVANTA_DESTEK${bayrak}" destek)
    check_cxx_compiler_flag(${bayrak} ${destek})
    if(${destek})
      list(APPEND CXXFLAGS ${bayrak})
    endif()
  endforeach()
  add_compile_options(${CPPFLAGS} ${CXXFLAGS})
  add_link_options(${LDFLAGS})
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON PARENT_SCOPE)
  list(JOIN CPPFLAGS " " c)
  list(JOIN CXXFLAGS " " cxx)
  list(JOIN LDFLAGS " " ld)
  message(STATUS "Hardening: ${c} ${cxx} ${ld} -fPIE -pie")
endfunction()

option(ORVANTA_HARDEN "Harden release builds with Debian's flags" ON)
if(ORVANTA_HARDEN AND CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT ORVANTA_SANITIZE AND NOT ORVANTA_FUZZ)
  orvanta_sertlestir()
endif()
