#include "dazazadateedit.h"

#include <TradeKit/dazazapushbutton.h>
#include <TradeKit/shortcutregistry.h>
#include <TradeKit/tradekit.h>

#include <TradeVocabulary/dazazaconstants.h>
#include <vxcore/hcore.h>

#include <QApplication>
#include <QCursor>
#include <QDateEdit>
#include <QDebug>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtMath>

namespace {
const QString &dateFormat()
{
    return DazazaConstants::DateTimeFormatString::STD_DATE_FORMAT;
}

QDate addInterval(const QDate &date, int count, int unit)
{
    if (unit == 2)
        return date.addYears(count);
    if (unit == 1)
        return date.addMonths(count);
    return date.addDays(count);
}
} // namespace

// ---------------------------------------------------------------- shadow

DazazaShadowWidget::DazazaShadowWidget(QWidget *parent) : QWidget(parent) {}

void DazazaShadowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int m = m_margin;
    QColor colour(Qt::black);
    for (int i = 0; i < m; ++i) {
        const double alpha = 150 - 50 * std::sqrt(double(i));
        if (alpha <= 0)
            continue;
        colour.setAlpha(int(alpha));
        painter.setPen(colour);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRect(m - i, m, width() - 2 * m + 2 * i, height() - 2 * m + 2 * i), m / 2, m / 2,
                                Qt::RelativeSize);
    }
}

// ---------------------------------------------------------------- delegate

CalenderWidgetDelegate::CalenderWidgetDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void CalenderWidgetDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    const QString text = index.data().toString();
    const bool dayCell = index.row() > 0 && !text.isEmpty();
    if (dayCell && m_current.isValid() && text.toInt() == m_current.day()) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_highlight);
        painter->drawEllipse(option.rect.adjusted(8, 2, -8, -2));
        painter->restore();
    }
    QColor textColour = opt.palette.color(QPalette::Text);
    if (index.column() == 0 || index.column() == 6) {
        textColour.setAlphaF(0.5);
        opt.palette.setColor(QPalette::Text, textColour);
    }
    if (dayCell && m_current.isValid()) {
        const QDate day(m_current.year(), m_current.month(), text.toInt());
        auto *calendar = qobject_cast<CalenderWidget *>(parent());
        const bool valid = calendar ? calendar->isValidDate(day) : (day >= m_min && day <= m_max);
        if (!valid) {
            QColor faded = option.palette.color(QPalette::Text);
            faded.setAlphaF(0.45);
            opt.palette.setColor(QPalette::Text, faded);
        }
    }
    QStyledItemDelegate::paint(painter, opt, index);
}

// ---------------------------------------------------------------- calendar

