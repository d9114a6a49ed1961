#include "hconfig.h"

#include "userid_p.h"

#include <vxappfolder/appfolder.h>

#include <vxdatabase/database.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQueue>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QThreadPool>

#include <climits>

namespace {

const QString kRootCfg = QStringLiteral("root.cfg");

// INI values that hold a comma come back from QSettings as a list; the text
// of such a value is the list joined again.
QString iniText(const QVariant &value)
{
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// The text as Qt's INI reader unescapes it: \x<hex> and \<octal> give the
// character of their value (cut to 16 bits), a backslash before a line break
// continues the line. An octal escape takes up to octalDigits digits.
QByteArray unescapedIni(const QByteArray &text, int octalDigits)
{
    const auto hexValue = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    const auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    const auto append = [](QByteArray &out, uint code) { out += code < 0x80 ? char(code) : '?'; };
    QByteArray plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c != '\\' || i + 1 >= text.size()) {
            plain += c;
            continue;
        }
        const char e = text.at(++i);
        if (e == 'x' || e == 'X') {
            uint code = 0;
            while (i + 1 < text.size() && hexValue(text.at(i + 1)) >= 0)
                code = (code * 16 + uint(hexValue(text.at(++i)))) & 0xFFFF;
            append(plain, code);
        } else if (isOctal(e)) {
            uint code = uint(e - '0');
            for (int digits = 1; digits < octalDigits && i + 1 < text.size() && isOctal(text.at(i + 1));
                 ++digits)
                code = (code * 8 + uint(text.at(++i) - '0')) & 0xFFFF;
            append(plain, code);
        } else if (e == '\n' || e == '\r') {
            if (e == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n')
                ++i;
        } else {
            plain += '\\';
            plain += e;
        }
    }
    return plain;
}

// True when Qt's INI reader could find a value of the form @Variant(...) in
// the text, written plainly or through escapes. Qt reads such a value with
// its binary stream reader, which trusts the sizes inside: one damaged or
// hostile value makes it allocate without bound and ends the program.
// Configuration files hold texts only, so no such value belongs in them.
bool holdsStreamedVariant(const QByteArray &text)
{
    const QByteArray form("@Variant(");
    return unescapedIni(text, 3).contains(form) || unescapedIni(text, INT_MAX).contains(form);
}

// Whether QSettings may read the INI file at path: a file that cannot be
// read is left to QSettings (it reads as empty); one holding a streamed
// value is refused with a warning.
bool safeIniFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    if (!holdsStreamedVariant(file.readAll()))
        return true;
    qWarning() << "configuration file refused, it holds a @Variant value:" << path;
    return false;
}

} // namespace

HConfig &HConfig::instance()
{
    static HConfig config;
    return config;
}

HConfig::HConfig()
{
    qDebug() << "Cfg Constructor";
}

HConfig::~HConfig()
{
    qDebug() << "Cfg destroied!";
}

bool HConfig::init()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(qMax(4, pool->maxThreadCount() * 2));
    QSettings::setDefaultFormat(QSettings::IniFormat);

    if (!loadRootCfg() || !loadADLocalCfg() || !checkSkinCfg())
        return false;
    loadDictionary();
    addSearchPath();
    return true;
}

bool HConfig::seachRootCfg(QString &path)
{
    qDebug() << "search root Cfg";
    QDir dir(QDir(AppFolder::path()).absolutePath());
    for (;;) {
        if (dir.exists(kRootCfg)) {
            path = dir.absoluteFilePath(kRootCfg);
            return true;
        }
        if (dir.isRoot() || !dir.cdUp()) {
            qDebug() << "can not found root.cfg";
            return false;
        }
    }
}

bool HConfig::loadRootCfg()
{
    qDebug() << "load root cfg...";
    QString path;
    if (!seachRootCfg(path))
        return false;
    qDebug() << "root cfg file path:" << path;

    if (!safeIniFile(path))
        return false;
    QSettings root(path, QSettings::IniFormat);
    root.setIniCodec("UTF-8");
    if (root.allKeys().isEmpty())
        return false;

    root.beginGroup(QStringLiteral("VXAPP"));
    QString dataPath = iniText(root.value(QStringLiteral("DATAPATH"), QStringLiteral(".")));
    version = iniText(root.value(QStringLiteral("VERSION"), QStringLiteral("2.0")));
    root.endGroup();

    if (dataPath.endsWith(QLatin1Char('\\')) || dataPath.endsWith(QLatin1Char('/')))
        dataPath.chop(1);

    QString folder;
    if (dataPath.compare(QLatin1String("system"), Qt::CaseInsensitive) == 0)
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    else if (dataPath.startsWith(QLatin1Char('.')))
        folder = QFileInfo(path).absolutePath() + QLatin1Char('/') + dataPath;
    else
        folder = dataPath;

    appDataPath = QDir::cleanPath(QDir(folder).absolutePath());
    qDebug() << "appDataPath:" << appDataPath;
    return true;
}

