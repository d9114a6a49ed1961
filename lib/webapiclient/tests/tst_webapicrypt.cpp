// The cipher of stored values: format, modes, failures and vectors written
// by an independent implementation of the format.

#include <webapiclient/rksimplecrypt.h>

#include <QtTest>

namespace {

const quint64 kKey = 0x0c2ad4a4acb9f023ULL;

} // namespace

class TestWebApiCrypt : public QObject
{
    Q_OBJECT

private slots:
    void emptyText()
    {
        RkSimpleCrypt crypt(kKey);
        const QByteArray bytes = crypt.encryptToByteArray(QString());
        QCOMPARE(bytes.size(), 5);
        QCOMPARE(bytes.at(0), char(3));
        QCOMPARE(bytes.at(1), char(0x02));
        QCOMPARE(QString::fromLatin1(bytes.toBase64()).size(), 8);
        QCOMPARE(crypt.decryptToString(bytes), QString());
        QCOMPARE(crypt.lastError(), RkSimpleCrypt::NoError);
    }

    void storedVectors_data()
    {
        QTest::addColumn<QString>("cypher");
        QTest::addColumn<QString>("plain");
        QTest::newRow("checksum") << "AwJ5UBXREKjujY6am6HiowU=" << QString::fromUtf8("hello 世界");
        QTest::newRow("compressed, hash") << "AwWGrQWFdHIAjBadR2HStCRJpSSMXbVhS0ZJwaJFrTNXRyEVjSENlMwZ"
                                          << QStringLiteral("abc").repeated(100);
    }

    void storedVectors()
    {
        QFETCH(QString, cypher);
        QFETCH(QString, plain);
        RkSimpleCrypt crypt(kKey);
        QCOMPARE(crypt.decryptToString(cypher), plain);
        QCOMPARE(crypt.lastError(), RkSimpleCrypt::NoError);
    }

    void modes_data()
    {
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("protection");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        QTest::newRow("auto short") << 0 << 1 << "short" << 0x02;
        QTest::newRow("auto long") << 0 << 1 << QStringLiteral("x").repeated(200) << 0x03;
        QTest::newRow("always, hash") << 1 << 2 << "a" << 0x05;
        QTest::newRow("never, none") << 2 << 0 << QStringLiteral("x").repeated(200) << 0x00;
    }

    void modes()
    {
        QFETCH(int, compression);
        QFETCH(int, protection);
        QFETCH(QString, text);
        QFETCH(int, flags);
        RkSimpleCrypt crypt(kKey);
        crypt.setCompressionMode(RkSimpleCrypt::CompressionMode(compression));
        crypt.setIntegrityProtectionMode(RkSimpleCrypt::IntegrityProtectionMode(protection));
        const QByteArray bytes = crypt.encryptToByteArray(text);
        QCOMPARE(int(bytes.at(1)), flags);
        QCOMPARE(crypt.decryptToString(bytes), text);
        const QString base64 = crypt.encryptToString(text);
        QCOMPARE(crypt.decryptToString(base64), text);
    }

    void failures()
    {
        RkSimpleCrypt none;
        QTest::ignoreMessage(QtWarningMsg, "No key set.");
        QVERIFY(none.encryptToByteArray(QByteArray("a")).isEmpty());
        QCOMPARE(none.lastError(), RkSimpleCrypt::KeyMissing);
        QTest::ignoreMessage(QtWarningMsg, "No key set.");
        QVERIFY(none.decryptToByteArray(QByteArray("abc")).isEmpty());

        RkSimpleCrypt crypt(kKey);
        QByteArray bytes = crypt.encryptToByteArray(QStringLiteral("secret value"));
        // Too short: empty, the last error left as it was.
        QVERIFY(crypt.decryptToByteArray(QByteArray("\x03\x02", 2)).isEmpty());
        QCOMPARE(crypt.lastError(), RkSimpleCrypt::NoError);

        QByteArray wrongVersion = bytes;
        wrongVersion[0] = 2;
        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
        QVERIFY(crypt.decryptToByteArray(wrongVersion).isEmpty());
        QCOMPARE(crypt.lastError(), RkSimpleCrypt::BadVersion);

        QByteArray changed = bytes;
        changed[6] = char(changed.at(6) ^ 0x10);
        QVERIFY(crypt.decryptToByteArray(changed).isEmpty());
        QCOMPARE(crypt.lastError(), RkSimpleCrypt::IntegrityFailure);

        RkSimpleCrypt other(kKey + 1);
        QVERIFY(other.decryptToByteArray(bytes).isEmpty());
        QCOMPARE(other.lastError(), RkSimpleCrypt::IntegrityFailure);

        // A random first byte chained into every later byte.
        const QByteArray again = crypt.encryptToByteArray(QStringLiteral("secret value"));
        QCOMPARE(crypt.decryptToString(again), QStringLiteral("secret value"));
    }

    void copies()
    {
        RkSimpleCrypt crypt(kKey);
        RkSimpleCrypt copy(crypt);
        QVERIFY(copy.hasKey());
        RkSimpleCrypt moved(std::move(crypt));
        QVERIFY(moved.hasKey());
        RkSimpleCrypt zero(0);
        QVERIFY(zero.hasKey());
    }
};

QTEST_GUILESS_MAIN(TestWebApiCrypt)

#include "tst_webapicrypt.moc"