CalenderWidget::CalenderWidget(QWidget *parent) : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *container = new QFrame(this);
    container->setObjectName(QStringLiteral("frame_container"));
    outer->addWidget(container);
    auto *v = new QVBoxLayout(container);
    v->setContentsMargins(0, 2, 0, 6);
    v->setSpacing(0);

    auto *titleBar = new QWidget(container);
    titleBar->setObjectName(QStringLiteral("widget_titlebar"));
    titleBar->setFixedHeight(24);
    auto *th = new QHBoxLayout(titleBar);
    th->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(QStringLiteral("选择日期"), titleBar);
    m_title->setObjectName(QStringLiteral("label_bigTitle"));
    th->addWidget(m_title);
    v->addWidget(titleBar);

    auto *smallBar = new QFrame(container);
    smallBar->setObjectName(QStringLiteral("frame_smallTitileBar"));
    smallBar->setFixedHeight(30);
    auto *sh = new QHBoxLayout(smallBar);
    auto *arrowLeft = new QPushButton(smallBar);
    arrowLeft->setObjectName(QStringLiteral("btn_arrow_left"));
    m_dateEdit = new QDateEdit(smallBar);
    m_dateEdit->setObjectName(QStringLiteral("dateEdit"));
    m_dateEdit->setDisplayFormat(QStringLiteral("yyyy.MM"));
    m_dateEdit->setMaximumWidth(90);
    auto *arrowRight = new QPushButton(smallBar);
    arrowRight->setObjectName(QStringLiteral("btn_arrow_right"));
    sh->addWidget(arrowLeft);
    sh->addWidget(m_dateEdit);
    sh->addWidget(arrowRight);
    v->addWidget(smallBar);

    auto *nav = new QWidget(container);
    nav->setObjectName(QStringLiteral("widget"));
    nav->setFixedHeight(34);
    auto *nh = new QHBoxLayout(nav);
    nh->setContentsMargins(15, 0, 15, 0);
    auto makeNav = [nav](const char *name) {
        auto *b = new DazazaPushButton(nav);
        b->setObjectName(QLatin1String(name));
        b->setStyleType(DazazaPushButton::BtnStyleType::Icon);
        return b;
    };
    DazazaPushButton *preYear = makeNav("preYearBtn");
    DazazaPushButton *preMonth = makeNav("preMonthBtn");
    m_monthLabel = new QLabel(nav);
    m_monthLabel->setObjectName(QStringLiteral("monthLabel"));
    DazazaPushButton *nextMonth = makeNav("nextMonthBtn");
    DazazaPushButton *nextYear = makeNav("nextYearBtn");
    nh->addWidget(preYear);
    nh->addWidget(preMonth);
    nh->addItem(new QSpacerItem(25, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    nh->addWidget(m_monthLabel);
    nh->addItem(new QSpacerItem(25, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    nh->addWidget(nextMonth);
    nh->addWidget(nextYear);
    v->addWidget(nav);

    m_table = new QTableWidget(container);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    v->addWidget(m_table);

    m_confirmBar = new QFrame(container);
    m_confirmBar->setObjectName(QStringLiteral("frame_comfirBar"));
    m_confirmBar->setFixedHeight(30);
    auto *ch = new QHBoxLayout(m_confirmBar);
    ch->setSpacing(20);
    auto *ok = new QPushButton(QStringLiteral("确定"), m_confirmBar);
    ok->setObjectName(QStringLiteral("btn_ok"));
    auto *cancel = new QPushButton(QStringLiteral("取消"), m_confirmBar);
    cancel->setObjectName(QStringLiteral("btn_cancel"));
    ch->addWidget(ok);
    ch->addWidget(cancel);
    v->addWidget(m_confirmBar);

    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(container), titleBar,
                       static_cast<QWidget *>(nav), static_cast<QWidget *>(m_table),
                       static_cast<QWidget *>(m_confirmBar)})
        w->setMouseTracking(true);
    m_confirmBar->hide();
    resize(255, 270);
    HCore::instance()->addStyle2View(this, QStringLiteral("TradeKit/CalenderWidget.css"));

    initData();
    connect(ok, &QPushButton::clicked, this, [this]() {
        hide();
        emit signalEditFinished();
    });
    connect(cancel, &QPushButton::clicked, this, [this]() {
        hide();
        emit signalCancel();
    });
    connect(preYear, &QPushButton::clicked, this, [this]() { navigate(-1, 0); });
    connect(preMonth, &QPushButton::clicked, this, [this]() { navigate(0, -1); });
    connect(nextMonth, &QPushButton::clicked, this, [this]() { navigate(0, 1); });
    connect(nextYear, &QPushButton::clicked, this, [this]() { navigate(1, 0); });
    connect(arrowLeft, &QPushButton::clicked, this, [this]() { navigate(0, -1); });
    connect(arrowRight, &QPushButton::clicked, this, [this]() { navigate(0, 1); });
}

void CalenderWidget::initData()
{
    m_table->setMinimumWidth(282);
    m_table->setMaximumWidth(282);
    m_table->setColumnCount(7);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setDefaultSectionSize(36);
    m_table->verticalHeader()->setDefaultSectionSize(24);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setShowGrid(false);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setDropIndicatorShown(false);
    m_table->setCornerButtonEnabled(false);
    m_delegate = new CalenderWidgetDelegate(this);
    m_table->setItemDelegate(m_delegate);
    m_delegate->setMaximumDate(m_max);
    m_delegate->setMinimumDate(m_min);
    m_dateEdit->setMaximumDate(m_max);
    m_dateEdit->setMinimumDate(m_min);
    m_dateEdit->parentWidget()->hide();
    setDate(QDate::currentDate());
    connect(m_table, &QTableWidget::cellPressed, this, &CalenderWidget::onCellPressed);
    connect(m_dateEdit, &QDateEdit::dateChanged, this, &CalenderWidget::setDate);
}

void CalenderWidget::setDate(const QDate &date)
{
    if (!date.isValid())
        return;
    m_date = date;
    m_monthLabel->setText(QStringLiteral("%1年%2月").arg(date.year()).arg(date.month()));
    QStringList cells = {QStringLiteral("日"), QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                         QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六")};
    const int firstWeekday = QDate(date.year(), date.month(), 1).dayOfWeek();
    for (int i = 0; i < firstWeekday % 7; ++i)
        cells << QString();
    for (int d = 1; d <= date.daysInMonth(); ++d)
        cells << QString::number(d);
    m_table->clear();
    m_table->setRowCount((cells.size() + 6) / 7);
    for (int i = 0; i < cells.size(); ++i) {
        auto *item = new QTableWidgetItem(cells.at(i));
        item->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(i / 7, i % 7, item);
    }
    m_delegate->setCurrentDate(date);
    m_dateEdit->setDate(date);
}

void CalenderWidget::setMinimumDate(const QDate &date)
{
    m_min = date;
    m_delegate->setMinimumDate(date);
    m_dateEdit->setMinimumDate(date);
    update();
}

void CalenderWidget::setMaximumDate(const QDate &date)
{
    m_max = date;
    m_delegate->setMaximumDate(date);
    m_dateEdit->setMaximumDate(date);
    update();
}

bool CalenderWidget::isExcluded(const QDate &date) const
{
    return m_exceptDates.contains(date) || m_exceptDays.contains(date.dayOfWeek());
}

bool CalenderWidget::isValidDate(const QDate &date) const
{
    return !isExcluded(date) && date >= m_min && date <= m_max;
}

QDate CalenderWidget::getAroundValidDate(const QDate &date) const
{
    for (int k = 1; k <= 30; ++k) {
        const QDate before = date.addDays(-k);
        if (!isExcluded(before) && before >= m_min && before <= m_max)
            return before;
        const QDate after = date.addDays(k);
        if (isValidDate(after))
            return after;
    }
    return date;
}

void CalenderWidget::navigate(int years, int months)
{
    QDate d = m_date.addYears(years).addMonths(months);
    if (years < 0 || months < 0)
        d = qMax(d, m_min);
    else
        d = qMin(d, m_max);
    if (!isValidDate(d))
        d = getAroundValidDate(d);
    setDate(d);
}

void CalenderWidget::onCellPressed(int row, int column)
{
    QTableWidgetItem *item = m_table->item(row, column);
    const int day = item ? item->text().toInt() : 0;
    if (day == 0)
        return;
    const QDate d(m_date.year(), m_date.month(), day);
    if (!isValidDate(d))
        return;
    setDate(d);
    emit signalEditFinished();
}

void CalenderWidget::SetTitle(const QString &title)
{
    m_title->setText(title);
}

void CalenderWidget::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

bool CalenderWidget::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate && m_autoHidden && isWindow()) {
        hide();
        emit signalActiveChanged();
    }
    return QWidget::event(event);
}

