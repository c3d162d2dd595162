// The personal dictionary's store written: a new file created empty, and a
// save copy-on-write that keeps the words, gives an old file its information
// area and frees the old chains only after block 0 names the new ones.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/MotDicoUsager.h"
#include "engine/lexicon/FichBloc.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/dictionaries/EcrivainDicoPerso.h"
#include "tests/dictionaries/MotsDicoPersoEssai.h"

namespace {

using dico_perso_essai::AvecVersion;
using dico_perso_essai::EcrisDicoPerso;
using dico_perso_essai::FinDe;
using dico_perso_essai::MotEssai;
using dico_perso_essai::MotsNumerotes;
using outils_fichiers::DossierTemporaire;

constexpr char kNom[] = "Dico perso v2";

plat::URLFichier URL(const std::string& chemin)
{
    return plat::URLFichier::DepuisChemin(chemin);
}

int NbBlocs(const std::string& dossier)
{
    FichBloc f(URL(dossier), kNom);
    short etat = -1;
    f.OuvreFichBloc(etat);
    const int n = etat == FichBloc::kEtatOuvert ? f.DonneNbBlocs() : -1;
    f.FermeFichBloc();
    return n;
}

TEST(EnregistreDicoPerso, ANewFileIsCreatedEmptyAndOpensAgain)
{
    DossierTemporaire dossier;
    DicoUsagerDisque dico;
    dico.Ouvre(URL(dossier.Chemin()), kNom);
    EXPECT_FALSE(dico.EstOuvert());
    EXPECT_TRUE(dico.EstValide());
    ASSERT_TRUE(dico.Cree("7.1 (un texte de version plus long que trente octets)"));
    EXPECT_TRUE(dico.EstOuvert());
    EXPECT_EQ(dico.DonneNbMots(), 0);
    EXPECT_EQ(dico.DonneVersion(), DicoUsagerDisque::kVersion);
    dico.Ferme();

    DicoUsagerDisque relu;
    relu.Ouvre(URL(dossier.Chemin()), kNom);
    ASSERT_TRUE(relu.EstOuvert());
    EXPECT_EQ(relu.DonneNbMots(), 0);
    EXPECT_EQ(relu.DonneRacine(), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(relu.DonneZoneInfo())),
              std::string("7.1 (un texte de version plus long que trente octets)").substr(0, 30));
    EXPECT_EQ(relu.DonneVersionDicoUsager(), "7.1 (un texte de version plus ");
    // A new version text reaches the file with the next save.
    relu.MetsVersionDicoUsager("8.0");
    EXPECT_EQ(relu.DonneVersionDicoUsager(), "8.0");
    relu.Enregistre();
    relu.Ferme();
    DicoUsagerDisque encore;
    encore.Ouvre(URL(dossier.Chemin()), kNom);
    EXPECT_EQ(encore.DonneVersionDicoUsager(), "8.0");
    encore.MetsVersionDicoUsager(nullptr);
    EXPECT_EQ(encore.DonneVersionDicoUsager(), "");
}

TEST(EnregistreDicoPerso, AFolderThatDoesNotExistCreatesNothing)
{
    DicoUsagerDisque dico;
    dico.Ouvre(URL("/nonexistent-elvorin-folder/sub"), kNom);
    EXPECT_FALSE(dico.Cree("1.0"));
    EXPECT_FALSE(dico.EstOuvert());
}

TEST(EnregistreDicoPerso, SavingKeepsTheWordsAndFreesTheOldChains)
{
    DossierTemporaire dossier;
    const std::vector<MotEssai> mots = MotsNumerotes(40);
    auto ecrit = EcrisDicoPerso(dossier.Chemin(), kNom, mots);
    ASSERT_TRUE(ecrit.ecrit);
    DicoUsagerDisque dico;
    Niveau12DeTRIE niveau(nullptr);
    dico.AjouteNiveau(&niveau);
    dico.Ouvre(URL(dossier.Chemin()), kNom);
    ASSERT_TRUE(dico.EstOuvert());
    dico.Enregistre();
    const int blocs = NbBlocs(dossier.Chemin());
    // Further saves reuse the blocks the previous one freed.
    for (int i = 0; i < 5; ++i) dico.Enregistre();
    EXPECT_LE(NbBlocs(dossier.Chemin()), blocs + 1);
    // The level got the new buffers.
    for (const MotEssai& m : mots) EXPECT_EQ(FinDe(niveau, m.graphie, 0), ecrit.enregistrements[m.graphie]);
    dico.RetireNiveau(&niveau);
    dico.Ferme();

    DicoUsagerDisque relu;
    Niveau12DeTRIE niveau2(nullptr);
    relu.AjouteNiveau(&niveau2);
    relu.Ouvre(URL(dossier.Chemin()), kNom);
    ASSERT_TRUE(relu.EstOuvert());
    EXPECT_EQ(relu.DonneNbMots(), 40);
    for (const MotEssai& m : mots) {
        const int no = FinDe(niveau2, m.graphie, 0);
        ASSERT_EQ(no, ecrit.enregistrements[m.graphie]) << m.graphie;
        const unsigned char* e = relu.DonneEntreeDicoUsager(no);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(std::string(relu.DonneChaineDicoUsager(Lis24Bits(e + 11))), m.graphie);
    }
    relu.RetireNiveau(&niveau2);
}

