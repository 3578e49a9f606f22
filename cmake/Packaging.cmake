# The game looks for its resources in ../share/tandrel, so an installed tree works under any prefix.
install(TARGETS tandrel DESTINATION bin)
# Only the level tool reads the templates.
install(DIRECTORY resources/ DESTINATION share/tandrel PATTERN GeneratedLevels EXCLUDE)
install(FILES packaging/tandrel.desktop DESTINATION share/applications)
install(FILES resources/Art/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tandrel.svg)
install(FILES docs/configuration.md DESTINATION share/doc/tandrel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tandrel)
set(CPACK_PACKAGE_CONTACT "The Tandrel developers <tandrel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION
  "Drag through word tiles that belong together to merge them, until every\ncategory is complete.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The paths of these fonts are compiled in.
# libcurl is opened at run time, where the automatic search for libraries does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, fonts-quicksand, fonts-noto-color-emoji, fonts-dejavu-core, hicolor-icon-theme")
# SDL loads OpenGL at run time, and draws slowly without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1, xdg-utils")
include(CPack)
