// The hosts' run-time classes: look-up by name, methods found up the
// superclasses, the exchange of two implementations kept to one class, and
// a superclass change that would make a loop refused.

#include "hostplugins/mail/ClasseHote.h"

#include <gtest/gtest.h>

namespace {

ClasseHote::Methode Rend(std::string texte)
{
    return [texte](ObjetHote&, const ValeurHote&) { return ValeurHote{texte}; };
}

TEST(ClasseHote, ClassesAreFoundByNameWhileTheyLive)
{
    {
        ClasseHote c("ClasseEssai");
        EXPECT_EQ(ClasseHote::Nommee("ClasseEssai"), nullptr);
        ClasseHote::Enregistre(c);
        EXPECT_EQ(ClasseHote::Nommee("ClasseEssai"), &c);
        EXPECT_EQ(ClasseHote::Nommee("classeessai"), nullptr);
    }
    EXPECT_EQ(ClasseHote::Nommee("ClasseEssai"), nullptr);
}

TEST(ClasseHote, TheExchangeChangesThisClassAndNotTheAncestorThatDefinedAMethod)
{
    ClasseHote racine("Racine");
    racine.AjouteMethode("crochet:", Rend("crochet"));
    ClasseHote editeur("Editeur", &racine);
    editeur.AjouteMethode("send:", Rend("envoi"));
    ClasseHote autre("Autre", &racine);
    auto e = std::make_shared<ObjetHote>(&editeur);
    auto a = std::make_shared<ObjetHote>(&autre);

    std::string erreur;
    ASSERT_TRUE(editeur.EchangeImplementations("send:", "crochet:", erreur));
    EXPECT_EQ(ValeurDe<std::string>(e->Envoie("send:")), "crochet");
    EXPECT_EQ(ValeurDe<std::string>(e->Envoie("crochet:")), "envoi");
    EXPECT_EQ(ValeurDe<std::string>(a->Envoie("crochet:")), "crochet");
    EXPECT_FALSE(a->RepondA("send:"));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(a->Envoie("send:")));

    EXPECT_FALSE(autre.EchangeImplementations("send:", "crochet:", erreur));
    EXPECT_NE(erreur.find("send:"), std::string::npos);
    EXPECT_EQ(ValeurDe<std::string>(a->Envoie("crochet:")), "crochet") << "nothing changed";
}

TEST(ClasseHote, MembershipIsExactAndKindFollowsTheSuperclasses)
{
    ClasseHote base("Base");
    ClasseHote derivee("Derivee", &base);
    const ObjetHote o(&derivee);
    EXPECT_TRUE(o.EstMembreDe(&derivee));
    EXPECT_FALSE(o.EstMembreDe(&base));
    EXPECT_FALSE(o.EstMembreDe(nullptr));
    EXPECT_TRUE(o.EstUn(&base));
    EXPECT_FALSE(o.EstUn(nullptr));
    const ObjetHote sansClasse(nullptr);
    EXPECT_FALSE(sansClasse.RepondA("count"));
    EXPECT_FALSE(sansClasse.EstUn(&base));
}

TEST(ClasseHote, ASuperclassThatWouldMakeALoopIsRefused)
{
    ClasseHote a("A");
    ClasseHote b("B", &a);
    EXPECT_FALSE(a.MetsSuperclasse(&b));
    EXPECT_FALSE(a.MetsSuperclasse(&a));
    EXPECT_EQ(a.Superclasse(), nullptr);
    ClasseHote c("C");
    EXPECT_TRUE(a.MetsSuperclasse(&c));
    EXPECT_TRUE(b.EstSousClasseDe(&c));
}

TEST(ClasseHote, AValueReadAsAnotherKindIsThatKindsEmptyValue)
{
    const ValeurHote texte = std::string("x");
    EXPECT_EQ(ValeurDe<std::int64_t>(texte), 0);
    EXPECT_EQ(ValeurDe<std::shared_ptr<ObjetHote>>(texte), nullptr);
    EXPECT_FALSE(ValeurDe<bool>(ValeurHote{}));
}

}  // namespace
