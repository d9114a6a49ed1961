# Small input and display widgets: money and quantity edit, radio button and
# button group, quotation label, multi-select combo box, log widget and
# shortcut key editor.
list(APPEND VXWIDGET_SOURCES
  vxmoneyqtylineedit.h vxmoneyqtylineedit.cpp
  vxradiobutton.h vxradiobutton.cpp
  vxbuttongroupwidget.h vxbuttongroupwidget.cpp
  vxquotationlabel.h vxquotationlabel.cpp
  vxmulticombobox.h vxmulticombobox.cpp
  vxlogwidget.h vxlogwidget.cpp
  vxshortcutkeywidget.h vxshortcutkeywidget.cpp
)
list(APPEND VXWIDGET_PUBLIC_LIBS vxskin)
