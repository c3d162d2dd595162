// Reflexive and relative pronouns and the words of a chain of links on real
// sentences: categories, flags, referents and anaphora records the parse or
// the anaphora pass would give are set by the test. Skipped without the
// compiled files.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/diagnostics/PronomsRepresentants.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/typDetection.h"
#include "tests/engine/diagnostics/reel/DiagnosticsReelEssai.h"
#include "tests/engine/predicates/DetectionsEssai.h"

namespace {

class PronomsReel : public DiagnosticsReelEssai {
protected:
    PronomsReel() { InstalleFabriqueLectureDeLexie(&LectureDeLexie); }
    ~PronomsReel() override
    {
        for (Mot* m : attaches) m->AttacheAnaphore(nullptr);
        InstalleFabriqueLectureDeLexie(nullptr);
    }
    // The pronoun's anaphora record resolved to the node (`distance`: in
    // sentences before this one).
    void Resous(SArbre* pronom, SArbre* antecedent, int distance = 0)
    {
        descriptions.push_back(std::make_unique<Antecedent>(0, 0, 0, 1, 1, 4, nullptr, nullptr, nullptr, nullptr, 0));
        anaphores.push_back(std::make_unique<Anaphore>(descriptions.back().get(), false, distance));
        anaphores.back()->noeud = antecedent;
        pronom->DonneNoyau()->AttacheAnaphore(anaphores.back().get());
        attaches.push_back(pronom->DonneNoyau());
    }
    // The text of the node's first detection as raised (list 1).
    static std::string TexteBrut(SArbre* n)
    {
        const Liste* l = n->DonneNoyau()->DonneListe(1);
        const auto* d =
            l != nullptr && l->Debut != nullptr ? static_cast<const typDetection*>(l->Debut->donnee) : nullptr;
        return d != nullptr && d->monMessage != nullptr ? d->monMessage : "";
    }
    std::vector<std::unique_ptr<Antecedent>> descriptions;
    std::vector<std::unique_ptr<Anaphore>> anaphores;
    std::vector<Mot*> attaches;
};

// «Nous se lavons.»: «se» (third person) stands for «nous».
class Reflechi : public PronomsReel {
protected:
    bool Construit(const char* phrase, const char* pronom)
    {
        Analyse(phrase);
        nous = Feuille("nous", 113);
        se = Feuille(pronom, 108);
        lavons = Feuille("lavons", 151);
        if (nous == nullptr || se == nullptr || lavons == nullptr) return false;
        lavons->MetsMarques(lavons->DonneMarques() | 0x4);
        Avec(lavons, se, 74, 1);
        Avec(lavons, nous, 270, 1);
        Resous(se, nous);
        return true;
    }
    SArbre* nous = nullptr;
    SArbre* se = nullptr;
    SArbre* lavons = nullptr;
};

TEST_F(Reflechi, ThirdPersonForTheFirstPluralBecomesNous)
{
    ASSERT_TRUE(Construit("Nous se lavons.", "se"));
    ASSERT_EQ(nous->DonnePersonnes(), 1);
    ASSERT_EQ(se->DonnePersonnes(), 4);
    const typLien haut{nullptr, lavons, 0, 0};
    const typLien lien{&haut, se, 74, 0};
    Mot* avant = se->DonneNoyau();
    VerifiePronomReflechi(&lien);
    Mot* apres = se->DonneNoyau();
    ASSERT_NE(apres, avant);
    EXPECT_TRUE(apres->EstLexie(249));
    EXPECT_EQ(apres->DonneCategorie(), 108);
    EXPECT_EQ(se->DonneNombre(), 2);
    EXPECT_EQ(se->DonnePersonnes(), 1);
    EXPECT_EQ(Numeros(se), std::vector<int>{44});
    const auto m = Messages(se);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].type, 26);
    EXPECT_EQ(m[0].gravite, 2);
    EXPECT_EQ(m[0].categorie, 406);
    EXPECT_EQ(m[0].texte, "Le pronom réfléchi doit être de même personne que ce qu’il représente: \vGNous\vg.\r"_mr);
}

