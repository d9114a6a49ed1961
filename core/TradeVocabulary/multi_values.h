#pragma once

// Values of multi-leg strategies.

#include <TradeVocabulary/tradevocabulary_global.h>

#include <QtCore/QString>

class TRADEVOCABULARY_EXPORT Multi_Values
{
public:
    Multi_Values &operator=(const Multi_Values &other);
    Multi_Values &operator=(Multi_Values &&other);

    class TRADEVOCABULARY_EXPORT ActivePassive
    {
    public:
        ActivePassive &operator=(const ActivePassive &other);
        ActivePassive &operator=(ActivePassive &&other);

        static const QString Active;
        static const QString Passive;
    };

    class TRADEVOCABULARY_EXPORT BasisCompare
    {
    public:
        BasisCompare &operator=(const BasisCompare &other);
        BasisCompare &operator=(BasisCompare &&other);

        static const QString Equal;
        static const QString Greater;
        static const QString GreaterAndEqual;
        static const QString Less;
        static const QString LessAndEqual;
    };

    class TRADEVOCABULARY_EXPORT InvestType
    {
    public:
        InvestType &operator=(const InvestType &other);
        InvestType &operator=(InvestType &&other);

        static const QString Arbitrage;
        static const QString Hedging;
        static const QString Speculation;
    };

    class TRADEVOCABULARY_EXPORT MetaDataType
    {
    public:
        MetaDataType();

        static const QString ModifyType;
    };

    class TRADEVOCABULARY_EXPORT OrderProperty
    {
    public:
        OrderProperty();

        static const QString FAK;
        static const QString FOK;
        static const QString GFD;
    };
};
