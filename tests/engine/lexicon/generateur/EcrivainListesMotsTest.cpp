// The dictionaries' word lists compiled from the small dictionary: one word a
// distinct form kept, one record a reading, the spellings' bits, the anagram
// keys, and the same bytes from two runs.
#include "engine/lexicon/generateur/EcrivainListesMots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "base/io/AutomateAcycliqueMin.h"
#include "base/io/FichierIndexe.h"
#include "base/io/InfoPourFormeDico.h"
#include "engine/lexicon/generateur/CompilateurLexique.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/EmetteurLexique.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"
#include "tests/engine/lexicon/generateur/DonneesTestGenerateur.h"

namespace {

// Runs the whole chain in its constructor, so a test reads only finished lists. The order is
// fixed: the compiler reads and analyses, the emitter emits, and then the word lists are built
// from both, since the records carry the lexeme numbers the emitter gave out.
struct Listes {
    CompilateurLexique compilateur;
    std::unique_ptr<EmetteurLexique> emetteur;
    EcrivainListesMots listes;
    RapportListesMots rapport;

    explicit Listes(const std::string& orthographes = "")
    {
        compilateur.Lis(DossierMini() + "/mini.aff", DossierMini() + "/mini.dic", DossierCorrespondances());
        compilateur.Analyse();
        emetteur = std::make_unique<EmetteurLexique>(compilateur);
        emetteur->Emets();
        // Has to come before Construis, which sets the spelling bits. With the default empty
        // argument the step is skipped and words carry both bits.
        if (!orthographes.empty()) listes.LisOrthographes(orthographes);
        listes.Construis(compilateur, *emetteur, rapport);
    }
};

// Narrows each code point to one 16-bit unit without making surrogate pairs, so it suits only
// characters up to U+FFFF, as the tests' letters are.
std::u16string U(const char* utf8)
{
    std::u32string u;
    DecodeUtf8(utf8, u);
    return std::u16string(u.begin(), u.end());
}

// The readings of each word of a file written from the lists, by its text.
std::map<std::string, std::vector<bdx::InfoPourFormeDico>> Relis(const std::vector<uint8_t>& octets,
                                                                 const std::string& nom, uint32_t& nbMots)
{
    {
        // The inner block closes the stream, which flushes it, before the automaton opens the same
        // file by name.
        std::ofstream f(nom, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    }
    bdx::AutomateAcycliqueMin a(UniChemin(nom.c_str()), 0);
    EXPECT_TRUE(a.EstOuvert());
    bdx::FichierIndexe table;
    // The file holds the automaton first and the record table right behind it, so the automaton's
    // length is the offset where the table starts.
    table.Ouvre(UniChemin(nom.c_str()), a.DonneLongueur());
    nbMots = table.DonneNbEnregistrements();
    std::map<std::string, std::vector<bdx::InfoPourFormeDico>> lectures;
    // One number serves both halves: word i of the automaton owns record i of the table.
    for (uint32_t i = 0; i < nbMots; ++i) {
        bdx::MotTrouve m;
        EXPECT_TRUE(a.DonneMotParNumero(i, m)) << i;
        uint64_t n = 0;
        EXPECT_TRUE(table.PositionneSurEnregistrement(i, n)) << i;
        // The entry is created even when n is 0, so a word without readings still shows up, with
        // an empty list.
        auto& liste = lectures[m.monMot.PreteCString(UniChaine::kCodageUTF8)];
        for (uint64_t k = 0; k < n; ++k) {
            // Lis takes no index: each call continues where the last one stopped, so the n
            // readings must be read in sequence after the positioning.
            bdx::InfoPourFormeDico info;
            EXPECT_TRUE(info.Lis(table)) << i;
            liste.push_back(info);
        }
    }
    bdx::MotTrouve m;
    // Numbers run from 0 to nbMots - 1 without a gap, and the next one must be refused.
    EXPECT_FALSE(a.DonneMotParNumero(nbMots, m));
    return lectures;
}

}  // namespace

TEST(EcrivainListesMots, UnMotParFormeUnEnregistrementParLecture)
{
    Listes l;
    // The distinct forms kept and their readings, from the compiler's source.
    std::map<std::string, int> attendus;
    long lectures = 0;
    for (const auto& [cle, lx] : l.compilateur.DonneSource().DonneLexemes()) {
        // This filter has to match the one Construis applies; a category skipped on one side only
        // would upset all three counts below.
        if (lx.lemme.compare(0, 2, "zz") == 0 || (lx.categorie >= 176 && lx.categorie <= 188) || lx.categorie == 197)
            continue;
        for (const FormeSource& f : lx.formes) {
            // A form shared by two lexemes is one key counted twice: one word, two readings. The
            // key goes from Mac Roman to UTF-8 to compare equal with the text Relis returns.
            ++attendus[EncodeUtf8(ConvertisseurMacRoman::VersUnicode(f.forme))];
            ++lectures;
        }
    }
    uint32_t nbMots = 0;
    const auto relues = Relis(l.listes.DonnePrincipal(), "listes_03.psi", nbMots);
    EXPECT_EQ(nbMots, attendus.size());
    EXPECT_EQ(l.rapport.mots, static_cast<long>(attendus.size()));
    EXPECT_EQ(l.rapport.enregistrements, lectures);
    for (const auto& [forme, n] : attendus) {
        auto it = relues.find(forme);
        ASSERT_NE(it, relues.end()) << forme;
        EXPECT_EQ(it->second.size(), static_cast<std::size_t>(n)) << forme;
    }
    EXPECT_TRUE(relues.count("l'on"));
    for (const auto& [forme, infos] : relues) EXPECT_NE(forme.compare(0, 2, "zz"), 0) << forme;
    // «chat»: a masculine singular noun, its lexeme's number, both spellings
    // (no lists given), no frequency class.
    const auto& chat = relues.at("chat");
    ASSERT_EQ(chat.size(), 1u);
    const LexemeSource* lx = l.compilateur.DonneSource().Cherche("chat", 45);
    ASSERT_NE(lx, nullptr);
    EXPECT_EQ(static_cast<int32_t>(chat[0].monNoMot),
              l.emetteur->DonneEcrivain().DonneNoLexie(l.emetteur->DonneCle(lx)));
    EXPECT_EQ(chat[0].maCateg, 45u);
    ASSERT_EQ(chat[0].mesNosFlexions.DonneTaille(), 1u);
    // Gender 1 in the low bits and number 1 from bit 2 up: 1 + 4 = 5.
    EXPECT_EQ(chat[0].mesNosFlexions[0], 1 | (1 << 2));
    // The whole field is compared, so a bit set beyond the two spelling bits fails here too.
    EXPECT_EQ(chat[0].booleens, 0x003u);
    EXPECT_EQ(chat[0].maFreq, 25u);  // stored 0, read as the nouns' default
    EXPECT_FALSE(l.rapport.orthographes);
    // A verb form carries its form codes.
    const auto& aimons = relues.at("aimons");
    ASSERT_EQ(aimons.size(), 1u);
    EXPECT_EQ(aimons[0].maCateg, 151u);
    EXPECT_GE(aimons[0].mesNosFlexions.DonneTaille(), 1u);
}

TEST(EcrivainListesMots, DeuxCompilationsDonnentLesMemesOctets)
{
    Listes a, b;
    EXPECT_EQ(a.listes.DonnePrincipal(), b.listes.DonnePrincipal());
    EXPECT_EQ(a.listes.DonneAnagrammes(), b.listes.DonneAnagrammes());
    EXPECT_EQ(a.rapport.taille03, a.listes.DonnePrincipal().size());
}

TEST(EcrivainListesMots, OrthographesDesDeuxListes)
{
    const std::string dossier = "listes_orthographes";
    std::filesystem::create_directories(dossier + "/classique");
    std::filesystem::create_directories(dossier + "/rectifiee");
    // The lists name lemmas, while the checks below look at inflected forms: the bit found for
    // «aimer» must reach «aimons». A tab or a space may precede the tags, and «chat» in the second
    // list has none.
    EcrisFichierTest(dossier + "/classique/fr.dic", "2\naimer/a0()\tpo:v1\nchat/S. po:nom\n");
    EcrisFichierTest(dossier + "/rectifiee/fr.dic", "2\nmanger/a0() po:v1\nchat/S.\n");
    Listes l(dossier);
    EXPECT_TRUE(l.rapport.orthographes);
    uint32_t nbMots = 0;
    const auto relues = Relis(l.listes.DonnePrincipal(), "listes_orthographes.psi", nbMots);
    EXPECT_EQ(relues.at("aimons")[0].booleens & 3, 0x001u);    // classical only
    EXPECT_EQ(relues.at("mangeons")[0].booleens & 3, 0x002u);  // rectified only
    EXPECT_EQ(relues.at("chat")[0].booleens & 3, 0x003u);      // both
    // Counts the lemmas found in one list only: «aimer» here, «manger» below, «chat» in neither.
    EXPECT_EQ(l.rapport.lemmesClassiques, 1);
    EXPECT_EQ(l.rapport.lemmesRectifies, 1);
    // Without one of the two lists: both bits, and why.
    std::filesystem::remove(dossier + "/rectifiee/fr.dic");
    Listes sans(dossier);
    EXPECT_FALSE(sans.rapport.orthographes);
    EXPECT_NE(sans.rapport.sansOrthographes.find("hunspell-fr-revised"), std::string::npos);
}

TEST(EcrivainListesMots, ClesDAnagrammes)
{
    // Capitals are lowered and the letters sorted: c, h, i, n, e becomes c, e, h, i, n, the same
    // key as «niche».
    EXPECT_EQ(EcrivainListesMots::CleAnagramme(U("Chine")), U("cehin"));
    EXPECT_EQ(EcrivainListesMots::CleAnagramme(U("niche")), U("cehin"));
    // Accents kept, ordered by their unaccented form, then by code.
    EXPECT_EQ(EcrivainListesMots::CleAnagramme(U("Zoé")), U("éoz"));
    // «e» and «é» both rank as e, ahead of t; the tie goes to the lower code, U+0065 before
    // U+00E9.
    EXPECT_EQ(EcrivainListesMots::CleAnagramme(U("éte")), U("eét"));
    EXPECT_EQ(EcrivainListesMots::CleAnagramme(U("été")), U("éét"));
    // The apostrophe is dropped, and a text without letters, as on the next line, gives an empty
    // key.
    EXPECT_EQ(EcrivainListesMots::CleAnagramme(U("l'on")), U("lno"));
    EXPECT_EQ(EcrivainListesMots::CleAnagramme(U("«")), std::u16string());
    // The anagram list: one key a class, its words' numbers in the main list.
    Listes l;
    // The unnamed stream is destroyed at the end of this statement, so the file is complete before
    // it is opened below.
    std::ofstream(std::string("listes_09.psi"), std::ios::binary)
        .write(reinterpret_cast<const char*>(l.listes.DonneAnagrammes().data()),
               static_cast<std::streamsize>(l.listes.DonneAnagrammes().size()));
    bdx::AutomateAcycliqueMin cles(UniChemin("listes_09.psi"), 0);
    ASSERT_TRUE(cles.EstOuvert());
    bdx::FichierIndexe numeros;
    numeros.Ouvre(UniChemin("listes_09.psi"), cles.DonneLongueur());
    EXPECT_EQ(static_cast<long>(numeros.DonneNbEnregistrements()), l.rapport.cles);
    bdx::ListeMotsTrouves l2;
    // The letters of «chat» already in sorted order, since the automaton holds keys and not words.
    cles.ChercheMotif(UniChaine("acht", UniChaine::kCodageUTF8), l2, 0);
    ASSERT_EQ(l2.DonneNombre(), 1u);
    uint64_t n = 0;
    // The key's number picks the record, whose n entries are the words of that class.
    ASSERT_TRUE(numeros.PositionneSurEnregistrement(l2.DonnePremiere()->mot.monNumero, n));
    EXPECT_EQ(n, 1u);  // «chat»
}
