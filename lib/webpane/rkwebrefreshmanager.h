#pragma once

#include "webpane_global.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// The answer of a refresh registration.
struct WEBPANE_EXPORT RkResult
{
    bool result = false;
    QString msg;
};

// A refresh group: the page function that refreshes pages whose address
// matches one of the patterns.
struct WEBPANE_EXPORT RkRefreshGroup
{
    QStringList urlRegs;
    QString funName;
};

using RkRFPList = QList<std::shared_ptr<RkRefreshGroup>>;

// The refresh groups, loaded from a JSON document ({"groups": [{"funName",
// "urlRegs"}]}) of a web address, a file or a resource. GUI thread only.
class WEBPANE_EXPORT RkWebRefreshManager
{
public:
    // The longest wait for a document from a web address.
    static constexpr int DownloadTimeoutMs = 10000;
    // The page call that runs a group's refresh function (%1 the function,
    // %2 the data as a script expression). Nothing runs it yet; a caller
    // must check that the name is a script identifier and pass the data
    // JSON-encoded.
    static const char RefreshCallText[];

    // Empty text: the resource ":detailsGroup.json".
    static bool initGroupsFromJsonFile(const QString &source = QString());
    static bool initGroupsFromJsonData(const QByteArray &data);
    static bool inRefreshRegx(const QString &url);
    static QString refreshFunction(const QString &url);
    static RkResult registerRefreshFuncion(const QStringList &urlRegs, const QString &funName);
    static const RkRFPList &groups();

private:
    static RkRFPList mRegFuncPairs;
};
