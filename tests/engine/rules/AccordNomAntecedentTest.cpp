// A noun beside the node it stands for: the numbers and genders settled,
// the fixed cases explained, and the implied subject of an imperative.

#include "engine/rules/AccordNomAntecedent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using tetes_essai::Tete;
using V = std::vector<int>;

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

const SememeLexie kPersonne{0, 1645, 0, 255, 0, 0};

class AccordNomAntecedent : public PremierParcoursEssai {
protected:
    // A person noun (category 45, a sense of semantic trait 1645).
    SArbre* Personne(int debut, uint16_t genre, uint16_t nombre, bool variable, std::vector<TraitLexie> traits = {},
                     uint16_t categorie = 45)
    {
        return A({.categorie = categorie,
                  .traits = traits,
                  .sens = {kPersonne},
                  .debut = debut,
                  .genre = genre,
                  .nombre = nombre},
                 0, 0, variable);
    }
};

// Numbers: an open B takes A's number; a variable A takes B's (the flag
// set); two fixed numbers are incompatible (31, category 380).
TEST_F(AccordNomAntecedent, TheNumbers)
{
    SArbre* a = Personne(2, 1, 1, false);
    SArbre* b = Personne(0, 1, 3, false, {}, 109);
    bool g = false;
    bool n = false;
    SArbre* bb = b;
    VerifieAccordNomAntecedent(a, bb, g, n, nullptr);
    EXPECT_EQ(Accord(b)->nombreAccord, 1);
    EXPECT_FALSE(g);
    EXPECT_FALSE(n);
    EXPECT_TRUE(Numeros(a).empty());

    SArbre* v = Personne(2, 1, 1, true);
    SArbre* p = Personne(0, 1, 2, false, {}, 109);
    VerifieAccordNomAntecedent(v, p, g, n, nullptr);
    EXPECT_TRUE(n);
    EXPECT_EQ(Accord(v)->nombreAccord, 2);

    SArbre* f = Personne(2, 1, 1, false);
    SArbre* q = Personne(0, 1, 2, false, {}, 109);
    bool g2 = false;
    bool n2 = false;
    VerifieAccordNomAntecedent(f, q, g2, n2, nullptr);
    ASSERT_EQ(Numeros(f), V{31});
    EXPECT_EQ(Premiere(f)->maCategorie, 380);
    EXPECT_FALSE(n2);
}

// A null B, or a B that names no person under an A that names none: nothing.
TEST_F(AccordNomAntecedent, NothingWithoutAPerson)
{
    SArbre* a = A({.categorie = 45, .debut = 2, .nombre = 1});
    SArbre* nul = nullptr;
    bool g = false;
    bool n = false;
    VerifieAccordNomAntecedent(a, nul, g, n, nullptr);
    SArbre* chose = A({.categorie = 45, .debut = 0, .nombre = 2});
    VerifieAccordNomAntecedent(a, chose, g, n, nullptr);
    EXPECT_TRUE(Numeros(a).empty());
    EXPECT_FALSE(g);
    EXPECT_FALSE(n);
}

