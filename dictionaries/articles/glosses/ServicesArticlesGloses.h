#pragma once
// The lexicon's article services given by the relation glosses: the usage
// marks of a condition list, and the glosses of a noun's, an adjective's and
// a verb's relation (GlosesRelations.h). The engine's start-up installs the
// process-wide instance (InstalleServicesArticles).

#include "engine/lexicon/ServicesArticles.h"

class ServicesArticlesGloses : public ServicesArticles {
public:
    // The usage-mark codes of the list's 2372 conditions.
    void CollecteLexiesLiees(uint32_t decalage, std::set<uint16_t>& ensemble) override;
    // GloseRelationNom: the relation, the class, lists A and B, the format
    // and the abbreviated flag.
    std::string DonneGloseSememe(int classe, int trait, int32_t valeur2, int32_t valeur, int a, int b) override;
    // GloseRelationAdjectif: the function, its list, the format and the
    // abbreviated flag.
    std::string DonneGloseFonction(int code, int32_t valeur, int a, int b) override;
    // GloseTexteVerbe on the pool's text at the offset, capitalised.
    std::string DonneGloseTexte(const Lexie& lexie, int32_t decalageTexte, int32_t valeur, int a, int b) override;
};

// The process-wide instance.
ServicesArticles* DonneServicesArticlesGloses();
