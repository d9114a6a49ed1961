#pragma once

// The library class, and every vocabulary of the library in one include.

#include <TradeVocabulary/tradevocabulary_global.h>

#include <TradeVocabulary/dazaza_msgtype.h>
#include <TradeVocabulary/dazaza_fields.h>
#include <TradeVocabulary/dazaza_values.h>
#include <TradeVocabulary/zeval_keys.h>
#include <TradeVocabulary/zeval_values.h>
#include <TradeVocabulary/dazazaconstants.h>
#include <TradeVocabulary/algo_fields.h>
#include <TradeVocabulary/algo_values.h>
#include <TradeVocabulary/multi_fields.h>
#include <TradeVocabulary/multi_values.h>
#include <TradeVocabulary/autoplanfield.h>

class TRADEVOCABULARY_EXPORT TradeVocabulary
{
public:
    TradeVocabulary();
    TradeVocabulary &operator=(const TradeVocabulary &other);
    TradeVocabulary &operator=(TradeVocabulary &&other);
};
