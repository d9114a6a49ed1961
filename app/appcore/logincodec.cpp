#include "logincodec.h"

#include <vxdatabase/database.h>
#include <vxutils/vxpasswordcodec.h>

namespace AppCore {

namespace {

QByteArray passwordTable()
{
    return VxPasswordCodec::table(
        CDataBase::GetInstance()->GetStaticCfgValue(QStringLiteral("passwordmap"), QStringLiteral("map6")));
}

} // namespace

QString encodePassword(const QString &password)
{
    return VxPasswordCodec::encode(password, passwordTable());
}

QString decodePassword(const QString &wire)
{
    return VxPasswordCodec::decode(wire, passwordTable());
}

QString checkCodeOf(const QString &proof, int modulus)
{
    const QByteArray bytes = proof.toUtf8();
    // Wrap-around like the 32-bit signed sum the back end computes.
    quint32 sum = static_cast<quint32>(bytes.size());
    for (char b : bytes)
        sum += static_cast<quint32>(static_cast<qint32>(static_cast<signed char>(b)));
    const qint32 signedSum = static_cast<qint32>(sum);
    if (modulus <= 0)
        return QString::number(signedSum);
    return QString::number(signedSum % modulus);
}

int checkCodeModulus()
{
    return VX_LOGIN_CHECK_MODULUS;
}

} // namespace AppCore
