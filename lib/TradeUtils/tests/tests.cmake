# A collector library built in the tree; the test copies it into its
# application folder (and outside it, where it must be refused).
add_library(tradeutils_testcollector MODULE tests/collector/collector.c)
set_target_properties(tradeutils_testcollector PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/testlibs" PREFIX "lib")

vx_test(tst_tradeutils SOURCES tests/tst_tradeutils.cpp
  LIBS TradeUtils vxtradefixtures xlsx ${XLSX_QUAZIP_LIBRARY} TIMEOUT 90)
if(TARGET tst_tradeutils)
  add_dependencies(tst_tradeutils tradeutils_testcollector)
  target_include_directories(tst_tradeutils PRIVATE ${XLSX_QUAZIP_INCLUDE_DIR})
  target_compile_definitions(tst_tradeutils PRIVATE
    TEST_COLLECTOR="$<TARGET_FILE:tradeutils_testcollector>")
endif()
vx_test(tst_tradeutils_executors SOURCES tests/tst_tradeutils_executors.cpp
  LIBS TradeUtils vxtradefixtures TIMEOUT 90)
