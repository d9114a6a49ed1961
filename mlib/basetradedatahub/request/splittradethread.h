#pragma once

#include <basetradedatahub/basetradedatahub_global.h>

#include <QThread>
#include <QVariantMap>

class VxPresenterClass;

// Sends one order as child orders of its split quantity, one after the
// other, through the presenter given; deletes itself when done.
//
// The children reach the presenter as queued calls on the presenter's own
// thread, which Qt drops once the presenter is gone: this thread never
// holds a pointer to a presenter that may be closing meanwhile.
class BASETRADEDATAHUB_EXPORT SplitTradeThread : public QThread
{
    Q_OBJECT

public:
    explicit SplitTradeThread(QObject *parent = nullptr);
    ~SplitTradeThread() override;

    // Before start().
    void setPresenter(VxPresenterClass *presenter);
    void setOrder(const QVariantMap &order);

signals:
    // One child, to be posted by the presenter (on its thread).
    void childOrder(const QVariantMap &child);

protected:
    void run() override;

private:
    void sendChild(qint64 quantity);

    QVariantMap m_order;
    bool m_hasPresenter = false;
};
