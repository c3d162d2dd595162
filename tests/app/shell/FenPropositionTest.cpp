// The completion pop-up: its frame under the field, the keys (Return,
// Shift-Return, the arrows, Delete over a completion), choosing with
// "Forme", late asynchronous answers dropped after a choice, the colours of
// a selected proposal and what happens without a delegate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/FenProposition.h"
#include "app/shell/TexoSearchField.h"
#include "platform/ui/Fenetre.h"

using namespace plat::ui;

namespace {

Proposition Prop(const std::string& forme, const std::string& categorie = "nom")
{
    Proposition p;
    p.valeurs["forme"] = TexteAttribue(forme);
    p.valeurs["categorie"] = TexteAttribue(categorie);
    return p;
}

class Delegue : public DelegueFenProposition {
public:
    bool fenPropositionADesPropositionsPour(FenProposition&, const std::string& tape,
                                            std::vector<Proposition>& liste) override
    {
        if (asynchrone) return false;
        demandes.push_back(tape);
        for (int i = 0; i < nombre; ++i) liste.push_back(Prop(tape + std::string(static_cast<size_t>(i + 1), 'e')));
        return true;
    }
    bool fenPropositionDemandeDesPropositionsPour(FenProposition&, const std::string& tape) override
    {
        if (!asynchrone) return false;
        demandes.push_back(tape);
        return true;
    }
    bool fenPropositionAChoisitProposition(FenProposition&, const Proposition& p, bool& onFerme) override
    {
        choix.push_back(p.valeurs.count(kFPForme) ? "Forme=" + p.Valeur(kFPForme) : p.Valeur("forme"));
        onFerme = fermer;
        return true;
    }
    bool asynchrone = false;
    bool fermer = true;
    int nombre = 3;
    std::vector<std::string> demandes, choix;
};

struct Fixture {
    Fixture()
    {
        fenetre.OrdonneDevant();
        champ = &fenetre.VueContenu().AjouteNouvelle<TexoSearchField>(Rect{20, 300, 200, 22});
        pop =
            std::make_unique<FenProposition>(*champ,
                                             std::vector<AttributsColonneProposition>{
                                                 {"forme", 0.7, 0, std::nullopt}, {"categorie", 0.3, 0, std::nullopt}},
                                             AttributsTableProposition{std::nullopt, 17});
        pop->metsDeleguay(&delegue);
    }
    void Tape(const std::string& t)
    {
        champ->insereTexte(t);
        pop->controlTextDidChange();
    }
    Fenetre fenetre{Rect{100, 100, 400, 400}};
    TexoSearchField* champ = nullptr;
    Delegue delegue;
    std::unique_ptr<FenProposition> pop;
};

}  // namespace

TEST(FenProposition, TroisPropositionsSousLeChamp)
{
    Fixture f;
    EXPECT_EQ(f.pop->fenetre().Alpha(), 0.93);
    EXPECT_FALSE(f.pop->fenetre().isOpaque());
    f.Tape("chat");
    EXPECT_EQ(f.delegue.demandes, (std::vector<std::string>{"chat"}));
    EXPECT_TRUE(f.pop->estAttachee());
    EXPECT_TRUE(f.pop->fenetre().EstVisible());
    // 3 × 17 + 1 high, its top at the bottom of the field (y 300 to 322 in
    // the window at 100, 100, whose views go down from its top).
    EXPECT_EQ(f.pop->fenetre().Cadre(), (Rect{120, 422, 200, 52}));
    EXPECT_EQ(f.pop->largeursColonnes(), (std::vector<double>{140, 60}));
    EXPECT_EQ(f.pop->tablePropositions().LigneChoisie(), 0);
    EXPECT_EQ(f.pop->tableViewObjectValue(0, 2), "chateee");
    EXPECT_EQ(f.pop->tableViewObjectValue(1, 2), "nom");
    EXPECT_EQ(f.pop->tableViewObjectValue(0, 3), "");
    EXPECT_EQ(f.pop->vedetteTapee(), "chat");
}

TEST(FenProposition, RetourEtMajRetour)
{
    struct Cas {
        bool afficher;
        unsigned modificateurs;
        const char* attendu;
    };
    for (const Cas& c : {Cas{false, 0, "Forme=chat"}, Cas{true, kModMajuscule, "Forme=chat"}, Cas{true, 0, "chate"}}) {
        Fixture f;
        f.champ->insereTexte("chat");
        if (c.afficher) f.pop->controlTextDidChange();
        EXPECT_TRUE(f.pop->controlTextViewDoCommandBySelector(kInsereLigne, c.modificateurs));
        EXPECT_EQ(f.delegue.choix, (std::vector<std::string>{c.attendu}));
        EXPECT_FALSE(f.pop->fenetre().EstVisible());
        EXPECT_TRUE(f.pop->refuseProposition());
    }
}

