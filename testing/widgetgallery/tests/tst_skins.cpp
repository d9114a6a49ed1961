// The shipped skins: every style file that core registers exists in every
// skin, every image a style sheet or widget names exists (rendered from its
// SVG source), and the widget gallery renders every base widget in each
// skin with a background of the skin's kind.
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>

#include <QDirIterator>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

namespace {

QString sourceRoot()
{
    return QDir::cleanPath(QStringLiteral(VX_TEST_SOURCE_DIR "/../.."));
}

QString sourceSkins()
{
    return sourceRoot() + QStringLiteral("/res/skins");
}

QString builtSkins()
{
    return VxTesting::builtAppDir() + QStringLiteral("/res/skins");
}

QStringList skinIds()
{
    return QDir(sourceSkins()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The sources of core/, without tests.
QStringList coreSources()
{
    QStringList files;
    QDirIterator it(sourceRoot() + QStringLiteral("/core"), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!file.contains(QStringLiteral("/tests/")))
            files << file;
    }
    return files;
}

// Style names registered with the skin manager by core/: the system styles
// (Constants::SKIN_SYSTEM, "System/", followed by a literal) and literal
// names. Registrations whose name a plug-in gives are listed apart.
struct Registrations
{
    QStringList styles;
    QStringList dynamic; // file names of the calls with a name made at run time
};

Registrations registrations()
{
    static const QRegularExpression call(QStringLiteral("(?:addStyle2View|addVSMap)\\s*\\(([^;]*)\\);"));
    static const QRegularExpression system(
        QStringLiteral("Constants::SKIN_SYSTEM\\s*\\+\\s*QStringLiteral\\(\"([^\"]+)\"\\)\\s*$"));
    static const QRegularExpression literal(QStringLiteral("QStringLiteral\\(\"([^\"]+)\"\\)\\s*$"));
    Registrations found;
    for (const QString &file : coreSources()) {
        const QString text = readAll(file);
        auto it = call.globalMatch(text);
        while (it.hasNext()) {
            const QString args = it.next().captured(1).simplified();
            if (!args.contains(QLatin1Char(',')) || args.contains(QLatin1Char('{')))
                continue; // a declaration or the definition of the forwarding call
            const QString name = args.section(QLatin1Char(','), 1).trimmed();
            const auto systemMatch = system.match(name);
            const auto literalMatch = literal.match(name);
            if (systemMatch.hasMatch())
                found.styles << QStringLiteral("System/") + systemMatch.captured(1);
            else if (literalMatch.hasMatch())
                found.styles << literalMatch.captured(1);
            else if (name != QLatin1String("typeName"))
                found.dynamic << QFileInfo(file).fileName();
        }
    }
    found.styles.removeDuplicates();
    found.styles.sort();
    return found;
}

// A non-blank picture: some opaque pixels in more than a few colours.
bool isBlank(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 255)
                colours.insert(pixel);
        }
    }
    return colours.size() < 8;
}

// The most frequent opaque colour: the background a viewer takes in.
QColor background(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 255)
                ++counts[pixel];
        }
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgba(best);
}

} // namespace

class TestSkins : public QObject
{
    Q_OBJECT

private slots:
    void skinDescriptions();
    void registeredStylesExist_data();
    void registeredStylesExist();
    void namedImagesExist_data();
    void namedImagesExist();
    void gallery_data();
    void gallery();
};

