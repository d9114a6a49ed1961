if(NOT VX_BUILD_TESTS)
  return()
endif()

# A second terminal for the database naming test: opens the order database
# in the folder given and prints its name, then waits for a line on stdin.
add_executable(tst_fastdb_peer ${CMAKE_CURRENT_LIST_DIR}/fastdbpeer.cpp)
target_link_libraries(tst_fastdb_peer PRIVATE basetradedatahub vxcore vxappfolder vxtesting)
set_target_properties(tst_fastdb_peer PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY "${VX_TEST_DIR}"
  BUILD_RPATH "${VX_APP_DIR};${VX_PLUGIN_DIR}")

vx_test(tst_basetradedatahub_fastdb
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fastdb.cpp
  LIBS basetradedatahub vxcore vxappfolder Qt5::Sql)
add_dependencies(tst_basetradedatahub_fastdb tst_fastdb_peer)

vx_test(tst_basetradedatahub_requests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_requests.cpp
  LIBS basetradedatahub vxcore vxbusinessdata vxwidget vxtradefixtures)

vx_test(tst_basetradedatahub_process
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_process.cpp
  LIBS basetradedatahub vxbusinessdata vxdatabase)

vx_test(tst_basetradedatahub_models
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_models.cpp ${CMAKE_CURRENT_LIST_DIR}/storefixture.h
  LIBS basetradedatahub vxcore vxbusinessdata vxdefine)
target_compile_definitions(tst_basetradedatahub_models PRIVATE
  TST_FASTDB_TABLES="${CMAKE_SOURCE_DIR}/res/FastDBTables.ini")

vx_test(tst_basetradedatahub_orderstore
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_orderstore.cpp ${CMAKE_CURRENT_LIST_DIR}/storefixture.h
  LIBS basetradedatahub vxcore vxbusinessdata vxdefine vxdatabase vxmsg vxwidget vxtradefixtures)
target_compile_definitions(tst_basetradedatahub_orderstore PRIVATE
  TST_FASTDB_TABLES="${CMAKE_SOURCE_DIR}/res/FastDBTables.ini")

vx_test(tst_basetradedatahub_positions
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_positions.cpp
  LIBS basetradedatahub vxcore vxbusinessdata vxdefine vxdatabase vxmsg vxwidget vxtradefixtures vxtesting)

vx_test(tst_basetradedatahub_subcenter
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_subcenter.cpp
  LIBS basetradedatahub vxcore vxdefine vxmsg vxwidget vxtradefixtures vxtesting)

vx_test(tst_basetradedatahub_alarms
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_alarms.cpp
  LIBS basetradedatahub vxcore vxbusinessdata vxdefine vxmsg vxwidget vxappfolder vxtesting)

vx_test(tst_basetradedatahub_presenter
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_presenter.cpp ${CMAKE_CURRENT_LIST_DIR}/storefixture.h
  LIBS basetradedatahub vxcore vxbusinessdata vxdefine vxdatabase vxmsg vxwidget vxtradefixtures)
target_compile_definitions(tst_basetradedatahub_presenter PRIVATE
  TST_FASTDB_TABLES="${CMAKE_SOURCE_DIR}/res/FastDBTables.ini")

# Loads the plug-in from its file; does not link it.
vx_test(tst_basetradedatahub_plugin
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_hubplugin.cpp
  LIBS vxplugin vxcm)
add_dependencies(tst_basetradedatahub_plugin basetradedatahub)

# The manager started through its facade against the simulated back end.
vx_test(tst_basetradedatahub_hub
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_hub.cpp
  LIBS basetradedatahub vxsimnet vxcore vxbusinessdata vxdefine vxdatabase vxmsg vxwidget vxtesting
  TIMEOUT 60)
target_compile_definitions(tst_basetradedatahub_hub PRIVATE
  TST_FASTDB_TABLES="${CMAKE_SOURCE_DIR}/res/FastDBTables.ini")

# The order database of the manager across runs, each run a peer process.
add_executable(tst_hubstart_peer ${CMAKE_CURRENT_LIST_DIR}/hubstartpeer.cpp)
target_link_libraries(tst_hubstart_peer PRIVATE basetradedatahub vxcore vxbusinessdata vxappfolder vxdefine vxtesting)
set_target_properties(tst_hubstart_peer PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY "${VX_TEST_DIR}"
  BUILD_RPATH "${VX_APP_DIR};${VX_PLUGIN_DIR}")
vx_test(tst_basetradedatahub_start
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_hubstart.cpp
  LIBS Qt5::Core)
target_compile_definitions(tst_basetradedatahub_start PRIVATE
  TST_FASTDB_TABLES="${CMAKE_SOURCE_DIR}/res/FastDBTables.ini")
add_dependencies(tst_basetradedatahub_start tst_hubstart_peer)
vx_test(tst_basetradedatahub_concurrency
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_concurrency.cpp ${CMAKE_CURRENT_LIST_DIR}/storefixture.h
  LIBS basetradedatahub vxcore vxbusinessdata vxdefine vxdatabase
  TIMEOUT 240)
target_compile_definitions(tst_basetradedatahub_concurrency PRIVATE
  TST_FASTDB_TABLES="${CMAKE_SOURCE_DIR}/res/FastDBTables.ini")

if(TARGET vxsimnet)
  vx_test(tst_basetradedatahub_loadcycle
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_loadcycle.cpp ${CMAKE_CURRENT_LIST_DIR}/storefixture.h
    LIBS basetradedatahub vxsimnet vxcore vxbusinessdata vxdefine vxdatabase vxmsg vxwidget
    TIMEOUT 120)
  target_compile_definitions(tst_basetradedatahub_loadcycle PRIVATE
    TST_FASTDB_TABLES="${CMAKE_SOURCE_DIR}/res/FastDBTables.ini")
endif()
