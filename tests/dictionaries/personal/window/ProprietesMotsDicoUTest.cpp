// The word-properties panel of the personal dictionary window, headless:
// the attribute set read from and shown in the controls, the forms with
// their buttons and pair boxes, the radio numbers, the controls enabled
// together, the category's options shown, the verb model's note faded in
// on one timer, and what reaches the editor's logic.

#include "dictionaries/personal/window/ProprietesMotsDicoU.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "app/shell/DDialogue.h"
#include "app/shell/DTextView.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/personal/AjoutDico.h"
#include "dictionaries/personal/window/FenAjoutDicoEcran.h"
#include "dictionaries/personal/window/FenDicoPerso.h"
#include "dictionaries/personal/window/TextFieldNouveauMot.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Controle.h"
#include "platform/ui/StockageTexte.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/platform/ui/HorlogeFactice.h"

using plat::ui::EtatControle;
using Attributs = ProprietesMotsDicoU::AttributsChoisis;

namespace {

// The logic's slots the panel calls, counted.
class AjoutDicoCompte : public AjoutDico {
public:
    using AjoutDico::AjoutDico;
    // Records the pair, true for the masculine, and does not call the base class, so a click seen
    // here changes nothing through the logic.
    void CliqueIconeMorpho(bool masculin) override { clics.push_back(masculin); }
    std::vector<bool> clics;
};

struct Panneau {
    // The body runs after `vue` and `p` are built, so the panel exists before the messages and the
    // verb models are installed; a test that shows a note gets them in time.
    Panneau()
    {
        DDialogue::InstalleTableAlertes();
        InstalleModeleVerbeUsager();
    }
    // Must be declared before `p`, which is built on a reference to it.
    plat::ui::Vue vue{plat::ui::Rect{0, 0, 288, 340}};
    ProprietesMotsDicoU p{vue};
};

// Looks at the view and then at each view above it, since a box in a hidden group need not be
// hidden itself. A null view counts as not hidden.
bool Cache(const plat::ui::Vue* v)
{
    for (; v != nullptr; v = v->SuperVue())
        if (v->EstCachee()) return true;
    return false;
}

}  // namespace

TEST(ProprietesMotsDicoU, ANounsSocialFunctionIsReadOnlyUnderPerson)
{
    Panneau t;
    // Ticks add up through this test: 9 is the social function, 7 person, 8 entity and 6 thing. A
    // dependent box is ticked before its parent to show that it gives no bit on its own.
    t.p.allumeCheck(9);
    EXPECT_EQ(t.p.donneAttributs(4), (Attributs{0, 0})) << "«personne» unticked";
    t.p.allumeCheck(7);
    // Person gives 0x40, and the social function's 0x08 now counts: 0x48.
    EXPECT_EQ(t.p.donneAttributs(4), (Attributs{0x48, 0}));
    // Entity likewise under thing.
    t.p.allumeCheck(8);
    EXPECT_EQ(t.p.donneAttributs(4).b0 & 0x10, 0);
    t.p.allumeCheck(6);
    // Thing adds its own 0x04 and lets entity's 0x10 through: 0x48 + 0x14 = 0x5C.
    EXPECT_EQ(t.p.donneAttributs(4), (Attributs{0x5C, 0}));
}

TEST(ProprietesMotsDicoU, AProperNounsFamilyRowWinsAndLeavesThePlaceBoxes)
{
    Panneau t;
    t.p.montreOptions(5);
    // The two boxes start in opposite states, so a call that ticked both or cleared both would be
    // caught.
    t.p.allumeCheck(0);
    t.p.eteintCheck(1);
    // Bits of two rows at once: b1 0x20 is a row of its own in the table of cases further down,
    // while b0 carries bits that come with another row.
    const Attributs a{0x20 | 0x02, 0x20};
    t.p.afficheAttributs(&a, 5);
    EXPECT_TRUE(t.p.donneRadio(0));
    EXPECT_TRUE(t.p.donneCheck(0)) << "the place boxes as they were";
    EXPECT_FALSE(t.p.donneCheck(1));
    EXPECT_TRUE(Cache(t.p.check(0))) << "no place box on the family row";
}

