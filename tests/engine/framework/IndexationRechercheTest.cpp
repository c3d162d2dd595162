// Searching the corpus index: words and phrases, options of variants and
// word separators, maximum, several words at once, contexts, threads.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/framework/IndexationFichiers.h"
#include "tests/engine/framework/IndexationEssai.h"

using namespace indexation_essai;
using bdx::IndexationFichiers;
using bdx::PositionSuffixe;

namespace {

// An occurrence: word, file number, offset, length.
using Occurrence = std::tuple<std::string, uint16_t, uint32_t, uint16_t>;

// Flattens the results in the order they are held: by word, then by file, then by occurrence. That
// order is kept so that tests can compare it with the order of the suffix array; offsets and
// lengths are in bytes of the file.
std::vector<Occurrence> Occurrences(const bdx::ResultatsCorpus& resultats)
{
    std::vector<Occurrence> v;
    for (unsigned long m = 0; m < resultats.DonneNbMots(); ++m) {
        const bdx::ResultatsCorpus::MotTrouve& mot = resultats.DonneMot(m);
        for (unsigned long f = 0; f < mot.mesFichiers.DonneTaille(); ++f) {
            const bdx::ListeT<PositionSuffixe>& o = mot.mesFichiers[f].mesOccurrences;
            for (unsigned long i = 0; i < o.DonneTaille(); ++i)
                v.emplace_back(Utf8(mot.monMot), o[i].monNoFichier, o[i].monDecalage, o[i].maLongueur);
        }
    }
    return v;
}

// The set drops order and duplicates, so a test that must notice an occurrence reported twice also
// compares the number of occurrences.
std::set<Occurrence> Ensemble(const bdx::ResultatsCorpus& resultats)
{
    const std::vector<Occurrence> v = Occurrences(resultats);
    return std::set<Occurrence>(v.begin(), v.end());
}

// Each test builds a small index on disk in its own text files, then searches it through monIndex.
class IndexationRecherche : public DossierEssai {
protected:
    // Indexes the texts (files f0, f1...) and opens the index in monIndex.
    void Indexe(const std::vector<std::string>& textes, int codage = UniChaine::kCodageUTF8, bool enMemoire = false)
    {
        // Names follow the position in textes, so the file number in an occurrence is the index of
        // its text: the third text is f2, number 2.
        std::vector<std::string> noms;
        for (size_t i = 0; i < textes.size(); ++i) {
            noms.push_back("f" + std::to_string(i));
            Ecris(noms.back(), textes[i]);
        }
        // The index is built by a separate object and reopened by monIndex, so the searches work
        // from what was written and not from what the builder still holds.
        IndexationFichiers constructeur;
        Prepare(constructeur, noms);
        // ASSERT macros return from the function they stand in, which is why Indexe must return
        // void.
        ASSERT_TRUE(constructeur.Indexe(UChemin("index")));
        monIndex.DefinisReceveur(&monReceveur);
        monIndex.DefinisCodage(codage);
        // Has to come before Ouvre: the copy in memory is made at the opening, and asking for it
        // later leaves the searches on the file.
        monIndex.DefinisEnMemoire(enMemoire);
        ASSERT_GT(monIndex.Ouvre(UChemin("index")), 0u);
    }

    // Searches on stream 0, so it is meant for the test's own thread. The tuples own their
    // strings, so they outlive the local results.
    std::vector<Occurrence> Cherche(const std::string& texte, int options = 0, unsigned long maximum = 1000)
    {
        bdx::ResultatsCorpus resultats;
        monIndex.ChercheTexte(U(texte), resultats, maximum, options, 0);
        return Occurrences(resultats);
    }

    // Shared by all the searches of a test, threads included. Indexe may be called again on it,
    // which reopens it on the new index.
    IndexationFichiers monIndex;
};

}  // namespace

