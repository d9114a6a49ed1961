#pragma once

// The process-wide private object behind TradeUtils, and the pure helpers
// the facade's operations share. Exported for the library's own tests.

#include <TradeUtils/tradeutilsdefine.h>

#include <QHash>
#include <QPair>
#include <QReadWriteLock>
#include <QMutex>

class QSettings;
class VxPresenterClass;

class TRADEUTILS_EXPORT TradeUtils_p
{
public:
    static TradeUtils_p *instance();

    // Colours.
    void loadDefaultColors();
    QColor colorByKey(const QString &key, const QColor &fallback = QColor()) const;
    QColor skinColor(const QString &base) const;

    // Event ids.
    int eventIdByName(const QString &name);

    VxPresenterClass *globalQueryPresenter() const { return m_globalQuery; }

    // Blocking download of one URL; the limit is 5000 ms unless a test sets
    // another.
    QByteArray downloadFromUrl(const QString &url, QString &err);
    static void setDownloadTimeLimit(int ms);
    static int downloadTimeLimit();

    // Gateways.
    void initAllGateWay();
    void loadGateWayList(const QString &section, QMap<QString, QMap<QString, NetManagerNS::NetInfoSt>> &table);
    static int TransIpStr2IpAndPort(const QString &address, QString &ip, QString &port);
    QMap<QString, QMap<QString, NetManagerNS::NetInfoSt>> allNetInfo() const { return m_gateways; }
    NetManagerNS::NetInfoSt netInfoByIp(const QString &kind, const QString &ip) const;
    NetManagerNS::NetInfoSt netInfoByName(const QString &kind, const QString &name) const;
    bool currentPrefered(const QString &kind, NetManagerNS::NetInfoSt &entry) const;
    QStringList ipPreferedGateList(const QString &ip) const;
    bool SetPreferedGateWay(const QString &kind, const QString &ip, const QString &port);
    bool SetPreferedGateWayByName(const QString &kind, const QString &name);
    bool isNetAutoSelect() const { return m_autoSelect; }
    void setNetAutoSelect(bool on);
    QString localIp(int type) const;

    // Terminal-information collectors.
    int GetFuturesSystemInfo(const QString &kind, QString &info);
    int GetOptionSystemInfo(QString &info, QString &integrity);

    // Pure helpers.
    static QList<int> splitToInts(const QString &text, const QString &separator);
    static QString groupDigits(QString text, int groupSize, const QString &separator);
    static void removeTrailingZeros(QString &text);
    static QString decimalRegExpByMax(double maximum, int decimals);
    static bool checkFormulaSyntax(const QString &formula);
    static QList<QPair<int, int>> findBracketPairs(const QString &formula);
    static int findSplitOperator(const QString &formula);
    using StyleRule = QPair<QString, QMap<QString, QString>>;
    static QList<StyleRule> parseStyleSheet(const QString &styleSheet);
    static QString styleSheetToText(const QList<StyleRule> &rules);
    // True when the bytes form valid GB18030 sequences.
    static bool isValidGb18030(const QByteArray &bytes);
    static QString ChargeFileCodec(const QString &fileName);
    static qint64 snapToInteger(double value);

    // Formula limits: longer or deeper formulas are refused as malformed.
    static constexpr int kMaxFormulaLength = 512;
    static constexpr int kMaxFormulaDepth = 32;
    static int calcFormula(QString formula, const QMap<QString, double> &variables, double &result);

private:
    TradeUtils_p();
    ~TradeUtils_p();
    void applyPrefered(const NetManagerNS::NetInfoSt &entry, bool flush);

    QMap<QString, QColor> m_colors;
    QReadWriteLock m_eventLock;
    QHash<QString, int> m_eventIds;
    int m_lastEventId = 0;
    QSettings *m_futuresInfo = nullptr;
    QSettings *m_optionInfo = nullptr;
    QMutex m_futuresLock;
    QMutex m_optionLock;
    VxPresenterClass *m_globalQuery = nullptr;
    QMap<QString, QMap<QString, NetManagerNS::NetInfoSt>> m_gateways;
    QString m_localIpv4;
    QString m_localIpv6;
    mutable QReadWriteLock m_preferLock;
    QMap<QString, NetManagerNS::NetInfoSt> m_prefered;
    bool m_autoSelect = true;
    QSettings *m_netCfg = nullptr;
};
