vx_test(tst_vxuuid
  SOURCES tests/tst_vxuuid.cpp
  LIBS vxutils Qt5::Network
  TIMEOUT 30)
vx_test(tst_vxcommonutils
  SOURCES tests/tst_vxcommonutils.cpp
  LIBS vxutils Qt5::Network
  TIMEOUT 60)
