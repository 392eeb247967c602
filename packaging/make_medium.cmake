# Lays out the installation medium: setupsa4 at the top, data/ below it, and a .tar.gz of
# the folder. Run with cmake -P and the -D values that packaging/CMakeLists.txt passes.
#   SETUP UNINSTALL PROGRAM_N PROGRAM_O  the built programs
#   RES                                  the res/ folder
#   OUT                                  the medium folder (made afresh)
#   TARBALL                              the archive to write
foreach(var SETUP UNINSTALL PROGRAM_N PROGRAM_O RES OUT TARBALL)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "make_medium: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${OUT}")
set(data "${OUT}/data")
file(MAKE_DIRECTORY "${data}")

file(COPY "${SETUP}" DESTINATION "${OUT}")
file(COPY "${UNINSTALL}" DESTINATION "${data}")
foreach(pair "OldRev;${PROGRAM_O}" "NewRev;${PROGRAM_N}")
  list(GET pair 0 rev)
  list(GET pair 1 program)
  file(MAKE_DIRECTORY "${data}/${rev}")
  file(COPY_FILE "${program}" "${data}/${rev}/Sonara4")
  file(CHMOD "${data}/${rev}/Sonara4" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
       GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  foreach(lang ENG ITA)
    file(COPY "${RES}/Help_Sonara4" DESTINATION "${data}/${rev}/${lang}")
  endforeach()
endforeach()

file(COPY "${RES}/Sonara4.ini" "${RES}/port.ini" "${RES}/icons/sonara4.svg" "${RES}/Help_Sonara4/css_style.css"
     "${RES}/desktop/sonara4-session.xml" DESTINATION "${data}")
file(MAKE_DIRECTORY "${data}/ENG" "${data}/ITA")
file(COPY_FILE "${RES}/License.txt" "${data}/ENG/License.txt")
file(COPY_FILE "${RES}/setup/ITA/License.txt" "${data}/ITA/License.txt")
file(COPY_FILE "${RES}/setup/ENG/Welcome.txt" "${data}/ENG/Welcome.txt")
file(COPY_FILE "${RES}/setup/ITA/Welcome.txt" "${data}/ITA/Welcome.txt")

# The system libraries the two programs load (besides the C and C++ run-times), each with
# the Debian package that brings it: the installer checks them and names what is missing.
set(sonames)
foreach(program "${PROGRAM_N}" "${PROGRAM_O}")
  execute_process(COMMAND readelf -d "${program}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "make_medium: readelf failed on ${program}")
  endif()
  string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" needed "${dynamic}")
  foreach(entry IN LISTS needed)
    string(REGEX REPLACE "Shared library: \\[([^]]+)\\]" "\\1" soname "${entry}")
    if(NOT soname MATCHES "^(libc|libm|libstdc\\+\\+|libgcc_s|ld-linux.*)\\.so")
      list(APPEND sonames "${soname}")
    endif()
  endforeach()
endforeach()
# The icons are SVG pictures, drawn by Qt's SVG plug-in.
list(APPEND sonames libQt6Svg.so.6)
list(REMOVE_DUPLICATES sonames)
list(SORT sonames)
set(libraries "# soname package: the system libraries Sonara4 needs\n")
set(packages)
foreach(soname IN LISTS sonames)
  set(package "unknown")
  execute_process(COMMAND dpkg -S "${soname}" OUTPUT_VARIABLE owners ERROR_QUIET)
  string(REGEX MATCH "([^:\n]+)(:[a-z0-9]+)?: [^\n]*/${soname}(\n|$)" owner "${owners}")
  if(owner)
    set(package "${CMAKE_MATCH_1}")
    list(APPEND packages "${package}")
  endif()
  string(APPEND libraries "${soname} ${package}\n")
endforeach()
file(WRITE "${data}/libraries.txt" "${libraries}")
list(REMOVE_DUPLICATES packages)
list(JOIN packages " " package_line)

file(WRITE "${OUT}/README.txt"
"Sonara4 installation medium
===========================

Start the installer in this folder (or open it from the file manager):

    ./setupsa4

It installs Sonara4 for you alone into a folder of your home folder (Sonara4_N or
Sonara4_O by the revision of your instrument) and adds Sonara4 and its uninstaller to your
applications menu. Without a window (for scripts; messages on stderr, exit code 0 or 1):

    ./setupsa4 --unattended --language en|it --revision new|old [--folder DIR] [--desktop-shortcut] [--overwrite]

The programs use these system packages:

    sudo apt install ${package_line}

Installazione: avviate ./setupsa4 in questa cartella.
")

get_filename_component(parent "${OUT}" DIRECTORY)
get_filename_component(name "${OUT}" NAME)
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar czf "${TARBALL}" -- "${name}"
                WORKING_DIRECTORY "${parent}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_medium: could not write ${TARBALL}")
endif()
