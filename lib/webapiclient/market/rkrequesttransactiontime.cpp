#include "rkrequesttransactiontime.h"

#include "../http/rkanswer.h"
#include "../http/rkgxmshttp.h"
#include "../http/webapilog.h"

#include <appcfgstore/rkserviceconfig.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

namespace {

qint64 dayKey(const QDate &date)
{
    return QDateTime(date, QTime(0, 0)).toMSecsSinceEpoch();
}

QDate localDate(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).date();
}

int weekday(const QDate &date)
{
    return date.dayOfWeek() % 7;
}

int zoneShiftOf(int zone)
{
    return zone == 99 ? 12 : 8 - zone;
}

// Removes a leading marker letter; inserts the colon of "0930".
QString stripMarker(QString time, bool *marked)
{
    *marked = false;
    if (!time.isEmpty() && time.at(0).isLetter()) {
        time.remove(0, 1);
        *marked = true;
        if (!time.contains(QLatin1Char(':')))
            time.insert(2, QLatin1Char(':'));
    }
    return time;
}

QTime clock(const QString &text)
{
    return QTime::fromString(text, QStringLiteral("hh:mm"));
}

bool onMainThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

const QString kNextDay = QStringLiteral("+1 ");

} // namespace

void _TimeAxisData::clear()
{
    positions.clear();
    labels.clear();
    breaks.clear();
    auctionBegin.clear();
    openTime.clear();
    spare = 0;
    totalMinutes = 0;
    auctionMinutes = 0;
    zoneShift = 0;
    nightFlag = false;
}

RkRequestTransactionTime *RkRequestTransactionTime::instance()
{
    static RkRequestTransactionTime *service = [] {
        auto *s = new RkRequestTransactionTime;
        if (QCoreApplication::instance())
            s->moveToThread(QCoreApplication::instance()->thread());
        return s;
    }();
    return service;
}

RkRequestTransactionTime::RkRequestTransactionTime() = default;

void RkRequestTransactionTime::setToday(const QDate &date)
{
    QWriteLocker lock(&m_lock);
    m_today = date;
}

QDate RkRequestTransactionTime::today() const
{
    QReadLocker lock(&m_lock);
    return m_today.isValid() ? m_today : QDate::currentDate();
}

// ---------------------------------------------------------------------------
// Start-up requests and readers

void RkRequestTransactionTime::request()
{
    {
        QWriteLocker lock(&m_lock);
        mDefaultTimesLoaded = false;
        mRequestIssued = false;
    }
    RkServiceConfig *config = RkServiceConfig::instance();
    const _HttpInfo market = config->getMarketDefaultTransactionTimeHttpInfo();
    qCDebug(lcWebApi) << "url: " << market.httpUrl << "request: " << market.httpParam;
    RkGXMSHttp::post(QUrl(market.httpUrl), market.httpParam.toUtf8(), [this](const RkGXMSHttp::HttpResult &result) {
        if (result.success) {
            int state = -1;
            QString msg;
            readMarketDefaultTransactionTimeJason(result.data, state, msg);
            qCDebug(lcWebApi) << "readMarketDefaultTransactionTimeJason" << "iState: " << state << "msg: " << msg;
        }
        bool issued = false;
        {
            QWriteLocker lock(&m_lock);
            mDefaultTimesLoaded = true;
            issued = mRequestIssued;
        }
        if (issued)
            emit sigRequestFinished();
    });
    {
        QWriteLocker lock(&m_lock);
        mRequestIssued = true;
    }
    const _HttpInfo days = config->getTradingDayCache();
    qCDebug(lcWebApi) << "url: " << days.httpUrl << "request: " << days.httpParam;
    RkGXMSHttp::post(QUrl(days.httpUrl), days.httpParam.toUtf8(), [this](const RkGXMSHttp::HttpResult &result) {
        if (!result.success)
            return;
        int state = -1;
        QString msg;
        readTradingDayCache(result.data, state, msg);
        qCDebug(lcWebApi) << "readTradingDayCache" << "iState: " << state << "msg: " << msg;
    });
}

