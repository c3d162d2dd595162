// The multi-word search on sources the tests fill: the readings taken, flash
// mode, the groupings and the cooccurrence walk, the searches in the query
// words' items and in a third word's items, the item fetches and their
// caches, and the article of the results.
#include "dictionaries/articles/XMLConvertisseurMultiMots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/dictionaries/articles/SourcesMultiMotsEssai.h"

namespace {

using article_essai::BienForme;
using article_essai::U;
using article_essai::Utf8;
using multimots::Element;
using multimots::ResultatMultiMots;
using multimots_essai::LectureEssai;
using multimots_essai::Relation;
using multimots_essai::SourcesEssai;

// The fixture holds one converter, its sources and the readings to search with. gtest builds a new
// one for each test, so counters and caches start empty there. Within a test they carry over from
// one Cherche to the next, and some tests rely on that to show that a second search fetches
// nothing again.
class ConvertisseurMultiMots : public ::testing::Test {
protected:
    ConvertisseurMultiMots()
    {
        auto s = std::make_unique<SourcesEssai>();
        // The raw pointer must be taken before the move empties s. The converter owns the sources
        // from then on, so this pointer is good only while convertisseur lives; the tests use it
        // to fill the sources and read their counters.
        sources = s.get();
        convertisseur = std::make_unique<XMLConvertisseurMultiMots>(nullptr, std::move(s));
    }

    // The readings come from lectures, so a test has to add them first. The helper does not split
    // requete into words, which is why a test can pass "mot1 ... mot8" with eight readings.
    std::unique_ptr<XMLGenerateurMultiMots> Cherche(const char* requete, bool pressePapier = false)
    {
        return convertisseur->Convertis(U(requete), lectures, false, pressePapier);
    }
    // Readings are appended in call order and positions count from 0. Calling this twice with the
    // same position sets up one word that has several readings.
    Mot* Ajoute(std::int32_t lexie, const char* forme, std::int32_t position, std::uint16_t categorie = 45)
    {
        Mot* m = sources->Mot_(lexie, forme, position, categorie);
        lectures.push_back(m);
        return m;
    }
    // Reads the first element of the result's key without checking for one, so the result must
    // have at least one element.
    static std::string Texte(const ResultatMultiMots& r) { return Utf8(r.mesElements.begin()->maChaine); }
    static std::string Id(const Element& e) { return Utf8(e.monId); }

    SourcesEssai* sources = nullptr;
    std::unique_ptr<XMLConvertisseurMultiMots> convertisseur;
    std::vector<Mot*> lectures;
};

TEST_F(ConvertisseurMultiMots, OneWordOrOnePositionGivesNoResult)
{
    Ajoute(10, "pomme", 0);
    auto g = Cherche("pomme");
    EXPECT_TRUE(g->mesResultats.empty());
    // Two readings at one position, and a reading the analyser built.
    Ajoute(11, "pomme", 0, 68);
    // With lexeme 0 and construite set, this reading stands at position 1, yet it does not count
    // as a second word: the search still gives no result, as for "pomme" alone.
    LectureEssai inconnu;
    inconnu.lexie = 0;
    inconnu.debut = 1;
    inconnu.fin = 2;
    inconnu.construite = true;
    inconnu.forme = "xyzzy";
    lectures.push_back(sources->Lecture(inconnu));
    g = Cherche("pomme xyzzy");
    EXPECT_TRUE(g->mesResultats.empty());
    EXPECT_FALSE(g->monEstRechercheEclair);
    // An article is still produced without results. It carries the link for adding the word, whose
    // identifier holds the request with its space percent-encoded.
    const std::string a = Utf8(g->GenereArticle());
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("<ajoutmot id=\"ajout_pomme%20xyzzy\">"), std::string::npos);
}

