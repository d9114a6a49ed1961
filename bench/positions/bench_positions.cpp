// 100,000 positions of 50 accounts (2,000 each) pushed into the position
// manager as new positions, then 100,000 pushed reports that change them
// (every report a full record, merged field by field); then the list query
// of one account restricted to one symbol, beside a linear scan of the same
// 100,000 records for the same account and symbol.
//
//   bench_positions [positions]          (default 100000)

#include <basetradedatahub/positiondatamanager_p.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/quorix_fields.h>

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using Clock = std::chrono::steady_clock;
using Sec = Quorix_Fields::Security;
using UA = Quorix_Fields::UserAccount;
using MDC = Quorix_Fields::MDCFieldDefine;

namespace {

class BenchManager : public PositionDataManagerPrivate
{
public:
    long events = 0;
    const QHash<QString, QVariantMap> &store() const { return m_positionStore; }

protected:
    void putEvent(int, const QVariantMap *) override { ++events; }
    int sendRequest(CMessageCommon *) override { return -1; }
    QStringList tradeAccountList(const QString &) override { return {}; }
};

constexpr int kAccounts = 50;
constexpr int kSymbols = 4000;

QString symbolOf(int i)
{
    return QStringLiteral("%1.SH").arg(600000 + i % kSymbols);
}

QVariantMap report(int i, int version, int qty)
{
    const QString account = QStringLiteral("A%1").arg(i % kAccounts, 3, 10, QLatin1Char('0'));
    const QString symbol = symbolOf(i / kAccounts);
    return {{UA::tradingAccount, account},
            {UA::securityAccount, QStringLiteral("S") + account},
            {UA::securityExchange, QStringLiteral("SH")},
            {UA::HoldType, QString::number(i % 2)},
            {Sec::securityID, symbol.left(6)},
            {Sec::symbol, symbol},
            {UA::modifiedDate, QString::number(1766000000000LL + version)},
            {Sec::holdingQty, QString::number(qty)},
            {QStringLiteral("10136"), QString::number(qty)},
            {Sec::averageCost, QStringLiteral("10.25")},
            {Sec::intradayBoughtQty, QString::number(qty / 2)},
            {Sec::intradaySoldQty, QStringLiteral("0")},
            {Sec::settledBoughtQty, QString::number(qty)},
            {Sec::settledSoldQty, QStringLiteral("0")},
            {UA::assetAccount, QStringLiteral("F1")},
            {UA::investorAccount, QStringLiteral("I1")}};
}

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int positions = argc > 1 ? std::max(kAccounts, atoi(argv[1])) : 100000;

    CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
    QList<QVariantMap> securities;
    for (int i = 0; i < kSymbols; ++i)
        securities.append({{Sec::symbol, symbolOf(i)},
                           {UA::securityExchange, QStringLiteral("SH")},
                           {Sec::ExchangeSymbol, symbolOf(i).left(6)},
                           {MDC::mdcSecurityType, QString::number(2 + i % 3)},
                           {MDC::mdcSubSecurityType, QString::number(20 + i % 7)}});
    cache->AddSecurityProductInfoList(securities);

    BenchManager manager;
    std::vector<QVariantMap> fresh;
    std::vector<QVariantMap> changes;
    fresh.reserve(positions);
    changes.reserve(positions);
    for (int i = 0; i < positions; ++i) {
        fresh.push_back(report(i, 0, 1000));
        changes.push_back(report(i, 1, 1500));
    }

    double insertSeconds = 0;
    double mergeSeconds = 0;
    QMetaObject::invokeMethod(
        &manager,
        [&] {
            // A load with no account ends at once: the manager answers queries.
            manager.slotRefreshData({});
            auto start = Clock::now();
            for (const QVariantMap &r : fresh)
                manager.slotReceivetradingPositionReport(r);
            insertSeconds = seconds(Clock::now() - start);
            start = Clock::now();
            for (const QVariantMap &r : changes)
                manager.slotReceivetradingPositionReport(r);
            mergeSeconds = seconds(Clock::now() - start);
        },
        Qt::BlockingQueuedConnection);

    std::printf("positions: %d in %d accounts, %d symbols, %ld events\n", int(manager.store().size()), kAccounts,
                kSymbols, manager.events);
    std::printf("pushed reports, new positions: %d in %.3f s = %.0f/s\n", positions, insertSeconds,
                positions / insertSeconds);
    std::printf("pushed reports, merged changes: %d in %.3f s = %.0f/s (goal >= 100000/s)\n", positions,
                mergeSeconds, positions / mergeSeconds);

    // The same records as a plain list, for the scan.
    std::vector<QVariantMap> records;
    records.reserve(manager.store().size());
    for (const QVariantMap &r : manager.store())
        records.push_back(r);

    const int rounds = 2000;
    std::vector<double> indexed;
    std::vector<double> scanned;
    long found = 0;
    long scannedFound = 0;
    for (int k = 0; k < rounds; ++k) {
        const int i = (k * 7919) % positions;
        const QVariantMap probe = report(i, 0, 0);
        const QString account = probe.value(UA::tradingAccount).toString();
        const QString symbol = probe.value(Sec::symbol).toString();
        auto start = Clock::now();
        const QList<QVariantMap> hits =
            manager.GetPositionListByAccount({{UA::tradingAccount, account}}, {}, symbol, {}, {}, {}, {});
        indexed.push_back(seconds(Clock::now() - start) * 1e3);
        found += hits.size();

        start = Clock::now();
        QList<QVariantMap> scan;
        for (const QVariantMap &r : records)
            if (r.value(UA::tradingAccount).toString() == account && r.value(Sec::symbol).toString() == symbol)
                scan.append(r);
        scanned.push_back(seconds(Clock::now() - start) * 1e3);
        scannedFound += scan.size();
    }
    if (found != scannedFound) {
        std::printf("MISMATCH: index found %ld, scan found %ld\n", found, scannedFound);
        return 1;
    }
    const double indexedMedian = median(indexed);
    const double scannedMedian = median(scanned);
    std::printf("GetPositionListByAccount, account of %d among %d, one symbol: median %.4f ms (goal <= 0.2 ms)\n",
                positions / kAccounts, positions, indexedMedian);
    std::printf("linear scan of the same records: median %.4f ms; scan/index = %.0fx\n", scannedMedian,
                scannedMedian / indexedMedian);
    manager.exit();
    return 0;
}
