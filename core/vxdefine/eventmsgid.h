#pragma once

// Ids of the events posted on the in-process bus, and the keys and values of event
// and notice records.

#include <vxdefine/vxdefine_global.h>

#include <QtCore/QString>

class VXDEFINE_EXPORT EventMsgID
{
public:
    EventMsgID();

    static constexpr int POP_NEWPLUGIN = 0x10001;
    static constexpr int CLOSE_PLUGININSTANCE = 0x10002;
    static constexpr int OPERATOR_MENU = 0x10003;
    static constexpr int NOTIFYPARENTPLUGIN_MSGID = 0x10004;
    static constexpr int MARKET_CONNECTSTATE = 0x10005;
    static constexpr int SYSTEM_CONNECTSTATE = 0x10006;
    static constexpr int CLIENT_LOGINSUCCESS = 0x10007;
    static constexpr int CLIENT_BOTTOMMESSGE = 0x10008;
    static constexpr int CLIENT_REBOOT = 0x10009;
    static constexpr int CLIENT_SETTINGSCHANGED = 0x1000A;
    static constexpr int TELIQ_CONNECTSTATE = 0x1000B;
    static constexpr int BASEDATA_LOADFINISHED = 0x1000C;
    static constexpr int SYSTEMLOADSTATUS = 0x1000D;
    static constexpr int PLUGININSTANCECLOSE = 0x1000E;
    static constexpr int PLUGININSTANCESWITCH = 0x1000F;
    static constexpr int LOGTRACKEVENT = 0x10010;
    static constexpr int NETSWITCHNOTIFY = 0x10011;
    static constexpr int MARKET_GRPCCONNECTSTATE = 0x10012;
    static constexpr int ACCOUNTDATA_REFRESH = 0x11007;
    static constexpr int SWITCH_PORTIVA_MODE = 0x11008;
    static constexpr int SYSTRADEDATECHANGED = 0x11009;
    static constexpr int SYSTRADEDATEINITED = 0x1100A;
    static constexpr int BUSINESSDATETIMEINITED = 0x1100B;
    static constexpr int BUSINESSNATUREDATECHANGED = 0x1100C;
    static constexpr int SYSMARKETTRADETIMESTOPNOTIFY = 0x1100D;
    static constexpr int BUSINESSDATETIMEUPDATE = 0x1100E;
    static constexpr int BASEDATALOADQUATATIONFINISH = 0x1100F;
    static constexpr int STRATEGYSTATION_INITED = 0x12000;
    static constexpr int STRATEGYSTATION_CREATEDEVENT = 0x12001;
    static constexpr int STRATEGYSTATION_DELETE = 0x12002;
    static constexpr int STRATEGYSTATION_UPDATE = 0x12003;
    static constexpr int STRATEGYSTATION_EXECUTIONREPORT = 0x12004;
    static constexpr int STRATEGYSTATION_EXECUTIONLOG = 0x12005;
    static constexpr int STRATEGYSTATION_CREATEDTEMPLETEEVENT = 0x12006;
    static constexpr int STRATEGYSTATION_DELETETEMPLETE = 0x12007;
    static constexpr int STRATEGYSTATION_UPDATETEMPLETE = 0x12008;
    static constexpr int INDICATOR_EXPORT = 0x12100;
    static constexpr int INDICATOR_INITED = 0x12101;
    static constexpr int PREALERT_NEWINSTANCE = 0x12200;
    static constexpr int PREALERT_INSTANCEUPDATE = 0x12201;
    static constexpr int PREALERT_INSTANCEDELETE = 0x12202;
    static constexpr int PREALERTSTATION_INITED = 0x12203;
    static constexpr int PREALERTSTATION_ALERT = 0x12204;
    static constexpr int PREALERTSTATION_INDICATOREXPORT = 0x12205;
    static constexpr int TEST_EVENT = 0x1F007;
    static constexpr int LINKAGE_TYPE_BASE = 0x21001;
    static constexpr int LINKAGE_TYPE_SETRELATION = 0x21002;
    static constexpr int LINKAGE_ACCOUNT_CHANGED = 0x21003;
    static constexpr int LINKAGE_STOCK_CHANGED = 0x21004;
    static constexpr int LINKAGE_PORTFOLIO_CHANGED = 0x21005;
    static constexpr int LINKAGE_STRATEGY_CHANGED = 0x21006;
    static constexpr int LINKAGE_INSTRUCTIONSYMBOL_CHANGED = 0x21007;
    static constexpr int LINKAGE_OPTIONSONFUTURE_CHANGED = 0x21008;
    static constexpr int QUORIX_MSG_BASE = 0x30000;
    static constexpr int USERORDERLIST_LOADED = 0x30001;
    static constexpr int USERORDERLIST_RELOADED = 0x30002;
    static constexpr int USERORDERLIST_UPDATEMISSEDORDER = 0x30003;
    static constexpr int USERORDERLIST_UPDATEMISSEDEXECUTION = 0x30004;
    static constexpr int USERORDERLIST_UPDATEORDER = 0x30005;
    static constexpr int USERORDERLIST_UPDATEEDEXECUTION = 0x30006;
    static constexpr int USERFUND_UPDATE = 0x300A0;
    static constexpr int USERPOSITIONLIST_LOADED = 0x31000;
    static constexpr int USERPOSITIONLIST_RELOADED = 0x31001;
    static constexpr int USERPOSITIONDETAIL_UPDATE = 0x31002;
    static constexpr int USERPORTFOLIOPOSITIONDETAIL_UPDATE = 0x31003;
    static constexpr int PORTFOLIO_DETAIL = 0x32000;
    static constexpr int PORTFOLIO_DELETE = 0x32001;
    static constexpr int PORTFOLIOBACH_DETAIL = 0x32002;
    static constexpr int PORTFOLIOBACH_DELETE = 0x32003;
    static constexpr int PORTFOLIO_SELECT = 0x32004;
    static constexpr int PORTFOLIOBACH_ORDER = 0x32005;
    static constexpr int PORTFOLIOBATCH_SELECT = 0x32006;
    static constexpr int PORTFOLIO_RELOADLIST = 0x32600;
    static constexpr int TERMINAL_STRATEGY_LOG = 0x33001;
    static constexpr int TERMINAL_STRATEGY_CREATEDEVENT = 0x33002;
    static constexpr int TERMINAL_STRATEGY_DELETE = 0x33003;
    static constexpr int TERMINAL_STRATEGY_UPDATEEVENT = 0x33005;
    static constexpr int TERMINAL_STRATEGY_DETAILUPDATEEVENT = 0x33006;
    static constexpr int TERMINAL_STRATEGY_ORDERFILLTYPEINFO = 0x33007;
    static constexpr int STRATEGYSTATION_ALGOSTRATEGYLOADED = 0x33008;
    static constexpr int STRATEGYSTATION_RELOADALGOSTRATEGY = 0x33009;
    static constexpr int STRATEGYSTATION_RELOADSTRATEGYINSTANCE = 0x3300A;
    static constexpr int T0PORTFOLIOUPDATE = 0x34001;
    static constexpr int T0REMOVEPORTFOLIOEVENT = 0x34002;
    static constexpr int USERFRAME_RELOAD = 0x34003;
    static constexpr int T0PORTFOLIOSTRATEGYDETAILS = 0x34004;
    static constexpr int T0REMOVESTRATEGYEVENT = 0x34005;
    static constexpr int T0_MANAGER_ADD_USER = 0x34006;
    static constexpr int T0_MANAGER_DEL_USER = 0x34007;
    static constexpr int T0_MANAGER_GET_USER = 0x34008;
    static constexpr int T0_MANAGER_ADD_PORTFOLIO = 0x34009;
    static constexpr int T0_MANAGER_DEL_PORTFOLIO = 0x34010;
    static constexpr int T0_MANAGER_GET_PORTFOLIO = 0x34011;
    static constexpr int REFRESH_STRATEGY_CMD = 0x34012;
    static constexpr int SECURITYPOOL_ACCOUNTCLASSIFYCHANGED = 0x34100;
    static constexpr int SECURITYPOOL_INPUTFLOWINFO = 0x34101;
    static constexpr int SECURITYPOOL_OUTPUTFLOWINFO = 0x34102;
    static constexpr int SECURITYPOOL_BORROWFLOWINFO = 0x34103;
    static constexpr int SECURITYPOOL_RETURNFLOWINFO = 0x34104;
    static constexpr int SECURITYPOOL_OPERATORCONFIRMINFO = 0x34105;
    static constexpr int INSTRUCTION_MISSING_EVENT = 0x34120;
    static constexpr int OPTION_COVERED_LOCK = 0x34150;
    static constexpr int OPTION_COVERED_UNLOCK = 0x34151;
    static constexpr int OPTION_COVERED_TRANS = 0x34152;
    static constexpr int OPTION_TQUOTATION = 0x34153;
    static constexpr int OPTION_TQUOTATION_CALL_PUT = 0x34154;
    static constexpr int OPTION_TRADING_SETTING_CHANGED = 0x34155;
    static constexpr int OPTION_TRADING_GET_SYMBOL = 0x34156;
    static constexpr int OPTIONSONFUTURES_TQUOTATION = 0x34157;
    static constexpr int OPTIONSONFUTURES_STRIKEDATE_CHANGED = 0x34158;
    static constexpr int RISK_REFRESH_PANEL = 0x34203;
    static constexpr int RISK_BLACKLIST_ADD_STOCK = 0x34204;
    static constexpr int RISK_BLACKLIST_REMOVE_STOCK = 0x34205;
    static constexpr int RISK_BLACKLIST_ADD_STOCK_RESPONSE = 0x34206;
    static constexpr int RISK_LIMIT_MANAGER_REFRESH_PANEL = 0x34301;
    static constexpr int RISK_LIMIT_TEMPLATE_MANAGER_REFRESH_PANEL = 0x34302;
    static constexpr int RISK_LIMIT_BALANCE_TYPE_TEMPLATE_MANAGER_REFRESH_PANEL = 0x34303;
    static constexpr int CLIENT_INFO_UPLOAD = 0x35000;
    static constexpr int FAST_BASE_TYPE = 0x40000;
    static constexpr int UPDATE_USER_NAME = 0x50000;
    static constexpr int LOGIN_USERID_PASSWROD = 0x50001;
    static constexpr int OPERATOR_RKMENU = 0x50002;
};

