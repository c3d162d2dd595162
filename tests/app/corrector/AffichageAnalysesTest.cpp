// Recording analyses into a sentence's display record: ranking and pruning,
// word items and their corrections, merging, aligning corrections across
// analyses and choosing the analysis shown.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/Souligne.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/text/UniChaine.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/ExamenSpans.h"
#include "engine/parse/SArbre.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "tests/app/corrector/AffichageBanc.h"
#include "tests/app/corrector/ControleurEssai.h"
#include "tests/app/corrector/PrefsInstallees.h"

using namespace essai_affichage;

TEST(AffichageAnalyses, RangEtElagage)
{
    struct Cas {
        std::vector<int> arrivees;
        std::vector<int> attendu;
    };
    const Cas cas[] = {
        {{20, 20, 10, 25}, {20, 20, 25}},  // 10 below the threshold 13
        {{40, 30, 27, 45}, {40, 45}},      // threshold 33
        {{5, 3, 10}, {3, 5, 10}},          // best 10: threshold 0
        {{30, 35, 31}, {30, 31, 35}},
    };
    for (const Cas& c : cas) {
        Banc b("Un chat.");
        for (const int p : c.arrivees) b.affichage.InsereAnalyse(b.Enregistrement(static_cast<std::uint8_t>(p)));
        EXPECT_EQ(b.Poids(), c.attendu);
    }
    // Equal weights keep arrival order.
    Banc b("Un chat.");
    sAnalyseEnregistree* premier = b.Enregistrement(20);
    sAnalyseEnregistree* second = b.Enregistrement(20);
    b.affichage.InsereAnalyse(premier);
    b.affichage.InsereAnalyse(second);
    b.affichage.InsereAnalyse(b.Enregistrement(20));
    EXPECT_EQ(b.affichage.DonneEnregistrement(0), premier);
    EXPECT_EQ(b.affichage.DonneEnregistrement(1), second);
}

TEST(AffichageAnalyses, SansMotAucunJetonNestPasRange)
{
    Banc b("Un chat.");
    b.affichage.EnregistreAnalyse(nullptr, 1, nullptr, 30);
    EXPECT_EQ(b.affichage.mesAnalyses->Grandeur, 0);
    EXPECT_EQ(b.affichage.mesEtats & Affichage::kAnalysePartielle, Affichage::kAnalysePartielle);
    EXPECT_EQ(b.affichage.TermineAnalyse(), 0);
    EXPECT_EQ(b.affichage.mesEtats & Affichage::kSansAnalyse, Affichage::kSansAnalyse);
}

TEST(AffichageAnalyses, ComparaisonAuTexte)
{
    Banc b("Le  chat dort.");
    ASSERT_EQ(b.texteJeton(0), "Le");
    ASSERT_EQ(b.jeton(0).espacesApres, 2);
    sCorrectionMot c;
    bool seul = false;
    auto essaie = [&](const char* texte, std::int16_t blancs, std::uint8_t sorte, int premier, int fin) {
        c.monTexte = const_cast<char*>(texte);
        c.maLongueur = static_cast<std::int16_t>(std::strlen(texte));
        c.mesBlancs = blancs;
        c.monEspacement = sorte;
        c.monPremierJeton = static_cast<std::int16_t>(premier);
        c.monJetonFin = static_cast<std::int16_t>(fin);
        return b.affichage.CompareTexte(c, &seul);
    };
    EXPECT_EQ(essaie("Le", 2, 0, 0, 1), 0);  // the same text, spacing included
    EXPECT_EQ(essaie("Le", 1, 0, 0, 1), sCorrectionMot::kBlancsApresDifferent);
    EXPECT_FALSE(seul);
    EXPECT_EQ(essaie("Le", 2, 1, 0, 1), sCorrectionMot::kBlancsApresDifferent);
    EXPECT_TRUE(seul);  // only the kind of the blanks differs
    EXPECT_EQ(essaie("La", 2, 0, 0, 1), 0x100);
    EXPECT_EQ(essaie("Le  chat", 1, 0, 0, 2), 0);
    EXPECT_EQ(essaie("Le chat", 1, 0, 0, 2), sCorrectionMot::kBlancsInternesDifferent);
    EXPECT_EQ(essaie("Le  chats", 1, 0, 0, 2), 0x100);  // goes on after the last token
    EXPECT_EQ(essaie("Le  cha", 1, 0, 0, 2), 0x100);    // ends early
}

TEST(AffichageAnalyses, ItemDuMotEtSaCorrection)
{
    Banc b("Le chat dort.");
    sAnalyseEnregistree* e = b.Enregistrement(30);
    std::int16_t marge = 0;
    // A correction equal to the text, spacing included: no messages.
    MotEssai pareil;
    pareil.Initialise(1, 2, "chat", "chat", 4, 0, nullptr);
    pareil.maForme = "chat";
    pareil.mesMessages = b.Messages({314});
    b.affichage.TraiteMotAnalyse(&pareil, nullptr, true, e, &marge);
    ASSERT_NE(e->mesAffiches[1], nullptr);
    EXPECT_EQ(e->mesAffiches[1]->DonneMessages(), nullptr);
    EXPECT_EQ(e->mesAffiches[1]->DonneCorrection(), nullptr);
    EXPECT_FALSE(pareil.monDemande);
    // A longer correction of a partial analysis: the item holds it, the
    // margin grows by its extra bytes, the messages were asked as partial.
    MotEssai autre;
    autre.Initialise(2, 3, "dort", "dort", 4, 0, nullptr);
    autre.maForme = "dorment";
    autre.mesMessages = b.Messages({321});
    b.affichage.TraiteMotAnalyse(&autre, nullptr, false, e, &marge);
    EXPECT_TRUE(autre.monDemande);
    const sCorrectionMot* c = e->mesAffiches[2]->DonneCorrection();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(std::string(c->monTexte, static_cast<std::size_t>(c->maLongueur)), "dorment");
    EXPECT_EQ(c->monPremierJeton, 2);
    EXPECT_EQ(c->monJetonFin, 3);
    EXPECT_EQ(marge, 3);
    EXPECT_EQ(e->mesAffiches[2]->monInfo.mots[0], 12u | (1u << 22));  // negative lexeme number
    // Without messages: a plain item, no correction.
    MotEssai sans;
    sans.Initialise(0, 1, "Le", "Le", 2, 0, nullptr);
    sans.maForme = "La";
    b.affichage.TraiteMotAnalyse(&sans, nullptr, true, e, &marge);
    EXPECT_EQ(e->mesAffiches[0]->DonneCorrection(), nullptr);
    EXPECT_EQ(dynamic_cast<AfficheErr*>(e->mesAffiches[0]), nullptr);
}

