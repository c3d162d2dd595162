// The word automaton on automata written by the writer: numbers and words
// both ways, joker patterns against a plain matcher of the same rules, the
// approximate and prefix searches, the search thread, the opening checks and
// the writer's refusals.
#include "base/io/AutomateAcycliqueMin.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "base/io/EcrivainAutomateAcycliqueMin.h"
#include "base/io/ProjectionFichier.h"
#include "base/text/CleAnagramme.h"
#include "base/threads/DFil.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/base/io/automate/MotsAutomateEssai.h"

using namespace mots_automate;

namespace {

class AutomateEssai : public ::testing::Test {
protected:
    // Writes the words (sorted) into a file of the test folder and opens it;
    // `tries`: the words are sorted already, without repeats.
    std::unique_ptr<bdx::AutomateAcycliqueMin> Ouvre(const std::vector<std::u16string>& mots,
                                                     const std::string& nom = "mots.psi", bool tries = false)
    {
        monTri = tries ? mots : Tries(mots);
        const std::string chemin = monDossier / nom;
        EcrisFichier(chemin, Bloc(monTri));
        return std::make_unique<bdx::AutomateAcycliqueMin>(UniChemin(chemin.c_str()), 0);
    }

    static std::set<std::string> Textes(const bdx::ListeMotsTrouves& l)
    {
        std::set<std::string> s;
        for (const bdx::MotTrouve& m : l) s.insert(Utf8(m.monMot));
        return s;
    }
    static std::vector<std::string> Suite(const bdx::ListeMotsTrouves& l)
    {
        std::vector<std::string> s;
        for (const bdx::MotTrouve& m : l) s.push_back(Utf8(m.monMot));
        return s;
    }
    std::set<std::string> Motif(const bdx::AutomateAcycliqueMin& a, const char* motif, uint32_t drapeaux)
    {
        bdx::ListeMotsTrouves l;
        a.ChercheMotif(UniChaine(motif, UniChaine::kCodageUTF8), l, drapeaux);
        return Textes(l);
    }

    outils_fichiers::DossierTemporaire monDossier;
    std::vector<std::u16string> monTri;
};

std::vector<std::u16string> Mots(std::initializer_list<const char*> l)
{
    std::vector<std::u16string> v;
    for (const char* m : l) v.push_back(U(m));
    return v;
}

const std::vector<std::u16string> kPetitLexique =
    Mots({"chat", "chats", "achat",         "achats",       "chut",   "chot",   "char",    "chaton",      "cha",
          "ch",   "porte", "porte-monnaie", "portemanteau", "porter", "maison", "maisons", "maisonnette", "mais",
          "mai",  "école", "écolier",       "Zoé",          "zoo",    "a",      "l'an",    "chatte",      "rachat"});

// Pseudo-random words of 1 to 12 letters over an alphabet with accents and
// a hyphen.
std::vector<std::u16string> MotsAuHasard(int n, unsigned graine)
{
    const std::u16string alphabet = U("abcdeéèfghiîjklmnoôpqrstuüvwxyz-'");
    std::mt19937 alea(graine);
    std::set<std::u16string> mots;
    while (static_cast<int>(mots.size()) < n) {
        std::u16string m;
        const int lg = 1 + static_cast<int>(alea() % 12);
        for (int i = 0; i < lg; ++i) m.push_back(alphabet[alea() % (i == 0 ? 26 : alphabet.size())]);
        mots.insert(std::move(m));
    }
    return std::vector<std::u16string>(mots.begin(), mots.end());
}

// Every word of `longueur` letters over the alphabet, in order: many words,
// few states (the writer builds them fast).
std::vector<std::u16string> MotsProduits(const std::u16string& lettres, int longueur)
{
    std::vector<std::u16string> mots{u""};
    for (int i = 0; i < longueur; ++i) {
        std::vector<std::u16string> suivants;
        suivants.reserve(mots.size() * lettres.size());
        for (const auto& m : mots)
            for (char16_t c : lettres) suivants.push_back(m + c);
        mots = std::move(suivants);
    }
    return mots;
}

}  // namespace

