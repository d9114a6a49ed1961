#include "rkcalendartimewidget.h"

#include "rktimeeditpopedit.h"
#include "../kernel/rkclock.h"

#include <rkcore/rkcore.h>

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOption>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace {
const QStringList &monthTexts()
{
    static const QStringList months = [] {
        QStringList list;
        for (int m = 1; m <= 12; ++m)
            list << QString::number(m);
        return list;
    }();
    return months;
}
const int s_monthsBuilt = (monthTexts(), 0);
} // namespace

void QCustomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element == PE_FrameFocusRect)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

RkCalendarTimeWidget::RkCalendarTimeWidget()
    : m_weekendColor(QStringLiteral("#ff4343"))
    , m_baseColor(QStringLiteral("#efefef"))
    , m_lbColor(QStringLiteral("black"))
    , m_lineColor(QStringLiteral("#4cc5ff"))
    , m_bgColor(QStringLiteral("white"))
    , m_selectColor(QStringLiteral("#0096ff"))
    , m_minDateTime(RkClock::now().addYears(-1))
    , m_maxDateTime(RkClock::now().addYears(1))
{
}

RkCalendarTimeWidget::RkCalendarTimeWidget(QWidget *parent, bool dateOnly, bool withBottomBar)
    : QCalendarWidget(parent)
    , m_weekendColor(QStringLiteral("#ff4343"))
    , m_baseColor(QStringLiteral("#efefef"))
    , m_lbColor(QStringLiteral("black"))
    , m_lineColor(QStringLiteral("#4cc5ff"))
    , m_bgColor(QStringLiteral("white"))
    , m_selectColor(QStringLiteral("#0096ff"))
    , m_popFrame(parent)
    , m_minDateTime(RkClock::now().addYears(-1))
    , m_maxDateTime(RkClock::now().addYears(1))
    , m_dateOnly(dateOnly)
    , m_withBottomBar(withBottomBar)
{
    setDateRange(QDate(1900, 1, 1), RkClock::today().addYears(5));
    initControl();
    connect(RkCore::instance(), &RkCore::signalSkinChanged, this, [this] { updateStyle(); });
    updateStyle();
}

bool RkCalendarTimeWidget::isBlackSkin() const
{
    return RkCore::instance()->getCurrentSkinId() == QLatin1String("black");
}

QColor RkCalendarTimeWidget::baseColor() const { return isBlackSkin() ? QColor(QStringLiteral("chocolate")) : m_baseColor; }
QColor RkCalendarTimeWidget::lbColor() const { return isBlackSkin() ? QColor(QStringLiteral("#D9DFEA")) : m_lbColor; }
QColor RkCalendarTimeWidget::lineColor() const { return isBlackSkin() ? QColor(QStringLiteral("brown")) : m_lineColor; }
QColor RkCalendarTimeWidget::bgColor() const { return isBlackSkin() ? QColor(QStringLiteral("#FFFFFF")) : m_bgColor; }
QColor RkCalendarTimeWidget::selectColor() const { return isBlackSkin() ? QColor(QStringLiteral("#8FA4C9")) : m_selectColor; }
QColor RkCalendarTimeWidget::weekendColor() const { return isBlackSkin() ? QColor(QStringLiteral("#629AF8")) : m_weekendColor; }

void RkCalendarTimeWidget::setBaseColor(const QColor &color) { if (color != m_baseColor) m_baseColor = color; }
void RkCalendarTimeWidget::setLbColor(const QColor &color) { if (color != m_lbColor) m_lbColor = color; }
void RkCalendarTimeWidget::setLineColor(const QColor &color) { if (color != m_lineColor) m_lineColor = color; }
void RkCalendarTimeWidget::setBgColor(const QColor &color) { if (color != m_bgColor) m_bgColor = color; }
void RkCalendarTimeWidget::setSelectColor(const QColor &color) { m_selectColor = color; }
void RkCalendarTimeWidget::setWeekendColor(const QColor &color) { m_weekendColor = color; }

