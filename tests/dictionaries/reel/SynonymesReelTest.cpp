// The synonyms article on the compiled lexicon: the definitions file holds
// the synonyms of Debian's French thesaurus, the reader decodes them for a
// real entry and the article lists them as links. Built without the
// thesaurus (ELVORIN_SANS_SYNONYMES or the package missing), the same entries
// have no tree and the report says why.
#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/RechercheDicoZaduzodu.h"
#include "dictionaries/articles/XMLConvertisseurSynonymes.h"
#include "dictionaries/articles/XMLGenerateurSynonymes.h"
#include "engine/lexicon/ArbreSyn.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

using lexique_reel::BienForme;
using lexique_reel::Donnees;
using lexique_reel::U;
using lexique_reel::Utf8;

using MotResultat = InterfaceAnalex::MotResultat;

// Reads the whole build report. A file that does not open gives an empty string, so the regex
// searches of the callers fail with an empty message instead of throwing.
std::string Rapport()
{
    std::ifstream f(Donnees() + "/Zaduzodu.rapport");
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

// One word link of an article: its identifier, separator and text.
struct Lien {
    std::string id;
    std::string sep;
    std::string mot;
};

// Gathers the links in document order, so index i holds the link of rank i + 1. The text stops at
// the next tag, and a tag whose attributes are not exactly id then sep gives no link.
std::vector<Lien> Liens(const std::string& article)
{
    std::vector<Lien> liens;
    static const std::regex motif("<syn id=\"([^\"]*)\" sep=\"([^\"]*)\">([^<]*)");
    for (auto it = std::sregex_iterator(article.begin(), article.end(), motif); it != std::sregex_iterator(); ++it)
        liens.push_back({(*it)[1], (*it)[2], (*it)[3]});
    return liens;
}

// Counts matches by restarting one character after each, so overlapping ones count too: "aa" is
// found twice in "aaa".
int Compte(const std::string& texte, const std::string& motif)
{
    int n = 0;
    for (std::size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1)) ++n;
    return n;
}

class SynonymesReel : public lexique_reel::EssaiInterface {
protected:
    // The noun (or the first reading) of a word.
    std::unique_ptr<MotResultat> Cherche(const char* texte)
    {
        UniChaine t = U(texte);
        // Takes ownership of the raw result. Article keeps it in r until the article is generated,
        // because the word it works on is reached through it.
        return std::unique_ptr<MotResultat>(monInterface.ChercheMotResultat(t, false));
    }

    // A reference into the interface's own analyser. It dereferences both pointers, so it needs a
    // loaded lexicon.
    HacheDef& Carnet() { return *monInterface.DonneAnalex()->DonneHacheDef(); }

    // The synonyms (or antonyms) article of a word's reading.
    std::string Article(const char* texte, bool nature, int* nombre = nullptr, const ArbreSyn** arbreLu = nullptr)
    {
        auto r = Cherche(texte);
        // EXPECT and a plain return, since the ASSERT macros need a function returning void. On
        // this early way out nombre and arbreLu are left untouched, so the odd starting values
        // some callers give them make their later checks fail.
        EXPECT_NE(r, nullptr);
        if (r == nullptr || r->leMot == nullptr) return {};
        Mot* mot = r->leMot;
        ArbreSyn* synonymes = nullptr;
        ArbreSyn* antonymes = nullptr;
        int longueur = 0;
        // One call fills both trees, and nature only chooses afterwards which one is handed out
        // and converted.
        Carnet().DecodeDefinitions(mot->DonneNoLexie(), mot->DonneLexieLecture(), mot->DonneCategorie(), mot, longueur,
                                   nullptr, nullptr, &synonymes, &antonymes);
        if (arbreLu != nullptr) *arbreLu = nature ? synonymes : antonymes;
        XMLConvertisseurSynonymes c;
        // A null tree is converted like another one: the antonyms test counts on getting a
        // well-formed article with nb="0" from it.
        auto g = c.ConvertisSynonymes(nature ? synonymes : antonymes, nature, texte, mot->DonneCategorie(), mot);
        if (nombre != nullptr) *nombre = g->DonneNbMots();
        return Utf8(g->GenereArticle(2));
    }

    // Receives the tree of each entry decoded in EveryEntryNamesAMultiWordSynonymHoldingItsWord.
    // Article has a local of the same name that hides it.
    ArbreSyn* synonymes = nullptr;
};

#ifdef ELVORIN_SYNONYMES_COMPILES_TEST

