#pragma once

#include "tradeweb_global.h"

#include <QObject>
#include <QStringList>

// Creates the trading web pages; keeps the addresses the main frame wants
// loaded ahead and whether page-use recording is on for the logged-in user.
class TRADEWEB_EXPORT TradeWebFactory : public QObject
{
    Q_OBJECT
public:
    static TradeWebFactory *instance();

    QStringList preLoadList() const { return m_preLoad; }
    // Called after each trading login: page-use recording starts.
    void initBuryPoint();
    int buryPointInits() const { return m_buryPointInits; }

public slots:
    void slotSetPreLoadList(const QStringList &urls);

signals:
    void preLoadListChanged(const QStringList &urls);

private:
    TradeWebFactory() = default;
    QStringList m_preLoad;
    int m_buryPointInits = 0;
};
