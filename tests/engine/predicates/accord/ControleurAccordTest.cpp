// The agreement controller searches on fixture trees: the subject of a
// finite verb, of an imperative, of participles and infinitives, the
// referent recorded on the head word and answered again, the re-entries
// that answer null instead of recursing, the designated node of a link,
// the antecedent of a relative pronoun with its disagreement flag, the
// controller by table index, the support of an attribute and the tests
// built on them.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/AccordAttribut.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/words/Mot.h"
#include "engine/words/PredicatsLexicaux.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

class ControleurAccord : public TetesEssai {
protected:
    void SetUp() override
    {
        TetesEssai::SetUp();
        // The relative-pronoun indicator (byte indicator 16) that the
        // category computes.
        InstallePredicatsLexicauxGrammaire();
    }
    void TearDown() override
    {
        InstallePredicatsLexicaux(nullptr);
        TetesEssai::TearDown();
    }
    SArbre* Verbe(uint16_t modes, int debut = 1) { return N({.categorie = 151, .debut = debut, .modes = modes}); }
    SArbre* Nom(int debut = 0, uint16_t genre = 1) { return N({.categorie = 45, .debut = debut, .genre = genre}); }
};

// ---------------------------------------------------------------------------
// Subjects

TEST_F(ControleurAccord, AFiniteVerbsSubjectIsRecordedOnTheVerbAndAnsweredAgain)
{
    SArbre* sujet = Nom(0);
    SArbre* verbe = Avec(Verbe(1), sujet, 270, 1);
    const MaillonParcours racine{nullptr, verbe, 0, 0};
    // Asked first, the verb node governs itself.
    EXPECT_EQ(DonneControleurNoeud(verbe, &racine), verbe);
    EXPECT_EQ(verbe->DonneReferent(), nullptr);
    EXPECT_EQ(DonneSujetEffectif(&racine), sujet);
    EXPECT_EQ(verbe->DonneReferent(), sujet);
    EXPECT_EQ(sujet->DonneReferent(), sujet);
    // Another subject in front: the recorded one is still the answer, while
    // a node never asked finds the new one.
    SArbre* autre = Nom(0);
    Avec(verbe, autre, 270, 1);
    EXPECT_EQ(DonneSujetEffectif(&racine), sujet);
    SArbre* neuf = Avec(Avec(Verbe(1), sujet, 270, 1), autre, 270, 1);
    const MaillonParcours racineNeuve{nullptr, neuf, 0, 0};
    EXPECT_EQ(DonneSujetEffectif(&racineNeuve), autre);
    EXPECT_EQ(DonneSujetEffectif(nullptr), nullptr);
}

// A coordination answers with the head word of the conjunct it was built
// on, where that conjunct's own referent is recorded: the coordination's
// controller is neither read nor recorded there, whichever of the two is
// asked first.
TEST_F(ControleurAccord, ACoordinationSubjectIsNotTheConjunctItsHeadWordComesFrom)
{
    for (const bool conjointDAbord : {true, false}) {
        SCOPED_TRACE(conjointDAbord ? "conjunct first" : "coordination first");
        SArbre* biere = Nom(0, 2);
        SArbre* vin = Nom(2, 1);
        Coordonnant* sujet = noeuds_essai::Coordination(tas, biere, F(164, 1), vin);
        ASSERT_EQ(sujet->DonneNoyau(), biere->DonneNoyau());
        SArbre* verbe = Avec(Verbe(1, 3), sujet, 270, 1);
        const MaillonParcours racine{nullptr, verbe, 0, 0};
        const MaillonParcours lienSujet{&racine, sujet, 270, 0};
        if (conjointDAbord) {
            EXPECT_EQ(DonneControleurNoeud(biere, &lienSujet), biere);
        }
        EXPECT_EQ(DonneControleurNoeud(sujet, &racine), sujet);
        EXPECT_EQ(DonneSujetEffectif(&racine), sujet);
        EXPECT_EQ(DonneControleurNoeud(biere, &lienSujet), biere);
        EXPECT_EQ(DonneControleurNoeud(sujet, &racine), sujet);
    }
}

