#pragma once

// The bookkeeping of a chart page's call proxy ("ChartProxy"), shared by
// both chart hosts: arguments of a page call are parked under a fresh id,
// and a one-line script makes the page fetch them back over the channel,
// so values of any shape reach a page function without becoming script
// text. Header-only: each library that includes it has its own id counter.

#include <QMap>
#include <QString>
#include <QVariantList>

class ChartCallBook
{
public:
    // The highest id; the call after it gets 1 again.
    static constexpr int MaxCallId = 2147483638;

    // Parks args under a new id and answers the script that hands them to
    // the page function.
    QString park(const QString &function, const QVariantList &args)
    {
        const int id = nextId();
        m_parked.insert(id, args);
        return QStringLiteral("ChartProxy.takeArgs(%1,function(args){%2(...args);})")
            .arg(id)
            .arg(function);
    }

    // The arguments parked under id, handed out once.
    QVariantList take(int id)
    {
        if (id == 0)
            return {};
        return m_parked.take(id);
    }

    int parkedCount() const { return m_parked.size(); }

    // The counter is shared by every proxy of the library (tests set it).
    static int &counter()
    {
        static int value = 0;
        return value;
    }

private:
    static int nextId()
    {
        int &c = counter();
        c = (c >= MaxCallId || c < 0) ? 1 : c + 1;
        return c;
    }

    QMap<int, QVariantList> m_parked;
};