bool RkRequestTransactionTime::requestFinished() const
{
    QReadLocker lock(&m_lock);
    return mDefaultTimesLoaded && mRequestIssued;
}

void RkRequestTransactionTime::parseTradingTimeConfig(WeekTradingTimes &times, const QString &config, int shift)
{
    const QStringList groups = config.mid(1, config.size() - 2).split(QStringLiteral("}{"));
    for (const QString &group : groups) {
        if (group.isEmpty())
            continue;
        const int day = group.left(1).toInt();
        const QString rest = group.mid(2);
        const QStringList ranges = rest.mid(1, rest.size() - 2).split(QStringLiteral("]["));
        for (const QString &range : ranges) {
            const QStringList parts = range.split(QLatin1Char(','));
            if (parts.size() != 2)
                continue;
            const QStringList span = parts.at(1).split(QLatin1Char('-'));
            if (span.size() != 2)
                continue;
            _TransactionTimeData period;
            period.timeType = parts.at(0).toInt();
            period.isNextDay = false;
            const QChar beginMark = span.at(0).isEmpty() ? QChar() : span.at(0).at(0);
            const QChar endMark = span.at(1).isEmpty() ? QChar() : span.at(1).at(0);
            bool marked = false;
            QString begin = span.at(0);
            if (beginMark == QLatin1Char('T') || beginMark == QLatin1Char('P')) {
                begin = stripMarker(begin, &marked);
                period.isPreDay = period.isPreDay || beginMark == QLatin1Char('P');
            }
            QString end = span.at(1);
            if (endMark == QLatin1Char('T') || endMark == QLatin1Char('N') || endMark == QLatin1Char('P')) {
                end = stripMarker(end, &marked);
                if (endMark == QLatin1Char('N'))
                    period.isNextDay = true;
                if (endMark == QLatin1Char('P'))
                    period.isPreDay = true;
            }
            const QTime from = clock(begin).addSecs(shift * 3600);
            const QTime to = clock(end).addSecs(shift * 3600);
            if (to < from)
                period.isNextDay = true;
            period.beginTime = from.toString(QStringLiteral("hh:mm"));
            period.endTime = to.toString(QStringLiteral("hh:mm"));
            times[day].append(period);
        }
    }
}

namespace {

qint64 msValue(const QJsonValue &value)
{
    return value.toVariant().toLongLong();
}

} // namespace

void RkRequestTransactionTime::readMarketDefaultTransactionTimeJason(const QByteArray &data, int &state, QString &msg)
{
    QMap<int, _MarketTransactionTime> times;
    QList<QJsonObject> rows;
    RkAnswer::flatRows(data, state, msg, rows);
    for (const QJsonObject &row : qAsConst(rows)) {
        _MarketTransactionTime market;
        market.exchangeCode = row.value(QStringLiteral("EXCH_CD")).toInt();
        market.platformCode = row.value(QStringLiteral("TRD_PLAT_CD")).toInt();
        market.timeZone = row.value(QStringLiteral("EXCH_ZONE")).toInt();
        parseTradingTimeConfig(market.tradingTimes, row.value(QStringLiteral("TRD_TIME_CFG")).toString(),
                               zoneShiftOf(market.timeZone));
        times.insert(market.exchangeCode, market);
    }
    QWriteLocker lock(&m_lock);
    mMarketTimes.swap(times);
}

