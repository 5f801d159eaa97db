# Installing (cmake --install) and the Debian package (cpack). The layout:
#   bin/                      quandrel, quandrel-drive
#   lib/quandrel/             helper programs and libraries of tools/, script templates (the program
#                             looks there for what its working folder lacks)
#   share/quandrel/demo/      the demo directory ("quandrel --demo" copies it to the user)
#   share/man/man1/           quandrel.1
#   share/applications/      quandrel.desktop, with its icons in share/icons/hicolor/

install(TARGETS quandrel-drive RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${DEMO_OUTPUTS} ${DEMO_PROFILE_OUTPUTS} DESTINATION ${QUANDREL_DATA_INSTALL_DIR}/demo)
# The script templates of the Orion and WhatsUp Gold exports: with the demo, and beside the helpers
# for working folders without their own.
set(VBS_BESIDE_PROGRAM ${VBS_TEMPLATE_OUTPUTS})
list(FILTER VBS_BESIDE_PROGRAM EXCLUDE REGEX "^${QUANDREL_DEMO_DIR}/")
install(FILES ${VBS_BESIDE_PROGRAM} DESTINATION ${QUANDREL_DATA_INSTALL_DIR}/demo)
install(FILES ${VBS_BESIDE_PROGRAM} DESTINATION ${QUANDREL_HELPER_INSTALL_DIR})
install(FILES ${QUANDREL_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(QUANDREL_GUI)
  install(TARGETS quandrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/quandrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(DIRECTORY ${QUANDREL_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quandrel)
set(CPACK_PACKAGE_VENDOR "Quandrel")
set(CPACK_PACKAGE_CONTACT "Quandrel developers <quandrel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "profiles and sensor tests for SAP, S7 and SNMP monitoring")
set(CPACK_PACKAGE_DESCRIPTION
    "Keeps profiles of SAP systems, Siemens S7 PLCs and SNMP devices, runs the monitor's sensor programs
against them exactly as PRTG, Orion or WhatsUp Gold would, charts their channels and prepares the
sensor definitions the monitor needs. Includes SNMP sensor programs, a tile program and a demo.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The helper programs load libSnmpSnsr from their own folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/tools/snmp/bin)
# The window's font, and ping for the reachability check; neither is a linked library.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, iputils-ping")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "snmp")
include(CPack)