TEST_F(ConvertisseurMultiMots, ThreePastedWordsFlashMode)
{
    Ajoute(1, "le", 0, 329);
    Ajoute(2, "chat", 1);
    Ajoute(3, "dort", 2, 205);
    Ajoute(3, "dort", 2, 205);  // the same word element once
    // Word 2 occurs in the first definition of lexeme 3, so a real search would have something to
    // find. That makes the empty counters below meaningful.
    sources->relations[2] = {Relation(3, 1, 0)};
    sources->definitions[3].definitions = {{U("Le chat s’étire.")}};
    auto g = Cherche("le chat dort", true);
    EXPECT_TRUE(g->monEstRechercheEclair);
    // Four readings went in and three results come out, because the repeated "dort" merges with
    // the first.
    ASSERT_EQ(g->mesResultats.size(), 3u);
    for (const ResultatMultiMots& r : g->mesResultats) {
        EXPECT_EQ(r.maCardinalite, 0u);
        EXPECT_EQ(r.mesElements.size(), 1u);
        EXPECT_TRUE(r.mesListes.empty());
    }
    // The three results are bare words with cardinality 0 and no lists, and such results are not
    // counted.
    EXPECT_EQ(DonneNombreResultatsMultiMots(*g), 0u);
    EXPECT_TRUE(sources->nbDefinitions.empty());  // no search in flash mode
    const std::string a = Utf8(g->GenereArticle());
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("<recherche_eclair/></entete>"), std::string::npos);
    // Typed, the same three words are searched.
    EXPECT_FALSE(Cherche("le chat dort", false)->monEstRechercheEclair);
    // The typed search follows the relation from "chat" to "dort" and so reads the definitions of
    // lexeme 3, once.
    EXPECT_EQ(sources->nbDefinitions[3], 1);
}

// When nothing links the words, each reading becomes a result of its own with cardinality 0.
// "noir" has two readings with different lexemes and therefore gives two.
TEST_F(ConvertisseurMultiMots, TwoWordsWithoutSharedItemOneResultPerReading)
{
    Ajoute(2, "chat", 0);
    Ajoute(5, "noir", 1, 108);
    Ajoute(6, "noir", 1, 45);
    auto g = Cherche("chat noir");
    ASSERT_EQ(g->mesResultats.size(), 3u);
    std::vector<std::string> ids;
    for (const ResultatMultiMots& r : g->mesResultats) {
        EXPECT_EQ(r.maCardinalite, 0u);
        ids.push_back(Id(*r.mesElements.begin()));
    }
    // The results keep the order of the readings, and each identifier joins "mot", the lexeme and
    // the form.
    EXPECT_EQ(ids, (std::vector<std::string>{"mot_2_chat", "mot_5_noir", "mot_6_noir"}));
    EXPECT_TRUE(BienForme(Utf8(g->GenereArticle())));
}

TEST_F(ConvertisseurMultiMots, EighthPositionTakesNoPartInTheRelations)
{
    // Words 1 and 8 (or 1 and 7) meet in a definition of lexeme 100.
    sources->lexies[100] = LectureEssai{100, 0, 1, 45, false, 0, 0, false, "tiers"};
    sources->definitions[100].definitions = {{U("Avec mot1 et mot8.")}};
    // Word n sits at position n - 1. With 7 words the second relation belongs to position 6, the
    // last one used; with 8 it belongs to position 7, which is dropped.
    for (const int derniere : {7, 8}) {
        lectures.clear();
        for (int i = 1; i <= derniere; ++i) Ajoute(i, ("mot" + std::to_string(i)).c_str(), i - 1);
        // Without this clear, the second pass would keep the relation of word 7 from the first,
        // and words 1 and 7 would still meet in lexeme 100.
        sources->relations.clear();
        sources->relations[1] = {Relation(100, 1, 0)};
        sources->relations[derniere] = {Relation(100, 1, 0)};
        auto g = Cherche("mot1 ... mot8");
        // Seven words are kept in both passes, so the eighth is cut before the relations are
        // looked at.
        EXPECT_EQ(convertisseur->DonneMotsRequete().size(), 7u);
        if (derniere == 7) {
            ASSERT_FALSE(g->mesResultats.empty());
            // The cardinality counts the two query words that meet, while the key is the third
            // word, "tiers", whose definition holds them both.
            EXPECT_EQ(g->mesResultats[0].maCardinalite, 2u);
            EXPECT_EQ(Texte(g->mesResultats[0]), "tiers");
        } else {
            for (const ResultatMultiMots& r : g->mesResultats) EXPECT_EQ(r.maCardinalite, 0u);
        }
    }
}

