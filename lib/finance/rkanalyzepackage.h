#pragma once

// Reply decoders: one object per function code, each building one record per
// frame and handing it to the finance-data callback for the length of the
// call. All of them read through the bounded cursor: on the first read that
// does not fit, the record keeps only its complete rows and is delivered.

#include "rkcomfun.h"
#include "rkrequestpackage.h"

#include <QReadWriteLock>

#include <list>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class FINANCE_EXPORT IAnalyzePackage
{
public:
    virtual ~IAnalyzePackage() = default;
    virtual void analyzePackage(const unsigned char *body, int length, const TAG_PACK_HEADER &header) = 0;
};

// ---- records ----------------------------------------------------------------

struct TAG_KLINE_ITEM
{
    std::int64_t m_lDateTime = 0;
    std::string m_sPrice2;
    std::string m_sPrice3;
    std::string m_sPrice4;
    std::string m_sPrice5;
    std::int64_t m_lVolume = 0;
    std::int64_t m_lAmount = 0;
    std::string m_sValue8;
    std::string m_sPrice9;
};

struct TAG_ANS_KLINE
{
    std::int16_t m_iRequestID = 0;
    CFinanceInfo m_oFinanceInfo;
    int m_iKLineType = 33;
    std::uint8_t m_iPointNum = 0;
    std::list<int> m_lstPoint;
    std::int16_t m_iKLineNum = 0;
    std::list<TAG_KLINE_ITEM> m_lstKLine;
    std::uint8_t m_iParamNum = 0;
    std::list<KLineParamItem> m_lstParam;
    int m_iFlag = 0;
};

struct TAG_DFTKLINE_ITEM
{
    std::int64_t m_lDateTime = 0;
    std::string m_sPrice2;
    std::string m_sPrice3;
    std::string m_sPrice4;
    std::string m_sPrice5;
    std::int64_t m_lVolume = 0;
    std::int64_t m_lAmount = 0;
    std::string m_sValue8;
};

struct TAG_ANS_DFTKLINE
{
    CFinanceInfo m_oFinanceInfo;
    int m_iKLineType = 33;
    std::int16_t m_iRequestID = 0;
    std::int16_t m_iKLineNum = 0;
    std::list<TAG_DFTKLINE_ITEM> m_lstKLine;
    std::uint8_t m_iParamNum = 0;
    std::list<KLineParamItem> m_lstParam;
    int m_iFlag = 0;
};

struct TAG_MIN_ITEM
{
    std::string m_sPrice;    // point 1
    std::string m_sVolume;   // point 2
    std::string m_sAmount;   // point 3
    std::string m_sAvgPrice; // point 4
    std::string m_sValue5;
    std::string m_sValue6;
    std::string m_sValue7;
    std::string m_sValue8;
    std::string m_sTime;     // point 9: yyyyMMddhhmm as "%.4f"
};

struct TAG_ANS_MIN
{
    CFinanceInfo m_oFinanceInfo;
    std::int16_t m_iRequestID = 0;
    std::string m_sPreClose;
    std::int64_t m_lValue1 = 0;
    std::int64_t m_lValue2 = 0;
    std::int16_t m_iValue3 = 0;
    std::list<int> m_lstPoint;
    std::list<TAG_MIN_ITEM> m_lstMin;
};

struct TAG_ANS_HISMIN
{
    CFinanceInfo m_oFinanceInfo;
    std::string m_sPreClose;
    std::int64_t m_lValue1 = 0;
    std::int64_t m_lValue2 = 0;
    std::int16_t m_iValue3 = 0;
    std::uint8_t m_iPointNum = 0;
    std::list<int> m_lstPoint;
    std::list<TAG_MIN_ITEM> m_lstMin;
};

struct TAG_DFTMIN_ITEM
{
    std::string m_sPrice;
    std::int64_t m_lValue2 = 0;
    std::string m_sPrice3;
    std::int64_t m_lValue4 = 0;
    std::int64_t m_lValue5 = 0;
};

struct TAG_ANS_DFTMIN
{
    CFinanceInfo m_oFinanceInfo;
    std::int16_t m_iRequestID = 0;
    std::string m_sPreClose;
    std::int64_t m_lValue1 = 0;
    std::int64_t m_lValue2 = 0;
    std::int16_t m_iValue3 = 0;
    std::list<TAG_DFTMIN_ITEM> m_lstMin;
};

struct TAG_DETAIL_ITEM
{
    std::string m_sPrice;
    std::int64_t m_lValue2 = 0;
    std::int32_t m_iValue3 = 0;
    std::int32_t m_iValue4 = 0;
    int m_iDirection = 0;
};

// Day details (38). The previous close travels right after the security
// block of a first packet as a u64 price text, as in the extended details.
struct TAG_ANS_DETAIL
{
    CFinanceInfo m_oFinanceInfo;
    std::int16_t m_iRequestID = 0;
    std::string m_sPreClose;
    std::list<TAG_DETAIL_ITEM> m_lstDetail;
};