void CalenderWidget::paintEvent(QPaintEvent *) {}

// ---------------------------------------------------------------- date input

DazazaDateEdit::DazazaDateEdit(QWidget *parent) : QFrame(parent)
{
    m_min = QDateTime::fromSecsSinceEpoch(0, Qt::UTC).toLocalTime().date();
    m_max = QDateTime::fromSecsSinceEpoch(4294967295LL, Qt::UTC).toLocalTime().date();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("timeEdit"));
    m_button = new DazazaPushButton(this);
    m_button->setObjectName(QStringLiteral("selectBtn"));
    m_button->setStyleType(DazazaPushButton::BtnStyleType::Icon);
    layout->addWidget(m_edit, 1, Qt::AlignVCenter);
    layout->addWidget(m_button, 0, Qt::AlignVCenter);
    m_popup = new DazazaShadowWidget(this);
    m_popup->setObjectName(QStringLiteral("dateWidget"));
    m_popup->setShadowMargin(2);
    m_popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_popup->hide();

    HCore::instance()->addStyle2View(this, QStringLiteral("TradeKit/DazazaDateEdit.css"));
    ShortCutRegistry::instance()->insert(this, this);
    setWidget(this);
    connect(m_edit, &QLineEdit::textChanged, this, [this]() { ResetInputStatus(); });
    connect(m_button, &QPushButton::clicked, this, &DazazaDateEdit::togglePopup);
    connect(m_edit, &QLineEdit::editingFinished, this, &DazazaDateEdit::onEditingFinished);
}

