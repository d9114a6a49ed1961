#pragma once

// Decoders of one dictionary field or one point value, chosen by type name.
// They read through the bounded cursor; a value that does not fit in the
// body fails the cursor and stores nothing.

#include "rkbytecursor.h"
#include "rkfinancerecord.h"

class FINANCE_EXPORT IAnalyzeField
{
public:
    virtual ~IAnalyzeField() = default;
    virtual std::string analyzeFieldValue(ByteCursor &cur, const TAG_FIELD_INFO &info) = 0;
    virtual std::string analyzePointValue(ByteCursor &cur, const TAG_POINT_INFO &info) = 0;
    virtual void analyzeField(ByteCursor &cur, const TAG_FIELD_INFO &info, CFinanceRecord &record) = 0;
};

#define RK_DECLARE_FIELD(Name)                                                                    \
    class FINANCE_EXPORT Name : public IAnalyzeField                                             \
    {                                                                                            \
    public:                                                                                      \
        std::string analyzeFieldValue(ByteCursor &cur, const TAG_FIELD_INFO &info) override;     \
        std::string analyzePointValue(ByteCursor &cur, const TAG_POINT_INFO &info) override;     \
        void analyzeField(ByteCursor &cur, const TAG_FIELD_INFO &info,                           \
                          CFinanceRecord &record) override;                                      \
    };

RK_DECLARE_FIELD(AnalyzeCharField)
RK_DECLARE_FIELD(AnalyzeShortField)
RK_DECLARE_FIELD(AnalyzeIntField)
RK_DECLARE_FIELD(AnalyzeInt64Field)
RK_DECLARE_FIELD(AnalyzeFloatField)
RK_DECLARE_FIELD(AnalyzeDoubleField)
RK_DECLARE_FIELD(AnalyzeFinanceInfoField)
RK_DECLARE_FIELD(AnalyzeFinanceMarketField)
RK_DECLARE_FIELD(AnalyzeFiveDayFinanceField)
RK_DECLARE_FIELD(AnalyzeStringField)

#undef RK_DECLARE_FIELD
