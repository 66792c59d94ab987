# The manual pages of the programs, written at build time from what each program prints with
# --man (its own option and command tables), into build/man, and installed into share/man/man1.
set(ZV_MAN_DIR "${CMAKE_BINARY_DIR}/man")
file(MAKE_DIRECTORY "${ZV_MAN_DIR}")
set(man_programs zivureduv-cli zivureduv-words)
if(ZV_BUILD_APP)
    list(APPEND man_programs zivureduv)
endif()
set(man_pages)
foreach(program IN LISTS man_programs)
    set(page "${ZV_MAN_DIR}/${program}.1")
    add_custom_command(OUTPUT "${page}.gz"
                       COMMAND "${CMAKE_COMMAND}" -DPROGRAM=$<TARGET_FILE:${program}> -DPAGE=${page}
                               -P "${CMAKE_SOURCE_DIR}/cmake/WriteManPage.cmake"
                       DEPENDS ${program} "${CMAKE_SOURCE_DIR}/cmake/WriteManPage.cmake"
                       COMMENT "Writing the manual page of ${program}"
                       VERBATIM)
    list(APPEND man_pages "${page}.gz")
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION share/man/man1)
