// The window-less controller on the compiled lexicon: a text cut into its
// sentences, each analysed by the pool and left in the controller's cells.

#include "app/corrector/CtrlCorrSimple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/TexteEnFlux.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/containers/IterListe.h"
#include "base/containers/ListeD.h"
#include "engine/parse/Analyseur.h"
#include "engine/words/ArretAnalyse.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "platform/sys/Processeurs.h"
#include "tests/app/corrector/TravailleursEssai.h"

namespace {

class CtrlCorrSimpleReel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
        ASSERT_TRUE(DemarreMoteur(travailleurs_essai::DonneesCompilees()));
    }
};

TEST_F(CtrlCorrSimpleReel, EmptyTextsAndSeparatorsGiveNoSentence)
{
    CtrlCorrSimple ctrl;
    EXPECT_EQ(ctrl.CorrigeTexte(nullptr), 0);
    EXPECT_EQ(ctrl.CorrigeTexte(""), 0);
    EXPECT_EQ(ctrl.CorrigeTexte("  \r\r  "), 0);
    EXPECT_EQ(ctrl.DonneListePhrases()->Grandeur, 0u);
}

TEST_F(CtrlCorrSimpleReel, EverySentenceIsAnalysedAndASecondCheckReplacesTheFirst)
{
    CtrlCorrSimple ctrl;
    ASSERT_EQ(ctrl.CorrigeTexte("Le chat dort. Il mange une pomme. Nous partons demain."), 3);
    ASSERT_EQ(ctrl.DonneListePhrases()->Grandeur, 3u);
    IterListe it(ctrl.DonneListePhrases());
    void* v = nullptr;
    while (it.Suivant(&v)) {
        auto* cellule = static_cast<CellulePhrase*>(v);
        EXPECT_TRUE(cellule->EstAnalysee());
        Affichage* affichage = CtrlCorr::DonneAffichage(cellule);
        ASSERT_NE(affichage, nullptr);
        EXPECT_NE(affichage->mesEtats & Affichage::kAnalyseComplete, 0);
    }
    EXPECT_EQ(ctrl.CorrigeTexte("Elle lit un livre."), 1);
    EXPECT_EQ(ctrl.DonneListePhrases()->Grandeur, 1u);
    // Nothing is left served once the check is over.
    EXPECT_NE(DonneCtrlCourant(), &ctrl);
}

TEST_F(CtrlCorrSimpleReel, AFileIsCheckedAsTheEngineText)
{
    const std::string chemin = ::testing::TempDir() + "elvorin-ctrl-simple.txt";
    // Mac Roman bytes: "Il a été là."
    std::ofstream(chemin, std::ios::binary) << "Il a \x8Et\x8E l\x88. Tout va bien.";
    CtrlCorrSimple ctrl;
    EXPECT_EQ(ctrl.CorrigeFichier(chemin), 2);
    std::remove(chemin.c_str());
}

// The message numbers shown on the words of every sentence of the
// controller.
std::vector<int> NumerosMontres(CtrlCorrSimple& ctrl)
{
    std::vector<int> trouves;
    for (const Cellule* p = ctrl.DonneListePhrases()->Debut; p != nullptr; p = p->suivant) {
        Affichage* a = CtrlCorr::DonneAffichage(static_cast<CellulePhrase*>(p->donnee));
        if (a == nullptr || !a->EstAffichable()) continue;
        for (std::int16_t t = 0; t < a->monNbJetons; ++t) {
            const sChoixMot* choix = a->mesChoixMots[t];
            if (choix == nullptr || choix->monSouligne == nullptr || choix->monSouligne->DonneSorte() < 3) continue;
            for (const Cellule* d = choix->mesDetections[choix->monChoixCourant].Debut; d != nullptr; d = d->suivant)
                trouves.push_back(static_cast<const typMessageDetection*>(d->donnee)->monNoMessage);
        }
    }
    return trouves;
}

