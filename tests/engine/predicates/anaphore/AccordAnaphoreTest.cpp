// The agreement step of the anaphora pass: what a pronoun takes from its
// chosen antecedent (the two decisions as tables), attaching and
// propagating the antecedent, settling the pronoun and reporting the forms
// that cannot bear the settled value, the clause antecedent, the referent
// of a node and the test that a candidate is the walked node itself.

#include "engine/predicates/anaphore/AccordAnaphore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/words/CellulePhrase.h"
#include "tests/engine/predicates/DetectionsEssai.h"
#include "tests/engine/predicates/accord/AccordEssai.h"

namespace {

// One bit of a description's 64 flags; rang must lie between 0 and 63.
constexpr uint64_t Bit(int rang)
{
    // The 1 is widened before the shift. The tests use ranks 32 to 62, which a 32-bit int could
    // not hold: Bit(39) is 0x8000000000.
    return uint64_t{1} << rang;
}

// The lexeme of the fixture's pronouns, and of the words they stand for.
constexpr int32_t kLexiePronom = 4001;
// Differs from the pronoun's number so that a copied word number can be recognised. kLexieNom + 1,
// that is 4003, serves as a word that is neither of the two.
constexpr int32_t kLexieNom = 4002;

// A pronoun's form: its own masks and whether the lexicon lets them vary.
struct Forme {
    // Masks: 1 is masculine or singular, 2 feminine or plural, 3 both. {1, 1} is thus a masculine
    // singular form, and leaving out the two flags makes it unable to vary.
    uint16_t genre, nombre;
    bool genreVariable = false, nombreVariable = false;
};

// Sets up one sentence's worth of data for the anaphora pass: pronoun and noun nodes in the heap,
// candidates and descriptions owned by the fixture, and the list through which the analyser finds
// the descriptions. A test usually builds a pronoun, records its description, makes a candidate,
// then applies or propagates and reads both the reading and the description.
class AccordAnaphore : public AccordEssai {
protected:
    AccordAnaphore() : AccordEssai({})
    {
        analyseur.Initialise();
        // The analyser gets the address of the fixture's list, so descriptions recorded later by a
        // test are visible to it without another call.
        analyseur.MetsAntecedentsPhrase(&antecedents);
    }
    // The list is a later member and is destroyed before the analyser, so the analyser must let go
    // of it first. The body of a destructor runs before any member is destroyed, which gives the
    // right order.
    ~AccordAnaphore() override { analyseur.MetsAntecedentsPhrase(nullptr); }

    // A pronoun node of category 148 (unless given) on tokens [debut,
    // debut + 1).
    SArbre* Pronom(const Forme& f, int debut = 2, uint16_t categorie = 148)
    {
        // The form's masks are copied into the reading, whose agreement values are separate. The
        // tests expect those values to be 3 until something is settled, and read them as
        // genreAccord and nombreAccord.
        MasquesAccord m;
        m.genre = f.genre;
        m.nombre = f.nombre;
        m.genreVariable = f.genreVariable;
        m.nombreVariable = f.nombreVariable;
        auto* n = new (&tas) SArbre(Mot_(categorie, m, {}, debut, kLexiePronom), &tas);
        // The node takes the same category as its word, so a category passed by a test applies to
        // both.
        n->MetsCategorie(categorie);
        return n;
    }
    // A noun node standing for a referent.
    SArbre* Nom(int debut = 0, uint16_t genre = 2, uint16_t nombre = 1)
    {
        // Feminine singular at token 0 unless told otherwise, which differs from the usual
        // masculine pronoun at token 2 in gender and in place.
        MasquesAccord m;
        m.genre = genre;
        m.nombre = nombre;
        auto* n = new (&tas) SArbre(Mot_(45, m, {}, debut, kLexieNom), &tas);
        n->MetsCategorie(45);
        return n;
    }
    // A candidate of the current sentence with a description of its own.
    Anaphore* Candidat(uint8_t genre, uint8_t nombre, const char* texte = "la voiture", uint64_t drapeaux = 0,
                       SArbre* noeud = nullptr)
    {
        // The vector owns the candidate, because the pronoun's reading keeps a bare pointer to it
        // once attached. Growing the vector moves the owning pointers and not the candidates, so
        // the returned address stays good until the fixture goes.
        candidats.push_back(std::make_unique<Anaphore>(drapeaux, uint16_t{45}, uint32_t{kLexieNom}, genre, nombre,
                                                       uint8_t{4}, nullptr, texte, noeud, nullptr, 0));
        return candidats.back().get();
    }
    // The description recorded for the pronoun in the sentence's list.
    Antecedent* DescriptionDe(SArbre* pronom)
    {
        // Gender and number are those of the pronoun at the time of the call, narrowed to 8 bits,
        // and the description is placed on the pronoun's own tokens. It must be recorded before
        // the antecedent is applied or propagated, since that is when it is looked up.
        return Recorde(
            new Antecedent(0, 148, static_cast<uint32_t>(kLexiePronom), static_cast<uint8_t>(pronom->DonneGenre()),
                           static_cast<uint8_t>(pronom->DonneNombre()), 4, nullptr, "il", nullptr, nullptr, 0),
            pronom->DonneDebut(), pronom->DonneFin());
    }
    // Another description of the sentence.
    Antecedent* Recorde(Antecedent* d, int debut, int fin)
    {
        // The descriptions vector takes ownership and the list receives the same pointer. Emptying
        // the list in a loop therefore leaves the earlier descriptions alive until the end of the
        // test.
        d->debut = debut;
        d->fin = fin;
        descriptions.emplace_back(d);
        antecedents.AjouteFin(d);
        return d;
    }
    // Builds the text expected from detections 22 and 30, with the candidate's default label
    // between its control bytes. The value is appended as it comes, so an accented one must
    // already be in Mac Roman; "masculin" and "pluriel" are plain ASCII and need no suffix.
    static std::string Message(const char* valeur)
    {
        return std::string("Si le pronom représente "_mr) + "\vGla voiture\vg" + ", il doit être au "_mr + valeur;
    }