TEST_F(ControleurAccord, AnImperativeTakesItsVocativeElseItself)
{
    struct Cas {
        const char* quoi;
        uint16_t fonction;  // 0: no child
        bool plusBas;       // the child hangs below a complement of 74
        bool attenduLeFils;
    };
    const Cas cas[] = {
        {"a vocative child", 35, false, true},
        {"a vocative below a complement", 35, true, true},
        {"a child of function 235", 235, false, true},
        {"a plain complement", 74, false, false},
        {"no child", 0, false, false},
    };
    for (const Cas& c : cas) {
        SArbre* verbe = Verbe(8);
        SArbre* fils = Nom(2);
        if (c.plusBas)
            Avec(verbe, Avec(Nom(2), fils, c.fonction, 2), 74, 2);
        else if (c.fonction != 0)
            Avec(verbe, fils, c.fonction, 2);
        const MaillonParcours racine{nullptr, verbe, 0, 0};
        EXPECT_EQ(DonneSujetEffectif(&racine), c.attenduLeFils ? fils : verbe) << c.quoi;
    }
}

TEST_F(ControleurAccord, AParticiplesSubjectComesFromItsParent)
{
    // A present participle without a parent link has none.
    SArbre* participe = Verbe(32, 2);
    const MaillonParcours seul{nullptr, participe, 0, 0};
    EXPECT_EQ(DonneSujetEffectif(&seul), nullptr);
    // Under a finite verb: the verb's subject.
    SArbre* sujet = Nom(0);
    SArbre* verbe = Avec(Avec(Verbe(1), participe, 60, 2), sujet, 270, 1);
    const MaillonParcours racine{nullptr, verbe, 0, 0};
    const MaillonParcours lien{&racine, participe, 60, 0};
    EXPECT_EQ(DonneSujetEffectif(&lien), sujet);
    // Under functions 123 and 51: none.
    SArbre* autre = Verbe(32, 2);
    const MaillonParcours lien51{&racine, autre, 51, 0};
    EXPECT_EQ(DonneSujetEffectif(&lien51), nullptr);
    // A past participle (208) attribute of a verb (function 45): the verb's
    // subject; with a left determiner (110): none.
    SArbre* passe = N({.categorie = 208, .debut = 2});
    const MaillonParcours lien45{&racine, passe, 45, 0};
    EXPECT_EQ(DonneSujetEffectif(&lien45), sujet);
    SArbre* determine = Avec(N({.categorie = 208, .debut = 2}), F(53, 1), 110, 1);
    const MaillonParcours lien45d{&racine, determine, 45, 0};
    EXPECT_EQ(DonneSujetEffectif(&lien45d), nullptr);
}

TEST_F(ControleurAccord, AnInfinitivesSubjectByItsFunction)
{
    // Function 7: the parent node; function 84: the parent's controller.
    SArbre* sujet = Nom(0);
    SArbre* infinitif = Verbe(16, 2);
    SArbre* verbe = Avec(Avec(Verbe(1), infinitif, 7, 2), sujet, 270, 1);
    const MaillonParcours racine{nullptr, verbe, 0, 0};
    const MaillonParcours lien7{&racine, infinitif, 7, 0};
    EXPECT_EQ(DonneSujetEffectif(&lien7), verbe);
    // Node category 284: its right child of function 81, under any other
    // function without the complement bit.
    SArbre* f81 = Nom(3);
    SArbre* inf284 = Avec(N({.categorie = 151, .debut = 2, .modes = 16, .categorieArbre = 284}), f81, 81, 2);
    const MaillonParcours lien23{&racine, inf284, 23, 0};
    EXPECT_EQ(DonneSujetEffectif(&lien23), f81);
    // A complement function (74) of a verb without a cooccurrence code: none.
    SArbre* inf74 = Verbe(16, 2);
    const MaillonParcours lien74{&racine, inf74, 74, 0};
    EXPECT_EQ(DonneSujetEffectif(&lien74), nullptr);
}

