#pragma once

#include <InfoCenterDataHub/infocenterdatahub_global.h>

#include <QMap>
#include <QString>

// One company industry classification record: a security placed in the
// three-level industry tree of a classification scheme. Every member is the
// text of one answer field (the field id in the comment).
struct getCompanyIndustryResponseChild
{
    QString securityID;       // "48"
    QString attr36073;        // "36073"
    QString attr36074;        // "36074"
    QString attr11429;        // "11429"
    QString securityExchange; // "1301", the text of a number ("101.0")
    QString attr167;          // "167"
    QString classifyScheme;   // "36075"
    QString attr36076;        // "36076"
    QString attr36010;        // "36010"
    QString attr36077;        // "36077"
    QString attr36078;        // "36078"
    QString attr36079;        // "36079"
    QString firstLevelCode;   // "36080"
    QString firstLevelName;   // "36081"
    QString secLevelCode;     // "36082"
    QString secLevelName;     // "36083"
    QString triLevelCode;     // "36084"
    QString triLevelName;     // "36085"
    QString organCode;        // "10076"
};

using IndustryRecordMap = QMap<QString, QMap<QString, getCompanyIndustryResponseChild>>;
using SymbolIndustryMap = QMap<QString, QMap<QString, QMap<QString, getCompanyIndustryResponseChild>>>;

// The industry classification for pages. Every call first makes sure the
// plug-in's presenter exists (starting it when the main frame has not); the
// getters never send a request. Without a presenter every map is empty.
class INFOCENTERDATAHUB_EXPORT InfoCenterDataHubInterface
{
public:
    // Loads the classification when it is not loaded yet, page by page of
    // pageSize records (at least 1) of the given scheme; returns the
    // first-level code -> second-level code -> record map.
    static IndustryRecordMap init(int pageSize, QString scheme);
    static IndustryRecordMap getCompanyIndustryInfo();
    // Security key ("600000_101") -> scheme code -> record.
    static IndustryRecordMap getCompanyIndustrCode();
    // Second-level code -> third-level code -> security code -> record.
    static SymbolIndustryMap getSymbolIndustryInfoMap();
    static QMap<QString, QString> getSecLevelCodeAndNameMap();
    static QMap<QString, QString> getTriLevelCodeAndNameMap();
};

// Starts the plug-in's presenter on first use when nothing else has.
INFOCENTERDATAHUB_EXPORT void InitInfoCenterDataHubPlugin();
