# The column filter pop-up of the table header: its list rules always, the
# pop-up widget once the table view it lists its values in is in the library.
list(APPEND VXWIDGET_SOURCES
  vxviewfilterwidget_p.h vxviewfilterwidget_p.cpp
)
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/vxtableview.h)
  list(APPEND VXWIDGET_SOURCES vxviewfilterwidget.h vxviewfilterwidget.cpp)
  set_source_files_properties(vxheaderview.cpp PROPERTIES COMPILE_DEFINITIONS VXWIDGET_HAVE_TABLEVIEW)
endif()
list(APPEND VXWIDGET_PRIVATE_LIBS vxdefine)