// A personal-pronoun subject of known lexeme 321 (or of trait 1443 under a
// node of first-mark bit 4) asks for the subject of its own verb again:
// that second question answers null and the pronoun governs itself.
TEST_F(ControleurAccord, APronounSubjectThatAsksForItsOwnVerbGovernsItself)
{
    struct Cas {
        const char* quoi;
        int lexie;
        uint16_t trait;
        uint64_t marquesVerbe;
    };
    const Cas cas[] = {
        {"known lexeme 321", 321, 0, 0},
        {"trait 1443 with mark 4 on the verb", 0, 1443, 4},
    };
    for (const Cas& c : cas) {
        std::vector<TraitLexie> traits;
        if (c.trait != 0) traits.push_back(T(c.trait));
        SArbre* pronom = N({.categorie = 146, .lexie = c.lexie, .traits = traits});
        SArbre* verbe = Avec(N({.categorie = 151, .debut = 1, .modes = 1, .marques = c.marquesVerbe}), pronom, 270, 1);
        const MaillonParcours racine{nullptr, verbe, 0, 0};
        EXPECT_EQ(DonneSujetEffectif(&racine), pronom) << c.quoi;
        EXPECT_EQ(verbe->DonneReferent(), pronom) << c.quoi;
        // The pronoun asked with its verb's link: itself.
        EXPECT_EQ(DonneControleurNoeud(pronom, &racine), pronom) << c.quoi;
    }
    // An infinitive under a parent whose right child of function 11 is that
    // infinitive: the question for the child is the question itself.
    SArbre* infinitif = Verbe(16, 2);
    SArbre* parent = Avec(Verbe(1), infinitif, 11, 2);
    const MaillonParcours racine{nullptr, parent, 0, 0};
    const MaillonParcours lien{&racine, infinitif, 11, 0};
    EXPECT_EQ(DonneSujetEffectif(&lien), nullptr);
}

// ---------------------------------------------------------------------------
// Controllers of a node and of a link

TEST_F(ControleurAccord, ANodeWithoutALinkOrUnderFunction1GovernsItself)
{
    SArbre* nom = Nom(0);
    EXPECT_EQ(DonneControleurNoeud(nullptr, nullptr), nullptr);
    EXPECT_EQ(DonneControleurNoeud(nom, nullptr), nom);
    EXPECT_EQ(nom->DonneReferent(), nullptr);
    SArbre* verbe = Avec(Verbe(1), nom, 1, 1);
    const MaillonParcours racine{nullptr, verbe, 0, 0};
    EXPECT_EQ(DonneControleurNoeud(nom, &racine), nom);
    EXPECT_EQ(nom->DonneReferent(), nullptr);
}

TEST_F(ControleurAccord, TheControllerOfALinkByItsFunction)
{
    SArbre* sujet = Nom(0);
    SArbre* objet = Nom(3);
    SArbre* dependant = Nom(4);
    struct Cas {
        const char* quoi;
        uint16_t fonction;
        SArbre* attendu;
    };
    const Cas cas[] = {
        {"45: the subject of the parent", 45, sujet},
        {"46: the parent's complement of 74", 46, objet},
        {"157: the parent link's own controller (the verb at the root: none)", 157, nullptr},
        {"80: the parent node", 80, nullptr},
        {"30: none", 30, nullptr},
        {"299: none", 299, nullptr},
    };
    for (const Cas& c : cas) {
        SArbre* verbe = Avec(Avec(Verbe(1), objet, 74, 2), sujet, 270, 1);
        const MaillonParcours racine{nullptr, verbe, 0, 0};
        const MaillonParcours lien{&racine, dependant, c.fonction, 0};
        SArbre* attendu = c.fonction == 80 ? verbe : c.attendu;
        EXPECT_EQ(DonneControleurDuMaillon(&lien), attendu) << c.quoi;
    }
    // A right child of function 80 gives its own subject.
    SArbre* sujet80 = Nom(5);
    SArbre* f80 = Avec(Verbe(1, 6), sujet80, 270, 1);
    SArbre* porteur = Avec(Nom(4), f80, 80, 2);
    const MaillonParcours seul{nullptr, porteur, 30, 0};
    EXPECT_EQ(DonneControleurDuMaillon(&seul), sujet80);
    EXPECT_EQ(DonneControleurDuMaillon(nullptr), nullptr);
}

