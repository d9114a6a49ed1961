#pragma once

#include <vxwidget/vxwidget_global.h>

#include <vxskin/ihskin.h>

#include <QDialog>
#include <QPoint>
#include <QScopedPointer>

class QPushButton;
class QTextEdit;

namespace vxwidget {
struct BoxFrame;
}

// The framework's modal question and notice box: frameless, translucent,
// always on top, with a shadow frame, a title strip, the message and up to two
// buttons chosen by a mask (1 "确认", 2 "取消", 4 "是", 8 "否"). The first
// button ends it with 1, the second or Escape with 0.
class VXWIDGET_EXPORT VxMessageBox : public QDialog, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
    Q_PROPERTY(int margin READ marginPropety WRITE setMarginPropety)
    Q_PROPERTY(int radius READ radiusPropety WRITE setRadiusPropety)
    Q_PROPERTY(int titleheight READ titleHeightPropety WRITE setTitleHeight)
public:
    // placement: 1 centre on the parent, 2 on the parent's top-level window,
    // any other positive value on the screen under the mouse, <= 0 unchanged.
    VxMessageBox(const QString &title, const QString &text, int buttons,
                 QWidget *parent = nullptr, int placement = 1);
    ~VxMessageBox() override;

    void loadSkin(const QVariant &skinData) override;

    void setMessageText(const QString &text);
    QString messageText() const { return m_text; }
    QString title() const { return m_title; }
    int buttonMask() const { return m_buttons; }

    // 1 or 4: the first button, 2 or 8: the second takes the focus when shown.
    void setDefaultFocusButton(int button);
    int defaultFocusButton() const { return m_defaultFocusButton; }

    void setMarginPropety(const int &margin);
    void setRadiusPropety(const int &radius);
    void setTitleHeight(const int &height);
    // The style properties are write-only.
    int marginPropety() const { return 0; }
    int radiusPropety() const { return 0; }
    int titleHeightPropety() const { return 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    // The first button ends the dialog with 1, the second with 0.
    void on_pushButton_clicked();
    void on_pushButton_cancel_clicked();

private:
    void place(int placement);

    QString m_title;
    QString m_text;
    int m_buttons = 0;
    int m_defaultFocusButton = 0;
    bool m_dragging = false;
    QPoint m_dragOffset;

    QScopedPointer<vxwidget::BoxFrame> m_frame;
    QTextEdit *m_textEdit = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
