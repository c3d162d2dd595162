// The settling of two nodes: a variable node made masculine singular or
// plural, the type of a person–number disagreement, a copied gender and
// number, the reciprocal child of the final walk, the agreement of a word
// with another's features, and the person of a verb whose subject is an
// amount.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using tetes_essai::Tete;

// A verb reading that can be conjugated in the persons and numbers given.
class MotConjugue : public MotAccordEssai {
public:
    bool PeutSeConjuguer(uint16_t p, uint16_t n) const override
    {
        return (p == 4 && n == 1 && singulier3) || (p == 4 && n == 2 && pluriel3);
    }
    bool singulier3 = false, pluriel3 = false;
};

class AccordsEntreNoeuds : public PremierParcoursEssai {
protected:
    SArbre* Verbe(uint16_t nombre, uint16_t personnes, bool singulier3, bool pluriel3)
    {
        SArbre* n = N<MotConjugue>({.categorie = 151, .debut = 2, .nombre = nombre, .personnes = personnes});
        auto* m = static_cast<MotConjugue*>(n->DonneNoyau());
        m->nombreAccord = 0;
        m->genreAccord = 0;
        m->nombreVariable = true;
        m->singulier3 = singulier3;
        m->pluriel3 = pluriel3;
        return n;
    }
    static const typDetection* Premiere(SArbre* n) { return detections_essai::PremiereDetection(n->DonneNoyau(), 1); }
};

// Masculine singular when variable: both flags on a feminine plural
// adjective of variable gender and number; only the number on a word of
// fixed gender; the numerals 506 and 356 without the number flag (their
// number is governed: the settlement leaves it to what governs them).
TEST_F(AccordsEntreNoeuds, MasculineSingularWhenVariable)
{
    struct Cas {
        const char* quoi;
        Tete tete;
        bool genreVariable;
        uint16_t genre, nombre;
        bool genreChange, nombreChange;
    } cas[] = {
        {"a feminine plural adjective", {.categorie = 51, .genre = 2, .nombre = 2}, true, 1, 1, true, true},
        {"a word of fixed gender", {.categorie = 45, .genre = 2, .nombre = 2}, false, 2, 1, false, true},
        {"cent", {.categorie = 69, .lexie = 506, .genre = 3, .nombre = 2}, false, 3, 2, false, false},
        {"vingt", {.categorie = 69, .lexie = 356, .genre = 3, .nombre = 2}, false, 3, 2, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* n = A(c.tete, 0, 0, true);
        Accord(n)->genreVariable = c.genreVariable;
        bool genreChange = false;
        bool nombreChange = false;
        DonneServicesReglesPhrase().RendsSingulierMasculin(n, genreChange, nombreChange);
        EXPECT_EQ(Accord(n)->genre, c.genre);
        EXPECT_EQ(Accord(n)->nombre, c.nombre);
        EXPECT_EQ(genreChange, c.genreChange);
        EXPECT_EQ(nombreChange, c.nombreChange);
    }
    bool etaitSingulier = false;
    SArbre* s = A({.categorie = 51, .genre = 1, .nombre = 1}, 0, 0, true);
    DonneServicesReglesPhrase().RendsPlurielSiVariable(s, etaitSingulier);
    EXPECT_TRUE(etaitSingulier);
    EXPECT_EQ(Accord(s)->nombre, 2);
}

// The type of a person–number disagreement.
TEST_F(AccordsEntreNoeuds, TheTypeOfAPersonNumberDisagreement)
{
    struct Cas {
        uint16_t personnes, nombres;
        uint8_t type;
    } cas[] = {{1, 2, 62}, {4, 1, 55}, {4, 2, 57}, {1, 1, 57}};
    SArbre* n = A({.categorie = 151, .nombre = 2, .personnes = 4});
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.personnes) + " " + std::to_string(c.nombres));
        EXPECT_EQ(DonneTypeDesaccordPersonneNombre(n, c.personnes, c.nombres), c.type);
    }
}

// A source open in both features copies nothing and raises nothing; a
// feminine plural source settles the target and raises 70.
TEST_F(AccordsEntreNoeuds, CopyingGenderAndNumber)
{
    SArbre* ouverte = A({.categorie = 45, .genre = 3, .nombre = 3});
    SArbre* cible = A({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1}, 0, 0, true);
    CopieGenreNombreEtSignale(ouverte, cible);
    EXPECT_EQ(Accord(cible)->genre, 1);
    EXPECT_TRUE(Numeros(cible).empty());

    SArbre* source = A({.categorie = 45, .genre = 2, .nombre = 2});
    CopieGenreNombreEtSignale(source, cible);
    EXPECT_EQ(Accord(cible)->genre, 2);
    EXPECT_EQ(Accord(cible)->nombre, 2);
    EXPECT_EQ(Numeros(cible), std::vector<int>{70});
}

