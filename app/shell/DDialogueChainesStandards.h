#pragma once
// The titles of the standard buttons of a dialogue, built once per process.

#include <string>

class DDialogueChainesStandards {
public:
    // The title of a standard button value; null for a value not in the
    // table.
    static const char* ChaineAvecBouton(unsigned int bouton);
};
