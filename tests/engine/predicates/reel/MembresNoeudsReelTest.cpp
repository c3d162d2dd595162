// The node tests of the predicate library on nodes of real sentences: a
// leaf for every reading the lexical stage gives sentences of the French
// Debian Reference, and nodes that hold the next leaf as a child of a few
// functions, and the chart the analyser builds from those leaves with its
// rule table; every member of the node tables is asked of each (run under
// the sanitizers by scripts/test --asan). Skipped without the compiled
// lexicon.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "bench/PhrasesReference.h"
#include "engine/lexicon/EvalueCooc.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreSArbre.h"
#include "engine/predicates/CorrespondancesIntroducteurs.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoeudsVerbauxEtAccords.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/RefusRattachement.h"
#include "engine/predicates/RelationsDeuxNoeuds.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/predicates/VetosRattachement.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/accord/RattachementSelonLien.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/RegistrePredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/ServicesMotsMot.h"
#include "tests/engine/predicates/reel/FeuillesReel.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

// Asks every member of the node tables of the node (those of two nodes with
// `tete` as the other, those on a walk link with a link under `tete`);
// answers how many held.
long InterrogeChaqueMembre(SArbre* x, SArbre* tete)
{
    long vrais = 0;
    bool vu = false;
    vrais += NoyauASemantiqueDeGroupe1750(x, &vu) ? 1 : 0;
    vrais += DonneTraitDeterminant(x) != 0 ? 1 : 0;
    uint16_t genre = 0, nombre = 0;
    DonneAccordFixe(x, &genre, &nombre);
    SArbre* premier = nullptr;
    SArbre* second = nullptr;
    DonneFilsGauche58Ou53Et64Ou55(x, &premier, &second);
    vrais += (DonneGenreSujet(x) != 3 ? 1 : 0) + (DonneFilsGauche184Ou197Ou110(x) != nullptr ? 1 : 0) +
             (DonneFilsGauche138Ou137(x) != nullptr ? 1 : 0) + (premier != nullptr ? 1 : 0);
    // The members of three arguments and those on a walk link.
    vrais += (EntreVirgules(x, tete, nullptr) ? 1 : 0) + (EntreVirgules(x, nullptr, tete) ? 1 : 0) +
             (PronomPersonnel113AvantAutre(x, tete, true) ? 1 : 0) +
             (SujetAccordeEnGenreAvecFils234Ou289(x, tete, nullptr) ? 1 : 0) +
             (PremierEtDernierNoeudsEtTitre(x, x, x) ? 1 : 0) + (ComplementDeLexie475Ou755(x, tete, false) ? 1 : 0) +
             (EstPrecedeDeLexie475Ou755(x, tete, true) ? 1 : 0) +
             (EstLexie110OuLexie185NonFrancophone(x, tete, 2) ? 1 : 0);
    const MaillonParcours racine{nullptr, tete, 0, 0};
    for (uint16_t fonction : {23, 74, 211}) {
        const MaillonParcours lien{&racine, x, fonction, 0};
        vrais += (LienDeFonctionAdverbiale(&lien) ? 1 : 0) + (LienDeFonctionAdverbialeSansLexie162(&lien) ? 1 : 0) +
                 (Lexie566Fonction74SousLexie286(&lien) ? 1 : 0) + (VerbeAvecComplement95Ou143(&lien, x) ? 1 : 0) +
                 (EstPropositionComplete(&lien, x) ? 1 : 0) + (ConditionLexicaleDuMaillonA(&lien) ? 1 : 0) +
                 (ConditionLexicaleDuMaillonB(&lien) ? 1 : 0);
    }
    // The members of the third series that fill out parameters or take more
    // than one scalar.
    SArbre* complement = nullptr;
    bool drapeau = false;
    vrais += (ComplementDroitEstPronomIntroduitParLexie642(x, &complement) ? 1 : 0) +
             (EstSubordonneeIntroduiteParTrait1363(x, &drapeau) ? 1 : 0) +
             (AComplementCirconstancielOuPlus(x, &drapeau) ? 1 : 0) +
             (EstCoordonneAdverbialValide(x, tete, 60) ? 1 : 0);
    for (bool a : {false, true})
        for (bool b : {false, true})
            vrais += (EstNomRepeteAvecComplement85Ou91(x, a, b) ? 1 : 0) +
                     (VerbeLexie110AvecSujetLexie200(x, nullptr, a, b, a) ? 1 : 0) +
                     (Lexie185Ou357Subjonctif3AvecFils97(x, tete, a, b) ? 1 : 0) +
                     (VerbeLexie741AvecFils52Lexie272Ou301(x, a, b) ? 1 : 0);
    // The agreement relations of three nodes: no subject, the node's own,
    // and the other node as the subject.
    for (SArbre* sujet : {static_cast<SArbre*>(nullptr), x->DonneFilsDeFonction(270), tete})
        vrais +=
            (AccordSujetVerbeDouteux(sujet, x, tete) ? 1 : 0) + (AccordSujetVerbeCompatible(sujet, x, tete) ? 1 : 0);
    // The relations of two nodes with a scalar, of three nodes, of two
    // bools and on a walk link.
    for (bool option : {false, true}) {
        vrais += (NomPropreEnDebutSuiviDeNom(x, tete, option) ? 1 : 0) +
                 (CoordinationDeuxAdmiseAvecSingulier(x, tete, option) ? 1 : 0) +
                 (ComplementDirect397DetermineAvant(x, tete, option) ? 1 : 0) +
                 (MaillonAdmisSelonComplements(&racine, option) ? 1 : 0);
        for (bool strict : {false, true})
            vrais += NoyauNomPropreAdmisAvecLexie693Ou1117(x, tete, option, strict) ? 1 : 0;
    }
    for (uint16_t code : {21, 45, 137, 453}) {
        const MaillonParcours lien{&racine, x, code, 0};
        vrais += (SansFilsEnMajusculeSousFonction137(x, tete, code) ? 1 : 0) +
                 (ComplementAdmisSelonCategorieEtSemantique(tete, x, code) ? 1 : 0) +
                 (MaillonAdmisSelonComplements(&lien, true) ? 1 : 0);
    }
    vrais += (ComplementAdmisSelonCategorieEtSemantique(tete, x, x->DonneCategorie()) ? 1 : 0) +
             (DeterminantSingulierAvecComplement405Lexie338(tete, x, x) ? 1 : 0);
    // The dependant tests on a walk link (at the root, and under the other
    // node) and the one that weighs the candidate.
    const MaillonParcours racineDeX{nullptr, x, 0, 0};
    const MaillonParcours sousTete{&racine, x, 36, 0x41};
    vrais += (MaillonAccepteFils202_203_110_138(&racineDeX) ? 1 : 0) +
             (MaillonAccepteFils202_203_110_138(&sousTete) ? 1 : 0);
    for (bool a : {false, true})
        for (bool b : {false, true}) vrais += AccepteEtPondereSelonComplements138Et194(x, a, b) ? 1 : 0;
    // The vetoes of the rule check and the attachment conditions, under a few
    // functions, both sides.
    for (uint16_t f : {2, 9, 45, 74, 85, 110, 137, 197, 222, 270}) {
        for (bool gauche : {false, true})
            vrais += (RattachementInterdit(tete, x, f, gauche) ? 1 : 0) +
                     (RattachementInterditPourDependant(x, tete, f, gauche) ? 1 : 0) +
                     (RattachementInterditApresPrepositionInverse(tete, x, f, gauche) ? 1 : 0) +
                     (RattachementInterditPronomIndefini(tete, x, gauche, f) ? 1 : 0);
        vrais += EstPronomAntecedentCompatible(x, tete, f) ? 1 : 0;
        const MaillonParcours lien{&racine, x, f, 0};
        vrais += (AccepteRattachementSelonLien(&lien, x, tete, true) ? 1 : 0) +
                 (AccepteRattachementSelonLien(&racineDeX, x, tete, true) ? 1 : 0);
    }
    for (bool a : {false, true}) {
        vrais += (AccepteRattachementSubordonnee(x, tete, a) ? 1 : 0) +
                 (EstSubordonneeOuGroupeDeQuantite(x, tete, a) ? 1 : 0) + (AccepteVerbeSelonSujet(x, tete, a) ? 1 : 0) +
                 (AccepteNomSansMajusculeSelonSemantique(x, tete, a) ? 1 : 0) +
                 (AccepteNomSansMajusculeSelonSemantique(x, nullptr, a) ? 1 : 0) +
                 (AccepteComplementLexie108_751_457(x, tete, a) ? 1 : 0) +
                 (ValeurTrait2536Ou2551Egale2291(x, tete, a) ? 1 : 0) +
                 (ValeurTrait2536Ou2551Egale2275(x, tete, a) ? 1 : 0) +
                 (ValeurTrait2536_2551_2538Egale2274(x, tete, a) ? 1 : 0);
        for (bool b : {false, true})
            vrais += (EstAccordableAvecPronom(x, tete, a, b) ? 1 : 0) + (EstRepriseMemeLexie(x, tete, a, b) ? 1 : 0);
    }
    for (uint16_t c : {390, 391, 405, 407, 437}) vrais += PondereSelonCategorie390a437(tete, x, c, true) ? 1 : 0;
    for (std::size_t i = 0; i < kNbMembresNoeuds; ++i) {
        const MembrePredicat& m = kMembresNoeuds[i];
        switch (m.forme) {
            case FormePredicat::Noeud: vrais += reinterpret_cast<bool (*)(SArbre*)>(m.adresse)(x) ? 1 : 0; break;
            case FormePredicat::NoeudCode:
                for (uint16_t code : {1, 2, 3, 262, 263})
                    vrais += reinterpret_cast<bool (*)(SArbre*, uint16_t)>(m.adresse)(x, code) ? 1 : 0;
                break;
            case FormePredicat::CodeNoeud:
                for (uint16_t code : {1638, 1925})
                    vrais += reinterpret_cast<bool (*)(uint16_t, SArbre*)>(m.adresse)(code, x) ? 1 : 0;
                break;
            case FormePredicat::NoeudBool:
                for (bool option : {false, true})
                    vrais += reinterpret_cast<bool (*)(SArbre*, bool)>(m.adresse)(x, option) ? 1 : 0;
                break;
            case FormePredicat::NoeudNoeud:
                vrais += reinterpret_cast<bool (*)(SArbre*, SArbre*)>(m.adresse)(x, tete) ? 1 : 0;
                break;
            default: break;
        }
    }
    return vrais;
}