DazazaDateEdit::~DazazaDateEdit()
{
    ShortCutRegistry::instance()->remove(this);
    if (m_first)
        m_first->deleteLater();
    if (m_second)
        m_second->deleteLater();
    if (m_popup)
        m_popup->deleteLater();
}

QList<CalenderWidget *> DazazaDateEdit::calendars() const
{
    QList<CalenderWidget *> out;
    if (m_first)
        out << m_first;
    if (m_second)
        out << m_second;
    return out;
}

void DazazaDateEdit::SetMode(int mode)
{
    if (m_mode != -1)
        return;
    m_edit->installEventFilter(this);
    m_mode = mode;
    if (mode == 0) {
        m_edit->setMinimumWidth(120);
        m_edit->setInputMask(QStringLiteral("0000-00-00"));
        setMinimumWidth(150);
        m_first = new CalenderWidget(m_popup);
        m_first->setDate(m_date);
        updateLineedit();
        auto *v = new QVBoxLayout(m_popup);
        v->setContentsMargins(2, 2, 2, 2);
        v->addWidget(m_first);
        m_popup->resize(m_popup->sizeHint());
        connect(m_first, &CalenderWidget::signalEditFinished, this, &DazazaDateEdit::onSingleChosen);
        return;
    }
    m_first = new CalenderWidget(m_popup);
    m_second = new CalenderWidget(m_popup);
    m_first->setDate(m_date);
    m_second->setDate(m_endDate);
    m_first->SetTitle(QStringLiteral("开始日期"));
    m_second->SetTitle(QStringLiteral("结束日期"));
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_first);
    row->addWidget(m_second);
    if (!(m_endDate < m_date))
        updateLineedit();
    m_edit->setMinimumWidth(190);
    m_edit->setInputMask(QStringLiteral("0000-00-00 ~ 0000-00-00"));
    setMinimumWidth(220);
    auto *ok = new DazazaPushButton(QStringLiteral("确认"), m_popup);
    ok->setObjectName(QStringLiteral("okBtn"));
    ok->setStyleType(DazazaPushButton::BtnStyleType::Highlight);
    auto *cancel = new DazazaPushButton(QStringLiteral("取消"), m_popup);
    cancel->setObjectName(QStringLiteral("cancelBtn"));
    cancel->setStyleType(DazazaPushButton::BtnStyleType::Text);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(3, 3, 3, 3);
    buttons->setSpacing(0);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addSpacing(20);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto *v = new QVBoxLayout(m_popup);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(0);
    v->addLayout(row);
    v->addLayout(buttons);
    m_popup->resize(m_popup->sizeHint());
    connect(ok, &QPushButton::clicked, this, &DazazaDateEdit::onRangeChosen);
    connect(cancel, &QPushButton::clicked, m_popup.data(), &QWidget::hide);
    connect(m_first, &CalenderWidget::signalEditFinished, this, [this]() { limitOther(m_first, m_second); });
    connect(m_second, &CalenderWidget::signalEditFinished, this, [this]() { limitOther(m_second, m_first); });
}

void DazazaDateEdit::updateLineedit()
{
    if (m_mode == 0)
        m_edit->setText(m_date.toString(dateFormat()));
    else if (m_mode == 1)
        m_edit->setText(m_date.toString(dateFormat()) + QStringLiteral(" ~ ") + m_endDate.toString(dateFormat()));
}

void DazazaDateEdit::SetDate(const QDate &date)
{
    if (m_mode != 0)
        return;
    m_date = date;
    updateLineedit();
}

void DazazaDateEdit::SetStartDate(const QDate &date)
{
    if (m_mode != 1 || date > m_endDate)
        return;
    m_date = date;
    updateLineedit();
}

void DazazaDateEdit::SetEndDate(const QDate &date)
{
    if (m_mode != 1 || date < m_date)
        return;
    m_endDate = date;
    updateLineedit();
}

QDate DazazaDateEdit::GetDate() const
{
    return m_mode == 0 ? m_date : QDate();
}

QDate DazazaDateEdit::GetStartDate() const
{
    return m_mode == 1 ? m_date : QDate();
}

