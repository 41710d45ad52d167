# Checks that the sources keep the house style of the root .clang-format:
#   cmake -DCLANG_FORMAT=<clang-format> -DROOT=<repository> -P format.cmake
# It changes nothing; `clang-format -i <file>` formats a file that fails.

cmake_minimum_required(VERSION 3.21)

if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format is missing: tools/setup.sh installs it")
endif()

set(patterns)
foreach(folder IN ITEMS src tests bench fuzz)
    list(APPEND patterns "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
endforeach()
file(GLOB_RECURSE files RELATIVE "${ROOT}" ${patterns})
list(SORT files)
if(NOT files)
    message(FATAL_ERROR "No sources under ${ROOT}")
endif()

execute_process(COMMAND "${CLANG_FORMAT}" --style=file --dry-run --Werror ${files}
    WORKING_DIRECTORY "${ROOT}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Not formatted as .clang-format says (see above)")
endif()
list(LENGTH files checked)
message(STATUS "${checked} files formatted")
