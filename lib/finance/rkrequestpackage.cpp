#include "rkrequestpackage.h"

#include "rkcomfun.h"

RkPackageWriter::RkPackageWriter(const TAG_RQS_HEAD &head)
{
    m_frame.reserve(64);
    m_frame.append(4, '\0');
    m_frame.append(char(RkFinance::kKindPlain));
    m_frame.append(char(head.channel));
    m_frame.append(char(1)); // hasStock
    m_frame.append(char(head.subscribe >> 8)).append(char(head.subscribe));
    m_frame.append(char(head.source));
    m_frame.append(char(head.funCode));
    m_frame.append(char(head.language));
    m_frame.append(char(head.requestId >> 8)).append(char(head.requestId));
}

RkPackageWriter &RkPackageWriter::u8(std::uint32_t v)
{
    m_frame.append(char(v));
    return *this;
}

RkPackageWriter &RkPackageWriter::i16(std::int32_t v)
{
    m_frame.append(char(v >> 8)).append(char(v));
    return *this;
}

RkPackageWriter &RkPackageWriter::i32(std::int32_t v)
{
    for (int s = 24; s >= 0; s -= 8)
        m_frame.append(char(std::uint32_t(v) >> s));
    return *this;
}

RkPackageWriter &RkPackageWriter::i64(std::int64_t v)
{
    for (int s = 56; s >= 0; s -= 8)
        m_frame.append(char(std::uint64_t(v) >> s));
    return *this;
}

RkPackageWriter &RkPackageWriter::security(const std::string &code, std::uint8_t market)
{
    char c[6] = {0, 0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < 6 && i < code.size(); ++i)
        c[i] = code[i];
    m_frame.append(c, 6);
    m_frame.append(char(market));
    return *this;
}

bool RkPackageWriter::count(std::size_t n, int width, const char *what)
{
    const std::size_t max = width == 1 ? 255 : 65535;
    if (n > max) {
        refuse(std::string("list too long for its count field: ") + what);
        return false;
    }
    if (width == 1)
        u8(std::uint32_t(n));
    else
        i16(std::int32_t(n));
    return true;
}

void RkPackageWriter::refuse(const std::string &why)
{
    if (!m_refused) {
        const int code = quint8(m_frame.at(10));
        CommFun::instance()->writeLog("rkrequestpackage", __LINE__, "request refused, " + why, code);
    }
    m_refused = true;
}

QByteArray RkPackageWriter::finish()
{
    if (m_refused)
        return QByteArray();
    if (m_frame.size() > RkFinance::kMaxRequestSize) {
        refuse("request above 1 MiB");
        return QByteArray();
    }
    const std::uint32_t l = std::uint32_t(m_frame.size() - 5);
    m_frame[0] = char(l >> 24);
    m_frame[1] = char(l >> 16);
    m_frame[2] = char(l >> 8);
    m_frame[3] = char(l);
    return m_frame;
}

void RkPackageWriter::submit(const QByteArray &frame)
{
    if (frame.isEmpty())
        return;
    auto *record = new TAG_REPORT_CONTENT;
    record->m_data = frame;
    record->m_iUsed = frame.size();
    CommFun::instance()->submitPackage(record);
}

namespace {

template <typename List>
bool writeIds8(RkPackageWriter &w, const List &ids, const char *what)
{
    if (!w.count(ids.size(), 1, what))
        return false;
    for (const auto &id : ids)
        w.u8(std::uint32_t(id));
    return true;
}

template <typename List>
bool writeIds16(RkPackageWriter &w, const List &ids, const char *what)
{
    if (!w.count(ids.size(), 2, what))
        return false;
    for (const auto &id : ids)
        w.i16(std::int32_t(id));
    return true;
}

bool writeParams(RkPackageWriter &w, const std::list<KLineParamItem> &params)
{
    if (!w.count(params.size(), 1, "parameters"))
        return false;
    for (const KLineParamItem &p : params)
        w.u8(std::uint32_t(p.id)).u8(p.param);
    return true;
}

} // namespace

#define RK_DEFINE_SUBMIT(Name)                                                                    \
    void Name::createRequestPackage(void *input) { RkPackageWriter::submit(build(input)); }

