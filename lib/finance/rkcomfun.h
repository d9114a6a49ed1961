#pragma once

// CommFun: the quote client's shared functions: readers over the bounded
// cursor, byte swaps, packed date-times, the security block, the request-id
// counter, the way into the send queue, the outward callbacks, the log
// lines, and the field dictionary with its point tables and decoders.

#include "rkanalyzefield.h"
#include "rkfinancedefs.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

class GlSpace;

class FINANCE_EXPORT CommFun
{
public:
    static CommFun *instance();

    // Request ids: an atomic 16-bit counter handing out 0, 1, ... 65534 and
    // then 0 again. 65535 is skipped: widened to a signed id it is -1, which
    // the data centre reads as "nothing sent".
    std::int16_t nextRequestID();
    void resetRequestID();

    // Readers over a bounded cursor (big-endian).
    static std::uint8_t readChar(ByteCursor &cur) { return cur.u8(); }
    static std::int16_t readShort(ByteCursor &cur) { return cur.i16(); }
    static std::int32_t readInt(ByteCursor &cur) { return cur.i32(); }
    static std::int64_t readInt64(ByteCursor &cur) { return cur.i64(); }
    static bool readStopBitInt(ByteCursor &cur, std::int32_t &out);
    static bool readStopBitInt64(ByteCursor &cur, std::int64_t &out);
    static std::string readInt32Text(ByteCursor &cur, std::int32_t &out, int divisor);
    static std::string readInt16Text(ByteCursor &cur, std::int16_t &out, int divisor);
    static std::string readInt8Text(ByteCursor &cur, std::uint8_t &out, int divisor);
    static std::string readUInt64Text(ByteCursor &cur, std::uint64_t &out, int divisor);
    static std::string readInt64Text(ByteCursor &cur, std::int64_t &out, int divisor);
    // i16 length then that many bytes; a negative length counts as 0.
    static std::string readSizedString(ByteCursor &cur);
    static bool readFinanceInfo(ByteCursor &cur, CFinanceInfo &info);

    // Texts, always in the C locale.
    static std::string fixed4(double value);       // "%.4f"
    // "%.4f" of raw / scale, formatted exactly without going through printf.
    static std::string fixedText(std::int64_t raw, int scale);
    static std::string priceText(std::uint64_t raw); // raw / 10000 as "%g"

    static std::uint16_t swapShort(std::uint16_t v);
    static std::uint32_t swapInt(std::uint32_t v);
    static std::uint64_t swapInt64(std::uint64_t v);
    static float swapFloat(float v);
    static double swapDouble(double v);

    static std::int64_t toDateTimeNumber(std::int32_t packed);
    static std::int32_t toPackedDateTime(std::int64_t decimal);

    static bool hasHeadMarker(const unsigned char *buf, std::int64_t len);
    static bool hasTailMarker(const unsigned char *buf, std::int64_t len);

    static std::int64_t currentMSecs();
    static std::string currentTimeText();

    // Field dictionary and point tables.
    TAG_FIELD_INFO getFieldInfo(int fieldId) const;
    // The dictionary entry without a copy (an entry with id -1 when unknown).
    const TAG_FIELD_INFO &fieldInfo(int fieldId) const;
    void analyzeFieldByInfo(ByteCursor &cur, const TAG_FIELD_INFO &info, CFinanceRecord &record);
    std::string analyzeMinutePoint(int pointId, ByteCursor &cur);
    std::string analyzeKPoint(int pointId, ByteCursor &cur);
    std::string analyzeDftKPoint(int pointId, ByteCursor &cur);
    IAnalyzeField *fieldDecoder(const std::string &type) const;

    // The send queue and the callbacks.
    void setSpace(GlSpace *space);
    void submitPackage(TAG_REPORT_CONTENT *record);
    void notifyFinanceData(void *record, EFunCode code);
    void notifyConnectState(EConnectState state);
    void setDealFinanceData(DealFinanceDataFun fun);
    void setDealConnectState(DealConnectStateFun fun);
    void setPrintRecvBuf(PrintRecvBufFun fun);
    void setErrorFun(ErrorFun fun);

    void writeLog(const char *source, int line, const std::string &message, std::int64_t value);
    void writeRecvLog(const char *source, int line, const unsigned char *data, std::int64_t length);

    ~CommFun();

private:
    CommFun();
    std::string pointValue(const std::map<int, TAG_POINT_INFO> &table, int pointId, ByteCursor &cur,
                           const char *missingId, const char *missingType);

    std::atomic<std::uint16_t> m_requestCounter{0};
    std::map<int, TAG_FIELD_INFO> m_fields;
    std::map<int, TAG_POINT_INFO> m_minute;
    std::map<int, TAG_POINT_INFO> m_kPoint;
    std::map<int, TAG_POINT_INFO> m_dftKPoint;
    std::map<std::string, std::unique_ptr<IAnalyzeField>> m_decoders;

    std::atomic<GlSpace *> m_space{nullptr};
    std::atomic<DealFinanceDataFun> m_dealData{nullptr};
    std::atomic<DealConnectStateFun> m_dealState{nullptr};
    std::atomic<PrintRecvBufFun> m_print{nullptr};
    std::atomic<ErrorFun> m_error{nullptr};
};
