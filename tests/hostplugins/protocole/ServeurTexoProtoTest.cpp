// The server side of the text-host protocol: the box-end list both ends
// share, the replies by count of units, the error value of every message,
// and the protocol's client against the reference server, in this process
// and through a socket.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "connectors/peers/AnnuairePairs.h"
#include "connectors/peers/ConnexionTexteurOo.h"
#include "connectors/peers/EnvoisTexoProtoTexteurOo.h"
#include "connectors/peers/ListePosFinBoite.h"
#include "connectors/peers/TexoProtoTexteurOo.h"
#include "hostplugins/protocole/ServeurFabriqueTexoOo.h"
#include "platform/ipc/RegistreLocalIPC.h"
#include "tests/hostplugins/protocole/ServeurTexoMemoire.h"
#include "tests/hotes/LanceHote.h"
#include "tests/platform/ipc/FilServeur.h"

using essaiprotocole::ServeurTexoMemoire;
using plat::ValeurIPC;
namespace tp = texoproto;

namespace {

std::string NomNeuf()
{
    static int n = 0;
    return "!!local!!-serveur-texo-" + std::to_string(++n);
}

// The reference server registered in this process under a fresh name.
class Publie {
public:
    explicit Publie(ServeurTexoMemoire& s) : monNom(NomNeuf())
    {
        plat::RegistreLocalIPC::Enregistre(monNom, s.Racine());
    }
    ~Publie()
    {
        plat::RegistreLocalIPC::Retire(monNom);
        AnnuairePairs::Oublie(monNom);
    }
    const char* Nom() const { return monNom.c_str(); }

private:
    std::string monNom;
};

ValeurIPC Appelle(ServeurTexoProtoTexteurOo& s, const char* selecteur, std::vector<ValeurIPC> a = {})
{
    ValeurIPC r;
    std::string erreur;
    EXPECT_EQ(s.Racine()->Appelle(selecteur, a, {}, r, erreur), plat::StatutIPC::Reussi) << selecteur << erreur;
    return r;
}

ValeurIPC E(std::int32_t v)
{
    return ValeurIPC::Entier32(v);
}

}  // namespace

TEST(ListePosFinBoite, EachEndInDecimalFollowedByAComma)
{
    EXPECT_EQ(EcrisListePosFinBoite({12, 40, 97}), u"12,40,97,");
    EXPECT_EQ(EcrisListePosFinBoite({0}), u"0,");
    EXPECT_EQ(EcrisListePosFinBoite({}), u"");
    EXPECT_EQ(LisListePosFinBoite(u"12,40,97,", 100), (std::vector<std::int32_t>{12, 40, 97}));
    // Pieces above 0 are kept, in order; what follows the last comma is no
    // piece.
    EXPECT_EQ(LisListePosFinBoite(u"5,0,12,", 100), (std::vector<std::int32_t>{5, 12}));
    EXPECT_EQ(LisListePosFinBoite(u"5,0,12", 100), (std::vector<std::int32_t>{5}));
    EXPECT_TRUE(LisListePosFinBoite(u"", 100).empty());
    EXPECT_EQ(LisListePosFinBoite(u"1,2,3,4,", 2), (std::vector<std::int32_t>{1, 2}));
    // What the server writes, the client reads back.
    const std::vector<std::int32_t> fins{3, 17, 2147483647};
    EXPECT_EQ(LisListePosFinBoite(EcrisListePosFinBoite(fins), 100), fins);
}

TEST(ServeurTexoProto, TheBoxEndListAsksEveryBoxFromZeroToTheDocumentsEnd)
{
    const struct {
        const char16_t* texte;
        const char16_t* liste;
    } cas[] = {{u"abc\ndefgh\nij", u"4,10,12,"},
               {u"abc\n", u"4,"},
               {u"\n\n", u"1,2,"},
               {u"", u"0,"},
               {u"une seule boîte", u"15,"}};
    for (const auto& c : cas) {
        ServeurTexoMemoire s(c.texte);
        const ValeurIPC r = Appelle(s, tp::kDonneListePosFinBoite);
        ASSERT_EQ(r.DonneGenre(), ValeurIPC::Genre::Utf16);
        EXPECT_EQ(r.EnUtf16(), c.liste);
    }
}

