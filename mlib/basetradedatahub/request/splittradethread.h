#pragma once

#include <basetradedatahub/basetradedatahub_global.h>

#include <QPointer>
#include <QThread>
#include <QVariantMap>

class VxPresenterClass;

// Sends one order as child orders of its split quantity, one after the
// other, through the presenter given; deletes itself when done.
class BASETRADEDATAHUB_EXPORT SplitTradeThread : public QThread
{
    Q_OBJECT

public:
    explicit SplitTradeThread(QObject *parent = nullptr);
    ~SplitTradeThread() override;

    void setPresenter(VxPresenterClass *presenter);
    void setOrder(const QVariantMap &order);

protected:
    void run() override;

private:
    void sendChild(qint64 quantity);

    QVariantMap m_order;
    QPointer<VxPresenterClass> m_presenter;
};