// The reciprocal child (function 173) of the final walk: a variable gender
// takes the governor's and is explained as a gender disagreement (14), then
// the node and its determiner take it; two fixed genders are incompatible
// (16) and only the node follows the child.
TEST_F(AccordsEntreNoeuds, TheReciprocalChild)
{
    SArbre* noeud = A({.categorie = 124, .debut = 1, .genre = 3, .nombre = 1, .categorieArbre = 345}, 0, 0, true);
    SArbre* autre = A({.categorie = 124, .debut = 1, .genre = 2, .nombre = 1}, 0, 0, true);
    Avec(noeud, autre, 173, 1);
    SArbre* det = A({.categorie = 53, .genre = 3, .nombre = 1}, 0, 0, true);
    Avec(noeud, det, 110, 1);
    SArbre* gouverneur = A({.categorie = 45, .debut = 4, .genre = 1, .nombre = 2});
    DonneServicesReglesPhrase().AccordeGenreDuFils173(noeud, gouverneur);
    EXPECT_EQ(Accord(autre)->genre, 1);
    EXPECT_EQ(Numeros(autre), std::vector<int>{14});
    EXPECT_EQ(Accord(noeud)->genre, 1);
    EXPECT_EQ(Accord(det)->genre, 1);

    SArbre* noeud2 = A({.categorie = 124, .debut = 1, .genre = 3, .nombre = 1, .categorieArbre = 345}, 0, 0, true);
    SArbre* fixe = A({.categorie = 124, .debut = 1, .genre = 2, .nombre = 1});
    Avec(noeud2, fixe, 173, 1);
    DonneServicesReglesPhrase().AccordeGenreDuFils173(noeud2, gouverneur);
    EXPECT_EQ(Numeros(fixe), std::vector<int>{16});
    EXPECT_EQ(Accord(noeud2)->genre, 2);

    // Without the child nothing happens.
    SArbre* seul = A({.categorie = 45, .genre = 3, .nombre = 1}, 0, 0, true);
    DonneServicesReglesPhrase().AccordeGenreDuFils173(seul, gouverneur);
    EXPECT_EQ(Accord(seul)->genre, 3);
}

// A word agreeing with another's features for agreement: with settling both
// features move (an open other takes the word's); without, only a fixed
// different gender is told.
TEST_F(AccordsEntreNoeuds, AgreeingWithAnotherNode)
{
    SArbre* mot = A({.categorie = 51, .genre = 1, .nombre = 1}, 0, 0, true);
    SArbre* autre = A({.categorie = 45, .debut = 1, .genre = 2, .nombre = 2});
    bool discorde = false;
    bool change = false;
    AccordeGenreNombreAvec(mot, autre, false, &discorde, &change);
    EXPECT_TRUE(discorde);
    EXPECT_FALSE(change);
    EXPECT_EQ(Accord(mot)->genre, 1);
    AccordeGenreNombreAvec(mot, autre, true, nullptr, &change);
    EXPECT_TRUE(change);
    EXPECT_EQ(Accord(mot)->genre, 2);
    EXPECT_EQ(Accord(mot)->nombre, 2);
    AccordeGenreNombreAvec(mot, nullptr, true, &discorde, &change);
}

// The person of a verb whose subject is an amount: a plural verb that has a
// third person plural form is told about the future (43, type 62); a
// singular one lacking the third person is told to agree in person; a verb
// of no form leaves it undecided.
TEST_F(AccordsEntreNoeuds, ThePersonOfAVerbWithAnAmount)
{
    SArbre* montant = A({.categorie = 45, .genre = 1, .nombre = 3}, 0, 0, true);
    SArbre* verbe = Verbe(2, 1, false, true);
    bool indecis = false;
    VerifiePersonneSujetVerbe(montant, montant, verbe, indecis);
    EXPECT_FALSE(indecis);
    ASSERT_EQ(Numeros(verbe), std::vector<int>{43});
    EXPECT_EQ(Premiere(verbe)->monType, 62);
    EXPECT_EQ(Premiere(verbe)->maCategorie, 422);
    EXPECT_EQ(Texte(verbe),
              "Malgré leur prononciation identique, il ne faut pas confondre, au futur, la première et la "
              "troisième personne du pluriel"_mr);
    EXPECT_EQ(Accord(montant)->nombre, 2);

    SArbre* montant1 = A({.categorie = 45, .genre = 1, .nombre = 3}, 0, 0, true);
    SArbre* singulier = Verbe(1, 1, true, false);
    VerifiePersonneSujetVerbe(montant1, montant1, singulier, indecis);
    const std::vector<int> attendu{43, 36};
    EXPECT_EQ(Numeros(singulier), attendu);
    EXPECT_EQ(Texte(singulier), "\x07\x01 et \x07\x07 doivent être de la même personne."_mr);

    SArbre* montant2 = A({.categorie = 45, .genre = 1, .nombre = 3}, 0, 0, true);
    SArbre* aucun = Verbe(2, 1, false, false);
    VerifiePersonneSujetVerbe(montant2, montant2, aucun, indecis);
    EXPECT_TRUE(indecis);
    EXPECT_TRUE(Numeros(aucun).empty());
}

