vx_test(tst_vxviewfilter
  SOURCES tests/tst_vxviewfilter.cpp
  LIBS vxwidget vxdefine Qt5::Test
  TIMEOUT 60)