// A server whose box ends go backwards or beyond the text: the list still
// increases and ends at the document's end.
TEST(ServeurTexoProto, TheBoxEndListIncreasesWhateverTheServerAnswers)
{
    struct Desordre : ServeurTexoMemoire {
        Desordre() : ServeurTexoMemoire(u"0123456789") {}
        std::int32_t DonnePosFinBoite(std::int32_t position) override
        {
            if (position < 3) return 0;  // no box there
            if (position < 6) return 6;
            return 500;
        }
    } s;
    EXPECT_EQ(Appelle(s, tp::kDonneListePosFinBoite).EnUtf16(), u"6,10,");
}

TEST(ServeurTexoProto, ABlockIsAnsweredByItsCountOfUnits)
{
    ServeurTexoMemoire vide;
    // From 0 to 0 on an empty text: one NUL unit.
    ValeurIPC r = Appelle(vide, tp::kDonneBloc, {E(0), E(0)});
    ASSERT_EQ(r.DonneGenre(), ValeurIPC::Genre::Utf16);
    EXPECT_EQ(r.EnUtf16(), std::u16string(1, u'\0'));

    ServeurTexoMemoire s(u"Bonjour Paul");
    r = Appelle(s, tp::kDonneBloc, {E(3), E(7)});
    EXPECT_EQ(r.EnUtf16(), std::u16string(u"jour\0", 5));
    // A range of no unit, or beyond what a reply can carry: nothing.
    EXPECT_EQ(Appelle(s, tp::kDonneBloc, {E(7), E(5)}).DonneGenre(), ValeurIPC::Genre::Rien);
    EXPECT_EQ(Appelle(s, tp::kDonneBloc, {E(0), E(2147483647)}).DonneGenre(), ValeurIPC::Genre::Rien);
    EXPECT_EQ(Appelle(s, tp::kDonneTexteSelectionnay, {E(0), E(3)}).EnUtf16(), std::u16string(u"Bon\0", 4));
}

TEST(ServeurTexoProto, AReceivedStringReachesTheTexteurNulTerminated)
{
    ServeurTexoMemoire s(u"0123456789abcdefghij");
    // From 10 to 15 with delta −2: 3 units.
    EXPECT_EQ(Appelle(s, tp::kCorrigeDansTexteur, {E(10), E(15), E(-2), ValeurIPC::Utf16(u"XYZ")}).EnEntier32(), 1);
    EXPECT_EQ(s.dernierTexte, u"XYZ");
    EXPECT_EQ(s.texte, u"0123456789XYZfghij");
    // A UTF-8 string is taken too; a string argument of another kind gives
    // the texteur no buffer.
    EXPECT_EQ(Appelle(s, tp::kPeutCorriger, {E(0), E(3), ValeurIPC::Utf8("012")}).EnEntier32(), 1);
    EXPECT_EQ(Appelle(s, tp::kPeutCorriger, {E(0), E(3), E(12)}).EnEntier32(), 0);
    EXPECT_EQ(s.dernierTexte, std::nullopt);
    EXPECT_EQ(Appelle(s, tp::kPeutCorriger, {E(0), E(3)}).EnEntier32(), 0);
}

