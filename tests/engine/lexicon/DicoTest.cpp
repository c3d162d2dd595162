#include "engine/lexicon/Dico.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "base/bytes/CAutomateDet.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/EcrivainLexique.h"
#include "engine/lexicon/GenerateurVariantes.h"
#include "engine/lexicon/TrieU.h"
#include "tests/engine/lexicon/AnalexLectures.h"
#include "tests/engine/lexicon/LexiqueEssai.h"

namespace {

using essai_lexique::AlertesEnregistrees;
using essai_lexique::InstalleLexique;
using essai_lexique::NouvelEcrivain;

struct Petit {
    EcrivainLexique ecrivain = NouvelEcrivain();
    std::vector<int> cles;
    Petit()
    {
        // Lexemes numbered 1 to 100 in entry order: "m000" ... "m099".
        for (int i = 0; i < 100; ++i) {
            char forme[8];
            std::snprintf(forme, sizeof forme, "m%03d", i);
            cles.push_back(ecrivain.AjouteLexeme(forme, SuiteBits().Categorie(45, 0, false)));
        }
        ecrivain.AjouteForme("m000s", cles[0]);
        // Known-lexeme codes 8, 9, 78 and 79.
        for (int code : {8, 9, 78, 79}) ecrivain.MetsLexieConnue(code, cles[static_cast<std::size_t>(code)]);
        // Class values: lexeme number n has class n - 1 (99 for the last).
        for (int i = 0; i < 100; ++i)
            ecrivain.MetsClasseLexie(cles[static_cast<std::size_t>(i)], static_cast<uint8_t>(i));
        std::string erreur;
        EXPECT_TRUE(ecrivain.Termine(&erreur)) << erreur;
    }
};

class Compte : public RecepteurEntrees {
public:
    void Recoit(const EntreeTrouvee& e) override { positions.push_back(e.position); }
    std::vector<int32_t> positions;
};

void Ecris(const std::string& chemin, const std::vector<uint8_t>& octets, std::size_t taille)
{
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(taille));
}

TEST(Dico, OuvertureEtRacine)
{
    Petit p;
    InstalleLexique(p.ecrivain);
    Dico dico(nullptr);
    EXPECT_FALSE(dico.EstOuvert());
    dico.Ouvre(0);
    EXPECT_FALSE(dico.EstOuvert());
    EXPECT_TRUE(TablesCodesQuatreCaracteresExistent());
    EXPECT_NE(dico.DonneNiveauUsager(-1), nullptr);
    EXPECT_EQ(dico.DonneNiveauUsager(1), nullptr);
    // A root outside the trie leaves the lexicon closed too.
    dico.Ouvre(1 << 30);
    EXPECT_FALSE(dico.EstOuvert());
    dico.Ouvre(Dico::kRacineDesTables);
    ASSERT_TRUE(dico.EstOuvert());
    EXPECT_EQ(dico.DonneRacine(), static_cast<int32_t>(p.ecrivain.DonneRacine()));
    EXPECT_EQ(dico.DonnePasse(), 0);

    Compte c;
    const std::string forme = "m042";
    dico.ChercheExacte(forme.data(), forme.data() + forme.size(), c);
    ASSERT_EQ(c.positions.size(), 1u);
    EXPECT_EQ(c.positions[0], p.ecrivain.DonnePosition(p.cles[42]));
    // A form holding 0xFF is never looked up.
    Compte rien;
    const std::string avecFF = "m042\xFF";
    dico.ChercheExacte(avecFF.data(), avecFF.data() + avecFF.size(), rien);
    EXPECT_TRUE(rien.positions.empty());
    LibereDonneesLexique();
    EXPECT_FALSE(TablesCodesQuatreCaracteresExistent());
}

TEST(Dico, LexiesConnuesDe9a78)
{
    Petit p;
    InstalleLexique(p.ecrivain);
    Dico dico(nullptr);
    dico.Ouvre(Dico::kRacineDesTables);
    ASSERT_TRUE(dico.EstOuvert());
    struct Cas {
        int code;
        bool trouve;
    };
    for (const Cas c : {Cas{8, false}, Cas{9, true}, Cas{78, true}, Cas{79, false}}) {
        int index = 5;
        const int32_t id = p.ecrivain.DonneNoLexie(p.cles[static_cast<std::size_t>(c.code)]);
        ASSERT_GT(id, 0);
        EXPECT_EQ(Dico::ChercheLexieConnueParmi9a78(id, &index), c.trouve) << c.code;
        EXPECT_EQ(index, c.trouve ? c.code : -1) << c.code;
    }
    int index = 5;
    EXPECT_FALSE(Dico::ChercheLexieConnueParmi9a78(0, &index));  // code 0's value matches nothing
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(Dico::ChercheLexieConnueParmi9a78(-3, &index));
    LibereDonneesLexique();
}