TEST_F(ControleurAccord, TheDesignatedNodeOfALink)
{
    SArbre* sujet = Nom(0);
    SArbre* attribut = Nom(3);
    SArbre* dependant = Nom(4);
    SArbre* verbe = Avec(Avec(Verbe(1), attribut, 45, 2), sujet, 270, 1);
    const MaillonParcours racine{nullptr, verbe, 0, 0};
    struct Cas {
        const char* quoi;
        uint16_t fonction;
        SArbre* attendu;
    };
    const Cas cas[] = {
        {"80: the parent", 80, verbe},
        {"249: the parent's left subject", 249, sujet},
        {"252: the parent's first child of 45", 252, attribut},
        {"270: none", 270, nullptr},
        {"57: none", 57, nullptr},
        {"another function, no left child of 10 up to the root", 30, nullptr},
    };
    for (const Cas& c : cas) {
        const MaillonParcours lien{&racine, dependant, c.fonction, 0};
        EXPECT_EQ(DonneNoeudDesigne(&lien), c.attendu) << c.quoi;
    }
    EXPECT_EQ(DonneNoeudDesigne(&racine), nullptr);
    EXPECT_EQ(DonneNoeudDesigne(nullptr), nullptr);
    // Node categories 262 and 260 are tied to nothing.
    const MaillonParcours lien262{&racine, N({.categorieArbre = 262}), 80, 0};
    EXPECT_EQ(DonneNoeudDesigne(&lien262), nullptr);
    // The climb: the first link above whose node has a left child of
    // function 10 answers by its own function (80 here: its parent).
    SArbre* haut = Verbe(1, 0);
    SArbre* milieu = Avec(Nom(2), F(5, 1), 10, 1);
    const MaillonParcours lienHaut{nullptr, haut, 0, 0};
    const MaillonParcours lienMilieu{&lienHaut, milieu, 80, 0};
    const MaillonParcours lienBas{&lienMilieu, dependant, 30, 0};
    EXPECT_EQ(DonneNoeudDesigne(&lienBas), haut);
}

// ---------------------------------------------------------------------------
// Relative pronouns

TEST_F(ControleurAccord, ARelativePronounsDisagreeingReferentIsFlaggedAndKept)
{
    SArbre* pronom = N({.categorie = 138, .debut = 2, .genre = 2});
    SArbre* referent = Nom(0, 1);
    pronom->MetsReferent(referent);
    const MaillonParcours racine{nullptr, Verbe(1), 0, 0};
    const MaillonParcours lien{&racine, pronom, 270, 0};
    EXPECT_EQ(DonneAntecedentPronomRelatif(&lien), referent);
    EXPECT_TRUE(referent->DonneNoyau()->AIndicateurs(0x400000));
    // Through the controller of the node too.
    SArbre* autreReferent = Nom(0, 1);
    SArbre* autrePronom = N({.categorie = 138, .debut = 2, .genre = 2});
    autrePronom->MetsReferent(autreReferent);
    EXPECT_EQ(DonneControleurNoeud(autrePronom, &racine), autreReferent);
    EXPECT_TRUE(autreReferent->DonneNoyau()->AIndicateurs(0x400000));
    // A referent of a shared gender is not flagged.
    SArbre* accorde = Nom(0, 2);
    SArbre* pronomAccorde = N({.categorie = 138, .debut = 2, .genre = 2});
    pronomAccorde->MetsReferent(accorde);
    EXPECT_EQ(DonneControleurNoeud(pronomAccorde, &racine), accorde);
    EXPECT_FALSE(accorde->DonneNoyau()->AIndicateurs(0x400000));
}

