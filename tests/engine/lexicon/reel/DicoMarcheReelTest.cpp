// The guided spelling walk on the lexicon compiled from the real dictionary,
// with its savings (the short cuts, the first bytes of targets kept in the
// decoded entries) against the walk without them: words of the dictionary,
// misspelt words and the tokens of real sentences give the same readings, in
// the same order, with the same costs, and spend the same steps.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "platform/sys/Processeurs.h"
#include "tests/engine/lexicon/AnalexLectures.h"

namespace {

using essai_lexique::AnalexLectures;
using essai_lexique::LectureEnregistree;

std::string Donnees()
{
    const char* v = std::getenv("ELVORIN_DATA");
    return v != nullptr && *v != 0 ? v : ELVORIN_DONNEES_COMPILEES_TEST;
}

// The lexicon's readings, or, refusing, every reading asked for refused
// (and written down), as a sentence's recovery refuses those of a
// capitalised name read before: the threshold never falls and the walk runs
// at the full tolerance.
class AnalexRefusant : public AnalexLectures {
public:
    bool FiltreLecture(const DemandeLecture& d, Mot** existante) override
    {
        if (!refuse) return AnalexLectures::FiltreLecture(d, existante);
        if (existante != nullptr) *existante = nullptr;
        demandes += "refus " + std::to_string(d.noLexie) + " c" + std::to_string(d.categorie) + " " +
                    std::to_string(d.nbCorrections) + " " + std::to_string(d.longueur) + "\n";
        return false;
    }
    bool refuse = false;
    std::string demandes;
};

struct Analyseur {
    AnalexRefusant analex;
    Dico dico{&analex};
    Analyseur(bool raccourcis, bool tetes, bool relancesDirectes = true)
    {
        analex.monDico = &dico;
        dico.Ouvre(Dico::kRacineDesTables);
        dico.MetsRaccourcisMarche(raccourcis);
        dico.MetsTetesGardees(tetes);
        dico.MetsRelancesDirectes(relancesDirectes);
    }
    // The readings and what the lookup left, as one text.
    std::string Analyse(const char* debut, const char* fin, long pas, bool anglais, bool recuperation)
    {
        analex.Vide();
        analex.monTasMots.Vide();
        analex.demandes.clear();
        EtatRechercheMots& etat = analex.Etat();
        etat.pasMarcheRestants = pas;
        etat.anglais = anglais;
        etat.recuperationPermise = recuperation;
        dico.AnalyseForme(debut, fin, -1);
        std::string s = "pas " + std::to_string(etat.pasMarcheRestants) + " mots " +
                        std::to_string(etat.nbMotsPourPosition) + " erreurs " +
                        std::to_string(etat.plusPetitNbErreurs) + " passe " + std::to_string(dico.DonnePasse()) + "\n";
        for (const LectureEnregistree& l : analex.mesLectures) {
            s += std::to_string(l.noLexie) + " c" + std::to_string(l.categorie) + " f" +
                 std::to_string(l.classeFlexion) + " " + l.forme + " " + std::to_string(l.longueur) + " " +
                 std::to_string(l.corrections) + " " + std::to_string(l.noJeton) + " v" + std::to_string(l.verbe) +
                 " m" + std::to_string(l.modele) + " t" + std::to_string(l.classeTerminaison) + " x" +
                 std::to_string(l.fautive) + (l.espaceSaute ? " e" : "") + "\n";
        }
        return s + analex.demandes;
    }
};

class DicoMarcheReel : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string donnees = Donnees();
        ASSERT_TRUE(std::ifstream(donnees + "/Zaduzodu.psi").good()) << "no compiled lexicon in " << donnees;
        MetsDossierLexique(donnees);
        InitialiseTablesHuff();
    }
    void TearDown() override { LibereDonneesLexique(); }
    // The walk with every saving, with the short cuts only and with none
    // give the same text for [debut, fin).
    static void Compare(Analyseur& toutes, Analyseur& raccourcis, Analyseur& aucune, const char* debut, const char* fin,
                        long pas, bool anglais, bool recuperation)
    {
        const std::string attendu = aucune.Analyse(debut, fin, pas, anglais, recuperation);
        const std::string forme(debut, fin);
        ASSERT_EQ(toutes.Analyse(debut, fin, pas, anglais, recuperation), attendu)
            << "«" << forme << "» pas " << pas << (anglais ? " anglais" : "");
        ASSERT_EQ(raccourcis.Analyse(debut, fin, pas, anglais, recuperation), attendu)
            << "«" << forme << "» pas " << pas << (anglais ? " anglais" : "");
    }
};