void RkRequestTransactionTime::readBondTransactionTimeJason(const QByteArray &data, int &state, QString &msg)
{
    QList<QJsonObject> rows;
    RkAnswer::flatRows(data, state, msg, rows);
    QList<_BondTransactionTime> bonds;
    for (const QJsonObject &row : qAsConst(rows)) {
        _BondTransactionTime bond;
        bond.securityId = row.value(QStringLiteral("SECU_ID")).toString();
        bond.platformCode = row.value(QStringLiteral("TRD_PLAT_CD")).toInt();
        bond.timeZone = row.value(QStringLiteral("EXCH_ZONE")).toInt();
        parseTradingTimeConfig(bond.tradingTimes, row.value(QStringLiteral("TRD_TIME_CFG")).toString(),
                               zoneShiftOf(bond.timeZone));
        bonds.append(bond);
    }
    QWriteLocker lock(&m_lock);
    for (const _BondTransactionTime &bond : qAsConst(bonds))
        mBondTimes.insert(bond.securityId, bond);
}

void RkRequestTransactionTime::readTradingDayCache(const QByteArray &data, int &state, QString &msg)
{
    QMap<qint64, _TradingDayData> days;
    QList<QJsonObject> rows;
    RkAnswer::flatRows(data, state, msg, rows);
    for (const QJsonObject &row : qAsConst(rows)) {
        _TradingDayData day;
        day.exchangeShortName = row.value(QStringLiteral("EXCH_ESHT")).toString();
        day.exchangeMic = row.value(QStringLiteral("EXCH_MIC")).toString();
        day.isTradingDay = row.value(QStringLiteral("IS_TRD")).toVariant().toString();
        day.naturalDate = msValue(row.value(QStringLiteral("NORM_DT")));
        day.nextTradingDay = msValue(row.value(QStringLiteral("NXT_DT")));
        day.previousTradingDay = msValue(row.value(QStringLiteral("PRE_DT")));
        day.tradingDate = msValue(row.value(QStringLiteral("TRD_DT")));
        day.nightFlag = row.value(QStringLiteral("NIGHT_FLAG")).toVariant().toBool();
        days.insert(day.naturalDate, day);
    }
    QWriteLocker lock(&m_lock);
    mTradingDays.swap(days);
}

// ---------------------------------------------------------------------------
// Calendar questions

QDate RkRequestTransactionTime::getTradingDay(TradingDayType type, const QDate &date) const
{
    QReadLocker lock(&m_lock);
    const auto it = mTradingDays.constFind(dayKey(date));
    if (it == mTradingDays.constEnd())
        return QDate();
    switch (type) {
    case PreviousTradingDay:
        return localDate(it->previousTradingDay);
    case NextTradingDay:
        return localDate(it->nextTradingDay);
    default:
        return localDate(it->naturalDate);
    }
}

bool RkRequestTransactionTime::getTradingDayIsWithNight(const QDate &date) const
{
    QReadLocker lock(&m_lock);
    return mTradingDays.value(dayKey(date)).nightFlag;
}

int RkRequestTransactionTime::getSecsBetween(const QTime &from, const QTime &to, bool *crossed) const
{
    const int secs = (from.isValid() && to.isValid()) ? from.secsTo(to) : 0;
    if (secs >= 0)
        return secs;
    if (crossed)
        *crossed = true;
    const QDate day = today();
    QReadLocker lock(&m_lock);
    const auto it = mTradingDays.constFind(dayKey(day));
    if (it == mTradingDays.constEnd())
        return secs;
    const qint64 days = localDate(it->previousTradingDay).daysTo(localDate(it->naturalDate));
    return secs + int(86400 * days);
}

// ---------------------------------------------------------------------------
// Bonds

bool RkRequestTransactionTime::checkBanTime(const QString &code)
{
    {
        QWriteLocker lock(&m_lock);
        if (mBondTimes.contains(code))
            return true;
        if (mRequestedBonds.contains(code))
            return false;
        mRequestedBonds.insert(code);
    }
    if (!onMainThread()) {
        // Not waited for here: fetched on the main thread; later calls find it.
        QMetaObject::invokeMethod(this, [this, code] { fetchBond(code); }, Qt::QueuedConnection);
        return false;
    }
    return fetchBond(code);
}

