vx_test(tst_vxwidget_interface
  SOURCES tests/tst_vxwidget_interface.cpp
  LIBS vxwidget vxdefine vxcore vxskin vxbase vxmsg vxutils vxbusinessdata
  TIMEOUT 60)
