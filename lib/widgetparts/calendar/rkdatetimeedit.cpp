#include "rkdatetimeedit.h"

#include "rkcalendartimewidget.h"

#include <rkcore/rkcore.h>

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcDateTimeEdit, "rkdatetimeedit")
}

RkDateTimeEdit::RkDateTimeEdit(QWidget *parent)
    : QDateTimeEdit(parent)
    , m_calendar(new RkCalendarTimeWidget(this, true, false))
{
    setCalendarPopup(true);
    setCalendarWidget(m_calendar);
    m_calendar->setObjectName(QStringLiteral("CalendarPopWidget"));
    RkCore::instance()->addStyle2View(this, QStringLiteral("controls/widgetparts.css"));
    connect(m_calendar, &RkCalendarTimeWidget::signalSetCalendarTime, this, [this](const QDateTime &dt) {
        emit signalDateChanged(date(), dt.date());
        setDateTime(dt);
    });
    connect(this, &QDateTimeEdit::dateChanged, this, &RkDateTimeEdit::onDateChanged);
    m_lastDate = date();
}

void RkDateTimeEdit::onDateChanged(const QDate &d)
{
    if (d == m_lastDate)
        return;
    qCDebug(lcDateTimeEdit) << "date changed,old date:" << m_lastDate << " new date:" << d;
    const QDate old = m_lastDate;
    m_lastDate = d;
    emit signalDateChanged(old, d);
    m_calendar->setCurrentPage(d.year(), d.month());
}
