// The multi-word search on the compiled lexicon, its thesaurus and the
// analogy index of the multi-word synonyms: the query analysed by the
// analyser into readings of its words, the search run over the engine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/articles/SourcesMultiMotsMoteur.h"
#include "dictionaries/articles/XMLConvertisseurMultiMots.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/lexicon/combi/ServicesCombi.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/dictionaries/articles/ArticleEssai.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"
#include "tests/engine/lexicon/combi/OutilsCombi.h"
#include "tests/engine/parse/ServicesMotsReels.h"

namespace {

using article_essai::BienForme;
using article_essai::U;
using article_essai::Utf8;

// Turns typed queries into readings, runs the multi-word search on them and checks both the
// results and the XML article written from them. Lectures has the analyser build the readings in
// the fixture's heap, Convertis searches with them and returns a generator holding the results,
// and GenereArticle writes the article. The folder found here serves the lexicon, installed once
// for the suite, and the analogy index, opened for each test. Readings last only until the heap is
// emptied, so a test that needs them after the search builds its own converter instead of calling
// Cherche.
std::string Donnees()
{
    const char* v = std::getenv("ELVORIN_DATA");
    return v != nullptr && *v != 0 ? v : ELVORIN_DONNEES_COMPILEES_TEST;
}

class MultiMotsReel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder is set before anything is loaded from it, and the known lexemes are loaded
        // before the words built from their table. Unlike lexique_reel::InstalleLexique, this
        // leaves out the word services for the definitions file.
        MetsDossierLexique(Donnees());
        InitialiseTablesHuff();
        ChargeTableLexiesConnuesInstallee();
        Analex::InstalleConstructeurMotsEternelsDepuisTable();
    }
    // A fatal failure in SetUp keeps the test body from running, so the helpers use the analyser
    // without testing it for null.
    void SetUp() override { ASSERT_NE(monAppelant.DonneAnalex(), nullptr); }

    // The readings of a query, as the analyser gives them for each run of
    // its words.
    std::vector<Mot*> Lectures(const char* requete)
    {
        // The converted text is copied because the UniChaine is a temporary that dies with this
        // statement. The length passed on is counted in Mac Roman bytes: the curly apostrophe of
        // «l’eau» is one byte here but three in the UTF-8 source.
        const std::string texte = U(requete).PreteCString(UniChaine::kCodageMacRoman);
        return XMLConvertisseurMultiMots::DonneLectures(monAppelant.DonneAnalex()->AnalyseMots(
            texte.c_str(), static_cast<int>(texte.size()), false, false, 6, &monTas));
    }

    std::unique_ptr<XMLGenerateurMultiMots> Cherche(const char* requete, bool pressePapier = false)
    {
        // This must precede Lectures: the readings are allocated in this heap, and emptying it
        // later would take them away from Convertis.
        monTas.Vide();
        const std::vector<Mot*> lectures = Lectures(requete);
        XMLConvertisseurMultiMots c(&monTas, std::make_unique<SourcesMultiMotsMoteur>(&monTas, nullptr, &monIndex));
        return c.Convertis(U(requete), lectures, false, pressePapier);
    }

    // Declared first, so destroyed last: the heap holding the readings goes before the analyser
    // that made them.
    InterfaceAnalex monAppelant;
    Tas monTas{20000, 20000};
    IndexAnalogies monIndex{Donnees() + "/" + IndexAnalogies::kNomFichier};
};

#ifdef ELVORIN_SYNONYMES_COMPILES_TEST

// «pomme terre»: «pomme de terre» is a multi-word synonym of «patate», and
// the index names «patate» for both words.
TEST_F(MultiMotsReel, PommeTerreFindsPommeDeTerreThroughPatate)
{
    auto g = Cherche("pomme terre");
    const multimots::ResultatMultiMots* trouve = nullptr;
    for (const multimots::ResultatMultiMots& r : g->mesResultats) {
        // The first element of a result is its key, the item that brings the query's words
        // together. The pointer kept below stays valid only while g and its list of results are
        // left unchanged.
        const multimots::Element& cle = *r.mesElements.begin();
        if (cle.monType == 2 && cle.monSousType == 1 && Utf8(cle.maChaine) == "pomme de terre") trouve = &r;
    }
    ASSERT_NE(trouve, nullptr) << Utf8(g->GenereArticle());
    EXPECT_EQ(trouve->maCardinalite, 2u);
    EXPECT_EQ(&g->mesResultats.front(), trouve);  // the most words brought together
    ASSERT_FALSE(trouve->mesListes.empty());
    bool patate = false;
    for (const multimots::ListeMultiMots& l : trouve->mesListes) {
        EXPECT_EQ(l.monType, 4);
        EXPECT_EQ(l.monSousType, 1);
        for (const multimots::Element& e : l.mesElements)
            if (Utf8(e.maChaine) == "patate") {
                patate = true;
                // The id joins the lexeme number of «patate» to the text of the result's key, not
                // to the text of «patate» itself.
                EXPECT_EQ(Utf8(e.monId), "synonyme_" + std::to_string(e.monNoLexie) + "_pomme de terre");
                EXPECT_EQ(e.monType, 1);
            }
    }
    EXPECT_TRUE(patate);
    const std::string a = Utf8(g->GenereArticle());
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("id=\"synonyme_"), std::string::npos);
    EXPECT_GE(DonneNombreResultatsMultiMots(*g), 2u);
}

