// The verbal-node tests and the subject-verb agreement relations on fixture
// nodes: moods, tenses, persons and numbers of verbal nodes with one lexeme
// and one child, the steps of the members told one by one, the subject the
// agreement relations take, and the repeated-word test of the analyser set
// beside MemesAccordsHorsSorte1a4 on the same pairs of leaves.

#include <gtest/gtest.h>

#include <vector>

#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesAnalyseur.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsVerbauxEtAccords.h"
#include "engine/words/CellulePhrase.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

// A reading whose verb-lexeme flag (Mot::LexieVerbeAMarque) and agreement
// number (0: its number) the test gives.
class MotVerbal : public MotMasques {
public:
    // The answer comes from the field and not from the lexeme, so a case can mark a verb without
    // needing a particular lexeme number.
    bool EstVerbeLexieA() const override { return marque; }
    uint8_t DonneNombreOctet() const override
    {
        // Zero means "not given", so a case cannot ask for an agreement number of 0. With number
        // mask 1 and nombreAccord 2 the octet reads 2 while the mask stays 1, which is how the two
        // are set apart in AgreementInDoubtWithASubject.
        return nombreAccord != 0 ? nombreAccord : MotMasques::DonneNombreOctet();
    }
    bool marque = false;
    uint8_t nombreAccord = 0;
};

// Keeps one candidate installed for the length of a test. The helpers write to it just before they
// attach a child, and the imperative test sets the sentence length in it, so the order of those
// writes and calls counts. GoogleTest makes a new fixture object per test, hence a value left in
// the candidate does not reach the next one.
class VerbauxEtAccords : public TetesEssai {
protected:
    void SetUp() override
    {
        TetesEssai::SetUp();
        // Installed after the base is set up and withdrawn before the base is torn down, so the
        // two steps nest.
        InstalleCandidatCourant(&candidat);
    }
    void TearDown() override
    {
        // The installed pointer leads to a member of this fixture; left in place, it would dangle
        // once the fixture is destroyed.
        InstalleCandidatCourant(nullptr);
        TetesEssai::TearDown();
    }
    SArbre* V(const Tete& t, bool marque = false, uint8_t nombreAccord = 0)
    {
        SArbre* n = N<MotVerbal>(t);
        // The cast relies on the node having been asked for with MotVerbal as its word type. On a
        // node made by plain N it would be undefined behaviour.
        auto* m = static_cast<MotVerbal*>(n->DonneNoyau());
        m->marque = marque;
        m->nombreAccord = nombreAccord;
        return n;
    }
    // A child whose entry is marked (entry bit 0).
    SArbre* AvecMarque(SArbre* noeud, SArbre* fils, uint16_t fonction, uint8_t sorte = 1)
    {
        // The mark sits in the shared candidate, so it is raised for this one attachment and
        // dropped again. Left at 1, the attachments that follow in the same test would be made
        // under it too.
        candidat.octetMarqueEntree = 1;
        Avec(noeud, fils, fonction, sorte);
        candidat.octetMarqueEntree = 0;
        return noeud;
    }
    // The dependant attached on the side where its tokens lie, the span
    // widened over it (an entry without flag 0x100); the head's first mark
    // word is kept.
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        candidat.categorie = 34;
        // Unlike AvecMarque, which gives back the node it received, this makes a new node above
        // the head. Callers must go on with the result, as in n = Lie(n, ...); the old pointer
        // does not carry the dependant's span.
        auto* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        // The imperative cases depend on this copy: their verb carries mark 0x100, the finished
        // node is one built here, and the row without that mark expects false.
        n->MetsMarques(tete->DonneMarques());
        return n;
    }

    // Shared by the helpers and by the members under test while it is installed.
    CandidatArbre candidat;
};

// The nodes of a table are built while its initialiser list is evaluated, before the first row is
// checked. A candidate value that a table needs must therefore be set before the call to Verifie.
struct Cas {
    const char* quoi;
    bool (*membre)(SArbre*);
    SArbre* noeud;
    bool attendu;
};

// Runs the null check along with every row, so a member listed in such a table must answer false
// for a null node. The agreement relations take more nodes and some answer true for a missing one,
// which is why they have loops of their own.
void Verifie(const std::vector<Cas>& cas)
{
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(c.membre(c.noeud), c.attendu);
        EXPECT_FALSE(c.membre(nullptr));
    }
}

// ---------------------------------------------------------------------------
// Mood and tense of a verbal node

TEST_F(VerbauxEtAccords, MoodsAndTensesOfTheTableRows)
{
    // The arguments run lexeme, moods, tenses, reading kind, category: v(0, 16, 0, 5) is mood 16,
    // no tense, kind 5, on the default category 151.
    auto v = [&](int lexie, uint16_t modes, uint16_t temps = 0, uint8_t sorte = 0, uint16_t categorie = 151) {
        return N({.categorie = categorie, .lexie = lexie, .modes = modes, .temps = temps, .sorte = sorte});
    };
    // Moods and tenses are bit masks. 24 = 16 + 8 fails as an infinitive, and 9 = 8 + 1 fails for
    // the auxiliary. For lexeme 185, the subjunctive passes with tense 1 and fails with 2, the
    // indicative the other way round. Persons 3 = 1 + 2 still pass as first person, but number 3
    // does not pass as singular.
    Verifie({
        {"an infinitive", &EstVerbalInfinitifHorsSorte1a5, v(0, 16), true},
        {"an infinitive of reading kind 5", &EstVerbalInfinitifHorsSorte1a5, v(0, 16, 0, 5), false},
        {"an infinitive of reading kind 6", &EstVerbalInfinitifHorsSorte1a5, v(0, 16, 0, 6), true},
        {"an infinitive among other moods", &EstVerbalInfinitifHorsSorte1a5, v(0, 24), false},
        {"a noun of mood 16", &EstVerbalInfinitifHorsSorte1a5, v(0, 16, 0, 0, 45), false},
        {"an infinitive", &InfinitifOuImperatifAuxiliaire, v(0, 16), true},
        {"an imperative verb", &InfinitifOuImperatifAuxiliaire, v(0, 8), true},
        {"an imperative auxiliary", &InfinitifOuImperatifAuxiliaire, v(0, 8, 0, 0, 206), true},
        {"an auxiliary of moods 8 and 1", &InfinitifOuImperatifAuxiliaire, v(0, 9, 0, 0, 206), false},
        {"a noun of mood 8", &InfinitifOuImperatifAuxiliaire, v(0, 8, 0, 0, 45), false},
        {"1042 conditional", &EstVerbeLexie1042Ou1089ConditionnelOuIndicatif, v(1042, 4), true},
        {"1089 indicative imperfect", &EstVerbeLexie1042Ou1089ConditionnelOuIndicatif, v(1089, 1, 2), true},
        {"1042 indicative simple past", &EstVerbeLexie1042Ou1089ConditionnelOuIndicatif, v(1042, 1, 8), false},
        {"1042 subjunctive present", &EstVerbeLexie1042Ou1089ConditionnelOuIndicatif, v(1042, 2, 1), false},
        {"1043 conditional", &EstVerbeLexie1042Ou1089ConditionnelOuIndicatif, v(1043, 4), false},
        {"185 conditional", &Lexie185ConditionnelOuSubjonctifImparfait, v(185, 4), true},
        {"185 subjunctive, tense bit 1", &Lexie185ConditionnelOuSubjonctifImparfait, v(185, 2, 1), true},
        {"185 subjunctive imperfect", &Lexie185ConditionnelOuSubjonctifImparfait, v(185, 2, 2), false},
        {"185 indicative imperfect", &Lexie185ConditionnelOuSubjonctifImparfait, v(185, 1, 2), true},
        {"185 indicative present", &Lexie185ConditionnelOuSubjonctifImparfait, v(185, 1, 1), false},
        {"184 conditional", &Lexie185ConditionnelOuSubjonctifImparfait, v(184, 4), false},
        {"185 present first singular", &VerbeLexie185Indicatif1reSingulier,
         N({.categorie = 151, .lexie = 185, .nombre = 1, .personnes = 1, .modes = 1, .temps = 1}), true},
        {"185 auxiliary, persons 1 and 2", &VerbeLexie185Indicatif1reSingulier,
         N({.categorie = 206, .lexie = 185, .nombre = 1, .personnes = 3, .modes = 1, .temps = 1}), true},
        {"185 of both numbers", &VerbeLexie185Indicatif1reSingulier,
         N({.categorie = 151, .lexie = 185, .nombre = 3, .personnes = 1, .modes = 1, .temps = 1}), false},
        {"185 infinitive, not conjugated", &VerbeLexie185Indicatif1reSingulier,
         N({.categorie = 151, .lexie = 185, .nombre = 1, .personnes = 1, .modes = 16, .temps = 1}), false},
        {"lexemes 882 and 1167", &NoyauEstLexie249_882_250_365_1167_366, v(882, 0, 0, 0, 108), true},
        {"lexeme 1167", &NoyauEstLexie249_882_250_365_1167_366, v(1167, 0, 0, 0, 108), true},
        {"lexeme 251", &NoyauEstLexie249_882_250_365_1167_366, v(251, 0, 0, 0, 108), false},
    });
    // A compound form (an auxiliary child) is left out.
    SArbre* compose = v(1042, 4)->AttacheSansEtendre(v(0, 4, 0, 0, 206), 47, &tas);
    // Stops the test if the child of category 206 under function 47 did not make a compound form.
    // The plain 1042 conditional is true in the table above, so without this check the next
    // expectation could not be put down to the compound.
    ASSERT_TRUE(compose->EstFormeComposee());
    EXPECT_FALSE(EstVerbeLexie1042Ou1089ConditionnelOuIndicatif(compose));
}

