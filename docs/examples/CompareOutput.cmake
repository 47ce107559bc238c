# Runs a program and fails unless it prints exactly the text of a file; a carriage return before a line break counts
# for nothing.
#
#     cmake "-D PROGRAM=[emulator;]program" -D EXPECTED=<file> -P CompareOutput.cmake

execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} failed (${status}):\n${printed}")
endif()
file(READ ${EXPECTED} expected)
string(REPLACE "\r\n" "\n" printed "${printed}")
if(NOT printed STREQUAL expected)
    message(FATAL_ERROR "${PROGRAM} printed\n${printed}\nand not, as ${EXPECTED} says,\n${expected}")
endif()
