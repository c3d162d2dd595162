/*
 * Checks how scripted alert answers are read: one string is cut into button titles, another into a
 * waiting time, and a title is then matched to a button of a given alert. Each test calls static
 * functions, so no alert is opened.
 */
#include "hostplugins/navigateur/programme/AlertesPair.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using navigateur::AlertesPair;

TEST(AlertesPair, LesReponsesSontLesTitresEntreLesBarres)
{
    struct Cas {
        const char* valeur;
        std::vector<std::string> reponses;
    };
    // Spaces around a title are trimmed and empty pieces dropped: "||  |Oui|" leaves the single
    // answer "Oui". Null and "" both give an empty list.
    const Cas cas[] = {
        {nullptr, {}},
        {"", {}},
        {"Annuler", {"Annuler"}},
        {"Annuler| Poursuivre l'envoi |OK", {"Annuler", "Poursuivre l'envoi", "OK"}},
        {"||  |Oui|", {"Oui"}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(AlertesPair::LisReponses(c.valeur), c.reponses) << (c.valeur ? c.valeur : "(null)");
}

TEST(AlertesPair, LeDelaiEstUnNombreDeMillisecondesBorne)
{
    EXPECT_EQ(AlertesPair::LisDelai("4000").count(), 4000);
    EXPECT_EQ(AlertesPair::LisDelai("0").count(), 0);
    EXPECT_EQ(AlertesPair::LisDelai("60000").count(), 60000);
    // Unlike the titles, a number is not trimmed: " 3" is refused. A refused value counts 0, the
    // same as a valid "0", so the result alone cannot tell them apart.
    for (const char* refuse : {"60001", "-5", "12ms", "", " 3", "99999999999999999999"})
        EXPECT_EQ(AlertesPair::LisDelai(refuse).count(), 0) << refuse;
    EXPECT_EQ(AlertesPair::LisDelai(nullptr).count(), 0);
}

TEST(AlertesPair, UnTitreDesigneLeBoutonDeLAppelantOuDeLaSorte)
{
    DemandeAlerte courriel{TypesDialogue::kNiveauAvertissement, TypesDialogue::kSorteBoutonsAppelant,
                           UniChaine("L'agent d'Elvorin n'est pas disponible.", UniChaine::kCodageUTF8), UniChaine()};
    courriel.boutons = {UniChaine("Annuler", UniChaine::kCodageUTF8),
                        UniChaine(" Poursuivre l'envoi ", UniChaine::kCodageUTF8)};
    // The button follows the title's rank in `boutons`: first gives kBoutonAppelant1, second
    // kBoutonAppelant2.
    EXPECT_EQ(AlertesPair::BoutonDeTitre(courriel, "Annuler"), TypesDialogue::kBoutonAppelant1);
    EXPECT_EQ(AlertesPair::BoutonDeTitre(courriel, "Poursuivre l'envoi"), TypesDialogue::kBoutonAppelant2);
    EXPECT_EQ(AlertesPair::BoutonDeTitre(courriel, "OK"), TypesDialogue::kBoutonAucun);
    EXPECT_EQ(AlertesPair::BoutonDeTitre(courriel, ""), TypesDialogue::kBoutonAucun);

    // No `boutons` here: the titles come from the alert's kind.
    const DemandeAlerte ouiNon{TypesDialogue::kNiveauAvertissement, TypesDialogue::kSorteOuiNon,
                               UniChaine("Question", UniChaine::kCodageUTF8), UniChaine()};
    EXPECT_EQ(AlertesPair::BoutonDeTitre(ouiNon, "Non"), TypesDialogue::kBoutonNon);
    // A button of another kind is none of this alert's.
    EXPECT_EQ(AlertesPair::BoutonDeTitre(ouiNon, "Annuler"), TypesDialogue::kBoutonAucun);
}

}  // namespace
