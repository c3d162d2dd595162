// The contexts that exempt a word from a usage remark, by the word and by
// the link, and the street-number test they share.

#include "engine/rules/ExclusionsRemarquesUsage.h"

#include <gtest/gtest.h>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/SemantiqueQualifiee.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

SememeLexie Sens(uint16_t code)
{
    const CodeSemantiqueQualifie q = DecodeCodeSemantique(code);
    return SememeLexie{static_cast<int16_t>(q.qualificatif), q.base, 0, 255, 0, 0};
}

class ExclusionsRemarquesUsage : public PremierParcoursEssai {};

// By the word: a subordinating conjunction under function 1, a name with
// a child 194, a capitalised word with a child 193, a link 193 under a
// capitalised governor (not under a lower-case one), «se faire» (628 under
// 767, code 136); a plain noun is not exempt.
TEST_F(ExclusionsRemarquesUsage, ByTheWord)
{
    SArbre* verbe = A({.categorie = 151, .debut = 0});
    const typLien racine{nullptr, verbe, 0, 0};
    const typLien conjonction{&racine, A({.categorie = 174, .debut = 1}), 1, 0};
    EXPECT_TRUE(exclusions_remarques::SelonNoyau(&conjonction, 0));
    const typLien nom{&racine, A({.categorie = 45, .debut = 1}), 74, 0};
    EXPECT_FALSE(exclusions_remarques::SelonNoyau(&nom, 0));
    SArbre* titre = A({.categorie = 45, .debut = 1});
    Avec(titre, A({.categorie = 68, .debut = 2}), 194, 2);
    const typLien avec194{&racine, titre, 74, 0};
    EXPECT_TRUE(exclusions_remarques::SelonNoyau(&avec194, 0));
    SArbre* majuscule = A({.categorie = 45, .debut = 1, .forme = "Rue"});
    Avec(majuscule, A({.categorie = 68, .debut = 2}), 193, 2);
    const typLien avec193{&racine, majuscule, 74, 0};
    EXPECT_TRUE(exclusions_remarques::SelonNoyau(&avec193, 0));

    for (const char* forme : {"Paris", "paris"}) {
        SCOPED_TRACE(forme);
        SArbre* g = A({.categorie = 68, .debut = 0, .forme = forme});
        const typLien haut{nullptr, g, 0, 0};
        const typLien l{&haut, A({.categorie = 45, .debut = 1}), 193, 0};
        EXPECT_EQ(exclusions_remarques::SelonNoyau(&l, 0), forme[0] == 'P');
    }

    const typLien faire{nullptr, A({.categorie = 151, .lexie = 767, .debut = 0}), 0, 0};
    const typLien se{&faire, A({.categorie = 151, .lexie = 628, .debut = 1}), 76, 0};
    EXPECT_TRUE(exclusions_remarques::SelonNoyau(&se, 136));
    EXPECT_FALSE(exclusions_remarques::SelonNoyau(&se, 137));
    EXPECT_FALSE(exclusions_remarques::SelonNoyau(nullptr, 0));
}

// The marks: a marked link exempts every code but 112; a parent record
// marked 2 exempts every code; under function 22 the governor's record is
// read, and without a governor the link's own.
TEST_F(ExclusionsRemarquesUsage, TheMarksOfTheLink)
{
    SArbre* g = A({.categorie = 151, .debut = 0});
    SArbre* d = A({.categorie = 45, .debut = 1});
    const typLien racine{nullptr, g, 0, 0};
    const typLien marque{&racine, d, 74, 1};
    EXPECT_TRUE(exclusions_remarques::SelonVoisins(&marque, 0));
    EXPECT_TRUE(exclusions_remarques::SelonVoisins(&marque, 150));
    EXPECT_FALSE(exclusions_remarques::SelonVoisins(&marque, 112));
    const typLien drapeau40{&racine, d, 74, 0x40};
    EXPECT_TRUE(exclusions_remarques::SelonVoisins(&drapeau40, 150));
    EXPECT_FALSE(exclusions_remarques::SelonVoisins(&drapeau40, 200));

    const typLien racine2{nullptr, g, 0, 2};
    const typLien sousMarque2{&racine2, d, 74, 0};
    EXPECT_TRUE(exclusions_remarques::SelonVoisins(&sousMarque2, 112));

    const typLien lien22{&racine, d, 22, 1};
    EXPECT_FALSE(exclusions_remarques::SelonVoisins(&lien22, 0));
    const typLien seul22{nullptr, d, 22, 1};
    EXPECT_TRUE(exclusions_remarques::SelonVoisins(&seul22, 0));
    const typLien libre{&racine, d, 74, 0};
    EXPECT_FALSE(exclusions_remarques::SelonVoisins(&libre, 0));
    EXPECT_FALSE(exclusions_remarques::SelonVoisins(nullptr, 0));
}

