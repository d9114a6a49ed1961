#include "vxcommonutils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonParseError>
#include <QSaveFile>
#include <QSet>
#include <QScreen>
#include <QTextStream>
#include <QWidget>

#include <vector>

namespace {

// Reads the JSON string starting at the quote *p points to, escapes decoded,
// and leaves *p past its closing quote; false when the text ends first.
bool readJsonString(const char *&p, const char *end, QString *out)
{
    out->clear();
    const char *run = ++p;
    const auto flush = [&](const char *upTo) { out->append(QString::fromUtf8(run, int(upTo - run))); };
    while (p < end) {
        const char c = *p;
        if (c == '"') {
            flush(p);
            ++p;
            return true;
        }
        if (c != '\\') {
            ++p;
            continue;
        }
        flush(p);
        if (end - p < 2)
            return false;
        const char e = p[1];
        p += 2;
        switch (e) {
        case 'b': out->append(QChar(0x08)); break;
        case 'f': out->append(QChar(0x0C)); break;
        case 'n': out->append(QChar(0x0A)); break;
        case 'r': out->append(QChar(0x0D)); break;
        case 't': out->append(QChar(0x09)); break;
        case 'u': {
            if (end - p < 4)
                return false;
            bool ok = false;
            const ushort unit = QByteArray(p, 4).toUShort(&ok, 16);
            if (!ok)
                return false;
            out->append(QChar(unit));
            p += 4;
            break;
        }
        default: out->append(QLatin1Char(e)); break;
        }
        run = p;
    }
    return false;
}

// True when an object of the JSON text names one key twice (after escapes
// are decoded). Qt's parser loses memory on such a document, and a reader
// cannot tell which of the two values the sender meant. Only the structure
// and the keys are looked at: a text that is no JSON passes here and fails
// in the parser.
bool hasDuplicateJsonKey(const QByteArray &json)
{
    struct Level
    {
        bool object;
        bool expectKey;
        QSet<QString> keys;
    };
    std::vector<Level> levels;
    const char *p = json.constData();
    const char *end = p + json.size();
    QString text;
    while (p < end) {
        const char c = *p;
        if (c == '"') {
            if (!readJsonString(p, end, &text))
                return false;
            if (!levels.empty() && levels.back().object && levels.back().expectKey) {
                Level &level = levels.back();
                if (level.keys.contains(text))
                    return true;
                level.keys.insert(text);
                level.expectKey = false;
            }
            continue;
        }
        switch (c) {
        case '{':
            levels.push_back(Level{true, true, {}});
            break;
        case '[':
            levels.push_back(Level{false, false, {}});
            break;
        case '}':
        case ']':
            if (!levels.empty())
                levels.pop_back();
            break;
        case ',':
            if (!levels.empty() && levels.back().object)
                levels.back().expectKey = true;
            break;
        default:
            break;
        }
        ++p;
    }
    return false;
}

// A symbolic link is removed as a link, never followed: deleting a tree must
// not reach into the folder a link points to.
bool isDirectoryEntry(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink();
}

// Deletes a folder with everything in it, read-only files included, and then
// the folder itself by its name in the parent folder.
bool delDirectoryPri(const QString &path)
{
    QDir dir(path);
    if (!dir.exists())
        return false;

    const QFileInfoList entries = dir.entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::Unsorted);
    for (const QFileInfo &info : entries) {
        if (isDirectoryEntry(info)) {
            if (!delDirectoryPri(info.absoluteFilePath())) {
                qDebug() << "rm dir failed:" << info.absoluteFilePath();
                return false;
            }
        } else {
            // The counterpart of clearing the read-only attribute.
            if (!info.isSymLink())
                QFile::setPermissions(info.absoluteFilePath(),
                                      info.permissions() | QFileDevice::WriteOwner
                                          | QFileDevice::WriteUser);
            if (!dir.remove(info.fileName())) {
                qDebug() << "rm file failed:" << info.fileName();
                return false;
            }
        }
    }

    const QString name = dir.dirName();
    dir.cdUp();
    if (!dir.rmdir(name)) {
        qDebug() << "rmdir " << name << " failed!";
        return false;
    }
    return true;
}

} // namespace

// Deletes a folder tree. Hidden and system entries are left alone, so a folder
// holding one cannot be removed and the result is false. Failures inside the
// tree do not stop the walk; the result is whether the folder itself went.
// Only the folder itself is removed: parent folders stay even when this leaves
// them empty.
bool VxCommonUtils::DelDir(const QString &path)
{
    if (path.isEmpty())
        return false;
    QDir dir(path);
    if (!dir.exists())
        return true;

    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : entries) {
        if (isDirectoryEntry(info))
            DelDir(info.absoluteFilePath());
        else
            QFile::remove(info.absoluteFilePath());
    }
    return QDir().rmdir(dir.absolutePath());
}

