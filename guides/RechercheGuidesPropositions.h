#pragma once
// The results of a guides search: one article with its headword, its
// context extract (the occurrences highlighted) and its relevance.

#include <cstdint>
#include <list>
#include <string>

struct RechercheGuidesPropositions {
    // One piece of a context: the text before an occurrence, the occurrence,
    // the text after (UTF-8, decoded); joined when the text after runs up to
    // the next occurrence.
    struct MorceauContexte {
        std::string monAvant;
        std::string monMotSurligne;
        std::string monApres;
        bool estColleAuSuivant = false;
    };

    struct Resultat {
        std::string monMot;  // the search words, the last one as found
        std::string monTitreArticle;
        std::string monTitreGuide;
        std::string monContexte;  // HTML
        std::list<MorceauContexte> mesMorceauxContexte;
        uint32_t monNoArticle = 0;
        bool estDansTitre = false;
        int maPertinence = 0;
        bool aucunResultatTrouvay = false;
        bool monResultatVisitay = false;
    };
};