void RkCalendarTimeWidget::initControl()
{
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->setContentsMargins(2, 2, 2, 2);
    setLocale(QLocale(QLocale::Chinese));
    setNavigationBarVisible(false);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    auto *style = new QCustomStyle;
    style->setParent(this);
    setStyle(style);
    updateStyle();
    initTopWidget();
    if (!m_dateOnly)
        initTimeEditWidget();
    initBottomWidget();
    connect(this, &QCalendarWidget::currentPageChanged, this, &RkCalendarTimeWidget::setDataLabelTimeText);
    connect(this, &QCalendarWidget::clicked, this, &RkCalendarTimeWidget::onUpdateHMSmmTime);
}

void RkCalendarTimeWidget::initTopWidget()
{
    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("CalendarTopWidget"));
    top->setFixedHeight(40);
    top->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *h = new QHBoxLayout(top);
    h->setContentsMargins(5, 0, 5, 0);
    h->setSpacing(2);
    auto button = [&](const char *name) {
        auto *b = new QPushButton(top);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_leftYearBtn = button("CalendarLeftYearBtn");
    m_leftMonthBtn = button("CalendarLeftMonthBtn");
    m_yearCombo = new QComboBox(top);
    m_yearCombo->setObjectName(QStringLiteral("CalendarCbYear"));
    m_yearLabel = new QLabel(QStringLiteral("年"), top);
    m_yearLabel->setObjectName(QStringLiteral("CalendarDataLabel"));
    m_monthCombo = new QComboBox(top);
    m_monthCombo->setObjectName(QStringLiteral("CalendarCbMonth"));
    m_monthLabel = new QLabel(QStringLiteral("月"), top);
    m_monthLabel->setObjectName(QStringLiteral("CalendarDataLabel"));
    m_rightMonthBtn = button("CalendarRightMonthBtn");
    m_rightYearBtn = button("CalendarRightYearBtn");
    h->addWidget(m_leftYearBtn);
    h->addWidget(m_leftMonthBtn);
    h->addStretch();
    h->addWidget(m_yearCombo);
    h->addWidget(m_yearLabel);
    h->addWidget(m_monthCombo);
    h->addWidget(m_monthLabel);
    h->addStretch();
    h->addWidget(m_rightMonthBtn);
    h->addWidget(m_rightYearBtn);
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, top);

    m_monthCombo->addItems(monthTexts());
    updateYearsCombox();

    auto Y = [this] { return m_yearCombo->currentText().toInt(); };
    auto M = [this] { return m_monthCombo->currentText().toInt(); };
    connect(m_leftYearBtn, &QPushButton::clicked, this, [=] {
        if (Y() - 1 >= minimumDate().year())
            showPreviousYear();
    });
    connect(m_leftMonthBtn, &QPushButton::clicked, this, [=] {
        const QDate d = QDate(Y(), M(), 15).addMonths(-1);
        if (d >= QDate(minimumDate().year(), 1, 1))
            showPreviousMonth();
    });
    connect(m_rightYearBtn, &QPushButton::clicked, this, [=] {
        if (RkClock::today().year() >= Y() + 1)
            showNextYear();
    });
    connect(m_rightMonthBtn, &QPushButton::clicked, this, [=] {
        const QDate d = QDate(Y(), M(), 15).addMonths(1);
        if (RkClock::today() >= d)
            showNextMonth();
    });
    connect(m_yearCombo, &QComboBox::currentTextChanged, this, [=](const QString &text) {
        const int y = text.toInt();
        if (y > maximumDate().year() || y < minimumDate().year())
            return;
        setCurrentPage(y, M());
    });
    connect(m_monthCombo, &QComboBox::currentTextChanged, this, [=](const QString &text) {
        const int m = text.toInt();
        if (m <= 0 || m > 12)
            return;
        setCurrentPage(Y(), m);
    });
    setDataLabelTimeText(selectedDate().year(), selectedDate().month());
}

