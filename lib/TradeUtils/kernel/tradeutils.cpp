// The facade operations that belong to no narrower group, and the
// forwarders to the private object.

#include <TradeUtils/dazazabusiutils_p.h>
#include <TradeUtils/oncetimermanager.h>
#include <TradeUtils/tradeutils.h>
#include <TradeUtils/tradeutils_p.h>

#include <TradeVocabulary/dazaza_fields.h>
#include <TradeVocabulary/dazaza_values.h>
#include <TradeVocabulary/zeval_keys.h>
#include <vxappfolder/appfolder.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxevent/eventmessagecommon.h>
#include <vxmsg/packmessagecommon.h>
#include <vxwidget/vxpresenterclass.h>

#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QWidget>

#ifndef TRADEUTILS_APP_VERSION
#define TRADEUTILS_APP_VERSION ""
#endif

namespace {
// A login account names a folder only when it is one plain path component.
bool isPlainComponent(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}
} // namespace

QString TradeUtils::GetUserCfgFileDir()
{
    const QString account = CBusinessDataBase::GetInstance()->GetLoginAccount();
    if (isPlainComponent(account))
        return AppFolder::path() + QStringLiteral("/work/%1/").arg(account);
    return GetDefaultUserCfgFileDir();
}

QString TradeUtils::GetDefaultUserCfgFileDir()
{
    const QString path = AppFolder::path() + QStringLiteral("/work/%1/").arg(QStringLiteral("allusers"));
    if (!QDir(path).exists() && !QDir().mkpath(path))
        qWarning().noquote() << QStringLiteral("创建%1目录失败").arg(QStringLiteral("allusers"));
    return path;
}

QString TradeUtils::GetTemplateFileDir()
{
    return AppFolder::path() + QStringLiteral("/res/templates/");
}

QString TradeUtils::GetFontDir()
{
    return AppFolder::path() + QStringLiteral("/res/font/");
}

QString TradeUtils::GetAppVersion()
{
    QString version = HCore::instance()->GetAppVersion();
    if (!version.isEmpty())
        return version;
    // The version of the build stands in for the program file's version block.
    version = QString::fromLatin1(TRADEUTILS_APP_VERSION);
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() > 3)
        version = QStringLiteral("%1.%2.%3").arg(parts.at(0), parts.at(1), parts.at(2));
    if (!version.isEmpty())
        HCore::instance()->SetAppVersion(version);
    return version;
}

int TradeUtils::GetZevalEventMsgIdByStr(const QString &name)
{
    return TradeUtils_p::instance()->eventIdByName(name);
}

int TradeUtils::SendEventMsg(VxPresenterClass *presenter, const QString &name, const QVariant &body)
{
    if (!presenter)
        return 1;
    auto *event = new CEventMessageCommon;
    event->SetType(QVariant(GetZevalEventMsgIdByStr(name)));
    event->SetSrcid(presenter->pluginPid());
    event->SetMsg(body);
    presenter->PutEvent(presenter->pluginPid(), event);
    return 0;
}

void TradeUtils::PutBusiMsg(VxPresenterClass *presenter, const QString &level, const QString &text,
                            const QString &type, const QString &subType, const QString &itemName,
                            const QString &itemValue)
{
    if (!presenter) {
        qWarning() << "TradeUtils_p::PutBusiMsg" << QStringLiteral("发送消息中心消息失败，prtClass为空！");
        return;
    }
    CPackMessageCommon pack;
    pack.AddVaule(Dazaza_Fields::System::BusiMsgLevel, QVariant(level));
    pack.AddVaule(Dazaza_Fields::System::BusiMsgType, QVariant(type));
    pack.AddVaule(Dazaza_Fields::System::BusiMsgSubType, QVariant(subType));
    pack.AddVaule(Quorix_Fields::System::textDescription, QVariant(text));
    pack.AddVaule(Dazaza_Fields::System::itemName, QVariant(itemName));
    pack.AddVaule(Quorix_Fields::System::itemValue, QVariant(itemValue));
    auto *event = new CEventMessageCommon;
    event->SetSrcid(presenter->pluginPid());
    event->SetType(QVariant(GetZevalEventMsgIdByStr(Zeval_Keys::EventMsgName::BUSI_MSG_ADD)));
    event->SetMsg(pack.GetPackedMsg(false));
    presenter->PutEvent(presenter->pluginPid(), event);
}

