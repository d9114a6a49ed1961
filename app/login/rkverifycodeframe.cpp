#include "rkverifycodeframe.h"

#include <appcfgstore/rkserviceconfig.h>

#include <QDateTime>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

// A 200 x 60 sample code picture; kept as text and never drawn.
const char SamplePicture[] =
    "iVBORw0KGgoAAAANSUhEUgAAAMgAAAA8CAIAAACsOWLGAAAA20lEQVR42u3bMQqAMAxA0R6sm/c/TbdOXUWc2kCiPPizxPiWIm1jTCm8ZgUCS2AJLAksgSWwJLAElsCSwBJYAuu13q97ReZ+TBVV7FTpz0ncFVhggQUWWGCBBRZYYOV9nu/CSnk7sMACCyywwAILLLDAAgsssMACCyywwAILLLDA+u2PJrDAAgsssMACCyywwALLqRAssMACCyywwAILLLDAAgsssMACCyywwAILrHNYNe8cuwkNFlhggQUWWGCBBRZY0lZgCSyBJbBsQWAJLIElgSWwBJYElsq3AJE7pZXO5OmEAAAAAElFTkSuQmCC";

} // namespace

RkVerifyCodeLabel::RkVerifyCodeLabel(QWidget *parent)
    : QLabel(parent)
    , m_bytes(SamplePicture)
{
    setCursor(Qt::PointingHandCursor);
}

void RkVerifyCodeLabel::updateImage(const QByteArray &bytes)
{
    if (bytes == m_bytes)
        return;
    m_bytes = bytes;
    m_image = QPixmap();
    m_image.loadFromData(bytes);
    update();
}

void RkVerifyCodeLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

void RkVerifyCodeLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed) {
        m_pressed = false;
        emit signalUpdateVerifyCode();
    }
    QLabel::mouseReleaseEvent(event);
}

void RkVerifyCodeLabel::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void RkVerifyCodeLabel::paintEvent(QPaintEvent *event)
{
    if (m_image.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#F3F4FA")));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(rect(), m_image.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

struct RkVerifyCodeFrame::Ui
{
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *iconLabel = nullptr;
    QLineEdit *codeEdit = nullptr;
    RkVerifyCodeLabel *codeLabel = nullptr;

    void setupUi(QFrame *frame)
    {
        if (frame->objectName().isEmpty())
            frame->setObjectName(QStringLiteral("RkVerifyCodeFrame"));
        frame->resize(284, 32);
        frame->setWindowTitle(QStringLiteral("Frame"));
        frame->setStyleSheet(QString());
        horizontalLayout = new QHBoxLayout(frame);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(10);
        horizontalLayout->setContentsMargins(8, 2, 3, 2);
        iconLabel = new QLabel(frame);
        iconLabel->setObjectName(QStringLiteral("iconLabel"));
        horizontalLayout->addWidget(iconLabel);
        codeEdit = new QLineEdit(frame);
        codeEdit->setObjectName(QStringLiteral("codeEdit"));
        codeEdit->setMinimumHeight(28);
        codeEdit->setMaximumHeight(30);
        horizontalLayout->addWidget(codeEdit);
        codeLabel = new RkVerifyCodeLabel(frame);
        codeLabel->setObjectName(QStringLiteral("codeLabel"));
        codeLabel->setFixedWidth(100);
        horizontalLayout->addWidget(codeLabel);
    }
};

RkVerifyCodeFrame::RkVerifyCodeFrame(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui)
{
    m_ui->setupUi(this);
    m_ui->codeEdit->setMaxLength(4);
    m_ui->codeEdit->setPlaceholderText(QStringLiteral("Code"));
    m_ui->codeEdit->installEventFilter(this);
    connect(m_ui->codeLabel, &RkVerifyCodeLabel::signalUpdateVerifyCode, this, &RkVerifyCodeFrame::getVerifyCode);
}

RkVerifyCodeFrame::~RkVerifyCodeFrame()
{
    delete m_ui;
}

QString RkVerifyCodeFrame::code() const
{
    return m_ui->codeEdit->text();
}

void RkVerifyCodeFrame::getVerifyCode()
{
    m_ui->codeEdit->clear();
    m_requestTime = QDateTime::currentSecsSinceEpoch();
    const QUrl url(QStringLiteral("%1/getVerifyCode?t=%2")
                       .arg(RkServiceConfig::instance()->getUserHost())
                       .arg(m_requestTime));
    emit signalVerifyUrlChanged(url);
}

void RkVerifyCodeFrame::slotVerifyUrlChanged(const QByteArray &verifyUrl)
{
    m_ui->codeLabel->updateImage(verifyUrl);
}

bool RkVerifyCodeFrame::eventFilter(QObject *watched, QEvent *event)
{
    // The frame's style sheet follows the field's state. Not for paint
    // events (a repolish repaints, which would paint the field again) and
    // not for the events the repolish itself sends the field.
    if (watched == m_ui->codeEdit && event->type() != QEvent::Paint && !m_repolishing) {
        m_repolishing = true;
        style()->unpolish(this);
        style()->polish(this);
        m_repolishing = false;
    }
    return QFrame::eventFilter(watched, event);
}
