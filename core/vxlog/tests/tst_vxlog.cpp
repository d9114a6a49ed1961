#include <vxlog/logredact.h>

#include <vxtesting/testmain.h>

#include <QtTest>

class TestVxLog : public QObject
{
    Q_OBJECT

private slots:
    void secretKeys_data();
    void secretKeys();
    void redactText_data();
    void redactText();
    void redactRecordNested();
};

void TestVxLog::secretKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("secret");
    const char *secret[] = {"554", "925", "10091", "10002", "10039", "11392", "64600", "64170",
                            " 554 ", "password", "newPassword", "PASSWD", "usrPwd", "_token",
                            "kmz-token", "AccessKeySecret"};
    for (const char *k : secret)
        QTest::addRow("secret %s", k) << QString::fromLatin1(k) << true;
    const char *plain[] = {"", "55", "5540", "1554", "35", "10029", "11440", "11363", "userName",
                           "passStatus", "tok", "secre"};
    for (const char *k : plain)
        QTest::addRow("plain '%s'", k) << QString::fromLatin1(k) << false;
}

void TestVxLog::secretKeys()
{
    QFETCH(QString, key);
    QTEST(VxLog::isSecretKey(key), "secret");
}

void TestVxLog::redactText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    auto row = [](const char *name, const char *text, const char *expected) {
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(expected);
    };
    row("no secret", "order 600000 price=12.5 qty:100", "order 600000 price=12.5 qty:100");
    row("number only", "line 554 of 10002", "line 554 of 10002");
    row("key=value", "login 554=abc&55=600000", "login 554=******&55=600000");
    row("key=value spaces", "password = hunter2 next", "password = ****** next");
    row("url query", "GET /a?x=1&_token=T0K3N&key=2", "GET /a?x=1&_token=******&key=2");
    row("key:value", "token:abc;user:u1", "token:******;user:u1");
    row("json string", "{\"554\":\"p\\\"w,d\",\"553\":\"u\"}", "{\"554\":\"******\",\"553\":\"u\"}");
    row("json number", "{\"10039\": 123456, \"35\":\"110000\"}", "{\"10039\": ******, \"35\":\"110000\"}");
    row("json escaped", "body \"{\\\"10002\\\":\\\"tk\\\",\\\"55\\\":\\\"1\\\"}\"",
        "body \"{\\\"10002\\\":\\\"******\\\",\\\"55\\\":\\\"1\\\"}\"");
    row("empty json value", "{\"pwd\":\"\"}", "{\"pwd\":\"******\"}");
    row("qt debug map", "login detal  QMap((\"10002\", QVariant(QString, \"tk\"))(\"10016\", QVariant(QString, \"u1\")))",
        "login detal  QMap((\"10002\", QVariant(QString, \"******\"))(\"10016\", QVariant(QString, \"u1\")))");
    row("qt debug int", "QMap((\"11392\", QVariant(int, 8765)))", "QMap((\"11392\", QVariant(int, ******)))");
    row("single quotes", "{'newPassword': 'x y'}", "{'newPassword': '******'}");
    row("chinese around", "登录 password=秘密 完成", "登录 password=****** 完成");
    row("two secrets", "554=a 925=b", "554=****** 925=******");
    row("structured value kept", "{\"token\":{\"55\":\"1\"}}", "{\"token\":{\"55\":\"1\"}}");
    row("value at end", "secret=", "secret=");
}

void TestVxLog::redactText()
{
    QFETCH(QString, text);
    QTEST(VxLog::redactText(text), "expected");
}

void TestVxLog::redactRecordNested()
{
    QVariantMap row0{{"554", "encoded"}, {"55", "600000"}, {"note", "x token=abc"}};
    QVariantMap inner{{"otpToken", 123}, {"11440", "user"}};
    QVariantHash hash{{"pwd", "p"}, {"58", "ok"}};
    const QVariantMap record{{"body", QVariantList{row0, QVariant(7)}},
                             {"inner", inner},
                             {"hash", hash},
                             {"10002", QVariantMap{{"a", 1}}},
                             {"35", 110000}};
    const QVariantMap out = VxLog::redactRecord(record);
    const QVariantMap outRow0 = out.value("body").toList().value(0).toMap();
    QCOMPARE(outRow0.value("554").toString(), QStringLiteral("******"));
    QCOMPARE(outRow0.value("55").toString(), QStringLiteral("600000"));
    QCOMPARE(outRow0.value("note").toString(), QStringLiteral("x token=******"));
    QCOMPARE(out.value("body").toList().value(1), QVariant(7));
    QCOMPARE(out.value("inner").toMap().value("otpToken").toString(), QStringLiteral("******"));
    QCOMPARE(out.value("inner").toMap().value("11440").toString(), QStringLiteral("user"));
    QCOMPARE(out.value("hash").toHash().value("pwd").toString(), QStringLiteral("******"));
    QCOMPARE(out.value("hash").toHash().value("58").toString(), QStringLiteral("ok"));
    QCOMPARE(out.value("10002").toString(), QStringLiteral("******"));
    QCOMPARE(out.value("35"), QVariant(110000));
    QCOMPARE(record.value("inner").toMap().value("otpToken"), QVariant(123)); // input untouched
}

VX_TEST_GUILESS_MAIN(TestVxLog)
#include "tst_vxlog.moc"
