#pragma once

// The two account dialogs offered by the login screen before any login:
// registration of a new user account and recovery of a forgotten login
// password. Both use one form (phone, verification code, password twice),
// the same input rules, countdown, watchdog and dragging; they differ in
// texts, in the records they send and in how they read the answers.

#include "../appcore_global.h"

#include <vxskin/ihskin.h>

#include <QDialog>
#include <QPoint>
#include <QTimer>
#include <QVariantMap>

class CustomLoginBtn;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class APPCORE_EXPORT AccountFormDialog : public QDialog, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    ~AccountFormDialog() override;

    void loadSkin(const QVariant &style) override;

    // The seconds still shown on the code button.
    int countdown() const { return m_countdown; }
    // How long a submitted request waits for its answer (10 s).
    void setAnswerTimeout(int ms);

public slots:
    virtual void slotReceiveResponse(const QVariant &type, const QVariant &body) = 0;
    virtual void on_pushButton_getVerigicationCode_clicked() = 0;
    virtual void on_login_button_clicked() = 0;
    void on_close_btn_clicked();
    void on_pb_privacyPolicy_clicked();
    void on_pb_agreementLicense_clicked();
    bool passwordValidator(QString pwd);
    void setError(QString str, bool flag);
    void onTimeout();
    bool checkTelephone(const QString &number);
    bool codeValidator(QString input);

protected:
    struct Texts
    {
        QString title;
        QString styleSheet;
        QString phonePlaceholder;
        QString passwordPlaceholder;
        QString repeatPlaceholder;
        QString submitText;
        QString timeoutText;
        const char *className;
    };
    AccountFormDialog(const Texts &texts, QWidget *parent);

    void timerEvent(QTimerEvent *ti) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

    // The input checks of the submit button in their order: the first
    // message that applies, or an empty text when all pass.
    QString inputError(bool withAgreement) const;
    // Checks the phone for a code request; shows the error when it fails.
    bool acceptPhoneForCode();
    QVariantMap codeRequest(const QString &businessFlag) const;
    QVariantMap passwordRequest(const QString &requestType) const;
    void send(const QVariantMap &row, const char *slotName);
    void startCountdown();
    void awaitAnswer();
    void answerArrived();
    void logAnswer(const QVariant &type, const QVariant &body) const;
    // Row 0 of an answer body: its status and text.
    static QVariantMap answerRow(const QVariant &body);
    // A modal warning dialog centred on the screen; true when confirmed.
    bool warn(const QString &text, const QString &buttonText = QString());
    void closeAndDelete();

    QLineEdit *m_telephone = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_repeat = nullptr;
    CustomLoginBtn *m_codeButton = nullptr;
    CustomLoginBtn *m_submit = nullptr;
    QPushButton *m_agreementTick = nullptr;
    QWidget *m_permission = nullptr;
    QLabel *m_errorIcon = nullptr;
    QLabel *m_error = nullptr;
    int m_countdownTimerId = 0;
    int m_countdown = 59;

private:
    void buildForm();

    Texts m_texts;
    QTimer *m_watchdog = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};

// Registration of a user account; on success the phone number is the new
// user name.
class APPCORE_EXPORT RegisterAccount : public AccountFormDialog
{
    Q_OBJECT
public:
    explicit RegisterAccount(QWidget *parent = nullptr);

public slots:
    void slotReceiveResponse(const QVariant &type, const QVariant &body) override;
    void on_pushButton_getVerigicationCode_clicked() override;
    void on_login_button_clicked() override;
};

// A new login password for a registered phone number.
class APPCORE_EXPORT ForgetPassword : public AccountFormDialog
{
    Q_OBJECT
public:
    explicit ForgetPassword(QWidget *parent = nullptr);

public slots:
    void slotReceiveResponse(const QVariant &type, const QVariant &body) override;
    void on_pushButton_getVerigicationCode_clicked() override;
    void on_login_button_clicked() override;
};

namespace AppCore {

// Shows one of the local agreement documents (res/pdf under the application
// folder) in a modal viewer window.
APPCORE_EXPORT void showPdfDocument(const QString &title, const QString &fileName, Qt::WindowFlags flags);

} // namespace AppCore
