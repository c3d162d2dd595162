// The check program's reports on real sentences whose clauses are filed again
// for coordinations, with the agenda's choice of a further cell's partners
// answered from the coordination lists read so far and from a walk of each
// list to its end (Analyseur::MetsListesCoordinationLues): the same reports,
// byte for byte, and the same exit status.

#include <gtest/gtest.h>

#include <string>

#include "app/verifie/ProgrammeVerifie.h"
#include "engine/parse/Analyseur.h"
#include "tests/app/shell/baseregles/VerifieTexteEssai.h"

namespace {

using verifie_texte_essai::Sortie;

// The check program's run, whose exit status is that of a run that went
// through.
Sortie Verifie(const std::string& texte)
{
    Sortie s = verifie_texte_essai::Verifie(texte);
    EXPECT_TRUE(s.code == kSortieOk || s.code == kSortieDetections) << s.code << " " << s.erreurs;
    return s;
}

TEST(ListesCoordinationVerifie, TheListsReadGiveTheSameReportsAsTheirWalks)
{
    ASSERT_TRUE(verifie_texte_essai::LexiqueCompileLa());
    struct Retablies {
        ~Retablies() { Analyseur::MetsListesCoordinationLues(true); }
    } retablies;
    // Coordinated clauses and verbs, «soit … soit», two sentences without a
    // full stop between them, errors of agreement after coordinations.
    const std::string texte =
        "Si vous avez utilisé pendant un certain temps des systèmes ressemblant à UNIX avec des outils en ligne de "
        "commande, vous connaissez sans doute tout ce que j’explique ici.\n"
        "Le mot « root » signifie soit « utilisateur root », soit « répertoire root » Le contexte de son "
        "utilisation devrait permettre de les distinguer.\n"
        "Pierre, Paul et Jacques sont venus, ont mangé et sont repartis.\n"
        "Le chat mange et le chien boit pendant que les enfants jouent et chantes.\n"
        "Les utilisateur et les administrateurs du système reçoit un courrier.\n"
        "Vous devez installer et configurer le paquet avant de redémarrer le système.\n";
    Analyseur::MetsListesCoordinationLues(false);
    const Sortie parcourues = Verifie(texte);
    Analyseur::MetsListesCoordinationLues(true);
    const Sortie lues = Verifie(texte);
    EXPECT_EQ(lues.code, parcourues.code);
    EXPECT_EQ(lues.rapports, parcourues.rapports);
    // Something is reported: the agreement of the coordinated subject
    // («utilisateurs»), the spaces before the French quotes.
    EXPECT_EQ(lues.code, kSortieDetections);
    EXPECT_NE(lues.rapports.find("\tutilisateurs"), std::string::npos) << lues.rapports;
}

}  // namespace
