// The agreement settlement of a node: a node that governs itself, a verbal
// node, a quantity with its complement (the rows of the table), a quantity
// without one, the gender mirror, and the lexicon's node services reaching
// the settlement once the predicate library is installed.

#include "engine/predicates/accord/AccordNoeuds.h"

#include <gtest/gtest.h>

#include "engine/parse/ServicesAccord.h"
#include "engine/parse/ServicesArbreSArbre.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/accord/NomsQuantifies.h"
#include "engine/words/PredicatsLexicaux.h"
#include "tests/engine/predicates/accord/AccordEssai.h"

namespace {

class AccordNoeuds : public AccordEssai {
protected:
    AccordNoeuds() : AccordEssai(LexiesConnuesNumerotees({250, 356, 366, 506, 871})) {}

    // A quantity of trait 1421 with a singular determiner of trait 1064 and,
    // when `complement` is given, a complement of node category 405 under
    // function 85 (its number must allow the plural for it to carry the
    // quantity's).
    SArbre* Quantite(const MasquesAccord& propre, const MasquesAccord* complement, SArbre** c = nullptr)
    {
        SArbre* q = N(45, propre, {T(1421)}, 0, 1);
        if (complement != nullptr) {
            SArbre* k = N(45, *complement, {}, 405, 3);
            Avec(q, k, 85, 2);
            if (c != nullptr) *c = k;
        }
        // Entries are added in front: the left ones last.
        MasquesAccord singulier;
        singulier.nombre = 1;
        return Avec(q, N(53, singulier, {T(1064)}, 0, 0), 110, 1);
    }
    // A quantity of traits 1421 and 1419 without a complement, its
    // determiner of trait 1066 in the singular.
    SArbre* QuantiteSansComplement(const MasquesAccord& propre)
    {
        SArbre* q = N(45, propre, {T(1421), T(1419)}, 0, 1);
        MasquesAccord singulier;
        singulier.nombre = 1;
        Avec(q, N(53, singulier, {T(1066)}, 0, 0), 110, 1);
        return q;
    }
};

// What a node holds after a settlement.
struct Etat {
    uint16_t genre, nombre;
    uint8_t genreAccord, nombreAccord;
};

Etat EtatDe(SArbre* n)
{
    const auto* m = static_cast<const MotAccord*>(n->DonneNoyau());
    return {m->genre, m->nombre, m->genreAccord, m->nombreAccord};
}

void Compare(const Etat& vu, const Etat& attendu, const char* quoi)
{
    EXPECT_EQ(vu.genre, attendu.genre) << quoi;
    EXPECT_EQ(vu.nombre, attendu.nombre) << quoi;
    EXPECT_EQ(vu.genreAccord, attendu.genreAccord) << quoi;
    EXPECT_EQ(vu.nombreAccord, attendu.nombreAccord) << quoi;
}

TEST_F(AccordNoeuds, ANodeThatGovernsItselfNarrowsItsMaskAndFixesItsAgreement)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie, arbre;
        MasquesAccord avant;
        Etat apres;
    };
    MasquesAccord fixe;
    fixe.nombreVariable = false;
    const Cas cas[] = {
        {"adjective of variable number", 51, 0, {}, {3, 2, 3, 2}},
        {"adjective of fixed number: only the agreement", 51, 0, fixe, {3, 3, 3, 2}},
        {"verb: its own mask only", 151, 0, {}, {3, 2, 3, 3}},
        {"auxiliary node of category 206: its own mask only", 51, 206, {}, {3, 2, 3, 3}},
    };
    for (const Cas& k : cas) {
        SArbre* n = N(k.categorie, k.avant, {}, k.arbre);
        EXPECT_FALSE(AccordEstGouverne(n, true)) << k.quoi;
        AccordeEnNombre(n, 2, false);
        Compare(EtatDe(n), k.apres, k.quoi);
        AccordeEnNombre(n, 2, true);
        Compare(EtatDe(n), k.apres, k.quoi);
    }
    // The gender the same way.
    SArbre* adjectif = N(51, {});
    AccordeEnGenre(adjectif, 2, true);
    Compare(EtatDe(adjectif), {2, 3, 2, 3}, "adjective settled feminine");
    SArbre* verbe = N(151, {});
    AccordeEnGenre(verbe, 1, false);
    Compare(EtatDe(verbe), {1, 3, 3, 3}, "verb settled masculine");
    AccordeEnNombre(nullptr, 2, true);
    AccordeEnGenre(nullptr, 2, true);
}

