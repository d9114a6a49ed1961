vx_test(tst_tradeutils SOURCES tests/tst_tradeutils.cpp
  LIBS TradeUtils vxtradefixtures xlsx TIMEOUT 90)
vx_test(tst_tradeutils_executors SOURCES tests/tst_tradeutils_executors.cpp
  LIBS TradeUtils vxtradefixtures TIMEOUT 90)
