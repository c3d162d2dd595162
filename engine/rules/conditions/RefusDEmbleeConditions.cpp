// The first tests of rule conditions, asked alone (see the header). Each
// holds only the condition's first steps up to the refusal: tests of fields
// of the nodes and of their head words. The others are with their
// conditions, whose own tests they share.

#include "engine/rules/conditions/RefusDEmbleeConditions.h"

#include <cstdint>
#include <cstring>

#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/VoisinsEtVariantes.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

using outils_noeud::AvecNoyau;
using outils_noeud::AvecNoyaux;
using outils_noeud::CommeCoordination;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;

bool SansCoordinationNiAuxFils(SArbre* noeud)
{
    if (noeud->PeutEtreCoordination()) return false;
    const typFils* fils = noeud->DonneEntrees();
    for (int i = 0, n = noeud->DonneNbFils(); i < n; ++i)
        if (fils[i].monFils != nullptr && fils[i].monFils->PeutEtreCoordination()) return false;
    return true;
}

bool SansCoordinationDansSousArbre(SArbre* noeud)
{
    if (noeud->PeutEtreCoordination()) return false;
    const typFils* fils = noeud->DonneEntrees();
    for (int i = 0, n = noeud->DonneNbFils(); i < n; ++i)
        if (fils[i].monFils != nullptr && !SansCoordinationDansSousArbre(fils[i].monFils)) return false;
    return true;
}

bool QuantiteRefuseeALEntree(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot == nullptr || (!MotEstDeMesure(mot) && !NoyauATrait1166OuEstFraction(noeud));
}

bool Cond135EnumerateurRefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // The enumerator opens the sentence: a dependant of another category
    // than a number's (71) that does not start at token 0 is refused.
    if (Noyau(dependant) == nullptr || Noyau(tete) == nullptr) return true;
    return dependant->DonneCategorie() != 71 && dependant->DonneDebut() != 0;
}

bool Cond81InfinitifApresPrepositionRefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // The head is an infinitive (mode 16).
    return !AvecNoyau(tete) || dependant == nullptr || tete->DonneModes() != 16;
}

bool ConditionApostropheRefuseDEmblee(SArbre* /*tete*/, SArbre* dependant)
{
    // The dependants an apostrophe may take: by their category, and for
    // categories 51 and 109 by their lexeme.
    if (!AvecNoyau(dependant) || EstCategorie(dependant, 71)) return true;
    switch (dependant->DonneCategorie()) {
        case 512:
        case 307:
        case 303:
        case 391:
        case 45: return false;
        case 51: return !EstLexie(dependant, lexie::cher);
        case 109: return !EstLexie(dependant, 1123) && !EstLexie(dependant, lexie::vousTonique);
        default: return true;
    }
}

bool Cond235ApostropheCoordonneeApresVerbeRefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // The coordinated apostrophe is a coordination.
    return tete == nullptr || dependant == nullptr || CommeCoordination(dependant) == nullptr;
}

bool ConditionMiseEnEvidenceVerbaleRefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // A clause (151) put forward is an infinitive.
    if (!AvecNoyaux(tete, dependant)) return true;
    return dependant->DonneCategorie() == 151 && dependant->DonneModes() != 16;
}

bool Cond87NomInfinitifRefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // The dependant is an infinitive (mode 16); the tests the condition asks
    // with it (a right child 38 of the head, the writer's settings) only
    // read.
    return !AvecNoyau(tete) || !AvecNoyau(dependant) || dependant->DonneModes() != 16;
}

bool Cond147ConjonctionEnDebutRefuseDEmblee(SArbre* /*tete*/, SArbre* dependant)
{
    // The conjunction is of class 591, its head word of neither category
    // 168 nor 155.
    return !EstEnsemble591SansCategorie168Ni155(dependant);
}

