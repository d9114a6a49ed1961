#include "xlsxformat.h"
#include "xlsxformat_p.h"
#include "xlsxutility_p.h"

#include <QHash>

namespace QXlsx {

void FormatPrivate::updateIsDate()
{
    if (!numFmt.isEmpty())
        isDate = Utility::isDateFormatCode(numFmt);
    else
        isDate = Utility::isDateFormatId(numFmtId);
}

Format::Format() = default;
Format::Format(const Format &other) = default;
Format &Format::operator=(const Format &other) = default;
Format::~Format() = default;

void Format::setFontBold(bool bold)
{
    if (!d)
        d = new FormatPrivate;
    d->bold = bold;
}

bool Format::fontBold() const
{
    return d && d->bold;
}

void Format::setFontSize(int size)
{
    if (!d)
        d = new FormatPrivate;
    d->fontSize = qBound(0, size, 409);
}

int Format::fontSize() const
{
    return d && d->fontSize > 0 ? d->fontSize : Utility::DefaultFontSize;
}

void Format::setNumberFormat(const QString &format)
{
    if (!d)
        d = new FormatPrivate;
    d->numFmt = format.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 ? QString() : format;
    d->numFmtId = d->numFmt.isEmpty() ? 0 : -1;
    d->updateIsDate();
}

QString Format::numberFormat() const
{
    return d ? d->numFmt : QString();
}

void Format::setHorizontalAlignment(HorizontalAlignment align)
{
    if (!d)
        d = new FormatPrivate;
    d->hAlign = qBound(0, int(align), int(AlignHDistributed));
}

Format::HorizontalAlignment Format::horizontalAlignment() const
{
    return d && d->hAlign >= 0 ? HorizontalAlignment(d->hAlign) : AlignHGeneral;
}

void Format::setVerticalAlignment(VerticalAlignment align)
{
    if (!d)
        d = new FormatPrivate;
    d->vAlign = qBound(0, int(align), int(AlignVDistributed));
}

Format::VerticalAlignment Format::verticalAlignment() const
{
    return d && d->vAlign >= 0 ? VerticalAlignment(d->vAlign) : AlignBottom;
}

bool Format::isEmpty() const
{
    return !d
        || (!d->bold && d->fontSize == 0 && d->numFmt.isEmpty() && d->numFmtId <= 0
            && d->hAlign < 0 && d->vAlign < 0);
}

bool Format::operator==(const Format &other) const
{
    if (d == other.d)
        return true;
    if (isEmpty() || other.isEmpty())
        return isEmpty() && other.isEmpty();
    return d->bold == other.d->bold && d->fontSize == other.d->fontSize
        && d->numFmt == other.d->numFmt && d->numFmtId == other.d->numFmtId
        && d->hAlign == other.d->hAlign && d->vAlign == other.d->vAlign;
}

void FormatAccess::setNumberFormatFromFile(Format &f, int id, const QString &code)
{
    if (!f.d)
        f.d = new FormatPrivate;
    f.d->numFmtId = id;
    f.d->numFmt = code.isEmpty() ? Utility::builtinNumberFormat(id) : code;
    if (f.d->numFmt.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        f.d->numFmt.clear();
    f.d->updateIsDate();
}

bool FormatAccess::hasNumberFormat(const Format &f)
{
    return f.d && (!f.d->numFmt.isEmpty() || f.d->numFmtId > 0);
}

uint qHash(const Format &f, uint seed)
{
    if (f.isEmpty())
        return seed;
    const FormatPrivate *p = FormatAccess::data(f);
    return ::qHash(p->numFmt, seed) ^ ::qHash(p->numFmtId * 131 + p->fontSize * 7 + int(p->bold)
                                              + (p->hAlign + 1) * 1009 + (p->vAlign + 1) * 10007);
}

} // namespace QXlsx