// A controller that keeps nothing of the analyses.
class ControleurMuet : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

class MembresNoeudsReel : public essai_reel::PhraseReelEssai {
protected:
    // A leaf for every reading of the sentence, in token order.
    std::vector<SArbre*> Feuilles(Tas& tas) const
    {
        std::vector<SArbre*> feuilles;
        for (int j = 0; j < cellule->monNbJetons; ++j) {
            Liste* l = analex->DonneMotsParDebut(j);
            for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
                feuilles.push_back(new (&tas) SArbre(static_cast<Mot*>(c->donnee), &tas));
        }
        return feuilles;
    }
    SArbre* Feuille(Tas& tas, int jeton, uint16_t categorie) const
    {
        Liste* l = analex->DonneMotsParDebut(jeton);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            Mot* m = static_cast<Mot*>(c->donnee);
            if (m->EstRetenu() && m->DonneCategorie() == categorie) return new (&tas) SArbre(m, &tas);
        }
        return nullptr;
    }
};

TEST_F(MembresNoeudsReel, HeadWordTestsOnTheLeavesOfAShortSentence)
{
    Analyse("Il se voit.");
    Tas tas(65536, 65536);
    // The subject pronoun is 113; the clitic «se» 108.
    ASSERT_NE(Feuille(tas, 0, 113), nullptr);
    EXPECT_EQ(Feuille(tas, 0, 108), nullptr);
    SArbre* se = Feuille(tas, 1, 108);
    ASSERT_NE(se, nullptr);
    EXPECT_TRUE(NoyauEstPronomPersonnel(se));
    EXPECT_TRUE(NoyauEstPronomPersonnel108Seul(se));
    EXPECT_FALSE(NoyauEstNom45(se));
    EXPECT_EQ(DonneTraitDeterminant(se), 0);
}

