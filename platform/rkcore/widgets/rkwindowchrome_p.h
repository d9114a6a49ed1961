#pragma once

#include "rktitlebar.h"

#include <QPointer>

class QVBoxLayout;
class QWidget;
class RkFramelessHelper;

// The common part of the frameless dialog and frame: a title bar over one
// centre widget, moved by the title band and resized by the border.
class RkWindowChrome
{
public:
    // Lays the title bar into window; closing calls close.
    RkWindowChrome(QWidget *window, RkTitleBarButtonBox::ShowStyle style, bool resizable);

    RkTitleBar *titleBar() const { return m_titleBar; }
    RkFramelessHelper *helper() const { return m_helper; }

    // Replaces (and deletes) the previous centre widget; the window takes
    // the widget's title and follows its changes.
    void setCenterWidget(QWidget *widget);
    QWidget *centerWidget() const { return m_center; }

    // Minimise, maximise and restore by the title bar's buttons and a
    // double click on it; the maximise button follows the window state.
    void toggleMaximized();
    void windowStateChanged();

private:
    QWidget *m_window;
    RkTitleBar *m_titleBar;
    RkFramelessHelper *m_helper;
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_center;
};
