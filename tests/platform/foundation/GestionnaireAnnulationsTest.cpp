/*
 * Checks an undo manager that keeps groups of actions on an undo stack and a redo stack. An action
 * that registers again while it is being undone lands on the redo stack, and while being redone on
 * the undo stack; the helper below does so each time and logs each flip, so the journal shows both
 * direction and order. Outside a group each registration is a step of its own, while nested groups
 * join the outermost one. Actions hold plain pointers and references, so what they name has to
 * stay alive and in place until they are run or dropped.
 */
#include "platform/foundation/GestionnaireAnnulations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using plat::GestionnaireAnnulations;

namespace {

// A value that an action flips between two states, registering itself
// again each time, as an undo operation does.
struct Bascule {
    // The manager and the journal are only referred to, so the tests declare them first and they
    // outlive the object.
    GestionnaireAnnulations& g;
    std::vector<std::string>& journal;
    std::string nom;
    // Starts as done: the first undo makes it false and logs a minus sign, the redo a plus sign.
    bool fait = true;
    void Enregistre()
    {
        // The action captures this, so the object must not be moved or copied elsewhere once it
        // has registered.
        g.EnregistreAction(this, [this](GestionnaireAnnulations&) {
            fait = !fait;
            journal.push_back(nom + (fait ? "+" : "-"));
            // Registering from inside the running action is what feeds the opposite stack; without
            // it an undo would leave nothing to redo.
            Enregistre();
        });
    }
};

}  // namespace

TEST(GestionnaireAnnulations, UneActionAlterneEntreAnnulerEtRetablir)
{
    GestionnaireAnnulations g;
    std::vector<std::string> journal;
    Bascule a{g, journal, "a"};
    EXPECT_FALSE(g.PeutAnnuler());
    a.Enregistre();
    // The name goes to the step just registered, although no group is open any more, and then
    // follows it from stack to stack.
    g.MetsNomAction("Corriger");
    EXPECT_TRUE(g.PeutAnnuler());
    EXPECT_FALSE(g.PeutRetablir());
    EXPECT_EQ(g.NomAnnulation(), "Corriger");
    ASSERT_TRUE(g.Annule());
    EXPECT_FALSE(a.fait);
    EXPECT_FALSE(g.PeutAnnuler());
    ASSERT_TRUE(g.PeutRetablir());
    EXPECT_EQ(g.NomRetablissement(), "Corriger");
    ASSERT_TRUE(g.Retablit());
    EXPECT_TRUE(a.fait);
    EXPECT_EQ(g.NomAnnulation(), "Corriger");
    ASSERT_TRUE(g.Annule());
    ASSERT_TRUE(g.Retablit());
    EXPECT_EQ(journal, (std::vector<std::string>{"a-", "a+", "a-", "a+"}));
    // The last redo moved the only step back to the undo stack, so there is nothing more to redo.
    EXPECT_FALSE(g.Retablit());
}

TEST(GestionnaireAnnulations, UnGroupeSAnnuleEnUneFoisALEnvers)
{
    GestionnaireAnnulations g;
    std::vector<std::string> journal;
    Bascule a{g, journal, "a"};
    Bascule b{g, journal, "b"};
    Bascule c{g, journal, "c"};
    g.CommenceGroupe();
    // The name is set while the group is still empty and holds for the whole of it once closed.
    g.MetsNomAction("Corriger cas identiques");
    a.Enregistre();
    g.CommenceGroupe();  // nested: closed by the outermost end only
    b.Enregistre();
    g.TermineGroupe();
    EXPECT_EQ(g.NiveauGroupe(), 1u);
    c.Enregistre();
    g.TermineGroupe();
    EXPECT_EQ(g.NbAnnulations(), 1u);
    EXPECT_EQ(g.NomAnnulation(), "Corriger cas identiques");
    ASSERT_TRUE(g.Annule());
    // The group runs last registered first. Its actions register again in the order c, b, a, so
    // the redo, reversed in its turn, runs a, b, c.
    EXPECT_EQ(journal, (std::vector<std::string>{"c-", "b-", "a-"}));
    EXPECT_EQ(g.NbRetablissements(), 1u);
    EXPECT_EQ(g.NomRetablissement(), "Corriger cas identiques");
    ASSERT_TRUE(g.Retablit());
    EXPECT_EQ(journal, (std::vector<std::string>{"c-", "b-", "a-", "a+", "b+", "c+"}));
    EXPECT_EQ(g.NbAnnulations(), 1u);
}

TEST(GestionnaireAnnulations, UneNouvelleActionVideLesRetablissements)
{
    GestionnaireAnnulations g;
    std::vector<std::string> journal;
    Bascule a{g, journal, "a"};
    Bascule b{g, journal, "b"};
    a.Enregistre();
    ASSERT_TRUE(g.Annule());
    ASSERT_TRUE(g.PeutRetablir());
    // A registration from outside an undo or a redo starts a new history: the undone step of a can
    // no longer be redone, and b is the one step left.
    b.Enregistre();
    EXPECT_FALSE(g.PeutRetablir());
    EXPECT_EQ(g.NbAnnulations(), 1u);
    // An empty group leaves nothing.
    g.CommenceGroupe();
    g.TermineGroupe();
    EXPECT_EQ(g.NbAnnulations(), 1u);
    // An end without a beginning does nothing.
    g.TermineGroupe();
    EXPECT_EQ(g.NiveauGroupe(), 0u);
}

