# The release packages, made by CPack from the install rules: on Windows (the windows-x86
# preset) a zip that holds the two programs, a README.txt for players and the licence; on
# Linux (the default preset) a Debian package. The package presets and workflows in
# CMakePresets.json run them.

set(CPACK_PACKAGE_NAME Flipwright)
set(CPACK_PACKAGE_VENDOR "Flipwright team")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mirror images of Rollercoaster Tycoon track designs")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")

# The packages build only the programs they hold; the tests and benchmarks stay unbuilt.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)

if(WIN32)
  # A player unpacks the zip anywhere and starts flipwright.exe from where it lies: every
  # file at the top, with Windows line ends so that Notepad shows the texts as written.
  set(CMAKE_INSTALL_BINDIR .)
  configure_file(${packaging_dir}/windows/README.txt ${packaging_out}/README.txt @ONLY
                 NEWLINE_STYLE CRLF)
  configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${packaging_out}/LICENSE.txt @ONLY
                 NEWLINE_STYLE CRLF)
  install(FILES ${packaging_out}/README.txt ${packaging_out}/LICENSE.txt DESTINATION .)

  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME Flipwright-${PROJECT_VERSION}-win32)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  include(GNUInstallDirs)
  set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

  set(FLIPWRIGHT_PACKAGE_MAINTAINER "Flipwright team <flipwright@users.noreply.invalid>"
      CACHE STRING "The Debian package's maintainer, a name and an address")

  # Debian's own documentation of the package: the copyright file in the machine-readable
  # format, with the licence's full text, and the package's changelog.
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE license_text)
  string(STRIP "${license_text}" license_text)
  string(REGEX REPLACE "\n\n" "\n.\n" license_text "${license_text}")
  string(REGEX REPLACE "\n" "\n " license_text "${license_text}")
  set(FLIPWRIGHT_LICENSE_TEXT " ${license_text}")
  configure_file(${packaging_dir}/debian/copyright.in ${packaging_out}/copyright @ONLY)
  # The date of the changelog's entry honours SOURCE_DATE_EPOCH, for reproducible packages.
  string(TIMESTAMP FLIPWRIGHT_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
  configure_file(${packaging_dir}/debian/changelog.in ${packaging_out}/changelog @ONLY)
  foreach(page flipwright.1 flipwright-cli.1)
    configure_file(${packaging_dir}/man/${page} ${packaging_out}/${page} @ONLY)
  endforeach()
  # Compressed as Debian keeps them: at the highest level, with no name or time inside.
  find_program(FLIPWRIGHT_GZIP gzip REQUIRED)
  set(compressed)
  foreach(doc changelog flipwright.1 flipwright-cli.1)
    add_custom_command(
      OUTPUT ${packaging_out}/${doc}.gz
      COMMAND ${FLIPWRIGHT_GZIP} -9 -n -f -k ${packaging_out}/${doc}
      DEPENDS ${packaging_out}/${doc}
      COMMENT "Compressing ${doc}")
    list(APPEND compressed ${packaging_out}/${doc}.gz)
  endforeach()
  add_custom_target(flipwright_package_docs ALL DEPENDS ${compressed})
  set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/flipwright)
  install(FILES ${packaging_out}/copyright ${packaging_out}/changelog.gz DESTINATION ${doc_dir})
  install(FILES ${packaging_out}/flipwright.1.gz ${packaging_out}/flipwright-cli.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${packaging_dir}/debian/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME flipwright)

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  # DESTDIR marks a staged install: the install rules then leave the system's desktop
  # caches alone, which the package's triggers refresh on the player's machine.
  set(CPACK_SET_DESTDIR ON)
  set(CPACK_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_NAME flipwright)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${FLIPWRIGHT_PACKAGE_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  file(READ ${packaging_dir}/debian/description.txt long_description)
  string(STRIP "${long_description}" long_description)
  # CPack puts the summary above it in the package's Description.
  set(CPACK_PACKAGE_DESCRIPTION "${long_description}")
endif()

include(CPack)
