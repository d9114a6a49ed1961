# Small styled controls, message box, confirmation dialog, key-name tables.
list(APPEND VXWIDGET_SOURCES
  vxkeynames.h vxkeynames.cpp
  vxlineedit.h vxlineedit.cpp
  vxmenu.h vxmenu.cpp
  vxlinkagecombox.h vxlinkagecombox.cpp
  vxpushbutton.h vxpushbutton.cpp
  vxshadowframe.h vxshadowframe.cpp
  vxdateedit.h vxdateedit.cpp
  vxslidingstackedwidget.h vxslidingstackedwidget.cpp
  vxboxframe_p.h vxboxframe.cpp
  vxmessagebox.h vxmessagebox.cpp
  vxcomfirmdialog.h vxcomfirmdialog.cpp
)
list(APPEND VXWIDGET_PUBLIC_LIBS vxskin)