TEST_F(AutomateEssai, NumeroEtMotAllerRetourSurDixMilleMots)
{
    auto a = Ouvre(MotsAuHasard(10000, 7));
    ASSERT_TRUE(a->EstOuvert());
    ASSERT_GE(monTri.size(), 9000u);
    for (uint32_t i = 0; i < monTri.size(); ++i) {
        bdx::MotTrouve m;
        ASSERT_TRUE(a->DonneMotParNumero(i, m)) << i;
        ASSERT_EQ(std::u16string(m.monMot.Vue()), monTri[i]) << i;
        ASSERT_EQ(m.monNumero, i);
        // The walk of the word gives its number back.
        bdx::ListeMotsTrouves l;
        a->ChercheMotif(m.monMot, l, 0);
        ASSERT_EQ(l.DonneNombre(), 1u) << i;
        ASSERT_EQ(l.DonnePremiere()->mot.monNumero, i);
    }
    bdx::MotTrouve m;
    m.monNumero = 77;
    EXPECT_FALSE(a->DonneMotParNumero(static_cast<uint32_t>(monTri.size()), m));
    EXPECT_FALSE(a->DonneMotParNumero(0xFFFFFFFFu, m));
    EXPECT_EQ(m.monNumero, 77u);  // untouched
}

TEST_F(AutomateEssai, LeBlocAUneLongueurEtUnePlaceDansLeFichier)
{
    const auto tries = Tries(kPetitLexique);
    std::vector<uint8_t> fichier(37, 0xAB);
    const std::vector<uint8_t> bloc = Bloc(tries);
    fichier.insert(fichier.end(), bloc.begin(), bloc.end());
    fichier.push_back(0x55);
    EcrisFichier(monDossier / "decale.psi", fichier);
    bdx::AutomateAcycliqueMin a(UniChemin((monDossier / "decale.psi").c_str()), 37);
    ASSERT_TRUE(a.EstOuvert());
    EXPECT_EQ(a.DonneLongueur(), bloc.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(a.DonneIdentification()), 4), "AAM1");
    bdx::MotTrouve m;
    ASSERT_TRUE(a.DonneMotParNumero(0, m));
    EXPECT_EQ(std::u16string(m.monMot.Vue()), tries[0]);
}

TEST_F(AutomateEssai, LesMotifsDonnentLesMotsQueDonneUnParcoursMotAMot)
{
    auto a = Ouvre(MotsAuHasard(3000, 11));
    ASSERT_TRUE(a->EstOuvert());
    const char* motifs[] = {"*",     "**",  "a*",    "*e",  "*e*s", "?", "??",      "#&#", "*-*",
                            "ab?d*", "*é*", "e*e*e", "&*#", "*'",   "x", "***a***", ""};
    for (uint32_t drapeaux : {0u, 2u, 4u, 6u, 0x10u, 0x16u}) {
        for (const char* motif : motifs) {
            const std::u16string p = SansEtoilesDoubles(U(motif));
            std::set<std::string> attendus;
            for (const auto& w : monTri)
                if (CorrespondMotif(p, 0, w, 0, drapeaux))
                    attendus.insert(
                        Utf8(UniChaine(reinterpret_cast<const UniChar*>(w.data()), static_cast<int>(w.size()))));
            bdx::ListeMotsTrouves l;
            a->ChercheMotif(UniChaine(motif, UniChaine::kCodageUTF8), l, drapeaux);
            EXPECT_EQ(Textes(l), attendus) << motif << " flags " << drapeaux;
            EXPECT_EQ(l.DonneNombre(), attendus.size()) << motif << ": a word given twice";
        }
    }
}

TEST_F(AutomateEssai, EtoileDonneChaqueMotUneFoisEtDeuxEtoilesLesMemes)
{
    auto a = Ouvre(kPetitLexique);
    bdx::ListeMotsTrouves l;
    a->ChercheMotif(UniChaine("*", UniChaine::kCodageUTF8), l, 0);
    EXPECT_EQ(l.DonneNombre(), monTri.size());
    std::set<uint32_t> numeros;
    for (const bdx::MotTrouve& m : l) numeros.insert(m.monNumero);
    EXPECT_EQ(numeros.size(), monTri.size());
    EXPECT_EQ(Motif(*a, "**", 0), Motif(*a, "*", 0));
    EXPECT_EQ(Motif(*a, "ch**t", 0), Motif(*a, "ch*t", 0));
    EXPECT_EQ(Motif(*a, "ch*t", 0), (std::set<std::string>{"chat", "chut", "chot"}));
}

