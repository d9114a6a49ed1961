#pragma once

#include "../widgetparts_global.h"
#include "quickmacro.h"

#include <rkcore/irkskin.h>

#include <QLineEdit>
#include <QObject>

class QCompleter;
class QSortFilterProxyModel;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// The suggestion pop-up of RkNewSearchLineEdit: 400 ms after the user stops
// typing it lists the codes and abbreviations containing the text.
class WIDGETPARTS_EXPORT RkCompleter : public QObject
{
    Q_OBJECT

public:
    explicit RkCompleter(QLineEdit *parent);
    ~RkCompleter() override;

    bool eventFilter(QObject *obj, QEvent *ev) override;
    void showCompletion(const QStringList &choices, const QStringList &hits);
    QTreeWidget *popup() const { return m_popup; }
    QTimer *timer() const { return m_timer; }
    // The wait after the last keystroke (400 ms).
    void setDelay(int ms);

public slots:
    void doneCompletion();
    void preventSuggest();
    void autoSuggest();
    void slotRspCodeSearchs();

private:
    QLineEdit *m_editor;
    QTreeWidget *m_popup;
    QTimer *m_timer;
};

// The symbol search box of the data pages: letters, digits, "." and "_".
class WIDGETPARTS_EXPORT RkNewSearchLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit RkNewSearchLineEdit(QWidget *parent = nullptr);

    void setDictData(const QuickMacroDict &dict);
    QuickMacroDict getDictData() const { return m_dict; }
    RkCompleter *completer() const { return m_completer; }

private:
    RkCompleter *m_completer;
    QuickMacroDict m_dict;
};

// A line edit with a standard completer whose pop-up is a result list.
class WIDGETPARTS_EXPORT RkKeyBoradLineEdit : public QLineEdit, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkKeyBoradLineEdit(QWidget *parent = nullptr);

    QWidget *widget() override { return this; }
    void setDictData(const QuickMacroDict &dict);
    QuickMacroView *resultView() const { return m_view; }
    QCompleter *macroCompleter() const { return m_completer; }
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void signalStockSelected(QString strUrl, int nType);

public slots:
    void clear() {}
    void focusRowChanged(int nDirection);
    QString dbClicked(QModelIndex index, bool needOpenPage);
    QString dbClicked(QModelIndex index) { return dbClicked(index, false); }

private:
    void initUi();
    void searchTextChanged(const QString &text);
    void updateResult(const QString &text);
    void setTableData(const QuickMacroDict &results, const QStringList &titles,
                      const QuickMacroGroups &groups, bool showTag);

    QuickMacroView *m_view = nullptr;
    QuickMacroDict m_dict;
    QuickMacroDict m_results;
    QStringList m_titles;
    QuickMacroGroups m_groups;
    int m_type = 0;
    QCompleter *m_completer = nullptr;
    DataModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
};
