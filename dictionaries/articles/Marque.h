#pragma once
// One usage mark as an article shows it: its label, its short text, its
// explanation and the guide article that explains it. A plain record,
// copied member by member.

#include <cstdint>

#include "base/text/UniChaine.h"

struct Marque {
    // Kinds of mark.
    static constexpr uint8_t kAucune = 0;
    static constexpr uint8_t kDomaine = 1;
    static constexpr uint8_t kUsage = 2;
    static constexpr uint8_t kTresFamilier = 3;
    static constexpr uint8_t kOu = 4;  // the joiner between two marks
    static constexpr uint8_t kEtiquette = 5;

    Marque() = default;
    explicit Marque(uint8_t sorte) : type(sorte) {}

    UniChaine article;  // link of the guide article (XMLGenerateurOuvrage::DonneLienGuide)
    UniChaine titreArticle;
    UniChaine explication;
    UniChaine libelle;      // the text shown
    UniChaine abreviation;  // the short text, the label when there is none
    uint8_t type = kAucune;
};
