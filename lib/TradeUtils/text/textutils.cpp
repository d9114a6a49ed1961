// Number and text display, input patterns and style-sheet text.

#include <TradeUtils/tradeutils.h>
#include <TradeUtils/tradeutils_p.h>

#include <vxcore/hcore.h>

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtMath>

#include <cmath>

QList<int> TradeUtils_p::splitToInts(const QString &text, const QString &separator)
{
    QList<int> out;
    const QStringList parts = text.split(separator, Qt::KeepEmptyParts);
    for (const QString &part : parts)
        out.append(part.trimmed().toInt());
    return out;
}

QString TradeUtils_p::groupDigits(QString text, int groupSize, const QString &separator)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    bool negative = false;
    if (ok && value < 0 && !text.isEmpty()) {
        negative = true;
        text.remove(0, 1);
    }
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    QString integer = parts.value(0);
    QString grouped;
    if (groupSize > 0) {
        while (integer.size() > groupSize) {
            grouped = separator + integer.right(groupSize) + grouped;
            integer.chop(groupSize);
        }
    }
    grouped = integer + grouped;
    if (parts.size() == 2)
        grouped += QLatin1Char('.') + parts.at(1);
    if (negative)
        grouped.prepend(QLatin1Char('-'));
    return grouped;
}

void TradeUtils_p::removeTrailingZeros(QString &text)
{
    if (!text.contains(QLatin1Char('.')))
        return;
    static const QRegularExpression zeros(QStringLiteral("0+$"));
    static const QRegularExpression dot(QStringLiteral("\\.$"));
    text.remove(zeros);
    text.remove(dot);
}

QString TradeUtils::TransQtyShowType(const QString &text, ShowType type)
{
    if (type == GroupByThree)
        return TradeUtils_p::groupDigits(text, 3, QStringLiteral(","));
    if (type == GroupByFour)
        return TradeUtils_p::groupDigits(text, 4, QStringLiteral(" "));
    return text;
}

QString TradeUtils::TransQtyShowType(double value, int decimals, ShowType type)
{
    return TransQtyShowType(QString::number(value, 'f', qMax(0, decimals)), type);
}

QString TradeUtils::RemoveShowType(const QString &text)
{
    QString out = text;
    out.remove(QLatin1Char(','));
    out.remove(QLatin1Char(' '));
    return out;
}

ShowType TradeUtils::GetCurrentShowType()
{
    const QVariant v = HCore::instance()->settings(QStringLiteral("BaseTrade_BalanceAndQtyShowMode"),
                                                   QString(), QString(), QSettings::UserScope);
    return static_cast<ShowType>(v.toString().toInt());
}

QString TradeUtils::GetDoubleShowString(const double &value, const int &decimals, const DecimalDigitsDealType &type)
{
    const int d = qMax(0, decimals);
    const double s = std::pow(10.0, d);
    double product = (value + 1e-10) * s;
    switch (type) {
    case DigitsFloor: product = std::floor(product); break;
    case DigitsRound: product = std::round(product); break;
    case DigitsCeil: product = std::ceil(product); break;
    default: break;
    }
    return QString::number(product / s, 'f', d);
}

namespace {
QString fixedText(double x, int decimals)
{
    if (decimals < 0) {
        QString t = QString::number(x, 'f', 6);
        TradeUtils_p::removeTrailingZeros(t);
        return t;
    }
    return QString::number(x, 'f', decimals);
}
} // namespace

