// The words that must not vary where they stand, on fixture trees: what each
// rule settles, the detection it raises (or not) and the link handed on for
// an implied impersonal «il».

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/RecepteurLiens.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using V = std::vector<int>;

class InvariablesEtNeutres : public PremierParcoursEssai {
protected:
};

TEST_F(InvariablesEtNeutres, AnAuxiliaryStaysMasculineSingular)
{
    // Already masculine singular: nothing raised, nothing settled.
    SArbre* fait = A({.categorie = 206, .debut = 1, .genre = 1, .nombre = 1, .forme = "fait"}, 0, 0, true);
    VerifieAuxiliaireInvariable(nullptr, F(151, 2), fait, 0);
    EXPECT_TRUE(Numeros(fait).empty());
    EXPECT_EQ(Accord(fait)->nombreAccord, 0);
    // Feminine plural: settled and told.
    SArbre* faites = A({.categorie = 206, .debut = 1, .genre = 2, .nombre = 2, .forme = "faites"}, 0, 0, true);
    VerifieAuxiliaireInvariable(nullptr, F(151, 2), faites, 0);
    EXPECT_EQ(Numeros(faites), V{55});
    EXPECT_EQ(Accord(faites)->genre, 1);
    EXPECT_EQ(Accord(faites)->nombre, 1);
    EXPECT_EQ(Texte(faites), "\x07\x01 comme auxiliaire est invariable."_mr);
    EXPECT_EQ(Premiere(faites)->maCategorie, 481);
}

TEST_F(InvariablesEtNeutres, AnAdjectiveUsedAsAnAdverbIsToldEveryTime)
{
    // The display re-tests the detection against the settled word; the rule
    // raises it and settles masculine singular.
    for (const uint16_t nombre : {1, 2}) {
        SArbre* juste = A({.categorie = 51, .debut = 2, .genre = 3, .nombre = nombre}, 0, 0, true);
        VerifieAdjectifAdverbialInvariable(nullptr, F(151, 1), juste, 1);
        EXPECT_EQ(Numeros(juste), V{79}) << nombre;
        EXPECT_EQ(Accord(juste)->nombreAccord, 1);
        EXPECT_EQ(Accord(juste)->genreAccord, 1);
        EXPECT_EQ(Texte(juste), "\x07\x0C est invariable quand son rôle dans la phrase est celui d’un adverbe."_mr);
        EXPECT_EQ(Premiere(juste)->monType, 40);
    }
}

TEST_F(InvariablesEtNeutres, ThePluralOfAModifiedWordOrOfAWordBeforeAPluralNoun)
{
    // A governor of number 3 is left alone.
    SArbre* ouvert = A({.categorie = 45, .debut = 0, .nombre = 3}, 0, 0, true);
    VerifiePlurielModifiePar(nullptr, ouvert, F(35, 1), 0);
    EXPECT_TRUE(Numeros(ouvert).empty());
    EXPECT_EQ(Accord(ouvert)->nombreAccord, 0);
    // Singular: told, then plural.
    SArbre* singulier = A({.categorie = 45, .debut = 0, .nombre = 1}, 0, 0, true);
    VerifiePlurielModifiePar(nullptr, singulier, F(35, 1), 0);
    EXPECT_EQ(Numeros(singulier), V{27});
    EXPECT_EQ(Accord(singulier)->nombreAccord, 2);
    EXPECT_EQ(Texte(singulier), "\x07\x03 se met au pluriel quand il est modifié par \x07\x05."_mr);
    // Before a plural noun: always plural, always told.
    SArbre* avant = A({.categorie = 51, .debut = 0, .nombre = 1}, 0, 0, true);
    VerifiePlurielAvantNomPluriel(nullptr, avant, F(45, 1), 0);
    EXPECT_EQ(Numeros(avant), V{32});
    EXPECT_EQ(Accord(avant)->nombreAccord, 2);
}

