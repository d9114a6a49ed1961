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
