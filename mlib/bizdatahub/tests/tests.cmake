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

# The offscreen frame start with the simulator and the data plug-ins.
vx_test(tst_bizdataframe
  SOURCES tests/tst_bizdataframe.cpp
  LIBS bizdatahub basetradedatahub vxsimnet appcore vxmainframe vxcore vxcfg vxwidget vxbase vxmsg vxevent vxdefine
       vxdatabase vxbusinessdata vxappfolder
  TIMEOUT 120)
if(TARGET tst_bizdataframe)
  add_dependencies(tst_bizdataframe simnetplugin basedataloader bizdatahub vx_resources)
endif()
