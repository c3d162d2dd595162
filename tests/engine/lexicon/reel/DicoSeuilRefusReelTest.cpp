// The guided spelling walk told the count of corrections its analyser
// refuses every reading at (EtatRechercheMots::correctionsRefusees): on the
// lexicon compiled from the real dictionary, words of the dictionary,
// misspelt and unknown words and the tokens of real sentences give the same
// readings, in the same order, with the same costs, the same counters and
// the same passes as the walk that follows those branches to their refused
// readings, and the walk spends fewer steps.

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "tests/engine/lexicon/AnalexLectures.h"

namespace {

using essai_lexique::AnalexLectures;
using essai_lexique::LectureEnregistree;

std::string Donnees()
{
    const char* v = std::getenv("ELVORIN_DATA");
    return v != nullptr && *v != 0 ? v : ELVORIN_DONNEES_COMPILEES_TEST;
}

constexpr int kRefusees = 6;

// As the sentence analyser refuses them: a lexicon reading of six
// corrections or more is left unmade (RefuseEcartLecture), a verb's too, and
// the filter of a reading made refuses it (VerifieAbreviation's end).
class AnalexFiltrant : public AnalexLectures {
public:
    bool RefuseEcartLecture(int32_t corrections) const override
    {
        if (corrections < kRefusees) return false;
        ++refus;
        return true;
    }
    bool VerifieAbreviation(Mot* lecture, const char* apres, const char* fin) override
    {
        if (reinterpret_cast<LectureEnregistree*>(lecture)->corrections >= kRefusees) return false;
        return AnalexLectures::VerifieAbreviation(lecture, apres, fin);
    }
    bool ConstruisLectureVerbe(const LectureVerbe& v) override
    {
        if (v.demande.nbCorrections >= kRefusees) return false;
        return AnalexLectures::ConstruisLectureVerbe(v);
    }
    mutable long refus = 0;
};

struct Analyseur {
    AnalexFiltrant analex;
    Dico dico{&analex};
    Analyseur()
    {
        analex.monDico = &dico;
        dico.Ouvre(Dico::kRacineDesTables);
    }
    // The readings and what the lookup left, as one text; the steps spent
    // in *pas.
    std::string Analyse(const char* debut, const char* fin, int refusees, bool anglais, long* pas)
    {
        analex.Vide();
        analex.monTasMots.Vide();
        EtatRechercheMots& etat = analex.Etat();
        constexpr long kPas = 1L << 40;
        etat.pasMarcheRestants = kPas;
        etat.anglais = anglais;
        etat.recuperationPermise = true;
        etat.correctionsRefusees = refusees;
        dico.AnalyseForme(debut, fin, -1);
        etat.correctionsRefusees = INT_MAX;
        *pas = kPas - etat.pasMarcheRestants;
        std::string s = "mots " + std::to_string(etat.nbMotsPourPosition) + " erreurs " +
                        std::to_string(etat.plusPetitNbErreurs) + " passe " + std::to_string(dico.DonnePasse()) + "\n";
        for (const LectureEnregistree& l : analex.mesLectures) {
            s += std::to_string(l.noLexie) + " c" + std::to_string(l.categorie) + " f" +
                 std::to_string(l.classeFlexion) + " " + l.forme + " " + std::to_string(l.longueur) + " " +
                 std::to_string(l.corrections) + " " + std::to_string(l.noJeton) + " v" + std::to_string(l.verbe) +
                 " m" + std::to_string(l.modele) + " t" + std::to_string(l.classeTerminaison) + " x" +
                 std::to_string(l.fautive) + (l.espaceSaute ? " e" : "") + "\n";
        }
        return s;
    }
};

class DicoSeuilRefusReel : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string donnees = Donnees();
        ASSERT_TRUE(std::ifstream(donnees + "/Zaduzodu.psi").good()) << "no compiled lexicon in " << donnees;
        MetsDossierLexique(donnees);
        InitialiseTablesHuff();
    }
    void TearDown() override { LibereDonneesLexique(); }
};