QString TradeUtils::GetTealDataShowString(double value, int type, int decimals)
{
    const double a = std::fabs(value);
    switch (type) {
    case TealDataInline: {
        QString t = fixedText(value, decimals);
        bool negative = false;
        if (t.startsWith(QLatin1Char('-'))) {
            negative = true;
            t.remove(0, 1);
        }
        int p = t.indexOf(QLatin1Char('.'));
        if (p < 0)
            p = t.size();
        if (p > 8)
            t.insert(p - 8, QStringLiteral("亿"));
        p = t.indexOf(QLatin1Char('.'));
        if (p < 0)
            p = t.size();
        if (p > 4)
            t.insert(p - 4, QStringLiteral("万"));
        return negative ? QLatin1Char('-') + t : t;
    }
    case TealDataHundredMillion:
        return fixedText(value / 100000000.0, decimals) + QStringLiteral("亿");
    case TealDataTenThousand:
        return fixedText(value / 10000.0, decimals) + QStringLiteral("万");
    case TealDataAuto:
        if (a >= 100000000.0)
            return GetTealDataShowString(value, TealDataHundredMillion, decimals);
        return GetTealDataShowString(value, TealDataAutoTenThousand, decimals);
    case TealDataAutoTenThousand:
        if (a < 9999.9999999999)
            return fixedText(value, decimals);
        return GetTealDataShowString(value, TealDataTenThousand, decimals);
    default:
        return fixedText(value, decimals);
    }
}

QList<int> TradeUtils::SplitBigNumIntoSmallNumList(qint64 n, int m, int k)
{
    // A maximum of 0 or less cannot cut anything: the total stays whole.
    if (n <= m || m <= 0)
        return {int(n)};
    QList<int> out;
    const qint64 q = n / m;
    if (q == 1) {
        if (n - m < k)
            out << int(n - k) << k;
        else
            out << m << int(n - m);
        return out;
    }
    for (qint64 i = 0; i < q - 1; ++i)
        out << m;
    const qint64 r = n - (q - 1) * m;
    if (r == m)
        out << m;
    else if (r < m + k)
        out << int(r - k) << k;
    else
        out << m << int(r - m);
    return out;
}

QString TradeUtils::GetRegExpByMaxNum(qint64 maximum)
{
    const QString n = QString::number(qMax<qint64>(0, maximum));
    const int len = n.size();
    QStringList alts;
    for (int i = 0; i < len; ++i) {
        const QChar c = n.at(i);
        const int digit = c.digitValue();
        const int v = len - i - 1;
        const QString prefix = n.left(i);
        if (v == 0) {
            if (digit == 0)
                alts << n;
            else
                alts << prefix + QStringLiteral("[0-%1]").arg(digit);
            continue;
        }
        if (digit == 0)
            continue;
        if (i == 0) {
            if (digit == 1)
                alts << QStringLiteral("[0-9]{0,%1}").arg(v);
            else
                alts << QStringLiteral("[0-%2]?[0-9]{0,%1}").arg(v).arg(digit - 1);
        } else {
            if (digit == 1)
                alts << prefix + QStringLiteral("0[0-9]{0,%1}").arg(v);
            else
                alts << prefix + QStringLiteral("[0-%2][0-9]{0,%1}").arg(v).arg(digit - 1);
        }
    }
    QStringList wrapped;
    for (const QString &a : qAsConst(alts))
        wrapped << QLatin1Char('(') + a + QLatin1Char(')');
    return wrapped.join(QLatin1Char('|'));
}

QString TradeUtils_p::decimalRegExpByMax(double m, int d)
{
    if (d <= 0)
        return QString();
    const double fraction = m > 1 ? m - std::floor(m + 1e-7) : m;
    QString text = QString::number(qMax(0.0, fraction), 'f', d);
    const QString digits = text.right(d);
    QStringList alts;
    for (int i = 0; i < d; ++i) {
        const int c = digits.at(i).digitValue();
        const int g = d - i - 1;
        const QString prefix = digits.left(i);
        QString w;
        if (g == 0)
            w = c == 0 ? digits : prefix + QStringLiteral("[0-%1]").arg(c);
        else if (c == 0)
            w = digits.left(i + 1) + QStringLiteral("(%1)?").arg(digits.mid(i + 1));
        else if (c == 1)
            w = prefix + QStringLiteral("0[0-9]{0,%1}").arg(g);
        else
            w = prefix + QStringLiteral("[0-%2][0-9]{0,%1}").arg(g).arg(c - 1);
        alts << QStringLiteral("(%1)?").arg(w);
    }
    return alts.join(QLatin1Char('|'));
}

