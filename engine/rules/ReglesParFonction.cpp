/*
 * Runs tables of rules over a finished tree, in table order. The two public entry points hand
 * their constant table to the group runner, which drops entries whose function is absent, turns
 * the bool pass into 0 or 1 and picks a walk for the rest. The walk starts only if the entry's
 * level is admitted, and it calls the rule on the links it finds. Since the entries share one
 * tree, a later rule sees what an earlier one changed.
 */
#include "engine/rules/ReglesParFonction.h"

#include "engine/parse/PassesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/VarianteRegles.h"
#include "engine/rules/regles/ReglesDeFonctions.h"

bool NiveauRegleAdmis(uint8_t niveau, uint8_t passe)
{
    // With passe 0, level 0 runs, level 1 depends on the setting, and level 2 or more waits for a
    // nonzero passe.
    if (passe != 0 || niveau == 0) return true;
    return niveau == 1 && PermetReglesNiveau1();
}

void AppliqueRegleDeFonctionParDependant(SArbre* racine, uint16_t fonction, RappelDependant regle, uint8_t niveau,
                                         uint8_t passe)
{
    if (racine == nullptr || regle == nullptr || !NiveauRegleAdmis(niveau, passe)) return;
    // This root frame lives on the stack for the length of the walk, so a rule must not keep a
    // pointer to it.
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    racine->ParcourtDependantsDeFonction(&cadre, fonction, regle, passe);
}

void AppliqueRegleDeFonction(SArbre* racine, uint16_t fonction, RappelDependant regle, uint8_t niveau, uint8_t passe)
{
    if (racine == nullptr || regle == nullptr || !NiveauRegleAdmis(niveau, passe)) return;
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    racine->ParcourtLiensDeFonction(&cadre, fonction, regle, passe);
}

void AppliqueGroupeReglesDeFonctions(SArbre* racine, const uint8_t* presentes, bool passe,
                                     const EntreeRegleFonction* entrees, std::size_t nb)
{
    // Tested before the variant is fixed, so a call with a null argument leaves the variant open.
    if (racine == nullptr || presentes == nullptr || entrees == nullptr) return;
    // From the first rule pass on, the rules' variant is fixed.
    FigeVarianteRegles();
    const uint8_t octet = passe ? 1 : 0;
    for (std::size_t i = 0; i < nb; ++i) {
        const EntreeRegleFonction& e = entrees[i];
        // The generator refuses codes from 300 up; the array is not read
        // past its end whatever the table holds.
        if (e.regle == nullptr || e.fonction >= kNbFonctionsPresentes || presentes[e.fonction] == 0) continue;
        if (e.coureur == CoureurRegle::Direct)
            AppliqueRegleDeFonction(racine, e.fonction, e.regle, e.niveau, octet);
        else
            AppliqueRegleDeFonctionParDependant(racine, e.fonction, e.regle, e.niveau, octet);
    }
}

void AppliqueReglesDeFonctions1(SArbre* racine, const uint8_t* fonctionsPresentes, bool passe)
{
    AppliqueGroupeReglesDeFonctions(racine, fonctionsPresentes, passe, kReglesDeFonctions1, kNbReglesDeFonctions1);
}

void AppliqueReglesDeFonctions2(SArbre* racine, const uint8_t* fonctionsPresentes, bool passe)
{
    AppliqueGroupeReglesDeFonctions(racine, fonctionsPresentes, passe, kReglesDeFonctions2, kNbReglesDeFonctions2);
}
