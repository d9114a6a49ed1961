vx_test(tst_vxwidget_widgets
  SOURCES tests/tst_vxwidget_widgets.cpp
  LIBS vxwidget vxdefine vxcore vxskin
  TIMEOUT 60)