TEST_F(VerbauxEtAccords, TheMarkedInfinitiveWithLexeme365AndItsNegation)
{
    // The verb stands at token 2, which leaves tokens 0 and 1 for left children and 3 and 4 for
    // right ones.
    auto infinitif = [&](bool marque = true) { return V({.categorie = 151, .debut = 2, .modes = 16}, marque); };
    // Puts lexeme 365 under function 60 on the right. The row without 365 places a noun at the
    // same token under the same function, so the lexeme decides there and not the position.
    auto avec365 = [&](SArbre* n) { return Avec(n, N({.lexie = 365, .debut = 3}), 60, 2); };
    // The order of the two left children decides. With 187 at token 0 and 24 at token 1 the answer
    // is false; with the tokens exchanged it is true, as it is when 24 is absent or stands on the
    // right at token 4. An auxiliary under 47 or an introducer under 223 refuses the node even
    // though 365 is present.
    Verifie({
        {"with a child of 365", &InfinitifVerbalMarqueAvecFilsLexie365, avec365(infinitif()), true},
        {"an unmarked verb lexeme", &InfinitifVerbalMarqueAvecFilsLexie365, avec365(infinitif(false)), false},
        {"no child of 365", &InfinitifVerbalMarqueAvecFilsLexie365, Avec(infinitif(), F(45, 3), 60, 2), false},
        {"an auxiliary child", &InfinitifVerbalMarqueAvecFilsLexie365, Avec(avec365(infinitif()), F(206, 1), 47),
         false},
        {"an introducer", &InfinitifVerbalMarqueAvecFilsLexie365, Avec(avec365(infinitif()), F(6, 1), 223), false},
        {"187 before 24", &InfinitifVerbalMarqueAvecFilsLexie365,
         Avec(Avec(avec365(infinitif()), F(35, 1), 24), F(35, 0), 187), false},
        {"24 before 187", &InfinitifVerbalMarqueAvecFilsLexie365,
         Avec(Avec(avec365(infinitif()), F(35, 1), 187), F(35, 0), 24), true},
        {"187 alone", &InfinitifVerbalMarqueAvecFilsLexie365, Avec(avec365(infinitif()), F(35, 0), 187), true},
        {"24 on the right", &InfinitifVerbalMarqueAvecFilsLexie365,
         Avec(Avec(avec365(infinitif()), F(35, 4), 24, 2), F(35, 0), 187), true},
    });
    // The other reading of category 208 lies in the analyser's lists: with
    // none, false.
    EXPECT_FALSE(InfinitifMarqueDeSorte1a4AutreParticipe(V({.categorie = 151, .modes = 16, .sorte = 2}, true)));
}

TEST_F(VerbauxEtAccords, SimpleTensesThenTheThirdPersonPlural)
{
    struct Temps {
        uint16_t modes, temps;
        bool marque, attendu;
    };
    // Mood 1 with tense 1 comes twice: it passes unmarked and fails marked, so there the flag
    // decides. Mood 3 = 1 + 2 passes with tense 2, a tense that mood 1 alone fails with in the
    // unmarked row. Mood 16 fails with tense 4, although mood 1 passes with it.
    const Temps cas[] = {
        {2, 2, true, true},   {3, 2, true, true},  {2, 1, false, false}, {1, 4, true, true},    {1, 8, true, true},
        {1, 2, false, false}, {1, 1, false, true}, {1, 1, true, false},  {16, 4, false, false},
    };
    for (const Temps& c : cas) {
        SArbre* n = V({.categorie = 151, .modes = c.modes, .temps = c.temps}, c.marque);
        EXPECT_EQ(VerbeConjugueTempsSimpleHorsMarque(n), c.attendu) << c.modes << " " << c.temps << " " << c.marque;
    }
    // Mood 1 and tense 4 pass in the table on a marked verb; here the category is not set to 151.
    EXPECT_FALSE(VerbeConjugueTempsSimpleHorsMarque(N({.modes = 1, .temps = 4})));
    EXPECT_FALSE(VerbeConjugueTempsSimpleHorsMarque(nullptr));

    // No reading follows the fixture nodes: the masks decide.
    auto v = [&](uint16_t personnes, uint16_t nombre, uint16_t modes, bool marque = false) {
        // The arguments run persons, number, moods, and the tense is fixed at 1, so v(4, 2, 1) is
        // a third person plural present.
        return V({.categorie = 151, .nombre = nombre, .personnes = personnes, .modes = modes, .temps = 1}, marque);
    };
    // The third person singular v(4, 1, 1) is false until its lexeme is marked, then true. An
    // imperative plural passes even with person 1. For the second member a subject on the right
    // changes nothing: v(1, 1, 1) stays false with it, whereas the same verb with a left subject
    // turns true below.
    Verifie({
        {"an imperative plural", &SuiviDeLexie250_252_366_200OuPluriel, v(1, 2, 8), true},
        {"a third person plural", &SuiviDeLexie250_252_366_200OuPluriel, v(4, 2, 1), true},
        {"a first person", &SuiviDeLexie250_252_366_200OuPluriel, v(1, 1, 1), false},
        {"a third person singular present", &SuiviDeLexie250_252_366_200OuPluriel, v(4, 1, 1), false},
        {"the same of a marked lexeme", &SuiviDeLexie250_252_366_200OuPluriel, v(4, 1, 1, true), true},
        {"no subject, verb plural", &SujetCompatibleOuVerbeSuiviPluriel, v(4, 2, 1), true},
        {"no subject, verb singular", &SujetCompatibleOuVerbeSuiviPluriel, v(1, 1, 1), false},
        {"a right subject is not read", &SujetCompatibleOuVerbeSuiviPluriel, Avec(v(1, 1, 1), F(45, 2), 270, 2), false},
        {"no verbal node", &SujetCompatibleOuVerbeSuiviPluriel, N({.nombre = 2, .personnes = 4}), false},
    });
    // With a left subject, the subject-attribute test answers (true for a
    // noun subject while the rule base has no test installed).
    SArbre* sujet = N({.categorie = 45});
    SArbre* avecSujet = Avec(v(1, 1, 1), sujet, 270);
    // Checked by itself first, because the next expectation rests on this answer: the verb v(1, 1,
    // 1) has no plural or third person of its own to pass by.
    EXPECT_TRUE(SujetAccepteAttribut(sujet, avecSujet));
    EXPECT_TRUE(SujetCompatibleOuVerbeSuiviPluriel(avecSujet));
}

