vx_test(tst_vxsecurityaskbidpanel
  SOURCES tests/tst_vxsecurityaskbidpanel.cpp
  LIBS vxwidget vxcore vxdatabase Qt5::Widgets
  TIMEOUT 60)
