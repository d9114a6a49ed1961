vx_test(tst_bizdatarequest
  SOURCES tests/tst_bizdatarequest.cpp
  LIBS bizdatahub vxsimnet vxwidget vxmsg vxdefine vxbusinessdata
  TIMEOUT 90)

vx_test(tst_bizdatahub
  SOURCES tests/tst_bizdatahub.cpp
  LIBS bizdatahub basetradedatahub usagetrackkit vxsimnet vxwidget vxmsg vxevent vxdefine vxbusinessdata vxcore
       vxcfg vxdatabase vxutils
  TIMEOUT 90)
if(TARGET tst_bizdatahub)
  add_dependencies(tst_bizdatahub vx_resources)
endif()