TEST_F(VerbauxEtAccords, TheVerbalNodeAndItsSubjectOrComplement)
{
    auto subjonctif = [&](uint16_t temps, uint8_t marques) {
        return N({.categorie = 151, .modes = 2, .temps = temps, .marquesMot = marques});
    };
    auto lexie = [&](int l, int debut) { return N({.lexie = l, .debut = debut}); };
    // The complement goes under 52 on the right, with 826 as its default lexeme. The category
    // comes last so that a row can turn the verb into a noun and leave the rest as it was.
    auto etre = [&](uint16_t modes, uint16_t temps, int complement = 826, uint16_t categorie = 151) {
        return Avec(N({.categorie = categorie, .lexie = 350, .modes = modes, .temps = temps}), lexie(complement, 1), 52,
                    2);
    };
    // The first row of each member meets its conditions, and the false rows depart from it in one
    // value: marks 4 to 0, tense 2 to 1, the subject's side, lexeme 202 to 203. For lexeme 350 the
    // conditional passes without a tense, while the indicative passes with tense 2 and fails with
    // 8.
    Verifie({
        {"imperfect subjunctive, right subject 202", &VerbeSubjonctifImparfaitAvecSujetLexie202,
         Avec(subjonctif(2, 4), lexie(202, 1), 270, 2), true},
        {"without mark 2", &VerbeSubjonctifImparfaitAvecSujetLexie202, Avec(subjonctif(2, 0), lexie(202, 1), 270, 2),
         false},
        {"present subjunctive", &VerbeSubjonctifImparfaitAvecSujetLexie202,
         Avec(subjonctif(1, 4), lexie(202, 1), 270, 2), false},
        {"a left subject", &VerbeSubjonctifImparfaitAvecSujetLexie202, Avec(subjonctif(2, 4), lexie(202, 0), 270),
         false},
        {"a subject of 203", &VerbeSubjonctifImparfaitAvecSujetLexie202, Avec(subjonctif(2, 4), lexie(203, 1), 270, 2),
         false},
        {"350 conditional", &Lexie350AvecFils52Lexie826Conditionnel, etre(4, 0), true},
        {"350 indicative imperfect", &Lexie350AvecFils52Lexie826Conditionnel, etre(1, 2), true},
        {"350 indicative simple past", &Lexie350AvecFils52Lexie826Conditionnel, etre(1, 8), false},
        {"a complement of 827", &Lexie350AvecFils52Lexie826Conditionnel, etre(4, 0, 827), false},
        {"a noun of 350", &Lexie350AvecFils52Lexie826Conditionnel, etre(4, 0, 826, 45), false},
        {"350 without complement", &Lexie350AvecFils52Lexie826Conditionnel,
         N({.categorie = 151, .lexie = 350, .modes = 4}), false},
    });

    // The subject 200 masculine singular, on either side.
    auto il = [&](uint16_t genre, uint16_t nombre, int debut) {
        return N({.categorie = 108, .lexie = 200, .debut = debut, .genre = genre, .nombre = nombre});
    };
    auto verbe = [&](uint16_t personnes, uint16_t nombre) {
        return N({.categorie = 151, .debut = 1, .nombre = nombre, .personnes = personnes, .modes = 1});
    };
    // Gender and number of the subject must be exactly 1, so a mask of 3 fails in either, and a
    // verb of number 3 fails too. The verb's persons are looser: 6 = 4 + 2 passes because it holds
    // the third person bit.
    Verifie({
        {"a left subject", &SujetLexie200MasculinSingulierVerbe3Singulier, Avec(verbe(4, 1), il(1, 1, 0), 270), true},
        {"a right subject", &SujetLexie200MasculinSingulierVerbe3Singulier, Avec(verbe(6, 1), il(1, 1, 2), 270, 2),
         true},
        {"a subject of both genders", &SujetLexie200MasculinSingulierVerbe3Singulier,
         Avec(verbe(4, 1), il(3, 1, 0), 270), false},
        {"a subject of both numbers", &SujetLexie200MasculinSingulierVerbe3Singulier,
         Avec(verbe(4, 1), il(1, 3, 0), 270), false},
        {"a verb of both numbers", &SujetLexie200MasculinSingulierVerbe3Singulier, Avec(verbe(4, 3), il(1, 1, 0), 270),
         false},
        {"a first person verb", &SujetLexie200MasculinSingulierVerbe3Singulier, Avec(verbe(1, 1), il(1, 1, 0), 270),
         false},
        {"no subject", &SujetLexie200MasculinSingulierVerbe3Singulier, verbe(4, 1), false},
    });
    // Lexeme 200, else a pronoun 112 of the third person alone that is not
    // masculine.
    auto pronom = [&](uint16_t personnes, uint16_t genre) {
        return N({.categorie = 112, .genre = genre, .personnes = personnes});
    };
    // Here the persons must be 4 alone, so 6 is refused, but gender 3 passes because it is not
    // purely masculine. Lexeme 200 passes by itself, even with gender 1 and category 108, while
    // another 108 fails in the feminine.
    Verifie({
        {"lexeme 200", &Lexie200OuPronom112NonMasculin, N({.categorie = 108, .lexie = 200, .genre = 1}), true},
        {"112 feminine", &Lexie200OuPronom112NonMasculin, pronom(4, 2), true},
        {"112 of both genders", &Lexie200OuPronom112NonMasculin, pronom(4, 3), true},
        {"112 masculine", &Lexie200OuPronom112NonMasculin, pronom(4, 1), false},
        {"112 of two persons", &Lexie200OuPronom112NonMasculin, pronom(6, 2), false},
        {"108 feminine", &Lexie200OuPronom112NonMasculin, N({.categorie = 108, .genre = 2, .personnes = 4}), false},
    });
}

