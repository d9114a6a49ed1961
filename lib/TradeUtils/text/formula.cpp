// Spread formulas: shape check, bracket groups and the flat split.

#include <TradeUtils/tradeutils.h>
#include <TradeUtils/tradeutils_p.h>

#include <QRegularExpression>

namespace {

const QRegularExpression &operatorClass()
{
    static const QRegularExpression re(QStringLiteral("[+,\\-,*,/]"));
    return re;
}

// Bracket groups get names no variable can have: a variable is the text
// between operators, and "#" followed by digits never reads as one.
QString groupName(int depth, int index)
{
    return QStringLiteral("#%1#%2").arg(depth).arg(index);
}

bool readNumber(const QString &text, double &value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok;
}

int flatStep(const QString &t, const QMap<QString, double> &v, double &result)
{
    const int p = TradeUtils_p::findSplitOperator(t);
    if (p > 0) {
        double left = 0;
        double right = 0;
        int code = flatStep(t.left(p), v, left);
        if (code)
            return code;
        code = flatStep(t.mid(p + 1), v, right);
        if (code)
            return code;
        switch (t.at(p).unicode()) {
        case '+': result = left + right; return 0;
        case '-': result = left - right; return 0;
        case '*': result = left * right; return 0;
        case '/':
            if (qAbs(right) < 1e-10)
                return 2;
            result = left / right;
            return 0;
        default: return 1;
        }
    }
    double number = 0;
    if (readNumber(t, number)) {
        result = number;
        return 0;
    }
    const auto it = v.constFind(t.trimmed());
    if (it == v.cend())
        return 1;
    result = it.value();
    return 0;
}

int bracketStep(QString f, const QMap<QString, double> &v, double &result, int depth)
{
    if (depth > TradeUtils_p::kMaxFormulaDepth)
        return 1;
    const QList<QPair<int, int>> groups = TradeUtils_p::findBracketPairs(f);
    if (groups.isEmpty()) {
        if (f.contains(QLatin1Char('(')) || f.contains(QLatin1Char(')')))
            return 1;
        return flatStep(f, v, result);
    }
    QMap<QString, double> v2 = v;
    for (int i = groups.size() - 1; i >= 0; --i) {
        const int start = groups.at(i).first;
        const int end = groups.at(i).second;
        double value = 0;
        const int code = bracketStep(f.mid(start + 1, end - start - 1), v, value, depth + 1);
        if (code)
            return code;
        const QString name = groupName(depth, i);
        f.replace(start, end - start + 1, name);
        v2.insert(name, value);
    }
    return flatStep(f, v2, result);
}

} // namespace

bool TradeUtils_p::checkFormulaSyntax(const QString &formula)
{
    if (formula.count(QLatin1Char('(')) != formula.count(QLatin1Char(')')))
        return false;
    int operators = 0;
    auto it = operatorClass().globalMatch(formula);
    while (it.hasNext()) {
        it.next();
        ++operators;
    }
    int signs = formula.count(QStringLiteral("(-"));
    if (formula.startsWith(QLatin1Char('-')))
        ++signs;
    QString rest = formula;
    rest.remove(QStringLiteral("(-"));
    rest.remove(QLatin1Char('('));
    rest.remove(QLatin1Char(')'));
    const QStringList parts = rest.split(operatorClass(), Qt::SkipEmptyParts);
    return parts.size() == operators + 1 - signs;
}

QList<QPair<int, int>> TradeUtils_p::findBracketPairs(const QString &formula)
{
    QList<QPair<int, int>> pairs;
    const int first = formula.indexOf(QLatin1Char('('));
    if (first < 0)
        return pairs;
    QList<int> open;
    for (int i = first; i < formula.size(); ++i) {
        const QChar c = formula.at(i);
        if (c == QLatin1Char('(')) {
            open.append(i);
        } else if (c == QLatin1Char(')')) {
            if (open.isEmpty())
                return {};
            const int start = open.takeLast();
            if (open.isEmpty())
                pairs.append({start, i});
        }
    }
    return pairs;
}

int TradeUtils_p::findSplitOperator(const QString &formula)
{
    QString t = formula;
    const int first = t.indexOf(QLatin1Char('('));
    const int last = t.lastIndexOf(QLatin1Char(')'));
    if (first >= 0 && last > first)
        t.replace(first, last - first + 1, QString(last - first + 1, QLatin1Char('X')));
    const int addSub = qMax(t.lastIndexOf(QLatin1Char('+')), t.lastIndexOf(QLatin1Char('-')));
    if (addSub > 0)
        return addSub;
    const int mulDiv = qMax(t.lastIndexOf(QLatin1Char('*')), t.lastIndexOf(QLatin1Char('/')));
    if (mulDiv > 0)
        return mulDiv;
    return 0;
}

int TradeUtils_p::calcFormula(QString formula, const QMap<QString, double> &variables, double &result)
{
    if (formula.size() > kMaxFormulaLength)
        return 1;
    if (!checkFormulaSyntax(formula))
        return 1;
    formula.replace(QStringLiteral("(-"), QStringLiteral("(0-"));
    if (formula.startsWith(QLatin1Char('-')))
        formula.prepend(QLatin1Char('0'));
    double value = 0;
    const int code = bracketStep(formula, variables, value, 0);
    if (code == 0)
        result = value;
    return code;
}

int TradeUtils::CalcFormula(QString formula, const QMap<QString, double> &variables, double &result)
{
    return TradeUtils_p::calcFormula(formula, variables, result);
}

QStringList TradeUtils::GetVariablesFromFormula(QString formula)
{
    formula.remove(QLatin1Char('('));
    formula.remove(QLatin1Char(')'));
    formula.remove(QLatin1Char(' '));
    QStringList out;
    const QStringList pieces = formula.split(operatorClass(), Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        bool ok = false;
        piece.toDouble(&ok);
        if (!ok && !out.contains(piece))
            out.append(piece);
    }
    return out;
}

QString TradeUtils::GetFormulaRegExpByGivenItems(const QMap<QString, QStringList> &items)
{
    // Names are escaped so that a "." or "+" in a name matches itself.
    QStringList alternatives;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        const QString key = QRegularExpression::escape(it.key());
        if (it.value().isEmpty()) {
            alternatives << key;
        } else {
            QStringList members;
            for (const QString &m : it.value())
                members << QRegularExpression::escape(m);
            alternatives << key + QStringLiteral("\\.((") + members.join(QStringLiteral(")|(")) + QStringLiteral("))");
        }
    }
    const QString joined = alternatives.join(QStringLiteral(")|("));
    const QString operand = QStringLiteral("(\\(?(((\\d)+(\\.(\\d)*)?)|(") + joined + QStringLiteral("))\\)?)");
    return QStringLiteral("^(") + operand + QStringLiteral("[+,\\-,*,/]") + QStringLiteral(")*") + operand
           + QStringLiteral("$");
}
