#include "dazazalabels.h"

#include <TradeUtils/tradeutils.h>
#include <vxcore/hcore.h>

#include <QDebug>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QtMath>

// ---------------------------------------------------------------- colour labels

DazazaColorLabel::DazazaColorLabel(QWidget *parent) : QLabel(parent)
{
    init();
}

DazazaColorLabel::DazazaColorLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    init();
}

void DazazaColorLabel::init()
{
    m_colours = {{-1, TradeUtils::DownColor()}, {0, TradeUtils::BalanceColor()},
                 {1, TradeUtils::RiseColor()}, {2, TradeUtils::SuspendColor()}};
    HCore::instance()->addStyle2View(this, QStringLiteral("TradeKit/DazazaColorLabel.css"));
}

void DazazaColorLabel::applyModeColour()
{
    const QStringList parts = styleSheet().split(QLatin1Char(';'));
    QString sheet;
    for (QString part : parts) {
        part = part.trimmed();
        const QString name = part.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name == QLatin1String("color"))
            continue;
        sheet += part + QLatin1Char(';');
    }
    sheet += QStringLiteral("%1:%2").arg(QStringLiteral("color"), m_colours.value(m_mode).name());
    setStyleSheet(sheet);
    update();
}

void DazazaColorLabel::SetColorMode(int mode)
{
    if (mode == m_mode || !m_colours.contains(mode))
        return;
    m_mode = mode;
    applyModeColour();
}

void DazazaColorLabel::SetColor(const QColor &colour)
{
    QString sheet = styleSheet();
    TradeUtils::ReplaceStyleSheetByProp(sheet, QString(), {{QStringLiteral("color"), colour.name()}});
    setStyleSheet(sheet);
    style()->unpolish(this);
    style()->polish(this);
}

void DazazaColorLabel::loadSkin(const QVariant &)
{
    m_colours.insert(-1, TradeUtils::DownColor());
    m_colours.insert(0, TradeUtils::BalanceColor());
    m_colours.insert(1, TradeUtils::RiseColor());
    m_colours.insert(2, TradeUtils::SuspendColor());
    if (m_mode != -99 && m_colours.contains(m_mode))
        applyModeColour();
}

void DazazaColorLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit signalLabelPressed();
    QLabel::mousePressEvent(event);
}

void DazazaColorLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit signalLabelClicked();
    QLabel::mouseReleaseEvent(event);
}

DazazaAlgoStateColorLabel::DazazaAlgoStateColorLabel(QWidget *parent) : DazazaColorLabel(parent)
{
    ClearColorMap();
}

DazazaAlgoStateColorLabel::DazazaAlgoStateColorLabel(const QString &text, QWidget *parent)
    : DazazaColorLabel(text, parent)
{
    ClearColorMap();
}

void DazazaAlgoStateColorLabel::SetAlgoState(const QString &state)
{
    SetColor(TradeUtils::GetAlgoStateColor(state));
}

#define DAZAZA_LEVEL_LABEL(Class, level)                                                      \
    Class::Class(QWidget *parent) : DazazaColorLabel(parent)                                  \
    {                                                                                         \
        ClearColorMap();                                                                      \
        SetColor(TradeUtils::GetInfoLabelColor(level));                                       \
    }                                                                                         \
    Class::Class(const QString &text, QWidget *parent) : DazazaColorLabel(text, parent)       \
    {                                                                                         \
        ClearColorMap();                                                                      \
        SetColor(TradeUtils::GetInfoLabelColor(level));                                       \
    }

DAZAZA_LEVEL_LABEL(DazazaErrorLabel, LevelError)
DAZAZA_LEVEL_LABEL(DazazaWarningLabel, LevelWarning)
DAZAZA_LEVEL_LABEL(DazazaInfoLabel, LevelTip)

// ---------------------------------------------------------------- skinned labels

DazazaSkinnedLabel::DazazaSkinnedLabel(const QString &text, QWidget *parent, const QString &styleFile)
    : QLabel(text, parent)
{
    HCore::instance()->addStyle2View(this, styleFile);
}

void DazazaSkinnedLabel::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

DazazaHintLabel::DazazaHintLabel(QWidget *parent)
    : DazazaSkinnedLabel(QString(), parent, QStringLiteral("TradeKit/DazazaHintLabel.css"))
{
}

DazazaHintLabel::DazazaHintLabel(const QString &text, QWidget *parent)
    : DazazaSkinnedLabel(text, parent, QStringLiteral("TradeKit/DazazaHintLabel.css"))
{
}

DazazaHintLabelBig::DazazaHintLabelBig(QWidget *parent)
    : DazazaSkinnedLabel(QString(), parent, QStringLiteral("TradeKit/DazazaHintLabelBig.css"))
{
}

DazazaHintLabelBig::DazazaHintLabelBig(const QString &text, QWidget *parent)
    : DazazaSkinnedLabel(text, parent, QStringLiteral("TradeKit/DazazaHintLabelBig.css"))
{
}