TEST_F(AccordNoeuds, AGovernedNodeAloneIsImposedOrFixed)
{
    // Node category 276: governed; alone, only its own mask is narrowed.
    SArbre* n276 = N(45, {}, {}, 276);
    EXPECT_TRUE(AccordEstGouverne(n276, true));
    EXPECT_TRUE(AccordEstGouverne(n276, false));
    AccordeEnNombre(n276, 2, false);
    EXPECT_EQ(EtatDe(n276).nombreAccord, 3);
    // Known lexeme 506: the number is fixed as its agreement value; the
    // gender imposed and fixed (not a verb).
    auto* m506 = Mot_(45, {}, {}, 0, NoConnu(506));
    auto* n506 = new (&tas) SArbre(m506, &tas);
    AccordeEnNombre(n506, 1, false);
    AccordeEnGenre(n506, 2, false);
    Compare(EtatDe(n506), {2, 3, 2, 1}, "lexeme 506");
    // Governed, with the complement asked but no quantity: the agreement
    // value only.
    SArbre* autre = N(45, {}, {}, 276);
    AccordeEnNombre(autre, 2, true);
    AccordeEnGenre(autre, 1, true);
    Compare(EtatDe(autre), {3, 3, 1, 2}, "governed, not a quantity");
}

TEST_F(AccordNoeuds, GovernedForTheNumberOrTheGender)
{
    // Another reading of category 76 over the span, known lexemes 366 and
    // 250, a child of function 184: the number only.
    SArbre* n366 = new (&tas) SArbre(Mot_(45, {}, {}, 0, NoConnu(366)), &tas);
    SArbre* n250 = new (&tas) SArbre(Mot_(45, {}, {}, 0, NoConnu(250)), &tas);
    SArbre* avec184 = Avec(N(45, {}), N(184, {}, {}, 0, 1), 184, 2);
    for (SArbre* n : {n366, n250, avec184}) {
        EXPECT_TRUE(AccordEstGouverne(n, true));
        EXPECT_FALSE(AccordEstGouverne(n, false));
    }
    MasquesAccord plurielle;
    plurielle.nombre = 2;
    SArbre* q = Quantite({}, &plurielle);
    EXPECT_TRUE(EstQuantiteAvecComplementVerifiee(q));
    EXPECT_TRUE(AccordEstGouverne(q, true));
    EXPECT_TRUE(AccordEstGouverne(q, false));
    EXPECT_FALSE(AccordEstGouverne(N(45, {}), true));
    EXPECT_FALSE(AccordEstGouverne(nullptr, true));
}

TEST_F(AccordNoeuds, AQuantityWithItsComplementFollowsTheRows)
{
    struct Cas {
        const char* quoi;
        MasquesAccord propre, complement;
        uint8_t nombre;
        Etat quantite, apresComplement;
    };
    auto M = [](uint16_t genre, uint16_t nombre, uint8_t nombreAccord = 3) {
        MasquesAccord m;
        m.genre = genre;
        m.nombre = nombre;
        m.nombreAccord = nombreAccord;
        return m;
    };
    const Cas cas[] = {
        {"agreement already 1: nothing", M(1, 3, 1), M(2, 3), 2, {1, 3, 3, 1}, {2, 3, 3, 3}},
        {"agreement already 2: nothing", M(1, 3, 2), M(2, 3), 1, {1, 3, 3, 2}, {2, 3, 3, 3}},
        {"both ambiguous: both imposed", M(1, 3), M(2, 3), 2, {1, 2, 3, 2}, {2, 2, 3, 3}},
        {"singular quantity, plural complement: the complement's gender",
         M(1, 1),
         M(2, 2),
         2,
         {1, 1, 2, 2},
         {2, 2, 3, 3}},
        {"ambiguous quantity, plural complement: the agreement number only",
         M(1, 3),
         M(2, 2),
         2,
         {1, 3, 3, 2},
         {2, 2, 3, 3}},
        {"plural quantity and complement: nothing more", M(1, 2), M(2, 2), 2, {1, 2, 3, 2}, {2, 2, 3, 3}},
    };
    for (const Cas& k : cas) {
        SArbre* c = nullptr;
        SArbre* q = Quantite(k.propre, &k.complement, &c);
        AccordeEnNombre(q, k.nombre, true);
        Compare(EtatDe(q), k.quantite, k.quoi);
        Compare(EtatDe(c), k.apresComplement, k.quoi);
    }
}

