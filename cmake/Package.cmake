# cpack -G DEB (in the build folder): the Debian package of everything `cmake --install`
# installs, under /usr, with the maintainer of the release (Release.cmake). The dependencies
# are read off the binaries by dpkg-shlibdeps.

# The documents Debian asks of every package.
set(changelog "${CMAKE_BINARY_DIR}/debian/changelog")
configure_file("${CMAKE_SOURCE_DIR}/data/debian/changelog" "${changelog}" COPYONLY)
add_custom_command(OUTPUT "${changelog}.gz"
                   COMMAND gzip -9nkf "${changelog}"
                   DEPENDS "${changelog}"
                   COMMENT "Compressing the package's changelog"
                   VERBATIM)
add_custom_target(package_changelog ALL DEPENDS "${changelog}.gz")
install(FILES "${CMAKE_SOURCE_DIR}/data/debian/copyright" "${changelog}.gz"
        DESTINATION share/doc/zivureduv)

# Debian asks every shared object to name the C library among the libraries it needs; the
# board's browser module calls none of its functions itself, so the linker, which keeps only
# the libraries in use, would leave it out. (By its file name: "-lc" reads a linker script
# whose group the linker still drops.)
if(TARGET zv_board_browser)
    target_link_libraries(zv_board_browser
                          PRIVATE "-Wl,--push-state,--no-as-needed,-l:libc.so.6,--pop-state")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zivureduv)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Zivureduv developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cut-up writing tool")
# The long description as Debian shows it: lines of fewer than 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Zivureduv is a creative-writing tool built around the cut-up technique.\n"
       "Put text in (typed, pasted, opened, poured from the word database, from\n"
       "classic authors or from a web page) and let the program rework it:\n"
       "shuffle words or sentences, mix four input tracks through probability\n"
       "faders, swap words for synonyms or random words of the same class, build\n"
       "rhymed poems and haiku, shred words, lay them out on a drag-and-drop\n"
       "board, or print them as a ransom note.\n"
       ".\n"
       "zivureduv-cli runs the same text commands on files, for scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZV_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZV_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_SOURCE_DIR}/cmake/DropLdconfigScripts.cmake")
# Folders as Debian has them, whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
