#include "gallerydata.h"

#include <vxdefine/constants.h>

#include <QColor>
#include <QTime>

namespace gallery {

namespace {

QVariantMap head(const QString &caption, int field, const QString &group = QString())
{
    QVariantMap h{{QStringLiteral("Head_DisplayRole"), caption}, {QStringLiteral("Head_ColumnIndex"), field}};
    if (!group.isEmpty()) {
        h.insert(QStringLiteral("Head_GroupId"), group);
        h.insert(QStringLiteral("Head_GroupName"), group);
    }
    return h;
}

struct Security
{
    const char *code;
    QString name;
    double price;
};

const QList<Security> &securities()
{
    static const QList<Security> list{
        {"600519", QStringLiteral("贵州茅台"), 1688.00}, {"000858", QStringLiteral("五粮液"), 142.35},
        {"601318", QStringLiteral("中国平安"), 41.82},   {"300750", QStringLiteral("宁德时代"), 186.40},
        {"600036", QStringLiteral("招商银行"), 33.17},   {"000333", QStringLiteral("美的集团"), 61.25},
        {"002594", QStringLiteral("比亚迪"), 233.90},    {"601012", QStringLiteral("隆基绿能"), 18.64},
    };
    return list;
}

QString money(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

QVariantMap cell(const QVariant &value, const QString &text, const QColor &colour)
{
    QVariantMap c{{QStringLiteral("0"), text.isNull() ? value.toString() : text}, {QStringLiteral("256"), value}};
    if (colour.isValid())
        c.insert(QString::number(Qt::ForegroundRole), colour);
    return c;
}

QList<QVariantMap> orderHeads()
{
    return {head(QStringLiteral("委托时间"), 1), head(QStringLiteral("证券代码"), 2),
            head(QStringLiteral("证券名称"), 3), head(QStringLiteral("买卖方向"), 4),
            head(QStringLiteral("委托价格"), 5), head(QStringLiteral("委托数量"), 6),
            head(QStringLiteral("成交数量"), 7), head(QStringLiteral("成交均价"), 8),
            head(QStringLiteral("委托状态"), 9), head(QStringLiteral("委托编号"), 10)};
}

RecordList orders(const QColor &buy, const QColor &sell)
{
    static const QStringList states{QStringLiteral("已报"), QStringLiteral("部成"), QStringLiteral("已成"),
                                    QStringLiteral("已撤"), QStringLiteral("废单")};
    RecordList rows;
    QTime time(9, 30, 2);
    for (int i = 0; i < 14; ++i) {
        const Security &s = securities().at(i % securities().size());
        const bool buying = i % 3 != 1;
        const double price = s.price + (buying ? -0.01 : 0.02) * (i % 4);
        const int quantity = 100 * (1 + (i * 7) % 12);
        const QString state = states.at(i % states.size());
        const int filled = state == states.at(2) ? quantity : state == states.at(1) ? quantity / 2 : 0;
        Record r;
        r[1] = cell(time.toString(QStringLiteral("HH:mm:ss")));
        r[2] = cell(QString::fromLatin1(s.code));
        r[3] = cell(s.name);
        r[4] = cell(buying ? QStringLiteral("B") : QStringLiteral("S"),
                    buying ? QStringLiteral("买入") : QStringLiteral("卖出"), buying ? buy : sell);
        r[5] = cell(price, money(price));
        r[6] = cell(quantity);
        r[7] = cell(filled);
        r[8] = cell(filled ? price : 0.0, filled ? money(price) : QStringLiteral("0.00"));
        r[9] = cell(state);
        r[10] = cell(QStringLiteral("A%1").arg(202612170001LL + i));
        rows << r;
        time = time.addSecs(37 + 11 * i);
    }
    return rows;
}

QList<QVariantMap> tradeHeads()
{
    const QString group = QStringLiteral("成交信息");
    return {head(QStringLiteral("成交时间"), 1), head(QStringLiteral("证券代码"), 2),
            head(QStringLiteral("证券名称"), 3), head(QStringLiteral("买卖方向"), 4),
            head(QStringLiteral("成交价格"), 5, group), head(QStringLiteral("成交数量"), 6, group),
            head(QStringLiteral("成交金额"), 7, group), head(QStringLiteral("成交编号"), 8)};
}

RecordList trades(const QColor &buy, const QColor &sell)
{
    RecordList rows;
    QTime time(9, 31, 15);
    for (int i = 0; i < 12; ++i) {
        const Security &s = securities().at((i * 3) % securities().size());
        const bool buying = i % 2 == 0;
        const double price = s.price + 0.01 * (i % 3);
        const int quantity = 100 * (1 + (i * 5) % 9);
        Record r;
        r[1] = cell(time.toString(QStringLiteral("HH:mm:ss")));
        r[2] = cell(QString::fromLatin1(s.code));
        r[3] = cell(s.name);
        r[4] = cell(buying ? QStringLiteral("B") : QStringLiteral("S"),
                    buying ? QStringLiteral("买入") : QStringLiteral("卖出"), buying ? buy : sell);
        r[5] = cell(price, money(price));
        r[6] = cell(quantity);
        r[7] = cell(price * quantity, money(price * quantity));
        r[8] = cell(QStringLiteral("T%1").arg(880100 + i * 13));
        rows << r;
        time = time.addSecs(53 + 17 * i);
    }
    return rows;
}

QList<QVariantMap> algoHeads()
{
    return {head(QStringLiteral("算法 / 实例"), 1), head(QStringLiteral("状态"), 3),
            head(QStringLiteral("证券"), 4), head(QStringLiteral("目标数量"), 5),
            head(QStringLiteral("完成率"), 6)};
}

RecordList algoTree()
{
    struct Instance
    {
        QString algo;
        QString name;
        QString state;
        const char *code;
        int quantity;
        double done;
    };
    const QList<Instance> instances{
        {QStringLiteral("TWAP"), QStringLiteral("TWAP-0917"), QStringLiteral("运行中"), "600519", 3000, 0.42},
        {QStringLiteral("TWAP"), QStringLiteral("TWAP-0921"), QStringLiteral("已暂停"), "000858", 12000, 0.18},
        {QStringLiteral("VWAP"), QStringLiteral("VWAP-0930"), QStringLiteral("运行中"), "601318", 50000, 0.63},
        {QStringLiteral("VWAP"), QStringLiteral("VWAP-1002"), QStringLiteral("已完成"), "600036", 20000, 1.0},
        {QStringLiteral("冰山"), QStringLiteral("冰山-1015"), QStringLiteral("运行中"), "300750", 8000, 0.27},
    };
    RecordList rows;
    QStringList algos;
    for (const Instance &i : instances) {
        if (!algos.contains(i.algo)) {
            algos << i.algo;
            Record parent;
            parent[1] = cell(i.algo);
            rows << parent;
        }
        Record r;
        r[1] = cell(i.name);
        r[2] = cell(i.algo);
        r[3] = cell(i.state);
        r[4] = cell(QString::fromLatin1(i.code));
        r[5] = cell(i.quantity);
        r[6] = cell(i.done, QString::number(i.done * 100, 'f', 1) + QLatin1Char('%'));
        rows << r;
    }
    return rows;
}

QList<QVariantMap> orderFormDescriptions()
{
    using C = Constants;
    auto option = [](const QString &text, const QVariant &value) {
        return QVariantMap{{C::STRATEGYPARAM_DISPLAYROLE, text}, {C::STRATEGYPARAM_USERROLE, value}};
    };
    auto param = [](const QString &id, const QString &name, const QString &widget, const QString &valueType,
                    int row, const QVariantMap &extra) {
        QVariantMap d{{C::STRATEGYPARAM_PARAMID, id},       {C::STRATEGYPARAM_PARAMNAME, name},
                      {C::STRATEGYPARAM_WIDGETTYPE, widget}, {C::STRATEGYPARAM_VALUETYPE, valueType},
                      {C::STRATEGYPARAM_ROW, row}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            d.insert(it.key(), it.value());
        return d;
    };
    return {
        param(QStringLiteral("symbol"), QStringLiteral("证券代码"), C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, 1,
              {{C::STRATEGYPARAM_INIT, QStringLiteral("600519")}}),
        param(QStringLiteral("side"), QStringLiteral("买卖方向"), C::WIDGETTYPE_RADIOBUTTON, C::VALUETYPE_INT, 1,
              {{C::STRATEGYPARAM_OPTIONS,
                QVariantList{option(QStringLiteral("买入"), 1), option(QStringLiteral("卖出"), 2)}},
               {C::STRATEGYPARAM_INIT, 1}}),
        param(QStringLiteral("price"), QStringLiteral("委托价格"), C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_DOUBLE, 2,
              {{C::STRATEGYPARAM_PRECISION, 2}, {C::STRATEGYPARAM_INIT, 1688.00}}),
        param(QStringLiteral("qty"), QStringLiteral("委托数量"), C::WIDGETTYPE_SPINBOX, C::VALUETYPE_INT, 2,
              {{C::STRATEGYPARAM_STEP, 100}, {C::STRATEGYPARAM_MAXVALUE, 1000000}, {C::STRATEGYPARAM_INIT, 300}}),
        param(QStringLiteral("priceType"), QStringLiteral("价格类型"), C::WIDGETTYPE_COMBOBOX, C::VALUETYPE_STRING, 3,
              {{C::STRATEGYPARAM_OPTIONS,
                QVariantList{option(QStringLiteral("限价"), QStringLiteral("0")),
                             option(QStringLiteral("对手方最优"), QStringLiteral("1"))}},
               {C::STRATEGYPARAM_INIT, QStringLiteral("0")}}),
        param(QStringLiteral("ratio"), QStringLiteral("参与率"), C::WIDGETTYPE_SPINBOX, C::VALUETYPE_DOUBLE, 3,
              {{C::STRATEGYPARAM_STEP, 0.01}, {C::STRATEGYPARAM_MAXVALUE, 1}, {C::STRATEGYPARAM_INIT, 0.15}}),
        param(QStringLiteral("start"), QStringLiteral("开始时间"), C::WIDGETTYPE_TIMEEDIT, C::VALUETYPE_TIME, 4,
              {{C::STRATEGYPARAM_INIT, QStringLiteral("09:30:00")}}),
        param(QStringLiteral("end"), QStringLiteral("结束时间"), C::WIDGETTYPE_TIMEEDIT, C::VALUETYPE_TIME, 4,
              {{C::STRATEGYPARAM_INIT, QStringLiteral("14:57:00")}}),
        param(QStringLiteral("cancel"), QStringLiteral("收盘撤单"), C::WIDGETTYPE_CHECKBOX, C::VALUETYPE_BOOL, 5,
              {{C::STRATEGYPARAM_INIT, true}}),
        param(QStringLiteral("note"), QStringLiteral("备注"), C::WIDGETTYPE_LINEEDIT, C::VALUETYPE_STRING, 5, {}),
    };
}

QList<_TableData> quoteRows()
{
    struct Quote
    {
        const char *code;
        const char *name;
        double preClose, now, volume, amount;
    };
    static const Quote quotes[] = {
        {"600000", "浦发银行", 7.12, 7.25, 412356, 2.98e8}, {"600519", "贵州茅台", 1688.0, 1672.5, 21034, 3.52e9},
        {"000001", "平安银行", 10.46, 10.58, 835120, 8.81e8}, {"000858", "五粮液", 132.4, 132.4, 96512, 1.28e9},
        {"601318", "中国平安", 41.9, 42.37, 512330, 2.17e9},  {"300750", "宁德时代", 188.2, 184.06, 203114, 3.76e9},
        {"600036", "招商银行", 32.15, 32.6, 610245, 1.99e9},  {"002594", "比亚迪", 215.3, 219.88, 88420, 1.94e9},
    };
    const auto fixed = [](double v) { return QString::number(v, 'f', 2); };
    QList<_TableData> rows;
    int second = 0;
    for (const Quote &q : quotes) {
        _TableData row;
        row.code = QString::fromLatin1(q.code);
        row.id = row.code;
        row.name = QString::fromUtf8(q.name);
        row.market = row.code.startsWith(QLatin1Char('6')) ? 1 : 2;
        const double diff = q.now - q.preClose;
        row.riseFall = diff > 0 ? 0 : diff < 0 ? 1 : 2;
        row.values = {{QStringLiteral("Code"), row.code},
                      {QStringLiteral("Name"), row.name},
                      {QStringLiteral("Now"), fixed(q.now)},
                      {QStringLiteral("DifferRange"), fixed(diff / q.preClose * 100) + QLatin1Char('%')},
                      {QStringLiteral("Difference"), fixed(diff)},
                      {QStringLiteral("DifferRange5Min"), fixed(diff / q.preClose * 10) + QLatin1Char('%')},
                      {QStringLiteral("Volume"), fixed(q.volume / 10000) + QStringLiteral("万")},
                      {QStringLiteral("Amount"), fixed(q.amount / 1e8) + QStringLiteral("亿")},
                      {QStringLiteral("Huanshou"), QStringLiteral("0.42%")},
                      {QStringLiteral("VolumeRatio"), QStringLiteral("1.08")},
                      {QStringLiteral("Amplitude"), QStringLiteral("2.31%")},
                      {QStringLiteral("Open"), fixed(q.preClose * 1.002)},
                      {QStringLiteral("High"), fixed(qMax(q.now, q.preClose) * 1.01)},
                      {QStringLiteral("Low"), fixed(qMin(q.now, q.preClose) * 0.99)},
                      {QStringLiteral("PreClose"), fixed(q.preClose)},
                      {QStringLiteral("PE"), QStringLiteral("12.6")},
                      {QStringLiteral("Time"), QStringLiteral("10:31:%1").arg(second += 7, 2, 10, QLatin1Char('0'))}};
        rows << row;
    }
    return rows;
}

} // namespace gallery
