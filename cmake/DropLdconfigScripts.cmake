# Run by cpack after it has made the Debian package (CPACK_POST_BUILD_SCRIPTS): makes the
# package again without the maintainer scripts CPack adds to it. CPack has dpkg run ldconfig
# on installing and removing any package with a shared object under /usr/lib, the board's
# browser module included, though no program finds that module through the linker's cache.
# Those scripts are all the package would have: without them lintian has nothing to warn of,
# and `apt remove` leaves no trace of the package (dpkg keeps a removed package's postrm, and
# the package with it, until it is purged).
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    set(tree "${deb}.tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb -R "${deb}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${tree}/DEBIAN/postinst" "${tree}/DEBIAN/postrm")
    execute_process(COMMAND dpkg-deb --root-owner-group -Zxz -b "${tree}" "${deb}"
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
endforeach()
