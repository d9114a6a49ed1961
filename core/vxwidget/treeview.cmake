# The tree view and its private part.
list(APPEND VXWIDGET_SOURCES
  vxtreeview.h vxtreeview.cpp
  vxtreeview_p.h vxtreeview_p.cpp)
