#pragma once

// The static helpers of the trading pages: display, colours, formulas,
// records, table files, server queries, gateways, timers and machine facts.
// Every operation forwards to a process-wide private object.

#include <TradeUtils/tradeutilsdefine.h>

#include <QDateTime>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QUrl>

class QWidget;
class VxPresenterClass;
class VxPluginBaseWidget;

class TRADEUTILS_EXPORT TradeUtils
{
public:
    TradeUtils() = default;
    TradeUtils &operator=(const TradeUtils &) = default;
    TradeUtils &operator=(TradeUtils &&) = default;

    // Folders, version, events, timers, user and symbols.
    static QString GetUserCfgFileDir();
    static QString GetDefaultUserCfgFileDir();
    static QString GetTemplateFileDir();
    static QString GetFontDir();
    static QString GetCurrentFileDir();
    static QString GetAppVersion();
    static int CompareVersions(const QString &a, const QString &b);
    static int GetZevalEventMsgIdByStr(const QString &name);
    static int SendEventMsg(VxPresenterClass *presenter, const QString &name, const QVariant &body);
    static void PutBusiMsg(VxPresenterClass *presenter, const QString &level, const QString &text,
                           const QString &type, const QString &subType, const QString &itemName,
                           const QString &itemValue);
    static void OnceTimer(int ms, IOnceTimerBase *receiver, QString &name);
    static bool IsCurUserSysAdmin();
    static bool IsH5Quotation();
    static QString DownloadFileByUrl(const QString &url, const QString &path, bool removeExisting);
    static QString CheckClientPasswordValidation(const QString &password);
    static QStringList GetAllMarginSymbolType();
    static bool IsFutureOptionSymbol(const QString &symbol);
    static bool isHKSymbol(const QString &symbol);
    static bool isHKTypeSymbol(const QString &symbol);
    static bool isHStockCirculationSymbol(const QString &symbol);

    // Number and text display.
    static QString TransQtyShowType(const QString &text, ShowType type);
    static QString TransQtyShowType(double value, int decimals, ShowType type);
    static QString RemoveShowType(const QString &text);
    static ShowType GetCurrentShowType();
    static QString GetDoubleShowString(const double &value, const int &decimals, const DecimalDigitsDealType &type);
    static QString GetTealDataShowString(double value, int type, int decimals);
    static QList<int> SplitBigNumIntoSmallNumList(qint64 total, int maxPiece, int minPiece);
    static QString GetRegExpByMaxNum(double maximum, int decimals);
    static QString GetRegExpByMaxNum(qint64 maximum);
    static QDateTime GetDateTimeFromLongLong(const qint64 &ms);
    static QTime GetTimeFromLongLong(const qint64 &ms);
    static QString GetElidedText(const QFont &font, const QString &text, int width);
    static QString StringWrapbyWidth(const QString &text, const QFont &font, int width, int maxLines);
    static QString GetHyperlinkRichText(const QString &text, const QStringList &words, bool colourFlag);
    static bool IsTextRich(const QString &text);
    static QString GetColorString(const QColor &colour);

    // Colours, skins and placement.
    static QColor RiseColor();
    static QColor DownColor();
    static QColor BalanceColor();
    static QColor GetRiseDownColor(const QString &side);
    static QColor GetRiseDownColor(double value, double reference);
    static QColor GetRiseDownColor2(const QString &sideText);
    static QColor GetRiseDownColorBySideUnion(const QString &sideUnion);
    static QColor GetAlgoStateColor(const QString &state);
    static QColor GetInfoLabelColor(WarningInfoLevel level);
    static QColor GetBackgroundColor(QColor colour);
    static QColor GetFailColor();
    static QColor GetSuccessColor();
    static QColor GetFrameBorderColor();
    static QColor GetSecurityBorrowColor();
    static QColor GetSecurityLendColor();
    static QColor SuspendColor();
    static QColor TableSelectedBackColor();
    static QString GetSkinPath(QUrl url);
    static QUrl GetCommonIconUrl(CommonIconUrl icon);
    static bool ReplaceStyleSheetByProp(QString &styleSheet, const QString &selector,
                                        const QMap<QString, QVariant> &properties);
    static QRect AdjustRectByPixMapRect(const QRect &target, const QRect &picture, Qt::Alignment alignment);
    static QPoint GetWidgetPos(QWidget *widget, WidgetShowPosType type);

