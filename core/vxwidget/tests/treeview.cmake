vx_test(tst_vxtreeview
  SOURCES tests/tst_vxtreeview.cpp
  LIBS vxwidget vxcore vxcfg Qt5::Widgets Qt5::Test
  TIMEOUT 60)
