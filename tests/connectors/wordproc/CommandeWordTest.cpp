// The command call of the word processor against the fake.
#include "connectors/wordproc/CommandeWord.h"

#include <cstring>

#include "tests/connectors/wordproc/TraitementTexteEssai.h"

namespace {

using Commande = essai::TraitementTexte;

TEST_F(Commande, LitLeTexteDUnePlageEnChaine)
{
    Document(u"Rapport", u"Le chat dort.");
    char tampon[64];
    ArgumentsWord bloc;
    EXPECT_EQ(AppelleCommandeWord(true, bloc, -32398, kResultatChaine, tampon, sizeof tampon, "ll", 3, 7), 0);
    EXPECT_STREQ(tampon, "chat");
    EXPECT_EQ(bloc.tailleResultat, 4);
    EXPECT_EQ(bloc.arguments.size(), 2u);
    EXPECT_FALSE(gCommandeWordEnCours.load());
}

TEST_F(Commande, UneLettreInconnueNEnvoieRien)
{
    char tampon[8] = "x";
    ArgumentsWord bloc;
    for (const char* format : {"x", "lq", "iz"}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(AppelleCommandeWord(true, bloc, -32398, kResultatChaine, tampon, sizeof tampon, format, 1, 2), 0);
    }
    EXPECT_EQ(AppelleCommandeWord(true, bloc, -32750, kResultatAucun, nullptr, 0, "s?", "mot", 2), 0);
    EXPECT_EQ(Compte("WCMI", "CAPI"), 0);
}

TEST_F(Commande, SansAttenteRepond0EtLaCommandePart)
{
    Document(u"Rapport", u"Le chat dort.");
    ArgumentsWord bloc;
    EXPECT_EQ(AppelleCommandeWord(false, bloc, -32399, kResultatAucun, nullptr, 0, "ll", 3, 7), 0);
    EXPECT_EQ(CompteCommande(-32399), 1);
    EXPECT_EQ(Selection(), (std::pair<long, long>{3, 7}));
}

TEST_F(Commande, LesResultatsOccupeEtTropLong)
{
    Document(u"Rapport", u"Le chat dort.");
    char tampon[4];
    ArgumentsWord bloc;
    // Too small a buffer: 5025, the text cut and its whole size reported.
    EXPECT_EQ(AppelleCommandeWord(true, bloc, -32398, kResultatChaine, tampon, sizeof tampon, "ll", 0, 13), 5025);
    EXPECT_STREQ(tampon, "Le ");
    EXPECT_EQ(bloc.tailleResultat, 13);
    Essai("occu", {{"nomb", Nombre(1)}});
    EXPECT_EQ(AppelleCommandeWord(true, bloc, -32398, kResultatChaine, tampon, sizeof tampon, "ll", 0, 1), 5000);
}

TEST_F(Commande, SansHoteLaCommandeRepond5000)
{
    monHote->Tue();
    char tampon[8];
    ArgumentsWord bloc;
    EXPECT_EQ(AppelleCommandeWord(true, bloc, -32398, kResultatChaine, tampon, sizeof tampon, "ll", 0, 1), 5000);
    EXPECT_FALSE(gCommandeWordEnCours.load());
}

TEST_F(Commande, LeBlocEtSesConstructeurs)
{
    char tampon[16];
    ArgumentsWord bloc;
    bloc.arguments.resize(3);
    InitialiseArguments(bloc, kResultatChaine, tampon, sizeof tampon);
    EXPECT_TRUE(bloc.arguments.empty());
    EXPECT_EQ(bloc.tampon, tampon);
    EXPECT_EQ(bloc.taille, sizeof tampon);
    InitialiseArguments(bloc, kResultatAucun, tampon, sizeof tampon);
    EXPECT_EQ(bloc.tampon, nullptr);
    AjouteArgumentChaine(bloc, "ElvorinSynchro", 1, 1, 25);
    AjouteArgumentCourt(bloc, 1, 501, 1);
    ASSERT_EQ(bloc.arguments.size(), 2u);
    EXPECT_EQ(bloc.arguments[0].genre, 's');
    EXPECT_EQ(bloc.arguments[0].chaine, "ElvorinSynchro");
    EXPECT_EQ(bloc.arguments[0].numero1, 1);
    EXPECT_EQ(bloc.arguments[0].numero2, 25);
    EXPECT_EQ(bloc.arguments[1].genre, 'i');
    EXPECT_EQ(bloc.arguments[1].entier, 1);
    EXPECT_EQ(bloc.arguments[1].numero1, 501);
}

TEST_F(Commande, UneMacroDuModeleParLeBloc)
{
    Document(u"Rapport", u"Le chat dort.");
    ArgumentsWord bloc;
    InitialiseArguments(bloc, kResultatAucun, nullptr, 0);
    AjouteArgumentChaine(bloc, "ElvorinSynchro", 1, 1, 25);
    AjouteArgumentCourt(bloc, 1, 501, 1);
    EXPECT_EQ(EnvoieCommandeWord(215, 2, 2, bloc.arguments.data(), &bloc, true), 0);
    char tampon[64];
    EXPECT_EQ(AppelleCommandeWord(true, bloc, -32435, kResultatChaine, tampon, sizeof tampon, "s", "VarElvorinSynchro"),
              0);
    EXPECT_STREQ(tampon, "0 0 13 0 0 0 0 0 0 0");
}

}  // namespace
