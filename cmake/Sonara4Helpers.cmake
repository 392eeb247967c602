# sonara4_add_gtest(NAME <target> LABEL <label> SOURCES <files...> LIBS <libs...> [OWN_MAIN]
#                   [ENV <VAR=value...>])
# One GoogleTest executable whose tests CTest discovers at test time.
# LABEL: the kind of test, so that `ctest -L <label>` runs one kind: core (no window, no
# process, seconds), e2e (programs, pseudo-terminals, the simulator), gui (widgets
# offscreen, printing), install (installer and uninstaller into temporary homes); the
# Debian package check is labelled package.
# OWN_MAIN: the sources bring main() (for example to create a QApplication).
function(sonara4_add_gtest)
  cmake_parse_arguments(ARG "OWN_MAIN" "NAME;LABEL" "SOURCES;LIBS;ENV" ${ARGN})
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

# sonara4_include_root(<target> <folder>...): the target sees the source folders named (its
# own layer and the layers below it) through an include root of its own, made of links to
# those folders, and passes that root on to whoever links it. A header of a layer that is
# not named cannot be found, so an upward include fails to compile.
function(sonara4_include_root target)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    if(NOT EXISTS ${root}/${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# sonara4_layer(<target> <folder> [BELOW <folders>...] [LINKS <libs>...]): a static library
# made of the .cpp files of src/<folder>, which may include its own folder and the folders
# BELOW, and links LINKS.
function(sonara4_layer target folder)
  cmake_parse_arguments(ARG "" "" "BELOW;LINKS" ${ARGN})
  sonara4_glob(sources ${PROJECT_SOURCE_DIR}/src/${folder})
  add_library(${target} STATIC ${sources})
  sonara4_include_root(${target} ${ARG_BELOW} ${folder})
  if(ARG_LINKS)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  endif()
endfunction()
