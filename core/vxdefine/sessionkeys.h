#pragma once

// Keys of the connection facts held in the frame's common information
// (HCore::setCommonInfo / HCore::getCommonInfo), connection and certificate states, login
// error codes of the identity service and version kinds.

#include <vxdefine/vxdefine_global.h>

#include <QtCore/QString>

class VXDEFINE_EXPORT CERT_STATUS
{
public:
    CERT_STATUS();

    static const QString EXPIRED;
    static const QString EXPIRING;
    static const QString NOT_EFFICTIVE;
    static const QString NOT_SAFE;
    static const QString OK;
};

class VXDEFINE_EXPORT NET_STATE
{
public:
    NET_STATE();

    static const QString CONNECTED;
    static const QString CONNECTTING;
    static const QString NOCONNECT;
};

class VXDEFINE_EXPORT Portiva
{
public:
    Portiva();

    static const QString CertStatus;
    static const QString ConnectAddr;
    static const QString ConnectStatus;
    static const QString CURR_MODE;
};

class VXDEFINE_EXPORT Teliq
{
public:
    Teliq();

    static const QString ConnectAddr;
    static const QString ConnectStatus;
};

class VXDEFINE_EXPORT Kovarc
{
public:
    Kovarc();

    static const QString CertStatus;
    static const QString ConnectStatus;
    static const QString SHLastTime;
    static const QString SiteAddr;
    static const QString SiteName;
    static const QString SZLastTime;
};

class VXDEFINE_EXPORT KovarcGRPC
{
public:
    KovarcGRPC();

    static const QString ConnectStatus;
    static const QString SiteAddr;
};

class VXDEFINE_EXPORT Quorix_ErrorCode
{
public:
    Quorix_ErrorCode();

    class VXDEFINE_EXPORT CIAM
    {
    public:
        CIAM();

        static const QString firstLoad;
        static const QString passwordOutOfDate;
        static const QString wrongPassword;
    };
};

class VXDEFINE_EXPORT VersionType
{
public:
    VersionType();

    static const QString Dictionary_Type;
    static const QString Menu_Type;
};

class VXDEFINE_EXPORT DictionaryKey
{
public:
    DictionaryKey();

    static const QString NUMBER;
};
