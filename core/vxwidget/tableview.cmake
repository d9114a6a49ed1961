# The table view widget, its private part and the inner view it composes.
list(APPEND VXWIDGET_SOURCES
  vxtableview.h vxtableview.cpp
  vxtableview_p.h vxtableview_p.cpp
  vxcolumnorder_p.h
)
