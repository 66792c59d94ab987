# cmake --install BUILD --prefix PREFIX: the programs in PREFIX/bin, the shipped data in
# PREFIX/share/zivureduv (the programs find it there from their own place), the cut-up board's
# browser library and the web client module in PREFIX/lib/zivureduv, the menu entry, the icon
# and the software centre's entry in the desktop's folders, the shell's completion of
# zivureduv-cli.
# The folders are fixed, not the system's library folder, since the programs look for them
# beside themselves.
install(TARGETS zivureduv-cli zivureduv-words RUNTIME DESTINATION bin)
install(TARGETS zv_web_client LIBRARY DESTINATION lib/zivureduv)
install(DIRECTORY "${ZV_DATA_DIR}/" DESTINATION share/zivureduv)
# bash-completion loads a command's completion by the command's name, from the system's folder
# or from $XDG_DATA_HOME/bash-completion/completions for ~/.local.
install(FILES "${CMAKE_SOURCE_DIR}/data/zivureduv-cli.bash-completion"
        DESTINATION share/bash-completion/completions RENAME zivureduv-cli)
if(NOT ZV_BUILD_APP)
    return()
endif()
install(TARGETS zivureduv RUNTIME DESTINATION bin)
install(TARGETS zv_board_browser LIBRARY DESTINATION lib/zivureduv)
install(DIRECTORY "${ZV_DATA_DIR}/icons/" DESTINATION share/icons)
# The software centre's entry, named after the program's id as AppStream asks.
set(metainfo "${CMAKE_BINARY_DIR}/metainfo/${ZV_APPSTREAM_ID}.metainfo.xml")
configure_file("${CMAKE_SOURCE_DIR}/data/zivureduv.metainfo.xml.in" "${metainfo}" @ONLY)
install(FILES "${metainfo}" DESTINATION share/metainfo)
# The menu entry starts the program by its full path, so that it works whether or not
# PREFIX/bin is on the path; the prefix is known only when installing.
install(CODE "
    set(ZV_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/zivureduv\")
    set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/zivureduv.desktop\")
    message(STATUS \"Installing: \${entry}\")
    configure_file(\"${CMAKE_SOURCE_DIR}/data/zivureduv.desktop.in\" \"\${entry}\" @ONLY)
")
