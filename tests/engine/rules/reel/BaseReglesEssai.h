#pragma once
// The generated binary rule table installed for the life of a test: the
// small built-in table and its pair index are put back afterwards.

#include "engine/parse/Analyseur.h"
#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/rules/BaseRegles.h"

namespace base_regles_essai {

class BaseReglesInstallee {
public:
    BaseReglesInstallee()
    {
        // The category classes and function flags the index reads.
        Analyseur::InitialiseTables();
        InstalleBaseRegles();
        ConstruisListesReglesParPaire();
    }
    ~BaseReglesInstallee()
    {
        InstalleReglesBinaires(nullptr);
        ConstruisListesReglesParPaire();
    }
    BaseReglesInstallee(const BaseReglesInstallee&) = delete;
    BaseReglesInstallee& operator=(const BaseReglesInstallee&) = delete;
};

}  // namespace base_regles_essai
