// Detection messages of real readings: sentences read by the lexical stage
// on the compiled lexicon, whose words are then fixed as a finished
// analysis leaves them and asked for their messages. Skipped without the
// compiled files.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "settings/_Reglages.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

// The homophone table resolves the tests its rows name once per process,
// when a sentence first needs it: the predicate library that holds them is
// installed before any test of the program analyses a sentence, as the
// program does at start-up.
class BibliothequePredicats : public ::testing::Environment {
public:
    void SetUp() override { InstallePredicatsLexicauxGrammaire(); }
};
::testing::Environment* const kBibliothequePredicats = ::testing::AddGlobalTestEnvironment(new BibliothequePredicats);

class MessagesReel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        InstalleDiagnosticsMot();
        analex = essai_reel::OuvreAnalexReel(true);
    }
    static void TearDownTestSuite() { analex.reset(); }
    void SetUp() override
    {
        if (!analex) GTEST_FAIL() << "no compiled lexicon";
    }
    void TearDown() override
    {
        if (analex) analex->TerminePhrase();
    }

    struct Message {
        std::string texte;
        uint16_t id;
        uint16_t gravite;
    };

    // The messages of every retained reading of the sentence, each word
    // fixed first as a finished analysis leaves it.
    std::vector<Message> Messages(const char* texte)
    {
        cellule = std::make_unique<CellulePhrase>(texte, 0, nullptr, 0, 0, false, nullptr);
        Liste marques;
        cellule->DecoupeEnJetons(&marques);
        analex->AnalysePhrase(cellule.get());
        std::vector<Message> v;
        for (int i = 0; i < cellule->monNbJetons; ++i) {
            Liste* l = analex->DonneMotsParDebut(i);
            if (l == nullptr) continue;
            for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
                Mot* m = static_cast<Mot*>(c->donnee);
                if (!m->EstRetenu()) continue;
                m->Fige();
                Ajoute(m, v);
            }
        }
        return v;
    }
    void Ajoute(Mot* m, std::vector<Message>& v)
    {
        Liste* messages = m->DonneMessagesDetections(&tas);
        if (messages == nullptr) return;
        for (Cellule* e = messages->Debut; e != nullptr; e = e->suivant) {
            const auto* d = static_cast<const typMessageDetection*>(e->donnee);
            v.push_back({d->monTexte, d->monNoMessage, d->maGravite});
        }
    }
    // The a/à rows of the homophone table: the messages of the readings of
    // «a» that the rows add beside the preposition «à» at token 2.
    std::vector<Message> MessagesDeA(const char* phrase)
    {
        Messages(phrase);
        Mot* a = nullptr;
        for (Cellule* c = analex->DonneMotsParDebut(2)->Debut; c != nullptr && a == nullptr; c = c->suivant) {
            Mot* m = static_cast<Mot*>(c->donnee);
            if (m->EstRetenu() && m->EstLexie(1)) a = m;
        }
        EXPECT_NE(a, nullptr);
        std::vector<Message> v;
        if (a == nullptr) return v;
        analex->AjouteHomophones(a);
        for (Cellule* c = analex->DonneMotsParDebut(2)->Debut; c != nullptr; c = c->suivant) {
            Mot* m = static_cast<Mot*>(c->donnee);
            if (m == a || !m->EstLexie(110)) continue;
            m->Fige();
            Ajoute(m, v);
        }
        return v;
    }
    static bool Contient(const std::vector<Message>& v, const std::string& texte, int id = -1)
    {
        for (const Message& m : v)
            if (m.texte == texte && (id < 0 || m.id == id)) return true;
        return false;
    }
    static std::string Liste_(const std::vector<Message>& v)
    {
        std::string s;
        for (const Message& m : v) s += std::to_string(m.id) + ": " + m.texte + "\n";
        return s;
    }

    static std::unique_ptr<Analex> analex;
    std::unique_ptr<CellulePhrase> cellule;
    Tas tas{1 << 16, 1 << 16};
};

std::unique_ptr<Analex> MessagesReel::analex;

