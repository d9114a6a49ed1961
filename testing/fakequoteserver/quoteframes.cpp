#include "quoteframes.h"

#include <finance/rkframecodec.h>

#include <zlib.h>

namespace FakeQuote {

Body &Body::be(std::uint64_t v, int width)
{
    for (int s = (width - 1) * 8; s >= 0; s -= 8)
        m_b.append(char(v >> s));
    return *this;
}

Body &Body::fixed(const QByteArray &text, int width)
{
    QByteArray t = text.left(width);
    t.append(QByteArray(width - t.size(), '\0'));
    return raw(t);
}

Body &Body::stopBit(std::int64_t v)
{
    // Groups of 7 bits, most significant first, 0x80 on the last byte; the
    // first group carries the sign in its 0x40 bit.
    std::vector<unsigned char> groups;
    std::int64_t x = v;
    for (;;) {
        groups.push_back((unsigned char)(x & 0x7F));
        const std::int64_t rest = x >> 7;
        const bool signOk = ((x & 0x40) != 0) == (v < 0);
        if ((rest == 0 || rest == -1) && signOk)
            break;
        x = rest;
    }
    for (std::size_t i = groups.size(); i-- > 0;)
        m_b.append(char(groups[i] | (i == 0 ? 0x80 : 0)));
    return *this;
}

Body &Body::security(const QByteArray &code, const QByteArray &name, int bit, int market, int type)
{
    return fixed(code, 6).fixed(name, 30).u8(bit).u8(market).u8(type);
}

QByteArray frame(int funCode, int requestId, const QByteArray &body, int hasStock, int channel)
{
    Body f;
    f.i32(9 + body.size()).u8(1).u8(channel).u8(hasStock).i16(0).u8(5).u8(funCode).u8(1).i16(requestId);
    f.raw(body);
    return f.bytes();
}

QByteArray compressed(const QByteArray &plainFrame, bool gzip)
{
    const QByteArray tail = plainFrame.mid(6);
    QByteArray stream;
    if (!gzip) {
        stream = RkFinance::deflateStream(tail);
    } else {
        z_stream zs{};
        deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
        stream.resize(int(deflateBound(&zs, uLong(tail.size()))) + 32);
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(tail.constData()));
        zs.avail_in = uInt(tail.size());
        zs.next_out = reinterpret_cast<Bytef *>(stream.data());
        zs.avail_out = uInt(stream.size());
        deflate(&zs, Z_FINISH);
        stream.resize(int(zs.total_out));
        deflateEnd(&zs);
    }
    Body f;
    f.i32(stream.size() + 1).u8(0xF1).u8(quint8(plainFrame.at(5))).raw(stream);
    return f.bytes();
}

QByteArray bombFrame(std::int64_t inflatedSize)
{
    z_stream zs{};
    deflateInit(&zs, Z_BEST_COMPRESSION);
    QByteArray out(int(inflatedSize / 500 + 1024), '\0');
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    const QByteArray chunk(1 << 20, '\0');
    std::int64_t left = inflatedSize;
    while (left > 0) {
        const int n = int(std::min<std::int64_t>(left, chunk.size()));
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(chunk.constData()));
        zs.avail_in = uInt(n);
        left -= n;
        deflate(&zs, left > 0 ? Z_NO_FLUSH : Z_FINISH);
    }
    out.resize(int(zs.total_out));
    deflateEnd(&zs);
    Body f;
    f.i32(out.size() + 1).u8(0xF1).u8(2).raw(out);
    return f.bytes();
}

QByteArray heartbeat()
{
    return RkFinance::heartbeatFrame();
}

std::int32_t packed(std::int64_t v)
{
    const std::int64_t d = v / 10000;
    const std::int64_t t = v % 10000;
    return std::int32_t(std::uint32_t(((d / 10000) << 20) | (((d % 10000) / 100) << 16) | ((d % 100) << 11)
                                      | ((t / 100) << 6) | (t % 100)));
}

QByteArray klineBody(const QList<Bar> &bars, bool first, int kType)
{
    Body b;
    if (first)
        b.security("600000", "Bank A", 2, 1, 2);
    b.u8(kType).u8(7);
    for (int p = 1; p <= 7; ++p)
        b.u8(p);
    b.i16(bars.size());
    if (!first)
        b.u8(0);
    for (const Bar &bar : bars)
        b.i32(packed(bar.yyyyMMddhhmm)).u64(bar.open).u64(bar.high).u64(bar.low).u64(bar.close)
            .i64(bar.volume).i64(bar.amount);
    if (first)
        b.u8(1).u8(2).u8(0).i32(123456); // one echoed parameter, point 2, 4 bytes
    return b.bytes();
}

