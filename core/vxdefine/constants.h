#pragma once

// General names of the frame: static-configuration sections and keys, user-setting
// keys, database files, strategy-parameter form keys and title-bar buttons.

#include <vxdefine/vxdefine_global.h>

#include <QtCore/QString>

class VXDEFINE_EXPORT Constants
{
public:
    Constants();

    // Sections and keys of the static configuration in the application database.
    static const QString ALGOPLATFORM_CONNECT;
    static const QString AUTOGENERATEPLUGINLIST;
    static const QString BASEBUSINESSDATASETTINGS;
    static const QString BaseBusinessDataUnTimingSynSwitch;
    static const QString CLIENT_PLATFORM_INFO;
    static const QString CLIENT_PLATFORM_INFO_PRODUCEID;
    static const QString CLIENT_PLATFORM_INFO_PRODUCENAME;
    static const QString CLIENT_PLATFORM_INFO_VERSION;
    static const QString DEFAULT_OPEN_MENUID;
    static const QString DIRECTUSEAVERAGECOST;
    static const QString ErrorText;
    static const QString FUNDUPDATEIGNOREEXCUTION;
    static const QString LastLoginName;
    static const QString LAYOUTSAVE_DEPENDS;
    static const QString LinkageType;
    static const QString LOGTRACKEVENT_ENABLE;
    static const QString ORDERINIT_LOCALLOAD;
    static const QString ORDERSTATUSSWITCH;
    static const QString POSITIONUPDATEIGNOREEXCUTION;
    static const QString PRODUCTINFO;
    static const QString SysNoIdList;
    static const QString UNLOADDATATYPE;
    static const QString USECURRENTQTYASNOMINAL;

    // Service and gateway sections of the static configuration, their keys, and the names
    // of the network connections. The translation tables are named Trans*.
    static constexpr char APP_TYPE[] = "APPTYPE";
    static constexpr char APP_VERSION[] = "VERSION";
    static constexpr char COMPRESSTHRESHOLD[] = "COMPRESSTHRESHOLD";
    static constexpr char H5N_MANAGER[] = "H5NManager";
    static constexpr char H5N_USING[] = "isUsing";
    static constexpr char H5SDK_APPKEY[] = "APPKEY";
    static constexpr char H5SDK_MANAGER[] = "H5SDKManager";
    static constexpr char H5SDK_SECRETKEY[] = "SECRETKEY";
    static constexpr char H5SDK_USING[] = "isUsing";
    static constexpr char HSExchangeTransTradeExchange[] = "HSExchangeTransTradeExchange";
    static constexpr char IS_OPEN[] = "OPEN";
    static constexpr char MDC_CIAM[] = "CIAM";
    static constexpr char MDC_DISCOVERY[] = "MDCDISCOVERY";
    static constexpr char MDC_GRPC[] = "MDCGRPC";
    static constexpr char MDC_TCP_GATEWAY[] = "MDC_TCP_GATEWAY";
    static constexpr char MD_CODETABLE_TradingPhaseCode[] = "TradingPhaseCode";
    static constexpr char NETSETTING[] = "NetSetting";
    static constexpr char NET_ADDR[] = "ADDR";
    static constexpr char NET_CERT[] = "CERT";
    static constexpr char NET_CERT_CLIENT[] = "CERTCLIENT";
    static constexpr char NET_CERT_CLIENT_KEY[] = "CERTCLIENTKEY";
    static constexpr char NET_CERT_REMAIN_TIME[] = "CERTREMAINTIME";
    static constexpr char NET_POST[] = "POST";
    static constexpr char NET_SSL[] = "SSL";
    static constexpr char NET_TIMEOUT[] = "TIMEOUT";
    static constexpr char NET_VERSION[] = "APPVERSION";
    static constexpr char PORTIVA_GATEWAY[] = "PORTIVA";
    static constexpr char PORTIVA_GATEWAY_PAPERTRADING[] = "PAPERTRADINGPORTIVA";
    static constexpr char SELVANE_GATEWAY[] = "SELVANEGATEWAY";
    static constexpr char TELIQ_GATEWAY[] = "TELIQGATEWAY";
    static constexpr char TransExchangeFromMDCToX[] = "TransExchangeFromMDCToX";
    static constexpr char TransExchangeFromXToMDC[] = "TransExchangeFromXToMDC";
    static constexpr char TransIndexSymbolFromHHToX[] = "TransIndexSymbolFromHHToX";
    static constexpr char TransIndexSymbolFromXToHH[] = "TransIndexSymbolFromXToHH";
    static constexpr char TransMDCExchangeFromCodeToEName[] = "TransMDCExchangeFromCodeToEName";
    static constexpr char TransMDCExchangeFromENameToCode[] = "TransMDCExchangeFromENameToCode";
    static constexpr char TransMDCSecurityTypeToQuorixType[] = "TransMDCSecurityTypeToQuorixType";

