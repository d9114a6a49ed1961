#pragma once

#include "login_global.h"

#include <QByteArray>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QUrl>

class QHBoxLayout;
class QLineEdit;

// The picture of a verification code. It shows the image bytes it is given
// and asks for a new code when clicked (left press, then release anywhere).
class LOGIN_EXPORT RkVerifyCodeLabel : public QLabel
{
    Q_OBJECT

public:
    explicit RkVerifyCodeLabel(QWidget *parent = nullptr);

    // Shows an image from its bytes; the same bytes again change nothing.
    // Bytes that are no readable image leave the picture empty.
    void updateImage(const QByteArray &bytes);
    QPixmap image() const { return m_image; }

signals:
    void signalUpdateVerifyCode();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QByteArray m_bytes;
    QPixmap m_image;
    bool m_pressed = false;
};

// The verification-code strip of the login form: an icon, a field for the
// four characters and the picture. It fetches nothing itself: a new code is
// announced as the address of a fresh image on the user service, and the
// host hands the fetched bytes back.
class LOGIN_EXPORT RkVerifyCodeFrame : public QFrame
{
    Q_OBJECT

public:
    explicit RkVerifyCodeFrame(QWidget *parent = nullptr);
    ~RkVerifyCodeFrame() override;

    QString code() const;
    // Seconds since 1970 of the last code address; -1 before the first.
    qint64 requestTime() const { return m_requestTime; }

signals:
    void signalVerifyUrlChanged(const QUrl &verifyUrl);

public slots:
    void getVerifyCode();
    void slotVerifyUrlChanged(const QByteArray &verifyUrl);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Ui;
    Ui *m_ui;
    qint64 m_requestTime = -1;
    bool m_repolishing = false;
};
