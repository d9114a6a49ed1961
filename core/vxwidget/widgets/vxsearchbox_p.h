#pragma once

// Internal state of VxSearchBox.

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class VxCompleter;

class VxSearchBoxPrivate
{
public:
    ~VxSearchBoxPrivate();

    QString securityType;
    QStringList codeEntries;  // symbol, separator, name
    QStringList spellEntries; // spell code, "&", code entry
    QString symbol;
    int minMatchLength = 6;
    int maxFilterShowSize = 100;
    bool autoMatchWhenFocusOut = true;
    QPointer<VxCompleter> completer;
    int searchMode = 1;
    int announceTimerId = -1;
    bool errorCodeMsgBoxOn = true;
    bool emitErrorAtFocusOut = false;
    QMetaObject::Connection searchConnection;
};
