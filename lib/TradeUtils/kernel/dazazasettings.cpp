#include "dazazasettings.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

const QString DazazaSettings::DEFAULTGROUP = QStringLiteral("General");
const QString DazazaSettings::DEFAULTKEY = QStringLiteral("DEFAULTKEY");

namespace {
QString escaped(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return text;
}

QString unescaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar n = text.at(i + 1);
            if (n == QLatin1Char('\\') || n == QLatin1Char('r') || n == QLatin1Char('n')) {
                out += n == QLatin1Char('r') ? QChar('\r') : n == QLatin1Char('n') ? QChar('\n') : n;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
} // namespace

DazazaSettings::DazazaSettings(const QString &path, QObject *parent)
    : QObject(parent)
    , m_currentGroup(DEFAULTGROUP)
{
    Import(path);
}

DazazaSettings::~DazazaSettings()
{
    ExportTo(m_path, false);
}

void DazazaSettings::clearLocked()
{
    m_groups.clear();
    m_groupOrder.clear();
    m_keyOrder.clear();
    m_comments.clear();
    m_valid = false;
}

void DazazaSettings::storeLocked(const QString &group, const QString &key, const QVariant &value)
{
    QMap<QString, QVariant> &values = m_groups[group];
    if (!values.contains(key))
        m_keyOrder[group].append(key);
    values.insert(key, value);
}

bool DazazaSettings::Import(const QString &path)
{
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QWriteLocker locker(&m_lock);
            m_valid = false;
            return false;
        }
        QWriteLocker locker(&m_lock);
        clearLocked();
        QTextStream in(&file);
        in.setCodec("UTF-8");
        QString group = DEFAULTGROUP;
        QString pending;
        bool hasPending = false;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.isEmpty())
                continue;
            if (line.startsWith(QLatin1Char('#'))) {
                pending = unescaped(line.mid(1));
                hasPending = true;
            } else if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
                group = line.mid(1, line.size() - 2);
                if (!m_groupOrder.contains(group))
                    m_groupOrder.append(group);
            } else if (line.contains(QLatin1Char('='))) {
                const int eq = line.indexOf(QLatin1Char('='));
                const QString key = unescaped(line.left(eq));
                storeLocked(group, key, unescaped(line.mid(eq + 1)));
                if (hasPending) {
                    m_comments[group].insert(key, pending);
                    hasPending = false;
                    pending.clear();
                }
            }
        }
        m_valid = true;
        m_path = path;
        return true;
    }
    QFile created(path);
    const bool ok = created.open(QIODevice::ReadWrite);
    created.close();
    QWriteLocker locker(&m_lock);
    m_valid = ok;
    m_path = path;
    return ok;
}

bool DazazaSettings::Export(bool withComments)
{
    return ExportTo(m_path, withComments);
}

bool DazazaSettings::ExportTo(const QString &path, bool withComments)
{
    if (path.isEmpty())
        return false;
    QReadLocker locker(&m_lock);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    auto comment = [&](const QString &group, const QString &key) {
        if (!withComments)
            return;
        const auto g = m_comments.constFind(group);
        if (g == m_comments.cend())
            return;
        const auto c = g->constFind(key);
        if (c != g->cend())
            out << '#' << escaped(c.value()) << '\n';
    };
    comment(DEFAULTGROUP, DEFAULTKEY);
    const auto general = m_groups.constFind(DEFAULTGROUP);
    if (general != m_groups.cend()) {
        for (auto it = general->cbegin(); it != general->cend(); ++it) {
            comment(DEFAULTGROUP, it.key());
            out << escaped(it.key()) << '=' << escaped(it.value().toString()) << '\n';
        }
        out << '\n';
    }
    for (const QString &group : m_groupOrder) {
        if (group == DEFAULTGROUP)
            continue;
        comment(group, DEFAULTKEY);
        out << '[' << group << "]\n";
        const QMap<QString, QVariant> values = m_groups.value(group);
        for (const QString &key : m_keyOrder.value(group)) {
            comment(group, key);
            out << escaped(key) << '=' << escaped(values.value(key).toString()) << '\n';
        }
        out << '\n';
    }
    out.flush();
    return file.commit();
}

void DazazaSettings::beginGroup(const QString &group)
{
    QWriteLocker locker(&m_lock);
    m_currentGroup = group;
    if (!m_groups.contains(group)) {
        m_groups.insert(group, {});
        if (!m_groupOrder.contains(group))
            m_groupOrder.append(group);
    }
}

void DazazaSettings::endGroup()
{
    QWriteLocker locker(&m_lock);
    m_currentGroup = DEFAULTGROUP;
}

void DazazaSettings::setValue(const QString &key, const QVariant &value)
{
    QWriteLocker locker(&m_lock);
    storeLocked(m_currentGroup, key, value);
}

void DazazaSettings::setValue(const QString &group, const QString &key, const QVariant &value)
{
    QWriteLocker locker(&m_lock);
    if (!m_groups.contains(group) && !m_groupOrder.contains(group))
        m_groupOrder.append(group);
    storeLocked(group, key, value);
}

QVariant DazazaSettings::value(const QString &key, const QVariant &defaultValue)
{
    QReadLocker locker(&m_lock);
    return m_groups.value(m_currentGroup).value(key, defaultValue);
}

QVariant DazazaSettings::value(const QString &group, const QString &key, const QVariant &defaultValue)
{
    QReadLocker locker(&m_lock);
    return m_groups.value(group).value(key, defaultValue);
}

QMap<QString, QVariant> DazazaSettings::groupValue(const QString &group)
{
    QReadLocker locker(&m_lock);
    return m_groups.value(group);
}

QStringList DazazaSettings::allGroups()
{
    QReadLocker locker(&m_lock);
    return m_groupOrder;
}

QStringList DazazaSettings::allKeys()
{
    QReadLocker locker(&m_lock);
    QStringList out;
    for (auto it = m_keyOrder.cbegin(); it != m_keyOrder.cend(); ++it)
        for (const QString &key : it.value())
            out << it.key() + QLatin1Char('/') + key;
    return out;
}

bool DazazaSettings::AddComments(const QString &group, const QString &key, const QString &comment)
{
    QWriteLocker locker(&m_lock);
    const QString g = group.isEmpty() ? DEFAULTGROUP : group;
    if (!group.isEmpty() && !m_groups.contains(group))
        return false;
    if (!key.isEmpty() && !m_groups.value(g).contains(key))
        return false;
    m_comments[g].insert(key.isEmpty() ? DEFAULTKEY : key, comment);
    return true;
}

QString DazazaSettings::GetComment(const QString &path)
{
    QReadLocker locker(&m_lock);
    const int slash = path.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return m_comments.value(DEFAULTGROUP).value(path);
    return m_comments.value(path.left(slash)).value(path.mid(slash + 1));
}

void DazazaSettings::RemoveAllComments()
{
    QWriteLocker locker(&m_lock);
    m_comments.clear();
}

void DazazaSettings::ClearAll()
{
    QWriteLocker locker(&m_lock);
    clearLocked();
}

bool DazazaSettings::isValid()
{
    QReadLocker locker(&m_lock);
    return m_valid;
}
