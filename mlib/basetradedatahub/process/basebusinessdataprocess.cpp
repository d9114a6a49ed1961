#include "basebusinessdataprocess.h"

#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxmsg/unpackmessagecommon.h>

#include <QDebug>

namespace {

using Sec = Quorix_Fields::Security;

} // namespace

QString BaseBusinessDataProcess::GetPriceTypeByOrder(const QMap<QString, QVariant> &record)
{
    using PT = Quorix_Values::PriceType;
    const QString orderType = record.value(Sec::orderType).toString();
    const QString tif = record.value(Sec::timeInForce).toString();
    const QString levels = record.value(Sec::maxPriceLevels).toString();
    const double minQty = record.value(Sec::minQty).toDouble();
    const double orderQty = record.value(Sec::orderQty).toDouble();
    const bool minZero = minQty == 0;
    const bool minAll = minQty == orderQty;

    if (orderType == Quorix_Values::OrderType::market) {
        if (tif == QLatin1String("3") && levels == QLatin1String("5") && minZero)
            return PT::DealOrCancel5;
        if (tif == QLatin1String("0") && levels == QLatin1String("5") && minZero)
            return PT::DealOrbeLimit5;
        if (tif == QLatin1String("3") && levels == QLatin1String("0") && minZero)
            return PT::DealOrCancel;
        if (tif == QLatin1String("0") && levels == QLatin1String("1") && minZero)
            return PT::OpponentOptimization;
        if (tif == QLatin1String("0") && levels == QLatin1String("0") && minZero)
            return PT::SelfOptimization;
        if (tif == QLatin1String("3") && levels == QLatin1String("0") && minAll)
            return PT::AllDealOrCancel;
        return QString();
    }
    if (tif == QLatin1String("3") && levels == QLatin1String("0") && minAll)
        return PT::limitPriceAllDealOrCancel;
    if (tif == QLatin1String("7") && levels == QLatin1String("0") && minZero)
        return PT::fixedPriceAfterMarket;
    return orderType;
}

QString BaseBusinessDataProcess::getPrice(const QString &symbol, const QString &price)
{
    CBusinessDataBase *business = CBusinessDataBase::GetInstance();
    const QString type = business->GetSecurityTypeBySymbol(symbol);
    const QString subType = business->GetSecuritySubTypeBySymbol(symbol);
    using ST = Quorix_Values::MdcSecurityType;
    int decimals = 2;
    if (type == ST::FundType || type == ST::BondType
        || (type == ST::StockType && (subType == QLatin1String("02009") || subType == QLatin1String("02008")))) {
        decimals = 3;
    } else if (type == ST::FuturesType
               || (type == ST::OptionType
                   && (subType == QLatin1String("08001") || subType == QLatin1String("08002")
                       || subType == QLatin1String("08100")))) {
        decimals = business->getSecurityPrecisionBySymbol(symbol);
    } else if (type == ST::OptionType) {
        decimals = 4;
    }
    return QString::number(price.toDouble(), 'f', qMax(decimals, 0));
}

QString BaseBusinessDataProcess::ProcessSymbolFromQuotationRespone(const QVariant &body)
{
    CUnPackMessageCommon unpack;
    unpack.SetUnPackMsg(body, false);
    if (unpack.GetRowCount() < 1) {
        qInfo() << "No acc data found!";
        return QString();
    }
    unpack.SetCurrentRow(0);
    return unpack.GetValue(QStringLiteral("Symbol"), QString()).toString();
}
