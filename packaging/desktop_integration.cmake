# What makes the suite a citizen of the Linux desktop, installed by the Debian package:
# the session file type (shared-mime-info), the AppStream metainfo, the icon at the hicolor
# theme's sizes, the manual pages of sonara4-cli and sl44-sim and their bash completion.
# dpkg's triggers of shared-mime-info, desktop-file-utils and the icon theme update their
# caches after the package is installed or removed.
set(desktop_res ${PROJECT_SOURCE_DIR}/res/desktop)

# The project has no public home yet: these name where the metainfo points software centres.
set(SONARA4_APPSTREAM_ID "org.sonara4.sonara4")
set(SONARA4_HOMEPAGE_URL "https://sonara4.org" CACHE STRING "Home page named in the metainfo")
set(SONARA4_SCREENSHOT_URL "${SONARA4_HOMEPAGE_URL}/docs/screenshots" CACHE STRING
    "Where the pictures of docs/screenshots are published")
set(SONARA4_PROJECT_LICENSE "LicenseRef-proprietary")

set(SONARA4_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/${SONARA4_APPSTREAM_ID}.metainfo.xml CACHE INTERNAL "")
configure_file(${desktop_res}/sonara4.metainfo.xml.in ${SONARA4_METAINFO} @ONLY)
install(FILES ${SONARA4_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${desktop_res}/sonara4-session.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

foreach(command sonara4-cli sl44-sim)
  install(FILES ${desktop_res}/sonara4-completion.bash
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME ${command})
endforeach()

# The icon at 48, 128 and 256 pixels, drawn from the SVG.
set(icon_pngs)
foreach(size 48 128 256)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/sonara4.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
    COMMAND sonara4-icon-png ${PROJECT_SOURCE_DIR}/res/icons/sonara4.svg ${size} ${png}
    DEPENDS sonara4-icon-png ${PROJECT_SOURCE_DIR}/res/icons/sonara4.svg
    COMMENT "Drawing the ${size} px icon" VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual pages, from the programs' own --help texts (sonara4-cli's come from
# sonara4-cli-full, which runs its commands).
set(man_pages)
set(sonara4-cli_help_from sonara4-cli-full)
foreach(program sonara4-cli sl44-sim)
  set(template ${CMAKE_CURRENT_SOURCE_DIR}/man/${program}.1.in)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${program}.1)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DTEMPLATE=${template} -DOUT=${page}
            -DPROJECT_VERSION=${PROJECT_VERSION}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/man/make_man_page.cmake
    COMMAND gzip -9nf ${page}
    DEPENDS ${program} ${${program}_help_from} ${template} ${CMAKE_CURRENT_SOURCE_DIR}/man/make_man_page.cmake
    COMMENT "Writing the manual page of ${program}" VERBATIM)
  list(APPEND man_pages ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

add_custom_target(sonara4_desktop_files ALL DEPENDS ${icon_pngs} ${man_pages})
