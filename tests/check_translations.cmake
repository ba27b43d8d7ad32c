# Copies the catalogues, refreshes them from the sources with lupdate and fails when a
# French text is missing or unfinished, or an English plural has no forms.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

set(failed FALSE)
foreach(catalogue IN ITEMS "app;l10n/corvane" "orrin_shared;src/l10n/orrin_shared")
    list(GET catalogue 0 dir)
    list(GET catalogue 1 stem)
    foreach(language IN ITEMS fr en)
        set(ts ${WORK_DIR}/${dir}_${language}.ts)
        file(COPY_FILE ${SOURCE_DIR}/${dir}/${stem}_${language}.ts ${ts})
        execute_process(
            COMMAND ${LUPDATE} -silent -locations none -extensions cpp,h -I ${SOURCE_DIR} -I ${SOURCE_DIR}/app
                    ${SOURCE_DIR}/${dir} -ts ${ts}
            RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(SEND_ERROR "lupdate failed on ${dir}")
        endif()
        file(READ ${ts} content)
        if(language STREQUAL "fr")
            string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${content}")
        else()
            # English needs its own forms only for plurals.
            string(REGEX MATCHALL "numerus=\"yes\">[^<]*<source>[^<]*</source>[^<]*<translation type=\"unfinished\"" unfinished "${content}")
        endif()
        list(LENGTH unfinished count)
        if(count GREATER 0)
            string(REGEX MATCHALL "<source>[^<]*</source>\n *<translation type=\"unfinished\"" missing "${content}")
            message(SEND_ERROR "${dir} (${language}): ${count} texts without a finished translation:\n${missing}")
            set(failed TRUE)
        endif()
    endforeach()
endforeach()
if(failed)
    message(FATAL_ERROR "translations are incomplete")
endif()
message(STATUS "translations complete")
