#pragma once

#include "vxcore_global.h"

#include <QObject>
#include <QVariantMap>

// Relays a clicked ask/bid price record from the quote panel to the order
// pages that listen.
class VXCORE_EXPORT VxConnectManager : public QObject
{
    Q_OBJECT

public:
    explicit VxConnectManager(QObject *parent = nullptr);
    ~VxConnectManager() override;

    static VxConnectManager *getInstance();
    // Does nothing while no relay exists (nobody can be listening).
    static void sendAskBidOperateSignal(const QVariantMap &data);

    static VxConnectManager *m_connectManager;

signals:
    void signal_AskBidOperate(const QVariantMap &data);
};
