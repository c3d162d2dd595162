#include "engine/rules/Contraction.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/words/EtiquettesMot.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"

namespace {

constexpr uint16_t kType = 23;
constexpr uint16_t kNumero = 303;
constexpr int32_t kCategorie = 559;

// The article as the text would write it before the contraction, by its
// lexeme («ledit» family or not), number and gender.
const char* FormeArticle(bool dit, bool pluriel, bool feminin)
{
    // For the feminine plural of «ledit» the index is 4 + 2 + 1 = 7, «lesdites»; «les» stands
    // twice because its gender does not show.
    static const char* const kFormes[] = {"le", "la", "les", "les", "ledit", "ladite", "lesdits", "lesdites"};
    return kFormes[(dit ? 4 : 0) + (pluriel ? 2 : 0) + (feminin ? 1 : 0)];
}

// «le», «la» and «les» are also object pronouns: before an infinitive
// («de le voir», «à les utiliser») the pronoun is the reading, and a pronoun
// never contracts.
bool EstPronomDevantInfinitif(const Mot* r)
{
    if (!r->ATrait(1066) && !r->ExisteAutreLectureDeCategorie(148)) return false;
    const auto infinitif = [](Mot* m, void*) {
        return (m->DonneCategorie() == 151 || m->DonneCategorie() == 205) && (m->DonneModes() & 16) != 0;
    };
    return r->ChercheMotSuivant(infinitif, nullptr) != nullptr;
}

}  // namespace

bool EstArticleAContracter(const Mot* r)
{
    // The plural or the masculine is required because «la» and «ladite» do not contract: «de la»
    // stays as it is.
    return r != nullptr && r->DonneCategorie() == 53 && (r->ATrait(1066) || r->ATrait(1067)) && !r->EstMarqueB() &&
           (r->DonneNombre() == 2 || r->DonneGenre() == 1) && !EstPronomDevantInfinitif(r);
}

void VerifieContraction(Mot* w, Mot* r)
{
    if (w == nullptr) return;
    const bool article = EstArticleAContracter(r);
    if (article) {
        if (!w->EstMarqueA()) {
            const bool dit = r->ATrait(1067);
            const bool pluriel = (r->DonneNombre() & 2) != 0;
            const bool feminin = (r->DonneGenre() & 2) != 0;
            const char* contracte =
                TexteContraction(IndiceContraction(w->DonneCategorie() == 5, dit, pluriel, feminin));
            const char* forme = FormeArticle(dit, pluriel, feminin);
            // Without a contracted text the function leaves before any flag changes, and the
            // closing test is skipped too.
            if (contracte == nullptr) return;
            typContexte c;
            if (r->AMajusculeSignificative()) {
                c.AjouteTexte("Normalement, la séquence "_mr);
                c.AjouteMot(w, 131);
                c.AjouteTexte(" \vG").AjouteTexte(forme).AjouteTexte("\vg devrait se contracter en \vG");
                c.AjouteTexte(contracte).AjouteTexte("\vg, même si \vG"_mr).AjouteTexte(forme);
                c.AjouteTexte("\vg est le début du titre d’une oeuvre, d’une raison sociale ou d’un toponyme."_mr);
                w->SignaleDetectionListe1(kType, 0, kNumero, &c, kCategorie, 1, 0);
                return;
            }
            w->FixeMarqueA(true);
            r->FixeMarqueI(true);
            c.AjouteMot(w, 131);
            c.AjouteTexte(" \vG").AjouteTexte(forme).AjouteTexte("\vg se contracte en \vG");
            c.AjouteTexte(contracte).AjouteTexte("\vg.");
            w->SignaleDetectionListe1(kType, 2, kNumero, &c, kCategorie, 1, 0);
        }
    } else {
        // Clearing drops a proposal that an earlier call may have left on these words.
        w->FixeMarqueA(false);
        if (r != nullptr) r->FixeMarqueI(false);
    }
    // This cannot fire once a contraction has been proposed, since flag A is set by then.
    if (w->EstMarqueK() && !w->EstMarqueA()) {
        typContexte c;
        c.AjouteTexte("La forme non contractée est requise."_mr);
        w->SignaleDetectionListe1(kType, 2, kNumero, &c, kCategorie, 1, 0);
    }
}
