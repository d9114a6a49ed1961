#include <vxwidget/vxlinkagecombox.h>
#include <vxwidget/vxloadingframe.h>
#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxpluginbasewidget_p.h>
#include <vxwidget/vxpresenterclass.h>

#include <vxbusinessdata/businessdatabase.h>
#include <vxcm/id.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/quorix_fields.h>
#include <vxevent/eventmessagecommon.h>
#include <vxplugin/pluginmanager.h>
#include <vxskin/skinmanager.h>
#include <vxtesting/testmain.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMutex>
#include <QPointer>
#include <QSignalSpy>

#include <atomic>
#include <memory>

namespace {

using Call = QPair<QString, QVariant>;

class DemoPage : public VxPluginBaseWidget
{
    Q_OBJECT
public:
    DemoPage() = default;
    DemoPage(const DemoPage &other) : VxPluginBaseWidget(other) {}

    void initialize() override { idAtInitialize = pluginInstanceID(); }
    void setBaseData(const QString &name, const QVariant &value) override { baseData.append({name, value}); }
    using VxPluginBaseWidget::addSkinFile;

    QString idAtInitialize = QStringLiteral("never");
    QList<Call> baseData;
};

class NotAPage : public QObject
{
    Q_OBJECT
public:
    NotAPage() = default;
    NotAPage(const NotAPage &) : QObject() {}
    ~NotAPage() override { ++deleted; }
    static std::atomic_int deleted;
};
std::atomic_int NotAPage::deleted{0};

// Counts its paintings, to see what repaints.
class CountingFrame : public VxLoadingFrame
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        VxLoadingFrame::paintEvent(event);
    }
};

// Records the events the bus delivers to a page's presenter.
class EventPresenter : public VxPresenterClass
{
public:
    EventPresenter(const QString &name, QObject *page)
        : VxPresenterClass(name, page)
    {
    }
    void ProcEventMsg(QString source, QVariant eventId, QVariant body) override
    {
        Q_UNUSED(body)
        QMutexLocker locker(&lock);
        events.append({source, eventId});
    }
    QList<Call> received()
    {
        QMutexLocker locker(&lock);
        return events;
    }

    QMutex lock;
    QList<Call> events;
};

void closePresenter(VxPresenterClass *presenter)
{
    if (!presenter)
        return;
    auto gone = std::make_shared<std::atomic_bool>(false);
    QObject::connect(presenter, &QObject::destroyed, [gone] { *gone = true; });
    QMetaObject::invokeMethod(presenter, [presenter] { presenter->deleteLater(); }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(*gone, 5000);
}

QObject *registration(const QString &name, int metaId, const char *id)
{
    auto *holder = new QObject;
    holder->setObjectName(name);
    holder->setProperty("metaId", metaId);
    holder->setProperty("id", Id(id).toSetting());
    return holder;
}

void writeImage(const QString &path, int width)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, 1, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path));
}

int labelWidth(VxLoadingFrame *frame)
{
    auto *label = frame->findChild<QLabel *>(QStringLiteral("LoadingImageLabel"));
    return label ? label->pixmap(Qt::ReturnByValue).width() : 0;
}

void setAccountType(const QString &type)
{
    CBusinessDataBase::GetInstance()->AddLoginAccount(
        {{Quorix_Fields::UserAccount::userID, QStringLiteral("u1")}, {Quorix_Fields::UserAccount::userType, type}});
}

const int kStock = EventMsgID::LINKAGE_STOCK_CHANGED;
const int kAccount = EventMsgID::LINKAGE_ACCOUNT_CHANGED;
const int kSentinel = 0x7ff0001;

} // namespace

Q_DECLARE_METATYPE(DemoPage)
Q_DECLARE_METATYPE(NotAPage)

class TestVxPluginBaseWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void createByPluginId_data();
    void createByPluginId();
    void menuIdOfInstanceId_data();
    void menuIdOfInstanceId();
    void constructorDefaultsAndCopy();
    void propertiesReachSetBaseData_data();
    void propertiesReachSetBaseData();
    void systemButtons_data();
    void systemButtons();
    void customTitleWidgets();
    void currentAccount();
    void presenterDrivesLoadingOverlay_data();
    void presenterDrivesLoadingOverlay();
    void loadingFrameAnimation();
    void loadingFrameBackground();
    void skinAndWidgetSizeFile();
    void linkageSelector();
    void linkageGroups_data();
    void linkageGroups();
    void closePath();

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
    QString m_skins;
    QList<QObject *> m_registrations;
};