// Every message, with the server throwing, closed, or given arguments of
// the wrong kind: its error value.
TEST(ServeurTexoProto, EveryMessageAnswersItsErrorValueOnFailure)
{
    const ValeurIPC rien;
    const struct {
        const char* selecteur;
        std::vector<ValeurIPC> arguments;
        ValeurIPC erreur;
    } cas[] = {{tp::kInitPourCorrecteur, {}, E(1)},
               {tp::kInitPourOutils, {}, E(1)},
               {tp::kITexteur, {}, E(1)},
               {tp::kSynchronisePositions, {}, E(1)},
               {tp::kDonneFinDoc, {}, E(0)},
               {tp::kDonneDebutSelDsTexte, {}, E(0)},
               {tp::kDonneFinSelDsTexte, {}, E(0)},
               {tp::kDonneListePosFinBoite, {}, rien},
               {tp::kDonnePosFinBoite, {E(3)}, E(-1)},
               {tp::kTailleBlocDeTexte, {}, E(-1)},
               {tp::kDonneBloc, {E(0), E(4)}, rien},
               {tp::kDonneSelection, {}, rien},
               {tp::kDonneTexteSelectionnay, {E(0), E(4)}, rien},
               {tp::kDonneTitreDoc, {}, rien},
               {tp::kDonneRetourDeCharriot, {}, rien},
               {tp::kPermetsRetourDeCharriot, {}, E(1)},
               {tp::kPeutCorriger, {E(0), E(2), ValeurIPC::Utf16(u"ab")}, E(0)},
               {tp::kCorrigeDansTexteur, {E(0), E(2), E(0), ValeurIPC::Utf16(u"cd")}, E(1)},
               {tp::kRemplaceMot, {ValeurIPC::Utf16(u"mot")}, E(1)},
               {tp::kSelectionneIntervalle, {E(0), E(2)}, E(1)},
               {tp::kSelectionneApresRemplace, {E(2)}, E(1)},
               {tp::kRetourneAuTexteur, {}, E(1)},
               {tp::kSuspends, {}, E(1)},
               {tp::kDocEstMort, {}, E(1)},
               {tp::kRompsLienTexteur, {}, E(1)},
               {tp::kRompsLienCorrecteur, {}, E(1)},
               {tp::kDonneIdDocument, {}, E(0)},
               {tp::kDonneTexteDuCourriel, {ValeurIPC::Utf16(u"id")}, rien}};
    EXPECT_EQ(std::size(cas), 28u);
    ServeurTexoMemoire enPanne(u"abcdef");
    enPanne.enPanne = true;
    auto ferme = std::make_unique<ServeurTexoMemoire>(u"abcdef");
    ferme->Ferme();
    for (const auto& c : cas) {
        EXPECT_TRUE(enPanne.Racine()->RepondA(c.selecteur)) << c.selecteur;
        EXPECT_EQ(Appelle(enPanne, c.selecteur, c.arguments), c.erreur) << c.selecteur;
        EXPECT_EQ(Appelle(*ferme, c.selecteur, c.arguments), c.erreur) << c.selecteur;
    }
    // Each throwing operation was reached once.
    EXPECT_EQ(enPanne.Compte("donnePosFinBoite:"), 1u);
    EXPECT_TRUE(ferme->journal.empty());
    // An integer argument missing or of another kind: the error value,
    // without calling the texteur.
    ServeurTexoMemoire s(u"abcdef");
    EXPECT_EQ(Appelle(s, tp::kDonnePosFinBoite, {}), E(-1));
    EXPECT_EQ(Appelle(s, tp::kDonnePosFinBoite, {ValeurIPC::Utf16(u"3")}), E(-1));
    EXPECT_EQ(Appelle(s, tp::kDonnePosFinBoite, {ValeurIPC::Entier64(1LL << 40)}), E(-1));
    EXPECT_EQ(Appelle(s, tp::kPeutCorriger, {E(0)}), E(0));
    EXPECT_EQ(s.Compte("donnePosFinBoite:"), 0u);
    EXPECT_EQ(Appelle(s, tp::kDonnePosFinBoite, {ValeurIPC::Entier64(2)}), E(6));
    // The root object outlives its server: a late message is answered.
    auto racine = ferme->Racine();
    ferme.reset();
    ValeurIPC r;
    std::string erreur;
    std::vector<ValeurIPC> a;
    EXPECT_EQ(racine->Appelle(tp::kDocEstMort, a, {}, r, erreur), plat::StatutIPC::Reussi);
    EXPECT_EQ(r, E(1));
}

