vx_test(tst_vxviewfilter
  SOURCES tests/tst_vxviewfilter.cpp
  LIBS vxwidget vxdefine Qt5::Test
  TIMEOUT 60)
# The pop-up itself and the header opening it need the table view.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/vxtableview.h)
  vx_test(tst_vxviewfilterwidget
    SOURCES tests/tst_vxviewfilterwidget.cpp
    LIBS vxwidget vxcore Qt5::Widgets Qt5::Test
    TIMEOUT 60)
endif()
