# Makes DIR/<name> a symbolic link to TARGET for each of NAMES.
foreach(name IN LISTS NAMES)
  file(REMOVE ${DIR}/${name})
  file(CREATE_LINK ${TARGET} ${DIR}/${name} SYMBOLIC)
endforeach()
