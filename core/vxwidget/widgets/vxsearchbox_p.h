#pragma once

// Internal state of VxSearchBox and its search object.

#include <vxwidget/vxwidget_global.h>

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class VxCompleter;
class VxSearchBox;

// The search box's search object: it finds the candidates for the typed
// text, puts them into the pop-up and finishes a completion. While the box
// sets its text from code, suggestions are held back.
class VXWIDGET_EXPORT VXSearch : public QObject
{
    Q_OBJECT
public:
    explicit VXSearch(VxSearchBox *box);

    // Lets suggestions follow text changes again after preventSuggest.
    void resumeSuggest() { m_suggestHeld = false; }

public slots:
    // Takes the pop-up's current row, when there is one, and hides the pop-up.
    void doneCompletion();
    // Holds back suggestions (and the clearing of a chosen symbol) while the
    // box's text is set from code.
    void preventSuggest();
    // After typing: a chosen symbol is cleared, and the candidates for the
    // text are looked up and shown.
    void autoSuggest();
    // Shows the answer of the last code search in the pop-up; a text of the
    // minimum length with one candidate takes it at once.
    void slotRspCodeSearchs();

private:
    VxSearchBox *m_box;
    QStringList m_answer;
    bool m_suggestHeld = false;
};

class VxSearchBoxPrivate
{
public:
    ~VxSearchBoxPrivate();

    QString securityType;
    QStringList codeEntries;  // symbol, separator, name
    QStringList spellEntries; // spell code, "&", code entry
    QString symbol;
    int minMatchLength = 6;
    int maxFilterShowSize = 100;
    bool autoMatchWhenFocusOut = true;
    QPointer<VxCompleter> completer;
    int searchMode = 1;
    int announceTimerId = -1;
    bool errorCodeMsgBoxOn = true;
    bool emitErrorAtFocusOut = false;
    VXSearch *search = nullptr; // child of the box
};
