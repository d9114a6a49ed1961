// Build-time tool: renders the SVG image sources of the skins to the PNG
// files that style sheets and widgets name.
//
//     vxskinrender <source skins folder> <destination skins folder>
//
// Every "<skin>/images/<path>.svg" of the source folder becomes
// "<skin>/images/<path>.png" in the destination folder, at the size the SVG
// declares. Exits with 1 when a source cannot be read or a PNG not written.
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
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
    bool ok = true;
    const QStringList skins = sourceRoot.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &skin : skins) {
        const QString images = sourceRoot.filePath(skin + QStringLiteral("/images"));
        QDirIterator it(images, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            QString relative = sourceRoot.relativeFilePath(source);
            relative.chop(4); // ".svg"
            ok = render(source, targetRoot.filePath(relative + QStringLiteral(".png")), err) && ok;
            ++rendered;
        }
    }
    QTextStream(stdout) << "vxskinrender: " << rendered << " images\n";
    return ok ? 0 : 1;
}
