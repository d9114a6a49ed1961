#include "rkquotemanagers.h"

#include "rkfinancemanager.h"
#include "rkoptioncodes.h"

#include <finance/rkanalyzepackage.h>

#include <QDateTime>

using namespace RkMarketStore;

namespace {

QString fromStd(const std::string &s)
{
    return QString::fromStdString(s);
}

std::list<int> toStdList(const QList<int> &list)
{
    return std::list<int>(list.cbegin(), list.cend());
}

const QList<int> kUnitFields18 = {9, 10, 46, 32, 11, 351, 306, 14, 15, 3026, 3027,
                                  8, 4, 6, 7, 5, 39, 33};

const QuoteFieldStyle &blockIndexStyle()
{
    static const QuoteFieldStyle style{{34, 37, 38}, {34}, kUnitFields18, false};
    return style;
}

const QuoteFieldStyle &boardRankStyle()
{
    static const QuoteFieldStyle style{{34, 37, 38, 36, 41}, {34, 36}, kUnitFields18, true};
    return style;
}

bool risingOrFlat(int state)
{
    return state == 0 || state == 2;
}

QString withSign(const QString &text, int riseState)
{
    if (risingOrFlat(riseState) && !text.startsWith(QLatin1Char('+')) && !text.startsWith(QLatin1Char('-')))
        return QLatin1Char('+') + text;
    return text;
}

// How the rows of one kind of list answer are filed.
struct RowFiling
{
    const QuoteFieldStyle &style;
    QCache<QString, TAB_RKZXGRT> &cache;
    // Turn the row's quote code back into the option's own code.
    bool translateBack;
    // The stock id from the row's code-and-market record (index lists).
    bool idFromFinanceMarket;
};

// Files the rows of a block index, board rank or index list answer under
// their stock ids. Rows without a security id have no key of their own and
// are skipped.
QStringList fileRows(const std::list<CFinanceRecord> &rows, const RowFiling &how)
{
    auto *fm = RkFinanceManager::instance();
    QStringList keys;
    for (const CFinanceRecord &item : rows) {
        if (!item.m_mapFieldValue.count(FIELD_SECUID))
            continue;
        const int market = how.idFromFinanceMarket ? item.m_oFinanceMarket.m_iFinanceMarket : item.m_iMarket;
        const QString received = fromStd(item.m_sFinanceCode);
        const QString code = how.translateBack ? codeOfQuoteCode(received, market) : received;
        const QString key = fm->getStockId(code, EMarket(market));
        keys.append(key);
        TAB_RKZXGRT *record = how.cache.object(key);
        const bool created = record == nullptr;
        if (created) {
            record = new TAB_RKZXGRT();
            record->m_sName = fromStd(item.m_sFinanceName);
            record->m_sCode = how.idFromFinanceMarket ? received : code;
            record->m_iMarket = item.m_iMarket;
        }
        record->m_sSecuId = key;
        fillQuoteRecord(*record, item.m_mapFieldValue, how.style, fm->getMarketPrecision(market));
        if (created)
            how.cache.insert(key, record, 1);
    }
    return keys;
}

} // namespace

void RkMarketStore::fillQuoteRecord(TAB_RKZXGRT &record, const std::map<int, std::string> &fields,
                                    const QuoteFieldStyle &style, int precision)
{
    auto *fm = RkFinanceManager::instance();
    const auto now = fields.find(FIELD_NOW);
    if (now != fields.end()) {
        const double nowValue = fromStd(now->second).toDouble();
        const auto diff = fields.find(FIELD_DIFFERENCE);
        const double difference = diff == fields.end() ? 0 : fromStd(diff->second).toDouble();
        record.m_iRiseState = nowValue == 0 ? 3 : difference == 0 ? 2 : difference > 0 ? 0 : 1;
    }
    for (const auto &field : fields) {
        const int index = field.first;
        const QString raw = fromStd(field.second);
        const double value = raw.toDouble();
        QString text;
        if (style.percentFields.contains(index)) {
            text = QString::number(value * 100, 'f', precision);
            if (style.signedPercentFields.contains(index))
                text = withSign(text, record.m_iRiseState);
            text += QLatin1Char('%');
        } else if (style.unitFields.contains(index)) {
            const bool whole = style.wholeSmallVolume && index == FIELD_VOLUME && value >= 0 && value < 10000;
            text = fm->calcData(value, whole ? 0 : precision);
        } else if (index == FIELD_BLOCKNAME) {
            text = raw;
        } else if (index == FIELD_DIFFERENCE) {
            text = withSign(QString::number(value, 'f', precision), record.m_iRiseState);
        } else {
            text = QString::number(value, 'f', precision);
        }
        record.m_mapFieldValue.insert(index, text);
    }
}

