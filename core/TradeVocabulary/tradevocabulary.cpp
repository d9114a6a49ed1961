#include <TradeVocabulary/tradevocabulary.h>

// Compiled in here so that the library holds its own copies of the shared texts.
#include <TradeVocabulary/sharedtexts.h>

TradeVocabulary::TradeVocabulary() = default;
TradeVocabulary &TradeVocabulary::operator=(const TradeVocabulary &) = default;
TradeVocabulary &TradeVocabulary::operator=(TradeVocabulary &&) = default;
