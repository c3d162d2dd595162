// The settling of two nodes in gender and number, and the builders that
// raise what the settling found (AccordsEtMessagesPartages.h).

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/ExpressionsGenreNombre.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/rules/AccordsEnAttente.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/donnees/TextesAccords.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"

namespace {

using outils_noeud::AvecNoyau;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

// Gender and number masks are read as 16-bit values, while the settling calls are given a byte.
// The values 1, 2 and 3 fit; higher bits would be dropped without notice.
uint8_t Octet(uint16_t masque)
{
    return static_cast<uint8_t>(masque);
}

// A nominal word of a person that may take the implied subject's gender: a
// noun with semantic trait 1641 or trait 372.
bool EstNomDePersonne(SArbre* n)
{
    const Mot* m = outils_noeud::Noyau(n);
    // The null test comes first because a node may have no head word. Category 45 is required in
    // both cases, so a word of another category fails even with one of the traits.
    return m != nullptr && m->DonneCategorie() == 45 && (m->ATraitSemantique(1641) || m->ATrait(372));
}

// The node and its determiner (left child of function 110) take the gender
// of the reciprocal word, without propagation.
void PrendsGenreDuReciproque(SArbre* noeud, SArbre* reciproque)
{
    const uint16_t genre = reciproque->DonneGenre();
    // Only a fixed gender is handed on. An open one (3) or an absent one (0) leaves both the node
    // and its determiner as they were.
    if (genre != 1 && genre != 2) return;
    AccordeEnGenre(noeud, Octet(genre), false);
    // The determiner is settled by its own call because the call above does not propagate.
    if (SArbre* d = FilsGauche(noeud, fonction::determinant); AvecNoyau(d)) AccordeEnGenre(d, Octet(genre), false);
}

}  // namespace

void AccordeAuSingulierSiVariable(SArbre* noeud, bool& nombreChange)
{
    // A number of 3 passes this test when the node is variable, so an open node is settled to
    // singular too, but without setting the flag.
    if (!AvecNoyau(noeud) || noeud->DonneNombre() == 1 || !noeud->EstNombreVariable()) return;
    // The flag has to be worked out before the settling, which overwrites the number it reads. For
    // example, a variable node at 2 ends at 1 with the flag set, and one at 3 ends at 1 with the
    // flag as the caller left it.
    if (noeud->DonneNombre() == 2 && !NoyauEstLexie506Ou356(noeud)) nombreChange = true;
    AccordeEnNombre(noeud, 1, false);
}

void AccordeAuPlurielSiVariable(SArbre* noeud, bool& etaitSingulier)
{
    if (!AvecNoyau(noeud) || noeud->DonneNombre() == 2 || !noeud->EstNombreVariable()) return;
    // The old number is read before it is overwritten, as in the singular case, but here no lexeme
    // is exempt from the flag.
    if (noeud->DonneNombre() == 1) etaitSingulier = true;
    AccordeEnNombre(noeud, 2, false);
}

void AccordeAuMasculinSingulierSiVariable(SArbre* noeud, bool& genreChange, bool& nombreChange)
{
    if (!AvecNoyau(noeud)) return;
    // Number and gender are settled independently: a node whose number is fixed or already
    // singular still goes on to the gender step. With gender 2, variable, and number 1, only
    // genreChange is set.
    AccordeAuSingulierSiVariable(noeud, nombreChange);
    if (noeud->DonneGenre() == 1 || !noeud->EstGenreVariable()) return;
    if (noeud->DonneGenre() == 2) genreChange = true;
    AccordeEnGenre(noeud, 1, false);
}

uint8_t DonneTypeDesaccordPersonneNombre(SArbre* noeud, uint16_t personnes, uint16_t nombres)
{
    if (noeud == nullptr) return 57;
    // One shared bit is enough for agreement. A node of number 1 and persons 4 against persons 3
    // and numbers 1 gives 1 & 1 = 1 but 4 & 3 = 0, hence 62. When both agree or neither does, the
    // result is 57, as for a null node.
    const bool nombresCommuns = (noeud->DonneNombre() & nombres) != 0;
    const bool personnesCommunes = (noeud->DonnePersonnes() & personnes) != 0;
    if (nombresCommuns && !personnesCommunes) return 62;
    if (!nombresCommuns && personnesCommunes) return 55;
    return 57;
}

