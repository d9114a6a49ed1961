#pragma once

#include "../widgetparts_global.h"

#include <rkcore/irkskin.h>

#include <QDateTime>
#include <QLineEdit>
#include <QWidget>

class RkCalendarTimeWidget;

// The translucent pop frame of the calendar edit; hides itself when it
// loses the focus with the pointer outside it.
class BackPaintWidget : public QWidget, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit BackPaintWidget(QWidget *parent = nullptr);

    QWidget *widget() override { return this; }
    void setCalendar(RkCalendarTimeWidget *calendar) { m_calendar = calendar; }

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    RkCalendarTimeWidget *m_calendar = nullptr;
};

// A line edit showing a date (or date and time) with a calendar icon; a
// click opens the kit's calendar in a pop frame under it.
class WIDGETPARTS_EXPORT RkCalendarTimeEdit : public QLineEdit, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkCalendarTimeEdit(QWidget *parent = nullptr);
    ~RkCalendarTimeEdit() override;

    QWidget *widget() override { return this; }
    void initControlcalendar(bool dateOnly);
    QDateTime date() const { return m_value; }
    void setCalendarMinDate(const QDateTime &dt);
    void setCalendarMaxDate(const QDateTime &dt);

    RkCalendarTimeWidget *calendar() const { return m_calendar; }
    QWidget *popFrame() const { return m_frame; }
    // The value after "清空": 4294967295 s after the epoch (2106-02-07 06:28:15 UTC).
    static QDateTime clearedMarker();

signals:
    void dateChanged(QDateTime date);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void popCalendarTimeWidget();

    RkCalendarTimeWidget *m_calendar = nullptr;
    BackPaintWidget *m_frame = nullptr;
    QDateTime m_min;
    QDateTime m_max;
    QDateTime m_value;
};