// The reading that the lexical stage makes of a word missing from the
// dictionary, guessed a common noun, with the personal-dictionary setting
// off: its message names it by its fixed form, first letter in capitals.
TEST_F(MessagesReel, MotInconnuDevineNomCommun)
{
    const _Reglages* avant = analex->DonneReglages();
    _Reglages reglages{};
    reglages.majuscules.proposerDicoPerso = 0;
    analex->MetsReglages(&reglages);
    Messages("Il aime les zibroulettes."_mr);
    Mot* inconnu = analex->CreeMotInconnu("zibroulettes", "zibroulettes", 12, 3, 4, 45, 102, false, nullptr, true);
    ASSERT_NE(inconnu, nullptr);
    inconnu->Fige();
    std::vector<Message> v;
    Ajoute(inconnu, v);
    analex->MetsReglages(avant);
    ASSERT_EQ(v.size(), 1u) << Liste_(v);
    EXPECT_EQ(v[0].texte,
              "\vGZibroulettes\vg semble ici être un nom commun, mais il ne figure pas au dictionnaire.\r"_mr);
    EXPECT_EQ(v[0].id, 316);
    EXPECT_EQ(v[0].gravite, 2);
}

// The reading of «a» that the weak row adds beside the preposition «à» (no
// pronoun before, no «le», no participle after) carries its row's text.
TEST_F(MessagesReel, LignesDeAEtA)
{
    const std::vector<Message> v = MessagesDeA("Il va à pied."_mr);
    EXPECT_TRUE(Contient(v, "Ne pas confondre \vGà\vg (préposition) et \vGa\vg (du verbe «avoir»).\r"_mr, 120))
        << Liste_(v);
}

// Before a town («Paris», a locality of the lexicon) the weak row adds
// nothing: «à Paris» is the preposition.
TEST_F(MessagesReel, PasDeLigneDeAEtADevantUneVille)
{
    const std::vector<Message> v = MessagesDeA("Il va à Paris."_mr);
    EXPECT_FALSE(Contient(v, "Ne pas confondre \vGà\vg (préposition) et \vGa\vg (du verbe «avoir»).\r"_mr, 120))
        << Liste_(v);
}

// A whole sentence through the lexical stage: the word missing from the
// dictionary after «de» gets its own guessed readings with their detection
// (the short word before it is not cut into an elided «d’» glued to a word
// over the next token), the ordinal and the time keep theirs.
TEST_F(MessagesReel, PhraseAvecMotInconnuOrdinalEtHeure)
{
    const _Reglages* avant = analex->DonneReglages();
    _Reglages reglages{};
    reglages.majuscules.proposerDicoPerso = 0;
    analex->MetsReglages(&reglages);
    const auto v =
        Messages("Hier soir, Paul est arrivé a la gare vers 10 pm avec son 19ème carnet de zibroulettes."_mr);
    analex->MetsReglages(avant);
    EXPECT_TRUE(Contient(
        v, "\vGZibroulettes\vg semble ici être un nom commun, mais il ne figure pas au dictionnaire.\r"_mr, 316))
        << Liste_(v);
    EXPECT_TRUE(Contient(v, "L’heure n’est pas correctement écrite.\r"_mr, 376)) << Liste_(v);
    EXPECT_TRUE(Contient(v, "Ce numéral est mal abrégé.\r"_mr, 321)) << Liste_(v);
    // Every reading of the unknown word is a guess: no spelling proposal, no
    // piece of the word before it.
    int inconnu = -1;
    for (int i = 0; i < cellule->monNbJetons; ++i)
        if (cellule->mesJetons[i].longueurCopie == 12) inconnu = i;
    ASSERT_GE(inconnu, 0);
    std::set<int> categories;
    for (Cellule* c = analex->DonneMotsParDebut(inconnu)->Debut; c != nullptr; c = c->suivant) {
        Mot* m = static_cast<Mot*>(c->donnee);
        if (!m->EstRetenu()) continue;
        categories.insert(m->DonneCategorie());
        std::vector<Message> w;
        Ajoute(m, w);
        ASSERT_EQ(w.size(), 1u) << Liste_(w);
        EXPECT_GE(w[0].id, 314);
        EXPECT_LE(w[0].id, 318);
    }
    EXPECT_EQ(categories.count(45), 1u);
}

TEST_F(MessagesReel, HeureMalEcrite)
{
    // «10 pm»: the time pattern's detection, message id 376.
    const auto v = Messages("Il part à 10 pm."_mr);
    EXPECT_TRUE(Contient(v, "L’heure n’est pas correctement écrite.\r"_mr, 376)) << Liste_(v);
}

}  // namespace
