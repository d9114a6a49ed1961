# Proof-of-client values agreed with the trading back end: the texts that two
# plug-in libraries export through getAuthStr and the modulus of the login's
# check code. The defaults are test values; a deployment sets its own.
set(VX_QUOTEHUB_AUTH_TEXT "QH-demo-proof-2026-001" CACHE STRING
    "Proof text of the quote hub library (22 ASCII characters)")
set(VX_BASEDATAMGR_AUTH_TEXT "basedatamgr@demo1" CACHE STRING
    "Proof text of the reference-data manager library (17 characters: word@word)")
set(VX_LOGIN_CHECK_MODULUS "9973" CACHE STRING
    "Modulus of the login check code (a positive integer)")

string(LENGTH "${VX_QUOTEHUB_AUTH_TEXT}" _vx_len)
if(NOT _vx_len EQUAL 22 OR NOT VX_QUOTEHUB_AUTH_TEXT MATCHES "^[ -~]+$")
  message(FATAL_ERROR "VX_QUOTEHUB_AUTH_TEXT must be 22 printable ASCII characters")
endif()
string(LENGTH "${VX_BASEDATAMGR_AUTH_TEXT}" _vx_len)
if(NOT _vx_len EQUAL 17 OR NOT VX_BASEDATAMGR_AUTH_TEXT MATCHES "^[A-Za-z0-9_]+@[A-Za-z0-9_]+$")
  message(FATAL_ERROR "VX_BASEDATAMGR_AUTH_TEXT must be 17 characters: a word, an at sign and a word")
endif()
if(NOT VX_LOGIN_CHECK_MODULUS MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "VX_LOGIN_CHECK_MODULUS must be a positive integer")
endif()