TEST_F(AccordNoeuds, AQuantityWithoutComplement)
{
    // Settled singular: an ambiguous mask narrowed to 1, the agreement
    // gender from its own gender.
    MasquesAccord ambigu;
    ambigu.genre = 2;
    SArbre* q = QuantiteSansComplement(ambigu);
    ASSERT_TRUE(EstQuantiteAvecComplementVerifiee(q));
    AccordeEnNombre(q, 1, true);
    Compare(EtatDe(q), {2, 1, 2, 1}, "singular, ambiguous mask");
    // Settled plural: the agreement number only.
    SArbre* pluriel = QuantiteSansComplement(ambigu);
    AccordeEnNombre(pluriel, 2, true);
    Compare(EtatDe(pluriel), {2, 3, 3, 2}, "plural");
    // The gender stops after fixing its agreement value.
    SArbre* genre = QuantiteSansComplement(ambigu);
    AccordeEnGenre(genre, 1, true);
    Compare(EtatDe(genre), {2, 3, 1, 3}, "gender");
    // The out-parameters: no complement, the flag set.
    SArbre* r = genre;
    bool sans = false;
    EXPECT_TRUE(EstQuantiteAvecComplement(genre, &r, &sans, false, true));
    EXPECT_EQ(r, nullptr);
    EXPECT_TRUE(sans);
}

// Which complement carries the number (checks of the determiners left
// out): the head word's kind decides where it is looked for.
TEST_F(AccordNoeuds, TheComplementThatCarriesTheNumber)
{
    MasquesAccord pluriel;
    pluriel.nombre = 2;
    auto nom = [&](std::vector<TraitLexie> traits, uint16_t arbre, int debut, uint16_t categorie = 45) {
        return N(categorie, pluriel, std::move(traits), arbre, debut);
    };
    auto sous = [&](SArbre* tete, SArbre* complement) { return Avec(tete, complement, 85, 2); };
    // Head words of trait 1419 whose complements have it too.
    SArbre* c3 = nom({}, 405, 4);
    SArbre* c2 = nom({T(1419)}, 405, 3);
    SArbre* c1 = nom({T(1419)}, 405, 2);
    SArbre* trois = sous(nom({T(1421), T(1419)}, 0, 1), sous(c1, sous(c2, c3)));
    SArbre* d2 = nom({}, 405, 3);
    SArbre* d1 = nom({T(1419)}, 405, 2);
    SArbre* deux = sous(nom({T(1421), T(1419)}, 0, 1), sous(d1, d2));
    SArbre* e2 = nom({T(1419)}, 405, 3);
    SArbre* sansTroisieme = sous(nom({T(1421), T(1419)}, 0, 1), sous(nom({T(1419)}, 405, 2), e2));
    SArbre* f1 = nom({}, 403, 2);
    SArbre* simple = sous(nom({T(1421), T(1419)}, 0, 1), f1);
    SArbre* autreCategorie = sous(nom({T(1421), T(1419)}, 0, 1), nom({}, 45, 2));
    // A fraction, known lexeme 871, trait 2040.
    SArbre* g1 = nom({}, 405, 2);
    SArbre* fraction = sous(nom({}, 0, 1, 86), g1);
    SArbre* fractionSeule = nom({}, 0, 1, 86);
    SArbre* h1 = nom({}, 405, 2);
    auto* m871 = Mot_(45, pluriel, {T(1421)}, 1, NoConnu(871));
    SArbre* lexie871 = sous(new (&tas) SArbre(m871, &tas), h1);
    SArbre* i1 = nom({}, 45, 2);
    SArbre* trait2040 = sous(nom({T(2040)}, 0, 1), i1);
    SArbre* j1 = Avec(nom({}, 45, 3), nom({}, 53, 2, 53), 110, 1);
    SArbre* trait2040Determine = sous(nom({T(2040)}, 0, 1), j1);
    struct Cas {
        const char* quoi;
        SArbre* quantite;
        bool attendu;
        SArbre* complement;
        bool sansComplement;
    };
    const Cas cas[] = {
        {"1419 three levels down", trois, true, c3, false},
        {"1419 two levels down", deux, true, d2, false},
        {"1419 whose third level is missing", sansTroisieme, true, nullptr, false},
        {"1419 of one level, node category 403", simple, true, f1, false},
        {"1419 with a complement of another category", autreCategorie, true, nullptr, true},
        {"a fraction", fraction, true, g1, false},
        {"a fraction without complement", fractionSeule, true, nullptr, true},
        {"known lexeme 871", lexie871, true, h1, false},
        {"trait 2040", trait2040, true, i1, false},
        {"trait 2040, the complement determined", trait2040Determine, false, nullptr, false},
        {"a plain noun", nom({}, 0, 1), false, nullptr, false},
    };
    for (const Cas& k : cas) {
        SArbre* r = k.quantite;
        bool sans = false;
        EXPECT_EQ(EstQuantiteAvecComplement(k.quantite, &r, &sans, false, false), k.attendu) << k.quoi;
        if (k.attendu) {
            EXPECT_EQ(r, k.complement) << k.quoi;
        }
        EXPECT_EQ(sans, k.sansComplement) << k.quoi;
    }
    // Applied: an ambiguous complement is settled plural with it.
    MasquesAccord ambigu;
    SArbre* k1 = N(45, ambigu, {}, 405, 2);
    SArbre* applique = sous(nom({}, 0, 1, 86), k1);
    EXPECT_TRUE(EstQuantiteAvecComplement(applique, nullptr, nullptr, true, false));
    EXPECT_EQ(Lu(k1)->nombre, 2);
    EXPECT_EQ(Lu(k1)->nombreAccord, 2);
}