// A bracketed word (children 159 and 160 right around it) is exempt from
// every remark outside 307 to 335.
TEST_F(ExclusionsRemarquesUsage, ABracketedWord)
{
    SArbre* g = A({.categorie = 151, .debut = 0});
    SArbre* d = A({.categorie = 45, .debut = 2});
    Avec(d, A({.categorie = 180, .debut = 3}), 160, 2);
    Avec(d, A({.categorie = 180, .debut = 1}), 159, 1);
    const typLien racine{nullptr, g, 0, 0};
    const typLien lien{&racine, d, 74, 0};
    for (uint16_t code : {0, 150, 306, 336}) EXPECT_TRUE(exclusions_remarques::SelonVoisins(&lien, code)) << code;
    for (uint16_t code : {307, 320, 335}) EXPECT_FALSE(exclusions_remarques::SelonVoisins(&lien, code)) << code;
}

// Codes 315 to 324 and 334 on an adjective: exempt when its subject names
// neither a person (1645) nor several things (10191); never for a person.
TEST_F(ExclusionsRemarquesUsage, AnAdjectiveByItsSubject)
{
    struct Cas {
        const char* quoi;
        std::vector<SememeLexie> sens;
        uint16_t code;
        bool exclu;
    } cas[] = {
        {"a thing", {}, 315, true},
        {"a thing, code 334", {}, 334, true},
        {"a person", {Sens(1645)}, 315, false},
        {"several things", {Sens(10191)}, 324, false},
        {"another code", {}, 325, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* g = A({.categorie = 151, .debut = 0});
        SArbre* d = A({.categorie = 51, .debut = 1});
        SArbre* proposition = A({.categorie = 151, .debut = 3});
        Avec(proposition, A({.categorie = 45, .sens = c.sens, .debut = 2}), 270, 1);
        Avec(d, proposition, 80, 2);
        const typLien racine{nullptr, g, 0, 0};
        const typLien lien{&racine, d, 74, 0};
        EXPECT_EQ(exclusions_remarques::SelonVoisins(&lien, c.code), c.exclu);
    }
}

// The street-number test: a node 407 with a door number (no other node)
// or beside a street word (1183, 1184, 1187); a node 209, or any node with
// a door number.
TEST_F(ExclusionsRemarquesUsage, TheStreetNumberTest)
{
    SArbre* avecNumero = A({.categorie = 45, .debut = 1, .categorieArbre = 407});
    Avec(avecNumero, A({.categorie = 71, .debut = 0}), 189, 1);
    EXPECT_TRUE(EstNoeud407AvecTrait1183_1184_1187(avecNumero, nullptr));
    SArbre* nu = A({.categorie = 45, .debut = 1, .categorieArbre = 407});
    EXPECT_FALSE(EstNoeud407AvecTrait1183_1184_1187(nu, nullptr));
    for (uint16_t t : {1183, 1184, 1187})
        EXPECT_TRUE(EstNoeud407AvecTrait1183_1184_1187(nu, A({.categorie = 45, .traits = {T(t)}}))) << t;
    EXPECT_FALSE(EstNoeud407AvecTrait1183_1184_1187(nu, A({.categorie = 45, .traits = {T(1185)}})));
    EXPECT_TRUE(EstNoeud407AvecTrait1183_1184_1187(A({.categorie = 45, .categorieArbre = 209}), nullptr));
    EXPECT_FALSE(EstNoeud407AvecTrait1183_1184_1187(nullptr, nullptr));
}

// The rules install the tests as the exclusion services.
TEST_F(ExclusionsRemarquesUsage, InstalledAsTheServices)
{
    SArbre* g = A({.categorie = 151, .debut = 0});
    const typLien racine{nullptr, g, 0, 0};
    const typLien marque{&racine, A({.categorie = 45, .debut = 1}), 74, 1};
    EXPECT_TRUE(DonneServicesReglesPhrase().EstLienExcluSelonVoisins(&marque, 0, 0));
    EXPECT_FALSE(DonneServicesReglesPhrase().EstLienExcluSelonVoisins(&marque, 112, 0));
    const typLien conjonction{&racine, A({.categorie = 174, .debut = 1}), 1, 0};
    EXPECT_TRUE(DonneServicesReglesPhrase().EstLienExclu(&conjonction, 0));
}

}  // namespace