    // Formulas.
    static int CalcFormula(QString formula, const QMap<QString, double> &variables, double &result);
    static QStringList GetVariablesFromFormula(QString formula);
    static QString GetFormulaRegExpByGivenItems(const QMap<QString, QStringList> &items);

    // Record text and filters.
    static QString TransMap2Str(QVariantMap record, QString &text);
    static QString TransStr2Map(QString text, QVariantMap &record);
    static QString TransStr2Variant(const QString &text, QVariant &value);
    static QVariantMap GetOpDetailFromOpString(QString text);
    static bool IsMapQuatifiedByFilter(const QVariantMap &record, const QVariantMap &filter,
                                       QVariantMap &failed,
                                       const QMap<QString, CompareLike::LikeType> &likeTypes =
                                           QMap<QString, CompareLike::LikeType>());

    // Table files.
    static QList<QStringList> ReadTableData(const QString &fileName);
    static QList<QStringList> ReadTableData(const QString &fileName, ReadTableCfg cfg, QString &err);
    static QList<QVariantMap> ReadTableDataByCfg(const QString &fileName, const QList<TableReadConfig> &cfgs);
    static QList<QVariantMap> ReadTableDataByCfg(const QString &fileName, const QList<TableReadConfig> &cfgs,
                                                 QString &err, QString &other);
    static QList<QVariantMap> ReadTableDataByCfg(const QString &fileName, ReadTableCheckLevel level,
                                                 const QList<TableReadConfig> &cfgs, QString &err,
                                                 QString &other, QMap<int, QString> &rowErrors);
    static QList<QPair<QString, QList<QStringList>>> ReadMultiSheetTables(const QString &fileName,
                                                                           ReadTableCfg cfg);
    static QString ChargeFileCodec(const QString &fileName);
    static bool WriteTableData(const QList<QStringList> &rows, const QString &fileName,
                               const QMap<int, ExportFormat> &formats, bool showMessage = false,
                               ExportFileCode code = ExportFileCode_GB18030, bool append = false);
    static bool WriteTableData(const QList<QStringList> &rows, const QString &fileName,
                               const QMap<int, ExportFormat> &formats, bool showMessage,
                               ExportFileCode code, bool append, QString &err);
    static bool WriteTableDatas(const QString &fileName,
                                const QList<QPair<QString, QList<QStringList>>> &tables,
                                const QMap<QString, QMap<int, ExportFormat>> &formats);
    static bool WriteTableDatas(const QString &fileName,
                                const QList<QPair<QString, QList<QStringList>>> &tables,
                                const QMap<QString, QMap<int, ExportFormat>> &formats, QString &err);
    static QMap<int, ExportFormat> GetColumnFormatFromHead(const QList<QVariantMap> &heads, bool allColumns);
    static QList<QStringList> GetCsvContentFromVxTable(const QList<QVariantMap> &heads,
                                                       const QList<QMap<QString, QVariantMap>> &rows,
                                                       bool allColumns, const QList<int> &columns);
    static QList<QStringList> GetCsvContentFromVxTree(const QList<QVariantMap> &heads,
                                                      const QList<QMap<QString, QVariantMap>> &rows,
                                                      int column, int rowChoice, bool allColumns);
    static int ExportTable2Pdf(const Table2PDFTaskItem &task);

