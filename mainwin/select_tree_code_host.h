#pragma once

// What the code selection tree needs of the window that owns the codebook to add a code from it: the
// main window implements it, and a tree made with that window as its parent shows its new-code button.
class SelectTreeCodeHost
{
public:
    virtual ~SelectTreeCodeHost() = default;
    // The coder may add codes to the codebook.
    virtual bool MayAddCodeFromTree() const = 0;
    // Adds one code through the code definition dialog, starting from the codebook item at selected
    // (-1: none), and writes the codebook back. Returns the new code's index, -1 when none was added.
    virtual int AddCodeFromTree(int selected) = 0;
};
