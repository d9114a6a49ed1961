# Model index helpers, the cell delegate and the header view of the tables.
list(APPEND VXWIDGET_SOURCES
  vxmodelindex.h vxmodelindex.cpp
  vxitemmodeldeletage.h vxitemmodeldeletage.cpp
  vxitemmodeldeletage_p.h vxitemmodeldeletage_p.cpp
)
list(APPEND VXWIDGET_SOURCES
  vxheaderview.h vxheaderview.cpp vxheaderview_p.h
)
