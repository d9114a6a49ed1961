#include <vxevent/eventmessagecommon.h>
#include <vxtesting/testmain.h>

#include <memory>

namespace {

// A record type of a caller that keeps more data; the bus deletes it as a
// plain event record.
class CountedEvent : public CEventMessageCommon
{
public:
    explicit CountedEvent(int *destroyed) : m_destroyed(destroyed) {}
    ~CountedEvent() override { ++*m_destroyed; }

private:
    int *m_destroyed;
};

} // namespace

class TstVxEvent : public QObject
{
    Q_OBJECT

private slots:
    void emptyRecord();
    void fields_data();
    void fields();
    void deletedThroughBase();
};

void TstVxEvent::emptyRecord()
{
    const CEventMessageCommon event;
    QVERIFY(!event.GetType().isValid());
    QVERIFY(event.GetSrcid().isEmpty());
    QVERIFY(event.GetDstid().isEmpty());
    QVERIFY(!event.GetMsg().isValid());
}

void TstVxEvent::fields_data()
{
    QTest::addColumn<QVariant>("type");
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("dst");
    QTest::addColumn<QVariant>("msg");

    QVariantMap body;
    body.insert(QStringLiteral("60069"), QStringLiteral("2"));
    body.insert(QStringLiteral("17210"), 1);
    QTest::newRow("broadcast with map body")
        << QVariant(0x35000) << QStringLiteral("VXApp.Frame.MainFrame") << QString() << QVariant(body);
    QTest::newRow("addressed, packed body")
        << QVariant(0x10008) << QStringLiteral("VXApp.Frame.MainFrame")
        << QStringLiteral("VXApp.BottomWidget") << QVariant(QByteArray("\x01\x00packed", 8));
    QTest::newRow("type only") << QVariant(0x30002) << QStringLiteral("M1#VXApp.Demo#_3")
                               << QString() << QVariant();
}

void TstVxEvent::fields()
{
    QFETCH(QVariant, type);
    QFETCH(QString, src);
    QFETCH(QString, dst);
    QFETCH(QVariant, msg);

    auto event = std::make_unique<CEventMessageCommon>();
    event->SetType(type);
    event->SetSrcid(src);
    event->SetDstid(dst);
    event->SetMsg(msg);

    QCOMPARE(event->GetType(), type);
    QCOMPARE(event->GetType().toInt(), type.toInt());
    QCOMPARE(event->GetSrcid(), src);
    QCOMPARE(event->GetDstid(), dst);
    QCOMPARE(event->GetMsg(), msg);

    // A copy is independent of the original.
    CEventMessageCommon copy(*event);
    event->SetSrcid(QStringLiteral("changed"));
    event->SetMsg(QVariant());
    QCOMPARE(copy.GetSrcid(), src);
    QCOMPARE(copy.GetMsg(), msg);
}

void TstVxEvent::deletedThroughBase()
{
    int destroyed = 0;
    CEventMessageCommon *event = new CountedEvent(&destroyed);
    event->SetType(1);
    delete event;
    QCOMPARE(destroyed, 1);
}

VX_TEST_GUILESS_MAIN(TstVxEvent)
#include "tst_vxevent.moc"