TEST_F(IndexationRecherche, AbabSansOption)
{
    Indexe({"abab"});
    // In the order of the suffix array: ab (2) then abab (0).
    EXPECT_EQ(Cherche("ab"), (std::vector<Occurrence>{{"ab", 0, 2, 2}, {"ab", 0, 0, 2}}));
    // The whole order is ab (2), abab (0), b (3), bab (1). The matches of a word are the suffixes
    // that begin with it, so bab and abab have one each.
    EXPECT_EQ(Cherche("bab"), (std::vector<Occurrence>{{"bab", 0, 1, 3}}));
    EXPECT_EQ(Cherche("abab"), (std::vector<Occurrence>{{"abab", 0, 0, 4}}));
}

TEST_F(IndexationRecherche, SansCorrespondanceResultatsVides)
{
    Indexe({"abab"});
    bdx::ResultatsCorpus resultats;
    monIndex.ChercheTexte(U("ab"), resultats, 10, 0, 0);
    // A first search that finds something is needed here: without it, the empty results below
    // would not show that a search clears the old ones.
    ASSERT_EQ(resultats.DonneNbMots(), 1u);
    // Each search empties the results first.
    for (const char* absent : {"ba b", "abc", "c", "ababa", "AB"}) {
        // ababa would run past the end of the four bytes of the file, and AB differs from the text
        // in case alone, which counts when the options are 0.
        monIndex.ChercheTexte(U(absent), resultats, 10, 0, 0);
        EXPECT_EQ(resultats.DonneNbMots(), 0u) << absent;
    }
    bdx::ListeT<UniChaine> aucun;
    // A list without words finds nothing, unlike a list holding an empty word, which matches at
    // every position.
    monIndex.Cherche(aucun, resultats, 10, 0, 0);
    EXPECT_EQ(resultats.DonneNbMots(), 0u);
}

TEST_F(IndexationRecherche, SeparateursDeMots)
{
    // The words begin at 0, 5, 8 and 14, with a comma at 12 and spaces at 4, 7 and 13; the file
    // ends right after the s at 18.
    Indexe({"chat le chat, chats"});
    struct Cas {
        int options;
        std::vector<Occurrence> attendu;
    } cas[] = {
        {0, {{"chat", 0, 0, 4}, {"chat", 0, 8, 4}, {"chat", 0, 14, 4}}},
        // Between two separators: not at the start of the file, nor before an s.
        {IndexationFichiers::kOptionMotEntier, {{"chat", 0, 8, 4}}},
        {IndexationFichiers::kOptionDebutMot, {{"chat", 0, 8, 4}, {"chat", 0, 14, 4}}},
        {IndexationFichiers::kOptionFinMot, {{"chat", 0, 0, 4}, {"chat", 0, 8, 4}}},
    };
    for (const Cas& c : cas) {
        const std::vector<Occurrence> obtenu = Cherche("chat", c.options);
        EXPECT_EQ(std::set<Occurrence>(obtenu.begin(), obtenu.end()),
                  std::set<Occurrence>(c.attendu.begin(), c.attendu.end()))
            << c.options;
        // The sets above would hide an occurrence given twice; the count does not.
        EXPECT_EQ(obtenu.size(), c.attendu.size()) << c.options;
    }
    // A word at the very end of a file has no separator after it.
    EXPECT_TRUE(Cherche("chats", IndexationFichiers::kOptionFinMot).empty());
    // The space at 13 is enough for the start of the word; its end, which is the end of the file,
    // does not matter to this option.
    EXPECT_EQ(Cherche("chats", IndexationFichiers::kOptionDebutMot), (std::vector<Occurrence>{{"chats", 0, 14, 5}}));
}

TEST_F(IndexationRecherche, MotVideTouteLesPositions)
{
    // Every suffix begins with the empty word, so the whole suffix array is the range found, cut
    // by the maximum.
    Indexe({"abab"});
    const std::vector<Occurrence> obtenu = Cherche("", 0, 3);
    ASSERT_EQ(obtenu.size(), 3u);
    for (unsigned k = 0; k < 3; ++k) {
        PositionSuffixe p;
        // Entry k of the suffix array must be occurrence k, which shows that the maximum keeps the
        // first entries of the range in order.
        ASSERT_TRUE(monIndex.LisPosition(k, p, 0));
        EXPECT_EQ(obtenu[k], (Occurrence{"", 0, p.monDecalage, 0}));
    }
    // One position for each byte of abab, although the maximum allows more.
    EXPECT_EQ(Cherche("", 0, 100).size(), 4u);
}

