// The library controller of the dictionaries window on the compiled lexicon
// and its thesaurus: a typed word's near words and the line suggested, the
// word applied to every work, the unknown-word work and its links, a
// multi-word search, random words, the proposals while typing and the note.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/io/TableHasard.h"
#include "base/text/TamponMemoire.h"
#include "base/threads/DFil.h"
#include "dictionaries/ServicesArticlesDico.h"
#include "dictionaries/articles/ServicesArticlesInterface.h"
#include "dictionaries/window/CtrlBibliotheque.h"
#include "dictionaries/window/CtrlMotInconnu.h"
#include "dictionaries/window/EtatSynonymes.h"
#include "engine/words/ServicesDiagnosticsMot.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Dossiers.h"
#include "settings/PrefsEnMemoire.h"
#include "tests/dictionaries/reel/LexiqueReel.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/engine/words/DiagnosticsMotNeutres.h"

namespace {

using lexique_reel::U;
using lexique_reel::Utf8;
using Ligne = CtrlBibliotheque::MotResultat;
using namespace std::chrono_literals;

// GoogleTest builds a new fixture for each test, so the controller and its recorders start fresh,
// while the lexicon and the data folder are set once for the suite. The members are constructed
// before SetUp runs, so the controller is built before the preferences and the article services
// are installed.
class BibliothequeReel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        bdx::DFil::InitialiseFilCourant();
        lexique_reel::InstalleLexique();
        // The process's data (the analogy index of the multi-word search)
        // come from the installed data folder: the compiled one here.
        plat::MetsDossierDonneesInstallees(lexique_reel::Donnees());
    }
    // Undoes only the data folder; the lexicon installed by SetUpTestSuite is not taken back here.
    static void TearDownTestSuite() { plat::MetsDossierDonneesInstallees(std::string()); }
    void SetUp() override
    {
        // The preferences are a member of the fixture and are installed by address, so TearDown
        // has to withdraw them before that member is destroyed.
        Prefs::MetsInstance(&prefs);
        ServicesArticlesDico::Installe(DonneServicesArticlesInterface());
    }
    void TearDown() override
    {
        // Withdrawn in the reverse order of SetUp. TearDown runs before the members are destroyed,
        // so the controller's destructor runs with neither the services nor the preferences
        // installed.
        ServicesArticlesDico::Installe(nullptr);
        Prefs::MetsInstance(nullptr);
    }

    // The line the window selects after a search.
    Ligne* Suggeree()
    {
        // The pointer returned belongs to the controller's list and is null when the search gave
        // no line.
        const auto& lignes = bibliotheque.DonneMotsProches();
        if (lignes.empty()) return nullptr;
        const std::int32_t i = bibliotheque.DonneIndexChoisi();
        return lignes[i >= 0 && static_cast<std::size_t>(i) < lignes.size() ? static_cast<std::size_t>(i) : 0];
    }
    // Text for the failure messages: each line's text with its category in brackets, so that a
    // failed expectation shows what the search found.
    std::string Lignes()
    {
        std::string s;
        for (const Ligne* l : bibliotheque.DonneMotsProches())
            s += Utf8(l->monTexte) + " (" + Utf8(l->maCategorie) + ") ";
        return s;
    }

    PrefsEnMemoire prefs;
    ouvrages_essai::FenOuvragesEnregistreuse fen;
    ouvrages_essai::AppliEnregistreuse appli;
    // Declared last, so destroyed first: the controller holds the address of fen, which must
    // outlive it.
    CtrlBibliotheque bibliotheque{&fen};
};

// The record is of a lexeme of one of the random-word table's classes.
bool DeClasses(InterfaceAnalex& interface, const InterfaceAnalexAbs::MotResultat& r, std::initializer_list<int> classes)
{
    const bdx::TableHasard& table = interface.DonneTableHasard();
    // An entry with the right lexeme but another class does not end the scan, because a later
    // entry may carry the same lexeme number. The answer is false only once the whole table has
    // been read.
    for (std::size_t i = 0; i < table.DonneNbEntrees(); ++i)
        if (static_cast<std::int32_t>(bdx::TableHasard::Lexie(table.DonneEntree(i))) == r.noMot)
            for (const int k : classes)
                if (bdx::TableHasard::EstDeClasse(table.DonneEntree(i), k)) return true;
    return false;
}

