# One call declares one deliverable or one test executable.
#
#   vx_library(name SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [STATIC])
#   vx_plugin(name SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [OUTPUT_DIR dir])
#   vx_program(name SOURCES ... [LIBS ...])
#   vx_test(name SOURCES ... [LIBS ...] [LABELS ...] [TIMEOUT s] [WEB])
#   vx_benchmark(name SOURCES ... [LIBS ...])
#
# Programs, libraries and plug-ins go to one application folder (VX_APP_DIR),
# plug-ins to its plugins/ folder, and res/ is copied beside them, so the build
# tree runs as an installed program does.

set(VX_APP_DIR "${CMAKE_BINARY_DIR}/app" CACHE INTERNAL "application folder")
set(VX_PLUGIN_DIR "${VX_APP_DIR}/plugins" CACHE INTERNAL "trading plug-in folder")
set(VX_TEST_DIR "${CMAKE_BINARY_DIR}/tests" CACHE INTERNAL "test executables")

function(_vx_check_args fn)
  if(ARGN)
    message(FATAL_ERROR "${fn}: unknown arguments: ${ARGN}")
  endif()
endfunction()

# The include root of a deliverable is the parent of its folder, so sources
# include <deliverable/header.h>.
# With Ninja (CMake 3.25), moc runs again only when a file it saw last time
# changes, so a header added to a target would never be moc'ed in an existing
# build tree. Every configure, which any change of a source list causes,
# drops the target's autogen stamp, so moc looks at the sources again.
function(_vx_autogen_follows_sources target)
  file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
endfunction()

function(_vx_common target)
  _vx_autogen_follows_sources(${target})
  get_filename_component(_root "${CMAKE_CURRENT_SOURCE_DIR}" DIRECTORY)
  target_include_directories(${target} PUBLIC
    "$<BUILD_INTERFACE:${_root}>"
    "$<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}>")
  string(TOUPPER "${target}" _up)
  string(MAKE_C_IDENTIFIER "${_up}" _up)
  target_compile_definitions(${target} PRIVATE ${_up}_LIBRARY)
endfunction()

