// The display record of sentences analysed on the compiled lexicon.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorrSimple.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/Souligne.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "dictionaries/DonneesFamilles.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "platform/sys/Dossiers.h"
#include "tests/app/corrector/PrefsInstallees.h"
#include "tests/dictionaries/EcrivainDonneesFamilles.h"

namespace {

std::string DonneesAffichage()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
}

class AffichageReel : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::ifstream(DonneesAffichage() + "/Zaduzodu.psi").good()) GTEST_FAIL() << "lexique compilé absent";
        ASSERT_TRUE(DemarreMoteur(DonneesAffichage()));
    }
};

}  // namespace

TEST_F(AffichageReel, UnMotRepeteResteDeuxMots)
{
    // The two "Le" read the same: each is still a word of its own.
    CtrlCorrSimple ctrl;
    ASSERT_EQ(ctrl.CorrigeTexte("Le le chat dort."), 1);
    Affichage* a = CtrlCorr::DonneAffichage(static_cast<CellulePhrase*>(ctrl.DonneListePhrases()->Debut->donnee));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->EstAffichable());
    ASSERT_GE(a->monNbJetons, 4);
    for (std::int16_t t = 0; t < a->monNbJetons; ++t) EXPECT_TRUE(a->DebuteMot(t)) << t;
    std::int16_t t = 0;
    EXPECT_TRUE(a->MotSuivant(t, false));
    EXPECT_EQ(t, 1);
}

TEST_F(AffichageReel, MotInconnuSouligneParSonNumero)
{
    // An unknown word that the analysis keeps as written: its underline is
    // an alert or an error whose shown detections hold a number of 314 to
    // 318, and the word queries read them.
    CtrlCorrSimple ctrl;
    ASSERT_EQ(ctrl.CorrigeTexte("Il voit un zorglub vert."), 1);
    Affichage* a = CtrlCorr::DonneAffichage(static_cast<CellulePhrase*>(ctrl.DonneListePhrases()->Debut->donnee));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->EstAffichable());
    bool trouve = false;
    for (std::int16_t t = 0; t < a->monNbJetons; ++t) {
        const sChoixMot* choix = a->mesChoixMots[t];
        if (choix == nullptr || choix->monSouligne->DonneSorte() < 3) continue;
        for (const Cellule* d = choix->mesDetections[choix->monChoixCourant].Debut; d != nullptr; d = d->suivant) {
            const int numero = static_cast<const typMessageDetection*>(d->donnee)->monNoMessage;
            if (numero < 314 || numero > 318) continue;
            trouve = true;
            EXPECT_EQ(a->DonneNbChoix(t), 1);
        }
    }
    EXPECT_TRUE(trouve);
    EXPECT_NE(a->DernierSouligne(), nullptr);
}

namespace {

// The corrector's text of a window-less controller: the shown sentences laid
// end to end.
std::string TexteCorrecteur(const CtrlCorr& ctrl)
{
    std::string texte;
    for (const Cellule* c = ctrl.DonneListePhrases()->Debut; c != nullptr; c = c->suivant) {
        const Affichage* a = CtrlCorr::DonneAffichage(static_cast<CellulePhrase*>(c->donnee));
        EXPECT_EQ(a->maPosition, static_cast<std::int32_t>(texte.size()));
        texte.append(a->monTexte, static_cast<std::size_t>(a->maLongueur));
    }
    return texte;
}

// A settings store installed for one test, read by workers made for it:
// the workers' analysers keep the store's settings, so they end before it.
struct MagasinDesTravailleurs : PrefsInstallees {
    MagasinDesTravailleurs() { DetruitTravailleurs(); }
    ~MagasinDesTravailleurs() { DetruitTravailleurs(); }
};

Affichage* AffichageNo(const CtrlCorr& ctrl, int n)
{
    const Cellule* c = ctrl.DonneListePhrases()->Debut;
    for (int i = 0; i < n && c != nullptr; ++i) c = c->suivant;
    return c != nullptr ? CtrlCorr::DonneAffichage(static_cast<CellulePhrase*>(c->donnee)) : nullptr;
}

}  // namespace