TEST_F(ConvertisseurMultiMots, LinkWordRaisesTheNextWordAndLoneWordsAreNeverSent)
{
    Ajoute(10, "pomme", 0);
    Ajoute(20, "de", 1, 4);
    Ajoute(30, "terre", 2);
    // Only lexemes 10 and 30 are given combinations. "de" has none and enters a grouping only as
    // the link word of "terre".
    sources->combinaisons = {{10, 5}, {30, 7}};
    Cherche("pomme de terre");
    using E = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // Each pair is a lexeme and the lexeme of its link word, or 0 without one. Groupings are asked
    // for by falling score: 2.7 for both words with the link, 2.0 without it, 1.7 for "de terre".
    // A single word without a link word scores 1.0 and is not sent.
    EXPECT_EQ(sources->groupementsDemandes, (std::vector<E>{{{10, 0}, {30, 20}}, {{10, 0}, {30, 0}}, {{30, 20}}}));
    // The arguments name no words: the groupings are built from the eligible words that the search
    // above left in the converter, so Cherche must run first.
    std::vector<XMLConvertisseurMultiMots::Groupement> g = convertisseur->ConstruisGroupements(0, nullptr, 0);
    ASSERT_FALSE(g.empty());
    // Shows that the loop really met the grouping; without it the test would pass even if no such
    // grouping were built.
    bool vu = false;
    for (const auto& x : g)
        if (x.entrees.size() == 1 && x.entrees[0].motLiaison != nullptr) {
            // The word itself counts 1 and its link word adds 0.7.
            EXPECT_DOUBLE_EQ(x.score, 1.7);
            vu = true;
        }
    EXPECT_TRUE(vu);
    // The eligibility is asked once per lexeme.
    EXPECT_EQ(sources->nbCombinaisons[10], 1);
}

TEST_F(ConvertisseurMultiMots, WalkStopsAtTheFirstScoreChangeAfterAFind)
{
    Mot* pomme = Ajoute(10, "pomme", 0);
    Ajoute(20, "de", 1, 4);
    Mot* terre = Ajoute(30, "terre", 2);
    sources->combinaisons = {{10, 5}, {30, 7}};
    // Answers only groupings of two words. The lambda holds pomme and terre by reference, so both
    // must outlive the search.
    sources->cooccurrences = [&](const std::vector<combi2::MotRequeteCombi>& g) {
        std::vector<combi2::CooccurrenceMultiMots> r;
        if (g.size() == 2) {
            combi2::CooccurrenceMultiMots c;
            c.texte = U("pomme de terre");
            c.numero = 42;
            c.mots = {pomme, terre};
            c.exemple = U("Une pomme de terre cuite.");
            // Each range is a start and an end past the last character: after "Une ", "pomme" runs
            // from 4 to 9, and after " de ", "terre" runs from 13 to 18.
            c.etendues = {{4, 9}, {13, 18}};
            c.auteur = U("Zola");
            c.oeuvre = U("Germinal");
            r.push_back(c);
        }
        return r;
    };
    auto g = Cherche("pomme de terre");
    ASSERT_EQ(sources->groupementsDemandes.size(), 1u);  // found at 2.7; 2.0 is another score
    // Once something is found, the query words no longer get bare results of their own, so the
    // cooccurrence stands alone.
    ASSERT_EQ(g->mesResultats.size(), 1u);
    const ResultatMultiMots& r = g->mesResultats[0];
    EXPECT_EQ(r.maCardinalite, 2u);
    EXPECT_EQ(r.mesElements.begin()->monType, 8);
    ASSERT_EQ(r.mesListes.size(), 1u);
    EXPECT_EQ(r.mesListes[0].monType, 2);
    const Element& e = *r.mesListes[0].mesElements.begin();
    EXPECT_EQ(e.monType, 5);
    // The identifier is made of the lexeme and form of the cooccurrence's first word, then its
    // numero.
    EXPECT_EQ(Id(e), "combinatoire_10_pomme_42");
    EXPECT_EQ(e.mesSurlignements.size(), 2u);
    // Highlights are stored as start and length, so the range 4 to 9 becomes (4, 5).
    EXPECT_EQ(e.mesSurlignements.begin()->first, std::make_pair(4, 5));
    const std::string a = Utf8(g->GenereArticle());
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("<chaine>Une <surlignay>pomme</surlignay> de <surlignay>terre</surlignay> cuite.</chaine>"),
              std::string::npos)
        << a;
    EXPECT_NE(a.find("<auteur>Zola</auteur>"), std::string::npos);
}

