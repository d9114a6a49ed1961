#pragma once

// Date input of the trading pages (one date or a date range) with its month
// calendar, the calendar's day painter and the shadowed pop-up container.

#include <TradeKit/idazazashortcut.h>
#include <TradeKit/inputstatusstyle.h>
#include <TradeKit/tradekit_global.h>

#include <TradeUtils/tradeutilsdefine.h>
#include <vxskin/ihskin.h>

#include <QDate>
#include <QFrame>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTime>
#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QTableWidget;
class DazazaPushButton;
class CalenderWidget;

class TRADEKIT_EXPORT DazazaShadowWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DazazaShadowWidget(QWidget *parent = nullptr);
    void setShadowMargin(int margin) { m_margin = margin; }
    int shadowMargin() const { return m_margin; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_margin = 6;
};

class TRADEKIT_EXPORT CalenderWidgetDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CalenderWidgetDelegate(QObject *parent = nullptr);
    void setCurrentDate(const QDate &date) { m_current = date; }
    void setMinimumDate(const QDate &date) { m_min = date; }
    void setMaximumDate(const QDate &date) { m_max = date; }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QColor m_highlight = QColor(QStringLiteral("#2191EC"));
    QDate m_current;
    QDate m_min;
    QDate m_max;
};

class TRADEKIT_EXPORT CalenderWidget : public QWidget, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit CalenderWidget(QWidget *parent = nullptr);

    void setDate(const QDate &date);
    QDate date() const { return m_date; }
    void setMinimumDate(const QDate &date);
    void setMaximumDate(const QDate &date);
    QDate minimumDate() const { return m_min; }
    QDate maximumDate() const { return m_max; }
    bool isValidDate(const QDate &date) const;
    void SetTitle(const QString &title);
    void SetExceptDateList(const QList<QDate> &dates) { m_exceptDates = dates; update(); }
    void SetExceptDayOfWeek(const QList<int> &days) { m_exceptDays = days; update(); }
    void SetAutoHidden(bool on) { m_autoHidden = on; }
    void loadSkin(const QVariant &skinData) override;

signals:
    void signalEditFinished();
    void signalCancel();
    void signalActiveChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void initData();
    void onCellPressed(int row, int column);
    void navigate(int years, int months);
    bool isExcluded(const QDate &date) const;
    QDate getAroundValidDate(const QDate &date) const;

    QLabel *m_title = nullptr;
    QLabel *m_monthLabel = nullptr;
    QDateEdit *m_dateEdit = nullptr;
    QTableWidget *m_table = nullptr;
    QFrame *m_confirmBar = nullptr;
    CalenderWidgetDelegate *m_delegate = nullptr;
    QDate m_date;
    QDate m_min = QDate(1975, 1, 1);
    QDate m_max = QDate::currentDate();
    bool m_autoHidden = true;
    QList<QDate> m_exceptDates;
    QList<int> m_exceptDays;
};

class TRADEKIT_EXPORT DazazaDateEdit : public QFrame,
                                       public IHSkin,
                                       public IDazazaShortCut,
                                       public InputStatusStyle,
                                       public IOnceTimerBase
{
    Q_OBJECT
    Q_INTERFACES(IHSkin IDazazaShortCut)
public:
    explicit DazazaDateEdit(QWidget *parent = nullptr);
    ~DazazaDateEdit() override;

    void SetMode(int mode);
    int mode() const { return m_mode; }
    void SetDate(const QDate &date);
    void SetStartDate(const QDate &date);
    void SetEndDate(const QDate &date);
    QDate GetDate() const;
    QDate GetStartDate() const;
    QDate GetEndDate() const;
    void SetMinDate(const QDate &date);
    void SetMaxDate(const QDate &date);
    bool SetMinDateByInterStr(const QString &text);
    bool SetMaxDateByInterStr(const QString &text);
    void SetMaxInterval(int count, int unit);
    void SetExceptDateList(const QList<QDate> &dates);
    void SetExceptDayOfWeek(const QList<int> &days);
    QSize sizeHint() const override;

    QLineEdit *lineEdit() const { return m_edit; }
    DazazaShadowWidget *popup() const { return m_popup; }
    QList<CalenderWidget *> calendars() const;

    QList<QWidget *> GetInnerWidgetList() override;
    QString ClassName() const override;
    void timeout(const QString &name) override;
    void loadSkin(const QVariant &skinData) override;

    // Reads an interval text ("-1y", "3m", "0d") relative to today.
    static bool dateByInterStr(const QString &text, QDate &out);

signals:
    void signalDateEdited(const QDate &date);
    void signalDateRangeEdited(const QDate &startDate, const QDate &endDate);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void updateLineedit();
    void togglePopup();
    void onSingleChosen();
    void onRangeChosen();
    void limitOther(CalenderWidget *source, CalenderWidget *other);
    void onEditingFinished();
    bool isDateValid(const QDate &date, QString &reason) const;
    bool isExcluded(const QDate &date) const;
    QDate getValidMinDate() const;
    QDate getValidMaxDate() const;
    QDate clamp(const QDate &date) const;

    int m_mode = -1;
    QLineEdit *m_edit = nullptr;
    DazazaPushButton *m_button = nullptr;
    QPointer<DazazaShadowWidget> m_popup;
    QPointer<CalenderWidget> m_first;
    QPointer<CalenderWidget> m_second;
    QDate m_date = QDate::currentDate();
    QDate m_endDate = QDate::currentDate();
    QDate m_max;
    QDate m_min;
    int m_intervalCount = 0;
    int m_intervalUnit = 0;
    QList<QDate> m_exceptDates;
    QList<int> m_exceptDays;
    QTime m_lastEdit;
};