void TestVxPluginBaseWidget::initTestCase()
{
    m_workspace.reset(new VxTesting::TestWorkspace);
    QVERIFY(m_workspace->isValid());

    m_registrations << registration(QStringLiteral("DemoPage"), qRegisterMetaType<DemoPage>("DemoPage"), "VXApp.Demo")
                    << registration(QStringLiteral("NotAPage"), qRegisterMetaType<NotAPage>("NotAPage"),
                                    "VXApp.NotAPage");
    for (QObject *holder : qAsConst(m_registrations))
        PluginManager::addObject(holder);
    HCore::instance()->initPluginManager();

    m_skins = m_workspace->filePath(QStringLiteral("skins"));
    m_workspace->writeFile(QStringLiteral("skins/test/skin.ini"), "[skin]\ndefaultload=true\n");
    m_workspace->writeFile(QStringLiteral("skins/test/System/vxwidget/vxloadingframe.css"),
                           "VxLoadingFrame{qproperty-timerinterval:40;}");
    m_workspace->writeFile(QStringLiteral("skins/test/Demo/demo.css"), "DemoPage{color:red;}");
    m_workspace->writeFile(QStringLiteral("skins/test/Demo/basesetting.ini"),
                           "[PluginWidget]\nNormalWidth=800\nNormalHeight=600\n");
    for (int i = 1; i <= 3; ++i)
        writeImage(m_skins + QStringLiteral("/test/loading/%1.png").arg(i, 2, 10, QLatin1Char('0')), i);
    QDir::setSearchPaths(QStringLiteral("VXSkin"), {m_skins});
    SkinManager::instance()->init(m_skins);
    QVERIFY(SkinManager::instance()->loadSkin(QStringLiteral("test")));
    QCOMPARE(HCore::instance()->getCurrentSkinId(), QStringLiteral("test"));
}

void TestVxPluginBaseWidget::cleanupTestCase()
{
    for (QObject *holder : qAsConst(m_registrations)) {
        PluginManager::removeObject(holder);
        delete holder;
    }
    m_workspace.reset();
}

void TestVxPluginBaseWidget::cleanup()
{
    setAccountType(QStringLiteral("01"));
}

void TestVxPluginBaseWidget::createByPluginId_data()
{
    QTest::addColumn<QString>("pluginId");
    QTest::addColumn<QString>("menuId");
    QTest::addColumn<QString>("expectedPrefix"); // empty: no page

    Id("VXApp.Unregistered"); // known as an id, registered for nothing
    QTest::newRow("menu part before the first #") << "VXApp.Demo" << "M1#x#y" << "M1#VXApp.Demo#_";
    QTest::newRow("menu id without # used whole") << "VXApp.Demo" << "Solo" << "Solo#VXApp.Demo#_";
    QTest::newRow("empty menu id") << "VXApp.Demo" << "" << "#VXApp.Demo#_";
    QTest::newRow("unknown id") << "VXApp.NeverHeardOf" << "M1" << "";
    QTest::newRow("id of no registered type") << "VXApp.Unregistered" << "M1" << "";
    QTest::newRow("registered object that is not a page") << "VXApp.NotAPage" << "M1" << "";
    QTest::newRow("empty id") << "" << "M1" << "";
}

void TestVxPluginBaseWidget::createByPluginId()
{
    QFETCH(QString, pluginId);
    QFETCH(QString, menuId);
    QFETCH(QString, expectedPrefix);
    static int lastIndex = 0;

    QSignalSpy created(HCore::instance(), &HCore::newPluginCreated);
    const int notAPageDeleted = NotAPage::deleted;
    std::unique_ptr<VxPluginBaseWidget> page(VxPluginBaseWidget::createPluginWidgetByPluginID(pluginId, menuId));
    if (expectedPrefix.isEmpty()) {
        QVERIFY(!page);
        QCOMPARE(created.count(), 0);
        if (pluginId == QLatin1String("VXApp.NotAPage"))
            QCOMPARE(int(NotAPage::deleted), notAPageDeleted + 1);
        return;
    }
    QVERIFY(page);
    auto *demo = qobject_cast<DemoPage *>(page.get());
    QVERIFY(demo);
    const QString id = page->pluginInstanceID();
    QVERIFY2(id.startsWith(expectedPrefix), qPrintable(id));
    bool ok = false;
    const int index = id.mid(expectedPrefix.size()).toInt(&ok);
    QVERIFY(ok);
    if (lastIndex > 0) // the plug-in manager counts instances per plug-in id
        QCOMPARE(index, lastIndex + 1);
    lastIndex = index;

    // The id is set before initialize and announced after it.
    QCOMPARE(demo->idAtInitialize, id);
    QCOMPARE(created.count(), 1);
    QCOMPARE(created.first().first().toString(), id);
    QVERIFY(demo->baseData.contains(Call(PluginPropety::PLUGININSTANCE_ID, id)));
}

void TestVxPluginBaseWidget::menuIdOfInstanceId_data()
{
    QTest::addColumn<QString>("instanceId");
    QTest::addColumn<QString>("menuId");
    QTest::newRow("instance id") << "M1#VXApp.Demo#_3" << "M1";
    QTest::newRow("no #") << "Solo" << "Solo";
    QTest::newRow("leading #") << "#VXApp.Demo#_1" << "";
    QTest::newRow("empty") << "" << "";
}

void TestVxPluginBaseWidget::menuIdOfInstanceId()
{
    QFETCH(QString, instanceId);
    QFETCH(QString, menuId);
    QCOMPARE(VxPluginBaseWidget::getMenuIDByPluginInstanceID(instanceId), menuId);
}

