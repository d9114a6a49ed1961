#include "xlsxcellreference.h"

namespace QXlsx {

CellReference::CellReference() = default;

CellReference::CellReference(int row, int column)
    : m_row(row)
    , m_column(column)
{
}

CellReference::CellReference(const QString &cell)
{
    parse(cell);
}

CellReference::CellReference(const char *cell)
{
    parse(QString::fromUtf8(cell));
}

bool CellReference::isValid() const
{
    return m_row >= 1 && m_row <= MaxRows && m_column >= 1 && m_column <= MaxColumns;
}

void CellReference::parse(const QString &cell)
{
    // [$]LETTERS[$]DIGITS, nothing else; lengths are bounded before any
    // arithmetic so that no value can overflow.
    const int n = cell.size();
    int i = 0;
    if (i < n && cell.at(i) == QLatin1Char('$'))
        ++i;
    int column = 0;
    int letters = 0;
    for (; i < n; ++i) {
        const ushort u = cell.at(i).unicode();
        int v;
        if (u >= 'A' && u <= 'Z')
            v = u - 'A' + 1;
        else if (u >= 'a' && u <= 'z')
            v = u - 'a' + 1;
        else
            break;
        if (++letters > 3)
            return;
        column = column * 26 + v;
    }
    if (letters == 0)
        return;
    if (i < n && cell.at(i) == QLatin1Char('$'))
        ++i;
    int row = 0;
    int digits = 0;
    for (; i < n; ++i) {
        const ushort u = cell.at(i).unicode();
        if (u < '0' || u > '9')
            return;
        if (++digits > 7)
            return;
        row = row * 10 + (u - '0');
    }
    if (digits == 0)
        return;
    if (row < 1 || row > MaxRows || column > MaxColumns)
        return;
    m_row = row;
    m_column = column;
}

QString CellReference::toString(bool rowAbsolute, bool columnAbsolute) const
{
    if (!isValid())
        return QString();
    QString s;
    if (columnAbsolute)
        s += QLatin1Char('$');
    s += columnToLetters(m_column);
    if (rowAbsolute)
        s += QLatin1Char('$');
    s += QString::number(m_row);
    return s;
}

int CellReference::columnFromLetters(const QString &letters)
{
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int column = 0;
    for (const QChar ch : letters) {
        const ushort u = ch.toUpper().unicode();
        if (u < 'A' || u > 'Z')
            return 0;
        column = column * 26 + (u - 'A' + 1);
    }
    return column <= MaxColumns ? column : 0;
}

QString CellReference::columnToLetters(int column)
{
    if (column < 1 || column > MaxColumns)
        return QString();
    QChar buf[3];
    int len = 0;
    while (column > 0) {
        const int rem = (column - 1) % 26;
        buf[len++] = QChar(ushort('A' + rem));
        column = (column - 1) / 26;
    }
    QString s;
    s.reserve(len);
    while (len > 0)
        s += buf[--len];
    return s;
}

} // namespace QXlsx
