# The frame shell: the presenter against a scripted back end, the frame
# brought up offscreen, and the meta-object orders other code connects by.
vx_test(tst_frameshell_presenter
  SOURCES frame/tests/tst_frameshell_presenter.cpp frame/tests/shellfixture.h
  LIBS vxmainframe vxtradefixtures vxwidget vxcore vxcfg vxbusinessdata vxdatabase vxmsg vxdefine vxappfolder Qt5::Widgets
  TIMEOUT 120)

vx_test(tst_frameshell_frame
  SOURCES frame/tests/tst_frameshell_frame.cpp frame/tests/shellfixture.h tests/pagefixture.h
  LIBS vxmainframe vxtradefixtures vxwidget vxcore vxcfg vxbusinessdata vxdatabase vxmsg vxdefine vxappfolder vxplugin vxcm Qt5::Widgets
  TIMEOUT 120)
if(TARGET tst_frameshell_frame)
  target_compile_definitions(tst_frameshell_frame PRIVATE VXMF_PLUGIN_DIR="${_vxmf_plugin_dir}")
  add_dependencies(tst_frameshell_frame vxmf_testpage)
endif()

vx_test(tst_frameshell_meta
  SOURCES frame/tests/tst_frameshell_meta.cpp
  LIBS vxmainframe vxwidget Qt5::Widgets
  TIMEOUT 30)

vx_test(tst_frameshell_widgets
  SOURCES frame/tests/tst_frameshell_widgets.cpp tests/pagefixture.h
  LIBS vxmainframe vxwidget vxcore vxbusinessdata vxplugin vxcm vxdefine vxappfolder Qt5::Widgets
  TIMEOUT 60)
if(TARGET tst_frameshell_widgets)
  target_compile_definitions(tst_frameshell_widgets PRIVATE VXMF_PLUGIN_DIR="${_vxmf_plugin_dir}")
endif()
