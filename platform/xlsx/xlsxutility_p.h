#pragma once

// Internal helpers: number formats, serial dates, string escapes.

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace QXlsx {
namespace Utility {

constexpr int DefaultFontSize = 11;
constexpr int FirstCustomNumberFormatId = 164;

// The code of a built-in number format id; empty for ids without a fixed code.
QString builtinNumberFormat(int id);
bool isDateFormatId(int id);
// Does the code show a date or a time? Tokens inside quotes, escapes and
// bracketed sections (colours, locales) do not count; elapsed [h] [m] [s] do.
bool isDateFormatCode(const QString &code);

// Serial day numbers of the 1900 system (with its fictitious 1900-02-29) or
// the 1904 system.
double dateTimeToNumber(const QDate &date, const QTime &time, bool date1904);
// Invalid for numbers far outside the calendar.
QDateTime numberToDateTime(double number, bool date1904);
// A QTime below one day, a QDate for whole days, a QDateTime otherwise;
// invalid like numberToDateTime.
QVariant numberToDateVariant(double number, bool date1904);
// The number format given to date/time values written without one.
QString defaultDateFormat(int metaType);

// Characters XML cannot carry are written as _xHHHH_ (and a literal "_x"
// that would read as such an escape gets its '_' escaped).
QString escapeText(const QString &s);
QString unescapeText(const QString &s);

} // namespace Utility
} // namespace QXlsx
