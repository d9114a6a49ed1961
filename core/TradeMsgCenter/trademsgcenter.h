#pragma once

#include <TradeMsgCenter/dazazamsginterface.h>
#include <TradeMsgCenter/trademsgcenter_global.h>

#include <QDateTime>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The trading pages' shared subscription point for events, back-end messages
// and quotations, and the last-tick cache. Stateless: every call goes to the
// centre behind it, which the first use starts. Safe from any thread.
class TRADEMSGCENTER_EXPORT TradeMsgCenter
{
public:
    TradeMsgCenter();

    static TradeMsgCenter &instance();

    void addPluginInterface(QSharedPointer<DazazaMsgInterface> p);
    QSharedPointer<DazazaMsgInterface> getPluginInterface(const QString &id);

    // Done at once in the caller's thread. A non-empty prefix limits the
    // events other posters send to those posted under a name starting with it.
    void subscribeEvent(QSharedPointer<DazazaMsgInterface> p, const QVariant &type, const QString &srcIdPrefix,
                        bool sub = true);
    // Finished later in the centre's thread; also subscribes the topic at the
    // back end with the extra parameters.
    void subscribeMsg(QSharedPointer<DazazaMsgInterface> p, const QVariant &type, QVariantMap extraParams,
                      bool sub = true);
    // "all_symbol" stands for every symbol of the record type.
    void subscribeQuotations(QSharedPointer<DazazaMsgInterface> p, const QVariant &type, const QStringList &symbols,
                             bool sub = true);

    // With a source id only the subscribed endpoints of the source's menu get
    // the event; with an empty one every subscriber.
    void putEvent(const QVariant &type, const QVariant &data, const QString &srcPluginId = QString());
    // Only the endpoint whose id is the destination gets the event.
    void putEventToPlugin(const QVariant &type, const QVariant &data, const QString &dstPluginId);

    double getCurrentPrice(const QString &symbol);
    QSharedPointer<QVariant> getCurrentTick(const QString &symbol);
    QSharedPointer<QVariant> getCurrentTick(const QString &symbol, QDateTime &time);
    bool getCurrentTick(const QString &symbol, QVariantMap &row);
    bool getCurrentTick(const QString &symbol, QVariant &tick);

    // prefix + "_" + a number that grows by one on every call.
    QString getDefaultPluginId(const QString &prefix);
};
