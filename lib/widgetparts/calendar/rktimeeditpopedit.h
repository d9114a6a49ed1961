#pragma once

#include "../widgetparts_global.h"

#include <rkcore/irkskin.h>

#include <QDateTime>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QWidget>

// A button type of the time pop-ups that only declares its signal.
class WIDGETPARTS_EXPORT RkCsButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

signals:
    void signalPressed();
};

// The pop-up of one time field: one two-digit button per value (24 hours,
// 60 minutes or seconds); values that would leave the range are disabled.
class WIDGETPARTS_EXPORT RkTimePopWidget : public QWidget, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    RkTimePopWidget(QWidget *parent, int kind);

    QWidget *widget() override { return this; }
    void setDateTime(const QDateTime &min, const QDateTime &max, const QDateTime &current);
    void setCalendarPopWidget(QWidget *w) { m_calendarPop = w; }
    QList<QPushButton *> buttons() const { return m_buttons; }

signals:
    void signalTimeBtnClicked(QString number);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private slots:
    void onBtnClicked();

private:
    void setupUi();
    bool containsPopWidget(QWidget *w) const;

    int m_kind;
    QWidget *m_calendarPop = nullptr;
    QMap<int, int> m_counts;
    QList<QPushButton *> m_buttons;
};

// A line edit for one time field (0 hour, 1 minute, 2 second) that ignores
// typing; a click opens the value pop-up above it.
class WIDGETPARTS_EXPORT RkTimeEditPopEdit : public QLineEdit
{
    Q_OBJECT

public:
    RkTimeEditPopEdit(QWidget *parent, int kind);
    ~RkTimeEditPopEdit() override;

    void setDateTime(const QDateTime &min, const QDateTime &max, const QDateTime &current);
    void setCalendarPopWidget(QWidget *w) { m_calendarPop = w; }
    RkTimePopWidget *popWidget() const { return m_pop; }

signals:
    void signalTimeSelect(int time);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void onSignalTimeBtnClicked(QString number);

private:
    void initControl();
    void popTimeWidget();
    void hideTimeWidget();

    QWidget *m_calendarPop = nullptr;
    RkTimePopWidget *m_pop = nullptr;
    int m_kind;
    QDateTime m_min;
    QDateTime m_max;
    QDateTime m_current;
};
