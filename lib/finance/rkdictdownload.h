#pragma once

// Brings the local security dictionary up to date from the data service:
// paged POSTs of the entries changed since the last completed download,
// each page applied to the store, the date stamped after the last page.
// The dictionary manager of the data centre drives it on the main thread.

#include "rkdictstore.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;

namespace RkMarketStore {

class FINANCE_EXPORT RkDictDownloader : public QObject
{
    Q_OBJECT
public:
    explicit RkDictDownloader(QObject *parent = nullptr);

    // The folder holding app.ini and config/servercfg.ini (default: the
    // program's folder).
    void setAppDir(const QString &dir) { m_appDir = dir; }
    // A page request that does not finish in this time ends the download.
    void setTransferTimeout(int ms) { m_timeoutMs = ms; }

    // Chooses the endpoint (servercfg.ini "KeyboardSprite" when url or
    // template is empty), selects the SQLite store, opens it and starts.
    void initDictData(const QString &url, const QString &paramTemplate);
    QString getSecuId(const QString &code, int market) const;
    void requestNewData(const QString &lastUpdate, int page, int size);
    // One page's reply body; public so a caller can feed a reply it got itself.
    void processNewDataReply(const QByteArray &body, const QString &lastUpdate);

    QUrl url() const { return m_url; }
    QString paramTemplate() const { return m_param; }

signals:
    // The download ended: stamped is true when the last page was applied.
    void downloadFinished(bool stamped);

private:
    void initData();
    QDateTime getLastUpdateTime() const;

    Database *m_store = nullptr;
    QUrl m_url;
    QString m_param;
    QString m_appDir;
    int m_timeoutMs = 60000;
};

// The entry of one element of a reply's "data" (operation still 1).
FINANCE_EXPORT TAG_DICT_VER_DATA dictEntryFromJson(const QJsonObject &item);

} // namespace RkMarketStore
