// The verb readings that the lexical stage builds from the lexicon's hits in
// sentences, on the lexicon compiled from the real dictionary: the moods the
// written form adds, the past participle split from a conjugated form, the
// present participle written like a third person plural, an ill-formed form,
// the extension over an inverted subject, and a hit handed over again or
// with its options. Skipped without the compiled files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/lexicon/DemandeLecture.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/JetonPhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesEtapesAnalex.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/typDetection.h"

namespace {

// The analyser, with a hook on each verb hit it is handed.
class AnalexEssai : public Analex {
public:
    using Crochet = std::function<bool(AnalexEssai&, const LectureVerbe&)>;
    bool ConstruisLectureVerbe(const LectureVerbe& v) override
    {
        return crochet ? crochet(*this, v) : Analex::ConstruisLectureVerbe(v);
    }
    bool Construis(const LectureVerbe& v) { return Analex::ConstruisLectureVerbe(v); }
    Crochet crochet;
};

class LecturesVerbesPhraseReel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const char* env = std::getenv("ELVORIN_DATA");
        const std::string donnees = env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
        if (!std::ifstream(donnees + "/Zaduzodu.psi").good()) return;
        InstallePredicats();
        MetsDossierLexique(donnees);
        InitialiseTablesHuff();
        ChargeTableLexiesConnuesInstallee();
        Analex::InstalleConstructeurMotsEternelsDepuisTable();
        analex = std::make_unique<AnalexEssai>();
        if (!analex->Initialise()) {
            ADD_FAILURE() << "analyser not ready on " << donnees;
            analex.reset();
        }
    }
    static void TearDownTestSuite()
    {
        analex.reset();
        InstalleServicesEtapesAnalex(nullptr);
    }
    void SetUp() override
    {
        if (!analex) GTEST_FAIL() << "no compiled lexicon";
        analex->crochet = nullptr;
    }
    void TearDown() override
    {
        if (analex) {
            analex->TerminePhrase();
            analex->crochet = nullptr;
        }
    }

    // Cuts the text (Mac Roman) into tokens, lets the caller change them,
    // and runs the lexical stage on it.
    void Analyse(const char* texte, const std::function<void(CellulePhrase&)>& jetons = nullptr)
    {
        analex->TerminePhrase();
        cellule = std::make_unique<CellulePhrase>(texte, 0, nullptr, 0, 0, false, nullptr);
        Liste marques;
        cellule->DecoupeEnJetons(&marques);
        if (jetons) jetons(*cellule);
        analex->AnalysePhrase(cellule.get());
    }

    // The readings starting at the token whose infinitive is the one given
    // (retained or not).
    static std::vector<Mot*> Lectures(int jeton, const char* infinitif)
    {
        std::vector<Mot*> v;
        Liste* l = analex->DonneMotsParDebut(jeton);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            auto* m = static_cast<Mot*>(c->donnee);
            if (m == nullptr || !m->EstVerbeConjugable()) continue;
            char tampon[Mot::kTailleTamponTexte];
            const char* i = m->DonneInfinitif(tampon);
            if (i != nullptr && std::strcmp(i, infinitif) == 0) v.push_back(m);
        }
        return v;
    }
    static Mot* Premiere(const std::vector<Mot*>& v, const std::function<bool(Mot*)>& test)
    {
        for (Mot* m : v)
            if (test(m)) return m;
        return nullptr;
    }
    static const typDetection* Detection(const Mot* mot, uint16_t numero)
    {
        const Liste* l = mot->DonneListe(0);
        for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
            if (auto* d = static_cast<const typDetection*>(c->donnee); d->monNoDetection == numero) return d;
        return nullptr;
    }
    static int NbLectures(int jeton)
    {
        Liste* l = analex->DonneMotsParDebut(jeton);
        return l != nullptr ? static_cast<int>(l->Grandeur) : 0;
    }

    inline static std::unique_ptr<AnalexEssai> analex;
    std::unique_ptr<CellulePhrase> cellule;
};

