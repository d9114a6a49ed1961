#pragma once

#include "xlsx_global.h"

#include <QSharedDataPointer>
#include <QString>

namespace QXlsx {

class FormatPrivate;

// The look of a cell or a column: font weight and size, number format and
// alignment. A default-constructed format is empty: the cell takes its
// column's format, or the workbook default.
class XLSX_EXPORT Format
{
public:
    enum HorizontalAlignment {
        AlignHGeneral,
        AlignLeft,
        AlignHCenter,
        AlignRight,
        AlignHFill,
        AlignHJustify,
        AlignHMerge,
        AlignHDistributed
    };
    enum VerticalAlignment {
        AlignTop,
        AlignVCenter,
        AlignBottom,
        AlignVJustify,
        AlignVDistributed
    };

    Format();
    Format(const Format &other);
    Format &operator=(const Format &other);
    ~Format();

    void setFontBold(bool bold);
    bool fontBold() const;
    void setFontSize(int size);
    int fontSize() const;      // 11 unless set

    // An Excel number format code such as "0.00", "yyyy-mm-dd" or "0.0 %".
    void setNumberFormat(const QString &format);
    QString numberFormat() const;

    void setHorizontalAlignment(HorizontalAlignment align);
    HorizontalAlignment horizontalAlignment() const;
    void setVerticalAlignment(VerticalAlignment align);
    VerticalAlignment verticalAlignment() const;

    bool isEmpty() const;
    bool operator==(const Format &other) const;
    bool operator!=(const Format &other) const { return !(*this == other); }

private:
    friend class FormatAccess;
    QSharedDataPointer<FormatPrivate> d;
};

} // namespace QXlsx
