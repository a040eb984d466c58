# Fails when a C++ source of the tree differs from what the root .clang-format makes of
# it. Run as a test: cmake -DSOURCE_DIR=<tree> -P CheckFormat.cmake
# The sources are gathered when the test runs, so a file added since the configure step
# is checked as well; the folders are named, so build trees inside the source tree (with
# their generated code) stay out.
find_program(CLANG_FORMAT NAMES clang-format)
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format is needed to check the formatting (make setup installs it)")
endif()

set(sources)
foreach(folder IN ITEMS bench dialogs engine records tests tools ui)
    file(GLOB_RECURSE found "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
    list(APPEND sources ${found})
endforeach()
list(SORT sources)

execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${sources}
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Some sources are not formatted; run clang-format -i on the files named above.")
endif()
