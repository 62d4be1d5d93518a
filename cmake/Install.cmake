# What `cmake --install` lays out: the game, the data it finds beside its own folder, a desktop entry and icon, and the
# licences of the fonts and sounds that the data carries.
include(GNUInstallDirs)

# The game looks for its data in ../share/bistro from its own folder, so these two places are fixed, whatever the
# prefix.
install(TARGETS bistro RUNTIME DESTINATION bin)
# The build keeps its debug information for the debugger and the profiler. The player has no use for it, and it is
# most of the program's size, so the installed copy goes without it.
install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/bistro\"
    COMMAND_ERROR_IS_FATAL ANY)")
install(DIRECTORY ${PROJECT_BINARY_DIR}/share/bistro/ DESTINATION share/bistro)

install(FILES ${PROJECT_SOURCE_DIR}/tools/install/bistro.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/share/bistro/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
    RENAME bistro.png)

# The shipped fonts and the instruments the music is played on come from these Debian packages, whose copyright files
# name their licences.
set(BISTRO_CARRIED_PACKAGES fonts-quicksand fonts-lxgw-wenkai fonts-noto-color-emoji timgm6mb-soundfont)
foreach(package ${BISTRO_CARRIED_PACKAGES})
    install(FILES /usr/share/doc/${package}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/bistro/licences RENAME ${package})
endforeach()
