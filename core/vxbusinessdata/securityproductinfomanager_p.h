#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class CDBSecurityInfo;

// One listed instrument. Texts are kept as UTF-8; rows are built on demand.
struct SecurityProductInfo
{
    QByteArray exchangeSymbol;
    QByteArray exchange;
    QByteArray totalCapital;
    QByteArray negotiateCapital;
    QByteArray securityType;
    QByteArray subSecurityType;
    QByteArray currency;
    QByteArray marginTradingFlag;
    QByteArray symbol;
    QByteArray symbolPost;
    QByteArray securityID;
    QByteArray ric;
    QByteArray bloomberg;
    QByteArray sedol;
    QByteArray isin;
    QByteArray cusip;
    QByteArray shortSellEligibility;
    QByteArray lotSize;
    QByteArray tickSize;
    QByteArray localTotalShare;
    QByteArray localListedShare;
    QByteArray tradingPhaseCode;
    QByteArray chineseName;
    QByteArray stFlag;
    QByteArray spellCode;
    QByteArray issuePrice;
    double highLimitPrice = 0;
    double lowLimitPrice = 0;
    bool priceLimitType = true;
    bool deleted = false;
    QMap<QByteArray, QByteArray> extraFields;

    QMap<QString, QVariant> toMap(bool includeLimitPrices) const;
    void fromMap(const QMap<QString, QVariant> &row);
    void setExtraFields(const QMap<QString, QVariant> &row);
};

class CSecurityProductInfoManagerPrivate : public QObject
{
    Q_OBJECT
public:
    using Record = SecurityProductInfo;
    using Row = QMap<QString, QVariant>;
    using RecordSet = QSet<Record *>;

    struct Condition
    {
        QString type;
        QStringList subTypes;   // sorted
        QStringList suffixes;   // sorted
        bool includeDeleted = false;
    };

    CSecurityProductInfoManagerPrivate();
    ~CSecurityProductInfoManagerPrivate() override;

    int AddSecurityProductInfoList(const QList<Row> &rows);
    int UpdateSecurityProductInfoList(const QList<Row> &rows);
    void updateAllSecurityProductInfoList(QList<Row> &rows);
    void SecurityProductQueryFinished();
    bool isLoaclLoaded();
    QString getMaxTimeVersion();
    void setDBSecurityInfo(CDBSecurityInfo *loader);
    int GetLoadLocalStaticDbRecordCount();
    QMap<QString, int> GetStaticInfoDbErrorInfo();

    QStringList GetAllSymbolByTypeList(const QString &type, const QStringList &subTypes,
                                       const QStringList &suffixes, bool includeDeleted,
                                       const QStringList &excludedSubTypes);
    QStringList GetSymbolListByTypeList(const QString &type, const QStringList &subTypes,
                                        const QStringList &suffixes, bool includeDeleted,
                                        const QStringList &excludedSubTypes);
    int CheckSymbolValidation(const QString &symbol);
    QString GetSecurityChineseName(const QString &symbol, const QString &exchange);
    Row GetSecurityDetailsBySymbol(const QString &symbol);
    QList<Row> GetSecurityProductInfoBySymbol(const QString &symbol);
    Row GetSecurityProductInfoBySymbolAndExchange(const QString &symbol, const QString &exchange);
    QString GetSecurityTypeBySymbol(const QString &symbol);
    QString GetSecuritySubTypeBySymbol(const QString &symbol);
    double getSecurityPrecisionBySymbol(const QString &symbol);
    QString getSecurityIDBySymbol(const QString &symbol, const QString &exchange,
                                  const QString &idSource);
    QString getSymbolBySecurityIDAndExchange(const QString &securityId, const QString &exchange,
                                             const QString &idSource);

private:
    // Callers hold the main lock for writing.
    void indexRecord(Record *record, const Row &row);
    void unindexRecord(Record *record);
    void applyPendingSupplement(Record *record, const Row &row);
    void raiseTimeVersion(const Row &row);
    void updateQueryCache(Record *record, const Row &row);

    // Callers hold the main lock for reading (or writing).
    Record *firstRecord(const QString &symbol) const;
    Record *symbolExchangeRecord(const QString &symbol, const QString &exchange) const;
    const QMap<QByteArray, Record *> *identifierIndex(const QString &idSource) const;

    // The filtered record set; false when every symbol is to be listed.
    bool filteredSet(const QString &type, const QStringList &subTypes,
                     const QStringList &suffixes, bool includeDeleted,
                     const QStringList &excludedSubTypes, RecordSet *result);
    QStringList symbolList(const char *caller, bool searchItems, const QString &type,
                           const QStringList &subTypes, const QStringList &suffixes,
                           bool includeDeleted, const QStringList &excludedSubTypes);

    CDBSecurityInfo *m_loader = nullptr;
    bool m_localLoaded = false;
    bool m_loadFinished = false;
    QMutex m_flagMutex;
    QReadWriteLock m_lock;
    QString m_maxTimeVersion;
    QMap<QString, Row> m_pendingSupplements;
    QMap<QByteArray, Record *> m_exchangeSymbolIndex;
    QMap<QByteArray, QList<Record *>> m_symbolIndex;
    QMap<QByteArray, Record *> m_symbolExchangeIndex;
    QMap<QByteArray, Record *> m_securityIdIndex;
    QMap<QByteArray, Record *> m_ricIndex;
    QMap<QByteArray, Record *> m_bloombergIndex;
    QMap<QByteArray, Record *> m_sedolIndex;
    QMap<QByteArray, Record *> m_isinIndex;
    QMap<QByteArray, Record *> m_cusipIndex;
    QMap<QString, RecordSet> m_typeIndex;
    QMap<QString, RecordSet> m_subTypeIndex;
    QMap<QString, RecordSet> m_suffixIndex;
    RecordSet m_liveSet;
    QReadWriteLock m_cacheLock;
    QHash<QString, RecordSet> m_queryCache;
    QMap<QString, Condition> m_queryConditions;
    bool m_limitFromSupplements = true;
};