TEST_F(VerbauxEtAccords, TheSubjunctiveOf185Or357AndItsLeftChildren)
{
    // The defaults meet the member's conditions on the verb: lexeme 357, mood 2, tense 1, persons
    // 4. A row that passes other arguments therefore shows which value breaks the answer.
    auto v = [&](int lexie = 357, uint16_t modes = 2, uint16_t temps = 1, uint16_t personnes = 4) {
        return N(
            {.categorie = 151, .lexie = lexie, .debut = 2, .personnes = personnes, .modes = modes, .temps = temps});
    };
    auto avec97 = [&](SArbre* n) { return Avec(n, F(35, 1), 97); };
    // The subject goes before the child of 97, at token 0 against token 1, both on the left of the
    // verb at token 2.
    auto avecSujet = [&](SArbre* n) { return Avec(avec97(n), F(45, 0), 270); };
    // The two flags are handed to the member in this order: whether the other node is checked,
    // then whether a left subject is allowed.
    struct CasFils {
        const char* quoi;
        SArbre* noeud;
        SArbre* autre;
        bool verifie, avecSujet, attendu;
    };
    SArbre* nom = F(45, 4);
    // The child of 97 may be absent, since the bare verb passes. A left subject refuses the node
    // unless the last flag allows it, and a comma pause at token 0 does not get in the way of
    // that. The other node counts when the check is on: a noun passes, while null and the
    // categories 113 and 122 fail. With the check off, null is accepted.
    const CasFils cas[] = {
        {"a left child of 97", avec97(v()), nullptr, false, false, true},
        {"no left child", v(), nullptr, false, false, true},
        {"and a subject", avecSujet(v()), nullptr, false, false, false},
        {"and a subject, allowed", avecSujet(v()), nullptr, false, true, true},
        {"a comma pause is skipped", Avec(avecSujet(v()), F(184, 0), 295), nullptr, false, true, true},
        {"lexeme 185", avec97(v(185)), nullptr, false, false, true},
        {"lexeme 186", avec97(v(186)), nullptr, false, false, false},
        {"mood 1", avec97(v(357, 1)), nullptr, false, false, false},
        {"tense 3", avec97(v(357, 2, 3)), nullptr, false, false, false},
        {"persons 2", avec97(v(357, 2, 1, 2)), nullptr, false, false, false},
        {"checked, no other node", avec97(v()), nullptr, true, false, false},
        {"checked, a noun", avec97(v()), nom, true, false, true},
        {"checked, a pronoun 113", avec97(v()), F(113, 4), true, false, false},
        {"checked, a demonstrative 122", avec97(v()), F(122, 4), true, false, false},
    };
    for (const CasFils& c : cas)
        EXPECT_EQ(Lexie185Ou357Subjonctif3AvecFils97(c.noeud, c.autre, c.verifie, c.avecSujet), c.attendu) << c.quoi;
    EXPECT_FALSE(Lexie185Ou357Subjonctif3AvecFils97(nullptr, nom, false, false));
}

TEST_F(VerbauxEtAccords, TheInvertedDemonstrativeSubjectOf185)
{
    // «ce serait»-like: 185 conditional, 187 on the left, then 245, a marked
    // demonstrative subject and a 57 child on the right.
    auto construit = [&](bool marque, uint16_t categorieSujet, uint16_t categorie57, bool gauche57 = false) {
        // The verb is at token 1, with 187 at 0, the subject at 2, the child of 245 at 3 and the
        // child of 57 at 5.
        SArbre* n = N({.categorie = 151, .lexie = 185, .debut = 1, .nombre = 1, .personnes = 4, .modes = 4});
        // The right children first.
        SArbre* fils57 = N({.debut = gauche57 ? 0 : 5, .categorieArbre = categorie57});
        // Children are attached in falling token order, here 5, 3, 2 and then the left ones, so a
        // new child stands before those already on its side.
        if (!gauche57) Avec(n, fils57, 57, 2);
        Avec(n, F(35, 3), 245, 2);
        if (marque)
            AvecMarque(n, F(categorieSujet, 2), 270, 2);
        else
            Avec(n, F(categorieSujet, 2), 270, 2);
        // The left variant has to wait until the right children are on; 187 then follows it, as in
        // the usual case.
        if (gauche57) Avec(n, fils57, 57);
        return Avec(n, F(35, 0), 187);
    };
    // The tree categories 436 and 338 pass under 57, but 437 does not. The marked entry of the
    // subject is needed as well: the same 122 attached without the mark fails.
    Verifie({
        {"all of it", &Lexie185ConditionnelAvecSujetDemonstratif122Inverse, construit(true, 122, 436), true},
        {"a 57 child of 338", &Lexie185ConditionnelAvecSujetDemonstratif122Inverse, construit(true, 122, 338), true},
        {"a 57 child of 437", &Lexie185ConditionnelAvecSujetDemonstratif122Inverse, construit(true, 122, 437), false},
        {"an unmarked subject", &Lexie185ConditionnelAvecSujetDemonstratif122Inverse, construit(false, 122, 436),
         false},
        {"a subject of 120", &Lexie185ConditionnelAvecSujetDemonstratif122Inverse, construit(true, 120, 436), false},
        {"a left 57 child", &Lexie185ConditionnelAvecSujetDemonstratif122Inverse, construit(true, 122, 436, true),
         false},
    });
}

TEST_F(VerbauxEtAccords, Lexeme741WithItsLeftComplement52)
{
    // A right child of the function `droit` (0: none) comes first.
    auto v = [&](int complement, uint8_t sorte = 1, uint16_t categorie = 151, uint16_t droit = 0) {
        SArbre* n = N({.categorie = categorie, .lexie = 741, .debut = 1});
        // Attached through Lie, so the node is replaced by a new one that covers token 3, and the
        // complement below must go on that new node.
        if (droit != 0) n = Lie(n, F(45, 3), droit);
        // The complement's token follows its side: 0 before the verb at token 1, or 2 after it,
        // which still lies in front of the right child at 3.
        return Avec(n, N({.lexie = complement, .debut = sorte == 1 ? 0 : 2}), 52, sorte);
    };
    struct Cas741 {
        int complement;
        bool sans301, sans272, attendu;
    };
    // Each flag shuts out its own lexeme and leaves the other alone: 272 survives sans301 and
    // fails under sans272, and 301 the reverse. 300 fails with both flags off.
    const Cas741 cas[] = {
        {272, false, false, true}, {272, true, false, true},  {272, false, true, false}, {272, true, true, false},
        {301, false, false, true}, {301, true, false, false}, {301, false, true, true},  {300, false, false, false},
    };
    for (const Cas741& c : cas)
        EXPECT_EQ(VerbeLexie741AvecFils52Lexie272Ou301(v(c.complement), c.sans301, c.sans272), c.attendu)
            << c.complement << " " << c.sans301 << " " << c.sans272;
    // The same complement 272 that passes on the left is refused on the right.
    EXPECT_FALSE(VerbeLexie741AvecFils52Lexie272Ou301(v(272, 2), false, false));
    EXPECT_FALSE(VerbeLexie741AvecFils52Lexie272Ou301(v(272, 1, 45), false, false));
    EXPECT_FALSE(VerbeLexie741AvecFils52Lexie272Ou301(N({.categorie = 151, .lexie = 741}), false, false));
    EXPECT_FALSE(VerbeLexie741AvecFils52Lexie272Ou301(nullptr, false, false));

    // The last argument of v is a function and not a category: 271 and 45 tell where the right
    // noun is attached. Function 45 refuses the node until a left child of 77 is added, and 271
    // does not disturb it. A complement of 301 fails here, although the member tested above takes
    // it with both flags off.
    Verifie({
        {"no right child", &VerbeLexie741SansComplementDroit, v(272), true},
        {"a right child of 271", &VerbeLexie741SansComplementDroit, v(272, 1, 151, 271), true},
        {"another right child", &VerbeLexie741SansComplementDroit, v(272, 1, 151, 45), false},
        {"and a child of 77", &VerbeLexie741SansComplementDroit, Avec(v(272, 1, 151, 45), F(108, 0), 77), true},
        {"a complement of 301", &VerbeLexie741SansComplementDroit, v(301), false},
    });
}