TEST_F(IndexationRecherche, MaximumSurTousLesFichiers)
{
    // ab occurs twice, once and twice in the three files, 5 in all.
    Indexe({"ab ab", "xab", "abab"});
    EXPECT_EQ(Cherche("ab", 0, 100).size(), 5u);
    // A maximum counted file by file would give 5 here and 3 on the next line; it is counted over
    // the whole search.
    EXPECT_EQ(Cherche("ab", 0, 3).size(), 3u);
    EXPECT_EQ(Cherche("ab", 0, 1).size(), 1u);
    // Zero means no occurrence at all, not an unlimited search.
    EXPECT_TRUE(Cherche("ab", 0, 0).empty());
}

TEST_F(IndexationRecherche, RegroupementParFichierAvecSesAttributs)
{
    // chats also contains chat, so the last text has two occurrences; the second text has none and
    // must not get an empty group.
    Indexe({"un chat", "rien", "deux chats et un chat"});
    bdx::ResultatsCorpus resultats;
    monIndex.ChercheTexte(U("chat"), resultats, 100, 0, 0);
    ASSERT_EQ(resultats.DonneNbMots(), 1u);
    const bdx::ResultatsCorpus::MotTrouve& mot = resultats.DonneMot(0);
    EXPECT_EQ(Utf8(mot.monMot), "chat");
    ASSERT_EQ(mot.mesFichiers.DonneTaille(), 2u);
    std::set<std::string> chemins;
    // The order of the file groups is not assumed: the path read from the attributes tells which
    // file a group is for, and so what to expect in it.
    for (unsigned long f = 0; f < 2; ++f) {
        const bdx::ResultatsCorpus::FichierTrouve& fichier = mot.mesFichiers[f];
        const std::string chemin = Utf8(IndexationFichiers::DonneChemin(fichier.mesAttributs));
        chemins.insert(chemin);
        const unsigned long attendues = chemin == "f0" ? 1 : 2;
        ASSERT_EQ(fichier.mesOccurrences.DonneTaille(), attendues) << chemin;
        for (unsigned long i = 0; i < attendues; ++i)
            EXPECT_EQ(fichier.mesOccurrences[i].monNoFichier, chemin == "f0" ? 0 : 2);
    }
    // Two different paths show that the occurrences of one file were not split over two groups.
    EXPECT_EQ(chemins, (std::set<std::string>{"f0", "f2"}));
    EXPECT_EQ(resultats.DonneNbOccurrences(), 3u);
}

TEST_F(IndexationRecherche, PlusieursMotsTries)
{
    Indexe({"abab"});
    bdx::ListeT<UniChaine> mots;
    // bb begins no suffix of abab. It is searched with the others but must leave no entry, hence 3
    // words found out of 4.
    for (const char* m : {"ab", "b", "ba", "bb"}) mots.AjouteFin(U(m));
    bdx::ResultatsCorpus resultats;
    monIndex.Cherche(mots, resultats, 100, 0, 0);
    EXPECT_EQ(
        Ensemble(resultats),
        (std::set<Occurrence>{{"ab", 0, 2, 2}, {"ab", 0, 0, 2}, {"b", 0, 3, 1}, {"b", 0, 1, 1}, {"ba", 0, 1, 2}}));
    EXPECT_EQ(resultats.DonneNbMots(), 3u);
}

