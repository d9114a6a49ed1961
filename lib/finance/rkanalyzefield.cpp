#include "rkanalyzefield.h"

#include "rkcomfun.h"

#include <cstring>

namespace {

double scaled(double v, int scale)
{
    return scale ? v / scale : v;
}

std::string intText(std::int64_t v)
{
    return std::to_string(v);
}

template <typename F>
F readFloating(ByteCursor &cur, int width)
{
    F out = 0;
    if (width != int(sizeof(F))) {
        cur.skip(width);
        return out;
    }
    const std::uint64_t raw = cur.readUnsigned(width);
    if (cur.failed())
        return out;
    if (sizeof(F) == 4) {
        const std::uint32_t r = std::uint32_t(raw);
        std::memcpy(&out, &r, 4);
    } else {
        std::memcpy(&out, &raw, 8);
    }
    return out;
}

void store(ByteCursor &cur, CFinanceRecord &record, int id, const std::string &text)
{
    if (!cur.failed())
        record.m_mapFieldValue[id] = text;
}

} // namespace

// char
std::string AnalyzeCharField::analyzeFieldValue(ByteCursor &cur, const TAG_FIELD_INFO &)
{
    return intText(cur.u8());
}
std::string AnalyzeCharField::analyzePointValue(ByteCursor &cur, const TAG_POINT_INFO &)
{
    return intText(cur.u8());
}
void AnalyzeCharField::analyzeField(ByteCursor &cur, const TAG_FIELD_INFO &info, CFinanceRecord &record)
{
    store(cur, record, info.m_iFieldID, intText(cur.u8()));
}

// short
std::string AnalyzeShortField::analyzeFieldValue(ByteCursor &cur, const TAG_FIELD_INFO &)
{
    return intText(cur.i16());
}
std::string AnalyzeShortField::analyzePointValue(ByteCursor &cur, const TAG_POINT_INFO &)
{
    return intText(cur.i16());
}
void AnalyzeShortField::analyzeField(ByteCursor &cur, const TAG_FIELD_INFO &info, CFinanceRecord &record)
{
    store(cur, record, info.m_iFieldID, CommFun::fixedText(cur.readSigned(info.m_iFieldLen), 1));
}

// int
std::string AnalyzeIntField::analyzeFieldValue(ByteCursor &cur, const TAG_FIELD_INFO &info)
{
    return CommFun::fixedText(cur.i32(), info.m_iScale);
}
std::string AnalyzeIntField::analyzePointValue(ByteCursor &cur, const TAG_POINT_INFO &info)
{
    return CommFun::fixedText(cur.i32(), info.m_iScale);
}
void AnalyzeIntField::analyzeField(ByteCursor &cur, const TAG_FIELD_INFO &info, CFinanceRecord &record)
{
    const std::int64_t v = cur.readSigned(info.m_iFieldLen);
    store(cur, record, info.m_iFieldID, CommFun::fixedText(v, info.m_iScale));
}

namespace {

std::string unsignedText(std::uint64_t v, int scale)
{
    if (v < (std::uint64_t(1) << 62))
        return CommFun::fixedText(std::int64_t(v), scale);
    return CommFun::fixed4(scale ? double(v) / scale : double(v));
}

} // namespace

// 64-bit (read with the entry's width)
std::string AnalyzeInt64Field::analyzeFieldValue(ByteCursor &cur, const TAG_FIELD_INFO &info)
{
    return unsignedText(cur.readUnsigned(info.m_iFieldLen), info.m_iScale);
}
std::string AnalyzeInt64Field::analyzePointValue(ByteCursor &cur, const TAG_POINT_INFO &info)
{
    return unsignedText(cur.readUnsigned(info.m_iFieldLen), info.m_iScale);
}
void AnalyzeInt64Field::analyzeField(ByteCursor &cur, const TAG_FIELD_INFO &info, CFinanceRecord &record)
{
    const std::int64_t v = cur.readSigned(info.m_iFieldLen);
    store(cur, record, info.m_iFieldID, CommFun::fixedText(v, info.m_iScale));
}

// float
std::string AnalyzeFloatField::analyzeFieldValue(ByteCursor &cur, const TAG_FIELD_INFO &info)
{
    return CommFun::fixed4(readFloating<float>(cur, info.m_iFieldLen));
}
std::string AnalyzeFloatField::analyzePointValue(ByteCursor &cur, const TAG_POINT_INFO &info)
{
    return CommFun::fixed4(readFloating<float>(cur, info.m_iFieldLen));
}
void AnalyzeFloatField::analyzeField(ByteCursor &cur, const TAG_FIELD_INFO &info, CFinanceRecord &record)
{
    store(cur, record, info.m_iFieldID, CommFun::fixed4(readFloating<float>(cur, info.m_iFieldLen)));
}

