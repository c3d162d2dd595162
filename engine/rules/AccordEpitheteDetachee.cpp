// The rule keyed by function that makes a detached epithet D agree with
// the referent S its link names (function 139): the calque «dû à», an
// analysis that would tie D to a distant referent, the determiner of an
// ordinal epithet, the pleonasms, the message of a disagreement and the
// commas that set the epithet apart.

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/AccordAdjectifNom.h"
#include "engine/rules/AccordTelQuelOuAvecMot.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/OutilsAccordAdjectif.h"
#include "engine/rules/PleonasmeParPaires.h"
#include "engine/rules/RedondancesEtExpressions.h"
#include "engine/rules/VirgulesRequises.h"
#include "engine/rules/donnees/EpithetesAttributs.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

using outils_accord_adjectif::Pondere;
using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::AvecNoyaux;
using outils_noeud::DeCategorie;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

namespace {

// The complement of «à» of a «dû à» calque, or null when D is no such
// calque; `calque` tells whether it is one.
SArbre* ComplementDuA(SArbre* d, bool& calque)
{
    // Cleared first so that each path leaves a definite answer: a null return goes with false, a
    // found complement with true.
    calque = false;
    if (EstLexie(d, lexie::devoir)) {
        // The order counts: the first of 77, 53 and 58 that D has as a right child wins. With none
        // of them, control falls through to the test on D's other readings.
        for (uint16_t f : {77, 53, 58})
            if (SArbre* p = FilsDroit(d, f)) {
                calque = true;
                return p;
            }
    }
    if (d->AAutreLectureMemeEtendue(&Rappel<MotEstLexie154ParticipePasse>, nullptr)) {
        SArbre* p = FilsDroit(d, 82);
        // A child 82 is not enough here: without an introducer of category 5, D is not taken for
        // the calque and its agreement is judged as usual.
        if (p != nullptr && p->IntroducteurEstDeCategorie(5)) {
            calque = true;
            return p;
        }
    }
    return nullptr;
}

// Every child of D has function 23 or 18.
bool FilsTousModifieurs(SArbre* d)
{
    const typFils* fils = d->DonneEntrees();
    for (int i = 0; i < d->DonneNbFils(); ++i)
        if (fils[i].maFonction != 23 && fils[i].maFonction != 18) return false;
    // A D without children also gives true, since the loop then finds nothing to refuse.
    return true;
}

// 3. The calque «dû à»; true when the referent's agreement is only
// explained (step 4 then left out).
bool VerifieDuA(SArbre* d, SArbre* s, SArbre* p)
{
    // Zero matches neither test for 2 below, so a value left unset raises no conflict with D.
    uint16_t gs = 0;
    uint16_t ns = 0;
    DonneAccordFixe(s, &gs, &ns);
    bool explique = false;
    // With D at gender 1, number 1 and S at gs 2, ns 1, the message goes out here and the result
    // is true. The caller then skips VerifieAccordAdjectifNom, so D does not also get the
    // disagreement message of step 9.
    if (d->DonneGenre() == 1 && d->DonneNombre() == 1 && (gs == 2 || ns == 2)) {
        typContexte c;
        ComposeDuAValeurAdjectif(c, d->DonneNoeudDesFils(), d->DonneNoeudDesFils(), s->DonneNoeudDesFils());
        SignaleAvecValeurs(d, kDuAValeurAdjectif, c);
        explique = true;
    }
    const auto& e = DonneReglagesPredicats().expressionsAnglaises;
    // The setting silences only the calque messages that follow; the result already found is still
    // returned, so step 4 is skipped or run just the same.
    if (e.alerterCalques == 0) return explique;
    const bool singulier = d->DonneNombre() == 1;
    if (s->DonnePersonnes() == 4) {
        // This wording quotes the complement as well, so it needs a P with a nucleus; the shorter
        // message in the other branch does not.
        if (p == nullptr || p->DonneNoyau() == nullptr) return explique;
        typContexte c;
        ComposeDuAAttribuable(
            c, s->DonneNoeudDesFils(), singulier ? "\vG est attribuable \vg" : "\vG sont attribuables \vg",
            p->DonneNoeudDesFils(), d->DonneNoeudDesFils(), singulier ? "\vGattribuable\vg" : "\vGattribuables\vg");
        SignaleAvecValeurs(d, kDuAAttribuable, c);
    } else {
        typContexte c;
        ComposeDuACalque(c, d->DonneNoeudDesFils());
        // The gravity depends on a setting, so it is changed in a local copy and kDuACalque keeps
        // its own value.
        ValeursDetection v = kDuACalque;
        v.gravite = e.remplacerCalques != 0 ? 2 : 1;
        SignaleAvecValeurs(d, v, c);
    }
    return explique;
}

// 8. The determiner of an ordinal epithet takes the epithet's number and
// gender.
void AccordeDeterminantOrdinal(SArbre* d)
{
    if (!d->EstOrdinal() && !d->AAutreLectureMemeEtendue(&Rappel<MotEstLexie150Ou452>, nullptr)) return;
    SArbre* e = FilsGauche(d, fonction::determinant);
    if (!ATrait(e, 1066)) return;
    const uint16_t dn = d->DonneNombre();
    const uint16_t dg = d->DonneGenre();
    if (e->DonneNombre() == dn && e->DonneGenre() == dg) return;
    // Only 1 and 2 are imposed on the determiner. With dn 2 and dg 3, for instance, its number is
    // set to 2 and its gender is not touched.
    if (dn == 1 || dn == 2) AccordeEnNombre(e, static_cast<uint8_t>(dn), false);
    if (dg == 1 || dg == 2) AccordeEnGenre(e, static_cast<uint8_t>(dg), false);
    SignaleDesaccord(e, d, e->DonneGenre() != dg ? 1 : 0, 70, 40, 381);
}

// 9. The message of D's disagreement with S.
void SignaleDesaccordDetachee(SArbre* d, SArbre* s, const typCadreNoeud* lien, bool genre, bool nombre)
{
    if (d->DonneCategorie() == 521) {
        SignaleReferenceAuNom(s, d, lien);
        return;
    }
    if (NoyauEstLexie532Ou639(d)) {
        SignaleAccordTel(s, d, lien);
        return;
    }
    // This call both tries its own messages and tells whether one applied; false leaves D to the
    // general message below.
    if (SignaleAccordTelQuelOuAvecMot(s, d, lien)) return;
    // The first matching case wins. A coordinated S is tested before D's category 208, so such a D
    // gets 346, 348 or 349 there and 465 only when S is no coordination.
    int32_t c = 346;
    if (genre && EstLexie(s, lexie::gens))
        c = 347;
    else if (nombre && ATrait(d, 2010))
        c = 137;
    else if (s->EstCoordination())
        c = s->EstCoordinationDeSorte4() ? 348 : s->EstCoordinationDeSorte8() ? 349 : 346;
    else if (EstCategorie(d, 208))
        c = 465;
    SignaleDesaccord(d, s, genre ? 1 : 0, 70, 40, c);
}

// 10. The commas that set the epithet apart.
void VerifieVirgulesDetachee(SArbre* g, SArbre* d)
{
    if (AlerteVirgules() == 0) return;
    bool avant = false;
    bool apres = false;
    // A D of category 237 that fails either of the other two tests is not dropped: it goes on to
    // the branches below and may still get a comma after it.
    if (d->DonneCategorie() == 237 && !g->EstVerbe() && PeutRecevoirVirguleAvant(d)) {
        avant = true;
    } else if (EstLexie(g, 578)) {
        avant = PeutRecevoirVirguleAvant(d);
        apres = EstSansVirguleFinale(d);
    } else if (EstSansVirguleFinale(d)) {
        SArbre* dernier = d->DonneDernierDescendantDroit(false);
        apres = dernier != nullptr && EstNoeud269(dernier);
    }
    if (avant || apres) DonneServicesReglesPhrase().SignaleVirgulesRequises(d, avant, apres, 342, 321, 8, 2);
}

}  // namespace