TEST_F(VerbauxEtAccords, Lexeme110WithItsPronouns)
{
    // «il y en a»-like: 110 with a left pronoun of 150, one of 146 and the
    // subject 200, masculine singular.
    // A right child of function 271 of the category `sous271` (0: none).
    auto y = [&](bool avec146, bool sujetGauche = true, uint16_t sous271 = 0) {
        // The verb stands at token 4 and the children come in falling order: 6 under 271, 5 for a
        // right subject, 3 for the pronoun 150, 2 for the pronoun 146, 1 for a left subject.
        SArbre* n = N({.categorie = 151, .lexie = 110, .debut = 4, .nombre = 1, .modes = 1});
        if (sous271 != 0) Avec(n, F(sous271, 6), 271, 2);
        if (!sujetGauche) Avec(n, N({.categorie = 108, .lexie = 200, .debut = 5, .genre = 1, .nombre = 1}), 270, 2);
        Avec(n, F(150, 3), 262);
        if (avec146) Avec(n, F(146, 2), 77);
        if (sujetGauche) Avec(n, N({.categorie = 108, .lexie = 200, .debut = 1, .genre = 1, .nombre = 1}), 270);
        return n;
    };
    // A conjugated 110 needs its subject on the left, whereas the infinitive passes without one. A
    // child of 271 may be missing, but when present it must suit: 146 passes and a noun fails. A
    // 146 under 271 does not stand in for the left pronoun 146, as the last row shows.
    Verifie({
        {"all of it", &VerbeLexie110AvecPronom146, y(true), true},
        {"no pronoun 146", &VerbeLexie110AvecPronom146, y(false), false},
        {"a right subject", &VerbeLexie110AvecPronom146, y(true, false), false},
        {"an infinitive without subject", &VerbeLexie110AvecPronom146,
         Avec(Avec(N({.categorie = 151, .lexie = 110, .debut = 4, .modes = 16}), F(150, 3), 262), F(146, 2), 77), true},
        {"no child of 271", &VerbeLexie110AvecPronom146EtFils271, y(true), true},
        {"a pronoun 146 under 271", &VerbeLexie110AvecPronom146EtFils271, y(true, true, 146), true},
        {"a noun under 271", &VerbeLexie110AvecPronom146EtFils271, y(true, true, 45), false},
        {"no pronoun 146, a 146 under 271", &VerbeLexie110AvecPronom146EtFils271, y(false, true, 146), false},
    });
}

TEST_F(VerbauxEtAccords, Lexeme191WithoutPersonalPronoun)
{
    auto v = [&](uint16_t modes, uint16_t temps) {
        return N({.categorie = 151, .lexie = 191, .debut = 2, .modes = modes, .temps = temps});
    };
    // The side and the category of the pronoun both count: 108 is refused on the left and accepted
    // on the right, and 150 is accepted on the left. The second member also refuses a subject that
    // stands on the right.
    Verifie({
        {"conditional", &VerbeLexie191SansPronomNon150, v(4, 0), true},
        {"indicative imperfect", &VerbeLexie191SansPronomNon150, v(1, 2), true},
        {"indicative simple past", &VerbeLexie191SansPronomNon150, v(1, 8), false},
        {"subjunctive present", &VerbeLexie191SansPronomNon150, v(2, 1), false},
        {"a left pronoun 108", &VerbeLexie191SansPronomNon150, Avec(v(4, 0), F(108, 1), 74), false},
        {"a left pronoun 150", &VerbeLexie191SansPronomNon150, Avec(v(4, 0), F(150, 1), 262), true},
        {"a right pronoun 108", &VerbeLexie191SansPronomNon150, Avec(v(4, 0), F(108, 3), 74, 2), true},
        {"a noun of 191", &VerbeLexie191SansPronomNon150, N({.lexie = 191, .modes = 4}), false},
        // No reading lies before the fixture nodes.
        {"no subject", &VerbeLexie191SansSujetNiLexie200Avant, v(4, 0), true},
        {"a subject", &VerbeLexie191SansSujetNiLexie200Avant, Avec(v(4, 0), F(45, 3), 270, 2), false},
    });
}

TEST_F(VerbauxEtAccords, TheImperativeAtTheEdgeOfTheSentence)
{
    // The rows are judged against this length, so it has to be set before Verifie is called.
    candidat.nbJetons = 4;
    // «ne le dis pas»: 187 and a pronoun 108 under 74 on the left, 24 on
    // the right; the verb at token 2, the 187 child widening the node to
    // the sentence start (token 0); at token 3 the node ends the sentence
    // (4 tokens).
    auto dis = [&](uint16_t modes = 8, uint64_t marques = 0x100, int debut = 2) {
        // The defaults are an imperative with mark 0x100 at token 2. A row changes the mood, the
        // mark or the start to break one condition or to move the verb along the sentence.
        return N({.categorie = 151, .debut = debut, .modes = modes, .marques = marques});
    };
    // A second right child of the function `droit` (0: none).
    auto imperatif = [&](SArbre* v, uint16_t pronom = 108, uint16_t fonction = 74, uint16_t droit = 0) {
        // Children are placed relative to the verb's start: 187 at d - 2, the pronoun at d - 1, 24
        // at d + 1 and the extra right child at d + 2. A verb at token 2 thus reaches token 0,
        // while one at token 4 begins at token 2.
        const int d = v->DonneDebut();
        if (droit != 0) Avec(v, F(45, d + 2), droit, 2);
        Avec(v, F(35, d + 1), 24, 2);
        // The parameter is a category except for the value 367, which is taken as a lexeme.
        Avec(v, pronom == 367 ? N({.lexie = 367, .debut = d - 1}) : F(pronom, d - 1), fonction);
        // The last child goes on through Lie because the node must cover its token to touch the
        // sentence start. The result is a new node that still holds the marks of v.
        return Lie(v, F(35, d - 2), 187);
    };
    // The pronoun and its function go together: 108 passes under 74 and fails under 77, where
    // lexeme 367 passes. A right child of 78 is accepted beside 108 and refused beside 367. A
    // subject at token 0 is tolerated while it is unmarked and leaves the span alone; a marked
    // entry, or an attachment through Lie, makes the answer false.
    Verifie({
        {"all of it", &VerbeImperatifEnBordAvecFils187Et24, imperatif(dis()), true},
        {"a right child of 45", &VerbeImperatifEnBordAvecFils187Et24, imperatif(dis(), 108, 74, 45), false},
        {"a right child of 78", &VerbeImperatifEnBordAvecFils187Et24, imperatif(dis(), 108, 74, 78), true},
        {"a left child of 77", &VerbeImperatifEnBordAvecFils187Et24, imperatif(dis(), 108, 77), false},
        {"lexeme 367 under 77", &VerbeImperatifEnBordAvecFils187Et24, imperatif(dis(), 367, 77), true},
        {"lexeme 367, a right child of 78", &VerbeImperatifEnBordAvecFils187Et24, imperatif(dis(), 367, 77, 78), false},
        {"neither pronoun 108 nor 367", &VerbeImperatifEnBordAvecFils187Et24, imperatif(dis(), 45, 74), false},
        {"without mark 0x100", &VerbeImperatifEnBordAvecFils187Et24, imperatif(dis(8, 0)), false},
        {"an indicative", &VerbeImperatifEnBordAvecFils187Et24, imperatif(dis(1)), false},
        {"no 24 child", &VerbeImperatifEnBordAvecFils187Et24, Lie(Avec(dis(), F(108, 1), 74), F(35, 0), 187), false},
        {"inside the sentence", &VerbeImperatifEnBordAvecFils187Et24, imperatif(dis(8, 0x100, 4)), false},
        {"an unmarked subject of its own span", &VerbeImperatifEnBordAvecFils187Et24,
         Avec(imperatif(dis(8, 0x100, 3)), F(45, 0), 270), true},
        {"a marked subject", &VerbeImperatifEnBordAvecFils187Et24,
         AvecMarque(imperatif(dis(8, 0x100, 3)), F(45, 0), 270), false},
        {"a subject that widened the span", &VerbeImperatifEnBordAvecFils187Et24,
         Lie(imperatif(dis(8, 0x100, 3)), F(45, 0), 270), false},
    });
    // At the end: the node ends at the sentence's token count.
    candidat.nbJetons = 5;
    // The same shape was false in the table with a length of 4. With the verb at token 4 and its
    // 187 child at token 2 the node does not touch the start, so the new length alone makes it
    // pass.
    EXPECT_TRUE(VerbeImperatifEnBordAvecFils187Et24(imperatif(dis(8, 0x100, 4))));
}