QDate DazazaDateEdit::GetEndDate() const
{
    return m_mode == 1 ? m_endDate : QDate();
}

void DazazaDateEdit::SetMinDate(const QDate &date)
{
    m_min = date;
    for (CalenderWidget *c : calendars())
        c->setMinimumDate(date);
}

void DazazaDateEdit::SetMaxDate(const QDate &date)
{
    m_max = date;
    for (CalenderWidget *c : calendars())
        c->setMaximumDate(date);
}

bool DazazaDateEdit::dateByInterStr(const QString &text, QDate &out)
{
    const QString t = text.toLower().trimmed();
    int unit = -1;
    if (t.contains(QLatin1Char('y')))
        unit = 2;
    else if (t.contains(QLatin1Char('m')))
        unit = 1;
    else if (t.contains(QLatin1Char('d')))
        unit = 0;
    if (unit < 0)
        return false;
    bool ok = false;
    const int n = t.left(t.size() - 1).toInt(&ok, 10);
    if (!ok)
        return false;
    out = addInterval(QDate::currentDate(), n, unit);
    return true;
}

bool DazazaDateEdit::SetMinDateByInterStr(const QString &text)
{
    QDate d;
    if (!dateByInterStr(text, d))
        return false;
    SetMinDate(d);
    return true;
}

bool DazazaDateEdit::SetMaxDateByInterStr(const QString &text)
{
    QDate d;
    if (!dateByInterStr(text, d))
        return false;
    SetMaxDate(d);
    return true;
}

void DazazaDateEdit::SetMaxInterval(int count, int unit)
{
    if (m_mode != 1)
        return;
    m_intervalCount = count;
    m_intervalUnit = unit;
    emit m_first->signalEditFinished();
    emit m_second->signalEditFinished();
}

void DazazaDateEdit::SetExceptDateList(const QList<QDate> &dates)
{
    m_exceptDates = dates;
    for (CalenderWidget *c : calendars())
        c->SetExceptDateList(dates);
}

void DazazaDateEdit::SetExceptDayOfWeek(const QList<int> &days)
{
    m_exceptDays = days;
    for (CalenderWidget *c : calendars())
        c->SetExceptDayOfWeek(days);
}

QSize DazazaDateEdit::sizeHint() const
{
    return m_mode == 1 ? QSize(220, 26) : QSize(150, 26);
}

QList<QWidget *> DazazaDateEdit::GetInnerWidgetList()
{
    return {m_edit};
}

QString DazazaDateEdit::ClassName() const
{
    return QStringLiteral("DazazaDateEdit");
}

void DazazaDateEdit::timeout(const QString &) {}

void DazazaDateEdit::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

void DazazaDateEdit::focusInEvent(QFocusEvent *event)
{
    Q_UNUSED(event)
    m_edit->setFocus(Qt::OtherFocusReason);
}

void DazazaDateEdit::togglePopup()
{
    if (m_popup->isVisible()) {
        m_popup->hide();
        return;
    }
    if (m_first)
        m_first->setDate(m_date);
    if (m_second)
        m_second->setDate(m_endDate);
    m_popup->resize(m_popup->sizeHint());
    QPoint pos = mapToGlobal(m_edit->pos() + QPoint(0, height() + 5));
    QScreen *screen = this->screen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    if (pos.y() + m_popup->height() > avail.bottom())
        pos.ry() -= height() + m_popup->height() + 10;
    if (pos.x() + m_popup->width() > avail.right())
        pos.setX(avail.right() - m_popup->width() - 5);
    m_popup->move(pos);
    m_popup->show();
}

void DazazaDateEdit::onSingleChosen()
{
    if (m_mode == 0)
        m_date = m_first->date();
    updateLineedit();
    qInfo().noquote() << QStringLiteral("日期选择框编辑完成：%1").arg(m_edit->text());
    emit signalDateEdited(m_date);
    m_popup->hide();
}

void DazazaDateEdit::onRangeChosen()
{
    const QDate a = m_first->date();
    const QDate b = m_second->date();
    m_date = qMin(a, b);
    m_endDate = qMax(a, b);
    updateLineedit();
    qInfo().noquote() << QStringLiteral("日期选择框编辑完成：%1").arg(m_edit->text());
    emit signalDateRangeEdited(m_date, m_endDate);
    m_popup->hide();
}

