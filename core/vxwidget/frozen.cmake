# The frozen-column inner views of the table and tree views.
list(APPEND VXWIDGET_SOURCES
  freezetableview.h freezetableview.cpp
)
list(APPEND VXWIDGET_SOURCES
  freezetreeview.h freezetreeview.cpp
)
