#pragma once

// Request packages: each turns one input record into one outgoing frame and
// queues it. Frames are built in a growable buffer; a request above 1 MiB,
// or a list longer than its count field can state, is refused with a log
// line and nothing is queued.

#include "rkfinancedefs.h"

#include <cstdint>
#include <list>
#include <string>

struct TAG_RQS_HEAD
{
    int channel = 2;
    int subscribe = 0;
    int funCode = 255;
    int language = 1;
    std::int16_t source = 5;
    std::int16_t requestId = 0;
};

struct DictVersionItem
{
    int kind = 0;
    int version = 0;
};

struct KLineParamItem
{
    int id = 0;
    std::uint8_t param = 0;
    std::string name;
};

struct SecurityItem
{
    std::string code;
    std::uint8_t market = 1;
};

struct TAG_RQS_TEST : TAG_RQS_HEAD {};
struct TAG_RQS_MONITOR : TAG_RQS_HEAD { std::list<int> fields; };
struct TAG_RQS_MARKETINFO : TAG_RQS_HEAD {};
struct TAG_RQS_PINYIN : TAG_RQS_HEAD { std::string code; };
struct TAG_RQS_NEWCODELIST : TAG_RQS_HEAD { std::list<DictVersionItem> versions; };
struct TAG_RQS_CANCSUBS : TAG_RQS_HEAD { std::list<std::int16_t> requestIds; };
struct TAG_RQS_ZXGRT : TAG_RQS_HEAD
{
    std::list<SecurityItem> securities;
    std::list<int> fields;
};
struct TAG_RQS_GGRT : TAG_RQS_HEAD
{
    std::string code;
    std::uint8_t market = 1;
    std::list<int> fields;
};
struct TAG_RQS_KLINE : TAG_RQS_HEAD
{
    std::string code;
    std::uint8_t market = 1;
    std::uint8_t period = 0;
    std::int64_t start = -1;
    std::int16_t number1 = 0;
    std::int16_t count = 0;
    std::list<int> fields;
    std::list<KLineParamItem> params;
};
struct TAG_RQS_DFTKLINE : TAG_RQS_HEAD
{
    std::string code;
    std::uint8_t market = 1;
    std::uint8_t period = 0;
    std::int64_t start = -1;
    std::int16_t number1 = 0;
    std::int16_t count = 0;
    std::list<KLineParamItem> params;
};
struct TAG_RQS_MIN : TAG_RQS_HEAD
{
    std::string code;
    std::uint8_t market = 1;
    std::int16_t number = 0;
    std::list<int> fields;
};
struct TAG_RQS_DFTMIN : TAG_RQS_HEAD
{
    std::string code;
    std::uint8_t market = 1;
    std::int16_t number = 0;
};
struct TAG_RQS_DETAIL : TAG_RQS_HEAD
{
    std::string code;
    std::uint8_t market = 1;
    std::int32_t number1 = 0;
    std::int16_t number2 = 0;
};
struct TAG_RQS_BOARDRANK : TAG_RQS_HEAD
{
    std::int64_t value64 = 0;
    std::int32_t value32 = 0;
    std::int16_t value16a = 0;
    std::int16_t value16b = 0;
    std::uint8_t value8 = 0;
    std::list<std::int16_t> fields;
};
struct TAG_RQS_COMPOSITEBOARDM : TAG_RQS_HEAD
{
    std::int64_t value64 = 0;
    std::int32_t value32 = 0;
};
struct TAG_RQS_BORADINDEX : TAG_RQS_HEAD
{
    std::int16_t value1 = 0;
    std::int16_t value2 = 0;
    std::int16_t value3 = 0;
    std::int16_t value4 = 0;
    std::uint8_t value8 = 0;
    std::list<std::int16_t> values;
};
struct TAG_RQS_INDEXLIST : TAG_RQS_HEAD { std::list<std::int16_t> fields; };
struct TAG_RQS_RELINFO : TAG_RQS_HEAD
{
    std::string code;
    std::uint8_t market = 1;
    std::uint8_t value8 = 0;
    std::int64_t value64 = 0;
};
struct TAG_RQS_EXDIVI : TAG_RQS_HEAD
{
    std::string code;
    std::uint8_t market = 1;
};
struct TAG_RQS_EXDIVIKLINE : TAG_RQS_HEAD
{
    std::string code;
    std::uint8_t market = 1;
    std::uint8_t divType = 0;
    std::uint8_t period = 0;
    std::int64_t start = -1;
    std::int16_t number1 = 0;
    std::int16_t count = 0;
    std::list<int> fields;
    std::list<KLineParamItem> params;
};
struct TAG_RQS_DETAILEXT : TAG_RQS_HEAD
{
    std::string code;
    std::uint8_t market = 1;
    std::int32_t number1 = 0;
    std::int16_t number2 = 0;
    std::list<int> fields;
};
struct TAG_RQS_HISMIN : TAG_RQS_HEAD
{
    std::string code;
    std::uint8_t market = 1;
    std::int64_t dateTime = 0;
    std::int32_t dayCount = 0;
    std::list<int> fields;
};
struct TAG_RQS_BOARDTREE : TAG_RQS_HEAD
{
    std::int64_t block = 0;
    std::uint8_t value1 = 0;
    std::uint8_t value2 = 0;
};

