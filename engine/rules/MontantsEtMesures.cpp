/*
 * Checks quantities, amounts and measures against the nouns, determiners and adjectives around
 * them, correcting gender and number and raising the matching messages. VerifieQuantifiant and
 * VerifieSymboleMonetaire pass through VerifieAccordAvecNombre, which settles the noun from the
 * quantity, then the determiner from the noun, then hands the adjectives to
 * VerifieAdjectifAvecQuantite. That order matters, because each step reads the number the former
 * one left. In number masks 1 is singular, 2 plural and 3 either.
 */
#include "engine/rules/MontantsEtMesures.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/AccordsParticuliers.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/NoeudsRegles.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/AccordsAVerifier.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/RedondancesEtExpressions.h"
#include "engine/rules/donnees/GroupesNombresAdverbes.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

using namespace outils_noeud;

namespace {

const void* R(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

// The number a quantity asks: 1 below 2, 2 from 2 (and for a sum beyond 64
// bits); 0 when its word gives no value and is no number in figures or
// words (a quantifier the lexicon gives no value).
uint8_t NombreDeLaQuantite(SArbre* q)
{
    const int64_t v = q->DonneValeurNombre();
    // The marker for a missing value must be tested before the comparisons, which would take it
    // for an ordinary number. Then 0 in a word of category 69 or 71 gives 1, 0 in another word
    // gives 0, 1 gives 1 and 80 gives 2.
    if (v == SArbre::kSansValeur) return 2;
    if (v == 0 && !(EstCategorie(q, 69) || EstCategorie(q, 71))) return 0;
    return v < 2 ? 1 : 2;
}

void SignaleGenresSiChange(SArbre* a, SArbre* b, bool propres)
{
    bool change = false;
    VerifieGenresCompatibles(a, b, propres, change);
    // The message depends on the flag: compatible genders leave it false and stay silent.
    if (change) SignaleDesaccordGenre(a, b);
}

bool EstDeterminantPluriel156(SArbre* d)
{
    return FilsDroit(d, fonction::partieDeLocution) != nullptr && ATrait(d, 1081);
}

}  // namespace

void VerifieAccordAvecNombre(SArbre* n, SArbre* q)
{
    if (!AvecNoyaux(n, q)) return;
    SignaleGenresSiChange(q, n, true);
    const uint8_t requis = NombreDeLaQuantite(q);
    // A quantity that imposes no number ends the check after the gender, leaving the determiner
    // and the adjectives unvisited.
    if (requis == 0) return;
    AccordeEnNombre(q, requis, true);
    if (n->DonneNombre() != requis) {
        // A noun that fits both numbers is narrowed without a message. With a quantity of 5, a
        // noun of number 1 is reported and made plural, while one of number 3 just becomes 2.
        if (n->DonneNombre() != 3) {
            typContexte c;
            const bool jusqua = FilsGauche(q, 179) != nullptr;
            ComposeQuantiteNombreRequis(c, R(n), requis == 2 ? "pluriel" : "singulier", jusqua ? " jusqu’à "_mr : " ",
                                        R(q));
            SignaleAvecValeurs(n, kQuantiteNombreRequis, c);
        }
        AccordeEnNombre(n, requis, false);
    }
    SArbre* d = FilsGauche(n, fonction::determinant);
    if (!AvecNoyau(d)) return;
    // Only an undecided determiner is settled here: to plural for the locution with trait 1081,
    // otherwise to the number the noun has by now.
    if (d->DonneNombre() == 3)
        AccordeEnNombre(d, EstDeterminantPluriel156(d) ? 2 : static_cast<uint8_t>(n->DonneNombre()), false);
    SignaleGenresSiChange(d, n, false);
    // The function is passed along because 138 alone can raise the remark on a singular determiner
    // and adjective.
    if (SArbre* a = FilsGauche(n, 138); AvecNoyau(a)) VerifieAdjectifAvecQuantite(a, n, d, 138);
    if (SArbre* a = FilsDroit(n, 137); AvecNoyau(a)) VerifieAdjectifAvecQuantite(a, n, d, 137);
    if (SArbre* a = FilsGauche(n, 234); AvecNoyau(a)) VerifieAdjectifAvecQuantite(a, n, d, 234);
    if (SArbre* a = FilsGauche(n, 265); EstLexie(a, 1064)) VerifieAdjectifAvecQuantite(a, n, d, 265);
}

void VerifieAdjectifAvecQuantite(SArbre* a, SArbre* n, SArbre* d, uint16_t fonction)
{
    if (!AvecNoyaux(a, n) || !AvecNoyau(d)) return;
    const uint16_t b = a->DonneNombre();
    uint16_t c = d->DonneNombre();
    // For a numeral determiner the number comes from its value, not from its own form: 1 gives
    // singular, 80 or a missing value gives plural.
    if (DeCategorie(d, {69, 71})) {
        const int64_t v = d->DonneValeurNombre();
        c = v != SArbre::kSansValeur && v <= 1 ? 1 : 2;
        if (NoyauEstLexie506Ou356(d)) {
            // «cent» and «vingt» take the number of their own value; the
            // adjective's number is not theirs to decide.
            AccordeEnNombre(d, static_cast<uint8_t>(c), true);
            SignaleGenresSiChange(a, n, false);
            return;
        }
    }
    const int32_t categorie = a->DonneCategorie() == 63 ? 488 : EstCategorie(a, 208) ? 465 : 346;
    // Becomes true when the adjective ends up with the determiner's number c; the closing remark
    // needs this.
    bool etape5 = false;
    if (b == c) {
        if (c == 3 && EstDeterminantPluriel156(d)) {
            AccordeEnNombre(d, 2, false);
            AccordeEnNombre(a, 2, false);
        } else {
            etape5 = true;
        }
    } else if (c != 3) {
        // An adjective with a definite number is reported before being changed: b 1 against c 2
        // raises the disagreement, b 3 is set to 2 in silence.
        if (b != 3) SignaleDesaccord(a, d, 0, 27, 55, categorie);
        AccordeEnNombre(a, static_cast<uint8_t>(c), false);
        etape5 = true;
    } else if (EstDeterminantPluriel156(d)) {
        // The determiner was undecided but its locution requires the plural. A singular adjective
        // is corrected with a message; one already plural or undecided passes without.
        AccordeEnNombre(d, 2, false);
        if (b == 1) {
            AccordeEnNombre(a, 2, false);
            typContexte m;
            ComposeQuantiteRequiertAdjectifPluriel(m, R(d), R(a));
            SignaleAvecValeurs(a, kQuantiteRequiertAdjectifPluriel, categorie, m);
        }
    } else if (b == 1 || b == 2) {
        // Here the adjective decides for an undecided determiner, provided its own number is
        // definite.
        AccordeEnNombre(d, static_cast<uint8_t>(b), false);
    }
    // The remark is for a singular determiner and an adjective of function 138; trait 1717 on the
    // noun chooses the wording for amounts, its absence the one for measures.
    if (etape5 && c == 1 && fonction == 138) {
        typContexte m;
        if (ATraitSemantique(n, 1717)) {
            ComposeMontantDeterminantAdjectifSinguliers(m);
            SignaleAvecValeurs(d, kMontantDeterminantAdjectifSinguliers, m);
        } else {
            ComposeMesureDeterminantAdjectifSinguliers(m);
            SignaleAvecValeurs(d, kMesureDeterminantAdjectifSinguliers, m);
        }
    }
    SignaleGenresSiChange(a, n, false);
}

void VerifieQuantifiant(const typCadreNoeud* lien, SArbre* n, SArbre* q, uint8_t /*passe*/)
{
    if (!AvecNoyaux(n, q)) return;
    if (ATraitSemantique(n, 1703) || ATrait(n, 2084)) {
        VerifieAccordAvecNombre(n, q);
    } else if (n->DonneNoyau()->ExisteAutreLectureDeCategorie(76) && lien != nullptr && lien->monPrecedent != nullptr) {
        // The link of N in its governor.
        const typCadreNoeud* p = lien->monPrecedent;
        // Rebuilds as links on the stack the part of the frame chain the callee needs: n under its
        // governor, and one level above if there is one. Since parent points to haut, both must
        // live until the call returns.
        const typLien haut{nullptr, p->monPrecedent != nullptr ? p->monPrecedent->monNoeud : nullptr, 0, 0};
        const typLien parent{p->monPrecedent != nullptr ? &haut : nullptr, n, p->maFonction, p->mesDrapeaux};
        VerifiePlurielPuisquIlYEnA(&parent);
    }
    if (!AccordQuantiteEstAVerifier(n, q)) return;
    SignalePleonasmeImplicite(n, q);
    const int64_t v = q->DonneValeurNombre();
    // The missing-value marker is excluded, so an unknown quantity is not forced to the plural
    // here.
    if (!ATraitSemantique(n, 1711) && v != SArbre::kSansValeur && v > 1) AccordeEnNombre(q, 2, true);
    // Only a definite gender is passed on to the quantity; a noun that may be either leaves it
    // alone.
    const uint16_t genre = n->DonneGenre();
    if (genre == 1 || genre == 2) AccordeEnGenre(q, static_cast<uint8_t>(genre), false);
    // Mark bit 10 on the noun skips the comparison of numbers, but the corrections made to q above
    // remain.
    if (AMarque(n, 0x400)) return;
    bool change = false;
    VerifieAccordEnNombre(n, q, true, change);
    if (change) SignaleDesaccord(n, q, 0, 27, 55, 381);
}

void VerifieSymboleMonetaire(const typCadreNoeud* lien, SArbre* s, SArbre* m, uint8_t /*passe*/)
{
    if (!AvecNoyaux(s, m)) return;
    if (ATrait(s, 346) && ATraitSemantique(s, 1717) && SArbre::Precede(s, m)) {
        // The swap needs an amount that begins exactly where the symbol ends. The symbol is marked
        // for removal only once its copy has been inserted, so a failed insertion does not lose
        // it.
        if (m->DonneCategorie() == 71 && m->SansFilsSignificatif(true) &&
            m->DonneDebut() == s->DonneNoyau()->DonneFin()) {
            // The symbol written again after the amount, and removed before
            // it: «$ 5» becomes «5 $».
            if (InsereCopieMotAuNoyau(m, s)) s->DonneNoyau()->MarqueASupprimer();
        }
        const _Espacements& e = DonneReglagesPredicats().espacements;
        // False only when the other spaces are being corrected and none is wanted before numerals
        // (settings 1 and 0); with that correction off, the wording with a space is used.
        const bool espace = !(e.corrigerEspacesAutres != 0 && e.espaceAvantNumeraires == 0);
        typContexte c;
        const bool somme = EstCategorie(m, 94);
        if (somme && espace) {
            ComposeSymboleApresSommeEspaceSansExemple(c, R(s));
        } else if (somme) {
            ComposeSymboleApresSommeSansExemple(c, R(s));
        } else if (espace) {
            ComposeSymboleApresSommeEspace(c, R(s), R(m), R(s));
        } else {
            ComposeSymboleApresSommeColle(c, R(s), R(m), R(s));
        }
        SignaleAvecValeurs(s, kSymboleApresSommeEspace, c);
    }
    // Must precede the agreement check, which may change the very numbers compared here: a plural
    // symbol after a singular amount would no longer be seen.
    if (EstLexie(s, 1079) && m->DonneNombre() == 1 && s->DonneNombre() == 2 && !s->EstEnFinDePhrase() &&
        lien != nullptr)
        AppliquePourcentagePoidsDernierNoeud(nullptr, lien, 90);
    VerifieAccordAvecNombre(s, m);
}

void VerifieSingulierMontant(const typCadreNoeud* /*lien*/, SArbre* w, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyaux(w, d) || !d->EstNombreVariable()) return;
    typContexte c;
    // Trait 2113 corrects a plural to the singular and reports it; trait 2114 raises a remark and
    // leaves the number as it is. A word with both follows 2113 alone.
    if (ATrait(d, 2113)) {
        if (d->DonneNombre() != 2) return;
        AccordeEnNombre(d, 1, false);
        ComposeSingulierPourMontant(c, R(d), R(w));
        SignaleAvecValeurs(d, kSingulierPourMontant, c);
    } else if (ATrait(d, 2114) && d->DonneNombre() == 2) {
        ComposeSingulierPourMontantRemarque(c, R(d), R(w));
        SignaleAvecValeurs(d, kSingulierPourMontantRemarque, c);
    }
}