TEST_F(ConvertisseurMultiMots, DefinitionOfAQueryWordHoldingAnother)
{
    Mot* chat = Ajoute(2, "chat", 0);
    Ajoute(7, "félin", 1);
    // Says that "félin" occurs in the definition of rank 1 of lexeme 2. Ranks start at 0, so this
    // is "Petit félin." and not the first definition.
    sources->relations[7] = {Relation(2, 1, 1)};
    sources->definitions[2].definitions = {{U("Animal domestique.")}, {U("Petit félin.")}};
    auto g = Cherche("chat félin");
    ASSERT_EQ(g->mesResultats.size(), 1u);
    const ResultatMultiMots& r = g->mesResultats[0];
    EXPECT_EQ(r.maCardinalite, 2u);
    const Element& cle = *r.mesElements.begin();
    EXPECT_EQ(Texte(r), "chat");
    // Priority 1 marks a key that is itself a word of the query.
    EXPECT_EQ(cle.maPriorite, 1);
    EXPECT_EQ(Id(cle), "mot_2_chat");
    const Element& e = *r.mesListes.at(0).mesElements.begin();
    EXPECT_EQ(Utf8(e.maChaine), "Petit félin.");
    // The identifier gives the lexeme that owns the definition, the rank of the definition, and
    // the lexeme of the query word found in it.
    EXPECT_EQ(Id(e), "definition_2_1_7");
    // Positions count characters, not UTF-8 bytes: "félin" starts at 6 and has length 5, although
    // its accent makes it 6 bytes long.
    EXPECT_EQ(e.mesSurlignements.count({6, 5}), 1u);
    (void)chat;
}