    // Keys and groups of the per-user settings (HCore::settings / HCore::saveSetting).
    static const QString BaseTrade_CancelFailedRemainKey;
    static const QString BaseTrade_CursorPositionKey;
    static const QString BaseTrade_EnstrustCommitChosedKey;
    static const QString BaseTrade_EntrustClearKey;
    static const QString BaseTrade_EntrustRemindKey;
    static const QString BaseTrade_EntrustSecondConfirmKey;
    static const QString BaseTrade_RevokeSecondConfirmKey;
    static const QString ClientLock_Setting_ActiveLock;
    static const QString ClientLock_Setting_LockTime;
    static const QString CPUUSED_WARNTHRESHOLD;
    static const QString EXTRA_OPEN_MENUID;
    static const QString LAST_LOAD_ORDERLIST_TIME;
    static const QString LAST_OPEN_MENUID;
    static const QString LAST_OPEN_MODE;
    static const QString MAINFRAME_MOVEABLE;
    static const QString MEMORYUSEABLE_WARNTHRESHOLD;
    static const QString MEMORYUSED_WARNTHRESHOLD;
    static const QString MultiAccountDesk_BuyPriceKey;
    static const QString MultiAccountDesk_MDSideLinkedKey;
    static const QString MultiAccountDesk_SellPriceKey;
    static constexpr int NOSHOWMAINPAGE = 4;
    static constexpr int NOTINITMAINPAGE = 1;
    static const QString OptionTrade_ManualSpiltTrade_EachKey;
    static const QString OptionTrade_ManualSpiltTrade_EnableKey;
    static const QString OptionTrade_ManualSpiltTrade_IntervalKey;
    static const QString OptionTrade_ManualSpiltTrade_MaxKey;
    static const QString OptionTrade_TreeKeyFourKeyHabitKey;
    static const QString PLUGIN_VIEWCURRENTCUSTOMHIDESTYLE;
    static const QString PLUGIN_VIEWCUSTOMHIDESTYLE;
    static constexpr int SHOWMAINPAGE = 2;
    static const QString SYSMARKETTRADEDATE;
    static const QString SYSTEMCONFIG_FILL_EXTERNSCREEN;
    static const QString VIEWFIELDORDERLIST;
    static const QString VXMAINPAGE_SHOWPAGE;
    static const QString ZEVAL_FASTDB_VERSION;

    // Keys of the business data cache.
    static const QString BASE_DATA_LOAD_STATUS;
    static const QString CUBEUSER_ORDERDEAL;
    static const QString SYSMARKET_TRADETIME;
    static const QString USER_ACCOUNTLIST_INITED;

    // Database files, users and tables. The three passwords are deployment settings: the
    // text here is the default, and a deployment that sets the environment variable
    // VX_CDB_PASSWORD, VX_CSTATICINFODB_PASSWORD or VX_CWORKDB_PASSWORD uses its own.
    // The variable is read once, when the library loads.
    static const QString CDB_NAME;
    static const QString CDB_PASSWORD;
    static const QString CDB_USERNAME;
    static const QString CSTATICINFODB_NAME;
    static const QString CSTATICINFODB_PASSWORD;
    static const QString CSTATICINFODB_USERNAME;
    static const QString CWORKDB_NAME;
    static const QString CWORKDB_PASSWORD;
    static const QString CWORKDB_USERNAME;
    static const QString MDC_DB_NAME;
    static const QString MDC_DB_PATH;
    static const QString MDC_DB_USERNAME;
    static const QString SECURITYPRODUCTINFOTABLE;
    static const QString SECURITYPRODUCTINFOVERSION;
    static const QString SYS_MENU_TABLE;
    static const QString SYS_VERSION_TABLE;

    // Profile keys of the user profile kept on the server, and the server configuration key
    // of the fast-database version.
    static const QString USER_CUSTOMLAYOUT;
    static const QString USER_CUSTOMMENU;
    static const QString USER_CUSTOMMENULAYOUT;
    static const QString USER_SETTING;
    static const QString ZEVAL_FASTDB_VERSION_KEY;

