#pragma once

#include "../vxmainframe_global.h"

#include <QFrame>
#include <QPoint>

class QMenu;
class QPushButton;
class QToolButton;
class VxLabel;

// One tab of a dock's title bar: one plug-in page instance of the dock.
class VXMAINFRAME_EXPORT DockTitleTabButton : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString backgroundColorFlag READ backgroundColorFlag WRITE setBackgroundColorFlag DESIGNABLE true
                   SCRIPTABLE true STORED true)
public:
    explicit DockTitleTabButton(QWidget *parent = nullptr);
    ~DockTitleTabButton() override;

    void setText(const QString &title);
    QString text() const { return m_title; }
    void setIconName(const QString &name);
    QString iconName() const { return m_iconName; }
    QIcon icon() const;
    bool iconFound() const;
    void setCloseButtonVisible(bool visible);
    bool isCloseButtonVisible() const;
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    void setBackgroundColorFlag(const QString &flag);
    QString backgroundColorFlag() const { return m_effectiveFlag; }
    void setTextColorFlag(const QString &flag);

    QString pluginInstanceID;
    bool dragEnabled = false;

signals:
    void clicked();
    void signalClosePluginWidget(QString pluginInstanceID);
    void signalPluginDragOut(QString pluginInstanceID);

private slots:
    void slotCloseBtnClicked();
    void slotCloseDockTitleBar();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refreshFlag();
    int spacing() const;

    QString m_title;
    QString m_iconName;
    VxLabel *m_label = nullptr;
    QToolButton *m_icon = nullptr;
    QPushButton *m_close = nullptr;
    bool m_checked = false;
    bool m_dragging = false;
    bool m_pressed = false;
    QPoint m_pressPos;
    QString m_effectiveFlag;
    QString m_baseFlag;
    QMenu *m_menu = nullptr;
};
