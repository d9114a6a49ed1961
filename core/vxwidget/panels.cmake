# Order book panel and tab widget (with the framework label the tabs use).
list(APPEND VXWIDGET_SOURCES
  vxlabel.h vxlabel.cpp
  vxsecurityaskbidpanel.h vxsecurityaskbidpanel_p.h vxsecurityaskbidpanel.cpp)
list(APPEND VXWIDGET_PUBLIC_LIBS vxskin)
list(APPEND VXWIDGET_PRIVATE_LIBS vxdatabase)
list(APPEND VXWIDGET_SOURCES
  vxtabwidget.h vxtabbarbutton_p.h vxtabwidget.cpp)
