# Forms built from parameter descriptions: the input factory and the
# auto-built form.
list(APPEND VXWIDGET_SOURCES
  vxautobuildsubwidgetobject.h vxautobuildsubwidgetobject.cpp
  vxautobuildwidget.h vxautobuildwidget.cpp
)
list(APPEND VXWIDGET_PRIVATE_LIBS vxbusinessdata)
