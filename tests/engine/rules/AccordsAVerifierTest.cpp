// The tests that decide whether an agreement is checked at all, and the
// small tests of nouns the agreement rules share, on fixture nodes.

#include "engine/rules/AccordsAVerifier.h"

#include <gtest/gtest.h>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/typLien.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using tetes_essai::Tete;

class AccordsAVerifier : public PremierParcoursEssai {
protected:
    SArbre* Det(uint16_t nombre = 1, int debut = 0)
    {
        return N({.categorie = 53, .traits = {T(1066)}, .debut = debut, .genre = 1, .nombre = nombre, .forme = "le"});
    }
};

TEST_F(AccordsAVerifier, NounsThatTheNumberRulesExempt)
{
    EXPECT_TRUE(NonNomOuATrait976(N({.categorie = 151})));
    EXPECT_FALSE(NonNomOuATrait976(N({.categorie = 45})));
    EXPECT_TRUE(NonNomOuATrait976(N({.categorie = 45, .traits = {T(976)}})));
    EXPECT_FALSE(NonNomOuATrait976(nullptr));
    EXPECT_TRUE(EstNom45ATrait1335(N({.traits = {T(1335)}})));
    EXPECT_FALSE(EstNom45ATrait1335(N({.categorie = 51, .traits = {T(1335)}})));
    EXPECT_TRUE(UnCoordonneASemantique1641OuTrait324Ou976(N({.traits = {T(324)}})));
    EXPECT_TRUE(NoyauATrait1206Ou1207AvecFils193(Avec(N({.traits = {T(1207)}}), F(68, 1), 193, 2)));
    EXPECT_FALSE(NoyauATrait1206Ou1207AvecFils193(N({.traits = {T(1207)}})));
}

TEST_F(AccordsAVerifier, ASingularDeterminantOrACoordinationOfKind4)
{
    ServicesReglesPhrase& s = DonneServicesReglesPhrase();
    Coordonnant* et = noeuds_essai::CoordinationConstruite(tas, F(45, 1), F(157, 2), F(45, 3));
    ASSERT_TRUE(et->EstCoordinationDeSorte4());
    bool drapeau = false;
    // Without a determiner: false, even for a coordination of kind 4.
    EXPECT_FALSE(s.DeterminantCardinalPluriel(nullptr, et, drapeau));
    EXPECT_FALSE(drapeau);
    EXPECT_TRUE(s.DeterminantCardinalPluriel(Det(1), nullptr, drapeau));
    EXPECT_FALSE(drapeau);
    EXPECT_TRUE(s.DeterminantCardinalPluriel(Det(2), et, drapeau));
    EXPECT_TRUE(drapeau);
    et->Relache();
}

TEST_F(AccordsAVerifier, TheDoorNumberBeforeAStreetName)
{
    // «12 rue Royale»: the number ends where «rue» (trait 1183) begins.
    SArbre* rue = Avec(N({.traits = {T(1183)}, .debut = 1, .forme = "rue"}),
                       N({.categorie = 68, .debut = 2, .forme = "Royale"}), 36, 2);
    SArbre* douze = N({.categorie = 71, .debut = 0, .forme = "12", .valeur = 12});
    EXPECT_TRUE(EstNumeroAvantNomDeVoie(rue, douze));
    EXPECT_FALSE(AccordQuantiteEstAVerifier(rue, douze));
    // A street name in lower case, a number further away, a noun of
    // another kind.
    SArbre* minuscule = Avec(N({.traits = {T(1183)}, .debut = 1, .forme = "rue"}),
                             N({.categorie = 45, .debut = 2, .forme = "royale"}), 36, 2);
    EXPECT_FALSE(EstNumeroAvantNomDeVoie(minuscule, douze));
    EXPECT_TRUE(AccordQuantiteEstAVerifier(minuscule, douze));
    EXPECT_FALSE(EstNumeroAvantNomDeVoie(rue, N({.categorie = 71, .debut = 5, .forme = "12", .valeur = 12})));
    EXPECT_FALSE(EstNumeroAvantNomDeVoie(Avec(F(45, 1), F(68, 2), 193, 2), douze));
    // Quantities not checked: lexeme 711, a measure, the other of lexeme 506.
    EXPECT_FALSE(AccordQuantiteEstAVerifier(N({.lexie = 711, .debut = 1}), douze));
    EXPECT_FALSE(AccordQuantiteEstAVerifier(N({.sens = {S(0, 1711)}, .debut = 1}), douze));
    EXPECT_FALSE(AccordQuantiteEstAVerifier(F(45, 1), N({.lexie = 506})));
}