    // Parameter descriptions of a strategy form (STRATEGYPARAM_*), the value types of a
    // parameter (VALUETYPE_*) and its widget types (WIDGETTYPE_*).
    static const QString STRATEGYPARAM_ALIGNMENTFLAG;
    static const QString STRATEGYPARAM_CANBEEMPTY;
    static const QString STRATEGYPARAM_CREATWIDGETWIDTH;
    static const QString STRATEGYPARAM_DISPLAYROLE;
    static const QString STRATEGYPARAM_EDITABLEAFTERCREATE;
    static const QString STRATEGYPARAM_EDITABLEAFTERRUNNING;
    static const QString STRATEGYPARAM_EXCLUSIVEMAXVALUE;
    static const QString STRATEGYPARAM_EXCLUSIVEMINVALUE;
    static const QString STRATEGYPARAM_EXECUTIONMONITORPLUGINID;
    static const QString STRATEGYPARAM_EXECUTIONMONITORPLUGININSTANCEID;
    static const QString STRATEGYPARAM_EXECUTIONSIMULATIONPLUGINID;
    static const QString STRATEGYPARAM_EXPANDBUTTONVISIABLE;
    static const QString STRATEGYPARAM_EXTRAACTION;
    static const QString STRATEGYPARAM_HBOXLAYOUT;
    static const QString STRATEGYPARAM_HORIZONTALLAYOUT;
    static const QString STRATEGYPARAM_INIT;
    static const QString STRATEGYPARAM_INITIALBASICPARAMDESCVISIABLE;
    static const QString STRATEGYPARAM_INITIALBASICPARAMUI;
    static const QString STRATEGYPARAM_INITIALBASICPARAMVISIABLE;
    static const QString STRATEGYPARAM_INITIALBASICPARAMWIDGETALWAYSHOW;
    static const QString STRATEGYPARAM_INITIALBASICPARAMWIDTH;
    static const QString STRATEGYPARAM_INITIALPARAMLAYOUT;
    static const QString STRATEGYPARAM_INITIALPARAMVIEWPARAMLIST;
    static const QString STRATEGYPARAM_INITIALPARAMVISIABLE;
    static const QString STRATEGYPARAM_KEY;
    static const QString STRATEGYPARAM_LINKPARAMID;
    static const QString STRATEGYPARAM_LINKTYPE;
    static const QString STRATEGYPARAM_MAXVALUE;
    static const QString STRATEGYPARAM_MINVALUE;
    static const QString STRATEGYPARAM_MONITORCONTROLBUTTONVISIABLE;
    static const QString STRATEGYPARAM_MONITORFILTERVISIABLE;
    static const QString STRATEGYPARAM_MONITORLAMPVISIABLE;
    static const QString STRATEGYPARAM_MONITORWIDGETBASICPROPERTY;
    static const QString STRATEGYPARAM_MONITORWIDGETBASICUIPARAM;
    static const QString STRATEGYPARAM_MONITORWIDGETHEIGHT;
    static const QString STRATEGYPARAM_MONITORWIDGETMONITORVIEWLIST;
    static const QString STRATEGYPARAM_MONITORWIDGETWIDTH;
    static const QString STRATEGYPARAM_MUTILACCOUNTVISIABLE;
    static const QString STRATEGYPARAM_NAMEWIDTH;
    static const QString STRATEGYPARAM_OPTIONS;
    static const QString STRATEGYPARAM_PARAMDESC;
    static const QString STRATEGYPARAM_PARAMID;
    static const QString STRATEGYPARAM_PARAMNAME;
    static const QString STRATEGYPARAM_PARAMVALUE;
    static const QString STRATEGYPARAM_PARAMWIDGETHEIGHT;
    static const QString STRATEGYPARAM_PRECISION;
    static const QString STRATEGYPARAM_REGEXPVALIDATOR;
    static const QString STRATEGYPARAM_ROW;
    static const QString STRATEGYPARAM_STEP;
    static const QString STRATEGYPARAM_STRATEGYCREATEPLUGINID;
    static const QString STRATEGYPARAM_STRATEGYDESCRIPTION;
    static const QString STRATEGYPARAM_STRATEGYDESCRIPTIONHEIGHT;
    static const QString STRATEGYPARAM_STRATEGYICONNAME;
    static const QString STRATEGYPARAM_TEMPLETEHEIGHT;
    static const QString STRATEGYPARAM_TEMPLETEPARM;
    static const QString STRATEGYPARAM_TEMPLETEWIDTH;
    static const QString STRATEGYPARAM_USERROLE;
    static const QString STRATEGYPARAM_VALIDTIME;
    static const QString STRATEGYPARAM_VALIDTIMEVISIABLE;
    static const QString STRATEGYPARAM_VALUELENGTH;
    static const QString STRATEGYPARAM_VALUETYPE;
    static const QString STRATEGYPARAM_VBOXLAYOUT;
    static const QString STRATEGYPARAM_VERTICALLAYOUT;
    static const QString STRATEGYPARAM_VIEWDISPLAY;
    static const QString STRATEGYPARAM_WIDGETTYPE;
    static const QString STRATEGYPARAM_WIDGETWIDTH;
    static const QString VALUETYPE_BOOL;
    static const QString VALUETYPE_DATE;
    static const QString VALUETYPE_DOUBLE;
    static const QString VALUETYPE_INT;
    static const QString VALUETYPE_INT64;
    static const QString VALUETYPE_SIGNAL;
    static const QString VALUETYPE_STRING;
    static const QString VALUETYPE_TIME;
    static const QString WIDGETTYPE_ACCOUNTCOMBOBOX;
    static const QString WIDGETTYPE_CHECKBOX;
    static const QString WIDGETTYPE_COMBOBOX;
    static const QString WIDGETTYPE_DATETIME;
    static const QString WIDGETTYPE_LABEL;
    static const QString WIDGETTYPE_LINEEDIT;
    static const QString WIDGETTYPE_MULTICOMBOBOX;
    static const QString WIDGETTYPE_RADIOBUTTON;
    static const QString WIDGETTYPE_SPINBOX;
    static const QString WIDGETTYPE_TABLE;
    static const QString WIDGETTYPE_TIMEEDIT;
    static const QString WIDGETTYPE_VXSEARCHBOX;

