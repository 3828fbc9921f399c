# What `cmake --install` puts where, and the Debian package `make package` builds from it:
# the program, the intro's pictures (found from the program's folder), the menu entry with its
# icon, the manual page, the README, the licence and the ready lessons.
# The manual page, with the project's version and the languages of src/texts/languages.def
# (each by the name its catalogue gives it), compressed as Debian keeps manual pages.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/texts/languages.def language_lines REGEX "^LANGUAGE\\(")
set(UMLAUF_MAN_LANGUAGES "")
set(first_language TRUE)
foreach(line ${language_lines})
  string(REGEX REPLACE "^LANGUAGE\\(([a-z]+)\\).*" "\\1" code "${line}")
  set(catalogue ${PROJECT_SOURCE_DIR}/src/texts/catalogue_${code}.cpp)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogue})
  file(STRINGS ${catalogue} name_line REGEX "Tx::LanguageName" ENCODING UTF-8)
  string(REGEX REPLACE ".*Tx::LanguageName, \"([^\"]*)\".*" "\\1" name "${name_line}")
  if(first_language)
    string(APPEND name ", the default")
    set(first_language FALSE)
  else()
    string(APPEND UMLAUF_MAN_LANGUAGES ",\n")
  endif()
  string(APPEND UMLAUF_MAN_LANGUAGES ".B ${code}\n(${name})")
endforeach()
string(APPEND UMLAUF_MAN_LANGUAGES ".")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/src/texts/languages.def)
configure_file(${PROJECT_SOURCE_DIR}/dist/umlaufkurven.1.in ${PROJECT_BINARY_DIR}/umlaufkurven.1 @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/umlaufkurven.1.gz
  COMMAND gzip -9 -n -c umlaufkurven.1 > umlaufkurven.1.gz
  DEPENDS ${PROJECT_BINARY_DIR}/umlaufkurven.1
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
add_custom_target(manual_page ALL DEPENDS ${PROJECT_BINARY_DIR}/umlaufkurven.1.gz)
install(TARGETS umlaufkurven RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/galax2.pic ${PROJECT_BINARY_DIR}/sonne1.pic
              ${PROJECT_BINARY_DIR}/pk1.spr ${PROJECT_BINARY_DIR}/pk2.spr
        DESTINATION ${CMAKE_INSTALL_DATADIR}/umlaufkurven)
install(FILES ${PROJECT_SOURCE_DIR}/dist/umlaufkurven.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/umlaufkurven.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
install(FILES ${PROJECT_BINARY_DIR}/umlaufkurven.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/NOTICE
              ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/dist/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The ready lessons, found by --lesson like the pictures.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/lessons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/umlaufkurven/lessons
        FILES_MATCHING PATTERN "*.txt")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME umlaufkurven)
set(CPACK_PACKAGE_VENDOR "Umlaufkurven")
set(CPACK_PACKAGE_CONTACT "Umlaufkurven maintainers <umlaufkurven@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive teaching program for celestial mechanics")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Follows one test body (planet, comet, spacecraft) through the Sun's gravity and draws its\n"
    "path while it computes it, on a 16-colour screen with a German user interface. Runs can be\n"
    "written out as CSV for spreadsheets, and lessons recorded and replayed as scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the program links, with their versions, where the Debian tool is at hand.
find_program(UMLAUF_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(UMLAUF_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0, libspeechd2, libglib2.0-0, zlib1g, libstdc++6, libc6")
endif()
# The service the program's speech (--speak, F3) talks to; without it the program runs silent.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "speech-dispatcher")
include(CPack)