function(vx_library name)
  cmake_parse_arguments(A "STATIC" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  _vx_check_args(vx_library ${A_UNPARSED_ARGUMENTS})
  if(A_STATIC)
    add_library(${name} STATIC ${A_SOURCES})
  else()
    add_library(${name} SHARED ${A_SOURCES})
  endif()
  _vx_common(${name})
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_PRIVATE_LIBS})
  set_target_properties(${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY "${VX_APP_DIR}"
    RUNTIME_OUTPUT_DIRECTORY "${VX_APP_DIR}"
    ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib"
    BUILD_RPATH "$ORIGIN")
endfunction()

function(vx_plugin name)
  cmake_parse_arguments(A "" "OUTPUT_DIR" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  _vx_check_args(vx_plugin ${A_UNPARSED_ARGUMENTS})
  if(NOT A_OUTPUT_DIR)
    set(A_OUTPUT_DIR "${VX_PLUGIN_DIR}")
  endif()
  add_library(${name} SHARED ${A_SOURCES})
  _vx_common(${name})
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_PRIVATE_LIBS})
  target_compile_definitions(${name} PRIVATE QT_PLUGIN QT_SHARED)
  set_target_properties(${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY "${A_OUTPUT_DIR}"
    BUILD_RPATH "$ORIGIN;${VX_APP_DIR}")
endfunction()

function(vx_program name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  _vx_check_args(vx_program ${A_UNPARSED_ARGUMENTS})
  add_executable(${name} ${A_SOURCES})
  _vx_autogen_follows_sources(${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${VX_APP_DIR}"
    BUILD_RPATH "$ORIGIN")
endfunction()

function(vx_test name)
  if(NOT VX_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "WEB" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  _vx_check_args(vx_test ${A_UNPARSED_ARGUMENTS})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  # Sanitized code runs several times slower.
  if(VX_SANITIZE)
    math(EXPR A_TIMEOUT "${A_TIMEOUT} * 4")
  endif()
  add_executable(${name} ${A_SOURCES})
  _vx_autogen_follows_sources(${name})
  target_link_libraries(${name} PRIVATE vxtesting Qt5::Test ${A_LIBS})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${VX_TEST_DIR}"
    BUILD_RPATH "${VX_APP_DIR}")
  target_compile_definitions(${name} PRIVATE
    VX_TEST_APP_DIR="${VX_APP_DIR}"
    VX_TEST_BIN_DIR="${VX_TEST_DIR}"
    VX_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set(_env "QT_QPA_PLATFORM=offscreen" "VX_TEST_APP_DIR=${VX_APP_DIR}")
  set(_labels ${A_LABELS})
  if(A_WEB)
    list(APPEND _labels web)
    set(_env "QTWEBENGINE_DISABLE_SANDBOX=1" "VX_TEST_APP_DIR=${VX_APP_DIR}")
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${A_TIMEOUT}
    ENVIRONMENT "${_env}"
    LABELS "${_labels}")
endfunction()

function(vx_benchmark name)
  if(NOT VX_BUILD_BENCH)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  _vx_check_args(vx_benchmark ${A_UNPARSED_ARGUMENTS})
  add_executable(${name} ${A_SOURCES})
  _vx_autogen_follows_sources(${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench"
    BUILD_RPATH "${VX_APP_DIR}")
endfunction()

# Adds the listed sub-folders that exist, so an area lists its deliverables in
# the order of building before every one of them is written.
macro(vx_add_subdirectories)
  foreach(_d ${ARGN})
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${_d}/CMakeLists.txt")
      add_subdirectory(${_d})
    endif()
  endforeach()
endmacro()

# res/ is copied into the application folder on every build.
function(vx_copy_resources)
  add_custom_target(vx_resources ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${CMAKE_SOURCE_DIR}/res" "${VX_APP_DIR}/res"
    COMMENT "Copying resources into the application folder")
endfunction()

# The skins' images are drawn as SVG sources: res/skins/<skin>/images/**.svg
# for the trading half and res/rkskin/<skin>/images/**.svg for the data
# terminal. The build renders each to the PNG of the same name in the
# application folder's res/skins/ or res/rkskin/, where the style sheets and
# widgets find them. A skin whose skin.ini names a "skin/base" gets there
# every file of its base that it lacks (see vxskinrender).
function(vx_render_skin_images)
  set(_outputs)
  foreach(_folder skins rkskin)
    set(_src "${CMAKE_SOURCE_DIR}/res/${_folder}")
    set(_dst "${VX_APP_DIR}/res/${_folder}")
    file(GLOB_RECURSE _svgs CONFIGURE_DEPENDS RELATIVE "${_src}" "${_src}/*/images/*.svg")
    file(GLOB_RECURSE _files CONFIGURE_DEPENDS "${_src}/*")
    set(_stamp "${CMAKE_BINARY_DIR}/vx_skin_images_${_folder}.stamp")
    set(_pngs)
    foreach(_svg ${_svgs})
      string(REGEX REPLACE "\\.svg$" ".png" _png "${_svg}")
      list(APPEND _pngs "${_dst}/${_png}")
    endforeach()
    add_custom_command(OUTPUT ${_pngs} "${_stamp}"
      COMMAND vxskinrender "${_src}" "${_dst}"
      COMMAND ${CMAKE_COMMAND} -E touch "${_stamp}"
      DEPENDS vxskinrender ${_files}
      COMMENT "Rendering the images of res/${_folder}")
    list(APPEND _outputs ${_pngs} "${_stamp}")
  endforeach()
  add_custom_target(vx_skin_images ALL DEPENDS ${_outputs})
endfunction()

# Writes a generated file only when its text differs from what is there, so
# that what is built from it is not rebuilt at every configure.
function(vx_write_if_changed path text)
  if(EXISTS "${path}")
    file(READ "${path}" _old)
  else()
    set(_old "")
  endif()
  if(NOT _old STREQUAL text)
    file(WRITE "${path}" "${text}")
  endif()
endfunction()

# A large library keeps its sources in sub-folders by group (kernel/,
# itemviews/, dialogs/ ...) while its users still write
# <deliverable/name.h>: every header of the listed sub-folders gets a
# forwarding header under <build>/include/<deliverable>/. Two headers of one
# name in different sub-folders are a configure error.
#
#   vx_forward_headers(target DIRS kernel controls ...)
function(vx_forward_headers target)
  cmake_parse_arguments(A "" "" "DIRS" ${ARGN})
  _vx_check_args(vx_forward_headers ${A_UNPARSED_ARGUMENTS})
  get_filename_component(_name "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(_out "${CMAKE_BINARY_DIR}/include/${_name}")
  file(MAKE_DIRECTORY "${_out}")
  set(_seen)
  foreach(_dir ${A_DIRS})
    file(GLOB _headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${_dir}/*.h")
    foreach(_h ${_headers})
      get_filename_component(_base "${_h}" NAME)
      if(_base IN_LIST _seen)
        message(FATAL_ERROR "${target}: two headers named ${_base} (second in ${_dir}/)")
      endif()
      list(APPEND _seen "${_base}")
      set(_text "#include \"${_h}\"\n")
      vx_write_if_changed("${_out}/${_base}" "${_text}")
    endforeach()
  endforeach()
  target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${CMAKE_BINARY_DIR}/include>")
endfunction()
