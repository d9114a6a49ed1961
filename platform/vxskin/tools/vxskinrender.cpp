// Build-time tool: renders the SVG image sources of the skins to the PNG
// files that style sheets and widgets name, and fills in the skins that
// take their files from another skin.
//
//     vxskinrender <source skins folder> <destination skins folder>
//
// Every "<skin>/images/<path>.svg" of the source folder becomes
// "<skin>/images/<path>.png" in the destination folder, at the size the SVG
// declares. A skin whose "skin.ini" names another skin as "skin/base"
// receives, in the destination folder, every file of that base (and of the
// base's own base) that it does not have itself: SVG images rendered as
// above, every other file but "skin.ini" copied. So a skin that differs from
// its base only in its description needs no copies in the sources, while
// everything that names "<skin id>/..." at run time finds its file. Exits
// with 1 when a source cannot be read, a file not written or a base is
// missing or circular.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

bool render(const QString &source, const QString &target, QTextStream &err)
{
    QSvgRenderer renderer(source);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        err << "vxskinrender: cannot read " << source << '\n';
        return false;
    }
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        renderer.render(&painter);
    }
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !image.save(target, "PNG")) {
        err << "vxskinrender: cannot write " << target << '\n';
        return false;
    }
    return true;
}

// Copies a file over an older copy.
bool copy(const QString &source, const QString &target, QTextStream &err)
{
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        err << "vxskinrender: cannot write " << target << '\n';
        return false;
    }
    QFile::remove(target);
    if (!QFile::copy(source, target)) {
        err << "vxskinrender: cannot copy " << source << " to " << target << '\n';
        return false;
    }
    return true;
}

QString baseOf(const QDir &sourceRoot, const QString &skin)
{
    QSettings description(sourceRoot.filePath(skin + QStringLiteral("/skin.ini")), QSettings::IniFormat);
    description.setIniCodec("UTF-8");
    return description.value(QStringLiteral("skin/base")).toString().trimmed();
}

// The skin followed by its bases, nearest first; empty for a base that is
// not a skin of the folder or that leads back to a skin of the chain.
QStringList inheritance(const QDir &sourceRoot, const QStringList &skins, const QString &skin, QTextStream &err)
{
    QStringList chain{skin};
    for (QString base = baseOf(sourceRoot, skin); !base.isEmpty(); base = baseOf(sourceRoot, base)) {
        if (!skins.contains(base) || chain.contains(base)) {
            err << "vxskinrender: skin " << skin << " has a missing or circular base " << base << '\n';
            return {};
        }
        chain << base;
    }
    return chain;
}

bool isImageSource(const QString &relative)
{
    return relative.startsWith(QLatin1String("images/")) && relative.endsWith(QLatin1String(".svg"));
}

QString pngOf(QString relative)
{
    relative.chop(4); // ".svg"
    return relative + QStringLiteral(".png");
}

} // namespace

int main(int argc, char **argv)
{
    // No window is ever shown: the offscreen platform is enough.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: vxskinrender <source skins folder> <destination skins folder>\n";
        return 2;
    }
    const QDir sourceRoot(args.at(1));
    const QDir targetRoot(args.at(2));
    int rendered = 0;
    int inherited = 0;
    bool ok = true;
    const QStringList skins = sourceRoot.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &skin : skins) {
        const QString images = sourceRoot.filePath(skin + QStringLiteral("/images"));
        QDirIterator it(images, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString relative = sourceRoot.relativeFilePath(source);
            ok = render(source, targetRoot.filePath(pngOf(relative)), err) && ok;
            ++rendered;
        }

        const QStringList chain = inheritance(sourceRoot, skins, skin, err);
        if (chain.isEmpty()) {
            ok = false;
            continue;
        }
        // The nearest skin of the chain that has a file gives it.
        for (int i = 1; i < chain.size(); ++i) {
            const QDir base(sourceRoot.filePath(chain.at(i)));
            QDirIterator files(base.path(), QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString source = files.next();
                const QString relative = base.relativeFilePath(source);
                if (relative == QLatin1String("skin.ini"))
                    continue;
                bool nearer = false;
                for (int j = 0; j < i && !nearer; ++j)
                    nearer = QFileInfo::exists(sourceRoot.filePath(chain.at(j) + QLatin1Char('/') + relative));
                if (nearer)
                    continue;
                const QString target = targetRoot.filePath(skin + QLatin1Char('/') + relative);
                if (isImageSource(relative))
                    ok = render(source, targetRoot.filePath(skin + QLatin1Char('/') + pngOf(relative)), err) && ok;
                ok = copy(source, target, err) && ok;
                ++inherited;
            }
        }
    }
    QTextStream(stdout) << "vxskinrender: " << rendered << " images, " << inherited << " inherited files\n";
    return ok ? 0 : 1;
}