TEST_F(ControleurAccord, ARelativePronounsAntecedentIsFoundAndRecorded)
{
    // The pronoun in a relative clause (function 80 of the clause under
    // the noun): the clause's parent.
    SArbre* pronom = N({.categorie = 138, .debut = 2, .genre = 1});
    SArbre* relative = Avec(Verbe(1, 3), pronom, 270, 1);
    SArbre* nom = Avec(Nom(0, 1), relative, 80, 2);
    const MaillonParcours lienNom{nullptr, nom, 0, 0};
    const MaillonParcours lienRelative{&lienNom, relative, 80, 0};
    const MaillonParcours lienPronom{&lienRelative, pronom, 270, 0};
    EXPECT_EQ(DonneAntecedentPronomRelatif(&lienPronom), nom);
    EXPECT_EQ(pronom->DonneReferent(), nom);
    EXPECT_FALSE(nom->DonneNoyau()->AIndicateurs(0x400000));
    // A word that is not a relative pronoun stands for itself; none above:
    // null.
    EXPECT_EQ(DonneAntecedentPronomRelatif(&lienNom), nom);
    SArbre* seul = N({.categorie = 138});
    const MaillonParcours lienSeul{nullptr, seul, 0, 0};
    EXPECT_EQ(DonneAntecedentPronomRelatif(&lienSeul), nullptr);
    EXPECT_EQ(DonneAntecedentPronomRelatif(nullptr), nullptr);
}

// A relative pronoun (byte indicator 16) as a subject stands for the node
// its clause hangs under; one of category 130 stands for itself.
TEST_F(ControleurAccord, ARelativePronounSubjectStandsForTheNodeOfItsClause)
{
    for (uint16_t categorie : {138, 130}) {
        SArbre* pronom = N({.categorie = categorie, .debut = 2, .genre = 1});
        ASSERT_TRUE(pronom->DonneNoyau()->AIndicateursOctet(16)) << categorie;
        SArbre* relative = Avec(Verbe(1, 3), pronom, 270, 1);
        SArbre* nom = Avec(Nom(0, 1), relative, 80, 2);
        const MaillonParcours lienNom{nullptr, nom, 0, 0};
        const MaillonParcours lienRelative{&lienNom, relative, 80, 0};
        SArbre* attendu = categorie == 130 ? pronom : nom;
        EXPECT_EQ(DonneSujetEffectif(&lienRelative), attendu) << categorie;
        EXPECT_EQ(pronom->DonneReferent(), attendu) << categorie;
        EXPECT_EQ(relative->DonneReferent(), attendu) << categorie;
    }
}

// ---------------------------------------------------------------------------
// By table index

TEST_F(ControleurAccord, TheControllerByIndexReadsTheFunctionTable)
{
    SArbre* f77 = Nom(3);
    SArbre* f74 = Nom(4);
    SArbre* verbe = Avec(Avec(Verbe(8), f77, 77, 2), f74, 74, 2);
    const MaillonParcours lien{nullptr, verbe, 0, 0};
    struct Cas {
        int indice;
        SArbre* attendu;
    };
    // 0: the subject (the imperative governs itself: not returned); 1: 74;
    // 3: 77; 2: 45 (none); outside the table: null.
    const Cas cas[] = {{0, nullptr}, {1, f74}, {3, f77}, {2, nullptr}, {-1, nullptr}, {15, nullptr}, {99, nullptr}};
    for (const Cas& c : cas) {
        int sortie = -7;
        EXPECT_EQ(DonneControleurParIndex(verbe, c.indice, &lien, &sortie, 0, 0), c.attendu) << c.indice;
        EXPECT_EQ(sortie, c.indice >= 0 && c.indice <= 14 ? c.indice : -7) << c.indice;
    }
    // Entry 6 (function 52): the sixth child among functions 52 to 55.
    SArbre* x = N({.categorie = 45});
    std::vector<SArbre*> fils;
    for (int i = 0; i < 6; ++i) fils.push_back(Nom(1 + i));
    for (int i = 5; i >= 0; --i) Avec(x, fils[static_cast<std::size_t>(i)], static_cast<uint16_t>(52 + i % 4), 2);
    int sortie = 0;
    EXPECT_EQ(DonneControleurParIndex(x, 6, nullptr, &sortie, 0, 0), fils[5]);
    EXPECT_EQ(DonneControleurParIndex(x, 12, nullptr, &sortie, 0, 0), nullptr);
}