void CopieGenreNombreEtSignale(SArbre* source, SArbre* cible)
{
    if (!AvecNoyau(source) || !AvecNoyau(cible)) return;
    const uint16_t g = source->DonneGenre();
    const uint16_t n = source->DonneNombre();
    if (g == 3 && n == 3) return;
    // The number is known to be fixed in this branch, since a source open in both has already
    // left. In the other branch it may still be 3 and is then not copied.
    if (g == 3) {
        AccordeEnNombre(cible, Octet(n), false);
    } else {
        AccordeEnGenre(cible, Octet(g), false);
        if (n != 3) AccordeEnNombre(cible, Octet(n), false);
    }
    // The third argument is 1 when a gender was copied and 0 when only the number was. A source of
    // gender 3 and number 2 thus makes the target plural and passes 0.
    SignaleDesaccord(cible, source, g != 3 ? 1 : 0, 70, 40, 381);
}

int32_t ChoisitCategorieDesaccordGenre(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud)) return 116;
    // Outside class 632 the choice rests on the head word's category alone, and the other node
    // plays no part. The guard above is what allows DonneNoyau to be dereferenced here.
    if (!EstCategorieDeClasse(noeud->DonneCategorie(), 632))
        return noeud->DonneNoyau()->DonneCategorie() == 45 ? 381 : 116;
    // A coordination takes precedence over the node's own category, so a head word of category 208
    // yields 465 only when the other node is not one. Sort 4 is tested before sort 8.
    if (autre != nullptr && autre->EstCoordination())
        return autre->EstCoordinationDeSorte4() ? 348 : autre->EstCoordinationDeSorte8() ? 349 : 346;
    return noeud->DonneNoyau()->DonneCategorie() == 208 ? 465 : 346;
}

void VerifieGenresCompatibles(SArbre* noeud, SArbre* autre, bool propres, bool& change)
{
    // The flag is cleared ahead of every return, so a caller can read it even when a node was
    // missing.
    change = false;
    if (!AvecNoyau(noeud) || !AvecNoyau(autre)) return;
    const uint16_t gn = propres ? noeud->DonneGenre() : DonneGenreAccordFixe(noeud);
    const uint16_t go = propres ? autre->DonneGenre() : DonneGenreAccordFixe(autre);
    // A node without any gender has nothing to settle.
    if (gn == go || gn == 0 || go == 0) return;
    // Filling in an open gender is no correction: change stays false, and callers that raise a
    // message on it remain silent.
    if (gn == 3) {
        AccordeEnGenre(noeud, Octet(go), true);
        return;
    }
    if (go == 3) {
        AccordeEnGenre(autre, Octet(gn), true);
        return;
    }
    // Both genders are now fixed and different, and only the first node may give way; the other is
    // left alone even if it is variable. With 1 against 2, a variable node becomes 2 and change
    // tells the caller to raise its own message.
    if (noeud->EstGenreVariable()) {
        AccordeEnGenre(noeud, Octet(go), false);
        change = true;
        return;
    }
    typContexte contexte;
    // The message is raised here and change stays false, so callers that test it do not add a
    // second one for the same pair.
    ComposeIncompatiblesEnGenre(contexte, noeud->DonneNoeudDesFils(), gn == 1 ? "masculin" : "féminin"_mr,
                                autre->DonneNoeudDesFils());
    SignaleAvecValeurs(noeud, kIncompatiblesEnGenre, ChoisitCategorieDesaccordGenre(noeud, autre), contexte);
}

void SignaleDesaccordGenre(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud) || !AvecNoyau(autre)) return;
    const uint16_t k = noeud->DonneCategorie();
    int32_t categorie = 346;
    if (k == 53 || k == 69)
        categorie = 381;
    else if (k == 63)
        categorie = 488;
    else if (EstCategorie(noeud, 208))
        categorie = 465;
    SignaleDesaccord(noeud, autre, 1, 14, 37, categorie);
}

