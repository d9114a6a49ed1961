#pragma once

// Plug-in ids of the trading pages and the names of the properties that the frame
// and the pages set on page objects.

#include <vxdefine/vxdefine_global.h>

#include <QtCore/QString>

class VXDEFINE_EXPORT PluginID
{
public:
    PluginID();

    static const QString ALGORITHMIC_ENTRUST;
    static const QString ALGORITHMIC_TRADINGPANEL;
    static const QString BASEDATALOADERPLUGIN;
    static const QString BOTTOM_WIDGET;
    static const QString CHANGEPASSWORDWIDGET;
    static const QString COMMONTRADE;
    static const QString ENTRUSTANDTRADEPANEL;
    static const QString FASTTRADEPANEL;
    static const QString INDICATORMANAGER;
    static const QString INDICATORMONITOR;
    static const QString INSTRUCTIONSTRATEGYCREATEWIDGET;
    static const QString MANAGERPORTFOLIOENTRUSTVIEW;
    static const QString MULTIACCOUNTADDMODIFYRISKWIDGET;
    static const QString MULTIACCOUNTADDSTOCKWIDGET;
    static const QString MULTISTOCKTRADEPANEL;
    static const QString NETMANAGERSHELL;
    static const QString NETSETTINGPLUGIN;
    static const QString OPTIONPORTFOLIOCREATE;
    static const QString PLUGINBIZDATAHUB;
    static const QString PLUGINNET_GLOBALID;
    static const QString PLUGINVIEWHEADDATAWIDGET;
    static const QString PLUGIN_TEST;
    static const QString PLUGIN_WEB;
    static const QString POOLMANAGER_OPERATORCONFIRM;
    static const QString PORTFOLIO_CREATE;
    static const QString PORTFOLIO_EDITOR;
    static const QString PORTFOLIO_HISTORYMAP;
    static const QString PORTFOLIO_MANAGER;
    static const QString PORTFOLIO_ORDER;
    static const QString PORTFOLIO_POSITION;
    static const QString PORTFOLIO_TRADING;
    static const QString PREALERTINSTANCECREATE;
    static const QString PREALERTMANAGER;
    static const QString QUORIX_BASEQUOAWIDGET;
    static const QString QUORIX_RISK_CONTROL_LIMITBALANCEMANAGERADDMODIFYWIDGET;
    static const QString QUORIX_RISK_CONTROL_LIMITBALANCETEMPLATEADDMODIFYWIDGET;
    static const QString QUORIX_RISK_CONTROL_LIMITBALANCETYPETEMPLATEADDMODIFYWIDGET;
    static const QString QUORIX_RISK_CONTROL_LIMITMANAGERADDMODIFYWIDGET;
    static const QString QUORIX_RISK_CONTROL_LIMITTEMPLATEADDMODIFYWIDGET;
    static const QString QUORIX_SECMONITORWIDGET;
    static const QString QUORIX_TICKWIDGET;
    static const QString QUORIX_TKLINEWIDGET;
    static const QString SOLIT_TRADEPANEL;
    static const QString STOCKINFO_SENTIMENTINDEX;
    static const QString STOCKPOSITION;
    static const QString STRATEGYENTRUSTVIEW;
    static const QString STRATEGYINSTANCECONTROL;
    static const QString STRATEGYINSTANCECREATE;
    static const QString STRATEGYMANAGER;
    static const QString STRATEGYPARAMTEMPLETCREATE;
    static const QString STRATEGYPLATFORMDATAMANAGER;
    static const QString STRATEGYSIGNALMONITOR;
    static const QString STRATEGYSTOCKIMPORT;
    static const QString STRATEGY_TRADEPANEL;
    static const QString SYSDICTIONARYPLUGIN;
    static const QString SYSTEMSETTINGWIDGE;
    static const QString T0MANAGERPORTFOLIOENTRUSTVIEW;
    static const QString T0MANAGERPORTFOLIOTRADE;
    static const QString T0PORTFOLIOCREATE;
    static const QString T0PORTFOLIOMANAGER;
    static const QString T0PORTFOLIOTRADE;
    static const QString T0PORTFOLIOTRADESETTING;
    static const QString TERMINAL_STRATEGY_CREATE;
    static const QString TERMINAL_STRATEGY_FILLTYPESETTING;
    static const QString TERMINAL_STRATEGY_INSTANCECONTROL;
    static const QString TERMINAL_STRATEGY_INSTANCELOG;
    static const QString TERMINAL_STRATEGY_MANAGER;
    static const QString TICKFILLLISTPANEL;
    static const QString TKLINECHARTWIDGET;
    static const QString TRADINGACCOUNT;
};

