#pragma once
// A search of the analyser's readings made one way then another (the inline
// walk and the walk through a callback): the same reading found and the same
// count of readings read, which the analysis budget uses.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

// Makes both searches, checks that they agree and gives the reading found.
template <typename EnLigne, typename Rappel>
Mot* CompareRecherches(EnLigne enLigne, Rappel rappel)
{
    const uint64_t avant = Analex::DonneLecturesLues();
    Mot* trouve = enLigne();
    const uint64_t lues = Analex::DonneLecturesLues() - avant;
    const uint64_t avantRappel = Analex::DonneLecturesLues();
    Mot* attendu = rappel();
    const uint64_t luesRappel = Analex::DonneLecturesLues() - avantRappel;
    EXPECT_EQ(trouve, attendu);
    EXPECT_EQ(lues, luesRappel);
    return trouve;
}
