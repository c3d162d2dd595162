// The word tests of the second set that ask about the readings next to the
// word or before it, on readings filed in a lexical analyser's lists: walks
// back over pronouns, first names before a proper noun, auxiliaries before
// a noun, a masculine determiner before its noun, and the settings these
// tests read at every call.

#include <gtest/gtest.h>

#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/predicates/mots/SecondJeuMots.h"
#include "settings/_Reglages.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"

namespace {

// A pronoun reading that counts the walk's questions.
int gQuestions = 0;
class MotCompte : public MotLexieEssai {
public:
    bool EstLexie249_882_250() const override
    {
        ++gQuestions;
        return MotLexieEssai::EstLexie249_882_250();
    }
};

Analex* gAnalexCourant = nullptr;

class MotsSecondJeu : public FrontieresEssai {
protected:
    void SetUp() override
    {
        FrontieresEssai::SetUp();
        MetsReglagesParDefaut(reglages);
        analex.MetsReglages(&reglages);
        gAnalexCourant = &analex;
        InstalleDonneurAnalexCourant([] { return gAnalexCourant; });
    }
    void TearDown() override
    {
        InstalleDonneurAnalexCourant(nullptr);
        gAnalexCourant = nullptr;
        analex.MetsReglages(nullptr);
        FrontieresEssai::TearDown();
    }
    MotLexieEssai* Lexie(uint16_t categorie, int debut, const char* forme, uint16_t lexie,
                         std::vector<TraitLexie> traits = {})
    {
        MotLexieEssai* m = Lu(categorie, debut, debut + 1, forme, std::move(traits));
        m->lexie = lexie;
        return m;
    }
    MotMasquesLu* Masques(uint16_t categorie, int debut, const char* forme, uint16_t genre, uint16_t nombre,
                          std::vector<TraitLexie> traits = {}, uint16_t lexie = 0)
    {
        MotMasquesLu* m = Lu<MotMasquesLu>(categorie, debut, debut + 1, forme, std::move(traits));
        m->genre = genre;
        m->nombre = nombre;
        m->lexie = lexie;
        return m;
    }
    _Reglages reglages;
};

// A run of personal pronouns and "ne" (242) is walked back to "nous"; from
// a sentence-initial pronoun other than 249, 882 and 250 it is false.
TEST_F(MotsSecondJeu, Lexeme249AfterPronouns)
{
    Lexie(108, 0, "nous", 249);
    MotLexieEssai* le = Lexie(108, 1, "le", 0);
    MotLexieEssai* lui = Lexie(146, 2, "lui", 0);
    MotLexieEssai* ne = Lexie(21, 3, "ne", 242);
    MotLexieEssai* verbe = Lexie(151, 4, "donnons", 0);
    EXPECT_TRUE(MotEstLexie249ApresPronoms(ne));
    EXPECT_TRUE(MotEstLexie249ApresPronoms(lui));
    EXPECT_TRUE(MotEstLexie249ApresPronoms(le));
    // Neither a pronoun nor 242: not walked.
    EXPECT_FALSE(MotEstLexie249ApresPronoms(verbe));
    EXPECT_FALSE(MotEstLexie249ApresPronoms(nullptr));
}

TEST_F(MotsSecondJeu, Lexeme249AfterASentenceInitialPronounIsFalse)
{
    Lexie(108, 0, "il", 200);
    Lexie(108, 1, "le", 0);
    MotLexieEssai* ne = Lexie(21, 2, "ne", 242);
    EXPECT_FALSE(MotEstLexie249ApresPronoms(ne));
    // Another reading of the first token that is "nous" makes it true: the
    // search tries every reading ending there.
    Lexie(113, 0, "nous", 250);
    EXPECT_TRUE(MotEstLexie249ApresPronoms(ne));
}

// Two pronoun readings at each of 16 positions and none of them 249: every
// reading is walked once per reading after it, not once per path (2^16).
TEST_F(MotsSecondJeu, TheWalkBackIsLinear)
{
    ASSERT_TRUE(analex.PreparePhrase(nullptr, 17));
    candidat.nbJetons = 17;
    MotCompte* dernier = nullptr;
    for (int j = 0; j < 16; ++j) {
        Lu<MotCompte>(108, j, j + 1, "le");
        dernier = Lu<MotCompte>(146, j, j + 1, "lui");
    }
    gQuestions = 0;
    EXPECT_FALSE(MotEstLexie249ApresPronoms(dernier));
    EXPECT_LE(gQuestions, 2 * 2 * 16);
    // The same answer again: nothing is kept from one call to the next.
    gQuestions = 0;
    EXPECT_FALSE(MotEstLexie249ApresPronoms(dernier));
    EXPECT_GT(gQuestions, 16);
}

// A first name, or a preposition after one, stands before a proper noun:
// installed as the proper-noun test of the words, it sets the weight of the
// proper noun after it to 64.
TEST_F(MotsSecondJeu, FirstNamesBeforeAProperNoun)
{
    EXPECT_EQ(DonnePredicatsLexicaux().precedeNomPropre, &MotEstPrenomOuApresPrenom);
    MotLexieEssai* titre = Lu(45, 0, 1, "monsieur", {T(1177), T(1127)});
    MotLexieEssai* de = Lu(6, 1, 2, "de");
    MotLexieEssai* nom = Lu(68, 2, 3, "Dupont");
    MotLexieEssai* chat = Lu(45, 3, 4, "chat");
    MotLexieEssai* de2 = Lu(6, 4, 5, "de");
    EXPECT_TRUE(MotEstPrenomOuApresPrenom(titre));
    EXPECT_TRUE(MotEstPrenomOuApresPrenom(de));
    EXPECT_FALSE(MotEstPrenomOuApresPrenom(de2));
    EXPECT_FALSE(MotEstPrenomOuApresPrenom(chat));
    EXPECT_FALSE(MotEstPrenomOuApresPrenom(nullptr));
    // A proper-noun class indicator excludes the word.
    titre->MetsIndicateurs(uint64_t{1} << 33, true);
    EXPECT_FALSE(MotEstPrenomOuApresPrenom(titre));
    titre->MetsIndicateurs(uint64_t{1} << 33, false);
    uint8_t poids = 128;
    nom->AjustePoidsNomPropre(&poids);
    EXPECT_EQ(nom->DonnePoids(), 64);
    // The first name itself, or a trade name: the proper-noun members.
    EXPECT_TRUE(MotNomPropreRaisonSocialeOuTraits(titre));
    EXPECT_TRUE(MotNomPropreDeRaisonSocialeOuSansIndicateurs(nom));
    EXPECT_FALSE(MotNomPropreRaisonSocialeOuTraits(chat));
    EXPECT_TRUE(MotNomPropreRaisonSocialeOuTraits(Lu(45, 3, 4, "chat", {T(1335)})));
}

TEST_F(MotsSecondJeu, OtherReadingsAndAuxiliariesBefore)
{
    MotLexieEssai* la = Lu(53, 0, 1, "la");
    MotLexieEssai* a = Lu(206, 1, 2, "a");
    Lu(208, 2, 3, "mang\x8E");
    MotLexieEssai* pomme = Lu(45, 3, 4, "pomme");
    MotLexieEssai* poire = Lu(45, 0, 1, "poire");
    EXPECT_FALSE(MotEstNomSansAuxiliaireAvant(pomme));
    EXPECT_TRUE(MotEstOuSuitAuxiliaire206(pomme));
    EXPECT_TRUE(MotEstOuSuitAuxiliaire206(a));
    EXPECT_TRUE(MotEstNomSansAuxiliaireAvant(poire));
    EXPECT_FALSE(MotEstOuSuitAuxiliaire206(poire));
    // An auxiliary of reading kind 1 to 4 does not count.
    a->MetsNiveau(2);
    EXPECT_TRUE(MotEstNomSansAuxiliaireAvant(pomme));
    // Two readings at the first token: neither is alone; the auxiliary alone
    // at its token is, unless its approximation byte is above 1.
    EXPECT_FALSE(MotSansAutreLecture(la));
    EXPECT_FALSE(MotSansAutreLecture(poire));
    EXPECT_TRUE(MotSansAutreLecture(a));
    a->MetsEcart(1);
    EXPECT_TRUE(MotSansAutreLecture(a));
    a->MetsEcart(2);
    EXPECT_FALSE(MotSansAutreLecture(a));
    EXPECT_FALSE(MotSansAutreLecture(nullptr));
}

TEST_F(MotsSecondJeu, NeighboursOfKnownLexemes)
{
    MotLexieEssai* il = Lu(146, 0, 1, "j'");
    Lexie(206, 1, "ai", 110);
    MotLexieEssai* en = Lexie(4, 2, "en", 166);
    MotLexieEssai* tant = Lexie(35, 3, "tant", 813);
    MotLexieEssai* que = Lu(170, 4, 5, "que");
    EXPECT_TRUE(MotEstPronom146SuiviDeLexie110(il));
    EXPECT_TRUE(MotEstLexie813PrecedeDeLexie166(tant));
    EXPECT_FALSE(MotEstLexie813PrecedeDeLexie166(en));
    // "tant" followed by "que"; "en" followed by "tant que".
    EXPECT_TRUE(MotEstLexie813Ou108Suivi170(tant));
    EXPECT_TRUE(Mot170OuLexie813_108Suivi(tant));
    EXPECT_TRUE(Mot170OuLexie813_108Suivi(en));
    EXPECT_TRUE(Mot170OuLexie813_108Suivi(que));
    EXPECT_FALSE(MotEstLexie813Ou108Suivi170(en));
    EXPECT_TRUE(Mot170OuLexie813_108Ou269Suivi(en));
    EXPECT_FALSE(Mot170OuLexie813_108Ou269Suivi(il));
}

// "il ne": the negative adverb after a masculine singular "il"; a personal
// pronoun 113 after no conjugated verb.
TEST_F(MotsSecondJeu, AfterAMasculineSingularIl)
{
    Masques(108, 0, "il", 1, 1, {}, 200);
    MotLexieEssai* ne = Lexie(20, 1, "ne", 242);
    EXPECT_TRUE(MotEstOuSuitLexie200MasculinSingulier(ne));
    EXPECT_TRUE(MotEstLexie242PrecedeDe200MasculinSingulier(ne));
    EXPECT_TRUE(MotEstLexie242PrecedeDe200Masculin(ne));
    EXPECT_FALSE(MotEstLexie242PrecedeDe200MasculinPluriel(ne));
    MotMasquesLu* ils = Masques(108, 2, "ils", 1, 2, {}, 200);
    EXPECT_FALSE(MotEstOuSuitLexie200MasculinSingulier(ils));
    MotMasquesLu* verbe = Masques(151, 3, "dort", 0, 1);
    verbe->modes = 1;
    MotLexieEssai* on = Lu(113, 4, 5, "on");
    EXPECT_FALSE(MotEst113HorsLocutionSansVerbeAvant(on));
    verbe->modes = 16;
    EXPECT_TRUE(MotEst113HorsLocutionSansVerbeAvant(on));
}

// "le chat": a masculine determiner of trait 1066 in lower case followed
// by a noun as written; the word before it passes
// MotSansMarque0SuiviOuPrecede for a French speaker, and not for a
// non-French speaker of skill 1 (the settings read at every call).
TEST_F(MotsSecondJeu, MasculineDeterminerBeforeItsNoun)
{
    MotLexieEssai* et = Lu(157, 0, 1, "et");
    MotMasquesLu* le = Masques(53, 1, "le", 1, 1, {T(1066)});
    MotMasquesLu* chat = Masques(45, 2, "chat", 1, 1);
    EXPECT_TRUE(MotTrait1066MasculinSuiviDeNom(le));
    EXPECT_TRUE(MotSansMarque0SuiviOuPrecede(et));
    reglages.auteur.nonFrancophone = 1;
    reglages.auteur.habilete = 1;
    EXPECT_FALSE(MotSansMarque0SuiviOuPrecede(et));
    reglages.auteur.habilete = 2;
    EXPECT_TRUE(MotSansMarque0SuiviOuPrecede(et));
    // Mark 0 on the word skips the first step.
    et->MetsEtatBit0(true);
    EXPECT_FALSE(MotSansMarque0SuiviOuPrecede(et));
    // A feminine noun after it, a capital, mark 2: no.
    chat->genre = 2;
    EXPECT_FALSE(MotTrait1066MasculinSuiviDeNom(le));
    chat->genre = 3;
    EXPECT_TRUE(MotTrait1066MasculinSuiviDeNom(le));
    le->MetsEtatBit2(true);
    EXPECT_FALSE(MotTrait1066MasculinSuiviDeNom(le));
    MotMasquesLu* majuscule = Masques(53, 1, "Le", 1, 1, {T(1066)});
    EXPECT_FALSE(MotTrait1066MasculinSuiviDeNom(majuscule));
    EXPECT_FALSE(MotTrait1066MasculinSuiviDeNom(nullptr));
}

// The elided article is no «le», whichever apostrophe it is written with
// and without mark 2 (the lexicon's reading of «l'» before the chart):
// «à l'index» keeps its preposition.
TEST_F(MotsSecondJeu, TheElidedArticleIsNoMasculineLe)
{
    Masques(45, 2, "index", 1, 1);
    EXPECT_TRUE(MotTrait1066MasculinSuiviDeNom(Masques(53, 1, "le", 1, 1, {T(1066)})));
    for (const char* forme : {"l'", "l\xD5", "l`"}) {
        MotMasquesLu* l = Masques(53, 1, forme, 3, 1, {T(1066)});
        EXPECT_FALSE(l->AEtatBit2());
        EXPECT_FALSE(MotTrait1066MasculinSuiviDeNom(l)) << forme;
    }
}

// A plural determiner before a possessive pronoun, or before "plus" (277).
TEST_F(MotsSecondJeu, DeterminerBeforeAPronounOrPlus)
{
    MotMasquesLu* les = Masques(53, 0, "les", 1, 2, {T(1066)});
    MotMasquesLu* miens = Masques(123, 1, "miens", 1, 2);
    EXPECT_TRUE(MotTrait1066MasculinSuiviDeNom(les));
    miens->MetsCategorie(51);
    miens->MetsPoids(10);
    EXPECT_FALSE(MotTrait1066MasculinSuiviDeNom(les));
    Lexie(35, 1, "plus", 277);
    EXPECT_TRUE(MotTrait1066MasculinSuiviDeNom(les));
}

// An anglicism is replaced only while both settings are set, for a word as
// written, not between quotes; trait 110 asks a French speaker of the
// region 3, trait 106 the region 3, trait 109 never.
TEST_F(MotsSecondJeu, AnglicismsToReplace)
{
    Lu(45, 0, 1, "chat");
    MotLexieEssai* mot = Lu(45, 1, 2, "week-end", {T(105)});
    MotLexieEssai* t110 = Lu(45, 1, 2, "week-end", {T(110)});
    MotLexieEssai* t106 = Lu(45, 1, 2, "week-end", {T(106)});
    MotLexieEssai* t109 = Lu(45, 1, 2, "week-end", {T(109)});
    const auto Reglages = [this](uint8_t alerter, uint8_t remplacer, uint8_t region, uint8_t nonFrancophone) {
        reglages.expressionsAnglaises.alerterAnglicismes = alerter;
        reglages.expressionsAnglaises.remplacerAnglicismes = remplacer;
        reglages.auteur.region = region;
        reglages.auteur.nonFrancophone = nonFrancophone;
    };
    Reglages(1, 1, 2, 0);
    EXPECT_TRUE(AnglicismeEstARemplacer(mot));
    EXPECT_FALSE(AnglicismeEstARemplacer(t110));
    EXPECT_FALSE(AnglicismeEstARemplacer(t106));
    EXPECT_FALSE(AnglicismeEstARemplacer(t109));
    Reglages(1, 1, 3, 0);
    EXPECT_TRUE(AnglicismeEstARemplacer(t110));
    EXPECT_TRUE(AnglicismeEstARemplacer(t106));
    EXPECT_FALSE(AnglicismeEstARemplacer(t109));
    Reglages(1, 1, 3, 1);
    EXPECT_FALSE(AnglicismeEstARemplacer(t110));
    EXPECT_TRUE(AnglicismeEstARemplacer(mot));
    // Either setting clear: never.
    for (const auto& [alerter, remplacer] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{0, 0}}) {
        Reglages(static_cast<uint8_t>(alerter), static_cast<uint8_t>(remplacer), 3, 0);
        for (Mot* m : {static_cast<Mot*>(mot), static_cast<Mot*>(t110), static_cast<Mot*>(t106)})
            EXPECT_FALSE(AnglicismeEstARemplacer(m)) << alerter << remplacer;
    }
    Reglages(1, 1, 2, 0);
    // A reading that is no word as written.
    mot->MetsEcart(1);
    EXPECT_FALSE(AnglicismeEstARemplacer(mot));
    mot->MetsEcart(0);
    mot->MetsIndicateurs(32, true);
    EXPECT_FALSE(AnglicismeEstARemplacer(mot));
    EXPECT_FALSE(AnglicismeEstARemplacer(nullptr));
}

