#include "rkcomfun.h"

#include "glspace.h"

#include <QDateTime>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

// printf-style formatting that never depends on the process locale: only
// digits, '.', '-', '+' and 'e' come out of these formats, and the decimal
// separator is patched to '.' when a locale changed it.
std::string formatC(const char *fmt, double value)
{
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, fmt, value);
    std::string out(buf, n > 0 ? std::size_t(std::min(n, int(sizeof buf) - 1)) : 0);
    for (char &c : out)
        if (c == ',')
            c = '.';
    return out;
}

} // namespace

CommFun *CommFun::instance()
{
    static CommFun *self = new CommFun; // lives to the end of the process
    return self;
}

CommFun::CommFun()
{
    auto field = [this](int id, const char *type, int len, int scale) {
        m_fields[id] = TAG_FIELD_INFO{id, len, scale, type};
    };
    field(0, "CFinanceInfo", 39, 1);
    field(1, "CFinanceMarket", 7, 1);
    field(2, "int", 4, 1);
    field(3, "int", 4, 1);
    for (int id = 4; id <= 8; ++id)
        field(id, "longlong", 8, 10000);
    field(9, "longlong", 8, 1);
    field(10, "longlong", 8, 1);
    field(11, "longlong", 8, 100);
    for (int id = 12; id <= 31; ++id)
        field(id, "longlong", 8, ((id - 12) % 4) < 2 ? 10000 : 1);
    field(32, "longlong", 8, 1);
    field(33, "longlong", 8, 10000);
    field(34, "int", 4, 10000);
    field(35, "longlong", 8, 10000);
    field(36, "longlong", 8, 10000);
    field(37, "int", 4, 10000);
    field(38, "longlong", 8, 10000);
    field(39, "longlong", 8, 1);
    for (int id = 40; id <= 42; ++id)
        field(id, "longlong", 8, 10000);
    field(43, "longlong", 8, 1);
    field(44, "longlong", 8, 10000);
    field(45, "longlong", 8, 10000);
    field(46, "longlong", 8, 1);
    field(49, "longlong", 8, 1);
    field(50, "longlong", 8, 1);
    field(51, "longlong", 8, 10000);
    field(52, "longlong", 8, 10000);
    field(53, "int", 4, 1);
    field(55, "int", 4, 1);
    field(56, "int", 4, 1);
    field(57, "longlong", 8, 1);
    field(63, "longlong", 8, 1);
    field(306, "longlong", 8, 1);
    field(348, "longlong", 8, 10000);
    field(350, "longlong", 8, 10000);
    for (int id = 351; id <= 356; ++id)
        field(id, "longlong", 8, 1);
    field(357, "StringField", 30, 1);
    field(358, "longlong", 8, 1);
    field(359, "longlong", 8, 10000);
    for (int id = 400; id <= 419; ++id)
        field(id, "longlong", 8, ((id - 400) % 4) < 2 ? 10000 : 1);
    for (int id = 500; id <= 509; ++id)
        field(id, "short", 2, 1);
    for (int id : {600, 601, 688, 689})
        field(id, "short", 2, 1);
    field(700, "longlong", 8, 1);
    field(701, "longlong", 8, 1);
    for (int id = 702; id <= 705; ++id)
        field(id, "longlong", 8, 10000);
    field(706, "int", 4, 1);
    field(707, "longlong", 8, 1);
    for (int id = 800; id <= 806; ++id)
        field(id, "int", 4, 1000);
    field(807, "char", 1, 1);
    field(808, "char", 1, 1);
    field(809, "int", 4, 10000);
    field(810, "int", 4, 1);
    field(811, "int", 4, 1);
    for (int id = 850; id <= 885; ++id)
        field(id, "longlong", 8, 1);
    field(3025, "int", 4, 10000);
    field(3026, "longlong", 8, 1);
    field(3027, "longlong", 8, 1);
    field(3028, "int", 4, 10000);
    field(5091, "FiveDayFinance", 61, 10000);

    m_decoders["char"].reset(new AnalyzeCharField);
    m_decoders["short"].reset(new AnalyzeShortField);
    m_decoders["int"].reset(new AnalyzeIntField);
    m_decoders["longlong"].reset(new AnalyzeInt64Field);
    m_decoders["float"].reset(new AnalyzeFloatField);
    m_decoders["double"].reset(new AnalyzeDoubleField);
    m_decoders["CFinanceInfo"].reset(new AnalyzeFinanceInfoField);
    m_decoders["CFinanceMarket"].reset(new AnalyzeFinanceMarketField);
    m_decoders["FiveDayFinance"].reset(new AnalyzeFiveDayFinanceField);
    m_decoders["StringField"].reset(new AnalyzeStringField);

    m_minute[7] = {"short", 2, 1};
    m_minute[1] = {"longlong", 8, 10000};
    m_minute[4] = {"longlong", 8, 10000};
    m_minute[3] = {"longlong", 8, 100};
    for (int id : {2, 5, 6, 8, 9})
        m_minute[id] = {"longlong", 8, 1};

    m_kPoint[1] = {"int", 4, 1};
    for (int id : {2, 3, 4, 5, 9})
        m_kPoint[id] = {"longlong", 4, 10000};
    m_kPoint[8] = {"int", 4, 10000};
    m_kPoint[6] = {"longlong", 8, 1};
    m_kPoint[7] = {"longlong", 8, 100};
    m_dftKPoint = m_kPoint;
    m_dftKPoint.erase(9);

    for (auto &f : m_fields)
        f.second.m_pDecoder = fieldDecoder(f.second.m_sFieldType);
    for (auto *table : {&m_minute, &m_kPoint, &m_dftKPoint})
        for (auto &p : *table)
            p.second.m_pDecoder = fieldDecoder(p.second.m_sFieldType);
}

