#pragma once

#include "gxgridview_global.h"

#include <QStyledItemDelegate>

namespace GXView {

// Writes doubles with four decimals in the default locale and a dash for
// NaN and the lowest double; a column with a format text shows doubles in
// the standard way.
class GXGRIDVIEW_EXPORT GXGeneralDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit GXGeneralDelegate(QObject *parent = nullptr, const QString &format = QString());

    QString format() const { return m_format; }
    QString displayText(const QVariant &value, const QLocale &locale) const override;

private:
    QString m_format;
};

} // namespace GXView
