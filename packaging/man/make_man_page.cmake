# Writes a manual page from a template and the program's own --help texts, so that the page
# says what the program says. Placeholders in the template:
#   @HELP@      the output of PROGRAM --help
#   @COMMANDS@  for sonara4-cli: one subsection per command with its --help text
#   @PROJECT_VERSION@
# Usage: cmake -DPROGRAM=... -DTEMPLATE=... -DOUT=... -DPROJECT_VERSION=... -P make_man_page.cmake

# Text shown as it is (no fill), with the characters troff would read as requests escaped.
function(sonara4_man_verbatim text out_var)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  # A line starting with a dot or an apostrophe would be read as a request.
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out_var} ".nf\n${text}\n.fi\n" PARENT_SCOPE)
endfunction()

function(sonara4_help_of out_var)
  execute_process(COMMAND ${PROGRAM} ${ARGN} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR help STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} ${ARGN} --help failed (${rc}): ${err}")
  endif()
  set(${out_var} "${help}" PARENT_SCOPE)
endfunction()

sonara4_help_of(help)
sonara4_man_verbatim("${help}" HELP)

set(COMMANDS "")
string(REGEX MATCHALL "\n  [a-z][a-z-]*  " command_lines "${help}")
foreach(line IN LISTS command_lines)
  string(STRIP "${line}" command)
  sonara4_help_of(command_help ${command})
  sonara4_man_verbatim("${command_help}" body)
  string(APPEND COMMANDS ".SS ${command}\n${body}")
endforeach()

configure_file(${TEMPLATE} ${OUT} @ONLY)