TEST_F(IndexationRecherche, AccentsEtCasse)
{
    Indexe({"L’école, l’ÉCOLE et l’Ecole."});
    // é is two bytes in UTF-8.
    const uint32_t ecole = std::string("L’").size();
    const uint32_t ecoleMaj = std::string("L’école, l’").size();
    const uint32_t ecoleSansAccent = std::string("L’école, l’ÉCOLE et l’").size();
    const int accents = IndexationFichiers::kOptionAccents, casse = IndexationFichiers::kOptionCasse;
    // The word reported is the one searched for, but the length is that of the bytes matched in
    // the file: ECOLE with both options gives 6 for école and ÉCOLE, and 5 for Ecole, which has no
    // accent.
    struct Cas {
        const char* mot;
        int options;
        std::set<Occurrence> attendu;
    } cas[] = {
        {"école", 0, {{"école", 0, ecole, 6}}},
        {"ECOLE", 0, {}},
        // É is an accent variant of E, e a case variant.
        {"ECOLE", accents, {{"ECOLE", 0, ecoleMaj, 6}}},
        {"ECOLE", casse, {{"ECOLE", 0, ecoleSansAccent, 5}}},
        {"ecole", accents, {{"ecole", 0, ecole, 6}}},
        {"ÉCOLE", casse, {{"ÉCOLE", 0, ecole, 6}, {"ÉCOLE", 0, ecoleMaj, 6}}},
        {"ECOLE",
         accents + casse,
         {{"ECOLE", 0, ecole, 6}, {"ECOLE", 0, ecoleMaj, 6}, {"ECOLE", 0, ecoleSansAccent, 5}}},
        // The apostrophe, the comma, the space and the point are separators.
        {"école",
         accents + casse + IndexationFichiers::kOptionMotEntier,
         {{"école", 0, ecole, 6}, {"école", 0, ecoleMaj, 6}, {"école", 0, ecoleSansAccent, 5}}},
        {"écol", accents + casse + IndexationFichiers::kOptionMotEntier, {}},
        {"écol",
         accents + casse + IndexationFichiers::kOptionDebutMot,
         {{"écol", 0, ecole, 5}, {"écol", 0, ecoleMaj, 5}, {"écol", 0, ecoleSansAccent, 4}}},
    };
    for (const Cas& c : cas) {
        const std::vector<Occurrence> obtenu = Cherche(c.mot, c.options);
        EXPECT_EQ(std::set<Occurrence>(obtenu.begin(), obtenu.end()), c.attendu) << c.mot << " " << c.options;
        // With variants, several spellings of a word are tried; a place in the text must still be
        // reported once.
        EXPECT_EQ(obtenu.size(), c.attendu.size()) << c.mot << " " << c.options;
    }
}

TEST_F(IndexationRecherche, ContexteEnUnitesUTF16)
{
    Indexe({"Une belle école ici"});
    const std::vector<Occurrence> obtenu = Cherche("école");
    ASSERT_EQ(obtenu.size(), 1u);
    // The fields are offset, length and file number, an order other than that of Occurrence, hence
    // the indexes 2, 3, 1.
    PositionSuffixe p{std::get<2>(obtenu[0]), std::get<3>(obtenu[0]), std::get<1>(obtenu[0])};
    // Start from values that no context can have, so that the checks prove both were written.
    int avant = -1, mot = -1;
    // The word is at byte 10 and six characters before it lead to the b of belle. It has 6 bytes
    // but counts for 5, since é is one UTF-16 unit.
    EXPECT_EQ(Utf8(monIndex.DonneContexte(p, 6, 100, avant, mot)), "belle école ici");
    EXPECT_EQ(avant, 6);
    EXPECT_EQ(mot, 5);
    // The window cuts the text; a start before the text begins at 0.
    EXPECT_EQ(Utf8(monIndex.DonneContexte(p, 100, 12, avant, mot)), "Une belle é");
    EXPECT_EQ(avant, 10);
    EXPECT_EQ(mot, 5);

    uint64_t reste = 0;
    // Gives a pointer to the first byte of the word, with the number of bytes left to the end of
    // its file. The string below is made with that length, without counting on a zero after the
    // text.
    const char* texte = monIndex.DonneTexte(p, reste);
    ASSERT_NE(texte, nullptr);
    EXPECT_EQ(reste, std::string("école ici").size());
    EXPECT_EQ(std::string(texte, reste), "école ici");
    // File number 9 does not exist: the pointer is null and the remainder is set back to 0.
    EXPECT_EQ(monIndex.DonneTexte(PositionSuffixe{0, 0, 9}, reste), nullptr);
    EXPECT_EQ(reste, 0u);
}

