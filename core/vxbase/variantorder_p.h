#pragma once

// Qt's ordering of variants, as the bus's type tables use it for their keys
// (message types are texts as a rule, event ids ints): numbers compare as
// numbers, texts case-insensitively, other pairs after conversion.
//
// QVariant's own operator< is deprecated in Qt 5.15, so the comparison that it
// wraps is reached through a member pointer; texts and ints, the keys met on
// every put, take a direct path with the same result.

#include <QString>
#include <QVariant>

namespace vxbase {

struct VariantLess
{
    bool operator()(const QVariant &a, const QVariant &b) const
    {
        const int ta = a.userType();
        const int tb = b.userType();
        if (ta == QMetaType::QString && tb == QMetaType::QString) {
            const QString &sa = *static_cast<const QString *>(a.constData());
            const QString &sb = *static_cast<const QString *>(b.constData());
            return QString::compare(sa, sb, Qt::CaseInsensitive) < 0;
        }
        if (ta == QMetaType::Int && tb == QMetaType::Int)
            return *static_cast<const int *>(a.constData()) < *static_cast<const int *>(b.constData());
        return qtCompare(a, b) < 0;
    }

private:
    struct Access : QVariant
    {
        static int order(const QVariant &a, const QVariant &b)
        {
            int (QVariant::*cmp)(const QVariant &) const = &Access::compare;
            return (a.*cmp)(b);
        }
    };

public:
    // Qt's comparison itself: negative, zero or positive.
    static int qtCompare(const QVariant &a, const QVariant &b) { return Access::order(a, b); }
};

} // namespace vxbase
