#pragma once

#include <QMap>
#include <QString>

namespace VxTesting {

// Puts the static sections that the trading utilities read into the
// in-memory static configuration: colours per skin, exchanges, code lengths,
// suffixes, market price types, side unions (with "_" conditional entries
// and broken ones), gateways, template tags.
struct StaticConfigFixture
{
    static void load();
    static QMap<QString, QMap<QString, QString>> sections();
    static void set(const QString &section, const QString &key, const QString &value);
};

} // namespace VxTesting