QByteArray minuteBody(const QList<Minute> &minutes, std::int32_t preClose, bool first)
{
    Body b;
    if (first)
        b.security("600000", "Bank A", 2, 1, 2).i32(preClose);
    b.u64(100).u64(20000).i16(3).i16(0).u8(9);
    for (int p = 1; p <= 9; ++p)
        b.u8(p);
    for (const Minute &m : minutes)
        b.u64(m.price).i64(m.volume).i64(m.amount).u64(std::uint64_t(m.avg)).i64(0).i64(0).i16(0).i64(0).i64(m.time);
    return b.bytes();
}

QByteArray detailBody(const QList<Deal> &deals, std::uint64_t preClose, bool first)
{
    Body b;
    if (first)
        b.security("600000", "Bank A", 2, 1, 2).u64(preClose);
    b.i32(0).i16(deals.size());
    for (const Deal &d : deals)
        b.u64(d.price).u64(d.volume).i32(d.time).i32(d.count).u8(quint8(d.direction));
    return b.bytes();
}

QByteArray detailExtBody(const QList<Tick> &ticks, std::uint64_t preClose, bool first)
{
    Body b;
    if (first)
        b.security("IF2401", "Index future", 1, 8, 6).u64(preClose);
    b.i32(0).i16(ticks.size()).u8(9);
    for (int p = 1; p <= 9; ++p)
        b.u8(p);
    for (const Tick &t : ticks)
        b.u64(t.price).i64(t.volume).i32(t.time).i32(0).u8('B').i32(0).i32(0).u8(1).i64(0);
    return b.bytes();
}

QByteArray listBody(const QList<Row> &rows)
{
    Body b;
    const int fields[] = {0, 8, 11, 63, 357};
    b.i16(5);
    for (int f : fields)
        b.i16(f);
    b.i16(rows.size());
    for (const Row &r : rows)
        b.security(r.code, r.name, 2, r.market, 2).u64(r.now).i64(r.amount).i64(r.secuId).fixed(r.name, 30);
    return b.bytes();
}

QByteArray boardTreeBody(const QList<std::vector<std::int64_t>> &idParent, const QList<QByteArray> &names)
{
    Body b;
    b.i16(idParent.size());
    for (int i = 0; i < idParent.size(); ++i)
        b.i64(idParent[i][0]).u8(1).i64(idParent[i][1]).u8(2).sized(names.value(i));
    return b.bytes();
}

QByteArray newCodeListBody(int count)
{
    Body b;
    b.i16(1).u8(1).i32(20240101).i16(count);
    for (int i = 0; i < count; ++i)
        b.u8(1).u8(1).u8(2).i32(101).i64(1000 + i).sized("SVC").sized(QByteArray::number(600000 + i))
            .sized("Name").sized("NM");
    return b.bytes();
}

QByteArray marketInfoBody(const QList<std::vector<int>> &markets)
{
    Body b;
    b.u8(markets.size());
    for (const auto &m : markets)
        b.u8(m[0]).i32(m[1]).u8(m[2]);
    return b.bytes();
}

