#pragma once

// Formula input with completion: a pop-up under the cursor offers the
// variables (or a variable's members after a dot) that fit the word being
// typed; IsCurTextValid checks the whole formula.

#include <TradeKit/tradekit_global.h>

#include <vxskin/ihskin.h>

#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>

class QListView;
class QStringListModel;

class TRADEKIT_EXPORT DazazaFormulaPrompter : public QLineEdit, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHSkin)
public:
    explicit DazazaFormulaPrompter(QWidget *parent = nullptr);

    void SetFormulaItems(const QMap<QString, QStringList> &items);
    void SetListViewSize(int width, int height);
    bool IsCurTextValid() const;
    QListView *popup() const { return m_list; }
    QStringList candidates() const;
    void loadSkin(const QVariant &skinData) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool keyPressed(QKeyEvent *event);
    bool focusOut(QFocusEvent *event);
    void showCandidates(const QStringList &candidates);
    void setBoundaryPattern(const QString &pattern) { m_boundary = QRegularExpression(pattern); }
    QMap<QString, QStringList> m_items;

private slots:
    void slotSetCompleter();

private:
    QString currentWord() const;
    void complete(const QModelIndex &index);

    QRegularExpression m_valid;
    QListView *m_list = nullptr;
    QStringListModel *m_model = nullptr;
    QRegularExpression m_boundary;
};

class TRADEKIT_EXPORT DazazaFormulaNormal : public DazazaFormulaPrompter
{
    Q_OBJECT
public:
    explicit DazazaFormulaNormal(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
