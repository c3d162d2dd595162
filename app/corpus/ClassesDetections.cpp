#include "app/corpus/ClassesDetections.h"

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrSimple.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "base/text/UniChaine.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "guides/TableEntreesGuides.h"

BilanClassesDetections CompteClassesDetections(const std::vector<std::string>& phrases)
{
    BilanClassesDetections bilan;
    for (const std::string& phrase : phrases) {
        const UniChaine u(phrase.c_str(), UniChaine::kCodageUTF8, static_cast<int>(phrase.size()));
        const char* macRoman = u.PreteCString(UniChaine::kCodageMacRoman);
        if (macRoman == nullptr || *macRoman == 0) continue;
        CtrlCorrSimple ctrl;
        ctrl.CorrigeTexte(macRoman);
        for (const Cellule* c = ctrl.DonneListePhrases()->Debut; c != nullptr; c = c->suivant) {
            const Affichage* a = CtrlCorr::DonneAffichage(static_cast<CellulePhrase*>(c->donnee));
            if (a == nullptr || a->mesChoixMots == nullptr) continue;
            for (std::int16_t j = 0; j < a->monNbJetons; ++j) {
                const sChoixMot* choix = a->mesChoixMots[j];
                const Liste* messages = choix != nullptr ? choix->DonneDetections(choix->monChoixCourant) : nullptr;
                for (const Cellule* d = messages != nullptr ? messages->Debut : nullptr; d != nullptr; d = d->suivant) {
                    const auto* m = static_cast<const typMessageDetection*>(d->donnee);
                    if (m == nullptr) continue;
                    ++bilan.detections;
                    const int n = m->maCategorie;
                    if (a->PrismeDeDetection(choix, m) == 0) {
                        ++bilan.prismeZero;
                        ++bilan.categoriesPrismeZero[n];
                    }
                    const bool horsPlan = n >= kRegleDefautGuides + 1 && n < PremiereRegleArticles();
                    const bool entree =
                        n >= PremiereRegleArticles() && n <= kDerniereRegleEntree && DonneEntreeGuide(n).idUnique != 0;
                    if (!horsPlan && !entree) {
                        ++bilan.horsTable;
                        ++bilan.categoriesHorsTable[n];
                    }
                }
            }
        }
    }
    return bilan;
}
