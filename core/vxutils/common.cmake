# Files, JSON and machine identity, record filtering and sorting, parameter
# files, the tree model and views, client ids.
list(APPEND VXUTILS_SOURCES
  vxcommonutils.h
  vxcommonutils.cpp
  vxcommonutils_machine.cpp
  vxcommonutils_params.cpp
  vxcommonutils_records.cpp
  vxuuid.h
  vxuuid.cpp
  vxpasswordcodec.h
  vxpasswordcodec.cpp
  softassert.h
  softassert.cpp
  treemodel.h
  treemodel.cpp
  itemviews.h
  itemviews.cpp
)
list(APPEND VXUTILS_PUBLIC_LIBS vxdefine)
list(APPEND VXUTILS_PRIVATE_LIBS Qt5::Network)
