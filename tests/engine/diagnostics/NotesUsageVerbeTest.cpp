// The usage notes of a verb: its type line, the auxiliaries of its
// constructions, its other uses and the agreement of its past participle,
// through the writers (a plain reading of category 151 with the verb's
// traits stands for the verb reading).

#include "engine/diagnostics/NotesUsageVerbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/text/TamponMemoire.h"
#include "tests/engine/diagnostics/NotesEssai.h"

namespace {

using notes_essai::Entree;

// A main construction (stored without a value), and an other use (its
// value stored above 3000).
TraitLexie Principale(uint16_t code)
{
    // With no value the trait counts as a construction of the verb itself, which the type line
    // lists.
    return T(code);
}
TraitLexie Emploi(uint16_t code, int32_t valeur)
{
    // A value of 4 is stored as 3004, and 0x14 as 3020.
    return T(code, 3000 + valeur);
}

// Calls the verb writers on readings of category 151 and checks their text and counter. Type
// covers the type line, which must leave the counter at 0, and Notes the whole set, where the
// returned value must equal the counter. In Notes, mode sets the layout, sorte the auxiliary whose
// agreement is explained (1 «avoir», 2 «être», 0 none), and pronominal the reflexive context.
class NotesUsageVerbe : public notes_essai::NotesEssai {
protected:
    std::string Type(const std::vector<TraitLexie>& traits, int lexie = 0)
    {
        bdx::TamponMemoire s(256);
        uint32_t n = 0;
        EcrisTypeVerbe(&n, Lis({"aimer", 151, traits, {}, lexie}), s);
        EXPECT_EQ(n, 0u) << "the type line counts no note";
        return Texte(s);
    }
    std::string Notes(const Entree& e, uint8_t mode, uint8_t sorte, uint8_t pronominal, uint32_t* compte = nullptr,
                      bool premier = false)
    {
        notes_essai::MotNote* v = Lis(e);
        // MotNote answers DonneInfinitif from this field, which Lis leaves empty; the forms with a
        // pronoun are built on it.
        v->infinitif = e.forme;
        bdx::TamponMemoire s(256);
        uint32_t n = 0;
        // The writer takes premier before mode, unlike this helper, where it comes last so that it
        // can be omitted.
        const uint32_t r = EcrisNotesDUsageVerbe(&n, v, s, premier, mode, sorte, pronominal);
        EXPECT_EQ(r, n);
        if (compte != nullptr) *compte = r;
        return Texte(s);
    }
};

TEST_F(NotesUsageVerbe, TheTypeLine)
{
    // Without an auxiliary trait such as 2666 the line names the constructions only.
    EXPECT_EQ(Type({Principale(2681), Principale(2684)}), "verbe tr. dir. ou intr.");
    EXPECT_EQ(Type({Principale(2681), Principale(2682), Principale(2684)}),
              "verbe tr. dir., tr. indir. avec «à» ou intr."_mr);
    EXPECT_EQ(Type({T(2671), T(2670), Principale(2683)}), "verbe pron. impers. tr. indir. avec «de»"_mr);
    // «de» after another use with «à».
    EXPECT_EQ(Type({Emploi(2682, 0x14), Principale(2683)}), "verbe avec «de»"_mr);
    // 0x10 differs from the 0x14 above by the bit 4 alone. With that bit the use in «à» shortens
    // the construction in «de»; without it the full «tr. indir. avec «de»» is written.
    EXPECT_EQ(Type({Emploi(2682, 0x10), Principale(2683)}), "verbe tr. indir. avec «de»"_mr);
    // Other uses are not listed in the line.
    EXPECT_EQ(Type({Emploi(2681, 4)}), "verbe ");
    // The auxiliaries of the constructions.
    EXPECT_EQ(Type({T(2666), Principale(2681), Principale(2684)}),
              "verbe tr. dir. (aux. \vIavoir\vi) ou intr. (aux. \vIavoir\vi ou \vIêtre\vi)"_mr);
    EXPECT_EQ(Type({T(2665), Principale(2684)}), "verbe intr. (aux. \vIêtre\vi)"_mr);
}

TEST_F(NotesUsageVerbe, TheAuxiliariesOfTheKnownVerbs)
{
    struct Cas {
        int lexie;
        uint16_t construction;
        std::string attendu;
    };
    // No row has an auxiliary trait. The two known lexemes have answers of their own, while the
    // rows with 0 follow the general rule: «avoir» for 2681, both auxiliaries for 2684.
    const std::vector<Cas> cas = {
        {557, 2683, " (aux. \vIêtre\vi [Soutenu] ou \vIavoir\vi)"_mr},
        {557, 2682, " (aux. \vIavoir\vi)"},
        {557, 2684, " (aux. \vIêtre\vi)"_mr},
        {594, 2682, " (aux. \vIavoir\vi)"},
        {594, 2681, " (aux. \vIêtre\vi)"_mr},
        {0, 2681, " (aux. \vIavoir\vi)"},
        {0, 2684, " (aux. \vIavoir\vi ou \vIêtre\vi)"_mr},
    };
    for (const Cas& c : cas) {
        bdx::TamponMemoire s(256);
        // The counter may be null here: only the text is wanted.
        EcrisAuxiliaireConstruction(nullptr, Lis({"convenir", 151, {}, {}, c.lexie}), s, c.construction);
        EXPECT_EQ(Texte(s), c.attendu) << c.lexie << " " << c.construction;
    }
}

TEST_F(NotesUsageVerbe, ATraitThatSilencesEveryNote)
{
    // The 7 must be replaced by the writer's answer, so a 0 afterwards cannot be a leftover value.
    uint32_t n = 7;
    EXPECT_EQ(Notes({"avoir", 151, {T(1280), Principale(2681), T(2660)}}, 3, 1, 0, &n), "");
    EXPECT_EQ(n, 0u);
}

TEST_F(NotesUsageVerbe, TheAgreementOfThePastParticiple)
{
    const std::string avecCOD = "\rLe participe passé conjugué avec «avoir» s’accorde avec le COD placé à gauche.\r"_mr;
    const std::string sansCOD =
        "\rLe participe passé de ce verbe reste invariable avec «avoir», puisqu’il n’a pas de COD avec lequel "
        "s’accorder.\r"_mr;
    EXPECT_EQ(Notes({"aimer", 151, {Principale(2681)}}, 0, 1, 0), avecCOD);
    // Another use can supply the COD as well as a main construction does. The value decides: 4
    // gives the agreement with the COD, 0x14 on the same trait gives the invariable participle.
    EXPECT_EQ(Notes({"aimer", 151, {Emploi(2681, 4)}}, 0, 1, 0), avecCOD);
    EXPECT_EQ(Notes({"dormir", 151, {Principale(2684)}}, 0, 1, 0), sansCOD);
    EXPECT_EQ(Notes({"dormir", 151, {Emploi(2681, 0x14)}}, 0, 1, 0), sansCOD);
    EXPECT_EQ(Notes({"venir", 151, {}}, 0, 2, 0),
              "\rLe participe passé conjugué avec «être» s’accorde avec le sujet.\r"_mr);
    EXPECT_EQ(Notes({"nuire", 151, {T(2067)}}, 0, 2, 1),
              "\rEn contexte pronominal, le participe passé de ce verbe est invariable. (Le réfléchi est complément "
              "indirect.)\r"_mr);
    // In reflexive context 2067 makes the participle invariable and 2068 ties it to the COD; with
    // neither, as for "plaire" below, it agrees with the subject. This sentence is the one
    // expected without a final line end.
    EXPECT_EQ(Notes({"laver", 151, {T(2068)}}, 0, 2, 1),
              "\rEn contexte pronominal, le participe passé de ce verbe s’accorde avec le COD à gauche, s’il y en a "
              "un. Sinon, le participe s’accorde avec le sujet ou reste invariable, selon la fonction du réfléchi."_mr);
    EXPECT_EQ(Notes({"plaire", 151, {T(2065), T(2066)}}, 0, 2, 1),
              "\rRequiert un sujet de 3^e personne à la forme pronominale.\r\rImplique la réciprocité à la forme "
              "pronominale.\r\rEn contexte pronominal, le participe passé de ce verbe s’accorde avec le sujet.\r"_mr);
    EXPECT_EQ(Notes({"aimer", 151, {Principale(2681)}}, 0, 0, 0), "") << "no auxiliary given";
}

TEST_F(NotesUsageVerbe, AnOtherUseWithItsPronoun)
{
    notes_essai::MotNote* v = Lis({"occuper", 151});
    // The writer is called directly, without Notes, so the infinitive has to be set here.
    v->infinitif = "occuper";
    bdx::TamponMemoire s(256);
    // The pronoun is elided before the vowel of "occuper" and no space follows it, while "taire"
    // takes «se» and a space. The last argument gives the ending: 2683 adds «de…», 2681 only «…».
    EcrisFormePronominale(nullptr, v, s, 2454, 2683);
    EXPECT_EQ(Texte(s), "  \vGs’\vg\vGoccuper\vg\vG de…\vg"_mr);
    notes_essai::MotNote* muet = Lis({"taire", 151});
    muet->infinitif = "taire";
    s.Vide();
    EcrisFormePronominale(nullptr, muet, s, 2454, 2681);
    EXPECT_EQ(Texte(s), "  \vGse\vg \vGtaire\vg\vG…\vg"_mr);
    // In the article: the other uses after the general notes.
    uint32_t n = 0;
    // The main construction 2681 is left out of this list; only the use stored as 3004 is shown,
    // in the same form that code 2454 gave above.
    EXPECT_EQ(Notes({"occuper", 151, {Principale(2681), Emploi(2683, 4)}}, 3, 0, 0, &n, true),
              "\vGAutre emploi\vg:\r  \vGs’\vg\vGoccuper\vg\vG de…\vg  v. tr. indir.\r\r\r"_mr);
    EXPECT_EQ(n, 0u) << "the general notes start the counter again";
}

TEST_F(NotesUsageVerbe, TheArticleHeaderAndTheCompactOne)
{
    const Entree e{"falloir", 151, {T(2670), T(2666), Principale(2684), T(2660), T(2664), T(1453), T(2423)}};
    uint32_t n = 0;
    // Mode 3 writes each note as a titled paragraph, and with sorte 0 there is no agreement note.
    EXPECT_EQ(Notes(e, 3, 0, 0, &n),
              "\vQType\vq: v. intr.\r\r\vQType\vq: verbe impersonnel.\r\r\vQEmploi\vq: jadis transitif direct, ce "
              "verbe peut s’employer au passif.\r\r\vQConjugaison\vq: ce verbe de réciprocité exige un sujet pluriel, "
              "ou collectif, ou encore le pronom «on».\r\r\r"_mr);
    // Mode 2 puts the same traits in one paragraph with bullets and adds the note on compound
    // tenses. The count of 4 matches the three bulleted notes and the agreement note that sorte 1
    // brings; the type at the start counts for none.
    EXPECT_EQ(
        Notes(e, 2, 1, 0, &n),
        "V. impers. intr. (aux. \vIavoir\vi ou \vIêtre\vi) • N’a pas de temps composés (part. passé inexistant). "
        "• Jadis transitif direct, ce verbe peut s’employer au passif. • Ce verbe de réciprocité exige un sujet "
        "pluriel, ou collectif, ou encore le pronom «on».\r\rLe participe passé de ce verbe reste invariable avec "
        "«avoir», puisqu’il n’a pas de COD avec lequel s’accorder.\r"_mr);
    EXPECT_EQ(n, 4u);
}

}  // namespace
