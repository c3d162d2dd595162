/*
 * Turns a usage code and the word's traits into a record of kind, gravity, number and category,
 * then files that record on the word. SignaleRemarqueDUsage hands the code to DonneRemarque, which
 * picks the family, appends the explanation and fills the record. Anglicisms and calques also
 * depend on the settings, while expressions and sensitive words take their values from table rows.
 * SignaleMotVieilli builds the start of a sentence and lets the same path finish it.
 */
#include "engine/predicates/mots/RemarquesUsage.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/TablesMarques.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

namespace {

// The detection of a code; a number 0 files nothing (the explanation stays).
struct Remarque {
    uint16_t sorte = 0;
    uint8_t gravite = 0;
    uint16_t numero = 0;
    int32_t categorie = 0;
};

constexpr uint16_t kPremierCodeExpression = 113;
constexpr uint16_t kPremierCodeSensible = 307;

void Explique(typContexte* contexte, bool explique, const char* texte)
{
    // A null context or text is simply skipped, so the callers append without testing either.
    if (explique && contexte != nullptr && texte != nullptr) contexte->AjouteTexte(texte);
}

// Anglicisms (105, 106, 109, 110).
Remarque Anglicisme(uint16_t code, bool avecGravite, bool variante)
{
    const _Reglages& reglages = DonneReglagesPredicats();
    const _ExpAnglaises& e = reglages.expressionsAnglaises;
    Remarque r{static_cast<uint16_t>(variante ? 5 : 6), 0, static_cast<uint16_t>(code == 109 ? 97 : 96), 273};
    if (!avecGravite) return r;
    // Alerting without replacing gives gravity 1 whatever the code. Otherwise 109 stays at 1, as
    // does 106 outside region 3, and the rest reach 2: code 105 with both settings on gives 2, and
    // so does 105 with alerts off.
    if (e.alerterAnglicismes != 0 && e.remplacerAnglicismes == 0)
        r.gravite = 1;
    else if (code == 109)
        r.gravite = 1;
    else if (code == 106 && reglages.auteur.region != 3)
        r.gravite = 1;
    else
        r.gravite = 2;
    return r;
}

// Calques (107, 108).
Remarque Calque(const Mot* mot, bool avecGravite, bool variante)
{
    const _ExpAnglaises& e = DonneReglagesPredicats().expressionsAnglaises;
    Remarque r{static_cast<uint16_t>(variante ? 15 : 16), 0, 99, mot->EstLexie(592) ? 281 : 273};
    // The conditional applies to the whole || test, so gravity 1 needs alerts on and replacement
    // off; alerts on with replacement on gives 2.
    if (avecGravite) r.gravite = e.alerterCalques == 0 || e.remplacerCalques != 0 ? 2 : 1;
    return r;
}

// The impropriety 111.
Remarque Impropriete(const Mot* mot, bool avecGravite, bool variante)
{
    Remarque r{43, 0, 101, 289};
    if (!variante) {
        r.sorte = 44;
        r.categorie = mot->DonneCategorie() == 51 ? 556 : 517;
    }
    if (!avecGravite) return r;
    r.gravite = 2;
    // Reached only when gravity is asked for; these branches overwrite the category chosen above.
    // Their order counts: a word of both lexemes 1022 and 531 gets 519. Only the last branch also
    // replaces the number 101.
    if (mot->EstLexie(1022)) {
        r.categorie = 519;
    } else if (mot->EstLexie(531)) {
        r.categorie = 293;
    } else if (MotATrait346EtSemantique1717(mot)) {
        r.categorie = 718;
        r.numero = MotEstSymboleMonetaireTolere(mot) ? 480 : 479;
    }
    return r;
}

// The expressions 113 to 166 by their row; false for a code without one.
bool Expression(const Mot* mot, uint16_t code, bool avecGravite, bool variante, typContexte* contexte, bool explique,
                Remarque* r)
{
    const TableMarquesUsage& t = DonneTablesMarques().usages;
    // The row is the code minus 113, so code 150 reads row 37. The bounds are tested before the
    // row is read, and a null adjective marks a code without a remark.
    const int i = code - kPremierCodeExpression;
    if (i < 0 || i >= TableMarquesUsage::kNbLignes || t.adjectif[i] == nullptr) return false;
    Explique(contexte, explique, code >= 150 && code <= 163 ? " est " : " constitue une expression ");
    Explique(contexte, explique, t.adjectif[i]);
    Explique(contexte, explique, ".");
    r->sorte = t.type[i];
    // The table gives the kind used with `variante`; without it 10 becomes 11 and 67 becomes 68,
    // and other kinds are kept.
    if (!variante && r->sorte == 10) r->sorte = 11;
    if (!variante && r->sorte == 67) r->sorte = 68;
    // Trait 1423 selects the gravity-1 columns even when the caller asked for the mild form.
    if (avecGravite || mot->ATrait(1423)) {
        r->gravite = 1;
        r->numero = t.noGravite1[i];
        r->categorie = t.categorieGravite1[i];
    } else {
        r->gravite = 0;
        r->numero = t.noGravite0[i];
        r->categorie = t.categorieGravite0[i];
    }
    return true;
}

// The sensitive words 307 to 335 by their row; false for a code without one
// or a word without the code's usage mark.
bool MotSensible(const Mot* mot, uint16_t code, bool avecGravite, typContexte* contexte, bool explique, Remarque* r)
{
    const TableMarquesSensibles& t = DonneTablesMarques().sensibles;
    const int i = code - kPremierCodeSensible;
    if (i < 0 || i >= TableMarquesSensibles::kNbLignes || t.predicat[i] == nullptr) return false;
    Explique(contexte, explique, " ");
    Explique(contexte, explique, t.predicat[i]);
    Explique(contexte, explique, ".");
    // The mark decides both the added warning and the filing. Code 325 has a sentence for either
    // case, 333 has none, and the others warn only when marked.
    const bool marque = mot->AMarqueDUsage(code);
    if (code == 325)
        Explique(contexte, explique,
                 marque ? " Ce mot peut être grossier ou blasphématoire."_mr : " Ce mot peut être inconvenant."_mr);
    else if (code != 333 && marque)
        Explique(contexte, explique, " Ce mot peut être offensant."_mr);
    // Tested after the appends, so an unmarked word leaves its explanation in the context though
    // nothing is filed.
    if (!marque) return false;
    const bool grave = avecGravite || mot->ATrait(1423);
    *r = Remarque{t.type[i], static_cast<uint8_t>(grave ? 1 : 0), grave ? t.noGravite1[i] : t.noGravite0[i],
                  t.categorie[i]};
    return true;
}

// The remark of the code, its explanation appended; false when nothing is
// to be filed.
bool DonneRemarque(const Mot* mot, uint16_t code, bool avecGravite, bool variante, typContexte* contexte, bool explique,
                   Remarque* r)
{
    switch (code) {
        case 105:
        case 106:
        case 109:
        case 110:
            Explique(contexte, explique, " constitue un anglicisme.");
            *r = Anglicisme(code, avecGravite, variante);
            return true;
        case 107:
        case 108:
            Explique(contexte, explique, " constitue un calque (traduction littérale) de l’anglais."_mr);
            *r = Calque(mot, avecGravite, variante);
            return true;
        case 111:
            Explique(contexte, explique, " constitue une impropriété."_mr);
            *r = Impropriete(mot, avecGravite, variante);
            return true;
        case 112:
            Explique(contexte, explique, " constitue un pléonasme."_mr);
            *r = Remarque{12, static_cast<uint8_t>(avecGravite ? 2 : 0), 501, 298};
            return true;
        case 291:
        case 292:
        case 294:
        case 305:
            Explique(contexte, explique, " constitue une impropriété."_mr);
            *r = Remarque{45, 0, static_cast<uint16_t>(MotATrait1223Ou1224Ou1227(mot) || mot->ATrait(1225) ? 102 : 103),
                          297};
            return true;
        default: break;
    }
    if (code >= 113 && code <= 166) return Expression(mot, code, avecGravite, variante, contexte, explique, r);
    if (code >= 307 && code <= 335) return MotSensible(mot, code, avecGravite, contexte, explique, r);
    return false;
}

}  // namespace

