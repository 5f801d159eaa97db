# Links every SNMP program name in BIN_DIR to the one program TARGET_NAME (relative links, so the
# folder can be copied as a whole).
foreach(program IN LISTS PROGRAMS)
  file(REMOVE "${BIN_DIR}/${program}")
  file(CREATE_LINK "${TARGET_NAME}" "${BIN_DIR}/${program}" SYMBOLIC)
endforeach()