void TestVxPluginBaseWidget::constructorDefaultsAndCopy()
{
    DemoPage page;
    QCOMPARE(page.getPluginWidgetPropety(PluginPropety::PLUGIN_TITLE_HAS_ACCOUNT_WIDGET), QVariant(0));
    QCOMPARE(page.getPluginWidgetPropety(PluginPropety::PLUGIN_WIDGET_FRESHABLE), QVariant(false));
    for (const QString &key : {PluginPropety::PLUGIN_WIDGET_COPYBUTTONVISIABLE,
                               PluginPropety::PLUGIN_WIDGET_SETTINGBUTTONVISIABLE,
                               PluginPropety::PLUGIN_WIDGET_CLOSEBUTTONVISIABLE,
                               PluginPropety::PLUGIN_WIDGET_TABBARVISIABLE})
        QCOMPARE(page.getPluginWidgetPropety(key), QVariant(true));
    QVERIFY(!page.getPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID).isValid());
    QCOMPARE(page.pluginInstanceID(), QString());
    QVERIFY(page.getPrivate());
    QCOMPARE(page.getPluginLinkageGroup(), -1);
    QVERIFY(!page.isPluginLinkageVisiable());
    auto *frame = page.findChild<VxLoadingFrame *>();
    QVERIFY(frame);
    QVERIFY(frame->isHidden());

    // A copy is an empty shell made for registration by value.
    page.setParent(nullptr);
    DemoPage copy(page);
    QVERIFY(!copy.getPrivate());
    QVERIFY(!copy.parent());
    QVERIFY(copy.dynamicPropertyNames().isEmpty());
    QVERIFY(!copy.findChild<VxLoadingFrame *>());
}

void TestVxPluginBaseWidget::propertiesReachSetBaseData_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("title") << "title" << PluginPropety::PLUGINWIDGET_TITLETEXT << QVariant(QStringLiteral("Orders"));
    QTest::newRow("account selector") << "account" << PluginPropety::PLUGIN_TITLE_HAS_ACCOUNT_WIDGET << QVariant(2);
    QTest::newRow("refreshable") << "refresh" << PluginPropety::PLUGIN_WIDGET_FRESHABLE << QVariant(true);
    QTest::newRow("any key") << "set" << QStringLiteral("customKey") << QVariant(QStringLiteral("v"));
    QTest::newRow("instance id") << "set" << PluginPropety::PLUGININSTANCE_ID << QVariant(QStringLiteral("M#P#_1"));
}

void TestVxPluginBaseWidget::propertiesReachSetBaseData()
{
    QFETCH(QString, operation);
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    DemoPage page;
    page.baseData.clear();
    QSignalSpy changed(page.getPrivate(), &VxPluginBaseWidgetPrivate::signalPluginPropetyChanged);
    if (operation == QLatin1String("title"))
        page.setPluginWidgetTitle(value.toString());
    else if (operation == QLatin1String("account"))
        page.setPluginTitleAccountShowType(value.toInt());
    else if (operation == QLatin1String("refresh"))
        page.setPluginRefreshable(value.toBool());
    else
        page.setPluginWidgetPropety(key, value);

    QCOMPARE(page.getPluginWidgetPropety(key), value);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), key);
    QCOMPARE(page.baseData, QList<Call>({{key, value}}));

    // A property written directly (as the frame does) reaches the page too.
    page.setProperty("FromFrame", 7);
    QCOMPARE(page.baseData.last(), Call(QStringLiteral("FromFrame"), 7));
}

void TestVxPluginBaseWidget::systemButtons_data()
{
    QTest::addColumn<QString>("accountType");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("property"); // empty: only kept in the system-button map

    const QString user = QStringLiteral("01");
    const QString admin = QStringLiteral("02");
    QTest::newRow("copy, user") << user << Constants::PLUGIN_SYSTEMBUTTON_COPY
                                << PluginPropety::PLUGIN_WIDGET_COPYBUTTONVISIABLE;
    QTest::newRow("setting, user") << user << Constants::PLUGIN_SYSTEMBUTTON_SETTING
                                   << PluginPropety::PLUGIN_WIDGET_SETTINGBUTTONVISIABLE;
    QTest::newRow("close, user") << user << Constants::PLUGIN_SYSTEMBUTTON_CLOSE
                                 << PluginPropety::PLUGIN_WIDGET_CLOSEBUTTONVISIABLE;
    QTest::newRow("tab bar, user") << user << Constants::PLUGIN_SYSTEMTBABAR
                                   << PluginPropety::PLUGIN_WIDGET_TABBARVISIABLE;
    QTest::newRow("refresh, user") << user << Constants::PLUGIN_SYSTEMBUTTON_REFRESH
                                   << PluginPropety::PLUGIN_WIDGET_FRESHABLE;
    QTest::newRow("refresh, administrator") << admin << Constants::PLUGIN_SYSTEMBUTTON_REFRESH
                                            << PluginPropety::PLUGIN_WIDGET_FRESHABLE;
    QTest::newRow("close, administrator") << admin << Constants::PLUGIN_SYSTEMBUTTON_CLOSE << "";
    QTest::newRow("copy, administrator") << admin << Constants::PLUGIN_SYSTEMBUTTON_COPY << "";
    QTest::newRow("tab bar, administrator") << admin << Constants::PLUGIN_SYSTEMTBABAR << "";
    QTest::newRow("custom submenu") << user << Constants::PLUGIN_SYSTEMBUTTON_CUSTOM << "";
    QTest::newRow("table export") << admin << Constants::PLUGIN_SYSTEMBUTTON_VIEWEXPORT << "";
}