TEST_F(AccordNoeuds, TheGenderMirrorCarriesTheNumberAcross)
{
    auto M = [](uint16_t genre, uint16_t nombre) {
        MasquesAccord m;
        m.genre = genre;
        m.nombre = nombre;
        return m;
    };
    struct Cas {
        const char* quoi;
        MasquesAccord propre, complement;
        Etat quantite, apresComplement;
    };
    // Settled feminine (2).
    const Cas cas[] = {
        {"both ambiguous: both imposed", M(3, 3), M(3, 2), {2, 3, 2, 3}, {2, 2, 3, 3}},
        {"own gender 2, complement fixed: the own number carried", M(2, 1), M(1, 2), {2, 1, 2, 1}, {1, 2, 3, 3}},
        {"complement feminine, own masculine: the complement's number", M(1, 1), M(2, 2), {1, 1, 2, 2}, {2, 2, 3, 3}},
    };
    for (const Cas& k : cas) {
        SArbre* c = nullptr;
        SArbre* q = Quantite(k.propre, &k.complement, &c);
        AccordeEnGenre(q, 2, true);
        Compare(EtatDe(q), k.quantite, k.quoi);
        Compare(EtatDe(c), k.apresComplement, k.quoi);
    }
}

TEST_F(AccordNoeuds, TheLexiconsNodeServicesReachTheSettlementOnceInstalled)
{
    ServicesArbreSArbre services;
    InstalleServicesAccord(nullptr);
    SArbre* avant = N(51, {});
    services.AccordeEnNombre(avant, 2);
    services.AccordeEnGenre(avant, 1);
    Compare(EtatDe(avant), {1, 2, 3, 3}, "not installed: the own masks only");
    InstallePredicats();
    SArbre* apres = N(51, {});
    services.AccordeEnNombre(apres, 2);
    services.AccordeEnGenre(apres, 1);
    Compare(EtatDe(apres), {1, 2, 1, 2}, "installed: settled");
    InstalleServicesAccord(nullptr);
    InstallePredicatsLexicaux(nullptr);
}

// The rules' names of the quantity tests: the quantified noun is the
// complement that carries the number; a noun of trait 1421 asks for it.
TEST_F(AccordNoeuds, TheQuantifiedNounUnderTheRulesNames)
{
    MasquesAccord plurielle;
    plurielle.nombre = 2;
    SArbre* c = nullptr;
    SArbre* q = Quantite({}, &plurielle, &c);
    SArbre* nom = nullptr;
    bool sans = false;
    EXPECT_TRUE(DonneNomQuantifie(q, &nom, &sans, false, true));
    EXPECT_EQ(nom, c);
    EXPECT_FALSE(sans);
    EXPECT_TRUE(EstQuantiteAvecNomQuantifie(q));
    EXPECT_TRUE(EstNomTrait1421AvecNomQuantifie(q));
    // A noun without trait 1421, and a quantity word that is no noun.
    EXPECT_FALSE(EstNomTrait1421AvecNomQuantifie(N(45, {})));
    EXPECT_FALSE(EstNomTrait1421AvecNomQuantifie(N(86, {}, {T(1421)})));
    EXPECT_FALSE(EstNomTrait1421AvecNomQuantifie(nullptr));
}

}  // namespace
