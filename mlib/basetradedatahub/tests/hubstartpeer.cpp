// One run of the manager's order database: prepares and opens it in the
// folder given as the login "u01" would, prints the chosen name, then ends
// as the mode says: "clean" closes as the frame does, "crash" just exits,
// "error" reports a database error first and then closes. Settings live in
// <folder>/settings.ini so that runs see each other's.

#include <basetradedatahub/basetradedatahub.h>
#include <basetradedatahub/fastdbutils.h>
#include <basetradedatahub/vxfastdbmgr.h>

#include <vxappfolder/appfolder.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcoreservices.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxtesting/testworkspace.h>

#include <QCoreApplication>
#include <QSettings>

#include <cstdio>

namespace {

class IniSettings : public vxcore::HCoreServices
{
public:
    explicit IniSettings(const QString &file)
        : m_settings(file, QSettings::IniFormat)
    {
    }
    QVariant settings(const QString &key, const QString &, QSettings::Scope, const QString &) override
    {
        return m_settings.value(key);
    }
    void saveSetting(const QString &key, const QVariant &value, const QString &, QSettings::Scope,
                     const QString &) override
    {
        m_settings.setValue(key, value);
        m_settings.sync();
    }

private:
    QSettings m_settings;
};

class Hub : public BaseTradeDataHub
{
public:
    using BaseTradeDataHub::initFastDB;
};

} // namespace

int main(int argc, char **argv)
{
    VxTesting::isolateUserFolders();
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString mode = QString::fromLocal8Bit(argv[2]);
    IniSettings settings(folder + QStringLiteral("/settings.ini"));
    vxcore::HCoreServices::setCurrent(&settings);
    AppFolder::setPath(folder + QStringLiteral("/app"));
    FastdbUtils::setConfigFile(QString::fromLocal8Bit(argv[3]));
    CBusinessDataBase::GetInstance()->AddLoginAccount({{Quorix_Fields::UserAccount::userID, QStringLiteral("u01")}});

    // The data layout the back end demands stays the same across runs.
    settings.saveSetting(Constants::ZEVAL_FASTDB_VERSION, QStringLiteral("v1"), QString(), QSettings::UserScope,
                         QString());

    Hub hub;
    hub.initFastDB();
    std::printf("%s\n", VxFastDBMgr::instance()->currentDbName().toUtf8().constData());
    std::fflush(stdout);
    if (mode == QLatin1String("crash"))
        std::_Exit(0);
    if (mode == QLatin1String("error"))
        VxDBErrorHandler(7, "scripted failure", 0, nullptr);
    hub.doBeforeClose();
    vxcore::HCoreServices::setCurrent(nullptr);
    return 0;
}
