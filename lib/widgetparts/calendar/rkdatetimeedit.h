#pragma once

#include "../widgetparts_global.h"

#include <rkcore/irkskin.h>

#include <QDateTimeEdit>

class RkCalendarTimeWidget;

// A drop-down date editor whose pop-up is the kit's calendar; every change
// of its date is reported as (old date, new date).
class WIDGETPARTS_EXPORT RkDateTimeEdit : public QDateTimeEdit, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkDateTimeEdit(QWidget *parent = nullptr);

    QWidget *widget() override { return this; }
    RkCalendarTimeWidget *calendar() const { return m_calendar; }

signals:
    void signalDateChanged(QDate oldDate, QDate newDate);

private:
    void onDateChanged(const QDate &date);

    RkCalendarTimeWidget *m_calendar;
    QDate m_lastDate;
};
