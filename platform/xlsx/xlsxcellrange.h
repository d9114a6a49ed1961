#pragma once

#include "xlsx_global.h"
#include "xlsxcellreference.h"

#include <QString>

namespace QXlsx {

// A rectangle of cells, "A1:C3" or a single "B2". Rows and columns 1-based;
// an invalid range has every bound at -1.
class XLSX_EXPORT CellRange
{
public:
    CellRange();
    CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn);
    CellRange(const CellReference &topLeft, const CellReference &bottomRight);
    CellRange(const QString &range);
    CellRange(const char *range);

    // "A1:C3", or "B2" for a single cell; empty when invalid.
    QString toString(bool rowAbsolute = false, bool columnAbsolute = false) const;
    bool isValid() const;

    int firstRow() const { return m_top; }
    int lastRow() const { return m_bottom; }
    int firstColumn() const { return m_left; }
    int lastColumn() const { return m_right; }
    // 0 for an invalid range (the dimension of an empty sheet).
    int rowCount() const { return isValid() ? m_bottom - m_top + 1 : 0; }
    int columnCount() const { return isValid() ? m_right - m_left + 1 : 0; }
    CellReference topLeft() const { return CellReference(m_top, m_left); }
    CellReference bottomRight() const { return CellReference(m_bottom, m_right); }

    bool operator==(const CellRange &other) const
    {
        return m_top == other.m_top && m_left == other.m_left
            && m_bottom == other.m_bottom && m_right == other.m_right;
    }
    bool operator!=(const CellRange &other) const { return !(*this == other); }

private:
    void parse(const QString &range);

    int m_top = -1;
    int m_left = -1;
    int m_bottom = -1;
    int m_right = -1;
};

} // namespace QXlsx
