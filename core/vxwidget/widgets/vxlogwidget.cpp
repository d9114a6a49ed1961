#include "vxlogwidget.h"

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QTextCursor>
#include <QTextEdit>

VxLogWidget::VxLogWidget(QWidget *parent)
    : QWidget(parent)
{
    m_picture = new QLabel(this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_picture);

    m_movie = new QMovie(QStringLiteral("VXData:image/dataservice.gif"), QByteArray(), this);

    m_log = new QTextEdit(m_picture);
    m_log->setReadOnly(true);
    auto *logLayout = new QHBoxLayout(m_picture);
    logLayout->setContentsMargins(0, 0, 0, 0);
    logLayout->addWidget(m_log);

    // Start and stop at once so that the first frame shows.
    m_picture->setMovie(m_movie);
    m_movie->start();
    m_movie->stop();

    m_log->hide();
    HCore::instance()->addStyle2View(this, Constants::SKIN_SYSTEM
                                               + QStringLiteral("vxwidget/vxlogwidget.css"));
}

void VxLogWidget::startLogger()
{
    if (m_movie->state() != QMovie::Running)
        m_movie->start();
}

void VxLogWidget::stopLogger()
{
    if (m_movie->state() == QMovie::Running)
        m_movie->stop();
}

void VxLogWidget::showLog(bool show)
{
    m_logShown = show;
    m_log->setVisible(show);
}

void VxLogWidget::setLog(const QString &text)
{
    m_log->setText(text);
}

void VxLogWidget::appendLog(const QString &line)
{
    QTextCursor cursor = m_log->textCursor();
    cursor.movePosition(QTextCursor::End);
    m_log->setTextCursor(cursor);
    m_log->insertPlainText(line + QStringLiteral("\r\n"));
}

void VxLogWidget::loadSkin(const QVariant &style)
{
    if (style.isValid())
        setStyleSheet(style.toString());
}

void VxLogWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_movie->setScaledSize(m_picture->frameSize());
    if (m_movie->state() == QMovie::Running) {
        m_movie->stop();
        m_movie->start();
    } else {
        m_movie->start();
        m_movie->stop();
    }
}
