# What a user downloads, made by `make dist` with CPack:
#   Windows builds: pitboard-VERSION-windows-x64.zip, and -windows-x86.zip from the
#     32-bit build (both programs, the texts with CR LF line ends, the example logs);
#   Linux build: pitboard_VERSION_amd64.deb and pitboard-VERSION-linux-x86_64.tar.gz
#     (the static pitboard, its man page, README, copyright, changelog, examples).
# Everything goes into the component "pitboard"; the .deb adds "debian" (lintian's
# overrides), which would mean nothing in the other packages.

set(PITBOARD_MAINTAINER "the Pitboard authors <pitboard@example.org>"
    CACHE STRING "Maintainer of the Linux package, \"NAME <EMAIL>\"")

set(PITBOARD_EXAMPLE_LOGS
    examples/gtr_race.txt
    examples/gtr_race_noqual.txt
    examples/gtr_qualifying.txt
    examples/gtl_race.txt)
set(PITBOARD_PACKAGING_DIR "${PROJECT_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${PITBOARD_PACKAGING_DIR}")

if(WIN32)
  # pitboard_windows_text(SOURCE NAME): the text file SOURCE, with CR LF line ends
  # for Notepad, installed as NAME.
  function(pitboard_windows_text source name)
    set(copy "${PITBOARD_PACKAGING_DIR}/${name}")
    file(READ "${PROJECT_SOURCE_DIR}/${source}" text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE "${copy}" "${text}")
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 "${PROJECT_SOURCE_DIR}/${source}")
    get_filename_component(folder "${name}" DIRECTORY)
    install(FILES "${copy}" DESTINATION "./${folder}" COMPONENT pitboard)
  endfunction()

  install(TARGETS Pitboard pitboard RUNTIME DESTINATION . COMPONENT pitboard)
  pitboard_windows_text(README.md README.txt)
  pitboard_windows_text(LICENSE LICENSE.txt)
  pitboard_windows_text(CHANGELOG.md CHANGELOG.txt)
  pitboard_windows_text(examples/README.md examples/README.txt)
  install(FILES ${PITBOARD_EXAMPLE_LOGS} DESTINATION examples COMPONENT pitboard)

  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(windows_architecture x64)
  else()
    set(windows_architecture x86)
  endif()
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME "pitboard-${PROJECT_VERSION}-windows-${windows_architecture}")
else()
  set(PITBOARD_DOC_DIR share/doc/pitboard)
  set(man_page "${PITBOARD_PACKAGING_DIR}/pitboard.1.gz")
  set(changelog "${PITBOARD_PACKAGING_DIR}/changelog.gz")
  set(copyright "${PITBOARD_PACKAGING_DIR}/copyright")
  set(debian "${PROJECT_SOURCE_DIR}/packaging/debian")
  add_custom_command(
    OUTPUT "${man_page}"
    COMMAND sh -c "gzip -9n <\"$0\" >\"$1\"" "${PROJECT_SOURCE_DIR}/docs/pitboard.1" "${man_page}"
    DEPENDS docs/pitboard.1
    VERBATIM)
  add_custom_command(
    OUTPUT "${changelog}"
    COMMAND "${debian}/changelog-from-markdown" "${PROJECT_SOURCE_DIR}/CHANGELOG.md" pitboard
            "${PITBOARD_MAINTAINER}" "${changelog}"
    DEPENDS CHANGELOG.md packaging/debian/changelog-from-markdown
    VERBATIM)
  add_custom_command(
    OUTPUT "${copyright}"
    COMMAND "${debian}/copyright-from-license" "${PROJECT_SOURCE_DIR}/LICENSE" "${copyright}"
    DEPENDS LICENSE packaging/debian/copyright-from-license
    VERBATIM)
  add_custom_target(pitboard_docs ALL DEPENDS "${man_page}" "${changelog}" "${copyright}")

  install(TARGETS pitboard RUNTIME DESTINATION bin COMPONENT pitboard)
  install(FILES "${man_page}" DESTINATION share/man/man1 COMPONENT pitboard)
  install(FILES README.md "${changelog}" "${copyright}" DESTINATION ${PITBOARD_DOC_DIR}
          COMPONENT pitboard)
  install(FILES examples/README.md ${PITBOARD_EXAMPLE_LOGS}
          DESTINATION ${PITBOARD_DOC_DIR}/examples COMPONENT pitboard)
  install(FILES "${debian}/lintian-overrides" DESTINATION share/lintian/overrides
          RENAME pitboard COMPONENT debian)

  set(CPACK_GENERATOR DEB TGZ)
  set(CPACK_PACKAGE_FILE_NAME "pitboard-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR}")
  set(CPACK_DEBIAN_PACKAGE_NAME pitboard)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PITBOARD_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
endif()

set(CPACK_PACKAGE_NAME pitboard)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "convert GTR and GT Legends race result logs into HTML results pages")
set(CPACK_PACKAGE_DESCRIPTION
    "Pitboard turns the plain-text race result log that the racing simulations GTR
and GT Legends write at the end of a race into one static HTML results page:
the qualifying order, the official standings with intervals and status, the
fastest laps, and a lap chart of every lap of every driver, in the game's
colours. It is made for sim racers and league organisers.")
set(CPACK_STRIP_FILES ON)
# One top folder in the .zip and the .tar.gz, named like the file.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The component "pitboard" everywhere; the .deb adds its own (cmake/cpack_generator.cmake).
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};Pitboard;pitboard;/")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/cpack_generator.cmake")
include(CPack)