TEST_F(ControleurAccord, TheControllerByIndexOfANodeOfMark2)
{
    SArbre* sujet = Nom(0);
    SArbre* verbe = Avec(N({.categorie = 151, .debut = 1, .modes = 1, .marques = 2}), sujet, 270, 1);
    const MaillonParcours lien{nullptr, verbe, 0, 0};
    // Entry 1: the verb's subject, the out index 0 unless the last value is
    // 2 or 3.
    int sortie = -1;
    EXPECT_EQ(DonneControleurParIndex(verbe, 1, &lien, &sortie, 0, 0), sujet);
    EXPECT_EQ(sortie, 0);
    EXPECT_EQ(DonneControleurParIndex(verbe, 1, &lien, &sortie, 0, 2), sujet);
    EXPECT_EQ(sortie, 1);
    // Entry 0 on a verb: none.
    EXPECT_EQ(DonneControleurParIndex(verbe, 0, &lien, &sortie, 0, 0), nullptr);
}

TEST_F(ControleurAccord, TheControllerBySemanticCode)
{
    SArbre* sujet = Nom(0);
    SArbre* f74 = Nom(3);
    SArbre* f77 = Nom(4);
    SArbre* f78 = Nom(5);
    SArbre* f52 = Nom(6);
    SArbre* f271 = Nom(7);
    SArbre* x = Verbe(1);
    for (auto [fils, fonction] : {std::pair{f271, 271}, {f52, 52}, {f78, 78}, {f77, 77}, {f74, 74}})
        Avec(x, fils, static_cast<uint16_t>(fonction), 2);
    Avec(x, sujet, 270, 1);
    SArbre* p = Verbe(16, 8);
    const MaillonParcours v{nullptr, x, 0, 0};
    const MaillonParcours lien{&v, p, 74, 0};
    struct Cas {
        uint16_t code;
        SArbre* attendu;
    };
    const Cas cas[] = {
        {2788, f74}, {2787, sujet}, {2792, sujet},   {2790, f77},  {2791, f78},
        {2793, f52}, {2795, f271},  {2789, nullptr}, {0, nullptr},
    };
    for (const Cas& c : cas) EXPECT_EQ(DonneControleurParSemantique(p, x, &v, c.code, &lien), c.attendu) << c.code;
    EXPECT_EQ(DonneControleurParSemantique(p, nullptr, &v, 2790, &lien), nullptr);
    // Without the parent's link: no subject, and for 2792 the child of 263.
    SArbre* f263 = Nom(9);
    SArbre* nom = Avec(Nom(1), f263, 263, 2);
    EXPECT_EQ(DonneControleurParSemantique(p, nom, nullptr, 2787, &lien), nullptr);
    EXPECT_EQ(DonneControleurParSemantique(p, nom, nullptr, 2792, &lien), f263);
}

// ---------------------------------------------------------------------------
// Support of an attribute and the tests on it

TEST_F(ControleurAccord, TheSupportOfAnAttribute)
{
    SArbre* attribut = Nom(3);
    SArbre* repere = Nom(9);
    // No complement of 74, 271 or 45: lenient, true without a support;
    // strict, false (the node lacks mark 0x20000).
    SArbre* gouverneur = Verbe(1);
    SArbre* support = repere;
    EXPECT_TRUE(DonneSupportAccord(gouverneur, nullptr, attribut, &support, true));
    EXPECT_EQ(support, nullptr);
    support = repere;
    EXPECT_FALSE(DonneSupportAccord(gouverneur, nullptr, attribut, &support, false));
    EXPECT_EQ(support, nullptr);
    // A complement of category 131 before the governor is the support.
    SArbre* pronom = N({.categorie = 131, .debut = 0});
    SArbre* avecComplement = Avec(Verbe(1), pronom, 74, 1);
    EXPECT_TRUE(DonneSupportAccord(avecComplement, nullptr, attribut, &support, false));
    EXPECT_EQ(support, pronom);
    // After the governor: the subject, with mark 0x80, of category 131.
    SArbre* sujet = N({.categorie = 131, .debut = 0, .marques = 0x80});
    SArbre* marque = N({.categorie = 45, .debut = 3, .marques = 0x20000});
    SArbre* apres = Avec(Avec(Verbe(1), Nom(2), 74, 2), sujet, 270, 1);
    EXPECT_TRUE(DonneSupportAccord(apres, nullptr, marque, &support, false));
    EXPECT_EQ(support, sujet);
    EXPECT_FALSE(DonneSupportAccord(nullptr, nullptr, marque, &support, false));
}

