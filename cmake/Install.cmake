# Install rules and the Debian package (CPack).
#
#   bin/vantorra                            (games/vantorra in the Debian package)
#   share/vantorra/lang/*.json              the translations
#   share/vantorra/icons/vantorra-N.png     the icons
#   share/applications/vantorra.desktop     the desktop entry
#   share/icons/hicolor/NxN/apps/vantorra.png
#   share/doc/vantorra/                     copyright, changelog (for the package)
#
# The game looks for its data beside its executable and then in ../share/vantorra, so the
# layout is fixed: share, and bin or (for the Debian package, as Debian's policy puts games)
# games, whatever GNUInstallDirs would name.
set(VANTORRA_INSTALL_BINDIR bin CACHE STRING "Where the game is installed: bin or games")
set_property(CACHE VANTORRA_INSTALL_BINDIR PROPERTY STRINGS bin games)
if(NOT VANTORRA_INSTALL_BINDIR MATCHES "^(bin|games)$")
  message(FATAL_ERROR "VANTORRA_INSTALL_BINDIR must be bin or games (the game looks in ../share)")
endif()

# The icons: the Icon scene photographed by the game itself, headless (through qemu in a cross
# build, CMake puts the emulator in front of the target).
set(VANTORRA_ICON_SIZES 128 256 512)
set(VANTORRA_ICON_DIR "${CMAKE_BINARY_DIR}/icons")
set(VANTORRA_ICON_FILES)
foreach(size IN LISTS VANTORRA_ICON_SIZES)
  set(icon "${VANTORRA_ICON_DIR}/vantorra-${size}.png")
  add_custom_command(OUTPUT "${icon}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${VANTORRA_ICON_DIR}/data"
    COMMAND vantorra --headless --scene Icon --window ${size}x${size} --frames 2
            --data-dir "${VANTORRA_ICON_DIR}/data" --screenshot "${icon}"
    DEPENDS vantorra
    COMMENT "Drawing the ${size} pixel icon"
    VERBATIM)
  list(APPEND VANTORRA_ICON_FILES "${icon}")
endforeach()
add_custom_target(vantorra_icons ALL DEPENDS ${VANTORRA_ICON_FILES})

install(TARGETS vantorra RUNTIME DESTINATION ${VANTORRA_INSTALL_BINDIR})
install(DIRECTORY assets/lang DESTINATION share/vantorra)
install(FILES ${VANTORRA_ICON_FILES} DESTINATION share/vantorra/icons)
install(FILES packaging/vantorra.desktop DESTINATION share/applications)
foreach(size IN LISTS VANTORRA_ICON_SIZES)
  install(FILES "${VANTORRA_ICON_DIR}/vantorra-${size}.png"
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME vantorra.png)
endforeach()
install(FILES packaging/copyright DESTINATION share/doc/vantorra)
install(FILES "${CMAKE_BINARY_DIR}/changelog.Debian.gz" DESTINATION share/doc/vantorra)
install(FILES "${CMAKE_BINARY_DIR}/vantorra.6.gz" DESTINATION share/man/man6)

# The Debian package: cpack -G DEB in the build folder (scripts/package-deb.sh).
set(CPACK_PACKAGE_NAME vantorra)
set(CPACK_PACKAGE_VENDOR "the Vantorra developers")
set(CPACK_PACKAGE_CONTACT "Vantorra developers <vantorra@example.org>" CACHE STRING
  "The package's maintainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "real-time strategy game inside a human body")
set(CPACK_PACKAGE_DESCRIPTION
  "Pathogens spread through the organs of a human body; the player raises
immune cells at the lymph node, steers them with touch gestures, teaches
B and T cells the invaders' markers and buys medicines. Ten campaign
stages and a skirmish mode, in thirteen languages.")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries from dpkg-shlibdeps; the font (found through fontconfig) by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
# The changelog and the manual page, compressed the reproducible way, at configure time.
configure_file(packaging/changelog.in "${CMAKE_BINARY_DIR}/changelog.Debian" @ONLY)
configure_file(packaging/vantorra.6 "${CMAKE_BINARY_DIR}/vantorra.6" COPYONLY)
foreach(file changelog.Debian vantorra.6)
  execute_process(COMMAND gzip -9 -n -c "${CMAKE_BINARY_DIR}/${file}"
    OUTPUT_FILE "${CMAKE_BINARY_DIR}/${file}.gz" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

include(CPack)
