# The layout model, stored records and the exact rules (no widgets).
vx_test(tst_vxmainframe_layout
  SOURCES tests/tst_menulayout.cpp
  LIBS vxmainframe vxdefine Qt5::Widgets
  TIMEOUT 60)

# The test page plug-in, loaded through the plug-in manager.
if(VX_BUILD_TESTS)
  set(_vxmf_plugin_dir "${CMAKE_CURRENT_BINARY_DIR}/testplugins")
  vx_plugin(vxmf_testpage
    SOURCES tests/plugins/testpage.cpp
    PRIVATE_LIBS vxwidget vxplugin vxcm Qt5::Widgets
    OUTPUT_DIR "${_vxmf_plugin_dir}")
endif()

# The menu page, its splitters, docks and title bars, offscreen.
vx_test(tst_vxmainframe_page
  SOURCES tests/tst_menupage.cpp tests/pagefixture.h
  LIBS vxmainframe vxwidget vxcore vxplugin vxcm vxdefine vxbusinessdata vxdatabase vxappfolder Qt5::Widgets
  TIMEOUT 90)
if(TARGET tst_vxmainframe_page)
  target_compile_definitions(tst_vxmainframe_page PRIVATE VXMF_PLUGIN_DIR="${_vxmf_plugin_dir}")
  add_dependencies(tst_vxmainframe_page vxmf_testpage)
endif()

# The client container: tabs, restore, custom pages, placed plug-ins, floating.
vx_test(tst_vxmainframe_container
  SOURCES tests/tst_clientcontainer.cpp tests/pagefixture.h
  LIBS vxmainframe vxwidget vxcore vxplugin vxcm vxdefine vxbusinessdata vxdatabase vxappfolder Qt5::Widgets
  TIMEOUT 90)
if(TARGET tst_vxmainframe_container)
  target_compile_definitions(tst_vxmainframe_container PRIVATE VXMF_PLUGIN_DIR="${_vxmf_plugin_dir}")
  add_dependencies(tst_vxmainframe_container vxmf_testpage)
endif()

# Menu positions kept locally, screens and their backdrops.
vx_test(tst_vxmainframe_screens
  SOURCES tests/tst_screens.cpp tests/pagefixture.h
  LIBS vxmainframe vxwidget vxcore vxplugin vxcm vxdefine vxbusinessdata vxappfolder Qt5::Widgets
  TIMEOUT 60)
if(TARGET tst_vxmainframe_screens)
  target_compile_definitions(tst_vxmainframe_screens PRIVATE VXMF_PLUGIN_DIR="${_vxmf_plugin_dir}")
endif()

# Docks, title bars, tabs, splitters, the tool bar and the floating window.
vx_test(tst_vxmainframe_docks
  SOURCES tests/tst_docks.cpp tests/pagefixture.h
  LIBS vxmainframe vxwidget vxcore vxplugin vxcm vxdefine vxbusinessdata Qt5::Widgets
  TIMEOUT 60)
if(TARGET tst_vxmainframe_docks)
  target_compile_definitions(tst_vxmainframe_docks PRIVATE VXMF_PLUGIN_DIR="${_vxmf_plugin_dir}")
  add_dependencies(tst_vxmainframe_docks vxmf_testpage)
endif()
