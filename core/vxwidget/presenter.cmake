# The plug-in presenter (message endpoint of every page and service) and the
# base of windowless plug-in objects.
list(APPEND VXWIDGET_SOURCES
  vxpresenterclass.h vxpresenterclass.cpp
  vxpresenterclass_p.h vxpresenterclass_p.cpp
  vxpluginbaseobject.h vxpluginbaseobject.cpp)
list(APPEND VXWIDGET_PUBLIC_LIBS vxbase vxevent)
list(APPEND VXWIDGET_PRIVATE_LIBS vxbusinessdata)