void RkCalendarTimeWidget::initTimeEditWidget()
{
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("CalendarTimeEidtWidget"));
    row->setFixedHeight(44);
    row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(12, 0, 12, 0);
    h->setSpacing(0);
    auto label = [&](const char *name, const QString &text) {
        auto *l = new QLabel(text, row);
        l->setObjectName(QLatin1String(name));
        h->addWidget(l);
    };
    auto edit = [&](int kind, const char *name) {
        auto *e = new RkTimeEditPopEdit(row, kind);
        e->setFixedSize(22, 22);
        e->setObjectName(QLatin1String(name));
        e->setCalendarPopWidget(m_popFrame);
        h->addWidget(e);
        return e;
    };
    label("CalendarTitleLabel", QStringLiteral("时间  "));
    m_hourEdit = edit(0, "hhTimeeditEdit");
    label("CalendarColon1Label", QStringLiteral(" ："));
    m_minuteEdit = edit(1, "mmTimeeditEdit");
    label("CalendarColon2Label", QStringLiteral(" ："));
    m_secondEdit = edit(2, "ssTimeeditEdit");
    h->addStretch();
    connect(m_hourEdit, &RkTimeEditPopEdit::signalTimeSelect, this, &RkCalendarTimeWidget::onHHTimeSelect);
    connect(m_minuteEdit, &RkTimeEditPopEdit::signalTimeSelect, this, &RkCalendarTimeWidget::onMMTimeSelect);
    connect(m_secondEdit, &RkTimeEditPopEdit::signalTimeSelect, this, &RkCalendarTimeWidget::onSSTimeSelect);
    static_cast<QVBoxLayout *>(layout())->addWidget(row);
}

void RkCalendarTimeWidget::initBottomWidget()
{
    if (!m_withBottomBar)
        return;
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("CalendarBottomWidget"));
    bar->setFixedHeight(36);
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(12, 0, 12, 0);
    h->setSpacing(3);
    auto button = [&](const char *name, const QString &text) {
        auto *b = new QPushButton(text, bar);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(40, 22);
        return b;
    };
    QPushButton *now = button("CalendarNowBtn", QStringLiteral("现在"));
    h->addWidget(now);
    h->addStretch();
    QPushButton *clear = button("CalendarClearBtn", QStringLiteral("清空"));
    h->addWidget(clear);
    QPushButton *ok = button("CalendarEnsureBtn", QStringLiteral("确定"));
    h->addWidget(ok);
    static_cast<QVBoxLayout *>(layout())->addWidget(bar);
    connect(now, &QPushButton::clicked, this, [this] {
        setSelectedDate(RkClock::today());
        emit signalSetCalendarTime(RkClock::now());
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        setSelectedDate(RkClock::today());
        emit signalClearDateTime();
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        QTime time(0, 0, 0);
        if (!m_dateOnly)
            time = QTime(m_hourEdit->text().toInt(), m_minuteEdit->text().toInt(), m_secondEdit->text().toInt(), 0);
        emit signalSetCalendarTime(QDateTime(selectedDate(), time));
    });
}

QStringList RkCalendarTimeWidget::getYears() const
{
    const int maxYear = maximumDate().year();
    const int minYear = minimumDate().year();
    if (maxYear <= minYear)
        return {QString::number(maxYear)};
    QStringList years;
    for (int y = maxYear; y >= minYear; --y)
        years << QString::number(y);
    return years;
}

void RkCalendarTimeWidget::updateYearsCombox()
{
    const QString current = m_yearCombo->currentText();
    if (m_yearCombo->count() > 0)
        m_yearCombo->clear();
    m_yearCombo->addItems(getYears());
    m_yearCombo->setCurrentText(current);
}

void RkCalendarTimeWidget::setDataLabelTimeText(int year, int month)
{
    if (!m_yearCombo)
        return;
    m_yearCombo->setCurrentText(QString::number(year));
    m_monthCombo->setCurrentText(QString::number(month));
}

void RkCalendarTimeWidget::updateStyle()
{
    QTextCharFormat format;
    format.setForeground(lbColor());
    format.setBackground(QBrush(Qt::transparent, Qt::SolidPattern));
    format.setFontPointSize(10);
    setHeaderTextFormat(format);
    for (Qt::DayOfWeek day : {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday})
        setWeekdayTextFormat(day, format);
    format.setForeground(weekendColor());
    setWeekdayTextFormat(Qt::Saturday, format);
    setWeekdayTextFormat(Qt::Sunday, format);
}

