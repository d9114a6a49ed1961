#include "xlsxcell.h"
#include "xlsxcell_p.h"
#include "xlsxformat_p.h"
#include "xlsxutility_p.h"

namespace QXlsx {

CellFormula::CellFormula() = default;
CellFormula::CellFormula(const CellFormula &other) = default;
CellFormula &CellFormula::operator=(const CellFormula &other) = default;
CellFormula::~CellFormula() = default;

bool CellFormula::isValid() const
{
    return d;
}

QString CellFormula::formulaText() const
{
    return d ? d->text : QString();
}

Cell::Cell() = default;

QVariant Cell::value() const
{
    return m_value;
}

Format Cell::format() const
{
    return m_format;
}

bool Cell::hasFormula() const
{
    return m_formula.isValid();
}

CellFormula Cell::formula() const
{
    return m_formula;
}

bool Cell::isDateTime() const
{
    return m_type == Number && FormatAccess::isDateFormat(m_format);
}

QDateTime Cell::dateTime() const
{
    if (!isDateTime())
        return QDateTime();
    return Utility::numberToDateTime(m_value.toDouble(), m_date1904);
}

} // namespace QXlsx
