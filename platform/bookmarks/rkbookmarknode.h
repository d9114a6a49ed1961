#pragma once

#include "bookmarks_global.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One node of the bookmark tree: a bookmark, a folder or the root. Nodes own
// their children.
class BOOKMARKS_EXPORT RkBookmarkNode
{
public:
    enum Type { Bookmark = 0, Folder = 1, Root = 2 };

    explicit RkBookmarkNode(Type type = Bookmark, RkBookmarkNode *parent = nullptr);
    ~RkBookmarkNode();
    RkBookmarkNode(const RkBookmarkNode &) = delete;
    RkBookmarkNode &operator=(const RkBookmarkNode &) = delete;

    Type type() const { return m_type; }
    // Positive, unique within the store; 0 until the store takes the node.
    qint64 id() const { return m_id; }
    void setId(qint64 id) { m_id = id; }
    QString title;
    QString url;

    RkBookmarkNode *parent() const { return m_parent; }
    const QList<RkBookmarkNode *> &children() const { return m_children; }
    // Takes ownership; row -1 appends.
    void add(RkBookmarkNode *child, int row = -1);
    // Gives up ownership of a child, which keeps no parent.
    void remove(RkBookmarkNode *child);

private:
    Type m_type;
    qint64 m_id = 0;
    RkBookmarkNode *m_parent = nullptr;
    QList<RkBookmarkNode *> m_children;
};

// A bookmark as the windows and the main window see it. The id comes first
// and is positive for a stored bookmark, 0 for none.
struct tagBookMarksItem
{
    qint64 id = 0;
    QString title;
    QString url;
    qint64 parentId = 0;
};

Q_DECLARE_METATYPE(tagBookMarksItem)
Q_DECLARE_METATYPE(RkBookmarkNode *)
