#include "rkcalendartimeedit.h"

#include "rkcalendartimewidget.h"
#include "../kernel/rkclock.h"

#include <rkcore/rkcore.h>

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOption>
#include <QTableView>

BackPaintWidget::BackPaintWidget(QWidget *parent)
    : QWidget(parent)
{
}

void BackPaintWidget::focusOutEvent(QFocusEvent *event)
{
    const QRect global(mapToGlobal(QPoint(0, 0)), size());
    if (global.contains(QCursor::pos()))
        setFocus(Qt::OtherFocusReason);
    else
        hide();
    QWidget::focusOutEvent(event);
}

void BackPaintWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void BackPaintWidget::showEvent(QShowEvent *event)
{
    setFocus(Qt::OtherFocusReason);
    QWidget::showEvent(event);
}

QDateTime RkCalendarTimeEdit::clearedMarker()
{
    return QDateTime::fromSecsSinceEpoch(qint64(4294967295LL), Qt::UTC);
}

RkCalendarTimeEdit::RkCalendarTimeEdit(QWidget *parent)
    : QLineEdit(parent)
{
    const QDateTime now = RkClock::now();
    m_value = now;
    m_min = now.addYears(-2);
    m_max = QDateTime(RkClock::today().addYears(2), QTime(23, 59, 59, 0));
    setContextMenuPolicy(Qt::NoContextMenu);
    QAction *action = addAction(QIcon(RkCore::instance()->getCurrentSkinPath(QStringLiteral("subject_date.png"))),
                                QLineEdit::TrailingPosition);
    action->setCheckable(true);
    action->setChecked(false);
    connect(action, &QAction::triggered, this, [this] { popCalendarTimeWidget(); });
    setObjectName(QStringLiteral("RkCalendarTimeEdit"));
    RkCore::instance()->addStyle2View(this, QStringLiteral("controls/widgetparts.css"));
    initControlcalendar(true);
}

RkCalendarTimeEdit::~RkCalendarTimeEdit()
{
    delete m_frame;
}

void RkCalendarTimeEdit::initControlcalendar(bool dateOnly)
{
    if (m_calendar)
        return;
    setText(dateOnly ? RkClock::today().toString(QStringLiteral("yyyy-MM-dd"))
                     : RkClock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    m_frame = new BackPaintWidget(nullptr);
    m_frame->setObjectName(QStringLiteral("BackPaintWidget"));
    m_frame->setAttribute(Qt::WA_TranslucentBackground);
    RkCore::instance()->addStyle2View(m_frame, QStringLiteral("controls/widgetparts.css"));
    m_frame->setObjectName(QStringLiteral("calendarFramWidget"));
    m_frame->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    auto *layout = new QHBoxLayout(m_frame);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(0);
    m_calendar = new RkCalendarTimeWidget(m_frame, dateOnly, true);
    m_frame->setCalendar(m_calendar);
    m_calendar->setCalendarMinDate(m_min);
    m_calendar->setCalendarMaxDate(m_max);
    layout->addWidget(m_calendar);
    if (auto *grid = m_calendar->findChild<QTableView *>()) {
        grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        grid->verticalHeader()->setDefaultSectionSize(27);
    }
    connect(m_calendar, &RkCalendarTimeWidget::signalSetCalendarTime, this, [this](const QDateTime &dt) {
        setText(dt.toString(QStringLiteral("yyyy-MM-dd")));
        m_value = dt;
        if (!m_calendar->isDateYes())
            setText(dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        emit dateChanged(dt);
        m_frame->hide();
    });
    connect(m_calendar, &RkCalendarTimeWidget::signalClearDateTime, this, [this] {
        clear();
        m_value = clearedMarker();
        m_frame->hide();
    });
    m_frame->hide();
}

void RkCalendarTimeEdit::popCalendarTimeWidget()
{
    if (!m_calendar)
        initControlcalendar(true);
    QScreen *screen = QGuiApplication::screenAt(window()->pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    QPoint p = mapToGlobal(QPoint(-8, height()));
    const int calendarHeight = m_calendar->sizeHint().height();
    if (p.y() + calendarHeight > available.height())
        p.setY(p.y() - height() - calendarHeight);
    m_frame->move(p);
    m_frame->show();
}

void RkCalendarTimeEdit::setCalendarMaxDate(const QDateTime &dt)
{
    m_max = dt;
    if (m_calendar)
        m_calendar->setCalendarMaxDate(dt);
}

void RkCalendarTimeEdit::setCalendarMinDate(const QDateTime &dt)
{
    if (m_calendar)
        m_calendar->setCalendarMinDate(dt);
    if (m_min < dt) {
        m_min = dt;
        setText(dt.toString(QStringLiteral("yyyy-MM-dd")));
        m_value = dt;
        if (m_calendar && !m_calendar->isDateYes())
            setText(dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
}

void RkCalendarTimeEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        popCalendarTimeWidget();
}

void RkCalendarTimeEdit::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
}
