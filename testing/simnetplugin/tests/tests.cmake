vx_test(tst_simbackend
  SOURCES tests/tst_simbackend.cpp
  LIBS vxsimnet appcore vxwidget vxcore vxbase vxmsg vxevent vxdefine vxdatabase TradeVocabulary
  TIMEOUT 60)