// Quoted passages of a checked text: the quotation marks read as such by the
// lexicon, the passage found from its closing mark, inside one sentence or
// over two, with its offsets in the corrector's text.
TEST_F(AffichageReel, PassagesEntreGuillemets)
{
    struct Cas {
        const char* texte;  // Mac Roman
        int phrase;         // of the closing mark
        const char* passage;
    };
    const Cas cas[] = {
        {"Il dit \xC7\xCAoui\xCA\xC8 et part.", 0, "\xC7\xCAoui\xCA\xC8"},
        {"Il dit \"oui\" et part.", 0, "\"oui\""},
        {"Elle part. Il dit \xC7\xCAoui\xCA\xC8 ici.", 1, "\xC7\xCAoui\xCA\xC8"},
        {"Il dit \xC7\xCAOui. Non\xCA\xC8 et part.", 1, "\xC7\xCAOui. Non\xCA\xC8"},
    };
    for (const Cas& k : cas) {
        CtrlCorrSimple ctrl;
        ASSERT_GE(ctrl.CorrigeTexte(k.texte), k.phrase + 1) << k.texte;
        const std::string texte = TexteCorrecteur(ctrl);
        Affichage* a = AffichageNo(ctrl, k.phrase);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->EstAffichable());
        Liste sortie;
        ctrl.CalculeCitations(&sortie, a, false);
        ASSERT_EQ(sortie.Grandeur, 1u) << k.texte;
        const auto* p = static_cast<const sPlageCitation*>(sortie.Debut->donnee);
        ASSERT_LE(0, p->debut);
        ASSERT_LE(p->debut, p->fin);
        ASSERT_LE(static_cast<std::size_t>(p->fin), texte.size());
        EXPECT_EQ(texte.substr(static_cast<std::size_t>(p->debut), static_cast<std::size_t>(p->fin - p->debut)),
                  k.passage)
            << k.texte;
        EXPECT_EQ(ctrl.mesStats.tabOccurPrisme[CtrlCorr::kPrismeCitations], 1);
        // A sentence without a closing mark gives none.
        if (k.phrase == 1) {
            Liste autre;
            ctrl.CalculeCitations(&autre, AffichageNo(ctrl, 0), false);
            EXPECT_EQ(autre.Grandeur, 0u) << k.texte;
        }
        ctrl.VideStatistiques(true);
    }
}

// An unknown proper noun met again: ignored at once when such words are
// flagged only the first time, its underline dropped unless ignored words
// stay marked; the first occurrence stays underlined.
TEST_F(AffichageReel, NomPropreInconnuRepete)
{
    struct Cas {
        std::uint8_t premiereFois;
        std::uint8_t marquer;
        int sorte;
        int etat;
    };
    const Cas cas[] = {{0, 0, 3, 0}, {1, 0, 0, 1}, {1, 1, 3, 1}};
    for (const Cas& k : cas) {
        MagasinDesTravailleurs installees;
        installees.prefs.mesReglages.majuscules.alerterMotsInconnusEnMajusculePremiereFois = k.premiereFois;
        installees.prefs.mesReglages.motsTus.marquerMotsIgnores = k.marquer;
        CtrlCorrSimple ctrl;
        ASSERT_EQ(ctrl.CorrigeTexte("Il voit Zorglub. Elle aime Zorglub."), 2);
        const Affichage* premiere = AffichageNo(ctrl, 0);
        const Affichage* seconde = AffichageNo(ctrl, 1);
        ASSERT_TRUE(premiere->EstAffichable());
        ASSERT_TRUE(seconde->EstAffichable());
        ASSERT_TRUE(premiere->EstDetection317(2));
        ASSERT_TRUE(seconde->EstDetection317(2));
        const Souligne* s1 = premiere->mesChoixMots[2]->monSouligne;
        const Souligne* s2 = seconde->mesChoixMots[2]->monSouligne;
        EXPECT_EQ(s1->DonneSorte(), 3);
        EXPECT_EQ(s1->DonneEtat(), 0);
        EXPECT_EQ(s2->DonneSorte(), k.sorte) << int(k.premiereFois) << int(k.marquer);
        EXPECT_EQ(s2->DonneEtat(), k.etat) << int(k.premiereFois) << int(k.marquer);
    }
}

