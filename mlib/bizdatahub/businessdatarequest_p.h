#pragma once

// The steps every request builder shares: the debug lines, the copy tests of
// fields and the envelope and send.

#include <vxmsg/packmessagecommon.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class CUnPackMessageCommon;
class VxPresenterClass;

namespace BizData {

using Row = QMap<QString, QVariant>;
using Rows = QList<Row>;

// "<name> : data=" and the header map, masked; and the same for the list.
void logData(const QString &name, const Row &data);
void logList(const QString &name, const Rows &listData);

// Copies each key whose value has a non-empty text, as the caller gave it
// (or its text when asText).
void copyText(CPackMessageCommon &pack, const Row &from, const QString &key, bool asText = false);
void copyTexts(CPackMessageCommon &pack, const Row &from, const QStringList &keys);
// Copies the key when its integer value is greater than 0.
void copyPositive(CPackMessageCommon &pack, const Row &from, const QString &key);

// Builds the envelope of the pack and sends it (steps of the builders'
// pattern). idFromEnvelope: the asynchronous result is read from the packed
// body before it is handed over.
QString sendRequest(VxPresenterClass *presenter, const CPackMessageCommon &pack, const QString &msgType, bool sync,
                    CUnPackMessageCommon *unpack, bool idFromEnvelope = false);

} // namespace BizData
