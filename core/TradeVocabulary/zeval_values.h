#pragma once

// Exchange codes under their own names, basket-order states and the event ids of the
// trading pages.

#include <TradeVocabulary/tradevocabulary_global.h>

#include <QtCore/QString>

class TRADEVOCABULARY_EXPORT Zeval_Values
{
public:
    Zeval_Values();

    class TRADEVOCABULARY_EXPORT Zeval_SecurityExchange
    {
    public:
        Zeval_SecurityExchange();

        static const QString SH;
        static const QString SZ;
        static const QString BJA;
        static const QString BJB;
        static const QString HHK;
        static const QString SQS;
        static const QString SSC;
        static const QString SHB;
        static const QString ZJS;
        static const QString SHK;
        static const QString CFE;
        static const QString JJ;
        static const QString HK;
        static const QString DSS;
        static const QString B;
        static const QString SZB;
        static const QString ZSS;
        static const QString SZC;
        static const QString NYZX;
    };

    class TRADEVOCABULARY_EXPORT PortBatchSymbolState
    {
    public:
        PortBatchSymbolState();

        static const QString unfinished;
        static const QString finished;
    };

    class TRADEVOCABULARY_EXPORT Zeval_InnerFundProp
    {
    public:
        Zeval_InnerFundProp();

        static constexpr int normalTrade = 1;
        static constexpr int marginTrade = 2;
        static constexpr int optionTrade = 4;
        static constexpr int futuresDesk = 8;
        static constexpr int allTrade = 255;
    };

    class TRADEVOCABULARY_EXPORT Zeval_Values_SymbolType
    {
    public:
        Zeval_Values_SymbolType();

        static constexpr int bond = 1;
        static constexpr int bond_repo = 2;
        static constexpr int bond_stand = 3;
    };

    class TRADEVOCABULARY_EXPORT PortOrderPlatform
    {
    public:
        PortOrderPlatform();

        static constexpr int normal = 0;
        static constexpr int algoTrade = 1;
    };

    class TRADEVOCABULARY_EXPORT PortCancelOrderState
    {
    public:
        PortCancelOrderState();

        static constexpr int canCancel = 0;
        static constexpr int pendingCancel = 1;
        static constexpr int canOrder = 2;
        static constexpr int pendingOrder = 3;
    };

    class TRADEVOCABULARY_EXPORT PortPriceLevel
    {
    public:
        PortPriceLevel();

        static constexpr int AutoHandicapMaxLevel = 5;
    };
};

class TRADEVOCABULARY_EXPORT DazazaEventMsgID
{
public:
    DazazaEventMsgID();

    static constexpr int SYMBOL_TRANS_EVENT = 0x90800;
    static constexpr int SYMBOL_TRANS_ACK_EVENT = 0x90801;
    static constexpr int QUOTA_BREAK_STRATEGY_SUSPEND_EVENT = 0x90802;
    static constexpr int SYMBOL_TRANS_OOF_EVENT = 0x90803;
    static constexpr int ZEVAL_BASE_TYPE = 0x90000;
    static constexpr int GLDH_OPtion_TRANS_EVENT = 0x90804;
    static constexpr int GLDH_SYMBOL_TRANS_EVENT = 0x90805;
    static constexpr int LINKAGE_STOCK_CHANGED_EX = 0x90806;
    static constexpr int CLIPBOARD_CLICK_EVENT = 0x90807;
};