TEST(AffichageAnalyses, CorrectionQuiDepasseleTexteNestPasFaite)
{
    // A sentence near the largest length the display's offsets hold: a
    // correction that would take it past is not made, its messages stay.
    const std::string longue(31700, 'a');
    Banc b(longue + " b.");
    ASSERT_GE(b.affichage.monNbJetons, 2);
    sAnalyseEnregistree* e = b.Enregistrement(30);
    std::int16_t marge = 0;
    MotEssai mot;
    mot.Initialise(1, 2, "b", "b", 1, 0, nullptr);
    mot.maForme = std::string(1200, 'b');
    mot.mesMessages = b.Messages({314});
    b.affichage.TraiteMotAnalyse(&mot, nullptr, true, e, &marge);
    EXPECT_EQ(e->mesAffiches[1]->DonneCorrection(), nullptr);
    ASSERT_NE(e->mesAffiches[1]->DonneMessages(), nullptr);
    EXPECT_EQ(e->mesAffiches[1]->DonneMessages()->Grandeur, 1);
    EXPECT_EQ(marge, 0);
}

TEST(AffichageAnalyses, MotFusionneUnItemSaCorrectionSurLaPlage)
{
    Banc b("aa bb cc dd.");
    sAnalyseEnregistree* e = b.Enregistrement(30);
    b.Corrige(e, 1, "BB");
    b.affichage.FusionneMots(e, 0, 2, b.tas());
    Affiche* a = e->mesAffiches[0];
    EXPECT_EQ(e->mesAffiches[1], a);
    EXPECT_EQ(e->mesAffiches[2], a);
    EXPECT_NE(e->mesAffiches[3], a);
    ASSERT_TRUE(a->EstFusionne());
    EXPECT_EQ(a->maDefinition, nullptr);
    ASSERT_EQ(a->monNbMotsFusionnes, 3);
    EXPECT_STREQ(a->mesMots[1].monTexte, "BB");
    EXPECT_EQ(a->mesMots[2].monPremierJeton, 2);
    const sCorrectionMot* c = a->DonneCorrection();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(std::string(c->monTexte, static_cast<std::size_t>(c->maLongueur)), "aa BB cc");
    EXPECT_EQ(c->monPremierJeton, 0);
    EXPECT_EQ(c->monJetonFin, 3);
    EXPECT_EQ(c->mesBlancs, 1);  // the last token's
    ASSERT_NE(a->DonneMessages(), nullptr);
    EXPECT_EQ(a->DonneMessages()->Grandeur, 1);
    // Merging a merged item with the next word keeps its readings.
    b.affichage.FusionneMots(e, 0, 3, b.tas());
    EXPECT_EQ(e->mesAffiches[3]->monNbMotsFusionnes, 4);
    EXPECT_EQ(std::string(e->mesAffiches[3]->DonneCorrection()->monTexte), "aa BB cc dd");
    // A range of one item: nothing happens.
    Affiche* seul = e->mesAffiches[0];
    b.affichage.FusionneMots(e, 0, 3, b.tas());
    EXPECT_EQ(e->mesAffiches[0], seul);
}

TEST(AffichageAnalyses, CorrectionsAligneesEntreAnalyses)
{
    Banc b("aa bb cc.");
    sAnalyseEnregistree* un = b.Enregistrement(30);
    sAnalyseEnregistree* deux = b.Enregistrement(28);
    b.Corrige(un, 0, "AA");
    b.affichage.FusionneMots(un, 0, 1, b.tas());  // one word over tokens 0-1
    b.affichage.InsereAnalyse(un);
    b.affichage.InsereAnalyse(deux);
    b.affichage.mesEtats |= Affichage::kAnalyseComplete;
    b.affichage.FusionneCorrections();
    EXPECT_EQ(deux->mesAffiches[0], deux->mesAffiches[1]);
    EXPECT_NE(deux->mesAffiches[1], deux->mesAffiches[2]);
    EXPECT_TRUE(deux->mesAffiches[0]->EstFusionne());
    EXPECT_EQ(deux->mesAffiches[0]->DonneCorrection(), nullptr);  // no part had one
}

TEST(AffichageAnalyses, ChoixDeLAnalyseEtAnalysesRetenues)
{
    {
        // One analysis: retained, index 0.
        Banc b("Un chat.");
        sAnalyseEnregistree* e = b.Enregistrement(30);
        b.affichage.InsereAnalyse(e);
        b.affichage.ChoisitMeilleureAnalyse();
        EXPECT_EQ(b.affichage.monAnalyseCourante, 0);
        EXPECT_EQ(e->monPoids, 1);
    }
    {
        // The best weight corrects a word the two others leave: the
        // weakest of those two, with the larger count of uncorrected
        // discriminating words, is chosen; the other agrees with it.
        Banc b("Un chat.");
        sAnalyseEnregistree* faible = b.Enregistrement(20);
        sAnalyseEnregistree* moyen = b.Enregistrement(25);
        sAnalyseEnregistree* fort = b.Enregistrement(30);
        b.Corrige(fort, 1, "chats");
        for (auto* e : {faible, moyen, fort}) b.affichage.InsereAnalyse(e);
        EXPECT_FALSE(b.affichage.MotDiscriminant(0));
        EXPECT_TRUE(b.affichage.MotDiscriminant(1));
        b.affichage.ChoisitMeilleureAnalyse();
        EXPECT_EQ(b.affichage.monAnalyseCourante, 2);  // list position 0
        EXPECT_EQ(faible->monPoids, 1);
        EXPECT_EQ(moyen->monPoids, 1);
        EXPECT_EQ(fort->monPoids, 0);
    }
    {
        // A correction of the blanks after counts with no correction.
        Banc b("Un chat.");
        sAnalyseEnregistree* faible = b.Enregistrement(20);
        sAnalyseEnregistree* fort = b.Enregistrement(30);
        b.Corrige(faible, 1, "chat", sCorrectionMot::kBlancsApresDifferent);
        b.affichage.InsereAnalyse(faible);
        b.affichage.InsereAnalyse(fort);
        EXPECT_FALSE(b.affichage.MotDiscriminant(1));
        b.affichage.ChoisitMeilleureAnalyse();
        EXPECT_EQ(b.affichage.monAnalyseCourante, 0);
        EXPECT_EQ(faible->monPoids, 1);
        EXPECT_EQ(fort->monPoids, 1);
    }
}

