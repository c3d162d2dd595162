/*
 * Decides the hyphens of compound numerals, then the singular or plural of a numeral by its
 * multiplier and by what follows it. The hyphen checks read the mark written after the word,
 * record on that word the written and expected variants or the need for a hyphen, and raise
 * remarks according to the spelling setting. The agreement check may read the expected variant
 * from the head word of a governing numeral, so it depends on that variant having been recorded
 * before. Values drive most choices, and a numeral without a value falls through the tests on 99.
 */
#include "engine/diagnostics/NombresComposes.h"

#include <cstring>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/OutilsDescriptions.h"
#include "engine/diagnostics/OutilsModes.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/NombresComposes.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// The operations under their names here: SArbre::DonneValeurNumerale is
// SArbre::DonneValeurNombre; Mot::EstEcritAvecTraitDUnion is
// Mot::AEtatBit4 (the hyphen the word is written after).

using namespace outils_descriptions;
using namespace outils_noeud;
using outils_modes::Remarque;

namespace {

int Reglage()
{
    return DonneReglagesPredicats().rectification.choixRectificationOrthographe;
}

// A node's value, none (SArbre::kSansValeur) without a node or head word.
int64_t V(SArbre* x)
{
    return AvecNoyau(x) ? x->DonneValeurNombre() : SArbre::kSansValeur;
}

bool AuPlus99(int64_t v)
{
    return v != SArbre::kSansValeur && v <= 99;
}

// Not the negation of AuPlus99: a numeral without a value fails both tests, so neither branch
// takes it. 99 falls under the first, 100 under the second.
bool AuDela99(int64_t v)
{
    return v != SArbre::kSansValeur && v > 99;
}

// For the places where the traditional spelling has no hyphen: the written variant follows the
// mark, the expected one is traditional either way.
void NoteVarianteEcrite(Mot* mot, bool trait)
{
    if (trait)
        mot->MetsVarianteEcriteRectifiee();
    else
        mot->MetsVarianteEcriteTraditionnelle();
    mot->MetsVarianteAttendueTraditionnelle();
}

// The hyphen the numeral must take; its remark when it is missing and the
// setting is not the rectified spelling.
void DemandeTraitDUnion(SArbre* noeud, Mot* mot, bool trait)
{
    mot->MetsTraitDUnionRequis();
    // The requirement stays recorded on the word even when no remark follows, that is with the
    // hyphen present or under setting 1.
    if (!trait && Reglage() != 1)
        Remarque(noeud, kTraitDUnionRequis, [&](typContexte& c) { ComposeTraitDUnionRequis(c, noeud); });
}

// H3: the first sentence of H1 alone, or all of H1 naming the number above
// one hundred.
void TraitDUnionSuperieurACent(SArbre* noeud, SArbre* autre)
{
    if (autre != nullptr)
        Remarque(noeud, kTraitDUnionNombreSuperieurACent,
                 [&](typContexte& c) { ComposeTraitDUnionNombreSuperieurACent(c, autre); });
    else
        Remarque(noeud, kTraitDUnionNombresInferieursACent,
                 [](typContexte& c) { ComposeTraitDUnionNombresInferieursACent(c); });
}

}  // namespace

void VerifieTraitDUnionApresNombre(Mot* mot)
{
    if (mot == nullptr) return;
    if (mot->AEtatBit4()) {
        mot->MetsVarianteEcriteRectifiee();
        if (Reglage() == 0) {
            typContexte contexte;
            ComposeTraitDUnionApresNombre(contexte, mot);
            const ValeursDetection& v = kTraitDUnionApresNombre;
            // Only a word is at hand, with no node, so the detection is raised on the word itself
            // and not through Remarque.
            mot->SignaleDetectionListe1(v.type, v.gravite, v.numero, &contexte, v.categorie, v.drapeaux, v.extra);
        }
    } else {
        mot->MetsVarianteEcriteTraditionnelle();
    }
    mot->MetsVarianteAttendueTraditionnelle();
}

// The cases are tried in order and the first match returns: a multiplier on the left, a child of
// 152, the numeral as a multiplier itself, the numeral attached by 14. Only a numeral matching
// none of them reaches the last test.
void VerifieTraitDUnionNumeral(const typLien* lien, SArbre* noeud, Mot* mot)
{
    if (lien == nullptr || !AvecNoyau(noeud) || mot == nullptr) return;
    const bool trait = mot->AEtatBit4();
    const bool traditionnel = Reglage() == 0;
    SArbre* p = G(lien);
    SArbre* g = GG(lien);
    if (SArbre* m = FilsGauche(noeud, 186)) {
        // A multiplier of 4 with a total of at most 99 is «quatre-vingt»: 80 passes and needs its
        // hyphen under every setting, whereas 400 fails the second test and is treated as a number
        // above one hundred.
        if (V(m) == 4 && AuPlus99(V(noeud))) {
            DemandeTraitDUnion(noeud, mot, trait);
            return;
        }
        NoteVarianteEcrite(mot, trait);
        if (trait && traditionnel)
            Remarque(noeud, kTraitDUnionNombreSuperieurACent,
                     [&](typContexte& c) { ComposeTraitDUnionNombreSuperieurACent(c, noeud); });
        return;
    }
    if (SArbre* n = FilsGauche(noeud, 152)) {
        NoteVarianteEcrite(mot, trait);
        if (trait && traditionnel)
            Remarque(noeud, kTraitDUnionInterditAvant,
                     [&](typContexte& c) { ComposeTraitDUnionInterditAvant(c, noeud, n); });
        return;
    }
    if (lien->maFonction == 186) {
        NoteVarianteEcrite(mot, trait);
        // The number is named in the remark only when its value is known and above 99; otherwise
        // null selects the text that speaks of numbers below one hundred.
        if (trait && traditionnel) TraitDUnionSuperieurACent(noeud, AuDela99(V(g)) ? g : nullptr);
        return;
    }
    if (lien->maFonction == 14) {
        if (!AvecNoyau(p)) return;
        const int64_t vp = V(p);
        if (AuDela99(vp)) {
            NoteVarianteEcrite(mot, trait);
            if (trait && traditionnel) TraitDUnionSuperieurACent(noeud, p);
        } else if (AuPlus99(vp) && (vp == 81 || (V(noeud) != 1 && vp != 71))) {
            DemandeTraitDUnion(noeud, mot, trait);
        }
        return;
    }
    if (trait && FilsGauche(noeud, 127) == nullptr && FilsGauche(noeud, 222) == nullptr)
        Remarque(noeud, kTraitDUnionNonRequis, [&](typContexte& c) { ComposeTraitDUnionNonRequis(c, noeud); });
}