TEST(EnregistreDicoPerso, AnOldFileGetsItsInformationAreaAtItsNextSave)
{
    DossierTemporaire dossier;
    ASSERT_TRUE(EcrisDicoPerso(dossier.Chemin(), kNom, MotsNumerotes(3), AvecVersion(0x00030000)).ecrit);
    DicoUsagerDisque dico;
    dico.Ouvre(URL(dossier.Chemin()), kNom);
    ASSERT_TRUE(dico.EstOuvert());
    dico.Enregistre();
    dico.Ferme();
    DicoUsagerDisque relu;
    relu.Ouvre(URL(dossier.Chemin()), kNom);
    ASSERT_TRUE(relu.EstOuvert());
    EXPECT_EQ(relu.DonneVersion(), DicoUsagerDisque::kVersion);
    EXPECT_EQ(relu.DonneNbMots(), 3);
    EXPECT_EQ(relu.DonneZoneInfo()[0], 0);
}

// Block 0's header fields as the file holds them (bytes 8 on).
uint32_t ChampEntete(const std::string& dossier, int position)
{
    const std::string octets = outils_fichiers::LisFichier(dossier + "/" + kNom);
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(octets[static_cast<size_t>(8 + position + i)]);
    return v;
}

// A save writes the information area and the string heap again only when
// they changed: a word that stores no text of its own leaves their chains
// as they were, a noun whose forms are stored apart or a new version text
// gives them new ones; the file reads back whole each time.
TEST(EnregistreDicoPerso, ASaveWritesAgainOnlyWhatChanged)
{
    DossierTemporaire dossier;
    constexpr int kZone = 48, kTrie = 12, kChaines = 24, kEnregistrements = 36;
    DicoUsagerDisque dico;
    dico.Ouvre(URL(dossier.Chemin()), kNom);
    MotDicoUsager rien;
    MotDicoUsager premier = mot_dico_perso_essai::Interjection("zouplaf");
    ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, premier, nullptr, true));
    struct Chaines {
        uint32_t zone, trie, chaines, enregistrements;
    };
    auto lis = [&] {
        const std::string d = dossier.Chemin();
        return Chaines{ChampEntete(d, kZone), ChampEntete(d, kTrie), ChampEntete(d, kChaines),
                       ChampEntete(d, kEnregistrements)};
    };
    const Chaines avant = lis();
    MotDicoUsager second = mot_dico_perso_essai::Interjection("zouplif");
    ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, second, nullptr, true));
    const Chaines apres = lis();
    EXPECT_EQ(apres.zone, avant.zone);
    EXPECT_EQ(apres.chaines, avant.chaines);
    EXPECT_NE(apres.trie, avant.trie);
    EXPECT_NE(apres.enregistrements, avant.enregistrements);
    // A noun whose forms are stored apart: new strings.
    MotDicoUsager nom = mot_dico_perso_essai::Nom("zorg", "bliks", "fnouf", "plims");
    ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, nom, nullptr, true));
    const Chaines avecNom = lis();
    EXPECT_EQ(avecNom.zone, apres.zone);
    EXPECT_NE(avecNom.chaines, apres.chaines);
    // Its removal frees its strings: new strings again.
    ASSERT_TRUE(dico.SupprimeMotDicoUsager(nom, false, nullptr, true));
    const Chaines sansNom = lis();
    EXPECT_NE(sansNom.chaines, avecNom.chaines);
    EXPECT_EQ(sansNom.zone, apres.zone);
    // A new version text: a new information area.
    dico.MetsVersionDicoUsager("9.1");
    ASSERT_TRUE(dico.EnregistreDicoUsager());
    const Chaines version = lis();
    EXPECT_NE(version.zone, sansNom.zone);
    EXPECT_EQ(version.chaines, sansNom.chaines);
    dico.Ferme();
    DicoUsagerDisque relu;
    Niveau12DeTRIE niveau(nullptr);
    relu.AjouteNiveau(&niveau);
    relu.Ouvre(URL(dossier.Chemin()), kNom);
    ASSERT_TRUE(relu.EstOuvert());
    EXPECT_EQ(relu.DonneNbMots(), 2);
    EXPECT_GT(FinDe(niveau, "zouplaf", 0), 0);
    EXPECT_GT(FinDe(niveau, "zouplif", 0), 0);
    EXPECT_EQ(FinDe(niveau, "zorg", 0), 0);
    EXPECT_EQ(relu.DonneVersionDicoUsager(), "9.1");
    relu.RetireNiveau(&niveau);
}

