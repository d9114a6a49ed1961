#include "gxgeneraldelegate.h"

#include <cfloat>
#include <cmath>

namespace GXView {

GXGeneralDelegate::GXGeneralDelegate(QObject *parent, const QString &format)
    : QStyledItemDelegate(parent)
    , m_format(format)
{
}

QString GXGeneralDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    if (value.type() != QVariant::Double)
        return QStyledItemDelegate::displayText(value, locale);
    const double v = value.toDouble();
    if (std::isnan(v) || std::fabs(v + DBL_MAX) * 1e12 <= qMin(std::fabs(v), DBL_MAX))
        return QStringLiteral("-");
    if (!m_format.isEmpty())
        return QStyledItemDelegate::displayText(value, locale);
    return QStringLiteral("%L1").arg(v, 0, 'f', 4);
}

} // namespace GXView
