#pragma once

#include "../webapiclient_global.h"

#include <QList>
#include <QObject>
#include <QString>

// One entry of the function or system menu.
struct _FunctionMenuNode
{
    QString menuId;
    QString menuCaption;
    QString menuImage;
    QString menuCfg;
    QString menuType;
    QString parentMenuId; // "U_ENTAPP": function menu root, "ENTAPP": system menu root
    QString menuUrl;
    QString hotKey;
    QString rsCode;
    QString hintInfo;
    QString menuTypeText;
    bool auth = false;
    qint32 menuSn = 0;
    QList<_FunctionMenuNode> children;

    // Equal in every field but the children.
    bool operator==(const _FunctionMenuNode &other) const;
};

// The function and system menus read from "config/menu.json" of the
// application folder.
class WEBAPICLIENT_EXPORT RkRequestMenuData : public QObject
{
    Q_OBJECT

public:
    static RkRequestMenuData *instance();

    void request();
    void getFunctionMenuData(QList<_FunctionMenuNode> &menu) const { menu = mFunctionMenu; }
    void getSystemMenuData(QList<_FunctionMenuNode> &menu) const { menu = mSystemMenu; }

signals:
    void sigRequestFinished(bool bFinished);

private:
    RkRequestMenuData() = default;
    void readJason(const QByteArray &data);
    void findRootMenuData(QList<_FunctionMenuNode> &pool);
    static void findChildData(QList<_FunctionMenuNode> &parents, QList<_FunctionMenuNode> &pool);
    static void removeResolvedNode(QList<_FunctionMenuNode> &placed, QList<_FunctionMenuNode> &pool);
    static void sortData(QList<_FunctionMenuNode> &list);

    QList<_FunctionMenuNode> mFunctionMenu;
    QList<_FunctionMenuNode> mSystemMenu;
    QString mFileName = QStringLiteral("menu.json");
};
