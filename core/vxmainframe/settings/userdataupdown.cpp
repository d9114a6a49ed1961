#include "userdataupdown.h"

#include "../frame/presenterclass.h"
#include "../menus/leftbarcontainer.h"

#include <vxcfg/configmanager.h>
#include <vxcore/hcore.h>
#include <vxdefine/quorix_fields.h>
#include <vxwidget/vxmessagebox.h>

#include <QDebug>
#include <QGridLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimerEvent>
#include <QVBoxLayout>

using F = Quorix_Fields;

UserDataUpDown::UserDataUpDown(QWidget *parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UserDataUpDown"));
    setWindowTitle(QStringLiteral("Frame"));
    resize(400, 300);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    QMargins m = layout->contentsMargins();
    layout->setContentsMargins(32, 9, 32, m.bottom());
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(16);
    const char *names[4] = {"pushButton_upsetting", "pushButton_uplayout", "pushButton_downsetting",
                            "pushButton_downlayout"};
    const char *texts[4] = {"上传用户设置", "上传自定义布局", "下载用户设置", "下载自定义布局"};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(texts[i]), this);
        b->setObjectName(QString::fromLatin1(names[i]));
        b->setMinimumSize(0, 36);
        b->setMaximumSize(150, 16777215);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoExclusive(false);
        grid->addWidget(b, i / 2, i % 2);
        m_buttons[i] = b;
    }
    layout->addLayout(grid);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setRange(0, 100);
    m_progress->setValue(24);
    m_progress->setTextVisible(false);
    layout->addWidget(m_progress);
    QMetaObject::connectSlotsByName(this);
}

UserDataUpDown::~UserDataUpDown() = default;

void UserDataUpDown::startExchange()
{
    m_progress->setValue(1);
    if (m_timerId < 0)
        m_timerId = startTimer(100, Qt::CoarseTimer);
    for (QPushButton *b : m_buttons)
        b->setEnabled(false);
}

bool UserDataUpDown::finishExchange(const QVariantMap &answer)
{
    m_progress->setValue(100);
    if (m_timerId >= 0)
        killTimer(m_timerId);
    m_timerId = -1;
    for (QPushButton *b : m_buttons)
        b->setEnabled(true);
    return answer.value(F::System::requestExeStatus).toString() == QLatin1String("0");
}

int UserDataUpDown::ask(const QString &text, int buttons)
{
    VxMessageBox box(QStringLiteral("提醒"), text, buttons, this, 0);
    return box.exec();
}

void UserDataUpDown::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timerId)
        m_progress->setValue(m_progress->value() + 1);
}

void UserDataUpDown::on_pushButton_upsetting_clicked()
{
    emit signalSaveUserSettings();
    startExchange();
}

void UserDataUpDown::on_pushButton_uplayout_clicked()
{
    emit signalSaveUserCustomlayout(LeftBarContainer::customMenuJson(), LeftBarContainer::customMenuLayoutJson());
    startExchange();
}

void UserDataUpDown::on_pushButton_downsetting_clicked()
{
    PresenterClass::instance()->sendLoadUserSettingsRequest();
    startExchange();
}

void UserDataUpDown::on_pushButton_downlayout_clicked()
{
    PresenterClass::instance()->sendLoadCustomLayoutRequest();
    startExchange();
}

void UserDataUpDown::replaceSettings(const QVariantMap &userSettings)
{
    struct Entry
    {
        QString key, group;
        QVariant value;
    };
    QList<Entry> entries;
    for (auto it = userSettings.cbegin(); it != userSettings.cend(); ++it) {
        const QStringList parts = it.key().split(QLatin1Char(':'));
        if (parts.size() == 3)
            entries.append({parts.at(2), parts.at(1), it.value()});
        else if (parts.size() == 2)
            entries.append({parts.at(1), QString(), it.value()});
        else
            qWarning() << "UserDataUpDown::replaceSettings" << "profile key skipped:" << it.key();
    }
    // The local store is replaced only with a complete download in hand;
    // each value keeps its type.
    ConfigManager::instance()->clearAllSettings();
    for (const Entry &e : qAsConst(entries))
        HCore::instance()->saveSetting(e.key, e.value, e.group);
}

void UserDataUpDown::slotUserSettingsLoadFinished(QVariantMap loadResponse, QVariantMap userSettings)
{
    if (finishExchange(loadResponse)) {
        if (ask(QStringLiteral("用户个人设置数据加载完成，是否替换本地设置数据"), 1 | 2) == 1)
            replaceSettings(userSettings);
    } else {
        ask(QStringLiteral("用户个人设置数据加载失败：") + loadResponse.value(F::System::textDescription).toString(), 1);
    }
}

void UserDataUpDown::slotCustomMenuLayoutLoadFinished(QVariantMap loadResponse, QString menuDetail,
                                                      QString menuLayoyutDetail)
{
    if (finishExchange(loadResponse)) {
        if (ask(QStringLiteral("云端加载用户自定义布局完成，是否替换本地设置数据") + QStringLiteral("\r\n")
                    + QStringLiteral("注意：当前打开的自定义布局将会被关闭！"),
                1 | 2)
            == 1)
            emit signalResetUserCustomLayout(menuDetail, menuLayoyutDetail);
    } else {
        ask(QStringLiteral("云端加载用户自定义布局失败：") + loadResponse.value(F::System::textDescription).toString(), 1);
    }
}

void UserDataUpDown::slotUserSettingsUpdateFinished(QVariantMap loadResponse)
{
    if (finishExchange(loadResponse))
        ask(QStringLiteral("云端上传用户设置数据成功"), 1);
    else
        ask(QStringLiteral("云端上传用户设置数据失败！") + loadResponse.value(F::System::textDescription).toString(), 1);
}

void UserDataUpDown::slotCustomMenuLayoutUpdateFinished(QVariantMap loadResponse)
{
    if (finishExchange(loadResponse))
        ask(QStringLiteral("云端上传用户自定义布局成功"), 1);
    else
        ask(QStringLiteral("云端上传用户自定义布局失败！") + loadResponse.value(F::System::textDescription).toString(),
            1);
}
