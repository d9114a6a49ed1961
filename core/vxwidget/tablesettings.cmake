# Grid settings and the column configuration file, the table property set and
# the header filter lists of table columns.
list(APPEND VXWIDGET_SOURCES
  vxgridsetting.h vxgridsetting.cpp
  vxparsetablecolscfg.h vxparsetablecolscfg.cpp
  vxtablefilterparse.h vxtablefilterparse.cpp
)
list(APPEND VXWIDGET_PRIVATE_LIBS Qt5::Xml)