// ---- watch list ---------------------------------------------------------------

RkZxgrtManager::RkZxgrtManager(QObject *parent)
    : QObject(parent)
{
}

const QList<int> &RkZxgrtManager::defaultFields()
{
    static const QList<int> fields = {0, 1, 63, 8, 34, 35, 9, 10, 12, 13, 37, 11, 40, 357, 6, 7, 5,
                                      4, 41, 33, 38, 39, 42, 46, 32, 3028, 15, 14, 3025, 306,
                                      3026, 351, 3027};
    return fields;
}

const QuoteFieldStyle &RkZxgrtManager::style()
{
    static const QuoteFieldStyle style{
        {34, 37, 38, 36, 41}, {34, 36},
        {9, 10, 46, 32, 11, 351, 306, 14, 15, 3026, 3027, 6, 7, 5, 39, 33}, true};
    return style;
}

int RkZxgrtManager::send(TAG_RQS_ZXGRT &request)
{
    auto *fm = RkFinanceManager::instance();
    CRequestZxgrtPackage package;
    const int id = fm->nextRequestId();
    request.subscribe = 1;
    request.funCode = 32;
    request.language = fm->getLangType();
    request.requestId = qint16(id);
    fm->sendRequest(package, &request);
    return id;
}

int RkZxgrtManager::requestZxgrt(const TAG_RQS_ZXGRT &request)
{
    TAG_RQS_ZXGRT copy = request;
    return send(copy);
}

int RkZxgrtManager::requestZxgrt(const QList<__RkReqDetails> &list)
{
    TAG_RQS_ZXGRT request;
    for (const auto &entry : list)
        request.securities.push_back(
            {quoteCodeOf(entry.m_sCode, entry.m_iMarket).toStdString(), std::uint8_t(entry.m_iMarket)});
    request.fields = toStdList(defaultFields());
    return send(request);
}

int RkZxgrtManager::requestZxgrt(const QString &code, int market)
{
    TAG_RQS_ZXGRT request;
    request.securities.push_back({quoteCodeOf(code, market).toStdString(), std::uint8_t(market)});
    request.fields = toStdList(defaultFields());
    return send(request);
}

void RkZxgrtManager::slotDisposeZxgrt(void *paFinanceDatas)
{
    const auto *answer = static_cast<const TAG_ANS_ZXGRT *>(paFinanceDatas);
    if (!answer)
        return;
    auto *fm = RkFinanceManager::instance();
    const int requestId = answer->m_iRequestID;
    QList<QString> keys;
    for (const CFinanceRecord &item : answer->m_lstRow) {
        const QString code = codeOfQuoteCode(fromStd(item.m_sFinanceCode), item.m_iMarket);
        const QString key = fm->getKey(code, item.m_iMarket);
        TAB_RKZXGRT *record = fm->m_cacheZxgrt.object(key);
        const bool created = record == nullptr;
        if (created) {
            record = new TAB_RKZXGRT();
            record->m_sName = fromStd(item.m_sFinanceName);
            record->m_sCode = code;
            record->m_iMarket = item.m_iMarket;
        }
        if (item.m_mapFieldValue.count(FIELD_SECUID))
            record->m_sSecuId = fm->getStockId(code, EMarket(item.m_iMarket));
        record->m_iLastRequestID = requestId;
        fillQuoteRecord(*record, item.m_mapFieldValue, style(), fm->getMarketPrecision(item.m_iMarket));
        qCDebug(marketStoreLog) << (created ? "insert" : "update") << record->m_sCode
                                << record->m_sName << record->m_mapFieldValue.value(FIELD_DATE)
                                << record->m_mapFieldValue.value(FIELD_TIME);
        if (created)
            fm->m_cacheZxgrt.insert(key, record, 1);
        keys.append(key);
    }
    emit fm->sigZxgrtChanged(requestId, keys);
    emit fm->signalZxgrtChanged(keys);
}

// ---- block index and block tree --------------------------------------------------

int RkBlockIndexManager::send(TAG_RQS_BORADINDEX &request)
{
    auto *fm = RkFinanceManager::instance();
    CRequestBoardIndexPackage package;
    const int id = fm->nextRequestId();
    request.funCode = 42;
    request.language = fm->getLangType();
    request.requestId = qint16(id);
    fm->sendRequest(package, &request);
    return id;
}

int RkBlockIndexManager::requestBlockIndex(const TAG_RQS_BORADINDEX &request)
{
    TAG_RQS_BORADINDEX copy = request;
    if (copy.values.empty()) {
        for (int field : RkZxgrtManager::defaultFields())
            copy.values.push_back(std::int16_t(field));
    }
    return send(copy);
}