TEST_F(Reflechi, TheRightPersonSaysNothing)
{
    ASSERT_TRUE(Construit("Nous nous lavons.", "nous"));
    const typLien haut{nullptr, lavons, 0, 0};
    const typLien lien{&haut, se, 74, 0};
    Mot* avant = se->DonneNoyau();
    VerifiePronomReflechi(&lien);
    EXPECT_EQ(se->DonneNoyau(), avant);
    EXPECT_TRUE(Messages(se).empty());
}

// Without the pronominal flag on the verb, or without a verb above, or when
// the pronoun stands for itself: nothing.
TEST_F(Reflechi, NothingWithoutAPronominalVerbOrAnAntecedent)
{
    ASSERT_TRUE(Construit("Nous se lavons.", "se"));
    Mot* avant = se->DonneNoyau();
    const typLien seul{nullptr, se, 74, 0};
    VerifiePronomReflechi(&seul);
    lavons->MetsMarques(0);
    const typLien haut{nullptr, lavons, 0, 0};
    const typLien lien{&haut, se, 74, 0};
    VerifiePronomReflechi(&lien);
    lavons->MetsMarques(0x4);
    Resous(se, se);
    VerifiePronomReflechi(&lien);
    EXPECT_EQ(se->DonneNoyau(), avant);
    EXPECT_TRUE(Messages(se).empty());
    VerifiePronomReflechi(nullptr);
}

// An antecedent of another sentence is read, never changed: «nous» of
// undetermined gender keeps it.
TEST_F(Reflechi, AnAntecedentOfAnotherSentenceIsNotChanged)
{
    ASSERT_TRUE(Construit("Nous se lavons.", "se"));
    anaphores.back()->distance = 1;
    const uint8_t genre = nous->DonneGenreOctet();
    ASSERT_EQ(genre, 3);
    const typLien haut{nullptr, lavons, 0, 0};
    const typLien lien{&haut, se, 74, 0};
    VerifiePronomReflechi(&lien);
    EXPECT_EQ(nous->DonneGenreOctet(), genre);
    EXPECT_EQ(Messages(se).size(), 1u);
}

// Relative pronouns: the antecedent recorded as the pronoun's referent.
class Relatif : public PronomsReel {
protected:
    // The pronoun of word category `categorie` under its antecedent.
    bool Construit(const char* phrase, const char* nom, const char* pronom, uint16_t categorie)
    {
        Analyse(phrase);
        antecedent = Feuille(nom, 45);
        relatif = Feuille(pronom, 126);
        if (antecedent == nullptr || relatif == nullptr) return false;
        relatif->DonneNoyau()->MetsCategorie(categorie);
        relatif->MetsReferent(antecedent);
        return true;
    }
    void Verifie(bool drapeau, bool dernier)
    {
        const typLien haut{nullptr, antecedent, 0, 0};
        const typLien lien{&haut, relatif, 57, 0};
        VerifieAccordPronomRelatif(&lien, drapeau, dernier);
    }
    SArbre* antecedent = nullptr;
    SArbre* relatif = nullptr;
};

// «les tables sur laquelle»: the pronoun is settled with the antecedent's
// number and the disagreement is recorded. A variable pronoun takes the
// plural and the display explains it; «laquelle» is of fixed number: the
// settlement cannot change it, so the display, which shows a disagreement
// only where the word's number moved from its own, drops the remark.
TEST_F(Relatif, NumberDisagreementIsCorrectedAndExplained)
{
    ASSERT_TRUE(Construit("les tables sur laquelle", "tables", "laquelle", 138));
    ASSERT_EQ(relatif->DonneNombre(), 1);
    Verifie(true, false);
    const bool variable = relatif->EstNombreVariable();
    EXPECT_EQ(relatif->DonneNombre(), variable ? 2 : 1);
    EXPECT_EQ(relatif->DonneNoyau()->DonneNombreAccord(), 2);
    EXPECT_EQ(relatif->DonneNoyau()->DonneNombreFige(), 1);
    EXPECT_EQ(Numeros(relatif), std::vector<int>{70});
    const typDetection* d = detections_essai::PremiereDetection(relatif->DonneNoyau(), 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 40);
    EXPECT_EQ(d->maGravite, 2);
    EXPECT_EQ(d->maCategorie, 407);
    EXPECT_NE(std::string(d->monMessage).find(" doivent être du même genre et du même nombre."_mr), std::string::npos)
        << d->monMessage;
    const auto m = Messages(relatif);
    if (!variable) {
        EXPECT_TRUE(m.empty()) << Liste_(m);
        return;
    }
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(m[0].texte.rfind("\vGLaquelle\vg et \vGtables\vg doivent être du même genre et du même nombre."_mr, 0),
              0u)
        << m[0].texte;
}