TEST(AffichageCompacte, UneCorrectionCommuneUnChoix)
{
    Banc b("Un chat.");
    sAnalyseEnregistree* un = b.Enregistrement(20);
    sAnalyseEnregistree* deux = b.Enregistrement(25);
    b.Corrige(un, 1, "chats");
    b.Corrige(deux, 1, "chats");  // another record, equal once its text is shared
    Finalise(b, {un, deux});
    ASSERT_NE(b.affichage.mesChoixMots, nullptr);
    ASSERT_NE(b.affichage.mesChoixMots[1], nullptr);
    EXPECT_EQ(b.affichage.mesChoixMots[1]->monNbChoix, 1);
    EXPECT_EQ(b.affichage.mesChoixMots[1]->monChoixApplique, -1);
    EXPECT_EQ(b.affichage.mesChoixAvecAmbig[1], nullptr);
    EXPECT_EQ(b.affichage.mesChoixMots[0], nullptr);  // no correction, no message
    // One shared item and one shared correction in the compact form.
    ASSERT_EQ(b.affichage.monNbAnalyses, 2);
    EXPECT_EQ(b.affichage.mesAnalysesAffichees[0].mesAffiches[1], b.affichage.mesAnalysesAffichees[1].mesAffiches[1]);
    const sCorrectionMot* c = b.affichage.mesAnalysesAffichees[0].mesAffiches[1]->DonneCorrection();
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->monTexte, "chats");
    EXPECT_EQ(b.affichage.monTasAnalyse, nullptr);
    ASSERT_NE(b.affichage.mesChoixMots[1]->monSouligne, nullptr);
    EXPECT_EQ(b.affichage.mesChoixMots[1]->monSouligne->DonneIndex(), 1);
}

TEST(AffichageCompacte, TroisAnalysesDeuxEnsemblesEtSansAmbiguite)
{
    Banc b("Un chat.");
    sAnalyseEnregistree* a = b.Enregistrement(20);  // index 2
    sAnalyseEnregistree* m = b.Enregistrement(25);  // index 1
    sAnalyseEnregistree* f = b.Enregistrement(30);  // index 0
    b.Corrige(a, 1, "chats");
    b.Corrige(f, 1, "chats");
    Finalise(b, {a, m, f});
    // The first and third agree: two sets ordered by first index.
    EXPECT_EQ(Ensembles(b.affichage.mesChoixAvecAmbig[1]), (std::vector<std::vector<int>>{{1}, {2, 0}}));
    EXPECT_EQ(b.affichage.mesChoixMots[1]->monNbChoix, 2);
    // The uncorrected analysis is chosen; the others are not retained: one
    // retained set, so no restricted sets.
    EXPECT_EQ(b.affichage.monAnalyseCourante, 1);
    EXPECT_EQ(b.affichage.mesAnalysesAffichees[1].estRetenue, 1);
    EXPECT_EQ(b.affichage.mesAnalysesAffichees[0].estRetenue, 0);
    EXPECT_EQ(b.affichage.mesChoixSansAmbig[1], nullptr);
    b.ctrl.mesReglagesRapides[0].afficherAmbiguites = 0;
    b.affichage.ActualiseChoix();
    EXPECT_EQ(b.affichage.mesChoixCourants, b.affichage.mesChoixSansAmbig);
    EXPECT_EQ(b.affichage.mesChoixMots[1]->monNbChoix, 1);
    EXPECT_TRUE(b.affichage.mesChoixMots[1]->monSouligne->EstModifie());
    b.ctrl.mesReglagesRapides[0].afficherAmbiguites = 1;
    b.affichage.ActualiseChoix();
    EXPECT_EQ(b.affichage.mesChoixMots[1]->monNbChoix, 2);
    // An applied analysis gives the rank of its set.
    b.affichage.mesChoixMots[1]->monAnalyseAppliquee = 0;
    b.affichage.ActualiseChoix();
    EXPECT_EQ(b.affichage.mesChoixMots[1]->monChoixApplique, 1);
    b.ctrl.mesReglagesRapides[0].afficherAmbiguites = 0;
    b.affichage.ActualiseChoix();
    EXPECT_EQ(b.affichage.mesChoixMots[1]->monChoixApplique, -2);  // not retained
}

TEST(AffichageCompacte, UneAnalyseRetenueEtMarquesDePhrase)
{
    Banc b("Un petit chat dort.");
    sAnalyseEnregistree* e = b.Enregistrement(30);
    e->mesListeArbre1 = new (b.tas()) Liste(b.tas());
    for (std::intptr_t p : {0, 1, 2, 3, 4}) e->mesListeArbre1->AjouteFin(reinterpret_cast<void*>(p));
    Finalise(b, {e});
    EXPECT_EQ(b.affichage.mesAnalysesAffichees[0].estRetenue, 1);
    ASSERT_NE(b.affichage.mesSoulignesPhrase, nullptr);
    ASSERT_EQ(b.affichage.mesSoulignesPhrase->Grandeur, 3);
    EXPECT_EQ(static_cast<Souligne*>(b.affichage.mesSoulignesPhrase->Debut->suivant->donnee)->DonneIndex(), 1);
}