TEST(FenProposition, FlechesAuxBoutsGardentLaSelectionEtSontPrises)
{
    Fixture f;
    EXPECT_FALSE(f.pop->controlTextViewDoCommandBySelector(kDescend));  // hidden: the field's
    f.Tape("chat");
    EXPECT_TRUE(f.pop->controlTextViewDoCommandBySelector(kMonte));
    EXPECT_EQ(f.pop->tablePropositions().LigneChoisie(), 0);
    EXPECT_TRUE(f.pop->controlTextViewDoCommandBySelector(kDescend));
    EXPECT_TRUE(f.pop->controlTextViewDoCommandBySelector(kDescend));
    EXPECT_TRUE(f.pop->controlTextViewDoCommandBySelector(kDescend));
    EXPECT_EQ(f.pop->tablePropositions().LigneChoisie(), 2);
    EXPECT_TRUE(f.pop->controlTextViewDoCommandBySelector(kMonte));
    EXPECT_EQ(f.pop->tablePropositions().LigneChoisie(), 1);
    EXPECT_FALSE(f.pop->controlTextViewDoCommandBySelector("moveLeft:"));
    f.pop->controlTextViewDoCommandBySelector(kInsereLigne);
    EXPECT_EQ(f.delegue.choix, (std::vector<std::string>{"chatee"}));
}

TEST(FenProposition, EffacerUneCompletionEnleveAussiLaDerniereLettre)
{
    Fixture f;
    f.Tape("ché");
    // The field completes with a proposal, the completion selected after
    // the typed text (positions in UTF-16 units).
    f.champ->setStringValue("chée");
    f.champ->setSelection(PlageTexte{3, 1});
    EXPECT_FALSE(f.pop->controlTextViewDoCommandBySelector(kEffaceArriere));
    EXPECT_EQ(f.champ->selection(), (PlageTexte{2, 2}));  // "é" and "e": the field deletes them
    // The text before the selection is not the typed text: it stays.
    f.champ->setSelection(PlageTexte{2, 0});
    EXPECT_FALSE(f.pop->controlTextViewDoCommandBySelector(kEffaceArriere));
    EXPECT_EQ(f.champ->selection(), (PlageTexte{2, 0}));
    // Without completing forms, Delete is the field's alone.
    f.pop->metsCompleteForme(false);
    f.champ->setSelection(PlageTexte{3, 1});
    EXPECT_FALSE(f.pop->controlTextViewDoCommandBySelector(kEffaceArriere));
    EXPECT_EQ(f.champ->selection(), (PlageTexte{3, 1}));
}

TEST(FenProposition, UneReponseTardiveApresUnChoixEstIgnoree)
{
    Fixture f;
    f.delegue.asynchrone = true;
    f.Tape("ch");
    EXPECT_FALSE(f.pop->fenetre().EstVisible());
    f.pop->metsPropositions({Prop("chat"), Prop("chien")});
    EXPECT_TRUE(f.pop->fenetre().EstVisible());
    f.pop->controlTextViewDoCommandBySelector(kInsereLigne);
    EXPECT_EQ(f.delegue.choix, (std::vector<std::string>{"chat"}));
    f.pop->metsPropositions({Prop("cheval")});  // late: dropped
    EXPECT_FALSE(f.pop->fenetre().EstVisible());
    EXPECT_EQ(f.pop->numberOfRowsInTableView(), 2);
    f.Tape("e");  // typing again accepts proposals
    f.pop->metsPropositions({Prop("chevreuil")});
    EXPECT_TRUE(f.pop->fenetre().EstVisible());
}

TEST(FenProposition, ChampVideFinDEditionEtListeVideCachent)
{
    Fixture f;
    f.Tape("chat");
    f.champ->setStringValue("");
    f.pop->controlTextDidChange();
    EXPECT_FALSE(f.pop->fenetre().EstVisible());
    EXPECT_FALSE(f.pop->estAttachee());
    f.Tape("ch");
    EXPECT_TRUE(f.pop->fenetre().EstVisible());
    f.pop->controlTextDidEndEditing();
    EXPECT_FALSE(f.pop->fenetre().EstVisible());
    f.delegue.nombre = 0;
    f.Tape("x");
    EXPECT_FALSE(f.pop->fenetre().EstVisible());
}

TEST(FenProposition, LeDelegueGardeLaFenetreOuverte)
{
    Fixture f;
    f.delegue.fermer = false;
    f.Tape("chat");
    f.pop->choisirSelection();
    EXPECT_TRUE(f.pop->fenetre().EstVisible());
    EXPECT_EQ(f.delegue.choix, (std::vector<std::string>{"chate"}));
}

// A single click on a proposal selects it; a double click chooses it and
// closes the pop-up, as Return does.
TEST(FenProposition, UnDoubleClicChoisitLaProposition)
{
    Fixture f;
    f.Tape("chat");
    f.pop->tablePropositions().CliqueLigne(2, 1);
    EXPECT_EQ(f.pop->tablePropositions().LigneChoisie(), 2);
    EXPECT_TRUE(f.delegue.choix.empty());
    EXPECT_TRUE(f.pop->fenetre().EstVisible());
    f.pop->tablePropositions().CliqueLigne(1, 2);
    EXPECT_EQ(f.delegue.choix, (std::vector<std::string>{"chatee"}));
    EXPECT_FALSE(f.pop->fenetre().EstVisible());
}