// Deletes everything inside a folder and keeps the folder. Stops at the first
// entry that cannot be removed. (Windows builds raise qt_ntfs_permission_lookup
// around the subfolder removal; POSIX permissions need no switch.)
bool VxCommonUtils::cleanDirectory(QString path)
{
    QDir dir(path);
    if (!dir.exists())
        return false;

    const QFileInfoList entries = dir.entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::Unsorted);
    for (const QFileInfo &info : entries) {
        if (isDirectoryEntry(info)) {
            if (!delDirectoryPri(info.absoluteFilePath())) {
                qDebug() << "del the dir " << info.filePath() << " failed";
                return false;
            }
        } else if (!dir.remove(info.fileName())) {
            qDebug() << "remove the file " << info.absoluteFilePath() << " failed";
            return false;
        }
    }
    return true;
}

// Copies one file. Copying a file onto itself succeeds without touching it;
// with overwrite set an existing target is removed first.
bool VxCommonUtils::copyFileToPath(QString source, QString target, bool overwrite)
{
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString normalSource = source;
    normalSource.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normalSource == target)
        return true;
    if (!QFile::exists(source))
        return false;

    // Another spelling of the same file (relative, with "..", through a
    // link) must never lead to the source being removed.
    const QString canonicalSource = QFileInfo(normalSource).canonicalFilePath();
    const QString canonicalTarget = QFileInfo(target).canonicalFilePath();
    if (!canonicalTarget.isEmpty() && canonicalSource == canonicalTarget)
        return true;

    if (QFile::exists(target) && overwrite)
        QFile::remove(target);
    return QFile::copy(source, target);
}

bool VxCommonUtils::isFileExist(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    return true;
}

QString VxCommonUtils::readAll(const QString &path)
{
    if (path.isEmpty())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Writes the text and a line end as UTF-8 without a byte-order mark. The file
// is replaced whole, so a failed write leaves the previous content. Failures
// are silent.
void VxCommonUtils::writeall(const QString &path, const QString &text)
{
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream.setCodec("utf-8");
    stream.setGenerateByteOrderMark(false);
    stream << text << "\r\n";
    stream.flush();
    file.commit();
}

bool VxCommonUtils::canCreateJsonDocu(QJsonDocument &doc, const QString &text)
{
    const QByteArray json = text.toUtf8();
    if (hasDuplicateJsonKey(json)) {
        doc = QJsonDocument();
        return false;
    }
    QJsonParseError error;
    doc = QJsonDocument::fromJson(json, &error);
    return error.error == QJsonParseError::NoError;
}

// Breaks a long text for a tooltip: a line feed follows every character at a
// position that is a positive multiple of 100.
QString VxCommonUtils::getMyTipString(const QString &text)
{
    const int lineLength = 100;
    if (text.size() <= lineLength)
        return text;
    QString result;
    result.reserve(text.size() + text.size() / lineLength);
    for (int i = 0; i < text.size(); ++i) {
        result += text.at(i);
        if (i > 0 && i % lineLength == 0)
            result += QLatin1Char('\n');
    }
    return result;
}

bool VxCommonUtils::listContainsList(const QStringList &list, const QStringList &items)
{
    for (const QString &item : items) {
        if (list.contains(item, Qt::CaseSensitive))
            return true;
    }
    return false;
}

namespace {

// The shortest inner list (the first of equal ones), in its order and with its
// repeats, reduced to the entries every other list holds too.
template <typename T>
QList<T> intersect(const QList<QList<T>> &lists)
{
    if (lists.isEmpty())
        return QList<T>();
    int base = 0;
    for (int i = 1; i < lists.size(); ++i) {
        if (lists.at(i).size() < lists.at(base).size())
            base = i;
    }
    QList<T> result;
    for (const T &entry : lists.at(base)) {
        bool everywhere = true;
        for (int i = 0; i < lists.size() && everywhere; ++i) {
            if (i != base && !lists.at(i).contains(entry))
                everywhere = false;
        }
        if (everywhere)
            result.append(entry);
    }
    return result;
}

} // namespace

QList<std::string> VxCommonUtils::getIntersection(const QList<QList<std::string>> &lists)
{
    return intersect(lists);
}

QList<QVariant> VxCommonUtils::getIntersection(const QList<QList<QVariant>> &lists)
{
    return intersect(lists);
}

// A grab of the widget's window with an allowance for its frame and title bar
// (2 pixels each side and below, 26 above), or of the whole desktop.
QPixmap VxCommonUtils::screenShot(QWidget *widget)
{
    if (!widget) {
        QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->grabWindow(0) : QPixmap();
    }
    QScreen *screen = widget->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QPixmap();
    return screen->grabWindow(widget->winId(), -2, -26, widget->width() + 4,
                              widget->height() + 30);
}