    // File dialogs and templates.
    static QString GetSaveTableFileName(QWidget *parent, const QString &caption, const QString &folder,
                                        const QString &fileName, ExportFileFormat format);
    static QString GetOpenTableFileName(QWidget *parent, const QString &caption, const QString &folder,
                                        ExportFileFormat format);
    static QString GetImportFileName(QWidget *parent, const QString &caption, const QString &folder,
                                     const QString &filter);
    static QString SelectDir(QWidget *parent, const QString &caption, const QString &folder);
    static QString GetSavePDFFileName(QWidget *parent, const QString &caption, const QString &folder,
                                      const QString &fileName);
    static QString GetDefaultExportFileName(VxPluginBaseWidget *page);
    static QString GetDefaultExportDateTimeSuffix(int kind);
    static bool DownloadTemplateFile(const QString &type, QWidget *parent, const QStringList &args);

    // Server queries; a null presenter means the facade's "globalQuery".
    static QList<QVariantMap> QueryDatasFromServer(VxPresenterClass *presenter, const QString &functionId,
                                                   const QVariantMap &condition, QueryDataMode mode,
                                                   QString &err);
    static QList<QVariantMap> QueryDatasFromServerByPage(VxPresenterClass *presenter, const QString &functionId,
                                                         const QVariantMap &condition, QString &err,
                                                         int pageSize = 1000, int startPageNo = 1,
                                                         int minInterval = 0, int totalTimeOut = 60000);
    static QList<QVariantMap> QueryDatasFromServerByPos(VxPresenterClass *presenter, const QString &functionId,
                                                        const QVariantMap &condition, QString &err,
                                                        int pageSize = 1000, const QString &startPos = QString(),
                                                        int minInterval = 0);
    static QString SendRequestToServer(VxPresenterClass *presenter, const QString &functionId,
                                       const QVariantMap &fields, QueryDataMode mode, QString &err,
                                       QList<QVariantMap> &out);
    static QString SendRequestListToServer(VxPresenterClass *presenter, const QString &functionId,
                                           const QList<QVariantMap> &rows, QueryDataMode mode, QString &err,
                                           QList<QVariantMap> &out);

    // Network gateways and order station.
    static QMap<QString, QMap<QString, NetManagerNS::NetInfoSt>> GetAllNetInfo();
    static QMap<QString, NetManagerNS::NetInfoSt> GetAllNetInfoByGateType(const QString &kind);
    static NetManagerNS::NetInfoSt GetNetInfoByGateTypeAndIp(const QString &kind, const QString &ip);
    static NetManagerNS::NetInfoSt GetNetInfoByGateTypeAndName(const QString &kind, const QString &name);
    static bool GetCurrentPreferedGateWay(const QString &kind, NetManagerNS::NetInfoSt &entry);
    static QStringList GetIpPreferedGateList(const QString &ip);
    static bool SetPreferedGateWay(const QString &kind, const QString &ip, const QString &port);
    static bool SetPreferedGateWayByName(const QString &kind, const QString &name);
    static bool IsNetAutoSelect();
    static void SetNetAutoSelect(bool on);
    static QString GetLocalIp(NetManagerNS::IpAddrType type);
    static int TransIpStr2IpAndPort(const QString &address, QString &ip, QString &port);
    static QString CombineIpAndPort2Str(const QString &ip, const QString &port);
    static bool AddDazazaOrderStation(const QString &code, QString &text);
    static QString GetDazazaOrderStation(const QString &code);

    // System information and zoom.
    static QList<SysScreenInfo> GetAllScreenInfo();
    static bool HasDifferentScreenSize();
    static bool GetOSVersion(QString &caption, QString &version);
    static bool IsOperationSystem64Bit();
    static int GetProcThreadCount();
    static bool GetSysAndProcResourseInfo(SysAndProcRCInfo &info);
    static bool CheckVirtualMac(QString mac, QString &vendor);
    static bool CheckVirtualMachine(QString &reason);
    static int GetFuturesSystemInfo(const QString &kind, QString &info);
    static int GetOptionSystemInfo(QString &info, QString &integrity, QString &third);
    static ClientZoomType GetCurrentClientZoomType();
    static ClientZoomType GetRecomendZoomType();
    static int GetReferPixelByZoomType(ClientZoomType type);
    static bool CanSet2ZoomType(ClientZoomType type, QString &error, QString &hint);
    static void SetZoomType(ClientZoomType type);
};
