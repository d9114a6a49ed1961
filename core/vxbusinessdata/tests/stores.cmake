vx_test(tst_localdatabases
  SOURCES tests/tst_localdatabases.cpp
  LIBS vxbusinessdata vxdatabase Qt5::Sql
  TIMEOUT 60)