void TestVxPluginBaseWidget::systemButtons()
{
    QFETCH(QString, accountType);
    QFETCH(QString, button);
    QFETCH(QString, property);

    setAccountType(accountType);
    DemoPage page;
    const QList<QByteArray> before = page.dynamicPropertyNames();
    QMap<QByteArray, QVariant> values;
    for (const QByteArray &name : before)
        values.insert(name, page.property(name.constData()));
    QSignalSpy changed(page.getPrivate(), &VxPluginBaseWidgetPrivate::signalPluginPropetyChanged);

    // Switched on first, so that the hiding request is the last word.
    page.setPluginSystemButtonVisiable(button, true);
    page.setPluginSystemButtonVisiable(button, false);

    if (property.isEmpty()) {
        QCOMPARE(changed.count(), 0);
        for (const QByteArray &name : before)
            QCOMPARE(page.property(name.constData()), values.value(name));
        QCOMPARE(page.getPrivate()->pluginSystemButtonMap(), (QMap<QString, bool>{{button, false}}));
    } else {
        QCOMPARE(page.getPluginWidgetPropety(property), QVariant(false));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().first().toString(), property);
        QVERIFY(page.getPrivate()->pluginSystemButtonMap().isEmpty());
    }
}

void TestVxPluginBaseWidget::customTitleWidgets()
{
    DemoPage page;
    page.setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, QStringLiteral("M#Demo#_1"));
    QSignalSpy added(page.getPrivate(), &VxPluginBaseWidgetPrivate::signalAddPluginCustomWidget);
    QSignalSpy removed(page.getPrivate(), &VxPluginBaseWidgetPrivate::signalDeletePluginCustomWidget);
    QWidget left, right, stranger;

    page.addPluginCustomWidget(&left, VxPluginBaseWidget::AddCustomWidget, VxPluginBaseWidget::LeftPosition);
    page.addPluginCustomWidget(&left, VxPluginBaseWidget::AddCustomWidget, VxPluginBaseWidget::RightPosition);
    page.addPluginCustomWidget(nullptr, VxPluginBaseWidget::AddCustomWidget, VxPluginBaseWidget::LeftPosition);
    page.addPluginCustomWidget(&right, VxPluginBaseWidget::AddCustomWidget, VxPluginBaseWidget::RightPosition);
    QCOMPARE(added.count(), 2);
    QCOMPARE(added.at(0), (QList<QVariant>{QStringLiteral("M#Demo#_1"), QVariant::fromValue<QWidget *>(&left), false}));
    QCOMPARE(added.at(1).at(1).value<QWidget *>(), &right);
    QCOMPARE(added.at(1).at(2).toBool(), true);

    page.addPluginCustomWidget(&stranger, VxPluginBaseWidget::DeleteCustomWidget, VxPluginBaseWidget::LeftPosition);
    QCOMPARE(removed.count(), 0);

    left.show();
    page.addPluginCustomWidget(&left, VxPluginBaseWidget::DeleteCustomWidget, VxPluginBaseWidget::LeftPosition);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).value<QWidget *>(), &left);
    QVERIFY(left.isHidden());
    page.addPluginCustomWidget(&left, VxPluginBaseWidget::DeleteCustomWidget, VxPluginBaseWidget::LeftPosition);
    QCOMPARE(removed.count(), 1);

    // A null widget removes them all; one deleted meanwhile is skipped.
    auto *gone = new QWidget;
    page.addPluginCustomWidget(gone, VxPluginBaseWidget::AddCustomWidget, VxPluginBaseWidget::LeftPosition);
    delete gone;
    right.show();
    page.addPluginCustomWidget(nullptr, VxPluginBaseWidget::DeleteCustomWidget, VxPluginBaseWidget::LeftPosition);
    QCOMPARE(removed.count(), 2);
    QCOMPARE(removed.at(1).at(1).value<QWidget *>(), &right);
    QVERIFY(right.isHidden());
    page.addPluginCustomWidget(nullptr, VxPluginBaseWidget::DeleteCustomWidget, VxPluginBaseWidget::LeftPosition);
    QCOMPARE(removed.count(), 2);
    // Added again after removal: announced again.
    page.addPluginCustomWidget(&left, VxPluginBaseWidget::AddCustomWidget, VxPluginBaseWidget::LeftPosition);
    QCOMPARE(added.count(), 4);

    // Dialog title widgets are only passed on.
    QSignalSpy dialogTitle(&page, &VxPluginBaseWidget::signalAddPluginDialogTitleWidget);
    page.addPluginDialogTitleWidget(&stranger);
    QCOMPARE(dialogTitle.count(), 1);
    QCOMPARE(dialogTitle.first().first().value<QWidget *>(), &stranger);
}