TEST(EnregistreDicoPerso, PreparedEntriesAreStoredAndReadBack)
{
    DossierTemporaire dossier;
    {
        DicoUsagerDisque dico;
        dico.Ouvre(URL(dossier.Chemin()), kNom);
        ASSERT_TRUE(dico.Cree("1.0"));
        MotDicoUsager verbe;
        std::strcpy(verbe.maGraphie, "rapiécer"_mr);
        verbe.MetsSorte(MotDicoUsager::kVerbe);
        verbe.MetsModeleVerbe(18);
        MotDicoUsager nom;
        std::strcpy(nom.maGraphie, "zorg");
        std::strcpy(nom.maFormeMS, "zorg");
        std::strcpy(nom.maFormeMP, "bliks");
        std::strcpy(nom.maFormeFS, "fnouf");
        std::strcpy(nom.maFormeFP, "plims");
        nom.MetsSorte(MotDicoUsager::kNom);
        for (MotDicoUsager* m : {&verbe, &nom}) {
            ASSERT_TRUE(dico.FaisPlacePourUnMot());
            m->PrepareEntrees();
            m->DonneAttributs();
            EXPECT_TRUE(dico.EcrisEntrees(*m));
        }
        // A key the trie cannot hold: refused, nothing changed.
        MotDicoUsager mauvais;
        std::strcpy(mauvais.maGraphie, "zorg\xff");
        mauvais.MetsSorte(MotDicoUsager::kInterjection);
        mauvais.PrepareEntrees();
        mauvais.DonneAttributs();
        const int racine = dico.DonneRacine();
        EXPECT_FALSE(dico.EcrisEntrees(mauvais));
        EXPECT_EQ(dico.DonneNbMots(), 2);
        EXPECT_EQ(dico.DonneRacine(), racine);
        MotDicoUsager vide;
        EXPECT_FALSE(dico.EcrisEntrees(vide));
        // A verb of 199 bytes and its four stems: room is made for its texts.
        MotDicoUsager long_;
        std::memset(long_.maGraphie, 'z', 197);
        std::strcpy(long_.maGraphie + 197, "er");
        long_.MetsSorte(MotDicoUsager::kVerbe);
        long_.MetsModeleVerbe(18);
        ASSERT_TRUE(dico.FaisPlacePourUnMot());
        long_.PrepareEntrees();
        long_.DonneAttributs();
        EXPECT_EQ(long_.monNbEntrees, 5);
        EXPECT_TRUE(dico.EcrisEntrees(long_));
        EXPECT_EQ(dico.DonneNbMots(), 3);
        dico.Enregistre();
    }
    DicoUsagerDisque relu;
    Niveau12DeTRIE niveau(nullptr);
    relu.AjouteNiveau(&niveau);
    relu.Ouvre(URL(dossier.Chemin()), kNom);
    ASSERT_TRUE(relu.EstOuvert());
    EXPECT_EQ(relu.DonneNbMots(), 3);
    // The verb: its main key (the infinitive less 2) and its stems.
    const int principal = FinDe(niveau, "rapiéc"_mr, 0);
    ASSERT_GT(principal, 0);
    const unsigned char* e = relu.DonneEntreeDicoUsager(principal);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e[3], 18);
    EXPECT_EQ(e[4] & 0x0F, 7);
    // Cells: state (437), the four stems (code 10, last first), the text.
    EXPECT_EQ(e[10], 7);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(e[14 + 4 * k], 10) << k;
    EXPECT_EQ(e[30], 5);
    EXPECT_STREQ(relu.DonneChaineDicoUsager(Lis24Bits(e + 31)), "rapiécer"_mr);
    const int radical = FinDe(niveau, "rapiéç"_mr, 1);
    ASSERT_GT(radical, 0);
    const unsigned char* s = relu.DonneEntreeDicoUsager(radical);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Lis24Bits(s + 5), principal);  // bytes 4-7: the main record
    EXPECT_STREQ(relu.DonneChaineDicoUsager(Lis24Bits(s + 9)), "rapiéç"_mr);
    EXPECT_EQ(s[1], 1);  // stem class 1 of the row (1, 3, "ç", 5)
    EXPECT_EQ(s[2], 5);
    // The noun: its main key and its three irregular forms.
    const int nom = FinDe(niveau, "zorg", 0);
    ASSERT_GT(nom, 0);
    for (const char* forme : {"bliks", "fnouf", "plims"}) {
        const int no = FinDe(niveau, forme, 1);
        ASSERT_GT(no, 0) << forme;
        EXPECT_EQ(Lis24Bits(relu.DonneEntreeDicoUsager(no) + 5), nom) << forme;
    }
    EXPECT_EQ(FinDe(niveau, "bliks", 0), 0);
    relu.RetireNiveau(&niveau);
}

}  // namespace
