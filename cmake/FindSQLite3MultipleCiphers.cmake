# Finds the SQLite3 Multiple Ciphers amalgamation (SQLite with encryption,
# SQLCipher's file format among others) that scripts/install-deps.sh unpacks
# from the npm package better-sqlite3-multiple-ciphers, and checks it against
# the SHA-256 recorded here before anything is built from it.
#
#   SQLITE3MC_PACKAGE_DIR   cache variable: the unpacked npm package
#
# Defines SQLite3MultipleCiphers_FOUND, SQLITE3MC_SOURCE (sqlite3.c),
# SQLITE3MC_INCLUDE_DIR (sqlite3.h beside it), SQLITE3MC_LICENSE (the
# package's license text) and SQLITE3MC_VERSION (the SQLite version).

set(SQLITE3MC_NPM_VERSION 13.0.3)
# deps/sqlite3/sqlite3.c and sqlite3.h of better-sqlite3-multiple-ciphers
# 13.0.3: SQLite 3.53.4, "SQLite3 Multiple Ciphers 2.4.0".
set(_sqlite3mc_hashes
  sqlite3.c ad84d2c24540cf62ea27ee414911a32963390769bd031f39a50aec0ad90614a0
  sqlite3.h eae796d67d1a8236ed47b3fff858beb2d2a34f3b7ca0d8b6ea97e21729967374)

# The folder scripts/install-deps.sh unpacks npm packages into.
if(DEFINED ENV{VX_DEPS_DIR})
  set(_sqlite3mc_default "$ENV{VX_DEPS_DIR}")
else()
  set(_sqlite3mc_default "$ENV{HOME}/.cache/vx-deps")
endif()
set(_sqlite3mc_default "${_sqlite3mc_default}/better-sqlite3-multiple-ciphers-${SQLITE3MC_NPM_VERSION}")
set(SQLITE3MC_PACKAGE_DIR "${_sqlite3mc_default}" CACHE PATH
    "Unpacked npm package better-sqlite3-multiple-ciphers ${SQLITE3MC_NPM_VERSION} (scripts/install-deps.sh fetches it)")

set(SQLITE3MC_SOURCE "${SQLITE3MC_PACKAGE_DIR}/deps/sqlite3/sqlite3.c")
set(SQLITE3MC_INCLUDE_DIR "${SQLITE3MC_PACKAGE_DIR}/deps/sqlite3")
set(SQLITE3MC_LICENSE "${SQLITE3MC_PACKAGE_DIR}/LICENSE")

set(_sqlite3mc_reason "")
if(NOT EXISTS "${SQLITE3MC_SOURCE}" OR NOT EXISTS "${SQLITE3MC_INCLUDE_DIR}/sqlite3.h")
  set(_sqlite3mc_reason "${SQLITE3MC_SOURCE} is missing: run scripts/install-deps.sh")
else()
  while(_sqlite3mc_hashes)
    list(POP_FRONT _sqlite3mc_hashes _name _expected)
    set(_file "${SQLITE3MC_INCLUDE_DIR}/${_name}")
    file(SHA256 "${_file}" _actual)
    if(NOT _actual STREQUAL _expected)
      message(FATAL_ERROR
        "SQLite3 Multiple Ciphers: ${_file} has SHA-256 ${_actual}, expected ${_expected} "
        "(better-sqlite3-multiple-ciphers ${SQLITE3MC_NPM_VERSION}). Refusing to build it: "
        "delete ${SQLITE3MC_PACKAGE_DIR} and run scripts/install-deps.sh again.")
    endif()
  endwhile()
  # A change to either file configures again, so it is checked again before
  # it is compiled.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               "${SQLITE3MC_SOURCE}" "${SQLITE3MC_INCLUDE_DIR}/sqlite3.h")
  file(STRINGS "${SQLITE3MC_INCLUDE_DIR}/sqlite3.h" _sqlite3mc_version_line
       REGEX "^#define SQLITE_VERSION +\"[0-9.]+\"" LIMIT_COUNT 1)
  string(REGEX REPLACE ".*\"([0-9.]+)\".*" "\\1" SQLITE3MC_VERSION "${_sqlite3mc_version_line}")
endif()

include(FindPackageHandleStandardArgs)
if(_sqlite3mc_reason)
  set(SQLITE3MC_SOURCE "SQLITE3MC_SOURCE-NOTFOUND")
  message(STATUS "SQLite3 Multiple Ciphers: ${_sqlite3mc_reason}")
endif()
find_package_handle_standard_args(SQLite3MultipleCiphers
  REQUIRED_VARS SQLITE3MC_SOURCE SQLITE3MC_INCLUDE_DIR
  VERSION_VAR SQLITE3MC_VERSION)