CommFun::~CommFun()
{
    writeLog("rkcomfun", __LINE__, "CommFun::~CommFun()", 0);
}

std::int16_t CommFun::nextRequestID()
{
    std::uint16_t v = m_requestCounter.load();
    std::uint16_t next;
    do {
        next = v >= 65534 ? 0 : std::uint16_t(v + 1);
    } while (!m_requestCounter.compare_exchange_weak(v, next));
    return std::int16_t(v == 65535 ? 0 : v);
}

void CommFun::resetRequestID()
{
    m_requestCounter.store(0);
}

bool CommFun::readStopBitInt(ByteCursor &cur, std::int32_t &out)
{
    out = std::int32_t(cur.stopBit(5));
    return !cur.failed();
}

bool CommFun::readStopBitInt64(ByteCursor &cur, std::int64_t &out)
{
    out = cur.stopBit(10);
    return !cur.failed();
}

std::string CommFun::fixed4(double value)
{
    return formatC("%.4f", value);
}

namespace {

// m in units of 1/10000 as "int.dddd"; trailing zeros and point dropped on request.
std::string tenThousandths(std::uint64_t m, bool negative, bool strip)
{
    char buf[40];
    char *end = buf + sizeof buf;
    char *p = end;
    std::uint64_t frac = m % 10000;
    std::uint64_t whole = m / 10000;
    for (int i = 0; i < 4; ++i) {
        *--p = char('0' + frac % 10);
        frac /= 10;
    }
    *--p = '.';
    do {
        *--p = char('0' + whole % 10);
        whole /= 10;
    } while (whole);
    if (negative)
        *--p = '-';
    if (strip) {
        while (end[-1] == '0')
            --end;
        if (end[-1] == '.')
            --end;
    }
    return std::string(p, std::size_t(end - p));
}

} // namespace

std::string CommFun::fixedText(std::int64_t raw, int scale)
{
    // Exact for the scales the protocol uses; printf for anything else.
    const std::int64_t limit = std::int64_t(1) << 49;
    if ((scale == 1 || scale == 10 || scale == 100 || scale == 1000 || scale == 10000) && raw > -limit
        && raw < limit) {
        // Below 2^52 ten-thousandths the double printf sees lies within
        // half a ten-thousandth of the exact value, so both texts agree.
        const std::int64_t m = raw * (10000 / scale);
        if (m > -(std::int64_t(1) << 52) && m < (std::int64_t(1) << 52))
            return tenThousandths(std::uint64_t(m < 0 ? -m : m), m < 0, false);
    }
    return formatC("%.4f", double(raw) / (scale ? scale : 1));
}

