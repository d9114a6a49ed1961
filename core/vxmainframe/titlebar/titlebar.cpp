#include "titlebar.h"

#include <vxappfolder/appfolder.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxskin/skinmanager.h>
#include <vxwidget/vxmessagebox.h>

#include <QCursor>
#include <QDate>
#include <QDebug>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>
#include <QTimerEvent>
#include <QUrl>

namespace {
const char kSkinClicked[] = "SKIN_BTN_CLICKED";
const char kNewSysSetDate[] = "NEW_SYS_SET_DATE";
} // namespace

QString TitleBar::advertisementFile()
{
    return AppFolder::path() + QStringLiteral("/res/advertisement/topbar.ini");
}

bool TitleBar::isOpenableUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool TitleBar::isMovable()
{
    return HCore::instance()->settings(Constants::MAINFRAME_MOVEABLE, Constants::MAINFRAME_MOVEABLE).toInt() == 1;
}

bool TitleBar::isPaperMode()
{
    return HCore::instance()->getCurrentMode() == Constants::PAPER_MODE;
}

QPushButton *TitleBar::makeButton(const QString &name, const QString &tip)
{
    auto *b = new QPushButton(this);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

TitleBar::TitleBar(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("topBar"));
    setFixedHeight(40);

    auto *mainLayout = new QHBoxLayout(this);
    mainLayout->setContentsMargins(5, 0, 5, 0);
    auto *left = new QHBoxLayout;
    auto *middle = new QHBoxLayout;
    auto *right = new QHBoxLayout;
    mainLayout->addLayout(left);
    mainLayout->addLayout(middle);
    mainLayout->addLayout(right);

    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setFixedSize(140, 30);
    m_adLabel = new QLabel(this);
    m_adLabel->setObjectName(QStringLiteral("advertisementLbl"));
    m_adLabel->setFixedHeight(40);
    m_adLabel->setScaledContents(true);
    m_adLabel->installEventFilter(this);
    m_closeAdBtn = new QPushButton(this);
    m_closeAdBtn->setObjectName(QStringLiteral("closeAdBtn"));
    connect(m_closeAdBtn, &QPushButton::clicked, this, &TitleBar::closeAdvertisement);
    left->addItem(new QSpacerItem(5, 10, QSizePolicy::Fixed, QSizePolicy::Expanding));
    left->addWidget(m_logo);
    left->addItem(new QSpacerItem(25, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    left->addWidget(m_adLabel);
    left->addWidget(m_closeAdBtn);
    initAdvertisement();
    left->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_chartBtn = makeButton(QStringLiteral("chartBtn"), QStringLiteral("图表"));
    m_selectPluginBtn = makeButton(QStringLiteral("selectPluginBtn"), QStringLiteral("选择组件"));
    m_showMainPageBtn = makeButton(QStringLiteral("showMainPageBtn"), QStringLiteral("资讯"));
    m_chatBtn = makeButton(QStringLiteral("chatBtn"), QStringLiteral("聊天"));
    m_separator = new QFrame(this);
    m_separator->setFrameShape(QFrame::VLine);
    m_separator->setFixedHeight(20);
    middle->addWidget(m_chartBtn);
    middle->addItem(new QSpacerItem(15, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    middle->addWidget(m_selectPluginBtn);
    middle->addItem(new QSpacerItem(15, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    middle->addWidget(m_showMainPageBtn);
    middle->addItem(new QSpacerItem(15, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    middle->addWidget(m_chatBtn);
    middle->addItem(new QSpacerItem(25, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    middle->addWidget(m_separator);
    middle->addItem(new QSpacerItem(25, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    m_cloudBtn = makeButton(QStringLiteral("cloudBtn"), QStringLiteral("云存储"));
    m_skinBtn = makeButton(QStringLiteral("skinBtn"), QStringLiteral("皮肤管理"));
    m_cfgBtn = makeButton(QStringLiteral("cfgBtn"), QStringLiteral("系统配置"));
    m_sizeBtn = makeButton(QStringLiteral("sizeBtn"), QStringLiteral("精简模式"));
    m_minimizeBtn = makeButton(QStringLiteral("minimizeBtn"), QStringLiteral("最小化"));
    const bool movable = isMovable();
    if (movable) {
        m_maxBtn = makeButton(QStringLiteral("maxBtn"), QStringLiteral("还原"));
        m_maxBtn->setCheckable(true);
        m_maxBtn->setChecked(true);
    }
    m_closeBtn = makeButton(QStringLiteral("closeBtn"), QStringLiteral("关闭"));
    right->setSpacing(6);
    right->addWidget(m_cloudBtn);
    right->addWidget(m_skinBtn);
    right->addWidget(m_cfgBtn);
    right->addSpacing(10);
    right->addWidget(m_sizeBtn);
    right->addWidget(m_minimizeBtn);
    if (m_maxBtn)
        right->addWidget(m_maxBtn);
    right->addWidget(m_closeBtn);

    if (isPaperMode()) {
        m_skinBtn->hide();
        SkinManager::instance()->loadSkin(QStringLiteral("paper_money"));
    }
    m_chartBtn->hide();
    m_showMainPageBtn->hide();
    m_chatBtn->hide();

    HCore *core = HCore::instance();
    if (!core->settings(QString::fromLatin1(kSkinClicked)).toBool()
        && core->settings(QStringLiteral("skinId")).toString() == QLatin1String("navyblue")) {
        m_newSkinMarker = new QPushButton(this);
        m_newSkinMarker->setObjectName(QStringLiteral("newSkinLable"));
        m_newSkinMarker->setFixedSize(20, 9);
        connect(m_newSkinMarker, &QPushButton::clicked, m_skinBtn, &QPushButton::click);
    }
    const QString notice = CDataBase::GetInstance()->GetStaticCfgValue(QStringLiteral("NewTip"),
                                                                       QString::fromLatin1(kNewSysSetDate));
    const QString userDate = core->settings(QString::fromLatin1(kNewSysSetDate)).toString();
    if (!notice.isEmpty() && userDate < notice) {
        m_newSysSetMarker = new QPushButton(this);
        m_newSysSetMarker->setObjectName(QStringLiteral("newSysSetBtn"));
        m_newSysSetMarker->setFixedSize(20, 9);
        connect(m_newSysSetMarker, &QPushButton::clicked, m_cfgBtn, &QPushButton::click);
    }

    connect(m_chartBtn, &QPushButton::clicked, this, &TitleBar::signalSelectChart);
    connect(m_selectPluginBtn, &QPushButton::clicked, this, &TitleBar::signalSelectPlugin);
    connect(m_showMainPageBtn, &QPushButton::clicked, this, &TitleBar::signalShowMainPage);
    connect(m_chatBtn, &QPushButton::clicked, this, &TitleBar::signalChatBtn);
    connect(m_cloudBtn, &QPushButton::clicked, this, &TitleBar::signalCloudClick);
    connect(m_skinBtn, &QPushButton::clicked, this, &TitleBar::slotSkinClick);
    connect(m_cfgBtn, &QPushButton::clicked, this, &TitleBar::slotCfgClicked);
    connect(m_sizeBtn, &QPushButton::clicked, this, &TitleBar::signalSizeChanged);
    connect(m_minimizeBtn, &QPushButton::clicked, this, &TitleBar::signalMinimized);
    if (m_maxBtn)
        connect(m_maxBtn, &QPushButton::clicked, this, &TitleBar::slotMaxBtnClicked);
    connect(m_closeBtn, &QPushButton::clicked, this, &TitleBar::signalClose);

    HCore::instance()->addStyle2View(this, QStringLiteral("top.css"));
    setMouseTracking(true);
}

TitleBar::~TitleBar() = default;

void TitleBar::initAdvertisement()
{
    m_adLabel->hide();
    m_closeAdBtn->hide();
    if (!m_adSettings) {
        m_adSettings = new QSettings(advertisementFile(), QSettings::IniFormat, this);
        m_adSettings->setIniCodec("UTF-8");
        m_triggerOnce = m_adSettings->value(QStringLiteral("triggerOnce"), false).toBool();
    }
    if (m_adSettings->value(QStringLiteral("switch"), 0).toInt() != 1)
        return;
    if (m_adSettings->value(QStringLiteral("switchType")).toString() != QLatin1String("date"))
        return;
    const QStringList parts = m_adSettings->value(QStringLiteral("switchValue")).toString().split(QLatin1Char('-'));
    if (parts.size() != 1 && parts.size() != 2)
        return;
    const QDate start = QDate::fromString(parts.first(), QStringLiteral("yyyyMMdd"));
    const QDate end = QDate::fromString(parts.last(), QStringLiteral("yyyyMMdd"));
    if (!start.isValid() || !end.isValid())
        return;
    const QDate today = CBusinessDataBase::GetInstance()->getCurrentBusinessDateTime().date();
    if (!today.isValid()) {
        m_retryTimerId = startTimer(60000, Qt::CoarseTimer);
        return;
    }
    if (start <= today && today <= end
        && setAdvertisementContent(m_adSettings->value(QStringLiteral("valueType")).toString(),
                                   m_adSettings->value(QStringLiteral("value")).toString(), m_adLabel)) {
        m_adLabel->show();
        m_closeAdBtn->show();
    }
}

bool TitleBar::setAdvertisementContent(const QString &valueType, const QString &value, QLabel *label)
{
    if (valueType == QLatin1String("text")) {
        label->setText(value);
        label->setToolTip(value);
        return true;
    }
    if (valueType == QLatin1String("image")) {
        QPixmap picture(QStringLiteral("VXSkin:%1/images/titlebar/%2").arg(HCore::instance()->getCurrentSkinId(), value));
        if (picture.isNull())
            return false;
        label->setPixmap(picture);
        label->setFixedWidth(int(picture.width() / (picture.height() / 40.0)));
        return true;
    }
    return true;
}

void TitleBar::closeAdvertisement()
{
    m_adLabel->hide();
    m_closeAdBtn->hide();
    if (m_triggerOnce) {
        m_adSettings->setValue(QStringLiteral("switch"), 0);
        m_adSettings->sync();
    }
    emit signalAdvertisementTriggered(true);
}

void TitleBar::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_retryTimerId || m_retryTimerId == 0)
        return;
    killTimer(m_retryTimerId);
    m_retryTimerId = 0;
    initAdvertisement();
}

bool TitleBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_adLabel && event->type() == QEvent::MouseButtonPress) {
        QSettings file(advertisementFile(), QSettings::IniFormat);
        file.setIniCodec("UTF-8");
        const QString relaType = file.value(QStringLiteral("relaType")).toString();
        const QString relaValue = file.value(QStringLiteral("relaValue")).toString();
        if (m_triggerOnce) {
            m_adSettings->setValue(QStringLiteral("switch"), 0);
            m_adSettings->sync();
        }
        emit signalAdvertisementTriggered(false);
        if (relaType == QLatin1String("menu")) {
            bool ok = false;
            if (!relaValue.isEmpty() && relaValue.toInt(&ok, 10) > 0 && ok) {
                emit signalOpenMenu(relaValue);
                return true;
            }
        } else if (relaType == QLatin1String("url") && !relaValue.isEmpty()) {
            // Only web addresses: a file or a program is never opened from here.
            const QUrl url(relaValue);
            if (isOpenableUrl(url))
                QDesktopServices::openUrl(url);
            else
                qWarning() << "TitleBar::eventFilter" << "advertisement link refused:" << relaValue;
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

QPoint TitleBar::showMainPageBtnCenter() const
{
    const QRect g = m_showMainPageBtn->frameGeometry();
    const QPoint tl = mapToGlobal(g.topLeft());
    const QPoint br = mapToGlobal(g.bottomRight());
    return QPoint(tl.x() + qAbs(br.x() - tl.x()) / 2, tl.y() + qAbs(br.y() - tl.y()) / 2);
}

void TitleBar::showTitleWidgets()
{
    for (QWidget *w : findChildren<QWidget *>())
        w->show();
    m_chartBtn->hide();
    m_showMainPageBtn->hide();
    m_chatBtn->hide();
    if (isPaperMode())
        m_skinBtn->hide();
}

void TitleBar::hideTitleWidgets()
{
    for (QWidget *w : findChildren<QWidget *>())
        w->hide();
}

void TitleBar::setMaxBtnState(int state)
{
    if (!m_maxBtn)
        return;
    if (state == 1) {
        m_maxBtn->setChecked(true);
        m_maxBtn->setToolTip(QStringLiteral("还原"));
    } else if (state == 2) {
        m_maxBtn->setChecked(false);
        m_maxBtn->setToolTip(QStringLiteral("最大化"));
    }
}

void TitleBar::slotSkinClick()
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QMap<QString, QString> nameToId;
    const QString mode = HCore::instance()->getCurrentMode();
    for (const QString &id : SkinManager::instance()->getLocalAllSkinId()) {
        QSettings ini(QStringLiteral("res/skins/") + id + QStringLiteral("/skin.ini"), QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        if (ini.value(QStringLiteral("skin/mode")).toString() != mode)
            continue;
        const QString name = ini.value(QStringLiteral("skin/name")).toString();
        menu->addAction(name);
        nameToId.insert(name, id);
    }
    menu->move(QCursor::pos());
    HCore *core = HCore::instance();
    if (!core->settings(QString::fromLatin1(kSkinClicked)).toBool()) {
        core->saveSetting(QString::fromLatin1(kSkinClicked), true);
        if (m_newSkinMarker)
            m_newSkinMarker->hide();
    }
    QAction *chosen = menu->exec();
    if (!chosen)
        return;
    const QString id = nameToId.value(chosen->text());
    VxMessageBox box(QStringLiteral("提示"),
                     QStringLiteral("* 切换皮肤后，请重新打开菜单或重新登陆客户端，以免发生显示错误！%1").arg(QString()), 1,
                     this, 2);
    box.resize(460, 210);
    box.exec();
    core->changeSkin(id);
}

void TitleBar::slotCfgClicked()
{
    if (m_newSysSetMarker) {
        m_newSysSetMarker->hide();
        HCore::instance()->saveSetting(QString::fromLatin1(kNewSysSetDate),
                                       QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    }
    emit signalConfig();
}

void TitleBar::slotMaxBtnClicked()
{
    if (!m_maxBtn)
        return;
    if (m_maxBtn->isChecked()) {
        m_maxBtn->setToolTip(QStringLiteral("还原"));
        emit signalMaximized();
    } else {
        m_maxBtn->setToolTip(QStringLiteral("最大化"));
        emit signalRecoverd();
    }
    qDebug() << "TitleBar::slotMaxBtnClicked" << m_maxBtn->isChecked() << "btnclick2";
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!isMovable() || !m_maxBtn)
        return;
    const QPoint p = mapToGlobal(frameGeometry().topLeft() - pos());
    const QRect area = m_maxBtn->isChecked() ? QRect(p.x(), p.y(), width() - 300, height())
                                             : QRect(p.x() + 5, p.y() + 5, width() - 300, height() - 5);
    if (area.contains(event->globalPos())) {
        m_maxBtn->setChecked(!m_maxBtn->isChecked());
        slotMaxBtnClicked();
    }
}

void TitleBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (m_newSkinMarker)
        m_newSkinMarker->move(m_skinBtn->mapTo(this, QPoint(10, -m_newSkinMarker->height())));
    if (m_newSysSetMarker)
        m_newSysSetMarker->move(m_cfgBtn->mapTo(this, QPoint(10, -m_newSysSetMarker->height())));
}

void TitleBar::loadSkin(const QVariant &skinData)
{
    if (!skinData.isValid())
        return;
    setStyleSheet(skinData.toString());
    if (m_adLabel->isVisible() && m_adSettings)
        setAdvertisementContent(m_adSettings->value(QStringLiteral("valueType")).toString(),
                                m_adSettings->value(QStringLiteral("value")).toString(), m_adLabel);
}