// The inspection spans an analysis's tree leaves in the pool become the
// packed ranges of its compact form, in their order, before the ranges of
// its detections.
TEST(AffichageCompacte, PlagesDInspectionDeLArbre)
{
    Banc b("Un petit chat dort.");
    sAnalyseEnregistree* e = b.Enregistrement(30);
    e->mesListeArbre2 = new (b.tas()) Liste(b.tas());
    const std::uint32_t spans[] = {CodeSpan(1, 3, 170), CodeSpan(0, 4, 203)};
    for (const std::uint32_t s : spans) {
        auto* cellule = static_cast<std::uint32_t*>(b.tas()->Alloue(sizeof(std::uint32_t)));
        *cellule = s;
        e->mesListeArbre2->AjouteFin(cellule);
    }
    Finalise(b, {e});
    const sAnalyseAffichee& a = b.affichage.mesAnalysesAffichees[0];
    ASSERT_EQ(a.monNbPlages, 2);
    EXPECT_EQ(a.mesPlagesPrismes[0], spans[0]);
    EXPECT_EQ(a.mesPlagesPrismes[1], spans[1]);
}

TEST(AffichageCompacte, MesureEgaleConstructionEtDeuxFinalisations)
{
    const char* phrases[] = {"Un chat.", "aa bb cc dd ee.",
                             "Le  chat,\xca"
                             "dit-il."};
    for (const char* phrase : phrases) {
        Banc b(phrase);
        std::vector<sAnalyseEnregistree*> analyses;
        for (int k = 0; k < 3; ++k) {
            sAnalyseEnregistree* e = b.Enregistrement(static_cast<std::uint8_t>(20 + k));
            b.Corrige(e, k % b.affichage.monNbJetons, k == 1 ? "X" : "Y", 0, static_cast<std::uint16_t>(314 + k));
            if (b.affichage.monNbJetons > 3 && k == 2) b.affichage.FusionneMots(e, 1, 2, b.tas());
            analyses.push_back(e);
        }
        for (sAnalyseEnregistree* e : analyses) b.affichage.InsereAnalyse(e);
        b.affichage.TermineAnalyse();
        b.affichage.mesEtats |= Affichage::kAnalyseComplete;
        b.affichage.FusionneCorrections();
        b.affichage.ChoisitMeilleureAnalyse();
        const std::uint64_t mesure = b.affichage.Compacte(false);
        b.affichage.monTasAffichage = new Tas(mesure, 0);
        EXPECT_EQ(b.affichage.Compacte(true), mesure) << phrase;
        // Finalising a new analysis frees the first form's choice lists and
        // group cells (the sanitizer build sees any leak or later use);
        // finalising without a new analysis keeps the form.
        b.affichage.PrepareAnalyse();
        sAnalyseEnregistree* e = b.Enregistrement(30);
        b.Corrige(e, 0, "Z");
        Finalise(b, {e});
        ASSERT_NE(b.affichage.mesChoixMots[0], nullptr);
        EXPECT_STREQ(b.affichage.mesAnalysesAffichees[0].mesAffiches[0]->DonneCorrection()->monTexte, "Z");
        EXPECT_EQ(b.affichage.monNbAnalyses, 1);
        b.affichage.Finalise();
        ASSERT_NE(b.affichage.mesChoixMots, nullptr);
        EXPECT_STREQ(b.affichage.mesAnalysesAffichees[0].mesAffiches[0]->DonneCorrection()->monTexte, "Z");
    }
}

// Equal messages share one record in the compact form unless their display
// flags differ.
TEST(AffichageCompacte, MessagesDeDrapeauxDifferentsRestentDeux)
{
    for (const std::uint16_t drapeaux : {0x01, 0x00}) {
        Banc b("Zorg voit Zorg.");
        sAnalyseEnregistree* e = b.Enregistrement(30);
        for (const int t : {0, 2}) {
            AfficheErr* a = Signale(b, e, t, {{317, 1}});
            static_cast<typMessageDetection*>(a->mesMessages->Debut->donnee)->mesDrapeaux = t == 0 ? 0x01 : drapeaux;
        }
        Finalise(b, {e});
        const auto* m0 =
            static_cast<const typMessageDetection*>(b.affichage.DonneAffiche(0, 0)->DonneMessages()->Debut->donnee);
        const auto* m2 =
            static_cast<const typMessageDetection*>(b.affichage.DonneAffiche(0, 2)->DonneMessages()->Debut->donnee);
        EXPECT_EQ(m0 == m2, drapeaux == 0x01);
        EXPECT_EQ(m0->mesDrapeaux, 0x01);
        EXPECT_EQ(m2->mesDrapeaux, drapeaux);
    }
}