TEST(ProprietesMotsDicoU, AnAcronymSavedOnRowZeroShowsItsSocialFunction)
{
    Panneau t;
    t.p.changeTypeSigleAcron(0);
    const Attributs lu = t.p.donneAttributs(6);
    EXPECT_EQ(lu, (Attributs{0x08, 0}));
    // A second panel, so box 16 can only have been ticked by the attributes and not left over from
    // the first.
    Panneau autre;
    autre.p.afficheAttributs(&lu, 6);
    EXPECT_TRUE(autre.p.donneCheck(16)) << "row 0 and the social function share b0 0x08";
    EXPECT_TRUE(autre.p.donneRadio(10));
}

TEST(ProprietesMotsDicoU, EachCategorysAttributesComeBackAsTheyWereShown)
{
    struct Cas {
        std::uint16_t categorie;
        Attributs attributs;
    };
    // Combinations that the controls can give back exactly. Overlapping ones, such as a family
    // name with place bits, do not belong here, because one row wins and the other bits are lost.
    const Cas cas[] = {
        {1, {0x20, 0}}, {1, {0x60, 0}}, {2, {0x70, 0}},    {2, {0x20, 0}},    {3, {0x40, 0}}, {3, {0x20, 0}},
        {3, {0x10, 0}}, {4, {0x24, 0}}, {4, {0x48, 0}},    {4, {0x14, 0}},    {5, {0, 0x20}}, {5, {0x40, 0}},
        {5, {0x08, 0}}, {5, {0x04, 0}}, {5, {0x23, 0x88}}, {5, {0x10, 0x40}}, {5, {0, 0x10}}, {6, {0x04, 0}},
        {6, {0x14, 0}}, {6, {0x48, 0}}, {6, {0x08, 0}},    {7, {0, 0}},       {8, {0, 0}},
    };
    for (const Cas& c : cas) {
        // A new panel for each case: some boxes are left as they were when attributes are shown,
        // and an earlier case could otherwise supply a bit.
        Panneau t;
        t.p.afficheAttributs(&c.attributs, c.categorie);
        EXPECT_EQ(t.p.donneAttributs(c.categorie), c.attributs)
            << c.categorie << " " << int(c.attributs.b0) << " " << int(c.attributs.b1);
    }
    // Every answer within the bits its category shows, and every such bit
    // given by some state of its controls.
    for (std::uint16_t categorie = 1; categorie <= 8; ++categorie) {
        std::uint16_t vus = 0;
        for (const Cas& c : cas)
            if (c.categorie == categorie) {
                Panneau u;
                u.p.afficheAttributs(&c.attributs, c.categorie);
                const Attributs a = u.p.donneAttributs(categorie);
                // b0 is the low byte and b1 the high byte, the layout of `bitsMontres`: {0x23,
                // 0x88} becomes 0x8823.
                const auto bits = static_cast<std::uint16_t>(a.b0 | (a.b1 << 8));
                EXPECT_EQ(bits & ~ProprietesMotsDicoU::bitsMontres(categorie), 0) << categorie;
                vus |= bits;
            }
        // The cases of a category must together give every bit of its mask. For category 4, 0x24 |
        // 0x48 | 0x14 = 0x7C. A bit added to the mask therefore needs a case in the table above.
        EXPECT_EQ(vus, ProprietesMotsDicoU::bitsMontres(categorie)) << categorie;
    }
    // An interjection without a bit shows its last row; nothing, nothing.
    Panneau t;
    const Attributs vide{};
    t.p.afficheAttributs(&vide, 3);
    EXPECT_TRUE(t.p.donneRadio(9));
    // A null set is accepted and leaves the row chosen just before.
    t.p.afficheAttributs(nullptr, 3);
    EXPECT_TRUE(t.p.donneRadio(9));
}

TEST(ProprietesMotsDicoU, UnknownNumbersAddressNothing)
{
    Panneau t;
    // Numbers on both sides of the valid range. For the radios the positive ones are moved up by
    // 100, giving 118 and 1100, because 18 might be too close to the radios' own numbers.
    for (int n : {-1, 18, 1000}) {
        t.p.allumeCheck(n);
        EXPECT_FALSE(t.p.donneCheck(n));
        t.p.allumeRadio(n < 0 ? n : n + 100);
        EXPECT_FALSE(t.p.donneRadio(n < 0 ? n : n + 100));
    }
    t.p.allumeRadio(8);
    EXPECT_TRUE(t.p.donneRadio(8));
    // Lighting one radio does not light its neighbour.
    EXPECT_FALSE(t.p.donneRadio(7));
    // The language box depends on two things, the proper noun's options being shown and the
    // inhabitant row being chosen, so both are set before it is looked at.
    t.p.montreOptions(5);
    t.p.allumeRadio(5);
    EXPECT_TRUE(t.p.donneRadio(5));
    EXPECT_FALSE(Cache(t.p.check(3))) << "the language box on the inhabitant row";
}

