# The list rules of the column filter pop-up of the table header.
list(APPEND VXWIDGET_SOURCES
  vxviewfilterwidget_p.h vxviewfilterwidget_p.cpp
)
list(APPEND VXWIDGET_PRIVATE_LIBS vxdefine)