void AccordeGenreEtSignale(SArbre* noeud, SArbre* autre, const typCadreNoeud* lien)
{
    if (!AvecNoyau(noeud) || !AvecNoyau(autre)) return;
    const uint16_t gn = noeud->DonneGenre();
    const uint16_t go = autre->DonneGenre();
    if (gn == go) return;
    // Only an open other node ends the matter silently. A node that is itself at 3 against a fixed
    // gender goes on to be settled and signalled below.
    if (go == 3) {
        AccordeEnGenre(autre, Octet(gn), false);
        return;
    }
    if (noeud->DonneNombre() == 3 && EstCategorie(noeud, 129))
        AccordeEnNombre(noeud, Octet(autre->DonneNombre()), false);
    // This test is made while the two genders still differ; the settling below makes them equal.
    // Without a link no weight is touched, and in either case the method goes on to settle and
    // signal.
    if (EstDesaccordGenreAvecDeterminantEpiceneEnAttente(noeud, autre) && lien != nullptr)
        AppliquePourcentagePoidsDernierNoeud(nullptr, lien, 0);
    AccordeEnGenre(noeud, Octet(go), false);
    SignaleDesaccord(noeud, autre, 1, 14, 37, 402);
}

void AccordeGenreNombreAvec(SArbre* noeud, SArbre* autre, bool regle, bool* discorde, bool* change)
{
    if (!AvecNoyau(noeud) || !AvecNoyau(autre)) return;
    uint16_t go = 0;
    uint16_t no = 0;
    // The two sides are read differently: the other node gives its features for agreement, the
    // node its own gender and the number of its head word.
    DonneAccordFixe(autre, &go, &no);
    const uint16_t gn = noeud->DonneGenre();
    const uint16_t nn = noeud->DonneNombreMotNoyau();
    // Against these two categories the node becomes masculine singular whatever features the other
    // carries. Neither flag is set, and without regle nothing happens.
    if (EstCategorie(autre, 125) || EstCategorie(autre, 146)) {
        if (regle) {
            AccordeEnNombre(noeud, 1, false);
            AccordeEnGenre(noeud, 1, false);
        }
        return;
    }
    // For gn 1 and go 2, regle set makes the node feminine and sets change, while regle clear
    // alters nothing and sets discorde. An open gender on either side is never reported as
    // discorde.
    if (go != gn) {
        if (go == 3) {
            if (regle) AccordeEnGenre(autre, Octet(gn), true);
        } else if (regle) {
            AccordeEnGenre(noeud, Octet(go), false);
            if (change != nullptr) *change = true;
        } else if (gn != 3 && discorde != nullptr) {
            *discorde = true;
        }
    }
    // The number is settled only under regle, and a number that is altered here does not set
    // change; a caller learns of gender changes only.
    if (!regle || no == nn) return;
    if (no == 3)
        AccordeEnNombre(autre, Octet(nn), true);
    else
        AccordeEnNombre(noeud, Octet(no), false);
}