// A verb leaf carries the candidate set of its verb's cooccurrences: the
// verb reading answers its own record, its dictionary prepared.
TEST_F(MembresNoeudsReel, VerbLeavesCarryTheirCooccurrences)
{
    Analyse("Il mange une pomme.");
    Tas tas(65536, 65536);
    SArbre* mange = Feuille(tas, 1, 151);
    ASSERT_NE(mange, nullptr);
    ASSERT_NE(mange->DonneCoocs(), nullptr);
    EXPECT_TRUE(mange->ACooccurrence(2616, 1, 0, false, false));
    EXPECT_FALSE(mange->ACooccurrence(2539, 3, 0, false, false));
    EXPECT_TRUE(mange->DonneNoyau()->AuxiliaireAccepte(1, 2616));
    EXPECT_FALSE(MotEstFormeVerbaleAvecCooccurrence2532(mange->DonneNoyau()));
    // The noun has none.
    SArbre* pomme = Feuille(tas, 3, 45);
    ASSERT_NE(pomme, nullptr);
    EXPECT_EQ(pomme->DonneCoocs(), nullptr);

    Analyse(
        "Il d\x8E"
        "cide de partir.");
    SArbre* decide = Feuille(tas, 1, 151);
    ASSERT_NE(decide, nullptr);
    EXPECT_TRUE(MotEstFormeVerbaleAvecCooccurrence2532(decide->DonneNoyau()));
}

