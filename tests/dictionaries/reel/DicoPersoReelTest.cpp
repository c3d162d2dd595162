// The person's words on the real lexicon: «zibroulette» typed as a noun,
// «googliser» as a verb and «Trifouillis» as a proper noun, written by the
// store, the nouns listed by the lexicon's personal level as engine words
// with their lemma and category label, one removed, and the file opened
// again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "base/io/DossiersApplication.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/MotDicoUsager.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/LexieVerbe.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/dictionaries/MotsDicoPersoEssai.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

class DicoPersoReel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lexique_reel::InstalleLexique(); }
    void SetUp() override
    {
        ASSERT_NE(monInterface.DonneAnalex(), nullptr);
        monNiveau = monInterface.DonneAnalex()->DonneDicoUsager(-1);
        ASSERT_NE(monNiveau, nullptr);
        monDico.AjouteNiveau(monNiveau);
    }
    void TearDown() override
    {
        monDico.FermeDicoUsager();
        if (monNiveau != nullptr) monDico.RetireNiveau(monNiveau);
    }

    // Lemma and short category label of each listed word, by lemma.
    std::map<std::string, std::string> Liste()
    {
        std::vector<Mot*> mots;
        monInterface.DonneAnalex()->DonneDico()->ListeDicoUsager("", -1, mots);
        std::map<std::string, std::string> l;
        for (Mot* m : mots) {
            char lemme[256] = {};
            char etiquette[64] = {};
            m->DonneLemmeAffichage(lemme, sizeof lemme);
            m->DonneAbregeCategorie(" ", etiquette, sizeof etiquette);
            l[lemme] = etiquette;
        }
        return l;
    }

    InterfaceAnalex monInterface;
    Niveau12DeTRIE* monNiveau = nullptr;
    DicoUsagerDisque monDico;
};

TEST_F(DicoPersoReel, TypedWordsAreListedWithTheirLemmaAndCategory)
{
    outils_fichiers::DossierTemporaire dossier;
    monDico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), "Dico perso v2");
    MotDicoUsager zibroulette;
    std::strcpy(zibroulette.maGraphie, "zibroulette");
    zibroulette.RemplisMotTape(MotDicoUsager::kCategorieNom, 1, 3, 0, MotDicoUsager::kModeleACalculer);
    MotDicoUsager googliser;
    std::strcpy(googliser.maGraphie, "googliser");
    googliser.RemplisMotTape(MotDicoUsager::kCategorieVerbe, 3, 3, 1, MotDicoUsager::kModeleACalculer);
    MotDicoUsager trifouillis;
    std::strcpy(trifouillis.maGraphie, "Trifouillis");
    trifouillis.RemplisMotTape(MotDicoUsager::kCategorieNomPropre, 3, 3, 0, MotDicoUsager::kModeleACalculer);
    MotDicoUsager rien;
    for (MotDicoUsager* m : {&zibroulette, &googliser, &trifouillis})
        ASSERT_TRUE(monDico.ModifieMotDicoUsager(false, rien, *m, nullptr, false)) << m->maGraphie;
    // The noun and the proper noun with their labels, the verb by its
    // infinitive.
    std::map<std::string, std::string> l = Liste();
    ASSERT_EQ(l.count("zibroulette"), 1u);
    ASSERT_EQ(l.count("Trifouillis"), 1u);
    EXPECT_EQ(l["zibroulette"], "n.");
    EXPECT_EQ(l["Trifouillis"], "n. p.");
    ASSERT_EQ(l.count("googliser"), 1u);
    EXPECT_EQ(l["googliser"], "v.");
    EXPECT_EQ(l.size(), 3u);
    // Removed, then the file opened again: the others.
    ASSERT_TRUE(monDico.SupprimeMotDicoUsager(zibroulette, false, nullptr, false));
    monDico.FermeDicoUsager();
    monDico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), "Dico perso v2");
    ASSERT_TRUE(monDico.EstOuvert());
    EXPECT_EQ(monDico.DonneNbMots(), 2);
    l = Liste();
    EXPECT_EQ(l.count("zibroulette"), 0u);
    EXPECT_EQ(l.count("Trifouillis"), 1u);
    EXPECT_EQ(l.count("googliser"), 1u);
}

