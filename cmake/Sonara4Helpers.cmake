# sonara4_add_gtest(NAME <target> SOURCES <files...> LIBS <libs...> [OWN_MAIN] [ENV <VAR=value...>])
# One GoogleTest executable whose tests CTest discovers at test time.
# OWN_MAIN: the sources bring main() (for example to create a QApplication).
function(sonara4_add_gtest)
  cmake_parse_arguments(ARG "OWN_MAIN" "NAME" "SOURCES;LIBS;ENV" ${ARGN})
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
  gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${ARG_ENV}" TIMEOUT 300)
endfunction()

# sonara4_glob(<var> <dir>): the .cpp files directly in <dir>, re-globbed at build time.
function(sonara4_glob var dir)
  file(GLOB files CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${var} ${files} PARENT_SCOPE)
endfunction()