// Without the walk flag, a pronoun of category 138 says nothing and keeps
// its features.
TEST_F(Relatif, WithoutTheWalkFlagNothingChanges)
{
    ASSERT_TRUE(Construit("les tables sur laquelle", "tables", "laquelle", 138));
    Verifie(false, true);
    EXPECT_EQ(relatif->DonneNombre(), 1);
    EXPECT_TRUE(Messages(relatif).empty());
}

// «la table sur lequel»: the referent disagrees in gender, so it is flagged
// as a distant antecedent: nothing before the last call of the final walk,
// then the remark, extra byte 25 (the genders share no bit).
TEST_F(Relatif, ADistantAntecedentIsExplainedOnlyInTheLastCall)
{
    ASSERT_TRUE(Construit("la table sur lequel", "table", "lequel", 138));
    Verifie(true, false);
    EXPECT_TRUE(antecedent->DonneNoyau()->AIndicateurs(0x400000));
    EXPECT_TRUE(Messages(relatif).empty());
    Verifie(true, true);
    const Liste* l = relatif->DonneNoyau()->DonneListe(1);
    ASSERT_TRUE(l != nullptr && l->Debut != nullptr);
    EXPECT_EQ(static_cast<const typDetection*>(l->Debut->donnee)->monOctetRegle, 25);
    const auto m = Messages(relatif);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_EQ(Numeros(relatif), std::vector<int>{487});
    EXPECT_EQ(m[0].type, 12);
    EXPECT_EQ(m[0].gravite, 1);
    EXPECT_EQ(m[0].categorie, 407);
    EXPECT_EQ(m[0].texte,
              "Assurez-vous que le pronom relatif est bien accordé. Ici, l’accord semble se faire avec un antécédent "
              "éloigné, plutôt qu’avec le mot le plus près (\vGtable\vg).\r"_mr);
    EXPECT_EQ(relatif->DonneGenre(), 1);
}

// «les élèves avec lesquelles»: the antecedent of both genders takes the
// pronoun's, and its determiner too, with a disagreement remark.
TEST_F(Relatif, AnUndeterminedAntecedentTakesThePronounsGender)
{
    ASSERT_TRUE(Construit("les élèves avec lesquelles"_mr, "élèves"_mr, "lesquelles", 138));
    SArbre* l = Feuille("les", 53);
    ASSERT_NE(l, nullptr);
    Avec(antecedent, l, 110, 1);
    ASSERT_EQ(antecedent->DonneGenre(), 3);
    ASSERT_EQ(relatif->DonneGenre(), 2);
    Verifie(true, false);
    EXPECT_FALSE(antecedent->DonneNoyau()->AIndicateurs(0x400000));
    EXPECT_EQ(antecedent->DonneGenre(), 2);
    EXPECT_EQ(Numeros(l), std::vector<int>{14});
    EXPECT_TRUE(Numeros(relatif).empty());
}

// A pronoun of another category takes the antecedent's features silently.
TEST_F(Relatif, OtherCategoriesAgreeSilently)
{
    ASSERT_TRUE(Construit("les tables sur laquelle", "tables", "laquelle", 126));
    Verifie(false, false);
    EXPECT_TRUE(Messages(relatif).empty());
    EXPECT_EQ(relatif->DonneNombre(), relatif->EstNombreVariable() ? 2 : 1);
}

// The pronoun that is its own antecedent, and the categories 130, 143 and
// 145: nothing.
TEST_F(Relatif, NoAntecedentOrExcludedCategories)
{
    for (uint16_t categorie : {130, 143, 145}) {
        ASSERT_TRUE(Construit("les tables sur laquelle", "tables", "laquelle", categorie));
        Verifie(true, true);
        EXPECT_EQ(relatif->DonneNombre(), 1) << categorie;
    }
    ASSERT_TRUE(Construit("les tables sur laquelle", "tables", "laquelle", 138));
    relatif->MetsReferent(relatif);
    Verifie(true, true);
    EXPECT_EQ(relatif->DonneNombre(), 1);
    EXPECT_TRUE(Messages(relatif).empty());
    VerifieAccordPronomRelatif(nullptr, true, true);
}

