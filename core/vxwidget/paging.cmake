# The paged table widget: a page bar over a table view. It builds once the
# table view is in the library.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/vxtableview.h AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tableview.cmake)
  list(APPEND VXWIDGET_SOURCES vxmultipagingwidget.h vxmultipagingwidget.cpp)
endif()