void TestVxPluginBaseWidget::currentAccount()
{
    DemoPage page;
    page.setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, QStringLiteral("M#Demo#_2"));
    const QMap<QString, QVariant> account{{Quorix_Fields::UserAccount::assetAccount, QStringLiteral("A1")}};
    QSignalSpy toFrame(page.getPrivate(), &VxPluginBaseWidgetPrivate::signalSetCurrentAccount);
    page.setCurrentAccount(account);
    QCOMPARE(toFrame.count(), 1);
    QCOMPARE(toFrame.first().at(0).toString(), QStringLiteral("M#Demo#_2"));
    QCOMPARE(toFrame.first().at(1).value<QVariantMap>(), account);

    page.baseData.clear();
    page.getPrivate()->slotPluginCurrentAccountChanged(account);
    QCOMPARE(page.baseData, QList<Call>({{Constants::USER_ACCOUNT, QVariant(QVariantMap(account))}}));
}

void TestVxPluginBaseWidget::presenterDrivesLoadingOverlay_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<bool>("shown");
    QTest::newRow("loading") << "L" << true;
    QTest::newRow("loading, finished") << "LF" << false;
    QTest::newRow("loading, timed out") << "LT" << false;
    QTest::newRow("finished while hidden") << "F" << false;
    QTest::newRow("loading twice") << "LL" << true;
    QTest::newRow("timed out, loading again") << "LTL" << true;
}

void TestVxPluginBaseWidget::presenterDrivesLoadingOverlay()
{
    QFETCH(QString, sequence);
    QFETCH(bool, shown);
    static int round = 0;

    DemoPage page;
    auto *other = new QWidget(&page);
    page.resize(300, 200);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *frame = page.findChild<VxLoadingFrame *>();
    QVERIFY(frame);
    QCOMPARE(frame->size(), QSize(300, 200));
    page.resize(320, 240);
    QTRY_COMPARE(frame->size(), QSize(320, 240));
    other->raise();

    auto *presenter = new EventPresenter(QStringLiteral("Load%1#VXApp.Demo#_1").arg(++round), &page);
    QCOMPARE(page.getPluginPresenter(), static_cast<VxPresenterClass *>(presenter));
    QVERIFY(presenter->parent() != &page);
    page.setPluginPresenter(nullptr); // ignored
    QCOMPARE(page.getPluginPresenter(), static_cast<VxPresenterClass *>(presenter));

    for (const QChar c : sequence) {
        if (c == QLatin1Char('L'))
            emit presenter->signalDataLoading();
        else if (c == QLatin1Char('F'))
            emit presenter->signalDataLoadFinished();
        else
            emit presenter->signalDataLoadTimeout();
        QTest::qWait(20); // queued to the page
    }
    QTRY_COMPARE(frame->isVisible(), shown);
    // Raised above the page's other children after every change.
    QCOMPARE(page.children().last(), static_cast<QObject *>(frame));
    closePresenter(presenter);
}

void TestVxPluginBaseWidget::loadingFrameAnimation()
{
    QWidget page;
    VxLoadingFrame frame(&page);
    QCOMPARE(frame.objectName(), QStringLiteral("VxLoadingFrame"));
    QCOMPARE(frame.windowTitle(), QStringLiteral("Form"));
    QVERIFY(!frame.backgroundcolor().isValid());
    QCOMPARE(frame.loadingimagecount(), 0);
    QCOMPARE(frame.imagepath(), QUrl());
    // The skin's style sheet was applied at construction and sets the interval.
    QCOMPARE(frame.styleSheet(), QStringLiteral("VxLoadingFrame{qproperty-timerinterval:40;}"));
    frame.ensurePolished();
    QCOMPARE(frame.timerinterval(), 40);
    QCOMPARE(labelWidth(&frame), 0);

    // Driven by hand: 01, 02, 03, then 04 is missing and the picture stays.
    frame.setImagepath(QUrl(QStringLiteral("loading")));
    frame.setLoadingimagecount(4);
    frame.setTimerinterval(100000);
    frame.setState(1);
    QVERIFY(!frame.isHidden());
    QList<int> seen;
    for (int i = 0; i < 6; ++i) {
        frame.slotTimerOut();
        seen << labelWidth(&frame);
    }
    QCOMPARE(seen, QList<int>({1, 2, 3, 3, 1, 2}));

    // A second start while running does not restart the series.
    frame.setState(1);
    frame.slotTimerOut();
    QCOMPARE(labelWidth(&frame), 3);
    // Stopped and started again: from the first image.
    frame.setState(3);
    QVERIFY(frame.isHidden());
    frame.setState(1);
    frame.setLoadingimagecount(0); // with no count, always the first image
    frame.slotTimerOut();
    frame.slotTimerOut();
    QCOMPARE(labelWidth(&frame), 1);
    frame.setState(2);

    // Animated by the timer, cycling through the three images.
    frame.setLoadingimagecount(3);
    frame.setTimerinterval(5);
    frame.setState(1);
    QSet<int> widths;
    QTRY_VERIFY_WITH_TIMEOUT((widths << labelWidth(&frame), widths.contains(1) && widths.contains(2)
                              && widths.contains(3)), 5000);
    frame.setState(2);
    QVERIFY(frame.isHidden());
    const int stopped = labelWidth(&frame);
    QTest::qWait(50);
    QCOMPARE(labelWidth(&frame), stopped);
}

