vx_test(tst_vxtablemodel
  SOURCES tests/tst_vxtablemodel.cpp
  LIBS vxwidget vxutils Qt5::Widgets Qt5::Test
  TIMEOUT 60)
