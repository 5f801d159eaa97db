# Makes DIR/<name> a symbolic link to TARGET (a file name in DIR) for each of NAMES; relative links
# keep the folder whole when it is installed or copied.
foreach(name IN LISTS NAMES)
  file(REMOVE ${DIR}/${name})
  file(CREATE_LINK ${TARGET} ${DIR}/${name} SYMBOLIC)
endforeach()
