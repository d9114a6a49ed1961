#pragma once

// Modal panels: a panel that wraps itself in a framework dialog on its first
// exec, a dialog that hands a plug-in page's data to the caller, and the
// small frameless warning dialog before an account-binding step.

#include <TradeKit/tradekit_global.h>

#include <vxskin/ihskin.h>
#include <vxwidget/vxdialog.h>

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

class QLabel;
class QPushButton;

class TRADEKIT_EXPORT DazazaExecWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DazazaExecWidget(QWidget *parent = nullptr);
    ~DazazaExecWidget() override;

    int exec();
    VxDialog *dialog() const { return m_dialog; }

protected:
    virtual bool widgetModal();
    virtual int buttonType();
    virtual QSize fixedSize() = 0;
    virtual QString title() = 0;
    virtual bool sizeCanChange();
    virtual bool titleCanChange();

signals:
    void signalAccepcted();
    void signalRejected();

private:
    QPointer<VxDialog> m_dialog;
    QSize m_margin;
};

class TRADEKIT_EXPORT DazazaPluginDataDialog : public VxDialog
{
    Q_OBJECT
public:
    explicit DazazaPluginDataDialog(const QString &title = QString(), bool closeOnCloseButton = true,
                                    QWidget *parent = nullptr, int buttons = 0, bool titleShown = true,
                                    bool shadow = true, int placement = 1);
    void doAccepted() override;

signals:
    void signalPluginDataGet(const QVariant &data);
};

class TRADEKIT_EXPORT warningDialog : public QDialog, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit warningDialog(QWidget *parent = nullptr);
    warningDialog(const QString &text, const QString &windowTitle, QWidget *parent = nullptr);

    void setWarningText(const QString &text);
    void setButtonText(const QString &text);
    void loadSkin(const QVariant &skinData) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setupForm();
    QLabel *m_title = nullptr;
    QLabel *m_image = nullptr;
    QLabel *m_text = nullptr;
    QPushButton *m_exit = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_ensure = nullptr;
    bool m_dragging = false;
    QPoint m_pressPos;
    QPoint m_windowPos;
};