TEST(AffichageMots, PlagesTextesEtMarques)
{
    Banc b("aa bb cc dd ee ff.");
    sAnalyseEnregistree* e = b.Enregistrement(30);
    b.Corrige(e, 3, "DD");
    b.affichage.FusionneMots(e, 2, 4, b.tas());
    e->mesListeArbre1 = new (b.tas()) Liste(b.tas());
    e->mesListeArbre1->AjouteFin(reinterpret_cast<void*>(std::intptr_t{3}));
    Finalise(b, {e});
    RendsAffichable(b);
    std::int16_t premier = 0;
    std::int16_t dernier = 0;
    b.affichage.DonnePlageMot(3, premier, dernier);
    EXPECT_EQ(premier, 2);
    EXPECT_EQ(dernier, 4);
    EXPECT_TRUE(b.affichage.DebuteMot(2));
    EXPECT_FALSE(b.affichage.DebuteMot(3));
    EXPECT_TRUE(b.affichage.DebuteMot(5));
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    b.affichage.DonneDebutFinMot(3, debut, fin, true);
    EXPECT_EQ(debut, 6);
    EXPECT_EQ(fin, 14);  // "cc dd ee" without its blank
    std::int32_t sans = 0;
    EXPECT_EQ(b.affichage.DonneLongueurMot(4, &sans), 9);
    EXPECT_EQ(sans, 8);
    EXPECT_EQ(b.affichage.DonneJetonAPosition(b.affichage.maPosition + 7), 2);
    std::int32_t n = 0;
    std::int32_t nCorr = 0;
    char* corrige = b.affichage.DonneTexteCorrige(-1, 3, &n, &nCorr, nullptr, -1, nullptr);
    ASSERT_NE(corrige, nullptr);
    EXPECT_STREQ(corrige, "cc DD ee ");
    EXPECT_EQ(nCorr, 8);
    delete[] corrige;
    char* original = b.affichage.DonneTexteOriginal(-1, 3, &n, &sans, nullptr, -1, nullptr);
    EXPECT_STREQ(original, "cc dd ee ");
    EXPECT_EQ(sans, 8);
    delete[] original;
    // A builder of size 5 writes at most 4 bytes and the NUL.
    char tampon[16];
    std::memset(tampon, 'x', sizeof tampon);
    EXPECT_EQ(b.affichage.DonneTexteJetons(0, 6, &n, tampon, 5, nullptr), tampon);
    EXPECT_EQ(n, 4);
    EXPECT_STREQ(tampon, "aa b");
    EXPECT_EQ(tampon[5], 'x');
    EXPECT_STREQ(b.affichage.DonneTexteCorrige(-1, 3, &n, &nCorr, tampon, 5, nullptr), "cc D");
    // The sentence mark: navigable only with the quick setting `hiatus`.
    b.ctrl.mesReglagesRapides[0].afficherHiatus = 0;
    EXPECT_EQ(b.affichage.DonneMarquePhrase(true), nullptr);
    ASSERT_NE(b.affichage.DonneMarquePhrase(false), nullptr);
    b.ctrl.mesReglagesRapides[0].afficherHiatus = 1;
    Souligne* marque = b.affichage.DonneMarquePhrase(true);
    ASSERT_NE(marque, nullptr);
    EXPECT_EQ(marque->DonneIndex(), 3);
    EXPECT_EQ(b.affichage.DonneDebutSouligne(marque), b.affichage.maPosition + 8);  // the blank before it
    EXPECT_EQ(b.affichage.DonneSouligne(3, false, true), marque);
    EXPECT_EQ(b.affichage.DonneNbChoix(2), 1);
    EXPECT_EQ(b.affichage.DonneNbChoix(3), 0);
    std::vector<Souligne*> soulignes;
    b.affichage.CollecteSoulignes(soulignes);
    ASSERT_EQ(soulignes.size(), 2u);  // the word over 2-4, then the mark on 3
    EXPECT_EQ(soulignes[0]->DonneIndex(), 2);
    EXPECT_EQ(soulignes[1], marque);
}

TEST(AffichageDetections, AlertesMasqueesSorteZero)
{
    for (const int alertes : {0, 1}) {
        Banc b("Un chat dort.");
        b.ctrl.mesReglagesRapides[0] = {0, static_cast<std::uint8_t>(alertes), 1, 0};
        sAnalyseEnregistree* e = b.Enregistrement(30);
        Signale(b, e, 1, {{314, 0}});
        Finalise(b, {e});
        RendsAffichable(b);
        b.affichage.AfficheApresAnalyse(false);
        const sChoixMot* choix = b.affichage.mesChoixMots[1];
        ASSERT_NE(choix, nullptr);
        EXPECT_EQ(choix->mesDetections[0].Grandeur, alertes);
        EXPECT_EQ(choix->monSouligne->DonneSorte(), alertes != 0 ? 3 : 0);
        EXPECT_NE(b.affichage.mesEtats & Affichage::kSoulignesCalcules, 0);
    }
}

// An unknown proper noun met again (detection 317 marked by the word):
// ignored at once in the first pass when such words are flagged only the
// first time, its underline kept or dropped by the marking of ignored
// words; the first occurrence, a message not marked by the word and a
// later pass are left as they are.
TEST(AffichageDetections, NomPropreRepeteIgnoreSelonLesReglages)
{
    struct Cas {
        std::uint8_t premiereFois;
        std::uint8_t marquer;
        std::uint16_t drapeaux;  // of the message of the second "Zorg"
        int sorte;               // of the second "Zorg"
        int etat;
    };
    const Cas cas[] = {
        {0, 0, 0x01, 3, 0},  // the defaults: underlined as before
        {1, 0, 0x01, 0, 1},  // ignored, its underline dropped
        {1, 1, 0x01, 3, 1},  // ignored, its underline kept
        {1, 0, 0x00, 3, 0},  // not marked by the word
        {0, 1, 0x01, 3, 0},
    };
    for (const Cas& k : cas) {
        PrefsInstallees installees;
        _Reglages& r = installees.prefs.mesReglages;
        EXPECT_EQ(r.majuscules.alerterMotsInconnusEnMajusculePremiereFois, 0);
        EXPECT_EQ(r.motsTus.marquerMotsIgnores, 0);
        r.majuscules.alerterMotsInconnusEnMajusculePremiereFois = k.premiereFois;
        r.motsTus.marquerMotsIgnores = k.marquer;
        Banc b("Zorg voit Zorg.");
        sAnalyseEnregistree* e = b.Enregistrement(30);
        for (const int t : {0, 2}) {
            AfficheErr* a = Signale(b, e, t, {{317, 1}});
            static_cast<typMessageDetection*>(a->mesMessages->Debut->donnee)->mesDrapeaux = t == 0 ? 0x01 : k.drapeaux;
        }
        Finalise(b, {e});
        RendsAffichable(b);
        b.affichage.AfficheApresAnalyse(false);
        const Souligne* premier = b.affichage.mesChoixMots[0]->monSouligne;
        Souligne* second = b.affichage.mesChoixMots[2]->monSouligne;
        EXPECT_EQ(premier->DonneSorte(), 3);
        EXPECT_EQ(premier->DonneEtat(), 0);
        EXPECT_EQ(second->DonneSorte(), k.sorte) << int(k.premiereFois) << int(k.marquer) << k.drapeaux;
        EXPECT_EQ(second->DonneEtat(), k.etat) << int(k.premiereFois) << int(k.marquer) << k.drapeaux;
        // Once the underlines are made, nothing more is ignored at once.
        second->MetsEtat(0);
        b.affichage.MetsAJourSoulignes(false);
        EXPECT_EQ(second->DonneSorte(), 3);
        EXPECT_EQ(second->DonneEtat(), 0);
    }
}

