#include "simscenario.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace VxSim {

namespace {

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

QList<Row> rowsOf(const QJsonValue &value)
{
    QList<Row> rows;
    for (const QJsonValue &v : value.toArray())
        rows.append(v.toObject().toVariantMap());
    return rows;
}

bool printable(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    return !text.isEmpty();
}

} // namespace

bool SimScenario::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("cannot open %1").arg(path));
    return parse(file.readAll(), error);
}

bool SimScenario::parse(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (!doc.isObject())
        return fail(error, QStringLiteral("not a JSON object: %1").arg(parseError.errorString()));
    const QJsonObject root = doc.object();

    const QJsonObject connect = root.value(QStringLiteral("connect")).toObject();
    tradeAddress = connect.value(QStringLiteral("trade")).toString(tradeAddress);
    infoAddress = connect.value(QStringLiteral("info")).toString(infoAddress);
    marketState = root.value(QStringLiteral("marketState")).toString(marketState);

    users.clear();
    const QJsonValue userList = root.value(QStringLiteral("users"));
    if (!userList.isArray() || userList.toArray().isEmpty())
        return fail(error, QStringLiteral("\"users\" must be a non-empty array"));
    for (const QJsonValue &v : userList.toArray()) {
        const QJsonObject o = v.toObject();
        SimUser user;
        user.userId = o.value(QStringLiteral("userId")).toString().trimmed().toLower();
        user.password = o.value(QStringLiteral("password")).toString();
        if (user.userId.isEmpty())
            return fail(error, QStringLiteral("a user without \"userId\""));
        if (!printable(user.password))
            return fail(error, QStringLiteral("user %1: the password must be printable ASCII").arg(user.userId));
        user.loginFields = o.value(QStringLiteral("login")).toObject().toVariantMap();
        user.accounts = rowsOf(o.value(QStringLiteral("accounts")));
        users.insert(user.userId, user);
    }

    answers.clear();
    const QJsonObject answerMap = root.value(QStringLiteral("answers")).toObject();
    for (auto it = answerMap.begin(); it != answerMap.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        CannedAnswer answer;
        answer.type = o.value(QStringLiteral("type")).toString();
        if (answer.type.isEmpty())
            return fail(error, QStringLiteral("answer for %1 has no \"type\"").arg(it.key()));
        answer.head = o.value(QStringLiteral("head")).toObject().toVariantMap();
        answer.rows = rowsOf(o.value(QStringLiteral("rows")));
        answer.paged = o.value(QStringLiteral("paged")).toBool();
        answers.insert(it.key(), answer);
    }

    failures.clear();
    static const QStringList modes{QStringLiteral("status"), QStringLiteral("reject"), QStringLiteral("delay"),
                                   QStringLiteral("silence")};
    for (const QJsonValue &v : root.value(QStringLiteral("failures")).toArray()) {
        const QJsonObject o = v.toObject();
        ScriptedFailure f;
        f.type = o.value(QStringLiteral("type")).toString();
        f.mode = o.value(QStringLiteral("mode")).toString();
        f.status = o.value(QStringLiteral("status")).toString();
        f.text = o.value(QStringLiteral("text")).toString();
        f.reason = o.value(QStringLiteral("reason")).toString();
        f.delayMs = o.value(QStringLiteral("delayMs")).toInt();
        f.times = o.value(QStringLiteral("times")).toInt(1);
        if (f.type.isEmpty() || !modes.contains(f.mode))
            return fail(error, QStringLiteral("a failure needs \"type\" and a \"mode\" of %1").arg(modes.join(',')));
        if (f.mode == QLatin1String("status") && f.status.isEmpty())
            return fail(error, QStringLiteral("status failure of %1 without \"status\"").arg(f.type));
        if (f.delayMs < 0 || f.times == 0 || f.times < -1)
            return fail(error, QStringLiteral("failure of %1: bad \"delayMs\" or \"times\"").arg(f.type));
        failures.append(f);
    }

    staticConfig.clear();
    const QJsonObject sections = root.value(QStringLiteral("staticConfig")).toObject();
    for (auto s = sections.begin(); s != sections.end(); ++s) {
        if (!s.value().isObject())
            return fail(error, QStringLiteral("staticConfig section %1 is not an object").arg(s.key()));
        const QJsonObject keys = s.value().toObject();
        for (auto k = keys.begin(); k != keys.end(); ++k)
            staticConfig[s.key()].insert(k.key(), k.value().toVariant().toString());
    }

    codeTable.clear();
    const QJsonObject markets = root.value(QStringLiteral("codeTable")).toObject();
    for (auto m = markets.begin(); m != markets.end(); ++m)
        codeTable.insert(m.key(), rowsOf(m.value()));

    const QJsonObject tickBlock = root.value(QStringLiteral("ticks")).toObject();
    tickIntervalMs = tickBlock.value(QStringLiteral("intervalMs")).toInt(tickIntervalMs);
    if (tickIntervalMs <= 0)
        return fail(error, QStringLiteral("\"ticks.intervalMs\" must be positive"));
    ticks = rowsOf(tickBlock.value(QStringLiteral("records")));
    for (const Row &t : qAsConst(ticks))
        if (t.value(QStringLiteral("Symbol")).toString().isEmpty() || t.value(QStringLiteral("record")).toString().isEmpty())
            return fail(error, QStringLiteral("every tick record needs \"record\" and \"Symbol\""));

    texts.clear();
    const QJsonObject textMap = root.value(QStringLiteral("texts")).toObject();
    for (auto t = textMap.begin(); t != textMap.end(); ++t)
        texts.insert(t.key(), t.value().toString());
    if (!trade.parse(root.value(QStringLiteral("trade")).toObject(), error))
        return false;
    if (!script.parse(root, error))
        return false;
    return true;
}

} // namespace VxSim