TEST_F(AutomateEssai, UnMotATraitDUnionAvecEtSansLeDrapeauDesNonLettres)
{
    auto a = Ouvre(kPetitLexique);
    struct Cas {
        const char* motif;
        uint32_t drapeaux;
        bool trouve;
    } cas[] = {
        {"portemonnaie", 0, false},  {"portemonnaie", 0x10, true},
        {"porte?monnaie", 0, false}, {"porte?monnaie", 0x10, true},
        {"porte*", 0, true},         {"porte*", 0x10, true},
        {"porte-monnaie", 0, true},  {"porte-monnaie", 0x10, true},
        {"lan", 0x10, true},         {"lan", 0, false},
    };
    for (const Cas& c : cas) {
        const auto trouves = Motif(*a, c.motif, c.drapeaux);
        const bool present = trouves.count("porte-monnaie") || trouves.count("l'an");
        EXPECT_EQ(present, c.trouve) << c.motif << " flags " << c.drapeaux;
    }
    EXPECT_EQ(Motif(*a, "ecole", 0), std::set<std::string>{});
    EXPECT_EQ(Motif(*a, "ecole", 2), std::set<std::string>{"école"});
    EXPECT_EQ(Motif(*a, "zoe", 6), std::set<std::string>{"Zoé"});
    EXPECT_EQ(Motif(*a, "zoe", 2), std::set<std::string>{});
}

TEST_F(AutomateEssai, UnitesSolitairesDuMotifComparesCommeUnites)
{
    std::u16string seul = u"a";
    seul.push_back(static_cast<char16_t>(0xD800));
    std::u16string bas = u"a";
    bas.push_back(static_cast<char16_t>(0xDC00));
    auto a = Ouvre({seul, bas, u"ab"});
    bdx::ListeMotsTrouves l;
    a->ChercheMotif(UniChaine(reinterpret_cast<const UniChar*>(seul.data()), 2), l, 0);
    ASSERT_EQ(l.DonneNombre(), 1u);
    EXPECT_EQ(std::u16string(l.DonnePremiere()->mot.monMot.Vue()), seul);
}

TEST_F(AutomateEssai, MarqueurDeFinDeLaRechercheDePrefixes)
{
    auto a = Ouvre(kPetitLexique);
    bdx::OptionsAutomate o;
    auto prefixe = [&](const char* motif) {
        bdx::ListeMotsTrouves l;
        a->CherchePrefixeApproche(UniChaine(motif, UniChaine::kCodageUTF8), l, o, 0);
        return Suite(l);
    };
    EXPECT_EQ(prefixe("maison!"), std::vector<std::string>{});
    a->MetsMarqueurFin(true);
    EXPECT_EQ(prefixe("maison!"), std::vector<std::string>{"maison"});
    EXPECT_EQ(prefixe("maison"), (std::vector<std::string>{"maison", "maisons", "maisonnette"}));
    // Shortest first.
    EXPECT_EQ(prefixe("mai"), (std::vector<std::string>{"mai", "mais", "maison", "maisons", "maisonnette"}));
    a->MetsMarqueurFin(false);
    auto b = Ouvre(Mots({"oui!", "oui", "ouistiti"}), "marque.psi");
    bdx::ListeMotsTrouves l;
    b->CherchePrefixeApproche(UniChaine("oui!", UniChaine::kCodageUTF8), l, o, 0);
    EXPECT_EQ(Suite(l), std::vector<std::string>{"oui!"});
}

TEST_F(AutomateEssai, UneLettreAjouteeDonneSeulementLesMotsDUneLettreDePlus)
{
    auto a = Ouvre(kPetitLexique);
    bdx::OptionsAutomate o;
    o.nbLettresAjoutees = 1;
    bdx::ListeMotsTrouves l;
    a->ChercheMotsApproches(UniChaine("chat", UniChaine::kCodageUTF8), l, o, 0);
    EXPECT_EQ(Textes(l), (std::set<std::string>{"chats", "achat"}));
    std::set<std::string> attendus;
    for (const auto& w : monTri)
        if (AvecUneLettreDePlus(u"chat", w, 0))
            attendus.insert(Utf8(UniChaine(reinterpret_cast<const UniChar*>(w.data()), static_cast<int>(w.size()))));
    EXPECT_EQ(Textes(l), attendus);
    // A vowel must be added, a consonant must be added.
    bdx::OptionsAutomate v;
    bdx::ListeMotsTrouves lv;
    a->ChercheMotsApproches(UniChaine("chat", UniChaine::kCodageUTF8), lv, v, 1);
    EXPECT_EQ(Textes(lv), std::set<std::string>{"achat"});
    v.nbConsonnesAjoutees = 1;
    bdx::ListeMotsTrouves lc;
    a->ChercheMotsApproches(UniChaine("chat", UniChaine::kCodageUTF8), lc, v, 0);
    EXPECT_EQ(Textes(lc), std::set<std::string>{"chats"});
}

