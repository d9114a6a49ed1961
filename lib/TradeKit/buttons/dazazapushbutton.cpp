#include "dazazapushbutton.h"

#include <TradeKit/shortcutregistry.h>

#include <vxcore/hcore.h>

#include <QDebug>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>
#include <QTimerEvent>

const QString DazazaPushButton::BtnStyleType::Buy = QStringLiteral("buy");
const QString DazazaPushButton::BtnStyleType::Dock = QStringLiteral("dock");
const QString DazazaPushButton::BtnStyleType::Framed = QStringLiteral("framed");
const QString DazazaPushButton::BtnStyleType::Highlight = QStringLiteral("highlight");
const QString DazazaPushButton::BtnStyleType::Icon = QStringLiteral("icon");
const QString DazazaPushButton::BtnStyleType::LeftTab = QStringLiteral("leftTab");
const QString DazazaPushButton::BtnStyleType::Lock = QStringLiteral("lock");
const QString DazazaPushButton::BtnStyleType::Normal = QStringLiteral("normal");
const QString DazazaPushButton::BtnStyleType::Order = QStringLiteral("order");
const QString DazazaPushButton::BtnStyleType::OrderTab = QStringLiteral("orderTab");
const QString DazazaPushButton::BtnStyleType::Question = QStringLiteral("question");
const QString DazazaPushButton::BtnStyleType::Sell = QStringLiteral("sell");
const QString DazazaPushButton::BtnStyleType::Tab = QStringLiteral("tab");
const QString DazazaPushButton::BtnStyleType::Text = QStringLiteral("text");
const QString DazazaPushButton::BtnStyleType::TransTab = QStringLiteral("transTab");
const QString DazazaPushButton::BtnStyleType::Underlined = QStringLiteral("underlined");
const QString DazazaPushButton::BtnStyleType::close = QStringLiteral("close");

const QString DazazaIconButton::IconBtnStyleType::Add = QStringLiteral("add");
const QString DazazaIconButton::IconBtnStyleType::Batch = QStringLiteral("batch");
const QString DazazaIconButton::IconBtnStyleType::Copy = QStringLiteral("copy");
const QString DazazaIconButton::IconBtnStyleType::Delete = QStringLiteral("delete");
const QString DazazaIconButton::IconBtnStyleType::Download = QStringLiteral("download");
const QString DazazaIconButton::IconBtnStyleType::Export = QStringLiteral("export");
const QString DazazaIconButton::IconBtnStyleType::Help = QStringLiteral("help");
const QString DazazaIconButton::IconBtnStyleType::Import = QStringLiteral("import");
const QString DazazaIconButton::IconBtnStyleType::Refresh = QStringLiteral("refresh");
const QString DazazaIconButton::IconBtnStyleType::Search = QStringLiteral("search");
const QString DazazaIconButton::IconBtnStyleType::SelectDate = QStringLiteral("selectDate");
const QString DazazaIconButton::IconBtnStyleType::Setting = QStringLiteral("setting");
const QString DazazaIconButton::IconBtnStyleType::ToLeft = QStringLiteral("toLeft");
const QString DazazaIconButton::IconBtnStyleType::ToRight = QStringLiteral("toRight");
const QString DazazaIconButton::IconBtnStyleType::Update = QStringLiteral("update");

const QString DazazaAlgoOperateButton::AlgoOperStyleType::Pause = QStringLiteral("pause");
const QString DazazaAlgoOperateButton::AlgoOperStyleType::Resume = QStringLiteral("resume");
const QString DazazaAlgoOperateButton::AlgoOperStyleType::Stop = QStringLiteral("stop");

DazazaPushButton::DazazaPushButton(QWidget *parent)
    : QPushButton(parent), m_styleType(BtnStyleType::Normal)
{
    init();
}

DazazaPushButton::DazazaPushButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    init();
}

void DazazaPushButton::init()
{
    HCore::instance()->addStyle2View(this, QStringLiteral("TradeKit/DazazaPushButton.css"));
    setIconSize(QSize(12, 12));
    connect(this, &QPushButton::clicked, this, &DazazaPushButton::slotClicked);
    ShortCutRegistry::instance()->insert(this, this);
}

DazazaPushButton::~DazazaPushButton()
{
    ShortCutRegistry::instance()->remove(this);
}

void DazazaPushButton::repolishProperty(QString &stored, const QString &value)
{
    if (stored == value)
        return;
    stored = value;
    style()->unpolish(this);
    style()->polish(this);
}

void DazazaPushButton::setStyleType(const QString &type)
{
    repolishProperty(m_styleType, type);
}