#endif

// «chat noir»: no item of the data brings the two words together; one
// result a reading, the run the lexicon does not know left out.
TEST_F(MultiMotsReel, ChatNoirOneResultPerReading)
{
    monTas.Vide();
    const std::vector<Mot*> lectures = Lectures("chat noir");
    std::vector<std::string> attendus;
    // Only readings of a single word are expected. «chat» runs from 0 to 1 and «noir» from 1 to 2,
    // so both pass, while the run of both words, from 0 to 2, is left out.
    for (Mot* m : lectures)
        if (m->DonneDebut() + 1 == m->DonneFin())
            attendus.push_back("mot_" + std::to_string(m->DonneNoLexie()) + "_" + m->DonneFormeLexie());
    // Without this, two empty lists would compare equal below and the test would prove nothing.
    ASSERT_GE(attendus.size(), 2u);
    // Cherche is not used here because it would empty the heap that holds the readings the
    // expected ids were made from.
    XMLConvertisseurMultiMots c(&monTas, std::make_unique<SourcesMultiMotsMoteur>(&monTas, nullptr, &monIndex));
    auto g = c.Convertis(U("chat noir"), lectures, false, false);
    std::vector<std::string> ids;
    for (const multimots::ResultatMultiMots& r : g->mesResultats) {
        EXPECT_EQ(r.maCardinalite, 0u);
        ASSERT_EQ(r.mesElements.size(), 1u);
        ids.push_back(Utf8(r.mesElements.begin()->monId));
    }
    EXPECT_EQ(ids, attendus);
    // Results of cardinality 0 are listed but not counted, so the number is 0 although the list
    // has at least two.
    EXPECT_EQ(DonneNombreResultatsMultiMots(*g), 0u);
    const std::string a = Utf8(g->GenereArticle());
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("<chaine>chat</chaine>"), std::string::npos) << a;
}

// A word the lexicon does not know: the readings of one position are left,
// so no result, and the article offers to add the query.
TEST_F(MultiMotsReel, UnknownWordGetsTheAddWordBlock)
{
    auto g = Cherche("pomme zorglubix");
    EXPECT_TRUE(g->mesResultats.empty());
    const std::string a = Utf8(g->GenereArticle());
    EXPECT_TRUE(BienForme(a)) << a;
    // The space is written %20 in the id but stays a plain space in the text of the element.
    EXPECT_NE(a.find("<ajoutmot id=\"ajout_pomme%20zorglubix\">pomme zorglubix</ajoutmot>"), std::string::npos) << a;
    EXPECT_NE(a.find("nb=\"0\""), std::string::npos);
}

TEST_F(MultiMotsReel, ThreePastedWordsFlashMode)
{
    auto g = Cherche("le chat dort", true);
    EXPECT_TRUE(g->monEstRechercheEclair);
    EXPECT_FALSE(g->mesResultats.empty());
    for (const multimots::ResultatMultiMots& r : g->mesResultats) EXPECT_EQ(r.maCardinalite, 0u);
    const std::string a = Utf8(g->GenereArticle());
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("<recherche_eclair/></entete>"), std::string::npos);
}

