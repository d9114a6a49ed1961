#pragma once

#include "../widgetparts_global.h"
#include "quickmacro.h"

#include <rkcore/irkskin.h>

#include <QFrame>

class QLineEdit;

// The process-wide pop-up result list of symbol search. Installed as event
// filter on line edits; it places itself under the edit inside the edit's
// window and ranks the dictionary against the edit's text.
class WIDGETPARTS_EXPORT RkKeyBoradSprit : public QFrame, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    // The sprite; a sprite its window destroyed is made anew.
    static RkKeyBoradSprit *initance();

    QWidget *widget() override { return this; }
    void setDictData(const QuickMacroDict &dict);
    QuickMacroView *resultView() const { return m_view; }
    QuickMacroDict results() const { return m_results; }

signals:
    void signalStockSelected(QString strUrl, int nType);

public slots:
    void clear() {}
    void focusRowChanged(int nDirection);
    QString dbClicked(QModelIndex index, bool needOpenPage);
    QString dbClicked(QModelIndex index) { return dbClicked(index, false); }

private slots:
    void slotEditTextChanged();
    void slotEditDestroyed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RkKeyBoradSprit();
    ~RkKeyBoradSprit() override;

    void initUi();
    void showWithParent(QWidget *edit);
    void searchTextChanged(const QString &text);
    void updateResult(const QString &text);
    void hideSprite();
    void onViewChosen(const QModelIndex &index);

    QuickMacroView *m_view = nullptr;
    QuickMacroDict m_dict;
    QuickMacroIndex m_index;
    QuickMacroDict m_results;
    QStringList m_titles;
    QuickMacroGroups m_groups;
    int m_type = 0;
};