// The processor count that the analysers opened while it lives see.
struct Processeurs {
    explicit Processeurs(int n) { plat::MetsNbProcesseursEssai(n); }
    ~Processeurs() { plat::MetsNbProcesseursEssai(0); }
};

const char* const kFormes[] = {
    "maison",
    "maisn",
    "maisonn",
    "amison",
    "café"_mr,
    "cafe",
    "tres",
    "très"_mr,
    "deja",
    "déjà"_mr,
    "francais",
    "français"_mr,
    "etait",
    "était"_mr,
    "sommte",
    "recu",
    "apeller",
    "appeler",
    "boujour",
    "bonjour",
    "language",
    "langage",
    "developpement",
    "dévelopement"_mr,
    "ordinnateur",
    "rezeau",
    "perfformants",
    "quantitee",
    "rensseignements",
    "utilles",
    "pettits",
    "bllanches",
    "jardinns",
    "fleuriss",
    "root",
    "windows",
    "debian",
    "linux",
    // Capitalised names the lexicon holds only with their capital: their
    // walks run at the full tolerance when no reading lowers the threshold.
    "Debian",
    "Linux",
    "Microsoft",
    "Windows",
    "XEmacs",
    "xyzzy",
    "qwxq",
    "a",
    "à"_mr,
    "l'homme",
    "lhomme",
    "porte-clé"_mr,
    "porte cle",
    "pomme de terre",
    "pome de tere",
    "vous-même"_mr,
    "vous meme",
    "aujourdhui",
    "aujourd'hui",
    "parceque",
    "quelquechose",
    "peut-être"_mr,
    "peut etre",
    "c'est",
    "cest",
    "n'importe",
    "nimporte",
};

const char* const kPhrases[] = {
    "Le document « Référence Debian (version 2) » a été traduit par Jean-Luc Coulon."_mr,
    "Le mot « root » signifie soit « utilisateur root », soit « répertoire root »."_mr,
    "Si vous avez utilisé pendant un certain temps des systèmes ressemblant à UNIX, vous connaissez sans doute "
    "tout ce que j'explique ici."_mr,
    "Les éléments des logiciels libres proviennent de GNU, Linux, BSD, Apache, Samba et Mozilla."_mr,
    "Nous mangeon des pommes et ils chantaitt bien.",
    "Une gramde quantitee de rensseignements utilles.",
    "Cela peut sembler bizarre à certaines personnes mais ce sont les choix voulus par l'auteur."_mr,
    "Au bout de 6 années, j'ai réalisé que la documentation était dépassée."_mr,
    "Les ordinnateurs connectees au rezeau sont perfformants, mais le sistème est lent."_mr,
    "Il y avait un bogue dans OpenPGP Public Key Server qui corrompait les clés ayant plus de 2 sous-clés."_mr,
};

bool Lettre(char c)
{
    const auto o = static_cast<unsigned char>(c);
    return (o >= 'a' && o <= 'z') || (o >= 'A' && o <= 'Z') || (o >= 0x80 && o < 0xC7) || c == '\'' || c == '-';
}

// Hands each word of the text to `surMot`: its start, its end and the
// text's end.
template <typename SurMot>
void ChaqueMot(const std::string& texte, SurMot surMot)
{
    const char* const fin = texte.data() + texte.size();
    for (const char* c = texte.data(); c < fin;) {
        if (!Lettre(*c)) {
            ++c;
            continue;
        }
        const char* finMot = c;
        while (finMot < fin && Lettre(*finMot)) ++finMot;
        surMot(c, finMot, fin);
        c = finMot;
    }
}

TEST_F(DicoMarcheReel, FormesDuDictionnaireEtFautives)
{
    Analyseur toutes(true, true), raccourcis(true, false), aucune(false, false);
    for (const char* f : kFormes) {
        const std::string forme(f);
        for (const long pas : {-1L, 0L, 25L, 2000L})
            for (const bool anglais : {false, true})
                for (const bool recuperation : {true, false})
                    Compare(toutes, raccourcis, aucune, forme.data(), forme.data() + forme.size(), pas, anglais,
                            recuperation);
    }
}

