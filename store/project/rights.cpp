/*
 * Reads the coder's rights from RightsString; a missing position counts as refused, a bad menu
 * level as 1.
 */
#include "store/project/rights.h"

#include "store/program_state.h"

bool HasRight(int right)
{
    return right >= 0 && right < RightsString.size() && RightsString.at(right) == u'1';
}

int MenuLevel()
{
    if (RightsString.size() <= RightMenuLevel)
        return 1;
    const int level = RightsString.at(RightMenuLevel).digitValue();
    return level >= 1 && level <= 3 ? level : 1;
}
