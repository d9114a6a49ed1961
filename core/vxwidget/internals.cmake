# The column visibility style dialog of table and tree views.
list(APPEND VXWIDGET_SOURCES
  usercustomviewhidesetdialog.h usercustomviewhidesetdialog.cpp)
