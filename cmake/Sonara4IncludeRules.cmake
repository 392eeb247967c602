# Include rules that the include roots alone cannot enforce, checked over the source tree at
# configure time and again by a test (cmake -DSONARA4_SOURCE_DIR=... -P this file):
#  - no `#include "../..."`: a relative path reaches past a target's include root;
#  - a core file (any folder of src/ that is not a program, a tool or a qt/ folder) includes
#    no header of a qt/ folder, so the Qt-free layers stay Qt-free whatever a target links.
# A violation is reported with its file and line, and stops the configuration or fails the test.

cmake_policy(SET CMP0057 NEW)  # if(IN_LIST) in script mode too

# Folders of src/ whose files may include Qt-side headers: the programs and the tools.
set(SONARA4_NON_CORE_FOLDERS cli gui tools)

function(sonara4_is_core_file relative result)
  string(REPLACE "/" ";" parts "${relative}")
  list(GET parts 0 top)
  list(POP_BACK parts)  # the file name itself
  set(core TRUE)
  if(top IN_LIST SONARA4_NON_CORE_FOLDERS OR "qt" IN_LIST parts)
    set(core FALSE)
  endif()
  set(${result} ${core} PARENT_SCOPE)
endfunction()

function(sonara4_check_includes source_dir)
  file(GLOB_RECURSE files RELATIVE ${source_dir}
    ${source_dir}/src/*.h ${source_dir}/src/*.cpp
    ${source_dir}/tests/*.h ${source_dir}/tests/*.cpp
    ${source_dir}/bench/*.h ${source_dir}/bench/*.cpp)
  set(problems "")
  foreach(file ${files})
    set(core FALSE)
    if(file MATCHES "^src/(.*)$")
      sonara4_is_core_file("${CMAKE_MATCH_1}" core)
    endif()
    file(STRINGS ${source_dir}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      if(NOT line MATCHES "\"([^\"]*)\"")
        continue()
      endif()
      set(header "${CMAKE_MATCH_1}")
      if(header MATCHES "(^|/)\\.\\./")
        string(APPEND problems "  ${file}: relative include \"${header}\" (name it from its layer's folder)\n")
      elseif(core AND header MATCHES "(^|/)qt/")
        string(APPEND problems "  ${file}: a Qt-free layer includes \"${header}\"\n")
      endif()
    endforeach()
  endforeach()
  if(problems)
    message(FATAL_ERROR "Include rules broken:\n${problems}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND SONARA4_SOURCE_DIR)
  sonara4_check_includes(${SONARA4_SOURCE_DIR})
endif()