// A word agreeing with the implied subject of an infinitive: of variable
// features against the verb's, it takes them and is told (70, category 464
// with its own features); a word of fixed features is left alone; an open
// verb takes the word's features silently; a finite verb is not asked.
TEST_F(AccordsEntreNoeuds, TheImpliedSubjectOfAnInfinitive)
{
    SArbre* verbe = A({.categorie = 151, .debut = 1, .genre = 2, .nombre = 2, .modes = 16});
    SArbre* mot = A({.categorie = 51, .debut = 3, .genre = 1, .nombre = 1}, 0, 0, true);
    AccordeAvecSujetSousEntendu(verbe, mot, true);
    EXPECT_EQ(Accord(mot)->genre, 2);
    EXPECT_EQ(Accord(mot)->nombre, 2);
    ASSERT_EQ(Numeros(mot), std::vector<int>{70});
    EXPECT_EQ(Premiere(mot)->maCategorie, 464);
    EXPECT_EQ(Texte(mot), "\x07\x01 s’accorde avec le sujet sous-entendu de \x07\x06."_mr);

    SArbre* fixe = A({.categorie = 51, .debut = 3, .genre = 1, .nombre = 1});
    AccordeAvecSujetSousEntendu(verbe, fixe, true);
    EXPECT_EQ(Accord(fixe)->genre, 1);
    EXPECT_TRUE(Numeros(fixe).empty());

    SArbre* ouvert = A({.categorie = 151, .debut = 1, .genre = 3, .nombre = 3, .modes = 16});
    SArbre* nom = A({.categorie = 51, .debut = 3, .genre = 2, .nombre = 1});
    AccordeAvecSujetSousEntendu(ouvert, nom, true);
    EXPECT_EQ(Accord(ouvert)->genreAccord, 2);
    EXPECT_EQ(Accord(ouvert)->nombreAccord, 1);
    EXPECT_TRUE(Numeros(nom).empty());

    SArbre* fini = A({.categorie = 151, .debut = 1, .genre = 2, .nombre = 2, .modes = 1});
    SArbre* autre = A({.categorie = 51, .debut = 3, .genre = 1, .nombre = 1}, 0, 0, true);
    AccordeAvecSujetSousEntendu(fini, autre, true);
    EXPECT_EQ(Accord(autre)->genre, 1);
}

// A gender made to agree and told (14, category 402); an open other takes
// the node's gender silently; the category of a gender disagreement by the
// node's kind.
TEST_F(AccordsEntreNoeuds, AGenderMadeToAgreeAndTold)
{
    SArbre* noeud = A({.categorie = 51, .genre = 1, .nombre = 1}, 0, 0, true);
    SArbre* autre = A({.categorie = 45, .debut = 1, .genre = 2, .nombre = 1});
    AccordeGenreEtSignale(noeud, autre, nullptr);
    EXPECT_EQ(Accord(noeud)->genre, 2);
    ASSERT_EQ(Numeros(noeud), std::vector<int>{14});
    EXPECT_EQ(Premiere(noeud)->maCategorie, 402);
    EXPECT_EQ(Texte(noeud), "\x07\x06 et \x07\x06 doivent être du même genre."_mr);

    SArbre* masculin = A({.categorie = 51, .genre = 1, .nombre = 1});
    SArbre* ouvert = A({.categorie = 45, .debut = 1, .genre = 3, .nombre = 1}, 0, 0, true);
    AccordeGenreEtSignale(masculin, ouvert, nullptr);
    EXPECT_EQ(Accord(ouvert)->genre, 1);
    EXPECT_TRUE(Numeros(masculin).empty());

    struct Cas {
        uint16_t categorie, categorieMot;
        int32_t attendue;
    } cas[] = {{53, 53, 381}, {63, 63, 488}, {51, 208, 465}, {51, 51, 346}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.categorie);
        SArbre* n = A({.categorie = c.categorieMot, .genre = 1, .nombre = 1, .categorieArbre = c.categorie});
        SignaleDesaccordGenre(n, A({.categorie = 45, .debut = 1, .genre = 2}));
        ASSERT_EQ(Numeros(n), std::vector<int>{14});
        EXPECT_EQ(Premiere(n)->maCategorie, c.attendue);
    }
}

