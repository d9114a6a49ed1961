#include "rkanalyzepackage.h"

#include "rkframecodec.h"

#include <QDebug>
#include <QString>

namespace {

CommFun *cf()
{
    return CommFun::instance();
}

template <typename Record>
void deliver(Record &record, EFunCode code)
{
    cf()->notifyFinanceData(&record, code);
}

// Identity of the packet: a first packet reads and caches the security block
// (and the previous close read by `preClose`), a continuation packet takes
// the cached entry of its request id.
template <typename ReadPreClose>
bool identity(ByteCursor &cur, const TAG_PACK_HEADER &header, std::map<std::int16_t, RkIdentityEntry> &cache,
              CFinanceInfo &info, std::string &preClose, ReadPreClose readPreClose)
{
    const std::int16_t id = std::int16_t(header.requestId);
    if (header.hasStock == 1) {
        RkIdentityEntry entry;
        if (!CommFun::readFinanceInfo(cur, entry.info))
            return false;
        entry.preClose = readPreClose(cur);
        if (cur.failed())
            return false;
        info = entry.info;
        preClose = entry.preClose;
        cache[id] = entry;
        return true;
    }
    const auto it = cache.find(id);
    if (it != cache.end()) {
        info = it->second.info;
        preClose = it->second.preClose;
    }
    return true;
}

std::string noPreClose(ByteCursor &)
{
    return std::string();
}

std::string preCloseI32(ByteCursor &cur)
{
    std::int32_t raw = 0;
    return CommFun::readInt32Text(cur, raw, 10000);
}

std::string preCloseU64(ByteCursor &cur)
{
    const std::uint64_t raw = cur.u64();
    return cur.failed() ? std::string() : CommFun::priceText(raw);
}

// Point ids: a u8 count and that many u8 ids.
bool readPointList(ByteCursor &cur, std::list<int> &points, std::uint8_t *count = nullptr)
{
    const std::uint8_t n = cur.u8();
    if (count)
        *count = n;
    if (!cur.need(n))
        return false;
    for (int i = 0; i < n; ++i)
        points.push_back(cur.u8());
    return !cur.failed();
}

// Field ids: an i16 count (negative is 0) and that many i16 ids.
bool readFieldList(ByteCursor &cur, std::int16_t &count, std::list<int> &fields)
{
    count = cur.i16();
    const int n = count < 0 ? 0 : count;
    if (!cur.need(std::int64_t(n) * 2))
        return false;
    for (int i = 0; i < n; ++i)
        fields.push_back(cur.i16());
    return !cur.failed();
}

// One row of a list reply; false when the body ended inside it.
bool readRow(ByteCursor &cur, const std::list<int> &fields, CFinanceRecord &row)
{
    row.reset();
    for (int id : fields) {
        cf()->analyzeFieldByInfo(cur, cf()->fieldInfo(id), row);
        if (cur.failed())
            return false;
    }
    return true;
}

// Rows until the end of the body. A row that consumes nothing (no known
// field) ends the loop, as does a row cut by the end of the body.
void readRowsToEnd(ByteCursor &cur, const std::list<int> &fields, std::list<CFinanceRecord> &rows)
{
    CFinanceRecord row;
    while (!cur.atEnd()) {
        const std::int64_t before = cur.pos();
        if (!readRow(cur, fields, row) || cur.pos() == before)
            return;
        rows.push_back(row);
    }
}

void readRows(ByteCursor &cur, const std::list<int> &fields, int count, std::list<CFinanceRecord> &rows)
{
    CFinanceRecord row;
    for (int i = 0; i < count; ++i) {
        const std::int64_t before = cur.pos();
        if (!readRow(cur, fields, row) || cur.pos() == before)
            return;
        rows.push_back(row);
    }
}

void readParams(ByteCursor &cur, std::uint8_t &count, std::list<KLineParamItem> &params, bool dft)
{
    count = cur.u8();
    for (int i = 0; i < count && !cur.failed(); ++i) {
        KLineParamItem item;
        item.id = cur.u8();
        item.param = cur.u8();
        if (cur.failed())
            return;
        item.name = dft ? cf()->analyzeDftKPoint(item.id, cur) : cf()->analyzeKPoint(item.id, cur);
        if (cur.failed())
            return;
        params.push_back(item);
    }
}

template <typename Bar>
bool readBarPoint(ByteCursor &cur, int point, Bar &bar, bool unsignedAmount)
{
    switch (point) {
    case 1:
        bar.m_lDateTime = CommFun::toDateTimeNumber(cur.i32());
        break;
    case 2:
        bar.m_sPrice2 = CommFun::priceText(cur.u64());
        break;
    case 3:
        bar.m_sPrice3 = CommFun::priceText(cur.u64());
        break;
    case 4:
        bar.m_sPrice4 = CommFun::priceText(cur.u64());
        break;
    case 5:
        bar.m_sPrice5 = CommFun::priceText(cur.u64());
        break;
    case 6:
        bar.m_lVolume = cur.i64();
        break;
    case 7:
        if (unsignedAmount)
            bar.m_lAmount = std::int64_t(cur.u64() / 100);
        else
            bar.m_lAmount = cur.i64() / 100; // truncation toward zero
        break;
    case 8: {
        std::int32_t raw = 0;
        bar.m_sValue8 = CommFun::readInt32Text(cur, raw, 10000);
        break;
    }
    default:
        break;
    }
    return !cur.failed();
}

void readMinutes(ByteCursor &cur, const std::list<int> &points, std::list<TAG_MIN_ITEM> &minutes)
{
    while (!cur.atEnd()) {
        const std::int64_t before = cur.pos();
        TAG_MIN_ITEM m;
        for (int id : points) {
            std::string text = cf()->analyzeMinutePoint(id, cur);
            if (cur.failed())
                return;
            switch (id) {
            case 1: m.m_sPrice = std::move(text); break;
            case 2: m.m_sVolume = std::move(text); break;
            case 3: m.m_sAmount = std::move(text); break;
            case 4: m.m_sAvgPrice = std::move(text); break;
            case 5: m.m_sValue5 = std::move(text); break;
            case 6: m.m_sValue6 = std::move(text); break;
            case 7: m.m_sValue7 = std::move(text); break;
            case 8: m.m_sValue8 = std::move(text); break;
            case 9: m.m_sTime = std::move(text); break;
            default: break;
            }
        }
        if (cur.pos() == before)
            return;
        minutes.push_back(std::move(m));
    }
}

} // namespace

