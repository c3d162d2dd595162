#pragma once
// The fixture of the description tests on real sentences: leaves of the
// readings of the lexical stage on the compiled lexicon (skipped without
// it), joined under the functions the test gives, and the walk from the
// root that attaches the descriptions to the words.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/containers/Tas.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "tests/engine/diagnostics/DescriptionsEssai.h"
#include "tests/engine/words/reel/AnalexReel.h"

class DescriptionsReel : public essai_reel::PhraseReelEssai {
protected:
    static void SetUpTestSuite()
    {
        PhraseReelEssai::SetUpTestSuite();
        InstalleDiagnosticsMot();
    }

    // The leaf of the first reading at the token that passes the test
    // (retained or not); null, with a failure listing the readings, when
    // none does.
    SArbre* Feuille(int jeton, const std::function<bool(Mot*)>& test)
    {
        std::string vues;
        for (Mot* m : Lectures(jeton)) {
            if (test(m)) return new (&tas) SArbre(m, &tas);
            vues += std::string(m->DonneForme() != nullptr ? m->DonneForme() : "?") + "/" +
                    std::to_string(m->DonneCategorie()) + "/" + std::to_string(m->DonneModes()) + " ";
        }
        ADD_FAILURE() << "no reading at token " << jeton << ": " << vues;
        return nullptr;
    }
    SArbre* DeCategorie(int jeton, uint16_t categorie)
    {
        return Feuille(jeton, [categorie](Mot* m) { return m->DonneCategorie() == categorie; });
    }
    SArbre* Verbe(int jeton, uint16_t modes)
    {
        return Feuille(jeton, [modes](Mot* m) { return (m->DonneModes() & modes) != 0; });
    }
    // The head with the dependant under the function, as a rule attaches
    // it (the span widened, the side by position).
    SArbre* Avec(SArbre* n, SArbre* fils, uint16_t fonction)
    {
        return new (&tas) SArbre(n, fils, fonction, 0, false, false, false, false, &tas);
    }
    static std::string Description(SArbre* n)
    {
        return descriptions_essai::Deplie(n->DonneNoyau()->DonneDescriptionFonction());
    }
    void Decris(SArbre* racine) { AttacheDescriptionsFonctionsArbre(racine, &tas, nullptr); }

    Tas tas{1 << 16, 1 << 16};
};