RK_DEFINE_SUBMIT(CRequestTestPackage)
RK_DEFINE_SUBMIT(CRequestMonitorPackage)
RK_DEFINE_SUBMIT(CRequestMarketInfoPackage)
RK_DEFINE_SUBMIT(CRequestPinYinPackage)
RK_DEFINE_SUBMIT(CRequestNewCodeListPackage)
RK_DEFINE_SUBMIT(CRequestNewCodeListPackageNew)
RK_DEFINE_SUBMIT(CRequestCancsubsPackage)
RK_DEFINE_SUBMIT(CRequestZxgrtPackage)
RK_DEFINE_SUBMIT(CRequestGgrtPackage)
RK_DEFINE_SUBMIT(CRequestKlinePackage)
RK_DEFINE_SUBMIT(CRequestDftKlinePackage)
RK_DEFINE_SUBMIT(CRequestMinPackage)
RK_DEFINE_SUBMIT(CRequestDftminPackage)
RK_DEFINE_SUBMIT(CRequestDetailPackage)
RK_DEFINE_SUBMIT(CRequestBoardRankPackage)
RK_DEFINE_SUBMIT(CRequestCompositeboardmPackage)
RK_DEFINE_SUBMIT(CRequestBoardIndexPackage)
RK_DEFINE_SUBMIT(CRequestHSIndexListPackage)
RK_DEFINE_SUBMIT(CRequestRelInfoPackage)
RK_DEFINE_SUBMIT(CRequestHKIndexListPackage)
RK_DEFINE_SUBMIT(CRequestExdiviPackage)
RK_DEFINE_SUBMIT(CRequestExdiviKlinePackage)
RK_DEFINE_SUBMIT(CRequestDetailExtPackage)
RK_DEFINE_SUBMIT(CRequestHisMinPackage)
RK_DEFINE_SUBMIT(CRequestBoardTreePackage)

#undef RK_DEFINE_SUBMIT

QByteArray CRequestTestPackage::build(const void *input)
{
    return RkPackageWriter(*static_cast<const TAG_RQS_HEAD *>(input)).finish();
}

QByteArray CRequestMarketInfoPackage::build(const void *input)
{
    return RkPackageWriter(*static_cast<const TAG_RQS_HEAD *>(input)).finish();
}

QByteArray CRequestMonitorPackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_MONITOR *>(input);
    RkPackageWriter w(r);
    if (w.count(r.fields.size(), 2, "monitor fields"))
        for (int id : r.fields)
            w.u8(std::uint32_t(id));
    return w.finish();
}

QByteArray CRequestPinYinPackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_PINYIN *>(input);
    TAG_RQS_HEAD head;
    head.channel = r.channel;
    head.funCode = FUN_RQS_PINYIN;
    RkPackageWriter w(head);
    w.security(r.code, 0); // code (6 bytes) and one byte 0
    return w.finish();
}

QByteArray CRequestNewCodeListPackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_NEWCODELIST *>(input);
    RkPackageWriter w(r);
    if (r.versions.size() * 5 > 65535)
        w.refuse("version list too long");
    else
        w.i16(std::int32_t(r.versions.size() * 5));
    for (const DictVersionItem &v : r.versions)
        w.u8(std::uint32_t(v.kind)).i32(v.version);
    return w.finish();
}

QByteArray CRequestNewCodeListPackageNew::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_NEWCODELIST *>(input);
    RkPackageWriter w(r);
    if (w.count(r.versions.size(), 2, "versions"))
        for (const DictVersionItem &v : r.versions)
            w.u8(std::uint32_t(v.kind)).i32(v.version);
    return w.finish();
}

QByteArray CRequestCancsubsPackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_CANCSUBS *>(input);
    RkPackageWriter w(r);
    writeIds16(w, r.requestIds, "request ids");
    return w.finish();
}

QByteArray CRequestZxgrtPackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_ZXGRT *>(input);
    RkPackageWriter w(r);
    if (w.count(r.securities.size(), 2, "securities"))
        for (const SecurityItem &s : r.securities)
            w.security(s.code, s.market);
    writeIds16(w, r.fields, "fields");
    return w.finish();
}

QByteArray CRequestGgrtPackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_GGRT *>(input);
    RkPackageWriter w(r);
    w.security(r.code, r.market);
    writeIds16(w, r.fields, "fields");
    return w.finish();
}