TEST_F(IndexationRecherche, OctetVingtNeufJamaisTrouve)
{
    // The literal is cut in two because a hexadecimal escape takes every hex digit after it:
    // written in one piece, b would become part of the escape.
    Indexe({std::string("a\x1D"
                        "b"),
            "a"},
           UniChaine::kCodageMacRoman);
    // The file does hold these two bytes, so the empty result comes from the rule on byte 0x1D and
    // not from its absence.
    EXPECT_TRUE(Cherche("a\x1D").empty());
    EXPECT_TRUE(Cherche("\x1D").empty());
    // The byte does not hide its neighbours: the a just before it is found, as is the one of the
    // second file.
    EXPECT_EQ(Cherche("a").size(), 2u);
}

TEST_F(IndexationRecherche, DernierOctetFFRetenu)
{
    // In Mac Roman the caron ˇ is the byte 0xFF: the upper bound of a key
    // ending with it carries into the byte before, or is the range's end.
    Indexe({std::string("a\xFF"
                        "b a\xFF\xFF b\xFF"),
            std::string("b\xFF"
                        "a")},
           UniChaine::kCodageMacRoman);
    // File 0 has a at 0 and 4, each followed by 0xFF. The key 61 FF is bounded above by 62, the
    // carry going into the a.
    EXPECT_EQ(Ensemble([&] {
                  bdx::ResultatsCorpus r;
                  monIndex.ChercheTexte(U("aˇ"), r, 100, 0, 0);
                  return r;
              }()),
              (std::set<Occurrence>{{"aˇ", 0, 0, 2}, {"aˇ", 0, 4, 2}}));
    // Four in file 0, at 1, 5, 6 and 9, and one in file 1. With no byte before to carry into, the
    // range runs to the end of the suffix array, as it does for ˇˇ.
    EXPECT_EQ(Cherche("ˇ").size(), 5u);
    EXPECT_EQ(Cherche("ˇˇ"), (std::vector<Occurrence>{{"ˇˇ", 0, 5, 2}}));
    EXPECT_EQ(Cherche("bˇ").size(), 2u);
    EXPECT_EQ(Cherche("ˇa"), (std::vector<Occurrence>{{"ˇa", 1, 1, 2}}));
}

TEST_F(IndexationRecherche, CaractereSansCodageNeTrouveRien)
{
    // ē has no Mac Roman byte: it must not match the byte that stands for
    // characters the encoding cannot hold.
    Indexe({std::string("x\x07y")}, UniChaine::kCodageMacRoman);
    EXPECT_TRUE(Cherche("ē").empty());
    // The file has x followed by 0x07, so a match here would mean that the replacement byte had
    // been put in the key.
    EXPECT_TRUE(Cherche("xē").empty());
    // Asked for as a character of its own, 0x07 is found like another byte.
    EXPECT_EQ(Cherche("\x07").size(), 1u);
}

TEST_F(IndexationRecherche, EnMemoireCommeSurFichier)
{
    const std::vector<std::string> textes = {"le chat dort sur le chat", "un chat, deux chiens"};
    Indexe(textes);
    // Two chat in the first text, then chat and chiens in the second: 4 occurrences, used as the
    // reference for the two other ways of reading.
    const std::vector<Occurrence> surFichier = Cherche("ch", 0, 100);
    IndexationFichiers enMemoire;
    enMemoire.DefinisEnMemoire(true);
    ASSERT_GT(enMemoire.Ouvre(UChemin("index")), 0u);
    enMemoire.DefinisCodage(UniChaine::kCodageUTF8);
    bdx::ResultatsCorpus resultats;
    // Stream 3 is used with no search on the lower ones. The vectors are compared next, so the
    // order must be the same too.
    enMemoire.ChercheTexte(U("ch"), resultats, 100, 0, 3);
    EXPECT_EQ(Occurrences(resultats), surFichier);
    EXPECT_EQ(surFichier.size(), 4u);

    // Asked for after the opening, the copy in memory is not there: the
    // streams of the other threads read the file.
    monIndex.DefinisEnMemoire(true);
    monIndex.ChercheTexte(U("ch"), resultats, 100, 0, 2);
    EXPECT_EQ(Occurrences(resultats), surFichier);
}