void TradeUtils::OnceTimer(int ms, IOnceTimerBase *receiver, QString &name)
{
    OnceTimerManager::instance()->OnceTimer(ms, receiver, name);
}

bool TradeUtils::IsCurUserSysAdmin()
{
    return CBusinessDataBase::GetInstance()->GetLoginAccountType() == Quorix_Values::UserType::sysAdmin;
}

bool TradeUtils::IsH5Quotation()
{
    DazazaBusiUtils_p::instance();
    const QString value = CDataBase::GetInstance()->GetStaticCfgValue(QLatin1String(Constants::H5SDK_MANAGER),
                                                                      QLatin1String(Constants::H5SDK_USING));
    bool ok = false;
    return value.toInt(&ok, 10) == 1 && ok;
}

QString TradeUtils::DownloadFileByUrl(const QString &url, const QString &path, bool removeExisting)
{
    QString result;
    if (url.isEmpty() || path.isEmpty()) {
        result = QStringLiteral("请求地址或目标文件为空");
    } else if (removeExisting && QFile::exists(path) && !QFile::remove(path)) {
        result = QStringLiteral("目标文件%1已存在且删除失败，请检查权限").arg(path);
    } else {
        const QFileInfo info(path);
        QDir folder = info.absoluteDir();
        if (!folder.exists() && !QDir().mkpath(folder.absolutePath())) {
            result = QStringLiteral("原路径不存在，创建路径%1失败，请检查权限").arg(folder.absolutePath());
        } else {
            // The download goes to a temporary file that replaces the target
            // only when it is complete: a failure leaves an existing file alone.
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly)) {
                result = QStringLiteral("目标文件%1打开失败，请检查权限").arg(path);
            } else {
                QString err;
                const QByteArray body = TradeUtils_p::instance()->downloadFromUrl(url, err);
                if (!err.isEmpty()) {
                    file.cancelWriting();
                    result = err;
                } else if (file.write(body) != body.size() || !file.commit()) {
                    result = QStringLiteral("目标文件%1打开失败，请检查权限").arg(path);
                } else {
                    result = Quorix_Values::RequestExeStatus::success;
                }
            }
        }
    }
    if (result == Quorix_Values::RequestExeStatus::success)
        qInfo().noquote() << "TradeUtils::DownloadFileByUrl" << QStringLiteral("文件下载成功，路径：%1").arg(path);
    else
        qInfo().noquote() << "TradeUtils::DownloadFileByUrl"
                          << QStringLiteral("文件下载失败，失败原因：%1，Url：%2").arg(result, url);
    return result;
}

QString TradeUtils::CheckClientPasswordValidation(const QString &password)
{
    if (password.size() < 8 || password.size() > 20)
        return QStringLiteral("密码长度必须在8-20位之间");
    static const QRegularExpression classes[] = {
        QRegularExpression(QStringLiteral("\\d")), QRegularExpression(QStringLiteral("[A-Z]")),
        QRegularExpression(QStringLiteral("[a-z]")), QRegularExpression(QStringLiteral("[!@#$%^&*()]"))};
    int present = 0;
    for (const QRegularExpression &re : classes)
        if (password.contains(re))
            ++present;
    if (present >= 3)
        return QString();
    return QStringLiteral("新密码需要包含下列字符中的至少三项：数字、小写字母、大写字母、特殊字符(!@#$%&*)");
}

QStringList TradeUtils::GetAllMarginSymbolType()
{
    CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
    QStringList out;
    const QStringList stockSubTypes{Quorix_Values::MdcSubSecurityType::Ashares,
                                    Quorix_Values::MdcSubSecurityType::Gemstock,
                                    Dazaza_Values::MdcSubSecurityType::ScienTechInnovateBoard};
    for (const QString &sub : stockSubTypes)
        out << cache->GetAllSymbolByType(Quorix_Values::MdcSecurityType::StockType, sub, QString(), false, {});
    out << cache->GetAllSymbolByType(Quorix_Values::MdcSecurityType::FundType,
                                     Quorix_Values::MdcSubSecurityType::TradingopenindexfundETF, QString(), false, {});
    return out;
}