TEST_F(ConvertisseurMultiMots, FaultyLocutionThroughAQueryWordsOwnRecord)
{
    Ajoute(3, "pallier", 0, 151);
    Ajoute(4, "problème", 1);
    ListesDefinitionsMot& d = sources->definitions[3];
    // An entry pairs a list of forms with a list of their definitions, and both lists may hold
    // several texts or none.
    d.locutionsFautives = {{{U("pallier à un problème")}, {U("Construction à éviter.")}}};
    d.locutions = {{{U("pallier un manque")}, {U("Y remédier.")}}};
    // All four records lead from "problème" to lexeme 3. Kind 10 is the form of a faulty locution,
    // 11 its definition and 5 an ordinary locution. The last record asks for rank 9 where there is
    // only rank 0.
    sources->relations[4] = {Relation(3, 10, 0), Relation(3, 11, 0), Relation(3, 5, 0), Relation(3, 10, 9)};
    auto g = Cherche("pallier problème");
    // The keys are gathered first because the test looks for them without depending on their
    // order. Finding the faulty one here also guarantees that the loop below checks something.
    std::vector<std::string> cles;
    for (const ResultatMultiMots& r : g->mesResultats) cles.push_back(Id(*r.mesElements.begin()));
    EXPECT_NE(std::find(cles.begin(), cles.end(), "locutionfautive_3_pallier à un problème"), cles.end());
    EXPECT_NE(std::find(cles.begin(), cles.end(), "locution_3_pallier un manque"), cles.end());
    for (const ResultatMultiMots& r : g->mesResultats) {
        if (Id(*r.mesElements.begin()) != "locutionfautive_3_pallier à un problème") continue;
        EXPECT_EQ(r.mesElements.begin()->monType, 4);
        // The form's record and the definition's record fill one list and
        // name one definition, kept as the first record gave it.
        ASSERT_EQ(r.mesListes.size(), 1u);
        ASSERT_EQ(r.mesListes[0].mesElements.size(), 1u);
        const Element& e = *r.mesListes[0].mesElements.begin();
        EXPECT_EQ(e.monType, 7);
        EXPECT_EQ(Utf8(e.maChaine), "Construction à éviter.");
        EXPECT_EQ(Id(e), "locutionfautive_3_pallier à un problème");
    }
    // Through the definition's record alone: a definition identifier.
    sources->relations[4] = {Relation(3, 11, 0)};
    g = Cherche("pallier problème");
    ASSERT_FALSE(g->mesResultats.empty());
    EXPECT_EQ(Id(*g->mesResultats[0].mesElements.begin()), "locutionfautive_3_pallier à un problème");
    // The key is still the locution's form, but the element is now named after the definition:
    // lexeme 3, rank 0, found through lexeme 4.
    EXPECT_EQ(Id(*g->mesResultats[0].mesListes.at(0).mesElements.begin()), "defdunelocfautive_3_0_4");
    // A rank past the lists gives empty texts and the search goes on.
    EXPECT_EQ(sources->nbDefinitions[3], 1);
    EXPECT_TRUE(BienForme(Utf8(g->GenereArticle())));
}

TEST_F(ConvertisseurMultiMots, MultiWordSynonymOfAThirdWord)
{
    Ajoute(10, "pomme", 0);
    Ajoute(30, "terre", 1);
    // Gives lexeme 77 a reading. It is no word of the query, and a third word is used only if the
    // sources can supply its reading.
    sources->lexies[77] = LectureEssai{77, 0, 1, 45, false, 0, 0, false, "patate"};
    // The relations below use rank 1, so the first synonym is there to show that the rank is
    // followed.
    sources->synonymes[77].synonymes = {U("tubercule comestible"), U("pomme de terre")};
    sources->synonymes[77].antonymes = {U("terre pomme")};
    sources->relations[10] = {Relation(77, 6, 1, 1), Relation(77, 9, 0)};
    // Lexeme 88 is reached from "terre" alone. A third word needs two query words meeting in the
    // same item, so it adds no result.
    sources->relations[30] = {Relation(77, 6, 1, 1), Relation(77, 9, 0), Relation(88, 6, 0)};
    auto g = Cherche("pomme terre");
    ASSERT_EQ(g->mesResultats.size(), 2u);
    // The key is the multi-word synonym itself, and the list under it names the word that has this
    // synonym.
    const ResultatMultiMots& s = g->mesResultats[0];
    EXPECT_EQ(s.maCardinalite, 2u);
    EXPECT_EQ(Texte(s), "pomme de terre");  // rank 7 before the antonym's 9
    EXPECT_EQ(s.mesElements.begin()->monType, 2);
    EXPECT_EQ(s.mesElements.begin()->monSousType, 1);
    ASSERT_EQ(s.mesListes.size(), 1u);
    EXPECT_EQ(s.mesListes[0].monType, 4);
    EXPECT_EQ(s.mesListes[0].monSousType, 1);
    ASSERT_EQ(s.mesListes[0].mesElements.size(), 1u);  // met from both words, kept once
    const Element& patate = *s.mesListes[0].mesElements.begin();
    EXPECT_EQ(Id(patate), "synonyme_77_pomme de terre");
    EXPECT_EQ(Utf8(patate.maChaine), "patate(32)");  // the record's flag: display option 32
    EXPECT_EQ(patate.monNoLexie, 77u);
    // The antonym makes a separate result with subtype 4, though it belongs to the same lexeme 77.
    const ResultatMultiMots& a = g->mesResultats[1];
    EXPECT_EQ(a.mesElements.begin()->monSousType, 4);
    EXPECT_EQ(Id(*a.mesListes[0].mesElements.begin()), "antonyme_77_terre pomme");
    EXPECT_EQ(sources->nbSynonymes[77], 1);  // the cache
    const std::string article = Utf8(g->GenereArticle());
    EXPECT_TRUE(BienForme(article)) << article;
    EXPECT_EQ(DonneNombreResultatsMultiMots(*g), 4u);
}

