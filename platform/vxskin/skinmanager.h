#pragma once

#include "vxskin_global.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class IHSkin;

// The skins of the trading half. A skin is a sub-folder of the skin folder
// named after its id, holding "skin.ini" and the style files:
//
//     <skin folder>/<id>/skin.ini          [skin] defaultload=true|false
//     <skin folder>/<id>/<style name>      style sheet text (UTF-8)
//
// Views registered with addVSMap() receive their style's text on every
// skin load, in registration order. Used from the GUI thread.
class VXSKIN_EXPORT SkinManager : public QObject
{
    Q_OBJECT

public:
    static SkinManager *instance();
    // Whether instance() has been called.
    static bool exists();

    // Sets the folder holding the skins; no skin is current afterwards.
    void init(const QString &skinFolder);
    QString skinFolder() const;

    // Makes the skin current and hands every registered view its style;
    // false, changing nothing, when no skin of that id exists.
    bool loadSkin(const QString &id);
    // Loads the first skin (in getLocalAllSkinId() order) whose skin.ini
    // says "skin/defaultload" is true, else the first skin; false when
    // there is none.
    bool loadDefaultSkin();

    // Empty until a skin was loaded.
    QString getCurrentSkinId() const;
    // The skin ids in the skin folder, sorted by name.
    QStringList getLocalAllSkinId() const;

    // Registers the view under a style file name relative to the skin's
    // folder (registering it again replaces its style name) and, when a
    // skin is current, hands it the style at once. A style that is missing
    // or lies outside the skin's folder gives an invalid variant.
    void addVSMap(IHSkin *view, const QString &styleName);

signals:
    void signalSkinChanged(const QString &id);

private:
    friend class IHSkin;

    struct ViewEntry
    {
        IHSkin *view = nullptr;
        QString styleName;
        bool isObject = false;
        QPointer<QObject> object; // guards views that are QObjects
    };

    SkinManager();
    ~SkinManager() override;

    static void forgetView(IHSkin *view);
    QVariant styleData(const QString &styleName);
    bool isRegistered(quint64 sequence, IHSkin *view) const;
    void applyTo(quint64 sequence, const ViewEntry &entry);

    mutable QMutex m_mutex; // guards the members below
    QString m_folder;
    QString m_currentId;
    QMap<quint64, ViewEntry> m_views;  // by registration number
    QHash<IHSkin *, quint64> m_sequenceOf;
    quint64 m_nextSequence = 1;
    QHash<QString, QVariant> m_styleCache; // styles of the current skin
};