// The semantic condition of a cooccurrence on leaves of real words: the
// person, the thing, the place, the time of the common nouns' classes.
TEST_F(MembresNoeudsReel, TheSemanticConditionOnLeavesOfCommonNouns)
{
    InstalleServicesArbreSArbre();
    InstalleServicesMotsMot();
    InstallePredicats();
    Analyse("Un enfant mange une pomme dans la cuisine le matin.");
    Tas tas(65536, 65536);
    const auto nom = [&](const char* forme) -> SArbre* {
        for (int j = 0; j < NbJetons(); ++j)
            for (Mot* m : Lectures(j))
                if (m->EstRetenu() && m->DonneCategorie() == 45 && std::string(m->DonneForme()) == forme)
                    return new (&tas) SArbre(m, &tas);
        return nullptr;
    };
    SArbre* enfant = nom("enfant");
    SArbre* pomme = nom("pomme");
    SArbre* cuisine = nom("cuisine");
    SArbre* matin = nom("matin");
    ASSERT_NE(enfant, nullptr);
    ASSERT_NE(pomme, nullptr);
    ASSERT_NE(cuisine, nullptr);
    ASSERT_NE(matin, nullptr);
    EXPECT_TRUE(TesteTraitNoeud(enfant, 1645, nullptr, false, 0));
    EXPECT_FALSE(TesteTraitNoeud(enfant, 1511, nullptr, false, 0));
    EXPECT_TRUE(TesteTraitNoeud(pomme, 1511, nullptr, false, 0));
    EXPECT_FALSE(TesteTraitNoeud(pomme, 1645, nullptr, false, 0));
    EXPECT_TRUE(TesteTraitNoeud(cuisine, 1677, nullptr, false, 0));
    EXPECT_FALSE(TesteTraitNoeud(cuisine, 1645, nullptr, false, 0));
    EXPECT_TRUE(TesteTraitNoeud(matin, 1862, nullptr, false, 0));
    EXPECT_FALSE(TesteTraitNoeud(matin, 1677, nullptr, false, 0));
}