    // The analyser comes first because courant needs its address. Destruction goes the other way:
    // candidates, descriptions and list go before it.
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
    Liste antecedents;
    std::vector<std::unique_ptr<Antecedent>> descriptions;
    std::vector<std::unique_ptr<Anaphore>> candidats;
};

// ---- Applying an antecedent

TEST_F(AccordAnaphore, BothFlagsClearAttachAndPropagateWithoutSettling)
{
    // A masculine singular pronoun meets a feminine plural candidate, a clash that would be
    // reported if gender or number were settled. With both flags left clear, the candidate is
    // attached and described but the agreement values stay at 3.
    SArbre* il = Pronom({1, 1});
    Antecedent* q = DescriptionDe(il);
    Anaphore* c = Candidat(2, 2);
    ASSERT_TRUE(AppliqueAccordsAntecedent(il, c, nullptr));
    EXPECT_EQ(il->DonneNoyau()->DonneAnaphore(), c);
    EXPECT_TRUE(q->ADrapeau(Antecedent::kSecondaire));
    // The description was recorded with the text "il" and the pronoun's word number; once it is
    // secondary, its accessors answer with the referent's.
    EXPECT_STREQ(q->DonneTexte(), "la voiture");
    EXPECT_EQ(q->DonneNoMot(), static_cast<uint32_t>(kLexieNom));
    EXPECT_EQ(Lu(il)->genreAccord, 3);
    EXPECT_EQ(Lu(il)->nombreAccord, 3);
    EXPECT_EQ(Lu(il)->genre, 1);
    EXPECT_EQ(Detection(il->DonneNoyau()), nullptr);
}

// The gender and number to settle are passed directly, 0 meaning nothing to settle. A value is
// reported when the form's mask lacks it: 2 on the mask 1 gives detection 22, 2 on the mask 3
// gives none. The agreement value is written in both cases, so a reported pronoun still carries
// the settled value.
TEST_F(AccordAnaphore, SettledValueTheFormCannotBearIsReported)
{
    struct Cas {
        const char* quoi;
        Forme forme;
        uint8_t genre, nombre;
        int detection;  // 0: none
        const char* valeur;
        uint8_t genreAccord, nombreAccord;
    };
    const Cas cas[] = {
        {"feminine on a masculine-only form", {1, 1}, 2, 0, 22, "féminin"_mr, 2, 3},
        {"masculine on a feminine-only form", {2, 1}, 1, 0, 22, "masculin", 1, 3},
        {"masculine on a two-gender form", {3, 1}, 1, 0, 0, "", 1, 3},
        {"feminine on a variable form", {3, 1, true}, 2, 0, 0, "", 2, 3},
        {"plural on a singular-only form", {1, 1}, 0, 2, 30, "pluriel", 3, 2},
        {"singular on a plural-only form", {1, 2}, 0, 1, 30, "singulier", 3, 1},
        {"plural on a two-number form", {1, 3}, 0, 2, 0, "", 3, 2},
        {"nothing to settle", {1, 1}, 0, 0, 0, "", 3, 3},
    };
    for (const Cas& k : cas) {
        SArbre* il = Pronom(k.forme);
        // The candidate is feminine plural in every row, including those that settle masculine or
        // singular: the arguments decide, not the candidate's own masks.
        Anaphore* c = Candidat(2, 2);
        ASSERT_TRUE(AppliqueAntecedent(il, c, nullptr, k.genre, k.nombre)) << k.quoi;
        EXPECT_EQ(il->DonneNoyau()->DonneAnaphore(), c) << k.quoi;
        EXPECT_EQ(Lu(il)->genreAccord, k.genreAccord) << k.quoi;
        EXPECT_EQ(Lu(il)->nombreAccord, k.nombreAccord) << k.quoi;
        const typDetection* d = Detection(il->DonneNoyau());
        // The rows without a detection stop here, as the checks below read through d.
        if (k.detection == 0) {
            EXPECT_EQ(d, nullptr) << k.quoi;
            continue;
        }
        ASSERT_NE(d, nullptr) << k.quoi;
        EXPECT_EQ(d->monNoDetection, k.detection) << k.quoi;
        EXPECT_EQ(d->monType, 4) << k.quoi;
        EXPECT_EQ(d->maGravite, 2) << k.quoi;
        EXPECT_EQ(d->maCategorie, 343) << k.quoi;
        EXPECT_EQ(d->mesIndicateurs, 1) << k.quoi;
        // A std::string can't be built from a null pointer, so this check has to be fatal.
        ASSERT_NE(d->monMessage, nullptr) << k.quoi;
        EXPECT_EQ(std::string(d->monMessage), Message(k.valeur)) << k.quoi;
    }
}

// The two settlings are independent, and neither report hides the other. Gender is handled first,
// which fixes the order 22 then 30.
TEST_F(AccordAnaphore, GenderAndNumberBothSettledRaiseBothDetections)
{
    SArbre* il = Pronom({1, 1});
    Anaphore* c = Candidat(2, 2);
    ASSERT_TRUE(AppliqueAntecedent(il, c, nullptr, 2, 2));
    const auto v = detections_essai::Detections(il->DonneNoyau(), 1);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].first, 22);
    EXPECT_EQ(v[1].first, 30);
}

