#pragma once

#include <QLineEdit>
#include <QStringList>
#include <QUrl>

class QAction;
class QActionGroup;
class QToolButton;
class RkCustomMenu;

// The global search box: a menu of the search engines of "searchEngine.ini"
// at its leading edge, a paste-and-search button at its trailing edge. The
// chosen engine is remembered in "user.ini:SearhEngine/defaultIndex";
// Enter opens the engine's address for the typed text in the main window.
class RkSearchLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit RkSearchLineEdit(QWidget *parent = nullptr);
    ~RkSearchLineEdit() override;

    QAction *engineAction() const { return m_engineAction; }
    QActionGroup *engineGroup() const { return m_engineGroup; }
    QToolButton *searchButton() const { return m_searchButton; }
    // The address searching would open for the current text; invalid when
    // nothing would be opened.
    QUrl searchUrl() const;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void chooseDefaultEngine();
    void engineChosen(QAction *action);
    void search();
    void pasteAndSearch();
    static QString clipboardText();

    QAction *m_engineAction;
    QToolButton *m_searchButton;
    QAction *m_searchButtonAction;
    RkCustomMenu *m_engineMenu;
    QActionGroup *m_engineGroup;
};