TEST_F(BibliothequeReel, AWordTypedIsGivenToEveryWork)
{
    // The plural is typed on purpose: the line must lead to the headword «maison», while the
    // stored preference, the works' default word and the history keep «maisons».
    bibliotheque.LanceRechercheTexte(U("maisons"), 0);
    Ligne* ligne = Suggeree();
    ASSERT_NE(ligne, nullptr) << Lignes();
    EXPECT_EQ(Utf8(ligne->monCanon), "maison") << Lignes();
    EXPECT_NE(ligne->mesDrapeaux & Ligne::kVert, 0) << "a plain reading";
    // The setting of the last word.
    EXPECT_STREQ(prefs.motDictionnaires, "maisons");

    // The search alone only fills the lines; this call hands the chosen reading to the works, and
    // the checks on them below depend on it.
    bibliotheque.ChoisisMotProche(ligne);
    CtrlOuvragesDictionnaires& ouvrages = bibliotheque.DonneOuvrages();
    EXPECT_EQ(ouvrages.DonneTypeOuvrageActif(), TexoDefs::kDefinitions);
    // The chosen reading is a noun, so the conjugation work counts nothing.
    EXPECT_EQ(ouvrages.DonneNbResultatsOuvrage(TexoDefs::kConjugaison), 0);
    // Our own definitions of «maison» count their senses.
    EXPECT_GT(ouvrages.DonneNbResultatsOuvrage(TexoDefs::kDefinitions), 0);
#ifdef ELVORIN_SYNONYMES_COMPILES_TEST
    EXPECT_GT(ouvrages.DonneNbResultatsOuvrage(TexoDefs::kSynonymes), 0);
#endif
    // Every work that keeps a record has the chosen one.
    const std::int32_t noMot = bibliotheque.DonneMotChoisi()->noMot;
    // Asserted before the loop, so that the works cannot pass by comparing one zero with another.
    ASSERT_GT(noMot, 0);
    for (CtrlDictionnaires* c : ouvrages.DonneOuvrages()) {
        const TexoDefs::eTypeDictionnaire t = c->DonneTypeDictionnaire();
        // The works for jokers, unknown words and anagrams are left out, as they are not expected
        // to hold the chosen record.
        if (t == TexoDefs::kJokers || t == TexoDefs::kMotInconnu || t == TexoDefs::kAnagrammes) continue;
        EXPECT_EQ(c->DonneMotResultat().noMot, noMot) << t;
        EXPECT_EQ(Utf8(c->DonneMotParDefaut()), "maisons") << t;
    }
    // «maison» writes no usage note.
    EXPECT_EQ(bibliotheque.DonneNote().DonneNombreNotes(), 0u);
    EXPECT_TRUE(bibliotheque.DonneNote().DonneNote().EstVide());
    // The history's state: the headword, the line, the title.
    std::unique_ptr<EtatAbstrait> etat(bibliotheque.DonneEtatCourant());
    ASSERT_NE(etat, nullptr);
    EXPECT_EQ(Utf8(etat->monMot), "maisons");
    EXPECT_EQ(etat->monIndexProposition, bibliotheque.DonneIndexChoisi());
    // A new search clears the chosen line with the old lines.
    bibliotheque.LanceRechercheTexte(U("chaises"), 0);
    EXPECT_EQ(bibliotheque.DonneMotChoisi(), nullptr);
    std::unique_ptr<EtatAbstrait> apres(bibliotheque.DonneEtatCourant());
    ASSERT_NE(apres, nullptr);
    EXPECT_EQ(Utf8(apres->monMot), "chaises");
}

// Notes a reading writes (the diagnostics that write them, of the test's own):
// the note of the chosen word counts them and holds its article.
class NotesEssai : public DiagnosticsMotNeutres {
public:
    // Returns 2 for a single sentence, so the test can tell that the count comes from the return
    // value and not from the text. Kinds other than kErreur write nothing and return 0, which
    // keeps them from adding to the total.
    uint32_t EcrisNotesUsage(Mot*, bdx::TamponMemoire& sortie, SorteNotes sorte, const DemandeNotes&) override
    {
        if (sorte != SorteNotes::kErreur) return 0;
        // The byte D5 is the apostrophe in Mac Roman; the test expects it back as U+2019. The
        // escape stops before the «u», which is not a hexadecimal digit.
        sortie.Ecris("Une note d\xD5usage.");
        return 2;
    }
};

TEST_F(BibliothequeReel, TheNoteCountsTheNotesTheReadingWrites)
{
    NotesEssai notes;
    // Installed before the search, so that the diagnostics are in place for both the reading and
    // the choice of the line.
    InstalleServicesDiagnosticsMot(&notes);
    bibliotheque.LanceRechercheTexte(U("maisons"), 0);
    ASSERT_NE(Suggeree(), nullptr);
    bibliotheque.ChoisisMotProche(Suggeree());
    // Removed before the note is read: the expectations below hold only if the count and the text
    // were already stored when the choice returned.
    InstalleServicesDiagnosticsMot(nullptr);
    EXPECT_EQ(bibliotheque.DonneNote().DonneNombreNotes(), 2u);
    const std::string note = Utf8(bibliotheque.DonneNote().DonneNote());
    EXPECT_NE(note.find("<zonenote nb=\"2\">"), std::string::npos) << note;
    EXPECT_NE(note.find("Une note d\u2019usage."), std::string::npos) << note;
}

