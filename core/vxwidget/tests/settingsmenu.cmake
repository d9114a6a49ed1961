vx_test(tst_vxsettingsmenu
  SOURCES tests/tst_vxsettingsmenu.cpp
  LIBS vxwidget vxcore vxcfg vxdefine Qt5::Widgets Qt5::Test
  TIMEOUT 60)
