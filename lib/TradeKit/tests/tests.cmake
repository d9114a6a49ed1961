vx_test(tst_tradekit_controls SOURCES tests/tst_tradekit_controls.cpp
  LIBS TradeKit vxtradefixtures TIMEOUT 90)
vx_test(tst_tradekit_tables SOURCES tests/tst_tradekit_tables.cpp
  LIBS TradeKit vxtradefixtures TIMEOUT 120)
vx_test(tst_tradekit_panels SOURCES tests/tst_tradekit_panels.cpp
  LIBS TradeKit qrcodewidget vxtradefixtures TIMEOUT 120)
