# Fails when a translation is unfinished or missing: each .ts file of the tree, brought up
# to date with the sources by lupdate in a scratch copy, must hold a finished translation
# for every text and nothing that the sources no longer have.
# Usage: cmake -DLUPDATE=<lupdate> -DSOURCES_LIST=<file of sources, one a line>
#              -DTS_DIR=<folder of the .ts files> -DWORK_DIR=<scratch folder> -P CheckTranslations.cmake
file(GLOB ts_files ${TS_DIR}/*.ts)
if(NOT ts_files)
    message(FATAL_ERROR "no .ts files in ${TS_DIR}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")
foreach(ts IN LISTS ts_files)
    get_filename_component(name ${ts} NAME)
    set(copy ${WORK_DIR}/${name})
    file(COPY_FILE ${ts} ${copy})
    execute_process(COMMAND ${LUPDATE} -silent -locations none @${SOURCES_LIST} -ts ${copy}
                    RESULT_VARIABLE updated ERROR_VARIABLE errors)
    if(NOT updated EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${errors}")
    endif()
    file(READ ${copy} content)
    # One message at a time: its source and the kind of translation it has.
    string(REPLACE "</message>" "</message>;" messages "${content}")
    foreach(message IN LISTS messages)
        if(message MATCHES "<translation type=\"(unfinished|vanished|obsolete)\"")
            set(kind ${CMAKE_MATCH_1})
            string(REGEX MATCH "<source>([^<]*)</source>" source "${message}")
            string(APPEND failures "\n  ${name}: ${kind}: ${CMAKE_MATCH_1}")
        elseif(message MATCHES "<translation>[ \t\r\n]*</translation>|<translation/>")
            string(REGEX MATCH "<source>([^<]*)</source>" source "${message}")
            string(APPEND failures "\n  ${name}: empty: ${CMAKE_MATCH_1}")
        endif()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "Translations to finish (cmake --build <build> --target "
                        "update_translations, then translate them):${failures}")
endif()
