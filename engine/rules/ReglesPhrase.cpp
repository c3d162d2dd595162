#include "engine/rules/ReglesPhrase.h"

#include <mutex>

#include "engine/parse/PassesPhrase.h"
#include "engine/predicates/anaphore/PasseAnaphore.h"
#include "engine/rules/ServicesRegles.h"

void InitialiseReglesPhrase()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        static PassesPhrase passes;
        passes.noeudPremierePasse = VerifieNoeudPremierePasse;
        passes.noeudSecondePasse = VerifieNoeudSecondePasse;
        passes.noeudDernierePasse = VerifieNoeudDernierePasse;
        passes.reglesDeFonctions1 = AppliqueReglesDeFonctions1;
        passes.reglesDeFonctions2 = AppliqueReglesDeFonctions2;
        passes.phraseEntiere = VerifiePhraseEntiere;
        passes.recenseAntecedent = RecenseAntecedentCadre;
        passes.resoutAntecedents = ResoutAntecedentsCadre;
        InstallePassesPhrase(&passes);
        InstalleServicesRegles();
    });
}

void AppliqueReglesDeFonctions1(SArbre* /*racine*/, const uint8_t* /*fonctionsPresentes*/, bool /*passe*/) {}

void AppliqueReglesDeFonctions2(SArbre* /*racine*/, const uint8_t* /*fonctionsPresentes*/, bool /*passe*/) {}

void VerifieNoeudSecondePasse(SArbre* /*noeud*/, const typCadreNoeud* /*cadre*/, bool /*passe*/) {}

void VerifiePhraseEntiere(SArbre* /*racine*/) {}
