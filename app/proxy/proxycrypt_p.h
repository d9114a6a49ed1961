#pragma once

// Ciphering of stored proxy passwords under RkProxy::passwordKey().

#include <QString>

namespace ProxyCrypt {

// The password as Base64 cipher text.
QString encrypt(const QString &password);
// The deciphered password; *ok tells whether the text deciphered.
QString decrypt(const QString &stored, bool *ok);

} // namespace ProxyCrypt
