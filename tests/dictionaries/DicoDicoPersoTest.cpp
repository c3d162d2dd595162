// A lexicon's opening opens the personal dictionary of the support folder
// through its personal level, recovering a damaged file, and every lexicon
// of the process shares the one store.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <string>

#include "dictionaries/DicoUsagerDisque.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/EcrivainLexique.h"
#include "engine/lexicon/RecuperationDicoPerso.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/dictionaries/AlertesEssai.h"
#include "tests/dictionaries/EcrivainDicoPerso.h"
#include "tests/engine/lexicon/LexiqueEssai.h"

namespace {

using dico_perso_essai::AvecChaineCourte;
using dico_perso_essai::EcrisDicoPerso;
using outils_fichiers::DossierTemporaire;
using outils_fichiers::LisFichier;
using outils_fichiers::VariableTemporaire;

// Walks the trie along the bytes of mot, then asks for one end at the node reached. The word
// counts as present only if that end has code 0. A null level, or a path that breaks off, gives
// false.
bool Contient(Niveau12DeTRIE* niveau, const std::string& mot)
{
    int noeud = 0;
    bool fins = false;
    if (niveau == nullptr || !niveau->ChercheChemin(reinterpret_cast<const unsigned char*>(mot.data()),
                                                    static_cast<int>(mot.size()), &noeud, &fins)) {
        return false;
    }
    // Starts at 1 so that the test for code 0 can only succeed on a value written by LisFins.
    unsigned char code = 1;
    int32_t numero = 0;
    return niveau->LisFins(noeud, &code, &numero, 1) == 1 && code == 0;
}

TEST(DicoEtDicoPerso, OuvertureAvecRecuperationPartageeParLesLexiques)
{
    // The support folder of this process: <XDG_DATA_HOME>/Quorel.
    DossierTemporaire donnees;
    VariableTemporaire xdg("XDG_DATA_HOME", donnees.Chemin().c_str());
    std::string support = donnees / "Quorel";
    ASSERT_EQ(::mkdir(support.c_str(), 0755), 0);
    // The main file gets a short chain 101 and the word "perdu", while its copy is whole and holds
    // "sauve". Finding "sauve" after the opening therefore shows that the copy was used.
    ASSERT_TRUE(EcrisDicoPerso(support, kNomDicoPerso, {{"perdu"}}, AvecChaineCourte(101)).ecrit);
    ASSERT_TRUE(EcrisDicoPerso(support, NomCopieDicoPerso(kNomDicoPerso, 0), {{"sauve"}}).ecrit);

    EcrivainLexique ecrivain = essai_lexique::NouvelEcrivain();
    ecrivain.AjouteLexeme("mot", SuiteBits().Categorie(45, 0, false));
    std::string erreur;
    ASSERT_TRUE(ecrivain.Termine(&erreur)) << erreur;
    essai_lexique::InstalleLexique(ecrivain);

    // Drops any store left by an earlier test in this process, which would bring its own state to
    // the opening below.
    DicoUsagerDisque::DetruisInstance();
    DicoUsagerDisque::Installe();
    AlertesEssai alertes;
    {
        // Held by pointer so that it can be destroyed in mid-test while the second lexicon lives
        // on.
        auto premier = std::make_unique<Dico>(nullptr);
        premier->Ouvre(Dico::kRacineDesTables);
        ASSERT_TRUE(premier->EstOuvert());
        EXPECT_TRUE(Contient(premier->DonneNiveauUsager(-1), "sauve"));
        EXPECT_TRUE(outils_fichiers::LisFichier(support + "/Dico perso v2 corrompu").size() > 0);
        // The copy no longer exists under its own name once it has been used for the recovery.
        EXPECT_EQ(::access((support + "/" + NomCopieDicoPerso(kNomDicoPerso, 0)).c_str(), F_OK), -1);

        // A second analyser's lexicon: the same store, no second recovery.
        Dico second(nullptr);
        second.Ouvre(Dico::kRacineDesTables);
        EXPECT_TRUE(Contient(second.DonneNiveauUsager(-1), "sauve"));
        EXPECT_EQ(second.DonneNiveauUsager(-1)->DonneDicoUsager(), DicoUsagerDisque::DonneInstance());
        int recuperations = 0;
        // The && is evaluated before +=, so each alert adds 1 if both numbers match and 0
        // otherwise.
        for (const AlerteVue& a : alertes.Alertes()) recuperations += a.noMessage == 167 && a.noExplication == 169;
        EXPECT_EQ(recuperations, 1);

        // The first lexicon goes: its level is unregistered, and a reload
        // reaches the other one.
        premier.reset();
        ASSERT_TRUE(EcrisDicoPerso(support, kNomDicoPerso, {{"change"}}).ecrit);
        DicoUsagerDisque::DonneInstance()->RouvreDicoUsager();
        EXPECT_TRUE(Contient(second.DonneNiveauUsager(-1), "change"));
    }
    // The block above has ended, so the second lexicon is gone before the store that its level
    // refers to.
    DicoUsagerDisque::DetruisInstance();
    InstalleDicoUsager(nullptr);
}

}  // namespace