// ---- call-auction intervals -----------------------------------------------------

RkCallAuctionIntervals *RkCallAuctionIntervals::instance()
{
    static RkCallAuctionIntervals self;
    return &self;
}

void RkCallAuctionIntervals::setInterval(const std::string &stockKey, int startHhmmss, int endHhmmss)
{
    QWriteLocker l(&m_lock);
    m_map[stockKey] = {startHhmmss, endHhmmss};
}

void RkCallAuctionIntervals::removeInterval(const std::string &stockKey)
{
    QWriteLocker l(&m_lock);
    m_map.erase(stockKey);
}

void RkCallAuctionIntervals::clear()
{
    QWriteLocker l(&m_lock);
    m_map.clear();
}

bool RkCallAuctionIntervals::interval(const std::string &stockKey, int &startHhmmss, int &endHhmmss) const
{
    QReadLocker l(&m_lock);
    const auto it = m_map.find(stockKey);
    if (it == m_map.end())
        return false;
    startHhmmss = it->second.first;
    endHhmmss = it->second.second;
    return true;
}

// ---- time series -------------------------------------------------------------------

void CAnalyzeKlinePackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &header)
{
    TAG_ANS_KLINE rec;
    rec.m_iRequestID = std::int16_t(header.requestId);
    ByteCursor cur(body, length);
    std::string unused;
    if (identity(cur, header, m_cache, rec.m_oFinanceInfo, unused, noPreClose)) {
        rec.m_iKLineType = cur.u8();
        if (readPointList(cur, rec.m_lstPoint, &rec.m_iPointNum)) {
            rec.m_iKLineNum = cur.i16();
            if (header.hasStock != 1)
                rec.m_iFlag = cur.u8();
            for (int i = 0; i < rec.m_iKLineNum && !cur.failed(); ++i) {
                TAG_KLINE_ITEM bar;
                bool ok = true;
                for (int p : rec.m_lstPoint) {
                    if (p == 9) {
                        bar.m_sPrice9 = CommFun::priceText(cur.u64());
                        ok = !cur.failed();
                    } else {
                        ok = readBarPoint(cur, p, bar, false);
                    }
                    if (!ok)
                        break;
                }
                if (!ok)
                    break;
                rec.m_lstKLine.push_back(std::move(bar));
            }
            if (header.hasStock == 1 && !cur.failed())
                readParams(cur, rec.m_iParamNum, rec.m_lstParam, false);
        }
    }
    deliver(rec, FUN_RQS_KLINE);
}

void CAnalyzeDftKlinePackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &header)
{
    TAG_ANS_DFTKLINE rec;
    rec.m_iRequestID = std::int16_t(header.requestId);
    ByteCursor cur(body, length);
    std::string unused;
    if (identity(cur, header, m_cache, rec.m_oFinanceInfo, unused, noPreClose)) {
        rec.m_iKLineType = cur.u8();
        rec.m_iKLineNum = cur.i16();
        if (header.hasStock != 1)
            rec.m_iFlag = cur.u8();
        for (int i = 0; i < rec.m_iKLineNum && !cur.failed(); ++i) {
            if (!cur.need(56))
                break;
            TAG_DFTKLINE_ITEM bar;
            for (int p = 1; p <= 8; ++p)
                readBarPoint(cur, p, bar, true);
            rec.m_lstKLine.push_back(std::move(bar));
        }
        if (header.hasStock == 1 && !cur.failed())
            readParams(cur, rec.m_iParamNum, rec.m_lstParam, true);
    }
    deliver(rec, FUN_RQS_DFTKLINE);
}

namespace {

template <typename Record>
bool readMinuteSummary(ByteCursor &cur, Record &rec, bool ignoredBytes)
{
    rec.m_lValue1 = std::int64_t(cur.u64());
    rec.m_lValue2 = std::int64_t(cur.u64() / 100);
    rec.m_iValue3 = cur.i16();
    if (ignoredBytes)
        cur.skip(2);
    return !cur.failed();
}

} // namespace

void CAnalyzeMinPackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &header)
{
    TAG_ANS_MIN rec;
    rec.m_iRequestID = std::int16_t(header.requestId);
    ByteCursor cur(body, length);
    if (identity(cur, header, m_cache, rec.m_oFinanceInfo, rec.m_sPreClose, preCloseI32)
        && readMinuteSummary(cur, rec, true) && readPointList(cur, rec.m_lstPoint))
        readMinutes(cur, rec.m_lstPoint, rec.m_lstMin);
    deliver(rec, FUN_RQS_MIN);
}

void CAnalyzeDftminPackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &header)
{
    TAG_ANS_DFTMIN rec;
    rec.m_iRequestID = std::int16_t(header.requestId);
    ByteCursor cur(body, length);
    if (identity(cur, header, m_cache, rec.m_oFinanceInfo, rec.m_sPreClose, preCloseI32)
        && readMinuteSummary(cur, rec, true)) {
        while (cur.need(40)) {
            TAG_DFTMIN_ITEM m;
            m.m_sPrice = CommFun::priceText(cur.u64());
            m.m_lValue2 = std::int64_t(cur.u64() / 100);
            m.m_sPrice3 = CommFun::priceText(cur.u64());
            m.m_lValue4 = cur.i64();
            m.m_lValue5 = cur.i64();
            rec.m_lstMin.push_back(std::move(m));
        }
    }
    deliver(rec, FUN_RQS_DFTMIN);
}

void CAnalyzeHisMinPackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &)
{
    TAG_ANS_HISMIN rec;
    ByteCursor cur(body, length);
    if (CommFun::readFinanceInfo(cur, rec.m_oFinanceInfo)) {
        rec.m_sPreClose = preCloseU64(cur);
        if (readMinuteSummary(cur, rec, false) && readPointList(cur, rec.m_lstPoint, &rec.m_iPointNum))
            readMinutes(cur, rec.m_lstPoint, rec.m_lstMin);
    }
    deliver(rec, FUN_RQS_HISMIN);
}

void CAnalyzeDetailPackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &header)
{
    TAG_ANS_DETAIL rec;
    rec.m_iRequestID = std::int16_t(header.requestId);
    ByteCursor cur(body, length);
    if (identity(cur, header, m_cache, rec.m_oFinanceInfo, rec.m_sPreClose, preCloseU64)) {
        cur.i32();
        cur.i16();
        while (cur.need(25)) {
            TAG_DETAIL_ITEM d;
            d.m_sPrice = CommFun::priceText(cur.u64());
            d.m_lValue2 = std::int64_t(cur.u64() / 100);
            d.m_iValue3 = cur.i32();
            d.m_iValue4 = cur.i32();
            d.m_iDirection = cur.u8();
            rec.m_lstDetail.push_back(std::move(d));
        }
    }
    deliver(rec, FUN_RQS_DETAIL);
}

void CAnalyzeDetailExtPackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &header)
{
    TAG_ANS_DETAILEXT rec;
    rec.m_iRequestID = std::int16_t(header.requestId);
    ByteCursor cur(body, length);
    if (identity(cur, header, m_cache, rec.m_oFinanceInfo, rec.m_sPreClose, preCloseU64)) {
        cur.i32();
        cur.i16();
        if (readPointList(cur, rec.m_lstPoint)) {
            rec.m_iPointNum = int(rec.m_lstPoint.size());
            int start = 0;
            int end = 0;
            const std::string key =
                rec.m_oFinanceInfo.m_sFinanceCode + '-' + std::to_string(rec.m_oFinanceInfo.m_iMarket);
            const bool hasInterval = RkCallAuctionIntervals::instance()->interval(key, start, end);
            while (!cur.atEnd()) {
                const std::int64_t before = cur.pos();
                TAG_DETAILEXT_ITEM t;
                for (int p : rec.m_lstPoint) {
                    switch (p) {
                    case 1: t.m_sPrice = CommFun::priceText(cur.u64()); break;
                    case 2: t.m_lVolume = cur.i64(); break;
                    case 3: t.m_iTime = cur.i32(); break;
                    case 4: t.m_iValue4 = cur.i32(); break;
                    case 5: t.m_iDirection = cur.u8(); break;
                    case 6: t.m_iValue6 = cur.i32(); break;
                    case 7: t.m_iValue7 = cur.i32(); break;
                    case 8: t.m_iValue8 = cur.u8(); break;
                    case 9: t.m_lValue9 = cur.i64(); break;
                    default: break;
                    }
                }
                if (cur.failed() || cur.pos() == before)
                    break;
                if (t.m_lVolume == 0) {
                    if (!hasInterval || t.m_iTime < start || t.m_iTime > end)
                        continue;
                    qInfo().noquote() << QStringLiteral("正在竞价，开始时间:%1-结束时间:%2")
                                             .arg(QString::asprintf("%02d:%02d:%02d", start / 10000, start / 100 % 100, start % 100),
                                                  QString::asprintf("%02d:%02d:%02d", end / 10000, end / 100 % 100, end % 100));
                }
                rec.m_lstDetail.push_back(std::move(t));
            }
        }
    }
    deliver(rec, FUN_RQS_DETAILEXT);
}

// ---- field lists -------------------------------------------------------------------

void CAnalyzeZxgrtPackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &header)
{
    TAG_ANS_ZXGRT rec;
    rec.m_iRequestID = std::int16_t(header.requestId);
    ByteCursor cur(body, length);
    if (readFieldList(cur, rec.m_iFieldNum, rec.m_lstField)) {
        rec.m_iRowNum = cur.i16();
        readRows(cur, rec.m_lstField, rec.m_iRowNum, rec.m_lstRow);
    }
    deliver(rec, FUN_RQS_ZXGRT);
}

void CAnalyzeGgrtPackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &header)
{
    TAG_ANS_GGRT rec;
    rec.m_iRequestID = std::int16_t(header.requestId);
    ByteCursor cur(body, length);
    if (readFieldList(cur, rec.m_iFieldNum, rec.m_lstField)) {
        CFinanceRecord &row = rec.m_oFinanceRecord;
        readRow(cur, rec.m_lstField, row);
        const auto it = m_cache.find(rec.m_iRequestID);
        if (it != m_cache.end()) {
            const CFinanceInfo &i = it->second.info;
            row.m_sFinanceCode = i.m_sFinanceCode;
            row.m_sFinanceName = i.m_sFinanceName;
            row.m_iBit = i.m_iBit;
            row.m_iMarket = i.m_iMarket;
            row.m_iFinanceType = i.m_iFinanceType;
            row.m_oFinanceMarket.m_sFinanceCode = it->second.preClose;
            row.m_oFinanceMarket.m_iFinanceMarket = i.m_iMarket;
        } else {
            RkIdentityEntry e;
            e.info.m_sFinanceCode = row.m_sFinanceCode;
            e.info.m_sFinanceName = row.m_sFinanceName;
            e.info.m_iBit = row.m_iBit;
            e.info.m_iMarket = row.m_iMarket;
            e.info.m_iFinanceType = row.m_iFinanceType;
            // The code of the code-and-market member travels in preClose.
            e.preClose = row.m_oFinanceMarket.m_sFinanceCode;
            m_cache[rec.m_iRequestID] = e;
        }
    }
    deliver(rec, FUN_RQS_GGRT);
}

void CAnalyzeBoardRankPackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &header)
{
    TAG_ANS_BOARDRANK rec;
    rec.m_iRequestID = std::int16_t(header.requestId);
    ByteCursor cur(body, length);
    rec.m_lBlockID = cur.u64();
    rec.m_iValue = cur.i32();
    if (!cur.failed() && readFieldList(cur, rec.m_iFieldNum, rec.m_lstField)) {
        rec.m_iRowNum = cur.i16();
        if (!cur.failed())
            readRowsToEnd(cur, rec.m_lstField, rec.m_lstRow);
    }
    deliver(rec, FUN_RQS_BOARDRANK);
}

void CAnalyzeMointorPackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &)
{
    TAG_ANS_MONITOR rec;
    ByteCursor cur(body, length);
    rec.m_iNum = cur.i16();
    for (int i = 0; i < rec.m_iNum && cur.need(18); ++i) {
        TAG_MONITOR_ITEM item;
        item.m_iByte1 = cur.u8();
        item.m_iByte2 = cur.u8();
        item.m_lValue1 = cur.u64();
        item.m_lValue2 = cur.u64();
        rec.m_lstItem.push_back(item);
    }
    deliver(rec, FUN_RQS_MONITOR);
}

void CAnalyzeMarketInfoPackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &)
{
    TAG_ANS_MARKETINFO rec;
    ByteCursor cur(body, length);
    rec.m_iMarketNum = cur.u8();
    while (cur.need(6)) {
        TAG_MARKET_STATE m;
        m.m_iMarketID = cur.u8();
        m.m_iLastTradeDate = cur.i32();
        m.m_iMarketState = cur.u8();
        rec.m_lstMarket.push_back(m);
    }
    deliver(rec, FUN_RQS_MARKETINFO);
}

void CAnalyzePinYinPackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &)
{
    TAG_ANS_PINYIN rec;
    ByteCursor cur(body, length);
    rec.m_iLen = cur.i16();
    while (cur.need(45)) {
        CFinanceInfo info;
        const std::uint8_t op = cur.u8();
        (void)op;
        info.m_iMarket = cur.u8();
        info.m_iFinanceType = cur.u8();
        info.m_sFinanceCode = cur.fixedText(6);
        info.m_sFinanceName = cur.fixedText(30);
        cur.skip(6); // pinyin initials
        rec.m_lstInfo.push_back(info);
    }
    deliver(rec, FUN_RQS_PINYIN);
}

namespace {

void readNewCodeList(ByteCursor &cur, TAG_ANS_NEWCODELIST &rec, bool sizeInBytes)
{
    rec.m_iVersionNum = cur.i16();
    const int versions = rec.m_iVersionNum < 0 ? 0 : (sizeInBytes ? rec.m_iVersionNum / 5 : rec.m_iVersionNum);
    for (int i = 0; i < versions && cur.need(5); ++i) {
        DictVersionItem v;
        v.kind = cur.u8();
        v.version = cur.i32();
        rec.m_lstVersion.push_back(v);
    }
    rec.m_iCodeNum = cur.i16();
    while (!cur.failed() && !cur.atEnd()) {
        TAG_NEWCODE_ITEM e;
        e.m_iOperation = cur.u8();
        e.m_iMarket = cur.u8();
        e.m_iFinanceType = cur.u8();
        e.m_iExchangeCode = cur.i32();
        e.m_lSecuID = cur.i64();
        e.m_sServiceCode = CommFun::readSizedString(cur);
        e.m_sFinanceCode = CommFun::readSizedString(cur);
        e.m_sFinanceName = CommFun::readSizedString(cur);
        e.m_sFinanceSpell = CommFun::readSizedString(cur);
        if (cur.failed())
            break;
        rec.m_lstCode.push_back(std::move(e));
    }
}

} // namespace

void CAnalyzeNewCodeListPackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &)
{
    TAG_ANS_NEWCODELIST rec;
    ByteCursor cur(body, length);
    readNewCodeList(cur, rec, true);
    deliver(rec, FUN_RQS_NEWCODELIST);
}

void CAnalyzeNewCodeListPackageNew::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &)
{
    TAG_ANS_NEWCODELIST rec;
    ByteCursor cur(body, length);
    readNewCodeList(cur, rec, false);
    deliver(rec, FUN_RQS_NEWCODELISTNEW);
}

// ---- boards and index lists ------------------------------------------------------------

void CAnalyzeBoardIndexPackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &header)
{
    TAG_ANS_BOARDINDEX rec;
    rec.m_iRequestID = std::int16_t(header.requestId);
    ByteCursor cur(body, length);
    if (header.hasStock == 1) {
        rec.m_iFirstValue = cur.i16();
        RkIdentityEntry e;
        e.info.m_iBit = 0;
        e.preClose = std::to_string(rec.m_iFirstValue);
        m_cache[rec.m_iRequestID] = e;
    } else {
        const auto it = m_cache.find(rec.m_iRequestID);
        if (it != m_cache.end())
            rec.m_iFirstValue = std::int16_t(std::stoi(it->second.preClose));
    }
    if (!cur.failed() && readFieldList(cur, rec.m_iFieldNum, rec.m_lstField)) {
        rec.m_iRowNum = cur.i16();
        if (!cur.failed())
            readRowsToEnd(cur, rec.m_lstField, rec.m_lstRow);
    }
    deliver(rec, FUN_RQS_BOARDINDEX);
}

namespace {

void readIndexList(const unsigned char *body, int length, EFunCode code)
{
    TAG_ANS_INDEXLIST rec;
    ByteCursor cur(body, length);
    if (readFieldList(cur, rec.m_iFieldNum, rec.m_lstField)) {
        rec.m_iRowNum = cur.i16();
        readRows(cur, rec.m_lstField, rec.m_iRowNum, rec.m_lstRow);
    }
    deliver(rec, code);
}

} // namespace

void CAnalyzeHSIndexListPackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &)
{
    readIndexList(body, length, FUN_RQS_HSINDEXLIST);
}

void CAnalyzeHKIndexListPackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &)
{
    readIndexList(body, length, FUN_RQS_HKINDEXLIST);
}

void CAnalyzeBoardTreePackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &header)
{
    TAG_ANS_BOARDTREE rec;
    rec.m_iRequestID = std::int16_t(header.requestId);
    ByteCursor cur(body, length);
    cur.skip(2);
    while (!cur.failed() && !cur.atEnd()) {
        TAG_BOARD_TREE_NODE node;
        node.m_iID = cur.i64();
        node.m_iIdTag = cur.u8();
        node.m_iParentID = cur.i64();
        node.m_iParentTag = cur.u8();
        node.m_sName = CommFun::readSizedString(cur);
        if (cur.failed())
            break;
        rec.m_mapNode.emplace(node.m_iParentID, std::move(node));
    }
    deliver(rec, FUN_RQS_BOARDTREE);
}

void CAnalyzeRelInfoPackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &header)
{
    TAG_ANS_RELINFO rec;
    rec.m_iRequestID = std::int16_t(header.requestId);
    ByteCursor cur(body, length);
    rec.m_oFinanceMarket.m_sFinanceCode = cur.fixedText(6);
    rec.m_oFinanceMarket.m_iFinanceMarket = cur.u8();
    rec.m_iRelInfo = cur.u8();
    rec.m_iLastTime = std::int64_t(cur.u64());
    rec.m_iInfoLen = cur.i16();
    if (!cur.failed() && rec.m_iInfoLen > 0 && cur.need(rec.m_iInfoLen)) {
        rec.m_pInfo.assign(reinterpret_cast<const char *>(cur.data() + cur.pos()), std::size_t(rec.m_iInfoLen));
        cur.skip(rec.m_iInfoLen);
    }
    deliver(rec, FUN_RQS_RELINFO);
}

void CAnalyzeCompositeboardmPackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &)
{
    TAG_ANS_RANK rec;
    ByteCursor cur(body, length);
    rec.m_iValue = cur.i64();
    rec.m_iCount = cur.u8();
    while (!cur.failed() && cur.need(39 + 4 + 4 + 1 + 8)) {
        TAG_RANK_ITEM item;
        CommFun::readFinanceInfo(cur, item.m_oFinanceInfo);
        item.m_sValue1 = CommFun::fixedText(cur.i32(), 10000);
        item.m_sValue2 = CommFun::fixedText(cur.i32(), 10000);
        item.m_iCategory = cur.u8();
        item.m_sValue3 = CommFun::fixedText(cur.i64(), item.m_iCategory == 9 ? 1 : 10000);
        rec.m_mapRank[item.m_iCategory].push_back(std::move(item));
    }
    deliver(rec, FUN_RQS_COMPOSITEBOARDM);
}

// ---- ex-dividend ---------------------------------------------------------------------

namespace {

std::int64_t decimalDivisor(std::uint8_t bit)
{
    std::int64_t d = 1;
    for (int i = 0; i < bit && i < 18; ++i)
        d *= 10;
    return d;
}

std::string scaledText(std::int32_t v, double d)
{
    return d <= 10000 ? CommFun::fixedText(v, int(d)) : CommFun::fixed4(v / d);
}

} // namespace

void CAnalyzeExdiviPackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &)
{
    TAG_ANS_EXDIVI rec;
    ByteCursor cur(body, length);
    if (CommFun::readFinanceInfo(cur, rec.m_oFinanceInfo)) {
        rec.m_iExdiviNum = cur.i16();
        const std::uint64_t d = std::uint64_t(decimalDivisor(rec.m_oFinanceInfo.m_iBit));
        while (cur.need(28)) {
            TAG_EXDIVI_ITEM item;
            item.m_sValue1 = CommFun::fixedText(cur.i32(), 1);
            item.m_sValue2 = CommFun::fixedText(cur.i32(), 100);
            item.m_sValue3 = std::to_string(cur.u64() / d);
            item.m_sValue4 = CommFun::fixedText(cur.i32(), 100);
            item.m_sValue5 = CommFun::fixedText(cur.i32(), 100);
            item.m_sValue6 = CommFun::fixedText(cur.i32(), 100);
            rec.m_lstExdivi.push_back(std::move(item));
        }
    }
    deliver(rec, FUN_RQS_EXDIVI);
}

void CAnalyzeExdiviKlinePackage::analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &header)
{
    TAG_ANS_EXDIVIKLINE rec;
    rec.m_iRequestID = std::int16_t(header.requestId);
    ByteCursor cur(body, length);
    std::string unused;
    if (identity(cur, header, m_cache, rec.m_oFinanceInfo, unused, noPreClose)) {
        rec.m_iExdiviType = cur.u8();
        rec.m_iKLineType = cur.u8();
        if (readPointList(cur, rec.m_lstPoint, &rec.m_iPointNum)) {
            rec.m_iKLineNum = cur.i16();
            if (header.hasStock != 1)
                rec.m_iFlag = cur.u8();
            const double d = double(decimalDivisor(rec.m_oFinanceInfo.m_iBit));
            // Accumulators restart in every packet; prices wrap in 32 bits.
            std::uint32_t date = 0, v8 = 0;
            std::uint32_t price[4] = {0, 0, 0, 0};
            std::int64_t volume = 0, amount = 0, v9 = 0;
            for (int i = 0; i < rec.m_iKLineNum && !cur.failed(); ++i) {
                const std::int64_t before = cur.pos();
                TAG_EXDIVIKLINE_ITEM bar;
                for (int p : rec.m_lstPoint) {
                    std::int32_t s32 = 0;
                    std::int64_t s64 = 0;
                    switch (p) {
                    case 1:
                        CommFun::readStopBitInt(cur, s32);
                        date += std::uint32_t(s32);
                        bar.m_lDateTime = CommFun::toDateTimeNumber(std::int32_t(date));
                        break;
                    case 2: case 3: case 4: case 5: {
                        CommFun::readStopBitInt64(cur, s64);
                        std::uint32_t &acc = price[p - 2];
                        acc += std::uint32_t(std::uint64_t(s64));
                        const std::string text = scaledText(std::int32_t(acc), d);
                        (p == 2 ? bar.m_sPrice2 : p == 3 ? bar.m_sPrice3 : p == 4 ? bar.m_sPrice4 : bar.m_sPrice5) = text;
                        break;
                    }
                    case 6:
                        CommFun::readStopBitInt64(cur, s64);
                        volume += s64;
                        bar.m_lVolume = volume;
                        break;
                    case 7:
                        CommFun::readStopBitInt64(cur, s64);
                        amount += s64 / 100;
                        bar.m_lAmount = amount;
                        break;
                    case 8:
                        CommFun::readStopBitInt(cur, s32);
                        v8 += std::uint32_t(s32);
                        bar.m_sValue8 = scaledText(std::int32_t(v8), d);
                        break;
                    case 9:
                        v9 += cur.i32();
                        bar.m_lValue9 = v9;
                        break;
                    default:
                        break;
                    }
                    if (cur.failed())
                        break;
                }
                if (cur.failed() || cur.pos() == before)
                    break;
                rec.m_lstKLine.push_back(std::move(bar));
            }
            if (header.hasStock == 1 && !cur.failed())
                readParams(cur, rec.m_iParamNum, rec.m_lstParam, false);
        }
    }
    deliver(rec, FUN_RQS_EXDIVIKLINE);
}

// ---- frame analyser ----------------------------------------------------------------------