// Here the values come from the candidate: regleGenre passes on its gender, regleNombre its
// number. When nombreDuPronom is set as well, the pronoun's own number is settled in place of the
// candidate's: 1 and not 2, which the singular form can bear, so detection 30 is not raised.
TEST_F(AccordAnaphore, TheCandidatesFlagsChooseWhatIsSettled)
{
    // regleGenre, regleNombre and nombreDuPronom are written on the candidate before the call; the
    // last three fields are the outcome, with an empty vector for no detection.
    struct Cas {
        const char* quoi;
        uint8_t regleGenre, regleNombre, nombreDuPronom;
        uint8_t genreAccord, nombreAccord;
        std::vector<int> detections;
    };
    // A masculine singular form that cannot vary, a feminine plural
    // candidate.
    const Cas cas[] = {
        {"gender alone", 1, 0, 0, 2, 3, {22}}, {"number alone", 0, 1, 0, 3, 2, {30}},
        {"both", 1, 1, 0, 2, 2, {22, 30}},     {"the pronoun keeps its own number", 0, 1, 1, 3, 1, {}},
        {"neither", 0, 0, 0, 3, 3, {}},
    };
    for (const Cas& k : cas) {
        SArbre* il = Pronom({1, 1});
        Anaphore* c = Candidat(2, 2);
        c->regleGenre = k.regleGenre;
        c->regleNombre = k.regleNombre;
        c->nombreDuPronom = k.nombreDuPronom;
        ASSERT_TRUE(AppliqueAccordsAntecedent(il, c, nullptr)) << k.quoi;
        EXPECT_EQ(il->DonneNoyau()->DonneAnaphore(), c) << k.quoi;
        EXPECT_EQ(Lu(il)->genreAccord, k.genreAccord) << k.quoi;
        EXPECT_EQ(Lu(il)->nombreAccord, k.nombreAccord) << k.quoi;
        // Only the numbers are kept, in the order in which they were raised, so the comparison
        // also checks that 22 comes before 30.
        std::vector<int> vues;
        for (const auto& [numero, message] : detections_essai::Detections(il->DonneNoyau(), 1)) vues.push_back(numero);
        EXPECT_EQ(vues, k.detections) << k.quoi;
    }
}

// A link is kept only when both cells are known and differ. It goes from the pronoun's cell to the
// one of the description.
TEST_F(AccordAnaphore, TheLinkOfTheTwoCellsIsKeptForTheController)
{
    CellulePhrase ici("Il roule.", 0, nullptr, 0, 0, false, nullptr);
    CellulePhrase avant("La voiture part.", 0, nullptr, 0, 0, false, nullptr);
    using Liens = std::vector<std::pair<CellulePhrase*, CellulePhrase*>>;
    struct Cas {
        const char* quoi;
        CellulePhrase* cellule;       // the pronoun's
        CellulePhrase* celluleAvant;  // the description's
        Liens attendus;
    };
    const Cas cas[] = {
        {"a referent of an earlier sentence", &ici, &avant, {{&ici, &avant}}},
        {"a referent of the same sentence", &ici, &ici, {}},
        {"no cell given", nullptr, &avant, {}},
        {"a description without a cell", &ici, nullptr, {}},
    };
    // Taking the links also empties the analyser's store. This first call drops whatever was
    // there, so that the first row sees only its own link.
    analyseur.PrendsLiensCellules();
    for (const Cas& k : cas) {
        SArbre* il = Pronom({1, 1});
        Anaphore* c = Candidat(2, 1);
        // The cell belongs to the candidate's description, whereas the pronoun's cell is passed as
        // an argument.
        c->antecedent->cellule = k.celluleAvant;
        // Values 0 and 0 settle nothing; the attachment alone is enough to record the link.
        ASSERT_TRUE(AppliqueAntecedent(il, c, k.cellule, 0, 0)) << k.quoi;
        // Reading the links takes them out, so each row starts again from an empty store. A row
        // that expects none would fail if the previous link were still there.
        EXPECT_EQ(analyseur.PrendsLiensCellules(), k.attendus) << k.quoi;
    }
}

// A refusal must leave no trace: after the calls with a null candidate, the pronoun has nothing
// attached and its agreement value is still 3, although gender 2 was asked for.
TEST_F(AccordAnaphore, NullPronounOrCandidateDoNothing)
{
    Anaphore* c = Candidat(2, 1);
    EXPECT_FALSE(AppliqueAntecedent(nullptr, c, nullptr, 2, 1));
    SArbre* il = Pronom({1, 1});
    EXPECT_FALSE(AppliqueAntecedent(il, nullptr, nullptr, 2, 1));
    EXPECT_FALSE(AppliqueAccordsAntecedent(il, nullptr, nullptr));
    EXPECT_EQ(il->DonneNoyau()->DonneAnaphore(), nullptr);
    EXPECT_EQ(Lu(il)->genreAccord, 3);
    EXPECT_FALSE(AccordeAvecProposition(nullptr));
    // These two calls return nothing to check; they only have to come back, first without a
    // pronoun, then with one that has no antecedent.
    PropageResolution(nullptr);
    PropageResolution(il);  // nothing attached
}