TEST_F(BibliothequeReel, TheConjugationSuggestsTheVerb)
{
    // The work is made active before the search because the suggestion depends on the work shown.
    // «ferme» and «porte» are also nouns, and here the verb must still be the line suggested.
    bibliotheque.DonneOuvrages().ActiveOuvrage(TexoDefs::kConjugaison);
    for (const char* texte : {"prendre", "ferme", "porte"}) {
        bibliotheque.LanceRechercheTexte(U(texte), 0);
        Ligne* ligne = Suggeree();
        ASSERT_NE(ligne, nullptr) << texte;
        EXPECT_EQ(ligne->monMotResultat->noCateg, 151) << texte << ": " << Lignes();
        // Choosing the line gives the verb to the works, which is what makes the count of the
        // conjugation work rise above 0.
        bibliotheque.ChoisisMotProche(ligne);
        EXPECT_GT(bibliotheque.DonneOuvrages().DonneNbResultatsOuvrage(TexoDefs::kConjugaison), 0) << texte;
    }
}

TEST_F(BibliothequeReel, AnUnknownWordOpensTheUnknownWordWork)
{
    bibliotheque.LanceRechercheTexte(U("zibroulettes"), 0);
    Ligne* ligne = Suggeree();
    ASSERT_NE(ligne, nullptr);
    EXPECT_NE(ligne->mesDrapeaux & Ligne::kRouge, 0);
    bibliotheque.ChoisisMotProche(ligne);
    CtrlOuvragesDictionnaires& ouvrages = bibliotheque.DonneOuvrages();
    // Fatal, because the rest of the test treats the active work as the unknown-word one.
    ASSERT_EQ(ouvrages.DonneTypeOuvrageActif(), TexoDefs::kMotInconnu);
    CtrlDictionnaires* inconnu = ouvrages.DonneOuvrageActif();
    EXPECT_EQ(Utf8(inconnu->DonneTexteResultat(UniChaine(), false)), "Mot inconnu");
    // The result text is read before and after the computation: it must be the same, so it may be
    // shown without computing first.
    inconnu->CalculeResultats();
    EXPECT_EQ(Utf8(inconnu->DonneTexteResultat(UniChaine(), false)), "Mot inconnu");
    // The link carries the word after «ajout_». The work does not add the word itself but asks the
    // application, whose recorder keeps the call and its options in order.
    EXPECT_TRUE(inconnu->TraiteLien(U("ajout_zibroulettes")));
    ASSERT_FALSE(appli.appels.empty());
    EXPECT_EQ(appli.appels.back(), "AjouteMotAuDicoPerso zibroulettes 1");
    EXPECT_EQ(appli.optionsAjout, (std::vector<int>{1, 0, 0, 0, 4, 0}));

    // The anagrams shown keep their place for an unknown word.
    ouvrages.ActiveOuvrage(TexoDefs::kAnagrammes);
    bibliotheque.LanceRechercheTexte(U("zibroulettes"), 0);
    bibliotheque.ChoisisMotProche(Suggeree());
    EXPECT_EQ(ouvrages.DonneTypeOuvrageActif(), TexoDefs::kAnagrammes);
}