QList<QByteArray> sampleReplies()
{
    QList<QByteArray> out;
    QList<Bar> bars;
    for (int i = 0; i < 20; ++i)
        bars << Bar{202401020930LL + i, 100000u + i, 101000u, 99000u, 100500u, 1000 + i, 12399 + i};
    out << frame(34, 1, klineBody(bars)) << frame(34, 1, klineBody(bars, false), 0);
    QList<Minute> mins;
    for (int i = 0; i < 30; ++i)
        mins << Minute{100000u + i, 100 + i, 5000 + i, 100100, 202401020930LL + i};
    out << frame(36, 2, minuteBody(mins, 99000)) << frame(178, 3, QByteArray());
    Body his;
    his.security("600000", "Bank A", 2, 1, 2).u64(99000).u64(1).u64(200).i16(0).u8(2).u8(1).u8(9);
    for (int i = 0; i < 10; ++i)
        his.u64(100000 + i).i64(202401020930LL + i);
    out.last() = frame(178, 3, his.bytes());
    QList<Deal> deals;
    for (int i = 0; i < 30; ++i)
        deals << Deal{100000u + i, 10000u, 93000 + i, 3, i % 2 ? 'B' : 'S'};
    out << frame(38, 4, detailBody(deals, 99000));
    QList<Tick> ticks;
    for (int i = 0; i < 30; ++i)
        ticks << Tick{35000000u + i, i % 5 ? 2 : 0, 91500 + i};
    out << frame(67, 5, detailExtBody(ticks, 35000000));
    QList<Row> rows;
    for (int i = 0; i < 20; ++i)
        rows << Row{QByteArray::number(600000 + i), "Stock", 1, 100000u + i, 123456789, 1000 + i};
    out << frame(32, 6, listBody(rows)) << frame(43, 0, listBody(rows)) << frame(45, 0, listBody(rows));
    Body ggrt;
    ggrt.i16(3).i16(0).i16(8).i16(5091).security("600000", "Bank A", 2, 1, 2).u64(100000).u8(2)
        .i64(1700000000000LL).i32(10000).i64(1700086400000LL).i32(20000);
    out << frame(33, 7, ggrt.bytes());
    Body rank;
    rank.u64(9001).i32(0).raw(listBody(rows));
    out << frame(40, 8, rank.bytes());
    Body index;
    index.i16(77).raw(listBody(rows));
    out << frame(42, 9, index.bytes());
    out << frame(180, 10, boardTreeBody({{1, 0}, {2, 1}, {3, 1}}, {"Root", "Banks", "Tech"}));
    out << frame(6, 0, newCodeListBody(10));
    QByteArray older = newCodeListBody(2);
    older[1] = 5; // the older list states the byte size of its versions
    out << frame(5, 0, older);
    out << frame(3, 0, marketInfoBody({{1, 20240102, 1}, {2, 20240102, 2}}));
    Body mon;
    mon.i16(2).u8(1).u8(2).u64(3).u64(4).u8(5).u8(6).u64(7).u64(8);
    out << frame(2, 0, mon.bytes());
    Body dft;
    dft.security("600000", "Bank A", 2, 1, 2).u8(36).i16(2);
    for (int i = 0; i < 2; ++i)
        dft.i32(packed(202401020930LL + i)).u64(1).u64(2).u64(3).u64(4).i64(5).i64(600).i32(7);
    dft.u8(0);
    out << frame(35, 11, dft.bytes());
    Body dmin;
    dmin.security("600000", "Bank A", 2, 1, 2).i32(99000).u64(1).u64(2).i16(3).i16(0);
    for (int i = 0; i < 3; ++i)
        dmin.u64(100000).u64(200).u64(100100).i64(4).i64(5);
    out << frame(37, 12, dmin.bytes());
    Body rel;
    rel.fixed("600000", 6).u8(1).u8(2).u64(1700000000).sized("related text");
    out << frame(44, 13, rel.bytes());
    Body py;
    py.i16(1).u8(1).u8(1).u8(2).fixed("600000", 6).fixed("Bank A", 30).fixed("BA", 6);
    out << frame(4, 0, py.bytes());
    Body ex;
    ex.security("600000", "Bank A", 2, 1, 2).i16(2);
    for (int i = 0; i < 2; ++i)
        ex.i32(20240101 + i).i32(150).u64(12345).i32(10).i32(20).i32(30);
    out << frame(55, 0, ex.bytes());
    out << frame(59, 14, exdiviKlineBody(3));
    Body comp;
    comp.i64(1).u8(2);
    for (int category : {3, 9, 3}) {
        comp.security("600000", "Bank A", 2, 1, 2).i32(15000).i32(-2500).u8(category).i64(1500);
    }
    out << frame(41, 0, comp.bytes());
    return out;
}

QByteArray exdiviKlineBody(int bars, bool first)
{
    Body b;
    if (first)
        b.security("600000", "Bank A", 2, 1, 2);
    b.u8(1).u8(36).u8(9);
    for (int p = 1; p <= 9; ++p)
        b.u8(p);
    b.i16(bars);
    if (!first)
        b.u8(0);
    for (int i = 0; i < bars; ++i) {
        // First bar absolute, later bars as differences.
        b.stopBit(i == 0 ? packed(202401020930LL) : 1);
        for (int p = 2; p <= 5; ++p)
            b.stopBit(i == 0 ? 1000 + p : -1);
        b.stopBit(i == 0 ? 500 : 10).stopBit(i == 0 ? 123400 : 100).stopBit(i == 0 ? 7 : 0).i32(1);
    }
    if (first)
        b.u8(0);
    return b.bytes();
}

} // namespace FakeQuote
