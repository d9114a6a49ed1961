#pragma once

// One tab of VXTabWidget: the title, an in-place editor for renaming and a
// close button. Internal to the tab widget.

#include <QFrame>
#include <QPoint>

class QLineEdit;
class QPushButton;
class VxLabel;

class VxTabBarButton : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
public:
    explicit VxTabBarButton(QWidget *parent = nullptr);

    bool isChecked() const;
    // A tab that becomes unchecked leaves renaming, keeping the typed text.
    void setChecked(bool checked);

    // Sets the label and the editor.
    void setText(const QString &text);
    QString text() const;

    void setEditable(bool editable);
    bool isEditable() const;

signals:
    void clicked();
    void signalCloseTabWidget();
    void signalTabTextChanged(const QString &text);
    void signalTabDragOut();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startEditing();
    void finishEditing();
    void cancelEditing();
    void repolish();

    VxLabel *m_label = nullptr;
    QLineEdit *m_editor = nullptr;
    QPushButton *m_closeButton = nullptr;
    bool m_checked = false;
    bool m_editable = false;
    bool m_editing = false;
    QPoint m_pressPos;
    bool m_pressed = false;
    bool m_dragging = false;
};