TEST_F(AccordsAVerifier, WhichDeterminerAgreementsAreChecked)
{
    EXPECT_TRUE(AccordDeterminantEstAVerifier(N({.debut = 1}), Det(), 110));
    EXPECT_FALSE(AccordDeterminantEstAVerifier(N({.lexie = 711, .debut = 1}), Det(), 110));
    EXPECT_FALSE(AccordDeterminantEstAVerifier(N({.categorie = 1, .debut = 1}), Det(), 110));
    EXPECT_FALSE(AccordDeterminantEstAVerifier(Avec(N({.debut = 1}), F(71, 2), 184, 2), Det(), 110));
    EXPECT_FALSE(AccordDeterminantEstAVerifier(N({.debut = 1, .categorieArbre = 535}), Det(), 110));
    EXPECT_FALSE(AccordDeterminantEstAVerifier(N({.debut = 1, .categorieArbre = 379}),
                                               N({.categorie = 53, .traits = {T(1081)}, .debut = 0, .forme = "le"}),
                                               110));
    // Node category 286 with a masculine singular article: only «839» with
    // its complement of function 91 is checked.
    EXPECT_FALSE(AccordDeterminantEstAVerifier(N({.debut = 1, .categorieArbre = 286}), Det(), 45));
    EXPECT_TRUE(AccordDeterminantEstAVerifier(N({.debut = 1, .categorieArbre = 286}), Det(), 110));
    // A door number: the determiner placed before it is not checked, the
    // one after it is.
    SArbre* numero = N({.categorie = 71, .debut = 1, .forme = "3", .valeur = 3});
    SArbre* nom = Avec(N({.debut = 3}), numero, 189, 1);
    EXPECT_FALSE(AccordDeterminantEstAVerifier(nom, Det(1, 0), 110));
    EXPECT_TRUE(AccordDeterminantEstAVerifier(nom, Det(1, 2), 110));
    EXPECT_FALSE(AccordDeterminantEstAVerifier(nullptr, Det(), 110));
}

TEST_F(AccordsAVerifier, WhichEpithetAgreementsAreChecked)
{
    SArbre* g = N({.debut = 0, .forme = "chat"});
    const typLien racine{nullptr, g, 0, 0};
    const auto verifie = [&](SArbre* d, uint16_t fonction, bool sansVoisins = false, SArbre* gouverneur = nullptr) {
        SArbre* gg = gouverneur != nullptr ? gouverneur : g;
        const typLien r{nullptr, gg, 0, 0};
        const typLien lien{&r, d, fonction, 0};
        return AccordEpitheteEstAVerifier(&lien, d, gg, sansVoisins);
    };
    EXPECT_TRUE(verifie(N({.categorie = 51, .debut = 1}), 137));
    EXPECT_TRUE(verifie(N({.categorie = 51, .debut = 1}), 137, true));
    EXPECT_FALSE(verifie(N({.categorie = 51, .traits = {T(1417)}, .debut = 1}), 137));
    EXPECT_FALSE(verifie(N({.categorie = 51, .traits = {T(991)}, .debut = 1}), 138));
    EXPECT_FALSE(verifie(N({.categorie = 51, .debut = 1}), 138, false, N({.lexie = 711})));
    EXPECT_FALSE(verifie(N({.categorie = 51, .debut = 1}), 137, false, N({.traits = {T(1419)}})));
    // Function 260: only an adjective or a participle.
    EXPECT_TRUE(verifie(N({.categorie = 208, .debut = 1}), 260));
    EXPECT_FALSE(verifie(N({.categorie = 45, .debut = 1}), 260));
    // A governor with an amount and mark 0x400, or a measure with its
    // quantity.
    EXPECT_FALSE(verifie(N({.categorie = 51, .debut = 2}), 137, false,
                         Avec(N({.debut = 0, .marques = 0x400}), F(71, 1), 184, 2)));
    // A capitalised epithet without children of a proper noun.
    EXPECT_FALSE(verifie(N({.categorie = 51, .debut = 1, .forme = "Grand"}), 137, false, N({.categorie = 68})));
    EXPECT_TRUE(verifie(N({.categorie = 51, .debut = 1, .forme = "grand"}), 137, false, N({.categorie = 68})));
    EXPECT_FALSE(AccordEpitheteEstAVerifier(nullptr, F(51), g, false));
    (void)racine;
}