// Moods: 1 indicatif, 2 subjonctif, 8 impératif, 32 participe présent, 64
// participe passé.
TEST_F(LecturesVerbesPhraseReel, APresentInEsIsAlsoAnImperativeButNotAFormOfAvoir)
{
    Analyse("Tu aimes le chocolat."_mr);
    Mot* aimes = Premiere(Lectures(1, "aimer"), [](Mot* m) { return m->DonneCategorie() == 151; });
    ASSERT_NE(aimes, nullptr);
    EXPECT_EQ(aimes->DonneModesCourants() & 9, 9);
    EXPECT_TRUE(aimes->AEtatBit2());

    Analyse("Tu as raison."_mr);
    const std::vector<Mot*> as = Lectures(1, "avoir");
    ASSERT_FALSE(as.empty());
    for (Mot* m : as) EXPECT_EQ(m->DonneModesCourants() & 8, 0) << m->DonneCategorie();
}

TEST_F(LecturesVerbesPhraseReel, AParticipleThatIsAlsoConjugatedGivesBothReadings)
{
    // The participle keeps its own gender and number, the conjugated reading
    // the other moods with their number: «dit» masculine singular and third
    // person singular (indicative present and simple past); «finis»
    // masculine plural and first or second person singular (indicative and
    // imperative).
    struct Cas {
        const char* texte;
        int jeton;
        const char* infinitif;
        uint16_t nombreParticipe, modes, temps, personnes, nombre;
    };
    for (const Cas& c : {Cas{"Il a dit la vérité."_mr, 2, "dire", 1, 1, 1 | 8, 4, 1},
                         Cas{"Tu finis ton travail."_mr, 1, "finir", 2, 1 | 8, 1 | 8, 1 | 2, 1}}) {
        Analyse(c.texte);
        const std::vector<Mot*> v = Lectures(c.jeton, c.infinitif);
        Mot* participe = Premiere(v, [](Mot* m) { return m->DonneCategorie() == 205; });
        ASSERT_NE(participe, nullptr) << c.texte;
        EXPECT_EQ(participe->DonneModesCourants(), 64) << c.texte;
        EXPECT_EQ(participe->DonneGenreCourant(), 1) << c.texte;
        EXPECT_EQ(participe->DonneNombreCourant(), c.nombreParticipe) << c.texte;
        EXPECT_TRUE(participe->EstMarqueL()) << c.texte;
        EXPECT_NE(Premiere(v, [](Mot* m) { return m->DonneCategorie() == 208; }), nullptr) << c.texte;
        const uint16_t modes = c.modes;
        Mot* conjugue =
            Premiere(v, [&](Mot* m) { return m->DonneCategorie() == 151 && m->DonneModesCourants() == modes; });
        ASSERT_NE(conjugue, nullptr) << c.texte;
        EXPECT_EQ(conjugue->DonneTempsCourants() & c.temps, c.temps) << c.texte;
        EXPECT_EQ(conjugue->DonnePersonnesCourantes(), c.personnes) << c.texte;
        EXPECT_EQ(conjugue->DonneNombreCourant(), c.nombre) << c.texte;
    }
}

TEST_F(LecturesVerbesPhraseReel, AThirdPersonPluralInEntIsAlsoReadAsAPresentParticiple)
{
    Analyse("En négligent ses devoirs, il échoue."_mr);
    const std::vector<Mot*> v = Lectures(1,
                                         "n\x8Eglig"
                                         "er");
    Mot* participe = Premiere(v, [](Mot* m) { return m->DonneModesCourants() == 32; });
    ASSERT_NE(participe, nullptr);
    EXPECT_STREQ(participe->DonneForme(),
                 "n\x8Eglig"
                 "ent");
    EXPECT_EQ(participe->DonneRang(), 2);
    EXPECT_EQ(participe->DonnePoids(), 64);
    EXPECT_TRUE(participe->AMarqueForme1());
    const typDetection* d = Detection(participe, 49);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 22);
    EXPECT_EQ(d->maGravite, 2);
    EXPECT_EQ(d->maCategorie, 135);
    EXPECT_STREQ(d->monMessage, "Le participe présent du verbe \vGnégliger\vg s’écrit \vGnégligeant\vg"_mr);
    // The reading itself stays the third person plural.
    Mot* conjugue = Premiere(v, [](Mot* m) { return (m->DonneModesCourants() & 1) != 0; });
    ASSERT_NE(conjugue, nullptr);
    EXPECT_EQ(conjugue->DonnePersonnesCourantes(), 4);
    EXPECT_EQ(conjugue->DonneNombreCourant(), 2);
    EXPECT_EQ(conjugue->DonnePoids(), 128);
    EXPECT_EQ(Detection(conjugue, 49), nullptr);
}