TEST(ProprietesMotsDicoU, AFormShownOrErasedSetsItsButtonAndItsPairsBox)
{
    Panneau t;
    t.p.afficheMorpho(0, "zib", true);
    t.p.afficheMorpho(1, "zibs", true);
    // The button works the reverse of what one might expect: on means that the form is missing,
    // off that it is there. The pair's box follows the form itself, so the two are always opposite
    // here.
    EXPECT_EQ(t.p.iconeMorpho(1).Etat(), EtatControle::Eteint) << "off: a form present";
    EXPECT_EQ(t.p.checkMorpho(true).Etat(), EtatControle::Allume);
    // The last argument sets whether the field is enabled; the field is disabled below because it
    // is false, whereas the button and the box follow the empty text.
    t.p.afficheMorpho(1, "", false);
    EXPECT_EQ(t.p.champMorpho(1).texte(), "");
    EXPECT_EQ(t.p.iconeMorpho(1).Etat(), EtatControle::Allume);
    EXPECT_EQ(t.p.checkMorpho(true).Etat(), EtatControle::Eteint);
    EXPECT_FALSE(t.p.champMorpho(1).EstActif());
    EXPECT_EQ(t.p.champMorpho(0).texte(), "zib") << "the other forms stay";
    // A code outside 1..3 is the masculine singular.
    t.p.afficheMorpho(7, "  zab \n", true);
    // The filtered text loses the spaces and the line break around it; the form landed in slot 0
    // although the code was 7.
    EXPECT_EQ(t.p.donneMorphoFiltree(0), "zab");
    // `false` names the feminine pair, which these calls switch without a form being shown.
    t.p.eteintIcone(false);
    EXPECT_TRUE(t.p.iconeEteint(false));
    t.p.allumeIcone(false);
    EXPECT_FALSE(t.p.iconeEteint(false));
    t.p.effaceLes4Morpho();
    for (int code = 0; code < 4; ++code) EXPECT_FALSE(t.p.morphoEstNonVide(code));
}

TEST(ProprietesMotsDicoU, AFormButtonIsItsTitleAloneOnALightGreyGroundWhenOn)
{
    Panneau t;
    t.p.afficheMorpho(1, "zibs", true);
    plat::ui::Controle& bouton = t.p.iconeMorpho(1);
    // A new drawing context for each call, so a list holds one drawing only and its size can be
    // checked.
    const auto dessin = [&] {
        plat::ui::ContexteDessin c;
        bouton.Dessine(c, bouton.Limites());
        return c.Liste();
    };
    using Element = plat::ui::ElementAffichage;
    // Off: the title alone, in black, no frame and no ground.
    std::vector<Element> liste = dessin();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].genre, Element::Texte);
    EXPECT_EQ(liste[0].texte, "m. plur.");
    EXPECT_EQ(liste[0].couleur, plat::ui::Couleur::Noir());
    // On (its form erased): a light grey ground under the same title.
    t.p.afficheMorpho(1, "", true);
    liste = dessin();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].genre, Element::Remplis);
    // Light but not white; red equal to blue below keeps the ground from leaning to either colour.
    EXPECT_GT(liste[0].couleur.rouge, 0.75);
    EXPECT_LT(liste[0].couleur.rouge, 1.0);
    EXPECT_EQ(liste[0].couleur.rouge, liste[0].couleur.bleu);
    EXPECT_EQ(liste[1].genre, Element::Texte);
    for (const Element& e : liste) EXPECT_NE(e.genre, Element::Trace);
    // Disabled: its title grey.
    bouton.MetsActif(false);
    liste = dessin();
    // The title is drawn last, over the ground, so `back()` finds it whether or not there is a
    // ground.
    EXPECT_NE(liste.back().couleur, plat::ui::Couleur::Noir());
}

