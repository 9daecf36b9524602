#pragma once

#include "exchange/import/import_dispatch.h"

#include <functional>

class QWidget;

// Registers every importer this build has with the import dispatcher (exchange/import/import_dispatch.h).
// A new importer adds its line to InstallImporters; until it does, its item of the new-project dialog's
// importer menu stays hidden. Safe to call more than once.
void InstallImporters();

// Runs the wizard of an importer that asks for its own files instead of a source file (an item of the
// importer menu without a filter: the NVivo conversion), parented to parent. True when it made and
// opened a project; false when the build has no wizard for the importer.
bool RunImportWizard(Importer importer, QWidget *parent, const std::function<bool()> &closeProject,
                     const ProjectOpener &open);