CAnalyzeReport::CAnalyzeReport()
{
    m_decoders[FUN_RQS_MONITOR].reset(new CAnalyzeMointorPackage);
    m_decoders[FUN_RQS_MARKETINFO].reset(new CAnalyzeMarketInfoPackage);
    m_decoders[FUN_RQS_PINYIN].reset(new CAnalyzePinYinPackage);
    m_decoders[FUN_RQS_NEWCODELIST].reset(new CAnalyzeNewCodeListPackage);
    m_decoders[FUN_RQS_NEWCODELISTNEW].reset(new CAnalyzeNewCodeListPackageNew);
    m_decoders[FUN_RQS_ZXGRT].reset(new CAnalyzeZxgrtPackage);
    m_decoders[FUN_RQS_GGRT].reset(new CAnalyzeGgrtPackage);
    m_decoders[FUN_RQS_KLINE].reset(new CAnalyzeKlinePackage);
    m_decoders[FUN_RQS_DFTKLINE].reset(new CAnalyzeDftKlinePackage);
    m_decoders[FUN_RQS_MIN].reset(new CAnalyzeMinPackage);
    m_decoders[FUN_RQS_DFTMIN].reset(new CAnalyzeDftminPackage);
    m_decoders[FUN_RQS_DETAIL].reset(new CAnalyzeDetailPackage);
    m_decoders[FUN_RQS_BOARDRANK].reset(new CAnalyzeBoardRankPackage);
    m_decoders[FUN_RQS_BOARDINDEX].reset(new CAnalyzeBoardIndexPackage);
    m_decoders[FUN_RQS_HSINDEXLIST].reset(new CAnalyzeHSIndexListPackage);
    m_decoders[FUN_RQS_RELINFO].reset(new CAnalyzeRelInfoPackage);
    m_decoders[FUN_RQS_COMPOSITEBOARDM].reset(new CAnalyzeCompositeboardmPackage);
    m_decoders[FUN_RQS_HKINDEXLIST].reset(new CAnalyzeHKIndexListPackage);
    m_decoders[FUN_RQS_DETAILEXT].reset(new CAnalyzeDetailExtPackage);
    m_decoders[FUN_RQS_EXDIVI].reset(new CAnalyzeExdiviPackage);
    m_decoders[FUN_RQS_EXDIVIKLINE].reset(new CAnalyzeExdiviKlinePackage);
    m_decoders[FUN_RQS_HISMIN].reset(new CAnalyzeHisMinPackage);
    m_decoders[FUN_RQS_BOARDTREE].reset(new CAnalyzeBoardTreePackage);
}

CAnalyzeReport::~CAnalyzeReport()
{
    cf()->writeLog("rkanalyzereport", __LINE__, "CAnalyzeReport::~CAnalyzeReport()", 0);
}

IAnalyzePackage *CAnalyzeReport::decoder(int funCode) const
{
    const auto it = m_decoders.find(funCode);
    return it == m_decoders.end() ? nullptr : it->second.get();
}

void CAnalyzeReport::analyzeReport(const unsigned char *data, int len)
{
    if (!data || len <= 0)
        return;
    if (len == 5 && CommFun::hasHeadMarker(data, len))
        return; // bare heartbeat
    if (len < RkFinance::kHeaderSize)
        return;
    if (data[4] == RkFinance::kKindCompressed) {
        QByteArray plain;
        std::string error;
        if (RkFinance::inflateFrame(data, len, plain, error) != RkFinance::InflateResult::Ok) {
            cf()->writeLog("rkanalyzereport", __LINE__, error, len);
            return;
        }
        analyzePlain(reinterpret_cast<unsigned char *>(plain.data()), plain.size());
        return;
    }
    if (!CommFun::hasTailMarker(data, len)) {
        analyzePlain(const_cast<unsigned char *>(data), len); // nothing is written
        return;
    }
    QByteArray copy(reinterpret_cast<const char *>(data), len);
    analyzePlain(reinterpret_cast<unsigned char *>(copy.data()), copy.size());
}

void CAnalyzeReport::analyzePlain(unsigned char *data, int len)
{
    if (CommFun::hasTailMarker(data, len))
        std::memset(data + len - 5, 0, 5);
    if (len < RkFinance::kHeaderSize)
        return;
    TAG_PACK_HEADER header;
    std::memcpy(&header, data, RkFinance::kHeaderSize);
    header.requestId = CommFun::swapShort(header.requestId);
    if (header.funCode == 16)
        return;
    IAnalyzePackage *d = decoder(header.funCode);
    if (!d) {
        cf()->writeLog("rkanalyzereport", __LINE__, "unhandle fun code :", header.funCode);
        cf()->writeRecvLog("rkanalyzereport", __LINE__, data + RkFinance::kHeaderSize, len - RkFinance::kHeaderSize);
        return;
    }
    d->analyzePackage(data + RkFinance::kHeaderSize, len - RkFinance::kHeaderSize, header);
}
