#pragma once

// Registers every importer this build has with the import dispatcher (exchange/import/import_dispatch.h).
// A new importer adds its line to InstallImporters; until it does, its item of the new-project dialog's
// importer menu stays hidden. Safe to call more than once.
void InstallImporters();