int RkBlockIndexManager::requestBlockIndex(int blockId)
{
    m_iLastBlockId = blockId;
    TAG_RQS_BORADINDEX request;
    request.subscribe = 0;
    request.value1 = std::int16_t(blockId);
    request.value2 = 0;
    request.value3 = 32767;
    request.value4 = FIELD_NOW;
    request.value8 = 1;
    request.values = {0, 63};
    return send(request);
}

void RkBlockIndexManager::disposeBlockIndex(void *paFinanceDatas)
{
    const auto *answer = static_cast<const TAG_ANS_BOARDINDEX *>(paFinanceDatas);
    if (!answer)
        return;
    auto *fm = RkFinanceManager::instance();
    const QStringList keys = fileRows(answer->m_lstRow, {blockIndexStyle(), fm->m_cacheBlockQuote, false, false});
    emit RkFinanceManager::instance()->signalBlockCodeChanged(answer->m_iRequestID, keys);
}

int RkBlockTreeManager::requestBlockTree(int blockId)
{
    auto *fm = RkFinanceManager::instance();
    CRequestBoardTreePackage package;
    const int id = fm->nextRequestId();
    TAG_RQS_BOARDTREE request;
    request.subscribe = 0;
    request.funCode = 180;
    request.language = fm->getLangType();
    request.requestId = qint16(id);
    request.block = blockId;
    request.value1 = 1;
    request.value2 = 255;
    fm->sendRequest(package, &request);
    return id;
}

void RkBlockTreeManager::disposeBlockTree(void *paFinanceDatas)
{
    const auto *answer = static_cast<const TAG_ANS_BOARDTREE *>(paFinanceDatas);
    if (!answer)
        return;
    TAG_BLOCK_TREE tree;
    for (const auto &entry : answer->m_mapNode) {
        const TAG_BOARD_TREE_NODE &node = entry.second;
        TAG_BLOCK_NODE block;
        // Blocks are filed under their own node id; the other id of the
        // node is its parent's.
        block.m_llFirstId = node.m_iParentID;
        block.m_iByte1 = qint8(node.m_iParentTag);
        block.m_llBlockId = node.m_iID;
        block.m_cByte2 = node.m_iIdTag;
        block.m_sName = fromStd(node.m_sName);
        tree.m_mapBlock.insert(node.m_iID, block);
    }
    {
        QMutexLocker lock(&m_mutexTree);
        m_oTree = tree;
    }
    emit RkFinanceManager::instance()->signalBlockTreeReady(answer->m_iRequestID);
}

TAG_BLOCK_TREE RkBlockTreeManager::getBlockTree() const
{
    QMutexLocker lock(&m_mutexTree);
    return m_oTree;
}

// ---- board rank --------------------------------------------------------------------

int RkBoardBankManager::requestBoardBank(const TAG_RQS_BOARDRANK &request)
{
    auto *fm = RkFinanceManager::instance();
    CRequestBoardRankPackage package;
    const int id = fm->nextRequestId();
    TAG_RQS_BOARDRANK copy = request;
    copy.funCode = 40;
    copy.requestId = qint16(id);
    copy.language = fm->getLangType();
    fm->sendRequest(package, &copy);
    return id;
}

void RkBoardBankManager::requestBoardBank(int blockId)
{
    auto *fm = RkFinanceManager::instance();
    m_iLastBlockId = blockId;
    CRequestBoardRankPackage package;
    TAG_RQS_BOARDRANK request;
    request.funCode = 40;
    request.language = fm->getLangType();
    request.value64 = blockId;
    request.value32 = 0;
    request.value16a = 32767;
    request.value16b = FIELD_CODE;
    request.value8 = 1;
    request.fields = {0, 63};
    fm->sendRequest(package, &request);
}

void RkBoardBankManager::disposeBoardBank(void *paFinanceDatas)
{
    const auto *answer = static_cast<const TAG_ANS_BOARDRANK *>(paFinanceDatas);
    if (!answer)
        return;
    auto *fm = RkFinanceManager::instance();
    const QStringList keys = fileRows(answer->m_lstRow, {boardRankStyle(), fm->m_cacheBlockQuote, true, false});
    emit RkFinanceManager::instance()->signalBlockCodeChanged(answer->m_iRequestID, keys);
}

// ---- five-day finance ------------------------------------------------------------

int RkGgrtManager::requestFiveDayFinance(const tagCodeInfo &info)
{
    auto *fm = RkFinanceManager::instance();
    CRequestGgrtPackage package;
    const int id = fm->nextRequestId();
    m_nLastRequestID.storeRelaxed(qint16(id));
    TAG_RQS_GGRT request;
    request.subscribe = 0;
    request.funCode = 33;
    request.language = fm->getLangType();
    request.requestId = qint16(id);
    request.code = info.m_sCode.toStdString();
    request.market = std::uint8_t(info.m_iMarket);
    request.fields = {0, 63, 5091};
    fm->sendRequest(package, &request);
    return id;
}