// Combination files of our own for «chat» and «noir»: a query holding both
// words gives the record's example with its words highlighted.
TEST_F(MultiMotsReel, CooccurrenceOfTheQueryWordsWithItsExample)
{
    monTas.Vide();
    std::vector<Mot*> lectures = Lectures("chat noir");
    Mot* chat = nullptr;
    Mot* noir = nullptr;
    // The run of both words also begins at 0, hence the test on the end for «chat». A reading that
    // begins at 1 can only cover the last word of this query.
    for (Mot* m : lectures) {
        if (m->DonneCategorie() == 45 && m->DonneDebut() == 0 && m->DonneFin() == 1) chat = m;
        if (m->DonneCategorie() == 51 && m->DonneDebut() == 1) noir = m;
    }
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(noir, nullptr);
    const auto lexieChat = static_cast<std::uint32_t>(chat->DonneNoLexie());
    const auto lexieNoir = static_cast<std::uint32_t>(noir->DonneNoLexie());

    // Declared before the data that read it, so the folder is still there when they are destroyed.
    outils_combi::DossierTemporaire dossier;
    ecrivain_combi::EcrivainFichiersCombi e;
    ecrivain_combi::SourceEcrite source;
    source.sorte = 1;
    source.annee = 1900;
    source.textes[1] = U("Colette");
    source.textes[2] = U("La Chatte");
    e.sources.push_back(source);
    e.phrases = {{"Un chat noir dort.", 1}};
    ecrivain_combi::CombiEcrite c;
    c.phrases = {0};
    c.racine = ecrivain_combi::N(lexieChat, 0);
    // The first number is the rank of the word in the phrase, counted from zero: in «Un chat noir
    // dort.», «chat» is 1 and, below, «noir» is 2. These are the words the article must highlight.
    c.racine.exemples = {{1, 0}};
    ecrivain_combi::Noeud adjectif = ecrivain_combi::N(lexieNoir, 1);
    adjectif.exemples = {{2, 0}};
    c.racine.Lie(combi2::R_Combi_Epit, 1, adjectif);
    e.combis.push_back(c);
    e.IndexeCombis();
    // The first argument repeats the number given to N for the same lexeme: 0 for «chat», 1 for
    // «noir».
    e.Lexie(0, lexieChat).nbCombisDico = 1;
    e.Lexie(1, lexieNoir).nbCombisDico = 1;
    // The files must be written before DonneesCombi is built on the folder.
    e.Ecris(dossier.Chemin());
    combi2::DonneesCombi donnees(dossier.URL());
    essai_combinaisons::ServicesMotsReels services;
    combi2::InstalleServicesMotCombi(&services);

    XMLConvertisseurMultiMots conv(&monTas, std::make_unique<SourcesMultiMotsMoteur>(&monTas, &donnees, &monIndex));
    auto g = conv.Convertis(U("chat noir"), lectures, false, false);
    // The installed pointer refers to a local object, so it is withdrawn as soon as the search is
    // done, before an ASSERT can leave the test early.
    combi2::InstalleServicesMotCombi(nullptr);
    ASSERT_FALSE(g->mesResultats.empty());
    const multimots::ResultatMultiMots& r = g->mesResultats.front();
    EXPECT_EQ(r.maCardinalite, 2u);
    EXPECT_EQ(r.mesElements.begin()->monType, 8);
    ASSERT_EQ(r.mesListes.size(), 1u);
    const multimots::Element& exemple = *r.mesListes[0].mesElements.begin();
    EXPECT_EQ(exemple.monType, 5);
    EXPECT_EQ(Utf8(exemple.maChaine), "Un chat noir dort.");
    // The number and the word in the id are those of the record's root, «chat», even though the
    // query also holds «noir».
    EXPECT_EQ(Utf8(exemple.monId), "combinatoire_" + std::to_string(lexieChat) + "_chat_0");
    EXPECT_EQ(Utf8(exemple.monAuteur), "Colette");
    const std::string a = Utf8(g->GenereArticle());
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("<chaine>Un <surlignay>chat</surlignay> <surlignay>noir</surlignay> dort.</chaine>"),
              std::string::npos)
        << a;
    EXPECT_NE(a.find("id=\"combinatoire_"), std::string::npos);
}

// Queries of every shape give a well-formed article.
TEST_F(MultiMotsReel, EveryArticleParses)
{
    // The queries include characters that XML reserves, such as & and <, as well as a curly
    // apostrophe, a repeated word, digits and punctuation. Each is run typed and pasted, which
    // makes 16 articles.
    for (const char* q : {"pomme de terre", "a & b", "le petit chat noir de la voisine dort sur le toit",
                          "l’eau de vie", "<b>gras</b> maigre", "chat chat chat", "123 456", "pomme, terre !"}) {
        for (const bool colle : {false, true}) {
            auto g = Cherche(q, colle);
            const std::string a = Utf8(g->GenereArticle());
            EXPECT_TRUE(BienForme(a)) << q << "\n" << a;
        }
    }
}

}  // namespace