void RkCalendarTimeWidget::setCalendarMinDate(const QDateTime &dt)
{
    m_minDateTime = dt;
    setMinimumDate(dt.date());
    updateTimeEditTimer();
}

void RkCalendarTimeWidget::setCalendarMaxDate(const QDateTime &dt)
{
    m_maxDateTime = dt;
    setMaximumDate(dt.date());
    updateTimeEditTimer();
}

void RkCalendarTimeWidget::applyTimeRange(int h, int m, int s)
{
    const QDateTime c(selectedDate(), QTime(h, m, s));
    m_hourEdit->setDateTime(m_minDateTime, m_maxDateTime, c);
    m_minuteEdit->setDateTime(m_minDateTime, m_maxDateTime, c);
    m_secondEdit->setDateTime(m_minDateTime, m_maxDateTime, c);
}

void RkCalendarTimeWidget::onHHTimeSelect(int h)
{
    if (m_dateOnly)
        return;
    applyTimeRange(h, m_minuteEdit->text().toInt(), m_secondEdit->text().toInt());
}

void RkCalendarTimeWidget::onMMTimeSelect(int m)
{
    if (m_dateOnly)
        return;
    applyTimeRange(m_hourEdit->text().toInt(), m, m_secondEdit->text().toInt());
}

void RkCalendarTimeWidget::onSSTimeSelect(int s)
{
    if (m_dateOnly)
        return;
    applyTimeRange(m_hourEdit->text().toInt(), m_minuteEdit->text().toInt(), s);
}

void RkCalendarTimeWidget::onUpdateHMSmmTime(QDate)
{
    if (m_dateOnly)
        return;
    applyTimeRange(m_hourEdit->text().toInt(), m_minuteEdit->text().toInt(), m_secondEdit->text().toInt());
}

void RkCalendarTimeWidget::updateTimeEditTimer()
{
    if (m_dateOnly || !m_hourEdit)
        return;
    QDateTime dt = RkClock::now();
    if (dt < m_minDateTime)
        dt = m_minDateTime;
    else if (m_maxDateTime < dt)
        dt = m_maxDateTime;
    m_hourEdit->setText(dt.toString(QStringLiteral("hh")));
    m_minuteEdit->setText(dt.toString(QStringLiteral("mm")));
    m_secondEdit->setText(dt.toString(QStringLiteral("ss")));
    onUpdateHMSmmTime(selectedDate());
}

void RkCalendarTimeWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void RkCalendarTimeWidget::paintCell(QPainter *painter, const QRect &rect, const QDate &date) const
{
    QFont font = QApplication::font();
    font.setPixelSize(12);
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect inner(rect.left() + 1, rect.top() + 2, rect.width() - 2, rect.height() - 4);
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(bgColor());
    const QString skin = RkCore::instance()->getCurrentSkinId();
    const bool dark = skin == QLatin1String("dark");
    const bool black = skin == QLatin1String("black");
    auto skinFill = [&](const char *darkFill, const char *blackFill, const QColor &other) {
        return dark ? QColor(QLatin1String(darkFill)) : black ? QColor(QLatin1String(blackFill)) : other;
    };
    QColor text;
    if (date == selectedDate()) {
        painter->setBrush(selectColor());
        painter->drawRoundedRect(inner, 4, 4);
        text = bgColor();
    } else if (date < minimumDate() || date > maximumDate()) {
        painter->setBrush(skinFill("#1F294D", "#7D8695", baseColor()));
        painter->drawRect(inner);
        text = lbColor();
    } else if (date == RkClock::today()) {
        painter->setBrush(skinFill("#1F294D", "aqua", bgColor()));
        font.setPixelSize(14);
        painter->drawRect(rect);
        text = lineColor();
    } else if (date.dayOfWeek() == Qt::Saturday || date.dayOfWeek() == Qt::Sunday) {
        painter->setBrush(skinFill("#1F294D", "#5B687E", bgColor()));
        painter->drawRect(inner);
        text = weekendColor();
    } else {
        painter->setBrush(skinFill("#1F294D", "#485366", bgColor()));
        painter->drawRect(inner);
        text = lbColor();
    }
    painter->setFont(font);
    painter->setPen(text);
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}