namespace {

// Mixed lines of a technical manual, as the check meets them: French prose
// with commands, paths and English, pronouns looking back at the sentence
// before, and a few errors (Mac Roman bytes).
const char* const kPhrasesManuel[] = {
    "# cd /mnt/foo\rassurer cette protection.",
    "Loop device is /dev/loop0\rcr\x8E\x8Es par loop device ou les p\x8Eriph\x8Eriques device mapper comme\r\r",
    "L\xD5interpr\x8Eteur de commandes \x8Etend \xC7 ~foo/ \xC8 sous la forme du\rqui poss\x8F"
    "de la valeur 0 "
    "(z\x8Ero).",
    "Le chat mange une pomne. Il dort ensuite sur le canap\x8E.",
    "Les enfant joue dans le jardin. Ils rentrent \x88 midi.",
    "    You can alternatively change to another virtual console, e.g.",
    "(See Section 9.8, \xC7 Les donn\x8E"
    "es binaires \xC8 for how to\r\r",
    "Activez la fonctionnalit\x8E SMART dans le BIOS.",
    "La maison est grande. Elle a trois chambres et un jardin.",
    "* mkfs.ext4(8) pour cr\x8E"
    "er un nouveau syst\x8Fme de fichiers ext4\r",
    "Nous partons demain matin, mais nous reviendrons vite.",
};

std::string TexteManuel()
{
    std::string texte;
    for (int tour = 0; tour < 3; ++tour)
        for (const char* p : kPhrasesManuel) {
            texte += p;
            texte += tour == 1 ? " " : "\r";
        }
    return texte;
}

// What a check reports: each underline record (its sentence's start, token,
// kind and state), each shown sentence's place in the corrector's text, and
// the message numbers shown on the words.
struct Rapport {
    std::vector<std::array<std::int32_t, 4>> soulignes;
    std::vector<std::array<std::int32_t, 2>> places;
    std::vector<int> numeros;
    bool operator==(const Rapport&) const = default;
};

Rapport RapportSurPiscineNeuve(int travailleurs, const std::string& texte)
{
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(travailleurs);
    Rapport r;
    CtrlCorrSimple ctrl;
    std::vector<Souligne*> soulignes;
    ctrl.CorrigeEtCollecte(texte.c_str(), soulignes);
    for (const Souligne* s : soulignes)
        r.soulignes.push_back(
            {s->DonneAffichage()->maPhrase->monDebut, s->DonneIndex(), s->DonneSorte(), s->DonneEtat()});
    for (const Cellule* p = ctrl.DonneListePhrases()->Debut; p != nullptr; p = p->suivant)
        if (const Affichage* a = CtrlCorr::DonneAffichage(static_cast<CellulePhrase*>(p->donnee)); a != nullptr)
            r.places.push_back({a->maPosition, a->maLongueur});
    r.numeros = NumerosMontres(ctrl);
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
    return r;
}

}  // namespace

// The check is the same whatever the pool's size, each run on a fresh
// pool (made while the text is checked).
TEST_F(CtrlCorrSimpleReel, AFreshPoolFindsTheSameWhateverItsSize)
{
    const std::string texte = TexteManuel();
    const Rapport un = RapportSurPiscineNeuve(1, texte);
    ASSERT_GE(un.places.size(), 3u * std::size(kPhrasesManuel));
    ASSERT_GE(un.soulignes.size(), 6u);
    ASSERT_FALSE(un.numeros.empty());
    for (const int travailleurs : {8, 3, 8}) {
        const Rapport r = RapportSurPiscineNeuve(travailleurs, texte);
        EXPECT_EQ(r.soulignes, un.soulignes) << travailleurs << " workers";
        EXPECT_EQ(r.places, un.places) << travailleurs << " workers";
        EXPECT_EQ(r.numeros, un.numeros) << travailleurs << " workers";
    }
}

