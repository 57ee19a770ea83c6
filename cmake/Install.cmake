# Install rules and the Debian package: the program, its data, the desktop entry, icons, AppStream
# metainfo and the manual page. Tests, benchmarks and tools are never installed.
include(GNUInstallDirs)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS quorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/main.dat ${PROJECT_BINARY_DIR}/icon32.bmp ${PROJECT_BINARY_DIR}/icon16.bmp
        DESTINATION ${QV_DATADIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/clp DESTINATION ${QV_DATADIR} FILES_MATCHING PATTERN "*.clp")
install(DIRECTORY ${PROJECT_BINARY_DIR}/wav DESTINATION ${QV_DATADIR} FILES_MATCHING PATTERN "*.wav")
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILES_MATCHING PATTERN "*.png")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/org.example.quorvane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/org.example.quorvane.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page names the configured data folder; it and the changelog are installed compressed,
# as man-db and Debian expect.
set(QV_MAN_DATA_FOLDER ${QV_DATA_FOLDER})
configure_file(${PROJECT_SOURCE_DIR}/packaging/quorvane.6.in ${PROJECT_BINARY_DIR}/quorvane.6 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/changelog COPYONLY)
foreach(name quorvane.6 changelog)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${name}.gz
                     COMMAND gzip -9 -n -f -k ${PROJECT_BINARY_DIR}/${name}
                     DEPENDS ${PROJECT_BINARY_DIR}/${name}
                     COMMENT "Compressing ${name}")
endforeach()
add_custom_target(manual_page ALL DEPENDS ${PROJECT_BINARY_DIR}/quorvane.6.gz ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/quorvane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quorvane)

# cpack -G DEB in the build folder. Configure with the Debian layout for a package (see README.md).
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "The Quorvane developers")
set(CPACK_PACKAGE_CONTACT "Quorvane developers <quorvane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle collection on square, hexagon and triangle grids")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Six kinds of puzzle game in one small window, each on a square, a hexagon
and a triangle grid and at three difficulties. Pieces fall into a well or
are placed on a board; best scores and a saved game are kept between
sessions.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.org/quorvane)
# The libraries' packages come from dpkg-shlibdeps; the font and its lookup are read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, fonts-liberation2")
include(CPack)