bool TradeUtils::IsFutureOptionSymbol(const QString &symbol)
{
    CBusinessDataBase *cache = CBusinessDataBase::GetInstance();
    if (cache->GetSecurityTypeBySymbol(symbol) != Quorix_Values::MdcSecurityType::OptionType)
        return false;
    const QString sub = cache->GetSecuritySubTypeBySymbol(symbol);
    return sub == Quorix_Values::MdcSubSecurityType::Indexfutures
           || sub == Quorix_Values::MdcSubSecurityType::Commodityfutures
           || sub == Dazaza_Values::MdcSubSecurityType::EnergyFuture;
}

namespace {
QString subTypeOf(const QString &symbol)
{
    return CBusinessDataBase::GetInstance()
        ->GetSecurityDetailsBySymbol(symbol)
        .value(Quorix_Fields::MDCFieldDefine::mdcSubSecurityType)
        .toString();
}
} // namespace

bool TradeUtils::isHKSymbol(const QString &symbol)
{
    return Dazaza_Values::MdcSubSecurityType::HKSharesTypeList.contains(subTypeOf(symbol));
}

bool TradeUtils::isHStockCirculationSymbol(const QString &symbol)
{
    return subTypeOf(symbol) == Dazaza_Values::MdcSubSecurityType::HStcokCirculation;
}

bool TradeUtils::isHKTypeSymbol(const QString &symbol)
{
    const QString sub = subTypeOf(symbol);
    return Dazaza_Values::MdcSubSecurityType::HKSharesTypeList.contains(sub)
           || sub == Dazaza_Values::MdcSubSecurityType::HStcokCirculation;
}

// Colours.

QColor TradeUtils::RiseColor() { return TradeUtils_p::instance()->skinColor(QStringLiteral("riseColor")); }
QColor TradeUtils::DownColor() { return TradeUtils_p::instance()->skinColor(QStringLiteral("downColor")); }
QColor TradeUtils::BalanceColor() { return TradeUtils_p::instance()->skinColor(QStringLiteral("banlanceColor")); }
QColor TradeUtils::GetFrameBorderColor() { return TradeUtils_p::instance()->skinColor(QStringLiteral("frameBorderColor")); }
QColor TradeUtils::TableSelectedBackColor()
{
    return TradeUtils_p::instance()->skinColor(QStringLiteral("tableSelectedBackColor"));
}
QColor TradeUtils::GetFailColor() { return TradeUtils_p::instance()->colorByKey(QStringLiteral("failColor")); }
QColor TradeUtils::GetSuccessColor() { return TradeUtils_p::instance()->colorByKey(QStringLiteral("successColor")); }
QColor TradeUtils::SuspendColor() { return TradeUtils_p::instance()->colorByKey(QStringLiteral("suspendColor")); }
QColor TradeUtils::GetSecurityBorrowColor()
{
    return TradeUtils_p::instance()->colorByKey(QStringLiteral("securityBorrowColor"));
}
QColor TradeUtils::GetSecurityLendColor()
{
    return TradeUtils_p::instance()->colorByKey(QStringLiteral("securityLendColor"));
}

QColor TradeUtils::GetInfoLabelColor(WarningInfoLevel level)
{
    switch (level) {
    case LevelTip: return TradeUtils_p::instance()->colorByKey(QStringLiteral("tipColor"));
    case LevelWarning: return TradeUtils_p::instance()->colorByKey(QStringLiteral("warningColor"));
    case LevelError: return TradeUtils_p::instance()->colorByKey(QStringLiteral("errorColor"));
    default: return QColor();
    }
}

QColor TradeUtils::GetAlgoStateColor(const QString &state)
{
    QString key;
    switch (state.toInt()) {
    case 0: key = QStringLiteral("runningColor"); break;
    case 1: key = QStringLiteral("pauseColor"); break;
    case 2: key = QStringLiteral("stoppedColor"); break;
    case 5: key = QStringLiteral("finishColor"); break;
    case 6: key = QStringLiteral("expireColor"); break;
    case 10: key = QStringLiteral("deleteColor"); break;
    default: key = QStringLiteral("initColor"); break;
    }
    return TradeUtils_p::instance()->colorByKey(key);
}

