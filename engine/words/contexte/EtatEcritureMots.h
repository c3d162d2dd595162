#pragma once
// The state carried through one rendering of words (one designated word or
// node, with every dependant it writes): what to write before the next form,
// whether a form was written, and whether words were left out since.

struct EtatEcritureMots {
    // Written before the next word form (a space, or the two characters
    // withheld from a form ending in a hyphen and one character); none.
    const char* monSeparateur = nullptr;
    bool monDejaEcrit = false;
    // Words were left out since the last form: the next one is preceded by
    // " … " once a form has been written.
    bool monApresLacune = true;
    // The characters withheld from the last form, kept here so that the
    // separator outlives the buffer the form came from.
    char mesCarsRetenus[3] = {};
};
