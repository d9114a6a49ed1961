#pragma once

// Protocol-wide types of the quote client: function codes, connection
// states, the callbacks, the frame header and the send and receive records.

#include "finance_global.h"

#include <QByteArray>
#include <QMetaType>

#include <cstdint>
#include <string>

enum EFunCode {
    FUN_RQS_TEST = 0,
    FUN_RQS_MONITOR = 2,
    FUN_RQS_MARKETINFO = 3,
    FUN_RQS_PINYIN = 4,
    FUN_RQS_NEWCODELIST = 5,
    FUN_RQS_NEWCODELISTNEW = 6,
    FUN_RQS_CANCSUBS = 17,
    FUN_RQS_ZXGRT = 32,
    FUN_RQS_GGRT = 33,
    FUN_RQS_KLINE = 34,
    FUN_RQS_DFTKLINE = 35,
    FUN_RQS_MIN = 36,
    FUN_RQS_DFTMIN = 37,
    FUN_RQS_DETAIL = 38,
    FUN_RQS_BOARDRANK = 40,
    FUN_RQS_COMPOSITEBOARDM = 41,
    FUN_RQS_BOARDINDEX = 42,
    FUN_RQS_HSINDEXLIST = 43,
    FUN_RQS_RELINFO = 44,
    FUN_RQS_HKINDEXLIST = 45,
    FUN_RQS_EXDIVI = 55,
    FUN_RQS_EXDIVIKLINE = 59,
    FUN_RQS_DETAILEXT = 67,
    FUN_RQS_HISMIN = 178,
    FUN_RQS_BOARDTREE = 180,
};

enum EConnectState {
    CONNECT_DISCONNECTED = 0,
    CONNECT_CONNECTED = 1,
    CONNECT_RECONNECTED = 2,
};

using DealFinanceDataFun = void (*)(void *record, EFunCode code);
using DealConnectStateFun = void (*)(EConnectState state);
using PrintRecvBufFun = void (*)(const std::string &line);
using ErrorFun = void (*)(const std::string &text);

namespace RkFinance {
constexpr int kHeaderSize = 14;
constexpr std::uint8_t kKindPlain = 1;
constexpr std::uint8_t kKindHeartbeat = 4;
constexpr std::uint8_t kKindCompressed = 0xF1;
constexpr int kDataKind = 255;
// A received frame above this size closes the link.
constexpr std::int64_t kMaxFrameSize = 16 * 1024 * 1024;
// Inflated frames above this size are dropped.
constexpr std::int64_t kMaxInflatedSize = 64 * 1024 * 1024;
// An outgoing request above this size is refused.
constexpr std::int64_t kMaxRequestSize = 1024 * 1024;
// A seed message must carry at least this many bytes.
constexpr int kMinSeedSize = 24;
constexpr int kVerifyTextSize = 9;
} // namespace RkFinance

// The 14-byte frame header. In the copy handed to the decoders only
// requestId is in host order; the other multi-byte fields keep wire order.
#pragma pack(push, 1)
struct TAG_PACK_HEADER
{
    std::uint32_t length = 0;
    std::uint8_t kind = 1;
    std::uint8_t channel = 2;
    std::uint8_t hasStock = 1;
    std::uint16_t subscribe = 0;
    std::uint8_t source = 5;
    std::uint8_t funCode = 0;
    std::uint8_t language = 1;
    std::uint16_t requestId = 0;
};
#pragma pack(pop)
static_assert(sizeof(TAG_PACK_HEADER) == 14, "wire header is 14 bytes");

// One outgoing frame. The buffer grows as the package writes; a request
// above kMaxRequestSize is refused before it is queued.
struct TAG_REPORT_CONTENT
{
    int m_iKind = RkFinance::kDataKind;
    int m_iUsed = 0;
    QByteArray m_data;
};
using CReportContent = TAG_REPORT_CONTENT;
Q_DECLARE_METATYPE(CReportContent *)

// One received whole frame waiting for the analyze thread.
struct TAG_RECV_CONTENT
{
    int m_iKind = RkFinance::kDataKind;
    int m_iLength = 0;
    QByteArray m_data;
    bool m_bProcessed = false;
};