DazazaTipLabel::DazazaTipLabel(QWidget *parent)
    : DazazaSkinnedLabel(QString(), parent, QStringLiteral("TradeKit/DazazaTipLabel.css"))
{
}

// ---------------------------------------------------------------- elided label

DazazaElidedLabel::DazazaElidedLabel(QWidget *parent) : QLabel(parent) {}

DazazaElidedLabel::DazazaElidedLabel(const QString &text, QWidget *parent) : QLabel(parent), m_content(text)
{
    setToolTip(text);
    normalizeContent(-1);
}

void DazazaElidedLabel::SetContent(const QString &content)
{
    m_content = content;
    setToolTip(content);
    normalizeContent(-1);
}

void DazazaElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    normalizeContent(width());
}

void DazazaElidedLabel::normalizeContent(int w)
{
    if (w < 0)
        w = width();
    const QFontMetrics metrics(font());
    if (metrics.horizontalAdvance(m_content) > w)
        setText(metrics.elidedText(m_content, Qt::ElideRight, w));
    else
        setText(m_content);
}

// ---------------------------------------------------------------- rolling label

DazazaRollLabel::DazazaRollLabel(QWidget *parent, const QString &text) : QLabel(text, parent), m_content(text) {}

void DazazaRollLabel::SetRollInterval(int ms)
{
    if (ms >= 100)
        m_interval = ms;
}

void DazazaRollLabel::SetRollStep(int characters)
{
    if (characters >= 1 && characters <= 10)
        m_step = characters;
}

bool DazazaRollLabel::isRolling() const
{
    return m_timer && m_timer->isActive();
}

void DazazaRollLabel::SetContent(const QString &content)
{
    m_content = content;
    const QFontMetricsF metrics(font());
    const qreal contentWidth = metrics.horizontalAdvance(content);
    if (contentWidth > width() && !content.isEmpty()) {
        if (!m_timer) {
            m_timer = new QTimer(this);
            connect(m_timer, &QTimer::timeout, this, &DazazaRollLabel::slotRollingText);
        }
        m_timer->setInterval(m_interval);
        setText(content);
        m_offset = 0;
        m_maxOffset = content.size() - int(std::floor(width() / (contentWidth / content.size())));
        m_done = 0;
        m_timer->start();
    } else {
        if (m_timer)
            m_timer->stop();
        setText(content);
    }
}

void DazazaRollLabel::slotRollingText()
{
    if (m_offset > m_maxOffset) {
        m_offset = 0;
        ++m_done;
        if (m_passes > 0 && m_done >= m_passes)
            m_timer->stop();
    } else {
        m_offset += m_step;
    }
    setText(m_content.mid(m_offset));
}

void DazazaRollLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (!m_content.isEmpty())
        SetContent(m_content);
}

void DazazaRollLabel::enterEvent(QEvent *event)
{
    qDebug() << "666666 enterEvent";
    if (m_passes > 0 && !m_content.isEmpty())
        SetContent(m_content);
    QLabel::enterEvent(event);
}

void DazazaRollLabel::leaveEvent(QEvent *event)
{
    if (m_passes > 0) {
        if (m_timer)
            m_timer->stop();
        setText(m_content);
    }
    QLabel::leaveEvent(event);
}

// ---------------------------------------------------------------- number label

DazazaNumLabel::DazazaNumLabel(QWidget *parent) : QLabel(parent)
{
    m_showType = TradeUtils::GetCurrentShowType();
}

QString DazazaNumLabel::getValueText() const
{
    return TradeUtils::TransQtyShowType(m_value, m_decimals, m_showType);
}

void DazazaNumLabel::updateContent()
{
    const QString suffix = m_unit.isEmpty() ? QString() : QStringLiteral(" %1").arg(m_unit);
    const QString text = m_tealType == TealDataGrouped
                             ? getValueText()
                             : TradeUtils::GetTealDataShowString(m_value, m_tealType, m_decimals);
    setText(text + suffix);
    setToolTip(getValueText());
}

void DazazaNumLabel::SetValue(double value)
{
    m_value = value;
    updateContent();
}

double DazazaNumLabel::GetValue(bool *reset) const
{
    if (reset)
        *reset = IsReset();
    return m_value;
}

bool DazazaNumLabel::IsReset() const
{
    QString shown = text();
    if (!m_unit.isEmpty())
        shown.remove(m_unit, Qt::CaseSensitive);
    return shown.trimmed() == m_resetText;
}

void DazazaNumLabel::Reset()
{
    setText(m_unit.isEmpty() ? m_resetText : m_resetText + QLatin1Char(' ') + m_unit);
}

void DazazaNumLabel::SetDecimal(int decimals)
{
    m_decimals = decimals;
    updateContent();
}

void DazazaNumLabel::SetShowType(ShowType type)
{
    m_showType = type;
    updateContent();
}

void DazazaNumLabel::SetUnit(const QString &unit)
{
    m_unit = unit;
    updateContent();
}