TEST_F(AutomateEssai, SuppressionsEtAjoutsJamaisSurLeMemeChemin)
{
    auto a = Ouvre(kPetitLexique);
    bdx::OptionsAutomate o;
    o.nbSuppressionsPermises = 2;
    o.nbAjoutsPermis = 2;
    bdx::ListeMotsTrouves l;
    a->ChercheMotsApproches(UniChaine("chat", UniChaine::kCodageUTF8), l, o, 0);
    const auto trouves = Textes(l);
    // Two shorter, one shorter, the word, longer by additions before its
    // end; never a letter left out here and one added there («chut»,
    // «char», «chot» differ by one of each).
    for (const char* m : {"ch", "cha", "chat", "achat", "rachat"}) EXPECT_TRUE(trouves.count(m)) << m;
    for (const char* m : {"chut", "char", "chot", "chats", "chaton"}) EXPECT_FALSE(trouves.count(m)) << m;
    for (const std::string& m : trouves) {
        const int lg = UniChaine(m.c_str(), UniChaine::kCodageUTF8).Longueur();
        EXPECT_GE(lg, 2) << m;
        EXPECT_LE(lg, 6) << m;
    }
}

TEST_F(AutomateEssai, PrefixesApprochesSansAccentNiCasse)
{
    auto a = Ouvre(kPetitLexique);
    bdx::OptionsAutomate o;
    o.drapeaux = 14;
    bdx::ListeMotsTrouves l;
    a->CherchePrefixeApproche(UniChaine("ecol", UniChaine::kCodageUTF8), l, o, 0);
    EXPECT_EQ(Suite(l), (std::vector<std::string>{"école", "écolier"}));
    bdx::ListeMotsTrouves z;
    a->CherchePrefixeApproche(UniChaine("ZO", UniChaine::kCodageUTF8), z, o, 0);
    EXPECT_EQ(Textes(z), (std::set<std::string>{"Zoé", "zoo"}));
    // Two words: their results one after the other.
    bdx::ListeT<UniChaine> mots;
    mots.AjouteFin(UniChaine("zoo", UniChaine::kCodageUTF8));
    mots.AjouteFin(UniChaine("por", UniChaine::kCodageUTF8));
    bdx::ListeMotsTrouves deux;
    EXPECT_TRUE(a->CherchePrefixes(mots, deux, o, 0));
    EXPECT_EQ(Suite(deux), (std::vector<std::string>{"zoo", "porte", "porter", "portemanteau", "porte-monnaie"}));
}