// ---- Propagation into the pronoun's recorded description

TEST_F(AccordAnaphore, PropagationCarriesTheReferentIntoThePronounsDescription)
{
    // The pronoun's description starts as feminine singular. The referent's is feminine plural and
    // has flags, a word category and an occurrence rank of its own, so each carried value can be
    // told from the pronoun's.
    SArbre* elle = Pronom({2, 1});
    Antecedent* q = DescriptionDe(elle);
    SArbre* voiture = Nom();
    Anaphore* c = Candidat(2, 2, "la voiture", Bit(44) | 0x800, voiture);
    c->antecedent->categorieMot = 113;
    c->antecedent->rangOccurrence = 3;
    // With this flag the description takes the candidate's number, here 2 in place of 1. The next
    // test leaves it clear and the number stays.
    c->regleNombre = 1;
    // Attached by hand, without AppliqueAntecedent, so that what follows is the work of the
    // propagation alone.
    elle->DonneNoyau()->AttacheAnaphore(c);
    PropageResolution(elle);
    EXPECT_TRUE(q->ADrapeau(Bit(34)));  // the referent is itself a pronoun (113)
    EXPECT_TRUE(q->ADrapeau(Bit(44)));  // every bit of the referent's
    EXPECT_TRUE(q->ADrapeau(0x800));
    EXPECT_FALSE(q->ADrapeau(Antecedent::kSpeciale));
    EXPECT_EQ(q->categorieMotSecond, 113);
    // The candidate's description was given no node category, and that absence is carried over as
    // its own value, not as the category of the node voiture.
    EXPECT_EQ(q->categorieNoeudSecond, Antecedent::kSansCategorieNoeud);
    EXPECT_EQ(q->nombre, 2);
    EXPECT_EQ(q->nombreSecond, 2);
    EXPECT_EQ(q->genreSecondaire, 2);
    EXPECT_EQ(q->genreResolu, 2);  // the pronoun's form is feminine
    EXPECT_TRUE(q->ADrapeau(Antecedent::kGenreResoluValide));
    EXPECT_EQ(q->rangOccurrence, 3);
    ASSERT_NE(q->arbre, nullptr);
    // The description gets a copy of the referent's node. The copy starts at the same token but
    // has category 511, while the original keeps 45.
    EXPECT_NE(q->arbre, voiture);
    EXPECT_EQ(q->arbre->DonneCategorie(), 511);
    EXPECT_EQ(q->arbre->DonneDebut(), voiture->DonneDebut());
}

// The form admits both genders and the number flag is clear. The gender can thus come from the
// referent, 1, while the number stays the pronoun's 1 although the candidate is plural.
TEST_F(AccordAnaphore, PropagationWithoutTheNumberFlagKeepsThePronounsNumber)
{
    SArbre* il = Pronom({3, 1});
    Antecedent* q = DescriptionDe(il);
    Anaphore* c = Candidat(1, 2);
    il->DonneNoyau()->AttacheAnaphore(c);
    PropageResolution(il);
    EXPECT_EQ(q->nombre, 1);
    EXPECT_EQ(q->genreResolu, 1);  // a two-gender form takes the referent's gender
    EXPECT_EQ(q->arbre, nullptr);  // a candidate without a node
}

// Three genders compete: the pronoun's 1, the referent's 2 and the referent's secondary 3. Flag
// 0x20 alone selects the secondary one. Bit 39 selects the pronoun's, with or without 0x4.
// Otherwise the referent's gender is taken.
TEST_F(AccordAnaphore, SecondaryGenderOfThePronounsDescription)
{
    struct Cas {
        const char* quoi;
        uint64_t drapeaux;
        uint8_t genreSecondaire;  // of the referent's description
        uint8_t attendu;
        bool gagneMotLie;
    };
    // The pronoun is masculine, the referent's gender feminine and its
    // secondary gender 3.
    const Cas cas[] = {
        {"related word", 0x4, 3, 2, true},
        {"related word, gender left to the pronoun", 0x4 | Bit(39), 3, 1, true},
        {"secondary description", 0x20, 3, 3, false},
        {"gender left to the pronoun", Bit(39), 3, 1, false},
        {"plain", 0, 3, 2, false},
    };
    for (const Cas& k : cas) {
        // Each row's pronoun stands on the same token 2. Without this, the description of an
        // earlier row would still be in the list at the same place.
        antecedents.Vide();
        SArbre* il = Pronom({1, 1});
        Antecedent* q = DescriptionDe(il);
        Anaphore* c = Candidat(2, 1, "la voiture", k.drapeaux);
        // Replaces the secondary gender the constructor set, and must come before the propagation
        // that reads it.
        c->antecedent->genreSecondaire = k.genreSecondaire;
        il->DonneNoyau()->AttacheAnaphore(c);
        PropageResolution(il);
        EXPECT_EQ(q->genreSecondaire, k.attendu) << k.quoi;
        // The related-word flag 0x4 is passed on from the referent's description and does not
        // appear when the referent lacks it.
        EXPECT_EQ(q->ADrapeau(0x4), k.gagneMotLie) << k.quoi;
    }
}