TEST_F(ConvertisseurMultiMots, ThirdWordWithoutReadingIsPassedOver)
{
    Ajoute(10, "pomme", 0);
    Ajoute(30, "terre", 1);
    // Both words meet in an item of lexeme 99, which would be a find, but lexies has no entry for
    // it. The search goes on and ends with one bare result per reading.
    sources->relations[10] = {Relation(99, 6, 0)};
    sources->relations[30] = {Relation(99, 6, 0)};
    auto g = Cherche("pomme terre");
    ASSERT_EQ(g->mesResultats.size(), 2u);
    for (const ResultatMultiMots& r : g->mesResultats) EXPECT_EQ(r.maCardinalite, 0u);
}

TEST_F(ConvertisseurMultiMots, KeyEndsWithPriorityOneWhicheverSearchCameFirst)
{
    // X and Y occur in a definition of the query word V; X has its own
    // record of it too.
    Ajoute(1, "x", 0);
    Ajoute(2, "y", 1);
    Ajoute(3, "v", 2);
    // "v" is a query word, but the search in third words' items takes its reading from lexies, so
    // it needs an entry here as well.
    sources->lexies[3] = LectureEssai{3, 0, 1, 45, false, 0, 0, false, "v"};
    sources->definitions[3].definitions = {{U("Un x et un y.")}};
    sources->relations[1] = {Relation(3, 1, 0)};
    sources->relations[2] = {Relation(3, 1, 0)};
    auto g = Cherche("x y v");
    ASSERT_FALSE(g->mesResultats.empty());
    const ResultatMultiMots& r = g->mesResultats[0];
    EXPECT_EQ(Texte(r), "v");
    EXPECT_EQ(r.maCardinalite, 3u);  // x and y, and v through x's own record
    EXPECT_EQ(r.mesElements.begin()->maPriorite, 1);
    // Directly, in both orders.
    for (const bool baseDAbord : {true, false}) {
        // A new converter for each order, so that the groups hold only what these two calls add.
        XMLConvertisseurMultiMots c(nullptr, std::make_unique<SourcesEssai>());
        Element cle;
        cle.monType = 1;
        cle.maChaine = U("v");
        cle.monNoLexie = 3;
        // The two keys differ in priority alone. They must still land in one group, so priority
        // takes no part in comparing keys.
        Element basse = cle, haute = cle;
        basse.maPriorite = 0;
        haute.maPriorite = 1;
        Element e;
        e.monType = 5;
        e.maChaine = U("Un x et un y.");
        // In "Un x et un y." the x is at 3 and the y at 11, each of length 1. The two elements
        // differ only in these spans.
        e.mesSurlignements[{3, 1}] = 0;
        Element e2 = e;
        e2.mesSurlignements = {{{11, 1}, 0}};
        c.AjouteAuResultat(baseDAbord ? basse : haute, 2, 0, e, {});
        c.AjouteAuResultat(baseDAbord ? haute : basse, 2, 0, e2, {});
        ASSERT_EQ(c.DonneGroupes().size(), 1u);
        const auto& [stockee, groupe] = *c.DonneGroupes().begin();
        // The harder order is basse first: the equal key already stored has priority 0 and must be
        // raised to 1.
        EXPECT_EQ(stockee.maPriorite, 1) << baseDAbord;
        // One element, its spans the union of both.
        ASSERT_EQ(groupe.resultat.mesListes.size(), 1u);
        ASSERT_EQ(groupe.resultat.mesListes[0].mesElements.size(), 1u);
        EXPECT_EQ(groupe.resultat.mesListes[0].mesElements.begin()->mesSurlignements.size(), 2u);
    }
}