void TestSkins::skinDescriptions()
{
    const QStringList ids = skinIds();
    QVERIFY(ids.contains(QStringLiteral("default")));
    QVERIFY(ids.contains(QStringLiteral("navyblue")));
    QStringList loadedAtStart;
    for (const QString &id : ids) {
        QSettings ini(sourceSkins() + QLatin1Char('/') + id + QStringLiteral("/skin.ini"), QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        for (const char *key : {"skin/defaultload", "skin/mode", "skin/name"})
            QVERIFY2(ini.contains(QLatin1String(key)), qPrintable(id + QLatin1Char(' ') + QLatin1String(key)));
        QCOMPARE(ini.value(QStringLiteral("skin/mode")).toString(), QStringLiteral("1"));
        if (ini.value(QStringLiteral("skin/defaultload")).toBool())
            loadedAtStart << id;
    }
    QCOMPARE(loadedAtStart, QStringList{QStringLiteral("navyblue")});
}

void TestSkins::registeredStylesExist_data()
{
    QTest::addColumn<QString>("skin");
    for (const QString &id : skinIds())
        QTest::newRow(qPrintable(id)) << id;
}

void TestSkins::registeredStylesExist()
{
    QFETCH(QString, skin);
    Registrations found = registrations();
    // The walk finds the widgets' registrations (a dozen and more), and only
    // the page base takes its style name from its plug-in.
    QVERIFY2(found.styles.size() >= 15, qPrintable(found.styles.join(QLatin1Char(' '))));
    QVERIFY(found.styles.contains(QStringLiteral("System/vxwidget/vxtableview.css")));
    QVERIFY(found.styles.contains(QStringLiteral("app.css")));
    found.dynamic.removeDuplicates();
    QCOMPARE(found.dynamic, QStringList{QStringLiteral("vxpluginbasewidget_p.cpp")});

    for (const QString &style : found.styles) {
        const QString path = sourceSkins() + QLatin1Char('/') + skin + QLatin1Char('/') + style;
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        QVERIFY2(!readAll(path).trimmed().isEmpty(), qPrintable(path));
    }
}

void TestSkins::namedImagesExist_data()
{
    registeredStylesExist_data();
}

// Images named by the style sheets (url("VXSkin:<skin>/...") and the image
// path properties) and by the widgets' code ("VXSkin:%1/images/..."): each
// is rendered in the application folder from an SVG source of this skin.
void TestSkins::namedImagesExist()
{
    QFETCH(QString, skin);
    static const QRegularExpression url(QStringLiteral("url\\(\"?VXSkin:([^/\"]+)/([^\")]+)\"?\\)"));
    static const QRegularExpression pathProperty(QStringLiteral("qproperty-(?!imagepath)\\w*[Pp]ath:\\s*\"([^\"]+)\""));
    static const QRegularExpression frames(QStringLiteral("qproperty-loadingimagecount:\\s*(\\d+)"));
    static const QRegularExpression folderProperty(QStringLiteral("qproperty-imagepath:\\s*\"([^\"]+)\""));
    static const QRegularExpression codeImage(QStringLiteral("\"VXSkin:%1/(images/[^\"]+\\.png)\""));

    QStringList images;
    QDirIterator it(sourceSkins() + QLatin1Char('/') + skin, {QStringLiteral("*.css")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString text = readAll(file);
        auto urls = url.globalMatch(text);
        while (urls.hasNext()) {
            const auto m = urls.next();
            QCOMPARE(m.captured(1), skin); // a skin names its own images
            images << m.captured(2);
        }
        auto properties = pathProperty.globalMatch(text);
        while (properties.hasNext())
            images << properties.next().captured(1);
        const auto folder = folderProperty.match(text);
        if (folder.hasMatch()) {
            const int count = frames.match(text).captured(1).toInt();
            QVERIFY2(count > 0, qPrintable(file));
            for (int i = 1; i <= count; ++i)
                images << folder.captured(1) + QStringLiteral("/%1.png").arg(i, 2, 10, QLatin1Char('0'));
        }
    }
    for (const QString &file : coreSources()) {
        auto named = codeImage.globalMatch(readAll(file));
        while (named.hasNext())
            images << named.next().captured(1);
    }
    images.removeDuplicates();
    QVERIFY(images.size() >= 20);
    for (const QString &image : qAsConst(images)) {
        QVERIFY2(image.endsWith(QLatin1String(".png")), qPrintable(image));
        const QString built = builtSkins() + QLatin1Char('/') + skin + QLatin1Char('/') + image;
        QVERIFY2(!QImage(built).isNull(), qPrintable(built));
        QString source = sourceSkins() + QLatin1Char('/') + skin + QLatin1Char('/') + image;
        source.replace(QRegularExpression(QStringLiteral("\\.png$")), QStringLiteral(".svg"));
        QVERIFY2(QFileInfo(source).isFile(), qPrintable(source));
    }
}

void TestSkins::gallery_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<bool>("dark");
    QTest::newRow("navyblue") << "navyblue" << true;
    QTest::newRow("default") << "default" << false;
}

void TestSkins::gallery()
{
    QFETCH(QString, skin);
    QFETCH(bool, dark);
    VxTesting::TestWorkspace ws;
    QVERIFY(ws.isValid());
    const QString out = ws.filePath(QStringLiteral("gallery"));

    QProcess gallery;
    gallery.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gallery.start(VxTesting::builtAppDir() + QStringLiteral("/widgetgallery"),
                  {QStringLiteral("--skin"), skin, QStringLiteral("--out"), out});
    QVERIFY(gallery.waitForFinished(90000));
    QCOMPARE(gallery.exitStatus(), QProcess::NormalExit);
    QCOMPARE(gallery.exitCode(), 0);

    const QStringList expected{"orders", "trades", "orderbook", "algotree", "parameterform", "messagebox",
                               "confirmdialog", "dialog", "loading", "tabs", "controls", "quotegrid", "filterpopup", "completer"};
    QCOMPARE(QDir(out).entryList({QStringLiteral("*.png")}, QDir::Files).size(), expected.size());
    for (const QString &name : expected) {
        const QImage image(out + QLatin1Char('/') + name + QStringLiteral(".png"));
        QVERIFY2(!image.isNull(), qPrintable(name));
        QVERIFY2(!isBlank(image), qPrintable(name));
        const QColor back = background(image);
        const QString where = QStringLiteral("%1: background %2").arg(name, back.name());
        if (dark)
            QVERIFY2(back.lightnessF() < 0.3, qPrintable(where));
        else
            QVERIFY2(back.lightnessF() > 0.7, qPrintable(where));
    }
}

VX_TEST_MAIN(TestSkins)
#include "tst_skins.moc"
