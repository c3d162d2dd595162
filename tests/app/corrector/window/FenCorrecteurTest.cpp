// The corrector window as its controller drives it: underlines and
// highlights as temporary attributes of the text, the prism lists with
// their context, the truncation and replacements of the text, the
// selection and scrolling, the tooltip's placement, the undo manager and
// the window of alerts.

#include <gtest/gtest.h>

#include <string>

#include "app/corrector/OperationUndo.h"
#include "app/corrector/window/CorrectionDetectionsView.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/InterfaceCorrecteur.h"
#include "app/corrector/window/PrismeDetectionsView.h"
#include "app/corrector/window/SouligneCocoa.h"
#include "app/corrector/window/TooltipCocoa.h"
#include "base/containers/Tas.h"
#include "platform/ui/Controle.h"
#include "platform/ui/RegistreInterfaces.h"
#include "platform/ui/VueDefilement.h"
#include "tests/app/corrector/window/FenetreEssai.h"

namespace {

using fenetre_essai::Attribut;
using fenetre_essai::FenetreCorrecteur;
using K = FenCorrecteurCocoa;

// The alphabet repeats every 26 letters, so a context that starts one or a few characters off
// gives a different string. The text is plain ASCII, which makes byte offsets, `substr` positions
// and UTF-16 positions the same numbers.
std::string Lettres(int n)
{
    std::string t;
    for (int i = 0; i < n; ++i) t += static_cast<char>('a' + i % 26);
    return t;
}

TEST_F(FenetreCorrecteur, ResouligningACharacterCoversExactlyThatCharacter)
{
    Texte("abcdefghij");
    SouligneCocoa s(7, nullptr, 0);
    fen->ResouligneCaractere(&s, 4);
    // Ranges read back are half-open: character 4 gives 4 to 5. A kind 7 record in its initial
    // state carries style "2", the value the table of kinds below also expects.
    EXPECT_EQ(Attributs(K::kAttributSoulignement), (std::vector<Attribut>{{4, 5, "2"}}));
    ASSERT_EQ(Attributs(K::kAttributObjetSouligne).size(), 1u);
    EXPECT_FALSE(s.EstEfface());
}

// The same call sets or removes depending on the record. With kind 2 it puts four attributes on
// the range (style, colour, record and special style), and with kind 0 it takes them off.
TEST_F(FenetreCorrecteur, AKindZeroRecordLosesTheFourAttributesAndGainsNone)
{
    Texte("abcdefghij");
    SouligneCocoa s(2, nullptr, 0);
    fen->EnleveSoulignement(&s, 2, 6);
    EXPECT_EQ(Attributs(K::kAttributStyleSouligne), (std::vector<Attribut>{{2, 6, "1"}}));
    EXPECT_EQ(NbAttributs(), 4u);
    // The record is changed in place and passed again with the same range. Its erased flag must
    // survive the second call, since a call that sets an underline leaves the record not erased.
    s.MetsSorte(0);
    s.MetsEfface(true);
    fen->EnleveSoulignement(&s, 2, 6);
    EXPECT_EQ(NbAttributs(), 0u);
    EXPECT_TRUE(s.EstEfface());
}

TEST_F(FenetreCorrecteur, ARangeOutsideTheTextChangesNothing)
{
    Texte("abcdefghij");
    SouligneCocoa s(7, nullptr, 0);
    // A valid underline is put down first, so that a bad range which wrongly cleared or moved
    // something would show in the comparison.
    fen->EnleveSoulignement(&s, 2, 4);
    // `auto` takes a copy of the list here. A reference would compare the storage with itself and
    // the test could not fail.
    const auto avant = cocoa->textView()->Stockage().AttributsTemporaires();
    const int invalidations = cocoa->nbInvalidations();
    // The text has 10 characters. The four ranges cover an end past the text (11), an empty range,
    // a reversed one and a negative start, and each is tried on the three operations that take a
    // start and an end.
    for (auto [d, f] : {std::pair{8, 11}, std::pair{5, 5}, std::pair{6, 3}, std::pair{-1, 2}}) {
        fen->EnleveSoulignement(&s, d, f);
        fen->EffaceMarqueSouligne(&s, d, f);
        fen->EffaceAttributsPhrase(d, f);
    }
    EXPECT_EQ(cocoa->textView()->Stockage().AttributsTemporaires(), avant);
    EXPECT_EQ(cocoa->nbInvalidations(), invalidations);
    EXPECT_EQ(TexteUtf8(), "abcdefghij");
}

TEST_F(FenetreCorrecteur, TheAttributesFollowTheKindStateAndAccent)
{
    Texte("abcdefghij");
    const struct {
        int sorte, etat;
        bool accent;
        const char* style;
        const char* couleur;
        const char* special;
    } cas[] = {
        {1, 0, false, "1", "65535,34952,0,0.5", "2"},   {1, 1, false, "1", "48059,48059,48059,0.5", "2"},
        {1, 0, true, "1", "52428,52428,52428,1", "2"},  {7, 1, false, "257", "0,0,0,0.5", ""},
        {7, 3, true, "257", "17476,17476,17476,1", ""}, {3, 0, false, "1", "65535,34952,0,0.5", ""},
        {2, 0, false, "1", "65535,34952,0,0.5", "1"},   {4, 0, false, "258", "57054,0,0,0.5", ""},
        {5, 0, false, "2", "65535,34952,0,0.5", ""},    {5, 2, false, "2", "10794,49087,21845,0.5", ""},
        {7, 0, false, "2", "57054,0,0,0.5", ""},        {9, 2, true, "2", "52428,52428,52428,1", ""},
    };
    // The cases all write to the same range 0 to 3 without clearing it, so each call must replace
    // what the previous one left. The first kind 7 row follows a kind 1 row and would fail if the
    // special style "2" stayed behind.
    for (const auto& c : cas) {
        SouligneCocoa s(c.sorte, nullptr, 0);
        s.MetsEtat(c.etat);
        s.MetsAccent(c.accent);
        fen->EnleveSoulignement(&s, 0, 3);
        EXPECT_EQ(Attributs(K::kAttributSoulignement), (std::vector<Attribut>{{0, 3, c.style}})) << c.sorte;
        EXPECT_EQ(Attributs(K::kAttributCouleurSoulignement), (std::vector<Attribut>{{0, 3, c.couleur}})) << c.sorte;
        const auto special = Attributs(K::kAttributStyleSouligne);
        // Kinds without a special style have no attribute at all under this key, which the table
        // writes as an empty string.
        EXPECT_EQ(special.empty() ? std::string() : special.front().valeur, c.special) << c.sorte;
    }
}

TEST_F(FenetreCorrecteur, TheLeftContextStartsAHundredBackAndTheRightStopsAtTheEnd)
{
    Texte(Lettres(250));
    // Mode 2 is the list whose rows carry contexts. The mode has to be set before the highlights,
    // because rows are added as the detections are highlighted.
    fen->ChangeDeModeDetections(2);
    PrismeDetectionsView* liste = cocoa->prismeDetections();
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(liste->EstAvecContexte());
    const std::string t = Lettres(250);
    const struct {
        std::int32_t debut;
        std::size_t gauche;
    } cas[] = {{30, 0}, {100, 0}, {101, 1}, {200, 100}};
    for (const auto& c : cas) {
        fen->SouligneDetections(c.debut, c.debut + 5, false, 0, false);
        // The starts grow from one case to the next, so the row just added is the last one.
        const auto& r = liste->Rangees().back();
        EXPECT_EQ(r.contexteGauche, t.substr(c.gauche, static_cast<std::size_t>(c.debut) - c.gauche)) << c.debut;
        EXPECT_EQ(r.texte, t.substr(static_cast<std::size_t>(c.debut), 5));
        EXPECT_EQ(r.debut, c.debut);
        EXPECT_EQ(r.longueur, 5);
        EXPECT_FALSE(r.couleur.has_value());
    }
    // Here the last argument is true, and the row gets a colour that the rows above do not have.
    // The right context would run past the end at 250, so it holds just the five characters from
    // 245.
    fen->SouligneDetections(240, 245, false, 0, true);
    EXPECT_EQ(liste->Rangees().back().contexteDroit, t.substr(245));
    EXPECT_TRUE(liste->Rangees().back().couleur.has_value());
}

TEST_F(FenetreCorrecteur, TheContextsStopAtALineBreak)
{
    Texte("premier\rdebut mot fin\rsuite");
    fen->ChangeDeModeDetections(2);
    // The breaks are at 7 and 21 and "mot" is at 14 to 17. The left context therefore starts at 8
    // and the right one ends at 21, well before either would reach a hundred characters.
    fen->SouligneDetections(14, 17, false, 0, false);
    const auto& r = cocoa->prismeDetections()->Rangees().back();
    EXPECT_EQ(r.texte, "mot");
    EXPECT_EQ(r.contexteGauche, "debut ");
    EXPECT_EQ(r.contexteDroit, " fin");
}

TEST_F(FenetreCorrecteur, APrismWithItsOwnColourUsesItLightenedAlsoWhilePrinting)
{
    Texte("abcdefghij");
    // Lightening moves each component towards 1 by the given share: 64/255 is about 0.251, and
    // 0.251 + 0.749 * 0.6 gives about 0.700. Red is already 1 and does not move.
    const plat::ui::Couleur attendue = FenCorrecteur::Eclaircis(plat::ui::Couleur{1, 64 / 255.0, 64 / 255.0, 1}, 0.6);
    EXPECT_NEAR(attendue.vert, 64 / 255.0 + (1 - 64 / 255.0) * 0.6, 1e-12);
    fen->SouligneDetections(0, 3, false, 182, false);
    EXPECT_EQ(Attributs(K::kAttributFond), (std::vector<Attribut>{{0, 3, K::Ecris(attendue)}}));
    // The second highlight is made with printing on and another third argument, and must still
    // come out in the same colour. It uses a separate range so that both attributes stay in the
    // list.
    cocoa->setEtatImpression(true);
    fen->SouligneDetections(4, 6, true, 182, false);
    EXPECT_EQ(Attributs(K::kAttributFond).back(), (Attribut{4, 6, K::Ecris(attendue)}));
    // Mode 0: the lists are left alone.
    EXPECT_TRUE(cocoa->prismeDetections()->Rangees().empty());
}

TEST_F(FenetreCorrecteur, RemovingEveryHighlightEmptiesThePrismListOnlyInModesOneAndTwo)
{
    Texte(Lettres(40));
    for (std::uint8_t mode : {1, 2}) {
        fen->ChangeDeModeDetections(mode);
        fen->SouligneDetections(2, 5, false, 0, false);
        fen->SouligneDetections(10, 12, false, 0, false);
        // A start of -1 stands for the whole text, unlike in the single-record operations, where a
        // negative start is refused.
        fen->EnleveSoulignements(-1, 0);
        EXPECT_TRUE(cocoa->prismeDetections()->Rangees().empty()) << int(mode);
        // The count is 1 in mode 2 as well, so the calls counted in mode 1 do not carry over. It
        // also shows that the list is emptied by one call and not row by row.
        EXPECT_EQ(cocoa->prismeDetections()->Compte("enleveToutesLesDetections"), 1) << int(mode);
        EXPECT_TRUE(Attributs(K::kAttributFond).empty());
    }
    fen->ChangeDeModeDetections(1);
    fen->SouligneDetections(2, 5, false, 0, false);
    fen->SouligneDetections(10, 12, false, 0, false);
    // A range: the rows across it go.
    fen->EnleveSoulignements(4, 8);
    ASSERT_EQ(cocoa->prismeDetections()->Rangees().size(), 1u);
    EXPECT_EQ(cocoa->prismeDetections()->Rangees().front().debut, 10);
    // In mode 0 the prism list still exists with its remaining row. Removing everything clears the
    // highlights in the text but must not touch that row.
    fen->ChangeDeModeDetections(0);
    fen->EnleveSoulignements(-1, 0);
    EXPECT_EQ(cocoa->prismeDetections()->Rangees().size(), 1u);
    EXPECT_TRUE(Attributs(K::kAttributFond).empty());
}

TEST_F(FenetreCorrecteur, ListModesShowOneListAndAnOtherModeHasNone)
{
    for (int mode : {0, 1, 2}) {
        fen->ChangeDeModeDetections(static_cast<std::uint8_t>(mode));
        ASSERT_NE(cocoa->detectionsView(), nullptr);
        EXPECT_FALSE(cocoa->detectionsView()->EstCachee());
        EXPECT_EQ(fen->DonneModeListe(), mode);
    }
    // Mode 3 is accepted but has no view, so code that uses `detectionsView()` has to expect a
    // null pointer.
    fen->ChangeDeModeDetections(3);
    EXPECT_EQ(cocoa->detectionsView(), nullptr);
    // Without a list, its operations do nothing.
    fen->CentreSelectionDansListe();
    fen->RafraichisListeDetections();
}

TEST_F(FenetreCorrecteur, TruncatingAtZeroEmptiesTheText)
{
    Texte("abc");
    // Each `Texte` call appends, so the text is now "abcdef" and the underline below covers the
    // second part.
    Texte("def", 2);
    SouligneCocoa s(7, nullptr, 0);
    fen->EnleveSoulignement(&s, 3, 6);
    // Replacing a range that reaches the end with an empty string is how the text is truncated.
    // The attributes on the removed characters must go with them, or they would point past the
    // end.
    fen->RemplaceTexte(0, 6, UniChaine());
    EXPECT_EQ(TexteUtf8(), "");
    EXPECT_EQ(fen->DonneLongueurTexte(), 0);
    EXPECT_EQ(NbAttributs(), 0u);
    // Autodisplay stays off until the next refresh.
    EXPECT_FALSE(cocoa->affichageAuto());
    fen->RafraichisToi();
    EXPECT_TRUE(cocoa->affichageAuto());
    Texte("xyz");
    // The same truncation from a position other than 0: characters 1 and 2 go and "x" stays.
    fen->RemplaceTexte(1, 3, UniChaine());
    EXPECT_EQ(TexteUtf8(), "x");
}

TEST_F(FenetreCorrecteur, TheControllersReplacementKeepsTheFirstCharactersColour)
{
    Texte("ab", 0);
    Texte("cdef", 4);
    // "cd" at 2 to 4 becomes three characters, so the new text covers 2 to 5. Positions 2 and 4
    // check its first and last character against the colour "c" had, and position 1 checks that
    // the text before it keeps its own.
    fen->RemplaceParControleur(2, 4, UniChaine("XYZ", UniChaine::kCodageUTF8));
    EXPECT_EQ(TexteUtf8(), "abXYZef");
    EXPECT_EQ(cocoa->CouleurTexteA(2), FenCorrecteur::CouleurDeCode(4));
    EXPECT_EQ(cocoa->CouleurTexteA(4), FenCorrecteur::CouleurDeCode(4));
    EXPECT_EQ(cocoa->CouleurTexteA(1), FenCorrecteur::CouleurDeCode(0));
    // The text view's own undo is not asked for the controller's change.
    EXPECT_FALSE(cocoa->undoManager().PeutAnnuler());
}

TEST_F(FenetreCorrecteur, TheColourCodesAreGreyAmberBlueAndBlack)
{
    // The colours are compared exactly, so the expected values are written as the same divisions
    // by 65535 and not as rounded decimals.
    EXPECT_EQ(FenCorrecteur::CouleurDeCode(2),
              (plat::ui::Couleur{32000 / 65535.0, 32000 / 65535.0, 32000 / 65535.0, 1}));
    EXPECT_EQ(FenCorrecteur::CouleurDeCode(3), (plat::ui::Couleur{52000 / 65535.0, 39000 / 65535.0, 0, 1}));
    EXPECT_EQ(FenCorrecteur::CouleurDeCode(4), (plat::ui::Couleur{0, 0, 1, 1}));
    for (int code : {0, 1, 5, 255}) EXPECT_EQ(FenCorrecteur::CouleurDeCode(code), (plat::ui::Couleur{0, 0, 0, 1}));
}

TEST_F(FenetreCorrecteur, ShowingASelectionWithASecondRangeScrollsThereButSelectsTheFirst)
{
    std::string t;
    for (int i = 0; i < 80; ++i) t += "ligne " + std::to_string(i) + "\n";
    Texte(t);
    const std::int32_t loin = static_cast<std::int32_t>(t.size()) - 12;
    // The first pair is what gets selected and the last pair is what gets scrolled into view. The
    // two are far apart, so a mix-up would fail either the selection check or the scroll check.
    fen->MontreSelection(2, 4, true, false, loin, loin + 5);
    std::int32_t d = 0, f = 0;
    fen->DonneSelection(d, f);
    EXPECT_EQ(d, 2);
    EXPECT_EQ(f, 4);
    EXPECT_GT(cocoa->defilement()->Position().y, 0);
    const plat::ui::Rect r = cocoa->rectPourRange(loin, 5);
    const plat::ui::Rect v = cocoa->rectVisible();
    EXPECT_GE(r.y, v.y);
    EXPECT_LE(r.y + r.hauteur, v.y + v.hauteur);
    UniChaine choisi;
    fen->DonneTexteSelectionne(choisi);
    EXPECT_EQ(std::string(choisi.PreteCString(UniChaine::kCodageUTF8)), "gn");
}

TEST_F(FenetreCorrecteur, TheTooltipHidesOutOfViewAndShowsOnceScrolled)
{
    std::string t;
    for (int i = 0; i < 80; ++i) t += "ligne " + std::to_string(i) + "\n";
    Texte(t);
    TooltipCocoa* tooltip = cocoa->tooltipObjet();
    ASSERT_NE(tooltip, nullptr);
    const std::int32_t loin = static_cast<std::int32_t>(t.size()) - 12;
    tooltip->monDebut = loin;
    tooltip->maFin = loin + 5;
    // Bit 1 of the flags is the request to show. The fields are set by hand because no mouse
    // movement or detection drives the tooltip here.
    tooltip->mesDrapeaux = 1;
    tooltip->estSurvole = true;
    tooltip->estMontre = true;
    // With false the text may not be scrolled, so a target out of view hides the tooltip and
    // clears the request.
    fen->AfficheTooltipDetection(false);
    EXPECT_FALSE(tooltip->EstMontre());
    EXPECT_EQ(tooltip->mesDrapeaux, 0);
    EXPECT_EQ(cocoa->defilement()->Position().y, 0);

    // The request has to be made again, since the hidden attempt cleared it. With true the text
    // scrolls to the target, and the display count of 1 shows that the earlier attempt was not
    // counted.
    tooltip->mesDrapeaux = 1;
    fen->AfficheTooltipDetection(true);
    EXPECT_TRUE(tooltip->EstMontre());
    EXPECT_GT(cocoa->defilement()->Position().y, 0);
    EXPECT_EQ(tooltip->DonneNbAffichages(), 1);
    // Without a request it hides.
    tooltip->mesDrapeaux = 0;
    tooltip->estSurvole = false;
    fen->AfficheTooltipDetection(true);
    EXPECT_FALSE(tooltip->EstMontre());
}

TEST_F(FenetreCorrecteur, AHiddenWindowIsNoParentOfAlerts)
{
    // Right after construction the window exists but is not shown, and callers that want a parent
    // get null.
    EXPECT_EQ(fen->DonneFenetre(), nullptr);
    fen->AmeneAuPremierPlan();
    EXPECT_NE(fen->DonneFenetre(), nullptr);
    EXPECT_TRUE(fen->EstVisible());
    EXPECT_TRUE(fen->EstPrincipale());
    fen->CacheFenetre();
    EXPECT_EQ(fen->DonneFenetre(), nullptr);
    EXPECT_FALSE(fen->EstVisible());
    // Hiding changes neither the kind nor the usable state: the window can still be worked on
    // while it is out of sight.
    EXPECT_EQ(fen->DonneSorte(), FenModule::kCorrecteur);
    EXPECT_TRUE(fen->EstUtilisable());
}

TEST_F(FenetreCorrecteur, TheMarkCharacterOfAnErasedMarkBecomesASpace)
{
    // The last character takes two bytes in UTF-8 but one UTF-16 position, so the text ends at 5
    // and the mark is character 4.
    Texte("abc \xc3\x8a");
    SouligneCocoa marque(1, nullptr, 0);
    // The end is inclusive here: 4 and 4 cover one character, read back as 4 to 5.
    // `EffaceMarqueSouligne` below takes an exclusive end for the same character.
    fen->DessineSoulignement(&marque, 4, 4);
    EXPECT_EQ(Attributs(K::kAttributStyleSouligne), (std::vector<Attribut>{{4, 5, "2"}}));
    fen->EffaceMarqueSouligne(&marque, 4, 5);
    EXPECT_EQ(TexteUtf8(), "abc  ");
    EXPECT_EQ(NbAttributs(), 0u);
    // Another kind keeps the character.
    Texte("\xc3\x8a");
    SouligneCocoa mot(7, nullptr, 0);
    fen->EffaceMarqueSouligne(&mot, 5, 6);
    EXPECT_EQ(TexteUtf8(), "abc  \xc3\x8a");
}

TEST_F(FenetreCorrecteur, AnEmptyTextViewGivesAnEmptyTextAndSelection)
{
    // The output string and both positions start with other values, so the test fails if the calls
    // return early without writing to them.
    UniChaine sortie("garde", UniChaine::kCodageUTF8);
    fen->DonneTexte(0, 0, sortie);
    EXPECT_EQ(sortie.Longueur(), 0);
    std::int32_t d = 7, f = 9;
    fen->DonneSelection(d, f);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(f, 0);
}

TEST_F(FenetreCorrecteur, TheStatusLineJoinsItsFiveTextsWithThreeSpaces)
{
    std::array<UniChaine, 5> textes;
    const char* mots[] = {"1 phrase", "2 mots", "0 erreur", "1 alerte", "0 ambiguïté"};
    // The last text has an accented letter, which checks that the joined line keeps its characters
    // as well as its spacing.
    for (std::size_t i = 0; i < 5; ++i) textes[i] = UniChaine(mots[i], UniChaine::kCodageUTF8);
    fen->AfficheStatsLocales(textes);
    EXPECT_EQ(cocoa->texteStats()->Titre(), "1 phrase   2 mots   0 erreur   1 alerte   0 ambiguïté");
}

// An operation that counts its runs.
class OperationComptee : public OperationUndo {
public:
    // The counters are references to the test's variables, because the operations are deleted by
    // the undo manager and the counts are read afterwards.
    explicit OperationComptee(int& runs, int& morts, bool lot = false) : mesRuns(runs), mesMorts(morts), estLot(lot) {}
    ~OperationComptee() override { ++mesMorts; }
    bool Execute() override
    {
        // One method serves both directions: undo and redo each run the same object once more, so
        // the count rises by one for every step.
        ++mesRuns;
        return true;
    }
    bool EstDansLot() override { return estLot; }
    UniChaine DonneTitre() override { return UniChaine("Corriger", UniChaine::kCodageUTF8); }

private:
    int& mesRuns;
    int& mesMorts;
    bool estLot;
};

TEST_F(FenetreCorrecteur, TheUndoManagerIsTheTextViewsAndItsOperationsAlternate)
{
    int runs = 0, morts = 0;
    // The manager takes ownership of the new operation and deletes it when it leaves the history.
    fen->EnregistreOperation(new OperationComptee(runs, morts));
    EXPECT_TRUE(fen->PeutAnnuler());
    EXPECT_EQ(cocoa->undoManager().NomAnnulation(), "Corriger");
    EXPECT_TRUE(cocoa->annule());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(fen->PeutRetablir());
    EXPECT_TRUE(cocoa->retablit());
    EXPECT_EQ(runs, 2);
    // This leaves the first operation waiting for redo, the state needed to see it dropped by the
    // next registration.
    EXPECT_TRUE(cocoa->annule());
    EXPECT_EQ(runs, 3);
    // A group takes its own title; the history goes with its operations.
    fen->DebuteGroupe(UniChaine("Tout corriger", UniChaine::kCodageUTF8));
    fen->EnregistreOperation(new OperationComptee(runs, morts, true));
    fen->TermineGroupe();
    EXPECT_EQ(cocoa->undoManager().NomAnnulation(), "Tout corriger");
    // The new registration dropped the first operation waiting for redo.
    EXPECT_EQ(morts, 1);
    // Emptying the history here also matters for the counters: an operation that outlived this
    // test body would count its destruction in variables that no longer exist.
    fen->VideHistorique();
    EXPECT_FALSE(fen->PeutAnnuler());
    EXPECT_FALSE(fen->PeutRetablir());
    EXPECT_EQ(morts, 2);
}

TEST_F(FenetreCorrecteur, TheRecordsHoldInTheControllersBlocks)
{
    // The controller reserves blocks of `kTailleSouligne` bytes, so a field added to the window's
    // record must not take it past that size.
    EXPECT_LE(fen->DonneTailleSouligne(), IFenCorrecteur::kTailleSouligne);
    Tas tas(1024, 1024);
    // The first argument is more than the kind: 0x17 gives kind 7, so the bit 0x10 is not part of
    // it.
    Souligne* s = fen->CreeSouligne(0x17, nullptr, &tas, 5);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DonneSorte(), 7);
    EXPECT_EQ(s->DonneIndex(), 5);
    EXPECT_NE(dynamic_cast<SouligneCocoa*>(s), nullptr);
    // The record was built in memory of `tas`, so its destructor is called by hand. A `delete`
    // would hand the heap's memory to the wrong allocator.
    s->~Souligne();
    EXPECT_EQ(fen->CreeSouligne(1, nullptr, nullptr, 0), nullptr);
}

// This test does without the fixture, whose `SetUp` would already have built a window with the
// real factory.
TEST(FenCorrecteurSansInterface, AWindowControllerThatCannotBeMadeThrowsZero)
{
    interface_correcteur::Enregistre();
    // The factory is replaced by one that returns no window, which makes the constructor fail. The
    // registry is shared by the whole process, so the real factory must be put back at the end or
    // later tests would fail too.
    plat::ui::RegistreInterfaces::Enregistre(interface_correcteur::kNom,
                                             [] { return std::unique_ptr<plat::ui::Fenetre>(); });
    CtrlCorrecteur ctrl;
    // The expected code is 0, so the variable starts at -1 to tell a thrown 0 from no exception at
    // all.
    int code = -1;
    try {
        FenCorrecteur fen(&ctrl);
    } catch (int e) {
        code = e;
    }
    EXPECT_EQ(code, 0);
    // The controller must not keep a pointer to a window whose constructor did not finish.
    EXPECT_EQ(ctrl.DonneFenetre(), nullptr);
    plat::ui::RegistreInterfaces::Enregistre(interface_correcteur::kNom, interface_correcteur::Construis);
}

}  // namespace