QColor TradeUtils::GetRiseDownColor(const QString &side)
{
    if (side == Dazaza_Values::OrderSide::buy)
        return RiseColor();
    if (side == Dazaza_Values::OrderSide::sell)
        return DownColor();
    return BalanceColor();
}

QColor TradeUtils::GetRiseDownColor(double value, double reference)
{
    if (value > reference + 1e-10)
        return RiseColor();
    if (value < reference - 1e-10)
        return DownColor();
    return BalanceColor();
}

QColor TradeUtils::GetRiseDownColor2(const QString &sideText)
{
    if (sideText.contains(QStringLiteral("买")))
        return RiseColor();
    if (sideText.contains(QStringLiteral("卖")))
        return DownColor();
    return BalanceColor();
}

QColor TradeUtils::GetRiseDownColorBySideUnion(const QString &sideUnion)
{
    if (Dazaza_Values::SideUnion::ETFSideList.contains(sideUnion))
        return SuspendColor();
    if (Dazaza_Values::SideUnion::buyItemList.contains(sideUnion))
        return RiseColor();
    if (Dazaza_Values::SideUnion::sellItemList.contains(sideUnion))
        return DownColor();
    return BalanceColor();
}

QColor TradeUtils::GetBackgroundColor(QColor colour)
{
    if (colour.isValid())
        colour.setAlpha(50);
    return colour;
}

QString TradeUtils::GetSkinPath(QUrl url)
{
    return QStringLiteral("VXSkin:%1/%2").arg(HCore::instance()->getCurrentSkinId(),
                                              url.path(QUrl::FullyDecoded));
}

QUrl TradeUtils::GetCommonIconUrl(CommonIconUrl icon)
{
    QString key;
    switch (icon) {
    case IconPdf: key = QStringLiteral("pdf"); break;
    case IconSingleSec: key = QStringLiteral("singleSec"); break;
    case IconMultiSec: key = QStringLiteral("multiSec"); break;
    default: return QUrl();
    }
    const QString value = CDataBase::GetInstance()->GetStaticCfgValue(QStringLiteral("IconUrl"), key);
    if (value.isEmpty())
        return QUrl();
    return QUrl(value, QUrl::TolerantMode);
}

QPoint TradeUtils::GetWidgetPos(QWidget *w, WidgetShowPosType type)
{
    if (!w)
        return QPoint(0, 0);
    QWidget *reference = w->parentWidget() ? w->parentWidget() : w;
    const QPoint centre = reference->mapToGlobal(reference->rect().center());
    QScreen *screen = QGuiApplication::screenAt(centre);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect r = screen ? screen->availableGeometry() : QRect();
    int t = int(type);
    if (t < 0 || t > 4)
        t = 2;
    const bool wider = w->width() > r.width();
    const bool taller = w->height() > r.height();
    if (wider) {
        if (t == 1)
            t = 0;
        else if (t == 4)
            t = 3;
    }
    if (t == 4 && taller)
        return QPoint(r.left() + r.width() - w->width(), r.top());
    if ((t == 3 && taller) || t == 0)
        return r.topLeft();
    switch (t) {
    case 1: return QPoint(r.left() + r.width() - w->width(), r.top());
    case 2:
        return QPoint(wider ? r.left() : r.left() + (r.width() - w->width()) / 2,
                      taller ? r.top() : r.top() + (r.height() - w->height()) / 2);
    case 3: return QPoint(r.left(), r.top() + r.height() - w->height());
    default: return QPoint(r.left() + r.width() - w->width(), r.top() + r.height() - w->height());
    }
}

// Gateways and order station.

QMap<QString, QMap<QString, NetManagerNS::NetInfoSt>> TradeUtils::GetAllNetInfo()
{
    return TradeUtils_p::instance()->allNetInfo();
}

QMap<QString, NetManagerNS::NetInfoSt> TradeUtils::GetAllNetInfoByGateType(const QString &kind)
{
    return TradeUtils_p::instance()->allNetInfo().value(kind);
}