TEST(Dico, DonneesRefuseesPuisReprises)
{
    Petit p;
    const std::string dossier = InstalleLexique(p.ecrivain);
    const std::string psi = dossier + "/Zaduzodu.psi";
    const std::string tables = dossier + "/Zaduzodu.tables";
    const auto& fichier = p.ecrivain.DonneFichierLexique();

    // Tables of another lexicon (another CRC).
    EcrivainLexique autre = NouvelEcrivain();
    autre.AjouteLexeme("z", SuiteBits().Categorie(45, 0, false));
    std::string erreur;
    ASSERT_TRUE(autre.Termine(&erreur));
    Ecris(tables, autre.DonneFichierTables(), autre.DonneFichierTables().size());

    struct Cas {
        const char* nom;
        std::size_t taillePsi;  // bytes of the lexicon file written
        bool autresTables;
    };
    const Cas cas[] = {{"autre CRC", fichier.size(), true},
                       {"tronqué", fichier.size() - 10, false},
                       {"tête seule", 1632, false},
                       {"vide", 0, false}};
    for (const auto& c : cas) {
        Ecris(tables, c.autresTables ? autre.DonneFichierTables() : p.ecrivain.DonneFichierTables(),
              (c.autresTables ? autre.DonneFichierTables() : p.ecrivain.DonneFichierTables()).size());
        Ecris(psi, fichier, c.taillePsi);
        LibereDonneesLexique();
        AlertesEnregistrees alertes;
        Dico dico(nullptr);
        EXPECT_ANY_THROW(dico.Ouvre(Dico::kRacineDesTables)) << c.nom;
        EXPECT_FALSE(dico.EstOuvert()) << c.nom;
        ASSERT_EQ(alertes.mesMessages.size(), 1u) << c.nom;
        EXPECT_EQ(alertes.mesMessages[0],
                  "Erreur d’initialisation. Impossible de poursuivre l’exécution de la commande.");
    }
    // A failed load is not kept: once the files are whole, the next Ouvre
    // succeeds.
    Ecris(tables, p.ecrivain.DonneFichierTables(), p.ecrivain.DonneFichierTables().size());
    Ecris(psi, fichier, fichier.size());
    Dico dico(nullptr);
    dico.Ouvre(Dico::kRacineDesTables);
    EXPECT_TRUE(dico.EstOuvert());
    LibereDonneesLexique();
}

TEST(TablesZaduzodu, Crc32ParHuitOctetsCommeBitABit)
{
    // The sum by eight bytes against the sum bit by bit, on every length up
    // to 70 and every start in a word, and summed in two pieces.
    const auto bitABit = [](const uint8_t* p, std::size_t n, uint32_t crc) {
        crc = ~crc;
        for (std::size_t i = 0; i < n; ++i) {
            crc ^= p[i];
            for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
        return ~crc;
    };
    EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(Crc32(nullptr, 0), 0u);
    std::vector<uint8_t> octets(80);
    uint32_t graine = 7;
    for (int essai = 0; essai < 40; ++essai) {
        for (uint8_t& o : octets) {
            graine = graine * 1103515245u + 12345u;
            o = static_cast<uint8_t>(graine >> 16);
        }
        for (std::size_t debut = 0; debut < 8; ++debut) {
            for (std::size_t n = 0; debut + n <= 70; ++n) {
                const uint8_t* p = octets.data() + debut;
                ASSERT_EQ(Crc32(p, n), bitABit(p, n, 0)) << debut << " " << n;
                const std::size_t m = n / 3;
                ASSERT_EQ(Crc32(p + m, n - m, Crc32(p, m)), bitABit(p, n, 0)) << debut << " " << n;
                ASSERT_EQ(Crc32(p, n, graine), bitABit(p, n, graine));
            }
        }
    }
}

TEST(TablesZaduzodu, FormatEtRefus)
{
    Petit p;
    const std::vector<uint8_t>& octets = p.ecrivain.DonneFichierTables();
    auto t = TablesZaduzodu::Lis(octets.data(), octets.size());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->mesPositionsLexies.size(), 100u);
    EXPECT_EQ(t->DonneNoLexie(t->mesPositionsLexies[41]), 42);
    EXPECT_EQ(t->DonnePositionLexie(42), t->mesPositionsLexies[41]);
    EXPECT_EQ(t->DonneNoLexie(t->mesPositionsLexies[41] + 1), 0);
    // The hashed index of the positions and the bisection without it give
    // the same numbers, and 0 between two entries.
    TablesZaduzodu sansIndex = *t;
    sansIndex.monIndexPositions.clear();
    for (std::size_t i = 0; i < t->mesPositionsLexies.size(); ++i) {
        const uint32_t position = t->mesPositionsLexies[i];
        EXPECT_EQ(t->DonneNoLexie(position), static_cast<int32_t>(i + 1)) << i;
        EXPECT_EQ(sansIndex.DonneNoLexie(position), static_cast<int32_t>(i + 1)) << i;
        EXPECT_EQ(t->DonneNoLexie(position + 1), sansIndex.DonneNoLexie(position + 1)) << i;
    }
    EXPECT_EQ(t->DonneNoLexie(0), 0);
    EXPECT_EQ(t->DonnePositionLexie(0), 0u);
    EXPECT_EQ(t->DonnePositionLexie(101), 0u);
    EXPECT_EQ(t->DonneCodeLettre(35), '&');
    EXPECT_EQ(t->DonneCodeLettre(12), '-');
    EXPECT_TRUE(t->AClasses());
    EXPECT_EQ(t->DonneClasse(42), 41);
    EXPECT_EQ(t->DonneClasse(100), 99);
    for (int32_t no : {-1, 0, 101}) EXPECT_EQ(t->DonneClasse(no), 0) << no;
    EXPECT_EQ(t->Ecris(), octets);
    // A class table of another size than the lexemes', or with a class
    // above 99, is refused; an empty one (no frequencies) is read.
    for (int cas = 0; cas < 3; ++cas) {
        TablesZaduzodu autre = *t;
        if (cas == 0) autre.mesClasses.pop_back();
        if (cas == 1) autre.mesClasses[7] = 100;
        if (cas == 2) autre.mesClasses.clear();
        const std::vector<uint8_t> o = autre.Ecris();
        const auto relue = TablesZaduzodu::Lis(o.data(), o.size());
        EXPECT_EQ(relue != nullptr, cas == 2) << cas;
        if (relue) {
            EXPECT_FALSE(relue->AClasses());
            EXPECT_EQ(relue->DonneClasse(42), 0);
        }
    }
    // Every truncation and every changed byte is refused.
    for (std::size_t n = 0; n < octets.size(); n += 7) {
        EXPECT_EQ(TablesZaduzodu::Lis(octets.data(), n), nullptr) << n;
    }
    for (std::size_t i = 0; i < octets.size(); i += 13) {
        std::vector<uint8_t> abime = octets;
        abime[i] ^= 0x5A;
        EXPECT_EQ(TablesZaduzodu::Lis(abime.data(), abime.size()), nullptr) << i;
    }
}