// The clause's description has no word or gender to pass on. The pronoun's description is marked
// special and secondary, but gets no second text and no resolved gender.
TEST_F(AccordAnaphore, SpecialAntecedentMarksTheDescriptionAndStopsThePropagation)
{
    SArbre* il = Pronom({1, 1});
    Antecedent* q = DescriptionDe(il);
    // A second description, on another token. It is there to show that the propagation does not go
    // on to the rest of the list.
    Antecedent* autre = Recorde(new Antecedent(0, 0, 0, 1, 1, 4, nullptr, "autre", nullptr, nullptr, 0), 0, 1);
    Anaphore c(analyseur.DonneAntecedentProposition(), false, 0);
    ASSERT_TRUE(AppliqueAntecedent(il, &c, nullptr, 0, 0));
    EXPECT_TRUE(q->ADrapeau(Antecedent::kSpeciale));
    EXPECT_TRUE(q->ADrapeau(Antecedent::kSecondaire));
    EXPECT_FALSE(q->ADrapeau(Antecedent::kGenreResoluValide));
    EXPECT_EQ(q->texteSecond, nullptr);
    // Nor are the other candidates of the sentence given a resolved gender.
    EXPECT_FALSE(autre->ADrapeau(Antecedent::kGenreResoluValide));
}

// A feminine pronoun that stands for a noun of open gender settles that gender for the noun's
// other descriptions in the sentence. To be resolved, a description must have the same word
// number, a gender still open, and no flag 0x4.
TEST_F(AccordAnaphore, PropagationResolvesTheGenderOfTheSameReferentsCandidates)
{
    // Token 5 keeps the pronoun's description apart from the four others, which all lie on token
    // 0.
    SArbre* elle = Pronom({2, 1}, 5);
    DescriptionDe(elle);
    auto decrit = [&](uint32_t noMot, uint8_t genre, uint64_t drapeaux) {
        return Recorde(new Antecedent(drapeaux, 45, noMot, genre, 1, 4, nullptr, "x", nullptr, nullptr, 0), 0, 1);
    };
    Antecedent* meme = decrit(kLexieNom, 3, 0);
    // The three descriptions below each break one condition: this one is a related word, the next
    // already has gender 1, the last has word number 4003.
    Antecedent* lie = decrit(kLexieNom, 3, 0x4);
    Antecedent* autreGenre = decrit(kLexieNom, 1, 0);
    Antecedent* autreMot = decrit(kLexieNom + 1, 3, 0);
    Anaphore* c = Candidat(3, 1);
    elle->DonneNoyau()->AttacheAnaphore(c);
    PropageResolution(elle);
    EXPECT_TRUE(meme->ADrapeau(Antecedent::kGenreResoluValide));
    EXPECT_EQ(meme->genreResolu, 2);
    // The description was built with gender 3. Once the resolved gender is valid, DonneGenre
    // answers with it, 2.
    EXPECT_EQ(meme->DonneGenre(), 2);
    EXPECT_FALSE(lie->ADrapeau(Antecedent::kGenreResoluValide));
    EXPECT_FALSE(autreGenre->ADrapeau(Antecedent::kGenreResoluValide));
    EXPECT_FALSE(autreMot->ADrapeau(Antecedent::kGenreResoluValide));
}

// Attaching does not need the list, propagating does. The call still succeeds, and the description
// recorded earlier stays as it was.
TEST_F(AccordAnaphore, WithoutTheSentencesListNothingIsPropagated)
{
    SArbre* il = Pronom({1, 1});
    Antecedent* q = DescriptionDe(il);
    // Removed only after the description was recorded, so there is a description that could have
    // changed.
    analyseur.MetsAntecedentsPhrase(nullptr);
    Anaphore* c = Candidat(2, 1);
    ASSERT_TRUE(AppliqueAntecedent(il, c, nullptr, 0, 0));
    EXPECT_EQ(il->DonneNoyau()->DonneAnaphore(), c);
    EXPECT_FALSE(q->ADrapeau(Antecedent::kSecondaire));
}

// ---- The clause as antecedent

TEST_F(AccordAnaphore, ClauseAntecedent)
{
    // resultat is the returned value and genreAccord the value after the call. A clause is
    // masculine: the two-gender form is settled to 1, a form that is already masculine is accepted
    // with its value left at 3, and a feminine one is refused.
    struct Cas {
        const char* quoi;
        uint16_t genre;
        bool resultat;
        uint8_t genreAccord;
    };
    const Cas cas[] = {
        {"feminine pronoun", 2, false, 3},
        {"two-gender pronoun", 3, true, 1},
        {"masculine pronoun", 1, true, 3},
    };
    for (const Cas& k : cas) {
        // The pronouns of all rows share one token, so the descriptions of earlier rows must leave
        // the list.
        antecedents.Vide();
        SArbre* le = Pronom({k.genre, 1, true});
        Antecedent* q = DescriptionDe(le);
        EXPECT_EQ(AccordeAvecProposition(le), k.resultat) << k.quoi;
        EXPECT_EQ(Lu(le)->genreAccord, k.genreAccord) << k.quoi;
        Anaphore* c = le->DonneNoyau()->DonneAnaphore();
        // A refused pronoun must have neither a candidate attached nor a description marked
        // secondary, and there is no candidate to look into further.
        if (!k.resultat) {
            EXPECT_EQ(c, nullptr) << k.quoi;
            EXPECT_FALSE(q->ADrapeau(Antecedent::kSecondaire)) << k.quoi;
            continue;
        }
        ASSERT_NE(c, nullptr) << k.quoi;
        // The attached candidate is not compared with one of the test's own: it must point to the
        // clause description the analyser itself holds.
        EXPECT_EQ(c->antecedent, analyseur.DonneAntecedentProposition()) << k.quoi;
        EXPECT_TRUE(q->ADrapeau(Antecedent::kSpeciale)) << k.quoi;
        EXPECT_TRUE(q->ADrapeau(Antecedent::kSecondaire)) << k.quoi;
    }
}