void TestVxPluginBaseWidget::loadingFrameBackground()
{
    CountingFrame frame;
    frame.setBackgroundcolor(QColor(10, 20, 30));
    frame.resize(60, 40);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QCOMPARE(frame.grab().toImage().pixelColor(30, 20), QColor(10, 20, 30));

    QTest::qWait(50);
    frame.paints = 0;
    frame.setBackgroundcolor(QColor(10, 20, 30));
    QTest::qWait(50);
    QCOMPARE(frame.paints, 0);
    frame.setBackgroundcolor(QColor(200, 0, 0));
    QTRY_VERIFY(frame.paints > 0);
    QCOMPARE(frame.grab().toImage().pixelColor(30, 20), QColor(200, 0, 0));
}

void TestVxPluginBaseWidget::skinAndWidgetSizeFile()
{
    DemoPage page;
    page.loadSkin(QStringLiteral("DemoPage{color:blue;}"));
    QCOMPARE(page.styleSheet(), QStringLiteral("DemoPage{color:blue;}"));
    page.loadSkin(QVariant());
    QCOMPARE(page.styleSheet(), QStringLiteral("DemoPage{color:blue;}"));

    page.baseData.clear();
    QSignalSpy changed(page.getPrivate(), &VxPluginBaseWidgetPrivate::signalPluginPropetyChanged);
    page.addSkinFile(QStringLiteral("Demo"), QStringLiteral("demo.css"), QStringLiteral("icon.png"));
    QCOMPARE(page.styleSheet(), QStringLiteral("DemoPage{color:red;}"));
    QCOMPARE(page.getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_NORMALWIDTH), QVariant(QStringLiteral("800")));
    QCOMPARE(page.getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_NORMALHEIGHT), QVariant(QStringLiteral("600")));
    QCOMPARE(page.getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_TITLEICON),
             QVariant(QStringLiteral("Demo/icon.png")));
    QVERIFY(page.baseData.contains(Call(PluginPropety::PLUGINWIDGET_NORMALWIDTH, QStringLiteral("800"))));
    // One announcement for the whole file; the icon is set quietly.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), QString());

    // After a skin change the file is read again.
    m_workspace->writeFile(QStringLiteral("skins/test/Demo/basesetting.ini"),
                           "[PluginWidget]\nNormalWidth=900\nNormalHeight=600\n");
    emit HCore::instance()->signalSkinChanged(QStringLiteral("test"));
    QCOMPARE(page.getPluginWidgetPropety(PluginPropety::PLUGINWIDGET_NORMALWIDTH), QVariant(QStringLiteral("900")));
    QCOMPARE(changed.count(), 2);
    m_workspace->writeFile(QStringLiteral("skins/test/Demo/basesetting.ini"),
                           "[PluginWidget]\nNormalWidth=800\nNormalHeight=600\n");

    // A folder without the file sets nothing but still announces.
    DemoPage bare;
    QSignalSpy bareChanged(bare.getPrivate(), &VxPluginBaseWidgetPrivate::signalPluginPropetyChanged);
    const QList<QByteArray> before = bare.dynamicPropertyNames();
    bare.addSkinFile(QStringLiteral("Missing"), QStringLiteral("none.css"));
    QCOMPARE(bare.dynamicPropertyNames(), before);
    QCOMPARE(bareChanged.count(), 1);
    QCOMPARE(bareChanged.first().first().toString(), QString());
}