class VXDEFINE_EXPORT PluginPropety
{
public:
    PluginPropety();

    static const QString ACTIONID;
    static const QString CONTAINERID;
    static const QString DSTPLUGININSTANCE_ID;
    static const QString MENUHINT;
    static const QString MENUID;
    static const QString MENUSCREENHEIGHT;
    static const QString MENUSCREENWIDTH;
    static const QString MENUSITE;
    static const QString MENUVERSION;
    static const QString NAME;
    static const QString PLUGINCUSTOMPROPERTITY;
    static const QString PLUGININDEX;
    static const QString PLUGININSTANCE_ID;
    static const QString PLUGININSTANCE_MUTEX;
    static const QString PLUGINTEMPLETE_ICONPATH;
    static const QString PLUGINTEMPLETE_NAME;
    static const QString PLUGINVIEWHEADINDEXORDERPROPERTITY;
    static const QString PLUGINVIEWVISIABLEPROPERTITY;
    static const QString PLUGINWIDGET_GEOMETRY;
    static const QString PLUGINWIDGET_MAXHIGHT;
    static const QString PLUGINWIDGET_MAXWIDTH;
    static const QString PLUGINWIDGET_MEGERED;
    static const QString PLUGINWIDGET_MEGERFLAG;
    static const QString PLUGINWIDGET_MEGERTOPLUGININSTANCEID;
    static const QString PLUGINWIDGET_MINHIGHT;
    static const QString PLUGINWIDGET_MINWIDTH;
    static const QString PLUGINWIDGET_NORMALHEIGHT;
    static const QString PLUGINWIDGET_NORMALWIDTH;
    static const QString PLUGINWIDGET_POPSAVEFLAG;
    static const QString PLUGINWIDGET_TITLECOLOR;
    static const QString PLUGINWIDGET_TITLEICON;
    static const QString PLUGINWIDGET_TITLETEXT;
    static const QString PLUGINWIDGET_TITLETEXTCOLOR;
    static const QString PLUGIN_ADDTYPE;
    static const QString PLUGIN_ADDTYPE_ADD;
    static const QString PLUGIN_ADDTYPE_POP;
    static const QString PLUGIN_CURRENT_SYMBOL;
    static const QString PLUGIN_CUSTOMPROP;
    static const QString PLUGIN_ID;
    static const QString PLUGIN_POPPOSITON;
    static const QString PLUGIN_preLoad;
    static const QString PLUGIN_RELATION_GROUP;
    static const QString PLUGIN_RELATION_LINKABLE;
    static const QString PLUGIN_RELATION_TYPE;
    static const QString PLUGIN_TITLE_HAS_ACCOUNT_WIDGET;
    static const QString PLUGIN_URL;
    static const QString PLUGIN_WIDGET_CLOSEBUTTONVISIABLE;
    static const QString PLUGIN_WIDGET_COPYBUTTONVISIABLE;
    static const QString PLUGIN_WIDGET_FRESHABLE;
    static const QString PLUGIN_WIDGET_SETTINGBUTTONVISIABLE;
    static const QString PLUGIN_WIDGET_TABBARVISIABLE;
    static const QString SRCPLUGININSTANCE_ID;
};

class VXDEFINE_EXPORT PluginData
{
public:
    PluginData();

    class VXDEFINE_EXPORT PluginDataKey
    {
    public:
        PluginDataKey();

        static const QString CREATEBYPLUGINID;
        static const QString SHOWBOTTOMAXISLABE;
        static const QString SHOWLEFTAXISLABE;
        static const QString SHOWLINKWIDGET;
        static const QString SHOWRIGHTAXISLABE;
        static const QString SHOWTOPAXISLABE;
    };

    class VXDEFINE_EXPORT PluginDataValue
    {
    public:
        PluginDataValue();

        static constexpr int ValueNO = 2;
        static constexpr int ValueYES = 1;
    };
};
