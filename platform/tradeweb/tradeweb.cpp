#include "tradeweblogic.h"
#include "tradewebfactory.h"


namespace {
// Records of a session beyond this are dropped from the front.
constexpr int kMaxRecords = 1000;
}

TradeWebLogic *TradeWebLogic::instance()
{
    static TradeWebLogic *logic = new TradeWebLogic;
    return logic;
}

void TradeWebLogic::init()
{
    m_initialised = true;
}

void TradeWebLogic::UpLoad(const QString &evtName, const QString &pageId, const QString &pageTitle,
                           const QString &btnId, const QVariantMap &extData)
{
    if (!m_initialised)
        return;
    if (m_records.size() >= kMaxRecords)
        m_records.removeFirst();
    m_records.append({evtName, pageId, pageTitle, btnId, extData});
}

TradeWebFactory *TradeWebFactory::instance()
{
    static TradeWebFactory *factory = new TradeWebFactory;
    return factory;
}

void TradeWebFactory::initBuryPoint()
{
    ++m_buryPointInits;
}

void TradeWebFactory::slotSetPreLoadList(const QStringList &urls)
{
    QStringList list;
    for (const QString &u : urls) {
        if (!u.trimmed().isEmpty() && !list.contains(u.trimmed()))
            list.append(u.trimmed());
    }
    m_preLoad = list;
    emit preLoadListChanged(m_preLoad);
}