class VXDEFINE_EXPORT EventStruct
{
public:
    EventStruct();

    static const QString Event_Details;
    static const QString Event_Level;
    static const QString Event_Src;
    static const QString Event_SrcName;
    static const QString Event_Time;
};

class VXDEFINE_EXPORT MenuOperatorType
{
public:
    MenuOperatorType();

    static const QString closeMenu;
    static const QString openMenu;
    static const QString openRkMenu;
};

class VXDEFINE_EXPORT tagMessageField
{
public:
    tagMessageField();

    static const QString msgBackColor;
    static const QString msgContents;
    static const QString msgDbSaveFlag;
    static const QString msgLevel;
    static const QString msgPopFlag;
    static const QString msgRollingFlag;
    static const QString msgTime;
    static const QString msgType;
    static const QString serverType;
};

class VXDEFINE_EXPORT tagMessageValue
{
public:
    tagMessageValue();

    static constexpr int alertMsgType = 6;
    static constexpr int importantLevel = 1;
    static constexpr int infomationMsgType = 4;
    static constexpr int managerMsgType = 3;
    static constexpr int normalLevel = 2;
    static constexpr int quotationMsgType = 5;
    static constexpr int systemMsgType = 1;
    static constexpr int tradeMsgType = 2;
    static constexpr int urgencyLevel = 3;
};
