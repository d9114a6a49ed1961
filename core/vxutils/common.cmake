# Files, JSON and machine identity, record filtering and sorting, parameter
# files, the tree model and views, client ids.
list(APPEND VXUTILS_SOURCES
  vxcommonutils.h
  vxcommonutils.cpp
  vxcommonutils_machine.cpp
  vxcommonutils_params.cpp
  vxuuid.h
  vxuuid.cpp
)
list(APPEND VXUTILS_PRIVATE_LIBS Qt5::Network)
