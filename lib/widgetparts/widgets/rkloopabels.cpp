#include "rkloopabels.h"

#include "rkanimationstackedwidget.h"

#include <rkcore/rkcore.h>

#include <QDateTime>
#include <QDebug>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimerEvent>

namespace {
const int s_registered = [] {
    qRegisterMetaType<Message>("Message");
    return 0;
}();
} // namespace

RkBottomLabel::RkBottomLabel(const tagMessage &msg, QWidget *parent)
    : QLabel(parent)
    , m_msg(msg)
    , m_color(QStringLiteral("#ffffff"))
{
    setLabelData(msg);
    setMinimumWidth(200);
}

void RkBottomLabel::setMsgColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void RkBottomLabel::setLabelData(const tagMessage &msg)
{
    m_msg = msg;
    m_fullText = msg.msgTime.section(QLatin1Char(' '), 0, 1) + QLatin1Char(' ') + msg.msgContents;
    setToolTip(m_fullText);
    int limit = -1;
    if (QWidget *main = RkCore::instance()->mainWindow())
        limit = main->width() / 2;
    else if (parentWidget())
        limit = parentWidget()->width() / 2;
    QString shown = m_fullText;
    if (limit >= 0 && fontMetrics().horizontalAdvance(m_fullText) >= limit)
        shown = fontMetrics().elidedText(m_fullText, Qt::ElideRight, limit);
    setText(shown);
    update();
}

bool RkBottomLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip)
        setToolTip(m_fullText);
    return QLabel::event(event);
}

void RkBottomLabel::enterEvent(QEvent *event)
{
    setCursor(Qt::PointingHandCursor);
    emit signalHovered(true);
    QLabel::enterEvent(event);
}

void RkBottomLabel::leaveEvent(QEvent *event)
{
    emit signalHovered(false);
    QLabel::leaveEvent(event);
}

void RkBottomLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    QLabel::mousePressEvent(event);
}

void RkBottomLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed) {
        emit signalClicked(m_msg);
        m_pressed = false;
    }
    QLabel::mouseReleaseEvent(event);
}

void RkBottomLabel::resizeEvent(QResizeEvent *event)
{
    if (event->size().isValid())
        setLabelData(m_msg);
}

void RkBottomLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_color);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
}

RkLoopLabels::RkLoopLabels(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RkLoopLabels"));
    m_stack = new RkAnimationStackedWidget(this);
    m_stack->setMinimumWidth(200);
    m_stack->setEasingCurve(QEasingCurve::Linear);
    m_stack->setDuration(m_duration);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    m_timerId = startTimer(m_interval, Qt::CoarseTimer);
}

RkLoopLabels::~RkLoopLabels() = default;

QColor RkLoopLabels::getMsgColor(int level) const
{
    switch (level) {
    case 0:
        return m_normalColor;
    case 1:
        return m_importColor;
    case 4:
        return m_urgencyColor;
    default:
        return QColor(QStringLiteral("#878787"));
    }
}

bool RkLoopLabels::isRepeatMsg(const tagMessage &msg)
{
    for (const tagMessage &stored : qAsConst(m_messages)) {
        if (stored.msgTime == msg.msgTime && stored.msgContents == msg.msgContents)
            return true;
    }
    return false;
}

RkBottomLabel *RkLoopLabels::makeLabel(const tagMessage &msg)
{
    auto *label = new RkBottomLabel(msg);
    connect(label, &RkBottomLabel::signalClicked, this, &RkLoopLabels::sigClickedMsg);
    connect(label, &RkBottomLabel::signalHovered, m_stack, &RkAnimationStackedWidget::slotControlAni);
    return label;
}

void RkLoopLabels::slideTo(int index)
{
    m_stack->setLength(m_stack->height(), RkAnimationStackedWidget::TopToBottom);
    m_stack->start(index);
}

void RkLoopLabels::addMessages(const tagMessage &msg)
{
    if (isRepeatMsg(msg))
        return;
    if (m_messages.size() < m_maxLabels) {
        m_messages.append(msg);
        RkBottomLabel *label = makeLabel(msg);
        m_stack->addWidget(label);
        label->setMsgColor(getMsgColor(msg.msgLevel));
        label->setLabelData(msg);
        if (m_messages.size() < 2)
            return;
        slideTo(m_stack->count() - 1);
        return;
    }
    m_messages.prepend(msg);
    RkBottomLabel *label = makeLabel(msg);
    m_stack->insertWidget(0, label);
    label->setMsgColor(getMsgColor(msg.msgLevel));
    if (QWidget *last = m_stack->widget(m_stack->count() - 1)) {
        m_stack->removeWidget(last);
        last->deleteLater();
    }
    m_messages.removeLast();
    slideTo(0);
}

void RkLoopLabels::addMsgContents(const QString &contents)
{
    tagMessage msg;
    msg.msgType = QStringLiteral("1");
    msg.msgFlag = QStringLiteral("0");
    msg.msgLevel = 0;
    msg.msgTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    msg.msgContents = contents;
    addMessages(msg);
}

void RkLoopLabels::startTimerOp()
{
    if (m_timerId == 0)
        m_timerId = startTimer(m_interval, Qt::CoarseTimer);
}

void RkLoopLabels::killTimerOp()
{
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
}

void RkLoopLabels::setIntervalTime(int ms)
{
    m_interval = ms;
    killTimerOp();
    startTimerOp();
}

void RkLoopLabels::setDurationTime(int ms)
{
    if (ms == 0)
        ms = 3000;
    if (ms == m_duration)
        return;
    m_duration = ms;
    setIntervalTime(ms);
}

void RkLoopLabels::setEasingCurve(const QEasingCurve &curve)
{
    m_stack->setEasingCurve(curve);
}

void RkLoopLabels::setTimerStatus(bool on)
{
    if (on)
        setIntervalTime(3000);
    else
        killTimerOp();
}

void RkLoopLabels::barMsgEnable(const bool &enable)
{
    if (enable)
        startTimerOp();
    else
        killTimerOp();
}

void RkLoopLabels::setNormalColor(const QColor &color)
{
    if (color != m_normalColor)
        m_normalColor = color;
}

void RkLoopLabels::setImportColor(const QColor &color)
{
    if (color != m_importColor)
        m_importColor = color;
}

void RkLoopLabels::setUrgencyColor(const QColor &color)
{
    if (color != m_urgencyColor)
        m_urgencyColor = color;
}

void RkLoopLabels::updateBarMsgNumOrTime()
{
    m_maxLabels = 5;
    m_interval = 3000;
    killTimerOp();
    m_messages.clear();
    while (m_stack->count() > 0) {
        QWidget *page = m_stack->widget(0);
        m_stack->removeWidget(page);
        page->deleteLater();
    }
    m_stack->resetNum();
}

void RkLoopLabels::slotClickedMsg(const tagMessage &msg)
{
    qDebug() << "open attention page for" << msg.msgContents << msg.msgType;
    bool ok = false;
    const int t = msg.msgType.toInt(&ok);
    const int page = (ok && t >= 1 && t <= 4) ? t - 1 : 0;
    const QString url = QStringLiteral("view://attentionpage?rootid=0&id=%1&attentionid=1").arg(page);
    if (QWidget *main = RkCore::instance()->mainWindow())
        QMetaObject::invokeMethod(main, "openStringUrl", Q_ARG(QString, url));
}

void RkLoopLabels::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId || m_messages.size() < 2)
        return;
    slideTo((m_stack->currentIndex() + 1) % m_stack->count());
}

void RkLoopLabels::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    startTimerOp();
}

void RkLoopLabels::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    killTimerOp();
}