void TestVxPluginBaseWidget::linkageSelector()
{
    static int round = 0;
    const QString menu = QStringLiteral("Sel%1").arg(++round);
    CDataBase::GetInstance()->SetStaticCfgValue(Constants::LinkageType, QString::number(kStock),
                                                QStringLiteral("StockLink"), false);
    CDataBase::GetInstance()->SetStaticCfgValue(Constants::LinkageType, QString::number(kAccount),
                                                QStringLiteral("AccountLink"), false);
    DemoPage page;
    page.setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, menu + QStringLiteral("#VXApp.Demo#_1"));
    QSignalSpy added(page.getPrivate(), &VxPluginBaseWidgetPrivate::signalAddPluginCustomWidget);

    // Without a presenter nothing happens.
    page.subPluginLinkage(kStock, true, VxPluginBaseWidget::LinkageGroup_1);
    QVERIFY(!page.findChild<VxLinkageCombox *>());
    QCOMPARE(page.getPluginLinkageGroup(), -1);
    page.setPluginLinkageState(true, 2);
    page.unSubPluginLinkage(0);
    QCOMPARE(added.count(), 0);

    auto *presenter = new EventPresenter(page.pluginInstanceID(), &page);
    page.subPluginLinkage(kStock, true, VxPluginBaseWidget::LinkageGroup_1);
    page.subPluginLinkage(kAccount, true, VxPluginBaseWidget::LinkageGroup_1);
    const QList<VxLinkageCombox *> selectors = page.findChildren<VxLinkageCombox *>();
    QCOMPARE(selectors.size(), 1);
    VxLinkageCombox *selector = selectors.first();
    QVERIFY(selector->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first().at(1).value<QWidget *>(), static_cast<QWidget *>(selector));
    QCOMPARE(added.first().at(2).toBool(), true);

    const QStringList rgba{"255,127,39,150", "255,242,0,150", "0,162,232,150", "63,72,204,150", "163,73,164,150"};
    QCOMPARE(selector->count(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(selector->itemText(i), QStringLiteral("StockLink")); // the first type names them all
        QCOMPARE(selector->itemData(i, Qt::UserRole).toString(), rgba.at(i));
        const QStringList parts = rgba.at(i).split(',');
        QCOMPARE(selector->itemData(i, Qt::BackgroundRole).value<QColor>(),
                 QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()));
    }
    QCOMPARE(selector->currentIndex(), 1);
    QCOMPARE(page.getPluginLinkageGroup(), 1);
    QVERIFY(page.isPluginLinkageVisiable());
    QVERIFY(selector->styleSheet().contains(rgba.at(1)));

    // Removing one of two types keeps the selector; removing the last hides it.
    page.unSubPluginLinkage(kAccount);
    QVERIFY(page.isPluginLinkageVisiable());
    page.unSubPluginLinkage(kStock);
    QVERIFY(!page.isPluginLinkageVisiable());
    QCOMPARE(page.getPluginLinkageGroup(), 1);
    closePresenter(presenter);
}

void TestVxPluginBaseWidget::linkageGroups_data()
{
    // Steps on pages p and q of one menu:
    //   "<page> sub <S|A> <visible 0/1> <group>", "<page> state <visible> <group>",
    //   "<page> unsub <S|A|0>", "<page> pick <index>" (the user picks a colour).
    // Then p posts each linkage type; expected: the types q receives, p's
    // group and whether p's selector shows.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("qReceives");
    QTest::addColumn<int>("pGroup");
    QTest::addColumn<bool>("pVisible");

    QTest::newRow("same group") << QStringList{"p sub S 1 2", "q sub S 1 2"} << "S" << 2 << true;
    QTest::newRow("different groups") << QStringList{"p sub S 1 2", "q sub S 1 3"} << "" << 2 << true;
    QTest::newRow("other type not linked") << QStringList{"p sub S 1 0", "q sub S 1 0"} << "S" << 0 << true;
    QTest::newRow("hidden selector still joins") << QStringList{"p sub S 0 2", "q sub S 1 2"} << "S" << 2 << false;
    QTest::newRow("no group joins nothing") << QStringList{"p sub S 1 -1", "q sub S 1 0"} << "" << -1 << false;
    QTest::newRow("second subscription of a type ignored")
        << QStringList{"p sub S 1 2", "p sub S 1 3", "q sub S 1 2"} << "S" << 2 << true;
    QTest::newRow("second type's group moves every type")
        << QStringList{"p sub S 1 4", "p sub A 1 0", "q sub S 1 0", "q sub A 1 0"} << "SA" << 0 << true;
    QTest::newRow("second type in the old group")
        << QStringList{"p sub S 1 4", "p sub A 1 0", "q sub S 1 4", "q sub A 1 4"} << "" << 0 << true;
    QTest::newRow("linkage off leaves every type")
        << QStringList{"p sub S 1 1", "p sub A 1 1", "q sub S 1 1", "q sub A 1 1", "p state 1 -1"} << "" << -1
        << false;
    QTest::newRow("linkage off and on again")
        << QStringList{"p sub S 1 1", "q sub S 1 1", "p state 0 -1", "p state 1 1"} << "S" << 1 << true;
    QTest::newRow("linkage on in another group")
        << QStringList{"p sub S 1 1", "q sub S 1 3", "p state 1 3"} << "S" << 3 << true;
    QTest::newRow("state with other negative group changes visibility only")
        << QStringList{"p sub S 1 1", "q sub S 1 1", "p state 0 -2"} << "S" << 1 << false;
    QTest::newRow("user picks another colour")
        << QStringList{"p sub S 1 0", "p sub A 1 0", "q sub S 1 4", "q sub A 1 4", "p pick 4"} << "SA" << 4 << true;
    QTest::newRow("leave one type")
        << QStringList{"p sub S 1 2", "p sub A 1 2", "q sub S 1 2", "q sub A 1 2", "p unsub A"} << "S" << 2 << true;
    QTest::newRow("leave all types")
        << QStringList{"p sub S 1 2", "p sub A 1 2", "q sub S 1 2", "q sub A 1 2", "p unsub 0"} << "" << 2 << false;
    QTest::newRow("leave all without a group")
        << QStringList{"p sub S 1 -1", "q sub S 1 0", "p unsub 0", "p sub S 1 0"} << "S" << 0 << false;
    // (subscribing never shows a selector that was hidden; the linkage state does)
    QTest::newRow("shown again by the linkage state")
        << QStringList{"p sub S 1 2", "q sub S 1 2", "p unsub 0", "p sub S 1 2", "p state 1 2"} << "S" << 2 << true;
}

