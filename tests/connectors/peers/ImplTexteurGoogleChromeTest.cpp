// The browser peer: its messages, the waits for the late answers on the
// slices' clock, the tools mode, the skipped first selection and the link
// lost for good after an unanswered synchronisation.

#include "connectors/peers/ImplTexteurGoogleChrome.h"

#include <gtest/gtest.h>

#include "tests/connectors/peers/PairsEssai.h"

using namespace essaipairs;

namespace {

class ImplTexteurGoogleChromeTest : public EssaiPairs {
protected:
    void SetUp() override
    {
        EssaiPairs::SetUp();
        pair = std::make_unique<PairLocal>(horloge.get());
        pair->pair.texte = u"Le chat dort sur le tapis rouge.";
        impl = std::make_unique<ImplTexteurGoogleChrome>("", pair->Nom());
    }
    std::unique_ptr<PairLocal> pair;
    std::unique_ptr<ImplTexteurGoogleChrome> impl;
};

TEST_F(ImplTexteurGoogleChromeTest, UnPairMuetRendPeutCorrigerFauxApresCinquanteTranches)
{
    pair->pair.delaiMs = -1;
    EXPECT_FALSE(impl->PeutCorriger(3, 7, U(u"chat")));
    EXPECT_EQ(horloge->tranches, 50);
    EXPECT_DOUBLE_EQ(horloge->Secondes(), 12.5);
    EXPECT_EQ(pair->Compte("peutCorriger:to:with:"), 1);
}

TEST_F(ImplTexteurGoogleChromeTest, UnPairMuetRendDocEstMortVraiApresDixTranches)
{
    pair->pair.delaiMs = -1;
    EXPECT_TRUE(impl->DocEstMort());
    EXPECT_EQ(horloge->tranches, 10);
    EXPECT_DOUBLE_EQ(horloge->Secondes(), 2.5);
    EXPECT_EQ(pair->Compte("initialiseCommunication:"), 1);
    EXPECT_EQ(pair->Compte("docEstMort"), 1);
    // No answer is not a lost link: only a synchronisation makes it so.
    EXPECT_TRUE(impl->EstValide());
}

TEST_F(ImplTexteurGoogleChromeTest, LesReponsesTardivesSontPrisesALaFinDeLeurTranche)
{
    pair->pair.delaiMs = 300;
    EXPECT_TRUE(impl->PeutCorriger(3, 7, U(u"chat")));
    EXPECT_EQ(horloge->tranches, 2);
    EXPECT_DOUBLE_EQ(horloge->Secondes(), 0.5);
    EXPECT_FALSE(impl->PeutCorriger(3, 7, U(u"chien")));
    EXPECT_FALSE(impl->DocEstMort());
    EXPECT_EQ(impl->DonnePosFinBoite(4), 32);
    impl->SynchronisePositions();
    EXPECT_TRUE(impl->EstValide());
}

TEST_F(ImplTexteurGoogleChromeTest, UnDocumentMortDuPairLeDitSansAttendre)
{
    pair->pair.mort = true;
    EXPECT_TRUE(impl->DocEstMort());
    EXPECT_EQ(horloge->tranches, 0);
}

TEST_F(ImplTexteurGoogleChromeTest, LaPremiereSelectionApresInitPourOutilsNEstPasEnvoyee)
{
    impl->InitPour(InterfaceAgentTexteur::kModeOutils);
    EXPECT_EQ(pair->Compte("initPourOutils"), 1);
    impl->SelectionneIntervalle(3, 7);
    EXPECT_EQ(pair->Compte("selectionneIntervalle:to:"), 0);
    impl->SelectionneIntervalle(8, 12);
    ASSERT_EQ(pair->Compte("selectionneIntervalle:to:"), 1);
    EXPECT_EQ(pair->pair.journal.back(), "selectionneIntervalle:to: 8 12");
    // The corrector's mode skips nothing.
    impl->InitPour(InterfaceAgentTexteur::kModeCorrecteur);
    EXPECT_EQ(pair->Compte("initPourCorrecteur"), 1);
    impl->SelectionneIntervalle(0, 2);
    EXPECT_EQ(pair->Compte("selectionneIntervalle:to:"), 2);
    // Another mode sends nothing.
    impl->InitPour(7);
    EXPECT_EQ(pair->pair.journal.back(), "selectionneIntervalle:to: 0 2");
}

TEST_F(ImplTexteurGoogleChromeTest, EnModeOutilsLeBlocEstLaSelectionQuandIlYEnAUne)
{
    pair->pair.selDebut = 3;
    pair->pair.selFin = 7;
    // The corrector reads the block.
    EXPECT_EQ(S(impl->DonneBloc(0, 6)), u"Le cha");
    impl->InitPour(InterfaceAgentTexteur::kModeOutils);
    EXPECT_EQ(S(impl->DonneBloc(0, 6)), u"chat");
    pair->pair.selFin = 3;
    EXPECT_EQ(S(impl->DonneBloc(0, 6)), u"Le cha");
    // Reprends leaves the tools mode, whatever its mode.
    pair->pair.selFin = 7;
    impl->Reprends(InterfaceAgentTexteur::kModeOutils);
    EXPECT_EQ(S(impl->DonneBloc(0, 6)), u"Le cha");
}

TEST_F(ImplTexteurGoogleChromeTest, UneCorrectionEnvoieSonDelta)
{
    impl->CorrigeDansTexteur(10, 15, U(u"abcdefg"), true);
    ASSERT_FALSE(pair->pair.journal.empty());
    EXPECT_EQ(pair->pair.journal.back(), "corrigeDansTexteur:to:delta:with: 10 15 2 abcdefg");
    impl->CorrigeDansTexteur(3, 7, U(u"ch"), false);
    EXPECT_EQ(pair->pair.journal.back(), "corrigeDansTexteur:to:delta:with: 3 7 -2 ch");
}

TEST_F(ImplTexteurGoogleChromeTest, UneSynchronisationSansReponseCoupeLeLienPourDeBon)
{
    pair->pair.delaiMs = -1;
    impl->SynchronisePositions();
    EXPECT_EQ(horloge->tranches, 50);
    EXPECT_FALSE(impl->EstValide());
    pair->pair.journal.clear();
    pair->pair.delaiMs = 0;
    horloge->tranches = 0;

    EXPECT_TRUE(impl->DocEstMort());
    EXPECT_TRUE(impl->DonneBloc(0, 5).EstVide());
    EXPECT_TRUE(impl->DonneTexteSelectionnay().EstVide());
    EXPECT_EQ(impl->DonneDebutSelDsTexte(), 0);
    EXPECT_EQ(impl->DonneFinDoc(), 0);
    EXPECT_EQ(impl->DonneFinSelDsTexte(), 0);
    EXPECT_EQ(impl->DonnePosFinBoite(3), -1);
    EXPECT_TRUE(impl->DonneRetourDeCharriot().EstVide());
    EXPECT_TRUE(impl->DonneTitreDoc().EstVide());
    EXPECT_FALSE(impl->PeutCorriger(0, 2, U(u"Le")));
    impl->CorrigeDansTexteur(0, 2, U(u"La"), false);
    impl->InitPour(InterfaceAgentTexteur::kModeCorrecteur);
    impl->RemplaceMot(U(u"La"));
    impl->RetourneAuTexteur();
    impl->RompsLienCorrecteur();
    impl->SelectionneApresRemplace(2);
    impl->SelectionneIntervalle(0, 2);
    impl->SynchronisePositions();
    EXPECT_TRUE(pair->pair.journal.empty());
    EXPECT_EQ(horloge->tranches, 0);
    EXPECT_EQ(pair->pair.texte, u"Le chat dort sur le tapis rouge.");

    // Opening the link still talks to the peer, and leaves it invalid.
    EXPECT_TRUE(impl->InitialiseTexteur());
    EXPECT_EQ(pair->Compte("donneCommunicationID"), 1);
    ASSERT_EQ(pair->Compte("initialiseTexteur:"), 1);
    EXPECT_EQ(pair->pair.journal.back(), "initialiseTexteur: com-1");
    EXPECT_FALSE(impl->EstValide());
}

TEST_F(ImplTexteurGoogleChromeTest, LIdentifiantDeCommunicationAccompagneLesSynchronisations)
{
    EXPECT_TRUE(impl->InitialiseTexteur());
    EXPECT_EQ(S(impl->DonneCanal().DonneIdentCommunication()), u"com-1");
    impl->SynchronisePositions();
    ASSERT_GE(pair->pair.journal.size(), 2u);
    EXPECT_EQ(pair->pair.journal[pair->pair.journal.size() - 2], "initialiseCommunication: com-1");
    EXPECT_EQ(pair->pair.journal.back(), "synchronisePositions");
}

TEST_F(ImplTexteurGoogleChromeTest, LesReponsesImmediatesSontCellesDuPair)
{
    pair->pair.titre = u"Carnet de bord";
    pair->pair.selDebut = 3;
    pair->pair.selFin = 7;
    EXPECT_EQ(S(impl->DonneTitreDoc()), u"Carnet de bord");
    EXPECT_EQ(S(impl->DonneTexteSelectionnay()), u"chat");
    EXPECT_EQ(impl->DonneDebutSelDsTexte(), 3);
    EXPECT_EQ(impl->DonneFinSelDsTexte(), 7);
    EXPECT_EQ(impl->DonneFinDoc(), 32);
    EXPECT_EQ(S(impl->DonneRetourDeCharriot()), u"\n");
    impl->RemplaceMot(U(u"loup"));
    EXPECT_EQ(pair->pair.texte, u"Le loup dort sur le tapis rouge.");
    // What both peers answer alike.
    EXPECT_FALSE(impl->PermetsRetourDeCharriot());
    EXPECT_FALSE(impl->GereInsertions());
    EXPECT_TRUE(impl->AccepteEspacesInsecables());
    EXPECT_EQ(impl->TailleBlocDeTexte(), 32768);
    int32_t d = 0, f = 0;
    impl->EtendIntervalle(4, 9, d, f);
    EXPECT_EQ(d, 4);
    EXPECT_EQ(f, 9);
    EXPECT_EQ(impl->DonneAgentTexteur(), impl.get());
    EXPECT_EQ(impl->DonneAgentCourrielleur(), nullptr);
    const bool predicats[] = {impl->EstPairExterne(), impl->EstDansProcessus(), impl->EstScriptable(),
                              impl->GardeStyles(),    impl->LitParBlocs(),      impl->CorrigeEnPlace(),
                              impl->RepondPlusTard()};
    const bool attendus[] = {true, false, false, false, true, true, true};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(predicats[i], attendus[i]) << i;
}

TEST_F(ImplTexteurGoogleChromeTest, SansPairRienNEstEnvoyeNiAttendu)
{
    ImplTexteurGoogleChrome absent("", "!!local!!-personne-ici");
    EXPECT_FALSE(absent.PeutCorriger(0, 2, U(u"Le")));
    EXPECT_TRUE(absent.DocEstMort());
    EXPECT_EQ(absent.DonnePosFinBoite(2), -1);
    EXPECT_TRUE(absent.DonneBloc(0, 4).EstVide());
    EXPECT_TRUE(absent.DonneTitreDoc().EstVide());
    EXPECT_EQ(absent.DonneFinDoc(), 0);
    EXPECT_EQ(horloge->tranches, 0);
    // A synchronisation nobody can take loses the link.
    absent.SynchronisePositions();
    EXPECT_FALSE(absent.EstValide());
}

TEST_F(ImplTexteurGoogleChromeTest, UnePlageNegativeNEnvoieRien)
{
    struct Cas {
        int32_t debut, fin;
    };
    for (const Cas c : {Cas{-1, 4}, Cas{6, 2}, Cas{-5, -1}}) {
        EXPECT_TRUE(impl->DonneBloc(c.debut, c.fin).EstVide());
        EXPECT_FALSE(impl->PeutCorriger(c.debut, c.fin, U(u"x")));
        impl->CorrigeDansTexteur(c.debut, c.fin, U(u"x"), false);
        impl->SelectionneIntervalle(c.debut, c.fin);
    }
    EXPECT_TRUE(pair->pair.journal.empty());
    EXPECT_EQ(horloge->tranches, 0);
}

TEST_F(ImplTexteurGoogleChromeTest, UnPairQuiRepondUnEntierPourUnTexteDonneUnTexteVide)
{
    const std::string nom = "!!local!!-pair-mal-type";
    auto racine = std::make_shared<plat::ObjetIPC>();
    for (const char* sel : {"donneTitreDoc", "donneTexteSelectionnay", "donneBloc:to:", "donneRetourDeCharriot",
                            "donneCommunicationID"}) {
        racine->Ajoute(sel, [](auto&, const auto&) { return plat::ValeurIPC::Entier32(42); });
    }
    racine->Ajoute("donneFinDoc", [](auto&, const auto&) { return plat::ValeurIPC::Utf16(u"douze"); });
    racine->Ajoute("docEstMort", [](auto&, const auto&) { return plat::ValeurIPC::Utf16(u"oui"); });
    ASSERT_TRUE(plat::RegistreLocalIPC::Enregistre(nom, racine));
    ImplTexteurGoogleChrome mal("", nom);
    EXPECT_TRUE(mal.DonneTitreDoc().EstVide());
    EXPECT_TRUE(mal.DonneTexteSelectionnay().EstVide());
    EXPECT_TRUE(mal.DonneBloc(0, 3).EstVide());
    EXPECT_TRUE(mal.DonneRetourDeCharriot().EstVide());
    EXPECT_EQ(mal.DonneFinDoc(), 0);
    EXPECT_TRUE(mal.InitialiseTexteur());
    EXPECT_TRUE(mal.DonneCanal().DonneIdentCommunication().EstVide());
    // A selector the peer does not answer is a message not sent.
    EXPECT_EQ(mal.DonneDebutSelDsTexte(), 0);
    plat::RegistreLocalIPC::Retire(nom);
    AnnuairePairs::Oublie(nom);
}

}  // namespace
