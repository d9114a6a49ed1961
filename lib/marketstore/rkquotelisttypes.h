#pragma once

// Types of the quote lists: the server's sort order of a board-rank request
// and the security entry a quote list hands to the main window.

#include <finance/rkdictstore.h>

#include <QMetaType>

// Sort order of a board-rank request, as the quote server numbers it.
enum ESortMode {
    SORT_MODE_DESC = 0,
    SORT_MODE_ASC = 1,
    SORT_MODE_NONE = 2,
};

namespace RkMarketStore {

// One security of a quote list: security id, code, name and market; the
// other dictionary fields keep their defaults.
struct CDictVerData : TAG_DICT_VER_DATA
{
};

} // namespace RkMarketStore

Q_DECLARE_METATYPE(RkMarketStore::CDictVerData)
