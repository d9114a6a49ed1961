vx_test(tst_vxpluginbasewidget
  SOURCES tests/tst_vxpluginbasewidget.cpp
  LIBS vxwidget vxcore vxplugin vxcm vxskin vxbase vxevent vxdatabase vxbusinessdata vxdefine
  TIMEOUT 60)