// The client's every message against the reference server: what it sends
// arrives, what the server answers comes back.
TEST(ServeurTexoProto, TheClientAgainstTheReferenceServer)
{
    ServeurTexoMemoire s(u"Bonjour Paul,\nla réunion est reportée.\n");
    s.debutSel = 8;
    s.finSel = 12;
    Publie p(s);
    ConnexionTexteurOo c(p.Nom());
    c.InitPourCorrecteur();
    c.InitPourOutils();
    c.ITexteur();
    c.SynchronisePositions();
    EXPECT_EQ(c.DonneFinDoc(), 39);
    EXPECT_EQ(c.DonneDebutSelDsTexte(), 8);
    EXPECT_EQ(c.DonneFinSelDsTexte(), 12);
    EXPECT_EQ(c.TailleBlocDeTexte(), 8);
    EXPECT_EQ(c.DonnePosFinBoite(3), 14);
    EXPECT_EQ(LisListePosFinBoite(c.DonneListePosFinBoite().Vue(), 100), (std::vector<std::int32_t>{14, 39}));
    EXPECT_TRUE(c.PermetsRetourDeCharriot());
    EXPECT_EQ(std::u16string(c.DonneRetourDeCharriot().Vue()), u"\n");
    EXPECT_EQ(std::u16string(c.DonneSelection().Vue()), u"Paul");

    UniChar tampon[tp::kTailleNom];
    std::int32_t longueur = -1;
    c.DonneTitreDoc(tampon, longueur);
    EXPECT_EQ(std::u16string(tampon, static_cast<std::size_t>(longueur)), u"Essai.odt");
    UniChar bloc[6];
    c.DonneBloc(bloc, 0, 5);
    EXPECT_EQ(std::u16string(bloc), u"Bonjo");
    c.DonneTexteSelectionnay(bloc, 8, 12);
    EXPECT_EQ(std::u16string(bloc), u"Paul");

    const std::u16string paul = u"Paul";
    EXPECT_TRUE(c.PeutCorriger(8, 12, paul.data()));
    EXPECT_EQ(s.dernierTexte, u"Paul");
    const std::u16string pierre = u"Pierre";
    EXPECT_FALSE(c.PeutCorriger(8, 12, pierre.data()));
    // 8 to 12 with delta 2: the 6 units of the new word.
    c.CorrigeDansTexteur(8, 12, 2, pierre.data(), false);
    EXPECT_EQ(s.texte, u"Bonjour Pierre,\nla réunion est reportée.\n");
    c.SelectionneIntervalle(0, 7);
    EXPECT_EQ(s.debutSel, 0);
    EXPECT_EQ(s.finSel, 7);
    const std::u16string salut = u"Salut";
    c.RemplaceMot(salut.data(), 5);
    EXPECT_EQ(s.texte.substr(0, 6), u"Salut ");
    c.SelectionneApresRemplace(5);
    EXPECT_EQ(s.debutSel, 5);
    c.RetourneAuTexteur();
    c.Suspends();
    c.RompsLienCorrecteur();
    EXPECT_FALSE(c.DocEstMort());
    c.RompsLienTexteur();
    EXPECT_TRUE(c.DocEstMort());
    EXPECT_EQ(std::u16string(c.DonneTexteDuCourriel(p.Nom(), "courriel-1").Vue()), u"Bonjour Paul,");
    EXPECT_EQ(s.dernierTexte, u"courriel-1");
    for (const char* sel :
         {"initPourCorrecteur", "initPourOutils", "iTexteur", "synchronisePositions", "retourneAuTexteur", "suspends",
          "rompsLienCorrecteur", "rompsLienTexteur", "remplaceMot:", "selectionneApresRemplace:",
          "selectionneIntervalle:to:", "corrigeDansTexteur:to:delta:with:", "donneTexteDuCourriel:"})
        EXPECT_EQ(s.Compte(sel), 1u) << sel;
}

// The same client with the server failing, closed or gone: the client's
// fallbacks.
TEST(ServeurTexoProto, TheClientsFallbacksAgainstAFailingServer)
{
    ServeurTexoMemoire s(u"abcdef");
    s.enPanne = true;
    Publie p(s);
    ConnexionTexteurOo c(p.Nom());
    // The server answers its error values; the client reads them.
    EXPECT_TRUE(c.DocEstMort());
    EXPECT_EQ(c.DonneFinDoc(), 0);
    EXPECT_EQ(c.DonnePosFinBoite(2), -1);
    EXPECT_EQ(c.TailleBlocDeTexte(), -1);
    const std::u16string ab = u"ab";
    EXPECT_FALSE(c.PeutCorriger(0, 2, ab.data()));
    UniChar bloc[4] = {u'x', u'x', u'x', u'x'};
    c.DonneBloc(bloc, 0, 3);
    EXPECT_EQ(bloc[0], 0);
    EXPECT_TRUE(c.DonneListePosFinBoite().Vue().empty());
    EXPECT_TRUE(c.DonneSelection().Vue().empty());
    // Gone: nothing reaches it, every answer is the client's default.
    const std::string nom = p.Nom();
    plat::RegistreLocalIPC::Retire(nom);
    AnnuairePairs::Oublie(nom);
    s.journal.clear();
    EXPECT_TRUE(c.DocEstMort());
    EXPECT_EQ(c.DonnePosFinBoite(2), 0);
    EXPECT_FALSE(c.PermetsRetourDeCharriot());
    EXPECT_TRUE(s.journal.empty());
}

