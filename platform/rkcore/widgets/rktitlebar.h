#pragma once

#include "../rkcore_global.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class RkStateButton;

// The minimise, maximise and close buttons of a title bar ("minBtn",
// "maxBtn" with the state "normal" or "restore", "closeBtn").
class RKCORE_EXPORT RkTitleBarButtonBox : public QWidget
{
    Q_OBJECT

public:
    // Which buttons show: bits 0x01 minimise, 0x02 maximise, 0x10 close.
    enum ShowStyle {
        ShowNone = 0x00,
        ShowMin = 0x01,
        ShowMax = 0x02,
        ShowMinMax = 0x03,
        ShowClose = 0x10,
        ShowMinClose = 0x11,
        ShowMaxClose = 0x12,
        ShowMinMaxClose = 0x13
    };
    Q_ENUM(ShowStyle)

    explicit RkTitleBarButtonBox(QWidget *parent = nullptr);
    ~RkTitleBarButtonBox() override;

    void setShowStyle(ShowStyle style);
    ShowStyle showStyle() const;

    RkStateButton *minButton() const;
    RkStateButton *maxButton() const;
    RkStateButton *closeButton() const;

    // Shows the maximise button as "restore" or "normal".
    void setMaximizedState(bool maximized);

signals:
    void signalMinClicked();
    void signalMaxClicked();
    void signalCloseClicked();

private:
    RkStateButton *m_min;
    RkStateButton *m_max;
    RkStateButton *m_close;
    ShowStyle m_style = ShowMinMaxClose;
};

// A title bar: icon, title, a layout for further buttons, the button box.
class RKCORE_EXPORT RkTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit RkTitleBar(QWidget *parent = nullptr);
    ~RkTitleBar() override;

    static const int DefaultHeight = 30;

    QLabel *icon() const;
    QLabel *titleLabel() const;
    void setTitle(const QString &title);
    QString title() const;

    RkTitleBarButtonBox *buttonBox() const;
    // Where callers put further buttons, left of the button box.
    QHBoxLayout *buttonInserLayout() const;

signals:
    void signalDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QLabel *m_icon;
    QLabel *m_title;
    QHBoxLayout *m_insert;
    RkTitleBarButtonBox *m_buttons;
};
