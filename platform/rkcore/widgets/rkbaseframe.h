#pragma once

#include "../interfaces/irkskin.h"
#include "rktitlebar.h"

#include <QFrame>

#include <memory>

class RkWindowChrome;

// A frameless skinned window ("controls/rkbaseframe.css") with a title bar
// over one centre widget, for pop-up windows that are not dialogs.
class RKCORE_EXPORT RkBaseFrame : public QFrame, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    RkBaseFrame(RkTitleBarButtonBox::ShowStyle style, bool resizable, QWidget *parent = nullptr,
                Qt::WindowFlags flags = Qt::WindowFlags());
    explicit RkBaseFrame(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~RkBaseFrame() override;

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
