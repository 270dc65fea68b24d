include(GNUInstallDirs)

# The game finds its app folder beside its own bin/, so the two go into one folder and the PATH gets a link.
set(home ${CMAKE_INSTALL_LIBEXECDIR}/emberhoard)
install(TARGETS emberhoard RUNTIME DESTINATION ${home}/bin)
install(DIRECTORY ${HOARD_APP_DIR}/ DESTINATION ${home}/assets PATTERN ".*" EXCLUDE)

file(RELATIVE_PATH program /${CMAKE_INSTALL_BINDIR} /${home}/bin/emberhoard)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/link)
file(CREATE_LINK ${program} ${CMAKE_BINARY_DIR}/link/emberhoard SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/link/emberhoard TYPE BIN)

install(FILES assets/emberhoard.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${HOARD_APP_DIR}/textures/png/icon-sd.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME emberhoard.png)
