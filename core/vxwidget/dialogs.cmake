# Frameless dialog, completer and security search box.
list(APPEND VXWIDGET_SOURCES
  vxdialog.h vxdialog_p.h vxdialog.cpp
  vxcompleter.h vxcompleter.cpp
  vxsearchbox.h vxsearchbox_p.h vxsearchbox.cpp
)
list(APPEND VXWIDGET_PUBLIC_LIBS vxskin)
list(APPEND VXWIDGET_PRIVATE_LIBS vxbusinessdata)