NetManagerNS::NetInfoSt TradeUtils::GetNetInfoByGateTypeAndIp(const QString &kind, const QString &ip)
{
    return TradeUtils_p::instance()->netInfoByIp(kind, ip);
}

NetManagerNS::NetInfoSt TradeUtils::GetNetInfoByGateTypeAndName(const QString &kind, const QString &name)
{
    return TradeUtils_p::instance()->netInfoByName(kind, name);
}

bool TradeUtils::GetCurrentPreferedGateWay(const QString &kind, NetManagerNS::NetInfoSt &entry)
{
    return TradeUtils_p::instance()->currentPrefered(kind, entry);
}

QStringList TradeUtils::GetIpPreferedGateList(const QString &ip)
{
    return TradeUtils_p::instance()->ipPreferedGateList(ip);
}

bool TradeUtils::SetPreferedGateWay(const QString &kind, const QString &ip, const QString &port)
{
    return TradeUtils_p::instance()->SetPreferedGateWay(kind, ip, port);
}

bool TradeUtils::SetPreferedGateWayByName(const QString &kind, const QString &name)
{
    return TradeUtils_p::instance()->SetPreferedGateWayByName(kind, name);
}

bool TradeUtils::IsNetAutoSelect() { return TradeUtils_p::instance()->isNetAutoSelect(); }
void TradeUtils::SetNetAutoSelect(bool on) { TradeUtils_p::instance()->setNetAutoSelect(on); }
QString TradeUtils::GetLocalIp(NetManagerNS::IpAddrType type) { return TradeUtils_p::instance()->localIp(type); }

int TradeUtils::TransIpStr2IpAndPort(const QString &address, QString &ip, QString &port)
{
    return TradeUtils_p::TransIpStr2IpAndPort(address, ip, port);
}

QString TradeUtils::CombineIpAndPort2Str(const QString &ip, const QString &port)
{
    return ip + QLatin1Char(':') + port;
}

bool TradeUtils::AddDazazaOrderStation(const QString &code, QString &text)
{
    if (!code.isEmpty()) {
        const QString insert = QLatin1Char(';') + code.toUpper();
        const int lan = text.indexOf(QStringLiteral(";LAN"));
        if (lan >= 0)
            text.insert(lan, insert);
        else
            text.append(insert);
    }
    if (text.size() < 256)
        return true;
    qWarning().noquote() << QStringLiteral("获取%1操作地址发生长度截断，长度%2").arg(code).arg(text.size());
    text.truncate(255);
    return false;
}

namespace {
void replaceBetween(QString &text, const QString &from, const QString &to, const QString &marker)
{
    const int a = text.indexOf(from);
    const int b = text.indexOf(to);
    if (a < 0 || b < 0 || b < a + from.size())
        return;
    text.replace(a + from.size(), b - a - from.size(), marker);
}
} // namespace

QString TradeUtils::GetDazazaOrderStation(const QString &code)
{
    QString text = HCore::instance()->getOrderStation();
    if (code == Zeval_Keys::BusinessName::Login) {
        if (!HCore::instance()->IsLocalNet()) {
            replaceBetween(text, QStringLiteral(";IIP="), QStringLiteral(";IPORT="), QStringLiteral("[IIP]"));
            replaceBetween(text, QStringLiteral(";IPORT="), QStringLiteral(";LIP="), QStringLiteral("[IPORT]"));
        }
        replaceBetween(text, QStringLiteral(";MAC="), QStringLiteral(";HD="), QStringLiteral("[MAC]"));
        return text;
    }
    AddDazazaOrderStation(code, text);
    return text;
}

QString TradeUtils::ChargeFileCodec(const QString &fileName)
{
    return TradeUtils_p::ChargeFileCodec(fileName);
}

int TradeUtils::GetFuturesSystemInfo(const QString &kind, QString &info)
{
    return TradeUtils_p::instance()->GetFuturesSystemInfo(kind, info);
}

int TradeUtils::GetOptionSystemInfo(QString &info, QString &integrity, QString &)
{
    return TradeUtils_p::instance()->GetOptionSystemInfo(info, integrity);
}