// ---------------------------------------------------------------------------
// Agreement relations

// A case of an agreement relation: the verb (without a subject) or the
// subject, and the other node.
struct CasAccord {
    // Printed on failure, since the rows share one loop.
    const char* quoi;
    SArbre* noeud;
    SArbre* autre;
    bool attendu;
};

TEST_F(VerbauxEtAccords, AgreementInDoubtWithoutASubject)
{
    auto verbe = [&](uint16_t personnes, uint16_t nombre, uint16_t modes = 1, uint16_t categorie = 151) {
        return N({.categorie = categorie, .debut = 1, .nombre = nombre, .personnes = personnes, .modes = modes});
    };
    auto autre = [&](uint16_t personnes, uint16_t nombre, int lexie = 0) {
        return N({.categorie = 108, .lexie = lexie, .nombre = nombre, .personnes = personnes});
    };
    // True means that the doubt remains, so a missing node gives true. The third person is looked
    // at first: an infinitive stays in doubt against person 1 but not against person 4. Lexeme 366
    // counts as a second person plural whatever its number mask says: with masks (2, 1) it leaves
    // no doubt against a verb of (2, 2), though the numbers 1 and 2 differ.
    const CasAccord cas[] = {
        {"no verb", nullptr, autre(1, 1), true},
        {"no other node", verbe(1, 1), nullptr, true},
        {"the third person settles it", verbe(1, 2, 16), autre(4, 1), false},
        {"an infinitive", verbe(1, 2, 16), autre(1, 1), true},
        {"a present participle", verbe(1, 2, 32), autre(1, 1), true},
        {"a lone past participle", verbe(1, 2, 64, 205), autre(1, 1), true},
        {"equal persons and numbers", verbe(1, 1), autre(1, 1), false},
        {"equal persons, other numbers", verbe(1, 2), autre(1, 1), true},
        {"other persons", verbe(2, 1), autre(1, 1), true},
        {"a second person plural other, a plural verb", verbe(1, 2), autre(1, 1, 366), true},
        {"the same, a second person verb", verbe(2, 2), autre(2, 1, 366), false},
    };
    for (const CasAccord& c : cas) EXPECT_EQ(AccordSujetVerbeDouteux(nullptr, c.noeud, c.autre), c.attendu) << c.quoi;
}

TEST_F(VerbauxEtAccords, AgreementInDoubtWithASubject)
{
    // Built with V because the relation compares agreement numbers, which a row must be able to
    // set apart from the number mask.
    auto nom = [&](uint16_t personnes, uint16_t nombre, uint8_t nombreAccord = 0, int lexie = 0) {
        return V({.categorie = 108, .lexie = lexie, .nombre = nombre, .personnes = personnes}, false, nombreAccord);
    };
    SArbre* verbe = N({.categorie = 151, .debut = 1, .nombre = 1, .personnes = 1, .modes = 1});
    // Two words of masks (1, 1) leave no doubt until one is given the agreement number 2, so the
    // octet is compared and not the mask. Against 366, a plural subject settles the matter in the
    // second person and not in the first. An infinitive subject stays in doubt although its person
    // and number equal the other's.
    const CasAccord cas[] = {
        {"the third person settles it", nom(4, 2), nom(4, 1), false},
        {"equal agreement numbers", nom(1, 1), nom(1, 1), false},
        {"equal numbers, other agreement numbers", nom(1, 1, 2), nom(1, 1), true},
        {"other persons", nom(2, 1), nom(1, 1), true},
        {"two second persons plural", nom(2, 2, 0, 365), nom(2, 1, 0, 366), false},
        {"a plural subject of the second person", nom(2, 2), nom(2, 1, 0, 366), false},
        {"a plural subject of the first person", nom(1, 2), nom(1, 1, 0, 366), true},
        // A verbal subject: in the imperative singular it is compared with
        // an other of bit 2 as well; with mood bit 16 it leaves the doubt.
        {"an imperative subject", N({.categorie = 151, .nombre = 1, .personnes = 1, .modes = 8}), nom(2, 1), false},
        {"an infinitive subject", N({.categorie = 151, .nombre = 1, .personnes = 1, .modes = 16}), nom(1, 1), true},
        {"an indicative subject", N({.categorie = 151, .nombre = 1, .personnes = 1, .modes = 1}), nom(1, 1), false},
    };
    for (const CasAccord& c : cas) EXPECT_EQ(AccordSujetVerbeDouteux(c.noeud, verbe, c.autre), c.attendu) << c.quoi;
    // Whatever the subject, an other of the third person alone settles it.
    for (SArbre* sujet : {nom(1, 1), nom(4, 2, 1), N({.categorie = 151, .personnes = 4, .modes = 16})})
        EXPECT_FALSE(AccordSujetVerbeDouteux(sujet, verbe, nom(4, 3)));
}

TEST_F(VerbauxEtAccords, AgreementCompatibleWithoutASubject)
{
    // The arguments run persons, number, tenses, moods, category. The tense comes before the mood
    // here, because the rows for lexemes 366 and 250 depend on it.
    auto verbe = [&](uint16_t personnes, uint16_t nombre, uint16_t temps = 1, uint16_t modes = 1,
                     uint16_t categorie = 151) {
        return N({.categorie = categorie,
                  .debut = 1,
                  .nombre = nombre,
                  .personnes = personnes,
                  .modes = modes,
                  .temps = temps});
    };
    auto autre = [&](uint16_t personnes, uint16_t nombre, int lexie = 0, uint8_t sorte = 0) {
        return N({.categorie = 108, .lexie = lexie, .nombre = nombre, .personnes = personnes, .sorte = sorte});
    };
    // True means compatible. Masks need one common bit: persons 6 and 4 share 4, numbers 1 and 3
    // share 1. With 366, a first person verb passes in tense 4 or 64 and fails in tense 1, and a
    // third person verb fails even in tense 4. With 250, a third person plural passes in tense 4
    // and fails in tense 1. A third person other against a verb of (1, 2) passes, unless its
    // reading kind is 2.
    const CasAccord cas[] = {
        {"no verb", nullptr, autre(2, 1), true},
        {"no other node", verbe(2, 2), nullptr, true},
        {"an infinitive", verbe(2, 2, 0, 16), autre(4, 1), true},
        {"a present participle", verbe(2, 2, 0, 32), autre(4, 1), true},
        {"a lone past participle", verbe(2, 2, 0, 64, 205), autre(4, 1), true},
        {"numbers and persons share a bit", verbe(6, 1), autre(4, 3), true},
        {"366, a verb of the second person plural", verbe(2, 2), autre(1, 1, 366), true},
        {"366, a verb of both numbers", verbe(1, 3), autre(2, 2, 366), false},
        {"366, a first person future", verbe(1, 1, 4), autre(2, 2, 366), true},
        {"366, a first person future perfect", verbe(1, 1, 64), autre(2, 2, 366), true},
        {"366, a first person present", verbe(1, 1, 1), autre(2, 2, 366), false},
        {"366, a third person future", verbe(4, 1, 4), autre(2, 2, 366), false},
        {"250, a singular verb", verbe(2, 1), autre(1, 2, 250), false},
        {"250, a third person plural future", verbe(4, 2, 4), autre(1, 2, 250), true},
        {"250, a third person plural present", verbe(4, 2, 1), autre(1, 2, 250), false},
        {"250, a second person plural", verbe(2, 2), autre(1, 2, 250), false},
        {"a verb of singular bit", verbe(1, 3), autre(4, 2), true},
        {"a third person verb", verbe(4, 2), autre(2, 1), true},
        {"a third person other", verbe(1, 2), autre(4, 1), true},
        {"a third person other of reading kind 2", verbe(1, 2), autre(4, 1, 0, 2), false},
        {"a second person other", verbe(1, 2), autre(2, 1), false},
    };
    // The null first argument is the missing subject, so the answers come from the verb and the
    // other node alone.
    for (const CasAccord& c : cas)
        EXPECT_EQ(AccordSujetVerbeCompatible(nullptr, c.noeud, c.autre), c.attendu) << c.quoi;
}