std::string CommFun::priceText(std::uint64_t raw)
{
    // Six significant digits of raw / 10000, as "%g" prints them. Below
    // 10^10 the result has no exponent; exact ties go to printf so the
    // rounding stays printf's.
    if (raw == 0)
        return "0";
    if (raw < 10000000000ULL) {
        int digits = 0;
        for (std::uint64_t v = raw; v; v /= 10)
            ++digits;
        std::uint64_t q = raw;
        int k = 0;
        if (digits > 6) {
            k = digits - 6;
            std::uint64_t pow = 1;
            for (int i = 0; i < k; ++i)
                pow *= 10;
            const std::uint64_t r = raw % pow;
            const std::uint64_t half = pow / 2;
            q = raw / pow;
            if (r == half)
                return formatC("%g", double(raw) / 10000.0);
            if (r > half)
                ++q;
        }
        std::uint64_t m = q;
        for (int i = 0; i < k; ++i)
            m *= 10;
        if (m < 10000000000ULL)
            return tenThousandths(m, false, true);
    }
    return formatC("%g", double(raw) / 10000.0);
}

std::string CommFun::readInt32Text(ByteCursor &cur, std::int32_t &out, int divisor)
{
    out = cur.i32();
    return fixedText(out, divisor ? divisor : 1);
}

std::string CommFun::readInt16Text(ByteCursor &cur, std::int16_t &out, int divisor)
{
    out = cur.i16();
    return fixedText(out, divisor ? divisor : 1);
}

std::string CommFun::readInt8Text(ByteCursor &cur, std::uint8_t &out, int divisor)
{
    out = cur.u8();
    return fixedText(out, divisor ? divisor : 1);
}

std::string CommFun::readUInt64Text(ByteCursor &cur, std::uint64_t &out, int divisor)
{
    out = cur.u64();
    if (out < (std::uint64_t(1) << 62))
        return fixedText(std::int64_t(out), divisor ? divisor : 1);
    return fixed4(double(out) / (divisor ? divisor : 1));
}

std::string CommFun::readInt64Text(ByteCursor &cur, std::int64_t &out, int divisor)
{
    out = cur.i64();
    return fixedText(out, divisor ? divisor : 1);
}

std::string CommFun::readSizedString(ByteCursor &cur)
{
    const std::int16_t len = cur.i16();
    return cur.fixedText(len < 0 ? 0 : len);
}

bool CommFun::readFinanceInfo(ByteCursor &cur, CFinanceInfo &info)
{
    if (!cur.need(39))
        return false;
    info.m_sFinanceCode = cur.fixedText(6);
    info.m_sFinanceName = cur.fixedText(30);
    info.m_iBit = cur.u8();
    info.m_iMarket = cur.u8();
    info.m_iFinanceType = cur.u8();
    return true;
}

std::uint16_t CommFun::swapShort(std::uint16_t v)
{
    return std::uint16_t((v >> 8) | (v << 8));
}

std::uint32_t CommFun::swapInt(std::uint32_t v)
{
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

std::uint64_t CommFun::swapInt64(std::uint64_t v)
{
    return (std::uint64_t(swapInt(std::uint32_t(v))) << 32) | swapInt(std::uint32_t(v >> 32));
}

float CommFun::swapFloat(float v)
{
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    u = swapInt(u);
    std::memcpy(&v, &u, 4);
    return v;
}

double CommFun::swapDouble(double v)
{
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    u = swapInt64(u);
    std::memcpy(&v, &u, 8);
    return v;
}

std::int64_t CommFun::toDateTimeNumber(std::int32_t packed)
{
    const std::uint32_t p = std::uint32_t(packed);
    return std::int64_t(p >> 20) * 10000000000LL + std::int64_t((p >> 16) & 0xF) * 100000000LL
           + std::int64_t((p >> 11) & 0x1F) * 1000000LL + std::int64_t((p >> 6) & 0x1F) * 10000LL
           + std::int64_t(p & 0x3F) * 100LL;
}

std::int32_t CommFun::toPackedDateTime(std::int64_t v)
{
    const std::int64_t d = v / 1000000;
    const std::int64_t t = v % 1000000;
    return std::int32_t(std::uint32_t(((d / 10000) << 20) | (((d % 10000) / 100) << 16)
                                      | ((d % 100) << 11) | ((t / 10000) << 6)
                                      | ((t % 10000) / 100)));
}

bool CommFun::hasHeadMarker(const unsigned char *buf, std::int64_t len)
{
    static const unsigned char marker[5] = {0, 0, 0, 0, 4};
    return len >= 5 && std::memcmp(buf, marker, 5) == 0;
}

bool CommFun::hasTailMarker(const unsigned char *buf, std::int64_t len)
{
    return len >= 5 && hasHeadMarker(buf + len - 5, 5);
}

std::int64_t CommFun::currentMSecs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

std::string CommFun::currentTimeText()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", d.year(), d.month(), d.day(),
                  t.hour(), t.minute(), t.second(), t.msec());
    return buf;
}

