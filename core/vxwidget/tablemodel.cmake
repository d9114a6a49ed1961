# Table vocabulary and the table model with its private store.
list(APPEND VXWIDGET_SOURCES
  vxtabledefine.h
  vxtablemodel.h vxtablemodel.cpp
  vxtablemodel_p.h vxtablemodel_p.cpp
)