// The agreement is judged against the subject found from the link, while the governor serves only
// for the entry check and the commas. Steps 3 to 5 settle the two flags or end the rule; step 9
// reads them, and the steps between and the commas run whatever their values.
void VerifieAccordEpitheteDetachee(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    SArbre* d = dependant;
    if (lien == nullptr || !AvecNoyaux(gouverneur, d)) return;
    // 1-2.
    if (DeCategorie(d, {500, 355}) && !EstCategorie(d, 51) && !EstCategorie(d, 208)) return;
    const CheminParcours chemin(lien);
    SArbre* s = DonneSujetDuLien(chemin.DonneMaillon());
    if (!AvecNoyau(s)) return;
    bool nombre = false;
    bool genre = false;
    // 3-4.
    bool calque = false;
    SArbre* p = ComplementDuA(d, calque);
    // VerifieDuA is called for its messages as well as its result, and only for a calque. When it
    // returns false, as for a calque whose D is plural, the ordinary agreement still runs.
    if (!(calque && VerifieDuA(d, s, p))) VerifieAccordAdjectifNom(d, s, lien, false, nombre, genre);
    // 5. A referent that D would precede from afar.
    if ((nombre || genre) && !ATrait(s, 2028) && SArbre::Precede(d, s) &&
        (!d->EstEnDebutDePhrase() || !FilsTousModifieurs(d)) && EstAdjectifLemmeConsonneFinale(d)) {
        Pondere(lien, 0);
        return;
    }
    // 6.
    if (SArbre* k = FilsGauche(d, 285); AvecNoyau(k)) {
        // A separate flag keeps the gender of this left child out of D's own result, so a change
        // here gives its own message and does not set off step 9.
        bool change = false;
        VerifieGenresCompatibles(k, s, true, change);
        if (change) SignaleDesaccord(k, s, 1, 70, 37, 381);
    }
    // 7-8.
    VerifiePleonasmeParPaires(s, lien);
    VerifiePleonasmeLexie945Ou743(s, lien);
    AccordeDeterminantOrdinal(d);
    // 9-10.
    if (nombre || genre) SignaleDesaccordDetachee(d, s, lien, genre, nombre);
    VerifieVirgulesDetachee(gouverneur, d);
}