bool HConfig::loadADLocalCfg()
{
    const QString localPath = appDataPath + QStringLiteral("/config.ini");
    if (!safeIniFile(localPath))
        return false;
    QSettings local(localPath, QSettings::IniFormat);
    local.setIniCodec("UTF-8");
    if (local.allKeys().isEmpty())
        return false;

    static const struct {
        const char *key;
        const char *fallback;
    } entries[] = {
        {"SKINDIR", "/skins"},
        {"PLUGINDIR", "/plugins"},
        {"IMAGES", "/images"},
        {"LOGPATH", "/logs"},
        {"ACCOUNTDIR", "/accounts"},
    };
    local.beginGroup(QStringLiteral("CONFIG"));
    for (const auto &e : entries) {
        const QString key = QLatin1String(e.key);
        m_configValues.insert(key, local.value(key, QLatin1String(e.fallback)));
    }
    local.endGroup();

    const auto folderOf = [this](const char *key) {
        return appDataPath + iniText(m_configValues.value(QLatin1String(key)));
    };
    // The simulated back end loads only when the configuration names an
    // existing scenario file inside the application folder.
    scenarioFile.clear();
    demoPluginPath.clear();
    const QString scenario = iniText(local.value(QStringLiteral("SIMULATOR/SCENARIO")).toString()).trimmed();
    if (!scenario.isEmpty()) {
        const QString root = QDir(AppFolder::path()).canonicalPath();
        const QString file = QFileInfo(QDir(root).filePath(scenario)).canonicalFilePath();
        if (!root.isEmpty() && file.startsWith(root + QLatin1Char('/'))) {
            scenarioFile = file;
            demoPluginPath = root + QStringLiteral("/demo");
        } else {
            qWarning() << "scenario file not found inside the application folder:" << scenario;
        }
    }

    skinPath = folderOf("SKINDIR");
    pluginPath = folderOf("PLUGINDIR");
    imagePath = folderOf("IMAGES");
    logPath = folderOf("LOGPATH");
    return true;
}

bool HConfig::checkSkinCfg()
{
    qInfo() << "check skin cfg ...";
    const QStringList skins = QDir(skinPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return skins.contains(QStringLiteral("default"), Qt::CaseSensitive);
}

bool HConfig::loadModuleCfg()
{
    qDebug() << "load Module Cfg...";
    const QDir data(appDataPath);
    if (!data.exists(QStringLiteral("modules.cfg"))) {
        qWarning() << "can not found modules.cfg";
        return false;
    }
    if (!safeIniFile(data.filePath(QStringLiteral("modules.cfg"))))
        return false;
    QSettings modules(data.filePath(QStringLiteral("modules.cfg")), QSettings::IniFormat);
    modules.setIniCodec("UTF-8");
    modules.beginGroup(QStringLiteral("Modules"));
    const QStringList keys = modules.allKeys();
    for (const QString &key : keys)
        m_modules.insert(key, iniText(modules.value(key)));
    modules.endGroup();
    return true;
}

void HConfig::loadDictionary()
{
    qDebug() << "load Dictionary...";

    // Breadth first: the files of a folder come before those of its
    // subfolders. Links are not followed, so a looping link cannot make the
    // walk endless.
    QStringList files;
    QQueue<QString> folders;
    folders.enqueue(appDataPath + QStringLiteral("/dictionary/"));
    while (!folders.isEmpty()) {
        const QDir folder(folders.dequeue());
        const QFileInfoList fileInfos = folder.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden);
        for (const QFileInfo &info : fileInfos)
            files << info.absoluteFilePath();
        const QFileInfoList subfolders =
            folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden);
        for (const QFileInfo &info : subfolders)
            folders.enqueue(info.absoluteFilePath());
    }

    for (const QString &file : qAsConst(files)) {
        if (!safeIniFile(file))
            continue;
        QSettings dictionary(file, QSettings::IniFormat);
        dictionary.setIniCodec("UTF-8");
        const QStringList keys = dictionary.allKeys();
        for (const QString &key : keys) {
            const QStringList parts = key.simplified().split(QLatin1Char('/'));
            if (parts.size() > 1)
                CDataBase::GetInstance()->SetStaticCfgValue(parts.at(0), parts.at(1), iniText(dictionary.value(key)), false);
        }
    }
}

void HConfig::addSearchPath()
{
    qDebug() << "VXData:" << appDataPath;
    QDir::setSearchPaths(QStringLiteral("VXData"), {appDataPath});
    QDir::setSearchPaths(QStringLiteral("VXSkin"), {skinPath});
    QDir::setSearchPaths(QStringLiteral("VXPlugin"), {pluginPath});
    QDir::setSearchPaths(QStringLiteral("VXImg"), {imagePath});
    QDir::setSearchPaths(QStringLiteral("VXUsers"),
                         {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                          + QStringLiteral("/quorix/vxapp/accounts")});
    QDir::setSearchPaths(QStringLiteral("VXHtml"),
                         {appDataPath + iniText(m_configValues.value(QStringLiteral("HTML")))});
    QCoreApplication::addLibraryPath(pluginPath);
}

void HConfig::setCurrentUser(const QString &user)
{
    if (!vxcfg::isSafeUserId(user)) {
        qWarning() << "refused user id for the user stores:" << user;
        currentUser.clear();
        m_userSettings.reset();
        m_globalSettings.reset();
        return;
    }

    currentUser = user;
    const QString organization = QCoreApplication::organizationName();
    const QString application = QStringLiteral("User/") + user + QStringLiteral("/user");
    m_globalSettings.reset(new QSettings(QSettings::IniFormat, QSettings::SystemScope, organization, application));
    m_userSettings.reset(new QSettings(QSettings::IniFormat, QSettings::UserScope, organization, application));
    qDebug() << "userSetting Path:" << m_userSettings->fileName() << "sysSetting path:"
             << m_globalSettings->fileName();
}

QString HConfig::getCurrentUserPath(const QString &sub) const
{
    const QSettings users(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                          QStringLiteral("User/vxapp"));
    return QStringLiteral("%1/%2/%3").arg(QFileInfo(users.fileName()).absolutePath(), currentUser, sub);
}

QSettings *HConfig::userSettings() const
{
    if (!m_userSettings)
        qDebug() << "user have not login,please login first";
    return m_userSettings.get();
}

QSettings *HConfig::globalSettings() const
{
    if (!m_globalSettings)
        qDebug() << "user have not login,please login first";
    return m_globalSettings.get();
}
