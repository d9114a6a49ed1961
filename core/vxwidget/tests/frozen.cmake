vx_test(tst_vxfreezeview
  SOURCES tests/tst_vxfreezeview.cpp
  LIBS vxwidget vxcore vxcfg vxdefine Qt5::Widgets Qt5::Test
  TIMEOUT 60)
vx_test(tst_vxfreezetreeview
  SOURCES tests/tst_vxfreezetreeview.cpp
  LIBS vxwidget Qt5::Widgets Qt5::Test
  TIMEOUT 60)
