# Account model and security dazaza cache with its queries.
list(APPEND VXBUSINESSDATA_SOURCES
  loginaccount.h loginaccount.cpp
  securityproductinfomanager.h securityproductinfomanager_p.h
  securityproductinfomanager.cpp securityproductinfoqueries.cpp)
list(APPEND VXBUSINESSDATA_PUBLIC_LIBS Qt5::Core vxdefine vxutils)
list(APPEND VXBUSINESSDATA_PRIVATE_LIBS vxlog vxdatabase)