// The words of a chain of links (function 14 or 179 under the node they
// hang from) take its gender and number. The number is raised even when it
// was already right; the display's validity check drops what no longer
// applies, so the detections are read as raised.
class LienCoordonne : public PronomsReel {
protected:
    // «tables» with the agreement values the first walk settles, and the
    // adjective of the form given under it.
    bool Construit(const char* phrase, const char* forme)
    {
        Analyse(phrase);
        tables = Feuille("tables", 45);
        adjectif = Feuille(forme, 51);
        if (tables == nullptr || adjectif == nullptr) return false;
        tables->ImposeGenreOctet(2);
        tables->ImposeNombreOctet(2);
        return true;
    }
    SArbre* tables = nullptr;
    SArbre* adjectif = nullptr;
};

TEST_F(LienCoordonne, TheNumberOfTheNodeAboveIsRequired)
{
    ASSERT_TRUE(Construit("Des tables sûr."_mr, "sûr"_mr));
    const typLien haut{nullptr, tables, 0, 0};
    const typLien lien{&haut, adjectif, 14, 0};
    ImposeNombreDuCoordonne(&lien);
    EXPECT_EQ(adjectif->DonneNombre(), 2);
    EXPECT_EQ(adjectif->DonneGenre(), 2);
    EXPECT_EQ(Numeros(adjectif), std::vector<int>{27});
    const Liste* l = adjectif->DonneNoyau()->DonneListe(1);
    ASSERT_TRUE(l != nullptr && l->Debut != nullptr);
    const auto* d = static_cast<const typDetection*>(l->Debut->donnee);
    EXPECT_EQ(d->monType, 55);
    EXPECT_EQ(d->maGravite, 2);
    EXPECT_EQ(d->maCategorie, 484);
    EXPECT_EQ(TexteBrut(adjectif), "L’accord au pluriel est requis dans ce contexte."_mr);
}

TEST_F(LienCoordonne, TheNumberIsRaisedEvenWhenRight)
{
    ASSERT_TRUE(Construit("Des tables sûres."_mr, "sûres"_mr));
    const typLien haut{nullptr, tables, 0, 0};
    const typLien lien{&haut, adjectif, 179, 0};
    ImposeNombreDuCoordonne(&lien);
    EXPECT_EQ(Numeros(adjectif), std::vector<int>{27});
    EXPECT_TRUE(Messages(adjectif).empty());
}

TEST_F(LienCoordonne, TheGenderOfTheNodeAboveIsRequired)
{
    ASSERT_TRUE(Construit("Des tables sûr."_mr, "sûr"_mr));
    const typLien haut{nullptr, tables, 0, 0};
    const typLien lien{&haut, adjectif, 179, 0};
    ImposeGenreDuCoordonne(&lien);
    EXPECT_EQ(adjectif->DonneGenre(), 2);
    EXPECT_EQ(Numeros(adjectif), std::vector<int>{14});
    EXPECT_EQ(TexteBrut(adjectif), "L’accord au féminin est requis dans ce contexte."_mr);
}

// Outside a chain of functions 14 and 179, or under function 186: nothing.
TEST_F(LienCoordonne, OnlyUnderAChainOfLinks)
{
    ASSERT_TRUE(Construit("Des tables sûr."_mr, "sûr"_mr));
    const typLien haut{nullptr, tables, 0, 0};
    const typLien autre{&haut, adjectif, 137, 0};
    ImposeNombreDuCoordonne(&autre);
    ImposeGenreDuCoordonne(&autre);
    const typLien multiplicateur{nullptr, tables, 186, 0};
    const typLien sous186{&multiplicateur, adjectif, 14, 0};
    ImposeNombreDuCoordonne(&sous186);
    ImposeGenreDuCoordonne(nullptr);
    EXPECT_TRUE(Numeros(adjectif).empty());
    EXPECT_EQ(adjectif->DonneNombre(), 1);
}

}  // namespace