TEST_F(ControleurAccord, TheSupportOfAnAttributeRefusedOrDesignated)
{
    SArbre* repere = Nom(9);
    SArbre* support = repere;
    // A left child of 65 on known lexeme 498 without a pronoun of 146 on the
    // left: false, the support untouched.
    SArbre* g498 = Avec(Verbe(1), N({.lexie = 498}), 65, 1);
    EXPECT_FALSE(DonneSupportAccord(g498, nullptr, Nom(3), &support, true));
    EXPECT_EQ(support, repere);
    Avec(g498, N({.categorie = 146}), 23, 1);
    EXPECT_TRUE(DonneSupportAccord(g498, nullptr, Nom(3), &support, true));
    EXPECT_EQ(support, nullptr);
    // A relative pronoun (126) complement before the governor: the node its
    // link designates (249: the subject of its parent), when that node is a
    // pronoun of 130.
    SArbre* designe = N({.categorie = 130, .debut = 0});
    SArbre* relatif = N({.categorie = 126, .debut = 1});
    SArbre* gouverneur = Avec(Verbe(1, 2), relatif, 74, 1);
    SArbre* haut = Avec(Verbe(1, 3), designe, 270, 1);
    const MaillonParcours lienHaut{nullptr, haut, 0, 0};
    const MaillonParcours lien{&lienHaut, gouverneur, 249, 0};
    EXPECT_TRUE(DonneSupportAccord(gouverneur, &lien, Nom(4), &support, false));
    EXPECT_EQ(support, designe);
}

