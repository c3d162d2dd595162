// Tests of the editable combo box: the program's text and items without
// the action, the person's pick of an item and typed text with it, an item
// that is not there and a disabled control refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ChampCombine.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/Fenetre.h"

namespace {

using namespace plat::ui;

// A combo box with three items whose action records the text. The action is set before the items
// are added, so an action run by AjouteElement would show up in the list.
struct Remplacer {
    Remplacer() : champ(Rect{0, 0, 160, 22})
    {
        // The text is read while the action runs, so the list also proves that the new text was in
        // place before the action.
        champ.MetsAction([this](Controle& c) { actions.push_back(static_cast<ChampCombine&>(c).Texte()); });
        for (const char* m : {"maison", "demeure", "logis"}) champ.AjouteElement(m);
    }
    ChampCombine champ;
    std::vector<std::string> actions;
};

TEST(ChampCombine, TheProgramsTextAndItemsRunNoAction)
{
    Remplacer r;
    EXPECT_EQ(r.champ.NombreElements(), 3);
    // -1 means that the text matches no item, as here before any text is set.
    EXPECT_EQ(r.champ.IndexDuTexte(), -1);
    r.champ.MetsTexte("demeure");
    EXPECT_EQ(r.champ.IndexDuTexte(), 1);
    EXPECT_EQ(r.champ.ValeurArbre(), "demeure");
    // Removing the items leaves the text alone, but it no longer matches one, so the index goes
    // from 1 back to -1.
    r.champ.RetireTousLesElements();
    EXPECT_EQ(r.champ.NombreElements(), 0);
    EXPECT_EQ(r.champ.IndexDuTexte(), -1);
    EXPECT_EQ(r.champ.Texte(), "demeure") << "the text stays";
    EXPECT_TRUE(r.actions.empty());
}

TEST(ChampCombine, ThePersonsPickOrTypedTextBecomesTheTextThenActs)
{
    Remplacer r;
    EXPECT_TRUE(r.champ.ChoisisElement(2));
    EXPECT_EQ(r.champ.Texte(), "logis");
    EXPECT_TRUE(r.champ.ValideTexte("foyer"));
    EXPECT_EQ(r.champ.IndexDuTexte(), -1) << "a typed text need not be an item";
    EXPECT_EQ(r.actions, (std::vector<std::string>{"logis", "foyer"}));
}

TEST(ChampCombine, RefusesAnItemThatIsNotThereAndADisabledControl)
{
    Remplacer r;
    r.champ.MetsTexte("maison");
    // 3 is one past the last item, and -1 is what IndexDuTexte gives for no match: passing that
    // result straight on must not pick anything.
    for (int index : {3, -1}) EXPECT_FALSE(r.champ.ChoisisElement(index)) << index;
    // Disabling blocks the pick and the typed text; both answer false, change no text and run no
    // action.
    r.champ.MetsActif(false);
    EXPECT_FALSE(r.champ.ChoisisElement(1));
    EXPECT_FALSE(r.champ.ValideTexte("foyer"));
    EXPECT_EQ(r.champ.Texte(), "maison");
    EXPECT_TRUE(r.actions.empty());
}

TEST(ChampCombine, ItsTreeDumpLineHoldsItsText)
{
    Fenetre f(Rect{0, 0, 200, 40});
    auto& c = f.VueContenu().AjouteNouvelle<ChampCombine>(Rect{10, 10, 160, 22});
    c.MetsIdentifiant("remplacer");
    c.MetsTexte("logis");
    // Searched inside the dump, which also describes the window. The order of the fields and their
    // quoting are part of the check, so changing the dump's format means changing this text.
    EXPECT_NE(DumpArbre(f).find("champcombine id=\"remplacer\" titre=\"\" valeur=\"logis\" actif 10,10,160,22"),
              std::string::npos)
        << DumpArbre(f);
}

}  // namespace
