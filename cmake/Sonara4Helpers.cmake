# sonara4_add_gtest(NAME <target> LABEL <label> USES <folders...> SOURCES <files...>
#                   LIBS <libs...> [OWN_MAIN] [ENV <VAR=value...>])
# One GoogleTest executable whose tests CTest discovers at test time.
# LABEL: the kind of test, so that `ctest -L <label>` runs one kind: core (no window, no
# process, seconds), e2e (programs, pseudo-terminals, the simulator), gui (widgets
# offscreen, printing), install (installer and uninstaller into temporary homes); the
# Debian package check is labelled package.
# USES: the folders of src/ the tests include (the layer table adds what those may use).
# OWN_MAIN: the sources bring main() (for example to create a QApplication).
function(sonara4_add_gtest)
  cmake_parse_arguments(ARG "OWN_MAIN" "NAME;LABEL" "SOURCES;LIBS;ENV;USES" ${ARGN})
  if(NOT ARG_LABEL MATCHES "^(core|e2e|gui|install)$")
    message(FATAL_ERROR "sonara4_add_gtest(${ARG_NAME}): LABEL must be core, e2e, gui or install")
  endif()
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${ARG_NAME} PRIVATE GTest::gtest_main)
  endif()
  target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  sonara4_include_root(${ARG_NAME} ${ARG_USES})
  target_compile_definitions(${ARG_NAME} PRIVATE
    SONARA4_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    SONARA4_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # An empty ENVIRONMENT value would swallow the next property name, so it is given only
  # when there is one.
  set(properties TIMEOUT 300 LABELS ${ARG_LABEL})
  if(ARG_ENV)
    list(APPEND properties ENVIRONMENT "${ARG_ENV}")
  endif()
  gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
endfunction()

# sonara4_glob(<var> <dir>): the .cpp files directly in <dir>, re-globbed at build time.
function(sonara4_glob var dir)
  file(GLOB files CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${var} ${files} PARENT_SCOPE)
endfunction()

# sonara4_layers(<"folder: used folders..."> ...): the layer table, given once in the top
# CMakeLists.txt. Each entry names a folder of src/ (a qt/ folder is a layer of its own) and
# the folders its files may include directly; what those may include follows.
function(sonara4_layers)
  foreach(entry ${ARGN})
    if(NOT entry MATCHES "^ *([a-z_/]+) *:(.*)$")
      message(FATAL_ERROR "layer table: cannot read \"${entry}\"")
    endif()
    set(folder ${CMAKE_MATCH_1})
    string(REGEX MATCHALL "[a-z_/]+" uses "${CMAKE_MATCH_2}")
    set_property(GLOBAL PROPERTY SONARA4_LAYER_USES_${folder} ${uses})
    set_property(GLOBAL APPEND PROPERTY SONARA4_LAYER_FOLDERS ${folder})
  endforeach()
endfunction()

# sonara4_layer_closure(<out> <folder>...): the folders named and every folder they may
# use, directly or through another layer.
function(sonara4_layer_closure out)
  get_property(known GLOBAL PROPERTY SONARA4_LAYER_FOLDERS)
  set(todo ${ARGN})
  set(seen "")
  while(todo)
    list(POP_FRONT todo folder)
    if(folder IN_LIST seen)
      continue()
    endif()
    if(NOT folder IN_LIST known)
      message(FATAL_ERROR "layer table: no entry for folder \"${folder}\"")
    endif()
    list(APPEND seen ${folder})
    get_property(uses GLOBAL PROPERTY SONARA4_LAYER_USES_${folder})
    list(APPEND todo ${uses})
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# sonara4_include_root(<target> <folder>...): the target sees the folders named and those
# that the layer table lets them use, through a PRIVATE include root of its own made of
# links to those folders. A header of any other folder cannot be found, so an include that
# the table does not allow fails to compile, and linking a library widens nothing.
function(sonara4_include_root target)
  sonara4_layer_closure(folders ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${folders})
    # A qt/ folder is reached through the link to its parent folder.
    string(REGEX REPLACE "/.*$" "" top "${folder}")
    if(NOT EXISTS ${root}/${top})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${top} ${root}/${top} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# sonara4_layer(<target> <folder> [LINKS <libs>...]): a static library made of the .cpp
# files of src/<folder>, which may include what the layer table gives <folder>, and links LINKS.
function(sonara4_layer target folder)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  sonara4_glob(sources ${PROJECT_SOURCE_DIR}/src/${folder})
  add_library(${target} STATIC ${sources})
  sonara4_include_root(${target} ${folder})
  if(ARG_LINKS)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  endif()
endfunction()
