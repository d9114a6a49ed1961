if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/vxtableview.h AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tableview.cmake)
  vx_test(tst_vxmultipagingwidget
    SOURCES tests/tst_vxmultipagingwidget.cpp
    LIBS vxwidget vxutils vxcore Qt5::Widgets Qt5::Test
    TIMEOUT 60)
endif()