TEST(ProprietesMotsDicoU, TheFormsLieOnAPaleYellowGroundFramedInOchre)
{
    Panneau t;
    plat::ui::Vue& fond = t.p.fondMorpho();
    // Under every form's button and field.
    const auto dessous = [&](const plat::ui::Rect& r) {
        const plat::ui::Rect& f = fond.Cadre();
        return r.x >= f.x && r.y >= f.y && r.x + r.largeur <= f.x + f.largeur && r.y + r.hauteur <= f.y + f.hauteur;
    };
    for (int code = 0; code < 4; ++code) {
        EXPECT_TRUE(dessous(t.p.iconeMorpho(code).Cadre())) << code;
        EXPECT_TRUE(dessous(t.p.champMorpho(code).Cadre())) << code;
    }
    const auto& freres = fond.SuperVue()->SousVues();
    // Subviews are drawn in order; anywhere but first, the ground would cover forms drawn before
    // it.
    EXPECT_EQ(freres.front().get(), &fond) << "drawn first, under the forms";
    plat::ui::ContexteDessin c;
    fond.Dessine(c, fond.Limites());
    ASSERT_EQ(c.Liste().size(), 2u);
    EXPECT_EQ(c.Liste()[0].genre, plat::ui::ElementAffichage::Remplis);
    // The `.0` matters: 253 / 255 in integers would be 0 and the expected colour black.
    EXPECT_EQ(c.Liste()[0].couleur, (plat::ui::Couleur{253 / 255.0, 251 / 255.0, 212 / 255.0, 1}));
    EXPECT_EQ(c.Liste()[1].genre, plat::ui::ElementAffichage::Trace);
    EXPECT_EQ(c.Liste()[1].couleur, (plat::ui::Couleur{233 / 255.0, 208 / 255.0, 132 / 255.0, 1}));
}

TEST(ProprietesMotsDicoU, AFormButtonClickedTwiceIsBackAndTheLogicToldTwice)
{
    outils_fichiers::DossierTemporaire dossier;
    // `dico` and `pont` are declared before `ajout`, which refers to both and so must be destroyed
    // first.
    DicoUsagerDisque dico;
    FenAjoutDicoEcran pont;
    DDialogue::InstalleTableAlertes();
    InstalleModeleVerbeUsager();
    dico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), "Dico perso v2");
    // The lookup answers "nothing" for any word, so no real dictionary weighs on the test.
    AjoutDicoCompte ajout(pont, dico, [](const char*, std::int32_t, int) { return MotDicoUsager::kEtatRien; });
    pont.DonneFenetre().MetsLogique(&ajout);
    ProprietesMotsDicoU& p = pont.DonneFenetre().proprietes();
    p.onActiveLesControles(true);
    plat::ui::Controle& bouton = p.iconeMorpho(3);
    const EtatControle avant = bouton.Etat();
    bouton.Clique();
    // The logic here only records, so this change of state comes from the panel and its button.
    EXPECT_NE(bouton.Etat(), avant);
    bouton.Clique();
    EXPECT_EQ(bouton.Etat(), avant);
    // Code 3 belongs to the feminine pair, so each click reports false, whichever way the button
    // went.
    EXPECT_EQ(ajout.clics, (std::vector<bool>{false, false}));
    // The masculine box tells the logic of the masculine pair.
    p.checkMorpho(true).Clique();
    EXPECT_EQ(ajout.clics.back(), true);
    // Detached by hand because `pont`, and the window in it, outlive `ajout`: the window would
    // otherwise keep a pointer to a destroyed object.
    pont.DonneFenetre().MetsLogique(nullptr);
}

TEST(ProprietesMotsDicoU, TheTwentyEightControlsEnabledTogether)
{
    Panneau t;
    t.p.onActiveLesControles(false);
    EXPECT_FALSE(t.p.controlesActifs());
    for (int n = 0; n < ProprietesMotsDicoU::kNbChecks; ++n) EXPECT_FALSE(t.p.check(n)->EstActif()) << n;
    for (int code = 0; code < 4; ++code) EXPECT_FALSE(t.p.iconeMorpho(code).EstActif());
    EXPECT_FALSE(t.p.modelesVerbe().rangees[0]->EstActif());
    // The fields are left out of the common switch: this one is still enabled after everything
    // else was turned off.
    EXPECT_TRUE(t.p.champMorpho(0).EstActif()) << "a form's field is the logic's to enable";
    t.p.onActiveLesControles(true);
    for (int n = 0; n < ProprietesMotsDicoU::kNbChecks; ++n) EXPECT_TRUE(t.p.check(n)->EstActif()) << n;
    // The accept buttons: hidden, then both enabled, both disabled once one
    // is clicked.
    EXPECT_TRUE(t.p.utilisateurAAccepte());
    t.p.afficherBoutonAccepter(true);
    EXPECT_FALSE(t.p.utilisateurAAccepte());
    t.p.boutonAccepterGraphie().Clique();
    // The spelling button was clicked, yet the forms button is disabled too, so only one answer
    // can be given.
    EXPECT_FALSE(t.p.boutonAccepterMorpho().EstActif());
    EXPECT_TRUE(t.p.utilisateurAAccepte());
}

