vx_test(tst_vxheaderview
  SOURCES tests/tst_vxheaderview.cpp
  LIBS vxwidget vxcore Qt5::Widgets Qt5::Test
  TIMEOUT 60)