QString TradeUtils::GetRegExpByMaxNum(double maximum, int decimals)
{
    const qint64 e = qint64(std::floor(maximum + 1e-7));
    // Below 1 no integer lies under the maximum's integer part: that branch
    // accepts nothing, so only 0 with its permitted fraction remains.
    const QString below = e >= 1 ? GetRegExpByMaxNum(e - 1) : QStringLiteral("(?!)");
    const QString a = QStringLiteral("(") + below + QStringLiteral(")")
                      + QStringLiteral("(\\.[0-9]{0,%1})?").arg(decimals);
    const QString b = QString::number(e)
                      + QStringLiteral("(\\.(%1))?").arg(TradeUtils_p::decimalRegExpByMax(maximum, decimals));
    return QStringLiteral("(") + a + QStringLiteral(")|(") + b + QStringLiteral(")");
}

QDateTime TradeUtils::GetDateTimeFromLongLong(const qint64 &ms)
{
    if (ms == 0)
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toLocalTime();
}

QTime TradeUtils::GetTimeFromLongLong(const qint64 &ms)
{
    return QTime::fromMSecsSinceStartOfDay(int(qint32(ms & 0xffffffff)));
}

QString TradeUtils::GetElidedText(const QFont &font, const QString &text, int width)
{
    QFontMetrics fm(font);
    if (fm.horizontalAdvance(text) >= width)
        return fm.elidedText(text, Qt::ElideRight, width);
    return text;
}

QString TradeUtils::StringWrapbyWidth(const QString &text, const QFont &font, int width, int maxLines)
{
    if (text.isEmpty())
        return QString();
    QFontMetrics fm(font);
    const int u = fm.horizontalAdvance(QStringLiteral("..."));
    QString result;
    QString rest = text;
    int line = 1;
    while (maxLines == -1 || line < maxLines) {
        const QString elided = fm.elidedText(rest, Qt::ElideRight, width + u);
        if (elided != rest) {
            QString piece = elided.left(qMax(0, elided.size() - 1));
            // Take at least one character so the loop always ends.
            if (piece.isEmpty())
                piece = rest.left(1);
            result += piece + QLatin1Char('\n');
            rest.remove(0, piece.size());
            ++line;
            if (rest.isEmpty())
                return result;
            continue;
        }
        const QString second = fm.elidedText(rest, Qt::ElideRight, width);
        if (second == rest)
            return result + rest;
        QString prefix = second.left(qMax(0, second.size() - 1));
        if (prefix.isEmpty())
            prefix = rest.left(1);
        return result + prefix + QLatin1Char('\n') + rest.mid(prefix.size());
    }
    return result + fm.elidedText(rest, Qt::ElideRight, width);
}

QString TradeUtils::GetHyperlinkRichText(const QString &text, const QStringList &words, bool colourFlag)
{
    const QString colour = colourFlag ? QStringLiteral("#4D56E1") : QStringLiteral("#4CC3FF");
    QString out = text;
    for (const QString &word : words) {
        if (word.isEmpty())
            continue;
        out.replace(word, QStringLiteral("<span style=\" color:%1; text-decoration: underline;\">%2</span>")
                              .arg(colour, word));
    }
    return QStringLiteral("<html><body>%1</body></html>").arg(out);
}

bool TradeUtils::IsTextRich(const QString &text)
{
    return Qt::mightBeRichText(text);
}

QString TradeUtils::GetColorString(const QColor &c)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

int TradeUtils::CompareVersions(const QString &a, const QString &b)
{
    QList<int> x = TradeUtils_p::splitToInts(a, QStringLiteral("."));
    QList<int> y = TradeUtils_p::splitToInts(b, QStringLiteral("."));
    while (x.size() < y.size())
        x.append(0);
    while (y.size() < x.size())
        y.append(0);
    for (int i = 0; i < x.size(); ++i) {
        if (x.at(i) < y.at(i))
            return -1;
        if (x.at(i) > y.at(i))
            return 1;
    }
    return 0;
}