TEST(AffichageDetections, MessagePropreAUneDesDeuxAnalyses)
{
    struct Cas {
        int gravitePropre;
        bool alertes;
        bool correction;
        int attendus;
    };
    const Cas cas[] = {
        {1, false, true, 1},   // dropped
        {1, true, true, 2},    // `alertes` on: listed with the alerts
        {2, false, true, 2},   // an error and the choice has a correction
        {2, false, false, 1},  // an error without correction: dropped
    };
    for (const Cas& c : cas) {
        Banc b("Un chat dort.");
        b.ctrl.mesReglagesRapides[0] = {1, static_cast<std::uint8_t>(c.alertes), 1, 0};
        sAnalyseEnregistree* un = b.Enregistrement(20);
        sAnalyseEnregistree* deux = b.Enregistrement(25);
        AfficheErr* a = Signale(b, un, 1, {{314, 2}, {321, c.gravitePropre}});
        AfficheErr* d = Signale(b, deux, 1, {});
        d->mesMessages->AjouteFin(a->mesMessages->Debut->donnee);  // the same record: common
        if (c.correction) {
            auto* corr = new (b.tas()) sCorrectionMot;
            corr->monTexte = const_cast<char*>("chats");
            corr->maLongueur = 5;
            corr->monPremierJeton = 1;
            corr->monJetonFin = 2;
            corr->mesBlancs = 1;
            a->maCorrection = corr;
            d->maCorrection = corr;
        }
        Finalise(b, {un, deux});
        RendsAffichable(b);
        b.affichage.AfficheApresAnalyse(false);
        const sChoixMot* choix = b.affichage.mesChoixMots[1];
        ASSERT_NE(choix, nullptr);
        ASSERT_EQ(choix->monNbChoix, 1);
        EXPECT_EQ(choix->mesDetections[0].Grandeur, c.attendus) << c.gravitePropre << c.alertes << c.correction;
        EXPECT_EQ(choix->mesNbErreurs[0], 1);
        EXPECT_EQ(static_cast<typMessageDetection*>(choix->mesDetections[0].Debut->donnee)->monNoMessage, 314);
    }
}

TEST(AffichageAnalyses, GraphiesDesMotsInconnusUneEntreeParNumero)
{
    Banc b("Un chat dort.");
    sAnalyseEnregistree* e = b.Enregistrement(30);
    std::int16_t marge = 0;
    MotEssai mot;  // lexeme number -12: unknown to the lexicon
    mot.Initialise(1, 2, "chat", "chat", 4, 0, nullptr);
    mot.maForme = "chatt";
    b.affichage.TraiteMotAnalyse(&mot, nullptr, true, e, &marge);
    UniChaine forme;
    ASSERT_TRUE(b.ctrl.maTableGraphies.Contient(-12, &forme));
    EXPECT_TRUE(forme == UniChaine("chatt", UniChaine::kCodageMacRoman));
    // Many workers noting numbers at once: one entry per number, the first
    // form kept.
    std::vector<std::thread> fils;
    for (int k = 0; k < 8; ++k)
        fils.emplace_back([&b] {
            for (int n = 0; n < 200; ++n) b.ctrl.NoteGraphie(-1000 - n, "a");
        });
    for (auto& f : fils) f.join();
    EXPECT_EQ(b.ctrl.maTableGraphies.DonneNbElements(), 201u);
    b.ctrl.NoteGraphie(-12, "autre");
    ASSERT_TRUE(b.ctrl.maTableGraphies.Contient(-12, &forme));
    EXPECT_TRUE(forme == UniChaine("chatt", UniChaine::kCodageMacRoman));
}

TEST(AffichageDetections, MotColleApresUnSautDeLigneSorteQuatre)
{
    struct Cas {
        bool typo;
        bool saut;
        int sorte;
    };
    const Cas cas[] = {{true, true, 4}, {true, false, 7}, {false, true, 7}};
    for (const Cas& c : cas) {
        Banc b("Oui aa bb cc.");
        b.ctrl.mesCellules[0]->mesJetons[0].MetsSuiviSaut(c.saut);
        b.ctrl.mesReglagesRapides[0] = {static_cast<std::uint8_t>(c.typo), 1, 1, 0};
        sAnalyseEnregistree* e = b.Enregistrement(30);
        AfficheErr* a = Signale(b, e, 1, {{314, 2}});
        auto* corr = new (b.tas()) sCorrectionMot;
        corr->monTexte = const_cast<char*>("aabb");
        corr->maLongueur = 4;
        corr->monPremierJeton = 1;
        corr->monJetonFin = 3;
        corr->mesBlancs = 1;
        corr->mesDrapeaux = sCorrectionMot::kColle;
        corr->mesBlancsAvant = 0;  // the text has one blank before the word
        a->maCorrection = corr;
        e->mesAffiches[2] = a;  // a glued word over two tokens
        Finalise(b, {e});
        RendsAffichable(b);
        b.affichage.AfficheApresAnalyse(false);
        ASSERT_NE(b.affichage.mesChoixMots[1], nullptr);
        EXPECT_EQ(b.affichage.EtatJeton(1), c.sorte) << c.typo << c.saut;
        EXPECT_EQ(b.affichage.mesChoixMots[1]->monSouligne->DonneSorte(), c.sorte);
    }
}

TEST(AffichageMots, DebutsDesJetonsDUnMotFusionne)
{
    Banc b("aa bb cc dd.");
    sAnalyseEnregistree* e = b.Enregistrement(30);
    b.Corrige(e, 1, "bbbb");
    b.affichage.FusionneMots(e, 1, 2, b.tas());
    Finalise(b, {e});
    RendsAffichable(b);
    b.affichage.AfficheApresAnalyse(false);
    // Not corrected: the original starts.
    EXPECT_EQ(b.affichage.mesDebutsJetons[1], 3);
    EXPECT_EQ(b.affichage.mesDebutsJetons[2], 6);
    // Corrected with that analysis: the second reading starts after the
    // corrected first one and its blank.
    sChoixMot* choix = b.affichage.mesChoixMots[1];
    ASSERT_NE(choix, nullptr);
    choix->monChoixApplique = 0;
    choix->monAnalyseAppliquee = 0;
    b.affichage.RepositionneJetons(2);
    EXPECT_EQ(b.affichage.mesDebutsJetons[1], 3);
    EXPECT_EQ(b.affichage.mesDebutsJetons[2], 8);
}