// ---- The decisions

TEST_F(AccordAnaphore, GenderDecision)
{
    // avant is the flag before the call and apres the flag after it. Only the row of bit 61 starts
    // at 1 and so shows the flag being cleared; the others start at 0 and show whether it is
    // raised.
    struct Cas {
        const char* quoi;
        Forme pronom;
        uint8_t genre, nombre;  // of the description
        uint64_t drapeaux;
        uint16_t categorieNoeud;
        uint8_t avant, apres;
    };
    // The meaning counts before the grammatical gender: with bit 40, a masculine pronoun needs no
    // settling although the referent's gender is 2, while a feminine pronoun with a referent of
    // gender 1 does.
    const Cas cas[] = {
        {"bit 61 clears", {1, 1}, 2, 1, Bit(61), 511, 1, 0},
        {"plural pronoun, related word", {1, 2}, 2, 1, 0x4, 511, 0, 0},
        {"referent node of category 276", {1, 1}, 2, 1, 0, 276, 0, 0},
        {"gender left as it is", {1, 1}, 2, 1, Bit(39), 511, 0, 0},
        {"masculine by meaning, masculine pronoun", {1, 1}, 2, 1, Bit(40), 511, 0, 0},
        {"feminine by meaning, feminine pronoun", {2, 1}, 1, 1, Bit(41), 511, 0, 0},
        {"masculine by meaning and by gender", {2, 1}, 1, 1, Bit(40), 511, 0, 1},
        {"differing genders", {1, 1}, 2, 1, 0, 511, 0, 1},
        {"plural pronoun, singular referent", {1, 2}, 2, 1, 0, 511, 0, 1},
    };
    for (const Cas& k : cas) {
        SArbre* n = Pronom(k.pronom);
        Anaphore* c = Candidat(k.genre, k.nombre, "x", k.drapeaux);
        // Set on every row, 511 being the value that goes with no special treatment here; 276
        // keeps the flag clear despite the differing genders.
        c->antecedent->categorieNoeud = k.categorieNoeud;
        c->regleGenre = k.avant;
        DecideAccordeGenre(c, n, nullptr);
        EXPECT_EQ(c->regleGenre, k.apres) << k.quoi;
    }
}

// The masks of pronoun and referent overlap in this table, so the decision rests on the resolved
// and secondary genders. A resolved gender 2 against a gender 3 raises the flag; against a gender
// 2 it is raised only if the secondary gender is 1, which excludes it.
TEST_F(AccordAnaphore, GenderDecisionOnCompatibleGenders)
{
    struct Cas {
        const char* quoi;
        Forme pronom;
        uint8_t genre, genreResolu, genreSecondaire, nombre;  // of the description
        uint64_t drapeaux;
        uint8_t avant, apres;
    };
    // genreResolu counts only with this flag. In the last two rows, bit 42 leaves the flag as
    // found: 1 stays 1 and 0 stays 0.
    constexpr uint64_t kResolu = Antecedent::kGenreResoluValide;
    const Cas cas[] = {
        {"same gender, not resolved", {2, 1}, 2, 0, 2, 1, 0, 0, 0},
        {"resolved as its gender, secondary gender open", {2, 1}, 2, 2, 3, 1, kResolu, 0, 0},
        {"resolved as its gender, same secondary gender", {2, 1}, 2, 2, 2, 1, kResolu, 0, 0},
        {"resolved as its gender, another secondary gender", {2, 1}, 2, 2, 1, 1, kResolu, 0, 1},
        {"resolved otherwise than its gender", {2, 1}, 3, 2, 3, 1, kResolu, 0, 1},
        {"resolved otherwise, gender left as it is", {2, 1}, 3, 2, 3, 1, kResolu | Bit(39), 0, 0},
        {"plural pronoun, singular referent whose gender is admitted", {3, 2}, 1, 0, 1, 1, Bit(42), 1, 1},
        {"plural pronoun, admitted gender, flag left clear", {3, 2}, 1, 0, 1, 1, Bit(42), 0, 0},
    };
    for (const Cas& k : cas) {
        SArbre* n = Pronom(k.pronom);
        Anaphore* c = Candidat(k.genre, k.nombre, "x", k.drapeaux);
        // The description's constructor takes one gender only, so the resolved and secondary ones
        // are written here, before the decision.
        c->antecedent->genreResolu = k.genreResolu;
        c->antecedent->genreSecondaire = k.genreSecondaire;
        c->regleGenre = k.avant;
        DecideAccordeGenre(c, n, nullptr);
        EXPECT_EQ(c->regleGenre, k.apres) << k.quoi;
    }
}