TEST(EcrivainLexique, Limites)
{
    struct Cas {
        const char* nom;
        void (*prepare)(EcrivainLexique&);
    };
    const Cas cas[] = {
        {"contenu en ligne de plus de 2 047 bits",
         [](EcrivainLexique& e) {
             e.AjouteLexeme("long", SuiteBits().Categorie(45, 0, false).Bits(0, 32).Suite([] {
                 SuiteBits s;
                 for (int i = 0; i < 70; ++i) s.Bits(0, 30);
                 return s;
             }()));
         }},
        {"enregistrement de niveau 2 de plus de 2 000 octets",
         [](EcrivainLexique& e) {
             e.AjouteLexeme("a", SuiteBits().Categorie(45, 0, false));
             SuiteBits s;
             for (int i = 0; i < 501; ++i) s.Bits(0, 32);
             e.AjouteEnregistrementNiveau2(s);
         }},
        {"texte au-delà de 8 191 octets de sa base",
         [](EcrivainLexique& e) {
             SuiteBits loin;
             for (int i = 0; i < 450; ++i) loin.Bits(0, 32);
             // Seven texts of one lexeme, 10,801 bytes from the first to
             // the last.
             SuiteBits contenu;
             contenu.Categorie(45, 0, false);
             contenu.CodeTrait(2703).TexteNiveau2(e.AjouteEnregistrementNiveau2(SuiteBits().Bits(1, 8)));
             for (int i = 0; i < 6; ++i) contenu.CodeTrait(2703).TexteNiveau2(e.AjouteEnregistrementNiveau2(loin));
             e.AjouteLexeme("a", contenu);
         }},
        {"symbole sans code", [](EcrivainLexique& e) { e.AjouteLexeme("a", SuiteBits().Code(2, 4000)); }},
        {"décodeur inexistant au niveau 2",
         [](EcrivainLexique& e) {
             e.AjouteLexeme("a", SuiteBits().Categorie(45, 0, false));
             e.AjouteEnregistrementNiveau2(SuiteBits().Code(9, 1));
         }},
        {"forme avec 0xFF", [](EcrivainLexique& e) { e.AjouteLexeme("a\xFF", SuiteBits().Categorie(45, 0, false)); }},
        {"forme vide", [](EcrivainLexique& e) { e.AjouteLexeme("", SuiteBits().Categorie(45, 0, false)); }},
        {"renvoi à un lexème inconnu", [](EcrivainLexique& e) { e.AjouteForme("b", 3); }},
        {"renvoi à une forme inconnue",
         [](EcrivainLexique& e) {
             const int a = e.AjouteLexeme("a", SuiteBits().Categorie(45, 0, false));
             e.AjouteForme("b", a, SuiteBits().PositionForme(1));
         }},
        {"texte de niveau 2 dans la suite d'une forme",
         [](EcrivainLexique& e) {
             const int a = e.AjouteLexeme("a", SuiteBits().Categorie(45, 0, false));
             e.AjouteForme("b", a, SuiteBits().TexteNiveau2(e.AjouteEnregistrementNiveau2(SuiteBits().Bits(1, 8))));
         }},
        {"suite de forme trop longue pour une entrée en ligne",
         [](EcrivainLexique& e) {
             const int a = e.AjouteLexeme("a", SuiteBits().Categorie(45, 0, false));
             SuiteBits longue;
             for (int i = 0; i < 70; ++i) longue.Bits(0, 32);
             e.AjouteForme("b", a, longue);
         }},
        {"valeur trop large",
         [](EcrivainLexique& e) {
             const int a = e.AjouteLexeme("a", SuiteBits().Categorie(45, 0, false));
             e.AjouteLexeme("b", SuiteBits().Categorie(45, 0, false).PositionLexeme(a, 2));
         }},
        {"lexique sans forme", [](EcrivainLexique&) {}},
        {"classe au-delà de 99",
         [](EcrivainLexique& e) { e.MetsClasseLexie(e.AjouteLexeme("a", SuiteBits().Categorie(45, 0, false)), 100); }},
        {"classe d'un lexème inconnu",
         [](EcrivainLexique& e) {
             e.AjouteLexeme("a", SuiteBits().Categorie(45, 0, false));
             e.MetsClasseLexie(7, 30);
         }},
    };
    for (const auto& c : cas) {
        EcrivainLexique e = NouvelEcrivain();
        c.prepare(e);
        std::string erreur;
        EXPECT_FALSE(e.Termine(&erreur)) << c.nom;
        EXPECT_FALSE(erreur.empty()) << c.nom;
        EXPECT_TRUE(e.DonneFichierLexique().empty()) << c.nom;
    }
    // The largest inline content passes: 2,047 bits.
    EcrivainLexique e = NouvelEcrivain();
    SuiteBits s;
    s.Categorie(45, 0, false);  // 9 + 3 bits, with the kind bit 13
    for (int i = 0; i < 2034 / 32; ++i) s.Bits(0, 32);
    s.Bits(0, 2034 % 32);
    const int k = e.AjouteLexeme("x", s);
    std::string erreur;
    ASSERT_TRUE(e.Termine(&erreur)) << erreur;
    // Two runs give the same bytes.
    EcrivainLexique f = NouvelEcrivain();
    f.AjouteLexeme("x", s);
    ASSERT_TRUE(f.Termine(&erreur));
    EXPECT_EQ(e.DonneFichierLexique(), f.DonneFichierLexique());
    EXPECT_EQ(e.DonneFichierTables(), f.DonneFichierTables());
    EXPECT_GT(e.DonnePosition(k), 0);
    // Both regions end with 8 zero bytes.
    const auto& octets = e.DonneFichierLexique();
    for (std::size_t i = octets.size() - 8; i < octets.size(); ++i) EXPECT_EQ(octets[i], 0) << i;
}

}  // namespace

