// The agreement controller searches on the analysis that the analyser
// builds, with the repository's rule table, for a real sentence: the subject
// of its verb. Skipped without the compiled lexicon.

#include <gtest/gtest.h>

#include <cstring>
#include <deque>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class ControleurMuet : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

// The links from the root down to the first node whose head word is
// written `forme` (depth first); false when there is none. The links live
// in `chemin`, which never moves them.
bool CheminVers(SArbre* noeud, const MaillonParcours* parent, uint16_t fonction, const char* forme,
                std::deque<MaillonParcours>& chemin)
{
    chemin.push_back({parent, noeud, fonction, 0});
    const MaillonParcours* lien = &chemin.back();
    const char* f = noeud->DonneNoyau() != nullptr ? noeud->DonneNoyau()->DonneForme() : nullptr;
    if (f != nullptr && std::strcmp(f, forme) == 0) return true;
    SArbre* porteur = noeud->DonneNoeudDesFils();
    for (int i = 0; i < porteur->DonneNbFils(); ++i) {
        const typFils& e = porteur->DonneEntrees()[i];
        if (CheminVers(e.monFils, lien, e.maFonction, forme, chemin)) return true;
    }
    chemin.pop_back();
    return false;
}

class ControleurAccordReel : public essai_reel::PhraseReelEssai {
protected:
    // The analyser's chart for the sentence (its leaves for the retained
    // readings and the nodes its rules build over them).
    void Analyse(Analyseur& analyseur, const char* texte)
    {
        PhraseReelEssai::Analyse(texte);
        const int jetons = cellule->monNbJetons;
        ASSERT_GT(jetons, 0);
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), jetons));
        for (int j = 0; j < jetons; ++j) {
            Liste* l = analex->DonneMotsParDebut(j);
            for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
                if (static_cast<Mot*>(c->donnee)->EstRetenu()) analyseur.AjouteFeuille(static_cast<Mot*>(c->donnee));
        }
        analyseur.Analyse();
    }

    ControleurMuet controleur;
};

// Every node of the chart built for the sentence, asked at the root: the
// node headed by the verb with a subject child finds that subject and
// records it on the verb.
TEST_F(ControleurAccordReel, TheSubjectOfTheVerbInTheAnalysersChart)
{
    Analyseur::InitialiseTables();
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    Analyse(analyseur, "Les enfants jouent dans le jardin.");
    int trouves = 0;
    for (int j = 0; j < cellule->monNbJetons; ++j) {
        Liste* l = analyseur.DonneDebuts(j);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            auto* x = static_cast<SArbre*>(c->donnee);
            const MaillonParcours racine{nullptr, x, 0, 0};
            // Without a link: the referent recorded on its head word (nodes
            // of the chart share head words), else the node itself.
            SArbre* enregistre = x->DonneReferent();
            EXPECT_EQ(DonneControleurNoeud(x, nullptr), enregistre != nullptr ? enregistre : x);
            SArbre* s = x->DonneFilsDeFonction(270);
            const char* forme = x->DonneNoyau()->DonneForme();
            if (s == nullptr || forme == nullptr || std::strcmp(forme, "jouent") != 0) {
                DonneSujetEffectif(&racine);
                DonneNoeudDesigne(&racine);
                continue;
            }
            ++trouves;
            SArbre* sujet = DonneSujetEffectif(&racine);
            ASSERT_NE(sujet, nullptr);
            EXPECT_STREQ(sujet->DonneNoyau()->DonneForme(), "enfants");
            EXPECT_EQ(x->DonneReferent(), sujet);
        }
    }
    EXPECT_GT(trouves, 0);
    analyseur.TerminePhrase();
}

// The subject of the verb in a complete analysis of the sentence. The
// repository's rule table finds none for it today (scripts/corpus measures
// how few sentences get one): the test says so and fails once one is found,
// and the subject search then runs on it (the real-sentence table's row
// «Les enfants joue dans le jardin.» waits for the same).
TEST_F(ControleurAccordReel, TheSubjectOfTheVerbOfAFullyAnalysedSentence)
{
    Analyseur::InitialiseTables();
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    Analyse(analyseur, "Les enfants jouent dans le jardin.");
    const int jetons = cellule->monNbJetons;
    SArbre* racine = analyseur.DonneMeilleureAnalyse();
    Liste* completes = analyseur.DonneAnalysesCompletes();
    const bool complete = racine != nullptr && completes != nullptr && completes->Debut != nullptr;
    EXPECT_FALSE(complete) << "a complete analysis of the sentence (" << jetons
                           << " tokens) is found now: the subject search below runs on it; remove this expectation";
    if (complete) {
        std::deque<MaillonParcours> chemin;
        ASSERT_TRUE(CheminVers(racine, nullptr, 0, "jouent", chemin));
        const MaillonParcours* lienVerbe = &chemin.back();
        SArbre* verbe = lienVerbe->noeud;
        // Asked before any subject search, the verb node governs itself.
        EXPECT_EQ(DonneControleurNoeud(verbe, lienVerbe->parent), verbe);
        EXPECT_EQ(DonneControleurNoeud(verbe, lienVerbe), verbe);
        SArbre* sujet = DonneSujetEffectif(lienVerbe);
        ASSERT_NE(sujet, nullptr);
        ASSERT_NE(sujet->DonneNoyau(), nullptr);
        EXPECT_STREQ(sujet->DonneNoyau()->DonneForme(), "enfants");
        EXPECT_EQ(verbe->DonneReferent(), sujet);
    }
    analyseur.TerminePhrase();
}

// The small rule table joins a subject to its verb: in the analyser's chart
// of the sentence, the verb's node that holds a subject finds, from its
// link, the noun group «Les enfants» (its determiner and its noun); the
// verb is quoted as «manger».
TEST_F(ControleurAccordReel, TheSubjectOfTheLinkOfTheVerbIsTheNounGroup)
{
    Analyseur::InitialiseTables();
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    Analyse(analyseur, "Les enfants mangent \x88 midi.");
    int trouves = 0;
    for (int j = 0; j < cellule->monNbJetons; ++j) {
        Liste* l = analyseur.DonneDebuts(j);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            auto* x = static_cast<SArbre*>(c->donnee);
            const char* forme = x->DonneNoyau()->DonneForme();
            if (x->DonneFilsDeFonction(270) == nullptr || forme == nullptr || std::strcmp(forme, "mangent") != 0)
                continue;
            ++trouves;
            // The verb quoted in a message by its canonical form.
            EXPECT_STREQ(x->DonneFormeCanoniqueVerbe(), "manger");
            const MaillonParcours lien{nullptr, x, 0, 0};
            SArbre* sujet = DonneSujetEffectif(&lien);
            ASSERT_NE(sujet, nullptr);
            ASSERT_NE(sujet->DonneNoyau(), nullptr);
            EXPECT_STREQ(sujet->DonneNoyau()->DonneForme(), "enfants");
            // The group spans «Les enfants»: tokens 0 and 1.
            EXPECT_EQ(sujet->DonneDebut(), 0);
            EXPECT_EQ(sujet->DonneFin(), 2);
            SArbre* determinant = sujet->DonneFilsGaucheDeFonction(110);
            ASSERT_NE(determinant, nullptr);
            EXPECT_STREQ(determinant->DonneNoyau()->DonneForme(), "Les");
        }
    }
    EXPECT_GT(trouves, 0);
    analyseur.TerminePhrase();
}

}  // namespace
