# What an installation holds, and the Debian package made of it (./package.sh).

set(SOLVIKA_APP_ID io.github.solvika.Solvika)
set(SOLVIKA_ICON_SIZES 16 24 32 48 64 128 256)

# The manual pages and the change log are installed compressed, as the
# desktop's documentation tools expect; -n keeps the build time out of them.
set(SOLVIKA_COMPRESSED_DOCS)
function(solvika_compress_doc source output)
    add_custom_command(OUTPUT ${output}
        COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${source} ${output}
        DEPENDS ${source}
        VERBATIM)
    set(SOLVIKA_COMPRESSED_DOCS ${SOLVIKA_COMPRESSED_DOCS} ${output} PARENT_SCOPE)
endfunction()
set(compressed ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${compressed})
solvika_compress_doc(${CMAKE_SOURCE_DIR}/packaging/changelog ${compressed}/changelog.gz)
# The manual pages name the program's version.
set(manual_pages solvika solvika.ru)
if(TARGET skinwright)
    list(APPEND manual_pages skinwright)
endif()
foreach(page IN LISTS manual_pages)
    configure_file(${CMAKE_SOURCE_DIR}/packaging/${page}.1 ${compressed}/${page}.1 @ONLY)
    solvika_compress_doc(${compressed}/${page}.1 ${compressed}/${page}.1.gz)
endforeach()
add_custom_target(solvika_compressed_docs ALL DEPENDS ${SOLVIKA_COMPRESSED_DOCS})

install(TARGETS solvika RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The exact engine, which the program loads once its window is shown; a
# library is not run, so it is not executable.
install(TARGETS solvika_exact LIBRARY DESTINATION ${SOLVIKA_LIBRARY_DIR}
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set_target_properties(solvika PROPERTIES INSTALL_RPATH "${CMAKE_INSTALL_FULL_LIBDIR}/solvika")
install(DIRECTORY help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/solvika/help)
install(DIRECTORY skins/ DESTINATION ${CMAKE_INSTALL_DATADIR}/solvika/skins)
install(FILES packaging/${SOLVIKA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${SOLVIKA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS SOLVIKA_ICON_SIZES)
    install(FILES resources/icons/hicolor/${size}x${size}/apps/solvika.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES resources/icons/hicolor/scalable/apps/solvika.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/copyright ${compressed}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/solvika)
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME solvika)
install(FILES ${compressed}/solvika.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${compressed}/solvika.ru.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1
    RENAME solvika.1.gz)

# The skin editor comes with its own menu entry and manual page.
if(TARGET skinwright)
    install(TARGETS skinwright RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    set_target_properties(skinwright PROPERTIES
        INSTALL_RPATH "${CMAKE_INSTALL_FULL_LIBDIR}/solvika")
    install(FILES packaging/io.github.solvika.SkinWright.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${compressed}/skinwright.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    foreach(size IN LISTS SOLVIKA_ICON_SIZES)
        install(FILES resources/icons/hicolor/${size}x${size}/apps/skinwright.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(FILES resources/icons/hicolor/scalable/apps/skinwright.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME solvika)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Solvika developers")
set(CPACK_PACKAGE_CONTACT "Solvika developers <tarnavin@solvika.ru>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/solvika/solvika)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "school mathematics exercises solved step by step")
# The long description is handed over as it is written: given as a file,
# CPack writes its apostrophes as "&apos;" into the control file.
file(READ ${CMAKE_SOURCE_DIR}/packaging/description.txt SOLVIKA_DESCRIPTION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/packaging/description.txt)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${SOLVIKA_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries: the free fonts that stand in for the windows' design
# fonts, and Qt's own Russian texts for the standard dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
# The program shows its help itself. Only the web page and the mail message
# open through the desktop, whose own handlers a desktop session already has;
# without one, the program offers to copy the address.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
