// Every member of the library by class, and every class built once, for the checks of
// the test.

#include "classmembers.h"

#include <vxdefine/constants.h>
#include <vxdefine/pluginid.h>
#include <vxdefine/eventmsgid.h>
#include <vxdefine/sessionkeys.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxdefine/quorix_msgtype.h>

#include <utility>

std::vector<ClassMembers> vxdefineMembers()
{
    std::vector<ClassMembers> classes;

    classes.push_back({"Constants", {}, {}, {}, {}});
    classes.back().texts = {
        &Constants::ACCOUNT_INIT_DESCRIPTION,
        &Constants::ALGOPLATFORM_CONNECT,
        &Constants::ALGOSTRATEGYNAME_LIST,
        &Constants::AUTOGENERATEPLUGINLIST,
        &Constants::BASEBUSINESSDATASETTINGS,
        &Constants::BaseBusinessDataUnTimingSynSwitch,
        &Constants::BaseTrade_CancelFailedRemainKey,
        &Constants::BaseTrade_CursorPositionKey,
        &Constants::BaseTrade_EnstrustCommitChosedKey,
        &Constants::BaseTrade_EntrustClearKey,
        &Constants::BaseTrade_EntrustRemindKey,
        &Constants::BaseTrade_EntrustSecondConfirmKey,
        &Constants::BaseTrade_RevokeSecondConfirmKey,
        &Constants::BASE_DATA_LOAD_STATUS,
        &Constants::CDB_NAME,
        &Constants::CDB_PASSWORD,
        &Constants::CDB_USERNAME,
        &Constants::ClientLock_Setting_ActiveLock,
        &Constants::ClientLock_Setting_LockTime,
        &Constants::CLIENT_PLATFORM_INFO,
        &Constants::CLIENT_PLATFORM_INFO_PRODUCEID,
        &Constants::CLIENT_PLATFORM_INFO_PRODUCENAME,
        &Constants::CLIENT_PLATFORM_INFO_VERSION,
        &Constants::CPUUSED_WARNTHRESHOLD,
        &Constants::CSTATICINFODB_NAME,
        &Constants::CSTATICINFODB_PASSWORD,
        &Constants::CSTATICINFODB_USERNAME,
        &Constants::CUBEUSER_ORDERDEAL,
        &Constants::CUSTOMORDERINDEX,
        &Constants::CWORKDB_NAME,
        &Constants::CWORKDB_PASSWORD,
        &Constants::CWORKDB_USERNAME,
        &Constants::DEFAULT_OPEN_MENUID,
        &Constants::DIRECTUSEAVERAGECOST,
        &Constants::EMPTY,
        &Constants::ErrorText,
        &Constants::EXECUTIONFIELD,
        &Constants::EXTRA_OPEN_MENUID,
        &Constants::FIELDPREFIX,
        &Constants::FUNDUPDATEIGNOREEXCUTION,
        &Constants::INSIGHTDEBUGSWITCH,
        &Constants::INSTRUCTIONSTATUS,
        &Constants::LastLoginName,
        &Constants::LAST_LOAD_ORDERLIST_TIME,
        &Constants::LAST_OPEN_MENUID,
        &Constants::LAST_OPEN_MODE,
        &Constants::LAST_STRATEGYINITED_DATE,
        &Constants::LAYOUTSAVE_DEPENDS,
        &Constants::LinkageType,
        &Constants::LIVE_MODE,
        &Constants::LOGTRACKEVENT_ENABLE,
        &Constants::MAINFRAME_MOVEABLE,
        &Constants::MDC_DB_NAME,
        &Constants::MDC_DB_PATH,
        &Constants::MDC_DB_USERNAME,
        &Constants::MEMORYUSEABLE_WARNTHRESHOLD,
        &Constants::MEMORYUSED_WARNTHRESHOLD,
        &Constants::MultiAccountDesk_BuyPriceKey,
        &Constants::MultiAccountDesk_MDSideLinkedKey,
        &Constants::MultiAccountDesk_SellPriceKey,
        &Constants::OptionTrade_ManualSpiltTrade_EachKey,
        &Constants::OptionTrade_ManualSpiltTrade_EnableKey,
        &Constants::OptionTrade_ManualSpiltTrade_IntervalKey,
        &Constants::OptionTrade_ManualSpiltTrade_MaxKey,
        &Constants::OptionTrade_TreeKeyFourKeyHabitKey,
        &Constants::ORDERFIELD,
        &Constants::ORDERINIT_LOCALLOAD,
        &Constants::ORDERSTATUSSWITCH,
        &Constants::PAPER_MODE,
        &Constants::PLEALERTCREATEPLUGINID,
        &Constants::PLUGIN_CONTAINER,
        &Constants::PLUGIN_SYSTEMBUTTON_CLOSE,
        &Constants::PLUGIN_SYSTEMBUTTON_COPY,
        &Constants::PLUGIN_SYSTEMBUTTON_CUSTOM,
        &Constants::PLUGIN_SYSTEMBUTTON_REFRESH,
        &Constants::PLUGIN_SYSTEMBUTTON_SETTING,
        &Constants::PLUGIN_SYSTEMBUTTON_VIEWEXPORT,
        &Constants::PLUGIN_SYSTEMTBABAR,
        &Constants::PLUGIN_VIEWCURRENTCUSTOMHIDESTYLE,
        &Constants::PLUGIN_VIEWCUSTOMHIDESTYLE,
        &Constants::POSITIONUPDATEIGNOREEXCUTION,
        &Constants::PRICE_LEVEL,
        &Constants::PRODUCTINFO,
        &Constants::QuantitativeQuotaName,
        &Constants::QuantitativeQuotaType,
        &Constants::QuantitativeQuotaValueType,
        &Constants::SECURITYPRODUCTINFOTABLE,
        &Constants::SECURITYPRODUCTINFOVERSION,
        &Constants::SKIN_QUORIX,
        &Constants::SKIN_SYSTEM,
        &Constants::STRATEGYPARAM_ALIGNMENTFLAG,
        &Constants::STRATEGYPARAM_CANBEEMPTY,
        &Constants::STRATEGYPARAM_CREATWIDGETWIDTH,
        &Constants::STRATEGYPARAM_DISPLAYROLE,
        &Constants::STRATEGYPARAM_EDITABLEAFTERCREATE,
        &Constants::STRATEGYPARAM_EDITABLEAFTERRUNNING,
        &Constants::STRATEGYPARAM_EXCLUSIVEMAXVALUE,
        &Constants::STRATEGYPARAM_EXCLUSIVEMINVALUE,
        &Constants::STRATEGYPARAM_EXECUTIONMONITORPLUGINID,
        &Constants::STRATEGYPARAM_EXECUTIONMONITORPLUGININSTANCEID,
        &Constants::STRATEGYPARAM_EXECUTIONSIMULATIONPLUGINID,
        &Constants::STRATEGYPARAM_EXPANDBUTTONVISIABLE,
        &Constants::STRATEGYPARAM_EXTRAACTION,
        &Constants::STRATEGYPARAM_HBOXLAYOUT,
        &Constants::STRATEGYPARAM_HORIZONTALLAYOUT,
        &Constants::STRATEGYPARAM_INIT,
        &Constants::STRATEGYPARAM_INITIALBASICPARAMDESCVISIABLE,
        &Constants::STRATEGYPARAM_INITIALBASICPARAMUI,
        &Constants::STRATEGYPARAM_INITIALBASICPARAMVISIABLE,
        &Constants::STRATEGYPARAM_INITIALBASICPARAMWIDGETALWAYSHOW,
        &Constants::STRATEGYPARAM_INITIALBASICPARAMWIDTH,
        &Constants::STRATEGYPARAM_INITIALPARAMLAYOUT,
        &Constants::STRATEGYPARAM_INITIALPARAMVIEWPARAMLIST,
        &Constants::STRATEGYPARAM_INITIALPARAMVISIABLE,
        &Constants::STRATEGYPARAM_KEY,
        &Constants::STRATEGYPARAM_LINKPARAMID,
        &Constants::STRATEGYPARAM_LINKTYPE,
        &Constants::STRATEGYPARAM_MAXVALUE,
        &Constants::STRATEGYPARAM_MINVALUE,
        &Constants::STRATEGYPARAM_MONITORCONTROLBUTTONVISIABLE,
        &Constants::STRATEGYPARAM_MONITORFILTERVISIABLE,
        &Constants::STRATEGYPARAM_MONITORLAMPVISIABLE,
        &Constants::STRATEGYPARAM_MONITORWIDGETBASICPROPERTY,
        &Constants::STRATEGYPARAM_MONITORWIDGETBASICUIPARAM,
        &Constants::STRATEGYPARAM_MONITORWIDGETHEIGHT,
        &Constants::STRATEGYPARAM_MONITORWIDGETMONITORVIEWLIST,
        &Constants::STRATEGYPARAM_MONITORWIDGETWIDTH,
        &Constants::STRATEGYPARAM_MUTILACCOUNTVISIABLE,
        &Constants::STRATEGYPARAM_NAMEWIDTH,
        &Constants::STRATEGYPARAM_OPTIONS,
        &Constants::STRATEGYPARAM_PARAMDESC,
        &Constants::STRATEGYPARAM_PARAMID,
        &Constants::STRATEGYPARAM_PARAMNAME,
        &Constants::STRATEGYPARAM_PARAMVALUE,
        &Constants::STRATEGYPARAM_PARAMWIDGETHEIGHT,
        &Constants::STRATEGYPARAM_PRECISION,
        &Constants::STRATEGYPARAM_REGEXPVALIDATOR,
        &Constants::STRATEGYPARAM_ROW,
        &Constants::STRATEGYPARAM_STEP,
        &Constants::STRATEGYPARAM_STRATEGYCREATEPLUGINID,
        &Constants::STRATEGYPARAM_STRATEGYDESCRIPTION,
        &Constants::STRATEGYPARAM_STRATEGYDESCRIPTIONHEIGHT,
        &Constants::STRATEGYPARAM_STRATEGYICONNAME,
        &Constants::STRATEGYPARAM_TEMPLETEHEIGHT,
        &Constants::STRATEGYPARAM_TEMPLETEPARM,
        &Constants::STRATEGYPARAM_TEMPLETEWIDTH,
        &Constants::STRATEGYPARAM_USERROLE,
        &Constants::STRATEGYPARAM_VALIDTIME,
        &Constants::STRATEGYPARAM_VALIDTIMEVISIABLE,
        &Constants::STRATEGYPARAM_VALUELENGTH,
        &Constants::STRATEGYPARAM_VALUETYPE,
        &Constants::STRATEGYPARAM_VBOXLAYOUT,
        &Constants::STRATEGYPARAM_VERTICALLAYOUT,
        &Constants::STRATEGYPARAM_VIEWDISPLAY,
        &Constants::STRATEGYPARAM_WIDGETTYPE,
        &Constants::STRATEGYPARAM_WIDGETWIDTH,
        &Constants::SymbolSearch_Split,
        &Constants::SYMBOL_LINKINFO_CACHE,
        &Constants::SYSMARKETTRADEDATE,
        &Constants::SYSMARKET_TRADETIME,
        &Constants::SysNoIdList,
        &Constants::SYSTEMCONFIG_FILL_EXTERNSCREEN,
        &Constants::SYS_MENU_TABLE,
        &Constants::SYS_VERSION_TABLE,
        &Constants::T0STRATEGYERRORVOICE,
        &Constants::T0STRATEGYFATALVOICE,
        &Constants::T0STRATEGYSIGNALTRIGGERVOICE,
        &Constants::T0STRATEGYWARNVOICE,
        &Constants::TAB_STRATEGYINSTANCE,
        &Constants::TERMINAL_STRATEGY_ADD,
        &Constants::TERMINAL_STRATEGY_CODELISTINFO,
        &Constants::TERMINAL_STRATEGY_EDITFALG,
        &Constants::TERMINAL_STRATEGY_ID,
        &Constants::TERMINAL_STRATEGY_INFO,
        &Constants::TERMINAL_STRATEGY_MODIFY,
        &Constants::TERMINAL_STRATEGY_TYPE,
        &Constants::TEST_MODE,
        &Constants::TRADEROFUSERID,
        &Constants::TREE_GATHER_ID,
        &Constants::UNLOADDATATYPE,
        &Constants::UPDATE_ADDR,
        &Constants::UPDATE_LOCATION,
        &Constants::UPDATE_PORT,
        &Constants::UPDATE_SERVER,
        &Constants::USECURRENTQTYASNOMINAL,
        &Constants::USER_ACCOUNT,
        &Constants::USER_ACCOUNTLIST_INITED,
        &Constants::USER_CUSTOMLAYOUT,
        &Constants::USER_CUSTOMMENU,
        &Constants::USER_CUSTOMMENULAYOUT,
        &Constants::USER_SETTING,
        &Constants::VALUETYPE_BOOL,
        &Constants::VALUETYPE_DATE,
        &Constants::VALUETYPE_DOUBLE,
        &Constants::VALUETYPE_INT,
        &Constants::VALUETYPE_INT64,
        &Constants::VALUETYPE_SIGNAL,
        &Constants::VALUETYPE_STRING,
        &Constants::VALUETYPE_TIME,
        &Constants::VALUE_OPERATOR,
        &Constants::VIEWFIELDORDERLIST,
        &Constants::VXMAINPAGE_SHOWPAGE,
        &Constants::WEB_SPECIAL_MENU,
        &Constants::WIDGETTYPE_ACCOUNTCOMBOBOX,
        &Constants::WIDGETTYPE_CHECKBOX,
        &Constants::WIDGETTYPE_COMBOBOX,
        &Constants::WIDGETTYPE_DATETIME,
        &Constants::WIDGETTYPE_LABEL,
        &Constants::WIDGETTYPE_LINEEDIT,
        &Constants::WIDGETTYPE_MULTICOMBOBOX,
        &Constants::WIDGETTYPE_RADIOBUTTON,
        &Constants::WIDGETTYPE_SPINBOX,
        &Constants::WIDGETTYPE_TABLE,
        &Constants::WIDGETTYPE_TIMEEDIT,
        &Constants::WIDGETTYPE_VXSEARCHBOX,
        &Constants::ZEVAL_FASTDB_VERSION,
        &Constants::ZEVAL_FASTDB_VERSION_KEY
    };
    classes.back().characterArrays = {
        Constants::APP_TYPE,
        Constants::APP_VERSION,
        Constants::COMPRESSTHRESHOLD,
        Constants::H5N_MANAGER,
        Constants::H5N_USING,
        Constants::H5SDK_APPKEY,
        Constants::H5SDK_MANAGER,
        Constants::H5SDK_SECRETKEY,
        Constants::H5SDK_USING,
        Constants::HSExchangeTransTradeExchange,
        Constants::IS_OPEN,
        Constants::MDC_CIAM,
        Constants::MDC_DISCOVERY,
        Constants::MDC_GRPC,
        Constants::MDC_TCP_GATEWAY,
        Constants::MD_CODETABLE_TradingPhaseCode,
        Constants::NETSETTING,
        Constants::NET_ADDR,
        Constants::NET_CERT,
        Constants::NET_CERT_CLIENT,
        Constants::NET_CERT_CLIENT_KEY,
        Constants::NET_CERT_REMAIN_TIME,
        Constants::NET_POST,
        Constants::NET_SSL,
        Constants::NET_TIMEOUT,
        Constants::NET_VERSION,
        Constants::PORTIVA_GATEWAY,
        Constants::PORTIVA_GATEWAY_PAPERTRADING,
        Constants::SELVANE_GATEWAY,
        Constants::TELIQ_GATEWAY,
        Constants::TransExchangeFromMDCToX,
        Constants::TransExchangeFromXToMDC,
        Constants::TransIndexSymbolFromHHToX,
        Constants::TransIndexSymbolFromXToHH,
        Constants::TransMDCExchangeFromCodeToEName,
        Constants::TransMDCExchangeFromENameToCode,
        Constants::TransMDCSecurityTypeToQuorixType
    };
    classes.back().numbers = {
        Constants::NOSHOWMAINPAGE,
        Constants::NOTINITMAINPAGE,
        Constants::SHOWMAINPAGE,
        Constants::TERMINAL_STRATEGY_TYPE_TWAP
    };

    classes.push_back({"PluginID", {}, {}, {}, {}});
    classes.back().texts = {
        &PluginID::ALGORITHMIC_ENTRUST,
        &PluginID::ALGORITHMIC_TRADINGPANEL,
        &PluginID::BASEDATALOADERPLUGIN,
        &PluginID::BOTTOM_WIDGET,
        &PluginID::CHANGEPASSWORDWIDGET,
        &PluginID::COMMONTRADE,
        &PluginID::ENTRUSTANDTRADEPANEL,
        &PluginID::FASTTRADEPANEL,
        &PluginID::INDICATORMANAGER,
        &PluginID::INDICATORMONITOR,
        &PluginID::INSTRUCTIONSTRATEGYCREATEWIDGET,
        &PluginID::MANAGERPORTFOLIOENTRUSTVIEW,
        &PluginID::MULTIACCOUNTADDMODIFYRISKWIDGET,
        &PluginID::MULTIACCOUNTADDSTOCKWIDGET,
        &PluginID::MULTISTOCKTRADEPANEL,
        &PluginID::NETMANAGERSHELL,
        &PluginID::NETSETTINGPLUGIN,
        &PluginID::OPTIONPORTFOLIOCREATE,
        &PluginID::PLUGINBIZDATAHUB,
        &PluginID::PLUGINNET_GLOBALID,
        &PluginID::PLUGINVIEWHEADDATAWIDGET,
        &PluginID::PLUGIN_TEST,
        &PluginID::PLUGIN_WEB,
        &PluginID::POOLMANAGER_OPERATORCONFIRM,
        &PluginID::PORTFOLIO_CREATE,
        &PluginID::PORTFOLIO_EDITOR,
        &PluginID::PORTFOLIO_HISTORYMAP,
        &PluginID::PORTFOLIO_MANAGER,
        &PluginID::PORTFOLIO_ORDER,
        &PluginID::PORTFOLIO_POSITION,
        &PluginID::PORTFOLIO_TRADING,
        &PluginID::PREALERTINSTANCECREATE,
        &PluginID::PREALERTMANAGER,
        &PluginID::QUORIX_BASEQUOAWIDGET,
        &PluginID::QUORIX_RISK_CONTROL_LIMITBALANCEMANAGERADDMODIFYWIDGET,
        &PluginID::QUORIX_RISK_CONTROL_LIMITBALANCETEMPLATEADDMODIFYWIDGET,
        &PluginID::QUORIX_RISK_CONTROL_LIMITBALANCETYPETEMPLATEADDMODIFYWIDGET,
        &PluginID::QUORIX_RISK_CONTROL_LIMITMANAGERADDMODIFYWIDGET,
        &PluginID::QUORIX_RISK_CONTROL_LIMITTEMPLATEADDMODIFYWIDGET,
        &PluginID::QUORIX_SECMONITORWIDGET,
        &PluginID::QUORIX_TICKWIDGET,
        &PluginID::QUORIX_TKLINEWIDGET,
        &PluginID::SOLIT_TRADEPANEL,
        &PluginID::STOCKINFO_SENTIMENTINDEX,
        &PluginID::STOCKPOSITION,
        &PluginID::STRATEGYENTRUSTVIEW,
        &PluginID::STRATEGYINSTANCECONTROL,
        &PluginID::STRATEGYINSTANCECREATE,
        &PluginID::STRATEGYMANAGER,
        &PluginID::STRATEGYPARAMTEMPLETCREATE,
        &PluginID::STRATEGYPLATFORMDATAMANAGER,
        &PluginID::STRATEGYSIGNALMONITOR,
        &PluginID::STRATEGYSTOCKIMPORT,
        &PluginID::STRATEGY_TRADEPANEL,
        &PluginID::SYSDICTIONARYPLUGIN,
        &PluginID::SYSTEMSETTINGWIDGE,
        &PluginID::T0MANAGERPORTFOLIOENTRUSTVIEW,
        &PluginID::T0MANAGERPORTFOLIOTRADE,
        &PluginID::T0PORTFOLIOCREATE,
        &PluginID::T0PORTFOLIOMANAGER,
        &PluginID::T0PORTFOLIOTRADE,
        &PluginID::T0PORTFOLIOTRADESETTING,
        &PluginID::TERMINAL_STRATEGY_CREATE,
        &PluginID::TERMINAL_STRATEGY_FILLTYPESETTING,
        &PluginID::TERMINAL_STRATEGY_INSTANCECONTROL,
        &PluginID::TERMINAL_STRATEGY_INSTANCELOG,
        &PluginID::TERMINAL_STRATEGY_MANAGER,
        &PluginID::TICKFILLLISTPANEL,
        &PluginID::TKLINECHARTWIDGET,
        &PluginID::TRADINGACCOUNT
    };

    classes.push_back({"PluginPropety", {}, {}, {}, {}});
    classes.back().texts = {
        &PluginPropety::ACTIONID,
        &PluginPropety::CONTAINERID,
        &PluginPropety::DSTPLUGININSTANCE_ID,
        &PluginPropety::MENUHINT,
        &PluginPropety::MENUID,
        &PluginPropety::MENUSCREENHEIGHT,
        &PluginPropety::MENUSCREENWIDTH,
        &PluginPropety::MENUSITE,
        &PluginPropety::MENUVERSION,
        &PluginPropety::NAME,
        &PluginPropety::PLUGINCUSTOMPROPERTITY,
        &PluginPropety::PLUGININDEX,
        &PluginPropety::PLUGININSTANCE_ID,
        &PluginPropety::PLUGININSTANCE_MUTEX,
        &PluginPropety::PLUGINTEMPLETE_ICONPATH,
        &PluginPropety::PLUGINTEMPLETE_NAME,
        &PluginPropety::PLUGINVIEWHEADINDEXORDERPROPERTITY,
        &PluginPropety::PLUGINVIEWVISIABLEPROPERTITY,
        &PluginPropety::PLUGINWIDGET_GEOMETRY,
        &PluginPropety::PLUGINWIDGET_MAXHIGHT,
        &PluginPropety::PLUGINWIDGET_MAXWIDTH,
        &PluginPropety::PLUGINWIDGET_MEGERED,
        &PluginPropety::PLUGINWIDGET_MEGERFLAG,
        &PluginPropety::PLUGINWIDGET_MEGERTOPLUGININSTANCEID,
        &PluginPropety::PLUGINWIDGET_MINHIGHT,
        &PluginPropety::PLUGINWIDGET_MINWIDTH,
        &PluginPropety::PLUGINWIDGET_NORMALHEIGHT,
        &PluginPropety::PLUGINWIDGET_NORMALWIDTH,
        &PluginPropety::PLUGINWIDGET_POPSAVEFLAG,
        &PluginPropety::PLUGINWIDGET_TITLECOLOR,
        &PluginPropety::PLUGINWIDGET_TITLEICON,
        &PluginPropety::PLUGINWIDGET_TITLETEXT,
        &PluginPropety::PLUGINWIDGET_TITLETEXTCOLOR,
        &PluginPropety::PLUGIN_ADDTYPE,
        &PluginPropety::PLUGIN_ADDTYPE_ADD,
        &PluginPropety::PLUGIN_ADDTYPE_POP,
        &PluginPropety::PLUGIN_CURRENT_SYMBOL,
        &PluginPropety::PLUGIN_CUSTOMPROP,
        &PluginPropety::PLUGIN_ID,
        &PluginPropety::PLUGIN_POPPOSITON,
        &PluginPropety::PLUGIN_preLoad,
        &PluginPropety::PLUGIN_RELATION_GROUP,
        &PluginPropety::PLUGIN_RELATION_LINKABLE,
        &PluginPropety::PLUGIN_RELATION_TYPE,
        &PluginPropety::PLUGIN_TITLE_HAS_ACCOUNT_WIDGET,
        &PluginPropety::PLUGIN_URL,
        &PluginPropety::PLUGIN_WIDGET_CLOSEBUTTONVISIABLE,
        &PluginPropety::PLUGIN_WIDGET_COPYBUTTONVISIABLE,
        &PluginPropety::PLUGIN_WIDGET_FRESHABLE,
        &PluginPropety::PLUGIN_WIDGET_SETTINGBUTTONVISIABLE,
        &PluginPropety::PLUGIN_WIDGET_TABBARVISIABLE,
        &PluginPropety::SRCPLUGININSTANCE_ID
    };

    classes.push_back({"PluginData", {}, {}, {}, {}});

    classes.push_back({"PluginData::PluginDataKey", {}, {}, {}, {}});
    classes.back().texts = {
        &PluginData::PluginDataKey::CREATEBYPLUGINID,
        &PluginData::PluginDataKey::SHOWBOTTOMAXISLABE,
        &PluginData::PluginDataKey::SHOWLEFTAXISLABE,
        &PluginData::PluginDataKey::SHOWLINKWIDGET,
        &PluginData::PluginDataKey::SHOWRIGHTAXISLABE,
        &PluginData::PluginDataKey::SHOWTOPAXISLABE
    };

    classes.push_back({"PluginData::PluginDataValue", {}, {}, {}, {}});
    classes.back().numbers = {
        PluginData::PluginDataValue::ValueNO,
        PluginData::PluginDataValue::ValueYES
    };

    classes.push_back({"EventMsgID", {}, {}, {}, {}});
    classes.back().numbers = {
        EventMsgID::POP_NEWPLUGIN,
        EventMsgID::CLOSE_PLUGININSTANCE,
        EventMsgID::OPERATOR_MENU,
        EventMsgID::NOTIFYPARENTPLUGIN_MSGID,
        EventMsgID::MARKET_CONNECTSTATE,
        EventMsgID::SYSTEM_CONNECTSTATE,
        EventMsgID::CLIENT_LOGINSUCCESS,
        EventMsgID::CLIENT_BOTTOMMESSGE,
        EventMsgID::CLIENT_REBOOT,
        EventMsgID::CLIENT_SETTINGSCHANGED,
        EventMsgID::TELIQ_CONNECTSTATE,
        EventMsgID::BASEDATA_LOADFINISHED,
        EventMsgID::SYSTEMLOADSTATUS,
        EventMsgID::PLUGININSTANCECLOSE,
        EventMsgID::PLUGININSTANCESWITCH,
        EventMsgID::LOGTRACKEVENT,
        EventMsgID::NETSWITCHNOTIFY,
        EventMsgID::MARKET_GRPCCONNECTSTATE,
        EventMsgID::ACCOUNTDATA_REFRESH,
        EventMsgID::SWITCH_PORTIVA_MODE,
        EventMsgID::SYSTRADEDATECHANGED,
        EventMsgID::SYSTRADEDATEINITED,
        EventMsgID::BUSINESSDATETIMEINITED,
        EventMsgID::BUSINESSNATUREDATECHANGED,
        EventMsgID::SYSMARKETTRADETIMESTOPNOTIFY,
        EventMsgID::BUSINESSDATETIMEUPDATE,
        EventMsgID::BASEDATALOADQUATATIONFINISH,
        EventMsgID::STRATEGYSTATION_INITED,
        EventMsgID::STRATEGYSTATION_CREATEDEVENT,
        EventMsgID::STRATEGYSTATION_DELETE,
        EventMsgID::STRATEGYSTATION_UPDATE,
        EventMsgID::STRATEGYSTATION_EXECUTIONREPORT,
        EventMsgID::STRATEGYSTATION_EXECUTIONLOG,
        EventMsgID::STRATEGYSTATION_CREATEDTEMPLETEEVENT,
        EventMsgID::STRATEGYSTATION_DELETETEMPLETE,
        EventMsgID::STRATEGYSTATION_UPDATETEMPLETE,
        EventMsgID::INDICATOR_EXPORT,
        EventMsgID::INDICATOR_INITED,
        EventMsgID::PREALERT_NEWINSTANCE,
        EventMsgID::PREALERT_INSTANCEUPDATE,
        EventMsgID::PREALERT_INSTANCEDELETE,
        EventMsgID::PREALERTSTATION_INITED,
        EventMsgID::PREALERTSTATION_ALERT,
        EventMsgID::PREALERTSTATION_INDICATOREXPORT,
        EventMsgID::TEST_EVENT,
        EventMsgID::LINKAGE_TYPE_BASE,
        EventMsgID::LINKAGE_TYPE_SETRELATION,
        EventMsgID::LINKAGE_ACCOUNT_CHANGED,
        EventMsgID::LINKAGE_STOCK_CHANGED,
        EventMsgID::LINKAGE_PORTFOLIO_CHANGED,
        EventMsgID::LINKAGE_STRATEGY_CHANGED,
        EventMsgID::LINKAGE_INSTRUCTIONSYMBOL_CHANGED,
        EventMsgID::LINKAGE_OPTIONSONFUTURE_CHANGED,
        EventMsgID::QUORIX_MSG_BASE,
        EventMsgID::USERORDERLIST_LOADED,
        EventMsgID::USERORDERLIST_RELOADED,
        EventMsgID::USERORDERLIST_UPDATEMISSEDORDER,
        EventMsgID::USERORDERLIST_UPDATEMISSEDEXECUTION,
        EventMsgID::USERORDERLIST_UPDATEORDER,
        EventMsgID::USERORDERLIST_UPDATEEDEXECUTION,
        EventMsgID::USERFUND_UPDATE,
        EventMsgID::USERPOSITIONLIST_LOADED,
        EventMsgID::USERPOSITIONLIST_RELOADED,
        EventMsgID::USERPOSITIONDETAIL_UPDATE,
        EventMsgID::USERPORTFOLIOPOSITIONDETAIL_UPDATE,
        EventMsgID::PORTFOLIO_DETAIL,
        EventMsgID::PORTFOLIO_DELETE,
        EventMsgID::PORTFOLIOBACH_DETAIL,
        EventMsgID::PORTFOLIOBACH_DELETE,
        EventMsgID::PORTFOLIO_SELECT,
        EventMsgID::PORTFOLIOBACH_ORDER,
        EventMsgID::PORTFOLIOBATCH_SELECT,
        EventMsgID::PORTFOLIO_RELOADLIST,
        EventMsgID::TERMINAL_STRATEGY_LOG,
        EventMsgID::TERMINAL_STRATEGY_CREATEDEVENT,
        EventMsgID::TERMINAL_STRATEGY_DELETE,
        EventMsgID::TERMINAL_STRATEGY_UPDATEEVENT,
        EventMsgID::TERMINAL_STRATEGY_DETAILUPDATEEVENT,
        EventMsgID::TERMINAL_STRATEGY_ORDERFILLTYPEINFO,
        EventMsgID::STRATEGYSTATION_ALGOSTRATEGYLOADED,
        EventMsgID::STRATEGYSTATION_RELOADALGOSTRATEGY,
        EventMsgID::STRATEGYSTATION_RELOADSTRATEGYINSTANCE,
        EventMsgID::T0PORTFOLIOUPDATE,
        EventMsgID::T0REMOVEPORTFOLIOEVENT,
        EventMsgID::USERFRAME_RELOAD,
        EventMsgID::T0PORTFOLIOSTRATEGYDETAILS,
        EventMsgID::T0REMOVESTRATEGYEVENT,
        EventMsgID::T0_MANAGER_ADD_USER,
        EventMsgID::T0_MANAGER_DEL_USER,
        EventMsgID::T0_MANAGER_GET_USER,
        EventMsgID::T0_MANAGER_ADD_PORTFOLIO,
        EventMsgID::T0_MANAGER_DEL_PORTFOLIO,
        EventMsgID::T0_MANAGER_GET_PORTFOLIO,
        EventMsgID::REFRESH_STRATEGY_CMD,
        EventMsgID::SECURITYPOOL_ACCOUNTCLASSIFYCHANGED,
        EventMsgID::SECURITYPOOL_INPUTFLOWINFO,
        EventMsgID::SECURITYPOOL_OUTPUTFLOWINFO,
        EventMsgID::SECURITYPOOL_BORROWFLOWINFO,
        EventMsgID::SECURITYPOOL_RETURNFLOWINFO,
        EventMsgID::SECURITYPOOL_OPERATORCONFIRMINFO,
        EventMsgID::INSTRUCTION_MISSING_EVENT,
        EventMsgID::OPTION_COVERED_LOCK,
        EventMsgID::OPTION_COVERED_UNLOCK,
        EventMsgID::OPTION_COVERED_TRANS,
        EventMsgID::OPTION_TQUOTATION,
        EventMsgID::OPTION_TQUOTATION_CALL_PUT,
        EventMsgID::OPTION_TRADING_SETTING_CHANGED,
        EventMsgID::OPTION_TRADING_GET_SYMBOL,
        EventMsgID::OPTIONSONFUTURES_TQUOTATION,
        EventMsgID::OPTIONSONFUTURES_STRIKEDATE_CHANGED,
        EventMsgID::RISK_REFRESH_PANEL,
        EventMsgID::RISK_BLACKLIST_ADD_STOCK,
        EventMsgID::RISK_BLACKLIST_REMOVE_STOCK,
        EventMsgID::RISK_BLACKLIST_ADD_STOCK_RESPONSE,
        EventMsgID::RISK_LIMIT_MANAGER_REFRESH_PANEL,
        EventMsgID::RISK_LIMIT_TEMPLATE_MANAGER_REFRESH_PANEL,
        EventMsgID::RISK_LIMIT_BALANCE_TYPE_TEMPLATE_MANAGER_REFRESH_PANEL,
        EventMsgID::CLIENT_INFO_UPLOAD,
        EventMsgID::FAST_BASE_TYPE,
        EventMsgID::UPDATE_USER_NAME,
        EventMsgID::LOGIN_USERID_PASSWROD,
        EventMsgID::OPERATOR_RKMENU
    };

    classes.push_back({"EventStruct", {}, {}, {}, {}});
    classes.back().texts = {
        &EventStruct::Event_Details,
        &EventStruct::Event_Level,
        &EventStruct::Event_Src,
        &EventStruct::Event_SrcName,
        &EventStruct::Event_Time
    };

    classes.push_back({"MenuOperatorType", {}, {}, {}, {}});
    classes.back().texts = {
        &MenuOperatorType::closeMenu,
        &MenuOperatorType::openMenu,
        &MenuOperatorType::openRkMenu
    };

    classes.push_back({"tagMessageField", {}, {}, {}, {}});
    classes.back().texts = {
        &tagMessageField::msgBackColor,
        &tagMessageField::msgContents,
        &tagMessageField::msgDbSaveFlag,
        &tagMessageField::msgLevel,
        &tagMessageField::msgPopFlag,
        &tagMessageField::msgRollingFlag,
        &tagMessageField::msgTime,
        &tagMessageField::msgType,
        &tagMessageField::serverType
    };

    classes.push_back({"tagMessageValue", {}, {}, {}, {}});
    classes.back().numbers = {
        tagMessageValue::alertMsgType,
        tagMessageValue::importantLevel,
        tagMessageValue::infomationMsgType,
        tagMessageValue::managerMsgType,
        tagMessageValue::normalLevel,
        tagMessageValue::quotationMsgType,
        tagMessageValue::systemMsgType,
        tagMessageValue::tradeMsgType,
        tagMessageValue::urgencyLevel
    };

    classes.push_back({"CERT_STATUS", {}, {}, {}, {}});
    classes.back().texts = {
        &CERT_STATUS::EXPIRED,
        &CERT_STATUS::EXPIRING,
        &CERT_STATUS::NOT_EFFICTIVE,
        &CERT_STATUS::NOT_SAFE,
        &CERT_STATUS::OK
    };

    classes.push_back({"NET_STATE", {}, {}, {}, {}});
    classes.back().texts = {
        &NET_STATE::CONNECTED,
        &NET_STATE::CONNECTTING,
        &NET_STATE::NOCONNECT
    };

    classes.push_back({"Portiva", {}, {}, {}, {}});
    classes.back().texts = {
        &Portiva::CertStatus,
        &Portiva::ConnectAddr,
        &Portiva::ConnectStatus,
        &Portiva::CURR_MODE
    };

    classes.push_back({"Teliq", {}, {}, {}, {}});
    classes.back().texts = {
        &Teliq::ConnectAddr,
        &Teliq::ConnectStatus
    };

    classes.push_back({"Kovarc", {}, {}, {}, {}});
    classes.back().texts = {
        &Kovarc::CertStatus,
        &Kovarc::ConnectStatus,
        &Kovarc::SHLastTime,
        &Kovarc::SiteAddr,
        &Kovarc::SiteName,
        &Kovarc::SZLastTime
    };

    classes.push_back({"KovarcGRPC", {}, {}, {}, {}});
    classes.back().texts = {
        &KovarcGRPC::ConnectStatus,
        &KovarcGRPC::SiteAddr
    };

    classes.push_back({"Quorix_ErrorCode", {}, {}, {}, {}});

    classes.push_back({"Quorix_ErrorCode::CIAM", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_ErrorCode::CIAM::firstLoad,
        &Quorix_ErrorCode::CIAM::passwordOutOfDate,
        &Quorix_ErrorCode::CIAM::wrongPassword
    };

    classes.push_back({"VersionType", {}, {}, {}, {}});
    classes.back().texts = {
        &VersionType::Dictionary_Type,
        &VersionType::Menu_Type
    };

    classes.push_back({"DictionaryKey", {}, {}, {}, {}});
    classes.back().texts = {
        &DictionaryKey::NUMBER
    };

    classes.push_back({"Quorix_Fields", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::extSystemCode,
        &Quorix_Fields::extUserNo,
        &Quorix_Fields::extPassword,
        &Quorix_Fields::decrypt
    };

    classes.push_back({"Quorix_Fields::ClientSystem", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::ClientSystem::C2CElapseTime
    };

    classes.push_back({"Quorix_Fields::CustomField", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::CustomField::accountDetail,
        &Quorix_Fields::CustomField::splitQty,
        &Quorix_Fields::CustomField::portfolioDetails,
        &Quorix_Fields::CustomField::OrderQtyRate,
        &Quorix_Fields::CustomField::OrderPriceSet,
        &Quorix_Fields::CustomField::BuyTradingAccount,
        &Quorix_Fields::CustomField::BuySecurityAccount,
        &Quorix_Fields::CustomField::SellTradingAccount,
        &Quorix_Fields::CustomField::SellSecurityAccount,
        &Quorix_Fields::CustomField::StrategyAtuoTrader,
        &Quorix_Fields::CustomField::priceType,
        &Quorix_Fields::CustomField::requestType,
        &Quorix_Fields::CustomField::openAvgPx,
        &Quorix_Fields::CustomField::closeAvgPx,
        &Quorix_Fields::CustomField::executionAmount,
        &Quorix_Fields::CustomField::ExecutionID
    };

    classes.push_back({"Quorix_Fields::Indicator", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::Indicator::indicatorValue,
        &Quorix_Fields::Indicator::indicatorSubscribeID,
        &Quorix_Fields::Indicator::IndicatorName,
        &Quorix_Fields::Indicator::IndicatorBasicParam,
        &Quorix_Fields::Indicator::IndicatorInitialParam,
        &Quorix_Fields::Indicator::IndicatorDisplayName,
        &Quorix_Fields::Indicator::IndicatorInstanceID,
        &Quorix_Fields::Indicator::IndicatorCaculOrderID,
        &Quorix_Fields::Indicator::IndicatorTriggerParam,
        &Quorix_Fields::Indicator::riseFallSpeed,
        &Quorix_Fields::Indicator::valueOperator
    };

    classes.push_back({"Quorix_Fields::Infomation", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::Infomation::compareOperator,
        &Quorix_Fields::Infomation::logicOperator,
        &Quorix_Fields::Infomation::fieldIndex,
        &Quorix_Fields::Infomation::startDate,
        &Quorix_Fields::Infomation::endDate,
        &Quorix_Fields::Infomation::fieldComment,
        &Quorix_Fields::Infomation::fieldUnit,
        &Quorix_Fields::Infomation::resultList,
        &Quorix_Fields::Infomation::tradingCode,
        &Quorix_Fields::Infomation::secuAbbr
    };

    classes.push_back({"Quorix_Fields::Instruction", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::Instruction::OrderQty,
        &Quorix_Fields::Instruction::TimeInForce,
        &Quorix_Fields::Instruction::TransactTime,
        &Quorix_Fields::Instruction::Broker,
        &Quorix_Fields::Instruction::locateReqd,
        &Quorix_Fields::Instruction::LastUpdateTime,
        &Quorix_Fields::Instruction::TargetStrategy,
        &Quorix_Fields::Instruction::TargetStrategyParameters,
        &Quorix_Fields::Instruction::LocateBroker,
        &Quorix_Fields::Instruction::IWouldPrice,
        &Quorix_Fields::Instruction::AlgEndTime,
        &Quorix_Fields::Instruction::AlgStartTime,
        &Quorix_Fields::Instruction::TraderID,
        &Quorix_Fields::Instruction::OperateType,
        &Quorix_Fields::Instruction::Result,
        &Quorix_Fields::Instruction::Comment,
        &Quorix_Fields::Instruction::OrdTypeNum,
        &Quorix_Fields::Instruction::StatusNum,
        &Quorix_Fields::Instruction::ExpireDate,
        &Quorix_Fields::Instruction::ProductTypeNum,
        &Quorix_Fields::Instruction::ProductType,
        &Quorix_Fields::Instruction::OrdType,
        &Quorix_Fields::Instruction::InstructionType,
        &Quorix_Fields::Instruction::Status,
        &Quorix_Fields::Instruction::PositionFlagNum,
        &Quorix_Fields::Instruction::PositionEffectNum,
        &Quorix_Fields::Instruction::TimeInForceNum,
        &Quorix_Fields::Instruction::SideNum,
        &Quorix_Fields::Instruction::TraderIDNum,
        &Quorix_Fields::Instruction::SenderSubIDNum,
        &Quorix_Fields::Instruction::BusinClass,
        &Quorix_Fields::Instruction::MessageType,
        &Quorix_Fields::Instruction::CompletedQty,
        &Quorix_Fields::Instruction::UncompletedQty,
        &Quorix_Fields::Instruction::CashOrderQty,
        &Quorix_Fields::Instruction::CompletedCashQty,
        &Quorix_Fields::Instruction::UncompletedCashQty,
        &Quorix_Fields::Instruction::BeginDate,
        &Quorix_Fields::Instruction::SenderSubID,
        &Quorix_Fields::Instruction::WithdrawSubID,
        &Quorix_Fields::Instruction::SecurityIDNum,
        &Quorix_Fields::Instruction::AssetAcctNum,
        &Quorix_Fields::Instruction::TransactBeginTime,
        &Quorix_Fields::Instruction::TransactEndTime,
        &Quorix_Fields::Instruction::OrderID,
        &Quorix_Fields::Instruction::InstructionID,
        &Quorix_Fields::Instruction::InstIDNum,
        &Quorix_Fields::Instruction::AvgPrice,
        &Quorix_Fields::Instruction::EntrustedCashQty,
        &Quorix_Fields::Instruction::EntrustedQty,
        &Quorix_Fields::Instruction::TradingAcctNum,
        &Quorix_Fields::Instruction::ProductAcctNum,
        &Quorix_Fields::Instruction::ExChangeNum,
        &Quorix_Fields::Instruction::LockedQty,
        &Quorix_Fields::Instruction::AvailableQty,
        &Quorix_Fields::Instruction::TradingPeriod,
        &Quorix_Fields::Instruction::IsAlgoOrder
    };

    classes.push_back({"Quorix_Fields::MDCFieldDefine", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::MDCFieldDefine::mdcSecurityType,
        &Quorix_Fields::MDCFieldDefine::mdcSubSecurityType,
        &Quorix_Fields::MDCFieldDefine::mdcSecurityIdSource
    };

    classes.push_back({"Quorix_Fields::OmbrelAlarm", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::OmbrelAlarm::OmbrelAlarmInfo,
        &Quorix_Fields::OmbrelAlarm::OmbrelAlarmDescription,
        &Quorix_Fields::OmbrelAlarm::OmbrelAlarmLevel,
        &Quorix_Fields::OmbrelAlarm::OmbrelAlarmType
    };

    classes.push_back({"Quorix_Fields::OptionTrade", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::OptionTrade::underlyingTradingAccount,
        &Quorix_Fields::OptionTrade::underlyingSecurityAccount,
        &Quorix_Fields::OptionTrade::CoveredOpen,
        &Quorix_Fields::OptionTrade::BuyOpen,
        &Quorix_Fields::OptionTrade::SellClose,
        &Quorix_Fields::OptionTrade::SellOpen,
        &Quorix_Fields::OptionTrade::BuyClose,
        &Quorix_Fields::OptionTrade::CoveredClose
    };

    classes.push_back({"Quorix_Fields::PreAlert", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::PreAlert::preAlertInstanceID,
        &Quorix_Fields::PreAlert::preAlertInstanceName,
        &Quorix_Fields::PreAlert::preAlertInstanceParam,
        &Quorix_Fields::PreAlert::preAlertInstanceStatus,
        &Quorix_Fields::PreAlert::preAlertIndicatorSerialNumber,
        &Quorix_Fields::PreAlert::preAlertType,
        &Quorix_Fields::PreAlert::preAlertInstanceTriggerTime,
        &Quorix_Fields::PreAlert::preAlertInstanceTriggerFlag,
        &Quorix_Fields::PreAlert::preAlertInstanceStartType,
        &Quorix_Fields::PreAlert::preAlertInstanceNotifyType,
        &Quorix_Fields::PreAlert::preAlertInstanceTriggerType,
        &Quorix_Fields::PreAlert::preAlertInstanceAutoStartTime,
        &Quorix_Fields::PreAlert::preAlertInstanceNorifyVoiceFile
    };

    classes.push_back({"Quorix_Fields::Risk", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::Risk::triggerValue,
        &Quorix_Fields::Risk::maxQuotaQty,
        &Quorix_Fields::Risk::riskMark,
        &Quorix_Fields::Risk::riskRange,
        &Quorix_Fields::Risk::IndexType,
        &Quorix_Fields::Risk::dividendIndexType,
        &Quorix_Fields::Risk::riskParaConfigType,
        &Quorix_Fields::Risk::riskTableID,
        &Quorix_Fields::Risk::riskRuleType,
        &Quorix_Fields::Risk::riskRuleName,
        &Quorix_Fields::Risk::riskRuleStatus,
        &Quorix_Fields::Risk::limitOrdType,
        &Quorix_Fields::Risk::riskGroupNo,
        &Quorix_Fields::Risk::riskAction,
        &Quorix_Fields::Risk::calcScope,
        &Quorix_Fields::Risk::riskSecurityType,
        &Quorix_Fields::Risk::riskTemplateID,
        &Quorix_Fields::Risk::indexGroupNo,
        &Quorix_Fields::Risk::coefficient,
        &Quorix_Fields::Risk::riskCustomTypeNo
    };

    classes.push_back({"Quorix_Fields::RiskControl", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::RiskControl::clOrdID,
        &Quorix_Fields::RiskControl::OrderID,
        &Quorix_Fields::RiskControl::OrderQty,
        &Quorix_Fields::RiskControl::OrderType,
        &Quorix_Fields::RiskControl::Price,
        &Quorix_Fields::RiskControl::SecurityId,
        &Quorix_Fields::RiskControl::Side,
        &Quorix_Fields::RiskControl::textDescription,
        &Quorix_Fields::RiskControl::PositionEffect,
        &Quorix_Fields::RiskControl::subscriptionRequestType,
        &Quorix_Fields::RiskControl::SecurityExchange,
        &Quorix_Fields::RiskControl::SubGroupNumber,
        &Quorix_Fields::RiskControl::CreateTime,
        &Quorix_Fields::RiskControl::OperatorNo,
        &Quorix_Fields::RiskControl::UserID,
        &Quorix_Fields::RiskControl::userID,
        &Quorix_Fields::RiskControl::AssetName,
        &Quorix_Fields::RiskControl::CreatedDate,
        &Quorix_Fields::RiskControl::createdDate,
        &Quorix_Fields::RiskControl::PageNo,
        &Quorix_Fields::RiskControl::PageSize,
        &Quorix_Fields::RiskControl::TotalSize,
        &Quorix_Fields::RiskControl::LoginUserID,
        &Quorix_Fields::RiskControl::subscriptionTopic,
        &Quorix_Fields::RiskControl::OrganCode,
        &Quorix_Fields::RiskControl::organCode,
        &Quorix_Fields::RiskControl::ModifiedDate,
        &Quorix_Fields::RiskControl::UpdateTime,
        &Quorix_Fields::RiskControl::investorAccount,
        &Quorix_Fields::RiskControl::productAccount,
        &Quorix_Fields::RiskControl::assetAccount,
        &Quorix_Fields::RiskControl::AssetType,
        &Quorix_Fields::RiskControl::tradingAccount,
        &Quorix_Fields::RiskControl::remarks,
        &Quorix_Fields::RiskControl::StrategyName,
        &Quorix_Fields::RiskControl::StrategyTypeNo,
        &Quorix_Fields::RiskControl::strategyTypeID,
        &Quorix_Fields::RiskControl::StrategyNo,
        &Quorix_Fields::RiskControl::strategyNameID,
        &Quorix_Fields::RiskControl::StrategyTypeName,
        &Quorix_Fields::RiskControl::Remark,
        &Quorix_Fields::RiskControl::IndexType,
        &Quorix_Fields::RiskControl::IndexGroupNo,
        &Quorix_Fields::RiskControl::cancelOrderId,
        &Quorix_Fields::RiskControl::Weight,
        &Quorix_Fields::RiskControl::AssetNo,
        &Quorix_Fields::RiskControl::logDate,
        &Quorix_Fields::RiskControl::log_time,
        &Quorix_Fields::RiskControl::risk_no,
        &Quorix_Fields::RiskControl::risk_type,
        &Quorix_Fields::RiskControl::risk_caption,
        &Quorix_Fields::RiskControl::risk_action,
        &Quorix_Fields::RiskControl::set_value,
        &Quorix_Fields::RiskControl::calc_value,
        &Quorix_Fields::RiskControl::RCPersistInfoID,
        &Quorix_Fields::RiskControl::RClogNo,
        &Quorix_Fields::RiskControl::QueryBeginTime,
        &Quorix_Fields::RiskControl::QueryEndTime,
        &Quorix_Fields::RiskControl::LogicOperator,
        &Quorix_Fields::RiskControl::alarmInfo,
        &Quorix_Fields::RiskControl::riskConId,
        &Quorix_Fields::RiskControl::PortfolioId,
        &Quorix_Fields::RiskControl::riskConNo,
        &Quorix_Fields::RiskControl::riskConType,
        &Quorix_Fields::RiskControl::riskConCaption,
        &Quorix_Fields::RiskControl::controlLevel,
        &Quorix_Fields::RiskControl::controlLevelValue,
        &Quorix_Fields::RiskControl::controlRange,
        &Quorix_Fields::RiskControl::controlRangeValue,
        &Quorix_Fields::RiskControl::enableStatus,
        &Quorix_Fields::RiskControl::totalFlag,
        &Quorix_Fields::RiskControl::riskConBeginDate,
        &Quorix_Fields::RiskControl::riskConEndDate,
        &Quorix_Fields::RiskControl::ParamNo,
        &Quorix_Fields::RiskControl::riskConParamNo,
        &Quorix_Fields::RiskControl::ParamName,
        &Quorix_Fields::RiskControl::riskConparamName,
        &Quorix_Fields::RiskControl::ParamValue,
        &Quorix_Fields::RiskControl::riskConParamValue,
        &Quorix_Fields::RiskControl::riskConDictEntry,
        &Quorix_Fields::RiskControl::riskConRemark,
        &Quorix_Fields::RiskControl::riskConParamId,
        &Quorix_Fields::RiskControl::riskConName,
        &Quorix_Fields::RiskControl::controlType,
        &Quorix_Fields::RiskControl::ParamType,
        &Quorix_Fields::RiskControl::paramCompareSymbol,
        &Quorix_Fields::RiskControl::checkStr,
        &Quorix_Fields::RiskControl::AssetRange
    };

    classes.push_back({"Quorix_Fields::Security", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::Security::avgPx,
        &Quorix_Fields::Security::clOrdID,
        &Quorix_Fields::Security::cumQty,
        &Quorix_Fields::Security::execID,
        &Quorix_Fields::Security::securityIDSource,
        &Quorix_Fields::Security::lastPx,
        &Quorix_Fields::Security::lastQty,
        &Quorix_Fields::Security::orderID,
        &Quorix_Fields::Security::orderQty,
        &Quorix_Fields::Security::orderStatus,
        &Quorix_Fields::Security::orderType,
        &Quorix_Fields::Security::price,
        &Quorix_Fields::Security::securityID,
        &Quorix_Fields::Security::side,
        &Quorix_Fields::Security::symbol,
        &Quorix_Fields::Security::timeInForce,
        &Quorix_Fields::Security::transActTime,
        &Quorix_Fields::Security::listID,
        &Quorix_Fields::Security::execBroker,
        &Quorix_Fields::Security::positionEffect,
        &Quorix_Fields::Security::minQty,
        &Quorix_Fields::Security::preClosePx,
        &Quorix_Fields::Security::leaveQty,
        &Quorix_Fields::Security::PutOrCall,
        &Quorix_Fields::Security::StrikePrice,
        &Quorix_Fields::Security::contractMultiplier,
        &Quorix_Fields::Security::subscriptionRequestType,
        &Quorix_Fields::Security::underlyingSecurityExchange,
        &Quorix_Fields::Security::underlyingSecurityID,
        &Quorix_Fields::Security::contractMultiple,
        &Quorix_Fields::Security::StrikeDate,
        &Quorix_Fields::Security::massStatusReqType,
        &Quorix_Fields::Security::contractSettlMonth,
        &Quorix_Fields::Security::posReqType,
        &Quorix_Fields::Security::settlementPrice,
        &Quorix_Fields::Security::prioSettlPrice,
        &Quorix_Fields::Security::marginExcess,
        &Quorix_Fields::Security::positionLimit,
        &Quorix_Fields::Security::maxPriceLevels,
        &Quorix_Fields::Security::lowLimitPrice,
        &Quorix_Fields::Security::highLimitPrice,
        &Quorix_Fields::Security::initialHoldingQty,
        &Quorix_Fields::Security::chineseName,
        &Quorix_Fields::Security::spellCode,
        &Quorix_Fields::Security::englishName,
        &Quorix_Fields::Security::industryClassification,
        &Quorix_Fields::Security::outstandingShare,
        &Quorix_Fields::Security::publicFloatShareQuantity,
        &Quorix_Fields::Security::qtyUnit,
        &Quorix_Fields::Security::parValue,
        &Quorix_Fields::Security::crdBuyUnderlying,
        &Quorix_Fields::Security::crdSellUnderlying,
        &Quorix_Fields::Security::lastTradeTime,
        &Quorix_Fields::Security::marketPosition,
        &Quorix_Fields::Security::preMarketPosition,
        &Quorix_Fields::Security::marketPricePermit,
        &Quorix_Fields::Security::occupiedMargin,
        &Quorix_Fields::Security::portfolioNo,
        &Quorix_Fields::Security::positionFlag,
        &Quorix_Fields::Security::settledSoldAmount,
        &Quorix_Fields::Security::settledSoldQty,
        &Quorix_Fields::Security::settledBoughtAmount,
        &Quorix_Fields::Security::settledBoughtQty,
        &Quorix_Fields::Security::intradayBoughtAmount,
        &Quorix_Fields::Security::intradayBoughtQty,
        &Quorix_Fields::Security::intradaySoldAmount,
        &Quorix_Fields::Security::intradaySoldQty,
        &Quorix_Fields::Security::tradeableQty,
        &Quorix_Fields::Security::averageCost,
        &Quorix_Fields::Security::holdingQty,
        &Quorix_Fields::Security::settledCash,
        &Quorix_Fields::Security::tradeableCash,
        &Quorix_Fields::Security::holdingCash,
        &Quorix_Fields::Security::portfolioType,
        &Quorix_Fields::Security::closeDirection,
        &Quorix_Fields::Security::minEntrustRatio,
        &Quorix_Fields::Security::algoOrderID,
        &Quorix_Fields::Security::algoName,
        &Quorix_Fields::Security::assignedQty,
        &Quorix_Fields::Security::intradayTradingCumBuyFreezedQty,
        &Quorix_Fields::Security::intradayTradingCumSellFreezedQty,
        &Quorix_Fields::Security::portfolioName,
        &Quorix_Fields::Security::lastTradeDate,
        &Quorix_Fields::Security::settlementDate,
        &Quorix_Fields::Security::portfolioExtensionDescription,
        &Quorix_Fields::Security::nominalQty,
        &Quorix_Fields::Security::entrustType,
        &Quorix_Fields::Security::engagedID,
        &Quorix_Fields::Security::optionCode,
        &Quorix_Fields::Security::optionCombID,
        &Quorix_Fields::Security::optionCoveredFlag,
        &Quorix_Fields::Security::orderStation,
        &Quorix_Fields::Security::orderBougthQty,
        &Quorix_Fields::Security::orderSoldQty,
        &Quorix_Fields::Security::clOrdDesc,
        &Quorix_Fields::Security::exchangeMatchDate,
        &Quorix_Fields::Security::volumeCondition,
        &Quorix_Fields::Security::contingentCondition,
        &Quorix_Fields::Security::stopPrice,
        &Quorix_Fields::Security::alterType,
        &Quorix_Fields::Security::strategyNo,
        &Quorix_Fields::Security::positionWeight,
        &Quorix_Fields::Security::tradeQty,
        &Quorix_Fields::Security::buyPriceLevel,
        &Quorix_Fields::Security::sellPriceLevel,
        &Quorix_Fields::Security::algoNo,
        &Quorix_Fields::Security::batchno,
        &Quorix_Fields::Security::filledQty,
        &Quorix_Fields::Security::buyDeviation,
        &Quorix_Fields::Security::batchStatus,
        &Quorix_Fields::Security::sellDeviation,
        &Quorix_Fields::Security::closePriceLevel,
        &Quorix_Fields::Security::closeDeviation,
        &Quorix_Fields::Security::closeQty,
        &Quorix_Fields::Security::executeTime,
        &Quorix_Fields::Security::systemNodeId,
        &Quorix_Fields::Security::closeTime,
        &Quorix_Fields::Security::closePriceType,
        &Quorix_Fields::Security::filledAmount,
        &Quorix_Fields::Security::closedAmount,
        &Quorix_Fields::Security::algoParam,
        &Quorix_Fields::Security::DataVersion,
        &Quorix_Fields::Security::RIC,
        &Quorix_Fields::Security::BBG,
        &Quorix_Fields::Security::SEDOL,
        &Quorix_Fields::Security::ISIN,
        &Quorix_Fields::Security::CUSIP,
        &Quorix_Fields::Security::tradingAction,
        &Quorix_Fields::Security::executionReportSeq,
        &Quorix_Fields::Security::exchangeOrderID,
        &Quorix_Fields::Security::cancelledQty,
        &Quorix_Fields::Security::assetBalance,
        &Quorix_Fields::Security::settledAverageCost,
        &Quorix_Fields::Security::parentOrderID,
        &Quorix_Fields::Security::orderFlowType,
        &Quorix_Fields::Security::ExchangeSymbol,
        &Quorix_Fields::Security::QPLMSecurityID,
        &Quorix_Fields::Security::MarginTradingFlag,
        &Quorix_Fields::Security::replyMode,
        &Quorix_Fields::Security::positionQueryPagingType,
        &Quorix_Fields::Security::STFlag,
        &Quorix_Fields::Security::negotiateCapital,
        &Quorix_Fields::Security::totalCapital,
        &Quorix_Fields::Security::tradingFee,
        &Quorix_Fields::Security::freezedDoposit,
        &Quorix_Fields::Security::freezedFee,
        &Quorix_Fields::Security::securityPoolNo,
        &Quorix_Fields::Security::securityBaseTypeCom,
        &Quorix_Fields::Security::securityCustomTypeCom,
        &Quorix_Fields::Security::issuePrice,
        &Quorix_Fields::Security::omsAverageCost,
        &Quorix_Fields::Security::ShortSellEligibility,
        &Quorix_Fields::Security::LotSize,
        &Quorix_Fields::Security::TickSize,
        &Quorix_Fields::Security::localTotalShare,
        &Quorix_Fields::Security::localListedShare,
        &Quorix_Fields::Security::TradingPhaseCode,
        &Quorix_Fields::Security::TimeVersion,
        &Quorix_Fields::Security::withDeleteData,
        &Quorix_Fields::Security::priceLimitType
    };

    classes.push_back({"Quorix_Fields::SecurityPool", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::SecurityPool::accountType,
        &Quorix_Fields::SecurityPool::virtualTradingAccount,
        &Quorix_Fields::SecurityPool::counterpartyTradingAccount,
        &Quorix_Fields::SecurityPool::occurredQty,
        &Quorix_Fields::SecurityPool::occurredCost,
        &Quorix_Fields::SecurityPool::occurredDate,
        &Quorix_Fields::SecurityPool::occurredTime,
        &Quorix_Fields::SecurityPool::returnFlag,
        &Quorix_Fields::SecurityPool::returnQty,
        &Quorix_Fields::SecurityPool::returnCost,
        &Quorix_Fields::SecurityPool::flowID
    };

    classes.push_back({"Quorix_Fields::StockExtraInfomation", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::StockExtraInfomation::terminalType,
        &Quorix_Fields::StockExtraInfomation::subscribeMessageId,
        &Quorix_Fields::StockExtraInfomation::filterCondition,
        &Quorix_Fields::StockExtraInfomation::assistId,
        &Quorix_Fields::StockExtraInfomation::newId,
        &Quorix_Fields::StockExtraInfomation::newTitle,
        &Quorix_Fields::StockExtraInfomation::newAbstract,
        &Quorix_Fields::StockExtraInfomation::newCategory,
        &Quorix_Fields::StockExtraInfomation::publishDate,
        &Quorix_Fields::StockExtraInfomation::mediaName,
        &Quorix_Fields::StockExtraInfomation::companyName,
        &Quorix_Fields::StockExtraInfomation::industryName,
        &Quorix_Fields::StockExtraInfomation::firstIndustryCode,
        &Quorix_Fields::StockExtraInfomation::firstIndustryName,
        &Quorix_Fields::StockExtraInfomation::secondIndustryCode,
        &Quorix_Fields::StockExtraInfomation::secondIndustryName,
        &Quorix_Fields::StockExtraInfomation::thirdIndustryCode,
        &Quorix_Fields::StockExtraInfomation::thirdIndustryName
    };

    classes.push_back({"Quorix_Fields::Strategy", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::Strategy::strategyName,
        &Quorix_Fields::Strategy::strategyReportFormat,
        &Quorix_Fields::Strategy::strategyParas,
        &Quorix_Fields::Strategy::strategyParamFormat,
        &Quorix_Fields::Strategy::strategyInstruction,
        &Quorix_Fields::Strategy::strategyID,
        &Quorix_Fields::Strategy::reportType,
        &Quorix_Fields::Strategy::strategyStatus,
        &Quorix_Fields::Strategy::strategyReport,
        &Quorix_Fields::Strategy::strategyLogFormat,
        &Quorix_Fields::Strategy::strategyType,
        &Quorix_Fields::Strategy::StrategyAlterType,
        &Quorix_Fields::Strategy::StrategyAlterComment,
        &Quorix_Fields::Strategy::strategyAlias,
        &Quorix_Fields::Strategy::StrategyInstanceAlias,
        &Quorix_Fields::Strategy::strategyIsDelete,
        &Quorix_Fields::Strategy::refillType,
        &Quorix_Fields::Strategy::strategyInitDate,
        &Quorix_Fields::Strategy::strategyBasicParam,
        &Quorix_Fields::Strategy::strategyInitialParam,
        &Quorix_Fields::Strategy::strategyInstanceName,
        &Quorix_Fields::Strategy::strategyInstanceValidBeginTime,
        &Quorix_Fields::Strategy::strategyInstanceValidEndTime,
        &Quorix_Fields::Strategy::strategyLogLevel,
        &Quorix_Fields::Strategy::strategyDisplayName,
        &Quorix_Fields::Strategy::strategyTempleteID,
        &Quorix_Fields::Strategy::strategyTempleteName,
        &Quorix_Fields::Strategy::strategyTempleteStatus,
        &Quorix_Fields::Strategy::strategyTempleteParas,
        &Quorix_Fields::Strategy::strategyTempletemark,
        &Quorix_Fields::Strategy::entrustInterval,
        &Quorix_Fields::Strategy::cancelRedoInterval,
        &Quorix_Fields::Strategy::cancelRedoLimit,
        &Quorix_Fields::Strategy::strategyStartTime,
        &Quorix_Fields::Strategy::strategyEndTime,
        &Quorix_Fields::Strategy::cancelRatioTriggerBase,
        &Quorix_Fields::Strategy::cancelRatio,
        &Quorix_Fields::Strategy::activeOrderQty,
        &Quorix_Fields::Strategy::activeOrderRatio,
        &Quorix_Fields::Strategy::deactiveOrderQty,
        &Quorix_Fields::Strategy::deviationFromNewest,
        &Quorix_Fields::Strategy::deviationFrom1Min,
        &Quorix_Fields::Strategy::deviationFrom5Min,
        &Quorix_Fields::Strategy::priceType,
        &Quorix_Fields::Strategy::totalTarget,
        &Quorix_Fields::Strategy::expectedPrice,
        &Quorix_Fields::Strategy::currentTarget,
        &Quorix_Fields::Strategy::finishedTarget,
        &Quorix_Fields::Strategy::finishedProgress,
        &Quorix_Fields::Strategy::execAVGPrice,
        &Quorix_Fields::Strategy::marketAVGPrice,
        &Quorix_Fields::Strategy::cancelRedoTimes,
        &Quorix_Fields::Strategy::cancelRedoQty,
        &Quorix_Fields::Strategy::finishedSchedule,
        &Quorix_Fields::Strategy::unFinishedSchedule,
        &Quorix_Fields::Strategy::logTriggerTime,
        &Quorix_Fields::Strategy::logContent,
        &Quorix_Fields::Strategy::basePrice,
        &Quorix_Fields::Strategy::priceMargin,
        &Quorix_Fields::Strategy::highLimitPrice,
        &Quorix_Fields::Strategy::lowLimitPrice,
        &Quorix_Fields::Strategy::lowLimitPosition,
        &Quorix_Fields::Strategy::highLimitPosition,
        &Quorix_Fields::Strategy::currentBuyPrice,
        &Quorix_Fields::Strategy::currentSellPrice,
        &Quorix_Fields::Strategy::buyFilledQty,
        &Quorix_Fields::Strategy::buyFilledAvgPrice,
        &Quorix_Fields::Strategy::buyFilledAmount,
        &Quorix_Fields::Strategy::sellFilledQty,
        &Quorix_Fields::Strategy::sellFilledAvgPrice,
        &Quorix_Fields::Strategy::sellFilledAmount,
        &Quorix_Fields::Strategy::qtyModel,
        &Quorix_Fields::Strategy::qtySettingValue,
        &Quorix_Fields::Strategy::qtyDeviationModel,
        &Quorix_Fields::Strategy::qtyDeviationSettingValue,
        &Quorix_Fields::Strategy::smallestQty,
        &Quorix_Fields::Strategy::biggestQty,
        &Quorix_Fields::Strategy::priceDeviationValue,
        &Quorix_Fields::Strategy::overPriceModel,
        &Quorix_Fields::Strategy::overPriceSettingValue,
        &Quorix_Fields::Strategy::maxHangQty,
        &Quorix_Fields::Strategy::AMBeginTime,
        &Quorix_Fields::Strategy::AMEndTime,
        &Quorix_Fields::Strategy::PMBeginTime,
        &Quorix_Fields::Strategy::PMEndTime,
        &Quorix_Fields::Strategy::InstTarget,
        &Quorix_Fields::Strategy::AutoComplement,
        &Quorix_Fields::Strategy::specifiedEntrustTime,
        &Quorix_Fields::Strategy::entrustAtOnceFlag,
        &Quorix_Fields::Strategy::buy1OrderQueue,
        &Quorix_Fields::Strategy::sell1OrderQueue,
        &Quorix_Fields::Strategy::seqAndOrder,
        &Quorix_Fields::Strategy::totalVolumeTrade,
        &Quorix_Fields::Strategy::buy1OrderQty,
        &Quorix_Fields::Strategy::buy1DevideTotal,
        &Quorix_Fields::Strategy::s1,
        &Quorix_Fields::Strategy::s2,
        &Quorix_Fields::Strategy::s3,
        &Quorix_Fields::Strategy::orderFrontTen,
        &Quorix_Fields::Strategy::priceCheck,
        &Quorix_Fields::Strategy::cancelSignal,
        &Quorix_Fields::Strategy::strategyClOrderID
    };

    classes.push_back({"Quorix_Fields::System", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::System::msgType,
        &Quorix_Fields::System::textDescription,
        &Quorix_Fields::System::refMsgType,
        &Quorix_Fields::System::businessRejectReason,
        &Quorix_Fields::System::token,
        &Quorix_Fields::System::channelID,
        &Quorix_Fields::System::ip,
        &Quorix_Fields::System::macAddr,
        &Quorix_Fields::System::hardDiskVolNumber,
        &Quorix_Fields::System::subGroupNumber,
        &Quorix_Fields::System::requestExeStatus,
        &Quorix_Fields::System::requestNumber,
        &Quorix_Fields::System::number,
        &Quorix_Fields::System::positionStr,
        &Quorix_Fields::System::createTime,
        &Quorix_Fields::System::fromTime,
        &Quorix_Fields::System::toTime,
        &Quorix_Fields::System::createDate,
        &Quorix_Fields::System::tableColumn,
        &Quorix_Fields::System::dictEntry,
        &Quorix_Fields::System::subEntry,
        &Quorix_Fields::System::dictPrompt,
        &Quorix_Fields::System::dictType,
        &Quorix_Fields::System::accessLevel,
        &Quorix_Fields::System::clientMsgID,
        &Quorix_Fields::System::pageNo,
        &Quorix_Fields::System::pageSize,
        &Quorix_Fields::System::totalSize,
        &Quorix_Fields::System::orderDir,
        &Quorix_Fields::System::dravelEncodeMethod,
        &Quorix_Fields::System::terminalID,
        &Quorix_Fields::System::otpToken,
        &Quorix_Fields::System::hasFollowup,
        &Quorix_Fields::System::subscriptionTopic,
        &Quorix_Fields::System::subscriberID,
        &Quorix_Fields::System::subscriberAgent,
        &Quorix_Fields::System::filterKey,
        &Quorix_Fields::System::filterValue,
        &Quorix_Fields::System::filterType,
        &Quorix_Fields::System::clientType,
        &Quorix_Fields::System::sysConfigKey,
        &Quorix_Fields::System::itemValue,
        &Quorix_Fields::System::sysConfigValue,
        &Quorix_Fields::System::itemValueEx,
        &Quorix_Fields::System::ReturnFlag,
        &Quorix_Fields::System::editor,
        &Quorix_Fields::System::validValMin,
        &Quorix_Fields::System::validValMax,
        &Quorix_Fields::System::createUserID,
        &Quorix_Fields::System::paraConfigType,
        &Quorix_Fields::System::intercepDateTime,
        &Quorix_Fields::System::timeStart,
        &Quorix_Fields::System::timeStop,
        &Quorix_Fields::System::businessDate,
        &Quorix_Fields::System::systemId,
        &Quorix_Fields::System::initDateTime,
        &Quorix_Fields::System::counterSpan,
        &Quorix_Fields::System::name,
        &Quorix_Fields::System::operType,
        &Quorix_Fields::System::Position,
        &Quorix_Fields::System::itemType,
        &Quorix_Fields::System::profileKey,
        &Quorix_Fields::System::profileData,
        &Quorix_Fields::System::fuzzy,
        &Quorix_Fields::System::dataKey,
        &Quorix_Fields::System::deleteFlag,
        &Quorix_Fields::System::customMsgId
    };

    classes.push_back({"Quorix_Fields::UserAccount", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::UserAccount::currency,
        &Quorix_Fields::UserAccount::settlCurrency,
        &Quorix_Fields::UserAccount::userName,
        &Quorix_Fields::UserAccount::usrPassword,
        &Quorix_Fields::UserAccount::userRequestType,
        &Quorix_Fields::UserAccount::newPassword,
        &Quorix_Fields::UserAccount::userStatus,
        &Quorix_Fields::UserAccount::securityExchange,
        &Quorix_Fields::UserAccount::lastLoginTime,
        &Quorix_Fields::UserAccount::userID,
        &Quorix_Fields::UserAccount::investorName,
        &Quorix_Fields::UserAccount::productName,
        &Quorix_Fields::UserAccount::loginUserId,
        &Quorix_Fields::UserAccount::lastLoginStatus,
        &Quorix_Fields::UserAccount::userType,
        &Quorix_Fields::UserAccount::organCode,
        &Quorix_Fields::UserAccount::modifiedDate,
        &Quorix_Fields::UserAccount::extSystemCode,
        &Quorix_Fields::UserAccount::extUserNo,
        &Quorix_Fields::UserAccount::extaccount1No,
        &Quorix_Fields::UserAccount::extaccount2No,
        &Quorix_Fields::UserAccount::extaccount3No,
        &Quorix_Fields::UserAccount::extaccount4No,
        &Quorix_Fields::UserAccount::extaccount5No,
        &Quorix_Fields::UserAccount::extaccount6No,
        &Quorix_Fields::UserAccount::extaccount7No,
        &Quorix_Fields::UserAccount::extSecurityExchange,
        &Quorix_Fields::UserAccount::extSecurity1No,
        &Quorix_Fields::UserAccount::extSecurity2No,
        &Quorix_Fields::UserAccount::extPassword,
        &Quorix_Fields::UserAccount::registerDate,
        &Quorix_Fields::UserAccount::cancelDate,
        &Quorix_Fields::UserAccount::externalReqType,
        &Quorix_Fields::UserAccount::sysStatus,
        &Quorix_Fields::UserAccount::organType,
        &Quorix_Fields::UserAccount::IvestorAccountType,
        &Quorix_Fields::UserAccount::productAccountType,
        &Quorix_Fields::UserAccount::assetAccountType,
        &Quorix_Fields::UserAccount::tradingAccountType,
        &Quorix_Fields::UserAccount::securityAccountType,
        &Quorix_Fields::UserAccount::regFlag,
        &Quorix_Fields::UserAccount::actCodeType,
        &Quorix_Fields::UserAccount::investorAccount,
        &Quorix_Fields::UserAccount::productAccount,
        &Quorix_Fields::UserAccount::assetAccount,
        &Quorix_Fields::UserAccount::tradingAccount,
        &Quorix_Fields::UserAccount::securityAccount,
        &Quorix_Fields::UserAccount::isMainAccount,
        &Quorix_Fields::UserAccount::seatNo,
        &Quorix_Fields::UserAccount::accountStatus,
        &Quorix_Fields::UserAccount::investType,
        &Quorix_Fields::UserAccount::reMarks,
        &Quorix_Fields::UserAccount::trafficLimit,
        &Quorix_Fields::UserAccount::userAccountBindLevel,
        &Quorix_Fields::UserAccount::CalcFutSpecFlag,
        &Quorix_Fields::UserAccount::CalcFutArbiFlag,
        &Quorix_Fields::UserAccount::CalcFutHedgFlag,
        &Quorix_Fields::UserAccount::CalcSymbol,
        &Quorix_Fields::UserAccount::RskCodeType,
        &Quorix_Fields::UserAccount::ReportSide,
        &Quorix_Fields::UserAccount::entrustProp,
        &Quorix_Fields::UserAccount::ExchangeExecType,
        &Quorix_Fields::UserAccount::ExchangeExecStat,
        &Quorix_Fields::UserAccount::HoldType,
        &Quorix_Fields::UserAccount::FundUpdateSide,
        &Quorix_Fields::UserAccount::PositionUpdateSide,
        &Quorix_Fields::UserAccount::OrderSource,
        &Quorix_Fields::UserAccount::SymbolPost,
        &Quorix_Fields::UserAccount::AssetProp,
        &Quorix_Fields::UserAccount::StrategyManaStatus,
        &Quorix_Fields::UserAccount::SgyCodeType,
        &Quorix_Fields::UserAccount::ValidValFlag,
        &Quorix_Fields::UserAccount::ValidValType,
        &Quorix_Fields::UserAccount::CalcValueType,
        &Quorix_Fields::UserAccount::CalcRangeFlag,
        &Quorix_Fields::UserAccount::timeKind,
        &Quorix_Fields::UserAccount::optionType,
        &Quorix_Fields::UserAccount::RskModelLevel,
        &Quorix_Fields::UserAccount::rskOrdType,
        &Quorix_Fields::UserAccount::AlgoManaStatus,
        &Quorix_Fields::UserAccount::rskClassType,
        &Quorix_Fields::UserAccount::rskClassCreateType,
        &Quorix_Fields::UserAccount::scanType,
        &Quorix_Fields::UserAccount::limitReverseFlag,
        &Quorix_Fields::UserAccount::CalcCancelFlag,
        &Quorix_Fields::UserAccount::RskModelStatus,
        &Quorix_Fields::UserAccount::LimitType,
        &Quorix_Fields::UserAccount::CalcdividendFlag,
        &Quorix_Fields::UserAccount::CalcdividendType,
        &Quorix_Fields::UserAccount::ValidTimeFlag,
        &Quorix_Fields::UserAccount::SgyPriceType,
        &Quorix_Fields::UserAccount::assetAccountList,
        &Quorix_Fields::UserAccount::rgroupId,
        &Quorix_Fields::UserAccount::assetAccountName,
        &Quorix_Fields::UserAccount::tradingAccountName,
        &Quorix_Fields::UserAccount::menuProperties,
        &Quorix_Fields::UserAccount::riskMark,
        &Quorix_Fields::UserAccount::accountName,
        &Quorix_Fields::UserAccount::accountCodeList,
        &Quorix_Fields::UserAccount::record,
        &Quorix_Fields::UserAccount::tradeDate,
        &Quorix_Fields::UserAccount::TimeOrder,
        &Quorix_Fields::UserAccount::TimeName,
        &Quorix_Fields::UserAccount::EnOrderType,
        &Quorix_Fields::UserAccount::EnOrderProp,
        &Quorix_Fields::UserAccount::EnSecurityType,
        &Quorix_Fields::UserAccount::EnCancelOrder,
        &Quorix_Fields::UserAccount::BindLevel,
        &Quorix_Fields::UserAccount::AuthorityType,
        &Quorix_Fields::UserAccount::menuId,
        &Quorix_Fields::UserAccount::shortcut,
        &Quorix_Fields::UserAccount::menuCaption,
        &Quorix_Fields::UserAccount::menuHint,
        &Quorix_Fields::UserAccount::menuPosition,
        &Quorix_Fields::UserAccount::menuSite,
        &Quorix_Fields::UserAccount::menuType,
        &Quorix_Fields::UserAccount::rolePerm,
        &Quorix_Fields::UserAccount::iconName,
        &Quorix_Fields::UserAccount::menuVersion,
        &Quorix_Fields::UserAccount::accontLevel,
        &Quorix_Fields::UserAccount::accontCode,
        &Quorix_Fields::UserAccount::menuPlugins,
        &Quorix_Fields::UserAccount::menuDepends
    };

    classes.push_back({"Quorix_Fields::quant", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Fields::quant::researcherGroupId,
        &Quorix_Fields::quant::investManagerGroupId,
        &Quorix_Fields::quant::investDirectorGroupId,
        &Quorix_Fields::quant::resercherConfigRequestAlterType,
        &Quorix_Fields::quant::researchpId,
        &Quorix_Fields::quant::researchpName,
        &Quorix_Fields::quant::userGroupId,
        &Quorix_Fields::quant::userGroupName,
        &Quorix_Fields::quant::superiorBranchCode,
        &Quorix_Fields::quant::branchName,
        &Quorix_Fields::quant::parentOrganCode,
        &Quorix_Fields::quant::BranchCode,
        &Quorix_Fields::quant::researcherConfigAlterTypeAdd,
        &Quorix_Fields::quant::researcherConfigAlterTypeDel
    };

    classes.push_back({"Quorix_Values", {}, {}, {}, {}});

    classes.push_back({"Quorix_Values::AccountStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::AccountStatus::good,
        &Quorix_Values::AccountStatus::freezing,
        &Quorix_Values::AccountStatus::missing,
        &Quorix_Values::AccountStatus::closing
    };

    classes.push_back({"Quorix_Values::ActCodeType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::ActCodeType::userCode,
        &Quorix_Values::ActCodeType::investorCode,
        &Quorix_Values::ActCodeType::productCode,
        &Quorix_Values::ActCodeType::assetCode,
        &Quorix_Values::ActCodeType::tradingCode
    };

    classes.push_back({"Quorix_Values::AlterType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::AlterType::create,
        &Quorix_Values::AlterType::remove,
        &Quorix_Values::AlterType::update
    };

    classes.push_back({"Quorix_Values::AssetAccountType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::AssetAccountType::common,
        &Quorix_Values::AssetAccountType::marginTrading,
        &Quorix_Values::AssetAccountType::futures,
        &Quorix_Values::AssetAccountType::options,
        &Quorix_Values::AssetAccountType::preciousMetal,
        &Quorix_Values::AssetAccountType::brokerDealer,
        &Quorix_Values::AssetAccountType::assetManagent
    };

    classes.push_back({"Quorix_Values::AuthorityType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::AuthorityType::AccountQuery,
        &Quorix_Values::AuthorityType::AccountEdit,
        &Quorix_Values::AuthorityType::AccountAuthority,
        &Quorix_Values::AuthorityType::AccountSubscribe,
        &Quorix_Values::AuthorityType::AccountTrade
    };

    classes.push_back({"Quorix_Values::BatchStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::BatchStatus::initialing,
        &Quorix_Values::BatchStatus::running,
        &Quorix_Values::BatchStatus::stoped,
        &Quorix_Values::BatchStatus::finished
    };

    classes.push_back({"Quorix_Values::BindLevel", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::BindLevel::SuperAuthority,
        &Quorix_Values::BindLevel::InvestorAccountAuthority,
        &Quorix_Values::BindLevel::ProductAccountAuthority,
        &Quorix_Values::BindLevel::AssetAccountAuthority,
        &Quorix_Values::BindLevel::TradingAccountAuthority
    };

    classes.push_back({"Quorix_Values::ClinetInfoUpload", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::ClinetInfoUpload::MenuChange,
        &Quorix_Values::ClinetInfoUpload::AutoUpdateError,
        &Quorix_Values::ClinetInfoUpload::SystemButtomClicked,
        &Quorix_Values::ClinetInfoUpload::ClientErrorInfo
    };

    classes.push_back({"Quorix_Values::ClinetInfoUpload::ClientErrorType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::ClinetInfoUpload::ClientErrorType::PluginsLoadError
    };

    classes.push_back({"Quorix_Values::CloseDirection", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::CloseDirection::todayFirst,
        &Quorix_Values::CloseDirection::today,
        &Quorix_Values::CloseDirection::yesteday
    };

    classes.push_back({"Quorix_Values::CompareOperator", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::CompareOperator::greater,
        &Quorix_Values::CompareOperator::greaterOrEqual,
        &Quorix_Values::CompareOperator::equal,
        &Quorix_Values::CompareOperator::noEqual,
        &Quorix_Values::CompareOperator::less,
        &Quorix_Values::CompareOperator::lessOrEqual,
        &Quorix_Values::CompareOperator::include,
        &Quorix_Values::CompareOperator::exclude
    };

    classes.push_back({"Quorix_Values::ContingentCondition", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::ContingentCondition::immediately,
        &Quorix_Values::ContingentCondition::touch,
        &Quorix_Values::ContingentCondition::touchProfit,
        &Quorix_Values::ContingentCondition::parkedOrder,
        &Quorix_Values::ContingentCondition::lastPriceGreaterThanStopPrice,
        &Quorix_Values::ContingentCondition::lastPriceGreaterEqualStopPrice,
        &Quorix_Values::ContingentCondition::lastPriceLesserThanStopPrice,
        &Quorix_Values::ContingentCondition::lastPriceLesserEqualStopPrice,
        &Quorix_Values::ContingentCondition::askPriceGreaterThanStopPrice,
        &Quorix_Values::ContingentCondition::askPriceGreaterEqualStopPrice,
        &Quorix_Values::ContingentCondition::askPriceLesserThanStopPrice,
        &Quorix_Values::ContingentCondition::askPriceLesserEqualStopPrice,
        &Quorix_Values::ContingentCondition::bidPriceGreaterThanStopPrice,
        &Quorix_Values::ContingentCondition::bidPriceGreaterEqualStopPrice,
        &Quorix_Values::ContingentCondition::bidPriceLesserThanStopPrice,
        &Quorix_Values::ContingentCondition::bidPriceLesserEqualStopPrice
    };

    classes.push_back({"Quorix_Values::Currency", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::Currency::CNY,
        &Quorix_Values::Currency::USD,
        &Quorix_Values::Currency::HKD
    };

    classes.push_back({"Quorix_Values::DeviationModel", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::DeviationModel::Qty,
        &Quorix_Values::DeviationModel::Ratio
    };

    classes.push_back({"Quorix_Values::EntrustProp", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::EntrustProp::trading,
        &Quorix_Values::EntrustProp::allotment,
        &Quorix_Values::EntrustProp::transfer,
        &Quorix_Values::EntrustProp::purchase,
        &Quorix_Values::EntrustProp::rePurchase,
        &Quorix_Values::EntrustProp::placing,
        &Quorix_Values::EntrustProp::assign,
        &Quorix_Values::EntrustProp::conversion,
        &Quorix_Values::EntrustProp::backToSale,
        &Quorix_Values::EntrustProp::coveredTransfer,
        &Quorix_Values::EntrustProp::etfClaimforredemption,
        &Quorix_Values::EntrustProp::optionExercising
    };

    classes.push_back({"Quorix_Values::EntrustType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::EntrustType::entrust,
        &Quorix_Values::EntrustType::NewOrder,
        &Quorix_Values::EntrustType::CancelOrder,
        &Quorix_Values::EntrustType::cancelOrder,
        &Quorix_Values::EntrustType::creditFinancing,
        &Quorix_Values::EntrustType::FundLoan,
        &Quorix_Values::EntrustType::creditMargin,
        &Quorix_Values::EntrustType::SecurityLoan,
        &Quorix_Values::EntrustType::ClosePosition,
        &Quorix_Values::EntrustType::creditOpen,
        &Quorix_Values::EntrustType::CreditTransaction,
        &Quorix_Values::EntrustType::creditTransactions
    };

    classes.push_back({"Quorix_Values::Exchange", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::Exchange::sh,
        &Quorix_Values::Exchange::sz,
        &Quorix_Values::Exchange::tza,
        &Quorix_Values::Exchange::tzb,
        &Quorix_Values::Exchange::yhj,
        &Quorix_Values::Exchange::jj,
        &Quorix_Values::Exchange::shb,
        &Quorix_Values::Exchange::hhk,
        &Quorix_Values::Exchange::szb,
        &Quorix_Values::Exchange::hk,
        &Quorix_Values::Exchange::cffex,
        &Quorix_Values::Exchange::shf,
        &Quorix_Values::Exchange::czce,
        &Quorix_Values::Exchange::dcz,
        &Quorix_Values::Exchange::szhk,
        &Quorix_Values::Exchange::ssc,
        &Quorix_Values::Exchange::szc,
        &Quorix_Values::Exchange::energy,
        &Quorix_Values::Exchange::gfex
    };

    classes.push_back({"Quorix_Values::ExecBroker", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::ExecBroker::Exechange,
        &Quorix_Values::ExecBroker::GSHB,
        &Quorix_Values::ExecBroker::INHB,
        &Quorix_Values::ExecBroker::O32,
        &Quorix_Values::ExecBroker::UBHB,
        &Quorix_Values::ExecBroker::UF2,
        &Quorix_Values::ExecBroker::VXHT
    };

    classes.push_back({"Quorix_Values::ExternalReqType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::ExternalReqType::withPass,
        &Quorix_Values::ExternalReqType::withoutPass
    };

    classes.push_back({"Quorix_Values::ExtSystemCode", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::ExtSystemCode::o32,
        &Quorix_Values::ExtSystemCode::uf20,
        &Quorix_Values::ExtSystemCode::ctp,
        &Quorix_Values::ExtSystemCode::INHB,
        &Quorix_Values::ExtSystemCode::GS,
        &Quorix_Values::ExtSystemCode::UBS,
        &Quorix_Values::ExtSystemCode::VXFH,
        &Quorix_Values::ExtSystemCode::o32_otc
    };

    classes.push_back({"Quorix_Values::FieldUnit", {}, {}, {}, {}});

    classes.push_back({"Quorix_Values::FilterType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::FilterType::strict,
        &Quorix_Values::FilterType::prefix
    };

    classes.push_back({"Quorix_Values::FocusAfterOrder", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::FocusAfterOrder::code,
        &Quorix_Values::FocusAfterOrder::price
    };

    classes.push_back({"Quorix_Values::IndicatorSiteType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::IndicatorSiteType::terminalIndicator,
        &Quorix_Values::IndicatorSiteType::serverIndicator
    };

    classes.push_back({"Quorix_Values::IndicatorStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::IndicatorStatus::running,
        &Quorix_Values::IndicatorStatus::suspending,
        &Quorix_Values::IndicatorStatus::initialing,
        &Quorix_Values::IndicatorStatus::accomplished
    };

    classes.push_back({"Quorix_Values::InfoUploadTriggerType", {}, {}, {}, {}});
    classes.back().numbers = {
        Quorix_Values::InfoUploadTriggerType::delayed,
        Quorix_Values::InfoUploadTriggerType::immediately
    };

    classes.push_back({"Quorix_Values::InstructionMsgType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::InstructionMsgType::newInstruction,
        &Quorix_Values::InstructionMsgType::withdrawInstruction
    };

    classes.push_back({"Quorix_Values::InstructionOperateType", {}, {}, {}, {}});
    classes.back().numbers = {
        Quorix_Values::InstructionOperateType::unFreeze,
        Quorix_Values::InstructionOperateType::forzen
    };

    classes.push_back({"Quorix_Values::InstructionOrdType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::InstructionOrdType::makePrice,
        &Quorix_Values::InstructionOrdType::limitPrice
    };

    classes.push_back({"Quorix_Values::InstructionStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::InstructionStatus::normal,
        &Quorix_Values::InstructionStatus::canceled,
        &Quorix_Values::InstructionStatus::entrustFinished,
        &Quorix_Values::InstructionStatus::executionFinished,
        &Quorix_Values::InstructionStatus::distributedNotExecution,
        &Quorix_Values::InstructionStatus::partEntrust,
        &Quorix_Values::InstructionStatus::fullEntrust,
        &Quorix_Values::InstructionStatus::partExec,
        &Quorix_Values::InstructionStatus::fullExec,
        &Quorix_Values::InstructionStatus::awaitCancel,
        &Quorix_Values::InstructionStatus::partCancel,
        &Quorix_Values::InstructionStatus::fullCancel
    };

    classes.push_back({"Quorix_Values::InstructionTradingPeriod", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::InstructionTradingPeriod::openAution,
        &Quorix_Values::InstructionTradingPeriod::closeAuction,
        &Quorix_Values::InstructionTradingPeriod::continuousTrading
    };

    classes.push_back({"Quorix_Values::InstructionType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::InstructionType::singlSecurity
    };

    classes.push_back({"Quorix_Values::IntelligentTradingPxType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::IntelligentTradingPxType::S1B1,
        &Quorix_Values::IntelligentTradingPxType::S2B2,
        &Quorix_Values::IntelligentTradingPxType::S3B3,
        &Quorix_Values::IntelligentTradingPxType::S4B4,
        &Quorix_Values::IntelligentTradingPxType::S5B5,
        &Quorix_Values::IntelligentTradingPxType::B1B1,
        &Quorix_Values::IntelligentTradingPxType::B2B2,
        &Quorix_Values::IntelligentTradingPxType::B3B3,
        &Quorix_Values::IntelligentTradingPxType::B4B4,
        &Quorix_Values::IntelligentTradingPxType::B5B5,
        &Quorix_Values::IntelligentTradingPxType::S1S1,
        &Quorix_Values::IntelligentTradingPxType::S2S2,
        &Quorix_Values::IntelligentTradingPxType::S3S3,
        &Quorix_Values::IntelligentTradingPxType::S4S4,
        &Quorix_Values::IntelligentTradingPxType::S5S5,
        &Quorix_Values::IntelligentTradingPxType::newest
    };

    classes.push_back({"Quorix_Values::InvestorAccountType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::InvestorAccountType::individual,
        &Quorix_Values::InvestorAccountType::orgnization,
        &Quorix_Values::InvestorAccountType::productManager
    };

    classes.push_back({"Quorix_Values::InvestType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::InvestType::speculation,
        &Quorix_Values::InvestType::hedging,
        &Quorix_Values::InvestType::arbitrage
    };

    classes.push_back({"Quorix_Values::LimitOrdType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::LimitOrdType::none,
        &Quorix_Values::LimitOrdType::sell,
        &Quorix_Values::LimitOrdType::buy,
        &Quorix_Values::LimitOrdType::buysell
    };

    classes.push_back({"Quorix_Values::LogicOperator", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::LogicOperator::andOperator,
        &Quorix_Values::LogicOperator::orOperator,
        &Quorix_Values::LogicOperator::notOperator
    };

    classes.push_back({"Quorix_Values::MarketPricePermit", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::MarketPricePermit::allow,
        &Quorix_Values::MarketPricePermit::unAllow
    };

    classes.push_back({"Quorix_Values::MassStatusReqType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::MassStatusReqType::algorithmOrder,
        &Quorix_Values::MassStatusReqType::commonOrder
    };

    classes.push_back({"Quorix_Values::MaxPriceLevels", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::MaxPriceLevels::zero,
        &Quorix_Values::MaxPriceLevels::one,
        &Quorix_Values::MaxPriceLevels::two,
        &Quorix_Values::MaxPriceLevels::three,
        &Quorix_Values::MaxPriceLevels::four,
        &Quorix_Values::MaxPriceLevels::five
    };

    classes.push_back({"Quorix_Values::MdcSecurityType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::MdcSecurityType::IndexType,
        &Quorix_Values::MdcSecurityType::StockType,
        &Quorix_Values::MdcSecurityType::FundType,
        &Quorix_Values::MdcSecurityType::BondType,
        &Quorix_Values::MdcSecurityType::RepoType,
        &Quorix_Values::MdcSecurityType::WarrantType,
        &Quorix_Values::MdcSecurityType::OptionType,
        &Quorix_Values::MdcSecurityType::FuturesType,
        &Quorix_Values::MdcSecurityType::ForexType,
        &Quorix_Values::MdcSecurityType::RateType,
        &Quorix_Values::MdcSecurityType::NmetalType,
        &Quorix_Values::MdcSecurityType::OtherType
    };

    classes.push_back({"Quorix_Values::MdcSubSecurityType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::MdcSubSecurityType::AsiaIndex,
        &Quorix_Values::MdcSubSecurityType::InternationalIndex,
        &Quorix_Values::MdcSubSecurityType::Systemclassificationindex,
        &Quorix_Values::MdcSubSecurityType::Userclassificationindex,
        &Quorix_Values::MdcSubSecurityType::Futuresindex,
        &Quorix_Values::MdcSubSecurityType::Indexspot,
        &Quorix_Values::MdcSubSecurityType::Ashares,
        &Quorix_Values::MdcSubSecurityType::Smallandmediumstock,
        &Quorix_Values::MdcSubSecurityType::Gemstock,
        &Quorix_Values::MdcSubSecurityType::Bshare,
        &Quorix_Values::MdcSubSecurityType::Internationalboard,
        &Quorix_Values::MdcSubSecurityType::Strategicemergingboard,
        &Quorix_Values::MdcSubSecurityType::Newthreeboard,
        &Quorix_Values::MdcSubSecurityType::MainboardofHongKongshares,
        &Quorix_Values::MdcSubSecurityType::HongKongEquitygem,
        &Quorix_Values::MdcSubSecurityType::HongkonglistedNASDstock,
        &Quorix_Values::MdcSubSecurityType::Hongkongextendedplatestock,
        &Quorix_Values::MdcSubSecurityType::Americanstock,
        &Quorix_Values::MdcSubSecurityType::AmericandepositaryvoucherADR,
        &Quorix_Values::MdcSubSecurityType::Britishshares,
        &Quorix_Values::MdcSubSecurityType::Preferredstock,
        &Quorix_Values::MdcSubSecurityType::Fund,
        &Quorix_Values::MdcSubSecurityType::UnlistedOpenFund,
        &Quorix_Values::MdcSubSecurityType::ListedopenfundLOF,
        &Quorix_Values::MdcSubSecurityType::TradingopenindexfundETF,
        &Quorix_Values::MdcSubSecurityType::Classificationsubfund,
        &Quorix_Values::MdcSubSecurityType::Extendedplatefund,
        &Quorix_Values::MdcSubSecurityType::Redemptionfundonly,
        &Quorix_Values::MdcSubSecurityType::Governmentbonds,
        &Quorix_Values::MdcSubSecurityType::Corporatebond,
        &Quorix_Values::MdcSubSecurityType::Financialbond,
        &Quorix_Values::MdcSubSecurityType::Corporatedebt,
        &Quorix_Values::MdcSubSecurityType::Convertiblebond,
        &Quorix_Values::MdcSubSecurityType::Privatedebt,
        &Quorix_Values::MdcSubSecurityType::Exchangeableprivatedebt,
        &Quorix_Values::MdcSubSecurityType::Securitiescompanysubordinateddebt,
        &Quorix_Values::MdcSubSecurityType::Securitiescompanyshorttermdebt,
        &Quorix_Values::MdcSubSecurityType::Exchangeablecorporatedebt,
        &Quorix_Values::MdcSubSecurityType::Bondpreissue,
        &Quorix_Values::MdcSubSecurityType::Assetbackedsecurities,
        &Quorix_Values::MdcSubSecurityType::Pledgetypetreasurybondrepurchase,
        &Quorix_Values::MdcSubSecurityType::Thecorporatebondpledgedrepo,
        &Quorix_Values::MdcSubSecurityType::Buybackofbuyoutbond,
        &Quorix_Values::MdcSubSecurityType::Bidrepurchase,
        &Quorix_Values::MdcSubSecurityType::Enterpriseissuanceofwarrant,
        &Quorix_Values::MdcSubSecurityType::Warrant,
        &Quorix_Values::MdcSubSecurityType::CowCertificate,
        &Quorix_Values::MdcSubSecurityType::BearCertificate,
        &Quorix_Values::MdcSubSecurityType::Stockoption,
        &Quorix_Values::MdcSubSecurityType::ETFoption,
        &Quorix_Values::MdcSubSecurityType::Indexfutures,
        &Quorix_Values::MdcSubSecurityType::Commodityfutures,
        &Quorix_Values::MdcSubSecurityType::Stockfutures,
        &Quorix_Values::MdcSubSecurityType::Bondfutures,
        &Quorix_Values::MdcSubSecurityType::Interbankinterestratefutures,
        &Quorix_Values::MdcSubSecurityType::ExchangeFundNoteFuturesExchangeFundpaperfutures,
        &Quorix_Values::MdcSubSecurityType::ExchangeForPhysicalsfuturesturntospot,
        &Quorix_Values::MdcSubSecurityType::ExchangeofFuturesForSwaps,
        &Quorix_Values::MdcSubSecurityType::IndexfuturesCX,
        &Quorix_Values::MdcSubSecurityType::IndexfuturesCC,
        &Quorix_Values::MdcSubSecurityType::CommodityfuturesCX,
        &Quorix_Values::MdcSubSecurityType::CommodityfuturesCC,
        &Quorix_Values::MdcSubSecurityType::StockfuturesCX,
        &Quorix_Values::MdcSubSecurityType::StockfuturesCC,
        &Quorix_Values::MdcSubSecurityType::Currentdifferenceline,
        &Quorix_Values::MdcSubSecurityType::Intertemporaldifferenceline,
        &Quorix_Values::MdcSubSecurityType::Energyfutures,
        &Quorix_Values::MdcSubSecurityType::Exchangerate,
        &Quorix_Values::MdcSubSecurityType::Interestrate,
        &Quorix_Values::MdcSubSecurityType::Preciousmetal,
        &Quorix_Values::MdcSubSecurityType::Asharenewsharesbid,
        &Quorix_Values::MdcSubSecurityType::AsharesSPO,
        &Quorix_Values::MdcSubSecurityType::Collectiveassetmanagementplan
    };

    classes.push_back({"Quorix_Values::MenuOperType", {}, {}, {}, {}});
    classes.back().numbers = {
        Quorix_Values::MenuOperType::close,
        Quorix_Values::MenuOperType::open,
        Quorix_Values::MenuOperType::collect,
        Quorix_Values::MenuOperType::unlock,
        Quorix_Values::MenuOperType::recover
    };

    classes.push_back({"Quorix_Values::MenuType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::MenuType::client,
        &Quorix_Values::MenuType::browser
    };

    classes.push_back({"Quorix_Values::OmbrelAlarmLevel", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::OmbrelAlarmLevel::LEVEL_1,
        &Quorix_Values::OmbrelAlarmLevel::LEVEL_2,
        &Quorix_Values::OmbrelAlarmLevel::LEVEL_3,
        &Quorix_Values::OmbrelAlarmLevel::LEVEL_4
    };

    classes.push_back({"Quorix_Values::OmbrelAlarmType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::OmbrelAlarmType::Bussiness,
        &Quorix_Values::OmbrelAlarmType::Link,
        &Quorix_Values::OmbrelAlarmType::System
    };

    classes.push_back({"Quorix_Values::OptionCallOrPut", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::OptionCallOrPut::call,
        &Quorix_Values::OptionCallOrPut::put
    };

    classes.push_back({"Quorix_Values::OptionCoveredFlag", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::OptionCoveredFlag::UnCovered,
        &Quorix_Values::OptionCoveredFlag::Covered
    };

    classes.push_back({"Quorix_Values::OptionHoldType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::OptionHoldType::ordinary,
        &Quorix_Values::OptionHoldType::right,
        &Quorix_Values::OptionHoldType::compulsory,
        &Quorix_Values::OptionHoldType::covered
    };

    classes.push_back({"Quorix_Values::OptionTimeInForce", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::OptionTimeInForce::Today,
        &Quorix_Values::OptionTimeInForce::IOC,
        &Quorix_Values::OptionTimeInForce::FOK
    };

    classes.push_back({"Quorix_Values::orderFlowType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::orderFlowType::instructionOrder
    };

    classes.push_back({"Quorix_Values::OrderSide", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::OrderSide::buy,
        &Quorix_Values::OrderSide::sell,
        &Quorix_Values::OrderSide::borrow,
        &Quorix_Values::OrderSide::sellShort,
        &Quorix_Values::OrderSide::loan
    };

    classes.push_back({"Quorix_Values::OrderStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::OrderStatus::pendingNew,
        &Quorix_Values::OrderStatus::newOrder,
        &Quorix_Values::OrderStatus::pendingCancel,
        &Quorix_Values::OrderStatus::partiallyFilledForCancel,
        &Quorix_Values::OrderStatus::partiallyCancel,
        &Quorix_Values::OrderStatus::canceled,
        &Quorix_Values::OrderStatus::partiallyFilled,
        &Quorix_Values::OrderStatus::filled,
        &Quorix_Values::OrderStatus::reject,
        &Quorix_Values::OrderStatus::calucated,
        &Quorix_Values::OrderStatus::cancelFailed,
        &Quorix_Values::OrderStatus::confirmed
    };

    classes.push_back({"Quorix_Values::OrderType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::OrderType::market,
        &Quorix_Values::OrderType::limit,
        &Quorix_Values::OrderType::selfOptimization,
        &Quorix_Values::OrderType::marketOnClose,
        &Quorix_Values::OrderType::dish,
        &Quorix_Values::OrderType::limitOnClose,
        &Quorix_Values::OrderType::market2Limit
    };

    classes.push_back({"Quorix_Values::OverPriceModel", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::OverPriceModel::Discard,
        &Quorix_Values::OverPriceModel::UseSettingValue
    };

    classes.push_back({"Quorix_Values::ParaConfigType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::ParaConfigType::account,
        &Quorix_Values::ParaConfigType::security,
        &Quorix_Values::ParaConfigType::riskAssetCombineIndex,
        &Quorix_Values::ParaConfigType::riskAssetCombineTrigger,
        &Quorix_Values::ParaConfigType::riskAssetCombineCompareType
    };

    classes.push_back({"Quorix_Values::PortfolioStrategyType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::PortfolioStrategyType::tradeType,
        &Quorix_Values::PortfolioStrategyType::tradeType_T0Manual,
        &Quorix_Values::PortfolioStrategyType::TerminalStrategy,
        &Quorix_Values::PortfolioStrategyType::AlgoPlatformStrategy,
        &Quorix_Values::PortfolioStrategyType::tradeType_alpha,
        &Quorix_Values::PortfolioStrategyType::configStrategyType,
        &Quorix_Values::PortfolioStrategyType::tradeStrategyType
    };

    classes.push_back({"Quorix_Values::PortfolioType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::PortfolioType::stockIndexFutureArbitrage,
        &Quorix_Values::PortfolioType::stockIndexFutureArbitrageCross,
        &Quorix_Values::PortfolioType::etfArbitrage,
        &Quorix_Values::PortfolioType::bondFutureArbitrage,
        &Quorix_Values::PortfolioType::bondFutureArbitrageCross,
        &Quorix_Values::PortfolioType::stockOptionArbitrage,
        &Quorix_Values::PortfolioType::selfDefined
    };

    classes.push_back({"Quorix_Values::PositionEffect", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::PositionEffect::open,
        &Quorix_Values::PositionEffect::close,
        &Quorix_Values::PositionEffect::exercise,
        &Quorix_Values::PositionEffect::autoexercise
    };

    classes.push_back({"Quorix_Values::PositionFalg", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::PositionFalg::shortForShortPosition,
        &Quorix_Values::PositionFalg::longPosition,
        &Quorix_Values::PositionFalg::shortPosition
    };

    classes.push_back({"Quorix_Values::PositionQueryPagingType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::PositionQueryPagingType::totalQuery,
        &Quorix_Values::PositionQueryPagingType::pageQuery
    };

    classes.push_back({"Quorix_Values::PosRequestType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::PosRequestType::position,
        &Quorix_Values::PosRequestType::portfolioPosition
    };

    classes.push_back({"Quorix_Values::PreAlertInstanceNotifyType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::PreAlertInstanceNotifyType::voiceRemain,
        &Quorix_Values::PreAlertInstanceNotifyType::messageRemain,
        &Quorix_Values::PreAlertInstanceNotifyType::emailRemain
    };

    classes.push_back({"Quorix_Values::PreAlertInstanceStartType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::PreAlertInstanceStartType::immediately,
        &Quorix_Values::PreAlertInstanceStartType::manual,
        &Quorix_Values::PreAlertInstanceStartType::specifiedTime
    };

    classes.push_back({"Quorix_Values::PreAlertInstanceTriggerType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::PreAlertInstanceTriggerType::triggerOnce,
        &Quorix_Values::PreAlertInstanceTriggerType::circularTrigger
    };

    classes.push_back({"Quorix_Values::PreAlertStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::PreAlertStatus::running,
        &Quorix_Values::PreAlertStatus::suspending,
        &Quorix_Values::PreAlertStatus::initialing,
        &Quorix_Values::PreAlertStatus::accomplished,
        &Quorix_Values::PreAlertStatus::expired
    };

    classes.push_back({"Quorix_Values::PriceType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::PriceType::limit,
        &Quorix_Values::PriceType::lastprice,
        &Quorix_Values::PriceType::maxprice,
        &Quorix_Values::PriceType::minprice,
        &Quorix_Values::PriceType::buy1,
        &Quorix_Values::PriceType::buy2,
        &Quorix_Values::PriceType::buy3,
        &Quorix_Values::PriceType::buy4,
        &Quorix_Values::PriceType::buy5,
        &Quorix_Values::PriceType::buy6,
        &Quorix_Values::PriceType::buy7,
        &Quorix_Values::PriceType::buy8,
        &Quorix_Values::PriceType::buy9,
        &Quorix_Values::PriceType::buy10,
        &Quorix_Values::PriceType::sell1,
        &Quorix_Values::PriceType::sell2,
        &Quorix_Values::PriceType::sell3,
        &Quorix_Values::PriceType::sell4,
        &Quorix_Values::PriceType::sell5,
        &Quorix_Values::PriceType::sell6,
        &Quorix_Values::PriceType::sell7,
        &Quorix_Values::PriceType::sell8,
        &Quorix_Values::PriceType::sell9,
        &Quorix_Values::PriceType::sell10,
        &Quorix_Values::PriceType::bs1sb1,
        &Quorix_Values::PriceType::bs2sb2,
        &Quorix_Values::PriceType::bs3sb3,
        &Quorix_Values::PriceType::bs4sb4,
        &Quorix_Values::PriceType::bs5sb5,
        &Quorix_Values::PriceType::bb1sb1,
        &Quorix_Values::PriceType::bb2sb2,
        &Quorix_Values::PriceType::bb3sb3,
        &Quorix_Values::PriceType::bb4sb4,
        &Quorix_Values::PriceType::bb5sb5,
        &Quorix_Values::PriceType::bs1ss1,
        &Quorix_Values::PriceType::bs2ss2,
        &Quorix_Values::PriceType::bs3ss3,
        &Quorix_Values::PriceType::bs4ss4,
        &Quorix_Values::PriceType::bs5ss5,
        &Quorix_Values::PriceType::bNewestsNewest,
        &Quorix_Values::PriceType::DealOrCancel5,
        &Quorix_Values::PriceType::shDealOrCancel5,
        &Quorix_Values::PriceType::szDealOrCancel5,
        &Quorix_Values::PriceType::DealOrbeLimit5,
        &Quorix_Values::PriceType::shDealOrbeLimit5,
        &Quorix_Values::PriceType::DealOrCancel,
        &Quorix_Values::PriceType::szDealOrCancel,
        &Quorix_Values::PriceType::OpponentOptimization,
        &Quorix_Values::PriceType::szOpponentOptimization,
        &Quorix_Values::PriceType::SelfOptimization,
        &Quorix_Values::PriceType::szSelfOptimization,
        &Quorix_Values::PriceType::AllDealOrCancel,
        &Quorix_Values::PriceType::szAllDealOrCancel,
        &Quorix_Values::PriceType::limitPriceAllDealOrCancel,
        &Quorix_Values::PriceType::fixedPriceAfterMarket,
        &Quorix_Values::PriceType::cffexDealOrCancel5
    };

    classes.push_back({"Quorix_Values::ProductAccountType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::ProductAccountType::common,
        &Quorix_Values::ProductAccountType::publicFund,
        &Quorix_Values::ProductAccountType::privateFund,
        &Quorix_Values::ProductAccountType::brokerDealer
    };

    classes.push_back({"Quorix_Values::QtyModel", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::QtyModel::Stable,
        &Quorix_Values::QtyModel::Quotation,
        &Quorix_Values::QtyModel::InsQty,
        &Quorix_Values::QtyModel::InsAsset
    };

    classes.push_back({"Quorix_Values::QuantitativeStockSelection_QuotaType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::QuantitativeStockSelection_QuotaType::base,
        &Quorix_Values::QuantitativeStockSelection_QuotaType::quotation,
        &Quorix_Values::QuantitativeStockSelection_QuotaType::finance
    };

    classes.push_back({"Quorix_Values::RegFlag", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::RegFlag::unspecified,
        &Quorix_Values::RegFlag::specified,
        &Quorix_Values::RegFlag::newSpecified
    };

    classes.push_back({"Quorix_Values::RejectReason", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::RejectReason::removeDueToConcurrentLimit,
        &Quorix_Values::RejectReason::backgroupSystemNotUseable,
        &Quorix_Values::RejectReason::notAuthorized,
        &Quorix_Values::RejectReason::userStatusError,
        &Quorix_Values::RejectReason::trafficLimit,
        &Quorix_Values::RejectReason::ipMacLock,
        &Quorix_Values::RejectReason::firstLoad
    };

    classes.push_back({"Quorix_Values::ReportType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::ReportType::audio,
        &Quorix_Values::ReportType::console,
        &Quorix_Values::ReportType::ui
    };

    classes.push_back({"Quorix_Values::RequestExeStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::RequestExeStatus::success,
        &Quorix_Values::RequestExeStatus::fail,
        &Quorix_Values::RequestExeStatus::loaded,
        &Quorix_Values::RequestExeStatus::noChange
    };

    classes.push_back({"Quorix_Values::RequestType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::RequestType::sync,
        &Quorix_Values::RequestType::aync
    };

    classes.push_back({"Quorix_Values::RiskAction", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::RiskAction::warn,
        &Quorix_Values::RiskAction::intercept
    };

    classes.push_back({"Quorix_Values::RiskMark", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::RiskMark::sendUct,
        &Quorix_Values::RiskMark::sendUctOmsPositionRisk,
        &Quorix_Values::RiskMark::sendUctOmsRisk
    };

    classes.push_back({"Quorix_Values::RiskParaConfigType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::RiskParaConfigType::add,
        &Quorix_Values::RiskParaConfigType::del,
        &Quorix_Values::RiskParaConfigType::modify
    };

    classes.push_back({"Quorix_Values::RiskRuleStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::RiskRuleStatus::stop,
        &Quorix_Values::RiskRuleStatus::run
    };

    classes.push_back({"Quorix_Values::RiskRuleType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::RiskRuleType::antiKnock,
        &Quorix_Values::RiskRuleType::selfClosing,
        &Quorix_Values::RiskRuleType::blackList,
        &Quorix_Values::RiskRuleType::tradeDirectionLimit,
        &Quorix_Values::RiskRuleType::tradeBalanceLimit,
        &Quorix_Values::RiskRuleType::whiteList,
        &Quorix_Values::RiskRuleType::qtyLimit,
        &Quorix_Values::RiskRuleType::priceLimit
    };

    classes.push_back({"Quorix_Values::SecurityAccountType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::SecurityAccountType::common
    };

    classes.push_back({"Quorix_Values::SecurityIDSource", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::SecurityIDSource::CUSIP,
        &Quorix_Values::SecurityIDSource::SEDOL,
        &Quorix_Values::SecurityIDSource::ISIN,
        &Quorix_Values::SecurityIDSource::RIC,
        &Quorix_Values::SecurityIDSource::QPLMSecurityID,
        &Quorix_Values::SecurityIDSource::ExchangeSymbol,
        &Quorix_Values::SecurityIDSource::Bloomberg,
        &Quorix_Values::SecurityIDSource::securityID
    };

    classes.push_back({"Quorix_Values::SecurityPoolAccountType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::SecurityPoolAccountType::Source,
        &Quorix_Values::SecurityPoolAccountType::Share,
        &Quorix_Values::SecurityPoolAccountType::Target,
        &Quorix_Values::SecurityPoolAccountType::Virtual
    };

    classes.push_back({"Quorix_Values::SecurityPoolReturnFlag", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::SecurityPoolReturnFlag::unReturn,
        &Quorix_Values::SecurityPoolReturnFlag::returned
    };

    classes.push_back({"Quorix_Values::SgyPriceType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::SgyPriceType::limit,
        &Quorix_Values::SgyPriceType::market,
        &Quorix_Values::SgyPriceType::algo,
        &Quorix_Values::SgyPriceType::disk
    };

    classes.push_back({"Quorix_Values::StrategyAlterType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::StrategyAlterType::ManualChange,
        &Quorix_Values::StrategyAlterType::AutomaticChange,
        &Quorix_Values::StrategyAlterType::AbnormalChange
    };

    classes.push_back({"Quorix_Values::StrategyInstruction", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::StrategyInstruction::create,
        &Quorix_Values::StrategyInstruction::start,
        &Quorix_Values::StrategyInstruction::suspend,
        &Quorix_Values::StrategyInstruction::resume,
        &Quorix_Values::StrategyInstruction::stop,
        &Quorix_Values::StrategyInstruction::modify,
        &Quorix_Values::StrategyInstruction::query
    };

    classes.push_back({"Quorix_Values::StrategyLogLevel", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::StrategyLogLevel::trace,
        &Quorix_Values::StrategyLogLevel::debug,
        &Quorix_Values::StrategyLogLevel::Info,
        &Quorix_Values::StrategyLogLevel::Warnning,
        &Quorix_Values::StrategyLogLevel::Error,
        &Quorix_Values::StrategyLogLevel::Critical
    };

    classes.push_back({"Quorix_Values::StrategyState", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::StrategyState::running,
        &Quorix_Values::StrategyState::suspending,
        &Quorix_Values::StrategyState::stoped,
        &Quorix_Values::StrategyState::initialing,
        &Quorix_Values::StrategyState::undefinded,
        &Quorix_Values::StrategyState::accomplished,
        &Quorix_Values::StrategyState::expired,
        &Quorix_Values::StrategyState::recovering,
        &Quorix_Values::StrategyState::creating,
        &Quorix_Values::StrategyState::unCreated,
        &Quorix_Values::StrategyState::createFailed,
        &Quorix_Values::StrategyState::createTimeOut
    };

    classes.push_back({"Quorix_Values::SubscribeSecurityIDSource", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::SubscribeSecurityIDSource::cffex,
        &Quorix_Values::SubscribeSecurityIDSource::dce,
        &Quorix_Values::SubscribeSecurityIDSource::gfe,
        &Quorix_Values::SubscribeSecurityIDSource::hk,
        &Quorix_Values::SubscribeSecurityIDSource::ine,
        &Quorix_Values::SubscribeSecurityIDSource::sh,
        &Quorix_Values::SubscribeSecurityIDSource::shf,
        &Quorix_Values::SubscribeSecurityIDSource::sz,
        &Quorix_Values::SubscribeSecurityIDSource::czce
    };

    classes.push_back({"Quorix_Values::SubscribeType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::SubscribeType::subscribe,
        &Quorix_Values::SubscribeType::unsubscribe
    };

    classes.push_back({"Quorix_Values::SymbolPost", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::SymbolPost::bj,
        &Quorix_Values::SymbolPost::cffex,
        &Quorix_Values::SymbolPost::dce,
        &Quorix_Values::SymbolPost::hk,
        &Quorix_Values::SymbolPost::sh,
        &Quorix_Values::SymbolPost::shf,
        &Quorix_Values::SymbolPost::si,
        &Quorix_Values::SymbolPost::sz,
        &Quorix_Values::SymbolPost::czce
    };

    classes.push_back({"Quorix_Values::SystemButtonName", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::SystemButtonName::advertisementBtn,
        &Quorix_Values::SystemButtonName::closeBtn,
        &Quorix_Values::SystemButtonName::closeAdBtn,
        &Quorix_Values::SystemButtonName::copyBtn,
        &Quorix_Values::SystemButtonName::miniBtn,
        &Quorix_Values::SystemButtonName::refreshBtn,
        &Quorix_Values::SystemButtonName::settingBtn,
        &Quorix_Values::SystemButtonName::uploadBtn
    };

    classes.push_back({"Quorix_Values::TimeInForce", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::TimeInForce::day,
        &Quorix_Values::TimeInForce::goodTillCancel,
        &Quorix_Values::TimeInForce::atTheOpening,
        &Quorix_Values::TimeInForce::immediateOrCancel,
        &Quorix_Values::TimeInForce::fillOrKill,
        &Quorix_Values::TimeInForce::goodTillCrossing,
        &Quorix_Values::TimeInForce::godTillDate
    };

    classes.push_back({"Quorix_Values::TimeKind", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::TimeKind::BiddingCommission,
        &Quorix_Values::TimeKind::BiddingDeclaration,
        &Quorix_Values::TimeKind::ComprehensiveCommission,
        &Quorix_Values::TimeKind::OptionCommission,
        &Quorix_Values::TimeKind::OptionDeclaration
    };

    classes.push_back({"Quorix_Values::TradingAccountType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::TradingAccountType::common
    };

    classes.push_back({"Quorix_Values::UserRequestType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::UserRequestType::logon,
        &Quorix_Values::UserRequestType::logoff,
        &Quorix_Values::UserRequestType::changePassword,
        &Quorix_Values::UserRequestType::relogon,
        &Quorix_Values::UserRequestType::checkPassword
    };

    classes.push_back({"Quorix_Values::UserStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::UserStatus::good,
        &Quorix_Values::UserStatus::freezing,
        &Quorix_Values::UserStatus::missing,
        &Quorix_Values::UserStatus::closing
    };

    classes.push_back({"Quorix_Values::UserType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::UserType::superAdmin,
        &Quorix_Values::UserType::sysAdmin,
        &Quorix_Values::UserType::orgAdmin,
        &Quorix_Values::UserType::productAdmin,
        &Quorix_Values::UserType::riskAdmin,
        &Quorix_Values::UserType::trader,
        &Quorix_Values::UserType::individualUsers
    };

    classes.push_back({"Quorix_Values::ValueOperator", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::ValueOperator::absolute,
        &Quorix_Values::ValueOperator::ceil,
        &Quorix_Values::ValueOperator::floor
    };

    classes.push_back({"Quorix_Values::ValueType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::ValueType::intType,
        &Quorix_Values::ValueType::doubleType,
        &Quorix_Values::ValueType::stringType
    };

    classes.push_back({"Quorix_Values::VolumeCondition", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::VolumeCondition::any,
        &Quorix_Values::VolumeCondition::minial,
        &Quorix_Values::VolumeCondition::all
    };

    classes.push_back({"Quorix_Values::DravelEncodeMethod", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_Values::DravelEncodeMethod::mapOneAndBase64
    };

    classes.push_back({"Quorix_MsgType", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_MsgType::heartBeat,
        &Quorix_MsgType::bussinessMsgReject,
        &Quorix_MsgType::OmbrelAlarm,
        &Quorix_MsgType::userRequest,
        &Quorix_MsgType::userResponse,
        &Quorix_MsgType::accountDataRequest,
        &Quorix_MsgType::accountData,
        &Quorix_MsgType::createAccRequest,
        &Quorix_MsgType::createAccResponse,
        &Quorix_MsgType::bindUserAccountRequest,
        &Quorix_MsgType::bindUserAccountResponse,
        &Quorix_MsgType::queryExternalAccountRequest,
        &Quorix_MsgType::queryExternalAccountResponse,
        &Quorix_MsgType::dictionaryRequest,
        &Quorix_MsgType::dictionaryResponse,
        &Quorix_MsgType::menuConfigurationRequest,
        &Quorix_MsgType::menuConfigurationResponse,
        &Quorix_MsgType::alterMenuRequest,
        &Quorix_MsgType::alterMenuResponse,
        &Quorix_MsgType::alterStrategyRequest,
        &Quorix_MsgType::alterStrategyResponse,
        &Quorix_MsgType::alterPortfolioRequest,
        &Quorix_MsgType::alterPortfolioResponse,
        &Quorix_MsgType::alterPortfolioDetailRequest,
        &Quorix_MsgType::alterPortfolioDetailResponse,
        &Quorix_MsgType::strategyPortfolioRequest,
        &Quorix_MsgType::strategyPortfolioResponse,
        &Quorix_MsgType::deleteStrategyRequest,
        &Quorix_MsgType::deleteStrategyResponse,
        &Quorix_MsgType::deletePortfolioRequest,
        &Quorix_MsgType::deletePortfolioResponse,
        &Quorix_MsgType::deletePortfolioDetailRequest,
        &Quorix_MsgType::deletePortfolioDetailResponse,
        &Quorix_MsgType::queryStrategyRequest,
        &Quorix_MsgType::queryStrategyResponse,
        &Quorix_MsgType::queryPortfolioRequest,
        &Quorix_MsgType::queryPortfolioResponse,
        &Quorix_MsgType::queryPortfolioDetailRequest,
        &Quorix_MsgType::queryPortfolioDetailResponse,
        &Quorix_MsgType::alterUserRequest,
        &Quorix_MsgType::alterUserResponse,
        &Quorix_MsgType::getAssetAccountRequest,
        &Quorix_MsgType::getAssetAccountResponse,
        &Quorix_MsgType::getProductAccountRequest,
        &Quorix_MsgType::getProductAccountResponse,
        &Quorix_MsgType::getTradingAccountRequest,
        &Quorix_MsgType::getTradingAccountResponse,
        &Quorix_MsgType::getInvestorAccountRequest,
        &Quorix_MsgType::getInvestorAccountResponse,
        &Quorix_MsgType::alterPortfolioBatchRequest,
        &Quorix_MsgType::alterPortfolioBatchResponse,
        &Quorix_MsgType::deletePortfolioBatchRequest,
        &Quorix_MsgType::deletePortfolioBatchResponse,
        &Quorix_MsgType::queryPortfolioBatchRequest,
        &Quorix_MsgType::queryPortfolioBatchResponse,
        &Quorix_MsgType::queryUserIDbyGroupIDRequest,
        &Quorix_MsgType::queryUserIDbyGroupIDResponse,
        &Quorix_MsgType::sysConfigRequest,
        &Quorix_MsgType::sysConfigResponse,
        &Quorix_MsgType::alertRiskQuotaLimitRequest,
        &Quorix_MsgType::alertRiskQuotaLimitResponse,
        &Quorix_MsgType::getRiskQuotaLimitRequest,
        &Quorix_MsgType::getRiskQuotaLimitResponse,
        &Quorix_MsgType::configRiskManagerRequest,
        &Quorix_MsgType::configRiskManagerResponse,
        &Quorix_MsgType::getRiskManagerRequest,
        &Quorix_MsgType::getRiskManagerResponse,
        &Quorix_MsgType::configAntiKnockGroupRequest,
        &Quorix_MsgType::configAntiKnockGroupResponse,
        &Quorix_MsgType::getAntiKnockGroupRequest,
        &Quorix_MsgType::getkAntiKnockGroupResponse,
        &Quorix_MsgType::configBlackListRequest,
        &Quorix_MsgType::configBlackListResponse,
        &Quorix_MsgType::getBlackListRequest,
        &Quorix_MsgType::getBlackListResponse,
        &Quorix_MsgType::getRiskRuleOperRecordRequest,
        &Quorix_MsgType::getRiskRuleOperRecordtResponse,
        &Quorix_MsgType::getSysMarketInfoRequest,
        &Quorix_MsgType::getSysMarketInfoResponse,
        &Quorix_MsgType::getTradeTimeRequest,
        &Quorix_MsgType::getTradeTimeResponse,
        &Quorix_MsgType::riskSecurityPoolReq,
        &Quorix_MsgType::riskSecurityPoolResp,
        &Quorix_MsgType::riskCustomTypeNoReq,
        &Quorix_MsgType::riskCustomTypeConfigResponse,
        &Quorix_MsgType::getUserAccountDataAuthRequest,
        &Quorix_MsgType::getUserAccountDataAuthResponse,
        &Quorix_MsgType::getSysArgsRequest,
        &Quorix_MsgType::getSysArgsResponse,
        &Quorix_MsgType::userO32AccountLoginRequest,
        &Quorix_MsgType::userO32AccountLoginResponse,
        &Quorix_MsgType::userO32AccountLogoutRequest,
        &Quorix_MsgType::userO32AccountLogoutResponse,
        &Quorix_MsgType::riskTypeLimitTemplateReq,
        &Quorix_MsgType::riskTypeLimitTemplateResponse,
        &Quorix_MsgType::configRiskTypeLimitRuleRequest,
        &Quorix_MsgType::configRuleWithTemplateRequest,
        &Quorix_MsgType::configRiskTypeLimitRuleResponse,
        &Quorix_MsgType::configRuleWithTemplateResponse,
        &Quorix_MsgType::getRiskTemplateRequest,
        &Quorix_MsgType::getRiskTemplateResponse,
        &Quorix_MsgType::getRiskTypeLimitRuleRequest,
        &Quorix_MsgType::getRiskTypeLimitRuleResponse,
        &Quorix_MsgType::getRiskTypeLimitTemplateDetailsRequest,
        &Quorix_MsgType::getRiskTypeLimitTemplateDetailsResponse,
        &Quorix_MsgType::configRiskAesstCombineTemplateRequest,
        &Quorix_MsgType::configRiskAesstCombineTemplateResp,
        &Quorix_MsgType::queryRiskAesstCombineTemplateRequest,
        &Quorix_MsgType::queryRiskAesstCombineTemplateResp,
        &Quorix_MsgType::alertAlgorithmStrategyRequest,
        &Quorix_MsgType::alertAlgorithmStrategyResponse,
        &Quorix_MsgType::queryAlgorithmStrategyRequest,
        &Quorix_MsgType::queryAlgorithmStrategyResponse,
        &Quorix_MsgType::createAlgorithmStrategyRunLogRequest,
        &Quorix_MsgType::createAlgorithmStrategyRunLogResponse,
        &Quorix_MsgType::queryAlgorithmStrategyRunLogRequest,
        &Quorix_MsgType::queryAlgorithmStrategyRunLogResponse,
        &Quorix_MsgType::getUserExtAccountRequest,
        &Quorix_MsgType::getUserExtAccountResponse,
        &Quorix_MsgType::alterUserExtAccountRequest,
        &Quorix_MsgType::alterUserExtAccountResponse,
        &Quorix_MsgType::getRiskCustomTypeRequest,
        &Quorix_MsgType::getRiskCustomTypeResponse,
        &Quorix_MsgType::getRskSecurityPoolRequest,
        &Quorix_MsgType::getRskSecurityPoolResponse,
        &Quorix_MsgType::getSecurityProductInfoRequest,
        &Quorix_MsgType::getSecurityProductInfoResponse,
        &Quorix_MsgType::setMultiSoleIndexTemplateRequest,
        &Quorix_MsgType::setMultiSoleIndexTemplateResponse,
        &Quorix_MsgType::queryMultiSoleIndexTemplateRequest,
        &Quorix_MsgType::queryMultiSoleIndexTemplateResponse,
        &Quorix_MsgType::alterUserProfileDataRequest,
        &Quorix_MsgType::alterUserProfileDataResponse,
        &Quorix_MsgType::getUserProfileDataRequest,
        &Quorix_MsgType::getUserProfileDataResponse,
        &Quorix_MsgType::getDataVersionRequest,
        &Quorix_MsgType::getDataVersionResponse,
        &Quorix_MsgType::fundRequest,
        &Quorix_MsgType::fundResponse,
        &Quorix_MsgType::futuresMarginQueryRequest,
        &Quorix_MsgType::futuresMarginQueryResponse,
        &Quorix_MsgType::positionRequest,
        &Quorix_MsgType::positionResponse,
        &Quorix_MsgType::positionAssignRequest,
        &Quorix_MsgType::positionAssignResponse,
        &Quorix_MsgType::positionExtensionRequest,
        &Quorix_MsgType::positionExtensionResponse,
        &Quorix_MsgType::queryRiskInterceptionRequest,
        &Quorix_MsgType::queryRiskInterceptionResponse,
        &Quorix_MsgType::subscribeTopicRequest,
        &Quorix_MsgType::subscribeTopicResponse,
        &Quorix_MsgType::subscribeMessagePush,
        &Quorix_MsgType::multipleSubscribeTopicRequest,
        &Quorix_MsgType::multipleSubscribeTopicResponse,
        &Quorix_MsgType::quantRequest,
        &Quorix_MsgType::quantResponse,
        &Quorix_MsgType::queryCapitalStructureRequest,
        &Quorix_MsgType::queryCapitalStructureRespond,
        &Quorix_MsgType::queryCapitalStructureRangeRequest,
        &Quorix_MsgType::queryCapitalStructureRangeRespond,
        &Quorix_MsgType::newOrderSingle,
        &Quorix_MsgType::newOrderReply,
        &Quorix_MsgType::newOrderList,
        &Quorix_MsgType::newOrderListReject,
        &Quorix_MsgType::executionReport,
        &Quorix_MsgType::orderMassStatusRequest,
        &Quorix_MsgType::orderQueryResponse,
        &Quorix_MsgType::securityListRequest,
        &Quorix_MsgType::securityList,
        &Quorix_MsgType::futuresListRequest,
        &Quorix_MsgType::futuresListResponse,
        &Quorix_MsgType::orderCancelRequest,
        &Quorix_MsgType::orderCancelReply,
        &Quorix_MsgType::tradingAssetReport,
        &Quorix_MsgType::tradingPositionReport,
        &Quorix_MsgType::syncEntrustOrder,
        &Quorix_MsgType::syncRealtimeOrder,
        &Quorix_MsgType::OrderCancelReject,
        &Quorix_MsgType::syncFundRequest,
        &Quorix_MsgType::syncFundResponse,
        &Quorix_MsgType::syncPositionRequest,
        &Quorix_MsgType::syncPositionResponse,
        &Quorix_MsgType::executionQueryRequest,
        &Quorix_MsgType::executionQueryResponse,
        &Quorix_MsgType::newOrderRiskControlResponse,
        &Quorix_MsgType::cancelOrderRiskControlResponse,
        &Quorix_MsgType::alterAlgoStrategyRequest,
        &Quorix_MsgType::alterAlgoStrategyResponse,
        &Quorix_MsgType::queryAlgoStrategyRequest,
        &Quorix_MsgType::queryAlgoStrategyResponse,
        &Quorix_MsgType::queryStrategyNameRequest,
        &Quorix_MsgType::queryStrategyNameResponse,
        &Quorix_MsgType::algoStrategyReport,
        &Quorix_MsgType::strategyUpdateReport,
        &Quorix_MsgType::getProductInfoByVersionRequest,
        &Quorix_MsgType::getProductInfoByVersionResponse
    };

    classes.push_back({"Quorix_MsgType::Indicator", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_MsgType::Indicator::queryIndicatorRequest,
        &Quorix_MsgType::Indicator::queryIndicatorResponse,
        &Quorix_MsgType::Indicator::indicatorReport
    };

    classes.push_back({"Quorix_MsgType::OptionTrade", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_MsgType::OptionTrade::CoverStockQueryRequest,
        &Quorix_MsgType::OptionTrade::CoverStockQueryResponse,
        &Quorix_MsgType::OptionTrade::CoveredPositionRequest,
        &Quorix_MsgType::OptionTrade::CoveredPositionResponse,
        &Quorix_MsgType::OptionTrade::queryInvestorLevelLimitRequest,
        &Quorix_MsgType::OptionTrade::queryInvestorLevelLimitResponse,
        &Quorix_MsgType::OptionTrade::CoverStockTransRequest,
        &Quorix_MsgType::OptionTrade::CoverStockTransResponse
    };

    classes.push_back({"Quorix_MsgType::PreAlert", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_MsgType::PreAlert::queryPreAlertRequest,
        &Quorix_MsgType::PreAlert::queryPreAlertResponse,
        &Quorix_MsgType::PreAlert::alertPreAlertRequest,
        &Quorix_MsgType::PreAlert::alertPreAlertResponse,
        &Quorix_MsgType::PreAlert::queryPreAlertRunLogRequest,
        &Quorix_MsgType::PreAlert::queryPreAlertRunLogResponse,
        &Quorix_MsgType::PreAlert::createPreAlertRunLogRequest,
        &Quorix_MsgType::PreAlert::createPreAlertRunLogResponse
    };

    classes.push_back({"Quorix_MsgType::quant", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_MsgType::quant::GetUserRequest,
        &Quorix_MsgType::quant::GetUserResponse,
        &Quorix_MsgType::quant::getResearchInfoByUserIdBranchCodeRequest,
        &Quorix_MsgType::quant::getResearchInfoByUserIdBranchCodeResponse,
        &Quorix_MsgType::quant::getUserGroupInfoByUserIdOrBranchCodeRequest,
        &Quorix_MsgType::quant::getUserGroupInfoByUserIdOrBranchCodeResponse,
        &Quorix_MsgType::quant::DepartmentRequest,
        &Quorix_MsgType::quant::DepartmentResponse,
        &Quorix_MsgType::quant::researcherConfigRequest,
        &Quorix_MsgType::quant::researcherConfigResponse,
        &Quorix_MsgType::quant::userGroupConfigRequest,
        &Quorix_MsgType::quant::userGroupConfigResponse
    };

    classes.push_back({"Quorix_MsgType::RiskControl", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_MsgType::RiskControl::alertRiskControlRequest,
        &Quorix_MsgType::RiskControl::alertRiskControlResponse,
        &Quorix_MsgType::RiskControl::getRiskControlRequest,
        &Quorix_MsgType::RiskControl::getRiskControlResponse,
        &Quorix_MsgType::RiskControl::alertRiskControlParamRequest,
        &Quorix_MsgType::RiskControl::alertRiskControlParamResponse,
        &Quorix_MsgType::RiskControl::getRiskControlParamRequest,
        &Quorix_MsgType::RiskControl::getRiskControlParamResponse,
        &Quorix_MsgType::RiskControl::alterRiskassettypeparamRequest,
        &Quorix_MsgType::RiskControl::alterRiskassettypeparamResponse,
        &Quorix_MsgType::RiskControl::queryRiskassettypeparamRequest,
        &Quorix_MsgType::RiskControl::queryRiskassettypeparamResponse,
        &Quorix_MsgType::RiskControl::alterRiskassetcombineRequest,
        &Quorix_MsgType::RiskControl::alterRiskassetcombineResponse,
        &Quorix_MsgType::RiskControl::queryRiskassetcombineRequest,
        &Quorix_MsgType::RiskControl::queryRiskassetcombineResponse,
        &Quorix_MsgType::RiskControl::queryStaticStrategyTypeRequest,
        &Quorix_MsgType::RiskControl::queryStaticStrategyTypeResponse,
        &Quorix_MsgType::RiskControl::queryStaticStrategyInfoRequest,
        &Quorix_MsgType::RiskControl::queryStaticStrategyInfoResponse,
        &Quorix_MsgType::RiskControl::subscribeTopicRequest,
        &Quorix_MsgType::RiskControl::subscribeTopicResponse,
        &Quorix_MsgType::RiskControl::multipleSubscribeTopicRequest,
        &Quorix_MsgType::RiskControl::multipleSubscribeTopicResponse,
        &Quorix_MsgType::RiskControl::NewOrderRiskControlResponse,
        &Quorix_MsgType::RiskControl::CancelOrderRiskControlResponse,
        &Quorix_MsgType::RiskControl::queryRiskInterceptionRequest,
        &Quorix_MsgType::RiskControl::queryRiskInterceptionResponse
    };

    classes.push_back({"Quorix_MsgType::SecurityPool", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_MsgType::SecurityPool::stockPoolAccountClassifyRequest,
        &Quorix_MsgType::SecurityPool::stockPoolAccountClassifyResponse,
        &Quorix_MsgType::SecurityPool::stockPoolAccountClassifyQueryRequest,
        &Quorix_MsgType::SecurityPool::stockPoolAccountClassifyQueryResponse,
        &Quorix_MsgType::SecurityPool::stockPoolInputRequest,
        &Quorix_MsgType::SecurityPool::stockPoolInputResponse,
        &Quorix_MsgType::SecurityPool::stockPoolFlowInputQueryRequest,
        &Quorix_MsgType::SecurityPool::stockPoolFlowInputQueryResponse,
        &Quorix_MsgType::SecurityPool::stockPoolOutputRequest,
        &Quorix_MsgType::SecurityPool::stockPoolOutputResponse,
        &Quorix_MsgType::SecurityPool::stockPoolFlowOutputQueryRequest,
        &Quorix_MsgType::SecurityPool::stockPoolFlowOutputQueryResponse,
        &Quorix_MsgType::SecurityPool::stockPoolBorrowRequest,
        &Quorix_MsgType::SecurityPool::stockPoolBorrowResponse,
        &Quorix_MsgType::SecurityPool::stockPoolFlowBorrowQueryRequest,
        &Quorix_MsgType::SecurityPool::stockPoolFlowBorrowQueryResponse,
        &Quorix_MsgType::SecurityPool::stockPoolReturnRequest,
        &Quorix_MsgType::SecurityPool::stockPoolReturnResponse,
        &Quorix_MsgType::SecurityPool::stockPoolFlowReturnQueryRequest,
        &Quorix_MsgType::SecurityPool::stockPoolFlowReturnQueryResponse
    };

    classes.push_back({"Quorix_MsgType::StockExtraInfomation", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_MsgType::StockExtraInfomation::subscribeRegisterRequest,
        &Quorix_MsgType::StockExtraInfomation::subscribeRegisterResponse,
        &Quorix_MsgType::StockExtraInfomation::subscribeCancelRequest,
        &Quorix_MsgType::StockExtraInfomation::subscribeCancelResponse,
        &Quorix_MsgType::StockExtraInfomation::sophistGetStockNegativeNewRequest,
        &Quorix_MsgType::StockExtraInfomation::sophistGetStockNegativeNewResponse,
        &Quorix_MsgType::StockExtraInfomation::sophistPublishStockNegativeNew,
        &Quorix_MsgType::StockExtraInfomation::sophistGetStockPositiveNewRequest,
        &Quorix_MsgType::StockExtraInfomation::sophistGetStockPositiveNewResponse,
        &Quorix_MsgType::StockExtraInfomation::sophistPublishStockPositiveNew,
        &Quorix_MsgType::StockExtraInfomation::sophistQueryNewAbstractRequest,
        &Quorix_MsgType::StockExtraInfomation::sophistQueryNewAbstractResponse
    };

    classes.push_back({"Quorix_MsgType::Strategy", {}, {}, {}, {}});
    classes.back().texts = {
        &Quorix_MsgType::Strategy::getStrategyTemplateRequest,
        &Quorix_MsgType::Strategy::getStrategyTemplateResponse,
        &Quorix_MsgType::Strategy::alterStrategyTemplateRequest,
        &Quorix_MsgType::Strategy::alterStrategyTemplateResponse
    };
    return classes;
}

int constructVxdefineClasses()
{
    int constructed = 0;
    { const Constants object; Q_UNUSED(object); ++constructed; }
    { const PluginID object; Q_UNUSED(object); ++constructed; }
    { const PluginPropety object; Q_UNUSED(object); ++constructed; }
    { const PluginData object; Q_UNUSED(object); ++constructed; }
    { const PluginData::PluginDataKey object; Q_UNUSED(object); ++constructed; }
    { const PluginData::PluginDataValue object; Q_UNUSED(object); ++constructed; }
    { const EventMsgID object; Q_UNUSED(object); ++constructed; }
    { const EventStruct object; Q_UNUSED(object); ++constructed; }
    { const MenuOperatorType object; Q_UNUSED(object); ++constructed; }
    { const tagMessageField object; Q_UNUSED(object); ++constructed; }
    { const tagMessageValue object; Q_UNUSED(object); ++constructed; }
    { const CERT_STATUS object; Q_UNUSED(object); ++constructed; }
    { const NET_STATE object; Q_UNUSED(object); ++constructed; }
    { const Portiva object; Q_UNUSED(object); ++constructed; }
    { const Teliq object; Q_UNUSED(object); ++constructed; }
    { const Kovarc object; Q_UNUSED(object); ++constructed; }
    { const KovarcGRPC object; Q_UNUSED(object); ++constructed; }
    { const Quorix_ErrorCode object; Q_UNUSED(object); ++constructed; }
    { const Quorix_ErrorCode::CIAM object; Q_UNUSED(object); ++constructed; }
    { const VersionType object; Q_UNUSED(object); ++constructed; }
    { const DictionaryKey object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields::ClientSystem object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields::CustomField object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields::Indicator object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields::Infomation object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields::Instruction object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields::MDCFieldDefine object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields::OmbrelAlarm object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields::OptionTrade object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields::PreAlert object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields::Risk object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields::RiskControl object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields::Security object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields::SecurityPool object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields::StockExtraInfomation object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields::Strategy object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields::System object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields::UserAccount object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Fields::quant object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::AccountStatus object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::ActCodeType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::AlterType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::AssetAccountType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::AuthorityType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::BatchStatus object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::BindLevel object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::ClinetInfoUpload object; Q_UNUSED(object); ++constructed; }
    { Quorix_Values::ClinetInfoUpload::ClientErrorType a, b; a = b; a = std::move(b); ++constructed; }
    { const Quorix_Values::CloseDirection object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::CompareOperator object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::ContingentCondition object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::Currency object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::DeviationModel object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::EntrustProp object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::EntrustType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::Exchange object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::ExecBroker object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::ExternalReqType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::ExtSystemCode object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::FieldUnit object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::FilterType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::FocusAfterOrder object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::IndicatorSiteType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::IndicatorStatus object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::InfoUploadTriggerType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::InstructionMsgType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::InstructionOperateType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::InstructionOrdType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::InstructionStatus object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::InstructionTradingPeriod object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::InstructionType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::IntelligentTradingPxType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::InvestorAccountType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::InvestType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::LimitOrdType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::LogicOperator object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::MarketPricePermit object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::MassStatusReqType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::MaxPriceLevels object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::MdcSecurityType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::MdcSubSecurityType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::MenuOperType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::MenuType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::OmbrelAlarmLevel object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::OmbrelAlarmType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::OptionCallOrPut object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::OptionCoveredFlag object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::OptionHoldType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::OptionTimeInForce object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::orderFlowType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::OrderSide object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::OrderStatus object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::OrderType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::OverPriceModel object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::ParaConfigType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::PortfolioStrategyType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::PortfolioType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::PositionEffect object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::PositionFalg object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::PositionQueryPagingType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::PosRequestType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::PreAlertInstanceNotifyType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::PreAlertInstanceStartType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::PreAlertInstanceTriggerType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::PreAlertStatus object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::PriceType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::ProductAccountType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::QtyModel object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::QuantitativeStockSelection_QuotaType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::RegFlag object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::RejectReason object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::ReportType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::RequestExeStatus object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::RequestType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::RiskAction object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::RiskMark object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::RiskParaConfigType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::RiskRuleStatus object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::RiskRuleType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::SecurityAccountType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::SecurityIDSource object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::SecurityPoolAccountType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::SecurityPoolReturnFlag object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::SgyPriceType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::StrategyAlterType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::StrategyInstruction object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::StrategyLogLevel object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::StrategyState object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::SubscribeSecurityIDSource object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::SubscribeType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::SymbolPost object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::SystemButtonName object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::TimeInForce object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::TimeKind object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::TradingAccountType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::UserRequestType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::UserStatus object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::UserType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::ValueOperator object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::ValueType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::VolumeCondition object; Q_UNUSED(object); ++constructed; }
    { const Quorix_Values::DravelEncodeMethod object; Q_UNUSED(object); ++constructed; }
    { const Quorix_MsgType object; Q_UNUSED(object); ++constructed; }
    { const Quorix_MsgType::Indicator object; Q_UNUSED(object); ++constructed; }
    { const Quorix_MsgType::OptionTrade object; Q_UNUSED(object); ++constructed; }
    { const Quorix_MsgType::PreAlert object; Q_UNUSED(object); ++constructed; }
    { const Quorix_MsgType::quant object; Q_UNUSED(object); ++constructed; }
    { const Quorix_MsgType::RiskControl object; Q_UNUSED(object); ++constructed; }
    { const Quorix_MsgType::SecurityPool object; Q_UNUSED(object); ++constructed; }
    { const Quorix_MsgType::StockExtraInfomation object; Q_UNUSED(object); ++constructed; }
    { const Quorix_MsgType::Strategy object; Q_UNUSED(object); ++constructed; }
    return constructed;
}

QHash<QString, int> vxdefineDocumentedCounts()
{
    return {
        {QStringLiteral("Constants"), 258},
        {QStringLiteral("PluginID"), 70},
        {QStringLiteral("PluginPropety"), 52},
        {QStringLiteral("PluginData::PluginDataKey"), 6},
        {QStringLiteral("PluginData::PluginDataValue"), 2},
        {QStringLiteral("EventMsgID"), 122},
        {QStringLiteral("EventStruct"), 5},
        {QStringLiteral("MenuOperatorType"), 3},
        {QStringLiteral("tagMessageField"), 9},
        {QStringLiteral("tagMessageValue"), 9},
        {QStringLiteral("CERT_STATUS"), 5},
        {QStringLiteral("NET_STATE"), 3},
        {QStringLiteral("Portiva"), 4},
        {QStringLiteral("Teliq"), 2},
        {QStringLiteral("Kovarc"), 6},
        {QStringLiteral("KovarcGRPC"), 2},
        {QStringLiteral("Quorix_ErrorCode::CIAM"), 3},
        {QStringLiteral("VersionType"), 2},
        {QStringLiteral("DictionaryKey"), 1},
        {QStringLiteral("Quorix_Fields"), 4},
        {QStringLiteral("Quorix_Fields::ClientSystem"), 1},
        {QStringLiteral("Quorix_Fields::CustomField"), 16},
        {QStringLiteral("Quorix_Fields::Indicator"), 11},
        {QStringLiteral("Quorix_Fields::Infomation"), 10},
        {QStringLiteral("Quorix_Fields::Instruction"), 57},
        {QStringLiteral("Quorix_Fields::MDCFieldDefine"), 3},
        {QStringLiteral("Quorix_Fields::OmbrelAlarm"), 4},
        {QStringLiteral("Quorix_Fields::OptionTrade"), 8},
        {QStringLiteral("Quorix_Fields::PreAlert"), 13},
        {QStringLiteral("Quorix_Fields::Risk"), 20},
        {QStringLiteral("Quorix_Fields::RiskControl"), 88},
        {QStringLiteral("Quorix_Fields::Security"), 160},
        {QStringLiteral("Quorix_Fields::SecurityPool"), 11},
        {QStringLiteral("Quorix_Fields::StockExtraInfomation"), 18},
        {QStringLiteral("Quorix_Fields::Strategy"), 102},
        {QStringLiteral("Quorix_Fields::System"), 67},
        {QStringLiteral("Quorix_Fields::UserAccount"), 123},
        {QStringLiteral("Quorix_Fields::quant"), 14},
        {QStringLiteral("Quorix_Values::AccountStatus"), 4},
        {QStringLiteral("Quorix_Values::ActCodeType"), 5},
        {QStringLiteral("Quorix_Values::AlterType"), 3},
        {QStringLiteral("Quorix_Values::AssetAccountType"), 7},
        {QStringLiteral("Quorix_Values::AuthorityType"), 5},
        {QStringLiteral("Quorix_Values::BatchStatus"), 4},
        {QStringLiteral("Quorix_Values::BindLevel"), 5},
        {QStringLiteral("Quorix_Values::ClinetInfoUpload"), 4},
        {QStringLiteral("Quorix_Values::ClinetInfoUpload::ClientErrorType"), 1},
        {QStringLiteral("Quorix_Values::CloseDirection"), 3},
        {QStringLiteral("Quorix_Values::CompareOperator"), 8},
        {QStringLiteral("Quorix_Values::ContingentCondition"), 16},
        {QStringLiteral("Quorix_Values::Currency"), 3},
        {QStringLiteral("Quorix_Values::DeviationModel"), 2},
        {QStringLiteral("Quorix_Values::EntrustProp"), 12},
        {QStringLiteral("Quorix_Values::EntrustType"), 12},
        {QStringLiteral("Quorix_Values::Exchange"), 19},
        {QStringLiteral("Quorix_Values::ExecBroker"), 7},
        {QStringLiteral("Quorix_Values::ExternalReqType"), 2},
        {QStringLiteral("Quorix_Values::ExtSystemCode"), 8},
        {QStringLiteral("Quorix_Values::FilterType"), 2},
        {QStringLiteral("Quorix_Values::FocusAfterOrder"), 2},
        {QStringLiteral("Quorix_Values::IndicatorSiteType"), 2},
        {QStringLiteral("Quorix_Values::IndicatorStatus"), 4},
        {QStringLiteral("Quorix_Values::InfoUploadTriggerType"), 2},
        {QStringLiteral("Quorix_Values::InstructionMsgType"), 2},
        {QStringLiteral("Quorix_Values::InstructionOperateType"), 2},
        {QStringLiteral("Quorix_Values::InstructionOrdType"), 2},
        {QStringLiteral("Quorix_Values::InstructionStatus"), 12},
        {QStringLiteral("Quorix_Values::InstructionTradingPeriod"), 3},
        {QStringLiteral("Quorix_Values::InstructionType"), 1},
        {QStringLiteral("Quorix_Values::IntelligentTradingPxType"), 16},
        {QStringLiteral("Quorix_Values::InvestorAccountType"), 3},
        {QStringLiteral("Quorix_Values::InvestType"), 3},
        {QStringLiteral("Quorix_Values::LimitOrdType"), 4},
        {QStringLiteral("Quorix_Values::LogicOperator"), 3},
        {QStringLiteral("Quorix_Values::MarketPricePermit"), 2},
        {QStringLiteral("Quorix_Values::MassStatusReqType"), 2},
        {QStringLiteral("Quorix_Values::MaxPriceLevels"), 6},
        {QStringLiteral("Quorix_Values::MdcSecurityType"), 12},
        {QStringLiteral("Quorix_Values::MdcSubSecurityType"), 73},
        {QStringLiteral("Quorix_Values::MenuOperType"), 5},
        {QStringLiteral("Quorix_Values::MenuType"), 2},
        {QStringLiteral("Quorix_Values::OmbrelAlarmLevel"), 4},
        {QStringLiteral("Quorix_Values::OmbrelAlarmType"), 3},
        {QStringLiteral("Quorix_Values::OptionCallOrPut"), 2},
        {QStringLiteral("Quorix_Values::OptionCoveredFlag"), 2},
        {QStringLiteral("Quorix_Values::OptionHoldType"), 4},
        {QStringLiteral("Quorix_Values::OptionTimeInForce"), 3},
        {QStringLiteral("Quorix_Values::orderFlowType"), 1},
        {QStringLiteral("Quorix_Values::OrderSide"), 5},
        {QStringLiteral("Quorix_Values::OrderStatus"), 12},
        {QStringLiteral("Quorix_Values::OrderType"), 7},
        {QStringLiteral("Quorix_Values::OverPriceModel"), 2},
        {QStringLiteral("Quorix_Values::ParaConfigType"), 5},
        {QStringLiteral("Quorix_Values::PortfolioStrategyType"), 7},
        {QStringLiteral("Quorix_Values::PortfolioType"), 7},
        {QStringLiteral("Quorix_Values::PositionEffect"), 4},
        {QStringLiteral("Quorix_Values::PositionFalg"), 3},
        {QStringLiteral("Quorix_Values::PositionQueryPagingType"), 2},
        {QStringLiteral("Quorix_Values::PosRequestType"), 2},
        {QStringLiteral("Quorix_Values::PreAlertInstanceNotifyType"), 3},
        {QStringLiteral("Quorix_Values::PreAlertInstanceStartType"), 3},
        {QStringLiteral("Quorix_Values::PreAlertInstanceTriggerType"), 2},
        {QStringLiteral("Quorix_Values::PreAlertStatus"), 5},
        {QStringLiteral("Quorix_Values::PriceType"), 56},
        {QStringLiteral("Quorix_Values::ProductAccountType"), 4},
        {QStringLiteral("Quorix_Values::QtyModel"), 4},
        {QStringLiteral("Quorix_Values::QuantitativeStockSelection_QuotaType"), 3},
        {QStringLiteral("Quorix_Values::RegFlag"), 3},
        {QStringLiteral("Quorix_Values::RejectReason"), 7},
        {QStringLiteral("Quorix_Values::ReportType"), 3},
        {QStringLiteral("Quorix_Values::RequestExeStatus"), 4},
        {QStringLiteral("Quorix_Values::RequestType"), 2},
        {QStringLiteral("Quorix_Values::RiskAction"), 2},
        {QStringLiteral("Quorix_Values::RiskMark"), 3},
        {QStringLiteral("Quorix_Values::RiskParaConfigType"), 3},
        {QStringLiteral("Quorix_Values::RiskRuleStatus"), 2},
        {QStringLiteral("Quorix_Values::RiskRuleType"), 8},
        {QStringLiteral("Quorix_Values::SecurityAccountType"), 1},
        {QStringLiteral("Quorix_Values::SecurityIDSource"), 8},
        {QStringLiteral("Quorix_Values::SecurityPoolAccountType"), 4},
        {QStringLiteral("Quorix_Values::SecurityPoolReturnFlag"), 2},
        {QStringLiteral("Quorix_Values::SgyPriceType"), 4},
        {QStringLiteral("Quorix_Values::StrategyAlterType"), 3},
        {QStringLiteral("Quorix_Values::StrategyInstruction"), 7},
        {QStringLiteral("Quorix_Values::StrategyLogLevel"), 6},
        {QStringLiteral("Quorix_Values::StrategyState"), 12},
        {QStringLiteral("Quorix_Values::SubscribeSecurityIDSource"), 9},
        {QStringLiteral("Quorix_Values::SubscribeType"), 2},
        {QStringLiteral("Quorix_Values::SymbolPost"), 9},
        {QStringLiteral("Quorix_Values::SystemButtonName"), 8},
        {QStringLiteral("Quorix_Values::TimeInForce"), 7},
        {QStringLiteral("Quorix_Values::TimeKind"), 5},
        {QStringLiteral("Quorix_Values::TradingAccountType"), 1},
        {QStringLiteral("Quorix_Values::UserRequestType"), 5},
        {QStringLiteral("Quorix_Values::UserStatus"), 4},
        {QStringLiteral("Quorix_Values::UserType"), 7},
        {QStringLiteral("Quorix_Values::ValueOperator"), 3},
        {QStringLiteral("Quorix_Values::ValueType"), 3},
        {QStringLiteral("Quorix_Values::VolumeCondition"), 3},
        {QStringLiteral("Quorix_Values::DravelEncodeMethod"), 1},
        {QStringLiteral("Quorix_MsgType"), 196},
        {QStringLiteral("Quorix_MsgType::Indicator"), 3},
        {QStringLiteral("Quorix_MsgType::OptionTrade"), 8},
        {QStringLiteral("Quorix_MsgType::PreAlert"), 8},
        {QStringLiteral("Quorix_MsgType::quant"), 12},
        {QStringLiteral("Quorix_MsgType::RiskControl"), 28},
        {QStringLiteral("Quorix_MsgType::SecurityPool"), 20},
        {QStringLiteral("Quorix_MsgType::StockExtraInfomation"), 12},
        {QStringLiteral("Quorix_MsgType::Strategy"), 4}
    };
}