// The lemmas of the readings the analyser gives a form alone.
std::vector<std::string> Lemmes(InterfaceAnalex& interface, const char* forme)
{
    std::vector<std::string> lemmes;
    Liste* lectures = interface.AnalyseFormeSimple(forme, static_cast<int>(std::strlen(forme)),
                                                   interface.DonneTasDefinitions(), false);
    if (lectures == nullptr) return lemmes;
    for (Cellule* c = lectures->Debut; c != nullptr; c = c->suivant) {
        auto* m = static_cast<Mot*>(c->donnee);
        if (m == nullptr || !m->EstRetenu()) continue;
        char lemme[256] = {};
        m->DonneLemmeAffichage(lemme, sizeof lemme);
        lemmes.emplace_back(lemme);
    }
    return lemmes;
}

// A verb of the person's own on a model of two stems («-ger»): its forms
// are read by the analyser on the stem each ending takes, and the verb is
// listed by its infinitive; once removed, neither.
TEST_F(DicoPersoReel, APersonalVerbIsReadConjugatedAndListed)
{
    outils_fichiers::DossierTemporaire dossier;
    monDico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), "Dico perso v2");
    MotDicoUsager zibrouler;
    std::strcpy(zibrouler.maGraphie, "zibrouler");
    zibrouler.RemplisMotTape(MotDicoUsager::kCategorieVerbe, 3, 3, 1, 11);
    ASSERT_EQ(zibrouler.monModeleVerbe, 11);
    MotDicoUsager rien;
    ASSERT_TRUE(monDico.ModifieMotDicoUsager(false, rien, zibrouler, nullptr, true));
    const auto lu = [&](const char* forme) {
        const std::vector<std::string> lemmes = Lemmes(monInterface, forme);
        return std::find(lemmes.begin(), lemmes.end(), "zibrouler") != lemmes.end();
    };
    for (const char* forme : {"zibrouler", "zibroule", "zibroul\x8e", "zibroul\x8es", "zibrouleons", "zibroulent",
                              "zibroulait", "zibroulerons", "zibroulez"})
        EXPECT_TRUE(lu(forme)) << forme;
    // No form of the verb.
    for (const char* forme : {"zibroulx", "zibrou", "zibrouleonsx"}) EXPECT_FALSE(lu(forme)) << forme;
    std::map<std::string, std::string> l = Liste();
    ASSERT_EQ(l.count("zibrouler"), 1u);
    EXPECT_EQ(l["zibrouler"], "v.");
    EXPECT_EQ(l.size(), 1u);
    // A prefix of the stem lists it; one of no word lists nothing.
    std::vector<Mot*> mots;
    EXPECT_EQ(monInterface.DonneAnalex()->DonneDico()->ListeDicoUsager("zib", -1, mots), 1);
    EXPECT_EQ(monInterface.DonneAnalex()->DonneDico()->ListeDicoUsager("zob", -1, mots), 0);
    ASSERT_TRUE(monDico.SupprimeMotDicoUsager(zibrouler, true, nullptr, true));
    EXPECT_FALSE(lu("zibroul\x8e"));
    EXPECT_TRUE(Liste().empty());
}

// A noun whose forms follow no rule: each form stored apart is read as the
// noun, by the analyser and in the check's walk alike; a form of no word is
// not.
TEST_F(DicoPersoReel, TheFormsOfANounStoredApartAreReadAsTheNoun)
{
    outils_fichiers::DossierTemporaire dossier;
    monDico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), "Dico perso v2");
    MotDicoUsager nom = mot_dico_perso_essai::Nom("zorg", "bliks", "fnouf", "plims");
    MotDicoUsager rien;
    ASSERT_TRUE(monDico.ModifieMotDicoUsager(false, rien, nom, nullptr, true));
    ASSERT_GT(nom.monNbEntrees, 1);
    for (const char* forme : {"zorg", "bliks", "fnouf", "plims"}) {
        const std::vector<std::string> lemmes = Lemmes(monInterface, forme);
        EXPECT_EQ(std::count(lemmes.begin(), lemmes.end(), "zorg"), 1) << forme;
    }
    for (const char* forme : {"blik", "fnoufs", "plimsx"}) {
        const std::vector<std::string> lemmes = Lemmes(monInterface, forme);
        EXPECT_EQ(std::count(lemmes.begin(), lemmes.end(), "zorg"), 0) << forme;
    }
    // Listed once, by its main key.
    std::map<std::string, std::string> l = Liste();
    EXPECT_EQ(l.size(), 1u);
    EXPECT_EQ(l.count("zorg"), 1u);
}

