#pragma once

#include "appcore_global.h"

#include <QByteArray>
#include <QString>

// The login's codec, shared by the client and the simulated back end: the
// password's wire form and the check code that proves the client.
namespace AppCore {

// The password as sent in the login request (field 554): empty when it
// holds a character outside printable ASCII. The table is the installation's
// static setting "passwordmap"/"map6" when valid, else the built-in one.
APPCORE_EXPORT QString encodePassword(const QString &password);
// The typed password of a wire form; empty when the form is invalid.
APPCORE_EXPORT QString decodePassword(const QString &wire);

// The check code of the collected proof strings: the UTF-8 byte count plus
// the sum of every byte taken as a signed 8-bit value, in 32-bit signed
// arithmetic, with the truncated remainder by the modulus (a negative sum
// gives a negative remainder), as decimal text.
APPCORE_EXPORT QString checkCodeOf(const QString &proof, int modulus);
// The modulus agreed with the back end (a build setting).
APPCORE_EXPORT int checkCodeModulus();

} // namespace AppCore
