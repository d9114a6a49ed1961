#pragma once

// Builders of quote protocol frames and reply bodies, as a quote server
// sends them. Shared by the fake server, the decoder tests, the fuzz seed
// corpus and the benchmark.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

namespace FakeQuote {

// Big-endian body writer.
class Body
{
public:
    Body &u8(unsigned v) { m_b.append(char(v)); return *this; }
    Body &i16(int v) { return be(std::uint64_t(v), 2); }
    Body &i32(std::int64_t v) { return be(std::uint64_t(v), 4); }
    Body &i64(std::int64_t v) { return be(std::uint64_t(v), 8); }
    Body &u64(std::uint64_t v) { return be(v, 8); }
    Body &raw(const QByteArray &b) { m_b.append(b); return *this; }
    Body &fixed(const QByteArray &text, int width);
    Body &sized(const QByteArray &text) { i16(text.size()); return raw(text); }
    Body &stopBit(std::int64_t v);
    Body &security(const QByteArray &code, const QByteArray &name, int bit, int market, int type);
    QByteArray bytes() const { return m_b; }
    int size() const { return m_b.size(); }

private:
    Body &be(std::uint64_t v, int width);
    QByteArray m_b;
};

// A whole data frame: 14-byte header and body.
QByteArray frame(int funCode, int requestId, const QByteArray &body, int hasStock = 1, int channel = 2);
// The same frame sent compressed (kind 0xF1); gzip instead of zlib on request.
QByteArray compressed(const QByteArray &plainFrame, bool gzip = false);
// A frame whose compressed stream inflates to `inflatedSize` zero bytes.
QByteArray bombFrame(std::int64_t inflatedSize);
QByteArray heartbeat();

// Packed date-time of yyyyMMddhhmm.
std::int32_t packed(std::int64_t yyyyMMddhhmm);

struct Bar
{
    std::int64_t yyyyMMddhhmm;
    std::uint64_t open, high, low, close; // raw prices (x10000)
    std::int64_t volume, amount;
};

// K-line reply (34) with points 1..7, first or continuation packet.
QByteArray klineBody(const QList<Bar> &bars, bool first = true, int kType = 36);
// Minute reply (36) with points 1..9 (point 9 = yyyyMMddhhmm).
struct Minute
{
    std::uint64_t price;
    std::int64_t volume, amount, avg, time;
};
QByteArray minuteBody(const QList<Minute> &minutes, std::int32_t preClose, bool first = true);
// Day details (38): previous close as a u64 price right after the block.
struct Deal
{
    std::uint64_t price;
    std::uint64_t volume;
    std::int32_t time;
    std::int32_t count;
    char direction;
};
QByteArray detailBody(const QList<Deal> &deals, std::uint64_t preClose, bool first = true);
// Extended details (67) with points 1..9.
struct Tick
{
    std::uint64_t price;
    std::int64_t volume;
    std::int32_t time;
};
QByteArray detailExtBody(const QList<Tick> &ticks, std::uint64_t preClose, bool first = true);
// List rows (32, 43, 45): fields 0 (security), 8 (Now), 11 (Amount), 63 (SecuID), 357 (BlockName).
struct Row
{
    QByteArray code;
    QByteArray name;
    int market;
    std::uint64_t now;
    std::int64_t amount;
    std::int64_t secuId;
};
QByteArray listBody(const QList<Row> &rows);
QByteArray boardTreeBody(const QList<std::vector<std::int64_t>> &idParent, const QList<QByteArray> &names);
QByteArray newCodeListBody(int count);
QByteArray marketInfoBody(const QList<std::vector<int>> &markets);

// Ex-dividend k-lines (59), points 1..9, bars as stop-bit differences.
QByteArray exdiviKlineBody(int bars, bool first = true);

// One frame of every decoded function code, first packets (fuzz seeds and
// benchmark mix).
QList<QByteArray> sampleReplies();

} // namespace FakeQuote