TEST_F(DicoMarcheReel, JetonsDePhrases)
{
    // Each token of the sentences, alone and to the sentence's end (a walk
    // may run past the word: expressions, words joined by a space).
    Analyseur toutes(true, true), raccourcis(true, false), aucune(false, false);
    int jetons = 0;
    for (const char* phrase : kPhrases) {
        ChaqueMot(phrase, [&](const char* c, const char* finMot, const char* fin) {
            ++jetons;
            for (const bool recuperation : {true, false}) {
                Compare(toutes, raccourcis, aucune, c, finMot, -1, false, recuperation);
                Compare(toutes, raccourcis, aucune, c, fin, -1, false, recuperation);
            }
        });
    }
    EXPECT_GT(jetons, 120);
    EXPECT_TRUE(toutes.dico.NoeudsGardesCoherents());
}

TEST_F(DicoMarcheReel, SansLectureAccepteeToleranceEntiere)
{
    // No reading accepted: the capitalised names a sentence's recovery reads
    // again, misspelt words and the tokens of real sentences, alone and to
    // the sentence's end, the same with every saving and with none (the same
    // readings asked for, in the same order, the same steps).
    Analyseur toutes(true, true), raccourcis(true, false), aucune(false, false);
    for (Analyseur* a : {&toutes, &raccourcis, &aucune}) a->analex.refuse = true;
    long pasDebian = 0;
    for (const char* f : kFormes) {
        const std::string forme(f);
        for (const long pas : {-1L, 0L, 25L, 2000L})
            for (const bool recuperation : {true, false})
                Compare(toutes, raccourcis, aucune, forme.data(), forme.data() + forme.size(), pas, false,
                        recuperation);
    }
    for (const char* phrase : {kPhrases[0], kPhrases[3], kPhrases[9]}) {
        ChaqueMot(phrase, [&](const char* c, const char* finMot, const char* fin) {
            Compare(toutes, raccourcis, aucune, c, finMot, 600000, false, true);
            Compare(toutes, raccourcis, aucune, c, fin, 600000, false, true);
            if (std::string(c, finMot) == "Debian") {
                toutes.Analyse(c, fin, 600000, false, true);
                pasDebian = 600000 - toutes.analex.Etat().pasMarcheRestants;
            }
        });
    }
    // Refused, the exact reading does not lower the threshold: the walk of
    // «Debian» goes through tens of thousands of steps, where it takes a few
    // thousand when its readings are accepted.
    EXPECT_GT(pasDebian, 20000);
    Analyseur accepte(true, true);
    const std::string texte(kPhrases[0]);
    const std::size_t k = texte.find("Debian");
    ASSERT_NE(k, std::string::npos);
    accepte.Analyse(texte.data() + k, texte.data() + texte.size(), 600000, false, true);
    EXPECT_LT(600000 - accepte.analex.Etat().pasMarcheRestants, 10000);
    EXPECT_TRUE(toutes.dico.NoeudsGardesCoherents());
}

// Two analysers whose walks differ by one saving give the same text for
// the forms of the table and the tokens of real sentences, alone and to the
// sentence's end, at several bounds of steps (the walk stops at its bound
// in the middle of relaunches), readings accepted or all refused (the walk
// at the full tolerance).
void CompareSurFormesEtJetons(Analyseur& a, Analyseur& b, const std::string& quoi)
{
    for (const bool refuse : {false, true}) {
        a.analex.refuse = b.analex.refuse = refuse;
        for (const char* f : kFormes) {
            const std::string forme(f);
            const char* const debut = forme.data();
            const char* const fin = debut + forme.size();
            for (const long pas : {-1L, 0L, 1L, 25L, 2000L, 600000L})
                for (const bool anglais : {false, true}) {
                    ASSERT_EQ(a.Analyse(debut, fin, pas, anglais, true), b.Analyse(debut, fin, pas, anglais, true))
                        << "«" << forme << "» pas " << pas << (anglais ? " anglais" : "") << (refuse ? " refus" : "")
                        << " " << quoi;
                }
        }
        int jetons = 0;
        for (const char* phrase : kPhrases) {
            ChaqueMot(phrase, [&](const char* c, const char* finMot, const char* fin) {
                ++jetons;
                for (const char* bout : {finMot, fin})
                    for (const bool recuperation : {true, false}) {
                        ASSERT_EQ(a.Analyse(c, bout, 600000, false, recuperation),
                                  b.Analyse(c, bout, 600000, false, recuperation))
                            << "«" << std::string(c, bout) << "»" << (refuse ? " refus" : "") << " " << quoi;
                    }
            });
        }
        EXPECT_GT(jetons, 120);
    }
    a.analex.refuse = b.analex.refuse = false;
}