// A 0 byte of the engine's text, between sentences or inside one, ends
// nothing: the words after it are checked as after a blank.
TEST_F(CtrlCorrSimpleReel, A0ByteEndsNoTextAndNoSentence)
{
    static const char kEntre[] =
        "Il dort.\0Il arrive \x88 10 pm.\0Nous sommes au 19\x8Fme si\x8F"
        "cle.";
    static const char kDedans[] =
        "Il arrive\0\0\x88 10 pm, nous sommes\0au 19\x8Fme si\x8F"
        "cle.";
    const std::string textes[] = {std::string(kEntre, sizeof kEntre - 1), std::string(kDedans, sizeof kDedans - 1)};
    for (const std::string& texte : textes) {
        CtrlCorrSimple ctrl;
        EXPECT_GE(ctrl.CorrigeTexte(texte.data(), static_cast<std::int32_t>(texte.size())), 1);
        const std::vector<int> trouves = NumerosMontres(ctrl);
        for (const int numero : {376, 321})
            EXPECT_NE(std::find(trouves.begin(), trouves.end(), numero), trouves.end())
                << numero << " : " << ::testing::PrintToString(trouves);
    }
}

// The word analysed at a position: the sentence holding it is analysed
// alone and the controller keeps no sentence afterwards.
TEST_F(CtrlCorrSimpleReel, TheWordAtAPositionIsTheAnalysedOneOfItsSentence)
{
    const UniChaine exemple(
        "Hier soir, Paul est arriv\xC3\xA9 a la gare vers 10 pm avec son 19\xC3\xA8me carnet de zibroulettes.\n",
        UniChaine::kCodageUTF8);
    const std::string utf8 = exemple.PreteCString(UniChaine::kCodageUTF8);
    CtrlCorrSimple ctrl;
    // Inside "carnet" (characters, not bytes: two letters before it are
    // accented).
    const std::int32_t carnet = static_cast<std::int32_t>(
        UniChaine("Hier soir, Paul est arriv\xC3\xA9 a la gare vers 10 pm avec son 19\xC3\xA8me ",
                  UniChaine::kCodageUTF8)
            .Longueur());
    for (const std::int32_t dedans : {carnet, carnet + 3, carnet + 5}) {
        const auto resultat = ctrl.AnalyseMotA(exemple, dedans);
        ASSERT_NE(resultat, nullptr) << dedans;
        EXPECT_STREQ(resultat->mot, "carnet") << dedans;
        EXPECT_EQ(ctrl.DonneListePhrases()->Grandeur, 0u);
    }

    const UniChaine deux("Le chat dort.   Il mange une pomme.", UniChaine::kCodageUTF8);
    // The last character of the first sentence's last word, then the
    // blanks after its period.
    const auto dort = ctrl.AnalyseMotA(deux, 11);
    ASSERT_NE(dort, nullptr);
    EXPECT_STREQ(dort->mot, "dort");
    const auto pomme = ctrl.AnalyseMotA(deux, 33);
    ASSERT_NE(pomme, nullptr);
    EXPECT_STREQ(pomme->mot, "pomme");
    for (const std::int32_t entre : {14, 15}) EXPECT_EQ(ctrl.AnalyseMotA(deux, entre), nullptr) << entre;
    // Out of the text, an empty text.
    EXPECT_EQ(ctrl.AnalyseMotA(deux, -1), nullptr);
    EXPECT_EQ(ctrl.AnalyseMotA(deux, 400), nullptr);
    EXPECT_EQ(ctrl.AnalyseMotA(UniChaine(), 0), nullptr);
    EXPECT_EQ(ctrl.DonneListePhrases()->Grandeur, 0u);
    // A check after it starts from an empty list.
    EXPECT_EQ(ctrl.CorrigeTexte("Le chat dort. Il mange."), 2);
    EXPECT_EQ(ctrl.DonneListePhrases()->Grandeur, 2u);
}

}  // namespace