QByteArray CRequestKlinePackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_KLINE *>(input);
    RkPackageWriter w(r);
    w.security(r.code, r.market).u8(r.period);
    w.i32(r.start == -1 ? -1 : CommFun::toPackedDateTime(r.start));
    w.i16(r.number1).i16(r.count);
    writeIds8(w, r.fields, "fields");
    writeParams(w, r.params);
    return w.finish();
}

QByteArray CRequestDftKlinePackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_DFTKLINE *>(input);
    RkPackageWriter w(r);
    w.security(r.code, r.market).u8(r.period).i32(CommFun::toPackedDateTime(r.start));
    w.i16(r.number1).i16(r.count);
    writeParams(w, r.params);
    return w.finish();
}

QByteArray CRequestMinPackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_MIN *>(input);
    RkPackageWriter w(r);
    w.security(r.code, r.market).i16(r.number);
    writeIds8(w, r.fields, "fields");
    return w.finish();
}

QByteArray CRequestDftminPackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_DFTMIN *>(input);
    RkPackageWriter w(r);
    w.security(r.code, r.market).i16(r.number);
    return w.finish();
}

QByteArray CRequestDetailPackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_DETAIL *>(input);
    RkPackageWriter w(r);
    w.security(r.code, r.market).i32(r.number1).i16(r.number2);
    return w.finish();
}

QByteArray CRequestBoardRankPackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_BOARDRANK *>(input);
    RkPackageWriter w(r);
    w.i64(r.value64).i32(r.value32).i16(r.value16a).i16(r.value16b).u8(r.value8);
    writeIds16(w, r.fields, "fields");
    return w.finish();
}

QByteArray CRequestCompositeboardmPackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_COMPOSITEBOARDM *>(input);
    RkPackageWriter w(r);
    w.i64(r.value64).i32(r.value32);
    return w.finish();
}

QByteArray CRequestBoardIndexPackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_BORADINDEX *>(input);
    RkPackageWriter w(r);
    w.i16(r.value1).i16(r.value2).i16(r.value3).i16(r.value4).u8(r.value8);
    writeIds16(w, r.values, "values");
    return w.finish();
}

QByteArray CRequestHSIndexListPackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_INDEXLIST *>(input);
    RkPackageWriter w(r);
    writeIds16(w, r.fields, "fields");
    return w.finish();
}

QByteArray CRequestHKIndexListPackage::build(const void *input)
{
    return CRequestHSIndexListPackage::build(input);
}

QByteArray CRequestRelInfoPackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_RELINFO *>(input);
    RkPackageWriter w(r);
    w.security(r.code, r.market).u8(r.value8).i64(r.value64);
    return w.finish();
}

QByteArray CRequestExdiviPackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_EXDIVI *>(input);
    RkPackageWriter w(r);
    w.security(r.code, r.market);
    return w.finish();
}

QByteArray CRequestExdiviKlinePackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_EXDIVIKLINE *>(input);
    RkPackageWriter w(r);
    w.security(r.code, r.market).u8(r.divType).u8(r.period).i32(CommFun::toPackedDateTime(r.start));
    w.i16(r.number1).i16(r.count);
    writeIds8(w, r.fields, "fields");
    writeParams(w, r.params);
    return w.finish();
}

QByteArray CRequestDetailExtPackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_DETAILEXT *>(input);
    RkPackageWriter w(r);
    w.security(r.code, r.market).i32(r.number1).i16(r.number2);
    writeIds8(w, r.fields, "fields");
    return w.finish();
}

QByteArray CRequestHisMinPackage::build(const void *input)
{
    auto head = *static_cast<const TAG_RQS_HISMIN *>(input);
    head.source = 5;
    RkPackageWriter w(head);
    w.security(head.code, head.market).i32(CommFun::toPackedDateTime(head.dateTime)).i32(head.dayCount);
    writeIds8(w, head.fields, "fields");
    return w.finish();
}

QByteArray CRequestBoardTreePackage::build(const void *input)
{
    const auto &r = *static_cast<const TAG_RQS_BOARDTREE *>(input);
    RkPackageWriter w(r);
    w.i64(r.block).u8(r.value1).u8(r.value2);
    return w.finish();
}