TEST_F(DicoMarcheReel, RelancesDirectesCommeParLaMarche)
{
    // The walks that only hand back to the generator relaunched where they
    // are started against their walk entered, with and without the other
    // savings: the same readings in the same order and the same steps.
    for (const bool raccourcis : {true, false}) {
        Analyseur directes(raccourcis, raccourcis, true), entrees(raccourcis, raccourcis, false);
        CompareSurFormesEtJetons(directes, entrees, raccourcis ? "" : "sans raccourcis");
    }
}

TEST_F(DicoMarcheReel, FiltreEnPlaceCommeParAppel)
{
    // The generator's test of the pieces on the folded letters handed to it
    // against its call of the walk's test, with and without the direct
    // relaunches: the same readings in the same order and the same steps.
    for (const bool directes : {true, false}) {
        Analyseur enPlace(true, true, directes), parAppel(true, true, directes);
        parAppel.dico.MetsFiltreEnPlace(false);
        CompareSurFormesEtJetons(enPlace, parAppel, directes ? "" : "sans relances directes");
        EXPECT_TRUE(enPlace.dico.NoeudsGardesCoherents());
    }
}

TEST_F(DicoMarcheReel, LeCacheVideEntreDeuxMarches)
{
    // Forms of the table with random edits until the cache of decoded nodes
    // has been emptied, then 300 more: the links that kept bytes and places
    // before are decoded afresh, and the walks still agree. On one
    // processor: the caches start empty (LeCacheVideAvecNoeudsPartages
    // walks one that starts from the shared nodes).
    const Processeurs un(1);
    Analyseur toutes(true, true), aucune(false, false);
    std::mt19937 hasard(20261231);
    const std::string lettres = "abcdefghijlmnopqrstuvxyz\x8e\x8f\x88\x90\x8d -'";
    int vidages = 0;
    int apresVidage = 0;
    int avant = toutes.dico.DonneNbNoeudsGardes();
    for (int n = 0; n < 20000 && apresVidage < 300; ++n) {
        std::string forme = kFormes[hasard() % std::size(kFormes)];
        const int nbModifs = 1 + static_cast<int>(hasard() % 3);
        for (int k = 0; k < nbModifs && !forme.empty(); ++k) {
            const std::size_t i = hasard() % forme.size();
            const char l = lettres[hasard() % lettres.size()];
            switch (hasard() % 3) {
                case 0: forme[i] = l; break;
                case 1: forme.insert(forme.begin() + static_cast<std::ptrdiff_t>(i), l); break;
                default: forme.erase(i, 1); break;
            }
        }
        if (forme.empty()) continue;
        const bool anglais = hasard() % 4 == 0;
        const char* const debut = forme.data();
        const char* const fin = debut + forme.size();
        ASSERT_EQ(toutes.Analyse(debut, fin, -1, anglais, true), aucune.Analyse(debut, fin, -1, anglais, true))
            << "«" << forme << "»" << (anglais ? " anglais" : "");
        const int apres = toutes.dico.DonneNbNoeudsGardes();
        if (apres < avant) ++vidages;
        if (vidages > 0) ++apresVidage;
        avant = apres;
    }
    EXPECT_GE(vidages, 1);
    EXPECT_EQ(apresVidage, 300);
    // The letters kept beside the entries of the nodes are theirs.
    EXPECT_TRUE(toutes.dico.NoeudsGardesCoherents());
    EXPECT_TRUE(aucune.dico.NoeudsGardesCoherents());
    EXPECT_GT(toutes.dico.DonneNbNoeudsGardes(), 0);
}

