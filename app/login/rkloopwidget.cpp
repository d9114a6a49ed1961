#include "rkloopwidget.h"

#include <webapiclient/rkloginapi.h>
#include <widgetparts/rkanimationstackedwidget.h>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

RkLoopWidget::RkLoopWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RkLoopWidget"));
    resize(849, 500);
    setWindowTitle(QStringLiteral("Form"));
    m_stack = new RkAnimationStackedWidget(this);
    m_stack->setDuration(1500);
    setLoopImagesPath(RkLoginApi::adsFolder());
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    m_stack->setLength(200, RkAnimationStackedWidget::RightToLeft);
    m_stack->setCurrentIndex(0);
    m_timer = new QTimer(this);
    m_timer->setInterval(8000);
    connect(m_timer, &QTimer::timeout, this, &RkLoopWidget::changeImage);
    m_timer->start();
}

RkLoopWidget::~RkLoopWidget() = default;

void RkLoopWidget::setLoopImagesPath(const QString &folder)
{
    if (m_stack) {
        // A transition cut short would leave the stack refusing every later one.
        m_stack->stop();
        m_stack->resetNum();
        m_stack->setCurrentIndex(0);
        for (int i = 0; i < m_images.size() && m_stack->count() > 0; ++i) {
            QWidget *page = m_stack->widget(0);
            m_stack->removeWidget(page);
            page->deleteLater();
        }
    }
    m_images.clear();
    QDir dir(folder);
    if (!folder.isEmpty() && dir.exists()) {
        const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.jpg"), QStringLiteral("*.png")},
                                                      QDir::Files, QDir::Unsorted);
        for (const QFileInfo &file : files) {
            if (file.size() != 0)
                m_images.append(file.absoluteFilePath());
        }
    }
    qDebug() << " found local ads files size is: " << m_images;
    if (m_images.isEmpty())
        m_images = QStringList{QStringLiteral(":/ads/1.jpg"), QStringLiteral(":/ads/2.jpg")};
    if (!m_stack)
        return;
    for (const QString &path : qAsConst(m_images)) {
        auto *label = new QLabel;
        label->setPixmap(QPixmap(path).scaled(800, 400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_stack->addWidget(label);
    }
    m_stack->setCurrentIndex(0);
    qDebug() << " show stackwidget count " << m_stack->count();
}

void RkLoopWidget::changeImage()
{
    if (!m_stack || m_stack->count() < 2)
        return;
    m_stack->setLength(m_stack->width(), RkAnimationStackedWidget::RightToLeft);
    const int current = m_stack->currentIndex();
    m_stack->start(current >= m_images.size() - 1 ? 0 : current + 1);
}
