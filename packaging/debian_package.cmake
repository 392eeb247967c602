# The Debian package of the suite, for a system-wide install beside setupsa4's per-user one:
# the programs in /usr/bin, the settings files, licence and handbook in /usr/share/sonara4
# (the desktop program copies them into ~/Sonara4 on its first start from the menu), a menu
# entry per revision and the icon. `cpack -G DEB` in the build folder writes the package.
include(GNUInstallDirs)
set(res ${PROJECT_SOURCE_DIR}/res)

set(packaged Sonara4_N Sonara4_O)
foreach(tool sonara4-cli sl44-sim)
  if(TARGET ${tool})
    list(APPEND packaged ${tool})
  endif()
endforeach()
# The programs load the system's Qt from the standard places: no run path.
set_property(TARGET ${packaged} PROPERTY INSTALL_RPATH "")
install(TARGETS ${packaged} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The commands of sonara4-cli that need Qt: it runs this program from the suite's own folder.
if(TARGET sonara4-cli-full)
  set_property(TARGET sonara4-cli-full PROPERTY INSTALL_RPATH "")
  install(TARGETS sonara4-cli-full RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/sonara4)
endif()
install(FILES ${res}/Sonara4.ini ${res}/port.ini ${res}/License.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/sonara4)
install(DIRECTORY ${res}/Help_Sonara4 DESTINATION ${CMAKE_INSTALL_DATADIR}/sonara4)
install(FILES ${res}/icons/sonara4.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${res}/License.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sonara4 RENAME copyright)

foreach(rev "N;new revision;nuova revisione" "O;old revision;vecchia revisione")
  list(GET rev 0 letter)
  list(GET rev 1 REVISION_EN)
  list(GET rev 2 REVISION_IT)
  set(PROGRAM Sonara4_${letter})
  string(TOLOWER ${letter} lower)
  set(entry ${CMAKE_CURRENT_BINARY_DIR}/sonara4-${lower}.desktop)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/sonara4.desktop.in ${entry} @ONLY)
  install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/desktop_integration.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sonara4)
set(CPACK_PACKAGE_VENDOR "Sonara4")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Sonara4 maintainers <sonara4@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Download and view SL4410/SL4420 sound level meter measurements")
set(CPACK_PACKAGE_DESCRIPTION "Sonara4 downloads the measurement memory of SL4410 and SL4420 sound level meters over a serial line, keeps it as session files and shows every report as tables and graphs. Includes the command-line tool sonara4-cli and the instrument simulator sl44-sim.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found by dpkg-shlibdeps from the programs; the SVG plug-in that draws the icons and the
# spreadsheet library of the .xlsx export are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libxlsxwriter4")
# Qt's own Italian words (Yes, No, Cancel, the file and print dialogs) for the program in Italian.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/package)
include(CPack)