bool RkRequestTransactionTime::fetchBond(const QString &code)
{
    const _HttpInfo http = RkServiceConfig::instance()->getBondTransactionTimeHttpInfo();
    const QString body = RkRequestText::fill(http.httpParam, {code});
    qCDebug(lcWebApi) << "url: " << http.httpUrl << "request: " << body;
    const RkGXMSHttp::HttpResult result = RkGXMSHttp::post(QUrl(http.httpUrl), body.toUtf8());
    if (!result.success) {
        qCDebug(lcWebApi) << "getBondTransactionTimeHttpInfo failed.";
        return false;
    }
    int state = -1;
    QString msg;
    readBondTransactionTimeJason(result.data, state, msg);
    qCDebug(lcWebApi) << "iState: " << state << "msg: " << msg;
    QReadLocker lock(&m_lock);
    return mBondTimes.contains(code);
}

bool RkRequestTransactionTime::weekTable(const QString &code, int exchangeCode, WeekTradingTimes &table, int *zone)
{
    if (!code.isEmpty() && checkBanTime(code)) {
        QReadLocker lock(&m_lock);
        const auto it = mBondTimes.constFind(code);
        if (it != mBondTimes.constEnd()) {
            table = it->tradingTimes;
            if (zone)
                *zone = it->timeZone;
            return true;
        }
    }
    QReadLocker lock(&m_lock);
    const auto it = mMarketTimes.constFind(exchangeCode);
    if (it == mMarketTimes.constEnd())
        return false;
    table = it->tradingTimes;
    if (zone)
        *zone = it->timeZone;
    return true;
}

bool RkRequestTransactionTime::getTradingTimes(QList<_TransactionTimeData> &times, const QString &code,
                                               int exchangeCode)
{
    WeekTradingTimes table;
    if (!weekTable(code, exchangeCode, table))
        return false;
    int day = weekday(today());
    for (int i = 0; i < 8; ++i) {
        times = table.value(day);
        if (!times.isEmpty())
            break;
        day = day == 0 ? 6 : day - 1;
    }
    times.erase(std::remove_if(times.begin(), times.end(),
                               [](const _TransactionTimeData &p) { return p.timeType == 0; }),
                times.end());
    return !times.isEmpty();
}

bool RkRequestTransactionTime::getCpTimeInterval(_TransactionTimeData &period, const QString &code, int exchangeCode)
{
    WeekTradingTimes table;
    if (!weekTable(code, exchangeCode, table))
        return false;
    for (const _TransactionTimeData &p : table.value(weekday(today()))) {
        if (p.timeType == 0) {
            period = p;
            return true;
        }
    }
    return false;
}

