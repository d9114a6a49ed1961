vx_test(tst_simbackend
  SOURCES tests/tst_simbackend.cpp
  LIBS vxsimnet appcore vxwidget vxcore vxbase vxmsg vxevent vxdefine vxdatabase TradeVocabulary
  TIMEOUT 60)

# The demo start offscreen: frame shell, simulated back end and base-data
# loader, with empty local databases.
vx_test(tst_simframe
  SOURCES tests/tst_simframe.cpp
  LIBS vxsimnet appcore vxmainframe vxcore vxcfg vxwidget vxbase vxmsg vxevent vxdefine vxdatabase vxbusinessdata
       vxappfolder vxmsg
  TIMEOUT 90)
if(TARGET tst_simframe)
  add_dependencies(tst_simframe simnetplugin basedataloader vx_resources)
endif()

vx_test(tst_simtrade
  SOURCES tests/tst_simtrade.cpp
  LIBS vxsimnet vxwidget vxcore vxbase vxmsg vxdefine
  TIMEOUT 60)

vx_test(tst_simtradingbook
  SOURCES tests/tst_simtradingbook.cpp
  LIBS vxsimnet vxwidget vxcore vxbase vxmsg vxdefine
  TIMEOUT 60)