TEST_F(LecturesVerbesPhraseReel, AnEndingTheModelMakesOtherwiseLosesFivePercent)
{
    // The weight as the reading is built (the stage's later steps scale the
    // weights of a position).
    Mot* m = nullptr;
    int poids = 0;
    analex->crochet = [&](AnalexEssai& a, const LectureVerbe& v) {
        const bool ajoutee = a.Construis(v);
        if (ajoutee && v.forceDiagnostic) {
            m = Premiere(Lectures(v.noJeton, "entrer"), [](Mot* x) { return x->DonneCategorie() == 151; });
            if (m != nullptr) poids = m->DonnePoids();
        }
        return ajoutee;
    };
    Analyse("Vous entrrez dans la salle."_mr);
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->DonneForme(), "entrerez");
    EXPECT_EQ(poids, 121);  // 128 x 95 %, truncated
    EXPECT_TRUE(m->AMarqueForme1());
    EXPECT_NE(Detection(m, 48), nullptr);
}

TEST_F(LecturesVerbesPhraseReel, AVerbBeforeAnInvertedSubjectCoversIt)
{
    // The token after the verb is marked as its inverted subject: alone
    // (after a space: the missing hyphen is explained), or with the next
    // token (after a hyphen: nothing to explain).
    struct Cas {
        const char* texte;
        bool seule;
        int fin;
        bool traitDUnion;
    };
    for (const Cas& c :
         {Cas{"Aime il le chocolat ?"_mr, true, 2, true}, Cas{"Aime-il le chocolat ?"_mr, false, 3, false}}) {
        Analyse(c.texte, [&](CellulePhrase& p) { p.mesJetons[1].MetsPartieInversee(true, c.seule); });
        Mot* aime = Premiere(Lectures(0, "aimer"), [](Mot* m) { return m->DonneCategorie() == 151; });
        ASSERT_NE(aime, nullptr) << c.texte;
        EXPECT_EQ(aime->DonneFin(), c.fin) << c.texte;
        EXPECT_EQ(aime->DonnePersonnesCourantes(), 4) << c.texte;
        EXPECT_EQ(aime->DonneModesCourants(), 1) << c.texte;
        EXPECT_TRUE(aime->AEtatBit2()) << c.texte;
        EXPECT_EQ(Detection(aime, 306) != nullptr, c.traitDUnion) << c.texte;
    }
}

TEST_F(LecturesVerbesPhraseReel, AHitAlreadyReadOrStoppedOnAParticipleInEAddsNothing)
{
    // The same hit of a conjugated form handed over twice: the second adds
    // nothing.
    int secondes = 0;
    analex->crochet = [&](AnalexEssai& a, const LectureVerbe& v) {
        const bool premiere = a.Construis(v);
        if (!premiere || (v.modes & 64) != 0) return premiere;
        const int avant = NbLectures(v.noJeton);
        EXPECT_FALSE(a.Construis(v));
        EXPECT_EQ(NbLectures(v.noJeton), avant);
        ++secondes;
        return true;
    };
    Analyse("Tu aimes le chocolat."_mr);
    EXPECT_GT(secondes, 0);

    // A form in «é» that is only a past participle, with stop-on-é: no
    // reading at all from that hit.
    int arrets = 0;
    analex->crochet = [&](AnalexEssai& a, const LectureVerbe& v) {
        if (v.modes != 64) return a.Construis(v);
        LectureVerbe w = v;
        w.arretSurE = true;
        const int avant = NbLectures(v.noJeton);
        EXPECT_FALSE(a.Construis(w));
        EXPECT_EQ(NbLectures(v.noJeton), avant);
        ++arrets;
        return false;
    };
    Analyse("Il est aimé."_mr);
    EXPECT_GT(arrets, 0);
}

}  // namespace
