vx_test(tst_vxpresenter SOURCES tests/tst_vxpresenter.cpp
  LIBS vxwidget vxbase vxmsg vxevent vxdefine vxutils vxbusinessdata TIMEOUT 60)
