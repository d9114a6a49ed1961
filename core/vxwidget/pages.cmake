# The plug-in page base (properties, factory, title widgets, linkage) and the
# loading frame it shows while waiting for data.
list(APPEND VXWIDGET_SOURCES
  vxloadingframe.h vxloadingframe.cpp
  vxpluginbasewidget.h vxpluginbasewidget.cpp
  vxpluginbasewidget_p.h vxpluginbasewidget_p.cpp)
list(APPEND VXWIDGET_PUBLIC_LIBS vxskin vxbase)
list(APPEND VXWIDGET_PRIVATE_LIBS vxbusinessdata vxdatabase vxplugin vxcm)
