#pragma once

#include "../webapiclient_global.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>

// One trading period of a weekday, in the terminal's reference time UTC+8.
struct _TransactionTimeData
{
    QString beginTime; // "hh:mm"
    QString endTime;   // "hh:mm"
    // 0 call auction, 1 continuous trading; other values are kept as sent.
    int timeType = 1;
    bool isNextDay = false; // ends on the next calendar day
    bool isPreDay = false;  // night period before the trading day
};

// Weekday (0 Sunday ... 6 Saturday) to its periods in configuration order.
using WeekTradingTimes = QMap<int, QList<_TransactionTimeData>>;

struct _MarketTransactionTime
{
    int exchangeCode = 101;
    int platformCode = 1;
    int timeZone = 8; // hours from UTC; 99 is special
    WeekTradingTimes tradingTimes;
};

struct _BondTransactionTime
{
    QString securityId;
    int platformCode = 1;
    int timeZone = 8;
    WeekTradingTimes tradingTimes;
};

// One natural day of the trading calendar; dates in ms since 1970 of the
// day's local midnight.
struct _TradingDayData
{
    QString exchangeShortName;
    QString exchangeMic;
    QString isTradingDay;
    qint64 naturalDate = 0;
    qint64 nextTradingDay = 0;
    qint64 previousTradingDay = 0;
    qint64 tradingDate = 0;
    bool nightFlag = false;
};

enum TradingDayType { NaturalDay = 0, PreviousTradingDay = 1, NextTradingDay = 2 };

// The time axis of an intraday chart. A new axis holds the built-in axis of
// the trading day 09:30-11:30, 13:00-15:00.
struct _TimeAxisData
{
    int spare = 0;
    int totalMinutes = 240;
    QList<double> positions{0.0, 0.25, 0.5, 0.75, 1.0};
    QStringList labels{QStringLiteral("09:30"), QStringLiteral("10:30"), QStringLiteral("11:30/13:00"),
                       QStringLiteral("14:00"), QStringLiteral("15:00")};
    QMap<int, int> breaks{{120, 0}, {240, 5400}};
    QString auctionBegin = QStringLiteral("09:15");
    QString openTime = QStringLiteral("09:30");
    int auctionMinutes = 15;
    bool nightFlag = false;
    int zoneShift = 8;

    void clear();
};

// The trading calendar and trading-time service: default periods of each
// exchange, periods of single bonds (fetched on first demand), the
// calendar, and the questions answered from them. The tables sit under a
// read-write lock; the object lives in the main thread. Off the main
// thread a bond that is not known yet is fetched later on the main thread
// and the call answers from what the tables hold now.
class WEBAPICLIENT_EXPORT RkRequestTransactionTime : public QObject
{
    Q_OBJECT

public:
    static RkRequestTransactionTime *instance();

    void request();
    bool requestFinished() const;

    QDate getTradingDay(TradingDayType type, const QDate &date) const;
    bool getTradingDayIsWithNight(const QDate &date) const;
    int getSecsBetween(const QTime &from, const QTime &to, bool *crossed = nullptr) const;
    bool checkBanTime(const QString &code);
    bool getTradingTimes(QList<_TransactionTimeData> &times, const QString &code, int exchangeCode);
    bool getCpTimeInterval(_TransactionTimeData &period, const QString &code, int exchangeCode);
    static void adjustTradingTimeSequence(QStringList &list);
    static void parseTradingTimeConfig(WeekTradingTimes &times, const QString &config, int shift);
    _TimeAxisData getTransactionTime(const QString &code, int exchangeCode, bool allPeriods);

    // Seam: the date taken as today (an invalid date: the clock's).
    void setToday(const QDate &date);
    QDate today() const;

signals:
    void sigRequestFinished();

private:
    RkRequestTransactionTime();

    void readMarketDefaultTransactionTimeJason(const QByteArray &data, int &state, QString &msg);
    void readBondTransactionTimeJason(const QByteArray &data, int &state, QString &msg);
    void readTradingDayCache(const QByteArray &data, int &state, QString &msg);
    bool fetchBond(const QString &code);
    // The weekly table of a code's bond, else of the exchange.
    bool weekTable(const QString &code, int exchangeCode, WeekTradingTimes &table, int *zone = nullptr);
    bool bondTransactionTime(_TimeAxisData &axis, const QString &code, bool allPeriods);
    bool marketDefaultTransactionTime(_TimeAxisData &axis, int exchangeCode, bool allPeriods);
    bool buildAxis(_TimeAxisData &axis, const WeekTradingTimes &table, int zone, bool bond, bool allPeriods) const;

    mutable QReadWriteLock m_lock;
    QMap<int, _MarketTransactionTime> mMarketTimes;
    QMap<QString, _BondTransactionTime> mBondTimes;
    QMap<qint64, _TradingDayData> mTradingDays;
    bool mDefaultTimesLoaded = false;
    bool mRequestIssued = false;
    QSet<QString> mRequestedBonds;
    QDate m_today;
};
