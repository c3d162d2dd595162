// The guided walk's short cuts (Dico::MetsRaccourcisMarche) against the walk
// without them, and the first bytes of targets kept in the decoded entries
// (Dico::MetsTetesGardees) against reading them every time: for every form,
// budget and option, the same readings in the same order and the same steps
// spent.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/EcrivainLexique.h"
#include "tests/engine/lexicon/AnalexLectures.h"
#include "tests/engine/lexicon/LexiqueEssai.h"

namespace {

using essai_lexique::AnalexLectures;
using essai_lexique::InstalleLexique;
using essai_lexique::LectureEnregistree;
using essai_lexique::NouvelEcrivain;

// Mac Roman: \x8e é, \x8f è, \x88 à, \x99 ô, \x8d ç, \x94 î.
const std::vector<std::string> kMots = {
    "maison",
    "maisons",
    "mais",
    "ma",
    "main",
    "mainte",
    "caf\x8e",
    "cafard",
    "c\x99t\x8e",
    "cote",
    "c\x99te",
    "porte-cl\x8e",
    "porte",
    "pomme de terre",
    "pomme",
    "terre",
    "tr\x8f"
    "s",
    "tr\x8e"
    "sor",
    "th\x8e",
    "the",
    "window",
    "windows",
    "debian",
    "d\x8e"
    "bit",
    "de",
    "des",
    "d\x8e"
    "j\x88",
    "le",
    "la",
    "les",
    "l'",
    "homme",
    "hommes",
    "femme",
    "fran\x8d"
    "ais",
    "ch\x94"
    "ne",
    "abc",
    "abcd",
    "abd",
    "bac",
    "cab",
    "a",
    "\x88",
    "et",
    "est",
    "\x8e"
    "t\x8e",
    "\x8e"
    "tat",
    "\x8e"
    "tait",
    "sommet",
    "somme",
    "sommes",
    "comme",
    "commun",
    "communs",
    "vous",
    "vous-m\x90"
    "me",
};

struct Lexique {
    EcrivainLexique ecrivain = NouvelEcrivain();
    Lexique()
    {
        for (const std::string& mot : kMots)
            ecrivain.AjouteLexeme(mot, SuiteBits().Categorie(1, 0, false).CodeTrait(0));
        std::string erreur;
        EXPECT_TRUE(ecrivain.Termine(&erreur)) << erreur;
        InstalleLexique(ecrivain);
    }
    ~Lexique() { LibereDonneesLexique(); }
};

struct Analyseur {
    AnalexLectures analex;
    Dico dico{&analex};
    explicit Analyseur(bool raccourcis, bool tetes = true)
    {
        analex.monDico = &dico;
        dico.Ouvre(Dico::kRacineDesTables);
        dico.MetsRaccourcisMarche(raccourcis);
        dico.MetsTetesGardees(tetes);
    }
    // The readings and what the lookup left, as one text.
    std::string Analyse(const std::string& forme, long pas, bool anglais, bool recuperation)
    {
        analex.Vide();
        EtatRechercheMots& etat = analex.Etat();
        etat.pasMarcheRestants = pas;
        etat.anglais = anglais;
        etat.recuperationPermise = recuperation;
        dico.AnalyseForme(forme.data(), forme.data() + forme.size(), -1);
        std::string s = "pas " + std::to_string(etat.pasMarcheRestants) + " mots " +
                        std::to_string(etat.nbMotsPourPosition) + " erreurs " +
                        std::to_string(etat.plusPetitNbErreurs) + " passe " + std::to_string(dico.DonnePasse()) + "\n";
        for (const LectureEnregistree& l : analex.mesLectures) {
            s += std::to_string(l.noLexie) + " " + l.forme + " " + std::to_string(l.longueur) + " " +
                 std::to_string(l.corrections) + " " + std::to_string(l.noJeton) + (l.espaceSaute ? " e" : "") + "\n";
        }
        return s;
    }
};

void Compare(Analyseur& avec, Analyseur& sans, const std::string& forme)
{
    for (const long pas : {-1L, 0L, 1L, 7L, 40L, 300L, 5000L, 1000000L}) {
        for (const bool anglais : {false, true}) {
            for (const bool recuperation : {true, false}) {
                const std::string a = avec.Analyse(forme, pas, anglais, recuperation);
                const std::string b = sans.Analyse(forme, pas, anglais, recuperation);
                ASSERT_EQ(a, b) << "«" << forme << "» pas " << pas << (anglais ? " anglais" : "")
                                << (recuperation ? "" : " sans récupération");
            }
        }
    }
}

TEST(DicoRaccourcis, MemesLecturesEtMemesPas)
{
    Lexique lexique;
    Analyseur avec(true);
    Analyseur sans(false);
    const std::vector<std::string> formes = {
        // Words of the lexicon, near misses, accents missing or wrong,
        // swapped letters, words run together or split, English, unknown.
        "maison",
        "maisn",
        "maisonn",
        "amison",
        "maisqn",
        "cafe",
        "caf\x8e",
        "cote",
        "c\x99t\x8e",
        "cot\x8e",
        "porte-cle",
        "porte cl\x8e",
        "portecl\x8e",
        "pomme de terre",
        "pommes de terre",
        "pome de tere",
        "tres",
        "tr\x8e"
        "s",
        "the",
        "teh",
        "windws",
        "window",
        "debain",
        "debian (version",
        "deja",
        "d\x8e"
        "j\x88",
        "l'homme",
        "lhomme",
        "homme femme",
        "francais",
        "chine",
        "abcd",
        "abdc",
        "bca",
        "a",
        "\x88",
        "ete",
        "\x8e"
        "t\x8e",
        "etait",
        "sommte",
        "sommet",
        "somes",
        "comun",
        "communs",
        "vous meme",
        "vous-m\x90"
        "me",
        "zzzzzz",
        "qwxq",
        "x",
        "mais\xFFon",
        "maison est",
    };
    for (const std::string& forme : formes) Compare(avec, sans, forme);
}

TEST(DicoRaccourcis, FormesAuHasard)
{
    Lexique lexique;
    Analyseur avec(true);
    Analyseur sans(false);
    // Words of the lexicon with up to three random edits (a letter changed,
    // inserted, deleted or swapped), some followed by more text.
    std::mt19937 hasard(20261231);
    const std::string lettres = "aeioustnmrcd\x8e\x8f\x88 -'";
    for (int n = 0; n < 300; ++n) {
        std::string forme = kMots[hasard() % kMots.size()];
        const int nbModifs = static_cast<int>(hasard() % 4);
        for (int k = 0; k < nbModifs && !forme.empty(); ++k) {
            const std::size_t i = hasard() % forme.size();
            const char l = lettres[hasard() % lettres.size()];
            switch (hasard() % 4) {
                case 0: forme[i] = l; break;
                case 1: forme.insert(forme.begin() + static_cast<std::ptrdiff_t>(i), l); break;
                case 2: forme.erase(i, 1); break;
                default:
                    if (i + 1 < forme.size()) std::swap(forme[i], forme[i + 1]);
                    break;
            }
        }
        if (hasard() % 3 == 0) forme += " " + kMots[hasard() % kMots.size()];
        if (forme.empty()) continue;
        Compare(avec, sans, forme);
    }
}

TEST(DicoRaccourcis, TetesGardeesMemesLecturesEtMemesPas)
{
    Lexique lexique;
    // Kept bytes with and without the short cuts, against none kept and no
    // short cut: one analyser for all forms, so that the bytes kept by a
    // form's walk answer the next forms'.
    Analyseur gardees(true, true);
    Analyseur gardeesSansRaccourci(false, true);
    Analyseur lues(false, false);
    std::mt19937 hasard(1231);
    const std::string lettres = "aeioustnmrcd\x8e\x8f\x88 -'";
    for (int n = 0; n < 200; ++n) {
        std::string forme = kMots[hasard() % kMots.size()];
        const int nbModifs = static_cast<int>(hasard() % 3);
        for (int k = 0; k < nbModifs && !forme.empty(); ++k) {
            const std::size_t i = hasard() % forme.size();
            if (hasard() % 2 == 0) {
                forme[i] = lettres[hasard() % lettres.size()];
            } else {
                forme.erase(i, 1);
            }
        }
        if (hasard() % 4 == 0) forme += " " + kMots[hasard() % kMots.size()];
        if (forme.empty()) continue;
        Compare(gardees, lues, forme);
        Compare(gardeesSansRaccourci, lues, forme);
    }
}

}  // namespace
