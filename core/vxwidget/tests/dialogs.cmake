vx_test(tst_vxwidget_dialogs
  SOURCES tests/tst_vxwidget_dialogs.cpp
  LIBS vxwidget vxdefine vxcore vxskin vxbusinessdata
  TIMEOUT 60)
