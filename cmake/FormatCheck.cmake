# The format test: every tracked C++ file must already be laid out as .clang-format says
# (`make format` lays them out). Run by CTest from the source folder:
#   cmake -DSOURCE=<dir> -DCLANG_FORMAT=<program> -P cmake/FormatCheck.cmake
find_program(GIT git)
if(NOT GIT)
  message(FATAL_ERROR "format check: git is needed to list the tracked files")
endif()
execute_process(COMMAND ${GIT} ls-files -- "*.cpp" "*.h" WORKING_DIRECTORY ${SOURCE}
                OUTPUT_VARIABLE files RESULT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "format check: ${SOURCE} is not a git checkout; nothing to check")
endif()
string(REPLACE "\n" ";" files "${files}")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files} WORKING_DIRECTORY ${SOURCE}
                ERROR_VARIABLE report RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  string(REGEX MATCHALL "[^\n]+: (warning|error): code should be clang-formatted" lines "${report}")
  set(named "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: .*" "" file "${line}")
    list(APPEND named ${file})
  endforeach()
  list(REMOVE_DUPLICATES named)
  list(JOIN named "\n  " named)
  message(FATAL_ERROR "These files are not laid out as .clang-format says; run `make format`:\n  ${named}")
endif()
