# Installing like a desktop game: the executable in bin/, the scene data in share/outfit-arena/
# (where the executable looks for it first), a desktop entry, the icon in the hicolor theme,
# AppStream metainfo and the manual page. `cpack -G DEB` packs the same tree.
include(GNUInstallDirs)

# The icon is painted by the game's own painter at build time, at the sizes the theme gets.
add_executable(outfit-arena-icon "${CMAKE_SOURCE_DIR}/app/icon/IconTool.cpp")
target_include_directories(outfit-arena-icon PRIVATE "${CMAKE_SOURCE_DIR}")
target_link_libraries(outfit-arena-icon PRIVATE oa_frontend oa_warnings)
set(OA_ICON_SIZES 64 256)
set(icon_files)
foreach(size IN LISTS OA_ICON_SIZES)
  set(icon "${CMAKE_BINARY_DIR}/icons/${size}x${size}/outfit-arena.png")
  add_custom_command(OUTPUT "${icon}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/icons/${size}x${size}"
    COMMAND outfit-arena-icon ${size} "${icon}"
    DEPENDS outfit-arena-icon
    COMMENT "Painting the ${size} px icon")
  list(APPEND icon_files "${icon}")
  install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
add_custom_target(outfit-arena-icons ALL DEPENDS ${icon_files})

install(TARGETS outfit-arena RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The window module, where the executable looks for it: <prefix>/lib/outfit-arena.
install(TARGETS outfit-arena-window LIBRARY DESTINATION "lib/outfit-arena")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/content/" DESTINATION "${CMAKE_INSTALL_DATADIR}/outfit-arena")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/org.outfitarena.OutfitArena.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/org.outfitarena.OutfitArena.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
# Manual pages are installed compressed, as man-db and Debian expect.
set(man_page "${CMAKE_BINARY_DIR}/man/outfit-arena.6.gz")
add_custom_command(OUTPUT "${man_page}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/man"
  COMMAND gzip -9nc "${CMAKE_SOURCE_DIR}/packaging/outfit-arena.6" > "${man_page}"
  DEPENDS "${CMAKE_SOURCE_DIR}/packaging/outfit-arena.6"
  COMMENT "Compressing the manual page")
add_custom_target(outfit-arena-man ALL DEPENDS "${man_page}")
install(FILES "${man_page}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

set(CPACK_PACKAGE_NAME "outfit-arena")
set(CPACK_PACKAGE_VENDOR "Outfit Arena")
set(CPACK_PACKAGE_CONTACT "Outfit Arena developers <outfit-arena@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D dress-up competition game")
set(CPACK_PACKAGE_DESCRIPTION
    "Dress your character from the arena's stations to the round's theme before the timer ends,\n\
then star your four opponents on the podium while they rate your outfit; the scores move\n\
everyone along a road of steps.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "outfit-arena")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://localhost/outfit-arena")
# The shared libraries come from dpkg-shlibdeps; the font, the Mesa drivers and the HTTP client
# library (loaded when a remote address is fetched) are found at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1-mesa-dri, libcurl4")
include(CPack)