TEST_F(VerbauxEtAccords, AgreementCompatibleWithASubject)
{
    auto nom = [&](uint16_t personnes, uint16_t nombre, int lexie = 0) {
        return N({.categorie = 108, .lexie = lexie, .nombre = nombre, .personnes = personnes});
    };
    auto verbal = [&](uint16_t personnes, uint16_t nombre, uint16_t modes) {
        return N({.categorie = 151, .debut = 3, .nombre = nombre, .personnes = personnes, .modes = modes});
    };
    // One verb of person 1, number 1 and mood 1 serves all the rows, so the differences come from
    // the subject and the other node.
    SArbre* verbe = N({.categorie = 151, .debut = 1, .nombre = 1, .personnes = 1, .modes = 1});
    // A verbal subject is held to stricter terms than a pronoun: against a third person, nom(1, 1)
    // passes and verbal(1, 1, 1) fails, unless it has a subject of its own. An infinitive turns
    // this round, passing against the third person and failing against its own person. An
    // imperative of persons 3 = 1 + 2 still wants bit 2 in the other node. A missing other node
    // gives false here, but true when the subject is missing.
    const CasAccord cas[] = {
        {"the same person and number", nom(1, 1), nom(1, 1), true},
        {"another person, then the third", nom(1, 1), nom(4, 1), true},
        {"another person", nom(1, 1), nom(2, 1), false},
        {"the same person, another number", nom(1, 1), nom(1, 2), false},
        {"two second persons plural", nom(2, 2, 365), nom(2, 1, 366), true},
        {"366 and a subject of the second person plural", nom(2, 2), nom(2, 1, 366), true},
        {"366 and a subject of both numbers", nom(2, 3, 0), nom(2, 4, 366), false},
        // A verbal subject that fails the person and number steps: false,
        // even against a third person.
        {"a verbal subject of another person", verbal(1, 1, 1), nom(2, 1), false},
        {"a verbal subject against a third person", verbal(1, 1, 1), nom(4, 1), false},
        {"a verbal subject of the same person", verbal(1, 1, 1), nom(1, 1), true},
        {"an imperative subject, an other without bit 2", verbal(3, 1, 8), nom(1, 1), false},
        {"an imperative subject, an other of bit 2", verbal(3, 1, 8), nom(2, 1), true},
        {"an infinitive subject, then the third person", verbal(1, 1, 16), nom(4, 2), true},
        {"an infinitive subject of the same person", verbal(1, 1, 16), nom(1, 1), false},
        {"a subject with a subject of its own", Avec(verbal(1, 1, 1), F(45, 2), 270), nom(4, 2), true},
        {"no other node", nom(1, 1), nullptr, false},
    };
    for (const CasAccord& c : cas) EXPECT_EQ(AccordSujetVerbeCompatible(c.noeud, verbe, c.autre), c.attendu) << c.quoi;
}

TEST_F(VerbauxEtAccords, TheSubjectTheRelationsTakeForANode)
{
    SArbre* autre = N({.categorie = 108, .nombre = 1, .personnes = 4});
    // A first person plural imperative: the node is its own subject, and a
    // verbal subject that shares no person is not compatible; the same verb
    // in the indicative has no subject, and a third person other is.
    SArbre* imperatif = N({.categorie = 151, .debut = 1, .nombre = 2, .personnes = 1, .modes = 8});
    // Differs from the imperative by the mood alone, so the opposite answers below come from the
    // choice of subject.
    SArbre* indicatif = N({.categorie = 151, .debut = 1, .nombre = 2, .personnes = 1, .modes = 1});
    EXPECT_FALSE(AccordSujetVerbeCompatiblePourNoeud(imperatif, autre));
    // Spells out the choice by passing the subject by hand: the node itself for the imperative,
    // and null for the indicative further down.
    EXPECT_EQ(AccordSujetVerbeCompatiblePourNoeud(imperatif, autre),
              AccordSujetVerbeCompatible(imperatif, imperatif, autre));
    EXPECT_TRUE(AccordSujetVerbeCompatiblePourNoeud(indicatif, autre));
    EXPECT_EQ(AccordSujetVerbeCompatiblePourNoeud(indicatif, autre),
              AccordSujetVerbeCompatible(nullptr, indicatif, autre));
    // The subject child, on either side, comes first.
    for (uint8_t sorte : {1, 2}) {
        // The subject lies at token 0 or 2 around the verb at token 1, matching the side it is
        // attached on.
        SArbre* sujet = N({.categorie = 108, .debut = sorte == 1 ? 0 : 2, .nombre = 1, .personnes = 2});
        // An imperative again, so the node itself could have served as subject; the expectations
        // below call the relations with the child.
        SArbre* v = Avec(N({.categorie = 151, .debut = 1, .nombre = 1, .personnes = 2, .modes = 8}), sujet, 270, sorte);
        SArbre* deuxieme = N({.categorie = 108, .nombre = 1, .personnes = 2});
        EXPECT_EQ(AccordSujetVerbeCompatiblePourNoeud(v, deuxieme), AccordSujetVerbeCompatible(sujet, v, deuxieme));
        EXPECT_TRUE(AccordSujetVerbeCompatiblePourNoeud(v, deuxieme));
        EXPECT_EQ(AccordSujetVerbeDouteuxPourNoeud(v, deuxieme), AccordSujetVerbeDouteux(sujet, v, deuxieme));
        // Subject and other node are both of person 2 and number 1, hence compatible and without
        // doubt.
        EXPECT_FALSE(AccordSujetVerbeDouteuxPourNoeud(v, deuxieme));
    }
    EXPECT_TRUE(AccordSujetVerbeDouteuxPourNoeud(indicatif, nullptr));
    // A null node gives false in both forms that take a node, whereas AccordSujetVerbeDouteux and
    // AccordSujetVerbeCompatible answer true when subject and verb are missing. A caller cannot
    // exchange the two forms without a null check.
    EXPECT_FALSE(AccordSujetVerbeDouteuxPourNoeud(nullptr, autre));
    EXPECT_FALSE(AccordSujetVerbeCompatiblePourNoeud(nullptr, autre));
}

