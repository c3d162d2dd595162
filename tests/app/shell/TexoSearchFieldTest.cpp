// The dictionaries' search field: the formatter keeps it on one line, and a
// drop of a word object goes to the target while plain text sets the field
// and sends its action.
#include <gtest/gtest.h>

#include <cstring>

#include "app/corrector/InterfaceAnalexMotResultatObjC.h"
#include "app/shell/TexoSearchField.h"

using namespace plat::ui;

namespace {

std::shared_ptr<TexoSearchFieldFormatter> Formateur()
{
    return std::make_shared<TexoSearchFieldFormatter>();
}

class Cible : public DelegueFenetre, public RecoitMotResultat {
public:
    void vedetteRecoitMotResultat(InterfaceAnalexMotResultatObjC& mot) override { recus.push_back(mot.Resultat().mot); }
    std::vector<std::string> recus;
};

}  // namespace

TEST(TexoSearchFieldFormatter, LesBlancsDeviennentDesEspaces)
{
    TexoSearchFieldFormatter f;
    struct Cas {
        std::string proposee;
        bool valide;
        std::string attendue;
    };
    for (const Cas& cas : {Cas{"maison", true, "maison"}, Cas{"a b", false, "a b"}, Cas{"a\tb", false, "a b"},
                           Cas{"a\r\nb", false, "a  b"},
                           Cas{"a\xc2\xa0"
                               "b",
                               false, "a b"},
                           Cas{"l\xe2\x80\xa8"
                               "e",
                               false, "l e"},
                           Cas{"été", true, "été"}}) {
        std::string s = cas.proposee;
        PlageTexte sel{3, 0};
        EXPECT_EQ(f.isPartialStringValid(&s, &sel, "", PlageTexte{}, nullptr), cas.valide) << cas.proposee;
        EXPECT_EQ(s, cas.attendue);
        EXPECT_EQ(sel, (PlageTexte{3, 0}));
    }
    std::string d;
    EXPECT_TRUE(f.getObjectValue(&d, "mot", nullptr));
    EXPECT_EQ(d, "mot");
    EXPECT_TRUE(f.getObjectValue(nullptr, "mot", nullptr));
    EXPECT_EQ(f.stringForObjectValue("x"), "x");
}

TEST(TexoSearchField, UnCollageDeDeuxLignesDonneUneLigne)
{
    TexoSearchField champ;
    champ.setFormatter(Formateur());
    champ.setStringValue("un mot");
    champ.setSelection(PlageTexte{2, 1});
    champ.insereTexte("e\nautre\n");
    EXPECT_EQ(champ.stringValue(), "une autre mot");
    EXPECT_EQ(champ.selection(), (PlageTexte{10, 0}));
    champ.insereTexte(" ");
    EXPECT_EQ(champ.stringValue(), "une autre  mot");
    // Set by program: the tab shows as a space; attributes are dropped.
    champ.setStringValue("a\tb");
    EXPECT_EQ(champ.stringValue(), "a b");
    champ.setAttributedStringValue(TexteAttribue("c\nd"));
    EXPECT_EQ(champ.stringValue(), "c d");
    TexoSearchField sansFormateur;
    sansFormateur.setStringValue("a\tb");
    EXPECT_EQ(sansFormateur.stringValue(), "a\tb");
}

TEST(TexoSearchField, LesDepots)
{
    Fenetre fenetre;
    Cible delegue;
    fenetre.MetsDelegue(&delegue);
    auto& champ = fenetre.VueContenu().AjouteNouvelle<TexoSearchField>(Rect{0, 0, 200, 22});
    champ.setFormatter(Formateur());
    int actions = 0;
    champ.MetsAction([&](Controle&) { ++actions; });
    PressePapiers pp("glisser");

    // A word object from a list: to the window's delegate, no action.
    InterfaceAnalexAbs::MotResultat r;
    std::strcpy(r.mot, "demeure");
    pp.DeclareTypes({PressePapiers::kTypeTexte, InterfaceAnalexMotResultatObjC::kTypePressePapiers});
    pp.MetsDonnees(PressePapiers::kTypeTexte, "demeure");
    pp.MetsDonnees(InterfaceAnalexMotResultatObjC::kTypePressePapiers, InterfaceAnalexMotResultatObjC(r).Archive());
    EXPECT_EQ(champ.draggingEntered(InfoGlisser{pp, kGlisserCopie | kGlisserDeplace}), kGlisserCopie);
    EXPECT_TRUE(champ.performDragOperation(InfoGlisser{pp, kGlisserCopie}));
    EXPECT_EQ(delegue.recus, (std::vector<std::string>{"demeure"}));
    EXPECT_EQ(actions, 0);

    // Plain text from elsewhere: set, then the action.
    pp.DeclareTypes({PressePapiers::kTypeTexte});
    pp.MetsDonnees(PressePapiers::kTypeTexte, "logis\n");
    EXPECT_TRUE(champ.performDragOperation(InfoGlisser{pp, kGlisserGenerique}));
    EXPECT_EQ(champ.stringValue(), "logis ");
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(delegue.recus.size(), 1u);

    // Damaged word data: the text is set and the action goes.
    pp.MetsDonnees(InterfaceAnalexMotResultatObjC::kTypePressePapiers, "abime");
    EXPECT_TRUE(champ.performDragOperation(InfoGlisser{pp, kGlisserCopie}));
    EXPECT_EQ(actions, 2);

    // A source that allows only moving, or no text: refused.
    EXPECT_EQ(champ.draggingEntered(InfoGlisser{pp, kGlisserDeplace}), kGlisserAucune);
    PressePapiers vide("vide");
    EXPECT_EQ(champ.draggingEntered(InfoGlisser{vide, kGlisserCopie}), kGlisserAucune);

    // A target of its own comes before the window's delegate.
    Cible propre;
    champ.setTarget(&propre);
    pp.MetsDonnees(InterfaceAnalexMotResultatObjC::kTypePressePapiers, InterfaceAnalexMotResultatObjC(r).Archive());
    champ.performDragOperation(InfoGlisser{pp, kGlisserCopie});
    EXPECT_EQ(propre.recus.size(), 1u);
    EXPECT_EQ(delegue.recus.size(), 1u);
}