// Persons of different sex: a title of fixed feminine gender beside a
// masculine person noun of trait 1335 raises nothing when the titles may
// stay masculine; otherwise the person noun of variable gender is settled
// and told (14), and two fixed genders give 76 (gravity 0) on A.
TEST_F(AccordNomAntecedent, PersonsOfDifferentSex)
{
    struct Cas {
        const char* quoi;
        bool tolere;
        bool variable;
        int surA;
        int surB;
    } cas[] = {
        {"titles tolerated", true, true, 0, 0},
        {"variable person noun", false, true, 0, 14},
        {"two fixed genders", false, false, 76, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        reglages.tolerances.tolereNonFeminisationDesTitres = c.tolere ? 1 : 0;
        SArbre* a = Personne(2, 2, 1, false);
        SArbre* b = Personne(0, 1, 1, c.variable, {T(1335)});
        SArbre* bb = b;
        bool g = false;
        bool n = false;
        VerifieAccordNomAntecedent(a, bb, g, n, nullptr);
        EXPECT_EQ(Numeros(a), c.surA != 0 ? V{c.surA} : V{});
        EXPECT_EQ(Numeros(b), c.surB != 0 ? V{c.surB} : V{});
        if (c.surA != 0) {
            EXPECT_EQ(Premiere(a)->maGravite, 0);
            EXPECT_EQ(Texte(a), "\x07\x06 et \x07\x06 ne représentent pas des personnes de même sexe."_mr);
        }
        if (c.surB != 0) {
            EXPECT_EQ(Accord(b)->genreAccord, 2);
        }
        EXPECT_FALSE(g);
    }
}

// The apposition to the implied subject of an imperative: «tu» for a
// singular one, «vous» for a plural second person, «nous» otherwise.
TEST_F(AccordNomAntecedent, TheImpliedSubjectOfAnImperative)
{
    struct Cas {
        uint16_t nombre;
        uint16_t personnes;
        uint16_t nombreD;
        int numero;
        const char* texte;
    } cas[] = {
        {1, 2, 2, 27, "\x07\x06 doit être du même nombre que le sujet sous-entendu de \x07\x06 (\vGtu\vg)."_mr},
        {2, 2, 1, 28,
         "Le sujet sous-entendu de \x07\x06 (\vGvous\vg) a été instancié au pluriel dans vos réglages; "
         "\x07\x01 doit donc s’accorder au pluriel."_mr},
        {2, 1, 1, 28,
         "Le sujet sous-entendu de \x07\x06 (\vGnous\vg) a été instancié au pluriel dans vos réglages; "
         "\x07\x01 doit donc s’accorder au pluriel."_mr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.numero);
        SArbre* verbe = A({.categorie = 151, .debut = 3, .genre = 3, .nombre = c.nombre, .personnes = c.personnes});
        SArbre* c80 = Reel(A({.categorie = 45, .debut = 2}), verbe, 270);
        SArbre* d = Reel(Personne(1, 1, c.nombreD, true), c80, 80);
        SArbre* g = F(45, 0);
        const typCadreNoeud racine{nullptr, g, 0, 0};
        const typCadreNoeud lien{&racine, d, 39, 0};
        VerifieAppositionIndirecte(&lien, g, d, 1);
        ASSERT_EQ(Numeros(d), V{c.numero});
        EXPECT_EQ(Texte(d), c.texte);
        EXPECT_EQ(Accord(d)->nombreAccord, c.nombre);
    }
}

// The commas around an apposition that ends a sentence opened by a proper
// name: asked before it (340, reason 25) from setting 1, not at 0; either
// way the rule ends there.
TEST_F(AccordNomAntecedent, TheCommaOfAnAppositionAfterAProperName)
{
    for (uint8_t reglage : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(reglage));
        reglages.ponctuation.alerterVirgulesManquantes = reglage;
        SArbre* g = A({.categorie = 68, .debut = 0, .forme = "Paul"});
        SArbre* c80 = Reel(A({.categorie = 45, .debut = 2}), A({.categorie = 109, .debut = 3}), 270);
        SArbre* d = Reel(Personne(1, 1, 1, true), c80, 80);
        DonneCandidatCourant()->nbJetons = d->DonneFin();
        const typCadreNoeud racine{nullptr, g, 0, 0};
        const typCadreNoeud lien{&racine, d, 39, 0};
        VerifieAppositionIndirecte(&lien, g, d, 1);
        const auto avant = detections_essai::Detections(d->DonnePremierNoeud()->DonneNoyau(), 2);
        if (reglage == 0) {
            EXPECT_TRUE(avant.empty());
        } else {
            ASSERT_EQ(avant.size(), 1u);
            EXPECT_EQ(avant[0].first, 340);
            EXPECT_EQ(avant[0].second,
                      "Quand il sert d’apposition, comme ici, \x07\x07 devrait être entre virgules."_mr);
        }
        EXPECT_TRUE(Numeros(d).empty());
        DonneCandidatCourant()->nbJetons = 0;
    }
}

}  // namespace