TEST_F(ConvertisseurMultiMots, SpansOfBothElementsAreJoined)
{
    Ajoute(1, "x", 0);
    Ajoute(2, "y", 1);
    Ajoute(3, "v", 2);
    sources->lexies[3] = LectureEssai{3, 0, 1, 45, false, 0, 0, false, "v"};
    // The third word's text holds "x" twice, once between tags, to check that tags count in the
    // positions but are not searched.
    sources->definitions[3].definitions = {{U("Un x et un y, <i>x</i>.")}};
    sources->relations[1] = {Relation(3, 1, 0)};
    sources->relations[2] = {Relation(3, 1, 0)};
    auto g = Cherche("x y v");
    const Element& e = *g->mesResultats[0].mesListes.at(0).mesElements.begin();
    // x and y highlighted, the x inside the italics too, none in the tags.
    std::vector<std::pair<int, int>> portees;
    for (const auto& [p, drapeau] : e.mesSurlignements) portees.push_back(p);
    // The tag <i> fills 14 to 16, so the second x is at 17. Highlights come out in increasing
    // position.
    EXPECT_EQ(portees, (std::vector<std::pair<int, int>>{{3, 1}, {11, 1}, {17, 1}}));
    const std::string a = Utf8(g->GenereArticle());
    EXPECT_TRUE(BienForme(a)) << a;
}

TEST_F(ConvertisseurMultiMots, ItemFetchesCountAcrossTheListsAndStopAtTheirEnd)
{
    // This word is never added to lectures: the item fetches work on any word and need no search
    // beforehand.
    Mot* m = sources->Mot_(5, "mot", 0);
    ListesDefinitionsMot& d = sources->definitions[5];
    d.definitions = {{U("d0"), U("d1")}, {U("d2")}};
    // The second entry has a definition but no form, and the third a form but no definition, so
    // ranks of forms and ranks of definitions drift apart.
    d.locutions = {{{U("l0"), U("l0bis")}, {U("ld0"), U("ld1")}}, {{}, {U("ld2")}}, {{U("l2")}, {}}};
    d.locutionsFautives = {{{U("f0")}, {U("fd0")}}};
    UniChaine a, b;
    struct Cas {
        int rang;
        const char* attendu;
    };
    // Rank 2 passes the two texts of the first list and reaches "d2". The same string is reused,
    // so ranks 3 and -1 must also empty what it held.
    for (const Cas& c : {Cas{0, "d0"}, Cas{2, "d2"}, Cas{3, ""}, Cas{-1, ""}}) {
        convertisseur->DonneDefinitionDeMot(m, c.rang, a);
        EXPECT_EQ(Utf8(a), c.attendu) << c.rang;
    }
    // Returns the definition of that rank with the first form of its entry, so "ld1" comes with
    // "l0" and not "l0bis".
    convertisseur->DonneDefinitionDeLocution(m, 1, a, b);
    EXPECT_EQ(Utf8(a) + "|" + Utf8(b), "ld1|l0");
    convertisseur->DonneDefinitionDeLocution(m, 2, a, b);
    EXPECT_EQ(Utf8(a) + "|" + Utf8(b), "ld2|");  // an entry without form
    convertisseur->DonneDefinitionDeLocution(m, 3, a, b);
    EXPECT_EQ(Utf8(a) + "|" + Utf8(b), "|");
    convertisseur->DonneLocution(m, 1, a, b);
    EXPECT_EQ(Utf8(a) + "|" + Utf8(b), "l0bis|ld0");
    // The second entry has no form to count, so form rank 2 falls on "l2", while definition rank 2
    // above fell on "ld2".
    convertisseur->DonneLocution(m, 2, a, b);
    EXPECT_EQ(Utf8(a) + "|" + Utf8(b), "l2|");  // an entry without definition
    convertisseur->DonneLocutionFautive(m, 0, a, b);
    EXPECT_EQ(Utf8(a) + "|" + Utf8(b), "f0|fd0");
    convertisseur->DonneDefinitionDeLocutionFautive(m, 5, a, b);
    EXPECT_EQ(Utf8(a) + "|" + Utf8(b), "|");
    // All the fetches above share one reading of lexeme 5's definitions, including those past the
    // end.
    EXPECT_EQ(sources->nbDefinitions[5], 1);
    sources->synonymes[5].synonymes = {U("s0")};
    UniChaine s = U("avant");
    // Unlike the fetches above, this one reports a missing rank by returning false and leaves the
    // output alone, so callers must test the result.
    EXPECT_FALSE(convertisseur->DonneSynonymeLocution(m, 1, false, s));
    EXPECT_EQ(Utf8(s), "avant");  // unchanged past the end
    EXPECT_TRUE(convertisseur->DonneSynonymeLocution(m, 0, false, s));
    EXPECT_EQ(Utf8(s), "s0");
    // Rank 0 has just given "s0"; with the flag true another list is read, which is empty for this
    // lexeme.
    EXPECT_FALSE(convertisseur->DonneSynonymeLocution(m, 0, true, s));
}

