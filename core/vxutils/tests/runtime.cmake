vx_test(tst_vxmutex
  SOURCES tests/tst_vxmutex.cpp
  LIBS vxutils
  TIMEOUT 60)
vx_test(tst_vxfunctionguard
  SOURCES tests/tst_vxfunctionguard.cpp
  LIBS vxutils
  TIMEOUT 60)
vx_test(tst_vxmediaplayer
  SOURCES tests/tst_vxmediaplayer.cpp
  LIBS vxutils
  TIMEOUT 30)
vx_test(tst_excelworkers
  SOURCES tests/tst_excelworkers.cpp
  LIBS vxutils xlsx
  TIMEOUT 60)
if(VX_BUILD_TESTS)
  # Installs the crash handlers and crashes on request; exports its symbols so
  # the reported stacks name its functions.
  add_executable(vxutils_crashhelper tests/crashhelper.cpp)
  target_link_libraries(vxutils_crashhelper PRIVATE vxutils)
  set_target_properties(vxutils_crashhelper PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${VX_TEST_DIR}"
    BUILD_RPATH "${VX_APP_DIR}"
    CXX_VISIBILITY_PRESET default
    ENABLE_EXPORTS ON)
  vx_test(tst_crashhandler
    SOURCES tests/tst_crashhandler.cpp
    LIBS vxutils
    TIMEOUT 60)
  add_dependencies(tst_crashhandler vxutils_crashhelper)
endif()
