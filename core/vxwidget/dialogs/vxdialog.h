#pragma once

#include <vxwidget/vxwidget_global.h>

#include <vxskin/ihskin.h>

#include <QDialog>

class VxDialogPrivate;

// The frameless dialog of the trading half: translucent top-level window with
// an optional shadow frame, its own title bar (title, extra title widgets,
// refresh and close buttons), a work area holding one content widget and an
// optional OK/Cancel row. Dragged by the title bar, optionally resized by its
// borders, placed over its parent or the screen and kept on the screen. A
// plug-in page as content drives it through its own signals.
class VXWIDGET_EXPORT VxDialog : public QDialog, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
    Q_PROPERTY(int margin READ marginPropety WRITE setMarginPropety)
    Q_PROPERTY(int radius READ radiusPropety WRITE setRadiusPropety)
    Q_PROPERTY(int titleheight READ titleHeightPropety WRITE setTitleHeight)
public:
    // buttons: bit 0 OK, bit 1 Cancel. placement: 1 over the parent, 2 over
    // the parent's top-level window, another positive value on the screen
    // under the mouse once content is set, <= 0 none.
    explicit VxDialog(const QString &title = QString(), bool closeOnCloseButton = true,
                      QWidget *parent = nullptr, int buttons = 0, bool titleShown = true,
                      bool shadow = true, int placement = 1);
    ~VxDialog() override;

    void loadSkin(const QVariant &skinData) override;

    void addWidget(QWidget *content);
    void setTitle(const QString &title);
    void setTitleHeight(int height);
    void setMarginPropety(int margin);
    void setRadiusPropety(int radius);
    // The style properties are write-only.
    int marginPropety() const { return 0; }
    int radiusPropety() const { return 0; }
    int titleHeightPropety() const { return 0; }
    void setResizeFlag(bool resizable);
    // 1 OK, 2 Cancel takes the focus when the dialog's parts are shown.
    void setDefaultFocusButton(int button);
    // Asked before the close button closes; empty: no question.
    void setCloseConfirmTip(const QString &tip);

    virtual void doAccepted();
    virtual void doRejected();

public slots:
    void slotClosePluginWidget();
    void slotPluginDialogExecReturn(int code);
    void slotPluginWidgetSizeChanged();
    void slotAddPluginDialogTitleWidget(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();
    void on_pushButton_fresh_clicked();
    void on_pushButton_close_clicked();

private:
    void buildForm();
    int shadowExtra() const;
    void fitToScreen(bool shrinkContent);
    void place(bool screenFallback);

    VxDialogPrivate *d;
    QString m_closeConfirmTip;
};
