vx_test(tst_vxwidget_controls
  SOURCES tests/tst_vxwidget_controls.cpp
  LIBS vxwidget vxdefine vxcore vxskin
  TIMEOUT 60)
vx_test(tst_vxwidget_boxes
  SOURCES tests/tst_vxwidget_boxes.cpp
  LIBS vxwidget vxdefine vxcore vxskin
  TIMEOUT 60)
