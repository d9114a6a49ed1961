#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;

// Editor of one keyboard shortcut: a description, a read-only field showing
// the combination (Ctrl+Alt+F5) and a hint. The user presses the keys in the
// field; on the first key release the recorded key codes are reported.
class VXWIDGET_EXPORT VxShortCutKeyWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VxShortCutKeyWidget(QWidget *parent = nullptr);

    // keys: key codes as decimal text, added to what is already recorded.
    void setShortcutKey(const QVariant &keys);
    void setShortcutKeyDesc(const QString &text);
    QString getShortcutKeyDesc() const;
    void setShortcutKeyId(int id);
    int getShortcutKeyId() const;

signals:
    void signalKeys(const QStringList &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupForm();
    void addKey(int key);

    QLabel *m_labelDesc = nullptr;
    QLineEdit *m_lineEditKey = nullptr;
    QLabel *m_labelNotify = nullptr;
    QStringList m_keys;
    QString m_sequence;
    QString m_description;
    int m_shortcutId = -1;
};
