// The detection filter in the recording of an analysis: with the setting
// filtreDesDetections on, the statistics of the tree are computed once and
// a node whose detections the filter does not keep gets an item without
// messages; with the setting off the filter is never asked.

#include <gtest/gtest.h>

#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/diagnostics/ListeNoeudsFiltre.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "tests/app/corrector/AffichageBanc.h"
#include "tests/app/corrector/PrefsInstallees.h"

using namespace essai_affichage;

namespace {

// What the spy saw of its calls.
struct Appels {
    int nombre = 0;
    SArbre* noeud = nullptr;
    int fonction = -1;
    int entrees = -1;
};
Appels gAppels;

bool Espion(SArbre* noeud, const typLien* lien, const Liste* /*messages*/, ListeNoeudsFiltre* liste)
{
    ++gAppels.nombre;
    gAppels.noeud = noeud;
    gAppels.fonction = lien != nullptr ? lien->maFonction : -1;
    gAppels.entrees = liste != nullptr ? liste->monNombreEntrees : -1;
    return false;
}

// «Le chat dort .»: «dort» heads the tree, «chat» under function 270 with
// «Le» under 110, the full stop under 200; the words whose messages are
// given have them.
struct Arbre {
    MotEssai le, chat, dort, point;
    SArbre* racine = nullptr;
    SArbre* noeudChat = nullptr;
    CandidatArbre candidat;

    Arbre(Banc& b, const std::vector<std::uint16_t>& messagesChat, const std::vector<std::uint16_t>& messagesDort)
    {
        InstalleCandidatCourant(&candidat);
        le.Lis(b, 0, 1, "Le", {});
        chat.Lis(b, 1, 2, "chat", messagesChat);
        dort.Lis(b, 2, 3, "dort", messagesDort);
        point.Lis(b, 3, 4, ".", {});
        MotEssai* mots[] = {&le, &chat, &dort, &point};
        const std::uint16_t categories[] = {53, 45, 151, 184};
        for (int i = 0; i < 4; ++i) {
            mots[i]->estModifie = false;
            mots[i]->MetsCategorie(categories[i]);
        }
        Tas* tas = b.tas();
        noeudChat = Attache(tas, new (tas) SArbre(&chat, tas), new (tas) SArbre(&le, tas), 110);
        racine = Attache(tas, new (tas) SArbre(&dort, tas), noeudChat, 270);
        racine = Attache(tas, racine, new (tas) SArbre(&point, tas), 200);
    }
    ~Arbre() { InstalleCandidatCourant(nullptr); }
    SArbre* Attache(Tas* tas, SArbre* tete, SArbre* dependant, std::uint16_t fonction)
    {
        candidat.Reinitialise();
        candidat.categorie = tete->DonneCategorie();
        return new (tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, tas);
    }
};

// The messages of the item at the token in the recorded analysis (null:
// none, or no analysis recorded).
const Liste* MessagesDuJeton(Banc& b, int jeton)
{
    sAnalyseEnregistree* e = b.affichage.DonneEnregistrement(0);
    return e != nullptr && e->mesAffiches[jeton] != nullptr ? e->mesAffiches[jeton]->DonneMessages() : nullptr;
}

TEST(AffichageFiltre, SansLeReglageLeFiltreNestPasDemande)
{
    PrefsInstallees prefs;
    prefs.prefs.mesReglages.general.filtreDesDetections = 0;
    Banc b("Le chat dort.");
    ASSERT_EQ(b.affichage.monNbJetons, 4);
    Arbre a(b, {140}, {140});
    gAppels = {};
    b.affichage.monFiltreDetections = Espion;
    b.affichage.EnregistreAnalyse(a.racine, 0, nullptr, 30);
    EXPECT_EQ(gAppels.nombre, 0);
    ASSERT_NE(MessagesDuJeton(b, 1), nullptr);
    EXPECT_EQ(MessagesDuJeton(b, 1)->Grandeur, 1);
    EXPECT_NE(MessagesDuJeton(b, 2), nullptr);
}

TEST(AffichageFiltre, SansMagasinDeReglagesLeFiltreNestPasDemande)
{
    Banc b("Le chat dort.");
    Arbre a(b, {140}, {140});
    gAppels = {};
    b.affichage.monFiltreDetections = Espion;
    b.affichage.EnregistreAnalyse(a.racine, 0, nullptr, 30);
    EXPECT_EQ(gAppels.nombre, 0);
    EXPECT_NE(MessagesDuJeton(b, 2), nullptr);
}

TEST(AffichageFiltre, AvecLeReglageLeNoeudNonRetenuPerdSesMessages)
{
    PrefsInstallees prefs;
    prefs.prefs.mesReglages.general.filtreDesDetections = 1;
    Banc b("Le chat dort.");
    Arbre a(b, {140}, {});
    gAppels = {};
    b.affichage.monFiltreDetections = Espion;
    b.affichage.EnregistreAnalyse(a.racine, 0, nullptr, 30);
    // Asked once, for the only node with messages, with its function and
    // the statistics of the whole tree already there.
    EXPECT_EQ(gAppels.nombre, 1);
    EXPECT_EQ(gAppels.noeud, a.noeudChat);
    EXPECT_EQ(gAppels.fonction, 270);
    EXPECT_EQ(gAppels.entrees, 4);
    ASSERT_NE(b.affichage.DonneEnregistrement(0), nullptr);
    EXPECT_EQ(MessagesDuJeton(b, 1), nullptr);
    EXPECT_EQ(dynamic_cast<AfficheErr*>(b.affichage.DonneEnregistrement(0)->mesAffiches[1]), nullptr);
}

TEST(AffichageFiltre, LeFiltreDuMoteurCacheEtGarde)
{
    // Number 140 on the root (no parent) is hidden; on «chat» (a parent,
    // none of the rules deciding) it is kept.
    PrefsInstallees prefs;
    prefs.prefs.mesReglages.general.filtreDesDetections = 1;
    Banc b("Le chat dort.");
    Arbre a(b, {140}, {140});
    b.affichage.EnregistreAnalyse(a.racine, 0, nullptr, 30);
    EXPECT_EQ(MessagesDuJeton(b, 2), nullptr);
    ASSERT_NE(MessagesDuJeton(b, 1), nullptr);
    EXPECT_EQ(MessagesDuJeton(b, 1)->Grandeur, 1);
}

}  // namespace