TEST_F(MembresNoeudsReel, CommasAroundTheLeavesOfTwoClauses)
{
    Analyse("Il dort, elle lit.");
    Tas tas(65536, 65536);
    SArbre* il = Feuille(tas, 0, 113);
    SArbre* elle = Feuille(tas, 3, 113);
    ASSERT_NE(il, nullptr);
    ASSERT_NE(elle, nullptr);
    EXPECT_FALSE(EstPrecedeDeVirgule(il));
    EXPECT_TRUE(EstEnDebutOuApresVirgule(il));
    EXPECT_TRUE(EstPrecedeDeVirgule(elle));
    EXPECT_TRUE(EstEnDebutOuApresVirgule(elle));
    EXPECT_FALSE(EstSuiviDeVirgule(elle));
    // Between commas: a comma after with bit 21 and none before; a comma
    // before and bit 20.
    // The verb: the first retained reading of its token.
    SArbre* dort = nullptr;
    for (Cellule* c = analex->DonneMotsParDebut(1)->Debut; c != nullptr && dort == nullptr; c = c->suivant)
        if (static_cast<Mot*>(c->donnee)->EstRetenu()) dort = new (&tas) SArbre(static_cast<Mot*>(c->donnee), &tas);
    ASSERT_NE(dort, nullptr);
    EXPECT_TRUE(EstSuiviDeVirgule(dort));
    EXPECT_FALSE(EstEntreVirgules(dort));
    dort->MetsMarques(0x200000);
    EXPECT_TRUE(EstEntreVirgules(dort));
    EXPECT_FALSE(EstEntreVirgules(elle));
    elle->MetsMarques(0x100000);
    EXPECT_TRUE(EstEntreVirgules(elle));
}

TEST_F(MembresNoeudsReel, CommasAroundTheLeavesOfAnInsertedAdverb)
{
    Analyse("Il dort, hier, chez lui.");
    Tas tas(65536, 65536);
    // Every retained reading of «Il», «dort» and «hier».
    const auto Lectures = [&](int jeton) {
        std::vector<SArbre*> feuilles;
        for (Cellule* c = analex->DonneMotsParDebut(jeton)->Debut; c != nullptr; c = c->suivant)
            if (static_cast<Mot*>(c->donnee)->EstRetenu())
                feuilles.push_back(new (&tas) SArbre(static_cast<Mot*>(c->donnee), &tas));
        return feuilles;
    };
    const std::vector<SArbre*> il = Lectures(0);
    const std::vector<SArbre*> dort = Lectures(1);
    const std::vector<SArbre*> hier = Lectures(3);
    ASSERT_FALSE(il.empty());
    ASSERT_FALSE(dort.empty());
    ASSERT_FALSE(hier.empty());
    for (SArbre* n : hier) {
        EXPECT_TRUE(EntreVirgules(n, nullptr, nullptr));
        // Its commas are readings beside it, not its children.
        EXPECT_FALSE(EncadreDeVirgules(n));
    }
    for (SArbre* n : dort) EXPECT_FALSE(EntreVirgules(n, nullptr, nullptr));
    for (SArbre* n : il) EXPECT_FALSE(EntreVirgules(n, nullptr, nullptr));
}

// The verb "savoir" with its subject "tu" before it, in the present
// indicative; in the imperfect, or without its subject, the test fails.
TEST_F(MembresNoeudsReel, TheSubjectOfSavoirOnTheLeavesOfShortSentences)
{
    Tas tas(65536, 65536);
    for (const char* phrase : {"Tu sais.", "Tu savais."}) {
        SCOPED_TRACE(phrase);
        Analyse(phrase);
        SArbre* tu = Feuille(tas, 0, 113);
        SArbre* verbe = Feuille(tas, 1, 151);
        ASSERT_NE(tu, nullptr);
        ASSERT_NE(verbe, nullptr);
        EXPECT_FALSE(EstVerbeLexie320AvecSujetLexie79Ou366(verbe));
        ASSERT_TRUE(verbe->AjouteFilsEnTete(tu, 270, &tas, 1, 0));
        EXPECT_EQ(EstVerbeLexie320AvecSujetLexie79Ou366(verbe), std::string(phrase) == "Tu sais.");
        // Under another function the child refuses the child-set test.
        SArbre* autre = Feuille(tas, 1, 151);
        ASSERT_TRUE(autre->AjouteFilsEnTete(Feuille(tas, 0, 113), 74, &tas, 1, 0));
        EXPECT_FALSE(EstVerbeLexie320AvecSujetLexie79Ou366(autre));
    }
}

