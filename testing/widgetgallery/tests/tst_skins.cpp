// The shipped skins of both halves: every style file that core (trading)
// or a data-terminal library registers exists in every skin of its half,
// every image a style sheet or widget names exists (rendered from its SVG
// source), a skin that takes its files from a base has them all in the
// application folder, and the widget gallery renders every base widget in
// each trading skin, and the chart dialogs in the data terminal's skins,
// with a background of the skin's kind.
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

QString sourceRkSkins()
{
    return sourceRoot() + QStringLiteral("/res/rkskin");
}

QString builtRkSkins()
{
    return VxTesting::builtAppDir() + QStringLiteral("/res/rkskin");
}

QStringList skinIdsOf(const QString &root)
{
    return QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList skinIds()
{
    return skinIdsOf(sourceSkins());
}

QString baseOf(const QString &root, const QString &skin)
{
    QSettings ini(root + QLatin1Char('/') + skin + QStringLiteral("/skin.ini"), QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    return ini.value(QStringLiteral("skin/base")).toString();
}

// The skin followed by the skins it takes its files from, nearest first; it
// stops before a base that is missing or already in the chain.
QStringList inheritance(const QString &root, const QString &skin)
{
    QStringList chain{skin};
    const QStringList ids = skinIdsOf(root);
    for (QString base = baseOf(root, skin); ids.contains(base) && !chain.contains(base); base = baseOf(root, base))
        chain << base;
    return chain;
}

// The source of a skin's file: its own, else the nearest base's; empty when
// none has it.
QString skinSource(const QString &root, const QString &skin, const QString &relative)
{
    for (const QString &id : inheritance(root, skin)) {
        const QString path = root + QLatin1Char('/') + id + QLatin1Char('/') + relative;
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The sources below the folders, without tests.
QStringList sourcesIn(const QStringList &folders)
{
    QStringList files;
    for (const QString &folder : folders) {
        QDirIterator it(sourceRoot() + QLatin1Char('/') + folder, {QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!file.contains(QStringLiteral("/tests/")))
                files << file;
        }
    }
    return files;
}

// The sources of core/, without tests.
QStringList coreSources()
{
    return sourcesIn({QStringLiteral("core")});
}

// The data terminal's libraries and programs: the sources that use its
// framework core and not the trading one.
QStringList dataTerminalSources()
{
    QStringList files;
    const QStringList candidates = sourcesIn({QStringLiteral("lib"), QStringLiteral("app/login"),
                                              QStringLiteral("app/zeval"), QStringLiteral("app/proxy"),
                                              QStringLiteral("platform/rkcore")});
    for (const QString &file : candidates) {
        const QString text = readAll(file);
        if (text.contains(QLatin1String("RkCore")) && !text.contains(QLatin1String("HCore")))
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

Registrations registrations(const QStringList &files)
{
    static const QRegularExpression call(QStringLiteral("(?:addStyle2View|addVSMap)\\s*\\(([^;]*)\\);"));
    static const QRegularExpression system(
        QStringLiteral("Constants::SKIN_SYSTEM\\s*\\+\\s*QStringLiteral\\(\"([^\"]+)\"\\)\\s*$"));
    static const QRegularExpression literal(QStringLiteral("QStringLiteral\\(\"([^\"]+)\"\\)\\s*$"));
    Registrations found;
    for (const QString &file : files) {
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
    void inheritedSkins_data();
    void inheritedSkins();
    void dataTerminalStylesExist_data();
    void dataTerminalStylesExist();
    void dataTerminalImagesExist_data();
    void dataTerminalImagesExist();
    void gallery_data();
    void gallery();
};

void TestSkins::skinDescriptions()
{
    const QStringList ids = skinIds();
    QVERIFY(ids.contains(QStringLiteral("default")));
    QVERIFY(ids.contains(QStringLiteral("navyblue")));
    // The light skin the data terminal's skins switch the trading half to.
    QVERIFY(ids.contains(QStringLiteral("white")));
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

    // The data terminal's skins, the ids its skin menu names.
    QCOMPARE(skinIdsOf(sourceRkSkins()), (QStringList{"black", "dark", "default", "mid"}));
    // Skins of one look share its files.
    QCOMPARE(baseOf(sourceSkins(), QStringLiteral("white")), QStringLiteral("default"));
    QCOMPARE(baseOf(sourceRkSkins(), QStringLiteral("dark")), QStringLiteral("black"));
    QCOMPARE(baseOf(sourceRkSkins(), QStringLiteral("mid")), QStringLiteral("black"));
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
    Registrations found = registrations(coreSources());
    // The walk finds the widgets' registrations (a dozen and more), and only
    // the page base takes its style name from its plug-in.
    QVERIFY2(found.styles.size() >= 15, qPrintable(found.styles.join(QLatin1Char(' '))));
    QVERIFY(found.styles.contains(QStringLiteral("System/vxwidget/vxtableview.css")));
    QVERIFY(found.styles.contains(QStringLiteral("app.css")));
    found.dynamic.removeDuplicates();
    QCOMPARE(found.dynamic, QStringList{QStringLiteral("vxpluginbasewidget_p.cpp")});

    for (const QString &style : found.styles) {
        const QString path = skinSource(sourceSkins(), skin, style);
        QVERIFY2(!path.isEmpty(), qPrintable(skin + QLatin1Char('/') + style));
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
    // A skin that keeps only what differs from its base has only the images
    // the code names by skin id to check here.
    QVERIFY(images.size() >= (baseOf(sourceSkins(), skin).isEmpty() ? 20 : 1));
    for (const QString &image : qAsConst(images)) {
        QVERIFY2(image.endsWith(QLatin1String(".png")), qPrintable(image));
        const QString built = builtSkins() + QLatin1Char('/') + skin + QLatin1Char('/') + image;
        QVERIFY2(!QImage(built).isNull(), qPrintable(built));
        QString source = image;
        source.replace(QRegularExpression(QStringLiteral("\\.png$")), QStringLiteral(".svg"));
        QVERIFY2(!skinSource(sourceSkins(), skin, source).isEmpty(), qPrintable(skin + QLatin1Char('/') + source));
    }
}

void TestSkins::inheritedSkins_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("skin");
    for (const QString &folder : {QStringLiteral("skins"), QStringLiteral("rkskin")}) {
        const QString root = sourceRoot() + QStringLiteral("/res/") + folder;
        for (const QString &id : skinIdsOf(root)) {
            if (!baseOf(root, id).isEmpty())
                QTest::newRow(qPrintable(folder + QLatin1Char('/') + id)) << folder << id;
        }
    }
}

// A skin that names a base gets, in the application folder, every file of
// the base that it does not have: images rendered, sheets as they are.
void TestSkins::inheritedSkins()
{
    QFETCH(QString, folder);
    QFETCH(QString, skin);
    const QString root = sourceRoot() + QStringLiteral("/res/") + folder;
    const QString built = VxTesting::builtAppDir() + QStringLiteral("/res/") + folder + QLatin1Char('/') + skin;
    const QStringList chain = inheritance(root, skin);
    QVERIFY2(chain.size() > 1, qPrintable(QStringLiteral("base %1 is no skin").arg(baseOf(root, skin))));
    QVERIFY2(baseOf(root, chain.last()).isEmpty(),
             qPrintable(QStringLiteral("circular base: ") + chain.join(QLatin1Char(' '))));

    int sheets = 0;
    for (const QString &base : chain.mid(1)) {
        const QDir baseDir(root + QLatin1Char('/') + base);
        QDirIterator it(baseDir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = baseDir.relativeFilePath(it.next());
            if (relative == QLatin1String("skin.ini") || skinSource(root, skin, relative) != it.filePath())
                continue; // a nearer skin gives it
            if (relative.endsWith(QLatin1String(".svg"))) {
                QString png = relative;
                png.replace(QRegularExpression(QStringLiteral("\\.svg$")), QStringLiteral(".png"));
                QVERIFY2(!QImage(built + QLatin1Char('/') + png).isNull(), qPrintable(built + QLatin1Char('/') + png));
            } else {
                QVERIFY2(readAll(built + QLatin1Char('/') + relative) == readAll(it.filePath()),
                         qPrintable(built + QLatin1Char('/') + relative));
                sheets += relative.endsWith(QLatin1String(".css")) ? 1 : 0;
            }
        }
    }
    QVERIFY(sheets >= 10);
}

void TestSkins::dataTerminalStylesExist_data()
{
    QTest::addColumn<QString>("skin");
    for (const QString &id : skinIdsOf(sourceRkSkins()))
        QTest::newRow(qPrintable(id)) << id;
}

// The data terminal looks for its sheets in its own skins only; one left
// among the trading skins never arrives.
void TestSkins::dataTerminalStylesExist()
{
    QFETCH(QString, skin);
    // Registered sheets nobody has drawn yet: their views keep Qt's look.
    static const QStringList notDrawnYet{};
    const QStringList styles = registrations(dataTerminalSources()).styles;
    QVERIFY2(styles.size() >= 20, qPrintable(styles.join(QLatin1Char(' '))));
    QVERIFY(styles.contains(QStringLiteral("quote/newquotegrid.css")));
    QVERIFY(styles.contains(QStringLiteral("controls/functionmenu.css")));

    for (const QString &style : styles) {
        for (const QString &trading : skinIds()) {
            const QString misplaced = sourceSkins() + QLatin1Char('/') + trading + QLatin1Char('/') + style;
            QVERIFY2(!QFileInfo::exists(misplaced), qPrintable(misplaced + QStringLiteral(" belongs in res/rkskin")));
        }
        // A sheet being drawn goes into every skin at once.
        bool drawn = false;
        for (const QString &id : skinIdsOf(sourceRkSkins()))
            drawn = drawn || !skinSource(sourceRkSkins(), id, style).isEmpty();
        if (notDrawnYet.contains(style) && !drawn)
            continue;
        const QString source = skinSource(sourceRkSkins(), skin, style);
        QVERIFY2(!source.isEmpty(), qPrintable(skin + QLatin1Char('/') + style));
        QVERIFY2(!readAll(source).trimmed().isEmpty(), qPrintable(source));
        const QString built = builtRkSkins() + QLatin1Char('/') + skin + QLatin1Char('/') + style;
        QVERIFY2(QFileInfo(built).isFile(), qPrintable(built));
    }
}

void TestSkins::dataTerminalImagesExist_data()
{
    dataTerminalStylesExist_data();
}

// Images named by the data terminal's sheets (url("RkSkin:<skin>/...") or
// the widget kit's built-in ":/..." images) and by its code
// (RkCore::getCurrentSkinPath): each exists for the skin. A relative or
// trading-skin address would not resolve.
void TestSkins::dataTerminalImagesExist()
{
    QFETCH(QString, skin);
    static const QRegularExpression url(QStringLiteral("url\\(\\s*\"?([^\")]+)\"?\\s*\\)"));
    static const QRegularExpression codeImage(
        QStringLiteral("getCurrentSkinPath\\(QStringLiteral\\(\"([^\"]+\\.png)\"\\)\\)"));
    const QString bundle = sourceRoot() + QStringLiteral("/lib/widgetparts/resources/bundle/images/");

    int named = 0;
    QDirIterator it(sourceRkSkins() + QLatin1Char('/') + skin, {QStringLiteral("*.css")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        auto urls = url.globalMatch(readAll(file));
        while (urls.hasNext()) {
            const QString address = urls.next().captured(1);
            const QString where = file + QStringLiteral(": ") + address;
            ++named;
            if (address.startsWith(QLatin1String("RkSkin:"))) {
                const QString path = address.mid(7);
                QCOMPARE(path.section(QLatin1Char('/'), 0, 0), skin); // a skin names its own images
                QVERIFY2(!QImage(builtRkSkins() + QLatin1Char('/') + path).isNull(), qPrintable(where));
                QString source = path;
                source.replace(QRegularExpression(QStringLiteral("\\.png$")), QStringLiteral(".svg"));
                QVERIFY2(QFileInfo(sourceRkSkins() + QLatin1Char('/') + source).isFile(), qPrintable(where));
            } else if (address.startsWith(QLatin1String(":/"))) {
                // The widget kit's bundle: ":/images/<p>.png" and ":/bg/<p>.png".
                QString source = address.mid(2);
                if (source.startsWith(QLatin1String("images/")))
                    source = source.mid(7);
                source.replace(QRegularExpression(QStringLiteral("\\.png$")), QStringLiteral(".svg"));
                QVERIFY2(QFileInfo(bundle + source).isFile(), qPrintable(where));
            } else {
                QFAIL(qPrintable(where + QStringLiteral(" does not resolve")));
            }
        }
    }
    // Only the skins with their own sheets name images there.
    if (baseOf(sourceRkSkins(), skin).isEmpty())
        QVERIFY(named >= 20);

    QStringList images;
    for (const QString &file : dataTerminalSources()) {
        auto found = codeImage.globalMatch(readAll(file));
        while (found.hasNext())
            images << found.next().captured(1);
    }
    images.removeDuplicates();
    QVERIFY(images.size() >= 3);
    const QString built = builtRkSkins() + QLatin1Char('/') + skin + QLatin1Char('/');
    for (const QString &image : qAsConst(images)) {
        const bool found =
            !QImage(built + image).isNull() || !QImage(built + QStringLiteral("images/") + image).isNull();
        QVERIFY2(found, qPrintable(built + image));
    }
}

void TestSkins::gallery_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QStringList>("expected");
    const QStringList base{"orders", "trades", "orderbook", "algotree", "parameterform", "messagebox",
                           "confirmdialog", "dialog", "loading", "tabs", "controls", "quotegrid", "filterpopup", "completer"};
    QTest::newRow("navyblue") << "base" << "navyblue" << true << base;
    QTest::newRow("default") << "base" << "default" << false << base;
    QTest::newRow("white") << "base" << "white" << false << base;
    // The chart dialogs in the data terminal's skins: the table and the
    // buttons take the skin, not only the title bar.
    const QStringList charts{"axissettings", "titlesettings"};
    QTest::newRow("charts black") << "charts" << "black" << true << charts;
    QTest::newRow("charts default") << "charts" << "default" << false << charts;
}

void TestSkins::gallery()
{
    QFETCH(QString, set);
    QFETCH(QString, skin);
    QFETCH(bool, dark);
    QFETCH(QStringList, expected);
    VxTesting::TestWorkspace ws;
    QVERIFY(ws.isValid());
    const QString out = ws.filePath(QStringLiteral("gallery"));

    QProcess gallery;
    gallery.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gallery.start(VxTesting::builtAppDir() + QStringLiteral("/widgetgallery"),
                  {QStringLiteral("--set"), set, QStringLiteral("--skin"), skin, QStringLiteral("--out"), out});
    QVERIFY(gallery.waitForFinished(90000));
    QCOMPARE(gallery.exitStatus(), QProcess::NormalExit);
    QCOMPARE(gallery.exitCode(), 0);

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
