// The main window's side of the services that the retrieval and exchange windows call.

#include "mainwin/window/main_window.h"

int TMain::CaseListCount() const
{
    return CaseShownCount;
}

int TMain::CurrentDocLength() const
{
    return MemoTextLength;
}

QString TMain::CurrentDocumentVariable() const
{
    return CurrentDocVar;
}

void TMain::SetBulkScanActive(bool active)
{
    BulkScanActive = active;
}

void TMain::SetCaseListBuilding(bool building)
{
    CaseListBuilding = building;
}

void TMain::ApplyCaseDescriptor(const QString &description, const QString &group, bool caseTree)
{
    CaseDescriptor descriptor;
    descriptor.Description = description;
    descriptor.Group = group;
    descriptor.CaseTree = caseTree;
    ApplyCaseDescriptor(descriptor);
}
