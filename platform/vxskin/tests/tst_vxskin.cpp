#include <vxskin/ihskin.h>
#include <vxskin/skinmanager.h>
#include <vxtesting/testmain.h>

#include <QFrame>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>

#include <functional>
#include <memory>

namespace {

// A skinned widget as the program writes them.
class SkinnedFrame : public QFrame, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)

public:
    void loadSkin(const QVariant &skinData) override
    {
        received.append(skinData);
        if (skinData.isValid())
            setStyleSheet(skinData.toString());
        if (onLoad)
            onLoad();
    }

    QVariantList received;
    std::function<void()> onLoad;
};

// A view that is no QObject.
class PlainView : public IHSkin
{
public:
    explicit PlainView(int *calls) : m_calls(calls) {}
    void loadSkin(const QVariant &) override { ++*m_calls; }

private:
    int *m_calls;
};

} // namespace

class TstVxSkin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void castNames();
    void skinIds();
    void loadSkin_data();
    void loadSkin();
    void styleOfView_data();
    void styleOfView();
    void reappliedOnSkinChange();
    void deletedViewsAreNotCalled();
    void defaultSkin();
    void renderToolFillsInBases();

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    QString m_skins;
};

void TstVxSkin::initTestCase()
{
    m_workspace = std::make_unique<VxTesting::TestWorkspace>();
    QVERIFY(m_workspace->isValid());
    m_workspace->writeFile("skins/white/skin.ini", "[skin]\ndefaultload=false\nname=White\n");
    m_workspace->writeFile("skins/white/app.css", "QWidget { color: black; }");
    m_workspace->writeFile("skins/white/System/vxwidget/vxdragframe.css", "QFrame { border: 1px; }");
    m_workspace->writeFile("skins/navyblue/skin.ini", "[skin]\ndefaultload=true\n");
    m_workspace->writeFile("skins/navyblue/app.css", "QWidget { color: \xe7\x99\xbd; }");
    m_workspace->writeFile("skins/paper_money/app.css", "paper");
    m_workspace->writeFile("outside.css", "not a skin");
    m_skins = m_workspace->filePath("skins");
}

void TstVxSkin::init()
{
    SkinManager::instance()->init(m_skins);
}

void TstVxSkin::castNames()
{
    SkinnedFrame frame;
    IHSkin *skin = &frame;
    QCOMPARE(frame.qt_metacast("IHSkin"), static_cast<void *>(skin));
    QCOMPARE(frame.qt_metacast("com.morvelane.Plugin.ISkin"), static_cast<void *>(skin));
    QCOMPARE(qobject_cast<IHSkin *>(static_cast<QObject *>(&frame)), skin);
    QVERIFY(!qobject_cast<IHSkin *>(new QObject(&frame)));

    int calls = 0;
    PlainView plain(&calls);
    QCOMPARE(IHSkin::metaCast(&plain, "IHSkin"), static_cast<void *>(&plain));
    QCOMPARE(IHSkin::metaCast(&plain, "com.morvelane.Plugin.ISkin"), static_cast<void *>(&plain));
    QVERIFY(!IHSkin::metaCast(&plain, "QWidget"));
}

void TstVxSkin::skinIds()
{
    QCOMPARE(SkinManager::instance()->getLocalAllSkinId(),
             (QStringList{"navyblue", "paper_money", "white"}));
    QVERIFY(SkinManager::instance()->getCurrentSkinId().isEmpty());
    QVERIFY(SkinManager::exists());
}

void TstVxSkin::loadSkin_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("loaded");

    QTest::newRow("known") << "white" << true;
    QTest::newRow("without skin.ini") << "paper_money" << true;
    QTest::newRow("unknown") << "black" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("case differs") << "White" << false;
    QTest::newRow("sub-folder") << "white/System" << false;
    QTest::newRow("parent folder") << ".." << false;
    QTest::newRow("path out") << "../skins/white" << false;
}