void DazazaPushButton::setIconUrl(const QPixmap &icon)
{
    m_icon = icon;
    setIcon(QIcon(icon));
}

void DazazaPushButton::setTextCompact(bool compact)
{
    m_compact = compact;
    if (compact)
        setFixedWidth(fontMetrics().horizontalAdvance(text()));
}

void DazazaPushButton::Reset()
{
    setEnabled(true);
}

DazazaPushButton *DazazaPushButton::GetDockPushButton(DockType type)
{
    auto *button = new DazazaPushButton;
    button->setStyleType(BtnStyleType::Dock);
    button->setIconSize(QSize(16, 16));
    static const char *const names[] = {"btn_export", "btn_refresh", "btn_copy", "btn_help"};
    if (type >= DockExport && type <= DockHelp)
        button->setObjectName(QLatin1String(names[type]));
    return button;
}

void DazazaPushButton::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

bool DazazaPushButton::ProcessShortCutKey(QKeyEvent *event)
{
    if (!event || !m_enterClick || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter))
        return false;
    click();
    return true;
}

void DazazaPushButton::slotClicked()
{
    switch (m_delayMode) {
    case IgnoreRepeat: {
        const bool wasBlocked = signalsBlocked();
        blockSignals(true);
        QTimer::singleShot(m_delayInterval, this, [this, wasBlocked]() { blockSignals(wasBlocked); });
        break;
    }
    case DisableUntilReset:
        setEnabled(false);
        break;
    case DisableUntilTimeOut:
        setEnabled(false);
        QTimer::singleShot(m_timeOut, this, &DazazaPushButton::Reset);
        break;
    default:
        break;
    }
    qInfo().noquote() << "DazazaPushButton::slotClicked"
                      << QStringLiteral("用户点击【%1】按钮，object name：%2").arg(text(), objectName());
}

DazazaIconButton::DazazaIconButton(QWidget *parent) : DazazaPushButton(parent) {}

DazazaIconButton::DazazaIconButton(const QString &text, QWidget *parent) : DazazaPushButton(text, parent) {}

void DazazaIconButton::setIconStyleType(const QString &type)
{
    repolishProperty(m_iconStyleType, type);
}

DazazaIconTextButton::DazazaIconTextButton(QWidget *parent) : DazazaPushButton(parent)
{
    setStyleType(BtnStyleType::Text);
}

DazazaIconTextButton::DazazaIconTextButton(const QString &text, QWidget *parent) : DazazaPushButton(text, parent)
{
    setStyleType(BtnStyleType::Text);
}

DazazaAlgoOperateButton::DazazaAlgoOperateButton(QWidget *parent) : DazazaIconButton(parent)
{
    setStyleType(BtnStyleType::Icon);
}

void DazazaAlgoOperateButton::setAlgoOperate(const QString &operate)
{
    repolishProperty(m_algoOperate, operate);
}

DazazaCountDownButton::DazazaCountDownButton(QWidget *parent) : DazazaPushButton(parent) {}

DazazaCountDownButton::DazazaCountDownButton(const QString &viewText, QWidget *parent)
    : DazazaPushButton(parent), m_viewText(viewText)
{
}

void DazazaCountDownButton::SetCountDown(int seconds)
{
    // Below one second the count would never reach its end.
    m_length = qMax(1, seconds);
    refreshCaption();
}

void DazazaCountDownButton::SetCountShown(bool shown)
{
    m_countShown = shown;
    refreshCaption();
}

void DazazaCountDownButton::SetViewText(const QString &text)
{
    m_viewText = text;
    refreshCaption();
}

void DazazaCountDownButton::refreshCaption()
{
    if (m_countShown)
        setText(QStringLiteral("%1(%2s)").arg(m_viewText).arg(m_length));
    else
        setText(m_viewText);
}

void DazazaCountDownButton::Start()
{
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    setEnabled(false);
    if (m_countShown) {
        m_remaining = m_length;
        m_timerId = startTimer(1000, Qt::CoarseTimer);
    } else {
        m_timerId = startTimer(m_length * 1000, Qt::CoarseTimer);
    }
}

void DazazaCountDownButton::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId || m_timerId == 0) {
        DazazaPushButton::timerEvent(event);
        return;
    }
    if (m_countShown) {
        const int before = m_remaining--;
        if (before > 1) {
            setText(QStringLiteral("%1(%2s)").arg(m_viewText).arg(m_remaining));
            return;
        }
        setText(m_viewText);
    }
    setEnabled(true);
    killTimer(m_timerId);
    m_timerId = 0;
}