// The factory: each creation message opens a server of its kind and
// answers its name, which the client keeps; a creation that fails leaves
// the client without a server.
TEST(ServeurTexoProto, TheFactoryAnswersTheNameOfTheServerItOpened)
{
    essai::PrepareDossierServices();
    struct Fabrique : ServeurFabriqueTexoOo {
        std::vector<int> sortes;
        std::vector<std::unique_ptr<ServeurTexoMemoire>> serveurs;
        std::vector<std::string> noms;
        bool echoue = false;
        std::optional<std::u16string> CreeInterfaceTexteur(int sorte) override
        {
            sortes.push_back(sorte);
            if (echoue) throw std::runtime_error("aucun document");
            serveurs.push_back(
                std::make_unique<ServeurTexoMemoire>(u"Document " + std::u16string(1, u'0' + sorte % 10)));
            noms.push_back(NomNeuf());
            plat::RegistreLocalIPC::Enregistre(noms.back(), serveurs.back()->Racine());
            return std::u16string(noms.back().begin(), noms.back().end());
        }
        ~Fabrique() override
        {
            Ferme();
            for (const auto& n : noms) {
                plat::RegistreLocalIPC::Retire(n);
                AnnuairePairs::Oublie(n);
            }
        }
    } f;
    essai::FilServeur fil;
    auto service = f.Publie(fil.Boucle_());
    ASSERT_NE(service, nullptr);
    for (const int sorte : {tp::kSorteWriter, tp::kSorteCalc, tp::kSorteImpress, tp::kSorteDraw}) {
        ConnexionTexteurOo c(sorte);
        ASSERT_TRUE(c.ANom()) << sorte;
        EXPECT_EQ(c.DonneNom(), f.noms.back());
        EXPECT_EQ(f.sortes.back(), sorte);
        EXPECT_EQ(c.DonneFinDoc(), 10);
        EXPECT_FALSE(c.DocEstMort());
    }
    // Two documents, two names, both still reachable.
    EXPECT_NE(f.noms[0], f.noms[1]);
    EXPECT_EQ(ConnexionTexteurOo(f.noms[0].c_str()).DonneFinDoc(), 10);
    f.echoue = true;
    ConnexionTexteurOo sans(tp::kSorteWriter);
    EXPECT_FALSE(sans.ANom());
    EXPECT_TRUE(sans.DocEstMort());
    // "log:" takes any object, "quitte" leaves the factory serving.
    ValeurIPC r;
    std::string erreur;
    std::vector<ValeurIPC> a{ValeurIPC::Utf16(u"trace")};
    EXPECT_EQ(f.Racine()->Appelle(tp::kLog, a, {}, r, erreur), plat::StatutIPC::Reussi);
    EXPECT_EQ(f.Racine()->Appelle(tp::kQuitte, a, {}, r, erreur), plat::StatutIPC::Reussi);
    f.echoue = false;
    EXPECT_TRUE(ConnexionTexteurOo(tp::kSorteCalc).ANom());
    fil.Arrete();
    service.reset();
}

// Both ends through a socket: the reference server published under a name
// on a loop of its own thread, the client in this one.
TEST(ServeurTexoProto, BothEndsThroughASocket)
{
    essai::PrepareDossierServices();
    ServeurTexoMemoire s(u"Première ligne.\nSeconde ligne.\n");
    essai::FilServeur fil;
    std::unique_ptr<plat::ServiceIPC> service;
    const std::string nom = "ElvorinOpenOffice-essai-" + std::to_string(getpid());
    service = s.Publie(nom, fil.Boucle_());
    ASSERT_NE(service, nullptr);
    ConnexionTexteurOo c(nom.c_str());
    EXPECT_EQ(c.DonneFinDoc(), 31);
    EXPECT_EQ(std::u16string(c.DonneListePosFinBoite().Vue()), u"16,31,");
    UniChar bloc[17];
    c.DonneBloc(bloc, 0, 16);
    EXPECT_EQ(std::u16string(bloc), u"Première ligne.\n");
    const std::u16string vieux = u"Seconde";
    EXPECT_TRUE(c.PeutCorriger(16, 23, vieux.data()));
    const std::u16string neuf = u"Deuxième";
    c.CorrigeDansTexteur(16, 23, 1, neuf.data(), false);
    EXPECT_FALSE(c.DocEstMort());
    fil.Arrete();
    service.reset();
    EXPECT_EQ(s.texte, u"Première ligne.\nDeuxième ligne.\n");
}