TEST(AffichageMots, PremiereOccurrenceDansLeTexte)
{
    RemiseArretEssai remise;
    ControleurEssai ctrl({"Le chat dort.", "Un chat mange, mange."});
    for (CellulePhrase* c : ctrl.mesCellules) c->DecoupeEnJetons();
    Affichage a(ctrl.mesCellules[1], &ctrl);
    a.PrepareAnalyse();
    struct Cas {
        std::int16_t jeton;
        bool premiere;
    };
    // Un, chat (in the first sentence), mange, ",", mange (earlier here).
    const Cas cas[] = {{0, true}, {1, false}, {2, true}, {4, false}};
    for (const Cas& c : cas) EXPECT_EQ(ctrl.EstPremiereOccurrence(&a, c.jeton), c.premiere) << c.jeton;
}

namespace {

std::string Texte(const sCorrectionMot* c)
{
    return c == nullptr ? "(none)" : std::string(c->monTexte, static_cast<std::size_t>(c->maLongueur));
}

}  // namespace

TEST(AffichageAnalyses, MotJointParUnTraitDUnion)
{
    struct Cas {
        const char* phrase;
        const char* forme;      // the reading of tokens 2-3 ("-", "il")
        std::uint16_t numero;   // its message
        bool precedentCorrige;  // "dit" has a correction "DIT"
        bool apart;             // the reading has indicator 0x80000000
        bool etatBit4;          // the reading has its state bit 4
        bool jetonVide;         // token 2 made empty
        const char* attendu;    // the correction of the word over tokens 1-3
        std::int16_t marge;
    };
    const Cas cas[] = {
        // The previous word gets a correction of its own text, one space
        // after it.
        {"Que dit -il ?", "-t-il", 306, false, false, false, false, "dit -t-il", 2},
        {"Que dit-il ?", "-t-il", 477, false, false, false, false, "dit -t-il", 3},
        // The reading stays apart or has its state bit 4: no space.
        {"Que dit -il ?", "-t-il", 307, false, true, false, false, "dit-t-il", 2},
        {"Que dit -il ?", "-t-il", 308, false, false, true, false, "dit-t-il", 2},
        // The previous word's correction is kept, its blanks changed.
        {"Que dit -il ?", "-t-il", 306, true, true, false, false, "DIT-t-il", 2},
        // The text begins with a hyphen, the correction does not.
        {"Que dit -il ?", "til", 306, false, false, false, false, "dit til", 0},
        // Another message: no joining.
        {"Que dit -il ?", "-t-il", 314, false, false, false, false, nullptr, 2},
        // An empty token joins a corrected previous word only.
        {"Que dit -il ?", "-t-il", 306, false, false, false, true, nullptr, 3},
        {"Que dit -il ?", "-t-il", 306, true, false, false, true, "DIT -t-il", 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.forme) + " " + std::to_string(c.numero));
        Banc b(c.phrase);
        ASSERT_EQ(b.texteJeton(2), "-");
        if (c.jetonVide) b.ctrl.mesCellules[0]->mesJetons[2].longueurCopie = 0;
        sAnalyseEnregistree* e = b.Enregistrement(30);
        if (c.precedentCorrige) b.Corrige(e, 1, "DIT", 0, 314);
        std::int16_t marge = 0;
        MotEssai mot;
        mot.Lis(b, 2, 4, c.forme, {c.numero});
        if (c.apart) mot.mesIndicateurs = 0x80000000;
        mot.etatBit4 = c.etatBit4;
        b.affichage.TraiteMotAnalyse(&mot, nullptr, true, e, &marge);
        Affiche* a = e->mesAffiches[3];
        ASSERT_NE(a->DonneCorrection(), nullptr);
        if (c.attendu == nullptr) {
            EXPECT_NE(e->mesAffiches[1], a);
        } else {
            EXPECT_EQ(e->mesAffiches[1], a);
            EXPECT_EQ(Texte(a->DonneCorrection()), c.attendu);
            EXPECT_EQ(a->DonneCorrection()->monPremierJeton, 1);
            EXPECT_EQ(a->DonneCorrection()->monJetonFin, 4);
            EXPECT_EQ(a->monNbMotsFusionnes, 2);
        }
        EXPECT_NE(e->mesAffiches[0], a);
        EXPECT_EQ(marge, c.marge);
    }
}

TEST(AffichageAnalyses, ElisionDuMotPrecedentJointe)
{
    // The previous word's elision message goes when this word's correction
    // keeps the blanks after; the two are merged.
    Banc b("aa bb cc.");
    sAnalyseEnregistree* e = b.Enregistrement(30);
    AfficheErr* avant = b.Corrige(e, 0, "AA", 0, 299);
    avant->mesMessages->AjouteFin(b.Messages({321})->Debut->donnee);
    std::int16_t marge = 0;
    MotEssai mot;
    mot.Lis(b, 1, 2, "BB", {314});
    b.affichage.TraiteMotAnalyse(&mot, nullptr, true, e, &marge);
    Affiche* a = e->mesAffiches[1];
    ASSERT_EQ(e->mesAffiches[0], a);
    EXPECT_EQ(Texte(a->DonneCorrection()), "AA BB");
    std::vector<int> numeros;
    for (const Cellule* m = a->DonneMessages()->Debut; m != nullptr; m = m->suivant)
        numeros.push_back(static_cast<const typMessageDetection*>(m->donnee)->monNoMessage);
    EXPECT_EQ(numeros, (std::vector<int>{321, 314}));
}

TEST(AffichageAnalyses, BlancAjouteApresUnePonctuation)
{
    Banc b("Il dit,bonjour.");
    Banc espace("Il dit, bonjour.");
    ASSERT_EQ(b.texteJeton(2), ",");
    struct Cas {
        Banc* banc;
        const char* texte;
        std::int16_t premier;
        std::int16_t blancs;
        bool ajoute;
    };
    const Cas cas[] = {
        {&b, ",", 2, 1, true},    {&b, ",", 2, 2, false},       {&b, ",", 2, 0, false},
        {&b, "x", 2, 1, false},   {&b, "bonjour", 3, 1, false},  // "." follows
        {&b, ".", 4, 1, false},   {&espace, ",", 2, 1, false},   // blanks already there
        {&b, "dit,", 1, 1, true},
    };
    for (const Cas& c : cas) {
        sCorrectionMot corr;
        corr.monTexte = const_cast<char*>(c.texte);
        corr.maLongueur = static_cast<std::int16_t>(std::strlen(c.texte));
        corr.mesBlancs = c.blancs;
        corr.monPremierJeton = c.premier;
        corr.monJetonFin = static_cast<std::int16_t>(c.premier == 1 ? 3 : c.premier + 1);
        EXPECT_EQ(c.banc->affichage.AjouteBlancApresPonctuation(corr), c.ajoute) << c.texte << " " << c.blancs;
    }
}

