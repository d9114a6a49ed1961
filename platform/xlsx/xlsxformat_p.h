#pragma once

// Internal: the data of a Format and what the package code needs of it.

#include "xlsxformat.h"

#include <QSharedData>

namespace QXlsx {

class FormatPrivate : public QSharedData
{
public:
    bool bold = false;
    int fontSize = 0;          // 0: the default size
    QString numFmt;            // the format code, empty when unknown or General
    int numFmtId = -1;         // id read from a file; -1 when set by code
    int hAlign = -1;           // -1: not set
    int vAlign = -1;
    bool isDate = false;       // derived from numFmt / numFmtId

    void updateIsDate();
};

class FormatAccess
{
public:
    static const FormatPrivate *data(const Format &f) { return f.d.constData(); }
    static bool isDateFormat(const Format &f) { return f.d && f.d->isDate; }
    static int numberFormatId(const Format &f) { return f.d ? f.d->numFmtId : -1; }
    // A format read from a file: the number format by id and (optional) code.
    static void setNumberFormatFromFile(Format &f, int id, const QString &code);
    // Does the format carry a number format other than General?
    static bool hasNumberFormat(const Format &f);
};

uint qHash(const Format &f, uint seed = 0);

} // namespace QXlsx
