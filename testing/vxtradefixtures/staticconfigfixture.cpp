#include "staticconfigfixture.h"

#include <vxdatabase/database.h>

namespace VxTesting {

QMap<QString, QMap<QString, QString>> StaticConfigFixture::sections()
{
    QMap<QString, QMap<QString, QString>> s;
    s[QStringLiteral("DefaultDazazaColorInfo")] = {
        {QStringLiteral("riseColor_black"), QStringLiteral("#ff0000")},
        {QStringLiteral("downColor_black"), QStringLiteral("#00ff00")},
        {QStringLiteral("banlanceColor_black"), QStringLiteral("#ffffff")},
        {QStringLiteral("frameBorderColor_black"), QStringLiteral("#333333")},
        {QStringLiteral("tableSelectedBackColor_black"), QStringLiteral("#222222")},
        {QStringLiteral("riseColor_white"), QStringLiteral("#dd0000")},
        {QStringLiteral("failColor"), QStringLiteral("#aa0000")},
        {QStringLiteral("successColor"), QStringLiteral("#00aa00")},
        {QStringLiteral("suspendColor"), QStringLiteral("#888888")},
        {QStringLiteral("tipColor"), QStringLiteral("#0000ff")},
        {QStringLiteral("warningColor"), QStringLiteral("#ffaa00")},
        {QStringLiteral("errorColor"), QStringLiteral("#ff0000")},
        {QStringLiteral("runningColor"), QStringLiteral("#010101")},
        {QStringLiteral("pauseColor"), QStringLiteral("#020202")},
        {QStringLiteral("stoppedColor"), QStringLiteral("#030303")},
        {QStringLiteral("finishColor"), QStringLiteral("#050505")},
        {QStringLiteral("expireColor"), QStringLiteral("#060606")},
        {QStringLiteral("deleteColor"), QStringLiteral("#0a0a0a")},
        {QStringLiteral("initColor"), QStringLiteral("#0b0b0b")},
        {QStringLiteral("securityBorrowColor"), QStringLiteral("notacolour")}};
    s[QStringLiteral("CustomerExchangeTable")] = {{QStringLiteral("SH"), QStringLiteral("1")},
                                                  {QStringLiteral("SZ"), QStringLiteral("2")},
                                                  {QStringLiteral("1"), QStringLiteral("1")},
                                                  {QStringLiteral("2"), QStringLiteral("2")}};
    s[QStringLiteral("CodeLengthByMarket")] = {{QStringLiteral("1"), QStringLiteral("6")},
                                               {QStringLiteral("2"), QStringLiteral("6")}};
    s[QStringLiteral("SymbolPostByMarket")] = {{QStringLiteral("1"), QStringLiteral("SH")},
                                               {QStringLiteral("2"), QStringLiteral("SZ")}};
    s[QStringLiteral("MarketPriceType")] = {{QStringLiteral("a"), QStringLiteral("A1")},
                                            {QStringLiteral("b"), QStringLiteral("A1")}};
    s[QStringLiteral("SideUnionOrderDict")] = {
        {QStringLiteral("1"), QStringLiteral("1|0|0")},
        {QStringLiteral("FA"), QStringLiteral("1|_etype|0|1")},
        {QStringLiteral("_etype"), QStringLiteral("1301_1:9&2:6")},
        {QStringLiteral("BAD2"), QStringLiteral("1|0")},
        {QStringLiteral("BAD6"), QStringLiteral("1|0|0|0|0|0")}};
    s[QStringLiteral("SideUnionCondDict")] = {{QStringLiteral("1"), QStringLiteral("1||0")}};
    s[QStringLiteral("SideUnion")] = {{QStringLiteral("1"), QStringLiteral("买入")}};
    s[QStringLiteral("TemplateFileTag")] = {{QStringLiteral("Basket"), QStringLiteral("basket/%1")}};
    s[QStringLiteral("60502")] = {
        {QStringLiteral("tradeGate"), QStringLiteral("10.0.0.1:8080:main|10.0.0.2:9090:backup|broken")},
        {QStringLiteral("infoGate"), QStringLiteral("10.0.0.1:7070:info")}};
    s[QStringLiteral("IconUrl")] = {{QStringLiteral("pdf"), QStringLiteral("http://127.0.0.1/pdf.png")}};
    return s;
}

void StaticConfigFixture::set(const QString &section, const QString &key, const QString &value)
{
    CDataBase::GetInstance()->SetStaticCfgValue(section, key, value, false);
}

void StaticConfigFixture::load()
{
    const auto all = sections();
    for (auto s = all.cbegin(); s != all.cend(); ++s)
        for (auto it = s->cbegin(); it != s->cend(); ++it)
            set(s.key(), it.key(), it.value());
}

} // namespace VxTesting