TEST(AffichageAnalyses, EspacementCorrigeColleAuMotPrecedent)
{
    // «pleut» proposes no blank after it, the comma with the message is
    // glued to it: the two join into one correction that reads «pleut,».
    Banc b("Il pleut , je reste.");
    ASSERT_EQ(b.texteJeton(2), ",");
    sAnalyseEnregistree* e = b.Enregistrement(30);
    std::int16_t marge = 0;
    MotEssai pleut;
    pleut.Lis(b, 1, 2, "pleut", {});
    pleut.FixeEspacement(0, 0);
    pleut.mesIndicateurs = 0x4000000;
    pleut.estModifie = false;
    MotEssai virgule;
    virgule.Lis(b, 2, 3, ",", {405});
    virgule.mesIndicateurs = 0x8000000;
    virgule.estModifie = false;
    b.affichage.TraiteMotAnalyse(&pleut, nullptr, true, e, &marge);
    b.affichage.TraiteMotAnalyse(&virgule, nullptr, true, e, &marge);
    Affiche* a = e->mesAffiches[2];
    ASSERT_NE(a->DonneCorrection(), nullptr);
    EXPECT_EQ(e->mesAffiches[1], a);
    EXPECT_EQ(Texte(a->DonneCorrection()), "pleut,");
    EXPECT_EQ(a->DonneCorrection()->monPremierJeton, 1);
    EXPECT_EQ(a->DonneCorrection()->monJetonFin, 3);
    EXPECT_EQ(a->DonneCorrection()->mesBlancs, 1);
    EXPECT_NE(e->mesAffiches[0], a);
    EXPECT_NE(e->mesAffiches[3], a);
}

// «Venu , parti.» recorded from its tree, the comma heading the
// coordination and its own leaf under it: the walk meets the comma twice and
// shows it once, joined to «Venu» by its spacing correction.
TEST(AffichageAnalyses, LaTeteDUneCoordinationRencontreeDeuxFoisResteJointe)
{
    Banc b("Venu , parti.");
    ASSERT_EQ(b.affichage.monNbJetons, 4);
    CandidatArbre candidat;
    InstalleCandidatCourant(&candidat);
    MotEssai venu, virgule, parti, point;
    venu.Lis(b, 0, 1, "Venu", {});
    venu.FixeEspacement(0, 0);
    venu.mesIndicateurs = 0x4000000;
    virgule.Lis(b, 1, 2, ",", {405});
    virgule.mesIndicateurs = 0x8000000;
    parti.Lis(b, 2, 3, "parti", {});
    point.Lis(b, 3, 4, ".", {});
    MotEssai* mots[] = {&venu, &virgule, &parti, &point};
    const std::uint16_t categories[] = {205, 184, 205, 180};
    for (int i = 0; i < 4; ++i) {
        mots[i]->estModifie = false;
        mots[i]->MetsCategorie(categories[i]);
    }
    Tas* tas = b.tas();
    auto attache = [&](SArbre* tete, SArbre* dependant, std::uint16_t fonction) {
        candidat.Reinitialise();
        candidat.categorie = tete->DonneCategorie();
        return new (tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, tas);
    };
    SArbre* coordination = attache(new (tas) SArbre(&virgule, tas), new (tas) SArbre(&virgule, tas), 2);
    coordination = attache(coordination, new (tas) SArbre(&parti, tas), 2);
    SArbre* racine = attache(new (tas) SArbre(&venu, tas), coordination, 1);
    racine = attache(racine, new (tas) SArbre(&point, tas), 200);
    b.affichage.EnregistreAnalyse(racine, 0, nullptr, 30);
    InstalleCandidatCourant(nullptr);
    sAnalyseEnregistree* e = b.affichage.DonneEnregistrement(0);
    ASSERT_NE(e, nullptr);
    Affiche* a = e->mesAffiches[1];
    EXPECT_EQ(e->mesAffiches[0], a);
    ASSERT_NE(a->DonneCorrection(), nullptr);
    EXPECT_EQ(Texte(a->DonneCorrection()), "Venu,");
    EXPECT_NE(e->mesAffiches[2], a);
}

TEST(AffichageAnalyses, BlancsDeLaCorrectionSelonLaLecture)
{
    // The reading's own blanks after it, or the token's when it says 3.
    Banc b("Il pleut  fort.");
    struct Cas {
        bool fixe;
        int blancs;
        int genre;
        std::int16_t attendus;
        std::uint8_t sorte;
    };
    const Cas cas[] = {
        {true, 1, 0, 1, 0}, {true, 1, 1, 1, 1}, {true, 0, 0, 0, 0}, {true, 3, 0, 2, 0}, {false, 0, 0, 2, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.fixe << " " << c.blancs << " " << c.genre);
        sAnalyseEnregistree* e = b.Enregistrement(30);
        std::int16_t marge = 0;
        MotEssai mot;
        mot.Lis(b, 1, 2, "pleut", {400});
        if (c.fixe) mot.FixeEspacement(c.blancs, c.genre);
        b.affichage.TraiteMotAnalyse(&mot, nullptr, true, e, &marge);
        const sCorrectionMot* corr = e->mesAffiches[1]->DonneCorrection();
        if (c.attendus == 2) {
            // The text's own spacing: no correction.
            EXPECT_EQ(corr, nullptr);
            continue;
        }
        ASSERT_NE(corr, nullptr);
        EXPECT_EQ(corr->mesBlancs, c.attendus);
        EXPECT_EQ(corr->monEspacement, c.sorte);
    }
}