class FINANCE_EXPORT IRequestPackage
{
public:
    virtual ~IRequestPackage() = default;
    virtual void createRequestPackage(void *input) = 0;
};

// Builds one frame: header, big-endian body fields, length; refuses what
// does not fit its count fields or the 1 MiB limit.
class FINANCE_EXPORT RkPackageWriter
{
public:
    explicit RkPackageWriter(const TAG_RQS_HEAD &head);
    RkPackageWriter &u8(std::uint32_t v);
    RkPackageWriter &i16(std::int32_t v);
    RkPackageWriter &i32(std::int32_t v);
    RkPackageWriter &i64(std::int64_t v);
    RkPackageWriter &security(const std::string &code, std::uint8_t market);
    // A count written in `width` bytes (1 or 2); false (and the package
    // refused) when n does not fit.
    bool count(std::size_t n, int width, const char *what);
    void refuse(const std::string &why);
    bool refused() const { return m_refused; }
    // The finished frame, or an empty array when refused.
    QByteArray finish();
    // Queues a finished frame (nothing for an empty one).
    static void submit(const QByteArray &frame);

private:
    QByteArray m_frame;
    bool m_refused = false;
};

#define RK_DECLARE_REQUEST(Name)                                                                  \
    class FINANCE_EXPORT Name : public IRequestPackage                                           \
    {                                                                                            \
    public:                                                                                      \
        void createRequestPackage(void *input) override;                                         \
        static QByteArray build(const void *input);                                              \
    };

RK_DECLARE_REQUEST(CRequestTestPackage)
RK_DECLARE_REQUEST(CRequestMonitorPackage)
RK_DECLARE_REQUEST(CRequestMarketInfoPackage)
RK_DECLARE_REQUEST(CRequestPinYinPackage)
RK_DECLARE_REQUEST(CRequestNewCodeListPackage)
RK_DECLARE_REQUEST(CRequestNewCodeListPackageNew)
RK_DECLARE_REQUEST(CRequestCancsubsPackage)
RK_DECLARE_REQUEST(CRequestZxgrtPackage)
RK_DECLARE_REQUEST(CRequestGgrtPackage)
RK_DECLARE_REQUEST(CRequestKlinePackage)
RK_DECLARE_REQUEST(CRequestDftKlinePackage)
RK_DECLARE_REQUEST(CRequestMinPackage)
RK_DECLARE_REQUEST(CRequestDftminPackage)
RK_DECLARE_REQUEST(CRequestDetailPackage)
RK_DECLARE_REQUEST(CRequestBoardRankPackage)
RK_DECLARE_REQUEST(CRequestCompositeboardmPackage)
RK_DECLARE_REQUEST(CRequestBoardIndexPackage)
RK_DECLARE_REQUEST(CRequestHSIndexListPackage)
RK_DECLARE_REQUEST(CRequestRelInfoPackage)
RK_DECLARE_REQUEST(CRequestHKIndexListPackage)
RK_DECLARE_REQUEST(CRequestExdiviPackage)
RK_DECLARE_REQUEST(CRequestExdiviKlinePackage)
RK_DECLARE_REQUEST(CRequestDetailExtPackage)
RK_DECLARE_REQUEST(CRequestHisMinPackage)
RK_DECLARE_REQUEST(CRequestBoardTreePackage)

#undef RK_DECLARE_REQUEST