#ifdef ELVORIN_SYNONYMES_COMPILES_TEST
TEST_F(BibliothequeReel, SeveralWordsFindTheirExpression)
{
    // The «de» is left out: the search must find «pomme de terre» from its two other words.
    bibliotheque.LanceRechercheTexte(U("pomme terre"), 0);
    Ligne* ligne = Suggeree();
    ASSERT_NE(ligne, nullptr);
    EXPECT_NE(ligne->mesDrapeaux & Ligne::kMultiMots, 0) << Lignes();
    bibliotheque.ChoisisMotProche(ligne);
    CtrlOuvragesDictionnaires& ouvrages = bibliotheque.DonneOuvrages();
    ASSERT_EQ(ouvrages.DonneTypeOuvrageActif(), TexoDefs::kMotInconnu);
    // The generator is read through CtrlMotInconnu, not the base type, and a null cast also shows
    // that another work was opened.
    auto* inconnu = dynamic_cast<CtrlMotInconnu*>(ouvrages.DonneOuvrageActif());
    ASSERT_NE(inconnu, nullptr);
    // Computes the results that the generator is read for; the loop below looks through them.
    ASSERT_TRUE(inconnu->CalculeResultats());
    const XMLGenerateurMultiMots* g = inconnu->DonneGenerateur();
    ASSERT_NE(g, nullptr);
    const multimots::ResultatMultiMots* trouve = nullptr;
    // The first element of a result holds the expression, so results without elements are skipped
    // before begin() is read. «trouve» points into the generator's list and is valid only as long
    // as that list is unchanged.
    for (const multimots::ResultatMultiMots& r : g->mesResultats)
        if (!r.mesElements.empty() && Utf8(r.mesElements.begin()->maChaine) == "pomme de terre") trouve = &r;
    ASSERT_NE(trouve, nullptr);
    EXPECT_EQ(trouve->maCardinalite, 2u);
    // rfind with position 0 tests a prefix, so the number after the bracket is left free.
    EXPECT_EQ(Utf8(inconnu->DonneTexteResultat(UniChaine(), false)).rfind("Résultats multimots (", 0), 0u);
    // Its synonym link: the synonyms of «patate», «pomme de terre»
    // highlighted.
    std::string id;
    for (const multimots::ListeMultiMots& l : trouve->mesListes)
        for (const multimots::Element& e : l.mesElements)
            if (Utf8(e.maChaine) == "patate") id = Utf8(e.monId);
    // When «patate» is in no list, id stays empty and the prefix is not found, so the test stops
    // here and does not follow an empty link.
    ASSERT_EQ(id.rfind("synonyme_", 0), 0u) << id;
    std::string forme, mot;
    // The recorder shows the state only by reference, so the two texts are copied out during the
    // call. If the state is not one of synonyms, both stay empty and the expectations below fail.
    appli.inspecteEtat = [&](const EtatAbstrait& e) {
        if (const auto* s = dynamic_cast<const EtatSynonymes*>(&e)) {
            forme = Utf8(s->mesTextes[1]);
            mot = Utf8(s->monMot);
        }
    };
    EXPECT_TRUE(inconnu->TraiteLien(U(id.c_str())));
    EXPECT_EQ(appli.appels.back().rfind("AfficheEtatDictionnaires 2", 0), 0u) << appli.appels.back();
    EXPECT_EQ(mot, "patate");
    EXPECT_EQ(forme, "pomme de terre");
}
#endif

TEST_F(BibliothequeReel, RandomWordsOfTheirKind)
{
    InterfaceAnalex interface;
    // The draw is random, so it is repeated: one lucky word would prove little.
    for (int essai = 0; essai < 5; ++essai) {
        // Each draw returns a record that the caller owns. Kind 3 must give a lexeme of class 2 or
        // 3, and kind 1 below one of class 0 or 1.
        std::unique_ptr<InterfaceAnalexAbs::MotResultat> pays(bibliotheque.ChoisisMotHasard(3));
        ASSERT_NE(pays, nullptr);
        EXPECT_TRUE(DeClasses(interface, *pays, {2, 3})) << pays->mot;
        std::unique_ptr<InterfaceAnalexAbs::MotResultat> personne(bibliotheque.ChoisisMotHasard(1));
        ASSERT_NE(personne, nullptr);
        EXPECT_TRUE(DeClasses(interface, *personne, {0, 1})) << personne->mot;
    }
    // Any other kind: the weighted draw.
    std::unique_ptr<InterfaceAnalexAbs::MotResultat> autre(bibliotheque.ChoisisMotHasard(9));
    EXPECT_NE(autre, nullptr);
}

// The window's receiver of proposals.
class ReceveurEssai : public ReceveurChangeProposition {
public:
    // The counter is raised last, after the text and the lines are stored, because the test waits
    // on it before reading them.
    void ChangePropositions(const UniChaine& texte, LignesPropositionsDico l) override
    {
        mot = Utf8(texte);
        lignes = std::move(l);
        ++livraisons;
    }
    std::string mot;
    LignesPropositionsDico lignes;
    int livraisons = 0;
};

TEST_F(BibliothequeReel, ProposalsArriveOnTheMainThread)
{
    ReceveurEssai receveur;
    // The receiver is set before the request, so that no delivery can come without one.
    bibliotheque.MetsReceveurPropositions(&receveur);
    bibliotheque.DemandePropositions(U("mais"));
    // The delivery comes through this thread's loop, so the test has to turn the loop and not
    // simply wait. It goes on at the first delivery and fails if none has come after 20 seconds.
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return receveur.livraisons > 0; }, 20s));
    EXPECT_EQ(receveur.mot, "mais");
    EXPECT_LE(receveur.lignes.size(), 12u);
    bool maison = false;
    // The place of «maison» among the lines is left free; one line with it as first text is
    // enough.
    for (const auto& l : receveur.lignes) maison = maison || Utf8(l->mesTextes[0]) == "maison";
    EXPECT_TRUE(maison);
}

}  // namespace
