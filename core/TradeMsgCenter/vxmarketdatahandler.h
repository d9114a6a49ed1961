#pragma once

#include <TradeMsgCenter/trademsgcenter_global.h>

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <mutex>
#include <shared_mutex>

#include <functional>

// The last snapshot tick of every symbol that reached the message centre,
// with the local time it was stored, and the numeric keys of the quotation
// record types. Entries are replaced by newer ticks and never dropped.
class TRADEMSGCENTER_EXPORT VxMarketDataHandler : public QObject
{
    Q_OBJECT

public:
    struct TickEntry
    {
        QSharedPointer<QVariant> tick;
        QDateTime time;
    };

    static VxMarketDataHandler *instance();

    void recvTick(QSharedPointer<QVariant> tick);
    TickEntry getTick(const QString &symbol);
    bool getTickData(const QString &symbol, QVariant &out);

    static QString quotationKey(const QString &recordType, const QSharedPointer<QVariant> &body);
    static QString recordTypeName(const QString &symbol);
    // Whether the record type is one of the five cached snapshot types.
    static bool isSnapshotRecord(const QString &recordType);
    // The record type names delivered for a record type number ("1" gives the
    // five snapshot types); empty for a number outside the table.
    static QStringList recordTypeNames(int recordType);

    // The clock that stamps stored ticks and judges their age; tests replace it.
    using Clock = std::function<QDateTime()>;
    void setClock(Clock clock);
    QDateTime now();

private:
    VxMarketDataHandler();

    std::shared_mutex m_lock;
    QHash<QString, TickEntry> m_ticks;
    Clock m_clock;
};
