#include "rkminiclockpannel.h"

#include "../kernel/rkclock.h"

#include <rkcore/rkcore.h>
#include <rkcore/rkcustommenu.h>
#include <rkcore/rkframelesshelper.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const char *const kMenuName = "zoneMenu";
}

RkMiniClockPannel::RkMiniClockPannel(QWidget *parent)
    : QFrame(parent)
    , m_timer(new QTimer(this))
{
    setupUi();
    RkCore::instance()->addStyle2View(this, QStringLiteral("controls/clock.css"));
    setTimeZoneMap({{-8, QStringLiteral("旧金山")}, {-5, QStringLiteral("美东")},
                    {8, QStringLiteral("北京")}, {9, QStringLiteral("汉城")}});
    connect(m_timer, &QTimer::timeout, this, &RkMiniClockPannel::slotUpdateDt);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->start(900);
    setWindowFlags(Qt::FramelessWindowHint);
    if (parentWidget()) {
        auto *helper = new RkFramelessHelper(this);
        helper->activateOn(this);
        helper->setWidgetMovable(true, 0);
        helper->setWidgetResizable(false);
        m_closeButton->hide();
    }
}

RkMiniClockPannel::~RkMiniClockPannel()
{
    if (m_timer->isActive())
        m_timer->stop();
}

void RkMiniClockPannel::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RkMiniClockPannel"));
    resize(373, 169);
    setStyleSheet(QString());
    setWindowTitle(QCoreApplication::translate("RkMiniClockPannel", "Frame"));
    auto *v = new QVBoxLayout(this);
    v->setObjectName(QStringLiteral("verticalLayout"));
    v->setSpacing(0);
    v->setContentsMargins(0, 0, 0, 0);
    auto *top = new QFrame(this);
    top->setObjectName(QStringLiteral("topFrame"));
    top->setMinimumSize(0, 24);
    top->setMaximumSize(16777215, 24);
    top->setFrameShape(QFrame::StyledPanel);
    top->setFrameShadow(QFrame::Raised);
    auto *h = new QHBoxLayout(top);
    h->setObjectName(QStringLiteral("horizontalLayout"));
    h->setSpacing(10);
    h->setContentsMargins(4, 0, 0, 0);
    m_iconLabel = new QLabel(top);
    m_iconLabel->setObjectName(QStringLiteral("iconLabel"));
    m_iconLabel->setFixedSize(16, 16);
    h->addWidget(m_iconLabel);
    m_titleLabel = new QLabel(QCoreApplication::translate("RkMiniClockPannel", "小时钟"), top);
    m_titleLabel->setObjectName(QStringLiteral("label_2"));
    h->addWidget(m_titleLabel);
    h->addItem(new QSpacerItem(244, 19, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_settingButton = new QPushButton(top);
    m_settingButton->setObjectName(QStringLiteral("settingPushButton"));
    m_settingButton->setFixedSize(16, 16);
    h->addWidget(m_settingButton);
    m_closeButton = new QPushButton(top);
    m_closeButton->setObjectName(QStringLiteral("closeBushButton"));
    m_closeButton->setFixedSize(16, 16);
    h->addWidget(m_closeButton);
    v->addWidget(top);
    m_timeLabel = new QLabel(QStringLiteral("10:24:30"), this);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_timeLabel->setAlignment(Qt::AlignCenter);
    v->addWidget(m_timeLabel);
    m_dateLabel = new QLabel(this);
    m_dateLabel->setObjectName(QStringLiteral("dateLabel"));
    m_dateLabel->setFixedHeight(25);
    m_dateLabel->setAlignment(Qt::AlignCenter);
    v->addWidget(m_dateLabel);
    QMetaObject::connectSlotsByName(this);
}

QMenu *RkMiniClockPannel::zoneMenu() const
{
    return findChild<QMenu *>(QLatin1String(kMenuName));
}

QDateTime RkMiniClockPannel::zoneTime(int zone)
{
    return RkClock::nowUtc().addSecs(qint64(zone) * 3600);
}

QString RkMiniClockPannel::actionText(int zone) const
{
    return QStringLiteral("%1 %2").arg(m_zones.value(zone),
                                       zoneTime(zone).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

void RkMiniClockPannel::setTimeZoneMap(const QMap<int, QString> &zones)
{
    m_zones.clear();
    QMenu *menu = zoneMenu();
    if (menu) {
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            menu->removeAction(action);
            delete action;
        }
    }
    m_zones = zones;
    if (!m_zones.contains(m_baseZone))
        m_zones.insert(m_baseZone, QStringLiteral("Beijing"));
    if (menu)
        createActions(menu);
    else
        createMenu();
}

void RkMiniClockPannel::createMenu()
{
    auto *menu = new RkCustomMenu(this);
    menu->setObjectName(QLatin1String(kMenuName));
    connect(menu, &QMenu::triggered, this, &RkMiniClockPannel::chooseZone);
    createActions(menu);
    connect(menu, &QMenu::aboutToShow, this, &RkMiniClockPannel::updateMenusUiData);
    m_settingButton->setMenu(menu);
}

void RkMiniClockPannel::createActions(QMenu *menu)
{
    auto add = [&](int zone) {
        QAction *action = menu->addAction(actionText(zone));
        action->setCheckable(true);
        action->setData(zone);
    };
    add(m_baseZone);
    for (auto it = m_zones.cbegin(); it != m_zones.cend(); ++it) {
        if (it.key() != m_baseZone)
            add(it.key());
    }
    if (!menu->actions().isEmpty())
        menu->actions().first()->setChecked(true);
}

void RkMiniClockPannel::updateMenusUiData()
{
    if (QMenu *menu = zoneMenu()) {
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions)
            action->setText(actionText(action->data().toInt()));
    }
}

void RkMiniClockPannel::updateActionsCheckedByZone(int zone)
{
    if (QMenu *menu = zoneMenu()) {
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions)
            action->setChecked(action->data().toInt() == zone);
    }
}

void RkMiniClockPannel::updateActionsExcurise(QAction *chosen)
{
    if (QMenu *menu = zoneMenu()) {
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            if (action != chosen)
                action->setChecked(false);
        }
    }
}

void RkMiniClockPannel::showZone()
{
    // Kept for the menu's plain differences; the labels read UTC + zone.
    m_offset = m_zone - m_baseZone;
    m_timer->start(900);
    updateTime(m_offset);
    updateDate(m_offset);
}

void RkMiniClockPannel::chooseZone(QAction *action)
{
    if (!action)
        return;
    m_zone = action->data().toInt();
    showZone();
    updateActionsExcurise(action);
}

void RkMiniClockPannel::updateTime(int)
{
    m_timeLabel->setText(zoneTime(m_zone).toString(QStringLiteral("hh:mm:ss")));
}

void RkMiniClockPannel::updateDate(int)
{
    m_dateLabel->setText(QStringLiteral("%1 %2").arg(m_zones.value(m_zone),
                                                     zoneTime(m_zone).toString(QStringLiteral("yyyy/MM/dd"))));
}

void RkMiniClockPannel::slotUpdateDt()
{
    updateTime(m_offset);
    updateDate(m_offset);
}

void RkMiniClockPannel::on_closeBushButton_clicked()
{
    close();
}

void RkMiniClockPannel::save(QVariantMap &state)
{
    state.insert(QStringLiteral("zone"), m_zone);
}

void RkMiniClockPannel::restore(const QVariantMap &state)
{
    m_zone = state.value(QStringLiteral("zone"), 8).toInt();
    showZone();
    updateActionsCheckedByZone(m_zone);
}
