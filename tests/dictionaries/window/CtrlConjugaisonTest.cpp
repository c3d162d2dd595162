// The conjugation work without a lexicon: its titles, the table the tab
// reads, the agreement options and their keys, the states, the texts of the
// selection and the search of a form. The verbs themselves are proved on
// the compiled lexicon (tests/dictionaries/reel).
#include "dictionaries/window/CtrlConjugaison.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dictionaries/window/EtatConjugaison.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/GenerateursEssai.h"

namespace {

using namespace ouvrages_essai;
using Option = OptionAccordDuParticipePassay;

// Holds the conjugation work alone. The typed pointer saves the tests from looking the work up and
// casting it.
class OuvragesConjugaison : public CtrlOuvrages {
public:
    explicit OuvragesConjugaison(IFenOuvrages* fen) : CtrlOuvrages(fen, nullptr)
    {
        conjugaison = new CtrlConjugaison(this);
        AjouteOuvrage(conjugaison);
    }
    CtrlConjugaison* conjugaison;
};

// The window and the application double are declared before the works, and ctrl comes last:
// ouvrages takes the window's address, and ctrl is bound to a pointer that exists only once
// ouvrages is built.
class Conjugaison : public ::testing::Test {
protected:
    // The names keep the order in which the options are offered. That order counts, since the
    // first option is the one taken when the chosen one is not on offer.
    std::vector<std::string> Noms(CtrlConjugaison::eAuxiliaire aux)
    {
        std::vector<std::string> v;
        for (const Option& o : ctrl.DonneOptionsAccord(aux)) v.push_back(Utf8(o.monNom));
        return v;
    }
    FenOuvragesEnregistreuse fen;
    AppliEnregistreuse appli;
    OuvragesConjugaison ouvrages{&fen};
    CtrlConjugaison& ctrl = *ouvrages.conjugaison;
};

TEST_F(Conjugaison, TitlesTypeAndEuphony)
{
    EXPECT_EQ(Utf8(ctrl.DonneTitreResultats(0)), "Aucune conjugaison");
    EXPECT_EQ(Utf8(ctrl.DonneTitreResultats(1)), "Conjugaison");
    // A conjugation title has no plural: any count other than zero tested here, -1 included, gives
    // the same noun.
    EXPECT_EQ(Utf8(ctrl.DonneTitreResultats(-1)), "Conjugaison");
    EXPECT_EQ(ctrl.DonneTypeDictionnaire(), TexoDefs::kConjugaison);
    EXPECT_TRUE(ctrl.DonneTexteComplementaire(0).EstVide());
    EXPECT_EQ(Utf8(ctrl.DonneTitreEuphonie()), "Euphonie en « é-je »");
    EXPECT_EQ(Utf8(ctrl.DonneTexteResultat(U("prendre"), false)), "Conjugaison de prendre");
    // Without a word nothing is shown after the noun.
    ctrl.ChangeMot(nullptr, UniChaine());
    // Neither a text nor a word is left, so the heading stops after the noun, without a dangling
    // preposition.
    EXPECT_EQ(Utf8(ctrl.DonneTexteResultat(UniChaine(), true)), "Aucune conjugaison");
}

TEST_F(Conjugaison, TheTableTheTabReads)
{
    // Two counts are kept because each misses something: pleines counts the filled slots, the set
    // counts distinct lists. Both equal to kNbListes means that no list is reached from two slots.
    std::set<const ListeConjugaison*> listes;
    int pleines = 0;
    for (int a = 0; a < CtrlConjugaison::kNbAuxiliaires; ++a)
        for (int m = 0; m < CtrlConjugaison::kNbModes; ++m)
            for (int t = 0; t < CtrlConjugaison::kNbTemps; ++t)
                if (const ListeConjugaison* l = ctrl.DonneConjugaison(a, m, t); l != nullptr) {
                    listes.insert(l);
                    ++pleines;
                }
    // Null is an ordinary answer of DonneConjugaison for a slot without a tense, so a caller must
    // test the pointer before reading the list, as the loop above does.
    EXPECT_EQ(pleines, CtrlConjugaison::kNbListes);
    EXPECT_EQ(listes.size(), static_cast<std::size_t>(CtrlConjugaison::kNbListes));
    // The periphrastic tenses sit in the first mood of the «avoir» plane.
    for (int t = 12; t <= 15; ++t) EXPECT_NE(ctrl.DonneConjugaison(1, 0, t), nullptr) << t;
    EXPECT_NE(ctrl.DonneConjugaison(0, 6, 0), nullptr);
    EXPECT_NE(ctrl.DonneConjugaison(2, 4, 6), nullptr);
    // A simple tense of a compound plane and the reverse are empty slots.
    EXPECT_EQ(ctrl.DonneConjugaison(1, 0, 1), nullptr);
    EXPECT_EQ(ctrl.DonneConjugaison(0, 0, 6), nullptr);
    EXPECT_EQ(ctrl.DonneConjugaison(3, 0, 0), nullptr);
    EXPECT_EQ(ctrl.DonneConjugaison(0, 0, 16), nullptr);
}

TEST_F(Conjugaison, SansContraction)
{
    // «ns» and «vs» are spelt out only as whole words with something after them. In «ans prenons»
    // the letters end a longer word and stay. In «que ns ns levions» two follow each other, so the
    // blank between them must serve as the end of one and the start of the next.
    const std::pair<const char*, const char*> cas[] = {
        {"ns prenons", "nous prenons"},
        {"vs prenez", "vous prenez"},
        {"que vs preniez", "que vous preniez"},
        {"que ns ns levions", "que nous nous levions"},
        {"il ns", "il ns"},  // a final «ns» stays
        {"ns", "ns"},
        {"ans prenons", "ans prenons"},
        {"", ""},
    };
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(Utf8(CtrlConjugaison::SansContraction(U(texte))), attendu);
    // A selection goes through the same expansion, so the selected word is given in full even when
    // the table showed the short form.
    ctrl.ChangeSelection(nullptr, U("vs prenez"));
    EXPECT_EQ(Utf8(ctrl.DonneMotSelectionne()), "vous prenez");
}

TEST_F(Conjugaison, ChercheForme)
{
    // One case: the text searched, the form wanted, the position to start from, and the expected
    // answer with its position, which is 0 on failure.
    struct Cas {
        const char* texte;
        const char* forme;
        int depuis;
        bool trouve;
        int debut;
    };
    // The form must stand as a whole word, with a hyphen, a slash or a blank as its limit. In
    // «prends/prend» the match at 0 is refused because an «s» follows, and the one after the
    // slash, at 7, is taken. A start past the end, a negative start and an empty form all fail
    // without an error.
    const Cas cas[] = {
        {"prends", "prends", 0, true, 0},  {"prends-tu", "prends", 0, true, 0}, {"prends/prend", "prend", 0, true, 7},
        {"ai pris", "pris", 0, true, 3},   {"prendsx", "prends", 0, false, 0},  {"pris", "prise", 0, false, 0},
        {"prends", "prends", 3, false, 0}, {"prends", "prends", 10, false, 0},  {"prends", "prends", -1, false, 0},
        {"prends", "", 0, false, 0},
    };
    for (const Cas& c : cas) {
        // The position is both input and output: it goes in as the place to start and comes out as
        // the place found. The length starts at -1 to show that it is written on failure too.
        int debut = c.depuis, longueur = -1;
        EXPECT_EQ(CtrlConjugaison::ChercheForme(&debut, &longueur, U(c.texte), U(c.forme)), c.trouve)
            << c.texte << " " << c.forme;
        // On failure the position comes back as 0 and not as the start given: a search from 3 or
        // from 10 ends at 0. Callers must rely on the returned flag, since 0 is also a valid
        // match.
        EXPECT_EQ(debut, c.debut) << c.texte;
        EXPECT_EQ(longueur, c.trouve ? U(c.forme).Longueur() : 0) << c.texte;
    }
}

TEST_F(Conjugaison, ARecordFlaggedSoIsNotCompleted)
{
    auto prendre = Fiche("prendre");
    // The flag must be in the record before ChangeMot reads it.
    prendre.masqueFormat = CtrlConjugaison::kMasqueSansCompletion;
    // Voice and panel are moved off their simple values first, so that the checks below can tell
    // what the change of word keeps from what it resets.
    ctrl.MetsPronominal(true);
    ctrl.MetsPanneau(CtrlConjugaison::kPanneauEtre);
    fen.appels.clear();
    ctrl.ChangeMot(&prendre, UniChaine());
    // The choice of voice and the count stay; the simple panel is shown.
    EXPECT_TRUE(ctrl.EstPronominal());
    EXPECT_EQ(ctrl.DonneNbResultats(), 0);
    EXPECT_EQ(ctrl.DonnePanneau(), CtrlConjugaison::kPanneauSimple);
    EXPECT_TRUE(ctrl.EstCalculRequis());
    EXPECT_EQ(fen.appels, std::vector<std::string>{"OuvrageInitialiseOptions 13"});
    // The title is made from the arguments, not from the current settings: the controller is
    // pronominal and on the simple panel at this point, yet false and 1 give the plain title with
    // «avoir».
    EXPECT_EQ(Utf8(ctrl.DonneTitreEtat(false, 1)), "prendre - Conjugaison - Temps composés avec « avoir »");
    EXPECT_EQ(Utf8(ctrl.DonneTitreEtat(true, 1)), "prendre - Conjugaison - Temps composés avec « avoir » - Pronominal");
    EXPECT_EQ(Utf8(ctrl.DonneTitreEtat(false, 2)), "prendre - Conjugaison - Temps composés avec « être »");
    EXPECT_EQ(Utf8(ctrl.DonneTitreEtat(false, 3)), "prendre - Conjugaison - Temps périphrastiques");
    EXPECT_EQ(Utf8(ctrl.DonneTitreEtat(false, 0)), "prendre - Conjugaison");
    // Not a verb the lexicon knows: nothing conjugated, the window told.
    fen.appels.clear();
    // True means that a computation took place, not that a verb was found. The second call has
    // nothing left to do and returns false.
    EXPECT_TRUE(ctrl.CalculeResultats());
    EXPECT_FALSE(ctrl.CalculeResultats());
    EXPECT_EQ(fen.appels, std::vector<std::string>{"OuvrageDemandeReaffichage 13"});
    // The list of a valid slot exists even when nothing is conjugated: it is empty, where a slot
    // without a tense gives null.
    EXPECT_TRUE(ctrl.DonneConjugaison(0, 0, 1)->empty());
    // No word: the title starts with the separator.
    ctrl.ChangeMot(nullptr, UniChaine());
    EXPECT_EQ(Utf8(ctrl.DonneTitreEtat(false, 0)), " - Conjugaison");
    EXPECT_TRUE(ctrl.DonneNotes(false, false, 0, 0).EstVide());
}

TEST_F(Conjugaison, OptionsAndTheirKeys)
{
    // Neither a participle test nor a pronominal voice (no verb here): the
    // subject's gender for «être», an invariable participle for «avoir».
    EXPECT_EQ(Noms(CtrlConjugaison::kEtre), (std::vector<std::string>{"Sujet masculin", "Sujet féminin"}));
    EXPECT_EQ(Noms(CtrlConjugaison::kAvoir), std::vector<std::string>{"PP invariable"});
    EXPECT_EQ(Utf8(ctrl.DonneOptionCourante(CtrlConjugaison::kEtre).monNom), "Sujet masculin");

    ctrl.CalculeResultats();
    // Choosing works on the bits and not on the wording: the feminine bit gives agreement 1 here,
    // and feminine with plural gives 3 further down.
    const Option feminin(U("Sujet féminin"), Option::kBitFeminin | Option::kBitAccordSujet);
    EXPECT_TRUE(ctrl.ChoisisOptionAccord(CtrlConjugaison::kEtre, feminin));
    EXPECT_EQ(ctrl.DonneAccordEtre(), 1);
    EXPECT_TRUE(ctrl.EstAccordAvecSujet());
    EXPECT_EQ(Utf8(ctrl.DonneOptionCourante(CtrlConjugaison::kEtre).monNom), "Sujet féminin");
    ctrl.CalculeResultats();
    // The same again changes nothing.
    EXPECT_FALSE(ctrl.ChoisisOptionAccord(CtrlConjugaison::kEtre, feminin));

    // An «avoir» case clears the agreement with the subject.
    const Option codAvant(U("COD féminin pluriel avant"),
                          Option::kBitFeminin | Option::kBitPluriel | Option::kBitCODAvant);
    EXPECT_TRUE(ctrl.ChoisisOptionAccord(CtrlConjugaison::kAvoir, codAvant));
    EXPECT_FALSE(ctrl.EstAccordAvecSujet());
    EXPECT_EQ(ctrl.DonneAccordAvoir(), 3);
    EXPECT_EQ(ctrl.DonnePositionCODAvoir(), Option::kCODAvant);
    // The chosen option and the current one are different things. The first is what was last asked
    // for, even if it is not on offer; the second is always taken from the offered list.
    EXPECT_EQ(Utf8(ctrl.DonneOptionChoisie().monNom), "COD féminin pluriel avant");
    // Offered none such, «avoir» shows its first option.
    EXPECT_EQ(Utf8(ctrl.DonneOptionCourante(CtrlConjugaison::kAvoir).monNom), "PP invariable");

    // A pronominal voice offers nothing for «avoir».
    ctrl.MetsPronominal(true);
    EXPECT_TRUE(ctrl.DonneOptionsAccord(CtrlConjugaison::kAvoir).empty());
    // With nothing on offer there is no first option to fall back on, so an option with an empty
    // name and no COD position is returned.
    EXPECT_TRUE(ctrl.DonneOptionCourante(CtrlConjugaison::kAvoir).monNom.EstVide());
    EXPECT_EQ(ctrl.DonneOptionCourante(CtrlConjugaison::kAvoir).maPositionCOD, Option::kSansCOD);
    EXPECT_EQ(Noms(CtrlConjugaison::kEtre), (std::vector<std::string>{"Sujet masculin", "Sujet féminin"}));
}

TEST_F(Conjugaison, StatesKeepTheOptionThePanelAndTheVoice)
{
    ctrl.MetsPanneau(CtrlConjugaison::kPanneauEtre);
    const Option feminin(U("Sujet féminin"), Option::kBitFeminin | Option::kBitAccordSujet);
    ctrl.ChoisisOptionAccord(CtrlConjugaison::kEtre, feminin);
    ctrl.MetsPronominal(true);
    std::unique_ptr<EtatAbstrait> etat(ctrl.CreeEtat());
    // A typed view of the state that etat owns. Changing it further down therefore changes what
    // the second RestaureEtat reads.
    auto* propre = dynamic_cast<EtatConjugaison*>(etat.get());
    ASSERT_NE(propre, nullptr);
    EXPECT_EQ(propre->monTypeDictionnaire, TexoDefs::kConjugaison);
    EXPECT_EQ(propre->monPanneau, CtrlConjugaison::kPanneauEtre);
    EXPECT_TRUE(propre->estPronominal);
    EXPECT_EQ(Utf8(propre->monOption.monNom), "Sujet féminin");
    EXPECT_TRUE(propre->monOption.estFeminin);

    // A change of word shows the simple panel; the state gives panel 2 and
    // its option back, the lists rebuilt.
    ctrl.ChangeMot(nullptr, UniChaine());
    // Voice and option are moved away from what the state holds, so the restored values cannot be
    // mistaken for leftovers.
    ctrl.MetsPronominal(false);
    ctrl.ChoisisOptionAccord(CtrlConjugaison::kEtre, Option(U("Sujet masculin"), Option::kBitAccordSujet));
    EXPECT_EQ(ctrl.DonnePanneau(), CtrlConjugaison::kPanneauSimple);
    // Computing here clears the pending request, so that the one found after RestaureEtat must
    // come from it.
    ctrl.CalculeResultats();
    fen.appels.clear();
    ctrl.RestaureEtat(etat.get());
    EXPECT_EQ(ctrl.DonnePanneau(), CtrlConjugaison::kPanneauEtre);
    EXPECT_TRUE(ctrl.EstPronominal());
    EXPECT_EQ(ctrl.DonneAccordEtre(), 1);
    EXPECT_EQ(Utf8(ctrl.DonneOptionCourante(CtrlConjugaison::kEtre).monNom), "Sujet féminin");
    EXPECT_TRUE(ctrl.EstCalculRequis());
    // Only the last call is checked: the window is told once the panel, the voice and the option
    // are back in place.
    EXPECT_EQ(fen.appels.back(), "OuvrageRetablitEtat 13");

    // An option the rebuilt list does not offer: its first one is taken.
    propre->monOption = Option(U("COD masculin pluriel avant"), Option::kBitPluriel | Option::kBitCODAvant);
    ctrl.RestaureEtat(etat.get());
    // The saved option was plural, and nothing of it remains: the agreement returns to 0, that of
    // the masculine subject.
    EXPECT_EQ(ctrl.DonneAccordEtre(), 0);
    EXPECT_TRUE(ctrl.EstAccordAvecSujet());
    EXPECT_EQ(ctrl.DonnePositionCODEtre(), Option::kSansCOD);
    // Restoring also replaces the chosen option, unlike a direct choice, which is kept even when
    // it is not on offer.
    EXPECT_EQ(Utf8(ctrl.DonneOptionChoisie().monNom), "Sujet masculin");
}

TEST_F(Conjugaison, AStateOfAnotherWorkRestoresNothingButTellsTheWindow)
{
    ctrl.MetsPanneau(CtrlConjugaison::kPanneauPeriphrastique);
    // Computing first clears the pending request, so the later check shows that a foreign state
    // asks for no new computation.
    ctrl.CalculeResultats();
    fen.appels.clear();
    EtatCompte autre(TexoDefs::kDefinitions, "maison");
    ctrl.RestaureEtat(&autre);
    EXPECT_EQ(ctrl.DonnePanneau(), CtrlConjugaison::kPanneauPeriphrastique);
    EXPECT_FALSE(ctrl.EstCalculRequis());
    EXPECT_EQ(fen.appels, std::vector<std::string>{"OuvrageRetablitEtat 13"});
}

TEST_F(Conjugaison, APersonalDictionaryLinkAddsItsWord)
{
    EXPECT_TRUE(ctrl.TraiteLien(U("dicoperso_3_prendre")));
    // An assertion and not an expectation, because calling back() on an empty vector is undefined.
    ASSERT_FALSE(appli.appels.empty());
    EXPECT_EQ(appli.appels.back(), "AjouteMotAuDicoPerso prendre 4");
    // Without a word it is not followed here.
    const std::size_t avant = appli.appels.size();
    // The answer of TraiteLien is left aside here; what counts is that no call reaches the
    // application when the link ends without a word.
    ctrl.TraiteLien(U("dicoperso_3_"));
    EXPECT_EQ(appli.appels.size(), avant);
}

}  // namespace