TEST_F(VerbauxEtAccords, APronounIsAPlainObjectWhenItIsNotTheSubjectsPerson)
{
    auto pronom = [&](uint16_t personnes, uint16_t nombre) {
        return N({.categorie = 108, .debut = 1, .nombre = nombre, .personnes = personnes});
    };
    // The tokens follow the written order «je te vois»: subject at 0, pronoun at 1, verb at 2.
    // Without a subject argument the verb stays bare, as the imperative and infinitive rows need.
    auto verbe = [&](uint16_t personnes, uint16_t nombre, uint16_t modes, SArbre* sujet = nullptr) {
        SArbre* v = N({.categorie = 151, .debut = 2, .nombre = nombre, .personnes = personnes, .modes = modes});
        return sujet != nullptr ? Avec(v, sujet, 270, 1) : v;
    };
    auto sujet = [&](uint16_t personnes, uint16_t nombre) {
        return N({.categorie = 113, .debut = 0, .nombre = nombre, .personnes = personnes});
    };
    // The answer turns on whether the pronoun shares a person bit with the subject: in «il nous» 4
    // and 1 have none in common, so it is an object, while in «je me» both are 1. The number does
    // not rescue a shared person, as «nous nous» shows. An empty mask, in the pronoun or in the
    // infinitive, shares nothing and gives true, but a null pronoun gives false.
    const CasAccord cas[] = {
        // «je te vois», «il nous voit», «vous nous voyez»: objects.
        {"je te", verbe(1, 1, 1, sujet(1, 1)), pronom(2, 1), true},
        {"il nous", verbe(4, 1, 1, sujet(4, 1)), pronom(1, 2), true},
        {"vous nous", verbe(2, 2, 1, sujet(2, 2)), pronom(1, 2), true},
        // «je me vois», «nous nous voyons»: the subject's person, reflexive.
        {"je me", verbe(1, 1, 1, sujet(1, 1)), pronom(1, 1), false},
        {"nous nous", verbe(1, 2, 1, sujet(1, 2)), pronom(1, 2), false},
        // An imperative is its own subject: «regarde-moi», not «lave-toi».
        {"regarde-moi", verbe(2, 1, 8), pronom(1, 1), true},
        {"lave-toi", verbe(2, 1, 8), pronom(2, 1), false},
        // No subject yet: the verb's own person; an infinitive admits any.
        {"finite verb, another person", verbe(1, 1, 1), pronom(2, 1), true},
        {"finite verb, its own person", verbe(1, 1, 1), pronom(1, 1), false},
        {"infinitive", verbe(0, 0, 16), pronom(1, 1), true},
        // An empty person mask says nothing against the object.
        {"pronoun without persons", verbe(1, 1, 1, sujet(1, 1)), pronom(0, 0), true},
        {"no pronoun", verbe(1, 1, 1), nullptr, false},
    };
    for (const CasAccord& c : cas) EXPECT_EQ(PronomObjetDistinctDuSujet(c.noeud, c.autre), c.attendu) << c.quoi;
    EXPECT_FALSE(PronomObjetDistinctDuSujet(nullptr, pronom(1, 1)));
}

// ---------------------------------------------------------------------------
// The repeated-word test of the analyser beside MemesAccordsHorsSorte1a4

class ControleurMuet : public IControleurAnalyse {
public:
    // Drops what it is given. The test reads its result from ChercheRepetitions and needs a
    // controller just to prepare the phrase.
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

TEST_F(VerbauxEtAccords, TheRepeatedWordTestAndTheSameAgreements)
{
    // The tables are filled and the services installed before the analyser is constructed.
    Analyseur::InitialiseTables();
    ServicesAnalyseur services;
    InstalleServicesAnalyseur(&services);
    Analyseur analyseur;
    ControleurMuet controleur;
    // A leaf of the analyser at the token, of the fixture's records.
    auto feuille = [&](const Tete& t) {
        // Works on a copy, because a missing lexeme is replaced by 501. Rows that give no lexeme
        // thus share one, and the row "another lexeme" differs by its 502.
        Tete u = t;
        u.lexie = u.lexie != 0 ? u.lexie : 501;
        // The leaf returned is the analyser's own, made from the word of a fixture node; the
        // fixture node itself is not put in the phrase.
        return analyseur.AjouteFeuille(N(u)->DonneNoyau());
    };
    // The two expected answers are kept apart, since the member and the analyser disagree on half
    // of the table by design. eliminationA goes on the word of the first leaf alone.
    struct Paire {
        const char* quoi;
        Tete a, b;
        uint8_t eliminationA;
        bool memesAccords, repetes;
    };
    // The member compares genders and numbers for categories 42 to 150, so genders 3 and 1 differ
    // on nouns but not on verbs of 151. In the last row one side is a verb, and genders 1 and 2
    // are still taken as the same agreements; the analyser refuses that pair because it also
    // compares the category.
    const Paire paires[] = {
        // Where the two tests agree.
        {"same noun, same masks", {.genre = 1, .nombre = 1}, {.genre = 1, .nombre = 1}, 0, true, true},
        {"genders 3 against 1", {.genre = 3, .nombre = 1}, {.genre = 1, .nombre = 1}, 0, false, false},
        {"numbers 2 against 1", {.genre = 1, .nombre = 2}, {.genre = 1, .nombre = 1}, 0, false, false},
        {"a verb outside 42-150", {.categorie = 151, .genre = 3}, {.categorie = 151, .genre = 1}, 0, true, true},
        {"an adverb outside 42-150", {.categorie = 35, .nombre = 2}, {.categorie = 35, .nombre = 1}, 0, true, true},
        // Where they cannot agree: the reading kind (the member) against the
        // elimination state (the analyser), and the lexeme, form and
        // category that only the analyser compares.
        {"a reading of kind 2", {.genre = 1, .sorte = 2}, {.genre = 1}, 0, false, true},
        {"a reading of kind 4 on the right", {.genre = 1}, {.genre = 1, .sorte = 4}, 0, false, true},
        {"a reading set aside (state 2)", {.genre = 1}, {.genre = 1}, 2, true, false},
        {"another lexeme", {.lexie = 502, .genre = 1}, {.genre = 1}, 0, true, false},
        {"another written form", {.genre = 1, .forme = "loup"}, {.genre = 1}, 0, true, false},
        {"nouns and adjectives", {.categorie = 45, .genre = 1}, {.categorie = 51, .genre = 1}, 0, true, false},
        {"a noun against a verb, other genders",
         {.categorie = 45, .genre = 1},
         {.categorie = 151, .genre = 2},
         0,
         true,
         false},
    };
    for (const Paire& p : paires) {
        SCOPED_TRACE(p.quoi);
        // «A chat B chat»: the pair repeats with the word after it.
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 4));
        // The rows leave the token out, so A is moved to 0 and B to 2 on copies of the table's
        // entries.
        Tete a = p.a, b = p.b;
        a.debut = 0;
        b.debut = 2;
        SArbre* premier = feuille(a);
        // The word at tokens 1 and 3 has the same category, lexeme and form, so whether the phrase
        // repeats depends on A and B alone.
        feuille({.categorie = 61, .lexie = 600, .debut = 1, .forme = "chat"});
        SArbre* second = feuille(b);
        feuille({.categorie = 61, .lexie = 600, .debut = 3, .forme = "chat"});
        // Set once the leaf exists and before the two tests are asked, as the analyser's answer
        // depends on this state: the pair set aside with 2 is no longer a repetition.
        premier->DonneNoyau()->MetsEtatElimination(p.eliminationA);
        EXPECT_EQ(MemesAccordsHorsSorte1a4(premier, second), p.memesAccords);
        // A count of exactly 1 is read as a repetition; another result counts as none.
        EXPECT_EQ(analyseur.ChercheRepetitions() == 1, p.repetes);
        // Closes the phrase so that the next row prepares its own and its leaves do not join those
        // of this one.
        analyseur.TerminePhrase();
    }
    // The services are a local of this test, so the global pointer is cleared before they go out
    // of scope.
    InstalleServicesAnalyseur(nullptr);
    // Null on either side gives false, though the other side is a plain leaf.
    EXPECT_FALSE(MemesAccordsHorsSorte1a4(nullptr, F()));
    EXPECT_FALSE(MemesAccordsHorsSorte1a4(F(), nullptr));
}

}  // namespace
