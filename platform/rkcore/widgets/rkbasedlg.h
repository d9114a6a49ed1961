#pragma once

#include "../interfaces/irkskin.h"
#include "rktitlebar.h"

#include <QDialog>

#include <memory>

class RkWindowChrome;

// A frameless skinned dialog ("controls/rkbasedlg.css") with a title bar
// over one centre widget. The title bar's band drags it; the close button
// rejects it.
class RKCORE_EXPORT RkBaseDlg : public QDialog, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    // style: the title bar's buttons; resizable: whether the border resizes.
    RkBaseDlg(RkTitleBarButtonBox::ShowStyle style, bool resizable, QWidget *parent = nullptr,
              Qt::WindowFlags flags = Qt::WindowFlags());
    // A dialog with only a close button, not resizable.
    explicit RkBaseDlg(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~RkBaseDlg() override;

    // Takes ownership; the dialog shows the widget's window title.
    void setCenterWidget(QWidget *widget);
    QWidget *centerWidget() const;
    RkTitleBar *titleBar() const;

    void setWidgetMovable(bool movable, int titleHeight = RkTitleBar::DefaultHeight);
    void setWidgetResizable(bool resizable);

    QWidget *widget() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<RkWindowChrome> m_chrome;
};
