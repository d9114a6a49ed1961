# Web page assets packed into a library's Qt resources at build time.
#
# Script libraries come from npm (scripts/install-deps.sh unpacks them under
# VX_DEPS_DIR/<package>-<version>); they are never part of the sources.
#
#   vx_npm_package(<var> <package> <version>)
#       sets <var> to the unpacked package folder, or fails the configure
#       with a hint when it is missing.
#   vx_web_resources(<target> <name> [FILES <alias> <path> ...] [DIRS <alias> <folder> ...])
#       writes <name>.qrc into the target's build folder, holding every file
#       under its alias (a folder's files keep their relative paths below the
#       folder's alias), and adds it to the target, whose AUTORCC compiles it.
#       The resources are registered when the library is loaded.

if(DEFINED ENV{VX_DEPS_DIR})
  set(VX_DEPS_DIR "$ENV{VX_DEPS_DIR}" CACHE PATH "unpacked npm packages")
else()
  set(VX_DEPS_DIR "$ENV{HOME}/.cache/vx-deps" CACHE PATH "unpacked npm packages")
endif()

function(vx_npm_package var package version)
  set(_dir "${VX_DEPS_DIR}/${package}-${version}")
  if(NOT EXISTS "${_dir}/package.json")
    message(FATAL_ERROR "npm package ${package} ${version} is missing in ${_dir}: run scripts/install-deps.sh")
  endif()
  set(${var} "${_dir}" PARENT_SCOPE)
endfunction()

function(vx_web_resources target name)
  cmake_parse_arguments(A "" "" "FILES;DIRS" ${ARGN})
  _vx_check_args(vx_web_resources ${A_UNPARSED_ARGUMENTS})
  set(_body "")
  list(LENGTH A_FILES _n)
  set(_i 0)
  while(_i LESS _n)
    list(GET A_FILES ${_i} _alias)
    math(EXPR _j "${_i} + 1")
    list(GET A_FILES ${_j} _path)
    if(NOT IS_ABSOLUTE "${_path}")
      set(_path "${CMAKE_CURRENT_SOURCE_DIR}/${_path}")
    endif()
    if(NOT EXISTS "${_path}")
      message(FATAL_ERROR "${target}: resource file ${_path} is missing")
    endif()
    string(APPEND _body "    <file alias=\"${_alias}\">${_path}</file>\n")
    math(EXPR _i "${_i} + 2")
  endwhile()
  list(LENGTH A_DIRS _n)
  set(_i 0)
  while(_i LESS _n)
    list(GET A_DIRS ${_i} _alias)
    math(EXPR _j "${_i} + 1")
    list(GET A_DIRS ${_j} _dir)
    if(NOT IS_ABSOLUTE "${_dir}")
      set(_dir "${CMAKE_CURRENT_SOURCE_DIR}/${_dir}")
    endif()
    file(GLOB_RECURSE _files RELATIVE "${_dir}" "${_dir}/*")
    list(SORT _files)
    foreach(_f ${_files})
      string(APPEND _body "    <file alias=\"${_alias}/${_f}\">${_dir}/${_f}</file>\n")
    endforeach()
    math(EXPR _i "${_i} + 2")
  endwhile()
  set(_qrc "${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc")
  set(_text "<RCC>\n  <qresource prefix=\"/\">\n${_body}  </qresource>\n</RCC>\n")
  vx_write_if_changed("${_qrc}" "${_text}")
  target_sources(${target} PRIVATE "${_qrc}")
endfunction()
