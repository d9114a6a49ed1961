// The pure parts of the quote client: readers, texts, the verification
// answer, frame reassembly and inflation, request frames and every reply
// decoder, valid and cut short.
#include <finance/cfinanceserver.h>
#include <finance/rkanalyzepackage.h>
#include <finance/rkcomfun.h>
#include <finance/rkframecodec.h>
#include <finance/rkrequestpackage.h>
#include <fakequoteserver/quoteframes.h>

#include <vxtesting/testmain.h>

#include <QtTest>

#include <cstdio>
#include <vector>

using namespace FakeQuote;

namespace {

struct Captured
{
    std::vector<int> codes;
    TAG_ANS_KLINE kline;
    TAG_ANS_MIN min;
    TAG_ANS_DETAIL detail;
    TAG_ANS_DETAILEXT detailExt;
    TAG_ANS_ZXGRT zxgrt;
    TAG_ANS_GGRT ggrt;
    TAG_ANS_INDEXLIST indexList;
    TAG_ANS_BOARDTREE tree;
    TAG_ANS_NEWCODELIST codes6;
    TAG_ANS_BOARDINDEX boardIndex;
    TAG_ANS_EXDIVIKLINE exKline;
    TAG_ANS_RANK rank;
    std::vector<std::string> logs;
};

Captured *g_cap = nullptr;

void onData(void *record, EFunCode code)
{
    g_cap->codes.push_back(code);
    switch (code) {
    case FUN_RQS_KLINE: g_cap->kline = *static_cast<TAG_ANS_KLINE *>(record); break;
    case FUN_RQS_MIN: g_cap->min = *static_cast<TAG_ANS_MIN *>(record); break;
    case FUN_RQS_DETAIL: g_cap->detail = *static_cast<TAG_ANS_DETAIL *>(record); break;
    case FUN_RQS_DETAILEXT: g_cap->detailExt = *static_cast<TAG_ANS_DETAILEXT *>(record); break;
    case FUN_RQS_ZXGRT: g_cap->zxgrt = *static_cast<TAG_ANS_ZXGRT *>(record); break;
    case FUN_RQS_GGRT: g_cap->ggrt = *static_cast<TAG_ANS_GGRT *>(record); break;
    case FUN_RQS_HSINDEXLIST:
    case FUN_RQS_HKINDEXLIST: g_cap->indexList = *static_cast<TAG_ANS_INDEXLIST *>(record); break;
    case FUN_RQS_BOARDTREE: g_cap->tree = *static_cast<TAG_ANS_BOARDTREE *>(record); break;
    case FUN_RQS_NEWCODELISTNEW: g_cap->codes6 = *static_cast<TAG_ANS_NEWCODELIST *>(record); break;
    case FUN_RQS_COMPOSITEBOARDM: g_cap->rank = *static_cast<TAG_ANS_RANK *>(record); break;
    case FUN_RQS_EXDIVIKLINE: g_cap->exKline = *static_cast<TAG_ANS_EXDIVIKLINE *>(record); break;
    case FUN_RQS_BOARDINDEX: g_cap->boardIndex = *static_cast<TAG_ANS_BOARDINDEX *>(record); break;
    default: break;
    }
}

void onLog(const std::string &line)
{
    if (g_cap)
        g_cap->logs.push_back(line);
}

QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

} // namespace

class TestFinanceCodec : public QObject
{
    Q_OBJECT

private:
    Captured cap;
    CAnalyzeReport *analyzer = nullptr;

    void feed(const QByteArray &frame)
    {
        analyzer->analyzeReport(reinterpret_cast<const unsigned char *>(frame.constData()), frame.size());
    }

private slots:
    void initTestCase()
    {
        g_cap = &cap;
        CommFun::instance()->setDealFinanceData(onData);
        CommFun::instance()->setPrintRecvBuf(onLog);
    }
    void init()
    {
        cap = Captured();
        delete analyzer;
        analyzer = new CAnalyzeReport;
    }
    void cleanupTestCase()
    {
        delete analyzer;
        CommFun::instance()->setDealFinanceData(nullptr);
        CommFun::instance()->setPrintRecvBuf(nullptr);
        g_cap = nullptr;
    }