void AccordeAvecSujetSousEntendu(SArbre* verbe, SArbre* mot, bool traitsPropres)
{
    if (!AvecNoyau(verbe) || !AvecNoyau(mot)) return;
    if (!verbe->EstVerbe() && !EstCategorie(verbe, 206)) return;
    const uint16_t mode = verbe->DonneModes();
    // The moods are compared by equality, so a verb that carries both values at once (48) is left
    // alone.
    if (mode != 16 && mode != 32) return;
    const bool nominal = EstNoeudNominal(mot);
    const bool personne = EstNomDePersonne(mot);
    if (!traitsPropres && !nominal && !personne) return;
    uint16_t vg = 0;
    uint16_t vn = 0;
    DonneAccordFixe(verbe, &vg, &vn);
    uint16_t wg = 0;
    uint16_t wn = 0;
    if (traitsPropres) {
        wn = mot->DonneNombreMotNoyau();
        wg = mot->DonneGenre();
    } else {
        DonneAccordFixe(mot, &wg, &wn);
    }
    // A verb open in both features has nothing to impose, so the direction is reversed: it takes
    // the word's features and no message is raised.
    if (vn == 3 && vg == 3) {
        verbe->ImposeNombreOctet(Octet(wn));
        verbe->ImposeGenreOctet(Octet(wg));
        return;
    }
    // A correction is needed as soon as one feature shares no bit. With the verb at gender 1,
    // number 1 and the word at gender 3, number 2, 2 & 1 = 0. The word must then vary in both
    // number and gender, even if only one of them clashes; otherwise it is left untouched.
    const bool correction = (wn & vn) == 0 || (wg & vg) == 0;
    if (correction && !(mot->EstNombreVariable() && mot->EstGenreVariable())) return;
    // This also runs when the features are compatible, to narrow the word to the verb's values.
    // Only an actual correction goes on to the message.
    if (traitsPropres) {
        mot->ImposeNombre(vn);
        mot->ImposeGenre(vg);
    } else {
        mot->ImposeNombreOctet(Octet(vn));
        mot->ImposeGenreOctet(Octet(vg));
    }
    if (!correction) return;
    typContexte contexte;
    ComposeSujetSousEntendu(contexte, mot->DonneNoeudDesFils(), verbe->DonneNoeudDesFils());
    const int32_t categorie = traitsPropres ? 464 : nominal ? 346 : personne ? 380 : 126;
    SignaleAvecValeurs(mot, kSujetSousEntendu, categorie, contexte);
}

void VerifiePersonneSujetVerbe(SArbre* sujet, SArbre* montant, SArbre* verbe, bool& indecis)
{
    if (!AvecNoyau(sujet) || !AvecNoyau(montant) || !AvecNoyau(verbe)) return;
    // Several branches share this message. It is composed when called, so its place among the
    // settling steps decides which state of the verb it is built from.
    const auto memePersonne = [&] {
        typContexte contexte;
        ComposeMemePersonne(contexte, verbe->DonneNoeudDesFils(), sujet->DonneNoeudDesFils());
        SignaleAvecValeurs(verbe, kMemePersonne, contexte);
    };
    // The verb already has person mask 4 alone, so only the amount's number remains to be settled
    // on the verb's.
    if (verbe->DonnePersonnes() == 4) {
        AccordeEnNombre(montant, Octet(verbe->DonneNombre()), true);
    } else if (verbe->DonneNombre() == 1) {
        // The form that keeps the verb's number is tried first, and the other number only if that
        // form does not exist. The person test precedes ImposePersonne, which would make it pass
        // every time.
        if (verbe->PeutSeConjuguer(4, 1)) {
            if ((verbe->DonnePersonnes() & 4) == 0) memePersonne();
            verbe->ImposePersonne(4);
            AccordeEnNombre(montant, 1, true);
        } else if (verbe->PeutSeConjuguer(4, 2)) {
            verbe->ImposePersonne(4);
            AccordeEnNombre(verbe, 2, false);
            AccordeEnNombre(montant, 2, true);
            memePersonne();
        } else {
            // Neither number has a form for person 4, so the verb is left as it stands and the
            // caller is told through indecis. The amount still takes the verb's number.
            indecis = true;
            AccordeEnNombre(montant, 1, true);
        }
    } else {
        // This branch takes a verb open in number as well as a plural one, and tries the plural
        // form first.
        if (verbe->PeutSeConjuguer(4, 2)) {
            AccordeEnNombre(montant, 2, true);
            verbe->ImposePersonne(4);
            typContexte contexte;
            ComposePersonnesDuFutur(contexte);
            SignaleAvecValeurs(verbe, kPersonnesDuFutur, contexte);
        } else if (verbe->PeutSeConjuguer(4, 1)) {
            verbe->ImposePersonne(4);
            AccordeEnNombre(verbe, 1, false);
            AccordeEnNombre(montant, 1, true);
            memePersonne();
        } else {
            indecis = true;
            AccordeEnNombre(montant, 2, true);
        }
    }
    // The number is read again after the settling. A verb turned singular above goes on to the
    // explanation, and one turned plural stops here.
    if (verbe->DonneNombre() != 1) return;
    const bool autreNoeud = sujet != montant;
    typContexte contexte;
    if (montant->DonneNoyau()->ATraitSemantique(1717)) {
        // An amount of money that has a determiner gets no explanation.
        if (montant->ADeterminant()) return;
        ComposeMontantSujet(contexte, sujet->DonneNoeudDesFils(),
                            autreNoeud ? " (dont l’antécédent représente un montant d’argent) "_mr : "",
                            montant->DonneNoeudDesFils());
        SignaleAvecValeurs(verbe, kMontantSujet, contexte);
    } else {
        ComposeMesureSujet(contexte, sujet->DonneNoeudDesFils(),
                           autreNoeud ? " (dont l’antécédent représente un nom de mesure) "_mr : "");
        SignaleAvecValeurs(verbe, kMesureSujet, contexte);
    }
}