// "disons": a first person plural imperative of "dire" (613) without
// children; "dis" is singular.
TEST_F(MembresNoeudsReel, TheImperativeOfDireOnItsLeaf)
{
    Tas tas(65536, 65536);
    Analyse("Disons.");
    SArbre* disons = Feuille(tas, 0, 151);
    ASSERT_NE(disons, nullptr);
    EXPECT_TRUE(EstLexie613Ou820ImperatifPremierPluriel(disons));
    Analyse("Dis.");
    SArbre* dis = Feuille(tas, 0, 151);
    ASSERT_NE(dis, nullptr);
    EXPECT_FALSE(EstLexie613Ou820ImperatifPremierPluriel(dis));
}

TEST_F(MembresNoeudsReel, EveryMemberAnswersOnTheNodesOfReferenceSentences)
{
    const std::vector<std::string> phrases = phrases_reference::Phrases();
    if (phrases.empty()) GTEST_FAIL() << "no French Debian Reference";
    long noeuds = 0;
    long vrais = 0;
    const std::size_t n = phrases.size() < 100 ? phrases.size() : 100;
    for (std::size_t p = 0; p < n; ++p) {
        Analyse(phrases[p].c_str());
        Tas tas(1 << 20, 1 << 20);
        std::vector<SArbre*> feuilles = Feuilles(tas);
        // Nodes with the next leaf as a left or right child of functions
        // that the members ask about.
        std::vector<SArbre*> tous = feuilles;
        for (std::size_t i = 0; i + 1 < feuilles.size(); ++i)
            for (uint16_t fonction : {110, 41, 18, 197}) {
                SArbre* tete = new (&tas) SArbre(feuilles[i + 1]->DonneNoyau(), &tas);
                if (tete->AjouteFilsEnTete(new (&tas) SArbre(feuilles[i]->DonneNoyau(), &tas), fonction, &tas, 1, 0))
                    tous.push_back(tete);
            }
        for (SArbre* x : tous) {
            ++noeuds;
            vrais += InterrogeChaqueMembre(x, tous.front());
        }
    }
    EXPECT_GT(noeuds, 1000);
    EXPECT_GT(vrais, 0);
}

// The analyser's own chart: its leaves for the retained readings and the
// nodes its rules build over them (determiner and noun, noun and adjective,
// subject and verb, verb and object, coordinations); the members of two
// nodes also on every pair of nodes side by side.
TEST_F(MembresNoeudsReel, EveryMemberAnswersOnTheAnalysersChart)
{
    const std::vector<std::string> phrases = phrases_reference::Phrases();
    if (phrases.empty()) GTEST_FAIL() << "no French Debian Reference";
    Analyseur::InitialiseTables();
    Analyseur analyseur;
    ControleurMuet controleur;
    Analyseur::Courant courant(&analyseur);
    long noeuds = 0;
    long construits = 0;
    long paires = 0;
    long vrais = 0;
    const std::size_t n = phrases.size() < 100 ? phrases.size() : 100;
    for (std::size_t p = 0; p < n; ++p) {
        Analyse(phrases[p].c_str());
        const int jetons = cellule->monNbJetons;
        if (jetons <= 0 || jetons >= Analyseur::kNbPositions) continue;
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), jetons));
        feuilles_reel::AjouteFeuillesRetenues(analyseur, *analex, jetons);
        analyseur.Analyse();
        std::vector<SArbre*> tableau;
        for (int j = 0; j < jetons; ++j)
            if (Liste* l = analyseur.DonneDebuts(j))
                for (Cellule* c = l->Debut; c != nullptr; c = c->suivant)
                    tableau.push_back(static_cast<SArbre*>(c->donnee));
        for (SArbre* x : tableau) {
            ++noeuds;
            construits += x->DonneNbFils() > 0 ? 1 : 0;
            vrais += InterrogeChaqueMembre(x, tableau.front());
        }
        // Every ordered pair of adjacent nodes (one ends where the other
        // starts), both ways: the members of two nodes read them both.
        for (SArbre* x : tableau) {
            const int32_t fin = x->DonneFin();
            Liste* suivants = fin < jetons ? analyseur.DonneDebuts(fin) : nullptr;
            for (Cellule* c = suivants != nullptr ? suivants->Debut : nullptr; c != nullptr; c = c->suivant) {
                auto* y = static_cast<SArbre*>(c->donnee);
                ++paires;
                vrais += InterrogeChaqueMembre(x, y) + InterrogeChaqueMembre(y, x);
            }
        }
        analyseur.TerminePhrase();
    }
    EXPECT_GT(noeuds, 1000);
    RecordProperty("noeuds", static_cast<int>(noeuds));
    RecordProperty("construits", static_cast<int>(construits));
    RecordProperty("paires", static_cast<int>(paires));
    EXPECT_GT(construits, 0) << "the rules built no node";
    EXPECT_GT(paires, noeuds) << "too few adjacent nodes in the chart";
    EXPECT_GT(vrais, 0);
}

