#pragma once

#include "../vxmainframe_global.h"

#include <vxskin/ihskin.h>

#include <QFrame>
#include <QPoint>
#include <QWidget>

class QLabel;
class QPushButton;
class VxPluginBaseWidget;

// The small always-on-top strip that stands in for the main frame in
// compact mode.
class VXMAINFRAME_EXPORT SuspendedWindowWidget : public QWidget, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit SuspendedWindowWidget(QWidget *parent = nullptr);
    ~SuspendedWindowWidget() override;

    void setAccount(const QString &account);
    // Registers the style sheet with the skins; the main frame repeats it
    // once the skins are up (the window is made before they are).
    void registerStyle();
    QPoint componentButtonPosition() const;
    QString accountText() const;
    Q_INVOKABLE void loadSkin(const QVariant &skinData) override;

signals:
    void signalDoubleClicked();
    void signalSuspendedSelectPlugin();
    void signalSuspendedWindowsExpand();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QLabel *m_logo = nullptr;
    QLabel *m_account = nullptr;
    QPushButton *m_showPlugin = nullptr;
    QPushButton *m_chartBtn = nullptr;
    QPushButton *m_tradeBtn = nullptr;
    QPushButton *m_sizeBtn = nullptr;
    QPoint m_dragOffset;
};

// Hosts the status-bar page "VXApp.BottomWidget".
class VXMAINFRAME_EXPORT BottomBar : public QFrame, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit BottomBar(QWidget *parent = nullptr);
    Q_INVOKABLE void loadSkin(const QVariant &skinData) override;
    VxPluginBaseWidget *page() const { return m_page; }

private:
    VxPluginBaseWidget *m_page = nullptr;
};