TEST_F(ControleurAccord, ChildrenThatCallForTheAttributesAgreement)
{
    struct Cas {
        const char* quoi;
        tetes_essai::Tete tete;
        uint16_t fonction;
        bool attendu;
    };
    const Cas cas[] = {
        {"known lexeme 529", {.lexie = 529}, 30, true},
        {"category 150", {.categorie = 150}, 30, true},
        {"trait 420", {.traits = {T(420)}}, 30, true},
        {"function 11", {}, 11, true},
        {"function 268", {}, 268, true},
        {"function 66 on 292", {.lexie = 292}, 66, true},
        {"function 66 on another", {.lexie = 293}, 66, false},
        {"function 219 with trait 1234", {.traits = {T(1234)}}, 219, true},
        {"function 285 without a right 91", {}, 285, true},
        {"function 57 without an introducer", {}, 57, false},
        {"function 238 without a child 215", {}, 238, false},
        {"any other function", {}, 30, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(FilsExigeAccord(N(c.tete), c.fonction), c.attendu) << c.quoi;
    EXPECT_FALSE(FilsExigeAccord(nullptr, 11));
}

TEST_F(ControleurAccord, TheAttributeAgreementTest)
{
    const MaillonParcours racine{nullptr, Verbe(1, 0), 0, 0};
    const MaillonParcours lien{&racine, nullptr, 45, 0};
    // Not verbal nor a past participle: false; node categories 283, 284 and
    // 342: true.
    EXPECT_FALSE(AccordAttributVerifie(Nom(2), &lien));
    EXPECT_TRUE(AccordAttributVerifie(N({.categorie = 151, .debut = 2, .categorieArbre = 283}), &lien));
    // Known lexeme 185 with a child of function 11.
    SArbre* etre = Avec(N({.categorie = 151, .lexie = 185, .debut = 2, .modes = 1}), Nom(3), 11, 2);
    EXPECT_TRUE(AccordAttributVerifie(etre, &lien));
    // Node category 276: true unless every child is of 262, 263, 159, 160.
    SArbre* seul262 = Avec(N({.categorie = 151, .debut = 2, .categorieArbre = 276}), Nom(3), 262, 2);
    EXPECT_FALSE(AccordAttributVerifie(seul262, &lien));
    SArbre* avec74 = Avec(N({.categorie = 151, .debut = 2, .categorieArbre = 276}), Nom(3), 74, 2);
    EXPECT_TRUE(AccordAttributVerifie(avec74, &lien));
    EXPECT_FALSE(AccordAttributVerifie(nullptr, &lien));
}

TEST_F(ControleurAccord, TheAttributeAgreementTestOnKnownLexeme104)
{
    // A child of 66 whose head word is a reading of kind 1 to 4.
    SArbre* avec66 =
        Avec(N({.categorie = 151, .lexie = 104, .debut = 2, .modes = 1}), N({.debut = 3, .sorte = 2}), 66, 2);
    const MaillonParcours racine{nullptr, avec66, 0, 0};
    EXPECT_TRUE(AccordAttributVerifie(avec66, &racine));
    // A verb whose subject is of category 119.
    SArbre* sujet119 =
        Avec(N({.categorie = 151, .lexie = 104, .debut = 2, .modes = 1}), N({.categorie = 119, .debut = 1}), 270, 1);
    const MaillonParcours lien119{nullptr, sujet119, 0, 0};
    EXPECT_TRUE(AccordAttributVerifie(sujet119, &lien119));
    SArbre* sujet45 = Avec(N({.categorie = 151, .lexie = 104, .debut = 2, .modes = 1}), Nom(1), 270, 1);
    const MaillonParcours lien45{nullptr, sujet45, 0, 0};
    EXPECT_FALSE(AccordAttributVerifie(sujet45, &lien45));
}

TEST_F(ControleurAccord, AnInfinitivesSubjectAgreementUnderAVerbOfTrait2672)
{
    struct Cas {
        const char* quoi;
        uint16_t traitEnPlus;
        uint16_t fonction;
        bool attendu;
        uint8_t poidsRacine;
    };
    const Cas cas[] = {
        {"a noun complement", 0, 76, true, 128},
        {"trait 1330: the root weighed by 75 %", 1330, 76, true, 96},
        {"trait 1329", 1329, 76, false, 128},
        {"function 45", 0, 45, false, 128},
    };
    for (const Cas& c : cas) {
        std::vector<TraitLexie> traits{T(2672)};
        if (c.traitEnPlus != 0) traits.push_back(T(c.traitEnPlus));
        SArbre* infinitif = Verbe(16, 3);
        SArbre* parent =
            Avec(Avec(N({.categorie = 151, .traits = traits, .debut = 1, .modes = 1}), infinitif, c.fonction, 2),
                 Nom(2), 74, 2);
        SArbre* tete = N({.categorie = 151, .debut = 0});
        tete->MetsPoids(128);
        const MaillonParcours racine{nullptr, tete, 0, 0};
        const MaillonParcours lienParent{&racine, parent, 74, 0};
        const MaillonParcours lien{&lienParent, infinitif, c.fonction, 0};
        EXPECT_EQ(SujetInfinitifAccorde(&lien), c.attendu) << c.quoi;
        EXPECT_EQ(tete->DonnePoids(), c.poidsRacine) << c.quoi;
    }
    EXPECT_FALSE(SujetInfinitifAccorde(nullptr));
}

// ---------------------------------------------------------------------------
// The referent on the reading

TEST_F(ControleurAccord, TheReferentIsNotCopiedWithTheReading)
{
    Mot* mot = Lecture(45);
    auto* noeud = new (&tas) SArbre(mot, &tas);
    mot->MetsReferent(noeud);
    EXPECT_EQ(noeud->DonneReferent(), noeud);
    Mot* copie = mot->CopieDans(false, &tas, nullptr, false, false);
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->DonneReferent(), nullptr);
    EXPECT_EQ(mot->DonneReferent(), noeud);
    mot->Initialise(0, 1, "mot", "mot", 3, 0, &Lexie(45));
    EXPECT_EQ(mot->DonneReferent(), nullptr);
}

}  // namespace
