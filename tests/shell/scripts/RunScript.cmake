# Runs one script through the game's own program and checks how it ended:
#   cmake -DWOBBLECORK=<binary> -DSCRIPT=<file> -DEXIT=<code> [-DSAYS=<regex>] [-DNOT_SAYS=<regex>] -P RunScript.cmake
# EXIT is the exit code the script must end with (0 passed, 1 an expectation failed, 2 a script
# error); SAYS, when given, must match what the program wrote to standard error, NOT_SAYS must not.
execute_process(COMMAND ${WOBBLECORK} --headless --script ${SCRIPT} --seed 1
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "${EXIT}")
  message(FATAL_ERROR "${SCRIPT} ended with ${code}, expected ${EXIT}\n--- stdout\n${out}\n--- stderr\n${err}")
endif()
if(DEFINED SAYS AND NOT err MATCHES "${SAYS}")
  message(FATAL_ERROR "${SCRIPT}: standard error does not say '${SAYS}'\n--- stderr\n${err}")
endif()
if(DEFINED NOT_SAYS AND err MATCHES "${NOT_SAYS}")
  message(FATAL_ERROR "${SCRIPT}: standard error says '${NOT_SAYS}'\n--- stderr\n${err}")
endif()