// Style sheets.

namespace {
QMap<QString, QString> parseProperties(const QString &body)
{
    QMap<QString, QString> props;
    const QStringList pairs = body.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &pair : pairs) {
        const QStringList pieces = pair.split(QLatin1Char(':'));
        if (pieces.size() < 2)
            continue;
        const QString name = pieces.first().trimmed();
        if (name.isEmpty())
            continue;
        props.insert(name, pieces.last().trimmed());
    }
    return props;
}
} // namespace

QList<TradeUtils_p::StyleRule> TradeUtils_p::parseStyleSheet(const QString &styleSheet)
{
    QList<StyleRule> rules;
    if (!styleSheet.contains(QLatin1Char('{'))) {
        rules.append({QStringLiteral("*"), parseProperties(styleSheet)});
        return rules;
    }
    const QStringList blocks = styleSheet.split(QLatin1Char('}'), Qt::SkipEmptyParts);
    for (const QString &raw : blocks) {
        const QString block = raw.trimmed();
        if (block.isEmpty())
            continue;
        const int brace = block.indexOf(QLatin1Char('{'));
        QString selector = brace < 0 ? QString() : block.left(brace).trimmed();
        if (selector.isEmpty())
            selector = QStringLiteral("*");
        const QString body = brace < 0 ? block : block.mid(brace + 1);
        rules.append({selector, parseProperties(body)});
    }
    return rules;
}

QString TradeUtils_p::styleSheetToText(const QList<StyleRule> &rules)
{
    QString out;
    for (const StyleRule &rule : rules) {
        out += rule.first + QLatin1Char('{');
        for (auto it = rule.second.cbegin(); it != rule.second.cend(); ++it)
            out += it.key() + QLatin1Char(':') + it.value() + QLatin1Char(';');
        out += QLatin1Char('}');
    }
    return out;
}

bool TradeUtils::ReplaceStyleSheetByProp(QString &styleSheet, const QString &selector,
                                         const QMap<QString, QVariant> &properties)
{
    QList<TradeUtils_p::StyleRule> rules = TradeUtils_p::parseStyleSheet(styleSheet);
    for (TradeUtils_p::StyleRule &rule : rules) {
        if (!selector.isEmpty() && rule.first != selector)
            continue;
        for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
            const QString value = it.value().toString();
            if (value.isEmpty())
                rule.second.remove(it.key());
            else
                rule.second.insert(it.key(), value);
        }
    }
    styleSheet = TradeUtils_p::styleSheetToText(rules);
    return true;
}

QRect TradeUtils::AdjustRectByPixMapRect(const QRect &t, const QRect &p, Qt::Alignment alignment)
{
    int w = p.width();
    int h = p.height();
    if (t.width() > 0 && t.height() > 0 && (w > t.width() || h > t.height())) {
        const double rw = double(w) / t.width();
        const double rh = double(h) / t.height();
        if (rw > rh + 1e-10) {
            w = t.width();
            h = int(p.height() / rw);
        } else {
            w = int(p.width() / rh);
            h = t.height();
        }
    }
    int left;
    const int horizontal = int(alignment & Qt::AlignHorizontal_Mask) & 0x1f;
    if (horizontal == Qt::AlignLeft)
        left = t.left();
    else if (horizontal == Qt::AlignRight)
        left = t.left() + t.width() - w;
    else
        left = t.left() + (t.width() - w) / 2;
    int top;
    const int vertical = int(alignment & Qt::AlignVertical_Mask);
    if (vertical == Qt::AlignTop)
        top = t.top();
    else if (vertical == Qt::AlignBottom)
        top = t.top() + t.height() - h;
    else
        top = t.top() + (t.height() - h) / 2;
    return QRect(left, top, w, h);
}