TEST_F(AccordsAVerifier, TheEpithetOfAPlaceOrAThing)
{
    // A noun of a place or thing (semantic trait 1511) with a determiner of
    // trait 1066, and the epithet of the other node before it.
    ServicesReglesPhrase& s = DonneServicesReglesPhrase();
    const std::vector<SememeLexie> lieu = {S(0, 1511)};
    SArbre* nom = Avec(N({.sens = lieu, .debut = 3, .categorieArbre = 407}), Det(1, 2), 110, 1);
    SArbre* sans = N({.debut = 0});
    EXPECT_TRUE(s.EstNomSemantique1511AvecEpithete(sans, nom));
    SArbre* epithete = N({.categorie = 51, .sens = {S(0, 1641)}, .debut = 1});
    SArbre* avec = Avec(N({.debut = 0}), epithete, 137, 2);
    EXPECT_FALSE(s.EstNomSemantique1511AvecEpithete(avec, nom));
    // Without the sense 1511, or with a determiner of another kind.
    EXPECT_FALSE(
        s.EstNomSemantique1511AvecEpithete(sans, Avec(N({.debut = 3, .categorieArbre = 407}), Det(1, 2), 110, 1)));
    EXPECT_FALSE(s.EstNomSemantique1511AvecEpithete(
        sans, Avec(N({.sens = lieu, .debut = 3, .categorieArbre = 407}), N({.categorie = 53, .debut = 2}), 110, 1)));
    // Without a determiner: only lexeme 661.
    EXPECT_TRUE(s.EstNomSemantique1511AvecEpithete(sans, N({.lexie = 661, .sens = lieu, .categorieArbre = 405})));
    EXPECT_FALSE(s.EstNomSemantique1511AvecEpithete(sans, N({.sens = lieu, .categorieArbre = 405})));
}

TEST_F(AccordsAVerifier, TheComplementThatNamesAPerson)
{
    const std::vector<SememeLexie> personne = {S(0, 1645)};
    SArbre* va = N({.categorie = 151, .debut = 0});
    SArbre* dentiste = N({.sens = personne, .debut = 1, .forme = "dentiste"});
    Avec(va, dentiste, 53, 2);
    const typLien lien{nullptr, va, 0, 0};
    SArbre* q = nullptr;
    EXPECT_TRUE(FilsDroit53ASemantique1645(&lien, q));
    EXPECT_EQ(q, dentiste);
    // Handed back also when the test fails.
    SArbre* allee = N({.categorie = 151, .debut = 0});
    SArbre* mur = N({.debut = 1, .forme = "mur"});
    Avec(allee, mur, 53, 2);
    const typLien autre{nullptr, allee, 0, 0};
    EXPECT_FALSE(FilsDroit53ASemantique1645(&autre, q));
    EXPECT_EQ(q, mur);
}

TEST_F(AccordsAVerifier, TheMeasureUnderASingularQuantity)
{
    // A measure (semantic trait 1711) quantified by a cardinal, under
    // function 128 of a quantity (trait 1082) of node category 350 whose
    // only other child is a singular determiner of trait 1066.
    const auto mesure = [&] {
        return Avec(N({.sens = {S(0, 1711)}, .debut = 3, .categorieArbre = 391}),
                    N({.categorie = 69, .debut = 2, .forme = "deux", .valeur = 2}), 197, 1);
    };
    const auto quantite = [&](SArbre* d, uint16_t nombre) {
        SArbre* g = N({.traits = {T(1082)}, .debut = 1, .categorieArbre = 350});
        Avec(g, d, 128, 2);
        return Avec(g, Det(nombre, 0), 110, 1);
    };
    SArbre* d = mesure();
    SArbre* g = quantite(d, 1);
    const typLien racine{nullptr, g, 0, 0};
    const typLien lien{&racine, d, 128, 0};
    EXPECT_TRUE(EstLien128DeterminantSingulierTrait1066(&lien));
    EXPECT_TRUE(DonneServicesReglesPhrase().LienDeJoursAvecDeterminantSingulier(&lien));
    const typLien autreFonction{&racine, d, 85, 0};
    EXPECT_FALSE(EstLien128DeterminantSingulierTrait1066(&autreFonction));
    SArbre* d2 = mesure();
    SArbre* pluriel = quantite(d2, 2);
    const typLien racine2{nullptr, pluriel, 0, 0};
    const typLien lien2{&racine2, d2, 128, 0};
    EXPECT_FALSE(EstLien128DeterminantSingulierTrait1066(&lien2));
    // Without a governor.
    const typLien seul{nullptr, mesure(), 128, 0};
    EXPECT_FALSE(EstLien128DeterminantSingulierTrait1066(&seul));
}

}  // namespace