void RkGgrtManager::disposeGgrt(void *paFinanceDatas)
{
    const auto *answer = static_cast<const TAG_ANS_GGRT *>(paFinanceDatas);
    if (!answer || answer->m_iRequestID != m_nLastRequestID.loadRelaxed())
        return;
    const CFinanceRecord &item = answer->m_oFinanceRecord;
    tagStock stock;
    stock.m_sCode = fromStd(item.m_sFinanceCode);
    stock.m_sName = fromStd(item.m_sFinanceName);
    stock.m_iMarket = item.m_iMarket;
    const auto secuId = item.m_mapFieldValue.find(FIELD_SECUID);
    if (secuId != item.m_mapFieldValue.end())
        stock.m_llSecuId = qint64(fromStd(secuId->second).toDouble());
    for (const auto &day : item.m_lstFiveDay) {
        FinanceData data;
        data.m_sDate = QDateTime::fromMSecsSinceEpoch(day.m_iTime).date().toString(QStringLiteral("yyyy-MM-dd"));
        data.m_dValue = day.m_dValue;
        stock.m_lstFinance.append(data);
    }
    emit RkFinanceManager::instance()->signalFiveFinanceReady(answer->m_iRequestID, stock);
}

// ---- new code lists --------------------------------------------------------------

void RkNCDListManager::requestNewCodeList(const QList<TAG_DICTVERSION> &versions)
{
    auto *fm = RkFinanceManager::instance();
    CRequestNewCodeListPackageNew package;
    TAG_RQS_NEWCODELIST request;
    request.funCode = 6;
    request.language = fm->getLangType();
    for (const TAG_DICTVERSION &version : versions)
        request.versions.push_back({version.m_iKey, version.m_iVersion});
    fm->sendRequest(package, &request);
    qCDebug(marketStoreLog) << Q_FUNC_INFO << versions.size();
}

void RkNCDListManager::slotDisposeNewCodeList(void *paFinanceDatas)
{
    qCDebug(marketStoreLog) << Q_FUNC_INFO;
    const auto *answer = static_cast<const TAG_ANS_NEWCODELIST *>(paFinanceDatas);
    if (!answer)
        return;
    auto *fm = RkFinanceManager::instance();
    for (const TAG_NEWCODE_ITEM &item : answer->m_lstCode) {
        TAG_DICT_VER_DATA entry;
        entry.operation = item.m_iOperation;
        entry.market = item.m_iMarket;
        entry.financeType = item.m_iFinanceType;
        entry.exchangeCode = item.m_iExchangeCode;
        entry.typeCode = 0;
        entry.secuId = QString::number(quint64(item.m_lSecuID));
        entry.kmzCode = fromStd(item.m_sServiceCode);
        entry.financeCode = fromStd(item.m_sFinanceCode);
        entry.financeName = fromStd(item.m_sFinanceName);
        entry.financeSpell = fromStd(item.m_sFinanceSpell);
        entry.genCode.clear();
        entry.tradingRange = 5;
        entry.statusCode = 1;
        fm->m_vecDictData.append(entry);
    }
    emit fm->signalDictDataReady();
}

// ---- index lists ---------------------------------------------------------------------

namespace {
int requestIndexList(IRequestPackage &package, int funCode)
{
    auto *fm = RkFinanceManager::instance();
    const int id = fm->nextRequestId();
    TAG_RQS_INDEXLIST request;
    request.subscribe = 0;
    request.funCode = funCode;
    request.language = fm->getLangType();
    request.requestId = qint16(id);
    request.fields = {0, 63};
    fm->sendRequest(package, &request);
    return id;
}
} // namespace

int RkHSIndexListManager::requestHSIndexList()
{
    CRequestHSIndexListPackage package;
    return requestIndexList(package, 43);
}

void RkHSIndexListManager::disposeHSIndexList(void *paFinanceDatas)
{
    const auto *answer = static_cast<const TAG_ANS_INDEXLIST *>(paFinanceDatas);
    if (answer)
        fileRows(answer->m_lstRow, {blockIndexStyle(), RkFinanceManager::instance()->m_cacheHSIndex, false, true});
}

int RkHKIndexListManager::requestHKIndexList()
{
    CRequestHKIndexListPackage package;
    return requestIndexList(package, 45);
}

void RkHKIndexListManager::disposeHKIndexList(void *paFinanceDatas)
{
    const auto *answer = static_cast<const TAG_ANS_INDEXLIST *>(paFinanceDatas);
    if (answer)
        fileRows(answer->m_lstRow, {blockIndexStyle(), RkFinanceManager::instance()->m_cacheHKIndex, true, true});
}
