/*
 * Adapts the lexicon's service interface to the gloss functions: each method casts its integers to
 * the unsigned types those functions take and passes them on, and no state is kept between calls.
 */
#include "dictionaries/articles/glosses/ServicesArticlesGloses.h"

#include "dictionaries/articles/glosses/GlosesRelations.h"
#include "dictionaries/articles/glosses/ReserveTextesGloses.h"

void ServicesArticlesGloses::CollecteLexiesLiees(uint32_t decalage, std::set<uint16_t>& ensemble)
{
    gloses::CollecteMarquesGlose(decalage, ensemble);
}

std::string ServicesArticlesGloses::DonneGloseSememe(int classe, int trait, int32_t valeur2, int32_t valeur, int a,
                                                     int b)
{
    // The parameter names do not match their use: classe carries the relation, trait the class,
    // valeur2 list A and valeur list B.
    return gloses::GloseRelationNom(static_cast<uint16_t>(classe), static_cast<uint16_t>(trait),
                                    static_cast<uint32_t>(valeur2), static_cast<uint32_t>(valeur),
                                    static_cast<uint8_t>(a), b != 0);
}

std::string ServicesArticlesGloses::DonneGloseFonction(int code, int32_t valeur, int a, int b)
{
    return gloses::GloseRelationAdjectif(static_cast<uint16_t>(code), static_cast<uint32_t>(valeur),
                                         static_cast<uint8_t>(a), b != 0);
}

std::string ServicesArticlesGloses::DonneGloseTexte(const Lexie&, int32_t decalageTexte, int32_t valeur, int a, int b)
{
    // A negative offset turns into a very large one (-1 becomes 4294967295), falls outside the
    // pool and reads as the empty text.
    const char* texte = DonneReserveTextesGloses().DonneTexte(static_cast<uint32_t>(decalageTexte));
    return gloses::GloseTexteVerbe(texte, static_cast<uint32_t>(valeur), true, static_cast<uint8_t>(a), b != 0);
}

ServicesArticles* DonneServicesArticlesGloses()
{
    static ServicesArticlesGloses sServices;
    return &sServices;
}