TEST_F(InvariablesEtNeutres, TheDeterminerOfACityName)
{
    // No determiner, pass flag clear: only the city's open gender settled.
    SArbre* ville = A({.categorie = 45, .debut = 1, .genre = 3, .forme = "Paris"}, 0, 0, true);
    SArbre* tout = A({.categorie = 51, .debut = 0, .genre = 2, .nombre = 2, .forme = "toutes"}, 0, 0, true);
    VerifieDeterminantNomDeVille(nullptr, ville, tout, 0);
    EXPECT_EQ(Accord(ville)->genreAccord, 1);
    EXPECT_TRUE(Numeros(tout).empty());
    EXPECT_EQ(Accord(tout)->nombreAccord, 0);
    // With a determiner: made masculine singular (70), and the word without
    // its capital gets it (348).
    SArbre* le = A({.categorie = 53, .debut = 0, .forme = "le"});
    SArbre* ville2 = Avec(A({.categorie = 45, .debut = 2, .genre = 1, .forme = "Paris"}), le, 110, 1);
    SArbre* tous = A({.categorie = 51, .debut = 1, .genre = 1, .nombre = 2, .forme = "tous"}, 1, 2, true);
    VerifieDeterminantNomDeVille(nullptr, ville2, tous, 0);
    EXPECT_EQ(Numeros(tous), (V{70, 348}));
    EXPECT_TRUE(tous->DonneNoyau()->AMajusculeInitiale());
}

// A receiver that keeps the links handed to it.
class RecepteurEssai : public RecepteurLiens {
public:
    using RecepteurLiens::RecepteurLiens;
    void RecoitLien(SArbre* dependant, uint16_t fonction, const typLien* lien) override
    {
        recus.push_back({dependant, fonction, lien != nullptr ? lien->monNoeud : nullptr});
    }
    struct Recu {
        SArbre* dependant;
        uint16_t fonction;
        SArbre* parent;
    };
    std::vector<Recu> recus;
};

TEST_F(InvariablesEtNeutres, TheImpliedImpersonalIl)
{
    // Third person singular already: nothing.
    SArbre* faut = A({.categorie = 151, .lexie = 1042, .debut = 1, .nombre = 1, .personnes = 4, .modes = 1, .temps = 1},
                     0, 0, true);
    VerifieIlImpersonnelSousEntendu(nullptr, faut, F(45, 2), 0);
    EXPECT_TRUE(Numeros(faut).empty());
    // First person singular: the person imposed, type 62, number 43.
    SArbre* faux = A({.categorie = 151, .lexie = 1042, .debut = 1, .nombre = 1, .personnes = 1, .modes = 1, .temps = 1},
                     0, 0, true);
    VerifieIlImpersonnelSousEntendu(nullptr, faux, F(45, 2), 0);
    ASSERT_EQ(Numeros(faux), V{43});
    EXPECT_EQ(Premiere(faux)->monType, 62);
    EXPECT_EQ(Premiere(faux)->maCategorie, 445);
    EXPECT_EQ(Accord(faux)->personnes, 4);
    // With a subject, or another verb: nothing.
    SArbre* sujet =
        Avec(A({.categorie = 151, .lexie = 1042, .debut = 1, .nombre = 2, .personnes = 1, .modes = 1, .temps = 1}),
             F(113, 0), 270, 1);
    VerifieIlImpersonnelSousEntendu(nullptr, sujet, F(45, 2), 0);
    EXPECT_TRUE(Numeros(sujet).empty());
    // A link marked 2 is handed to the governor's receiver, with function 8
    // and the governor's own record; nothing else is done.
    SArbre* gouverneur =
        A({.categorie = 151, .lexie = 1042, .debut = 1, .nombre = 1, .personnes = 1, .modes = 1, .temps = 1});
    SArbre* dependant = F(45, 2);
    const typCadreNoeud haut{nullptr, gouverneur, 0, 0};
    const typCadreNoeud cadre{&haut, dependant, 271, 2};
    VerifieIlImpersonnelSousEntendu(&cadre, gouverneur, dependant, 0);
    EXPECT_TRUE(Numeros(gouverneur).empty());
    {
        RecepteurEssai recepteur(gouverneur);
        VerifieIlImpersonnelSousEntendu(&cadre, gouverneur, dependant, 0);
        ASSERT_EQ(recepteur.recus.size(), 1u);
        EXPECT_EQ(recepteur.recus[0].dependant, dependant);
        EXPECT_EQ(recepteur.recus[0].fonction, 8);
        EXPECT_EQ(recepteur.recus[0].parent, gouverneur);
    }
    EXPECT_TRUE(Numeros(gouverneur).empty());
}