struct TAG_DETAILEXT_ITEM
{
    std::string m_sPrice;
    std::int64_t m_lVolume = 0;
    std::int32_t m_iTime = 0;
    std::int32_t m_iValue4 = 0;
    int m_iDirection = 66;
    std::int32_t m_iValue6 = 0;
    std::int32_t m_iValue7 = 0;
    int m_iValue8 = 1;
    std::int64_t m_lValue9 = 0;
};

struct TAG_ANS_DETAILEXT
{
    CFinanceInfo m_oFinanceInfo;
    std::int16_t m_iRequestID = 0;
    std::string m_sPreClose;
    std::list<TAG_DETAILEXT_ITEM> m_lstDetail;
    int m_iPointNum = 0;
    std::list<int> m_lstPoint;
};

struct TAG_ANS_ZXGRT
{
    std::int16_t m_iRequestID = 0;
    std::int16_t m_iFieldNum = 0;
    std::list<int> m_lstField;
    std::int16_t m_iRowNum = 0;
    std::list<CFinanceRecord> m_lstRow;
};

struct TAG_ANS_GGRT
{
    std::int16_t m_iFieldNum = 0;
    std::int16_t m_iRequestID = 0;
    std::list<int> m_lstField;
    CFinanceRecord m_oFinanceRecord;
};

struct TAG_ANS_BOARDRANK
{
    std::uint64_t m_lBlockID = 0;
    std::int32_t m_iValue = 0;
    std::int16_t m_iRequestID = 0;
    std::int16_t m_iFieldNum = 0;
    std::list<int> m_lstField;
    std::int16_t m_iRowNum = 0;
    std::list<CFinanceRecord> m_lstRow;
};

struct TAG_MONITOR_ITEM
{
    std::uint8_t m_iByte1 = 0;
    int m_iByte2 = 0;
    std::uint64_t m_lValue1 = 0;
    std::uint64_t m_lValue2 = 0;
};

struct TAG_ANS_MONITOR
{
    std::int16_t m_iNum = 0;
    std::list<TAG_MONITOR_ITEM> m_lstItem;
};

struct TAG_MARKET_STATE
{
    std::uint8_t m_iMarketID = 0;
    int m_iLastTradeDate = 0;
    int m_iMarketState = 0;
};

struct TAG_ANS_MARKETINFO
{
    std::uint8_t m_iMarketNum = 0;
    std::list<TAG_MARKET_STATE> m_lstMarket;
};

struct TAG_ANS_PINYIN
{
    std::int16_t m_iLen = 0;
    std::list<CFinanceInfo> m_lstInfo;
};

struct TAG_NEWCODE_ITEM
{
    int m_iOperation = 1;
    int m_iMarket = 1;
    int m_iFinanceType = 2;
    int m_iExchangeCode = 0;
    std::int64_t m_lSecuID = 0;
    std::string m_sServiceCode;
    std::string m_sFinanceCode;
    std::string m_sFinanceName;
    std::string m_sFinanceSpell;
};

struct TAG_ANS_NEWCODELIST
{
    std::int16_t m_iVersionNum = 0;
    std::list<DictVersionItem> m_lstVersion;
    std::int16_t m_iCodeNum = 0;
    std::list<TAG_NEWCODE_ITEM> m_lstCode;
};

struct TAG_ANS_BOARDINDEX
{
    std::int16_t m_iFirstValue = 0;
    std::int16_t m_iFieldNum = 0;
    std::int16_t m_iRequestID = 0;
    std::list<int> m_lstField;
    std::int16_t m_iRowNum = 0;
    std::list<CFinanceRecord> m_lstRow;
};

struct TAG_ANS_INDEXLIST
{
    std::int16_t m_iFieldNum = 0;
    std::list<int> m_lstField;
    std::int16_t m_iRowNum = 0;
    std::list<CFinanceRecord> m_lstRow;
};

struct TAG_BOARD_TREE_NODE
{
    std::int64_t m_iID = 0;
    std::uint8_t m_iIdTag = 0;
    std::int64_t m_iParentID = 0;
    std::uint8_t m_iParentTag = 0;
    std::string m_sName;
};

struct TAG_ANS_BOARDTREE
{
    std::int16_t m_iRequestID = 0;
    // Keyed by parent id; nodes of one parent keep wire order.
    std::multimap<std::int64_t, TAG_BOARD_TREE_NODE> m_mapNode;
};

struct TAG_ANS_RELINFO
{
    CFinanceMarket m_oFinanceMarket;
    std::int16_t m_iRequestID = 0;
    int m_iRelInfo = 0;
    std::int64_t m_iLastTime = 0;
    std::int16_t m_iInfoLen = 0;
    std::string m_pInfo; // the information bytes, NUL-terminated by std::string
};

struct TAG_RANK_ITEM
{
    CFinanceInfo m_oFinanceInfo;
    std::string m_sValue1;
    std::string m_sValue2;
    int m_iCategory = 0;
    std::string m_sValue3;
};

struct TAG_ANS_RANK
{
    std::int64_t m_iValue = 0;
    std::uint8_t m_iCount = 0;
    std::map<int, std::list<TAG_RANK_ITEM>> m_mapRank;
};

