# Where an installed copy keeps its data. A distribution sets QV_DATADIR (relative to the install
# prefix, or absolute) and CMAKE_INSTALL_BINDIR, e.g. share/games/quorvane and games.
include(GNUInstallDirs)
set(QV_DATADIR "${CMAKE_INSTALL_DATADIR}/quorvane" CACHE STRING
    "Data folder of an installed copy: relative to the install prefix, or absolute")

# The program looks for its data beside itself, then through QV_DATA_FROM_PROGRAM from its own
# folder (so a moved install still works), then in QV_DATA_FOLDER.
if(IS_ABSOLUTE "${QV_DATADIR}")
  set(QV_DATA_FOLDER "${QV_DATADIR}")
else()
  set(QV_DATA_FOLDER "${CMAKE_INSTALL_PREFIX}/${QV_DATADIR}")
endif()
set(QV_DATA_FROM_PROGRAM "")
if(NOT IS_ABSOLUTE "${QV_DATADIR}" AND NOT IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
  file(RELATIVE_PATH QV_DATA_FROM_PROGRAM "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${QV_DATADIR}")
endif()