namespace {

class Receveur : public bdx::AutomateAcycliqueMinReceveur {
public:
    void RecoisResultats(const bdx::ListeT<UniChaine>& mots, const bdx::ListeMotsTrouves& resultats) override
    {
        std::lock_guard<std::mutex> v(monVerrou);
        mesMots.push_back(Utf8(mots[0]));
        mesNombres.push_back(resultats.DonneNombre());
        const bdx::DFil* fil = bdx::DFil::DonneFilCourant();
        monIdentifiant = fil != nullptr ? fil->DonneIdentifiant() : -1;
        monNombre.fetch_add(1);
    }
    bool AttendsLivraisons(int n)
    {
        for (int i = 0; i < 2000 && monNombre.load() < n; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return monNombre.load() >= n;
    }
    std::mutex monVerrou;
    std::vector<std::string> mesMots;
    std::vector<uint32_t> mesNombres;
    std::atomic<int> monNombre{0};
    int monIdentifiant = 0;  // the delivering thread's (bdx::DFil)
};

}  // namespace

TEST_F(AutomateEssai, LaRechercheDuFilLivreAuReceveur)
{
    auto a = Ouvre(kPetitLexique);
    Receveur r;
    a->MetsReceveur(&r);
    bdx::OptionsAutomate o;
    a->LanceRecherche(UniChaine("mai", UniChaine::kCodageUTF8), o, 0);
    ASSERT_TRUE(r.AttendsLivraisons(1));
    std::lock_guard<std::mutex> v(r.monVerrou);
    EXPECT_EQ(r.mesMots, std::vector<std::string>{"mai"});
    EXPECT_EQ(r.mesNombres, std::vector<uint32_t>{5});
    // Delivered on the search thread, whose identifier counts from 20000.
    EXPECT_GE(r.monIdentifiant, bdx::AutomateAcycliqueMin::kPremierIdentifiantFil);
}

TEST_F(AutomateEssai, UneSecondeRequetePendantLaPremiereEstSeuleLivree)
{
    // 262,144 words: the first walk (every word) lasts.
    auto a = Ouvre(MotsProduits(u"abcdefgh", 6), "mots.psi", true);
    Receveur r;
    a->MetsReceveur(&r);
    bdx::OptionsAutomate o;
    a->LanceRecherche(UniChaine("", UniChaine::kCodageUTF8), o, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    a->LanceRecherche(UniChaine("ab", UniChaine::kCodageUTF8), o, 0);
    ASSERT_TRUE(r.AttendsLivraisons(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::lock_guard<std::mutex> v(r.monVerrou);
    EXPECT_EQ(r.mesMots, std::vector<std::string>{"ab"});
    EXPECT_EQ(r.mesNombres, std::vector<uint32_t>{8 * 8 * 8 * 8});
}

TEST_F(AutomateEssai, UnParcoursDuFilSArreteAuBoutDeSonTemps)
{
    // 823,543 words: more than 70 ms of processor time to give them all.
    auto a = Ouvre(MotsProduits(u"abcdefg", 7), "mots.psi", true);
    Receveur r;
    a->MetsReceveur(&r);
    bdx::OptionsAutomate o;
    a->LanceRecherche(UniChaine("", UniChaine::kCodageUTF8), o, 0);
    ASSERT_TRUE(r.AttendsLivraisons(1));
    std::lock_guard<std::mutex> v(r.monVerrou);
    // Delivered, with the words found in its time, not all of them.
    EXPECT_GT(r.mesNombres[0], 0u);
    EXPECT_LT(r.mesNombres[0], monTri.size());
}

TEST_F(AutomateEssai, LeFilEstArreteAvantQueLAutomateNeDisparaisse)
{
    Receveur r;
    {
        auto a = Ouvre(MotsProduits(u"abcdefgh", 6), "mots.psi", true);
        a->MetsReceveur(&r);
        bdx::OptionsAutomate o;
        for (int i = 0; i < 20; ++i) a->LanceRecherche(UniChaine("", UniChaine::kCodageUTF8), o, 0);
    }
    // Destroyed during the walk: nothing delivered after.
    const int n = r.monNombre.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(r.monNombre.load(), n);
    EXPECT_LE(n, 1);
}

TEST_F(AutomateEssai, UnFichierAbsentOuAbimeNEstPasOuvert)
{
    bdx::AutomateAcycliqueMin absent(UniChemin((monDossier / "absent.psi").c_str()), 0);
    EXPECT_FALSE(absent.EstOuvert());
    const std::vector<uint8_t> bon = Bloc(Tries(kPetitLexique));
    auto essaie = [&](const char* nom, std::vector<uint8_t> octets) {
        EcrisFichier(monDossier / nom, octets);
        bdx::AutomateAcycliqueMin a(UniChemin((monDossier / nom).c_str()), 0);
        bdx::ListeMotsTrouves l;
        a.ChercheMotif(UniChaine("*", UniChaine::kCodageUTF8), l, 0);
        bdx::OptionsAutomate o;
        o.nbAjoutsPermis = 2;
        a.ChercheMotsApproches(UniChaine("chat", UniChaine::kCodageUTF8), l, o, 0);
        a.CherchePrefixeApproche(UniChaine("", UniChaine::kCodageUTF8), l, o, 0);
        bdx::MotTrouve m;
        EXPECT_FALSE(a.DonneMotParNumero(0, m)) << nom;
        EXPECT_EQ(l.DonneNombre(), 0u) << nom;
        return a.EstOuvert();
    };
    {
        EcrisFichier(monDossier / "bon.psi", bon);
        bdx::AutomateAcycliqueMin a(UniChemin((monDossier / "bon.psi").c_str()), 0);
        EXPECT_TRUE(a.EstOuvert());
    }
    auto tronque = bon;
    tronque.resize(bon.size() - 1);
    EXPECT_FALSE(essaie("tronque.psi", tronque));
    EXPECT_FALSE(essaie("court.psi", std::vector<uint8_t>(bon.begin(), bon.begin() + 7)));
    auto racine = bon;
    racine[4] = racine[5] = racine[6] = 0xFF;
    EXPECT_FALSE(essaie("racine.psi", racine));
    // The root's first transition pointed outside the data, then at the root
    // itself (a cycle).
    const uint32_t r = bon[4] | (bon[5] << 8) | (bon[6] << 16);
    auto cible = bon;
    cible[12 + r + 2 + 5] = cible[12 + r + 2 + 6] = cible[12 + r + 2 + 7] = 0xFF;
    EXPECT_FALSE(essaie("cible.psi", cible));
    auto cycle = bon;
    cycle[12 + r + 2 + 5] = static_cast<uint8_t>(r);
    cycle[12 + r + 2 + 6] = static_cast<uint8_t>(r >> 8);
    cycle[12 + r + 2 + 7] = static_cast<uint8_t>(r >> 16);
    EXPECT_FALSE(essaie("cycle.psi", cycle));
    // The root's first stored transition (that of the largest increment)
    // given the increment 0: its words would take the numbers of the
    // others, and a number would no longer lead back to its word.
    auto chevauche = bon;
    chevauche[12 + r + 2 + 2] = chevauche[12 + r + 2 + 3] = chevauche[12 + r + 2 + 4] = 0;
    EXPECT_FALSE(essaie("chevauche.psi", chevauche));
    // The same transition's increment raised by five: its words would be
    // numbered past the count of the automaton's words, where the walk by
    // number never goes.
    auto ecart = bon;
    const uint32_t increment = ecart[12 + r + 2 + 2] | (ecart[12 + r + 2 + 3] << 8) | (ecart[12 + r + 2 + 4] << 16);
    ecart[12 + r + 2 + 2] = static_cast<uint8_t>(increment + 5);
    ecart[12 + r + 2 + 3] = static_cast<uint8_t>((increment + 5) >> 8);
    ecart[12 + r + 2 + 4] = static_cast<uint8_t>((increment + 5) >> 16);
    EXPECT_FALSE(essaie("ecart.psi", ecart));
    // Too many transitions announced for the data.
    auto nombre = bon;
    nombre[12 + r] = 0xFE;
    nombre[12 + r + 1] = 0xFF;
    EXPECT_FALSE(essaie("nombre.psi", nombre));
    bdx::AutomateAcycliqueMin encore(UniChemin((monDossier / "bon.psi").c_str()), 0);
    EXPECT_TRUE(encore.EstOuvert());
}

TEST_F(AutomateEssai, UneSeuleProjectionParFichier)
{
    EcrisFichier(monDossier / "p.psi", Bloc(Tries(kPetitLexique)));
    auto p1 = bdx::ProjectionFichier::Ouvre(monDossier / "p.psi");
    auto p2 = bdx::ProjectionFichier::Ouvre(monDossier / "p.psi");
    ASSERT_TRUE(p1);
    EXPECT_EQ(p1.get(), p2.get());
    // A file renamed over it is another file.
    EcrisFichier(monDossier / "q.psi", Bloc(Tries(Mots({"un", "deux"}))));
    ASSERT_EQ(std::rename((monDossier / "q.psi").c_str(), (monDossier / "p.psi").c_str()), 0);
    auto p3 = bdx::ProjectionFichier::Ouvre(monDossier / "p.psi");
    ASSERT_TRUE(p3);
    EXPECT_NE(p3.get(), p1.get());
    EXPECT_FALSE(bdx::ProjectionFichier::Ouvre(monDossier / "rien.psi"));
    EXPECT_FALSE(bdx::ProjectionFichier::Ouvre(monDossier.Chemin()));
}

TEST(EcrivainAutomate, RefusesNommantLaLimite)
{
    bdx::EcrivainAutomateAcycliqueMin e;
    e.AjouteMot(u"b");
    EXPECT_THROW(e.AjouteMot(u"a"), std::invalid_argument);
    EXPECT_THROW(e.AjouteMot(u"b"), std::invalid_argument);
    EXPECT_THROW(e.AjouteMot(std::u16string(256, u'c')), std::length_error);
    e.AjouteMot(std::u16string(255, u'c'));
    EXPECT_EQ(e.DonneNbMots(), 2u);
    bdx::EcrivainAutomateAcycliqueMin large;
    for (char16_t c = 1; c <= 32767; ++c) large.AjouteMot(std::u16string(1, c));
    try {
        large.AjouteMot(std::u16string(1, static_cast<char16_t>(32768)));
        ADD_FAILURE() << "no refusal";
    } catch (const std::length_error& erreur) {
        EXPECT_NE(std::string(erreur.what()).find("32,767"), std::string::npos);
    }
}

TEST(EcrivainAutomate, AutomateMinimalEtIncrementsDecroissants)
{
    // Shared suffixes are one state: «chanter», «danser»... end in the same
    // states; the block is the same for the same words.
    bdx::EcrivainAutomateAcycliqueMin e;
    for (const char* m : {"aimer", "aimons", "chanter", "chantons", "danser", "dansons"}) e.AjouteMot(U(m));
    const auto bloc = e.Termine();
    // The root, a, ai, c, ch, cha, chan, d, da, dan; one state after «aim»,
    // «chant» and «dans»; e, o, on and the final state: 15 states.
    EXPECT_EQ(e.DonneNbEtats(), 15u);
    bdx::EcrivainAutomateAcycliqueMin f;
    for (const char* m : {"aimer", "aimons", "chanter", "chantons", "danser", "dansons"}) f.AjouteMot(U(m));
    EXPECT_EQ(f.Termine(), bloc);
    // Every state's increments decrease.
    const uint32_t taille = bloc[8] | (bloc[9] << 8) | (bloc[10] << 16);
    for (uint32_t etat = 0; etat < taille;) {
        const uint32_t n = (bloc[12 + etat] | (bloc[12 + etat + 1] << 8)) >> 1;
        uint32_t precedent = 0xFFFFFFFF;
        for (uint32_t i = 0; i < n; ++i) {
            const uint8_t* t = &bloc[12 + etat + 2 + 8 * i];
            const uint32_t inc = t[2] | (t[3] << 8) | (t[4] << 16);
            EXPECT_LT(inc, precedent);
            precedent = inc;
        }
        etat += 2 + 8 * n;
    }
}

namespace {

// The anagram keys of words of two or three syllables of twelve.
std::set<std::u16string> ClesDeSyllabes()
{
    const char* syllabes[] = {"ra", "ge", "on", "ni", "ch", "é", "tu", "lo", "an", "ès", "pi", "ou"};
    std::set<std::u16string> cles;
    for (int i = 0; i < 1728; ++i) {
        std::string mot =
            std::string(syllabes[i % 12]) + syllabes[(i / 12) % 12] + (i % 3 ? syllabes[(i / 144) % 12] : "");
        cles.insert(bdx::CleAnagramme(U(mot.c_str())));
    }
    return cles;
}

}  // namespace

// On anagram keys the pruned walk finds what the plain one finds, whatever
// the budgets and comparison flags.
TEST_F(AutomateEssai, ClesTrieesLesMemesMotsQueLaRechercheApprochee)
{
    const std::set<std::u16string> cles = ClesDeSyllabes();
    auto a = Ouvre(std::vector<std::u16string>(cles.begin(), cles.end()));
    struct Cas {
        const char* requete;
        uint8_t ajoutees, suppressions, consonnes, voyelles;
        uint32_t drapeaux;
    };
    const Cas cas[] = {{"orange", 0, 0, 0, 0, 0}, {"orange", 2, 0, 0, 0, 0}, {"orange", 0, 2, 0, 0, 0},
                       {"rage", 1, 0, 0, 0, 0},   {"niche", 2, 1, 0, 0, 0},  {"niche", 0, 0, 1, 1, 0},
                       {"eche", 1, 0, 0, 0, 2},   {"ecran", 2, 0, 0, 0, 2},  {"", 2, 0, 0, 0, 0}};
    int trouves = 0;
    for (const Cas& c : cas) {
        bdx::OptionsAutomate o;
        o.nbLettresAjoutees = c.ajoutees;
        o.nbSuppressionsPermises = c.suppressions;
        o.nbConsonnesAjoutees = c.consonnes;
        o.drapeaux = c.drapeaux;
        const std::u16string cle = bdx::CleAnagramme(U(c.requete));
        const UniChaine motif(reinterpret_cast<const UniChar*>(cle.data()), static_cast<int>(cle.size()));
        bdx::ListeMotsTrouves simple, triee;
        a->ChercheMotsApproches(motif, simple, o, c.voyelles);
        a->ChercheClesApprochees(motif, triee, o, c.voyelles);
        EXPECT_EQ(Textes(triee), Textes(simple)) << c.requete << " +" << int(c.ajoutees) << " -" << int(c.suppressions);
        trouves += static_cast<int>(simple.DonneNombre());
    }
    EXPECT_GT(trouves, 10);
}

// With letters to add on several budgets (consonants, vowels, letters that
// must be added, additions that may be), an anagram key is found exactly
// when it holds the query's letters and its other letters can be shared out
// on the budgets: at least the consonants and vowels asked, and between the
// letters that must be added and those plus the optional ones for the rest.
// However the budgets are shared, every such key is found once (the walk
// goes once through each place it reaches again by spending the budgets in
// another order: «é» with six letters to add took seconds before).
TEST_F(AutomateEssai, ClesTrieesLettresAjouteesPartageesSurLesBudgets)
{
    const std::set<std::u16string> cles = ClesDeSyllabes();
    auto a = Ouvre(std::vector<std::u16string>(cles.begin(), cles.end()));
    struct Cas {
        const char* requete;
        uint8_t lettres, ajouts, consonnes, voyelles;
    };
    const Cas cas[] = {{"é", 2, 2, 2, 0}, {"on", 1, 1, 1, 1},  {"ra", 0, 2, 0, 0},
                       {"", 1, 0, 1, 1},  {"che", 2, 1, 0, 1}, {"nio", 0, 0, 2, 1}};
    int trouves = 0;
    for (const Cas& c : cas) {
        bdx::OptionsAutomate o;
        o.nbLettresAjoutees = c.lettres;
        o.nbAjoutsPermis = c.ajouts;
        o.nbConsonnesAjoutees = c.consonnes;
        const std::u16string requete = bdx::CleAnagramme(U(c.requete));
        std::set<std::u16string> attendues;
        for (const std::u16string& cle : cles) {
            std::multiset<char16_t> reste(cle.begin(), cle.end());
            bool contient = true;
            for (char16_t l : requete) {
                const auto i = reste.find(l);
                if (i == reste.end()) {
                    contient = false;
                    break;
                }
                reste.erase(i);
            }
            if (!contient) continue;
            int consonnes = 0, voyelles = 0;
            for (char16_t l : reste) (UniCaractere::EstVoyelle(l) ? voyelles : consonnes) += 1;
            const int autres = static_cast<int>(reste.size()) - c.consonnes - c.voyelles;
            // Once the query is read and no letter must be added, the walk
            // ends: optional letters alone come before the query's last one.
            const bool exactes = c.lettres == 0 && c.consonnes == 0 && c.voyelles == 0;
            if (exactes && !reste.empty() && !requete.empty() &&
                (cle.back() != requete.back() || reste.count(requete.back()) > 0))
                continue;
            if (consonnes >= c.consonnes && voyelles >= c.voyelles && autres >= c.lettres &&
                autres <= c.lettres + c.ajouts)
                attendues.insert(cle);
        }
        const UniChaine motif(reinterpret_cast<const UniChar*>(requete.data()), static_cast<int>(requete.size()));
        bdx::ListeMotsTrouves simple, triee;
        a->ChercheMotsApproches(motif, simple, o, c.voyelles);
        a->ChercheClesApprochees(motif, triee, o, c.voyelles);
        std::set<std::u16string> trouvees;
        for (const bdx::MotTrouve& m : triee) trouvees.insert(std::u16string(m.monMot.Vue()));
        EXPECT_EQ(trouvees.size(), triee.DonneNombre()) << c.requete << ": a key found twice";
        EXPECT_TRUE(trouvees == attendues)
            << c.requete << ": " << trouvees.size() << " found, " << attendues.size() << " expected";
        EXPECT_EQ(Textes(triee), Textes(simple)) << c.requete;
        trouves += static_cast<int>(trouvees.size());
    }
    EXPECT_GT(trouves, 50);
}
