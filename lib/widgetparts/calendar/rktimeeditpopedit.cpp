#include "rktimeeditpopedit.h"

#include "../widgets/rkflowlayout.h"

#include <rkcore/rkcore.h>

#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

RkTimePopWidget::RkTimePopWidget(QWidget *parent, int kind)
    : QWidget(parent)
    , m_kind(kind)
    , m_counts{{0, 24}, {1, 60}, {2, 60}}
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setObjectName(QStringLiteral("TimePopWidget"));
    setupUi();
    RkCore::instance()->addStyle2View(this, QStringLiteral("controls/widgetparts.css"));
}

void RkTimePopWidget::setupUi()
{
    auto *box = new QHBoxLayout(this);
    box->setContentsMargins(8, 8, 8, 8);
    box->setSpacing(0);
    auto *flow = new RkFlowLayout(6, 0, 0);
    const int n = m_counts.value(m_kind, 0);
    setFixedSize(229, m_kind == 0 ? 88 : 148);
    for (int i = 0; i < n; ++i) {
        auto *button = new QPushButton(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), this);
        button->setFixedSize(20, 20);
        m_buttons.append(button);
        connect(button, &QPushButton::clicked, this, &RkTimePopWidget::onBtnClicked);
        flow->addWidget(button);
    }
    box->addLayout(flow);
    adjustSize();
}

void RkTimePopWidget::setDateTime(const QDateTime &min, const QDateTime &max, const QDateTime &current)
{
    const QTime t = current.time();
    for (QPushButton *button : qAsConst(m_buttons)) {
        const int v = button->text().toInt();
        QTime candidate;
        if (m_kind == 0)
            candidate = QTime(v, t.minute(), t.second());
        else if (m_kind == 1)
            candidate = QTime(t.hour(), v, t.second());
        else
            candidate = QTime(t.hour(), t.minute(), v);
        const QDateTime c(current.date(), candidate, current.timeSpec());
        button->setEnabled(!(c < min || max < c));
    }
}

void RkTimePopWidget::onBtnClicked()
{
    if (auto *button = qobject_cast<QPushButton *>(sender()))
        emit signalTimeBtnClicked(button->text());
}

bool RkTimePopWidget::containsPopWidget(QWidget *w) const
{
    const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
    return global.contains(QCursor::pos());
}

void RkTimePopWidget::showEvent(QShowEvent *event)
{
    setFocus(Qt::OtherFocusReason);
    QWidget::showEvent(event);
}

void RkTimePopWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void RkTimePopWidget::focusOutEvent(QFocusEvent *event)
{
    if (containsPopWidget(this)) {
        setFocus(Qt::OtherFocusReason);
    } else {
        hide();
        if (m_calendarPop && m_calendarPop->isVisible()) {
            if (containsPopWidget(m_calendarPop))
                m_calendarPop->setFocus(Qt::OtherFocusReason);
            else
                m_calendarPop->hide();
        }
    }
    QWidget::focusOutEvent(event);
}

RkTimeEditPopEdit::RkTimeEditPopEdit(QWidget *parent, int kind)
    : QLineEdit(parent)
    , m_kind(kind)
{
    setContextMenuPolicy(Qt::NoContextMenu);
}

RkTimeEditPopEdit::~RkTimeEditPopEdit()
{
    delete m_pop;
}

void RkTimeEditPopEdit::setDateTime(const QDateTime &min, const QDateTime &max, const QDateTime &current)
{
    m_min = min;
    m_max = max;
    m_current = current;
    if (m_pop)
        m_pop->setDateTime(min, max, current);
}

void RkTimeEditPopEdit::initControl()
{
    m_pop = new RkTimePopWidget(nullptr, m_kind);
    m_pop->setDateTime(m_min, m_max, m_current);
    m_pop->setCalendarPopWidget(m_calendarPop);
    connect(m_pop, &RkTimePopWidget::signalTimeBtnClicked, this, &RkTimeEditPopEdit::onSignalTimeBtnClicked);
    m_pop->hide();
}

void RkTimeEditPopEdit::popTimeWidget()
{
    if (!m_pop)
        initControl();
    const QPoint bottomLeft = mapToGlobal(QPoint(0, height()));
    m_pop->move(bottomLeft + QPoint(-28, -(height() + m_pop->height())));
    m_pop->show();
}

void RkTimeEditPopEdit::hideTimeWidget()
{
    if (m_pop)
        m_pop->hide();
}

void RkTimeEditPopEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        popTimeWidget();
}

void RkTimeEditPopEdit::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
}

void RkTimeEditPopEdit::onSignalTimeBtnClicked(QString number)
{
    setText(number);
    hideTimeWidget();
    emit signalTimeSelect(number.toInt());
}
