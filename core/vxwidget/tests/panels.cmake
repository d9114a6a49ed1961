vx_test(tst_vxsecurityaskbidpanel
  SOURCES tests/tst_vxsecurityaskbidpanel.cpp
  LIBS vxwidget vxcore vxdatabase Qt5::Widgets
  TIMEOUT 60)
vx_test(tst_vxtabwidget
  SOURCES tests/tst_vxtabwidget.cpp
  LIBS vxwidget Qt5::Widgets
  TIMEOUT 60)