// A refused id changes nothing: current skin, views and signal stay quiet.
void TstVxSkin::loadSkin()
{
    QFETCH(QString, id);
    QFETCH(bool, loaded);

    SkinManager *manager = SkinManager::instance();
    QVERIFY(manager->loadSkin("navyblue"));
    SkinnedFrame frame;
    manager->addVSMap(&frame, "app.css");
    frame.received.clear();
    QSignalSpy changed(manager, &SkinManager::signalSkinChanged);

    if (!loaded && !id.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no skin"));
    QCOMPARE(manager->loadSkin(id), loaded);
    QCOMPARE(manager->getCurrentSkinId(), loaded ? id : QStringLiteral("navyblue"));
    QCOMPARE(frame.received.size(), loaded ? 1 : 0);
    QCOMPARE(changed.size(), loaded ? 1 : 0);
    if (loaded)
        QCOMPARE(changed.at(0).at(0).toString(), id);
}

void TstVxSkin::styleOfView_data()
{
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("top level") << "app.css" << QVariant(QStringLiteral("QWidget { color: black; }"));
    QTest::newRow("nested") << "System/vxwidget/vxdragframe.css"
                            << QVariant(QStringLiteral("QFrame { border: 1px; }"));
    QTest::newRow("missing") << "nothere.css" << QVariant();
    QTest::newRow("other skin") << "../navyblue/app.css" << QVariant();
    QTest::newRow("outside the skins") << "../../outside.css" << QVariant();
    QTest::newRow("absolute") << m_workspace->filePath("outside.css") << QVariant();
    QTest::newRow("empty") << "" << QVariant();
}

void TstVxSkin::styleOfView()
{
    QFETCH(QString, styleName);
    QFETCH(QVariant, expected);

    SkinManager *manager = SkinManager::instance();
    SkinnedFrame frame;
    manager->addVSMap(&frame, styleName);
    QVERIFY(frame.received.isEmpty()); // no skin loaded yet

    QVERIFY(manager->loadSkin("white"));
    QCOMPARE(frame.received, QVariantList{expected});
    if (expected.isValid())
        QCOMPARE(frame.styleSheet(), expected.toString());
    else
        QVERIFY(frame.styleSheet().isEmpty());
}

void TstVxSkin::reappliedOnSkinChange()
{
    SkinManager *manager = SkinManager::instance();
    SkinnedFrame app, dragFrame;
    manager->addVSMap(&app, "app.css");
    QVERIFY(manager->loadSkin("white"));
    // Registered while a skin is current: styled at once.
    manager->addVSMap(&dragFrame, "System/vxwidget/vxdragframe.css");
    QCOMPARE(dragFrame.received.size(), 1);
    QCOMPARE(dragFrame.styleSheet(), QStringLiteral("QFrame { border: 1px; }"));

    // Every change reaches every view, in registration order; a style the
    // new skin lacks arrives as an invalid value and changes nothing.
    QStringList calls;
    app.onLoad = [&] { calls << "app"; };
    dragFrame.onLoad = [&] { calls << "drag"; };
    QVERIFY(manager->loadSkin("navyblue"));
    QCOMPARE(calls, (QStringList{"app", "drag"}));
    QCOMPARE(app.received.last().toString(), QString::fromUtf8("QWidget { color: \xe7\x99\xbd; }"));
    QVERIFY(!dragFrame.received.last().isValid());
    QCOMPARE(dragFrame.styleSheet(), QStringLiteral("QFrame { border: 1px; }"));

    // Registering again replaces the style name instead of adding a call.
    manager->addVSMap(&dragFrame, "app.css");
    calls.clear();
    QVERIFY(manager->loadSkin("paper_money"));
    QCOMPARE(calls, (QStringList{"app", "drag"}));
    QCOMPARE(dragFrame.received.last().toString(), QStringLiteral("paper"));
}

void TstVxSkin::deletedViewsAreNotCalled()
{
    SkinManager *manager = SkinManager::instance();
    QVERIFY(manager->loadSkin("white"));

    auto *deleted = new SkinnedFrame;
    manager->addVSMap(deleted, "app.css");
    int plainCalls = 0;
    auto plain = std::make_unique<PlainView>(&plainCalls);
    manager->addVSMap(plain.get(), "app.css");
    QCOMPARE(plainCalls, 1);
    delete deleted;
    plain.reset();

    // A view that deletes a later view while it restyles.
    auto *first = new SkinnedFrame;
    auto *second = new SkinnedFrame;
    manager->addVSMap(first, "app.css");
    manager->addVSMap(second, "app.css");
    first->onLoad = [&] {
        delete second;
        second = nullptr;
    };
    QVERIFY(manager->loadSkin("navyblue")); // would crash on a dangling view
    QVERIFY(!second);
    QCOMPARE(first->received.size(), 2);
    QCOMPARE(plainCalls, 1);
    delete first;

    QVERIFY(manager->loadSkin("white"));
}

void TstVxSkin::defaultSkin()
{
    SkinManager *manager = SkinManager::instance();
    QVERIFY(manager->loadDefaultSkin());
    QCOMPARE(manager->getCurrentSkinId(), QStringLiteral("navyblue"));

    // No skin marked: the first one.
    m_workspace->writeFile("plain/b_skin/app.css", "b");
    m_workspace->writeFile("plain/a_skin/skin.ini", "[skin]\ndefaultload=false\n");
    manager->init(m_workspace->filePath("plain"));
    QVERIFY(manager->getCurrentSkinId().isEmpty());
    QVERIFY(manager->loadDefaultSkin());
    QCOMPARE(manager->getCurrentSkinId(), QStringLiteral("a_skin"));

    // No skins at all.
    manager->init(m_workspace->filePath("empty"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no skins"));
    QVERIFY(!manager->loadDefaultSkin());
    QVERIFY(manager->getLocalAllSkinId().isEmpty());
}

// The build tool renders the images and gives a skin that names a base the
// base's files it lacks, the nearest skin of the chain winning; a base that
// is missing or leads back round fails the run.
void TstVxSkin::renderToolFillsInBases()
{
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"2\">"
                           "<rect width=\"4\" height=\"2\" fill=\"red\"/></svg>";
    m_workspace->writeFile("render/src/plain/a.css", "plain a");
    m_workspace->writeFile("render/src/plain/sub/b.css", "plain b");
    m_workspace->writeFile("render/src/plain/images/dot.svg", svg);
    m_workspace->writeFile("render/src/middle/skin.ini", "[skin]\nbase=plain\n");
    m_workspace->writeFile("render/src/middle/a.css", "middle a");
    m_workspace->writeFile("render/src/light/skin.ini", "[skin]\nbase=middle\nname=Light\n");
    const QString src = m_workspace->filePath("render/src");
    const QString dst = m_workspace->filePath("render/dst");
    const auto run = [&] {
        QProcess tool;
        tool.start(QStringLiteral(VXSKINRENDER), {src, dst});
        return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    };
    QCOMPARE(run(), 0);
    const auto read = [&](const QString &file) {
        QFile f(dst + QLatin1Char('/') + file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    };
    QCOMPARE(QImage(dst + QStringLiteral("/plain/images/dot.png")).size(), QSize(4, 2));
    QCOMPARE(QImage(dst + QStringLiteral("/light/images/dot.png")).size(), QSize(4, 2));
    QCOMPARE(read(QStringLiteral("light/a.css")), QByteArray("middle a"));
    QCOMPARE(read(QStringLiteral("light/sub/b.css")), QByteArray("plain b"));
    QCOMPARE(read(QStringLiteral("middle/sub/b.css")), QByteArray("plain b"));
    // A skin's own files and descriptions are left to the resource copy.
    QVERIFY(!QFileInfo::exists(dst + QStringLiteral("/middle/a.css")));
    QVERIFY(!QFileInfo::exists(dst + QStringLiteral("/light/skin.ini")));

    m_workspace->writeFile("render/src/lost/skin.ini", "[skin]\nbase=nowhere\n");
    QCOMPARE(run(), 1);
    QVERIFY(QFile::remove(src + QStringLiteral("/lost/skin.ini")));
    m_workspace->writeFile("render/src/plain/skin.ini", "[skin]\nbase=light\n");
    QCOMPARE(run(), 1);
}

VX_TEST_MAIN(TstVxSkin)
#include "tst_vxskin.moc"