void SignaleRemarqueDUsage(Mot* mot, uint16_t code, bool avecGravite, typContexte* contexte, bool explique,
                           bool variante, bool listeZero)
{
    if (mot == nullptr) return;
    Remarque r;
    // DonneRemarque must run first, since it fills the record whose number is then tested; a table
    // row may give number 0, which also stops the filing.
    if (!DonneRemarque(mot, code, avecGravite, variante, contexte, explique, &r) || r.numero == 0) return;
    mot->SignaleDetection(r.sorte, r.gravite, r.numero, contexte, r.categorie, listeZero ? 0 : 1, 1, 0);
}

void SignaleMotVieilli(Mot* mot)
{
    if (mot == nullptr) return;
    typContexte contexte;
    // The order of the appends makes the sentence: word, bracketed qualifier, then the ending
    // added by the call below.
    contexte.AjouteMot(mot, 141);
    const char* qualificatif = mot->DonneQualificatifSens();
    if (qualificatif != nullptr && qualificatif[0] != 0) {
        contexte.AjouteTexte(" (");
        contexte.AjouteTexte(qualificatif);
        contexte.AjouteTexte(")");
    }
    // Code 149 falls in the expressions, at row 36 (149 - 113). `explique` must be true here, or
    // the sentence begun above would lack its ending.
    SignaleRemarqueDUsage(mot, 149, true, &contexte, true, true, false);
}
