/*
 * Checks whom a publisher calls and in what order, including when a subscriber changes the list,
 * notifies again or throws during its own call. Notifie reaches each subscriber through
 * RecoisNotification, which adds a name:code:value line to a journal shared by the test's
 * subscribers, so one comparison shows both the calls and their order. The optional action then
 * runs inside that call. The journal must outlive the subscribers, which hold a reference to it.
 */
#include "base/styled/Abonnay.h"
#include "base/styled/Abonneur.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A subscriber that logs each call and may run an action during it.
class Abonne : public Abonnay {
public:
    Abonne(std::vector<std::string>& journal, std::string nom) : monJournal(journal), monNom(std::move(nom)) {}
    void RecoisNotification(int code, long valeur) override
    {
        // Logged before the action runs, so a nested notification's lines come after this one and
        // a throwing action still leaves its line.
        monJournal.push_back(monNom + ":" + std::to_string(code) + ":" + std::to_string(valeur));
        if (action) action();
    }
    std::function<void()> action;

private:
    std::vector<std::string>& monJournal;
    std::string monNom;
};

using Journal = std::vector<std::string>;

}  // namespace

TEST(Abonneur, NotifieDansLOrdreDAbonnement)
{
    Abonneur publie;
    Journal journal;
    publie.Notifie(200, 0);  // nobody
    EXPECT_TRUE(journal.empty());

    Abonne a(journal, "a"), b(journal, "b");
    publie.Abonne(&a);
    publie.Abonne(&b);
    publie.Abonne(nullptr);  // ignored
    publie.Notifie(200, 0);
    publie.Notifie(7, -3);
    EXPECT_EQ(journal, Journal({"a:200:0", "b:200:0", "a:7:-3", "b:7:-3"}));

    journal.clear();
    publie.Desabonne(&a);
    publie.Desabonne(&a);  // no longer there: nothing
    publie.Notifie(1, 1);
    EXPECT_EQ(journal, Journal({"b:1:1"}));
}

TEST(Abonneur, AbonneDeuxFoisRetireUneFois)
{
    Abonneur publie;
    Journal journal;
    Abonne a(journal, "a");
    publie.Abonne(&a);
    publie.Abonne(&a);
    publie.Notifie(1, 0);
    // The list keeps duplicates: two subscriptions give two calls, and one Desabonne removes just
    // one of them.
    EXPECT_EQ(journal.size(), 2u);
    journal.clear();
    publie.Desabonne(&a);
    publie.Notifie(1, 0);
    EXPECT_EQ(journal, Journal({"a:1:0"}));
}

TEST(Abonneur, DesabonnementPendantLaNotification)
{
    Abonneur publie;
    Journal journal;
    Abonne a(journal, "a"), b(journal, "b"), c(journal, "c"), d(journal, "d");
    // b leaves during its own call; c removes d, which comes after it.
    b.action = [&] { publie.Desabonne(&b); };
    c.action = [&] { publie.Desabonne(&d); };
    for (Abonnay* x :
         {static_cast<Abonnay*>(&a), static_cast<Abonnay*>(&b), static_cast<Abonnay*>(&c), static_cast<Abonnay*>(&d)})
        publie.Abonne(x);
    // When b leaves, c moves up in the list but must not be skipped; d, removed before its turn,
    // must not be called.
    publie.Notifie(200, 0);
    EXPECT_EQ(journal, Journal({"a:200:0", "b:200:0", "c:200:0"}));
    journal.clear();
    publie.Notifie(200, 1);
    EXPECT_EQ(journal, Journal({"a:200:1", "c:200:1"}));
}

TEST(Abonneur, NotificationImbriqueeEtException)
{
    Abonneur publie;
    Journal journal;
    Abonne a(journal, "a"), b(journal, "b");
    bool premiere = true;
    a.action = [&] {
        if (premiere) {
            // Cleared before the nested Notifie, which calls a again: otherwise the action would
            // recurse without end.
            premiere = false;
            publie.Notifie(2, 0);  // nested: everybody once more
            publie.Desabonne(&a);
        }
    };
    publie.Abonne(&a);
    publie.Abonne(&b);
    publie.Notifie(1, 0);
    // The nested round reaches a and b in full, then a leaves, and the outer round resumes with b.
    EXPECT_EQ(journal, Journal({"a:1:0", "a:2:0", "b:2:0", "b:1:0"}));

    // A subscriber that throws leaves the publisher usable.
    b.action = [] { throw 5; };
    // The exception passes through Notifie to the caller; b is the only subscriber left here.
    EXPECT_THROW(publie.Notifie(3, 0), int);
    b.action = nullptr;
    // A removal made after the throw must still take effect, so code 4 reaches nobody.
    publie.Desabonne(&b);
    journal.clear();
    publie.Notifie(4, 0);
    EXPECT_TRUE(journal.empty());
}

TEST(Abonneur, UneCopieNAPasDAbonnes)
{
    Abonneur publie;
    Journal journal;
    Abonne a(journal, "a");
    publie.Abonne(&a);
    Abonneur copie(publie);
    copie.Notifie(1, 0);
    EXPECT_TRUE(journal.empty());
    Abonneur autre;
    // Assignment, like the copy constructor, does not bring the source's subscribers along, and
    // publie itself keeps a.
    autre = publie;
    autre.Notifie(1, 0);
    EXPECT_TRUE(journal.empty());
    publie.Notifie(1, 0);
    EXPECT_EQ(journal.size(), 1u);
}