TEST_F(ConvertisseurMultiMots, LinkWordsAndGroupingBounds)
{
    struct Cas {
        std::uint16_t categorie;
        int marque;
        bool lien;
    };
    // For category 329 the mark decides: without it the word is a link word, with it not.
    for (const Cas& c :
         {Cas{4, 0, true}, Cas{154, 0, true}, Cas{329, 0, true}, Cas{329, 1, false}, Cas{45, 0, false}}) {
        Mot* m = sources->Mot_(1, "de", 0, c.categorie);
        multimots_essai::De(m)->marque = c.marque;
        EXPECT_EQ(convertisseur->EstMotDeLiaison(m), c.lien) << c.categorie;
    }
    // Seven eligible words: no grouping of more than five readings, every
    // one in increasing position, a corrected reading 0.3 lighter.
    for (int i = 0; i < 7; ++i) Ajoute(100 + i, "m", i);
    // The mark must be set before the search, and it lowers this reading's own score from 1 to
    // 0.7.
    multimots_essai::De(lectures[0])->marque = 1;
    for (int i = 0; i < 7; ++i) sources->combinaisons[100 + i] = 1;
    Cherche("m m m m m m m");
    ASSERT_EQ(convertisseur->DonneEligibles().size(), 7u);
    // Records that a grouping of five is reached, so the upper bound is tested at its limit and
    // not merely never approached.
    bool plein = false;
    for (const auto& g : convertisseur->ConstruisGroupements(0, nullptr, 0)) {
        EXPECT_LE(g.entrees.size(), 5u);
        plein = plein || g.entrees.size() == 5;
        // Comparing neighbours is enough to show the whole grouping is in order; strict comparison
        // also rules out two readings at one position.
        for (std::size_t k = 1; k < g.entrees.size(); ++k)
            EXPECT_LT(multimots_essai::De(g.entrees[k - 1].mot)->debut, multimots_essai::De(g.entrees[k].mot)->debut);
        if (g.entrees.size() == 1 && g.entrees[0].mot == lectures[0]) {
            EXPECT_DOUBLE_EQ(g.score, 0.7);
        }
    }
    EXPECT_TRUE(plein);
}

}  // namespace
