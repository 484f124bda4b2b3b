# Runs marlovex-cli once and checks how it ended, for tests of the tool as a
# user meets it (the practice game's console output is checked with it too).
#   CLI            the program
#   EMULATOR       optional: what runs it (Wine, for the Windows build)
#   ARGS           its arguments, separated by '|'
#   EXPECT_EXIT    the exit status wanted
#   EXPECT_STDOUT  optional: a file whose content stdout must equal
#   EXPECT_STDERR  optional: a regular expression stderr must match
# A failing run (exit 2) must say why in exactly one 'marlovex-cli:' line.
string(REPLACE "|" ";" arg_list "${ARGS}")
execute_process(
  COMMAND ${EMULATOR} ${CLI} ${arg_list}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)

if(NOT "${status}" STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "exit status ${status}, wanted ${EXPECT_EXIT}\nstdout:\n${out}\nstderr:\n${err}")
endif()

if(EXPECT_STDOUT)
  file(READ "${EXPECT_STDOUT}" wanted)
  if(NOT out STREQUAL wanted)
    message(FATAL_ERROR "stdout differs from ${EXPECT_STDOUT}:\n${out}")
  endif()
endif()

if("${EXPECT_EXIT}" STREQUAL "2")
  if(NOT err MATCHES "^marlovex-cli: [^\n]+\n$")
    message(FATAL_ERROR "wanted one 'marlovex-cli:' line on stderr, got:\n${err}")
  endif()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "a failed run printed to stdout:\n${out}")
  endif()
endif()

if(EXPECT_STDERR AND NOT err MATCHES "${EXPECT_STDERR}")
  message(FATAL_ERROR "stderr does not match '${EXPECT_STDERR}':\n${err}")
endif()
