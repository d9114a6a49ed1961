#pragma once

// Records the field decoders fill: a security, a code and market, and one
// row of a list reply.

#include "finance_global.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>

struct FINANCE_EXPORT CFinanceInfo
{
    std::string m_sFinanceCode;
    std::string m_sFinanceName;
    std::uint8_t m_iBit = 0;
    int m_iMarket = 1;
    int m_iFinanceType = 2;
};

struct FINANCE_EXPORT CFinanceMarket
{
    std::string m_sFinanceCode;
    int m_iFinanceMarket = 1;
};

struct TAG_FIVE_DAY_ITEM
{
    std::int64_t m_iTime = 0;
    double m_dValue = 0.0;
};

struct FINANCE_EXPORT CFinanceRecord
{
    std::string m_sFinanceCode;
    std::string m_sFinanceName;
    std::uint8_t m_iBit = 0;
    int m_iMarket = 1;
    int m_iFinanceType = 2;
    CFinanceMarket m_oFinanceMarket;
    std::map<int, std::string> m_mapFieldValue;
    std::list<TAG_FIVE_DAY_ITEM> m_lstFiveDay;

    void reset() { *this = CFinanceRecord(); }
};

class IAnalyzeField;

struct TAG_FIELD_INFO
{
    int m_iFieldID = -1;
    int m_iFieldLen = 0;
    int m_iScale = 0;
    std::string m_sFieldType;
    IAnalyzeField *m_pDecoder = nullptr; // resolved from the type once
};

struct TAG_POINT_INFO
{
    std::string m_sFieldType;
    int m_iFieldLen = 0;
    int m_iScale = 0;
    IAnalyzeField *m_pDecoder = nullptr;
};