const char* const kFormes[] = {
    "maison",
    "maisn",
    "amison",
    "café"_mr,
    "cafe",
    "tres",
    "deja",
    "francais",
    "etait",
    "sommte",
    "apeller",
    "boujour",
    "developpement",
    "ordinnateur",
    "rezeau",
    "perfformants",
    "rensseignements",
    "chantaitt",
    "arrriverra",
    "mangeon",
    "Debian",
    "Linux",
    "xyzzy",
    "qwxq",
    "Bzrxtt",
    "a",
    "à"_mr,
    "lhomme",
    "pome de tere",
    "aujourdhui",
    "quelquechose",
    "peut etre",
    "nimporte",
};

const char* const kPhrases[] = {
    "Le système Linux est une plateforme informatique très performante pour un ordinateur connecté au réseau."_mr,
    "Nous mangeon des pommes et ils chantaitt bien.",
    "Les ordinnateurs connectees au rezeau sont perfformants, mais le sistème est lent."_mr,
    "Vous parlle trop et vous ecoutter peu.",
    "Installez le paquet puis redémarrez le serveur de courriel et vérifiez ses journaux."_mr,
};

TEST_F(DicoSeuilRefusReel, TheSameReadingsInFewerStepsWithoutTheRefusedBranches)
{
    Analyseur a;
    long pasTous = 0;
    long pasSansRefusees = 0;
    long refusTous = 0;
    long refusSansRefusees = 0;
    const auto compare = [&](const char* debut, const char* fin, bool anglais) {
        long pas = 0;
        long pasSeuil = 0;
        const long avant = a.analex.refus;
        const std::string attendu = a.Analyse(debut, fin, INT_MAX, anglais, &pas);
        const long milieu = a.analex.refus;
        EXPECT_EQ(a.Analyse(debut, fin, kRefusees, anglais, &pasSeuil), attendu)
            << "«" << std::string(debut, fin) << "»" << (anglais ? " anglais" : "");
        EXPECT_LE(pasSeuil, pas) << "«" << std::string(debut, fin) << "»";
        pasTous += pas;
        pasSansRefusees += pasSeuil;
        refusTous += milieu - avant;
        refusSansRefusees += a.analex.refus - milieu;
    };
    for (const char* forme : kFormes)
        for (bool anglais : {false, true}) compare(forme, forme + std::strlen(forme), anglais);
    for (const char* phrase : kPhrases) {
        // Each word's walk from its start to the sentence's end, as the
        // sentence analyser asks it.
        const char* fin = phrase + std::strlen(phrase);
        for (const char* p = phrase; p < fin; ++p)
            if (p == phrase || p[-1] == ' ') compare(p, fin, false);
    }
    // The walks told the count leave many steps and refused readings out.
    EXPECT_LT(pasSansRefusees, pasTous * 9 / 10) << pasSansRefusees << " / " << pasTous;
    EXPECT_GT(refusTous, refusSansRefusees);
}

// Without a count (INT_MAX) or past the walk's own threshold, the walk is
// the same, step for step.
TEST_F(DicoSeuilRefusReel, NoCountOrAHighOneChangesNothing)
{
    Analyseur a;
    for (const char* forme : {"maisn", "ordinnateur", "xyzzy", "maison"}) {
        const char* fin = forme + std::strlen(forme);
        long pas = 0;
        const std::string attendu = a.Analyse(forme, fin, INT_MAX, false, &pas);
        for (int refusees : {8, 9, 12, 100}) {
            long pasSeuil = 0;
            EXPECT_EQ(a.Analyse(forme, fin, refusees, false, &pasSeuil), attendu) << forme << " " << refusees;
            EXPECT_EQ(pasSeuil, pas) << forme << " " << refusees;
        }
    }
}

}  // namespace
