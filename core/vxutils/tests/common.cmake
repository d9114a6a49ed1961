vx_test(tst_vxuuid
  SOURCES tests/tst_vxuuid.cpp
  LIBS vxutils Qt5::Network
  TIMEOUT 30)
vx_test(tst_vxcommonutils
  SOURCES tests/tst_vxcommonutils.cpp
  LIBS vxutils Qt5::Network
  TIMEOUT 60)
vx_test(tst_paramfiles
  SOURCES tests/tst_paramfiles.cpp
  LIBS vxutils
  TIMEOUT 30)
vx_test(tst_treemodel
  SOURCES tests/tst_treemodel.cpp
  LIBS vxutils
  TIMEOUT 60)
vx_test(tst_tablerecords
  SOURCES tests/tst_tablerecords.cpp
  LIBS vxutils
  TIMEOUT 30)
