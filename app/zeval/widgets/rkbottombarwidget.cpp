#include "rkbottombarwidget.h"

#include <downloadwindow/rkdownloadmananger.h>
#include <appcfgstore/rkserviceconfig.h>
#include <rkcore/rkcfg.h>
#include <rkcore/rkcore.h>
#include <rkcore/rkcustommenu.h>
#include <rkcore/rkpic.h>

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>
#include <QToolButton>
#include <QWidgetAction>

#include <memory>

const float RkBottomBarWidget::kZoomLevels[17] = {0.25f, 0.33f, 0.5f, 0.67f, 0.75f, 0.8f,
                                                  0.9f,  1.0f,  1.1f, 1.25f, 1.5f, 1.75f,
                                                  2.0f,  2.5f,  3.0f, 4.0f,  5.0f};

namespace {

QVariant userSetting(const QString &key, const QVariant &defaultValue)
{
    std::unique_ptr<QSettings> settings(RkCfg::instance()->settings(QStringLiteral("user.ini")));
    return settings ? settings->value(key, defaultValue) : defaultValue;
}

// A skin picture, or the program's own picture of that name when the skin
// has none.
QIcon skinOrOwnIcon(const QString &name, const QString &format)
{
    const QIcon icon = RkPic::icon(name, format);
    return icon.isNull() ? QIcon(QStringLiteral(":/%1.%2").arg(name, format)) : icon;
}

QToolButton *toolButton(const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    return button;
}

} // namespace

RkBottomBarWidget::RkBottomBarWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();

    setFixedHeight(25);
    m_downloader->setText(QString());
    m_downloader->setIcon(RkPic::icon(QStringLiteral("down"), QStringLiteral("png")));
    m_downloader->setToolTip(QStringLiteral("下载管理"));
    const bool muted = userSetting(QStringLiteral("volumn/value"), true).toBool();
    m_volume->setText(QString());
    m_volume->setIcon(RkPic::icon(muted ? QStringLiteral("volumemuted") : QStringLiteral("volD"),
                                  QStringLiteral("png")));
    m_volume->setCheckable(true);
    m_volume->setChecked(!muted);
    m_volume->setToolTip(QStringLiteral("声音"));
    m_network->setText(QString());
    m_network->setIcon(RkPic::icon(QStringLiteral("net_connected"), QStringLiteral("png")));
    m_network->setEnabled(true);
    m_network->setCheckable(false);
    m_network->setToolTip(QStringLiteral("网络状态"));
    m_scaleMax->setText(QString());
    m_scaleMax->setToolTip(QStringLiteral("缩放比例:%1").arg(QStringLiteral("100%")));
    m_scaleMax->setIcon(RkPic::icon(QStringLiteral("searchx"), QStringLiteral("png")));
    m_countryFlag->hide();
    m_dateTime->hide();

    m_zoomIndex = zoomIndexOf(userSetting(QStringLiteral("scale/value"), 1.0).toDouble());
    buildZoomPopup();
    updateZoomView();

    connect(RkServiceConfig::instance(), &RkServiceConfig::signalNetStatusChanged, this,
            &RkBottomBarWidget::lookedUp);
    connect(m_scaleMax, &QToolButton::clicked, this,
            [this] { m_popup->popup(mapToGlobal(QPoint(0, 0)) + QPoint(-43, -50)); });
    connect(m_volume, &QToolButton::clicked, this, &RkBottomBarWidget::on_pbVolume_clicked);
    connect(m_downloader, &QToolButton::clicked, this, &RkBottomBarWidget::on_pbDownloader_clicked);

    RkCore::instance()->addStyle2View(this, QStringLiteral("main/statusbar.css"));
}

RkBottomBarWidget::~RkBottomBarWidget()
{
    storeZoom();
}

int RkBottomBarWidget::zoomIndexOf(double factor)
{
    for (int i = 0; i < kZoomLevelCount; ++i)
        if (qFuzzyCompare(factor, double(kZoomLevels[i])))
            return i;
    return kDefaultZoomIndex;
}

void RkBottomBarWidget::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RkBottomBarWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(1049, 52);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(10);
    outer->setContentsMargins(1, 1, 20, 1);
    outer->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *inner = new QHBoxLayout;
    inner->setObjectName(QStringLiteral("horizontalLayout"));
    inner->setSpacing(13);
    int left, top, right, bottom;
    inner->getContentsMargins(&left, &top, &right, &bottom);
    inner->setContentsMargins(left, top, 30, bottom);
    m_countryFlag = new QLabel(this);
    m_countryFlag->setObjectName(QStringLiteral("lbCountryFlag"));
    m_countryFlag->setFixedSize(20, 20);
    m_dateTime = new QLabel(this);
    m_dateTime->setObjectName(QStringLiteral("lbDateTime"));
    inner->addWidget(m_countryFlag);
    inner->addWidget(m_dateTime);
    outer->addLayout(inner);
    m_downloader = toolButton(QStringLiteral("pbDownloader"), this);
    m_downloader->setAutoRaise(true);
    m_volume = toolButton(QStringLiteral("pbVolume"), this);
    m_volume->setAutoRaise(true);
    m_volume->setIconSize(QSize(20, 20));
    m_scaleMax = toolButton(QStringLiteral("pbScaleMax"), this);
    m_scaleMax->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_scaleMax->setFixedSize(20, 20);
    m_scaleMax->setIconSize(QSize(20, 20));
    m_network = toolButton(QStringLiteral("pbNetwork"), this);
    m_network->setAutoRaise(true);
    outer->addWidget(m_downloader);
    outer->addWidget(m_volume);
    outer->addWidget(m_scaleMax);
    outer->addWidget(m_network);
}