// ---- word lookup

namespace {

using essai_lexique::AnalexLectures;
using essai_lexique::LectureEnregistree;

struct LexiqueMots {
    AnalexLectures analex;
    Dico dico{&analex};
    EcrivainLexique ecrivain = NouvelEcrivain();
    std::vector<int> cles;
    explicit LexiqueMots(const std::vector<std::string>& mots = {"porte-cl\x8e", "abc", "caf\x8e", "maison",
                                                                 "\x8e\x8f\x90\x91"})
    {
        for (const std::string& mot : mots)
            cles.push_back(ecrivain.AjouteLexeme(mot, SuiteBits().Categorie(1, 0, false).CodeTrait(0)));
        std::string erreur;
        EXPECT_TRUE(ecrivain.Termine(&erreur)) << erreur;
        InstalleLexique(ecrivain);
        analex.monDico = &dico;
        dico.Ouvre(Dico::kRacineDesTables);
        EXPECT_TRUE(dico.EstOuvert());
    }
    ~LexiqueMots() { LibereDonneesLexique(); }
    const std::vector<LectureEnregistree>& Cherche(const std::string& forme, bool tolerant)
    {
        analex.Vide();
        dico.ChercheForme(forme.data(), forme.data() + forme.size(), tolerant, true, false, -1);
        return analex.mesLectures;
    }
    const std::vector<LectureEnregistree>& Analyse(const std::string& forme)
    {
        analex.Vide();
        dico.AnalyseForme(forme.data(), forme.data() + forme.size(), -1);
        return analex.mesLectures;
    }
    int MoinsDErreurs(int cle)
    {
        int n = -1;
        for (const auto& l : analex.mesLectures)
            if (l.noLexie == ecrivain.DonnePosition(cle) && (n < 0 || l.corrections < n)) n = l.corrections;
        return n;
    }
};

TEST(DicoRecherche, SeparateursToleres)
{
    LexiqueMots l;
    const int32_t porteCle = l.ecrivain.DonnePosition(l.cles[0]);
    struct Cas {
        const char* forme;
        bool tolerant;
        int corrections;  // -1: no reading
        bool espace;
    };
    const Cas cas[] = {
        {"porte-cl\x8e", false, 0, false},
        {"porte-cl\x8e", true, 0, false},
        // A space for the hyphen: only with tolerance, one correction.
        {"porte cl\x8e", false, -1, false},
        {"porte cl\x8e", true, 1, false},
        // A dash for the hyphen.
        {"porte\xD0"
         "cl\x8e",
         true, 1, false},
        // The separator missing.
        {"portecl\x8e", false, -1, false},
        {"portecl\x8e", true, 1, false},
        // Two separators where one is written: the space is skipped.
        {"porte -cl\x8e", true, -1, false},
    };
    for (const Cas& k : cas) {
        const auto& lectures = l.Cherche(k.forme, k.tolerant);
        if (k.corrections < 0) {
            EXPECT_TRUE(lectures.empty()) << k.forme;
            continue;
        }
        ASSERT_EQ(lectures.size(), 1u) << k.forme;
        EXPECT_EQ(lectures[0].noLexie, porteCle);
        EXPECT_EQ(lectures[0].corrections, k.corrections) << k.forme;
        EXPECT_EQ(lectures[0].forme, "porte-cl\x8e") << k.forme;
        EXPECT_EQ(lectures[0].longueur, static_cast<int>(std::strlen(k.forme)));
    }
    // A separator at the first character is never skipped, with or without
    // tolerance.
    EXPECT_TRUE(l.Cherche("-abc", true).empty());
    EXPECT_TRUE(l.Cherche(" abc", true).empty());
    EXPECT_EQ(l.Cherche("abc", true).size(), 1u);
    // A form followed by more text: the word ends at a cut.
    EXPECT_EQ(l.Cherche("abc def", false).size(), 1u);
    EXPECT_TRUE(l.Cherche("abcdef", false).empty());
    // A reading must reach the end the analyser requires.
    const std::string texte = "abc def";
    l.analex.Vide();
    l.analex.Etat().finRequise = texte.data() + 4;
    l.dico.ChercheForme(texte.data(), texte.data() + texte.size(), false, true, false, -1);
    EXPECT_TRUE(l.analex.mesLectures.empty());
    l.analex.Etat().finRequise = texte.data() + 3;
    l.dico.ChercheForme(texte.data(), texte.data() + texte.size(), false, true, false, -1);
    EXPECT_EQ(l.analex.mesLectures.size(), 1u);
    l.analex.Etat().finRequise = nullptr;
}

TEST(DicoRecherche, SeparateurSauteAvantUneLettre)
{
    // "a-b" written "a -b"... and a space before the letter that the entry
    // has without separator: the space is skipped, with one correction.
    AnalexLectures analex;
    Dico dico(&analex);
    EcrivainLexique e = NouvelEcrivain();
    const int cle = e.AjouteLexeme("abcd", SuiteBits().Categorie(1, 0, false).CodeTrait(0));
    std::string erreur;
    ASSERT_TRUE(e.Termine(&erreur)) << erreur;
    InstalleLexique(e);
    analex.monDico = &dico;
    dico.Ouvre(Dico::kRacineDesTables);
    const std::string forme = "ab cd";
    dico.ChercheForme(forme.data(), forme.data() + forme.size(), true, true, false, -1);
    ASSERT_EQ(analex.mesLectures.size(), 1u);
    EXPECT_EQ(analex.mesLectures[0].noLexie, e.DonnePosition(cle));
    EXPECT_EQ(analex.mesLectures[0].corrections, 1);
    EXPECT_TRUE(analex.mesLectures[0].espaceSaute);
    // The mark is cleared after the lookup.
    EXPECT_FALSE(analex.Etat().espaceSaute);
    analex.Vide();
    dico.ChercheForme(forme.data(), forme.data() + forme.size(), false, true, false, -1);
    EXPECT_TRUE(analex.mesLectures.empty());
    LibereDonneesLexique();
}

TEST(DicoRecherche, MarcheGuidee)
{
    LexiqueMots l;
    // The typed word itself: no error, no recovery pass.
    l.Analyse("maison");
    EXPECT_EQ(l.MoinsDErreurs(l.cles[3]), 0);
    EXPECT_EQ(l.dico.DonnePasse(), GenerateurVariantes::kEtatArret);
    // One position differs from the path (an accent): 1 + the cost 0; the
    // first pass found only corrections, so swapped letters are tried too.
    l.Analyse("cafe");
    EXPECT_EQ(l.MoinsDErreurs(l.cles[2]), 1);
    EXPECT_EQ(l.dico.DonnePasse(), GenerateurVariantes::kEtatTransposition);
    // Four differing positions: (4 + 1) / 2 = 2.
    l.Analyse("eeee");
    EXPECT_EQ(l.MoinsDErreurs(l.cles[4]), 2);
    // The first pass finds only readings of more than 3 errors (a letter
    // deleted and another inserted): the recovery pass runs.
    l.Analyse("maisqn");
    EXPECT_GT(l.MoinsDErreurs(l.cles[3]), 3);
    EXPECT_EQ(l.dico.DonnePasse(), GenerateurVariantes::kEtatSubstitution);
    // Nothing at all in the first pass: the recovery pass (substitutions and
    // transpositions) finds the word with two letters swapped.
    l.analex.Etat().recuperationPermise = false;
    EXPECT_TRUE(l.Analyse("amison").empty());
    EXPECT_EQ(l.dico.DonnePasse(), GenerateurVariantes::kEtatArret);
    l.analex.Etat().recuperationPermise = true;
    l.Analyse("amison");
    EXPECT_GT(l.MoinsDErreurs(l.cles[3]), 0);
    EXPECT_EQ(l.dico.DonnePasse(), GenerateurVariantes::kEtatSubstitution);
    // A restricted analyser runs it only in its states 1 and 2.
    l.analex.Etat().modeRestreint = true;
    EXPECT_TRUE(l.Analyse("amison").empty());
    l.analex.Etat().etat = 2;
    EXPECT_FALSE(l.Analyse("amison").empty());
    l.analex.Etat().modeRestreint = false;
    // Nothing for a word far from every entry, and nothing for 0xFF.
    EXPECT_TRUE(l.Analyse("zzzzzz").empty());
    EXPECT_TRUE(l.Analyse("mais\xFFon").empty());
}

// The walk passes over the entries of a node that do not fold to the typed
// letter: every entry that does is still followed, the first, the last and
// those between, one after another or apart (côté: «o» and «ô» fold alike,
// «ô» the last entry of its node), and each word of the lexicon typed as it
// is reads with no error, typed without its accents with one per accent.
TEST(DicoRecherche, MarcheGuideeSuitChaqueEntreeDeLaLettre)
{
    // c + a, e, o, z, \x99 (ô), then after «co» and «cô»: t, and after
    // «cot»/«côt»: e, \x8e (é).
    const std::vector<std::string> mots = {"ca",
                                           "ce",
                                           "cote",
                                           "cot\x8e",
                                           "c\x99te",
                                           "c\x99t\x8e",
                                           "cz",
                                           "cy",
                                           "cb",
                                           "czz",
                                           "\x8e"
                                           "cot",
                                           "ecot",
                                           "ebc",
                                           "ezc",
                                           "e\x99"
                                           "c"};
    LexiqueMots l(mots);
    const auto corrections = [&](const std::string& forme, const std::string& mot) {
        l.Analyse(forme);
        return l.MoinsDErreurs(
            l.cles[static_cast<std::size_t>(std::find(mots.begin(), mots.end(), mot) - mots.begin())]);
    };
    for (const std::string& mot : mots) EXPECT_EQ(corrections(mot, mot), 0) << mot;
    struct Cas {
        const char* forme;
        const char* mot;
        int corrections;
    };
    const Cas cas[] = {
        {"cote", "cot\x8e", 1},
        {"cote", "c\x99te", 1},
        {"cote", "c\x99t\x8e", 2},
        {"c\x99te", "cote", 1},
        {"cot\x8e", "c\x99t\x8e", 1},
        {"ecot",
         "\x8e"
         "cot",
         1},
        {"\x8e"
         "cot",
         "ecot", 1},
        {"eoc",
         "e\x99"
         "c",
         1},
    };
    for (const Cas& c : cas) EXPECT_EQ(corrections(c.forme, c.mot), c.corrections) << c.forme << " / " << c.mot;
}

// The walk reads a node's entries from the nodes kept (the node read last at
// once): lookups one after another give what each gives on a lexicon just
// opened, and once the lexicon is opened again on other data nothing of the
// first stays.
TEST(DicoRecherche, LesNoeudsGardesDonnentLesMemesLectures)
{
    const std::vector<std::string> premiers = {"maison", "maisons", "mais", "main", "mai", "caf\x8e", "cafard"};
    const std::vector<std::string> seconds = {"zeste",
                                              "z\x8e"
                                              "bre",
                                              "zen", "mais", "ma"};
    const std::vector<std::string> formes = {"maison", "maisn", "mian", "cafe", "zeste", "zebre", "zne", "mais", "ma"};
    const auto lectures = [](LexiqueMots& l, const std::string& forme) {
        std::string v;
        for (const auto& x : l.Analyse(forme)) v += x.forme + "/" + std::to_string(x.corrections) + " ";
        return v;
    };
    // Each form on a lexicon just opened.
    std::vector<std::string> seules[2];
    for (int i = 0; i < 2; ++i)
        for (const std::string& forme : formes) {
            LexiqueMots l(i == 0 ? premiers : seconds);
            seules[i].push_back(lectures(l, forme));
        }
    LexiqueMots l(premiers);
    for (int tour = 0; tour < 2; ++tour)
        for (std::size_t k = 0; k < formes.size(); ++k) EXPECT_EQ(lectures(l, formes[k]), seules[0][k]) << formes[k];
    EcrivainLexique autre = NouvelEcrivain();
    for (const std::string& mot : seconds) autre.AjouteLexeme(mot, SuiteBits().Categorie(1, 0, false).CodeTrait(0));
    std::string erreur;
    ASSERT_TRUE(autre.Termine(&erreur)) << erreur;
    LibereDonneesLexique();
    InstalleLexique(autre);
    l.dico.Ouvre(Dico::kRacineDesTables);
    ASSERT_TRUE(l.dico.EstOuvert());
    for (std::size_t k = 0; k < formes.size(); ++k) EXPECT_EQ(lectures(l, formes[k]), seules[1][k]) << formes[k];
}

// The nodes kept fill several blocks of entries (every word of four
// letters out of twelve, and nodes of some fifty entries): a walk reading
// them from a cache that holds a thousand nodes and more gives the readings,
// and spends the steps, that it gives and spends on a lexicon just opened.
TEST(DicoRecherche, LesNoeudsGardesSurPlusieursBlocsDonnentLesMemesLectures)
{
    std::vector<std::string> mots;
    for (char a = 'a'; a <= 'l'; ++a)
        for (char b = 'a'; b <= 'l'; ++b)
            for (char c = 'a'; c <= 'l'; ++c)
                for (char d = 'a'; d <= 'l'; ++d) mots.push_back(std::string{a, b, c, d});
    // Nodes of many entries: «z» followed by every lower-case letter, plain
    // or accented.
    for (int c = 'a'; c <= 'z'; ++c) mots.push_back(std::string{'z', static_cast<char>(c)});
    for (int c = 0x87; c <= 0x9F; ++c) mots.push_back(std::string{'z', static_cast<char>(c), 'z'});
    // Forms of every part of the lexicon, each one letter off a word (a
    // letter the words do not have), and forms of the long nodes.
    std::vector<std::string> formes = {"zz", "z\x8ez", "zqz", "z\x99", "zea"};
    for (int i = 0; i < 48; ++i) {
        std::string forme;
        for (int k = 0; k < 4; ++k) forme += static_cast<char>('a' + (i * 5 + k * (i % 7 + 1)) % 12);
        forme[static_cast<std::size_t>(i % 4)] = 'm';
        formes.push_back(forme);
    }
    const auto lectures = [](LexiqueMots& l, const std::string& forme) {
        l.analex.Etat().pasMarcheRestants = 1000000;
        std::string v;
        for (const auto& x : l.Analyse(forme)) v += x.forme + "/" + std::to_string(x.corrections) + " ";
        v += "| " + std::to_string(l.analex.Etat().pasMarcheRestants);
        l.analex.Etat().pasMarcheRestants = -1;
        return v;
    };
    std::vector<std::string> seules;
    for (const std::string& forme : formes) {
        LexiqueMots l(mots);
        seules.push_back(lectures(l, forme));
        EXPECT_NE(seules.back().find('/'), std::string::npos) << forme;
    }
    LexiqueMots l(mots);
    for (int tour = 0; tour < 3; ++tour)
        for (std::size_t k = 0; k < formes.size(); ++k)
            EXPECT_EQ(lectures(l, formes[k]), seules[k]) << formes[k] << " (round " << tour << ")";
}

TEST(DicoRecherche, MarcheGuideeDepenseLesPasRestants)
{
    LexiqueMots l;
    // Without steps left, the walk enters no node and finds nothing, not
    // even the typed word.
    l.analex.Etat().pasMarcheRestants = 0;
    EXPECT_TRUE(l.Analyse("maison").empty());
    EXPECT_TRUE(l.Analyse("cafe").empty());
    EXPECT_EQ(l.analex.Etat().pasMarcheRestants, 0);
    // With enough steps the walk finds what it finds unbounded, and what
    // it spent is taken from them.
    l.analex.Etat().pasMarcheRestants = -1;
    ASSERT_FALSE(l.Analyse("cafe").empty());
    const int libre = l.MoinsDErreurs(l.cles[2]);
    EXPECT_EQ(l.analex.Etat().pasMarcheRestants, -1);
    const std::size_t lectures = l.analex.mesLectures.size();
    constexpr long kPas = 1000000;
    l.analex.Etat().pasMarcheRestants = kPas;
    l.Analyse("cafe");
    EXPECT_EQ(l.analex.mesLectures.size(), lectures);
    EXPECT_EQ(l.MoinsDErreurs(l.cles[2]), libre);
    const long depense = kPas - l.analex.Etat().pasMarcheRestants;
    EXPECT_GT(depense, 0);
    // One step short of what the walk needs: it stops before its end and
    // spends exactly what was left.
    l.analex.Etat().pasMarcheRestants = depense - 1;
    l.Analyse("cafe");
    EXPECT_EQ(l.analex.Etat().pasMarcheRestants, 0);
    EXPECT_LE(l.analex.mesLectures.size(), lectures);
    l.analex.Etat().pasMarcheRestants = -1;
}

TEST(DicoRecherche, DictionnairePersonnel)
{
    LexiqueMots l;
    Niveau12DeTRIE* niveau = l.dico.DonneNiveauUsager(-1);
    ASSERT_NE(niveau, nullptr);
    // Two personal words: "zorglub" (record 8, kind 3: category 1) and its
    // prefix "zorg" (record 24, kind 4: category 45); records of 14 and 16
    // bytes, each after its 2-byte size as the store's heap writes it.
    std::vector<unsigned char> enregistrements(48, 0);
    enregistrements[7] = 14;
    enregistrements[23] = 16;
    enregistrements[8 + 4] = 3;
    enregistrements[24 + 4] = 4;
    TrieU trie;
    trie.Initialise(4, 0, 0);
    ASSERT_TRUE(trie.AjouteMot(reinterpret_cast<const unsigned char*>("zorglub"), 7, 8, 0));
    ASSERT_TRUE(trie.AjouteMot(reinterpret_cast<const unsigned char*>("zorg"), 4, 24, 0));
    TamponsDicoUsager t;
    t.noeuds = trie.DonneTampon();
    t.tailleNoeuds = static_cast<uint32_t>(trie.DonneTailleImage());
    t.racine = trie.DonneRacine();
    t.enregistrements = enregistrements.data();
    t.tailleEnregistrements = static_cast<uint32_t>(enregistrements.size());
    niveau->MetsTamponsUsager(t);

    const std::string forme = "zorglub";
    l.analex.Vide();
    l.dico.ChercheForme(forme.data(), forme.data() + forme.size(), false, true, true, -1);
    // The whole word only: "zorg" is followed by a letter.
    ASSERT_EQ(l.analex.mesLectures.size(), 1u);
    EXPECT_EQ(l.analex.mesLectures[0].noLexie, -8);
    EXPECT_EQ(l.analex.mesLectures[0].categorie, 1);
    ASSERT_NE(l.analex.mesLectures[0].lexie, nullptr);
    EXPECT_TRUE(l.analex.mesLectures[0].lexie->EstLexieUsager());
    EXPECT_EQ(niveau->DonneNbVerrous(), 0);
    // Without the personal flag, nothing; a nested call keeps the lock until
    // the outer one ends.
    l.analex.Vide();
    l.dico.ChercheForme(forme.data(), forme.data() + forme.size(), false, true, false, -1);
    EXPECT_TRUE(l.analex.mesLectures.empty());
    {
        Niveau12DeTRIE::VerrouLecture verrou(*niveau);
        EXPECT_EQ(l.dico.ChercheDansDicoUsager(forme.data(), forme.data() + forme.size(), -1, 0), 1);
        EXPECT_EQ(niveau->DonneNbVerrous(), 1);
    }
    EXPECT_EQ(niveau->DonneNbVerrous(), 0);
    // The listing of every word under the root, and under "zorgl".
    std::vector<Mot*> liste;
    EXPECT_EQ(l.dico.ListeDicoUsager("", -1, liste), 2);
    EXPECT_EQ(l.dico.ListeDicoUsager("zorgl", -1, liste), 1);
    EXPECT_EQ(l.dico.ListeDicoUsager("zx", -1, liste), 0);
    // The personal words under a pattern.
    CAutomateDet compilateur;
    char expression[CAutomateDet::kTailleMaxTraduction + 1];
    compilateur.TraduisMotif("zor*", false, expression, sizeof expression, false, false, false);
    auto automate = compilateur.Compile(expression);
    ASSERT_NE(automate, nullptr);
    l.analex.Vide();
    l.dico.ChercheMotif(compilateur, *automate, true, true);
    EXPECT_EQ(l.analex.mesLectures.size(), 2u);
    // The approximate lookup follows the spelling variants into the personal
    // words: the word itself without error, a misspelling with errors.
    auto erreursZorglub = [&](const std::string& forme) {
        int n = -1;
        for (const auto& x : l.Analyse(forme))
            if (x.noLexie == -8 && (n < 0 || x.corrections < n)) n = x.corrections;
        return n;
    };
    EXPECT_EQ(erreursZorglub("zorglub"), 0);
    EXPECT_GT(erreursZorglub("zorglib"), 0);
    EXPECT_GT(erreursZorglub("zorlgub"), 0);
    EXPECT_EQ(erreursZorglub("wxyzwxyz"), -1);
    EXPECT_EQ(niveau->DonneNbVerrous(), 0);
    // Called on its own, the guided lookup of the personal level.
    l.analex.Vide();
    const std::string faute = "zorglib";
    EXPECT_GE(l.dico.ChercheDansDicoUsager(faute.data(), faute.data() + faute.size(), -1, 1), 1);
    EXPECT_EQ(l.dico.ChercheDansDicoUsager(faute.data(), faute.data() + faute.size(), -1, 0), 0);
    niveau->MetsTamponsUsager(TamponsDicoUsager{});
}

// The guided lookup walks the personal trie along the spelling variants:
// words that share their first letters are each reached by a misspelling of
// their own, the exact word without error, and every word of 300 that share
// a prefix with the form is found by it when it is its misspelling.
TEST(DicoRecherche, DictionnairePersonnelGuideDansLesBranchesPartagees)
{
    LexiqueMots l;
    Niveau12DeTRIE* niveau = l.dico.DonneNiveauUsager(-1);
    ASSERT_NE(niveau, nullptr);
    // Record i at 8 + 16 i, of 14 bytes (kind 3), after its 2-byte size.
    std::vector<std::string> mots = {"zorglub", "zorglob", "zorgliz", "zorg", "zarglub"};
    for (int i = 0; i < 300; ++i)
        mots.push_back("zorgl" + std::string(1, static_cast<char>('a' + i % 26)) + "x" +
                       std::string(1, static_cast<char>('a' + i / 26)));
    std::vector<unsigned char> enregistrements(8 + 16 * mots.size(), 0);
    TrieU trie;
    trie.Initialise(4, 0, 0);
    for (std::size_t i = 0; i < mots.size(); ++i) {
        const int no = static_cast<int>(8 + 16 * i);
        enregistrements[static_cast<std::size_t>(no - 1)] = 14;
        enregistrements[static_cast<std::size_t>(no + 4)] = 3;
        ASSERT_TRUE(trie.AjouteMot(reinterpret_cast<const unsigned char*>(mots[i].data()),
                                   static_cast<int>(mots[i].size()), no, 0));
    }
    TamponsDicoUsager t;
    t.noeuds = trie.DonneTampon();
    t.tailleNoeuds = static_cast<uint32_t>(trie.DonneTailleImage());
    t.racine = trie.DonneRacine();
    t.enregistrements = enregistrements.data();
    t.tailleEnregistrements = static_cast<uint32_t>(enregistrements.size());
    niveau->MetsTamponsUsager(t);
    auto erreurs = [&](const std::string& forme, std::size_t mot) {
        int n = -1;
        const int lexie = -static_cast<int>(8 + 16 * mot);
        for (const auto& x : l.Analyse(forme))
            if (x.noLexie == lexie && (n < 0 || x.corrections < n)) n = x.corrections;
        return n;
    };
    EXPECT_EQ(erreurs("zorglub", 0), 0);
    EXPECT_EQ(erreurs("zorglob", 1), 0);
    EXPECT_EQ(erreurs("zorgliz", 2), 0);
    EXPECT_GT(erreurs("zorglib", 0), 0);
    EXPECT_GT(erreurs("zorglib", 1), 0);
    EXPECT_GT(erreurs("zarglob", 1), 0);
    EXPECT_EQ(erreurs("zarglub", 4), 0);
    for (std::size_t i = 5; i < mots.size(); i += 37) {
        std::string faute = mots[i];
        faute[6] = 'y';
        EXPECT_EQ(erreurs(mots[i], i), 0) << mots[i];
        EXPECT_GT(erreurs(faute, i), 0) << faute;
    }
    EXPECT_EQ(niveau->DonneNbVerrous(), 0);
    niveau->MetsTamponsUsager(TamponsDicoUsager{});
}

// A damaged node of the personal trie whose letters do not rise (a letter
// twice, a child naming its own node): the guided lookup ends, finding
// nothing past it.
TEST(DicoRecherche, DictionnairePersonnelGuideSurUnNoeudAbime)
{
    LexiqueMots l;
    Niveau12DeTRIE* niveau = l.dico.DonneNiveauUsager(-1);
    ASSERT_NE(niveau, nullptr);
    // Cells of 4 bytes: cell 1 the root {'z' -> 1, 'z' -> 1, end}, looping
    // onto itself.
    std::vector<unsigned char> noeuds(4 * 8, 0);
    auto cellule = [&](int i, unsigned char code, int valeur) {
        noeuds[static_cast<std::size_t>(4 * i)] = code;
        noeuds[static_cast<std::size_t>(4 * i + 3)] = static_cast<unsigned char>(valeur);
    };
    cellule(1, 'z', 1);
    cellule(2, 'z', 1);
    cellule(3, 255, 0);
    std::vector<unsigned char> enregistrements(32, 0);
    TamponsDicoUsager t;
    t.noeuds = noeuds.data();
    t.tailleNoeuds = static_cast<uint32_t>(noeuds.size());
    t.racine = 1;
    t.enregistrements = enregistrements.data();
    t.tailleEnregistrements = static_cast<uint32_t>(enregistrements.size());
    niveau->MetsTamponsUsager(t);
    const std::string forme = "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz";
    l.analex.Vide();
    EXPECT_EQ(l.dico.ChercheDansDicoUsager(forme.data(), forme.data() + forme.size(), -1, 1), 0);
    EXPECT_EQ(niveau->DonneNbVerrous(), 0);
    // Forty nodes each of whose two letters «Z» and «z» lead to the next
    // one: 2 to the 40th paths for the form, the walk's bound ends it.
    std::vector<unsigned char> chaine(4 * (3 * 41 + 2), 0);
    for (int k = 0; k < 41; ++k) {
        const int n = 1 + 3 * k;
        auto mets = [&](int i, unsigned char code, int valeur) {
            chaine[static_cast<std::size_t>(4 * i)] = code;
            chaine[static_cast<std::size_t>(4 * i + 2)] = static_cast<unsigned char>(valeur >> 8);
            chaine[static_cast<std::size_t>(4 * i + 3)] = static_cast<unsigned char>(valeur);
        };
        if (k < 40) {
            mets(n, 'Z', n + 3);
            mets(n + 1, 'z', n + 3);
            mets(n + 2, 255, 0);
        } else {
            mets(n, 255, 0);
        }
    }
    t.noeuds = chaine.data();
    t.tailleNoeuds = static_cast<uint32_t>(chaine.size());
    niveau->MetsTamponsUsager(t);
    l.analex.Vide();
    EXPECT_EQ(l.dico.ChercheDansDicoUsager(forme.data(), forme.data() + forme.size(), -1, 1), 0);
    EXPECT_EQ(niveau->DonneNbVerrous(), 0);
    niveau->MetsTamponsUsager(TamponsDicoUsager{});
}

}  // namespace