void TestVxPluginBaseWidget::linkageGroups()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, qReceives);
    QFETCH(int, pGroup);
    QFETCH(bool, pVisible);
    static int round = 0;
    const QString menu = QStringLiteral("Link%1").arg(++round);

    DemoPage p, q;
    QMap<QString, DemoPage *> pages{{QStringLiteral("p"), &p}, {QStringLiteral("q"), &q}};
    auto *pPresenter = new EventPresenter(menu + QStringLiteral("#VXApp.P#_1"), &p);
    auto *qPresenter = new EventPresenter(menu + QStringLiteral("#VXApp.Q#_1"), &q);
    const QMap<QString, int> types{{QStringLiteral("S"), kStock}, {QStringLiteral("A"), kAccount},
                                   {QStringLiteral("0"), 0}};

    for (const QString &step : steps) {
        const QStringList f = step.split(QLatin1Char(' '));
        DemoPage *page = pages.value(f.at(0));
        if (f.at(1) == QLatin1String("sub"))
            page->subPluginLinkage(types.value(f.at(2)), f.at(3) == QLatin1String("1"),
                                   VxPluginBaseWidget::LinkageGroupID(f.at(4).toInt()));
        else if (f.at(1) == QLatin1String("state"))
            page->setPluginLinkageState(f.at(2) == QLatin1String("1"), f.at(3).toInt());
        else if (f.at(1) == QLatin1String("unsub"))
            page->unSubPluginLinkage(types.value(f.at(2)));
        else if (f.at(1) == QLatin1String("pick"))
            page->findChild<VxLinkageCombox *>()->setCurrentIndex(f.at(2).toInt());
    }
    QCOMPARE(p.getPluginLinkageGroup(), pGroup);
    QCOMPARE(p.isPluginLinkageVisiable(), pVisible);

    for (int type : {kStock, kAccount}) {
        auto *event = new CEventMessageCommon;
        event->SetType(type);
        pPresenter->PutEvent(pPresenter->pluginPid(), event);
    }
    // Queued behind the linkage deliveries: once it arrives, they have too.
    auto *sentinel = new CEventMessageCommon;
    sentinel->SetType(kSentinel);
    sentinel->SetDstid(qPresenter->pluginPid());
    pPresenter->PutEvent(pPresenter->pluginPid(), sentinel);
    auto received = [qPresenter](int type) {
        int n = 0;
        for (const Call &call : qPresenter->received())
            n += call.second.toInt() == type ? 1 : 0;
        return n;
    };
    QTRY_COMPARE_WITH_TIMEOUT(received(kSentinel), 1, 5000);
    QCOMPARE(received(kStock), qReceives.contains(QLatin1Char('S')) ? 1 : 0);
    QCOMPARE(received(kAccount), qReceives.contains(QLatin1Char('A')) ? 1 : 0);
    for (const Call &call : pPresenter->received())
        QVERIFY(call.second.toInt() == kSentinel || call.first != pPresenter->pluginPid());

    closePresenter(pPresenter);
    closePresenter(qPresenter);
}

void TestVxPluginBaseWidget::closePath()
{
    auto *page = new DemoPage;
    page->setPluginWidgetPropety(PluginPropety::PLUGININSTANCE_ID, QStringLiteral("Close#VXApp.Demo#_9"));
    auto *presenter = new EventPresenter(page->pluginInstanceID(), page);
    page->subPluginLinkage(kStock, true, VxPluginBaseWidget::LinkageGroup_0);

    QString reason = QStringLiteral("untouched");
    QCOMPARE(page->isCloseable(reason), 0);
    QCOMPARE(reason, QStringLiteral("untouched"));
    page->doBeforeClose();
    QVERIFY(!page->getPluginData().isValid());
    QVERIFY(page->getPluginLayoutPropertiesSetWidgets().isEmpty());

    QPointer<VxPluginBaseWidgetPrivate> privateObject = page->getPrivate();
    QPointer<VxLoadingFrame> frame = page->findChild<VxLoadingFrame *>();
    QPointer<VxLinkageCombox> selector = page->findChild<VxLinkageCombox *>();
    QVERIFY(privateObject && frame && selector);
    QVERIFY(!privateObject->parent());

    closePresenter(presenter);
    QVERIFY(!page->getPluginPresenter()); // the page does not keep a dead presenter
    page->setPluginLinkageState(false, -1); // and linkage calls do nothing

    QTest::ignoreMessage(QtDebugMsg, "VxPluginBaseWidget::~VxPluginBaseWidget \"Close#VXApp.Demo#_9\"");
    delete page;
    QVERIFY(!privateObject);
    QVERIFY(!frame);
    QVERIFY(!selector);
}

VX_TEST_MAIN(TestVxPluginBaseWidget)
#include "tst_vxpluginbasewidget.moc"
