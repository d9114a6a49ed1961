#include "vxloadingframe.h"

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

VxLoadingFrame::VxLoadingFrame(QWidget *parent)
    : QFrame(parent)
    , m_timer(new QTimer)
{
    setupUi();
    connect(m_timer, &QTimer::timeout, this, &VxLoadingFrame::slotTimerOut);
    HCore::instance()->addStyle2View(this, Constants::SKIN_SYSTEM
                                               + QStringLiteral("vxwidget/vxloadingframe.css"));
}

VxLoadingFrame::~VxLoadingFrame()
{
    m_imagepath.clear();
    delete m_timer;
    m_timer = nullptr;
}

void VxLoadingFrame::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VxLoadingFrame"));
    resize(429, 254);
    setWindowTitle(QCoreApplication::translate("VxLoadingFrame", "Form"));

    auto *vertical = new QVBoxLayout(this);
    vertical->setSpacing(0);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->addItem(new QSpacerItem(20, 113, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *horizontal = new QHBoxLayout;
    horizontal->setSpacing(0);
    horizontal->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_imageLabel = new QLabel(this);
    m_imageLabel->setObjectName(QStringLiteral("LoadingImageLabel"));
    horizontal->addWidget(m_imageLabel);
    horizontal->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vertical->addLayout(horizontal);

    vertical->addItem(new QSpacerItem(20, 113, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void VxLoadingFrame::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

void VxLoadingFrame::setState(int state)
{
    if (state == 1) {
        if (!m_timer->isActive()) {
            m_imageNumber = 0;
            m_timer->start(m_timerinterval);
        }
        show();
        return;
    }
    if (m_timer->isActive())
        m_timer->stop();
    hide();
}

void VxLoadingFrame::setBackgroundcolor(const QColor &color)
{
    if (m_backgroundcolor == color)
        return;
    m_backgroundcolor = color;
    update();
}

void VxLoadingFrame::setLoadingimagecount(int count)
{
    m_loadingimagecount = count;
}

void VxLoadingFrame::setTimerinterval(int msec)
{
    m_timerinterval = msec;
}

void VxLoadingFrame::setImagepath(const QUrl &path)
{
    m_imagepath = path;
}

void VxLoadingFrame::slotTimerOut()
{
    ++m_imageNumber;
    if (m_imageNumber > m_loadingimagecount)
        m_imageNumber = 1;
    const QString file = QStringLiteral("VXSkin:%1/%2/%3.png")
                             .arg(HCore::instance()->getCurrentSkinId(),
                                  m_imagepath.path(QUrl::FullyDecoded))
                             .arg(m_imageNumber, 2, 10, QLatin1Char('0'));
    if (QFileInfo::exists(file))
        m_imageLabel->setPixmap(QPixmap(file));
}

void VxLoadingFrame::paintEvent(QPaintEvent *event)
{
    // A colour that no skin has set yet is the palette's window colour, so
    // the overlay still covers the page.
    const QColor color = m_backgroundcolor.isValid() ? m_backgroundcolor : palette().color(QPalette::Window);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    path.addRect(QRectF(rect()));
    painter.fillPath(path, color);
    painter.end();
    QFrame::paintEvent(event);
}
