#pragma once

#include <vxwidget/vxwidget_global.h>

#include <vxskin/ihskin.h>

#include <QCompleter>
#include <QScopedPointer>

class QStringListModel;
class VxCompleterPrivate;

// The framework's completer for line edits: its own string list model that
// the owner refills, a drop-down 300 pixels wide, a skinned pop-up, and a
// signal when the user presses the mouse outside the visible pop-up and
// outside the edited widget.
class VXWIDGET_EXPORT VxCompleter : public QCompleter, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit VxCompleter(QObject *parent = nullptr);
    ~VxCompleter() override;

    // Watches the widget and its ancestors, completes it and takes the skin.
    void attachToWidget(QWidget *widget);
    void setStringList(const QStringList &texts);
    QStringListModel *stringListModel() const;
    // Completes at rect, then forces the pop-up to 300 pixels wide.
    void completeAt(const QRect &rect);

    void loadSkin(const QVariant &style) override;

    static constexpr int PopupWidth = 300;

signals:
    void completerFocusOutEvent();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QScopedPointer<VxCompleterPrivate> d;
};
