#pragma once

#include <basetradedatahub/basetradedatahub_global.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class CMessageCommon;
class SubCenterManagerPrivate;
class VxPresenterClass;

// The process's subscription centre: every topic subscription and
// information-system registration that the trading pages ask for is sent
// once, however many presenters hold it, and cancelled when the last holder
// leaves or is destroyed. What the back end has not confirmed is sent again
// after a reconnect and every 60 s. The centre lives in the application's
// main thread, whichever thread asks for it first.
class BASETRADEDATAHUB_EXPORT SubCenterManager : public QObject
{
    Q_OBJECT

public:
    static SubCenterManager *instance();
    ~SubCenterManager() override;

    void setPresenter(VxPresenterClass *presenter);
    // 0, -1 for no rows, -2 for a message type the operation does not know.
    int addSubRequest(VxPresenterClass *presenter, const QList<QVariantMap> &rows);

    void ProcAsyncCallBack(int result, QString text, QVariant type, QVariant body);
    void OnPortivaConnectStatusChanged(QVariant state);
    void OnTeliqConnectStatusChanged(QVariant state);

    // Tests: the tables, and a sender in place of the presenter's.
    SubCenterManagerPrivate *d_func() const { return d.get(); }
    void setSender(std::function<int(VxPresenterClass *, CMessageCommon *)> sender);

    static constexpr int kResendIntervalMs = 60000;

public slots:
    void slotPluginRemoved(VxPresenterClass *presenter);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    SubCenterManager();
    void startResendTimer();
    void stopResendTimer();
    void watch(VxPresenterClass *presenter);
    void subscribeTopic(VxPresenterClass *presenter, const QList<QVariantMap> &rows);
    void subscribeTopics(VxPresenterClass *presenter, const QList<QVariantMap> &rows);
    void registerInfo(VxPresenterClass *presenter, const QList<QVariantMap> &rows);
    void cancelRegistration(VxPresenterClass *presenter, const QList<QVariantMap> &rows);
    void unsubscribeTopic(VxPresenterClass *presenter, const QList<QVariantMap> &rows);
    void unsubscribeTopics(VxPresenterClass *presenter, const QList<QVariantMap> &rows);

    std::shared_ptr<SubCenterManagerPrivate> d;
    int m_timerId = 0;
};
