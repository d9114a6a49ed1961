# The layout model, stored records and the exact rules (no widgets).
vx_test(tst_vxmainframe_layout
  SOURCES tests/tst_menulayout.cpp
  LIBS vxmainframe vxdefine Qt5::Widgets
  TIMEOUT 60)
