vx_test(tst_vxtableview
  SOURCES tests/tst_vxtableview.cpp
  LIBS vxwidget vxcore vxcfg vxdefine Qt5::Widgets Qt5::Test
  TIMEOUT 60)