TEST_F(SynonymesReel, MaisonItsThesaurusWordsInOrderAsLinks)
{
    int nombre = 0;
    const std::string a = Article("maison", true, &nombre);
    ASSERT_TRUE(BienForme(a)) << a;
    // Ties three counts together: the header's nb, the generator's DonneNbMots and, a few lines
    // down, the number of links actually found in the text.
    EXPECT_NE(a.find("<entete type=\"syn\" nb=\"" + std::to_string(nombre) + "\""), std::string::npos) << a;
    EXPECT_EQ(Compte(a, "<niveau type=\"synant\">"), 1);  // one sense
    const std::vector<Lien> liens = Liens(a);
    // Stops the test before the loop over the five expected words and liens[4] could index past
    // the end.
    ASSERT_GE(liens.size(), 5u);
    EXPECT_EQ(static_cast<int>(liens.size()), nombre);
    // The order is fixed for these five only. Later synonyms may change without failing here, as
    // long as their identifiers and separators stay consistent.
    const std::vector<std::string> premiers = {"baraque", "cabane", "masure", "hutte", "bâtiment"};
    for (std::size_t i = 0; i < premiers.size(); ++i) EXPECT_EQ(liens[i].mot, premiers[i]) << i;
    int numerotes = 0;
    for (std::size_t i = 0; i < liens.size(); ++i) {
        const Lien& l = liens[i];
        // The separator belongs to the link it follows: with three links they are ", ", ", " and
        // an empty one.
        EXPECT_EQ(l.sep, i + 1 < liens.size() ? ", " : "") << l.mot;
        int numero = 0;
        UniChaine mot;
        // Splits an identifier back into entry number and word. With an invented number,
        // "syn_no_5_1234_bâtiment" gives 1234 and "bâtiment". The result is checked for the
        // numbered links only.
        XMLGenerateurSynonymes::ExtraisSensEtMotIdSynonyme(U(l.id.c_str()), numero, mot);
        // Ranks count from 1, so the link at index 4 has "_5_" in its identifier.
        const std::string prefixe = "_" + std::to_string(i + 1) + "_";
        // Two shapes of identifier: syn_no carries rank, entry number and word, while syn_ch
        // carries only rank and word.
        if (l.id.rfind("syn_no_", 0) == 0) {
            ++numerotes;
            EXPECT_EQ(Utf8(mot), l.mot);
            // The number reads back as the entry of that word.
            int longueur = 0;
            // No length goes to the string built from this pointer, so the comparison holds only
            // if the entry starts with its headword in Mac Roman, ended by a zero byte.
            const char* vedette = Carnet().LisDefinition(numero, longueur);
            EXPECT_EQ(Utf8(UniChaine(vedette, UniChaine::kCodageMacRoman)), l.mot) << l.id;
            EXPECT_EQ(l.id, "syn_no" + prefixe + std::to_string(numero) + "_" + l.mot);
        } else {
            EXPECT_EQ(l.id, "syn_ch" + prefixe + l.mot);
        }
    }
    // Without this, an article made of syn_ch links alone would pass and the number check would
    // never have run.
    EXPECT_GT(numerotes, 0);
    // «bâtiment» is one noun of the lexicon.
    EXPECT_EQ(liens[4].id.rfind("syn_no_5_", 0), 0u) << liens[4].id;
}

TEST_F(SynonymesReel, ChatTwoSensesTheRepeatedWordOnce)
{
    const ArbreSyn* arbre = nullptr;
    const std::string a = Article("chat", true, nullptr, &arbre);
    // The asserts go from the tree down to its senses, each one guarding the pointer or index used
    // after it.
    ASSERT_NE(arbre, nullptr);
    ASSERT_EQ(arbre->nbGroupes, 1);
    ASSERT_EQ(arbre->groupes[0].nbSens, 2);
    EXPECT_EQ(arbre->groupes[0].sens[0].nbGroupes, 6);
    EXPECT_EQ(arbre->groupes[0].sens[1].nbGroupes, 5);
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_EQ(Compte(a, "<niveau type=\"synant\">"), 2);
    // The angle brackets tie the match to a whole link text, so a longer synonym that merely
    // contains the word is not counted.
    EXPECT_EQ(Compte(a, ">félin<"), 1) << a;
    // «minet » is trimmed.
    EXPECT_NE(a.find("_minet\""), std::string::npos) << a;
}

TEST_F(SynonymesReel, PatateGivesPommeDeTerre)
{
    const std::string a = Article("patate", true);
    EXPECT_TRUE(BienForme(a)) << a;
    const std::vector<Lien> liens = Liens(a);
    // A synonym of several words stays one link and is not cut at its spaces. The index test below
    // follows the same pair from the other side, from pomme and terre to patate.
    ASSERT_EQ(liens.size(), 1u) << a;
    EXPECT_EQ(liens[0].mot, "pomme de terre");
}

