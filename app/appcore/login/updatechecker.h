#pragma once

#include "../appcore_global.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QNetworkAccessManager;
class QNetworkReply;

// Asks the update server for the latest client version of this
// installation's release tree and platform. The answer comes back through
// lastVersionReady, once per call: the version, or an empty text when it
// cannot be learned (no server, a network error, 10 s without an answer, an
// answer without a version list).
class APPCORE_EXPORT UpdateChecker : public QObject
{
    Q_OBJECT
public:
    explicit UpdateChecker(QObject *parent = nullptr);

    void getLastVersion(const QString &userId);
    void setTimeout(int ms) { m_timeoutMs = ms; }

    // The compact JSON array the request carries in its "requestBody" header.
    static QByteArray queryDocument(const QString &platform, const QString &treeId, const QString &userId,
                                    const QString &version);
    // The first "versionID" of "lastestVersionDetailList", or empty.
    static QString latestVersionFrom(const QByteArray &answer);
    // Whether a start argument holds the update back ("noupdate=1...").
    static bool heldBackByArguments(const QStringList &arguments);
    // Whether a newer version leads to the update.
    static bool updateGoesAhead(bool ignoreSetting, bool noUpdate, bool heldByArguments);

signals:
    void lastVersionReady(const QString &version);

private:
    void finish(QNetworkReply *reply);

    QNetworkAccessManager *m_manager = nullptr;
    int m_timeoutMs = 10000;
};