// Entries 9 to 78 only, the first from 9 upward; a number held only outside
// them gives -1, and lexeme number 0 (an unused entry) never matches.
TEST(TablesZaduzodu, IndexDesLexiesConnuesDe9a78)
{
    TablesZaduzodu t;
    t.mesLexiesConnues.assign(TablesZaduzodu::kNbLexiesConnues, 0);
    t.mesLexiesConnues[5] = 100;
    t.mesLexiesConnues[79] = 100;
    t.mesLexiesConnues[40] = 200;
    t.mesLexiesConnues[20] = 200;
    t.mesLexiesConnues[9] = 300;
    t.mesLexiesConnues[78] = 400;
    EXPECT_EQ(t.IndexLexieConnueParmi9a78(100), -1);
    EXPECT_EQ(t.IndexLexieConnueParmi9a78(200), 20);
    EXPECT_EQ(t.IndexLexieConnueParmi9a78(300), 9);
    EXPECT_EQ(t.IndexLexieConnueParmi9a78(400), 78);
    EXPECT_EQ(t.IndexLexieConnueParmi9a78(0), -1);
    EXPECT_EQ(t.IndexLexieConnueParmi9a78(-1), -1);
    t.mesLexiesConnues.resize(50);
    EXPECT_EQ(t.IndexLexieConnueParmi9a78(200), -1);
}
