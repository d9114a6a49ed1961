vx_test(tst_localdatabases
  SOURCES tests/tst_localdatabases.cpp
  LIBS vxbusinessdata vxdatabase Qt5::Sql
  TIMEOUT 60)

vx_test(tst_dbsecurityinfo
  SOURCES tests/tst_dbsecurityinfo.cpp
  LIBS vxbusinessdata vxdatabase Qt5::Sql
  TIMEOUT 60)

vx_test(tst_businessdatabase
  SOURCES tests/tst_businessdatabase.cpp
  LIBS vxbusinessdata vxdatabase vxutils
  TIMEOUT 60)
