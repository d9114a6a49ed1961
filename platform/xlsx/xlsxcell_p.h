#pragma once

// Internal: how the worksheet and package code set up cells and formulas.

#include "xlsxcell.h"

#include <QSharedData>
#include <QVector>
#include <QPair>

namespace QXlsx {

class CellFormulaPrivate : public QSharedData
{
public:
    QString text;
    // The <f> attributes (shared / array formulas), kept for saving again.
    QVector<QPair<QString, QString>> attributes;
};

class FormulaAccess
{
public:
    static CellFormula make(const QString &text, const QVector<QPair<QString, QString>> &attributes)
    {
        CellFormula f;
        f.d = new CellFormulaPrivate;
        f.d->text = text;
        f.d->attributes = attributes;
        return f;
    }
    static const CellFormulaPrivate *data(const CellFormula &f) { return f.d.constData(); }
};

class CellAccess
{
public:
    using Type = Cell::Type;
    static constexpr Type Blank = Cell::Blank;
    static constexpr Type Number = Cell::Number;
    static constexpr Type String = Cell::String;
    static constexpr Type Boolean = Cell::Boolean;
    static constexpr Type Error = Cell::Error;

    static Type type(const Cell &c) { return c.m_type; }
    static const QVariant &rawValue(const Cell &c) { return c.m_value; }
    static const Format &format(const Cell &c) { return c.m_format; }
    static void setValue(Cell &c, Type type, const QVariant &value)
    {
        c.m_type = type;
        c.m_value = value;
    }
    static void setFormat(Cell &c, const Format &f) { c.m_format = f; }
    static void setFormula(Cell &c, const CellFormula &f) { c.m_formula = f; }
    static void setDate1904(Cell &c, bool on) { c.m_date1904 = on; }
    static bool isEmpty(const Cell &c)
    {
        return c.m_type == Cell::Blank && !c.m_formula.isValid() && c.m_format.isEmpty();
    }
};

} // namespace QXlsx
