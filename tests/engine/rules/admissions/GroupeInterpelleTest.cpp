// The noun group read as the person spoken to by its determiner.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/GroupeInterpelle.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

class GroupeInterpelle : public TetesEssai {
protected:
    // A noun at token 1 with the determiner given before it.
    SArbre* Determine(SArbre* determinant, const char* forme, uint16_t nombre = 2)
    {
        return Avec(N({.categorie = 45, .debut = 1, .nombre = nombre, .forme = forme}), determinant,
                    fonction::determinant);
    }
    SArbre* Possessif(int lexie, const char* forme)
    {
        return N({.categorie = 53, .lexie = lexie, .traits = {T(1072)}, .nombre = 2, .forme = forme});
    }
    // «venez», imperative; «connais», first person singular.
    SArbre* Venez() { return N({.categorie = 151, .debut = 3, .personnes = 2, .modes = 8, .forme = "venez"}); }
    SArbre* Connais() { return N({.categorie = 151, .debut = 4, .personnes = 1, .modes = 1, .forme = "connais"}); }
};

TEST_F(GroupeInterpelle, AFirstPersonPossessiveOrANameSpokenToIsAdmitted)
{
    // «Mes amis, venez.», «Nos chers collègues, venez.»
    EXPECT_TRUE(GroupeInterpelleSelonDeterminant(Determine(Possessif(lexie::mon, "mes"), "amis"), Venez()));
    EXPECT_TRUE(GroupeInterpelleSelonDeterminant(Determine(Possessif(lexie::notre, "nos"), "collegues"), Venez()));
    // «Viens, Paul.», «Merci, docteur.» (no verb beside it).
    SArbre* paul = N({.categorie = 68, .debut = 2, .forme = "Paul"});
    EXPECT_TRUE(GroupeInterpelleSelonDeterminant(
        paul, N({.categorie = 151, .debut = 0, .personnes = 2, .modes = 8, .forme = "viens"})));
    SArbre* docteur = N({.categorie = 45, .sens = {S(0, 1645)}, .debut = 2, .forme = "docteur"});
    EXPECT_TRUE(GroupeInterpelleSelonDeterminant(docteur, N({.categorie = 45, .debut = 0, .forme = "merci"})));
}

TEST_F(GroupeInterpelle, AnotherDeterminerOrANamePutInReliefIsRefused)
{
    // «Le chat, venez.», «Ses amis, venez.»: an article, a possessive of
    // the third person.
    EXPECT_FALSE(GroupeInterpelleSelonDeterminant(
        Determine(N({.categorie = 53, .traits = {T(1066)}, .forme = "le"}), "chat", 1), Venez()));
    EXPECT_FALSE(GroupeInterpelleSelonDeterminant(Determine(Possessif(lexie::son, "ses"), "amis"), Venez()));
    // «Paul, je le connais.»: the verb speaks of him, not to him.
    EXPECT_FALSE(GroupeInterpelleSelonDeterminant(N({.categorie = 68, .forme = "Paul"}), Connais()));
    // A bare noun that names no person («Fichier, venez»), a verb, no node.
    EXPECT_FALSE(GroupeInterpelleSelonDeterminant(N({.categorie = 45, .forme = "fichier"}), Venez()));
    EXPECT_FALSE(GroupeInterpelleSelonDeterminant(Venez(), nullptr));
    EXPECT_FALSE(GroupeInterpelleSelonDeterminant(nullptr, Venez()));
}

}  // namespace