// Each row starts from the opposite of the expected flag, so the decision is seen to write both 0
// and 1. A singular pronoun with a referent of mask 3 needs nothing, since 3 includes 1; with a
// referent of mask 2 it does, unless bit 32 or bit 62 is set.
TEST_F(AccordAnaphore, NumberDecision)
{
    struct Cas {
        const char* quoi;
        uint16_t nombrePronom;
        uint8_t nombre;  // of the description
        uint64_t drapeaux;
        uint8_t avant, apres;
    };
    const Cas cas[] = {
        {"bit 61 clears", 3, 2, Bit(61), 1, 0},
        {"pronoun of both numbers", 3, 1, 0, 0, 1},
        {"pronoun without a number", 0, 1, 0, 0, 1},
        {"plural pronoun, plural referent", 2, 2, 0, 1, 0},
        {"plural pronoun, singular referent", 2, 1, 0, 0, 1},
        {"plural pronoun, singular referent, number not compared", 2, 1, 0x800, 1, 0},
        {"singular pronoun, singular referent", 1, 1, 0, 1, 0},
        {"singular pronoun, referent of both numbers", 1, 3, 0, 1, 0},
        {"singular pronoun, plural referent", 1, 2, 0, 0, 1},
        {"singular pronoun, plural referent, number inverted", 1, 2, Bit(32), 1, 0},
        {"singular pronoun, plural referent, bit 62", 1, 2, Bit(62), 1, 0},
    };
    for (const Cas& k : cas) {
        SArbre* n = Pronom({1, k.nombrePronom});
        Anaphore* c = Candidat(1, k.nombre, "x", k.drapeaux);
        c->regleNombre = k.avant;
        DecideAccordeNombre(c, n);
        EXPECT_EQ(c->regleNombre, k.apres) << k.quoi;
    }
    Anaphore* c = Candidat(1, 2);
    // Starts at 1 so that a wrongful clearing would show: without a pronoun, the candidate's flag
    // must not be touched.
    c->regleNombre = 1;
    DecideAccordeNombre(c, nullptr);
    DecideAccordeNombre(nullptr, Pronom({1, 1}));
    EXPECT_EQ(c->regleNombre, 1);
}

// ---- The referent of a node