namespace {

// The repetition ranges (prism 172) of the n-th sentence of a controller,
// searched with the other sentences of its text as neighbours.
std::size_t RangesRepetitions(const CtrlCorr& ctrl, int n)
{
    Liste affichages;
    for (const Cellule* c = ctrl.DonneListePhrases()->Debut; c != nullptr; c = c->suivant)
        affichages.AjouteFin(CtrlCorr::DonneAffichage(static_cast<CellulePhrase*>(c->donnee)));
    IterListe curseur(&affichages);
    void* v = nullptr;
    for (int i = 0; i <= n; ++i) curseur.Suivant(&v);
    if (v == nullptr) return 0;
    std::vector<std::int32_t> plages;
    static_cast<Affichage*>(v)->ChercheRepetitions(Affichage::kModeCompte, curseur, &plages, nullptr, nullptr);
    return plages.size();
}

// The summary of the reading shown at a token.
sInfoMot LectureAuJeton(const Affichage& a, std::int16_t jeton)
{
    const Affiche* item = a.DonneAffiche(a.DonneAnalyseDuMot(jeton, nullptr), jeton);
    if (item == nullptr) return {};
    return item->EstFusionne() ? item->mesMots[0].monInfo : item->monInfo;
}

}  // namespace

// The analysis marks the content words for the repetition statistics, not
// the grammatical ones: a noun met again in the next sentence is a
// repetition, a determiner, a preposition or a pronoun met again is not.
TEST_F(AffichageReel, RepetitionsDesMotsPleinsSeulement)
{
    struct Cas {
        const char* texte;
        std::size_t plages;  // of the second sentence
    };
    const Cas cas[] = {
        {"Le porteur dort. Le porteur mange. Le porteur rit.", 1},
        {"Le chat dort sur le lit. Le chien mange sur le tapis.", 0},
        {"Il dort. Il mange.", 0},
        {"Il porte une valise. Il porte un sac.", 1},
    };
    for (const Cas& k : cas) {
        MagasinDesTravailleurs installees;
        installees.prefs.mesReglagesPrisme.repetitionsFamille = 1;
        CtrlCorrSimple ctrl;
        ASSERT_GE(ctrl.CorrigeTexte(k.texte), 2) << k.texte;
        EXPECT_EQ(RangesRepetitions(ctrl, 1), k.plages) << k.texte;
    }
}

