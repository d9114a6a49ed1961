# Tree items and the tree model (two levels through a link column, check
# states, sorting by a header section).
list(APPEND VXWIDGET_SOURCES
  vxtreeitem.h vxtreeitem.cpp
  vxtreemodel.h vxtreemodel_p.h vxtreemodel.cpp)
