# Installation layout; debian/ packages it with debhelper.
#
#   bin/mondakuru                       launcher: runs the game in its data folder
#   libexec/mondakuru/mondakuru         the program
#   share/mondakuru/dices/dice1..6.jpg  die pictures, read as ./dices/diceN.jpg
#   share/mondakuru/help.html           help page, opened as ./help.html
#   share/applications/, share/metainfo/, share/icons/hicolor/
#   share/man/man1/mondakuru.1          manual page of the launcher
#
# The program reads its files relative to its working directory, so it is
# not started directly but through the launcher, which changes into
# share/mondakuru first.

include(GNUInstallDirs)

set(MONDAKURU_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/mondakuru)
set(MONDAKURU_DATA_DIR ${CMAKE_INSTALL_DATADIR}/mondakuru)
set(MONDAKURU_ICON_SIZES 16 32 48 64 128 256)
set(mondakuru_data ${PROJECT_SOURCE_DIR}/data)
# The desktop entry and the metainfo are named after the desktop id
# (CMakeLists.txt), which the metainfo names as its launchable.
foreach(file ${MONDAKURU_DESKTOP_ID}.desktop ${MONDAKURU_COMPONENT_ID}.metainfo.xml)
  if(NOT EXISTS ${mondakuru_data}/${file})
    message(FATAL_ERROR "data/${file} is missing: the desktop entry and the metainfo in data/ "
      "are named after MONDAKURU_DESKTOP_ID (CMakeLists.txt)")
  endif()
endforeach()

if(TARGET mondakuru)
  install(TARGETS mondakuru RUNTIME DESTINATION ${MONDAKURU_PROGRAM_DIR})

  # The launcher finds the program and the data from its own folder, so the
  # package also runs when unpacked somewhere else than its prefix.
  file(RELATIVE_PATH MONDAKURU_BIN_TO_ROOT /prefix/${CMAKE_INSTALL_BINDIR} /prefix)
  configure_file(${mondakuru_data}/mondakuru.sh.in ${CMAKE_BINARY_DIR}/launcher/mondakuru @ONLY)
  install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/mondakuru DESTINATION ${CMAKE_INSTALL_BINDIR})

  foreach(face RANGE 1 6)
    install(FILES ${PROJECT_SOURCE_DIR}/dices/dice${face}.jpg DESTINATION ${MONDAKURU_DATA_DIR}/dices)
  endforeach()
endif()

install(FILES ${PROJECT_SOURCE_DIR}/help.html DESTINATION ${MONDAKURU_DATA_DIR})
install(FILES ${mondakuru_data}/${MONDAKURU_DESKTOP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${mondakuru_data}/${MONDAKURU_COMPONENT_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${mondakuru_data}/mondakuru.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${mondakuru_data}/mondakuru.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The PNG sizes are rendered from mondakuru.svg by data/icons.sh.
foreach(size IN LISTS MONDAKURU_ICON_SIZES)
  install(FILES ${mondakuru_data}/mondakuru-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME mondakuru.png)
endforeach()
