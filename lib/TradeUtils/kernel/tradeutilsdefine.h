#pragma once

// Shared enumerations and plain records of the trading utilities.

#include <TradeUtils/tradeutils_global.h>

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// How quantities and amounts are grouped for display.
enum ShowType { GroupByThree = 0, GroupByFour = 1, NoGrouping = 2 };

// What happens to digits beyond the wanted decimals.
enum DecimalDigitsDealType { DigitsFloor = 0, DigitsRound = 1, DigitsCeil = 2 };

// How a large number is shown with the units 万 and 亿.
enum TealDataShowType {
    TealDataNone = 0,
    TealDataInline = 1,
    TealDataHundredMillion = 2,
    TealDataTenThousand = 3,
    TealDataAuto = 4,
    TealDataAutoTenThousand = 5,
    TealDataGrouped = 6
};

enum WarningInfoLevel { LevelTip = 0, LevelWarning = 1, LevelError = 2 };

enum WidgetShowPosType { PosLeftTop = 0, PosRightTop = 1, PosCenter = 2, PosLeftBottom = 3, PosRightBottom = 4 };

enum CommonIconUrl { IconPdf = 0, IconSingleSec = 1, IconMultiSec = 2 };

// Read option of table files.
enum ReadTableCfg {
    ReadTableCfg_AllRows = 0,
    ReadTableCfg_SkipEmptyRows = 1,
    ReadAllRows = ReadTableCfg_AllRows,
    SkipEmptyRows = ReadTableCfg_SkipEmptyRows
};

enum ReadTableCheckLevel {
    ReadTableCheckLevel_StopOnFirstError = 0,
    ReadTableCheckLevel_LastErrorPerRow = 1,
    ReadTableCheckLevel_AllErrorsPerRow = 2
};

enum ExportFormat { ExportFormat_Text = 0, ExportFormat_Number = 1 };

enum ExportFileCode { ExportFileCode_GB18030 = 0, ExportFileCode_UTF8 = 1 };

enum ExportFileFormat {
    ExportFileFormat_Default = 0,
    ExportFileFormat_Csv = 1,
    ExportFileFormat_Xlsx = 2,
    ExportFileFormat_Zip = 3
};

// One expected column of a configured table read.
struct TRADEUTILS_EXPORT TableReadConfig
{
    enum TableReadDataType { String = 0, Number = 1, Date = 2, Time = 3, DateTime = 4, Bool = 5 };
    enum NumberType { Integer = 0, DecimalRound = 1, DecimalStrict = 2 };
    enum RangeType { Closed = 0, Open = 1, LeftClosed = 2, RightClosed = 3 };

    QString title;
    QString key;
    int dataType = 0;
    bool isRequired = false;
    bool checkInteger = false;
    bool storeAsInteger = false;
    bool checkRange = false;
    int numberType = 0;
    int rangeType = 0;
    qint64 minValue = 0;
    qint64 maxValue = 10000000000LL;
    int decimals = -1;
    bool strictFormat = true;
    QString dateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    QString dateFormat = QStringLiteral("yyyy-MM-dd");
    QString timeFormat = QStringLiteral("hh:mm:ss");
    bool boolValue = true;
    QString boolOppositeText = QStringLiteral("0");
};

// What a server query returns.
enum QueryDataMode { HeadLineOnly = 0, DataListOnly = 1, HeadLineAndDataList = 2 };

namespace CompareLike {
enum LikeType { LikeContains = 0, LikeStartsWith = 1, LikeEndsWith = 2 };
}

namespace NetManagerNS {
// One gateway address.
struct NetInfoSt
{
    QString name;
    QString gateType;
    QString ip;
    QString port;
    bool isIpv6 = false;
};
enum IpAddrType { IpV4 = 0, IpV6 = 1 };
} // namespace NetManagerNS

struct SysScreenInfo
{
    int screenIndex = 0;
    int width = 0;
    int height = 0;
};

enum ClientZoomType { ZoomNone = 0, ZoomLarge = 1, ZoomMedium = 2, ZoomSmall = 3 };

struct SysAndProcRCInfo
{
    double sysCpuUsage = 0;
    double sysMemUsedMB = 0;
    double procCpuUsage = 0;
    double procMemMB = 0;
};

// PDF table print.
struct PdfTitleCfg
{
    QVariant content;
    bool isShow = false;
    bool isRepeat = false;
    double opacity = 1.0;
    QFont font;
    int alignment = 0;
};

struct PdfWaterMarkCfg
{
    QVariant content;
    int positions = 0;
    int area = 0;
};

struct Table2PDFTaskItem
{
    QString fileName;
    PdfTitleCfg title;
    PdfWaterMarkCfg waterMark;
    bool repeatHeader = true;
    QColor headerColor;
    QList<QStringList> rows;
};

// Receiver of named single-shot timers (OnceTimerManager). An implementer
// must also be a QObject.
class TRADEUTILS_EXPORT IOnceTimerBase
{
public:
    virtual ~IOnceTimerBase();
    virtual void timeout(const QString &name) = 0;
};
Q_DECLARE_INTERFACE(IOnceTimerBase, "IOnceTimerBase")

// Business helper types.
enum CustomPriceType {
    CustomBuy1 = 1, CustomBuy2, CustomBuy3, CustomBuy4, CustomBuy5,
    CustomBuy6, CustomBuy7, CustomBuy8, CustomBuy9, CustomBuy10,
    CustomSell1 = 11, CustomSell2, CustomSell3, CustomSell4, CustomSell5,
    CustomSell6, CustomSell7, CustomSell8, CustomSell9, CustomSell10,
    CustomLast = 21,
    CustomMarketBuy = 22,
    CustomMarketSell = 23,
    CustomCounterpartyBuy = 24,
    CustomCounterpartySell = 25,
    CustomLimitUp = 26,
    CustomLimitDown = 27,
    CustomSweepBuy = 28,
    CustomSweepSell = 29,
    CustomProtectedBuy = 30,
    CustomProtectedSell = 31,
    CustomOwnSideBuy = 33,
    CustomOwnSideSell = 34,
    CustomInvalid = 35
};

struct HandicapInfo
{
    QString symbol;
    QString side;
    int level = -1;
    double price = 0;
    qint64 qty = 0;
};

enum SoldQtyAllocStrategy { AllocKeepRemainder = 0, AllocWholeUnits = 1 };

struct SymbolListType
{
    QString securityType;
    QStringList firstFilter;
    QStringList secondFilter;
    bool flag = false;
    QStringList extraSymbols;
};
