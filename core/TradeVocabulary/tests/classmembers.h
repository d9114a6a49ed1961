#pragma once

// The members of one vocabulary class, listed by address so that the list only
// compiles and links when every member exists, is exported and has its type.

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

struct ClassMembers
{
    const char *className;
    std::vector<const QString *> texts;
    std::vector<const char *> characterArrays;
    std::vector<int> numbers;
    std::vector<const QStringList *> lists;

    int count() const
    {
        return int(texts.size() + characterArrays.size() + numbers.size() + lists.size());
    }
};

std::vector<ClassMembers> tradeVocabularyMembers();
// Builds and assigns one object of every class through its exported special members;
// returns the number of classes.
int constructTradeVocabularyClasses();
// Member counts as the vocabulary documents them, by class.
QHash<QString, int> tradeVocabularyDocumentedCounts();
