#pragma once

#include "../vxmainframe_global.h"

#include <vxskin/ihskin.h>

#include <QFrame>
#include <QVariantMap>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class VxDialog;

// The content of the lock-screen dialog: the login password unlocks; the
// fifth wrong password asks the frame to restart.
class VXMAINFRAME_EXPORT ClientLockWidget : public QFrame, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit ClientLockWidget(QWidget *parent = nullptr);
    ~ClientLockWidget() override;
    void loadSkin(const QVariant &skinData) override;
    int wrongPasswords() const { return m_wrong; }

signals:
    void sendUnLockRequest(QVariantMap request);
    void signalReload();

public slots:
    void slotUnlockReponse(QVariantMap answer);

private slots:
    void on_pushButton_2_clicked();
    void on_pushButton_clicked();
    void sloShortcutPressed();

private:
    int m_allowed = 5;
    int m_wrong = 0;
    QLabel *m_userId = nullptr;
    QLineEdit *m_password = nullptr;
    QLabel *m_error = nullptr;
};

// A modal warning that counts 60 seconds down before the terminal closes.
class VXMAINFRAME_EXPORT RebootTipWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RebootTipWidget(QWidget *parent = nullptr);
    ~RebootTipWidget() override;

    void setTipText(const QString &text);
    void execCountDown();
    QString countDownText() const;
    // Seconds of every countdown (60; tests shorten it).
    static void setCountDownLength(int seconds);
    VxDialog *dialog() const { return m_dialog; }

private:
    void tick();

    QLabel *m_errorTip = nullptr;
    QLabel *m_countDown = nullptr;
    VxDialog *m_dialog = nullptr;
    QTimer *m_timer = nullptr;
    int m_length = 60;
    int m_left = 60;
};
