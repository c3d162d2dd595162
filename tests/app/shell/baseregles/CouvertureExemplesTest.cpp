// The rules and their examples: every homophone row that can act on real
// text and every syntactic function that the rule base attaches is met by
// at least one sentence of the real-sentence table
// (tests/app/verifie/phrases-reelles.tsv), or is listed with its reason in
// tests/app/verifie/sans-exemple.tsv.
//
// A homophone row is met when the lexical stage gives a word of a sentence
// of the table a reading of the row's key lexeme (the word itself, or the
// reading a row adds over the word it is confused with): the table then
// says what the whole check program reports there, a detection or silence.
// A row that cannot act is left out: its key lexeme is one the lexicon does
// not give, or one of its fixed readings is missing (the lexical stage then
// leaves the row out whole), or the start-up refused its test. A function
// is met when the analyser, with the rule base, builds a node that attaches
// a dependant under it on a sentence of the table.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/DemarrageMoteur.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "app/verifie/TexteSource.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/parse/typFils.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/TableHomophones.h"
#include "engine/words/TableLexiesConnues.h"

namespace {

// The sentences of the real-sentence table, by their line.
std::map<int, std::string> PhrasesDeLaTable(std::string* erreur)
{
    std::map<int, std::string> phrases;
    std::ifstream table(ELVORIN_PHRASES_REELLES);
    if (!table.good()) {
        *erreur = std::string("table illisible : ") + ELVORIN_PHRASES_REELLES;
        return phrases;
    }
    std::string ligne;
    for (int numero = 1; std::getline(table, ligne); ++numero) {
        if (ligne.empty() || ligne[0] == '#') continue;
        const std::size_t debut = ligne.find('\t');
        if (debut == std::string::npos) continue;
        const std::size_t fin = ligne.find('\t', debut + 1);
        phrases[numero] = ligne.substr(debut + 1, fin == std::string::npos ? std::string::npos : fin - debut - 1);
    }
    return phrases;
}

// One item of the list of what has no example yet.
struct SansExemple {
    int numero = 0;     // its line in the list
    std::string sorte;  // "homophone" (a row number) or "fonction" (a code)
    int code = 0;
    std::string raison;
};

// The list (tests/app/verifie/sans-exemple.tsv): one item a line, fields
// separated by tabs: the kind, the row number or function code, the reason.
std::vector<SansExemple> ListeSansExemple(std::vector<std::string>* erreurs)
{
    std::vector<SansExemple> liste;
    std::ifstream f(ELVORIN_SANS_EXEMPLE);
    if (!f.good()) {
        erreurs->push_back(std::string("liste illisible : ") + ELVORIN_SANS_EXEMPLE);
        return liste;
    }
    std::string ligne;
    for (int numero = 1; std::getline(f, ligne); ++numero) {
        if (ligne.empty() || ligne[0] == '#') continue;
        std::vector<std::string> champs;
        std::istringstream l(ligne);
        for (std::string champ; std::getline(l, champ, '\t');) champs.push_back(champ);
        SansExemple s;
        s.numero = numero;
        bool bonne = champs.size() == 3 && (champs[0] == "homophone" || champs[0] == "fonction") &&
                     !champs[1].empty() && champs[1].find_first_not_of("0123456789") == std::string::npos &&
                     champs[1].size() < 6 && !champs[2].empty();
        if (bonne) {
            s.sorte = champs[0];
            s.code = std::stoi(champs[1]);
            s.raison = champs[2];
            liste.push_back(s);
        } else {
            erreurs->push_back("ligne " + std::to_string(numero) + " mal formée : " + ligne);
        }
    }
    return liste;
}

class ControleurMuet : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

// The engine started as the check program starts it with --base-regles
// (its budget counted in work), and one lexical analyser for the sentences.
class CouvertureExemples : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const char* env = std::getenv("ELVORIN_DATA");
        const std::string donnees = env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
        // The check program's budget, counted in work: the same analyses on
        // any machine.
        Analyseur::MetsBudgetTravail(kBudgetTravailVerifie);
        ASSERT_TRUE(DemarreMoteur(donnees, true)) << "lexique compilé absent de " << donnees;
        analex = std::make_unique<Analex>();
        ASSERT_TRUE(analex->Initialise()) << "analyseur lexical pas prêt sur " << donnees;
    }
    static void TearDownTestSuite() { analex.reset(); }
    void SetUp() override { ASSERT_TRUE(analex != nullptr); }

    // Makes the engine's text of the sentence as the check program reads it
    // (UTF-8 to the 8-bit text), cuts it into tokens and runs the lexical
    // stage on it.
    void Analyse(const std::string& phrase)
    {
        analex->TerminePhrase();
        TexteSource source;
        ASSERT_EQ(source.LisOctets(phrase), TexteSource::Resultat::Ok) << phrase;
        texte = source.Texte();
        cellule = std::make_unique<CellulePhrase>(texte.c_str(), 0, nullptr, 0, 0, false, nullptr);
        Liste marques;
        cellule->DecoupeEnJetons(&marques);
        analex->AnalysePhrase(cellule.get());
    }

    // Every reading that starts at the token.
    static std::vector<Mot*> Lectures(int jeton)
    {
        std::vector<Mot*> mots;
        Liste* l = analex->DonneMotsParDebut(jeton);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
            mots.push_back(static_cast<Mot*>(c->donnee));
        return mots;
    }

    // The lexemes of the sentence's readings.
    void NoteLexies(std::set<int32_t>* lexies)
    {
        for (int j = 0; j < cellule->monNbJetons; ++j)
            for (Mot* m : Lectures(j)) lexies->insert(m->DonneNoLexie());
    }

    // The functions of a node's entries and of those of its children.
    static void NoteNoeud(SArbre* n, std::set<int>* fonctions, std::set<const SArbre*>* vus)
    {
        if (n == nullptr || !vus->insert(n).second) return;
        const typFils* entrees = n->DonneEntrees();
        for (int i = 0; i < n->DonneNbFils(); ++i) {
            fonctions->insert(entrees[i].maFonction);
            NoteNoeud(entrees[i].monFils, fonctions, vus);
        }
    }

    // The functions under which the analyser attaches a dependant in the
    // chart of the sentence (its start lists, its complete, rejected and
    // refused analyses) (analysed by the lexical stage just before).
    void NoteFonctions(std::set<int>* fonctions)
    {
        const int jetons = cellule->monNbJetons;
        if (jetons <= 0 || jetons >= Analyseur::kNbPositions) return;
        Analyseur analyseur;
        Analyseur::Courant courant(&analyseur);
        ControleurMuet controleur;
        if (!analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), jetons)) return;
        for (int j = 0; j < jetons; ++j)
            for (Mot* m : Lectures(j))
                if (m->EstRetenu()) analyseur.AjouteFeuille(m);
        analyseur.Analyse();
        std::set<const SArbre*> vus;
        const auto note = [&](Liste* l) {
            for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
                NoteNoeud(static_cast<SArbre*>(c->donnee), fonctions, &vus);
        };
        for (int j = 0; j < jetons; ++j) note(analyseur.DonneDebuts(j));
        note(analyseur.DonneAnalysesCompletes());
        note(analyseur.DonneAnalysesRejetees());
        note(analyseur.DonneNoeudsRefuses());
        analyseur.TerminePhrase();
    }

    inline static std::unique_ptr<Analex> analex;
    std::string texte;
    std::unique_ptr<CellulePhrase> cellule;
};