TEST(ProprietesMotsDicoU, TheCategoryShowsItsOwnOptions)
{
    FenAjoutDicoEcran pont;
    FenDicoPerso& fen = pont.DonneFenetre();
    ProprietesMotsDicoU& p = fen.proprietes();
    // Box 5 belongs to the noun's options and the model rows to the verb's, so each stands for its
    // group in the checks below.
    fen.afficheCateg(7, true);
    EXPECT_FALSE(Cache(p.modelesVerbe().rangees[0]));
    EXPECT_TRUE(Cache(p.check(5)));
    EXPECT_TRUE(p.controlesActifs());
    // The second argument enables or disables the controls and is independent of which options
    // show: the noun's box is visible here but disabled.
    fen.afficheCateg(4, false);
    EXPECT_FALSE(Cache(p.check(5)));
    EXPECT_TRUE(Cache(p.modelesVerbe().rangees[0]));
    EXPECT_FALSE(p.check(5)->EstActif());
    // 0 and 12 are not categories and fall back to the proper noun's options, the same as 5.
    for (std::uint16_t c : {std::uint16_t{5}, std::uint16_t{0}, std::uint16_t{12}}) {
        fen.afficheCateg(c, true);
        EXPECT_FALSE(Cache(p.typeNomPropre().rangees[0])) << c;
        EXPECT_TRUE(Cache(p.check(5))) << c;
    }
}

TEST(ProprietesMotsDicoU, TheBridgesModelShowsItsRowAndItsNote)
{
    FenAjoutDicoEcran pont;
    InstalleModeleVerbeUsager();
    ProprietesMotsDicoU& p = pont.DonneFenetre().proprietes();
    for (int rangee = 0; rangee < kNbRangeesModelesVerbes; ++rangee) {
        // The bridge takes a model but answers with a row. Going from row to model and back covers
        // the mapping both ways for each row.
        pont.AfficheModeleVerbeU(static_cast<std::uint8_t>(DonneModeleDeRangee(rangee)));
        EXPECT_EQ(pont.DonneTypeModeleVerbeU(), rangee);
        EXPECT_FALSE(p.texteNote().empty()) << rangee;
        EXPECT_EQ(p.texteNote().find('\x0B'), std::string::npos) << "no emphasis mark shown";
    }
    EXPECT_EQ(p.modelesVerbe().rangees.size(), 4u);
    EXPECT_EQ(p.modelesVerbe().rangees[1]->Titre(), "finir");
    // The last model shown in the loop started a fade; the window must stop it when it closes, or
    // its timer would go on for a closed window.
    pont.DonneFenetre().window().DemandeFermeture();
    EXPECT_FALSE(p.fonduEnCours()) << "closing stops the fade";
}

TEST(ProprietesMotsDicoU, TwoNotesAFadeApartShareOneTimer)
{
    // Declared before the panel so that the fade's timer is made on this clock, and so that the
    // clock outlives the panel.
    testui::HorlogeFactice horloge;
    Panneau t;
    using std::chrono::milliseconds;
    // 0x8F is è in Mac Roman: the note comes in that encoding and is read back as UTF-8.
    t.p.afficheNoteModeleVerbeU("premi\x8Fre");
    EXPECT_EQ(t.p.texteNote(), "première");
    EXPECT_EQ(t.p.alphaNote(), 0);
    horloge.horloge->Avance(milliseconds(300));
    EXPECT_GT(t.p.alphaNote(), 0);
    EXPECT_LT(t.p.alphaNote(), 100);
    t.p.afficheNoteModeleVerbeU("seconde");
    EXPECT_EQ(t.p.alphaNote(), 0) << "the second note starts invisible";
    // Read right after the second note, with the first fade only 300 ms along: a timer left over
    // from it would make this 2.
    EXPECT_EQ(horloge.horloge->EnAttente(), 1u) << "one timer";
    // 999 ms and then 1 ms fix the end at exactly one second after the second note. The 300 ms
    // already spent on the first do not count towards it.
    horloge.horloge->Avance(milliseconds(999));
    EXPECT_LT(t.p.alphaNote(), 100);
    horloge.horloge->Avance(milliseconds(1));
    EXPECT_EQ(t.p.alphaNote(), 100) << "fully visible 1 s after it was shown";
    EXPECT_FALSE(t.p.fonduEnCours());
    // A finished fade leaves no timer waiting on the clock.
    EXPECT_EQ(horloge.horloge->EnAttente(), 0u);
}

