#pragma once

#include <QString>

// The current coder's rights: RightsString (store/program_state.h) holds one character per right,
// '1' granted and '0' refused, counted from 0.
enum Right : int {
    RightAdministrator = 0,
    RightAddDeleteCases = 1,
    RightAddDeleteVariables = 2,
    RightModifyDocuments = 3,
    RightCodingFeatures = 4,
    RightModifyCodebook = 5,
    RightAssignRemoveCodings = 6,
    RightViewOtherUsersCodings = 7,
    RightCodingRetrieval = 8,
    RightContentAnalysis = 9,
    RightStatisticalAnalysis = 10,
    RightViewOtherUsersEntries = 11,
    RightViewCommandLog = 12,
    RightViewVariables = 13,
    RightModifyVariables = 14,
    RightChangeMenuLevel = 15,
    RightMenuLevel = 17,   // '1' full, '2' short, '3' custom menus
};

inline constexpr int kRightsLength = 20;

// True when the current coder holds the right.
bool HasRight(int right);
// The current coder's menu level: 1 full, 2 short, 3 custom.
int MenuLevel();
