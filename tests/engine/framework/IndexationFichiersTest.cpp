// Building the corpus index: the corpus list, the positions and their sort,
// the index file byte by byte, its limits and its opening.

#include "engine/framework/IndexationFichiers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sys/Processeurs.h"
#include "tests/engine/framework/IndexationEssai.h"

using namespace indexation_essai;
using bdx::IndexationFichiers;
using bdx::PositionSuffixe;

namespace {

class IndexationConstruction : public DossierEssai {};

// Offset first, file number second, in the sorted order of the index; the expected lists below are
// written the same way.
std::vector<std::pair<uint32_t, uint16_t>> Positions(const IndexationFichiers& indexeur)
{
    std::vector<std::pair<uint32_t, uint16_t>> v;
    const bdx::ListeT<PositionSuffixe>& p = indexeur.DonnePositions();
    for (unsigned long i = 0; i < p.DonneTaille(); ++i) v.emplace_back(p[i].monDecalage, p[i].monNoFichier);
    return v;
}

// Below 128, one byte carries the value with the top bit set. From 128 on, 128 is subtracted and
// 14 bits follow the 0x40 mark, so the largest n is 16,511. For 300, v is 172 and the bytes are
// 0x40 0xAC.
std::string Compact(uint64_t n)
{
    // Only the one- and two-byte forms, written by hand.
    if (n < 128) return std::string(1, static_cast<char>(0x80 | n));
    const uint64_t v = n - 128;
    return std::string{static_cast<char>(0x40 | (v >> 8)), static_cast<char>(v & 0xFF)};
}

std::string Texte(const std::string& octets)
{
    return Compact(octets.size()) + octets;
}

std::string PetitBoutiste(uint64_t v, unsigned largeur)
{
    std::string s;
    for (unsigned i = 0; i < largeur; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// What a successful Indexe reports, in this order, even for an empty corpus. A test that expects
// an extra message inserts it at its place in a copy.
const std::vector<std::string> kMessagesConstruction = {
    "Lecture des données",
    "Création des positions",
    "Tri du tableau de suffixes",
    "Compilation",
    "Compilation : table des matières",
    "Compilation : données",
    "Compilation : tableau de suffixes",
};

}  // namespace

TEST_F(IndexationConstruction, CorpusVideDonneTroisZerosCompacts)
{
    IndexationFichiers indexeur;
    Prepare(indexeur, {});
    ASSERT_TRUE(indexeur.Indexe(UChemin("index")));
    // Each 0x80 is a compact 0: no files, no text blocks, no positions. None of the three is a
    // zero byte, so the literal needs no explicit length.
    EXPECT_EQ(Lis("index"), std::string("\x80\x80\x80"));
    EXPECT_EQ(monReceveur.mesMessages, kMessagesConstruction);
    EXPECT_EQ(Utf8(indexeur.DonneCheminIndex()), Chemin("index"));
}

TEST_F(IndexationConstruction, AbabDonneLesSuffixesTries)
{
    Ecris("abab.txt", "abab");
    IndexationFichiers indexeur;
    Prepare(indexeur, {"abab.txt"});
    ASSERT_TRUE(indexeur.Indexe(UChemin("index")));
    // ab, abab, b, bab.
    EXPECT_EQ(Positions(indexeur), (std::vector<std::pair<uint32_t, uint16_t>>{{2, 0}, {0, 0}, {3, 0}, {1, 0}}));
    // The length stays 0 after the construction and has no place in the entries below, which hold
    // a four-byte offset and a two-byte file number.
    EXPECT_EQ(indexeur.DonnePositions()[0].maLongueur, 0);

    // Three sections, each opened by a compact count. The contents give, per file, the number of
    // attributes and their names and values; the data give each text with its length, repeated on
    // four bytes after it; the suffix array gives one entry per byte of text.
    const std::string attendu = Compact(1) + Compact(1) + Texte("chemin") + Texte("abab.txt") +  // contents
                                Compact(1) + Texte("abab") + PetitBoutiste(4, 4) +               // data
                                Compact(4) + PetitBoutiste(2, 4) + PetitBoutiste(0, 2) + PetitBoutiste(0, 4) +
                                PetitBoutiste(0, 2) + PetitBoutiste(3, 4) + PetitBoutiste(0, 2) + PetitBoutiste(1, 4) +
                                PetitBoutiste(0, 2);
    EXPECT_EQ(Lis("index"), attendu);
}

// Compared as signed, \xE9 would sort before a and the last suffix would come first. The literal
// of the first file is cut in two because the hex escape would otherwise take the c as one more
// digit.
TEST_F(IndexationConstruction, SuffixesDePlusieursFichiersEtOctetsHauts)
{
    // The byte order is unsigned; a suffix ends its file (the shorter first).
    Ecris("a",
          "b\xE9"
          "c");
    Ecris("b", "ba");
    IndexationFichiers indexeur;
    Prepare(indexeur, {"a", "b"});
    ASSERT_TRUE(indexeur.Indexe(UChemin("index")));
    // a, ba, b\xE9c, c, \xE9c.
    EXPECT_EQ(Positions(indexeur),
              (std::vector<std::pair<uint32_t, uint16_t>>{{1, 1}, {0, 1}, {0, 0}, {2, 0}, {1, 0}}));
}

TEST_F(IndexationConstruction, TriSurLeFilAppelantOuSurPlusieursFils)
{
    // The same suffix array whatever the processor count, small corpus (on
    // the calling thread) or larger one (on the sorting threads).
    std::string texte;
    // The numbers differ for each i, because 7919 and the prime 100003 share no factor and i stays
    // below 100003. They break the repetition of the sentence, so two suffixes part within a few
    // dozen bytes and not after thousands.
    for (int i = 0; i < 3000; ++i) texte += "le chat et le chien " + std::to_string(i * 7919 % 100003) + " ";
    Ecris("long", texte);
    Ecris("court", "abc");
    std::vector<std::vector<std::pair<uint32_t, uint16_t>>> obtenus;
    for (int p : {1, 2, 8}) {
        plat::MetsNbProcesseursEssai(p);
        IndexationFichiers indexeur;
        Prepare(indexeur, {"court", "long"});
        ASSERT_TRUE(indexeur.Indexe(UChemin("index")));
        obtenus.push_back(Positions(indexeur));
    }
    // The count is set outside the indexer and outlives it, so it goes back to 0 before the ASSERT
    // below, which can leave the test early.
    plat::MetsNbProcesseursEssai(0);
    ASSERT_EQ(obtenus[0].size(), texte.size() + 3);
    // Sorted: each suffix compares at or below the next over 500 bytes.
    const std::string textes[2] = {"abc", texte};
    for (size_t i = 1; i < obtenus[0].size(); ++i) {
        const auto [d1, f1] = obtenus[0][i - 1];
        const auto [d2, f2] = obtenus[0][i];
        // strncmp compares unsigned bytes and stops at the final zero, which matches the order of
        // the index: a suffix that is a prefix of another comes first.
        EXPECT_LE(std::strncmp(textes[f1].c_str() + d1, textes[f2].c_str() + d2, 500), 0) << i;
    }
    // Suffixes differ within 500 bytes here, so the order is the same.
    EXPECT_EQ(obtenus[1], obtenus[0]);
    EXPECT_EQ(obtenus[2], obtenus[0]);
}

TEST_F(IndexationConstruction, FichierManquantGardeLesNumerosDesAutres)
{
    Ecris("un", "xy");
    Ecris("trois", "z");
    IndexationFichiers indexeur;
    Prepare(indexeur, {"un", "deux", "trois"});
    ASSERT_TRUE(indexeur.Indexe(UChemin("index")));
    std::vector<std::string> attendus = kMessagesConstruction;
    // The missing file is reported while the data are read, so after the first message; the other
    // steps go on.
    attendus.insert(attendus.begin() + 1, "Impossible d'ouvrir : " + Chemin("deux"));
    EXPECT_EQ(monReceveur.mesMessages, attendus);
    // trois keeps the number 2: the gap stays, so numbers still match the list given by the
    // caller.
    EXPECT_EQ(Positions(indexeur), (std::vector<std::pair<uint32_t, uint16_t>>{{0, 0}, {1, 0}, {0, 2}}));
    EXPECT_EQ(indexeur.DonneDonnees(1).maLongueur, 0u);
    EXPECT_STREQ(indexeur.DonneDonnees(1).monTexte, "");
    // The empty block: a length 0 and its four bytes 0.
    const std::string index = Lis("index");
    EXPECT_NE(index.find(Texte("xy") + PetitBoutiste(2, 4) + Texte("") + PetitBoutiste(0, 4) + Texte("z")),
              std::string::npos);
}

TEST_F(IndexationConstruction, EntiersCompactsDesLongueurs)
{
    // The limits of the compact form. 127 is the last one-byte value; 128 starts the two-byte form
    // at zero; 16,512 = 128 + 16,384 starts the three-byte form at zero. The strings with zero
    // bytes need their explicit length.
    struct Cas {
        size_t longueur;
        std::string octets;
    } cas[] = {
        {127, "\xFF"},
        {128, std::string("\x40\x00", 2)},
        {16512, std::string("\x20\x00\x00", 3)},
    };
    for (const Cas& c : cas) {
        Ecris("f", std::string(c.longueur, 'x'));
        IndexationFichiers indexeur;
        Prepare(indexeur, {"f"});
        ASSERT_TRUE(indexeur.Indexe(UChemin("index")));
        const std::string index = Lis("index");
        // The data block's length, then its bytes.
        const std::string debutDonnees = Compact(1) + Texte("chemin") + Texte("f") + Compact(1);
        const size_t debut = index.find(debutDonnees);
        ASSERT_NE(debut, std::string::npos);
        EXPECT_EQ(index.substr(debut + debutDonnees.size(), c.octets.size()), c.octets) << c.longueur;
        // The count of positions, after the block and its length.
        const size_t apresBloc = debut + debutDonnees.size() + c.octets.size() + c.longueur + 4;
        EXPECT_EQ(index.substr(apresBloc, c.octets.size()), c.octets) << c.longueur;
        EXPECT_EQ(index.size(), apresBloc + c.octets.size() + 6 * c.longueur);
    }
}

TEST_F(IndexationConstruction, LisCorpusDeuxCorpusEtContenuEnXML)
{
    // One file stands outside any corpus element and is not counted; the empty fichier element
    // counts as a file without attributes, so three remain from the two corpus elements.
    Ecris("corpus.xml",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<liste>\n"
          " <fichier><chemin>hors.txt</chemin></fichier>\n"
          " <corpus>\n"
          "  <fichier>\n"
          "   <chemin>un.txt</chemin>\n"
          "   <titre>Le <i>petit</i> livre &amp; l’été</titre>\n"
          "   <auteur>Anne</auteur>\n"
          "  </fichier>\n"
          "  <fichier/>\n"
          " </corpus>\n"
          " <corpus><fichier><chemin>deux.txt</chemin><auteur/></fichier></corpus>\n"
          "</liste>\n");
    IndexationFichiers indexeur;
    ASSERT_TRUE(indexeur.LisCorpus(UChemin("corpus.xml")));
    ASSERT_EQ(indexeur.DonneNbFichiers(), 3u);
    const bdx::AttributsFichier& un = indexeur.DonneFichier(0);
    ASSERT_EQ(un.DonneTaille(), 4u);
    EXPECT_EQ(Utf8(un[0].monNom), "chemin");
    EXPECT_EQ(Utf8(IndexationFichiers::DonneChemin(un)), "un.txt");
    // The value is the inner XML as written: tags stay and the entity is not decoded.
    EXPECT_EQ(Utf8(IndexationFichiers::DonneTitre(un)), "Le <i>petit</i> livre &amp; l’été");
    // An element inside an attribute's element is an attribute too.
    EXPECT_EQ(Utf8(un[2].monNom), "i");
    EXPECT_EQ(Utf8(un[2].maValeur), "petit");
    EXPECT_EQ(Utf8(IndexationFichiers::DonneAuteur(un)), "Anne");
    // A name that is not present gives an empty text, the same answer as the empty auteur element
    // of the third file.
    EXPECT_EQ(Utf8(IndexationFichiers::DonneAttribut(un, U("editeur"))), "");
    EXPECT_EQ(indexeur.DonneFichier(1).DonneTaille(), 0u);
    EXPECT_EQ(Utf8(IndexationFichiers::DonneChemin(indexeur.DonneFichier(2))), "deux.txt");
    EXPECT_EQ(Utf8(IndexationFichiers::DonneAuteur(indexeur.DonneFichier(2))), "");

    // A second list adds up.
    ASSERT_TRUE(indexeur.LisCorpus(UChemin("corpus.xml")));
    EXPECT_EQ(indexeur.DonneNbFichiers(), 6u);
}

TEST_F(IndexationConstruction, LisCorpusIllisibleOuSansCorpusNAjouteRien)
{
    // The first file is well formed and the second is never closed; the list stays empty, so a
    // parse error discards the files read before it.
    Ecris("casse.xml", "<corpus><fichier><chemin>a</chemin></fichier><fichier><chemin>b</chemin></corpus>");
    Ecris("autre.xml", "<liste><fichier><chemin>a</chemin></fichier></liste>");
    IndexationFichiers indexeur;
    EXPECT_FALSE(indexeur.LisCorpus(UChemin("casse.xml")));
    EXPECT_FALSE(indexeur.LisCorpus(UChemin("absent.xml")));
    EXPECT_TRUE(indexeur.LisCorpus(UChemin("autre.xml")));
    EXPECT_EQ(indexeur.DonneNbFichiers(), 0u);
    // With an empty list, Indexe writes an index without files.
    indexeur.DefinisReceveur(&monReceveur);
    ASSERT_TRUE(indexeur.Indexe(UChemin("index")));
    EXPECT_EQ(Lis("index"), std::string("\x80\x80\x80"));
}

TEST_F(IndexationConstruction, AttributsDefinisEtAjoutes)
{
    bdx::AttributsFichier fichier;
    // AjouteAttribut appends even when the name is there, while DefinisChemin replaces the path:
    // two titles and one path make three pairs.
    IndexationFichiers::AjouteAttribut(fichier, U("titre"), U("Un"));
    IndexationFichiers::DefinisChemin(fichier, UniChemin("a.txt"));
    IndexationFichiers::AjouteAttribut(fichier, U("titre"), U("Deux"));
    IndexationFichiers::DefinisChemin(fichier, UniChemin("b.txt"));
    ASSERT_EQ(fichier.DonneTaille(), 3u);
    EXPECT_EQ(Utf8(IndexationFichiers::DonneChemin(fichier)), "b.txt");
    // The first pair of a name.
    EXPECT_EQ(Utf8(IndexationFichiers::DonneTitre(fichier)), "Un");
    // Exact comparison of the names.
    EXPECT_EQ(Utf8(IndexationFichiers::DonneAttribut(fichier, U("Titre"))), "");

    IndexationFichiers indexeur;
    bdx::ListeT<UniChemin> chemins;
    chemins.AjouteFin(UniChemin("x"));
    indexeur.DefinisFichiers(chemins);
    // DefinisFichiers replaces the list, unlike LisCorpus, so the second call leaves one file.
    indexeur.DefinisFichiers(chemins);
    ASSERT_EQ(indexeur.DonneNbFichiers(), 1u);
    ASSERT_EQ(indexeur.DonneFichier(0).DonneTaille(), 1u);
    EXPECT_EQ(Utf8(IndexationFichiers::DonneChemin(indexeur.DonneFichier(0))), "x");
}

TEST_F(IndexationConstruction, TropDeFichiersRefuseSansIndex)
{
    // One more than the 65,536 numbers (0 to 65,535) that the two bytes of a file number can hold.
    // The files need not exist: the refusal comes first, and no opening error is among the two
    // messages.
    std::vector<std::string> noms(65537, "absent");
    IndexationFichiers indexeur;
    Prepare(indexeur, noms);
    EXPECT_FALSE(indexeur.Indexe(UChemin("index")));
    EXPECT_FALSE(std::filesystem::exists(Chemin("index")));
    ASSERT_EQ(monReceveur.mesMessages.size(), 2u);
    EXPECT_EQ(monReceveur.mesMessages[1], "Le corpus compte plus de 65 536 fichiers : index non créé");
}

TEST_F(IndexationConstruction, FichierDeQuatreGioRefuseSansLeLire)
{
    Ecris("petit", "abc");
    Ecris("enorme", "");
    // A sparse file: no disk space is taken.
    std::filesystem::resize_file(Chemin("enorme"), uint64_t{1} << 32);
    IndexationFichiers indexeur;
    Prepare(indexeur, {"petit", "enorme"});
    EXPECT_FALSE(indexeur.Indexe(UChemin("index")));
    EXPECT_FALSE(std::filesystem::exists(Chemin("index")));
    ASSERT_FALSE(monReceveur.mesMessages.empty());
    EXPECT_EQ(monReceveur.mesMessages.back(), "Fichier de 4 Gio ou plus : " + Chemin("enorme") + " ; index non créé");
}

TEST_F(IndexationConstruction, IndexImpossibleACreer)
{
    IndexationFichiers indexeur;
    Prepare(indexeur, {});
    EXPECT_FALSE(indexeur.Indexe(UChemin("absent/index")));
    ASSERT_FALSE(monReceveur.mesMessages.empty());
    EXPECT_EQ(monReceveur.mesMessages.back(), "Impossible de créer : " + Chemin("absent/index"));
}

TEST_F(IndexationConstruction, EcritureEchoueeSignalee)
{
    // Linux's device where every write fails: the index is not reported
    // written.
    Ecris("f", "abc");
    IndexationFichiers indexeur;
    Prepare(indexeur, {"f"});
    // Opening the device succeeds, so this failure can only be seen from the writes or the final
    // flush: a few bytes may stay buffered until then.
    EXPECT_FALSE(indexeur.Indexe(UniChemin("/dev/full")));
    ASSERT_FALSE(monReceveur.mesMessages.empty());
    EXPECT_EQ(monReceveur.mesMessages.back(), "Écriture incomplète : /dev/full");
}

TEST_F(IndexationConstruction, ReceveurParDefautSurLaSortieDErreur)
{
    IndexationFichiers indexeur;
    indexeur.DefinisDossierCorpus(UniChemin(monDossier.string().c_str()));
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(indexeur.Indexe(UChemin("index")));
    const std::string sortie = ::testing::internal::GetCapturedStderr();
    std::string attendue;
    for (const std::string& m : kMessagesConstruction) attendue += m + "\n";
    EXPECT_EQ(sortie, attendue);
}

// ---- Opening

namespace {

class IndexationOuverture : public DossierEssai {
protected:
    // An index of two files with attributes.
    void Construis()
    {
        // 12 bytes here and 9 in the second file, whose accents and apostrophe take several bytes
        // in UTF-8: 21 positions in all.
        Ecris("un.txt", "le chat dort");
        Ecris("deux.txt", "l’été");
        Ecris("corpus.xml",
              "<corpus><fichier><chemin>un.txt</chemin><titre>Un</titre><auteur>A &amp; B</auteur></fichier>"
              "<fichier><chemin>deux.txt</chemin><titre>Deux</titre></fichier></corpus>");
        monConstructeur.DefinisReceveur(&monReceveur);
        monConstructeur.DefinisDossierCorpus(UniChemin(monDossier.string().c_str()));
        ASSERT_TRUE(monConstructeur.LisCorpus(UChemin("corpus.xml")));
        ASSERT_TRUE(monConstructeur.Indexe(UChemin("index")));
    }

    // Kept after the construction so that tests can compare what is read back with what was built.
    IndexationFichiers monConstructeur;
};

}  // namespace

TEST_F(IndexationOuverture, RelitContenusTextesEtPositions)
{
    Construis();
    // The same checks run with both settings of DefinisEnMemoire, whose answers must not differ.
    for (bool enMemoire : {false, true}) {
        IndexationFichiers lecteur;
        lecteur.DefinisEnMemoire(enMemoire);
        // Ouvre returns the place where the positions start; this is never 0 in a valid index,
        // since two sections come before, so 0 can mean refusal.
        const uint64_t debut = lecteur.Ouvre(UChemin("index"));
        ASSERT_GT(debut, 0u);
        EXPECT_EQ(lecteur.DonneDebutPositions(), debut);
        EXPECT_EQ(Utf8(lecteur.DonneCheminIndex()), Chemin("index"));
        ASSERT_EQ(lecteur.DonneNbFichiers(), 2u);
        for (unsigned long i = 0; i < 2; ++i) {
            const bdx::AttributsFichier& attendu = monConstructeur.DonneFichier(i);
            const bdx::AttributsFichier& relu = lecteur.DonneFichier(i);
            ASSERT_EQ(relu.DonneTaille(), attendu.DonneTaille());
            for (unsigned long a = 0; a < relu.DonneTaille(); ++a) {
                EXPECT_EQ(Utf8(relu[a].monNom), Utf8(attendu[a].monNom));
                EXPECT_EQ(Utf8(relu[a].maValeur), Utf8(attendu[a].maValeur));
            }
            EXPECT_EQ(lecteur.DonneDonnees(i).maLongueur, monConstructeur.DonneDonnees(i).maLongueur);
            EXPECT_STREQ(lecteur.DonneDonnees(i).monTexte, monConstructeur.DonneDonnees(i).monTexte);
        }
        EXPECT_EQ(Utf8(IndexationFichiers::DonneAuteur(lecteur.DonneFichier(0))), "A &amp; B");
        const bdx::ListeT<PositionSuffixe>& positions = monConstructeur.DonnePositions();
        ASSERT_EQ(lecteur.DonneNbPositions(), positions.DonneTaille());
        for (unsigned long k = 0; k < positions.DonneTaille(); ++k) {
            PositionSuffixe p;
            // A mark value, to see that LisPosition fills the offset and the file number only.
            p.maLongueur = 7;
            ASSERT_TRUE(lecteur.LisPosition(k, p, 0));
            EXPECT_EQ(p.monDecalage, positions[k].monDecalage);
            EXPECT_EQ(p.monNoFichier, positions[k].monNoFichier);
            EXPECT_EQ(p.maLongueur, 7);  // left as the caller set it
        }
        PositionSuffixe p;
        // The size is the first index out of range. 2^40 also checks that the index is not cut to
        // 32 bits, where it would become 0 and be accepted.
        EXPECT_FALSE(lecteur.LisPosition(positions.DonneTaille(), p, 0));
        EXPECT_FALSE(lecteur.LisPosition(uint64_t{1} << 40, p, 1));
    }
}

TEST_F(IndexationOuverture, IndexTronqueRefuse)
{
    Construis();
    const std::string index = Lis("index");
    // Every shorter prefix of the file is refused.
    for (size_t n = 0; n < index.size(); ++n) {
        // n = 0 is the empty file. Each cut must also leave the reader empty, with exactly one
        // message, so that no part of a half-read index remains usable.
        Ecris("tronque", index.substr(0, n));
        ReceveurEssai receveur;
        IndexationFichiers lecteur;
        lecteur.DefinisReceveur(&receveur);
        EXPECT_EQ(lecteur.Ouvre(UChemin("tronque")), 0u) << n;
        EXPECT_EQ(lecteur.DonneNbPositions(), 0u);
        EXPECT_EQ(lecteur.DonneNbFichiers(), 0u);
        EXPECT_EQ(receveur.mesMessages.size(), 1u) << n;
        PositionSuffixe p;
        EXPECT_FALSE(lecteur.LisPosition(0, p, 0));
    }
}

TEST_F(IndexationOuverture, IndexIncoherentRefuse)
{
    // Valid sections to build on: one file without attributes, then one block, abc, with its
    // length repeated. The cases further down add to them or spoil a value, and the reason in the
    // message shows which check refused the index.
    const std::string contenus = Compact(1) + Compact(0);
    const std::string donnees = Compact(1) + Texte("abc") + PetitBoutiste(3, 4);
    auto entree = [](uint32_t decalage, uint16_t fichier) {
        return PetitBoutiste(decalage, 4) + PetitBoutiste(fichier, 2);
    };
    // A null raison marks the index that must open. Its position (2, 0) is the last byte of abc;
    // (3, 0) is one past it and is refused, as is file 1 when only file 0 exists.
    struct Cas {
        const char* nom;
        std::string octets;
        const char* raison;
    } cas[] = {
        {"bon", contenus + donnees + Compact(1) + entree(2, 0), nullptr},
        {"nombre de fichiers immense", std::string("\x01\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 9), "table des matières"},
        {"trop de fichiers", std::string("\x1F\xFF\xFF\xFF", 4) + std::string(70000, '\x80'), "table des matières"},
        {"attributs au-delà du fichier", Compact(1) + std::string("\x10\xFF\xFF\xFF\xFF", 5), "table des matières"},
        {"bloc plus long que le fichier", contenus + Compact(1) + Compact(100) + "abc", "données"},
        {"longueur de bloc fausse", contenus + Compact(1) + Texte("abc") + PetitBoutiste(4, 4) + Compact(0), "données"},
        {"positions au-delà du fichier", contenus + donnees + Compact(100) + entree(0, 0), "tableau de suffixes"},
        {"fichier hors des données", contenus + donnees + Compact(1) + entree(0, 1), "position hors des données"},
        {"décalage hors du texte", contenus + donnees + Compact(1) + entree(3, 0), "position hors des données"},
    };
    // Counts are checked against what the file can hold: 100 positions announced with six bytes
    // present are refused.
    for (const Cas& c : cas) {
        Ecris("index", c.octets);
        for (bool enMemoire : {false, true}) {
            ReceveurEssai receveur;
            IndexationFichiers lecteur;
            lecteur.DefinisReceveur(&receveur);
            lecteur.DefinisEnMemoire(enMemoire);
            const uint64_t debut = lecteur.Ouvre(UChemin("index"));
            if (c.raison == nullptr) {
                EXPECT_GT(debut, 0u) << c.nom;
                EXPECT_EQ(lecteur.DonneNbPositions(), 1u);
                EXPECT_TRUE(receveur.mesMessages.empty());
                continue;
            }
            EXPECT_EQ(debut, 0u) << c.nom;
            EXPECT_EQ(lecteur.DonneNbPositions(), 0u) << c.nom;
            ASSERT_EQ(receveur.mesMessages.size(), 1u) << c.nom;
            EXPECT_EQ(receveur.mesMessages[0], std::string("Index non valide (") + c.raison + ") : " + Chemin("index"))
                << c.nom;
        }
    }
}

TEST_F(IndexationOuverture, IndexAbsent)
{
    ReceveurEssai receveur;
    IndexationFichiers lecteur;
    lecteur.DefinisReceveur(&receveur);
    EXPECT_EQ(lecteur.Ouvre(UChemin("absent")), 0u);
    // An index that cannot be opened has its own message, not the one for an invalid index.
    EXPECT_EQ(receveur.mesMessages, (std::vector<std::string>{"Impossible d'ouvrir : " + Chemin("absent")}));
}