void DazazaDateEdit::limitOther(CalenderWidget *source, CalenderWidget *other)
{
    if (m_intervalCount > 0 && source && other) {
        const QDate d = source->date();
        const QDate lo = qMax(addInterval(d, -m_intervalCount, m_intervalUnit), m_min);
        const QDate hi = qMin(addInterval(d, m_intervalCount, m_intervalUnit), m_max);
        other->setMinimumDate(lo);
        other->setMaximumDate(hi);
        qDebug().noquote() << "DazazaDateEdit::limitOther" << d << lo << hi;
    }
    updateLineedit();
}

bool DazazaDateEdit::isExcluded(const QDate &date) const
{
    return m_exceptDates.contains(date) || m_exceptDays.contains(date.dayOfWeek());
}

bool DazazaDateEdit::isDateValid(const QDate &date, QString &reason) const
{
    if (!date.isValid()) {
        reason = QStringLiteral("所选日期不合法");
        return false;
    }
    if (isExcluded(date)) {
        reason = QStringLiteral("所选日期为禁止勾选日期");
        return false;
    }
    return true;
}

QDate DazazaDateEdit::getValidMinDate() const
{
    if (m_exceptDates.isEmpty() && m_exceptDays.isEmpty())
        return m_min;
    QDate d = m_min;
    while (isExcluded(d) && d < m_max)
        d = d.addDays(1);
    return d;
}

QDate DazazaDateEdit::getValidMaxDate() const
{
    if (m_exceptDates.isEmpty() && m_exceptDays.isEmpty())
        return m_max;
    QDate d = m_max;
    while (isExcluded(d) && d > m_min)
        d = d.addDays(-1);
    return d;
}

QDate DazazaDateEdit::clamp(const QDate &date) const
{
    if (date > m_max)
        return getValidMaxDate();
    if (date < m_min)
        return getValidMinDate();
    return date;
}

void DazazaDateEdit::onEditingFinished()
{
    if (m_lastEdit.isValid() && m_lastEdit.msecsTo(QTime::currentTime()) < 200
        && m_lastEdit.msecsTo(QTime::currentTime()) >= 0)
        return;
    m_lastEdit = QTime::currentTime();
    const QString text = m_edit->text();
    QString reason;
    if (m_mode == 0) {
        const QDate d = QDate::fromString(text, dateFormat());
        if (isDateValid(d, reason)) {
            m_date = clamp(d);
            updateLineedit();
            qInfo().noquote() << QStringLiteral("日期选择框编辑完成：%1").arg(m_edit->text());
            emit signalDateEdited(m_date);
        } else {
            TradeKit::ShowErrorMsgBox(QStringLiteral("%1，已恢复为未编辑前日期！").arg(reason), this);
            updateLineedit();
        }
        return;
    }
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    const QStringList parts = compact.split(QLatin1Char('~'));
    if (parts.size() < 2) {
        updateLineedit();
        return;
    }
    const QDate a = QDate::fromString(parts.at(0), dateFormat());
    const QDate b = QDate::fromString(parts.at(1), dateFormat());
    if (isDateValid(a, reason) && isDateValid(b, reason)) {
        const QDate ca = clamp(a);
        const QDate cb = clamp(b);
        m_date = qMin(ca, cb);
        m_endDate = qMax(ca, cb);
        updateLineedit();
        qInfo().noquote() << QStringLiteral("日期选择框编辑完成：%1").arg(m_edit->text());
        emit signalDateRangeEdited(m_date, m_endDate);
    } else {
        TradeKit::ShowErrorMsgBox(QStringLiteral("%1，已恢复为未编辑前日期！").arg(reason), this);
        updateLineedit();
    }
}

bool DazazaDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::FocusIn && !property("focusState").isValid()) {
            setProperty("focusState", QStringLiteral("true"));
            style()->unpolish(this);
            style()->polish(this);
        } else if (event->type() == QEvent::FocusOut && property("focusState").isValid()) {
            setProperty("focusState", QVariant());
            style()->unpolish(this);
            style()->polish(this);
            const QPoint cursor = QCursor::pos();
            const QRect buttonRect(m_button->mapToGlobal(QPoint(0, 0)), m_button->size());
            qDebug().noquote() << "DazazaDateEdit::eventFilter" << m_button->geometry() << cursor;
            if (buttonRect.contains(cursor))
                return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
