vx_test(tst_infocenterdatahub
  SOURCES tests/tst_infocenterdatahub.cpp
  LIBS InfoCenterDataHub vxsimnet vxwidget vxmsg vxdefine
  TIMEOUT 60)