TEST_F(DicoMarcheReel, NoeudsPartagesCommeDecodes)
{
    // The top nodes every analyser shares hold what decoding their positions
    // gives, and the cache starts with them; walks through them leave them
    // as they were, and give what a cache that decodes every node itself
    // gives.
    const Processeurs huit(8);
    Analyseur partages(true, true), propres(true, true);
    propres.dico.MetsNoeudsPartages(false);
    const int nb = partages.dico.DonneNbNoeudsPartages();
    EXPECT_GT(nb, 1000);
    EXPECT_EQ(partages.dico.DonneNbNoeudsGardes(), nb);
    EXPECT_EQ(propres.dico.DonneNbNoeudsPartages(), 0);
    EXPECT_EQ(propres.dico.DonneNbNoeudsGardes(), 0);
    EXPECT_TRUE(partages.dico.NoeudsPartagesExacts());
    for (const char* f : kFormes) {
        const std::string forme(f);
        for (const long pas : {-1L, 25L})
            for (const bool anglais : {false, true}) {
                const char* const debut = forme.data();
                const char* const fin = debut + forme.size();
                ASSERT_EQ(partages.Analyse(debut, fin, pas, anglais, true),
                          propres.Analyse(debut, fin, pas, anglais, true))
                    << "«" << forme << "» pas " << pas << (anglais ? " anglais" : "");
            }
    }
    for (const char* phrase : kPhrases) {
        ChaqueMot(phrase, [&](const char* c, const char* finMot, const char* fin) {
            ASSERT_EQ(partages.Analyse(c, finMot, -1, false, true), propres.Analyse(c, finMot, -1, false, true));
            ASSERT_EQ(partages.Analyse(c, fin, -1, false, true), propres.Analyse(c, fin, -1, false, true));
        });
    }
    EXPECT_GT(partages.dico.DonneNbNoeudsGardes(), nb);
    EXPECT_TRUE(partages.dico.NoeudsPartagesExacts());
    EXPECT_TRUE(partages.dico.NoeudsGardesCoherents());
    // Turned on again, the cache starts from the shared nodes.
    propres.dico.MetsNoeudsPartages(true);
    EXPECT_EQ(propres.dico.DonneNbNoeudsGardes(), nb);
    EXPECT_TRUE(propres.dico.NoeudsPartagesExacts());
    // Confined to one processor, an analyser shares nothing.
    const Processeurs un(1);
    Analyseur seul(true, true);
    EXPECT_EQ(seul.dico.DonneNbNoeudsPartages(), 0);
    EXPECT_EQ(seul.dico.DonneNbNoeudsGardes(), 0);
    const std::string forme = "rensseignements";
    EXPECT_EQ(seul.Analyse(forme.data(), forme.data() + forme.size(), -1, false, true),
              partages.Analyse(forme.data(), forme.data() + forme.size(), -1, false, true));
}

TEST_F(DicoMarcheReel, LeCacheVideAvecNoeudsPartages)
{
    // Random words until a cache that starts from the shared nodes has been
    // emptied a few times (past 2,000 nodes of its own, here), then 300
    // more: it agrees with a cache that decodes every node itself, and the
    // shared nodes are left as they were.
    const Processeurs huit(8);
    Analyseur partages(true, true), propres(true, true);
    propres.dico.MetsNoeudsPartages(false);
    partages.dico.MetsBorneNoeudsPropres(2000);
    const int nb = partages.dico.DonneNbNoeudsPartages();
    ASSERT_GT(nb, 1000);
    std::mt19937 hasard(20270101);
    const std::string lettres = "abcdefghijlmnopqrstuvxyz\x8e\x8f\x88\x90\x8d -'";
    int vidages = 0;
    int apresVidage = 0;
    int avant = partages.dico.DonneNbNoeudsGardes();
    for (int n = 0; n < 20000 && apresVidage < 300; ++n) {
        std::string forme;
        const int longueur = 5 + static_cast<int>(hasard() % 6);
        for (int k = 0; k < longueur; ++k) forme += lettres[hasard() % (lettres.size() - 3)];
        const bool anglais = hasard() % 4 == 0;
        const char* const debut = forme.data();
        const char* const fin = debut + forme.size();
        ASSERT_EQ(partages.Analyse(debut, fin, -1, anglais, true), propres.Analyse(debut, fin, -1, anglais, true))
            << "«" << forme << "»" << (anglais ? " anglais" : "");
        const int apres = partages.dico.DonneNbNoeudsGardes();
        if (apres < avant) {
            ++vidages;
            // Emptied, it keeps the shared nodes and some of its own.
            EXPECT_GE(apres, nb);
            EXPECT_GE(avant - nb, 2000);
        }
        if (vidages >= 3) ++apresVidage;
        avant = apres;
    }
    EXPECT_GE(vidages, 3);
    EXPECT_EQ(apresVidage, 300);
    EXPECT_TRUE(partages.dico.NoeudsPartagesExacts());
    EXPECT_TRUE(partages.dico.NoeudsGardesCoherents());
}

