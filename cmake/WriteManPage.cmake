# cmake -DPROGRAM=PATH -DPAGE=NAME.1 -P WriteManPage.cmake: writes the manual page the program
# prints with --man to NAME.1.gz, compressed as Debian keeps manual pages and without a time
# stamp, so that the same program always gives the same bytes.
execute_process(COMMAND "${PROGRAM}" --man OUTPUT_FILE "${PAGE}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --man failed: ${status}")
endif()
execute_process(COMMAND gzip -9nf "${PAGE}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${PAGE} failed: ${status}")
endif()