void AccordeGenreAvecReciproque(SArbre* noeud, SArbre* autre)
{
    SArbre* r = FilsGauche(noeud, 173);
    if (!AvecNoyau(r) || !AvecNoyau(autre)) return;
    bool change = false;
    // The reciprocal child is settled first because the node and its determiner then copy its
    // gender. That copy is made even when change is false, since an open child may just have been
    // filled in silently.
    VerifieGenresCompatibles(r, autre, false, change);
    if (change) SignaleDesaccord(r, autre, 1, 14, 37, 346);
    PrendsGenreDuReciproque(noeud, r);
}

void VerifieAccordReciproque(SArbre* pronom, SArbre* noeud, const typCadreNoeud* lien)
{
    if (!AvecNoyau(noeud)) return;
    const uint16_t k = noeud->DonneCategorie();
    // A node of category 124 is itself the reciprocal word; one of category 345 holds it as its
    // left child. Any other category gives null and stops at the next test.
    SArbre* r = k == 124 ? noeud : k == 345 ? FilsGauche(noeud, 173) : nullptr;
    // The antecedent is searched along the path of the preceding link, so a link without one
    // cannot be handled.
    if (!AvecNoyau(r) || !AvecNoyau(pronom) || lien == nullptr || lien->monPrecedent == nullptr) return;
    const CheminParcours chemin(lien->monPrecedent);
    SArbre* a = ChercheAntecedentRelatif(pronom, chemin.DonneMaillon());
    if (!AvecNoyau(a) || a->EstVerbe()) return;
    bool change = false;
    VerifieGenresCompatibles(r, a, false, change);
    if (change) {
        const char* complement = lien->maFonction == fonction::repriseObjetDirect     ? "d’objet direct"_mr
                                 : lien->maFonction == fonction::repriseObjetIndirect ? "d’objet indirect"_mr
                                                                                      : "";
        typContexte contexte;
        // The search may give back the pronoun itself. There is then no separate antecedent to
        // name, and the shorter wording is used.
        if (a == pronom)
            ComposeReciproqueAvecPronom(contexte, r->DonneNoeudDesFils(), complement, a->DonneNoeudDesFils());
        else
            ComposeReciproqueMisPour(contexte, r->DonneNoeudDesFils(), complement, pronom->DonneNoeudDesFils(),
                                     a->DonneNoeudDesFils());
        SignaleAvecValeurs(r, a == pronom ? kReciproqueAvecPronom : kReciproqueMisPour, contexte);
    }
    const uint16_t na = DonneNombreAccordFixe(a);
    // The bit test catches both singular (1) and open (3). An open antecedent is settled to plural
    // silently; a singular one keeps its number and gets the message; a plural one (2) passes.
    if ((na & 1) != 0) {
        if (na == 3) {
            AccordeEnNombre(a, 2, true);
        } else {
            typContexte contexte;
            ComposeReciprocitePluriel(contexte, noeud->DonneNoeudDesFils(), a->DonneNoeudDesFils());
            SignaleAvecValeurs(a, kReciprocitePluriel, contexte);
        }
    }
    // This comes last so that the gender copied is the one the reciprocal word holds after the
    // check above.
    if (k == 345) PrendsGenreDuReciproque(noeud, r);
}