namespace {

// A family file in a data folder of its own, installed for the life of the
// object (the folder before it put back, the families read again).
class FamillesInstallees {
public:
    explicit FamillesInstallees(const std::vector<std::vector<std::int32_t>>& familles)
        : monDossierAvant(plat::DossierDonneesInstallees()),
          monDossier(std::filesystem::temp_directory_path() / ("repetitions-familles-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(monDossier);
        EcrivainDonneesFamilles e;
        e.familles = familles;
        e.DeduisFamillesDuMot();
        e.Ecris(monDossier / DonneesFamilles::kNomFichier);
        plat::MetsDossierDonneesInstallees(monDossier.string());
        LibereDonneesFamilles();
    }
    ~FamillesInstallees()
    {
        LibereDonneesFamilles();
        plat::MetsDossierDonneesInstallees(monDossierAvant);
        std::filesystem::remove_all(monDossier);
    }

private:
    std::string monDossierAvant;
    std::filesystem::path monDossier;
};

// The readings at token 1 of the first two sentences, in `l0` and `l1`:
// each of its category, numbered, the two numbers different.
::testing::AssertionResult DeuxLecturesDistinctes(const CtrlCorr& ctrl, std::uint16_t c0, std::uint16_t c1,
                                                  sInfoMot* l0, sInfoMot* l1)
{
    *l0 = LectureAuJeton(*AffichageNo(ctrl, 0), 1);
    *l1 = LectureAuJeton(*AffichageNo(ctrl, 1), 1);
    if (l0->DonneCategorie() != c0 || l1->DonneCategorie() != c1)
        return ::testing::AssertionFailure() << "catégories " << l0->DonneCategorie() << " " << l1->DonneCategorie();
    if (l0->DonneNumero() <= 0 || l1->DonneNumero() <= 0 || l0->DonneNumero() == l1->DonneNumero())
        return ::testing::AssertionFailure() << "numéros " << l0->DonneNumero() << " " << l1->DonneNumero();
    return ::testing::AssertionSuccess();
}

}  // namespace

// With a word-family file joining «chanteur» and «chanson» in the data
// folder, «chanson» repeats the «chanteur» of the sentence before; without
// it, or without counting families, the two words are not a repetition.
// The search is made from a middle sentence.
TEST_F(AffichageReel, RepetitionsParFamilleDuFichier)
{
    MagasinDesTravailleurs installees;
    installees.prefs.mesReglagesPrisme.repetitionsFamille = 1;
    CtrlCorrSimple ctrl;
    ASSERT_EQ(ctrl.CorrigeTexte("Le chanteur dort. La chanson pla\x94t. Il pleut."), 3);
    sInfoMot chanteur;
    sInfoMot chanson;
    ASSERT_TRUE(DeuxLecturesDistinctes(ctrl, 45, 45, &chanteur, &chanson));
    LibereDonneesFamilles();
    EXPECT_EQ(RangesRepetitions(ctrl, 1), 0u);
    FamillesInstallees familles({{chanson.DonneNumero(), chanteur.DonneNumero()}});
    EXPECT_EQ(RangesRepetitions(ctrl, 1), 1u);
    // Without counting families, the file joins nothing.
    installees.prefs.mesReglagesPrisme.repetitionsFamille = 0;
    EXPECT_EQ(RangesRepetitions(ctrl, 1), 0u);
}

// A noun and a verb of one family: with a file joining «porteur» and
// «porter», the verb «porte», with its subject and object, repeats the
// «porteur» of the sentence before, from either sentence, the second being
// the last of the text; without the file or without counting families,
// nothing; two verbs of no family, nothing.
TEST_F(AffichageReel, RepetitionsParFamilleNomEtVerbe)
{
    MagasinDesTravailleurs installees;
    installees.prefs.mesReglagesPrisme.repetitionsFamille = 1;
    CtrlCorrSimple ctrl;
    ASSERT_EQ(ctrl.CorrigeTexte("Le porteur dort. Il porte une valise."), 2);
    sInfoMot porteur;
    sInfoMot porte;
    ASSERT_TRUE(DeuxLecturesDistinctes(ctrl, 45, 151, &porteur, &porte));
    // The verb is searched both ways.
    EXPECT_TRUE(porte.AIndicateur(sInfoMot::kRepeteAvant));
    EXPECT_TRUE(porte.AIndicateur(sInfoMot::kRepeteApres));
    LibereDonneesFamilles();
    EXPECT_EQ(RangesRepetitions(ctrl, 0), 0u);
    EXPECT_EQ(RangesRepetitions(ctrl, 1), 0u);
    {
        FamillesInstallees familles({{porteur.DonneNumero(), porte.DonneNumero()}});
        EXPECT_EQ(RangesRepetitions(ctrl, 0), 1u);
        EXPECT_EQ(RangesRepetitions(ctrl, 1), 1u);
        installees.prefs.mesReglagesPrisme.repetitionsFamille = 0;
        EXPECT_EQ(RangesRepetitions(ctrl, 0), 0u);
        EXPECT_EQ(RangesRepetitions(ctrl, 1), 0u);
        installees.prefs.mesReglagesPrisme.repetitionsFamille = 1;
        // Verbs the file joins to nothing.
        CtrlCorrSimple autre;
        ASSERT_EQ(autre.CorrigeTexte("Il mange une pomme. Elle lit un livre."), 2);
        EXPECT_EQ(RangesRepetitions(autre, 0), 0u);
        EXPECT_EQ(RangesRepetitions(autre, 1), 0u);
    }
}

namespace {

// The underlined tokens of a sentence: token, sort, the first message number
// and the correction's text (UTF-8) of each.
struct Soulignement {
    std::int16_t jeton;
    int numero;
    std::string correction;
};

std::vector<Soulignement> Soulignes(const Affichage& a)
{
    std::vector<Soulignement> r;
    for (std::int16_t t = 0; t < a.monNbJetons; ++t) {
        const sChoixMot* choix = a.mesChoixMots[t];
        if (choix == nullptr || choix->monSouligne == nullptr || choix->monSouligne->DonneSorte() < 3) continue;
        if (!r.empty() && a.mesChoixMots[r.back().jeton] == choix) continue;
        Soulignement s{t, 0, ""};
        if (const Cellule* d = choix->mesDetections[choix->monChoixCourant].Debut; d != nullptr)
            s.numero = static_cast<const typMessageDetection*>(d->donnee)->monNoMessage;
        const Affiche* item = a.DonneAffiche(a.DonneAnalyseDuMot(t, nullptr), t);
        if (const sCorrectionMot* c = item != nullptr ? item->DonneCorrection() : nullptr; c != nullptr)
            s.correction =
                UniChaine(c->monTexte, UniChaine::kCodageMacRoman, c->maLongueur).PreteCString(UniChaine::kCodageUTF8);
        r.push_back(s);
    }
    return r;
}

}  // namespace

// Capitals left unaccented: with the setting on, the word written «ELEVES»
// for «ÉLÈVES» is accepted and only the verb is underlined; with it off the
// noun is underlined too, its correction accented. Either way the noun is
// read as «élèves», so the verb agrees with a plural subject.
TEST_F(AffichageReel, MajusculesNonAccentueesTolerees)
{
    for (const std::uint8_t tolere : {1, 0}) {
        MagasinDesTravailleurs installees;
        installees.prefs.mesReglages.majuscules.tolererMajusculesNonAccentuees = tolere;
        CtrlCorrSimple ctrl;
        ASSERT_EQ(ctrl.CorrigeTexte("DES ELEVES FATIGUE."), 1);
        const Affichage* a = AffichageNo(ctrl, 0);
        ASSERT_TRUE(a->EstAffichable());
        const std::vector<Soulignement> s = Soulignes(*a);
        std::string vus;
        for (const Soulignement& x : s)
            vus += std::to_string(x.jeton) + ":" + std::to_string(x.numero) + ":" + x.correction + " ";
        if (tolere != 0) {
            ASSERT_EQ(s.size(), 1u) << vus;
            EXPECT_EQ(s[0].jeton, 2) << vus;
            EXPECT_EQ(s[0].numero, 4) << vus;
            EXPECT_EQ(s[0].correction, "FATIGUENT") << vus;
        } else {
            ASSERT_EQ(s.size(), 2u) << vus;
            EXPECT_EQ(s[0].jeton, 1) << vus;
            EXPECT_EQ(s[0].numero, 322) << vus;
            EXPECT_EQ(s[0].correction, "ÉLÈVES") << vus;
            EXPECT_EQ(s[1].jeton, 2) << vus;
            EXPECT_EQ(s[1].numero, 4) << vus;
            EXPECT_EQ(s[1].correction, "FATIGUENT") << vus;
        }
    }
}

// A correction of a word whose capitals the writer leaves unaccented loses
// the accents of its capitals: «ALLÉ» is offered as «ALLE».
TEST_F(AffichageReel, LaCorrectionSuitLesMajusculesNonAccentuees)
{
    struct Cas {
        const char* phrase;
        std::uint8_t tolere;
        const char* correction;
    };
    const Cas cas[] = {{"IL EST ALLEE.", 1, "ALLE"}, {"ELLES SONT ALLE.", 1, "ALLEES"}};
    for (const Cas& k : cas) {
        MagasinDesTravailleurs installees;
        installees.prefs.mesReglages.majuscules.tolererMajusculesNonAccentuees = k.tolere;
        CtrlCorrSimple ctrl;
        ASSERT_EQ(ctrl.CorrigeTexte(k.phrase), 1);
        const Affichage* a = AffichageNo(ctrl, 0);
        ASSERT_TRUE(a->EstAffichable());
        const std::vector<Soulignement> s = Soulignes(*a);
        ASSERT_EQ(s.size(), 1u) << k.phrase;
        EXPECT_EQ(s[0].jeton, 2) << k.phrase;
        EXPECT_EQ(s[0].correction, k.correction) << k.phrase;
    }
}