TEST_F(AccordAnaphore, ReferentOfANodeThatGovernsItself)
{
    // The starting values are markers: an output still at 99 or null was not written. The flags
    // start at 0x1 to show that bits are added to the caller's value and do not replace it.
    struct Sorties {
        uint32_t noMot = 99;
        uint16_t categorieMot = 99, categorieNoeud = 99;
        uint64_t drapeaux = 0x1;
        SArbre* copie = nullptr;
        char* texte = nullptr;
        Anaphore* attache = nullptr;
    };
    // Passes every output of the structure; the second argument is null in each case of this test.
    auto lis = [](SArbre* n, Sorties& s) {
        DonneReferentDeNoeud(n, nullptr, &s.noMot, &s.categorieMot, &s.categorieNoeud, &s.drapeaux, &s.copie, &s.texte,
                             &s.attache);
    };

    // Nothing attached: a copy of the node.
    SArbre* il = Pronom({1, 1});
    Sorties seul;
    lis(il, seul);
    // 0x20 added to the initial 0x1. The word number stays at 99, so the caller has to set its own
    // defaults before the call.
    EXPECT_EQ(seul.drapeaux, 0x21u);
    ASSERT_NE(seul.copie, nullptr);
    // The caller gets a separate node of category 511, so the pronoun's own node keeps its
    // category.
    EXPECT_NE(seul.copie, il);
    EXPECT_EQ(seul.copie->DonneCategorie(), 511);
    EXPECT_EQ(seul.noMot, 99u);
    EXPECT_EQ(seul.texte, nullptr);
    EXPECT_EQ(seul.attache, nullptr);

    // A special description: its two bits alone.
    Anaphore speciale(analyseur.DonneAntecedentProposition(), false, 0);
    il->DonneNoyau()->AttacheAnaphore(&speciale);
    Sorties special;
    lis(il, special);
    // 0x31 is the initial 0x1 with 0x20 and 0x10. No word, category or node comes with it, only
    // the attached candidate.
    EXPECT_EQ(special.drapeaux, 0x31u);
    EXPECT_EQ(special.copie, nullptr);
    EXPECT_EQ(special.noMot, 99u);
    EXPECT_EQ(special.attache, &speciale);

    // A description: its secondary word number, its category, node category,
    // label and node.
    SArbre* voiture = Nom();
    Anaphore* c = Candidat(2, 1, "la voiture", 0x20, voiture);
    // The word number, category, node category and label each differ from what the noun or the
    // constructor would give, so every output shows which field it was read from.
    c->antecedent->noMotSecond = 321;
    c->antecedent->categorieMotSecond = 68;
    c->antecedent->categorieNoeud = 405;
    c->antecedent->DefinitTexteSecond("Marie");
    // Attaching again replaces the special candidate of the previous step.
    il->DonneNoyau()->AttacheAnaphore(c);
    Sorties decrit;
    lis(il, decrit);
    EXPECT_EQ(decrit.noMot, 321u);
    EXPECT_EQ(decrit.categorieMot, 68);
    EXPECT_EQ(decrit.categorieNoeud, 405);
    EXPECT_EQ(decrit.drapeaux, 0x21u);
    // Here the output is the description's node itself and not a copy, unlike the case with
    // nothing attached.
    EXPECT_EQ(decrit.copie, voiture);
    ASSERT_NE(decrit.texte, nullptr);
    EXPECT_STREQ(decrit.texte, "Marie");
    // These are compared as pointers: the text is the caller's own copy, to be released with
    // delete[], and the description keeps its label.
    EXPECT_NE(decrit.texte, c->antecedent->DonneTexte());
    delete[] decrit.texte;
    EXPECT_EQ(decrit.attache, c);

    // Every output may be null.
    DonneReferentDeNoeud(il, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // A null node, with some outputs given and others null; the call only has to return.
    DonneReferentDeNoeud(nullptr, nullptr, &seul.noMot, nullptr, nullptr, &seul.drapeaux, nullptr, nullptr, nullptr);
}

TEST_F(AccordAnaphore, ReferentOfANodeThatFollowsAnother)
{
    // The pronoun is open in gender and number and has no candidate attached. The answer has to
    // come from the node it refers to.
    SArbre* qui = Pronom({3, 3}, 3, 130);
    SArbre* voiture = Nom(1);
    // Differs from the word category 45, so that the two category outputs can't be confused.
    voiture->MetsCategorie(405);
    qui->MetsReferent(voiture);
    uint32_t noMot = 0;
    uint16_t categorieMot = 0, categorieNoeud = 0;
    uint64_t drapeaux = 0;
    SArbre* copie = nullptr;
    DonneReferentDeNoeud(qui, nullptr, &noMot, &categorieMot, &categorieNoeud, &drapeaux, &copie, nullptr, nullptr);
    EXPECT_EQ(noMot, static_cast<uint32_t>(kLexieNom));
    EXPECT_EQ(categorieMot, 45);
    EXPECT_EQ(categorieNoeud, 405);
    // The flags start at 0 this time, so 0x20 is exactly what the call adds.
    EXPECT_EQ(drapeaux, 0x20u);
    ASSERT_NE(copie, nullptr);
    EXPECT_NE(copie, voiture);
    // The copy loses the referent's node category 405, which is returned separately, but keeps its
    // starting token.
    EXPECT_EQ(copie->DonneCategorie(), 511);
    EXPECT_EQ(copie->DonneDebut(), 1);
}

// ---- The candidate that is the walked node itself

TEST_F(AccordAnaphore, CandidateOfTheLink)
{
    CellulePhrase cellule("Paul voit Paul.", 0, nullptr, 0, 0, false, nullptr);
    // The sentence must be cut into tokens before occurrences can be counted: Paul is token 0,
    // voit token 1, and Paul again token 2. The walked node is thus the second occurrence.
    cellule.DecoupeEnJetons();
    SArbre* paul = Nom(2);
    paul->MetsEtendue(1, 3);  // the node spans more than its head word
    MaillonParcours lien{nullptr, paul, 0, 0};
    // rang is the occurrence rank of the description. A description on other tokens, here 0 to 1,
    // is accepted only with rank 2 and the flag 0x20; rank 1 or a missing flag refuses it. An
    // earlier sentence or another word is refused even on the right tokens.
    struct Cas {
        const char* quoi;
        int32_t distance;
        uint32_t noMot;
        int debut, fin, rang;
        uint64_t drapeaux;
        bool attendu;
    };
    const Cas cas[] = {
        {"the head word's tokens", 0, kLexieNom, 2, 3, 0, 0, true},
        {"the node's tokens", 0, kLexieNom, 1, 3, 0, 0, true},
        {"an earlier sentence", 1, kLexieNom, 2, 3, 0, 0, false},
        {"another word", 0, kLexieNom + 1, 2, 3, 0, 0, false},
        {"elsewhere, same rank, secondary description", 0, kLexieNom, 0, 1, 2, 0x20, true},
        {"elsewhere, same rank", 0, kLexieNom, 0, 1, 2, 0, false},
        {"elsewhere, another rank", 0, kLexieNom, 0, 1, 1, 0x20, false},
    };
    for (const Cas& k : cas) {
        Anaphore* c = Candidat(2, 1, "Paul", k.drapeaux);
        c->distance = k.distance;
        c->antecedent->noMot = k.noMot;
        // Both word numbers are set alike, so a row means the same whether the description is
        // secondary or not.
        c->antecedent->noMotSecond = k.noMot;
        c->antecedent->debut = k.debut;
        c->antecedent->fin = k.fin;
        c->antecedent->rangOccurrence = k.rang;
        EXPECT_EQ(EstCandidatDuLien(c, &lien, &cellule), k.attendu) << k.quoi;
    }
    Anaphore* c = Candidat(2, 1, "Paul", 0x20);
    // The candidate has the right rank and the secondary flag, but no sentence cell is given, so
    // there is nothing to count occurrences in. A null link or candidate is refused as well.
    c->antecedent->rangOccurrence = 2;
    EXPECT_FALSE(EstCandidatDuLien(c, &lien, nullptr));
    EXPECT_FALSE(EstCandidatDuLien(c, nullptr, &cellule));
    EXPECT_FALSE(EstCandidatDuLien(nullptr, &lien, &cellule));
}

}  // namespace
