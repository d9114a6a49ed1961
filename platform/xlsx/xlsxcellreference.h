#pragma once

#include "xlsx_global.h"

#include <QString>

namespace QXlsx {

// A cell address such as "B3": 1-based row and column. Valid addresses lie
// inside the sheet grid (rows 1..1048576, columns 1..16384).
class XLSX_EXPORT CellReference
{
public:
    static constexpr int MaxRows = 1048576;
    static constexpr int MaxColumns = 16384;

    CellReference();
    CellReference(int row, int column);
    CellReference(const QString &cell);
    CellReference(const char *cell);

    int row() const { return m_row; }
    int column() const { return m_column; }
    bool isValid() const;
    // "B3"; with the flags, "$B$3" style absolute parts. Empty when invalid.
    QString toString(bool rowAbsolute = false, bool columnAbsolute = false) const;

    bool operator==(const CellReference &other) const
    {
        return m_row == other.m_row && m_column == other.m_column;
    }
    bool operator!=(const CellReference &other) const { return !(*this == other); }

    // Column letters <-> 1-based number; 0 / empty when out of range.
    static int columnFromLetters(const QString &letters);
    static QString columnToLetters(int column);

private:
    void parse(const QString &cell);

    int m_row = -1;
    int m_column = -1;
};

} // namespace QXlsx