TAG_FIELD_INFO CommFun::getFieldInfo(int fieldId) const
{
    return fieldInfo(fieldId);
}

const TAG_FIELD_INFO &CommFun::fieldInfo(int fieldId) const
{
    static const TAG_FIELD_INFO unknown;
    const auto it = m_fields.find(fieldId);
    return it == m_fields.end() ? unknown : it->second;
}

IAnalyzeField *CommFun::fieldDecoder(const std::string &type) const
{
    const auto it = m_decoders.find(type);
    return it == m_decoders.end() ? nullptr : it->second.get();
}

void CommFun::analyzeFieldByInfo(ByteCursor &cur, const TAG_FIELD_INFO &info, CFinanceRecord &record)
{
    IAnalyzeField *decoder = info.m_pDecoder ? info.m_pDecoder : fieldDecoder(info.m_sFieldType);
    if (!decoder) {
        writeLog("rkcomfun", __LINE__, "unhandle paField.m_sFieldType : " + info.m_sFieldType, 0);
        return;
    }
    decoder->analyzeField(cur, info, record);
}

std::string CommFun::pointValue(const std::map<int, TAG_POINT_INFO> &table, int pointId, ByteCursor &cur,
                                const char *missingId, const char *missingType)
{
    const auto it = table.find(pointId);
    if (it == table.end()) {
        writeLog("rkcomfun", __LINE__, missingId + std::to_string(pointId), pointId);
        return std::string();
    }
    IAnalyzeField *decoder = it->second.m_pDecoder;
    if (!decoder) {
        writeLog("rkcomfun", __LINE__, missingType + it->second.m_sFieldType, 0);
        return std::string();
    }
    return decoder->analyzePointValue(cur, it->second);
}

std::string CommFun::analyzeMinutePoint(int pointId, ByteCursor &cur)
{
    return pointValue(m_minute, pointId, cur, "Unhandle EMinute :", "Unhandle Typte :");
}

std::string CommFun::analyzeKPoint(int pointId, ByteCursor &cur)
{
    return pointValue(m_kPoint, pointId, cur, "Unhandle EKPoint :", "Unhandle Filed Type : ");
}

std::string CommFun::analyzeDftKPoint(int pointId, ByteCursor &cur)
{
    return pointValue(m_dftKPoint, pointId, cur, "Unhandle EDftKPoint :", "Unhandle Filed Type : ");
}

void CommFun::setSpace(GlSpace *space)
{
    m_space.store(space);
}

void CommFun::submitPackage(TAG_REPORT_CONTENT *record)
{
    GlSpace *space = m_space.load();
    if (!space || space->isExit()) {
        delete record;
        return;
    }
    space->addToSendBuf(record);
}

void CommFun::notifyFinanceData(void *record, EFunCode code)
{
    if (DealFinanceDataFun fun = m_dealData.load())
        fun(record, code);
}

void CommFun::notifyConnectState(EConnectState state)
{
    if (DealConnectStateFun fun = m_dealState.load())
        fun(state);
}

void CommFun::setDealFinanceData(DealFinanceDataFun fun) { m_dealData.store(fun); }
void CommFun::setDealConnectState(DealConnectStateFun fun) { m_dealState.store(fun); }
void CommFun::setPrintRecvBuf(PrintRecvBufFun fun) { m_print.store(fun); }
void CommFun::setErrorFun(ErrorFun fun) { m_error.store(fun); }

void CommFun::writeLog(const char *source, int line, const std::string &message, std::int64_t value)
{
    PrintRecvBufFun fun = m_print.load();
    if (!fun)
        return;
    fun(currentTimeText() + ' ' + source + ' ' + std::to_string(line) + "  =====> " + message + ' '
        + std::to_string(value));
}

void CommFun::writeRecvLog(const char *source, int line, const unsigned char *data, std::int64_t length)
{
    PrintRecvBufFun fun = m_print.load();
    if (!fun)
        return;
    std::string out = currentTimeText() + ' ' + source + ' ' + std::to_string(line)
                      + "  =====> Length = " + std::to_string(length) + " RECV ";
    // A dump is capped so a large unknown frame does not flood the log.
    const std::int64_t shown = std::min<std::int64_t>(length, 4096);
    char hex[4];
    for (std::int64_t i = 0; i < shown; ++i) {
        std::snprintf(hex, sizeof hex, "%02x ", data[i]);
        out += hex;
    }
    fun(out);
}