    // System buttons of a page's title bar (PLUGIN_SYSTEMBUTTON_*); the tab bar is shown to
    // system administrators only.
    static const QString PLUGIN_SYSTEMBUTTON_CLOSE;
    static const QString PLUGIN_SYSTEMBUTTON_COPY;
    static const QString PLUGIN_SYSTEMBUTTON_CUSTOM;
    static const QString PLUGIN_SYSTEMBUTTON_REFRESH;
    static const QString PLUGIN_SYSTEMBUTTON_SETTING;
    static const QString PLUGIN_SYSTEMBUTTON_VIEWEXPORT;
    static const QString PLUGIN_SYSTEMTBABAR;

    // Trading modes.
    static const QString LIVE_MODE;
    static const QString PAPER_MODE;
    static const QString TEST_MODE;

    // Single names.
    static const QString ACCOUNT_INIT_DESCRIPTION;
    static const QString ALGOSTRATEGYNAME_LIST;
    static const QString CUSTOMORDERINDEX;
    static const QString EMPTY;
    static const QString EXECUTIONFIELD;
    static const QString FIELDPREFIX;
    static const QString INSIGHTDEBUGSWITCH;
    static const QString INSTRUCTIONSTATUS;
    static const QString LAST_STRATEGYINITED_DATE;
    static const QString ORDERFIELD;
    static const QString PLEALERTCREATEPLUGINID;
    static const QString PLUGIN_CONTAINER;
    static const QString PRICE_LEVEL;
    static const QString SKIN_QUORIX;
    static const QString SKIN_SYSTEM;
    static const QString SymbolSearch_Split;
    static const QString SYMBOL_LINKINFO_CACHE;
    static const QString TAB_STRATEGYINSTANCE;
    static const QString TRADEROFUSERID;
    static const QString TREE_GATHER_ID;
    static const QString USER_ACCOUNT;
    static const QString VALUE_OPERATOR;
    static const QString WEB_SPECIAL_MENU;

    // Terminal strategies, strategy sounds, the update server and quantitative quotas.
    static const QString QuantitativeQuotaName;
    static const QString QuantitativeQuotaType;
    static const QString QuantitativeQuotaValueType;
    static const QString T0STRATEGYERRORVOICE;
    static const QString T0STRATEGYFATALVOICE;
    static const QString T0STRATEGYSIGNALTRIGGERVOICE;
    static const QString T0STRATEGYWARNVOICE;
    static const QString TERMINAL_STRATEGY_ADD;
    static const QString TERMINAL_STRATEGY_CODELISTINFO;
    static const QString TERMINAL_STRATEGY_EDITFALG;
    static const QString TERMINAL_STRATEGY_ID;
    static const QString TERMINAL_STRATEGY_INFO;
    static const QString TERMINAL_STRATEGY_MODIFY;
    static const QString TERMINAL_STRATEGY_TYPE;
    static constexpr int TERMINAL_STRATEGY_TYPE_TWAP = 1;
    static const QString UPDATE_ADDR;
    static const QString UPDATE_LOCATION;
    static const QString UPDATE_PORT;
    static const QString UPDATE_SERVER;
};
