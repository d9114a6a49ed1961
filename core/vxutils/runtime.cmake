# Crash handlers, diagnostic locks and their watchdog, the framework thread,
# the function guard, spreadsheet workers and the notification sound player.
list(APPEND VXUTILS_SOURCES
  completeexceptionhandler.h
  completeexceptionhandler.cpp
  vxthread.h
  vxthread.cpp
  lockwatch_p.h
  watchdogthread_p.h
  vxmutex.h
  vxmutex.cpp
  vxmutexmanager.h
  vxmutexmanager.cpp
  vxfunctionguard.h
  vxfunctionguard.cpp
  vxmediaplayer.h
  vxmediaplayer.cpp
  excelsheetmap_p.h
  vxparseinportexcelfile.h
  vxparseinportexcelfile.cpp
  vxexportexcelfile.h
  vxexportexcelfile.cpp
)
list(APPEND VXUTILS_PRIVATE_LIBS xlsx Qt5::Multimedia)
