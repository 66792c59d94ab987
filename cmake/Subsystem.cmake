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

# zv_test_suite(NAME FOLDER DEPENDS ...): one GoogleTest executable of every .cpp in FOLDER.
function(zv_test_suite name folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 900)
endfunction()

# zv_reads_word_database(TARGET): TARGET opens the database the build made (ZV_WORDS_DB), so
# it is built after it.
function(zv_reads_word_database target)
    target_compile_definitions(${target} PRIVATE ZV_WORDS_DB="${ZV_WORDS_DB}")
    add_dependencies(${target} words_db)
endfunction()
