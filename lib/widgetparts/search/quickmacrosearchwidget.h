#pragma once

#include "../widgetparts_global.h"
#include "quickmacro.h"

#include <rkcore/irkskin.h>

#include <QPointer>
#include <QWidget>

class QLineEdit;

// The type-to-search overlay: a printable key on a watched widget opens a
// search box in its bottom-right corner with a ranked result list; a page
// may name an outside line edit to take the search box's place.
class WIDGETPARTS_EXPORT QuickMacroSearchWidget : public QWidget, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    // The widget; one its parent destroyed is made anew.
    static QuickMacroSearchWidget *initance();

    QWidget *widget() override { return this; }
    void setDictData(const QuickMacroDict &dict);
    void setExtendItems(QStringList &titles, QuickMacroGroups &groups);
    void setReplaceLineEdit(QLineEdit *edit) { m_replaceEdit = edit; }
    void setType(int type) { m_type = type; }
    void setWidth(int w);
    void showSearchEdit(bool show);
    QLineEdit *searchEdit() const { return m_searchEdit; }
    QTableView *tableView() const { return m_view; }
    QWidget *container() const { return m_container; }

signals:
    void newSearchResultCount(int nCount);
    void stockSelected(QString strUrl, int nType);
    void extendSelected(QString strTitle, int nIndex, int nType);

public slots:
    void searchTextChanged(QString text);
    void focusRowChanged(int nDirection);
    bool enterIsEnabled();

protected slots:
    void dbClicked(QModelIndex index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QuickMacroSearchWidget();
    ~QuickMacroSearchWidget() override;

    void fitContainer();
    void hideAndFocusParent();

    QWidget *m_container = nullptr;
    QLineEdit *m_searchEdit = nullptr;
    QPointer<QLineEdit> m_replaceEdit;
    QuickMacroView *m_view = nullptr;
    QuickMacroDict m_dict;
    QuickMacroIndex m_index;
    QuickMacroDict m_results;
    QStringList m_titles;
    QuickMacroGroups m_groups;
    int m_type = 0;
};