TEST(GestionnaireAnnulations, EnleverToutLibereLesActions)
{
    GestionnaireAnnulations g;
    auto temoin = std::make_shared<int>(0);
    // Watches the captured integer without keeping it alive: once temoin is reset, the two stored
    // actions are its only owners.
    std::weak_ptr<int> faible = temoin;
    g.EnregistreAction(nullptr, [temoin](GestionnaireAnnulations&) {});
    g.EnregistreAction(nullptr, [temoin](GestionnaireAnnulations&) {});
    temoin.reset();
    EXPECT_FALSE(faible.expired());
    g.EnleveToutesActions();
    EXPECT_TRUE(faible.expired());
    EXPECT_FALSE(g.PeutAnnuler());
    EXPECT_FALSE(g.Annule());
}

TEST(GestionnaireAnnulations, UneActionQuiOublieToutPendantLAnnulation)
{
    GestionnaireAnnulations g;
    int appels = 0;
    g.CommenceGroupe();
    g.EnregistreAction(nullptr, [&appels](GestionnaireAnnulations&) { ++appels; });
    // Registered second, so it runs first. It empties the history in the middle of the undo, and
    // the other action of the group must then never run.
    g.EnregistreAction(nullptr, [&appels](GestionnaireAnnulations& m) {
        ++appels;
        m.EnleveToutesActions();
        // What it registers after that is not kept either.
        m.EnregistreAction(nullptr, [](GestionnaireAnnulations&) {});
    });
    g.TermineGroupe();
    // Still answers true, since one action did run before the history went.
    ASSERT_TRUE(g.Annule());
    // The history dropped by the last action stops the group there.
    EXPECT_EQ(appels, 1);
    EXPECT_FALSE(g.PeutAnnuler());
    EXPECT_FALSE(g.PeutRetablir());
    // Registrations count again once the step is over.
    g.EnregistreAction(nullptr, [](GestionnaireAnnulations&) {});
    EXPECT_TRUE(g.PeutAnnuler());
}

TEST(GestionnaireAnnulations, EnleverLesActionsDUneCible)
{
    GestionnaireAnnulations g;
    std::vector<std::string> journal;
    Bascule a{g, journal, "a"};
    Bascule b{g, journal, "b"};
    a.Enregistre();
    g.CommenceGroupe();
    a.Enregistre();
    b.Enregistre();
    g.TermineGroupe();
    // Goes inside groups as well: the step holding a alone disappears, and the mixed group keeps
    // b, so two steps become one.
    g.EnleveActionsDe(&a);
    EXPECT_EQ(g.NbAnnulations(), 1u);
    ASSERT_TRUE(g.Annule());
    EXPECT_EQ(journal, (std::vector<std::string>{"b-"}));
}

TEST(GestionnaireAnnulations, AnnulerFermeLeGroupeOuvert)
{
    GestionnaireAnnulations g;
    std::vector<std::string> journal;
    Bascule a{g, journal, "a"};
    g.CommenceGroupe();
    a.Enregistre();
    // An open group that already holds an action counts as something to undo.
    EXPECT_TRUE(g.PeutAnnuler());
    // The group is closed first and then undone as a step, which brings the level back to 0.
    ASSERT_TRUE(g.Annule());
    EXPECT_EQ(g.NiveauGroupe(), 0u);
    EXPECT_FALSE(a.fait);
}

// A bound on the undo stack keeps the most recent groups, on both stacks;
// a bound set later drops the oldest at once; 0 is no bound.
TEST(GestionnaireAnnulations, LesNiveauxGardentLesGroupesLesPlusRecents)
{
    GestionnaireAnnulations g;
    std::vector<int> annulees;
    for (int i = 0; i < 5; ++i)
        g.EnregistreAction(nullptr, [&annulees, i](GestionnaireAnnulations&) { annulees.push_back(i); });
    // Of the steps 0 to 4 the bound leaves 2, 3 and 4; the next three registrations push those out
    // one by one, leaving 5, 6 and 7.
    g.MetsNiveauxAnnulation(3);
    EXPECT_EQ(g.NbAnnulations(), 3u);
    for (int i = 5; i < 8; ++i)
        g.EnregistreAction(nullptr, [&annulees, i](GestionnaireAnnulations&) { annulees.push_back(i); });
    EXPECT_EQ(g.NbAnnulations(), 3u);
    while (g.Annule()) {
    }
    EXPECT_EQ(annulees, (std::vector<int>{7, 6, 5}));
    // Redo registrations go through the same bound.
    std::vector<std::string> journal;
    GestionnaireAnnulations h;
    h.MetsNiveauxAnnulation(2);
    // Held by pointer so that each address stays fixed: a vector of the objects themselves would
    // move them as it grows, and the registered actions would keep the old addresses.
    std::vector<std::unique_ptr<Bascule>> bascules;
    for (const char* nom : {"a", "b", "c"}) {
        bascules.push_back(std::make_unique<Bascule>(Bascule{h, journal, nom}));
        bascules.back()->Enregistre();
    }
    // Three were registered under a bound of 2, so the step of a is gone and the third undo below
    // finds nothing.
    EXPECT_EQ(h.NbAnnulations(), 2u);
    EXPECT_TRUE(h.Annule());
    EXPECT_TRUE(h.Annule());
    EXPECT_FALSE(h.Annule());
    EXPECT_EQ(h.NbRetablissements(), 2u);
    EXPECT_EQ(journal, (std::vector<std::string>{"c-", "b-"}));
    h.MetsNiveauxAnnulation(0);
    EXPECT_EQ(h.NiveauxAnnulation(), 0u);
}