TEST_F(SynonymesReel, TheAntonymsArticleIsEmpty)
{
    int nombre = -1;
    // Address 1 is a marker that is never dereferenced. It differs from null, so a null seen
    // afterwards was written by Article; the -1 in nombre does the same for the count.
    const ArbreSyn* arbre = reinterpret_cast<const ArbreSyn*>(1);
    const std::string a = Article("maison", false, &nombre, &arbre);
    EXPECT_EQ(arbre, nullptr);
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("<entete type=\"ant\" nb=\"0\""), std::string::npos) << a;
    EXPECT_EQ(nombre, 0);
    // The trailing space matters: it matches link tags, while the header's type attribute is no
    // link.
    EXPECT_EQ(a.find("<syn "), std::string::npos);
}

TEST_F(SynonymesReel, TheReportCountsTheThesaurus)
{
    // Kept in a variable because the match results hold iterators into this string.
    const std::string r = Rapport();
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r, m, std::regex("headwords: (\\d+), matched among the lexicon's lemmas: (\\d+)")))
        << r;
    EXPECT_EQ(std::stoi(m[1]), 36166);
    // The lower bound shows that most headwords found a lemma, the upper one that some did not.
    // Unlike the headword count, the figure itself is left free.
    EXPECT_GT(std::stoi(m[2]), 29000);
    EXPECT_LT(std::stoi(m[2]), 36166);
    std::ifstream notice(Donnees() + "/Zaduzodu.mythes.notice");
    EXPECT_TRUE(notice.good());
}

// The lexeme of a word's first reading of a category.
int32_t Lexeme(InterfaceAnalex& interface, const char* texte, uint16_t categorie)
{
    UniChaine t = U(texte);
    std::unique_ptr<MotResultat> r(interface.ChercheMotResultat(t, false));
    if (r == nullptr || r->leMot == nullptr) return 0;
    // The form lookup takes Mac Roman bytes and a length, so the text is converted and copied into
    // a string that owns it.
    const std::string octets = t.PreteCString(UniChaine::kCodageMacRoman);
    // The heap given to the lookup dies with this function, so only the lexeme number leaves it,
    // never a reading.
    Tas tas(4096, 4096);
    Liste* lectures =
        interface.DonneAnalex()->DonneLecturesForme(octets.c_str(), static_cast<int>(octets.size()), &tas);
    IterListe it(lectures);
    void* v = nullptr;
    // The null test comes first, so a form without a list falls through to 0. The callers take 0
    // as not found and assert a number above it.
    while (lectures != nullptr && it.Suivant(&v))
        if (static_cast<Mot*>(v)->DonneCategorie() == categorie) return static_cast<Mot*>(v)->DonneNoLexie();
    return 0;
}

// Compares monAttribut on top of the entries' own equality, so a match does not depend on whether
// operator== looks at that field.
bool Contient(const bdx::ListeEntreesAnalogie& liste, const bdx::EntreeAnalogie& e)
{
    for (unsigned long i = 0; i < liste.DonneTaille(); ++i)
        if (liste[i] == e && liste[i].monAttribut == e.monAttribut) return true;
    return false;
}

TEST_F(SynonymesReel, TheWordsOfPommeDeTerreNamePatate)
{
    IndexAnalogies index(Donnees() + "/" + IndexAnalogies::kNomFichier);
    const int32_t patate = Lexeme(monInterface, "patate", 45);
    const int32_t pomme = Lexeme(monInterface, "pomme", 45);
    const int32_t terre = Lexeme(monInterface, "terre", 45);
    ASSERT_GT(patate, 0);
    ASSERT_GT(pomme, 0);
    ASSERT_GT(terre, 0);
    // Only the lexeme and the type are set; monAttribut, which Contient also compares, stays as
    // the constructor leaves it.
    bdx::EntreeAnalogie attendue;
    attendue.monNoMot = static_cast<uint32_t>(patate);
    attendue.monType = 6;
    for (const int32_t w : {pomme, terre}) {
        bdx::ListeEntreesAnalogie entrees;
        uint64_t total = 0;
        ASSERT_TRUE(index.ChercheParNumero(static_cast<uint32_t>(w), &entrees, &total, nullptr)) << w;
        EXPECT_TRUE(Contient(entrees, attendue)) << w;
        EXPECT_GT(total, 0u);
    }
    bdx::ListeEntreesAnalogie parNumero, parTexte;
    index.ChercheParNumero(static_cast<uint32_t>(pomme), &parNumero, nullptr, nullptr);
    ASSERT_TRUE(index.ChercheParTexte(std::string("pomme"), &parTexte));
    // Checked one way only: the lookup by text must hold all that the lookup by number gives, but
    // it may hold more.
    for (unsigned long i = 0; i < parNumero.DonneTaille(); ++i) EXPECT_TRUE(Contient(parTexte, parNumero[i]));
    // Type 6 is no analogy.
    IndexAnalogies::ListeGroupes groupes;
    index.DonneAnalogies(static_cast<uint32_t>(pomme), monInterface, groupes, true, nullptr, nullptr, nullptr);
    EXPECT_TRUE(groupes.empty());
}

