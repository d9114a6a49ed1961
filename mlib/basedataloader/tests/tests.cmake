vx_test(tst_basedataloader
  SOURCES tests/tst_basedataloader.cpp
  LIBS basedataloader_impl vxsimnet appcore vxwidget vxcore vxbase vxmsg vxevent vxdefine vxdatabase
       vxbusinessdata vxappfolder
  TIMEOUT 90)
