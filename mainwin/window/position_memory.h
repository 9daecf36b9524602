#pragma once

// Remembering where the user is (the current case and the caret in its document) around a command that
// moves through the cases, and going back there afterwards.

// Remembers the current case's record number and the document editor's caret position.
void SavePosition();
// Moves back to the remembered case and, when a caret position above 0 was remembered, puts the caret
// back there.
void RestorePosition();