TEST_F(IndexationRecherche, MotTresLong)
{
    // A word of 66,000 characters: matched without a recursion as deep as
    // the word, and its matches, longer than a 16-bit length, not reported.
    Indexe({std::string(70000, 'a')});
    // The word would match at 4,001 places, but 66,000 is beyond 65,535, the largest length an
    // occurrence can hold.
    EXPECT_TRUE(Cherche(std::string(66000, 'a'), 0, 10).empty());
    bdx::ListeT<UniChaine> mots;
    // 60,000 fits in 16 bits, and the word is given twice on purpose: the duplicate must neither
    // fail nor go past the maximum, which both share.
    mots.AjouteFin(U(std::string(60000, 'a')));
    mots.AjouteFin(U(std::string(60000, 'a')));
    bdx::ResultatsCorpus resultats;
    monIndex.Cherche(mots, resultats, 10, 0, 0);
    EXPECT_LE(resultats.DonneNbOccurrences(), 10u);
    for (const Occurrence& o : Occurrences(resultats)) EXPECT_EQ(std::get<3>(o), 60000);
}

TEST_F(IndexationRecherche, PlusieursFilsSurUnIndex)
{
    std::vector<std::string> textes;
    for (int f = 0; f < 20; ++f) {
        std::string t;
        // The numbers go from f * 1000 to f * 1000 + 199. chat 1 therefore occurs 111 times in
        // file 0, 200 in file 1 and 200 in each of files 10 to 19: 2,311 in all, far below the
        // maximum asked for.
        for (int i = 0; i < 200; ++i) t += "le chat " + std::to_string(f * 1000 + i) + " dort. ";
        textes.push_back(t);
    }
    // The same index is built and opened twice, read from the file and then from memory, since the
    // threads share different things in each case.
    for (bool enMemoire : {false, true}) {
        Indexe(textes, UniChaine::kCodageUTF8, enMemoire);
        // The reference is computed before any thread starts, on stream 0.
        const std::set<Occurrence> attendu = [&] {
            bdx::ResultatsCorpus r;
            monIndex.ChercheTexte(U("chat 1"), r, 100000, IndexationFichiers::kOptionDebutMot, 0);
            return Ensemble(r);
        }();
        EXPECT_FALSE(attendu.empty());
        // Every stream is made on this thread before the searches.
        constexpr unsigned kNbFils = 4;
        // Otherwise the threads could be creating streams in the shared index at the same time.
        for (unsigned t = 0; t < kNbFils; ++t) monIndex.DonneFlux(t);
        // Sized beforehand: each thread writes to its own element, and the vector does not move
        // while they run.
        std::vector<std::set<Occurrence>> obtenus(kNbFils);
        std::vector<std::thread> fils;
        for (unsigned t = 0; t < kNbFils; ++t) {
            // t is captured by value because the loop changes it; the rest is captured by
            // reference and outlives the threads, which are joined below.
            fils.emplace_back([&, t] {
                for (int essai = 0; essai < 5; ++essai) {
                    bdx::ResultatsCorpus r;
                    // The thread's number is also its stream number, so no two threads read
                    // through the same stream.
                    monIndex.ChercheTexte(U("chat 1"), r, 100000, IndexationFichiers::kOptionDebutMot, t);
                    obtenus[t] = Ensemble(r);
                }
            });
        }
        // The results may be read once every thread has ended.
        for (std::thread& f : fils) f.join();
        for (unsigned t = 0; t < kNbFils; ++t) EXPECT_EQ(obtenus[t], attendu) << t;
    }
}