TEST_F(DicoMarcheReel, HuitAnalyseursAuMemeMoment)
{
    // Eight analysers opened at once on data not yet loaded (the first
    // decodes the shared nodes, the others wait for them), each walking the
    // same forms and tokens in its own order: each gets for each what a lone
    // analyser that decodes every node itself gets.
    struct Demande {
        std::string texte;
        std::size_t finMot;
        long pas;
        bool anglais;
    };
    std::vector<Demande> demandes;
    for (const char* f : kFormes)
        for (const long pas : {-1L, 25L})
            for (const bool anglais : {false, true}) demandes.push_back({f, std::string(f).size(), pas, anglais});
    for (const char* phrase : kPhrases) {
        const std::string texte(phrase);
        ChaqueMot(texte, [&](const char* c, const char* finMot, const char* fin) {
            demandes.push_back({std::string(c, fin), static_cast<std::size_t>(finMot - c), -1, false});
            demandes.push_back({std::string(c, finMot), static_cast<std::size_t>(finMot - c), -1, false});
        });
    }
    std::vector<std::string> attendus;
    {
        Analyseur seul(true, true);
        seul.dico.MetsNoeudsPartages(false);
        for (const Demande& d : demandes)
            attendus.push_back(seul.Analyse(d.texte.data(), d.texte.data() + d.finMot, d.pas, d.anglais, true));
    }
    LibereDonneesLexique();
    const Processeurs huit(8);
    constexpr int kAnalyseurs = 8;
    std::vector<std::vector<std::string>> obtenus(kAnalyseurs, std::vector<std::string>(demandes.size()));
    std::vector<int> partages(kAnalyseurs, 0);
    // Not std::vector<bool>: each thread writes its own element.
    std::vector<char> exacts(kAnalyseurs, 0);
    std::vector<std::thread> fils;
    for (int t = 0; t < kAnalyseurs; ++t) {
        fils.emplace_back([&, t] {
            Analyseur a(true, true);
            partages[static_cast<std::size_t>(t)] = a.dico.DonneNbNoeudsPartages();
            const std::size_t n = demandes.size();
            for (std::size_t k = 0; k < n; ++k) {
                // Each from its own place in the list.
                const std::size_t i = (k + static_cast<std::size_t>(t) * n / kAnalyseurs) % n;
                const Demande& d = demandes[i];
                obtenus[static_cast<std::size_t>(t)][i] =
                    a.Analyse(d.texte.data(), d.texte.data() + d.finMot, d.pas, d.anglais, true);
            }
            exacts[static_cast<std::size_t>(t)] = a.dico.NoeudsPartagesExacts() ? 1 : 0;
        });
    }
    for (std::thread& f : fils) f.join();
    for (int t = 0; t < kAnalyseurs; ++t) {
        const auto u = static_cast<std::size_t>(t);
        EXPECT_GT(partages[u], 1000) << "analyser " << t;
        EXPECT_EQ(partages[u], partages[0]) << "analyser " << t;
        EXPECT_EQ(exacts[u], 1) << "analyser " << t;
        for (std::size_t i = 0; i < demandes.size(); ++i)
            ASSERT_EQ(obtenus[u][i], attendus[i])
                << "analyser " << t << " «" << demandes[i].texte.substr(0, demandes[i].finMot) << "»";
    }
}

}  // namespace
