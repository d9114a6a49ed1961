#include <appcore/logincodec.h>
#include <vxdatabase/database.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxutils/vxpasswordcodec.h>

#include <QLibrary>
#include <QtTest>

class TestLoginCodec : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        CDataBase::GetInstance()->SetStaticCfgValue(QStringLiteral("passwordmap"), QStringLiteral("map6"), QString(), false);
    }

    void everyPrintableCharacterRoundTrips()
    {
        QString all;
        for (int c = 32; c <= 126; ++c)
            all.append(QChar(c));
        const QString wire = AppCore::encodePassword(all);
        QVERIFY(!wire.isEmpty());
        QVERIFY(wire != QString::fromLatin1(all.toLatin1().toBase64()));
        QCOMPARE(AppCore::decodePassword(wire), all);
        // One character at a time too: each maps to a distinct byte.
        QSet<QString> forms;
        for (QChar c : all)
            forms.insert(AppCore::encodePassword(QString(c)));
        QCOMPARE(forms.size(), 95);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("empty") << QString();
        QTest::newRow("tab") << QStringLiteral("ab\tc");
        QTest::newRow("delete 127") << (QStringLiteral("ab") + QChar(127));
        QTest::newRow("latin-1") << (QStringLiteral("ab") + QChar(0xE9));
        QTest::newRow("chinese") << (QStringLiteral("ab") + QChar(0x5BC6));
        QTest::newRow("newline") << QStringLiteral("ab\n");
    }
    void refusals()
    {
        QFETCH(QString, password);
        QCOMPARE(AppCore::encodePassword(password), QString());
    }

    void invalidWireForms_data()
    {
        QTest::addColumn<QString>("wire");
        QTest::newRow("empty") << QString();
        QTest::newRow("not base64") << QStringLiteral("@@@@");
        QTest::newRow("byte outside the table") << QString::fromLatin1(QByteArray("\x01\x02", 2).toBase64());
    }
    void invalidWireForms()
    {
        QFETCH(QString, wire);
        QCOMPARE(AppCore::decodePassword(wire), QString());
    }

    void configuredTableIsUsedOnlyWhenItIsAPermutation()
    {
        QString reversed;
        for (int c = 126; c >= 32; --c)
            reversed.append(QChar(c));
        const QString builtIn = AppCore::encodePassword(QStringLiteral("a"));
        CDataBase::GetInstance()->SetStaticCfgValue(QStringLiteral("passwordmap"), QStringLiteral("map6"), reversed, false);
        const QString configured = AppCore::encodePassword(QStringLiteral("a"));
        QCOMPARE(configured, QString::fromLatin1(QByteArray(1, char(126 - ('a' - 32))).toBase64()));
        QCOMPARE(AppCore::decodePassword(configured), QStringLiteral("a"));
        // A table with a repeated character cannot be inverted: the built-in one serves.
        QString repeated = reversed;
        repeated[1] = repeated.at(0);
        CDataBase::GetInstance()->SetStaticCfgValue(QStringLiteral("passwordmap"), QStringLiteral("map6"), repeated, false);
        QCOMPARE(AppCore::encodePassword(QStringLiteral("a")), builtIn);
    }

    void checkCodes_data()
    {
        QTest::addColumn<QString>("proof");
        QTest::addColumn<int>("modulus");
        QTest::addColumn<QString>("expected");
        // "AB": 2 bytes + 65 + 66 = 133.
        QTest::newRow("ascii") << QStringLiteral("AB") << 100 << QStringLiteral("33");
        QTest::newRow("below the modulus") << QStringLiteral("AB") << 1000 << QStringLiteral("133");
        QTest::newRow("empty") << QString() << 7 << QStringLiteral("0");
        // U+00FF is C3 BF in UTF-8: -61 + -65 = -126, plus 2 bytes = -124.
        QTest::newRow("negative sum, truncated remainder") << QString(QChar(0xFF)) << 100 << QStringLiteral("-24");
        QTest::newRow("negative sum above the modulus") << QString(QChar(0xFF)) << 1000 << QStringLiteral("-124");
        // A Chinese character: E5 AF 86 -> -27 - 81 - 122 = -230, + 3 = -227.
        QTest::newRow("chinese") << QString(QChar(0x5BC6)) << 9973 << QStringLiteral("-227");
    }
    void checkCodes()
    {
        QFETCH(QString, proof);
        QFETCH(int, modulus);
        QFETCH(QString, expected);
        QCOMPARE(AppCore::checkCodeOf(proof, modulus), expected);
    }

    void pluginLibrariesExportTheirProofTexts_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<int>("length");
        QTest::newRow("quote hub") << QStringLiteral("QuoteHub") << 22;
        QTest::newRow("reference data") << QStringLiteral("vxbasebusinessdatamgr") << 17;
    }
    void pluginLibrariesExportTheirProofTexts()
    {
        QFETCH(QString, library);
        QFETCH(int, length);
        QLibrary lib(VxTesting::builtAppDir() + QLatin1Char('/') + library);
        QVERIFY2(lib.load(), qPrintable(lib.errorString()));
        using AuthFn = const char *(*)();
        auto fn = reinterpret_cast<AuthFn>(lib.resolve("getAuthStr"));
        QVERIFY(fn);
        const QByteArray first(fn());
        QCOMPARE(first.size(), length);
        QCOMPARE(QByteArray(fn()), first);
        QCOMPARE(fn(), fn());
    }

    void buildModulusIsPositive()
    {
        QVERIFY(AppCore::checkCodeModulus() > 0);
    }
};

VX_TEST_GUILESS_MAIN(TestLoginCodec)
#include "tst_logincodec.moc"