// A reciprocal expression and the reflexive pronoun it goes with (the
// pronoun its own antecedent here): a masculine of variable gender takes the
// pronoun's feminine and is told (70, category 403, the object named by the link's function); an
// open number of the pronoun is settled plural silently, a singular one is
// told to be plural (36 on the pronoun); a node of category 345 and its
// determiner take its reciprocal child's gender. Another category, or a link
// without a parent link: nothing.
TEST_F(AccordsEntreNoeuds, TheReciprocalExpressionAndItsPronoun)
{
    SArbre* gouverneur = A({.categorie = 151, .debut = 0});
    const typCadreNoeud haut{nullptr, gouverneur, 3, 0};

    SArbre* pronom = A({.categorie = 123, .debut = 1, .genre = 2, .nombre = 3}, 0, 0, true);
    Accord(pronom)->genreVariable = false;
    SArbre* reciproque = A({.categorie = 124, .debut = 3, .genre = 1, .nombre = 1, .categorieArbre = 124}, 0, 0, true);
    const typCadreNoeud direct{&haut, reciproque, 255, 0};
    VerifieAccordReciproque(pronom, reciproque, &direct);
    EXPECT_EQ(Accord(reciproque)->genre, 2);
    ASSERT_EQ(Numeros(reciproque), std::vector<int>{70});
    EXPECT_EQ(Premiere(reciproque)->maCategorie, 403);
    EXPECT_EQ(Texte(reciproque), "\x07\x01 s’accorde avec le complément d’objet direct \x07\x01."_mr);
    EXPECT_EQ(Accord(pronom)->nombre, 2);
    EXPECT_TRUE(Numeros(pronom).empty());

    SArbre* singulier = A({.categorie = 123, .debut = 1, .genre = 1, .nombre = 1});
    SArbre* noeud = A({.categorie = 124, .debut = 3, .genre = 3, .nombre = 1, .categorieArbre = 345}, 0, 0, true);
    SArbre* r = A({.categorie = 124, .debut = 3, .genre = 1, .nombre = 1});
    Avec(noeud, r, 173, 1);
    SArbre* det = A({.categorie = 53, .debut = 2, .genre = 3, .nombre = 1}, 0, 0, true);
    Avec(noeud, det, 110, 1);
    const typCadreNoeud indirect{&haut, noeud, 256, 0};
    VerifieAccordReciproque(singulier, noeud, &indirect);
    EXPECT_TRUE(Numeros(r).empty());
    ASSERT_EQ(Numeros(singulier), std::vector<int>{36});
    EXPECT_EQ(Premiere(singulier)->maCategorie, 403);
    EXPECT_EQ(Texte(singulier), "\x07\x05, qui indique la réciprocité, requiert que \x07\x04 soit au pluriel."_mr);
    EXPECT_EQ(Accord(noeud)->genre, 1);
    EXPECT_EQ(Accord(det)->genre, 1);

    // Another category, or no parent link: nothing.
    SArbre* autre = A({.categorie = 45, .debut = 3, .genre = 3, .nombre = 1}, 0, 0, true);
    const typCadreNoeud lienAutre{&haut, autre, 255, 0};
    SArbre* seul = A({.categorie = 123, .debut = 1, .genre = 2, .nombre = 1});
    VerifieAccordReciproque(seul, autre, &lienAutre);
    SArbre* sansHaut = A({.categorie = 124, .debut = 3, .genre = 3, .nombre = 1, .categorieArbre = 124}, 0, 0, true);
    const typCadreNoeud orphelin{nullptr, sansHaut, 255, 0};
    VerifieAccordReciproque(seul, sansHaut, &orphelin);
    EXPECT_EQ(Accord(autre)->genre, 3);
    EXPECT_EQ(Accord(sansHaut)->genre, 3);
    EXPECT_TRUE(Numeros(autre).empty());
    EXPECT_TRUE(Numeros(sansHaut).empty());
    EXPECT_TRUE(Numeros(seul).empty());
}

}  // namespace
