# zv_subsystem(NAME DEPENDS ... [EXCLUDE FILE ...]): a static library of every .cpp in the
# calling folder but the excluded ones (built into a module of their own).
function(zv_subsystem name)
    cmake_parse_arguments(ARG "" "" "DEPENDS;EXCLUDE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    foreach(excluded IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${excluded}")
    endforeach()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# How long a suite of each label may run before ctest stops it: the unit suites run in seconds,
# the ones that start the word service, the windows or the web engine take longer, the build's
# own checks configure a scratch build, and the package is built, checked and unpacked whole.
set(ZV_SUITE_TIMEOUT_unit 120)
set(ZV_SUITE_TIMEOUT_data 300)
set(ZV_SUITE_TIMEOUT_window 300)
set(ZV_SUITE_TIMEOUT_browser 600)
set(ZV_SUITE_TIMEOUT_cli 300)
set(ZV_SUITE_TIMEOUT_package 900)
set(ZV_SUITE_TIMEOUT_build 300)

# zv_label_test(NAME LABEL): gives the test NAME its ctest label (`ctest -L unit`) and the
# label's timeout.
function(zv_label_test name label)
    if(NOT DEFINED ZV_SUITE_TIMEOUT_${label})
        message(FATAL_ERROR "test ${name}: unknown label ${label}")
    endif()
    set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT ${ZV_SUITE_TIMEOUT_${label}})
endfunction()

# zv_test_suite(NAME FOLDER LABEL DEPENDS ...): one GoogleTest executable of every .cpp in
# FOLDER and its subfolders, labelled LABEL, with the shared test support (tests/support).
function(zv_test_suite name folder label)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} zv_test_support GTest::gtest GTest::gmock
                                          GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name})
    zv_label_test(${name} ${label})
endfunction()

# zv_reads_word_database(TARGET): TARGET opens the database the build made (ZV_WORDS_DB), so
# it is built after it.
function(zv_reads_word_database target)
    target_compile_definitions(${target} PRIVATE ZV_WORDS_DB="${ZV_WORDS_DB}")
    add_dependencies(${target} words_db)
endfunction()
