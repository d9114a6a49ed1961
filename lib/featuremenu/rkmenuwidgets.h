#pragma once

// The function menu's own widgets: the left column and its entries, the
// pages of the right pane and their buttons. Internal to the library.

#include "rkfunctionmenu.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVariant>

class RkFlowLayout;

namespace FeatureMenu {
// Item data of the left column.
constexpr int NodeRole = Qt::UserRole + 100;      // the entry's node
constexpr int PageIndexRole = Qt::UserRole + 200; // its page, or -1 without children
// Visual states the style sheet selects on.
enum State { Normal = 1, Hovered = 2, Selected = 3 };
// Registers the node type under "FunctionMenuNode" (once).
void registerNodeType();
// An image file given relative to the application folder ("./skins/...").
QString appImage(const QString &relative);
} // namespace FeatureMenu

// A label with an arrow and a text state for the style sheet.
class RkArrowLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(int arrowType READ arrowType WRITE setArrowType NOTIFY sigArrowTypeChanged)
    Q_PROPERTY(int textType READ textType WRITE setTextType NOTIFY sigTextTypeChanged)

public:
    explicit RkArrowLabel(QWidget *parent = nullptr) : QLabel(parent) {}

    int arrowType() const { return m_arrowType; }
    int textType() const { return m_textType; }
    void setArrowType(int type);
    void setTextType(int type);

signals:
    void sigArrowTypeChanged(int type);
    void sigTextTypeChanged(int type);

private:
    int m_arrowType = 1;
    int m_textType = 1;
};

// A centred label that shows an image fetched from an address.
class RkMenuIconLabel : public QLabel
{
    Q_OBJECT

public:
    explicit RkMenuIconLabel(QWidget *parent = nullptr);
    // Empty or unusable addresses clear the label; otherwise the image is
    // fetched and shown when it arrives (a failed fetch changes nothing).
    void setImage(const QString &address);

private:
    quint64 m_request = 0; // only the newest fetch may set the picture
};

// The widget of one entry of the left column.
class RkMenuItem : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int status READ status WRITE setStatus NOTIFY sigStatusChanged)

public:
    explicit RkMenuItem(QWidget *parent = nullptr);

    void setTitleText(const QString &text);
    void setHintText(const QString &text);
    void setIcon(const QString &address);
    int status() const { return m_status; }
    void setStatus(int status);
    void setTextType(int type);
    void setArrowType(int type);

signals:
    void sigStatusChanged(int status);

private:
    RkMenuIconLabel *m_icon = nullptr;
    RkArrowLabel *m_text = nullptr;
    RkArrowLabel *m_hint = nullptr;
    RkArrowLabel *m_arrow = nullptr;
    int m_status = 1;
};

// A button that carries a node; accepted by the slotSubMenuActionClicked slots.
class RkSubMenuAction : public QPushButton
{
    Q_OBJECT

public:
    explicit RkSubMenuAction(QWidget *parent = nullptr) : QPushButton(parent) {}
    QVariant node() const { return m_node; }
    void setNode(const QVariant &node) { m_node = node; }

private:
    QVariant m_node;
};

// The left column of top-level entries.
class RkMenuWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit RkMenuWidget(QWidget *parent = nullptr);

signals:
    void sigMouseHovered(QListWidgetItem *item);
    void sigHoverLeave();
    void sigMenuBtnClicked(const _FunctionMenuNode &node);

public slots:
    void slotSubMenuActionClicked();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

// One clickable entry of the right pane.
class RkMenuBtn : public QPushButton
{
    Q_OBJECT

public:
    explicit RkMenuBtn(QWidget *parent = nullptr);
    QVariant node() const { return m_node; }
    void setNode(const QVariant &node) { m_node = node; }

private:
    QVariant m_node;
    QPixmap m_defaultIcon; // kept for skins that draw it
};

// One node with its buttons: an optional title and a flow of buttons.
class RkActionWidget : public QFrame
{
    Q_OBJECT

public:
    explicit RkActionWidget(QWidget *parent = nullptr);
    void setNodeInfo(const _FunctionMenuNode &node);
    _FunctionMenuNode nodeInfo() const { return m_node; }

signals:
    void sigMenuBtnClicked(const _FunctionMenuNode &node);

public slots:
    void slotMenuBtnClicked();
    void createChildBtn(RkFlowLayout *layout, const QVariant &node);

private:
    _FunctionMenuNode m_node;
};

// One page of the right pane: the children of a top-level node.
class RkSubMenuWidget : public QFrame
{
    Q_OBJECT

public:
    explicit RkSubMenuWidget(const QList<_FunctionMenuNode> &nodes, QWidget *parent = nullptr);

signals:
    void sigMenuBtnClicked(const _FunctionMenuNode &node);

public slots:
    void slotSubMenuActionClicked();

private:
    RkActionWidget *addAction(QLayout *layout, const _FunctionMenuNode &node);
};
