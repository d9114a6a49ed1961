# Grid settings and the column configuration file, the table property set and
# the header filter lists of table columns.
list(APPEND VXWIDGET_SOURCES
  vxgridsetting.h vxgridsetting.cpp
  vxparsetablecolscfg.h vxparsetablecolscfg.cpp
  vxtablefilterparse.h vxtablefilterparse.cpp
  vxtablepropertyset.h vxtablepropertyset_p.h vxtablepropertyset.cpp
)
# The calls that configure a table view build once the view is in the library.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/vxtableview.h)
  list(APPEND VXWIDGET_SOURCES vxtablepropertyset_view.cpp)
endif()
list(APPEND VXWIDGET_PRIVATE_LIBS Qt5::Xml)
list(APPEND VXWIDGET_PRIVATE_LIBS vxbusinessdata vxdatabase vxdefine)
