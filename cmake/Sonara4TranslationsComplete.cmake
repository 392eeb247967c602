# Runs lupdate over the program's sources into a copy of each translation file and fails
# when a text has no translation there (new in the sources, or left unfinished).
# -DLUPDATE=... -DLUPDATE_OPTIONS=... -DTS_FILES=... -DPROJECT_IN=<lupdate project .cmake>
# -DGENERATOR=<Qt's GenerateLUpdateProject.cmake> -DWORK_DIR=<scratch folder>
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(project_json "${WORK_DIR}/lupdate_project.json")
execute_process(COMMAND "${CMAKE_COMMAND}" -DIN_FILE=${PROJECT_IN} -DOUT_FILE=${project_json} -P "${GENERATOR}"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS "${project_json}")
  message(FATAL_ERROR "translations_complete: cannot make the lupdate project from ${PROJECT_IN}")
endif()

set(failed "")
foreach(ts ${TS_FILES})
  get_filename_component(name "${ts}" NAME)
  set(copy "${WORK_DIR}/${name}")
  file(COPY_FILE "${ts}" "${copy}")
  execute_process(COMMAND "${LUPDATE}" -project "${project_json}" ${LUPDATE_OPTIONS} -ts "${copy}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "translations_complete: lupdate failed on ${name}:\n${out}${err}")
  endif()
  file(READ "${copy}" text)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"unfinished\"" missing "${text}")
  foreach(entry ${missing})
    string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${entry}")
    string(APPEND failed "  ${name}: ${source}\n")
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "translations_complete: texts without a translation (run the update_translations "
                      "target and translate them):\n${failed}")
endif()
message(STATUS "translations_complete: every text is translated")
