vx_test(tst_bizdatarequest
  SOURCES tests/tst_bizdatarequest.cpp
  LIBS bizdatahub vxsimnet vxwidget vxmsg vxdefine vxbusinessdata
  TIMEOUT 90)
