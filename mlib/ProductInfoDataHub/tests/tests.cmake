vx_test(tst_productinfodatahub
  SOURCES tests/tst_productinfodatahub.cpp
  LIBS ProductInfoDataHub vxtradingmgr vxsimnet vxwidget vxmsg vxevent vxdefine vxbusinessdata
       vxplugin vxcm
  TIMEOUT 90)