RefusDEmbleeRegle DonneRefusDEmbleeCondition(const char* condition)
{
    struct Entree {
        const char* nom;
        RefusDEmbleeRegle test;
    };
    static constexpr Entree kEntrees[] = {
        {"Cond135Enumerateur", &Cond135EnumerateurRefuseDEmblee},
        {"Cond81InfinitifApresPreposition", &Cond81InfinitifApresPrepositionRefuseDEmblee},
        {"ConditionApostrophe", &ConditionApostropheRefuseDEmblee},
        {"Cond235ApostropheCoordonneeApresVerbe", &Cond235ApostropheCoordonneeApresVerbeRefuseDEmblee},
        {"ConditionMiseEnEvidenceVerbale", &ConditionMiseEnEvidenceVerbaleRefuseDEmblee},
        {"Cond129MiseEnEvidenceVerbale", &Cond129MiseEnEvidenceVerbaleRefuseDEmblee},
        {"Cond129MiseEnEvidenceProposition", &Cond129MiseEnEvidenceSansRepriseRefuseDEmblee},
        {"Cond129MiseEnEvidenceNom", &Cond129MiseEnEvidenceSansRepriseRefuseDEmblee},
        {"Cond129MiseEnEvidence514", &Cond129MiseEnEvidenceSansRepriseRefuseDEmblee},
        {"Cond129MiseEnEvidenceGroupe", &Cond129MiseEnEvidenceSansRepriseRefuseDEmblee},
        {"Cond87NomInfinitif", &Cond87NomInfinitifRefuseDEmblee},
        {"Cond147ConjonctionEnDebut", &Cond147ConjonctionEnDebutRefuseDEmblee},
        {"Cond139GroupeNominalDetache", &Cond139GroupeNominalDetacheRefuseDEmblee},
        {"Cond43NomSemantique1664", &Cond43NomSemantique1664RefuseDEmblee},
        {"Cond255RepriseApresVerbe", &Cond255RepriseApresVerbeRefuseDEmblee},
        {"Cond273SujetReel", &Cond273SujetReelRefuseDEmblee},
        {"Cond130DiscoursRapporte", &Cond130DiscoursRapporteRefuseDEmblee},
        {"Cond134IncidenteVerbe", &Cond134IncidenteVerbeRefuseDEmblee},
        {"Cond3AdverbeCorrelatif", &Cond3AdverbeCorrelatifRefuseDEmblee},
        {"Cond91QuantiteEnPhrase", &Cond91QuantiteEnPhraseRefuseDEmblee},
        {"Cond72VerbeDeterminant510", &Cond72VerbeDeterminant510RefuseDEmblee},
        {"Cond206ParticipePresentLexie185", &Cond206ParticipePresentLexie185RefuseDEmblee},
        {"Cond206ParticipePresentSuivi", &Cond206ParticipePresentSuiviRefuseDEmblee},
        {"Cond206ParticipePresentAutre", &Cond206ParticipePresentAutreRefuseDEmblee},
        {"Cond267Complement206", &Cond267Complement206RefuseDEmblee},
        {"Cond276Attribut", &Cond276AttributRefuseDEmblee},
        {"ConditionFonction86", &ConditionFonction86RefuseDEmblee},
        {"Cond40NomTrait2079Nom", &Cond40NomTrait2079NomRefuseDEmblee},
        {"Cond36NomTrait1183Nom1185", &Cond36NomTrait1183Nom1185RefuseDEmblee},
        {"Cond36NomLexie583Nom1711", &Cond36NomLexie583Nom1711RefuseDEmblee},
        {"Cond40NomTrait1177GroupeNom", &Cond40NomTrait1177GroupeNomRefuseDEmblee},
        {"ConditionSujetReel", &ConditionSujetReelRefuseDEmblee},
        {"Cond222VerbeDevantNom", &Cond222VerbeDevantNomRefuseDEmblee},
        {"ConditionCoocInfinitif151", &ConditionCoocInfinitif151RefuseDEmblee},
        {"ConditionCoocDependant35", &ConditionCoocDependant35RefuseDEmblee},
        {"ConditionFonction123", &ConditionFonction123RefuseDEmblee},
        {"ConditionFonction19A", &ConditionFonction19ARefuseDEmblee},
        {"Cond10ElementAntepose", &Cond10ElementAnteposeRefuseDEmblee},
        {"Cond37NomComplementMarque36", &Cond37NomComplementMarque36RefuseDEmblee},
        {"Cond36NomLexie1087Nom", &Cond36NomLexie1087NomRefuseDEmblee},
        {"Cond38NomAvecVirguleAdverbe", &Cond38NomAvecVirguleAdverbeRefuseDEmblee},
        {"Cond38GroupeNomAdverbe1011", &Cond38GroupeNomAdverbe1011RefuseDEmblee},
        {"ConditionElementIncident", &ConditionElementIncidentRefuseDEmblee},
    };
    if (condition == nullptr) return nullptr;
    for (const Entree& e : kEntrees)
        if (std::strcmp(e.nom, condition) == 0) return e.test;
    return nullptr;
}