struct TAG_EXDIVI_ITEM
{
    std::string m_sValue1;
    std::string m_sValue2;
    std::string m_sValue3;
    std::string m_sValue4;
    std::string m_sValue5;
    std::string m_sValue6;
};

struct TAG_ANS_EXDIVI
{
    CFinanceInfo m_oFinanceInfo;
    std::int16_t m_iExdiviNum = 0;
    std::list<TAG_EXDIVI_ITEM> m_lstExdivi;
};

struct TAG_EXDIVIKLINE_ITEM
{
    std::int64_t m_lDateTime = 0;
    std::string m_sPrice2;
    std::string m_sPrice3;
    std::string m_sPrice4;
    std::string m_sPrice5;
    std::int64_t m_lVolume = 0;
    std::int64_t m_lAmount = 0;
    std::string m_sValue8;
    std::int64_t m_lValue9 = 0;
};

struct TAG_ANS_EXDIVIKLINE
{
    CFinanceInfo m_oFinanceInfo;
    int m_iExdiviType = 0;
    int m_iKLineType = 33;
    std::uint8_t m_iPointNum = 0;
    std::list<int> m_lstPoint;
    std::int16_t m_iRequestID = 0;
    std::int16_t m_iKLineNum = 0;
    std::list<TAG_EXDIVIKLINE_ITEM> m_lstKLine;
    std::uint8_t m_iParamNum = 0;
    std::list<KLineParamItem> m_lstParam;
    int m_iFlag = 0;
};

// ---- the call-auction intervals of decoder 67 -------------------------------

// Call-auction intervals by stock key ("code-market"), filled on the GUI
// thread (from the trading-time service) and read by the analyze thread. A
// read never blocks on the network: an unknown key has no interval.
class FINANCE_EXPORT RkCallAuctionIntervals
{
public:
    static RkCallAuctionIntervals *instance();
    // Start and end as hhmmss numbers.
    void setInterval(const std::string &stockKey, int startHhmmss, int endHhmmss);
    void removeInterval(const std::string &stockKey);
    void clear();
    bool interval(const std::string &stockKey, int &startHhmmss, int &endHhmmss) const;

private:
    mutable QReadWriteLock m_lock;
    std::unordered_map<std::string, std::pair<int, int>> m_map;
};

// ---- decoders -----------------------------------------------------------------

// Identity of a first packet kept for the continuation packets of the same
// request id (and, for minutes and details, the previous close text).
struct RkIdentityEntry
{
    CFinanceInfo info;
    std::string preClose;
};

#define RK_DECLARE_DECODER(Name)                                                                  \
    class FINANCE_EXPORT Name : public IAnalyzePackage                                           \
    {                                                                                            \
    public:                                                                                      \
        void analyzePackage(const unsigned char *body, int length,                               \
                            const TAG_PACK_HEADER &header) override;                             \
                                                                                                 \
    private:                                                                                     \
        std::map<std::int16_t, RkIdentityEntry> m_cache;                                         \
    };

RK_DECLARE_DECODER(CAnalyzeKlinePackage)
RK_DECLARE_DECODER(CAnalyzeDftKlinePackage)
RK_DECLARE_DECODER(CAnalyzeMinPackage)
RK_DECLARE_DECODER(CAnalyzeDftminPackage)
RK_DECLARE_DECODER(CAnalyzeHisMinPackage)
RK_DECLARE_DECODER(CAnalyzeDetailPackage)
RK_DECLARE_DECODER(CAnalyzeDetailExtPackage)
RK_DECLARE_DECODER(CAnalyzeZxgrtPackage)
RK_DECLARE_DECODER(CAnalyzeGgrtPackage)
RK_DECLARE_DECODER(CAnalyzeBoardRankPackage)
RK_DECLARE_DECODER(CAnalyzeMointorPackage)
RK_DECLARE_DECODER(CAnalyzeMarketInfoPackage)
RK_DECLARE_DECODER(CAnalyzePinYinPackage)
RK_DECLARE_DECODER(CAnalyzeNewCodeListPackage)
RK_DECLARE_DECODER(CAnalyzeNewCodeListPackageNew)
RK_DECLARE_DECODER(CAnalyzeBoardIndexPackage)
RK_DECLARE_DECODER(CAnalyzeHSIndexListPackage)
RK_DECLARE_DECODER(CAnalyzeHKIndexListPackage)
RK_DECLARE_DECODER(CAnalyzeBoardTreePackage)
RK_DECLARE_DECODER(CAnalyzeRelInfoPackage)
RK_DECLARE_DECODER(CAnalyzeCompositeboardmPackage)
RK_DECLARE_DECODER(CAnalyzeExdiviPackage)
RK_DECLARE_DECODER(CAnalyzeExdiviKlinePackage)

#undef RK_DECLARE_DECODER

// Hands each whole frame to the decoder of its function code.
class FINANCE_EXPORT CAnalyzeReport
{
public:
    CAnalyzeReport();
    ~CAnalyzeReport();

    void analyzeReport(const unsigned char *data, int len);
    IAnalyzePackage *decoder(int funCode) const;

private:
    void analyzePlain(unsigned char *data, int len);
    std::map<int, std::unique_ptr<IAnalyzePackage>> m_decoders;
};
