#pragma once

// The account record of the trading half: one trading account with its
// names, fund account, counter facts, authorities and pass status. Built by
// the trading data core after login and handed to pages and widgets by value.

#include <QMap>
#include <QMetaType>
#include <QString>

// One extra entry carried with an account record (five texts).
struct tagUserAccountExtraEntry
{
    QString text1;
    QString text2;
    QString text3;
    QString text4;
    QString text5;
};

struct tagUserAccountInfo
{
    QString investorName;
    QString productName;
    QString assetAccountName;
    QString tradingAccountName;
    QString investorAccount;
    QString productAccount;
    QString assetAccount;
    QString tradingAccount;
    QMap<QString, tagUserAccountExtraEntry> extraEntries;
    QString securityAccount;
    QString securityExchange;
    QString isMainAccount;
    QString accountStatus;
    QString seatNo;
    QString investType;
    QString assetAccountList;
    QString userType;
    QString organCode;
    QString fundAccount;
    QString fundAccountType;
    QString fundAccountName;
    QString extSystemCode;
    QString clientNo;
    QString systemNode;
    QString reservedText1;
    QString reservedText2;
    qint32 branchCode = 0;
    QString extCode11352;
    qint32 authorityBits = 0;
    QString fundAbbr;
    QString passStatus;
    QString OTCFundAccount;
    qint32 counterSiteType = 0;
    qint64 registerDate = 0;
};

Q_DECLARE_METATYPE(tagUserAccountInfo)
