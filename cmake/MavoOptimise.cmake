# Whole matches are the simulator's work and the searching player's budget, so the engine
# and the programs that play it in bulk are built with full optimisation and, where the
# toolchain has it, link-time inlining across the engine's files. The objects stay usable
# by ordinary links too (fat LTO objects), so nothing else changes for the other targets.
set(MAVO_HOT_PATH_FLAGS "-O3" CACHE STRING "Optimisation of the engine and its bulk players")
include(CheckIPOSupported)
check_ipo_supported(RESULT MAVO_IPO_SUPPORTED OUTPUT MAVO_IPO_MESSAGE LANGUAGES CXX)

function(mavo_optimise_hot_path target)
    set(optimised "$<OR:$<CONFIG:Release>,$<CONFIG:RelWithDebInfo>>")
    target_compile_options(${target} PRIVATE "$<${optimised}:${MAVO_HOT_PATH_FLAGS}>")
    if(MAVO_IPO_SUPPORTED)
        set_target_properties(${target} PROPERTIES
            INTERPROCEDURAL_OPTIMIZATION_RELEASE ON
            INTERPROCEDURAL_OPTIMIZATION_RELWITHDEBINFO ON)
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE "$<${optimised}:-ffat-lto-objects>")
        endif()
    endif()
endfunction()

# A program that links the engine without needing its link-time inlining: a test. GCC
# would otherwise run the whole link-time optimiser over the engine for every one of them;
# the fat objects' ordinary code links several times faster and behaves the same.
function(mavo_link_without_lto target)
    if(MAVO_IPO_SUPPORTED AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_link_options(${target} PRIVATE -fno-lto)
    endif()
endfunction()