// The note's emphasis shows in bold, the rest in the plain font; the fade
// colours the whole note black at the counter's opacity, from nothing to
// whole; the person's keys change nothing in it.
TEST(ProprietesMotsDicoU, TheNotesEmphasisIsBoldAndTheWholeNoteFadesIn)
{
    testui::HorlogeFactice horloge;
    Panneau t;
    // An emphasised passage starts with 0x0B and "G" and ends with 0x0B and "g". The letter
    // belongs to the mark and goes with it, so the text shown reads "comme aimer, se termine par
    // -er."
    t.p.afficheNoteModeleVerbeU(
        "comme \x0B"
        "Gaimer\x0B"
        "g, se termine par \x0B"
        "G-er\x0B"
        "g.");
    const plat::ui::StockageTexte& note = t.p.vueNote().Stockage();
    const std::string& texte = note.Texte();
    ASSERT_EQ(texte.find('\x0B'), std::string::npos) << "no mark shown";
    struct Cas {
        const char* mot;
        bool gras;
    };
    const auto police = [&](const char* mot) {
        const std::size_t p = texte.find(mot);
        EXPECT_NE(p, std::string::npos) << mot;
        // Positions are byte offsets; the note is plain ASCII, so they are also character offsets.
        return note.TexteAvecAttributs().AttributsA(static_cast<long>(p)).Attributs().police;
    };
    // Words from both emphasised passages and from the text before and between them, so that bold
    // left on after an end mark is caught.
    for (const Cas c : {Cas{"comme", false}, Cas{"aimer", true}, Cas{"termine", false}, Cas{"-er", true}}) {
        SCOPED_TRACE(c.mot);
        const auto p = police(c.mot);
        // Plain words must have a font of their own as well, and the next line reads it.
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->gras, c.gras);
    }
    // Gives the opacity shared by all runs, or a negative number that no expected value can match:
    // -1 without any run, -2 if a run has no colour, -3 if two runs differ. Bold splits the note
    // into several runs, and each has to fade alike.
    const auto opacite = [&] {
        const auto& plages = note.TexteAvecAttributs().Plages();
        double a = -1;
        for (const plat::ui::PlageAttributs& r : plages) {
            if (!r.Attributs().premierPlan.has_value()) return -2.0;
            // `a` is still -1 at the first run, which has nothing to be compared with.
            if (a >= 0 && r.Attributs().premierPlan->alpha != a) return -3.0;
            a = r.Attributs().premierPlan->alpha;
        }
        return a;
    };
    EXPECT_DOUBLE_EQ(opacite(), 0.0) << "shown invisible";
    horloge.horloge->Avance(std::chrono::milliseconds(500));
    // The counter goes from 0 to 100, so one step is 0.01; the tolerance allows a single step of
    // lag at the halfway point.
    EXPECT_NEAR(opacite(), 0.5, 0.011);
    horloge.horloge->Avance(std::chrono::milliseconds(500));
    EXPECT_DOUBLE_EQ(opacite(), 1.0);
    // Each step sets the colour again and must leave the font of the run alone.
    EXPECT_TRUE(police("aimer")->gras) << "the fade keeps the emphasis";

    // Read only.
    const std::string avant = texte;
    // The caret is put at the start so that the key has a definite place to insert its letter if
    // the view accepted it.
    t.p.vueNote().MetsSelection(0, 0);
    t.p.vueNote().keyDown(plat::ui::EvenementClavier{"x"});
    EXPECT_EQ(note.Texte(), avant);
}