// The two position tests of the cooccurrence conditions on nodes of the
// leaves of «Rendre visite ne suffit pas.»: «Rendre» alone closes on its
// head, «Rendre visite» does not; «suffit» alone opens on its head, «ne
// suffit» does not.
TEST_F(MembresNoeudsReel, ThePositionTestsOnNodesOfARealSentence)
{
    InstalleServicesArbreSArbre();
    const ServicesArbre* s = DonneServicesArbre();
    ASSERT_NE(s, nullptr);
    CandidatArbre candidat;
    InstalleCandidatCourant(&candidat);
    Analyse("Rendre visite ne suffit pas.");
    Tas tas(65536, 65536);
    SArbre* rendre = Feuille(tas, 0, 151);
    SArbre* visite = Feuille(tas, 1, 45);
    SArbre* ne = Feuille(tas, 2, 20);
    SArbre* suffit = Feuille(tas, 3, 151);
    ASSERT_NE(rendre, nullptr);
    ASSERT_NE(visite, nullptr);
    ASSERT_NE(ne, nullptr);
    ASSERT_NE(suffit, nullptr);
    candidat.Reinitialise();
    auto* rendreVisite = new (&tas) SArbre(rendre, visite, fonction::objetDirect, 0, false, false, false, false, &tas);
    candidat.Reinitialise();
    auto* neSuffit = new (&tas) SArbre(suffit, ne, 187, 0, false, false, false, false, &tas);
    ASSERT_EQ(rendreVisite->DonneFin(), 2);
    ASSERT_EQ(neSuffit->DonneDebut(), 2);
    EXPECT_TRUE(s->TestePosition(rendre, 0));
    EXPECT_FALSE(s->TestePosition(rendreVisite, 0));
    EXPECT_TRUE(s->TestePosition(rendreVisite, 1));
    EXPECT_TRUE(s->TestePositionAutre(rendreVisite, 0));
    EXPECT_TRUE(s->TestePositionAutre(suffit, 0));
    EXPECT_FALSE(s->TestePositionAutre(neSuffit, 0));
    EXPECT_TRUE(s->TestePosition(neSuffit, 0));
    InstalleCandidatCourant(nullptr);
    InstalleServicesArbre(nullptr);
}

// The possessors a possessive determiner designates, read from the
// lexicon: one or several, of the first, second or third person; none for
// another word.
TEST_F(MembresNoeudsReel, ThePossessivesDesignateTheirPossessors)
{
    InstalleServicesMotsMot();
    const ServicesMots* s = DonneServicesMots();
    ASSERT_NE(s, nullptr);
    const struct {
        const char* phrase;
        int jeton;
        int attendu;
    } cas[] = {
        {"Mon chat dort.", 0, 0x01},   {"Ta soeur dort.", 0, 0x02},    {"Ses amis dorment.", 0, 0x04},
        {"Notre chat dort.", 0, 0x08}, {"Vos amis dorment.", 0, 0x10}, {"Leurs amis dorment.", 0, 0x20},
        {"Le chat dort.", 0, 0},       {"Mon chat dort.", 1, 0},
    };
    for (const auto& c : cas) {
        Analyse(c.phrase);
        int trouve = -1;
        for (Mot* m : Lectures(c.jeton)) {
            if (!m->EstRetenu()) continue;
            const int p = s->DonnePersonnesPossesseur(m);
            if (p != 0 || trouve < 0) trouve = p;
        }
        EXPECT_EQ(trouve, c.attendu) << c.phrase << " " << c.jeton;
    }
    EXPECT_EQ(s->DonnePersonnesPossesseur(nullptr), 0);
}

}  // namespace
