# Fails when a C++ source of the tree differs from what the root .clang-format makes of
# it. Run as a test: cmake -DSOURCE_DIR=<tree> -P CheckFormat.cmake
# The sources are gathered when the test runs, so a file or folder added since the
# configure step is checked as well. Build trees inside the source tree (recognised by
# their CMakeCache.txt), with their generated code, and hidden folders stay out.
find_program(CLANG_FORMAT NAMES clang-format)
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format is needed to check the formatting (make setup installs it)")
endif()

set(sources)
file(GLOB entries LIST_DIRECTORIES true "${SOURCE_DIR}/*")
foreach(entry IN LISTS entries)
    get_filename_component(name "${entry}" NAME)
    if(NOT IS_DIRECTORY "${entry}" OR EXISTS "${entry}/CMakeCache.txt" OR name MATCHES "^\\.")
        continue()
    endif()
    file(GLOB_RECURSE found "${entry}/*.cpp" "${entry}/*.h")
    list(APPEND sources ${found})
endforeach()
list(SORT sources)

execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${sources}
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Some sources are not formatted; run clang-format -i on the files named above.")
endif()
