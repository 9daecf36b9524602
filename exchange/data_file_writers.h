#pragma once

// Registers the SPSS and Stata writers with the grid output (store/grid_table.h), so that saving a result
// table offers them. Called once at start-up.
void RegisterDataFileWriters();
