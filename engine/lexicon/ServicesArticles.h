#pragma once
// What the lexeme queries ask of the layers above the lexicon, as narrow
// interfaces that those layers implement and install:
// - ServicesArticles: the dictionary article generation (the collector of
//   related lexemes and the three gloss builders);
// - ServicesGuides: the language guides (the article that explains a rule).
// With nothing installed the queries find nothing: no related lexeme, empty
// glosses, guide article 0.

#include <cstdint>
#include <set>
#include <string>

class Lexie;

class ServicesArticles {
public:
    virtual ~ServicesArticles() = default;
    // Walks the kind-5 condition list at `decalage` and, for every record
    // of code 2372, inserts into the set the codes of the kind-5 list at that
    // record's value.
    virtual void CollecteLexiesLiees(uint32_t decalage, std::set<uint16_t>& ensemble) = 0;
    // The gloss of a sememe (class, semantic trait, second value, value).
    virtual std::string DonneGloseSememe(int classe, int trait, int32_t valeur2, int32_t valeur, int a, int b) = 0;
    // The gloss of a lexical function and its value.
    virtual std::string DonneGloseFonction(int code, int32_t valeur, int a, int b) = 0;
    // The gloss built from the text at offset `decalageTexte` of the built-in
    // gloss text table and a value.
    virtual std::string DonneGloseTexte(const Lexie& lexie, int32_t decalageTexte, int32_t valeur, int a, int b) = 0;
};

class ServicesGuides {
public:
    virtual ~ServicesGuides() = default;
    // The number of the guide article that explains a rule.
    virtual int DonneIndexGuidePourRegle(int regle) = 0;
    // The prisms of the corrector under which a detection of that rule (its
    // category) is classed, as an error and as an alert; false, both 0,
    // when the guides give none.
    virtual bool DonnePrismesPourRegle(int regle, uint16_t& erreur, uint16_t& alerte)
    {
        static_cast<void>(regle);
        erreur = alerte = 0;
        return false;
    }
    // The title of the guide article of a rule (UTF-8), empty when the
    // guides give none.
    virtual std::string DonneTitreArticlePourRegle(int regle)
    {
        static_cast<void>(regle);
        return {};
    }
    // Whether the guides hold an article of their own for a rule number
    // (not the default article every number without one falls back to).
    // Guides that know only titles hold an article where they give one.
    virtual bool AArticlePourRegle(int regle) { return !DonneTitreArticlePourRegle(regle).empty(); }
};

// The process-wide services (null: none). Installing is atomic; the object
// must outlive its use.
void InstalleServicesArticles(ServicesArticles* services);
ServicesArticles* DonneServicesArticles();
void InstalleServicesGuides(ServicesGuides* services);
ServicesGuides* DonneServicesGuides();
