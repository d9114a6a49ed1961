#include "xlsxcellrange.h"

namespace QXlsx {

CellRange::CellRange() = default;

CellRange::CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn)
    : m_top(firstRow)
    , m_left(firstColumn)
    , m_bottom(lastRow)
    , m_right(lastColumn)
{
}

CellRange::CellRange(const CellReference &topLeft, const CellReference &bottomRight)
    : m_top(topLeft.row())
    , m_left(topLeft.column())
    , m_bottom(bottomRight.row())
    , m_right(bottomRight.column())
{
}

CellRange::CellRange(const QString &range)
{
    parse(range);
}

CellRange::CellRange(const char *range)
{
    parse(QString::fromUtf8(range));
}

void CellRange::parse(const QString &range)
{
    const int colon = range.indexOf(QLatin1Char(':'));
    const CellReference first(colon < 0 ? range : range.left(colon));
    const CellReference last(colon < 0 ? range : range.mid(colon + 1));
    if (!first.isValid() || !last.isValid())
        return;
    m_top = first.row();
    m_left = first.column();
    m_bottom = last.row();
    m_right = last.column();
}

bool CellRange::isValid() const
{
    return topLeft().isValid() && bottomRight().isValid()
        && m_top <= m_bottom && m_left <= m_right;
}

QString CellRange::toString(bool rowAbsolute, bool columnAbsolute) const
{
    if (!isValid())
        return QString();
    const QString first = topLeft().toString(rowAbsolute, columnAbsolute);
    if (m_top == m_bottom && m_left == m_right)
        return first;
    return first + QLatin1Char(':') + bottomRight().toString(rowAbsolute, columnAbsolute);
}

} // namespace QXlsx
