#include "engine/rules/BaseRegles.h"

#include <cstddef>
#include <vector>

#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/predicates/ReglesArbrePredicats.h"
#include "engine/predicates/TestsBaseRegles.h"
#include "engine/predicates/mots/RegistrePredicats.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/admissions/AdmissionsDeLaBase.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/admissions/ParticipeAdmis.h"
#include "engine/rules/admissions/TestsDeLaBase.h"
#include "engine/rules/conditions/ComplementsAdverbiaux.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/predicates/AdmissionsPhrase.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/rattachement/FiltreRattachementCooccurrence.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"
#include "engine/rules/regles/TableRattachement.h"

const RefusDEmbleeRegle* DonneRefusDEmbleeReglesGenerees()
{
    static const std::vector<RefusDEmbleeRegle> tests = [] {
        std::size_t nb = 0;
        const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
        const RegleNommee* noms = DonneNomsReglesBinaires();
        std::vector<RefusDEmbleeRegle> v(nb, nullptr);
        for (std::size_t i = 0; i < nb; ++i)
            if (regles[i].condition != nullptr && regles[i].fonction != 2 &&
                (regles[i].fonction != 9 || !regles[i].AVerificationPoids()))
                v[i] = DonneRefusDEmbleeCondition(noms[i].condition);
        return v;
    }();
    return tests.empty() ? nullptr : tests.data();
}

void InstalleBaseRegles()
{
    // The conditions not written yet refuse every rule: the analyser skips
    // the check of a rule of theirs that could only end on them, and of a
    // rule whose condition's first test, asked alone, refuses the pair.
    InstalleReglesBinaires(DonneReglesBinairesGenerees(), DonneConditionsEnAttente(),
                           DonneRefusDEmbleeReglesGenerees());
    InitialiseReglesPhrase();
    // The participle admission of the rule conditions: a verb node stands
    // as the verb its category asks for.
    InstalleEstVerbeParticipeAdmis(&AdmetVerbeParticipeSelonCategorie);
    // The admission and attachment tests of the rule conditions whose
    // steps are designed (the others keep their waiting answer).
    InstalleAdmissionsEnAttente(DonneAdmissionsDeLaBase());
    // The inner tests of the rule base's conditions whose steps are
    // designed (the others stay neutral).
    InstalleTestsBaseRegles(DonneTestsDeLaBase());
    // The grammar's clause-attachment test is the anteposed gate.
    InstalleRattachementProposition();
    // The word tests of the rule conditions, found by name like the others.
    InscritMembresPredicats(kMembresReglesMots, kNbMembresReglesMots);
    if (DonneListesReglesParPaire() != nullptr) ConstruisListesReglesParPaire();
    // The general filter of a cooccurrence attachment answers the lexicon's
    // attachment seam.
    InstalleFiltreRattachementCooccurrence();
    // Last, the attachment table: published once, then the lexicon's slot
    // of a cooccurrence rule's dependant category answers from it.
    InitialiseTableRattachement();
    InstalleTableRattachement(&PredicatDeTableRattachement);
}
