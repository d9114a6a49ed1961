# The account classes are internal to the library: the test builds them in.
vx_test(tst_loginaccount
  SOURCES tests/tst_loginaccount.cpp loginaccount.h loginaccount.cpp
  LIBS vxdefine vxutils vxlog
  TIMEOUT 60)
if(TARGET tst_loginaccount)
  target_include_directories(tst_loginaccount PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/..)
endif()

vx_test(tst_securityproductinfo
  SOURCES tests/tst_securityproductinfo.cpp
  LIBS vxbusinessdata vxdatabase vxdefine Qt5::Sql
  TIMEOUT 60)
