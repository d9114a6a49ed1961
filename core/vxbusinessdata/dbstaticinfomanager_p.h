#pragma once

#include <QSqlDatabase>
#include <QStringList>

class CDBStaticInfoManagerPrivate
{
public:
    QSqlDatabase database;
    bool opened = false;
    QStringList errorTexts;
};
