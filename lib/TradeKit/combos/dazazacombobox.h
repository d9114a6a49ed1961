#pragma once

// Combo boxes of the trading forms: the styled single-choice box with a
// keyboard switch, search line, dictionary texts, defaults, no-selection text
// and auto-disable; the side box; a box that reports the previous index; the
// check-box multi-choice box; and the symbol search line.

#include <TradeKit/idazazashortcut.h>
#include <TradeKit/inputstatusstyle.h>
#include <TradeKit/tradekit_global.h>

#include <TradeUtils/tradeutilsdefine.h>
#include <vxskin/ihskin.h>
#include <vxwidget/vxsearchbox.h>

#include <QComboBox>
#include <QVariant>

class QCheckBox;
class QLineEdit;
class QListWidget;

class TRADEKIT_EXPORT DazazaComboBox : public QComboBox, public IHSkin, public IDazazaShortCut, public InputStatusStyle
{
    Q_OBJECT
    Q_INTERFACES(IHSkin IDazazaShortCut)
    Q_PROPERTY(QString selectState READ selectState WRITE setSelectState)
public:
    enum SwitchMode { LeftRightSwitch = 1, UpDownSwitch = 2 };

    explicit DazazaComboBox(QWidget *parent = nullptr);
    ~DazazaComboBox() override;

    void AddItemsList(const QStringList &texts, const QList<QVariant> &data);
    void AddItemsList(const QStringList &texts, const QStringList &data);
    void AddItemMaps(const QMap<QString, QString> &items);
    void ResetItemsList(const QStringList &texts, const QList<QVariant> &data, bool blockSignal = false,
                        bool keepCurrent = false);
    void ResetItemsList(const QStringList &texts, const QStringList &data, bool blockSignal = false,
                        bool keepCurrent = false);
    void ResetItemMaps(const QMap<QString, QString> &items, bool blockSignal = false, bool keepCurrent = false);
    void SetItemDictionary(const QString &key) { m_dictKey = key; }
    bool ResetUserDataList(const QStringList &data, bool blockSignal = false, bool keepCurrent = false);
    void SetDefaultText(const QString &text) { m_defaultText = text; }
    void SetDefaultData(const QVariant &data) { m_defaultData = data; }
    void SetCurrentData(const QVariant &data);
    void selectFirstItem();
    int firstItemIndex() const { return m_searchEnabled ? 1 : 0; }
    QList<QVariant> GetAllDataList() const;
    QStringList GetAllDataStringList() const;
    void SetAutoDisable(bool on);
    void ResetEnable();
    void SetNoSelectionText(const QString &text) { m_noSelectionText = text; }
    void SetNoSelectionColorOn(bool on) { m_noSelectionColour = on; }
    void setSwitchMode(SwitchMode mode) { m_switchMode = mode; }
    SwitchMode switchMode() const { return m_switchMode; }
    void setSearchEnabled();
    bool searchEnabled() const { return m_searchEnabled; }
    QLineEdit *searchLine() const { return m_searchLine; }
    QString selectState() const { return m_selectState; }
    void setSelectState(const QString &state);

    bool ProcessShortCutKey(QKeyEvent *event) override;
    QString ClassName() const override;
    void loadSkin(const QVariant &skinData) override;

public slots:
    void clear();

protected slots:
    void OnSearch(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Re-polishes when a style property changes.
    void repolish();

private:
    void appendItems(const QStringList &texts, const QList<QVariant> &data);
    void addSearchRow();

    QListWidget *m_searchList = nullptr;
    QLineEdit *m_searchLine = nullptr;
    bool m_searchEnabled = false;
    SwitchMode m_switchMode = LeftRightSwitch;
    bool m_autoDisable = false;
    QString m_defaultText;
    QVariant m_defaultData;
    QString m_dictKey;
    QString m_noSelectionText;
    bool m_noSelectionColour = false;
    QString m_selectState;
};

class TRADEKIT_EXPORT DazazaSideComboBox : public DazazaComboBox
{
    Q_OBJECT
public:
    explicit DazazaSideComboBox(QWidget *parent = nullptr);
    void SetSideList(const QStringList &sideUnions);
};

class TRADEKIT_EXPORT DazazaBlockCbx : public QComboBox
{
    Q_OBJECT
public:
    explicit DazazaBlockCbx(QWidget *parent = nullptr);

signals:
    void signalLastIndex(int index);
};

class TRADEKIT_EXPORT DazazaMultiComboBox : public QComboBox, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit DazazaMultiComboBox(QWidget *parent = nullptr);

    void addItem(const QString &text, const QVariant &data);
    void addItems(const QStringList &texts);
    void removeItem(int index);
    void clear();
    QString itemText(int index) const;
    QVariant itemData(int index, int role = Qt::UserRole) const;
    bool isIndexSelected(int index) const;
    void selectIndex(int index, bool checked);
    void selectFirstItem();
    int firstItemIndex() const { return m_searchEnabled ? 1 : 0; }
    QList<int> getCurrentSelectedIndex() const;
    QStringList getCurrentSelectedIndexData() const;
    QStringList getCurrentSelectedIndexText() const;
    void setNoSelectedText(const QString &text);
    void setItemDataOfAll(const QVariant &data) { m_allData = data; }
    void setSearchEnabled();
    QString shownText() const { return m_shownText; }
    QLineEdit *searchLine() const { return m_searchLine; }
    void hidePopup() override;
    void loadSkin(const QVariant &skinData) override;

signals:
    void signalCurrentSelectedChanged(const QString &text);
    void signalIndexClicked(int index);

public slots:
    void stateChanged(int state);
    void textChanged(const QString &text);
    void slotComboBoxIndexClicked(int index);
    void OnSearch(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCheckBox *checkBoxAt(int index) const;
    void refreshShownText();
    void addSearchRow();

    QLineEdit *m_searchLine = nullptr;
    bool m_searchEnabled = false;
    QListWidget *m_list = nullptr;
    QLineEdit *m_edit = nullptr;
    bool m_updating = false;
    QString m_shownText;
    QString m_noSelectionText;
    QVariant m_allData = QStringLiteral("-1");
};

class TRADEKIT_EXPORT DazazaSearchBox : public VxSearchBox
{
    Q_OBJECT
public:
    explicit DazazaSearchBox(QWidget *parent = nullptr);
    void SetSymbolListType(const QList<SymbolListType> &types) { m_types = types; }
    QString loadedVersion() const { return m_version; }

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    void initBox();
    QList<SymbolListType> m_types;
    QString m_version;
};