TEST_F(MotsSecondJeu, AnglicismsBetweenQuotesStay)
{
    reglages.expressionsAnglaises.alerterAnglicismes = 1;
    reglages.expressionsAnglaises.remplacerAnglicismes = 1;
    Lu(176, 0, 1, "\xC7");
    MotLexieEssai* entre = Lu(45, 1, 2, "week-end", {T(105)});
    Lu(176, 2, 3, "\xC8");
    MotLexieEssai* apres = Lu(45, 3, 4, "week-end", {T(105)});
    Lu(180, 4, 5, ".");
    EXPECT_FALSE(AnglicismeEstARemplacer(entre));
    EXPECT_TRUE(AnglicismeEstARemplacer(apres));
}

// A closing quote before a preposition, a relative adverbial pronoun or a
// conjunction counts as it; an opening quote does not.
TEST_F(MotsSecondJeu, QuoteBeforeAWordOfTheCategory)
{
    MotLexieEssai* ouvrant = Lu(176, 0, 1, "\xC7");
    MotLexieEssai* fermant = Lu(176, 1, 2, "\xC8");
    Lu(5, 2, 3, "\x88");
    EXPECT_TRUE(Mot5OuGuillemetSuiviDe5(fermant));
    EXPECT_FALSE(Mot5OuGuillemetSuiviDe5(ouvrant));
    EXPECT_FALSE(Mot170OuGuillemetSuiviDe170(fermant));
    Lu(170, 2, 3, "que");
    Lu(171, 2, 3, "si");
    Lu(143, 2, 3, "o\x9D");
    EXPECT_TRUE(Mot170OuGuillemetSuiviDe170(fermant));
    EXPECT_TRUE(Mot171OuGuillemetSuiviDe171(fermant));
    EXPECT_TRUE(Mot143OuGuillemetSuiviDe143(fermant));
    EXPECT_TRUE(Mot143OuGuillemetSuiviDe143(Lu(143, 3, 4, "o\x9D")));
    EXPECT_FALSE(Mot5OuGuillemetSuiviDe5(nullptr));
}

}  // namespace