TEST_F(CtrlCorrSimpleReel, DetectionsDesMotsAuPremierAffichage)
{
    // An unknown word, a time with "pm" and an ordinal in "ème": each
    // sentence shows a word underlined as an alert or an error, whose shown
    // detections hold the number of that case.
    struct Cas {
        const char* phrase;
        int numero;
    };
    const Cas cas[] = {{"Le chat mange une pomne.", 320},
                       {"Il arrive \x88 10 pm.", 376},
                       {"Nous sommes au 19\x8Fme si\x8F"
                        "cle.",
                        321}};
    for (const Cas& c : cas) {
        CtrlCorrSimple ctrl;
        ASSERT_EQ(ctrl.CorrigeTexte(c.phrase), 1) << c.phrase;
        auto* cellule = static_cast<CellulePhrase*>(ctrl.DonneListePhrases()->Debut->donnee);
        Affichage* a = CtrlCorr::DonneAffichage(cellule);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->EstAffichable()) << c.phrase;
        std::vector<int> trouves;
        for (std::int16_t t = 0; t < a->monNbJetons; ++t) {
            const sChoixMot* choix = a->mesChoixMots[t];
            if (choix == nullptr || choix->monSouligne == nullptr || choix->monSouligne->DonneSorte() < 3) continue;
            for (const Cellule* d = choix->mesDetections[choix->monChoixCourant].Debut; d != nullptr; d = d->suivant)
                trouves.push_back(static_cast<const typMessageDetection*>(d->donnee)->monNoMessage);
        }
        EXPECT_NE(std::find(trouves.begin(), trouves.end(), c.numero), trouves.end())
            << c.phrase << " : " << ::testing::PrintToString(trouves);
    }
}

// A text checked as a stream gives the detections of the whole check, in
// text order and each once, with 1 worker and with 8; the report comes in
// steps as the sentences are done, and the controller never holds more
// cells than those cut ahead and those kept behind.
TEST_F(CtrlCorrSimpleReel, AStreamReportsEverySentenceInOrderInBoundedMemory)
{
    std::string texte;
    for (int i = 0; i < 150; ++i) texte += i % 3 == 0 ? "Le chat mange une pomne. " : "Il dort bien. ";
    struct Detection {
        std::int32_t debutPhrase;
        std::int16_t jeton;
        bool operator==(const Detection&) const = default;
    };
    std::vector<Detection> attendues;
    {
        CtrlCorrSimple ctrl;
        std::vector<Souligne*> soulignes;
        ASSERT_EQ(ctrl.CorrigeEtCollecte(texte.c_str(), soulignes), 150);
        for (const Souligne* s : soulignes)
            attendues.push_back({s->DonneAffichage()->maPhrase->monDebut, s->DonneIndex()});
    }
    ASSERT_GE(attendues.size(), 50u);
    constexpr std::int32_t kEnVol = 20;
    for (const int travailleurs : {1, 8}) {
        DetruitTravailleurs();
        plat::MetsNbProcesseursEssai(travailleurs);
        CtrlCorrSimple ctrl;
        std::vector<Detection> vues;
        std::int32_t phrases = 0;
        std::int32_t appels = 0;
        std::int32_t atteinte = 0;
        std::int32_t plusDeCellules = 0;
        const std::int32_t total =
            ctrl.CorrigeEnFlux(texte.data(), static_cast<std::int32_t>(texte.size()), kEnVol,
                               [&](const std::vector<Souligne*>& soulignes, std::int32_t nb, std::int32_t position) {
                                   ++appels;
                                   phrases += nb;
                                   EXPECT_GT(position, atteinte);
                                   atteinte = position;
                                   plusDeCellules = std::max(plusDeCellules, ctrl.DonneListePhrases()->Grandeur);
                                   for (const Souligne* s : soulignes)
                                       vues.push_back({s->DonneAffichage()->maPhrase->monDebut, s->DonneIndex()});
                               });
        EXPECT_EQ(total, 150) << travailleurs;
        EXPECT_EQ(phrases, 150) << travailleurs;
        EXPECT_EQ(atteinte, static_cast<std::int32_t>(texte.size())) << travailleurs;
        EXPECT_GE(appels, 150 / kEnVol) << travailleurs;
        EXPECT_LE(plusDeCellules, kEnVol + CtrlCorrSimple::kPhrasesGardees) << travailleurs;
        EXPECT_EQ(vues, attendues) << travailleurs;
        EXPECT_NE(DonneCtrlCourant(), &ctrl);
    }
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
}