// A personal verb conjugated as its model's verb in the lexicon, its
// altered stems and spelling variants included; a model named by an ending
// alone conjugates on the main stem.
TEST_F(DicoPersoReel, APersonalVerbIsConjugatedAsItsModelsVerb)
{
    outils_fichiers::DossierTemporaire dossier;
    monDico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), "Dico perso v2");
    struct Cas {
        const char* verbe;
        std::uint8_t modele;
        int code;
        const char* forme;  // Mac Roman
    };
    const std::vector<Cas> cas = {
        {"zibrouler", 11, 0, "zibroule"},
        {"zibrouler", 11, 3, "zibrouleons"},
        {"zibrouler", 11, 6, "zibrouleais"},
        {"zibrouler", 11, 12, "zibroulerai"},
        {"zibrouler", 11, 42, "zibrouler"},
        {"zibrouler", 11, 44, "zibroul\x8e"},
        {"zlancer", 8, 3, "zlan\x8dons"},
        {"zlancer", 8, 0, "zlance"},
        {"zficeler", 4, 0,
         "zfic\x8f"
         "le"},
        {"zficeler", 4, 3, "zficelons"},
        {"zrapi\x8e"
         "cer",
         18, 12,
         "zrapi\x8e"
         "cerai/zrapi\x8f"
         "cerai"},
        {"zblandir", 1, 3, "zblandissons"},
        {"zblandir", 1, 44, "zblandi"},
        // «-éber» names no verb: the main stem and the model's ending.
        {"zuber", 17, 42, "zuber"},
    };
    MotDicoUsager rien;
    for (const char* v : {"zibrouler", "zlancer", "zficeler",
                          "zrapi\x8e"
                          "cer",
                          "zblandir", "zuber"}) {
        MotDicoUsager verbe;
        std::strcpy(verbe.maGraphie, v);
        std::uint8_t modele = 0;
        for (const Cas& c : cas)
            if (std::strcmp(c.verbe, v) == 0) modele = c.modele;
        verbe.RemplisMotTape(MotDicoUsager::kCategorieVerbe, 3, 3, 1, modele);
        ASSERT_TRUE(monDico.ModifieMotDicoUsager(false, rien, verbe, nullptr, true)) << v;
    }
    for (const Cas& c : cas) {
        auto* lectures = monInterface.AnalyseFormeSimple(c.verbe, static_cast<int>(std::strlen(c.verbe)),
                                                         monInterface.DonneTasDefinitions(), false);
        ASSERT_NE(lectures, nullptr) << c.verbe;
        int vus = 0;
        for (Cellule* l = lectures->Debut; l != nullptr; l = l->suivant) {
            auto* m = static_cast<Mot*>(l->donnee);
            auto* verbe = m != nullptr ? dynamic_cast<LexieVerbe*>(m->DonneLexieLecture()) : nullptr;
            if (verbe == nullptr) continue;
            char forme[100] = {};
            int n = 0;
            verbe->DonneFormeConjuguee(forme, sizeof forme, n, c.code, 0);
            EXPECT_STREQ(forme, c.forme) << c.verbe << " " << c.code;
            EXPECT_EQ(n, static_cast<int>(std::strlen(c.forme)));
            ++vus;
        }
        EXPECT_GT(vus, 0) << c.verbe;
    }
}

// The first reading the analyser gives a form alone whose lemma is `lemme`.
Mot* LectureDe(InterfaceAnalex& interface, const char* forme, const char* lemme)
{
    auto* lectures = interface.AnalyseFormeSimple(forme, static_cast<int>(std::strlen(forme)),
                                                  interface.DonneTasDefinitions(), false);
    for (Cellule* c = lectures != nullptr ? lectures->Debut : nullptr; c != nullptr; c = c->suivant) {
        auto* m = static_cast<Mot*>(c->donnee);
        char l[256] = {};
        if (m != nullptr && m->EstRetenu() && std::strcmp(m->DonneLemmeAffichage(l, sizeof l), lemme) == 0) return m;
    }
    return nullptr;
}

