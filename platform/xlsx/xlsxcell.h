#pragma once

#include "xlsx_global.h"
#include "xlsxformat.h"

#include <QDateTime>
#include <QSharedDataPointer>
#include <QVariant>

namespace QXlsx {

class CellFormulaPrivate;

// The formula of a cell as stored in the workbook (without the leading '=').
class XLSX_EXPORT CellFormula
{
public:
    CellFormula();
    CellFormula(const CellFormula &other);
    CellFormula &operator=(const CellFormula &other);
    ~CellFormula();

    bool isValid() const;
    QString formulaText() const;

private:
    friend class FormulaAccess;
    QSharedDataPointer<CellFormulaPrivate> d;
};

// One cell of a worksheet. value() is the stored value: a QString for text
// and error values (such as "#N/A"), a double for numbers and dates, a bool;
// for a formula cell it is the result the workbook saved with it.
class XLSX_EXPORT Cell
{
public:
    Cell();

    QVariant value() const;
    Format format() const;
    bool hasFormula() const;
    CellFormula formula() const;
    // A number shown with a date or time format.
    bool isDateTime() const;
    // The date and time of such a cell; invalid for any other cell.
    QDateTime dateTime() const;

private:
    friend class CellAccess;

    enum Type : quint8 { Blank, Number, String, Boolean, Error };

    QVariant m_value;
    Format m_format;
    CellFormula m_formula;
    Type m_type = Blank;
    bool m_date1904 = false;
};

} // namespace QXlsx
