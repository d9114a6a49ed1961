#pragma once

#include "login_global.h"

#include <QByteArray>
#include <QString>

// The remembered-user store ("UserInfo.ini" of the framework configuration)
// and the key its passwords are enciphered with. The login form and the
// password-change page share both.
//
//     UserInfo.ini:<login name>/username   the user name as typed, trimmed
//     UserInfo.ini:<login name>/prikey     the password, enciphered (bytes)
//     UserInfo.ini:<login name>/auto       the auto-login box
//     UserInfo.ini:<login name>/savepwd    the remember-password box
//     UserInfo.ini:reboot/flag             set when the user logged off (user space)
//
// The login-name groups live in the global space. A password is kept only
// while the user asks for it to be remembered.
namespace login {

// The remembered-credentials key: the setting "login.ini:Security/credentialsKey"
// (a number, decimal or 0x-hexadecimal), 0x5e71b3d90f6a8c47 when unset or
// unreadable. Records written under one key read only under the same key.
LOGIN_EXPORT quint64 credentialsKey();

// "UserInfo.ini:<group>/<key>".
LOGIN_EXPORT QString userInfoKey(const QString &group, const QString &key);

// The password, trimmed, as UTF-8 enciphered under the credentials key.
LOGIN_EXPORT QByteArray encipherPassword(const QString &password);
// The deciphered password; empty for bytes that do not decipher under the
// credentials key (another key, damaged, or nothing stored).
LOGIN_EXPORT QString decipherPassword(const QByteArray &cipher);

// Writes (remember true) or removes (remember false) the remembered
// password of a login name in the global space, then returns to the space
// that was current.
LOGIN_EXPORT void storeRememberedPassword(const QString &loginName, const QString &password, bool remember);
// The remembered password of a login name (global space), or empty.
LOGIN_EXPORT QString rememberedPassword(const QString &loginName);
// Whether the login name's record has the remember-password box set.
LOGIN_EXPORT bool remembersPassword(const QString &loginName);

} // namespace login
