#pragma once

#include "webpane_global.h"

#include <QString>
#include <QUrl>
#include <QVariant>

// The kinds of address the data terminal opens, and page data carried in
// an address's query (item "_RK_Inner_Data_": compact JSON of an object in
// URL-safe Base64 with its "=" fill). Stateless; any thread.
class WEBPANE_EXPORT RkProtocol
{
public:
    enum ProType { Other = 0, View = 1, Cmd = 2, Nd = 3, Invalid = 4 };

    static ProType protocolType(const QUrl &url);
    static bool isViewType(const QUrl &url);
    static bool isWebType(const QUrl &url);
    // The page key the address names.
    static QString module(const QUrl &url);
    // The first label of a "view" host of three labels; otherwise empty.
    static QString subViewModule(const QUrl &url);
    static void addInnerData(QUrl &url, const QVariant &data);
    static bool hasInnerData(const QUrl &url);
    // Removes the page data from the address and answers it (invalid when
    // there is none or it is no JSON).
    static QVariant takeInnerData(QUrl &url);
};
