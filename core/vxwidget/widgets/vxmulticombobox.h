#pragma once

#include <vxwidget/vxwidget_global.h>

#include <vxskin/ihskin.h>

#include <QComboBox>
#include <QList>
#include <QVariant>

class QListWidget;
class QLineEdit;
class QCheckBox;

// Combo box for choosing several entries at once: a check box per entry in
// the drop-down, and the closed box shows the checked entries' texts joined
// by ";" (or the no-selection text), read-only. Each entry keeps its data
// under Qt::UserRole and its text under Qt::UserRole + 1.
class VXWIDGET_EXPORT VxMultiComboBox : public QComboBox, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit VxMultiComboBox(QWidget *parent = nullptr);

    void addItem(const QString &text, const QVariant &data);
    void addItems(const QStringList &texts);
    void clear();
    void removeItem(int index);

    // Checks or unchecks an entry from code; emits nothing.
    void selectIndex(int index, bool checked);
    bool isIndexSelected(int index) const;

    QList<int> getCurrentSelectedIndex() const;
    QList<QVariant> getCurrentSelectedIndexData() const;
    QList<QString> getCurrentSelectedIndexText() const;

    QVariant itemData(int index, int role) const;
    QString itemText(int index) const;

    void setNoSelectedText(const QString &text);
    void resizeListWidth(int width);

    void showPopup() override;
    void hidePopup() override;

    void loadSkin(const QVariant &style) override;

signals:
    void signalCurrentSelectedChanged(QString text);
    void signalIndexClicked(int index);

public slots:
    void stateChanged(int state);
    void textChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCheckBox *checkBoxAt(int index) const;
    QString buildSelectionText() const;
    void showSelection(bool setEmptyToolTip);

    QListWidget *m_list = nullptr;
    QLineEdit *m_edit = nullptr;
    bool m_updating = false;
    QString m_selectionText;
    QString m_noSelectionText;
};