void VerifieAccordNumeral(const typLien* lien)
{
    SArbre* q = N(lien);
    if (!AvecNoyau(q)) return;
    SArbre* t = FilsDroit(q, 146);
    SArbre* m = FilsGauche(q, 186);
    bool tranquille = false;
    // Without a multiplier the numeral is singular whatever follows it, so this test comes before
    // the others.
    if (m == nullptr) {
        q->ImposeNombre(1);
        Remarque(q, kNumeralMultiplieSeulement, [&](typContexte& c) { ComposeNumeralMultiplieSeulement(c, q); });
        return;
    }
    if (FilsDroit(q, 14) != nullptr) {
        q->ImposeNombre(1);
        const char* w =
            t != nullptr ? "puisque \vGtranquille\vg joue ici le rôle d’un"_mr : "quand il est suivi d’un autre"_mr;
        Remarque(q, kNumeralSuiviDUnNombre, [&](typContexte& c) { ComposeNumeralSuiviDUnNombre(c, q, w); });
        tranquille = true;
    } else if (t != nullptr && EstLexie(t, 1129)) {
        q->ImposeNombre(1);
        Remarque(q, kNumeralSuiviDUnNombre, [&](typContexte& c) {
            ComposeNumeralSuiviDUnNombre(c, q, "puisque \vGtranquille\vg joue ici le rôle d’un"_mr);
        });
        tranquille = true;
    } else if (lien->maFonction == 186) {
        SArbre* s = G(lien);
        if (!AvecNoyau(s)) return;
        Mot* tete = s->DonneNoyau();
        if (tete->DonneCategorie() == 76) {
            // The hyphenation expected of the governing word decides: a rectified form makes one
            // joined number, in which this numeral is not final and stays singular, and a
            // traditional one gives the plural. When neither test holds, the number is left as it
            // is.
            if (tete->VarianteAttendueEstSeulementRectifiee()) {
                q->ImposeNombre(1);
                Remarque(q, kNumeralHorsFinRectifie, [&](typContexte& c) { ComposeNumeralHorsFinRectifie(c, q); });
            } else if (tete->VarianteAttendueEstSeulementTraditionnelle()) {
                q->ImposeNombre(2);
                Remarque(q, kNumeralMultipliePluriel,
                         [&](typContexte& c) { ComposeNumeralMultipliePluriel(c, m, q, s); });
            }
        } else {
            q->ImposeNombre(1);
            Remarque(q, kNumeralHorsFin, [&](typContexte& c) { ComposeNumeralHorsFin(c, q); });
        }
        return;
    } else {
        // Climbs out of the links that only build the number, to find the function of the whole. A
        // whole attached by 41 gives a rank, hence the singular; any other function gives the
        // plural, as in «deux cents».
        const typLien* l = lien;
        while (l != nullptr && (l->maFonction == 14 || l->maFonction == 179 || l->maFonction == 186))
            l = l->monLienParent;
        if (l == nullptr) return;
        if (l->maFonction == 41) {
            q->ImposeNombre(1);
            Remarque(q, kNumeralDeRang, [&](typContexte& c) { ComposeNumeralDeRang(c, q); });
        } else {
            q->ImposeNombre(2);
            Remarque(q, kNumeralTerminantLeNombre, [&](typContexte& c) { ComposeNumeralTerminantLeNombre(c, q, m); });
        }
        return;
    }
    // The flag is also set when an ordinary number follows, in which case t may be null, hence the
    // second test.
    if (!tranquille || !AvecNoyau(t)) return;
    AccordeEnNombre(t, 1, false);
    Remarque(t, kTranquilleNonStandard, [](typContexte& c) { ComposeTranquilleNonStandard(c); });
    Remarque(t, kTranquilleInvariable, [&](typContexte& c) { ComposeTranquilleInvariable(c, t); });
}

bool MotEstVerbeRectifiableDevant133(const Mot* mot, SArbre* noeud)
{
    if (mot == nullptr || mot->DonneCategorie() != 151 || Reglage() != 1 || !EstCategorie(noeud, 133)) return false;
    const char* forme = mot->DonneForme();
    const std::size_t n = forme != nullptr ? std::strlen(forme) : 0;
    // Looks at the last byte of the written form: «prend» ends in d and passes, «est» does not. A
    // null or empty form fails before the index is used.
    return n > 0 && forme[n - 1] != 't';
}