// A record filled from an engine word: a lexicon noun gets its forms from
// the word and its lexeme number; a word of the person's gets its record
// back (the same record as it was written); without a word, a typed word's.
TEST_F(DicoPersoReel, ARecordIsFilledFromAnEngineWord)
{
    outils_fichiers::DossierTemporaire dossier;
    monDico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), "Dico perso v2");
    Mot* chat = LectureDe(monInterface, "chats", "chat");
    ASSERT_NE(chat, nullptr);
    MotDicoUsager depuisChat;
    std::strcpy(depuisChat.maGraphie, "chat");
    monDico.RempliMotDicoUsager(chat, depuisChat, 0, 3, 3, 0, MotDicoUsager::kModeleACalculer);
    EXPECT_EQ(depuisChat.maSorte, MotDicoUsager::kNom);
    EXPECT_STREQ(depuisChat.maFormeMS, "chat");
    EXPECT_STREQ(depuisChat.maFormeMP, "chats");
    EXPECT_STREQ(depuisChat.maFormeFS, "chatte");
    EXPECT_STREQ(depuisChat.maFormeFP, "chattes");
    EXPECT_EQ(depuisChat.monNoEnregistrement, chat->DonneNoLexie());
    EXPECT_EQ(depuisChat.monMot, chat);

    MotDicoUsager zibroulette;
    std::strcpy(zibroulette.maGraphie, "zibroulette");
    zibroulette.RemplisMotTape(MotDicoUsager::kCategorieNom, 1, 3, 0, MotDicoUsager::kModeleACalculer);
    MotDicoUsager zibrouler;
    std::strcpy(zibrouler.maGraphie, "zibrouler");
    zibrouler.RemplisMotTape(MotDicoUsager::kCategorieVerbe, 3, 3, 0, 11);
    MotDicoUsager rien;
    for (MotDicoUsager* m : {&zibroulette, &zibrouler})
        ASSERT_TRUE(monDico.ModifieMotDicoUsager(false, rien, *m, nullptr, true)) << m->maGraphie;
    Mot* nom = LectureDe(monInterface, "zibroulettes", "zibroulette");
    ASSERT_NE(nom, nullptr);
    MotDicoUsager relu;
    std::strcpy(relu.maGraphie, "zibroulette");
    monDico.RempliMotDicoUsager(nom, relu, 0, 3, 3, 0, MotDicoUsager::kModeleACalculer);
    EXPECT_EQ(relu.maSorte, MotDicoUsager::kNom);
    EXPECT_EQ(relu.monNoEnregistrement, zibroulette.monNoEnregistrement);
    EXPECT_EQ(relu.DonneBitsAttributs(), 0x0044);
    EXPECT_STREQ(relu.maFormeMS, "zibroulette");
    EXPECT_STREQ(relu.maFormeMP, "zibroulettes");
    Mot* verbe = LectureDe(monInterface, "zibrouleons", "zibrouler");
    ASSERT_NE(verbe, nullptr);
    MotDicoUsager releve;
    std::strcpy(releve.maGraphie, "zibrouler");
    monDico.RempliMotDicoUsager(verbe, releve, 0, 3, 3, 0, MotDicoUsager::kModeleACalculer);
    EXPECT_EQ(releve.maSorte, MotDicoUsager::kVerbe);
    EXPECT_EQ(releve.monModeleVerbe, 11);
    EXPECT_EQ(releve.monNoEnregistrement, zibrouler.monNoEnregistrement);

    // Without a word: a typed word's record.
    MotDicoUsager tape;
    std::strcpy(tape.maGraphie, "zibroulette");
    monDico.RempliMotDicoUsager(nullptr, tape, MotDicoUsager::kCategorieNom, 1, 3, 0, MotDicoUsager::kModeleACalculer);
    EXPECT_TRUE(tape.EstEgal(zibroulette));
    EXPECT_EQ(tape.monMot, nullptr);
}

