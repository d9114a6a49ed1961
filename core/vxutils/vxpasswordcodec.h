#pragma once

#include "vxutils_global.h"

#include <QByteArray>
#include <QString>

// The wire form of a login password: each printable ASCII character (32 to
// 126) is replaced by one byte of a 95-entry substitution table (a
// permutation of the printable characters, indexed by code - 32), and the
// bytes are sent in standard Base64. Client and simulated back end use the
// same table; an installation may configure its own.
namespace VxPasswordCodec {

// The built-in table.
VXUTILS_EXPORT QByteArray defaultTable();
// The configured table when it is a permutation of the 95 printable
// characters, else the built-in one.
VXUTILS_EXPORT QByteArray table(const QString &configured);
// Empty for an empty text or one with any character outside 32..126.
VXUTILS_EXPORT QString encode(const QString &password, const QByteArray &table);
// The inverse of encode; empty when the text is no valid wire form.
VXUTILS_EXPORT QString decode(const QString &wire, const QByteArray &table);

} // namespace VxPasswordCodec
