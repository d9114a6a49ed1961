# Local databases, the security database loader and the business data facade.
list(APPEND VXBUSINESSDATA_SOURCES
  localdatabase_p.h localdatabase.cpp
  localconnection_p.h localconnection.cpp
  dbstaticinfomanager.h dbstaticinfomanager_p.h dbstaticinfomanager.cpp
  dbworkinfomanager.h dbworkinfomanager.cpp
  dbmemory.h dbmemory.cpp
  dbsecurityinfo.h dbsecurityinfo.cpp
  businessdatemanger.h businessdatemanger.cpp
  cachedatamanager.h cachedatamanager.cpp
  businessdatabase.h businessdatabase.cpp)
list(APPEND VXBUSINESSDATA_PUBLIC_LIBS Qt5::Sql vxdatabase)
list(APPEND VXBUSINESSDATA_PRIVATE_LIBS qsqlcipher vxlog)