TEST_F(SynonymesReel, EveryEntryNamesAMultiWordSynonymHoldingItsWord)
{
    IndexAnalogies index(Donnees() + "/" + IndexAnalogies::kNomFichier);
    HacheDef& carnet = Carnet();
    bdx::RechercheDicoZaduzodu principale(UniChemin((Donnees() + "/Zaduzodu.03.psi").c_str()), nullptr, 12);
    ASSERT_TRUE(principale.EstOuvert());
    long entrees = 0, fiches = 0;
    // Entry 0 is not visited. A number without a record is skipped below and counts in neither
    // total.
    for (int32_t w = 1; w < carnet.DonneNbEntrees(); ++w) {
        bdx::ListeEntreesAnalogie liste;
        uint64_t total = 0;
        if (!index.ChercheParNumero(static_cast<uint32_t>(w), &liste, &total, nullptr)) continue;
        ++fiches;
        // The record's total counts distinct lexemes, not entries. Entries naming 8, 8 and 9 add 3
        // to entrees but must come with a total of 2.
        std::set<uint32_t> cibles;
        for (unsigned long i = 0; i < liste.DonneTaille(); ++i) {
            const bdx::EntreeAnalogie& e = liste[i];
            ++entrees;
            cibles.insert(e.monNoMot);
            ASSERT_EQ(e.monType, 6);
            ASSERT_NE(static_cast<int32_t>(e.monNoMot), w);
            int longueur = 0;
            carnet.DecodeDefinitions(static_cast<int>(e.monNoMot), nullptr, 0, nullptr, longueur, nullptr, nullptr,
                                     &synonymes, nullptr);
            ASSERT_NE(synonymes, nullptr) << e.monNoMot;
            XMLGenerateurSynonymes g;
            XMLConvertisseurSynonymes().RemplisModele(synonymes, g);
            std::vector<SynonymeCollecte> locutions;
            XMLGenerateurSynonymes::CollecteSynonymesLocutions(g, locutions, true);
            // monNumero is a position, from 0, in the list CollecteSynonymesLocutions builds.
            // Collecting in another order would make the stored numbers point at other synonyms.
            ASSERT_LT(e.monNumero, locutions.size()) << e.monNoMot;
            // One word of that synonym is a form of lexeme w in the main
            // word list (its hidden records too: «hoc» of «ad hoc»).
            bool trouve = false;
            // Cut at spaces only: «pomme de terre» gives three words, and one of them being a form
            // of w is enough.
            for (const UniChaine& mot : locutions[e.monNumero].mot.Jetonise(UniChar{u' '}, false)) {
                bdx::ListeInfoPourFormeDico lectures(16);
                principale.ChercheMot(mot, lectures, bdx::RechercheDicoZaduzodu::kAvecCachees, 5000);
                // Both the lexeme and the exact spelling must agree, so a reading found under
                // another spelling does not count.
                for (unsigned long j = 0; j < lectures.DonneTaille() && !trouve; ++j)
                    trouve = lectures[j].monNoMot == static_cast<uint32_t>(w) && lectures[j].maForme == mot;
                if (trouve) break;
            }
            EXPECT_TRUE(trouve) << w << " in " << Utf8(locutions[e.monNumero].mot);
        }
        EXPECT_EQ(total, cibles.size()) << w;
    }
    // The counts the report gives.
    std::smatch m;
    const std::string r = Rapport();
    ASSERT_TRUE(std::regex_search(r, m, std::regex("entries: (\\d+), records: (\\d+)"))) << r;
    EXPECT_EQ(entrees, std::stol(m[1]));
    EXPECT_EQ(fiches, std::stol(m[2]));
    // Guards against an empty index, for which the loop would check nothing and a report of zeros
    // would still agree.
    EXPECT_GT(fiches, 1000);
}

#else

// Built in place of all the tests above when ELVORIN_SYNONYMES_COMPILES_TEST is not defined; the
// fixture serves both builds.
TEST_F(SynonymesReel, WithoutTheThesaurusNoTreeAndTheReportSaysWhy)
{
    const ArbreSyn* arbre = reinterpret_cast<const ArbreSyn*>(1);
    const std::string a = Article("maison", true, nullptr, &arbre);
    EXPECT_EQ(arbre, nullptr);
    EXPECT_TRUE(BienForme(a)) << a;
    // The text ends at the opening parenthesis, so the reason must follow but its wording is free.
    EXPECT_NE(Rapport().find("synonyms (mythes-fr 1:7.5.0-1, thes_fr.dat): none ("), std::string::npos);
}

#endif

}  // namespace