TEST_F(CouvertureExemples, EveryHomophoneRowAndAttachedFunctionHasAnExampleOrAListedReason)
{
    std::string erreur;
    const std::map<int, std::string> phrases = PhrasesDeLaTable(&erreur);
    ASSERT_TRUE(erreur.empty()) << erreur;
    ASSERT_GE(phrases.size(), 40u);
    std::vector<std::string> erreurs;
    const std::vector<SansExemple> liste = ListeSansExemple(&erreurs);
    for (const std::string& e : erreurs) ADD_FAILURE() << ELVORIN_SANS_EXEMPLE << " : " << e;

    Analyseur::InitialiseTables();
    std::set<int32_t> lexies;
    std::set<int> fonctions;
    for (const auto& [numero, phrase] : phrases) {
        Analyse(phrase);
        NoteLexies(&lexies);
        NoteFonctions(&fonctions);
    }

    // What the data asks for: the rows that can act, the attached functions.
    const int32_t* connues = DonneTableLexiesConnues();
    std::map<int, bool> lignes;  // row number -> met
    std::set<int> rangs;
    for (const LigneHomophone& l : DonneTableHomophones().DonneLignes()) {
        rangs.insert(l.rang);
        bool agit = connues[l.lexieConnue] != kLexieConnueNonAttribuee && connues[l.lexieConnue] != 0;
        for (uint32_t ensemble : {l.premierEnsemble, l.secondEnsemble})
            for (int n : DepaqueteNumeros(ensemble)) agit = agit && analex->DonneEntreeMotEternel(n) != nullptr;
        if (agit) lignes[l.rang] = lexies.count(connues[l.lexieConnue]) != 0;
    }
    std::map<int, bool> attachees;  // function -> met
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinaires(&nb);
    for (std::size_t i = 0; i < nb; ++i) attachees[regles[i].fonction] = fonctions.count(regles[i].fonction) != 0;
    ASSERT_GT(lignes.size(), 100u);
    ASSERT_GT(attachees.size(), 50u);
    const auto tenues = [](const std::map<int, bool>& m) {
        std::size_t n = 0;
        for (const auto& [code, tenue] : m) n += tenue ? 1 : 0;
        return n;
    };
    std::cout << "homophone rows that can act: " << lignes.size() << ", met: " << tenues(lignes)
              << "; functions the rule base attaches: " << attachees.size() << ", met: " << tenues(attachees) << "\n";

    // The list names only what the data has, once, and nothing met.
    std::map<std::string, std::set<int>> listes;
    for (const SansExemple& s : liste) {
        const bool connu = s.sorte == "homophone" ? rangs.count(s.code) != 0 : attachees.count(s.code) != 0;
        EXPECT_TRUE(connu) << "ligne " << s.numero << " : " << s.sorte << " " << s.code << " absent des données";
        EXPECT_TRUE(listes[s.sorte].insert(s.code).second)
            << "ligne " << s.numero << " : " << s.sorte << " " << s.code << " listé deux fois";
        const std::map<int, bool>& donnees = s.sorte == "homophone" ? lignes : attachees;
        const auto it = donnees.find(s.code);
        EXPECT_FALSE(it != donnees.end() && it->second) << "ligne " << s.numero << " : " << s.sorte << " " << s.code
                                                        << " a maintenant un exemple : enlevez-le de la liste";
    }
    // Everything else is met.
    std::string manquants;
    for (const auto& [rang, tenue] : lignes)
        if (!tenue && listes["homophone"].count(rang) == 0) manquants += "homophone\t" + std::to_string(rang) + "\n";
    for (const auto& [fonction, tenue] : attachees)
        if (!tenue && listes["fonction"].count(fonction) == 0)
            manquants += "fonction\t" + std::to_string(fonction) + "\n";
    EXPECT_TRUE(manquants.empty()) << "sans exemple dans " << ELVORIN_PHRASES_REELLES << " ni raison dans "
                                   << ELVORIN_SANS_EXEMPLE << " :\n"
                                   << manquants;
}

}  // namespace