// The anagram search gives the person's words written with the letters asked
// beside the anagram list's: the lexicon's records as without them, the
// personal word once, in the sorted list and its summary. The store is the
// process's, as the programs install it, in a data home of the test's own.
class AnagrammesDicoPersoReel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (const char* avant = std::getenv("XDG_DATA_HOME")) maisonAvant() = avant;
        setenv("XDG_DATA_HOME", maison().Chemin().c_str(), 1);
        lexique_reel::InstalleLexique();
        DicoUsagerDisque::Installe();
    }
    // The store is the process's: the suites run after this one in the same
    // process must not find its saved words (the store opens the person's
    // dictionary again when an interface starts), so the saved dictionary is
    // removed and the data home given back.
    static void TearDownTestSuite()
    {
        DicoUsagerDisque::DonneInstance()->FermeDicoUsager();
        std::error_code erreur;
        for (const auto& entree : std::filesystem::directory_iterator(maison().Chemin(), erreur))
            std::filesystem::remove_all(entree.path(), erreur);
        if (maisonAvant().empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", maisonAvant().c_str(), 1);
    }
    static std::string& maisonAvant()
    {
        static std::string chemin;
        return chemin;
    }
    static outils_fichiers::DossierTemporaire& maison()
    {
        static outils_fichiers::DossierTemporaire d;
        return d;
    }
    void TearDown() override
    {
        Libere();
        DicoUsagerDisque::DonneInstance()->FermeDicoUsager();
    }
    void Libere()
    {
        for (InterfaceAnalex::MotResultat* r : mesRecords) delete r;
        mesRecords.clear();
    }
    std::multiset<std::string> Cherche(InterfaceAnalex& interface, const char* lettres, UniChaine& resume)
    {
        Libere();
        int rendus = 0, total = 0;
        EXPECT_TRUE(interface.ChercheAnagrammes(lexique_reel::U(lettres), 0, &mesRecords, &rendus, &total, &resume));
        EXPECT_EQ(rendus, static_cast<int>(mesRecords.size())) << lettres;
        std::multiset<std::string> formes;
        for (const InterfaceAnalex::MotResultat* r : mesRecords)
            formes.insert(UniChaine(r->mot, UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8));
        return formes;
    }
    InterfaceAnalex::ListeMotsResultat mesRecords;
};

TEST_F(AnagrammesDicoPersoReel, TheAnagramsOfAWordIncludeThePersonsOwn)
{
    UniChaine resume;
    std::multiset<std::string> avant;
    {
        InterfaceAnalex sansMots;
        avant = Cherche(sansMots, "chien", resume);
    }
    ASSERT_TRUE(avant.count("chine")) << resume.PreteCString(UniChaine::kCodageUTF8);
    DicoUsagerDisque* dico = DicoUsagerDisque::DonneInstance();
    dico->OuvreDicoUsager(DonneDossierSupportUtilisateur(), "Dico perso v2");
    MotDicoUsager rien;
    for (const char* graphie : {"hcine", "zorg"}) {
        MotDicoUsager nom = mot_dico_perso_essai::Nom(graphie, graphie, graphie, graphie);
        ASSERT_TRUE(dico->ModifieMotDicoUsager(false, rien, nom, nullptr, true)) << graphie;
    }
    InterfaceAnalex interface;
    std::multiset<std::string> attendu = avant;
    attendu.insert("hcine");
    EXPECT_EQ(Cherche(interface, "chien", resume), attendu);
    EXPECT_EQ(lexique_reel::Utf8(resume), "chien, chine, hcine, niche");
    for (const InterfaceAnalex::MotResultat* r : mesRecords)
        if (std::strcmp(r->mot, "hcine") == 0) {
            EXPECT_EQ(r->masqueFormat, 0u);
        }
    // A personal word's anagram alone; a personal word that is only its own
    // anagram has none.
    EXPECT_EQ(Cherche(interface, "groz", resume), std::multiset<std::string>{"zorg"});
    EXPECT_EQ(lexique_reel::Utf8(resume), "zorg");
    EXPECT_TRUE(Cherche(interface, "zorg", resume).empty());
    EXPECT_TRUE(resume.EstVide());
}

}  // namespace
