#include "engine/predicates/mots/RemarquesUsage.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

namespace {

struct Remarque {
    uint16_t sorte = 0;
    uint8_t gravite = 0;
    uint16_t numero = 0;
    int32_t categorie = 0;
    const char* explication = nullptr;
};

// The remark of the code for the word; false for a code without a case.
bool DonneRemarque(const Mot* mot, uint16_t code, Remarque* r)
{
    switch (code) {
        case 107:
        case 108: {
            const _ExpAnglaises& e = DonneReglagesPredicats().expressionsAnglaises;
            r->sorte = 15;
            r->gravite = e.alerterCalques == 0 || e.remplacerCalques != 0 ? 2 : 1;
            r->numero = 99;
            r->categorie = mot->EstLexie(592) ? 281 : 273;
            r->explication = " constitue un calque (traduction littérale) de l’anglais."_mr;
            return true;
        }
        case 111: {
            r->sorte = 43;
            r->gravite = 2;
            r->numero = 101;
            r->explication = " constitue une impropriété."_mr;
            if (mot->EstLexie(1022)) {
                r->categorie = 519;
            } else if (mot->EstLexie(531)) {
                r->categorie = 293;
            } else if (MotATrait346EtSemantique1717(mot)) {
                r->categorie = 718;
                r->numero = MotEstSymboleMonetaireTolere(mot) ? 480 : 479;
            } else {
                r->categorie = 289;
            }
            return true;
        }
        case 112:
            r->sorte = 12;
            r->gravite = 2;
            r->numero = 501;
            r->categorie = 298;
            r->explication = " constitue un pléonasme."_mr;
            return true;
        default: return false;
    }
}

}  // namespace

void SignaleRemarqueDUsage(Mot* mot, uint16_t code, bool drapeau, typContexte* contexte, bool explication, bool second,
                           bool listeZero)
{
    Remarque r;
    if (mot == nullptr || !drapeau || !second || !DonneRemarque(mot, code, &r)) return;
    if (explication && contexte != nullptr) contexte->AjouteTexte(r.explication);
    mot->SignaleDetection(r.sorte, r.gravite, r.numero, contexte, r.categorie, listeZero ? 0 : 1, 1, 0);
}
