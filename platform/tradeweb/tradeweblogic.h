#pragma once

#include "tradeweb_global.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

// The trading web pages' logic as the application sees it: it is
// initialised once, takes the page-use records of the main frame and relays
// the pages' requests to open a web window or a menu. Records are kept in
// memory for the session; nothing is sent.
class TRADEWEB_EXPORT TradeWebLogic : public QObject
{
    Q_OBJECT
public:
    struct Record
    {
        QString eventName;
        QString pageId;
        QString pageTitle;
        QString buttonId;
        QVariantMap extData;
    };

    static TradeWebLogic *instance();

    void init();
    bool isInitialised() const { return m_initialised; }
    QList<Record> records() const { return m_records; }
    void clearRecords() { m_records.clear(); }

    // A page asks for a new web window or a menu.
    void requestPopup(const QString &url) { emit signalPopupNewWeb(url); }
    void requestMenu(const QString &menuId) { emit signalOpenMenu(menuId); }

public slots:
    void UpLoad(const QString &evtName, const QString &pageId, const QString &pageTitle,
                const QString &btnId, const QVariantMap &extData);

signals:
    void signalPopupNewWeb(const QString &url);
    void signalOpenMenu(const QString &menuId);

private:
    TradeWebLogic() = default;
    bool m_initialised = false;
    QList<Record> m_records;
};