namespace {

// A text read as it comes, `pas` bytes a read: the window asked to give up
// its start does it at once, and its largest size is kept.
class TexteParPas final : public TexteEnFlux {
public:
    TexteParPas(const std::string& texte, std::size_t pas) : monTexte(texte), monPas(pas) {}
    bool LisSuite() override
    {
        if (maFin == monTexte.size()) {
            monComplet = true;
            return false;
        }
        maFin = std::min(monTexte.size(), maFin + monPas);
        maFenetre = monTexte.substr(maBase, maFin - maBase);
        monPlusGrand = std::max(monPlusGrand, maFenetre.size());
        return true;
    }
    bool EstComplet() const override { return monComplet; }
    const char* Octets() const override { return maFenetre.data(); }
    std::int32_t Base() const override { return static_cast<std::int32_t>(maBase); }
    std::int32_t Longueur() const override { return static_cast<std::int32_t>(maFenetre.size()); }
    void Oublie(std::int32_t position) override
    {
        const auto p = static_cast<std::size_t>(position);
        if (p <= maBase) return;
        maFenetre.erase(0, p - maBase);
        maBase = p;
    }
    std::size_t PlusGrandeFenetre() const { return monPlusGrand; }

private:
    const std::string& monTexte;
    std::size_t monPas;
    std::size_t maBase = 0;
    std::size_t maFin = 0;
    bool monComplet = false;
    std::string maFenetre;
    std::size_t monPlusGrand = 0;
};

}  // namespace

// A text read in blocks is cut, paired and reported as the whole text is:
// the same sentences, the same findings in the same order, the same
// sentences cut for the analyser; quotes and brackets over several
// sentences and lines, long lines, a run without sentence punctuation. The
// window held stays bounded whatever the text's length.
TEST_F(CtrlCorrSimpleReel, AStreamReadInBlocksIsCutAsTheWholeText)
{
    std::string texte;
    for (int i = 0; i < 2500; ++i) {
        texte +=
            i % 4 == 0 ? "\xC7 Il part vers 10 pm avec son carnet. Puis il dort. \xC8 " : "Le chat mange une pomne. ";
        texte += i % 9 == 0 ? "(Voir le chapitre " + std::to_string(i) + ".)\n" : "Il dort (bien.\n";
        if (i % 50 == 0) texte += "\n";
        if (i % 900 == 7)
            for (int k = 0; k < 700; ++k) texte += "il part vers 10 pm ";
        if (i % 200 == 3) texte += std::string(3000, ' ') + "\"Oui. Non.\" ";
    }
    ASSERT_GT(texte.size(), 3u * CtrlCorrSimple::kAvanceFlux);
    struct Vu {
        std::int32_t debutPhrase;
        std::int16_t jeton;
        int sorte;
        bool operator==(const Vu&) const = default;
    };
    const std::uint64_t budget = Analyseur::DonneBudgetTravail();
    Analyseur::MetsBudgetTravail(20000);
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(8);
    const auto verifie = [](CtrlCorrSimple& ctrl, TexteEnFlux* flux, const std::string& texte, std::vector<Vu>& vues) {
        const auto rapporte = [&](const std::vector<Souligne*>& soulignes, std::int32_t, std::int32_t) {
            for (const Souligne* s : soulignes)
                vues.push_back({s->DonneAffichage()->maPhrase->monDebut, s->DonneIndex(), s->DonneSorte()});
        };
        return flux != nullptr
                   ? ctrl.CorrigeEnFlux(*flux, 64, rapporte)
                   : ctrl.CorrigeEnFlux(texte.data(), static_cast<std::int32_t>(texte.size()), 64, rapporte);
    };
    std::vector<Vu> attendues;
    CtrlCorrSimple ctrl;
    const std::int32_t phrases = verifie(ctrl, nullptr, texte, attendues);
    const std::vector<std::int32_t> coupees = ctrl.DonnePhrasesCoupees();
    ASSERT_GT(attendues.size(), 500u);
    ASSERT_FALSE(coupees.empty());
    for (const std::size_t pas : {std::size_t{4096}, std::size_t{65536}}) {
        TexteParPas flux(texte, pas);
        std::vector<Vu> vues;
        EXPECT_EQ(verifie(ctrl, &flux, texte, vues), phrases) << pas;
        EXPECT_EQ(vues, attendues) << pas;
        EXPECT_EQ(ctrl.DonnePhrasesCoupees(), coupees) << pas;
        // The look-ahead and the look-back of the cut, a block, and the
        // sentences in flight.
        const std::size_t borne = CtrlCorrSimple::kAvanceFlux + CtrlCorrSimple::kReculFlux + pas + 16384;
        EXPECT_LT(flux.PlusGrandeFenetre(), borne) << pas;
    }
    Analyseur::MetsBudgetTravail(budget);
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
}

