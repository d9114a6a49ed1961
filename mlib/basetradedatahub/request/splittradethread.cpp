#include "splittradethread.h"

#include "basebusinessdatarequest.h"

#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/quorix_fields.h>
#include <vxwidget/vxpresenterclass.h>

#include <QDebug>
#include <QTime>

SplitTradeThread::SplitTradeThread(QObject *parent)
    : QThread(parent)
{
}

SplitTradeThread::~SplitTradeThread()
{
    qDebug() << "~SplitTradeThread";
    quit();
    wait();
}

void SplitTradeThread::setPresenter(VxPresenterClass *presenter)
{
    disconnect(this, &SplitTradeThread::childOrder, nullptr, nullptr);
    m_hasPresenter = presenter != nullptr;
    if (!presenter)
        return;
    connect(
        this, &SplitTradeThread::childOrder, presenter,
        [presenter](const QVariantMap &child) {
            presenter->Put(presenter->pluginPid(), BaseBusinessDataRequest::NewOrderSingle(child));
        },
        Qt::QueuedConnection);
}

void SplitTradeThread::setOrder(const QVariantMap &order)
{
    m_order = order;
}

void SplitTradeThread::sendChild(qint64 quantity)
{
    QVariantMap child = m_order;
    child.insert(Quorix_Fields::Security::orderQty, quantity);
    child.insert(Quorix_Fields::Security::clOrdID, CBusinessDataBase::GetInstance()->getClientOrderID());
    emit childOrder(child);
}

void SplitTradeThread::run()
{
    if (!m_hasPresenter)
        return;
    const qint64 childQty = m_order.value(Quorix_Fields::CustomField::splitQty).toLongLong();
    const qint64 orderQty = m_order.value(Quorix_Fields::Security::orderQty).toLongLong();
    if (childQty <= 0) {
        qWarning() << "split order without a positive split quantity:" << childQty;
        return;
    }
    qWarning() << "begin send split orders" << QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz"));
    m_order.remove(Quorix_Fields::CustomField::splitQty);
    // Full children, then whatever is left as one last, smaller child.
    qint64 remaining = orderQty;
    while (remaining > 0) {
        const qint64 quantity = qMin(remaining, childQty);
        sendChild(quantity);
        remaining -= quantity;
    }
    qWarning() << "end send split orders" << QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz"));
}