    void stopBit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("1") << hex("81") << 1LL << true;
        QTest::newRow("leading zero") << hex("0081") << 1LL << true;
        QTest::newRow("128") << hex("0180") << 128LL << true;
        QTest::newRow("-1") << hex("ff") << -1LL << true;
        QTest::newRow("-128") << hex("7f80") << -128LL << true;
        QTest::newRow("-64") << hex("c0") << -64LL << true;
        QTest::newRow("zero") << hex("80") << 0LL << true;
        QTest::newRow("-8192") << hex("4080") << -8192LL << true;
        QTest::newRow("no stop byte") << hex("0101") << 0LL << false;
        QTest::newRow("over five bytes") << hex("010101010181") << 0LL << false;
        QTest::newRow("empty") << QByteArray() << 0LL << false;
    }
    void stopBit()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qlonglong, value);
        QFETCH(bool, ok);
        ByteCursor cur(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
        std::int32_t v = 0;
        QCOMPARE(CommFun::readStopBitInt(cur, v), ok);
        QCOMPARE(qlonglong(v), value);
        QVERIFY(cur.pos() <= bytes.size());
        // The writer of the fake server produces what the reader takes.
        if (ok) {
            const QByteArray again = Body().stopBit(value).bytes();
            ByteCursor c2(reinterpret_cast<const unsigned char *>(again.constData()), again.size());
            std::int64_t v64 = 0;
            QVERIFY(CommFun::readStopBitInt64(c2, v64));
            QCOMPARE(qlonglong(v64), value);
        }
    }

    void stopBit64Limit()
    {
        const QByteArray eleven(11, '\x01');
        ByteCursor cur(reinterpret_cast<const unsigned char *>(eleven.constData()), eleven.size());
        std::int64_t v = 0;
        QVERIFY(!CommFun::readStopBitInt64(cur, v));
        QCOMPARE(cur.pos(), std::int64_t(10));
    }

    void textsAndDates()
    {
        QCOMPARE(CommFun::priceText(123456), std::string("12.3456"));
        QCOMPARE(CommFun::priceText(1234567890), std::string("123457"));
        QCOMPARE(CommFun::priceText(12345678900ULL), std::string("1.23457e+06"));
        QCOMPARE(CommFun::fixed4(12.34), std::string("12.3400"));
        const std::int32_t p = CommFun::toPackedDateTime(20240506093015LL);
        QCOMPARE(p, CommFun::toPackedDateTime(20240506093059LL));
        QCOMPARE(CommFun::toDateTimeNumber(p), 20240506093000LL);
        QCOMPARE(CommFun::toDateTimeNumber(0), 0LL);
        const unsigned char tail[14] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4};
        QVERIFY(CommFun::hasTailMarker(tail, 14));
        QVERIFY(!CommFun::hasHeadMarker(tail + 1, 4));
    }

    // The exact formatters give printf's texts.
    void textsMatchPrintf()
    {
        std::vector<std::int64_t> raws{0, 1, 5, 9, 10, 99999, 100000, 123456, 999995, 999999, 1000000, 1234565,
                                       1234567890, 9999995000LL, 9999999999LL, 10000000000LL, 12345678900LL};
        std::uint64_t x = 88172645463325252ULL;
        for (int i = 0; i < 20000; ++i) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            raws.push_back(std::int64_t(x % (std::uint64_t(1) << (8 + i % 40))));
        }
        char buf[64];
        for (std::int64_t raw : raws) {
            std::snprintf(buf, sizeof buf, "%g", double(raw) / 10000.0);
            QCOMPARE(QString::fromStdString(CommFun::priceText(std::uint64_t(raw))), QString::fromLatin1(buf));
            for (int scale : {1, 100, 10000}) {
                for (std::int64_t v : {raw, -raw}) {
                    std::snprintf(buf, sizeof buf, "%.4f", double(v) / scale);
                    QCOMPARE(QString::fromStdString(CommFun::fixedText(v, scale)), QString::fromLatin1(buf));
                }
            }
        }
    }

    void requestIds()
    {
        CommFun *c = CommFun::instance();
        c->resetRequestID();
        QCOMPARE(c->nextRequestID(), std::int16_t(0));
        QCOMPARE(c->nextRequestID(), std::int16_t(1));
        std::int16_t last = 0;
        for (int i = 2; i <= 65534; ++i)
            last = c->nextRequestID();
        QCOMPARE(last, std::int16_t(-2)); // 65534
        // 65535 (-1, "nothing sent") is skipped.
        QCOMPARE(c->nextRequestID(), std::int16_t(0));
        c->resetRequestID();
        QCOMPARE(c->nextRequestID(), std::int16_t(0));
    }

    void verificationAnswer()
    {
        QByteArray seed;
        for (int i = 0; i < 30; ++i)
            seed.append(char(i + 1));
        const QByteArray text = "ABCDEFGHI";
        const QByteArray a = RkFinance::verificationAnswer(seed, text);
        QCOMPARE(a.size(), 38);
        QCOMPARE(a.left(6), hex("000000180104"));
        // T = seed[6..29]: A(0) = 7, K(0) = 'A'; A(9) = 16, K(9) = T(16) = 23.
        QCOMPARE((quint8(a.at(6)) << 8) | quint8(a.at(7)), 7 * 'A');
        QCOMPARE((quint8(a.at(24)) << 8) | quint8(a.at(25)), 16 * 23);
        QVERIFY(RkFinance::verificationAnswer(seed.left(23), text).isEmpty());
    }

    void reassembly_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("pending");
        const QByteArray f = frame(34, 1, QByteArray(20, 'x'));
        QTest::newRow("one") << f << 1 << 0;
        QTest::newRow("two glued") << f + f << 2 << 0;
        QTest::newRow("heartbeat alone") << heartbeat() << 0 << 0;
        QTest::newRow("heartbeat glued") << heartbeat() + f + heartbeat() << 1 << 0;
        QTest::newRow("four bytes wait") << f.left(4) << 0 << 4;
        QTest::newRow("cut frame waits") << f + f.left(17) << 1 << 17;
    }
    void reassembly()
    {
        QFETCH(QByteArray, stream);
        QFETCH(int, frames);
        QFETCH(int, pending);
        // Every split of the stream gives the same frames.
        for (int cut = 0; cut <= stream.size(); ++cut) {
            RkFinance::FrameReassembler r;
            int got = 0;
            QByteArray out;
            r.append(stream.left(cut));
            while (r.next(out) == RkFinance::FrameReassembler::Frame)
                ++got;
            r.append(stream.mid(cut));
            while (r.next(out) == RkFinance::FrameReassembler::Frame)
                ++got;
            QCOMPARE(got, frames);
            QCOMPARE(int(r.pending()), pending);
        }
    }
    void oversizeFrameRefused()
    {
        RkFinance::FrameReassembler r;
        r.append(hex("0100000101")); // L = 16 MiB + 1
        QByteArray out;
        QCOMPARE(r.next(out), RkFinance::FrameReassembler::TooLarge);
        QCOMPARE(int(r.pending()), 0);
    }

    void inflation_data()
    {
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<bool>("delivered");
        QList<Bar> bars{{202401020930LL, 100000, 101000, 99000, 100500, 10, 12399}};
        const QByteArray plain = frame(34, 5, klineBody(bars));
        QTest::newRow("zlib") << compressed(plain) << true;
        QTest::newRow("gzip") << compressed(plain, true) << true;
        QByteArray garbage = compressed(plain);
        garbage[8] = char(garbage[8] ^ 0x55);
        garbage[9] = char(garbage[9] ^ 0x55);
        QTest::newRow("garbage") << garbage << false;
        QTest::newRow("truncated stream") << compressed(plain).left(20) << false;
        QTest::newRow("bomb") << bombFrame(70LL * 1024 * 1024) << false;
    }
    void inflation()
    {
        QFETCH(QByteArray, wire);
        QFETCH(bool, delivered);
        feed(wire);
        QCOMPARE(cap.codes.size(), delivered ? std::size_t(1) : std::size_t(0));
        if (delivered) {
            QCOMPARE(cap.kline.m_iRequestID, std::int16_t(5));
            QCOMPARE(cap.kline.m_lstKLine.size(), std::size_t(1));
            QCOMPARE(cap.kline.m_lstKLine.front().m_lAmount, std::int64_t(123));
        }
    }

    void tailMarkerZeroed()
    {
        // A body ending in 00 00 00 00 04 reaches the decoder with those
        // bytes zeroed: the detail's last deal has direction 0, not 4.
        QByteArray body = detailBody({{100000, 100, 93000, 1, 'B'}}, 99000);
        body.chop(5);
        body.append(hex("0000000004"));
        feed(frame(38, 1, body));
        QCOMPARE(cap.detail.m_lstDetail.size(), std::size_t(1));
        QCOMPARE(cap.detail.m_lstDetail.front().m_iDirection, 0);
    }

    void requestFrames_data()
    {
        QTest::addColumn<QByteArray>("built");
        QTest::addColumn<QByteArray>("expected");
        TAG_RQS_TEST test;
        QTest::newRow("test") << CRequestTestPackage::build(&test) << hex("00000009" "0102010000" "05ff010000");
        TAG_RQS_KLINE k;
        k.funCode = 34;
        k.subscribe = 1;
        k.requestId = 7;
        k.code = "60000012";
        k.market = 1;
        k.period = 5;
        k.count = 300;
        k.fields = {1, 2};
        QTest::newRow("kline -1 start")
            << CRequestKlinePackage::build(&k)
            << hex("0000001d" "01020100010522010007" "363030303030" "01" "05" "ffffffff" "0000" "012c" "02" "0102" "00");
        TAG_RQS_HISMIN h;
        h.funCode = 178;
        h.code = "1";
        h.dateTime = -1;
        h.dayCount = 1;
        QTest::newRow("history minute packs -1")
            << CRequestHisMinPackage::build(&h)
            << hex("00000019" "0102010000" "05b2010000" "310000000000" "01" "00000000" "00000001" "00");
        TAG_RQS_NEWCODELIST v;
        v.funCode = 5;
        v.versions = {{1, 2}, {3, 4}};
        QTest::newRow("older code list states bytes")
            << CRequestNewCodeListPackage::build(&v).mid(14, 2) << hex("000a");
        v.funCode = 6;
        QTest::newRow("newer code list states items")
            << CRequestNewCodeListPackageNew::build(&v).mid(14, 2) << hex("0002");
    }
    void requestFrames()
    {
        QFETCH(QByteArray, built);
        QFETCH(QByteArray, expected);
        QCOMPARE(built.toHex(), expected.toHex());
    }

    void requestLimits()
    {
        TAG_RQS_MIN m;
        for (int i = 0; i < 256; ++i)
            m.fields.push_back(1);
        QVERIFY(CRequestMinPackage::build(&m).isEmpty());
        m.fields.pop_back();
        QCOMPARE(CRequestMinPackage::build(&m).size(), 14 + 7 + 2 + 1 + 255);
        TAG_RQS_ZXGRT z;
        for (int i = 0; i < 65536; ++i)
            z.securities.push_back({"600000", 1});
        QVERIFY(CRequestZxgrtPackage::build(&z).isEmpty()); // count above 16 bits
        TAG_RQS_HEAD head;
        RkPackageWriter big(head);
        for (int i = 0; i < (1 << 20); ++i)
            big.u8(0);
        QVERIFY(big.finish().isEmpty()); // above 1 MiB
        bool logged = false;
        for (const std::string &l : cap.logs)
            logged = logged || l.find("request refused") != std::string::npos;
        QVERIFY(logged);
    }

    void klineDecoder()
    {
        QList<Bar> bars{{202401020930LL, 100000, 101000, 99000, 100500, 10, 12399},
                        {202401020931LL, 100100, 101000, 99000, 100600, 11, -12399}};
        feed(frame(34, 9, klineBody(bars)));
        QCOMPARE(cap.kline.m_oFinanceInfo.m_sFinanceCode, std::string("600000"));
        QCOMPARE(cap.kline.m_lstKLine.size(), std::size_t(2));
        QCOMPARE(cap.kline.m_lstKLine.front().m_lDateTime, 20240102093000LL);
        QCOMPARE(cap.kline.m_lstKLine.front().m_sPrice2, std::string("10"));
        QCOMPARE(cap.kline.m_lstKLine.back().m_lAmount, std::int64_t(-123));
        QCOMPARE(cap.kline.m_lstParam.size(), std::size_t(1));
        QCOMPARE(cap.kline.m_lstParam.front().name, std::string("12.3456"));
        // Continuation packets take the identity of their request id.
        feed(frame(34, 9, klineBody(bars, false), 0));
        QCOMPARE(cap.kline.m_oFinanceInfo.m_sFinanceName, std::string("Bank A"));
        QCOMPARE(cap.kline.m_lstKLine.size(), std::size_t(2));
        feed(frame(34, 10, klineBody(bars, false), 0));
        QCOMPARE(cap.kline.m_oFinanceInfo.m_sFinanceCode, std::string());
        QCOMPARE(cap.kline.m_oFinanceInfo.m_iMarket, 1);
    }

    void listDecoders()
    {
        QList<Row> rows{{"600000", "Bank A", 1, 123400, 5000, 77}, {"000001", "Bank B", 2, 99, 6000, 78}};
        feed(frame(32, 3, listBody(rows)));
        QCOMPARE(cap.zxgrt.m_lstRow.size(), std::size_t(2));
        const CFinanceRecord &r = cap.zxgrt.m_lstRow.front();
        QCOMPARE(r.m_sFinanceCode, std::string("600000"));
        QCOMPARE(r.m_mapFieldValue.at(8), std::string("12.3400"));
        QCOMPARE(r.m_mapFieldValue.at(11), std::string("50.0000"));
        QCOMPARE(r.m_mapFieldValue.at(63), std::string("77.0000"));
        QCOMPARE(r.m_mapFieldValue.at(357), std::string("Bank A"));
        QCOMPARE(cap.zxgrt.m_lstRow.back().m_oFinanceMarket.m_iFinanceMarket, 2);
        feed(frame(45, 0, listBody(rows)));
        QCOMPARE(cap.indexList.m_lstRow.size(), std::size_t(2));
        feed(frame(180, 4, boardTreeBody({{1, 0}, {2, 1}, {3, 1}}, {"Root", "Banks", "Tech"})));
        QCOMPARE(cap.tree.m_mapNode.count(1), std::size_t(2));
        QCOMPARE(cap.tree.m_mapNode.lower_bound(1)->second.m_sName, std::string("Banks"));
        Body comp;
        comp.i64(1).u8(2);
        for (int category : {3, 9, 3})
            comp.security("600000", "Bank A", 2, 1, 2).i32(15000).i32(-2500).u8(category).i64(1500);
        feed(frame(41, 0, comp.bytes()));
        QCOMPARE(cap.rank.m_mapRank.at(3).size(), std::size_t(2));
        QCOMPARE(cap.rank.m_mapRank.at(3).front().m_sValue3, std::string("0.1500"));
        QCOMPARE(cap.rank.m_mapRank.at(9).front().m_sValue3, std::string("1500.0000"));
        QCOMPARE(cap.rank.m_mapRank.at(9).front().m_sValue2, std::string("-0.2500"));
        feed(frame(6, 0, newCodeListBody(3)));
        QCOMPARE(cap.codes6.m_lstCode.size(), std::size_t(3));
        QCOMPARE(cap.codes6.m_lstCode.back().m_sFinanceCode, std::string("600002"));
    }

    void fieldDecoders_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("consumed");
        QTest::newRow("CurVolume") << 10 << hex("0000000000003039") << "12345.0000" << 8;
        QTest::newRow("PreClose") << 4 << hex("000000000001e208") << "12.3400" << 8;
        QTest::newRow("short") << 500 << hex("fffe") << "-2.0000" << 2;
        QTest::newRow("char") << 807 << hex("c8") << "200" << 1;
        QTest::newRow("unknown") << 48 << hex("c8") << "" << 0;
        QTest::newRow("cut") << 4 << hex("0000") << "" << 0;
    }
    void fieldDecoders()
    {
        QFETCH(int, field);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, consumed);
        ByteCursor cur(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
        CFinanceRecord rec;
        CommFun::instance()->analyzeFieldByInfo(cur, CommFun::instance()->getFieldInfo(field), rec);
        QCOMPARE(QString::fromStdString(rec.m_mapFieldValue.count(field) ? rec.m_mapFieldValue.at(field) : ""), text);
        QCOMPARE(int(cur.pos()), consumed);
    }

    void detailExtCallAuction()
    {
        QList<Tick> ticks{{35000000, 0, 91500}, {35000000, 3, 93000}, {35000000, 0, 100000}};
        RkCallAuctionIntervals::instance()->clear();
        feed(frame(67, 2, detailExtBody(ticks, 35000000)));
        QCOMPARE(cap.detailExt.m_lstDetail.size(), std::size_t(1)); // no interval: zero-volume dropped
        RkCallAuctionIntervals::instance()->setInterval("IF2401-8", 91000, 92500);
        feed(frame(67, 2, detailExtBody(ticks, 35000000)));
        QCOMPARE(cap.detailExt.m_lstDetail.size(), std::size_t(2));
        QCOMPARE(cap.detailExt.m_sPreClose, std::string("3500"));
        RkCallAuctionIntervals::instance()->clear();
    }

    void detailPreClose()
    {
        feed(frame(38, 3, detailBody({{100000, 1000, 93000, 2, 'S'}}, 99000)));
        QCOMPARE(cap.detail.m_sPreClose, std::string("9.9"));
        QCOMPARE(cap.detail.m_lstDetail.front().m_lValue2, std::int64_t(10));
        feed(frame(38, 3, detailBody({{100000, 1000, 93001, 2, 'B'}}, 0, false), 0));
        QCOMPARE(cap.detail.m_sPreClose, std::string("9.9"));
        QCOMPARE(cap.detail.m_lstDetail.front().m_iDirection, int('B'));
    }

    // Every sample reply cut at every length is delivered once, with no
    // more rows than the whole frame gives and without reading past it
    // (the sanitizer build checks the reads).
    void truncatedAtEveryLength_data()
    {
        QTest::addColumn<QByteArray>("whole");
        for (const QByteArray &f : sampleReplies())
            QTest::newRow(qPrintable(QStringLiteral("code %1 id %2").arg(quint8(f.at(10))).arg(quint8(f.at(13)))))
                << f;
    }
    void truncatedAtEveryLength()
    {
        QFETCH(QByteArray, whole);
        for (int len = 14; len <= whole.size(); ++len) {
            cap.codes.clear();
            // A heap copy of exactly len bytes, so an over-read is caught.
            std::vector<unsigned char> cut(whole.constData(), whole.constData() + len);
            analyzer->analyzeReport(cut.data(), len);
            QCOMPARE(cap.codes.size(), std::size_t(1));
        }
    }

    void oversizedCounts_data()
    {
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<int>("rows");
        QTest::newRow("watch list announces 32767 rows")
            << frame(32, 1, Body().i16(1).i16(8).i16(32767).u64(1).bytes()) << 1;
        QTest::newRow("negative field count")
            << frame(43, 1, Body().i16(-5).i16(3).bytes()) << 0;
        QTest::newRow("rows of unknown fields only")
            << frame(32, 1, Body().i16(1).i16(48).i16(1000).bytes()) << 0;
    }
    void oversizedCounts()
    {
        QFETCH(QByteArray, wire);
        QFETCH(int, rows);
        feed(wire);
        QCOMPARE(cap.codes.size(), std::size_t(1));
        const std::size_t got = cap.codes.front() == FUN_RQS_ZXGRT ? cap.zxgrt.m_lstRow.size() : cap.indexList.m_lstRow.size();
        QCOMPARE(int(got), rows);
    }

    void exdiviKlineDeltas()
    {
        feed(frame(59, 3, exdiviKlineBody(3)));
        const TAG_ANS_EXDIVIKLINE &k = cap.exKline;
        QCOMPARE(k.m_iExdiviType, 1);
        QCOMPARE(k.m_lstKLine.size(), std::size_t(3));
        QCOMPARE(k.m_lstKLine.front().m_lDateTime, 20240102093000LL);
        QCOMPARE(k.m_lstKLine.back().m_lDateTime, 20240102093200LL);
        QCOMPARE(k.m_lstKLine.front().m_sPrice2, std::string("10.0200")); // 1002 / 10^2
        QCOMPARE(k.m_lstKLine.back().m_sPrice2, std::string("10.0000"));
        QCOMPARE(k.m_lstKLine.back().m_lVolume, std::int64_t(520));
        QCOMPARE(k.m_lstKLine.back().m_lAmount, std::int64_t(1236));
        QCOMPARE(k.m_lstKLine.back().m_lValue9, std::int64_t(3));
        // A continuation packet restarts the accumulators.
        feed(frame(59, 3, exdiviKlineBody(1, false), 0));
        QCOMPARE(cap.exKline.m_oFinanceInfo.m_sFinanceCode, std::string("600000"));
        QCOMPARE(cap.exKline.m_lstKLine.front().m_lVolume, std::int64_t(500));
    }

    void boardIndexLoopEnds()
    {
        // Rows of no known field consume nothing: the loop ends.
        feed(frame(42, 1, Body().i16(5).i16(1).i16(48).i16(0).raw(QByteArray(50, '\1')).bytes()));
        QCOMPARE(cap.boardIndex.m_iFirstValue, std::int16_t(5));
        QCOMPARE(cap.boardIndex.m_lstRow.size(), std::size_t(0));
        feed(frame(42, 1, Body().i16(1).i16(8).i16(0).u64(10000).bytes(), 0));
        QCOMPARE(cap.boardIndex.m_iFirstValue, std::int16_t(5));
        QCOMPARE(cap.boardIndex.m_lstRow.size(), std::size_t(1));
    }

    void unknownCodeLogged()
    {
        feed(frame(99, 1, QByteArray("abc")));
        QVERIFY(cap.codes.empty());
        bool logged = false;
        for (const std::string &l : cap.logs)
            logged = logged || l.find("unhandle fun code :") != std::string::npos;
        QVERIFY(logged);
        cap.logs.clear();
        feed(frame(16, 1, QByteArray("abc")));
        QVERIFY(cap.logs.empty());
    }
};

VX_TEST_GUILESS_MAIN(TestFinanceCodec)
#include "tst_financecodec.moc"