// A long run of blanks read as it comes (spaces, as the check program reads
// 0 bytes; spaces and line ends; before any sentence and after one) is read once and let go as it is read:
// the window held stays bounded by the look-back of the cut (a megabyte of
// a line without end) whatever the run's length, and the sentence after the
// run is checked with the findings of the whole text.
TEST_F(CtrlCorrSimpleReel, ALongRunOfBlanksIsReadOnceInBoundedMemory)
{
    const std::string phrase = "Il part vers 10 pm avec son carnet.\n";
    struct Cas {
        std::string texte;
        std::size_t debutPhrase;
    };
    std::vector<Cas> cas;
    for (const std::string& blanc : {std::string(" "), std::string(" \n")}) {
        std::string run;
        while (run.size() < (6u << 20)) run += blanc;
        cas.push_back({run + phrase, run.size()});
        cas.push_back({"Le chat dort." + run + phrase, 13 + run.size()});
    }
    const auto verifie = [](CtrlCorrSimple& ctrl, TexteEnFlux* flux, const std::string& texte,
                            std::vector<std::int32_t>& debuts) {
        const auto rapporte = [&](const std::vector<Souligne*>& soulignes, std::int32_t, std::int32_t) {
            for (const Souligne* s : soulignes) debuts.push_back(s->DonneAffichage()->maPhrase->monDebut);
        };
        return flux != nullptr
                   ? ctrl.CorrigeEnFlux(*flux, 64, rapporte)
                   : ctrl.CorrigeEnFlux(texte.data(), static_cast<std::int32_t>(texte.size()), 64, rapporte);
    };
    CtrlCorrSimple ctrl;
    for (const Cas& c : cas) {
        std::vector<std::int32_t> entier;
        verifie(ctrl, nullptr, c.texte, entier);
        ASSERT_FALSE(entier.empty());
        EXPECT_EQ(entier.back(), static_cast<std::int32_t>(c.debutPhrase));
        TexteParPas flux(c.texte, 65536);
        std::vector<std::int32_t> vus;
        verifie(ctrl, &flux, c.texte, vus);
        EXPECT_EQ(vus, entier);
        EXPECT_LT(flux.PlusGrandeFenetre(),
                  static_cast<std::size_t>(CtrlCorrSimple::kReculLignesFlux + 2 * CtrlCorrSimple::kBlancsLongs));
    }
}

// A stream stopped from its first report ends there: no later report, the
// analyses handed out stopped, nothing left to hand out, the stop flag
// lowered; the controller then checks a text in full as before.
TEST_F(CtrlCorrSimpleReel, AStreamStoppedFromItsReportEndsThere)
{
    std::string texte;
    for (int i = 0; i < 400; ++i) texte += i % 3 == 0 ? "Le chat mange une pomne. " : "Il dort bien. ";
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(8);
    CtrlCorrSimple ctrl;
    std::int32_t appels = 0;
    std::int32_t rapportees = 0;
    const std::int32_t total = ctrl.CorrigeEnFlux(texte.data(), static_cast<std::int32_t>(texte.size()), 64,
                                                  [&](const std::vector<Souligne*>&, std::int32_t nb, std::int32_t) {
                                                      ++appels;
                                                      rapportees += nb;
                                                      ctrl.ArreteFlux();
                                                  });
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(total, rapportees);
    EXPECT_LT(total, 400);
    EXPECT_FALSE(ctrl.RestePhrasesADistribuer());
    EXPECT_NE(DonneCtrlCourant(), &ctrl);
    EXPECT_FALSE(gArretAnalyse.load());
    std::int32_t phrases = 0;
    EXPECT_EQ(ctrl.CorrigeEnFlux(texte.data(), static_cast<std::int32_t>(texte.size()), 64,
                                 [&](const std::vector<Souligne*>&, std::int32_t nb, std::int32_t) { phrases += nb; }),
              400);
    EXPECT_EQ(phrases, 400);
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
}
