vx_test(tst_vxtablesettings
  SOURCES tests/tst_vxtablesettings.cpp
  LIBS vxwidget vxdatabase Qt5::Test
  TIMEOUT 60)
