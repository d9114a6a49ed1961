// The simulated back end's answers for product information, asset data,
// custom portfolios, asset analytics and the industry classification. The
// data come from the scenario's canned answers of each request type; the
// portfolios live in a store per organisation that the requests change.

#include "simbackend.h"

#include <vxdefine/quorix_fields.h>

#include <QSet>

using F = Quorix_Fields;

namespace VxSim {

namespace {

const QString kProductAccount = QStringLiteral("10111");
const QString kTradingAccount = QStringLiteral("10114");
const QString kPortfolioId = QStringLiteral("60095");
const QString kOrgCode = QStringLiteral("60092");
// Set on the classification's canned head: that page (counted from 0) is
// answered with a failure, once.
const QString kFailPage = QStringLiteral("failPage");

// The custom portfolios, per organisation code; a child of the back end.
class PortfolioStore : public QObject
{
public:
    QMap<QString, QMap<int, Row>> byOrg;
    int lastId = 0;
};

PortfolioStore *portfolios(QObject *backEnd)
{
    static const QString name = QStringLiteral("simPortfolioStore");
    auto *store = static_cast<PortfolioStore *>(backEnd->findChild<QObject *>(name, Qt::FindDirectChildrenOnly));
    if (!store) {
        store = new PortfolioStore;
        store->setObjectName(name);
        store->setParent(backEnd);
    }
    return store;
}

QString answerType(const QString &requestType, const CannedAnswer &canned)
{
    return canned.type.isEmpty() ? QString::number(requestType.toLongLong() + 1) : canned.type;
}

QList<Row> rowsWhere(const QList<Row> &rows, const QString &key, const QSet<QString> &values)
{
    QList<Row> out;
    for (const Row &row : rows)
        if (values.contains(row.value(key).toString()))
            out.append(row);
    return out;
}

const QStringList &portfolioKeys()
{
    static const QStringList keys{QStringLiteral("60089"), QStringLiteral("60090"), QStringLiteral("60091"),
                                  QStringLiteral("11057"), QStringLiteral("60096"), QStringLiteral("60058"),
                                  QStringLiteral("60094")};
    return keys;
}

} // namespace

bool SimBackEnd::answerProductInfo(const QString &source, const QString &type, const QList<Row> &rows)
{
    static const QSet<QString> assetTypes{"325001", "325003", "325005", "325007", "325109",
                                          "325031", "325033", "325035", "325037"};
    static const QSet<QString> portfolioTypes{"325023", "325025", "325027", "325029"};
    const Row request = rows.value(0);
    const bool classification = type == QLatin1String("189007");
    if (!classification && type != QLatin1String("122438") && !assetTypes.contains(type)
        && !portfolioTypes.contains(type))
        return false;

    // The valuation trend travels in the net-asset trend's envelope and is
    // answered by its body type.
    const QString bodyType = type == QLatin1String("325109") ? request.value(F::System::msgType, type).toString() : type;
    CannedAnswer &canned = m_scenario.answers[bodyType];
    const QString answer = answerType(type, canned);

    if (classification) {
        const int pageNo = request.value(F::System::pageNo).toInt();
        const int pageSize = request.value(F::System::pageSize).toInt();
        if (canned.head.contains(kFailPage) && canned.head.value(kFailPage).toInt() == pageNo) {
            canned.head.remove(kFailPage);
            sendStatus(source, answer, request, QStringLiteral("1"), QStringLiteral("classification page failed"));
            return true;
        }
        if (pageSize < 1 || pageNo < 0) {
            sendStatus(source, answer, request, QStringLiteral("1"), QStringLiteral("bad page"));
            return true;
        }
        Row head = canned.head;
        head.remove(kFailPage);
        sendAnswer(source, answer, request, head, canned.rows.mid(pageNo * pageSize, pageSize));
        return true;
    }

    if (type == QLatin1String("122438")) {
        sendAnswer(source, answer, request, canned.head,
                   rowsWhere(canned.rows, kProductAccount, {request.value(kProductAccount).toString()}));
        return true;
    }

    if (type == QLatin1String("325001") || type == QLatin1String("325003") || type == QLatin1String("325005")) {
        // The rows of the trading accounts asked for.
        QSet<QString> accounts;
        for (int i = 1; i < rows.size(); ++i)
            accounts.insert(rows.at(i).value(kTradingAccount).toString());
        sendAnswer(source, answer, request, canned.head, rowsWhere(canned.rows, kTradingAccount, accounts));
        return true;
    }

    if (assetTypes.contains(type)) {
        sendAnswer(source, answer, request, canned.head, canned.rows);
        return true;
    }

    // Custom portfolios of the organisation named in the request.
    PortfolioStore *store = portfolios(this);
    const int id = request.value(kPortfolioId).toInt();
    QString org = request.value(kOrgCode).toString();
    // A delete names only the portfolio.
    if (type == QLatin1String("325025")) {
        for (auto it = store->byOrg.cbegin(); it != store->byOrg.cend(); ++it)
            if (it.value().contains(id))
                org = it.key();
    }
    QMap<int, Row> &own = store->byOrg[org];
    if (type == QLatin1String("325029")) {
        sendAnswer(source, answer, request, {}, own.values());
        return true;
    }
    if (type == QLatin1String("325023")) {
        Row stored{{kPortfolioId, ++store->lastId}};
        for (const QString &key : portfolioKeys())
            stored.insert(key, request.value(key).toString());
        own.insert(store->lastId, stored);
        sendAnswer(source, answer, request, {{kPortfolioId, store->lastId}}, {});
        return true;
    }
    if (!own.contains(id)) {
        sendStatus(source, answer, request, QStringLiteral("2"), QStringLiteral("portfolio %1 not found").arg(id));
        return true;
    }
    if (type == QLatin1String("325025")) {
        own.remove(id);
    } else {
        for (const QString &key : portfolioKeys())
            own[id].insert(key, request.value(key).toString());
    }
    sendAnswer(source, answer, request, {}, {});
    return true;
}

} // namespace VxSim
