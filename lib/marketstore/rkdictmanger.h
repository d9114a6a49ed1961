#pragma once

// The security dictionary of the data terminal: the local store brought up
// to date by the dictionary download, and the lookups the pages and the
// data center make in it. Entries are handed out as copies, so a store that
// is updated meanwhile never leaves a caller with a dangling entry.

#include "marketstore_global.h"
#include "rkmarketdefs.h"

#include <finance/rkdictstore.h>
#include <rkcore/interfaces/irkdictmanger.h>

#include <QSharedPointer>
#include <QUrl>

namespace RkMarketStore {
class RkDictDownloader;
}

class MARKETSTORE_EXPORT RkDictManger : public IRkDictManger
{
    Q_OBJECT

public:
    using Entry = QSharedPointer<const RkMarketStore::TAG_DICT_VER_DATA>;

    static RkDictManger *instance();
    ~RkDictManger() override;

    // Opens the local store and starts the download of the changes since
    // the last one (an empty url or template: the configured ones).
    void initDictData(const QString &url = QString(), const QString &param = QString());
    // The store the lookups read (set by initDictData).
    void setDatabase(RkMarketStore::Database *database);

    QString getSecuId(const QString &code, int market) const;

    RkMarketStore::DictList getUpdateDatas() const;
    RkMarketStore::DictList getAllDictData() const;
    // Listed entries of an exchange and finance type whose code has no ".",
    // ascending by code.
    RkMarketStore::DictList getAllStockByTypeCode(int exchangeCode, EFinanceType type) const;
    BaseDictData getBaseCodeInfoByKey(const QString &key) override;
    // A key is a stock key or a bare code (market 1); null when unknown.
    Entry getCodeInfoByKey(const QString &key) const;
    Entry getCodeInfoBySecuId(const QString &secuId) const;

private:
    explicit RkDictManger(QObject *parent = nullptr);

    RkMarketStore::Database *m_pDatabase = nullptr;
    RkMarketStore::RkDictDownloader *m_pDownloader = nullptr;
    QUrl m_oUrl;
    QString m_sParam;
};
