# The frame shell: the presenter against a scripted back end, the frame
# brought up offscreen, and the meta-object orders other code connects by.
vx_test(tst_frameshell_presenter
  SOURCES frame/tests/tst_frameshell_presenter.cpp frame/tests/shellfixture.h
  LIBS vxmainframe vxtradefixtures vxwidget vxcore vxcfg vxbusinessdata vxdatabase vxmsg vxdefine vxappfolder Qt5::Widgets
  TIMEOUT 120)