void RkBottomBarWidget::buildZoomPopup()
{
    m_popup = new RkCustomMenu(this);
    auto *frame = new QFrame(m_popup);
    m_zoomLabel = new QLabel(frame);
    m_zoomLabel->setMinimumWidth(100);
    m_scaleMin = toolButton(QStringLiteral("pbScaleMin"), frame);
    m_scaleMin->setToolTip(QStringLiteral("缩小文字"));
    m_scaleMin->setIcon(skinOrOwnIcon(QStringLiteral("move"), QStringLiteral("svg")));
    m_popupScaleMax = toolButton(QStringLiteral("pbScaleMax"), frame);
    m_popupScaleMax->setToolTip(QStringLiteral("放大文字"));
    m_popupScaleMax->setIcon(skinOrOwnIcon(QStringLiteral("add"), QStringLiteral("svg")));
    m_reset = new QPushButton(QStringLiteral("重置"), frame);
    m_reset->setObjectName(QStringLiteral("resetScaleBtn"));
    m_reset->setToolTip(QStringLiteral("重置为系统默认级别"));
    m_reset->setFixedSize(60, 30);
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(10);
    layout->addWidget(m_zoomLabel);
    layout->addWidget(m_scaleMin);
    layout->addWidget(m_popupScaleMax);
    layout->addWidget(m_reset);
    auto *action = new QWidgetAction(m_popup);
    action->setDefaultWidget(frame);
    m_popup->addAction(action);
    connect(m_popupScaleMax, &QToolButton::clicked, this, &RkBottomBarWidget::popUp_clicked);
    connect(m_scaleMin, &QToolButton::clicked, this, &RkBottomBarWidget::pbScaleMin_clicked);
    connect(m_reset, &QPushButton::clicked, this, &RkBottomBarWidget::resetScaleBtn_clicked);
}

double RkBottomBarWidget::zoomFactor() const
{
    return kZoomLevels[m_zoomIndex];
}

bool RkBottomBarWidget::isMuted() const
{
    return !m_volume->isChecked();
}

void RkBottomBarWidget::setZoomIndex(int index)
{
    m_zoomIndex = index;
    emit signalValueChanged(zoomFactor());
    updateZoomView();
}

void RkBottomBarWidget::popUp_clicked()
{
    if (m_zoomIndex < kZoomLevelCount - 1)
        setZoomIndex(m_zoomIndex + 1);
}

void RkBottomBarWidget::pbScaleMin_clicked()
{
    if (m_zoomIndex > 0)
        setZoomIndex(m_zoomIndex - 1);
}

void RkBottomBarWidget::resetScaleBtn_clicked()
{
    if (m_zoomIndex != kDefaultZoomIndex)
        setZoomIndex(kDefaultZoomIndex);
}

void RkBottomBarWidget::updateZoomView()
{
    const int p = int(zoomFactor() * 100);
    m_zoomLabel->setText(QStringLiteral("%1%").arg(p));
    m_scaleMax->setToolTip(QStringLiteral("缩放比例:%1").arg(m_zoomLabel->text()));
    const QString icon = p < 100 ? QStringLiteral("zoomIn")
                                 : p == 100 ? QStringLiteral("searchx") : QStringLiteral("zoomOut");
    m_scaleMax->setIcon(RkPic::icon(icon, QStringLiteral("png")));
    storeZoom();
}

void RkBottomBarWidget::storeZoom()
{
    RkCore::instance()->setValue(QStringLiteral("user.ini:scale/value"), zoomFactor());
}

void RkBottomBarWidget::on_pbVolume_clicked()
{
    const bool checked = m_volume->isChecked();
    m_volume->setIcon(RkPic::icon(checked ? QStringLiteral("volD") : QStringLiteral("volumemuted"),
                                  QStringLiteral("png")));
    emit signalMutedChanged(!checked);
    RkCore::instance()->setValue(QStringLiteral("user.ini:volumn/value"), !checked);
}

void RkBottomBarWidget::on_pbDownloader_clicked()
{
    RkDownloadMananger::instance()->showDownloadWindow();
}

void RkBottomBarWidget::lookedUp(QHostInfo::HostInfoError error)
{
    qDebug() << "RkBottomBarWidget::lookedUp" << error;
    if (error == QHostInfo::NoError) {
        m_network->setIcon(RkPic::icon(QStringLiteral("net_connected"), QStringLiteral("png")));
        m_network->setToolTip(QStringLiteral("正常连接"));
    } else {
        m_network->setIcon(RkPic::icon(QStringLiteral("net_disconnected"), QStringLiteral("png")));
    }
}

QWidget *RkBottomBarWidget::widget()
{
    return this;
}

void RkBottomBarWidget::loadSkin(const QVariant &style)
{
    if (style.isValid())
        setStyleSheet(style.toString());
}
