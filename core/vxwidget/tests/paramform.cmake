vx_test(tst_vxparamform
  SOURCES tests/tst_vxparamform.cpp
  LIBS vxwidget vxdefine vxcore vxskin vxbusinessdata
  TIMEOUT 60)
