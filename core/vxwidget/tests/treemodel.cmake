vx_test(tst_vxtreemodel
  SOURCES tests/tst_vxtreemodel.cpp
  LIBS vxwidget vxutils Qt5::Widgets Qt5::Test
  TIMEOUT 60)