TEST(FenProposition, SansDelegueLaFenetreSeCacheEtRienNEstChoisi)
{
    Fixture f;
    f.pop->metsDeleguay(nullptr);
    f.Tape("chat");
    EXPECT_FALSE(f.pop->fenetre().EstVisible());
    EXPECT_TRUE(f.pop->controlTextViewDoCommandBySelector(kInsereLigne));
}

TEST(FenProposition, CouleurInverseeQuandChoisieEtAvecLeFocus)
{
    Fixture f;
    Proposition rouge = Prop("rouge");
    rouge.couleur = Couleur{1, 0, 0, 1};
    f.champ->insereTexte("r");
    f.pop->metsPropositions({rouge, Prop("rose")});
    const auto couleur = [](const TexteAttribue& t) { return t.AttributsA(0).Attributs().premierPlan; };
    EXPECT_EQ(couleur(f.pop->tableViewWillDisplayCell(0, 0)), (Couleur{1, 0, 0, 1}));
    f.pop->fenetre().PrendsPremierRepondeur(&f.pop->tablePropositions());
    EXPECT_EQ(couleur(f.pop->tableViewWillDisplayCell(0, 0)), (Couleur{0, 1, 1, 1}));
    EXPECT_FALSE(couleur(f.pop->tableViewWillDisplayCell(0, 1)).has_value());  // not selected: plain
}

// The pop-up is the field's delegate: the person's editing of the field on
// screen (its text, its keys' commands with the selection, the end of the
// editing) reaches it through the field, and the window hangs under the
// field. A second pop-up on the field takes the delegate; the first one
// gone leaves it.
TEST(FenProposition, LEditionDuChampArriveParLeChampDontElleEstLeDelegue)
{
    Fixture f;
    EXPECT_EQ(f.champ->delegate(), f.pop.get());
    EXPECT_EQ(f.pop->fenetre().VueAncre(), f.champ);
    NatureControle& natif = *f.champ;
    natif.TexteEditeNatif("ch", 2, 0);
    EXPECT_EQ(f.champ->stringValue(), "ch");
    EXPECT_EQ(f.delegue.demandes, (std::vector<std::string>{"ch"}));
    EXPECT_TRUE(f.pop->estAttachee());
    std::size_t debut = 2, longueur = 0;
    EXPECT_TRUE(natif.CommandeNative(kDescend, 0, debut, longueur));
    EXPECT_EQ(f.pop->tablePropositions().LigneChoisie(), 1);
    // Left to the field: an arrow to the left, Delete inside the typed
    // text (the selection as it was).
    EXPECT_FALSE(natif.CommandeNative("moveLeft:", 0, debut, longueur));
    debut = 1;
    EXPECT_FALSE(natif.CommandeNative(kEffaceArriere, 0, debut, longueur));
    EXPECT_EQ(debut, 1u);
    EXPECT_EQ(longueur, 0u);
    // «ché» typed, completed by the program as «chéri», the completion
    // selected: Delete takes the last letter typed with it.
    natif.TexteEditeNatif("ché", 3, 0);
    f.champ->setStringValue("chéri");
    debut = 3;
    longueur = 2;
    EXPECT_FALSE(natif.CommandeNative(kEffaceArriere, 0, debut, longueur));
    EXPECT_EQ(debut, 2u);
    EXPECT_EQ(longueur, 3u);
    // Return chooses the selected proposal; the end of the editing hides.
    natif.TexteEditeNatif("chat", 4, 0);
    EXPECT_TRUE(natif.CommandeNative(kInsereLigne, 0, debut, longueur));
    EXPECT_EQ(f.delegue.choix, (std::vector<std::string>{"chate"}));
    natif.TexteEditeNatif("chats", 5, 0);
    EXPECT_TRUE(f.pop->fenetre().EstVisible());
    natif.FinEditionNative();
    EXPECT_FALSE(f.pop->fenetre().EstVisible());

    auto seconde = std::make_unique<FenProposition>(
        *f.champ, std::vector<AttributsColonneProposition>{{"forme", 1, 0, std::nullopt}}, std::nullopt);
    EXPECT_EQ(f.champ->delegate(), seconde.get());
    f.pop.reset();
    EXPECT_EQ(f.champ->delegate(), seconde.get());
    seconde.reset();
    EXPECT_EQ(f.champ->delegate(), nullptr);
    // Without a delegate the field keeps its keys and follows its text.
    EXPECT_FALSE(natif.CommandeNative(kInsereLigne, 0, debut, longueur));
    natif.TexteEditeNatif("chien", 5, 0);
    EXPECT_EQ(f.champ->stringValue(), "chien");
}