TEST_F(InvariablesEtNeutres, TheNumberOfAnApposedWord)
{
    const SememeLexie sens{0, 1664, 0, 255, 0, 0};
    // Both plural, the governor of trait 1664: the gravity-0 suggestion, the
    // plural kept.
    SArbre* g = A({.categorie = 45, .sens = {sens}, .debut = 0, .nombre = 2});
    SArbre* d = A({.categorie = 45, .debut = 1, .nombre = 2}, 0, 0, true);
    VerifieNombreApposition(nullptr, g, d, 0);
    ASSERT_EQ(Numeros(d), V{37});
    EXPECT_EQ(Premiere(d)->maGravite, 0);
    EXPECT_EQ(Accord(d)->nombreAccord, 0);
    // A singular governor: the dependant made singular and told.
    SArbre* g1 = A({.categorie = 45, .debut = 0, .nombre = 1});
    SArbre* d1 = A({.categorie = 45, .debut = 1, .nombre = 2}, 0, 0, true);
    VerifieNombreApposition(nullptr, g1, d1, 0);
    EXPECT_EQ(Numeros(d1), V{35});
    EXPECT_EQ(Accord(d1)->nombreAccord, 1);
    // A singular dependant: nothing.
    SArbre* d2 = A({.categorie = 45, .debut = 1, .nombre = 1}, 0, 0, true);
    VerifieNombreApposition(nullptr, g1, d2, 0);
    EXPECT_TRUE(Numeros(d2).empty());
}

TEST_F(InvariablesEtNeutres, InvariableBeforeANounWithoutDeterminer)
{
    // Masculine singular: only the singular settled.
    SArbre* d = A({.categorie = 51, .debut = 2, .genre = 1, .nombre = 1}, 0, 0, true);
    VerifieInvariableDevantNomSansDeterminant(nullptr, F(151, 1), d, 0);
    EXPECT_TRUE(Numeros(d).empty());
    EXPECT_EQ(Accord(d)->nombreAccord, 1);
    EXPECT_EQ(Accord(d)->genreAccord, 0);
    // Plural, after the verb, whose object is a noun without determiner.
    SArbre* verbe = Avec(F(151, 1), A({.categorie = 45, .debut = 3}), 74, 2);
    SArbre* p = A({.categorie = 51, .debut = 2, .genre = 1, .nombre = 2}, 0, 0, true);
    VerifieInvariableDevantNomSansDeterminant(nullptr, verbe, p, 0);
    EXPECT_EQ(Numeros(p), V{79});
    EXPECT_EQ(Accord(p)->nombreAccord, 1);
}

TEST_F(InvariablesEtNeutres, NeutralWordsAndWordsOfAFixedExpression)
{
    // A neutral word already masculine singular: nothing; feminine: 71.
    SArbre* m = A({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1}, 0, 0, true);
    VerifieNeutreInvariable(nullptr, F(51, 0), m, 1);
    EXPECT_TRUE(Numeros(m).empty());
    SArbre* f = A({.categorie = 51, .debut = 1, .genre = 2, .nombre = 1}, 0, 0, true);
    VerifieNeutreInvariable(nullptr, F(51, 0), f, 1);
    EXPECT_EQ(Numeros(f), V{71});
    // Under a noun with the pass flag clear: nothing.
    SArbre* f2 = A({.categorie = 51, .debut = 1, .genre = 2, .nombre = 1}, 0, 0, true);
    VerifieNeutreInvariable(nullptr, F(45, 0), f2, 0);
    EXPECT_TRUE(Numeros(f2).empty());
    // Always singular in the expression: told only when exactly plural,
    // made singular when it may be plural.
    SArbre* pl = A({.categorie = 45, .debut = 1, .nombre = 2}, 0, 0, true);
    VerifieSingulierDansExpression(nullptr, F(45, 0), pl, 0);
    EXPECT_EQ(Numeros(pl), V{35});
    SArbre* ouvert = A({.categorie = 45, .debut = 1, .nombre = 3}, 0, 0, true);
    VerifieSingulierDansExpression(nullptr, F(45, 0), ouvert, 0);
    EXPECT_TRUE(Numeros(ouvert).empty());
    EXPECT_EQ(Accord(ouvert)->nombreAccord, 1);
}

}  // namespace
