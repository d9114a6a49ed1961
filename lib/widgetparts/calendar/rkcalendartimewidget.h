#pragma once

#include "../widgetparts_global.h"

#include <QCalendarWidget>
#include <QColor>
#include <QDateTime>
#include <QProxyStyle>

class QComboBox;
class QLabel;
class QPushButton;
class RkTimeEditPopEdit;

// A proxy of the application style that draws no focus rectangles.
class WIDGETPARTS_EXPORT QCustomStyle : public QProxyStyle
{
    Q_OBJECT

public:
    QCustomStyle() = default;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

// The kit's month calendar: its own navigation bar, day cells painted with
// skin-dependent colours, an optional hour/minute/second row and an optional
// bottom bar ("现在", "清空", "确定"). Forward navigation stops at today.
class WIDGETPARTS_EXPORT RkCalendarTimeWidget : public QCalendarWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor baseColor READ baseColor WRITE setBaseColor)
    Q_PROPERTY(QColor lbColor READ lbColor WRITE setLbColor)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor)
    Q_PROPERTY(QColor selectColor READ selectColor WRITE setSelectColor)
    Q_PROPERTY(QColor weekendColor READ weekendColor WRITE setWeekendColor)

public:
    RkCalendarTimeWidget(QWidget *parent, bool dateOnly, bool withBottomBar);
    RkCalendarTimeWidget();

    bool isDateYes() const { return m_dateOnly; }
    void setCalendarMinDate(const QDateTime &dt);
    void setCalendarMaxDate(const QDateTime &dt);
    void updateTimeEditTimer();

    QColor baseColor() const;
    void setBaseColor(const QColor &color);
    QColor lbColor() const;
    void setLbColor(const QColor &color);
    QColor lineColor() const;
    void setLineColor(const QColor &color);
    QColor bgColor() const;
    void setBgColor(const QColor &color);
    QColor selectColor() const;
    void setSelectColor(const QColor &color);
    QColor weekendColor() const;
    void setWeekendColor(const QColor &color);

    QComboBox *yearCombo() const { return m_yearCombo; }
    QComboBox *monthCombo() const { return m_monthCombo; }

signals:
    void signalSetCalendarTime(QDateTime data);
    void signalClearDateTime();

private slots:
    void onUpdateHMSmmTime(QDate date);
    void onHHTimeSelect(int h);
    void onMMTimeSelect(int m);
    void onSSTimeSelect(int s);

protected:
    void paintCell(QPainter *painter, const QRect &rect, const QDate &date) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    void initControl();
    void initTopWidget();
    void initTimeEditWidget();
    void initBottomWidget();
    QStringList getYears() const;
    void updateYearsCombox();
    void updateStyle();
    void setDataLabelTimeText(int year, int month);
    void applyTimeRange(int h, int m, int s);
    bool isBlackSkin() const;

    QColor m_weekendColor;
    QColor m_baseColor;
    QColor m_lbColor;
    QColor m_lineColor;
    QColor m_bgColor;
    QColor m_selectColor;
    QPushButton *m_leftYearBtn = nullptr;
    QPushButton *m_leftMonthBtn = nullptr;
    QPushButton *m_rightYearBtn = nullptr;
    QPushButton *m_rightMonthBtn = nullptr;
    QLabel *m_yearLabel = nullptr;
    QLabel *m_monthLabel = nullptr;
    QComboBox *m_yearCombo = nullptr;
    QComboBox *m_monthCombo = nullptr;
    RkTimeEditPopEdit *m_hourEdit = nullptr;
    RkTimeEditPopEdit *m_minuteEdit = nullptr;
    RkTimeEditPopEdit *m_secondEdit = nullptr;
    QWidget *m_popFrame = nullptr;
    QDateTime m_minDateTime;
    QDateTime m_maxDateTime;
    bool m_dateOnly = true;
    bool m_withBottomBar = true;
};
