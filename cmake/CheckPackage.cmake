# Builds the Debian package into a directory of its own and runs lintian on it; fails on
# any error or warning lintian reports.
# Usage: cmake -DBUILD_DIR=<build dir> -DLINTIAN=<lintian> -P CheckPackage.cmake
set(package_dir ${BUILD_DIR}/lintian-package)
file(REMOVE_RECURSE ${package_dir})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB -B ${package_dir}
                        --config ${BUILD_DIR}/CPackConfig.cmake
                WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE packed OUTPUT_VARIABLE pack_output ERROR_VARIABLE pack_output)
if(NOT packed EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${pack_output}")
endif()
file(GLOB packages ${package_dir}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${package_dir}, found: ${packages}")
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --tag-display-limit 0 ${packages}
                RESULT_VARIABLE checked OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")
if(NOT checked EQUAL 0)
    message(FATAL_ERROR "lintian reports errors or warnings on ${packages}")
endif()