void RkRequestTransactionTime::adjustTradingTimeSequence(QStringList &list)
{
    for (const QString &entry : qAsConst(list)) {
        if (entry.contains(QLatin1Char('N'))) {
            const QString copy = entry;
            list.removeAll(copy);
            list.prepend(copy);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Time axes

_TimeAxisData RkRequestTransactionTime::getTransactionTime(const QString &code, int exchangeCode, bool allPeriods)
{
    _TimeAxisData axis;
    if (bondTransactionTime(axis, code, allPeriods))
        return axis;
    marketDefaultTransactionTime(axis, exchangeCode, allPeriods);
    return axis;
}

bool RkRequestTransactionTime::bondTransactionTime(_TimeAxisData &axis, const QString &code, bool allPeriods)
{
    if (code.isEmpty() || !checkBanTime(code))
        return false;
    WeekTradingTimes table;
    int zone = 8;
    {
        QReadLocker lock(&m_lock);
        const auto it = mBondTimes.constFind(code);
        if (it == mBondTimes.constEnd())
            return false;
        table = it->tradingTimes;
        zone = it->timeZone;
    }
    return buildAxis(axis, table, zone, true, allPeriods);
}

bool RkRequestTransactionTime::marketDefaultTransactionTime(_TimeAxisData &axis, int exchangeCode, bool allPeriods)
{
    WeekTradingTimes table;
    int zone = 8;
    {
        QReadLocker lock(&m_lock);
        const auto it = mMarketTimes.constFind(exchangeCode);
        if (it == mMarketTimes.constEnd())
            return false;
        table = it->tradingTimes;
        zone = it->timeZone;
    }
    return buildAxis(axis, table, zone, false, allPeriods);
}

bool RkRequestTransactionTime::buildAxis(_TimeAxisData &axis, const WeekTradingTimes &table, int zone, bool bond,
                                         bool allPeriods) const
{
    const QDate day = today();
    const int todayWd = weekday(day);
    QList<_TransactionTimeData> periods = table.value(todayWd);
    bool steppedBack = false;
    if (periods.isEmpty()) {
        const int first = todayWd == 0 ? 6 : todayWd - 1;
        for (int d = first; d >= 0 && periods.isEmpty(); --d)
            periods = table.value(d);
        steppedBack = todayWd != 0;
    }
    if (periods.isEmpty())
        return false;
    const bool todayNight = bond && getTradingDayIsWithNight(day);

    _TimeAxisData out;
    out.clear();
    QStringList labels;
    QList<int> minutes{0};
    int gaps = 0;
    bool crossed = false;
    bool night = bond && steppedBack;
    const QString dayText = day.toString(QStringLiteral("yyyy-MM-dd "));
    const QString nextText = day.addDays(1).toString(QStringLiteral("yyyy-MM-dd "));
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm");

    for (const _TransactionTimeData &p : qAsConst(periods)) {
        if (p.isPreDay)
            night = true;
        const QTime begin = clock(p.beginTime);
        const QTime end = clock(p.endTime);
        if (!allPeriods && p.timeType != 1) {
            if (p.timeType == 0) {
                if (out.auctionBegin.isEmpty())
                    out.auctionBegin = p.beginTime;
                out.openTime = p.endTime;
                out.auctionMinutes += begin.secsTo(end) / 60;
            }
            continue;
        }
        if (bond && p.isPreDay && !todayNight)
            continue;
        int length = 0;
        if (!p.isNextDay) {
            length = begin.secsTo(end) / 60;
        } else {
            crossed = true;
            if (bond && begin < end)
                length = begin.secsTo(end) / 60;
            else
                length = int(QDateTime::fromString(dayText + p.beginTime, format)
                                 .secsTo(QDateTime::fromString(nextText + p.endTime, format))
                             / 60);
        }
        out.totalMinutes += length;
        minutes.append(out.totalMinutes);
        if (labels.isEmpty()) {
            labels << p.beginTime << (crossed ? kNextDay + p.endTime : p.endTime);
            gaps = 0;
            if (!out.openTime.isEmpty())
                out.auctionMinutes += clock(out.openTime).secsTo(begin) / 60;
            out.openTime = p.beginTime;
        } else {
            const QString last = labels.last();
            const QString lastTime = last.startsWith(kNextDay) ? last.mid(kNextDay.size()) : last;
            const int gap = getSecsBetween(clock(lastTime), begin);
            if (gap > 60)
                gaps += gap - 60;
            QString a = p.beginTime;
            QString b = p.endTime;
            if (crossed) {
                b = kNextDay + b;
                if (bond || clock(lastTime) > begin)
                    a = kNextDay + a;
            }
            QString joint;
            if (last.contains(p.beginTime))
                joint = crossed ? kNextDay + p.beginTime : p.beginTime;
            else if (bond)
                joint = gap <= 60 ? a : last + QStringLiteral("/\n") + a;
            else
                joint = last + QLatin1Char('/') + a;
            labels.last() = joint;
            labels.append(b);
        }
        out.breaks[out.totalMinutes] = gaps;
    }
    // No period on the axis: the next source (or the built-in axis) serves.
    if (out.totalMinutes <= 0)
        return false;
    out.labels = labels;
    for (int m : qAsConst(minutes))
        out.positions.append(double(m) / out.totalMinutes);
    out.zoneShift = zone == 99 ? 8 : 8 - zone;
    out.nightFlag = night;
    axis = out;
    return true;
}