// double
std::string AnalyzeDoubleField::analyzeFieldValue(ByteCursor &cur, const TAG_FIELD_INFO &)
{
    return CommFun::fixed4(readFloating<double>(cur, 8));
}
std::string AnalyzeDoubleField::analyzePointValue(ByteCursor &cur, const TAG_POINT_INFO &)
{
    return CommFun::fixed4(readFloating<double>(cur, 8));
}
void AnalyzeDoubleField::analyzeField(ByteCursor &cur, const TAG_FIELD_INFO &info, CFinanceRecord &record)
{
    store(cur, record, info.m_iFieldID, CommFun::fixed4(readFloating<double>(cur, info.m_iFieldLen)));
}

// fixed text
std::string AnalyzeStringField::analyzeFieldValue(ByteCursor &, const TAG_FIELD_INFO &)
{
    return std::string();
}
std::string AnalyzeStringField::analyzePointValue(ByteCursor &, const TAG_POINT_INFO &)
{
    return std::string();
}
void AnalyzeStringField::analyzeField(ByteCursor &cur, const TAG_FIELD_INFO &info, CFinanceRecord &record)
{
    const std::string text = cur.fixedText(info.m_iFieldLen);
    store(cur, record, info.m_iFieldID, text);
}

// security block
std::string AnalyzeFinanceInfoField::analyzeFieldValue(ByteCursor &, const TAG_FIELD_INFO &)
{
    return std::string();
}
std::string AnalyzeFinanceInfoField::analyzePointValue(ByteCursor &, const TAG_POINT_INFO &)
{
    return std::string();
}
void AnalyzeFinanceInfoField::analyzeField(ByteCursor &cur, const TAG_FIELD_INFO &info, CFinanceRecord &record)
{
    if (!cur.need(info.m_iFieldLen))
        return;
    ByteCursor block(cur.data() + cur.pos(), info.m_iFieldLen);
    cur.skip(info.m_iFieldLen);
    const std::string code = block.fixedText(std::min<std::int64_t>(6, block.remaining()));
    const std::string name = block.fixedText(std::min<std::int64_t>(30, block.remaining()));
    std::uint8_t bit = 0;
    int market = 1;
    int type = 2;
    if (block.remaining() >= 1)
        bit = block.u8();
    if (block.remaining() >= 1)
        market = block.u8();
    if (block.remaining() >= 1)
        type = block.u8();
    record.m_sFinanceCode = code;
    record.m_oFinanceMarket.m_sFinanceCode = code;
    record.m_sFinanceName = name;
    record.m_iBit = bit;
    record.m_iMarket = market;
    record.m_oFinanceMarket.m_iFinanceMarket = market;
    record.m_iFinanceType = type;
}

// code and market
std::string AnalyzeFinanceMarketField::analyzeFieldValue(ByteCursor &, const TAG_FIELD_INFO &)
{
    return std::string();
}
std::string AnalyzeFinanceMarketField::analyzePointValue(ByteCursor &, const TAG_POINT_INFO &)
{
    return std::string();
}
void AnalyzeFinanceMarketField::analyzeField(ByteCursor &cur, const TAG_FIELD_INFO &info, CFinanceRecord &record)
{
    if (!cur.need(info.m_iFieldLen))
        return;
    ByteCursor block(cur.data() + cur.pos(), info.m_iFieldLen);
    cur.skip(info.m_iFieldLen);
    const std::string code = block.fixedText(std::min<std::int64_t>(6, block.remaining()));
    const int market = block.remaining() >= 1 ? block.u8() : 1;
    record.m_sFinanceCode = code;
    record.m_oFinanceMarket.m_sFinanceCode = code;
    record.m_iMarket = market;
    record.m_oFinanceMarket.m_iFinanceMarket = market;
}

// five-day series
std::string AnalyzeFiveDayFinanceField::analyzeFieldValue(ByteCursor &, const TAG_FIELD_INFO &)
{
    return std::string();
}
std::string AnalyzeFiveDayFinanceField::analyzePointValue(ByteCursor &, const TAG_POINT_INFO &)
{
    return std::string();
}
void AnalyzeFiveDayFinanceField::analyzeField(ByteCursor &cur, const TAG_FIELD_INFO &info, CFinanceRecord &record)
{
    const int n = cur.u8();
    for (int i = 0; i < n; ++i) {
        if (!cur.need(12))
            return; // only whole items are kept
        TAG_FIVE_DAY_ITEM item;
        item.m_iTime = cur.i64();
        item.m_dValue = scaled(cur.i32(), info.m_iScale);
        record.m_lstFiveDay.push_back(item);
    }
}
